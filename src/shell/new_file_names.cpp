#include "shell/new_file_names.h"

#include "platform/runtime/text.h"
#include "shell/locator.h"

bool verifyNewFileName(const std::string& folderShown, const std::string& typedName,
                       const std::string& extension, std::string& message) {
  gNewFileFolder = Trim(folderShown);
  gNewFileName = Trim(typedName);
  int16_t status = 0;
  // The file goes into the folder the user sees: a typed name with a separator would reach
  // into another one.
  if (gNewFileName.find('/') != std::string::npos) {
    status = 1;
    message = " A file name cannot contain \"/\"";
  } else {
    m004CheckNewFilePath(extension, status, message);
  }
  if (status == 0) return true;
  gNewFileFolder.clear();
  gNewFileName.clear();
  return false;
}

VerifyRefresh refreshVerifyDecision(const std::string& typedName, const std::string& folderShown,
                                    const std::string& buttonCaption, const std::string& actionWord) {
  if (Trim(typedName).empty()) return VerifyRefresh::DisableButton;
  // Exact comparison: the folders come from the same locator and end with the same "/". The
  // name must still be the verified one too: a name edited since would otherwise be created
  // under the old name that gOutputFilePath still holds.
  if (!gNewFileFolder.empty() && gNewFileFolder == folderShown && gNewFileName == Trim(typedName))
    return VerifyRefresh::RestoreAction;
  if (buttonCaption == actionWord) return VerifyRefresh::BackToVerify;
  return VerifyRefresh::FocusName;
}

std::string saveAsText(const std::string& path) { return " Save as \"" + path + "\""; }
