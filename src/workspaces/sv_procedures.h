#pragma once
// The procedures that the SV tables name (init procedures of windows, redraws, the extra steps of
// a start or close), by name. Each subsystem registers its own from the install routine of its
// windows, which start-up calls (installScatterWindows, installSubsetWindows, ...); a name that
// nobody registered is skipped, so an SV runs whatever of it exists. The workspaces tests check
// that every SV whose windows are all built finds every procedure it names.

#include <functional>
#include <string_view>

using SVProcedure = std::function<void()>;

// Registers (or replaces) the procedure of a name; an empty function removes it.
void registerSVProcedure(std::string_view name, SVProcedure procedure);
bool svProcedureRegistered(std::string_view name);
// Runs the procedure of the name; returns false, doing nothing, when none is registered.
// Errors of the procedure rise to the caller.
bool callSVProcedure(std::string_view name);
// Forgets every registration (tests).
void clearSVProcedures();
