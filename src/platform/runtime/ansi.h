#pragma once
// Text is UTF-8 in memory and Windows-1252 ("ANSI") in every file the program reads or writes.
// These two conversions are the only place where that boundary is crossed.

#include <string>
#include <string_view>

// Windows-1252 bytes of a UTF-8 text. A character that has no byte in Windows-1252 becomes "?",
// one "?" per character; so does each byte of malformed UTF-8.
std::string ansiFromUtf8(std::string_view utf8);

// UTF-8 text of Windows-1252 bytes. The five bytes that Windows-1252 leaves undefined (81, 8D, 8F,
// 90, 9D) become the control characters of the same number, so every byte string round-trips.
std::string utf8FromAnsi(std::string_view ansi);

// True when `bytes` are well-formed UTF-8 (every sequence complete, shortest form, no surrogate).
bool isWellFormedUtf8(std::string_view bytes);

// UTF-8 text as a Windows-1252 field holds it, back in UTF-8: characters Windows-1252 has not
// become "?". `lost` is set when any did.
std::string utf8AsAnsiHolds(std::string_view utf8, bool& lost);

// UTF-8 text with each character Windows-1252 has no byte for written as its code, "<U+6771>",
// so that texts that differ stay apart once a Windows-1252 field holds them (東京 and 大阪 would
// both be "??") and the code still names the character; "?" for malformed bytes and for U+FFFD,
// which stands for a character that was broken. `coded` is set when any character was coded.
std::string utf8WithCodesAnsiLacks(std::string_view utf8, bool& coded);

// The characters of a UTF-8 text that Windows-1252 has no byte for, each once, in the order of
// their first appearance ("" when it can hold them all). A byte of malformed UTF-8 counts as such
// a character and is given as U+FFFD.
std::string charactersAnsiLacks(std::string_view utf8);
