#pragma once
// The string functions of the original run-time on UTF-8 text. Positions and lengths count
// characters (code points), not bytes, and start at 1, so a position or length read from a
// procedure's description is used as it stands. A byte that is not part of valid UTF-8 counts as
// one character of its own and is kept as it is.
//
// Text comparison compares the upper-case forms (UCase) code by code; binary comparison compares
// the 16-bit character codes of the original's strings, which is code point order except that
// characters above U+FFFF sort between U+D7FF and U+E000.
//
// A start below 1 or a negative length raises error 5 "Invalid procedure call or argument",
// as the original did.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class CompareMode { Binary, Text };

// True when every byte is below 0x80: such a text is the same in UTF-8 and in Windows-1252, and
// counts one character a byte. Eight bytes at a time, as it runs over every line of an import.
bool isAscii(std::string_view text);

// A character no text holds: a control character other than tab, line feed, form feed and
// carriage return (U+0000 among them), or DEL. Raw numbers, compressed and archived files hold
// such bytes within their first few; text files, whatever program wrote them, do not.
constexpr bool isControlNotText(uint32_t c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') || c == 0x7F;
}

// The text with &, <, > and " written as entities, for an HTML or XML file.
std::string htmlEscape(std::string_view text);

// The text between double quotes, as messages name a file, a subset or a value.
inline std::string doubleQuoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

int32_t Len(std::string_view text);

std::string Left(std::string_view text, int32_t length);
std::string Right(std::string_view text, int32_t length);
std::string Mid(std::string_view text, int32_t start);
std::string Mid(std::string_view text, int32_t start, int32_t length);

// The position of `find` in `text` from `start` on, 0 when absent. An empty `find` gives `start`
// (0 when `text` is empty or `start` lies beyond it).
int32_t InStr(std::string_view text, std::string_view find,
              CompareMode mode = CompareMode::Binary);
int32_t InStr(int32_t start, std::string_view text, std::string_view find,
              CompareMode mode = CompareMode::Binary);

// The position of the last `find` that ends at or before `start` (-1: the end of the text);
// 0 when absent or when `start` lies beyond the text.
int32_t InStrRev(std::string_view text, std::string_view find, int32_t start = -1,
                 CompareMode mode = CompareMode::Binary);

// Blanks (U+0020) only; tabs and other white space stay.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// Letters of the Latin, Greek and Cyrillic alphabets change case one for one; other characters
// (ß among them) stay.
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

std::string Space(int32_t count);
// `count` times the first character of `character` (error 5 when it is empty), or of a code.
std::string String(int32_t count, std::string_view character);
std::string String(int32_t count, char32_t code);

// The text from `start` on (the characters before it are dropped, as the original did), with
// up to `count` (-1: every) occurrences of `find` replaced from left to right.
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement,
                    int32_t start = 1, int32_t count = -1, CompareMode mode = CompareMode::Binary);

// The parts between the delimiters, 0-based as the original's Split; an empty text gives no
// part, an empty delimiter the whole text. With `limit` >= 0 at most that many parts, the last
// one holding the rest of the text.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter = " ",
                               int32_t limit = -1, CompareMode mode = CompareMode::Binary);

// -1, 0 or 1 as `a` sorts before, equal to or after `b`.
int StrComp(std::string_view a, std::string_view b, CompareMode mode = CompareMode::Binary);

// The case mapping of one character, as UCase and LCase use it.
char32_t upperCaseOf(char32_t code);
char32_t lowerCaseOf(char32_t code);
