#pragma once
// Start-up and shutdown of the program.

#include <cstdint>
#include <string>

// The program's entry: brings every subsystem into its start state in a fixed order, opens the
// control, palettes and shell files, shows the main window, loads the current cube and starts
// the current SV. Returns false when the program must end at once (a second instance, or one of
// the three files could not be opened).
bool m001Main(const std::string& argumentText);

// Every subsystem's windows join the program: their hooks into the layers below, their
// Processing operations and the SV procedures the SV tables name. m001Main runs it once, after
// installSubsystems(). Throws std::logic_error when an SV procedure entry is left uninstalled.
void installWindows();

// Makes the error reporter's reset end in the Select Cube SV, its entry selected in the main
// window's list. m001Main installs it with the unhandled-error hook.
void installErrorRestart();

// What the command-line path names (start_values.h: kNoFile, kCubeFile, kTextFile); stores a
// cube or text path that passes its checks in the control record. `path` is a full one (the
// start takes a relative path from the working folder first). A path named but not usable
// leaves the stored paths as they are and gives the check's reason in `refusal` (else "").
void m001ReadCommandLineFile(const std::string& path, int16_t& kind, std::string& refusal);
// The main window's message for a cube or text file that did not open at the start (named on
// the command line or stored in the control record).
std::string commandLineRefusalText(const std::string& path, const std::string& reason);
// The main window's message for a file named on the command line that opened, but whose path
// the control file cannot keep (`reason` from controlPathNotStoredReason).
std::string notRememberedText(const std::string& reason);

// The message of a start that could not make its single-instance lock: the folder and the reason.
class SingleInstanceLock;
std::string instanceLockFailureText(const SingleInstanceLock& lock);

void m001SetStartValues();


// Ends the program; every step runs even when an earlier one fails, so that the control record
// is written in all cases.
void m001Shutdown();
