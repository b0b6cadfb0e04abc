#pragma once
// The procedures of the main window: the SV list, switching SV, the sampling choice and its
// display. The few calls other windows make on the main window (the BUSY and Esc notices, the
// status bar) are the window kit's frame calls, which installFrameCalls() points here. Each
// does nothing to a main window that is not loaded, except the fillers that start-up calls,
// which load it.

#include "shell/sampling.h"
#include "shell/ui/frame_calls.h"
#include <cstdint>
#include <string>

class MDIForm1;


// The web pages the CurrSV panel and the Support button open, and the text CurrSV shows.
constexpr const char* kMakerWebPage = "https://www.kelvory.example/morvane";
constexpr const char* kMakerSupportPage = "https://www.kelvory.example/morvane/support";
constexpr const char* kMakerWebPageText = "www.kelvory.example";

// The message when no browser could open a page: says so and gives the address to copy.
std::string webPageNotOpenedText(const std::string& address);

// The main window when it is loaded, else nullptr (never loads it).
MDIForm1* mainWindowIfLoaded();

// Builds the SV catalogue and fills the SV list, selecting the row of gCurrentSV without
// switching SV. Start-up calls it once.
void m001FillSVList();
// Closes the current SV and starts the one of catalogue row `row` (1..26), storing its key in
// the control record on the way.
void m001SwitchSV(int16_t& row);

// Start-up styles the main window's buttons once, before the window is shown.
void styleMainWindowButtons();

// Same as m001SelectSVInList, under the name the shell's other windows use.
void selectCurrentSVInList();
// The main window's status bar (the current cube).
void setMainStatusText(const std::string& text);
std::string mainStatusText();
std::string mainMessageText();
// The main window's side of showMainMessage.
void mainWindowShowMessage(const std::string& text);
// A message about a cube (one that did not open): it stays only while the cube current when it
// was put up is current. Once another cube is, the message would mislead: the status bar's cube
// line, brought up to date, takes it away (forgetMainMessageOfAnotherCube).
void showMainMessageAboutCube(const std::string& text);
void forgetMainMessageOfAnotherCube();
// A notice of a store (another program's change taken from the file, a change not stored): true
// only until the next change of the user's is stored, which takes it away
// (forgetMainMessageOfAnEarlierStore), as it does a message about another cube. The further
// stores of the handler that put it up (the rest of the same change) leave it.
void showMainMessageAboutAStore(const std::string& text);
void forgetMainMessageOfAnEarlierStore();
// After a failure's reset, which closed the cube: a notice of a store (the windows showing the file,
// with the user's change or without it) no longer holds, whatever handler put it up.
void forgetMainMessageOfAStore();
// Points the window kit's frame calls at the main window. m001Main installs them, with the error
// reporter's restart.
void installFrameCalls();
