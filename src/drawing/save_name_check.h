#pragma once
// The Verify step of a window that creates a new file, and what its action button becomes when
// the user moves to another folder. The action button reads "Verify" until the typed name has
// been checked in the folder shown; then it shows its action word ("Create"), and the next click
// acts on gOutputFilePath. Typing, or moving to a folder other than the verified one, takes it
// back to "Verify"; moving back to the verified folder restores the action word without a new
// check.

#include <string>

struct SaveNameVerdict {
  bool Accepted = false;
  std::string Message;  // the refusal for the message bar (leading blank), "" when accepted
};

// Checks folder + name + extension with m004CheckNewFilePath: gNewFileFolder and gNewFileName are
// the trimmed folder shown and typed name, and an accepted check leaves the full path in
// gOutputFilePath. A refusal forgets both, so that no later move can restore a stale verdict.
SaveNameVerdict m009VerifySaveName(const std::string& folderShown, const std::string& typedName,
                                   const std::string& extension);

// What the button and the name box become after the locator moved to `folderShown`.
enum class VerifyButtonRefresh {
  Disable,        // the name box is empty: nothing to verify, the focus goes to the name box
  RestoreAction,  // back in the verified folder with the verified name: the action word on &H80FFFF, " Save as " again
  BackToVerify,   // a verification that does not hold here: "Verify", the name pending again
  KeepVerify,     // still unverified: only the focus moves to the name box
};
VerifyButtonRefresh m009RefreshVerifyState(const std::string& typedName, const std::string& folderShown,
                                           const std::string& buttonCaption, const std::string& actionWord);

// The line under the name box once a path is verified: " Save as " and the path in quotes.
std::string m009SaveAsText(const std::string& path);
