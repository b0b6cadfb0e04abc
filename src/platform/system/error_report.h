#pragma once
// The error-report library's one function. Reports are kept on this machine: the HTML report and,
// when asked for, a copy of the current cube are stored in the folder "ErrorReports" of the
// settings folder, from where the user can send them on. Nothing goes over a network.

#include <string>

struct SendResult {
  bool ok = false;
  std::string description;   // why it failed, for the message box; empty on success
  std::string reportPath;    // where the report was stored
  std::string cubeCopyPath;  // where the cube copy was stored, empty when none was asked for
};

// The six arguments in the library's order, after the settings folder that holds "ErrorReports".
// The two file names come from the caller but are only names: one with a folder part, "..", a
// leading "." or a character outside letters, digits, " ", "-", "_" and "." is refused, so nothing
// is written outside the folder. A name already taken gets "-2", "-3", ... before its extension,
// so an earlier report is never overwritten. The report text is stored byte for byte.
SendResult sendToServer(const std::string& settingsFolder, const std::string& report,
                        const std::string& cubeFilePath, const std::string& category,
                        const std::string& credential, const std::string& cubeFileName,
                        const std::string& reportFileName);
