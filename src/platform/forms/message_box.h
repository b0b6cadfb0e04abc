#pragma once
// The message box of the original runtime: a text, a set of buttons and an icon, and the answer
// as the original numbered it. Under test the modal driver answers (modal_driver.h); a box
// never waits there.

#include <string>

// Buttons (add one icon and one default-button value).
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// Shows the box modally over the main frame and returns the answer. An empty title shows the
// application's name. Esc answers Cancel (or No in a Yes/No box, OK in an OK box).
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = {});
