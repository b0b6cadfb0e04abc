/*
 * Stores an error report and, on request, a copy of a cube file as new files in one folder.
 * sendToServer checks the names first, then creates the folder, commits the report and copies the
 * cube last, so a refused name leaves the disk untouched. A RuntimeError from creating the folder
 * or copying the cube is caught and becomes the description of the result.
 */
#include "platform/system/error_report.h"

#include <QSaveFile>

#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"

namespace {

bool isPlainFileName(const std::string& name) {
  if (name.empty() || name.size() > 200 || name[0] == '.' || name.find("..") != std::string::npos)
    return false;
  // The ranges are compared directly, so the locale has no say, and the bytes of a non-ASCII UTF-8
  // letter are all refused.
  for (unsigned char c : name) {
    bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == ' ' || c == '-' || c == '_' || c == '.';
    if (!allowed) return false;
  }
  return true;
}

// `name` in `folder`, or with "-2", "-3", ... before the extension while that is taken.
std::string freePathFor(const std::string& folder, const std::string& name) {
  std::string path = FileSystem::buildPath(folder, name);
  // The last dot counts: "report.v1.html" splits into "report.v1" and ".html", so its second copy
  // is "report.v1-2.html".
  size_t dot = name.rfind('.');
  std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  for (int n = 2; FileSystem::fileExists(path) || FileSystem::folderExists(path); ++n)
    path = FileSystem::buildPath(folder, stem + "-" + std::to_string(n) + extension);
  return path;
}

// Leaves `ok` at its default of false and both paths empty, so the caller is not pointed to a file
// that was not stored.
SendResult failure(std::string description) {
  SendResult result;
  result.description = std::move(description);
  return result;
}

}  // namespace

SendResult sendToServer(const std::string& settingsFolder, const std::string& report,
                        const std::string& cubeFilePath, [[maybe_unused]] const std::string& category,
                        [[maybe_unused]] const std::string& credential,
                        const std::string& cubeFileName, const std::string& reportFileName) {
  // The category and the credential only meant something to the server; they are accepted so
  // that the caller hands over what it always did.
  if (settingsFolder.empty()) return failure("No folder for error reports");
  if (!isPlainFileName(reportFileName)) return failure("Invalid report file name");
  if (!cubeFilePath.empty() && !isPlainFileName(cubeFileName))
    return failure("Invalid cube file name");

  SendResult result;
  const std::string folder = FileSystem::buildPath(settingsFolder, "ErrorReports");
  try {
    FileSystem::createFolder(folder, true);
  } catch (const RuntimeError& e) {
    return failure("The folder " + folder + " could not be created: " + e.Description);
  }

  result.reportPath = freePathFor(folder, reportFileName);
  // QSaveFile writes to a temporary file and puts it under the final name only in commit(), so a
  // write that fails halfway leaves no partial report there.
  QSaveFile file(QString::fromStdString(result.reportPath));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(report.data(), static_cast<qint64>(report.size())) !=
          static_cast<qint64>(report.size()) ||
      !file.commit())
    return failure("The report could not be written: " + file.errorString().toStdString());

  if (!cubeFilePath.empty()) {
    // Chosen only after the report is committed: if both names are "a.html", the check finds the
    // report and the cube copy becomes "a-2.html".
    result.cubeCopyPath = freePathFor(folder, cubeFileName);
    try {
      FileSystem::copyFile(cubeFilePath, result.cubeCopyPath, false);
    } catch (const RuntimeError& e) {
      // A copy cut short (a full disk) is no copy: it must not be sent on as the cube.
      try {
        if (FileSystem::fileExists(result.cubeCopyPath)) FileSystem::deleteFile(result.cubeCopyPath);
      } catch (const RuntimeError&) {
      }
      result.description = "The report was stored, but the cube file could not be copied: " +
                           e.Description;
      // `reportPath` stays set while `ok` stays false, which tells the caller that the report
      // itself was kept.
      result.cubeCopyPath.clear();
      return result;
    }
  }
  result.ok = true;
  return result;
}
