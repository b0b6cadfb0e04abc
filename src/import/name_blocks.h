#pragma once
// A file of several blocks of names: where the records' keys change (objects of JSON that miss a
// key, list them in another order or bring new ones), a writer such as Miller ends the block with
// a blank line and writes a new line of names over the records after it. A line that follows a
// blank line and holds some of line 1's names in any order (words, or numbers where line 1's
// names are numbers: "2023,2021"), or words alone none of which line 1 holds (the keys of other
// records altogether), starts such a block: the fields of the lines below it are read by its own
// names, each into line 1's column of that name, those it lacks missing, and a name line 1 lacks
// into a column of its own, after line 1's, missing in the records before it. Both readings of a
// file (its columns' evidence and the build) walk its lines in the order of the file with one
// NameBlockState each; the lines read side by side begin from the state the lines before them
// left, so that a new name is the same column wherever the file is cut into parts.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/text_sample.h"

// Where a line of names starts a block: per field of it, the 0-based column its name is: line 1's,
// or one past them for a name line 1 lacks (NameBlockState::added); -1 for one left out.
using NameBlockColumns = std::vector<int16_t>;

// The blocks met so far in the lines read in order: whether the line before was blank, the block
// in force (empty: line 1's own order), and the names line 1 lacks that blocks brought, in the
// order of the file: added[i] is the column line 1's count + i.
struct NameBlockState {
  bool afterBlank = false;
  NameBlockColumns columns;
  std::vector<std::string> added;
  // The columns of line 1's own names (R's row names' among them), set before its first record;
  // 0: the variables less those added so far.
  size_t lineOne = 0;
};

// The column of the first name blocks add: after line 1's columns (`names` of line 1, or the
// columns set before its first record, row names and records wider than it among them).
inline size_t firstAddedColumn(const NameBlockState& state, size_t names) {
  return state.lineOne > 0 ? std::max(state.lineOne, names) : names;
}

// Whether `fields` (a line's fields as split, blanks at their ends not yet cut) make a line of
// names of `names` (line 1's, blanks cut): two fields at least, none empty, no name twice, and
// either some of line 1's names among them, the others words (a number or a date only beside a
// word of line 1's, and one line 1 lacks only beside one of its numbers too), or words alone, none
// of line 1's; none a mark of a missing value. `columns` gets each field's column of line 1, -1 for a name line 1 lacks.
bool readsAsNameBlockLine(const std::vector<std::string_view>& fields, const std::vector<std::string>& names,
                          NameBlockColumns& columns);

// One line, read in the order of the file, moves `state` on: a blank line leaves it after a
// blank; the line after one, decoded and split as the file's lines are, starts a block where it
// reads as a line of names of `names`: true, `state` then holding the block's columns and
// `fields` the line's fields (in `line`).
bool nameBlockLineStep(NameBlockState& state, std::string_view raw, const std::vector<std::string>& names,
                       FileEncoding encoding, char delimiter, bool removeQuotes, QuoteEscape escape,
                       std::string& line, std::vector<std::string_view>& fields);

// A record's fields under a block's names put in line 1's order (`variables` of them, line 1's
// and the names blocks added): each field to the column of its name, a column the block lacks
// empty, a field past the block's names or under a column past `variables` left out. `quoted`,
// where not empty, goes along.
void fieldsInLineOneOrder(std::vector<std::string_view>& fields, std::vector<uint8_t>& quoted,
                          const NameBlockColumns& columns, size_t variables);

// A record's fields as the blocks in force read them (`variables` columns, the last of them the
// names blocks added): under a block's names put in line 1's order; under line 1's own, those past
// its columns left out, as they are where no block adds any, so that none lands in an added one.
// The count of fields the line writes, measured as a line is against the columns (past the last
// of them a line is longer): under line 1's own names against its own columns.
inline size_t fieldsByBlocks(std::vector<std::string_view>& fields, std::vector<uint8_t>& quoted,
                             const NameBlockState& state, size_t variables) {
  if (!state.columns.empty()) {
    fieldsInLineOneOrder(fields, quoted, state.columns, variables);
    return fields.size();
  }
  const size_t lineOne = state.lineOne > 0 ? std::min(variables, state.lineOne)
                                           : variables - std::min(variables, state.added.size());
  if (fields.size() <= lineOne) return fields.size();
  const size_t written = fields.size() + (variables - lineOne);
  fields.resize(lineOne);
  if (quoted.size() > lineOne) quoted.resize(lineOne);
  return written;
}

// What the build says of the blocks: how many lines of names started one, the first and its
// fields as written; the first block that lacks a column of line 1 (its line and the name); the
// first name line 1 lacks (its line and the name), and how many such names there are; the first
// block that holds none of line 1's names (its line).
struct NameBlockNotes {
  int32_t lines = 0;
  int32_t firstLine = 0;
  std::string firstNames;
  int32_t lackingLine = 0;
  std::string lackingName;
  int32_t unknownLine = 0;
  std::string unknownName;
  int32_t addedNames = 0;
  int32_t allNewLines = 0;
  int32_t allNewLine = 0;
  int32_t leftOutLine = 0;  // the first name past the columns a file is read with, left out
  std::string leftOutName;
  // A later part's, added to those of the lines before it.
  void add(const NameBlockNotes& later);
};
// A line of names, file line `line`, noted, `state` holding its block.
void noteNameBlockLine(NameBlockNotes& notes, const std::vector<std::string_view>& fields, const NameBlockState& state,
                       const std::vector<std::string>& names, int32_t line);
// The sentences of the notes ("" where no line started a block).
std::vector<std::string> nameBlockNoteLines(const NameBlockNotes& notes);
