#pragma once
// What a box may store of a text the user typed or pasted, checked before anything is stored.
//
// The files hold Windows-1252, one byte a character, and every list shows a stored text as a cell
// between tabs. So a tab becomes a blank (as the import makes it), and so does a line break of a
// one-line text; a text is stored only when each of its characters has a Windows-1252 byte and
// it fits its field. What does not is said, never changed or cut without a word.

#include <cstdint>
#include <string>
#include <string_view>

struct StoredTextRule {
  int32_t maxCharacters = 0;  // the longest text the field keeps (characters = bytes in the file)
  bool lines = false;         // a text of lines (notes): its line breaks stay
  bool trim = true;           // stored without leading and trailing blanks
};

struct StoredText {
  std::string text;     // the text as it is to be stored
  std::string refusal;  // "" when it may be stored; else the message-bar text, and nothing is stored
};

// The check of every box that stores a text. The refusals, short enough for the message bar of
// a narrow window, name the characters the cube cannot hold
// (" Not Western European: 日本") or the limit (" Too long: at most 24 characters").
StoredText storedText(std::string_view typed, const StoredTextRule& rule);
