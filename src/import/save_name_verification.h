#pragma once
// The Verify protocol of the windows that create a new file: the action button reads "Verify"
// until the typed name has been checked in the folder shown, then the action word ("Create",
// "Extract"), and the next click acts on gOutputFilePath. Moving to another folder undoes the
// verification; moving back to the verified folder restores it without a new check.
//
// This file holds the decisions; the windows apply them to their controls.

#include <string>

// Checks a cube name typed in `folderShown` (both trimmed here). Success: gNewFileFolder and
// gNewFileName hold folder and name, gOutputFilePath the path ("" message). Failure: both are
// emptied and the message says why. A name holding "/" is refused: it would reach into another
// folder than the one the user sees.
bool m002VerifyCubeName(const std::string& folderShown, const std::string& typedName,
                        std::string& message);
// The same for any extension (".CUBE", ".EMF", ".TXT").
bool verifyNewFileName(const std::string& folderShown, const std::string& typedName,
                       const std::string& extension, std::string& message);

// What the action button and the name box do after the user moved to `folderShown`.
enum class VerifyRefresh {
  DisableButton,  // the name box is empty: button off, focus to the name box
  RestoreAction,  // back in the verified folder: the action word on &H80FFFF, " Save as " line
  BackToVerify,   // a verification that does not hold here: "Verify", name box pending
  FocusName,      // already "Verify": only the focus moves to the name box
};
VerifyRefresh m002RefreshVerifyDecision(bool nameEmpty, const std::string& folderShown,
                                        const std::string& buttonCaption,
                                        const std::string& actionWord);

// " Save as "path"".
std::string saveAsText(const std::string& path);

constexpr int32_t kVerifyButtonColour = 0xE0E0E0;    // "Verify", and the word just after a check
constexpr int32_t kRestoredActionColour = 0x80FFFF;  // the word restored on return to the folder
