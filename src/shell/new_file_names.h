#pragma once
// The Verify step of the windows that create a new file (a cube, a metafile, a text file). Their
// action button reads "Verify" until the typed name has been checked in the folder shown; then it
// shows its action word ("Create", "Extract"), and the next click acts on gOutputFilePath. Typing,
// or moving to another folder, takes it back to "Verify"; moving back to the verified folder with
// the verified name restores the action word without a new check.
//
// This file holds the decisions; the windows apply them to their controls.

#include <cstdint>
#include <string>

// Checks folder + name + extension with m004CheckNewFilePath (both texts trimmed here). Accepted:
// gNewFileFolder and gNewFileName hold folder and name, gOutputFilePath the path, and the message
// is "". Refused: both are emptied, so that no later move can restore a stale verdict, and the
// message says why. A name holding "/" is refused before any check of the folder.
bool verifyNewFileName(const std::string& folderShown, const std::string& typedName,
                       const std::string& extension, std::string& message);

// What the action button and the name box do after the locator moved to `folderShown`.
enum class VerifyRefresh {
  DisableButton,  // the name box is empty: nothing to verify, button off, focus to the name box
  RestoreAction,  // back in the verified folder with the verified name: the action word again
  BackToVerify,   // a verification that does not hold here: "Verify", the name pending again
  FocusName,      // still unverified: only the focus moves to the name box
};
VerifyRefresh refreshVerifyDecision(const std::string& typedName, const std::string& folderShown,
                                    const std::string& buttonCaption, const std::string& actionWord);

// The line under the name box once a path is verified: " Save as " and the path in quotes.
std::string saveAsText(const std::string& path);

constexpr int32_t kVerifyButtonColour = 0xE0E0E0;    // "Verify", and the word just after a check
constexpr int32_t kRestoredActionColour = 0x80FFFF;  // the word restored on return to the folder
