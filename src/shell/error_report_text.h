#pragma once
// The texts of the error path: the action line of a failing handler, the e-mail check of the
// Error Notification window and the HTML report with its file names.

#include <cstdint>
#include <string>
#include <string_view>

// " Window" + the caption + twenty blanks + "ACTION: " + the action name.
std::string errorActionText(const std::string& caption, const std::string& actionName);

// The description of an error as the user reads it. A file operation's error carries the file's
// path as its source; the runtime's own text ("Disk full", "Permission denied") does not say
// which file, so the path follows it: "Disk full: /home/u/.local/share/.../ControlFile.QDX".
std::string errorDescriptionNamingFile(const std::string& description, const std::string& source);

// An e-mail entry (already trimmed) is accepted when it is empty, or when it has at least 5
// characters, its first "@" is not its first character, a "." follows that "@" with at least
// one character between them, and at least one character follows that ".".
bool isAcceptableEmailEntry(std::string_view entry);

struct ErrorReportFields {
  std::string Email;
  std::string CurrentSV;
  std::string WindowAction;
  int32_t ErrorNumber = 0;
  std::string ErrorInfo;
  std::string CurrentProg;
  bool SendCube = true;
  std::string Comments;  // as typed, lines separated by CR LF
};
std::string buildErrorReportHtml(const ErrorReportFields& fields);

// "ERR-3.3.66-" + the 14-digit stamp (yyyymmddhhmmss) + extension (".CUBE", ".html").
std::string errorReportFileName(const std::string& stamp, const std::string& extension);
