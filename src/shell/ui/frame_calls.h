#pragma once
// The few calls that windows make on the main window (the BUSY and Esc notices, the cube line,
// the SV list, the Sample and Subset buttons, the main message bar). The main window sits in
// the frame, above every window that calls it, so the frame installs these calls at start-up
// (installFrameCalls()); until then, and while the main window is not loaded, each does
// nothing.
#include <cstdint>
#include <string>

struct FrameCalls {
  void (*showLockPanel)(bool visible) = nullptr;
  void (*showEscapeNotices)(bool visible) = nullptr;
  void (*showCurrentCube)() = nullptr;
  void (*selectSVInList)() = nullptr;
  void (*refreshSamplingOptions)() = nullptr;
  void (*setSampleButtonEnabled)(bool enabled) = nullptr;
  void (*setSampleButtonCaption)(const std::string& text) = nullptr;
  void (*setSubsetButtonEnabled)(bool enabled) = nullptr;
  void (*setSubsetButtonColour)(int32_t colour) = nullptr;
  void (*showMainMessage)(const std::string& text) = nullptr;
  void (*showStoreNotice)(const std::string& text) = nullptr;
};

// Replaces the installed calls (all of them; a call left nullptr does nothing).
void setFrameCalls(const FrameCalls& calls);

// The "BUSY" panel, shown while an operation runs or an error report is stored.
void showLockPanel(bool visible);
// The two panels "Press Escape" / "To Abort" of the operations that Esc can cancel.
void showEscapeNotices(bool visible);
// The status bar's cube line: the current cube, or the read-only cube behind its copy.
void m006ShowCurrentCube();
// Selects the row of gCurrentSV in the SV list (row 1 for SV::None) without switching
// SV.
void m001SelectSVInList();
// Brings W91 and the main window's SampleButton up to date with the sampling choice and the cube's
// record count. Loads W91 (hidden) when it is not loaded.
void m001RefreshSamplingOptions();
void setSampleButtonEnabled(bool enabled);
void setSampleButtonCaption(const std::string& text);
void setSubsetButtonEnabled(bool enabled);
// The Subset button is white while W159 is shown, grey otherwise.
void setSubsetButtonColour(int32_t colour);
// The main window's message bar: a refusal or warning that concerns no one window. An empty
// text removes the bar. The cube line stays as it is.
void showMainMessage(const std::string& text);
// The same for a notice of what was taken from the cube's file (another program's change), which
// the next change of the user's stored takes away.
void showMainNoticeOfTheFile(const std::string& text);
