#include "drawing/save_name_check.h"

#include <cstdint>

#include "platform/runtime/text.h"
#include "shell/locator.h"

SaveNameVerdict m009VerifySaveName(const std::string& folderShown, const std::string& typedName,
                                   const std::string& extension) {
  gNewFileFolder = Trim(folderShown);
  gNewFileName = Trim(typedName);
  int16_t status = 0;
  SaveNameVerdict verdict;
  m004CheckNewFilePath(extension, status, verdict.Message);
  verdict.Accepted = status == 0;
  if (!verdict.Accepted) {
    gNewFileFolder.clear();
    gNewFileName.clear();
  }
  return verdict;
}

VerifyButtonRefresh m009RefreshVerifyState(const std::string& typedName, const std::string& folderShown,
                                           const std::string& buttonCaption, const std::string& actionWord) {
  if (typedName.empty()) return VerifyButtonRefresh::Disable;
  // Exact comparison: the folders come from the same locator and end with the same "/". The
  // name must still be the verified one too: a name edited since would otherwise be created
  // under the old name that gOutputFilePath still holds.
  if (!gNewFileFolder.empty() && gNewFileFolder == folderShown && gNewFileName == Trim(typedName))
    return VerifyButtonRefresh::RestoreAction;
  if (buttonCaption == actionWord) return VerifyButtonRefresh::BackToVerify;
  return VerifyButtonRefresh::KeepVerify;
}

std::string m009SaveAsText(const std::string& path) { return " Save as \"" + path + "\""; }
