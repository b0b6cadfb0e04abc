#pragma once
// The procedures of the main window: the SV list, switching SV, the sampling choice and its
// display, and the few calls other windows make on the main window (the BUSY and Esc notices,
// the status bar). Each does nothing to a main window that is not loaded, except the fillers
// that start-up calls, which load it.

#include "shell/sampling.h"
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

// Builds the SV catalogue and fills the SV list, selecting the row of gCurrentSVName without
// switching SV. Start-up calls it once.
void m001FillSVList();
// Selects the row of gCurrentSVName (row 1 for an unknown key) without switching SV.
void m001SelectSVInList();
// Closes the current SV and starts the one of catalogue row `row` (1..26), storing its key in
// the control record on the way.
void m001SwitchSV(int16_t& row);

// Brings W91 and the main window's SampleButton up to date with gSampleChoice and the cube's
// record count. Loads W91 (hidden) when it is not loaded.
void m001RefreshSamplingOptions();

// Start-up styles the main window's buttons once, before the window is shown.
void styleMainWindowButtons();

// The "BUSY" panel, shown while an operation runs or an error report is stored.
void showLockPanel(bool visible);
// The two panels "Press Escape" / "To Abort" of the operations that Esc can cancel.
void showEscapeNotices(bool visible);
// Same as m001SelectSVInList, under the name the shell's other windows use.
void selectCurrentSVInList();
// The main window's status bar (the current cube).
// The Subset button is white while W159 is shown, grey otherwise.
void setSubsetButtonColour(int32_t colour);
// The status bar's cube line: the current cube, or the read-only cube behind its copy.
void m006ShowCurrentCube();
void setMainStatusText(const std::string& text);
std::string mainStatusText();
// The main window's message bar: a refusal or warning that concerns no one window. An empty
// text removes the bar. The cube line stays as it is.
void showMainMessage(const std::string& text);
std::string mainMessageText();
