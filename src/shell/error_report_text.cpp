/*
 * Builds the texts an error leaves behind: action line, description, HTML report and file name.
 * The functions work on strings alone and share nothing but the line-break constant.
 * buildErrorReportHtml escapes the free texts it is given and hands them to row, which adds only
 * markup.
 */
#include "shell/error_report_text.h"

#include "platform/runtime/text.h"

std::string errorActionText(const std::string& caption, const std::string& actionName) {
  return " Window" + caption + std::string(20, ' ') + "ACTION: " + actionName;
}

bool isAcceptableEmailEntry(std::string_view s) {
  if (s.empty()) return true;
  if (Len(s) < 5) return false;
  const int32_t at = InStr(s, "@");
  if (at <= 1) return false;  // none, or the first character
  const int32_t dot = InStr(at + 2, s, ".");
  if (dot == 0) return false;
  return dot < Len(s);
}

namespace {
const std::string kCrLf = "\r\n";

// Both arguments go into the markup as they are, so the caller escapes user text first.
std::string row(const std::string& label, const std::string& value) {
  return "<tr><td style=\"white-space: nowrap;\"><b>" + label + "</b></td><td>" + value +
         "</td></tr>" + kCrLf;
}
}  // namespace

std::string buildErrorReportHtml(const ErrorReportFields& f) {
  // Escaped before the line breaks become "<p>", so the report's own markup survives.
  std::string comments = htmlEscape(Trim(f.Comments));
  comments = Trim(Replace(comments, kCrLf, "<p>" + kCrLf));
  std::string html = "<html><body><table cellpadding=\"5\" border=\"1\">" + kCrLf;
  html += row("Email:", htmlEscape(f.Email));
  html += row("Current SV:", htmlEscape(f.CurrentSV));
  html += row("Window Action:", htmlEscape(f.WindowAction));
  html += row("Error Number:", std::to_string(f.ErrorNumber));
  html += row("Error Info:", htmlEscape(f.ErrorInfo));
  html += row("Current Prog:", htmlEscape(f.CurrentProg));
  html += row("Send Cube:", f.SendCube ? "Yes" : "No");
  html += row("Comments:", comments);
  html += kCrLf + "</table></body></html>";
  return html;
}

std::string errorReportFileName(const std::string& stamp, const std::string& extension) {
  return "ERR-3.3.66-" + stamp + extension;
}

std::string errorDescriptionNamingFile(const std::string& description, const std::string& source) {
  // Only a path names a file; a procedure's name is shown where the program's name goes.
  if (source.empty() || source[0] != '/' || description.find(source) != std::string::npos) return description;
  return description + ": " + source;
}
