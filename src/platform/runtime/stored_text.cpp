#include "platform/runtime/stored_text.h"

#include "platform/runtime/ansi.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace {

// So many of the characters the cube cannot hold are named; the rest are "…". Few, so that the
// refusal reads whole on the message bar of a narrow window, in a font that draws them full width.
constexpr int32_t kNamedCharacters = 3;

// Tabs, and the line breaks of a one-line text, as blanks. A CR LF pair is one break.
std::string withBlanks(std::string_view typed, bool lines) {
  std::string out;
  out.reserve(typed.size());
  for (size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if (c == '\t') {
      out.push_back(' ');
    } else if (!lines && (c == '\r' || c == '\n')) {
      if (c == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') ++i;
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

StoredText storedText(std::string_view typed, const StoredTextRule& rule) {
  StoredText result;
  result.text = withBlanks(typed, rule.lines);
  if (rule.trim) result.text = Trim(result.text);
  const std::string lacked = charactersAnsiLacks(result.text);
  if (!lacked.empty()) {
    std::string named = Left(lacked, kNamedCharacters);
    if (Len(lacked) > kNamedCharacters) named += "…";
    result.refusal = " Not Western European: " + named;
    return result;
  }
  // Every character is one byte in the file now, so the characters count the bytes.
  const int32_t length = Len(result.text);
  if (rule.maxCharacters > 0 && length > rule.maxCharacters)
    // The limit is the point: the user sees the text that went over it.
    result.refusal = " Too long: at most " + vbFormat(rule.maxCharacters, "##,###,##0") + " characters";
  return result;
}
