/*
 * Checks the name typed for a new file in the folder shown, and decides what the action button
 * does after a move to another folder. The two halves share gNewFileFolder: a successful check
 * leaves the trimmed folder there, a failed one empties it, and the refresh decision compares it
 * with the folder now shown.
 */
#include "import/save_name_verification.h"

#include "import/text_sample.h"
#include "shell/error_state.h"
#include "shell/locator.h"

bool verifyNewFileName(const std::string& folderShown, const std::string& typedName,
                       const std::string& extension, std::string& message) {
  gCurrentProcName = "m002VerifyFileName";
  gNewFileFolder = std::string(trimBlanks(folderShown));
  gNewFileName = std::string(trimBlanks(typedName));
  int16_t status = 0;
  message.clear();
  if (gNewFileName.find('/') != std::string::npos) {
    status = 1;
    message = " A file name cannot contain \"/\"";
  } else {
    // Folder and name are not passed here, so both globals must be set before this call.
    m004CheckNewFilePath(extension, status, message);
  }
  if (status != 0) {
    gNewFileFolder.clear();
    gNewFileName.clear();
    return false;
  }
  return true;
}

bool m002VerifyCubeName(const std::string& folderShown, const std::string& typedName,
                        std::string& message) {
  return verifyNewFileName(folderShown, typedName, ".CUBE", message);
}

VerifyRefresh m002RefreshVerifyDecision(bool nameEmpty, const std::string& folderShown,
                                        const std::string& buttonCaption,
                                        const std::string& actionWord) {
  if (nameEmpty) return VerifyRefresh::DisableButton;
  // Without the empty test, a cleared verification would match an empty folderShown.
  if (!gNewFileFolder.empty() && gNewFileFolder == folderShown) return VerifyRefresh::RestoreAction;
  if (buttonCaption == actionWord) return VerifyRefresh::BackToVerify;
  return VerifyRefresh::FocusName;
}

std::string saveAsText(const std::string& path) { return " Save as \"" + path + "\""; }
