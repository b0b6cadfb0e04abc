#pragma once
// The user's say over line 1 of a text file: left to the judgement of its fields against their
// columns, or taken as the column names, or as the file's first record, whatever it holds (W3's
// box "Line 1 holds the column names", the make-cube tool's --header and --no-header). It is
// kept for the file chosen, as Remove Quotes is, and travels to every reading as a value.

#include <cstdint>

enum class LineOneChoice : uint8_t {
  Judged,  // as the judgement of line 1 reads it
  Names,   // the column names: ticked, --header
  Record,  // the first record, the columns named "Column 1" on: unticked, --no-header
};

#include <string>

struct FirstLineReading;

// W3's box, named so in every note that tells the user how to change the reading of line 1.
constexpr const char* kLineOneCheckCaption = "Line 1 holds the column names";

// The reading of line 1 in force, whether judged or said by the user, and how to change it, in
// one sentence: the tip of W3's box, and the note of a reading the user said (W4, W56, the tool).
std::string lineOneChoiceLine(const FirstLineReading& first);
// Its few words for a bar, for a reading the user said (" Line 1, names as ticked"); "" for one
// left to the judgement, which its own note says.
std::string lineOneChoiceShort(const FirstLineReading& first);
// How to read line 1 the other way: "untick ... (--no-header)" for names, "tick ... (--header)"
// for a record, to end a note of the judgement.
std::string lineOneOtherWay(bool names);
// The first field of line 1 that is a text a column may be named by (the first not empty), as
// the tool's command line would give it: in double quotes where it holds a blank or a quote.
std::string lineOneNameAsArgument(const FirstLineReading& first);
// The tool's way out of a build whose every column is Numeric: --dimension NAME, and where line 1
// reads as a record, the names its columns have then and the --header that reads line 1's fields
// as the names, with a --dimension it then takes.
std::string numericColumnsWayOut(const FirstLineReading& first);
