#pragma once
// Help. The main window and the MDI child windows load their topic into the in-program help
// window W0; while a modal window runs, over which W0 could not be used, every topic goes to the
// separate viewer MorvaneShellProject through the shell file, and the viewer ends when the modal
// window that asked for it closes (unloads or hides), whatever that window's own code does.
// Topic numbers are window numbers (0 for the main window).

#include <cstdint>
#include <string>

#include "shell/shell_file.h"

extern float gHelpWindowLeft;  // twips; the help rectangle, shared by W0 and the viewer
extern float gHelpWindowTop;
extern float gHelpWindowWidth;
extern float gHelpWindowHeight;
extern int16_t gHelpTopicNumber;    // the topic W0 loads
extern std::string gShellFilePath;  // "" until m001OpenShellFile
extern int16_t gShellFileNumber;    // 1 while the shell file is open, else 0
extern ShellFileRecord gShellFile;

void m001ResetHelpWindowRect();
// Keeps W0's rectangle when it is visible, then unloads W0.
void m001CloseHelpWindow();
void m001CloseHelpWindow2();
// Loads topic gHelpTopicNumber into W0; a missing topic shows a short notice instead.
void m001LoadHelpTopic();
// The Help button of the main window or an MDI child: W0 at the help rectangle with the
// window's help caption and topic. While a modal window runs: the viewer (m001ShowShellHelp).
void m001ShowHelpWindow(int16_t topic, const std::string& caption);

// F1 in any window: its "?" button when it has one, else the window's own topic (the main
// window's is the overview), in W0 or, over a modal window, in the viewer; and the end of the
// viewer with the modal window it was asked for. Start-up installs both.
void installHelpKey();

// Creates the shell file at start-up and keeps it open; on failure sets gErrorOccurred and
// records the error for the Error Notification window.
void m001OpenShellFile();
// Writes the request into the shell file and starts a viewer. The modal windows' Help buttons;
// the viewer ends with the innermost modal window running now.
void m001ShowShellHelp(int16_t topic, const std::string& caption);
// Topic -1: every running viewer stores its place and ends; unless the modal window that asked
// for it still waits, whose own closing ends it (the windows call this as they close, and one
// closed over another must not end the other's help). Ignores every error.
void m001CloseShellHelp();
// Closes the shell file (shutdown).
void m001CloseShellFile();

// The text W0 and the viewer show when a window has no topic yet.
std::string missingHelpTopicText(int topic);

// Tests start the viewer from the build folder instead of beside the test program.
void setHelpViewerProgram(const std::string& path);
std::string helpViewerProgram();
