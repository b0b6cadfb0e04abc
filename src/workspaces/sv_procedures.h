#pragma once
// The procedures that the SV tables name (init procedures of windows, redraws, the extra steps of
// a start or close), by name. Each subsystem registers its own at start-up, in its
// register...SVProcedures function called from registerSVProcedures (sv_procedure_registry.cpp
// under workspaces/ui); a name that nobody registered is skipped, so an SV runs whatever of it
// exists.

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
