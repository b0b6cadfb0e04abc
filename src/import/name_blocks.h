#pragma once
// A file of several blocks of names: where the records' keys change (objects of JSON that miss a
// key or list them in another order), a writer such as Miller ends the block with a blank line
// and writes a new line of names over the records after it. A line that follows a blank line and
// holds line 1's names, all or some of them, in any order, starts such a block: the fields of the
// lines below it are read by its own names, each into line 1's column of that name, those it lacks
// missing, a name line 1 lacks left out. Both readings of a file (its columns' evidence and the
// build) walk its lines in the order of the file with one NameBlockState each; the lines read side
// by side begin from the state the lines before them left (nameBlockStateAfter).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/text_sample.h"

// Where a line of names starts a block: per field of it, the 0-based column of line 1 its name
// is, or -1 for a name line 1 lacks.
using NameBlockColumns = std::vector<int16_t>;

// The blocks met so far in the lines read in order: whether the line before was blank, and the
// block in force (empty: line 1's own order).
struct NameBlockState {
  bool afterBlank = false;
  NameBlockColumns columns;
};

// Whether `fields` (a line's fields as split, blanks at their ends not yet cut) make a line of
// names of `names` (line 1's, blanks cut): two fields at least, none empty, a number or a date,
// no name twice, and at least half of them, two at least, names of line 1. `columns` gets each
// field's column.
bool readsAsNameBlockLine(const std::vector<std::string_view>& fields, const std::vector<std::string>& names,
                          NameBlockColumns& columns);

// One line, read in the order of the file, moves `state` on: a blank line leaves it after a
// blank; the line after one, decoded and split as the file's lines are, starts a block where it
// reads as a line of names of `names`: true, `state` then holding the block's columns and
// `fields` the line's fields (in `line`).
bool nameBlockLineStep(NameBlockState& state, std::string_view raw, const std::vector<std::string>& names,
                       FileEncoding encoding, char delimiter, bool removeQuotes, QuoteEscape escape,
                       std::string& line, std::vector<std::string_view>& fields);

// A record's fields under a block's names put in line 1's order (`variables` of them): each
// field to the column of its name, a column the block lacks empty, a field past the block's names
// or under a name line 1 lacks left out. `quoted`, where not empty, goes along.
void fieldsInLineOneOrder(std::vector<std::string_view>& fields, std::vector<uint8_t>& quoted,
                          const NameBlockColumns& columns, size_t variables);

// What the build says of the blocks: how many lines of names started one, the first and its
// fields as written; the first block that lacks a column of line 1 (its line and the name); the
// first name line 1 lacks (its line and the name).
struct NameBlockNotes {
  int32_t lines = 0;
  int32_t firstLine = 0;
  std::string firstNames;
  int32_t lackingLine = 0;
  std::string lackingName;
  int32_t unknownLine = 0;
  std::string unknownName;
  // A later part's, added to those of the lines before it.
  void add(const NameBlockNotes& later);
};
// A line of names, file line `line`, noted.
void noteNameBlockLine(NameBlockNotes& notes, const std::vector<std::string_view>& fields, const NameBlockColumns& columns,
                       const std::vector<std::string>& names, int32_t line);
// The sentences of the notes ("" where no line started a block).
std::vector<std::string> nameBlockNoteLines(const NameBlockNotes& notes);
