#pragma once
// A small reader of rich text (RTF) for the subset that the help topics use: paragraphs with
// alignment and indents, bold, italic, underline, font and size, colours from the colour table,
// tabs, line breaks, Windows-1252 escapes and Unicode characters. No Qt here: the reader gives a
// plain document model that the rich-text box turns into what it displays.
//
// The reader never fails: broken input (unbalanced braces, a file cut short, nonsense control
// words) yields whatever text could be read up to that point.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rtf {

struct CharFormat {
  int Font = 0;              // number in the font table (\f)
  int SizeHalfPoints = 24;   // \fs: 24 = 12 points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  int Colour = 0;            // index in the colour table (\cf); entry 0 is usually the default colour

  bool operator==(const CharFormat&) const = default;
};

enum class Alignment { Left, Centre, Right, Justify };

struct ParaFormat {
  Alignment Align = Alignment::Left;
  int LeftIndent = 0;        // twips (\li)
  int RightIndent = 0;       // twips (\ri)
  int FirstIndent = 0;       // twips (\fi), relative to the left indent, may be negative
  int SpaceBefore = 0;       // twips (\sb)
  int SpaceAfter = 0;        // twips (\sa)

  bool operator==(const ParaFormat&) const = default;
};

// A stretch of text in one format. Text is UTF-8; "\t" is a tab, "\n" a line break inside the
// paragraph (\line).
struct Run {
  std::string Text;
  CharFormat Format;
};

struct Paragraph {
  ParaFormat Format;
  std::vector<Run> Runs;
};

constexpr int32_t kAutoColour = -1;  // an empty colour-table entry: the default text colour

struct Document {
  std::map<int, std::string> Fonts;  // font number -> face name as written ("Arial")
  std::vector<int32_t> Colours;      // Windows colour values; kAutoColour for an empty entry
  int DefaultFont = 0;               // \deff
  std::vector<Paragraph> Paragraphs;

  // The text without formatting: paragraphs joined by "\n" (as the box's Text gives it).
  std::string plainText() const;
  // The face name of a font number, empty when the table does not have it.
  std::string fontName(int number) const;
  // The Windows colour of a colour index, kAutoColour when its entry is empty or missing.
  int32_t colour(int index) const;
};

// True when the bytes start like a rich-text file ("{\rtf", leading blanks allowed).
bool looksLikeRtf(std::string_view bytes);

// Reads the bytes of a rich-text file.
Document parse(std::string_view bytes);

}  // namespace rtf
