#include "import/name_blocks.h"

#include <algorithm>

#include "import/file_reading.h"
#include "import/text_sample.h"
#include "import/variable_types.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace {
// A number or a date, as a record's fields write them and a line of keys does not.
bool isValueField(std::string_view field) {
  for (const NumberMarks marks : {NumberMarks{'.', 0}, NumberMarks{',', 0}})
    if (isNumberWithMarks(field, marks)) return true;
  return looksLikeDate(field);
}
}  // namespace

bool readsAsNameBlockLine(const std::vector<std::string_view>& fields, const std::vector<std::string>& names,
                          NameBlockColumns& columns) {
  if (fields.size() < 2 || names.size() < 2) return false;
  columns.assign(fields.size(), -1);
  bool valueNames = false;  // a number or a date among them, a name of line 1
  bool wordNames = false;   // a word among them, a name of line 1
  bool newValues = false;   // a number or a date among them that line 1 lacks
  for (size_t k = 0; k < fields.size(); ++k) {
    const std::string_view field = trimBlanks(fields[k]);
    if (field.empty()) return false;
    for (size_t j = 0; j < k; ++j)
      if (trimBlanks(fields[j]) == field) return false;
    const auto at = std::find(names.begin(), names.end(), field);
    if (at != names.end()) {
      columns[k] = int16_t(at - names.begin());
      (isValueField(field) ? valueNames : wordNames) = true;
      continue;
    }
    // A record of a file whose line 1 is one too may repeat its texts: a new name is a word, no
    // mark of a missing value, and a number or a date only beside line 1's names of both kinds.
    if (countsNeitherWay(field)) return false;
    if (isValueField(field)) newValues = true;
  }
  // Numbers that are line 1's names may be a record's values too (a year among counts): a line
  // that holds them is one of names where a word of it is line 1's too ("site,2023,2021"), not a
  // record's text beside them ("Lyon,2021,2022"); so is one that holds a number line 1 lacks, a
  // year it brings ("site,2024,2021"), and not one whose numbers are none of line 1's ("site,5,7").
  if (newValues) return valueNames && wordNames;
  return !valueNames || wordNames;
}

void fieldsInLineOneOrder(std::vector<std::string_view>& fields, std::vector<uint8_t>& quoted,
                          const NameBlockColumns& columns, size_t variables) {
  std::vector<std::string_view> ordered(variables);
  std::vector<uint8_t> orderedQuoted(quoted.empty() ? 0 : variables, 0);
  for (size_t k = 0; k < fields.size() && k < columns.size(); ++k) {
    if (columns[k] < 0 || size_t(columns[k]) >= variables) continue;
    ordered[size_t(columns[k])] = fields[k];
    if (!quoted.empty() && k < quoted.size()) orderedQuoted[size_t(columns[k])] = quoted[k];
  }
  fields.swap(ordered);
  if (!quoted.empty()) quoted.swap(orderedQuoted);
}


void NameBlockNotes::add(const NameBlockNotes& later) {
  if (later.lines == 0) return;
  if (lines == 0) firstLine = later.firstLine, firstNames = later.firstNames;
  lines += later.lines;
  if (lackingLine == 0) lackingLine = later.lackingLine, lackingName = later.lackingName;
  if (unknownLine == 0) unknownLine = later.unknownLine, unknownName = later.unknownName;
  addedNames = std::max(addedNames, later.addedNames);
  allNewLines += later.allNewLines;
  if (allNewLine == 0) allNewLine = later.allNewLine;
  if (leftOutLine == 0) leftOutLine = later.leftOutLine, leftOutName = later.leftOutName;
}

void noteNameBlockLine(NameBlockNotes& notes, const std::vector<std::string_view>& fields, const NameBlockState& state,
                       const std::vector<std::string>& names, int32_t line) {
  const NameBlockColumns& columns = state.columns;
  if (notes.lines++ == 0) {
    notes.firstLine = line;
    for (size_t k = 0; k < fields.size(); ++k)
      notes.firstNames += (k == 0 ? "\"" : ", \"") + std::string(trimBlanks(fields[k])) + "\"";
  }
  const int16_t lineOne = int16_t(names.size());
  bool holdsLineOnes = false;
  for (size_t k = 0; k < columns.size(); ++k) {
    if (columns[k] >= 0 && columns[k] < lineOne) holdsLineOnes = true;
    if (columns[k] < 0 && notes.leftOutLine == 0) {
      notes.leftOutLine = line;
      notes.leftOutName.assign(trimBlanks(fields[k]));
    }
    if (columns[k] < lineOne) continue;
    notes.addedNames = std::max<int32_t>(notes.addedNames, int32_t(state.added.size()));
    if (notes.unknownLine == 0) {
      notes.unknownLine = line;
      notes.unknownName.assign(trimBlanks(fields[k]));
    }
  }
  if (!holdsLineOnes && notes.allNewLines++ == 0) notes.allNewLine = line;
  if (notes.lackingLine == 0 && holdsLineOnes)
    for (size_t n = 0; n < names.size(); ++n)
      if (std::find(columns.begin(), columns.end(), int16_t(n)) == columns.end()) {
        notes.lackingLine = line;
        notes.lackingName = names[n];
        break;
      }
}

std::vector<std::string> nameBlockNoteLines(const NameBlockNotes& notes) {
  std::vector<std::string> lines;
  if (notes.lines == 0) return lines;
  const auto line = [](int32_t n) { return vbFormat(n, "#,###,###,##0"); };
  lines.push_back(line(notes.lines) + (notes.lines == 1 ? " line" : " lines") + " after a blank line " +
                  (notes.lines == 1 ? "holds" : "hold") +
                  (notes.allNewLines > 0 ? " names (of line 1, or words alone that line 1 does not hold)"
                                         : " names of line 1") +
                  " (first: line " + line(notes.firstLine) + ", " + notes.firstNames +
                  "), as a writer of several blocks of names writes one where its records' keys change: each starts a "
                  "block, whose lines are read by its own names, no record");
  if (notes.lackingLine != 0)
    lines.push_back("The block of names on line " + line(notes.lackingLine) + " lacks \"" + notes.lackingName +
                    "\" of line 1 (the first block that lacks one): its lines' fields of it are missing");
  if (notes.allNewLine != 0)
    lines.push_back("The block of names on line " + line(notes.allNewLine) +
                    " holds none of line 1's names, its fields all words (the first such block): its lines are "
                    "read by them, not by their places under line 1's names");
  if (notes.unknownLine != 0)
    lines.push_back("The block of names on line " + line(notes.unknownLine) + " names \"" + notes.unknownName +
                    "\", which line 1 does not" +
                    (notes.addedNames == 1 ? ": a column of its own after line 1's"
                                           : " (the first of " + line(notes.addedNames) +
                                                 " such names): each is a column of its own after line 1's") +
                    ", missing on the lines above its block");
  if (notes.leftOutLine != 0)
    lines.push_back("The block of names on line " + line(notes.leftOutLine) + " names \"" + notes.leftOutName +
                    "\" past the " + vbFormat(kMaxSampleFields, "##0") +
                    " columns a file is read with (the first such name): its fields are left out");
  return lines;
}

bool nameBlockLineStep(NameBlockState& state, std::string_view raw, const std::vector<std::string>& names,
                       FileEncoding encoding, char delimiter, bool removeQuotes, QuoteEscape escape,
                       std::string& line, std::vector<std::string_view>& fields) {
  if (raw.empty()) {
    state.afterBlank = true;
    return false;
  }
  if (!state.afterBlank) return false;
  state.afterBlank = false;
  line.assign(raw);
  zeroBytesAsUnknown(line);
  if (!isAscii(line)) line = textOfFileLine(line, encoding);
  splitDelimitedLine(line, delimiter, removeQuotes, escape, fields);
  NameBlockColumns columns;
  if (!readsAsNameBlockLine(fields, names, columns)) return false;
  // A name line 1 lacks is the column a block named it first, after line 1's: the same in every
  // block that names it again. The variables are the sample's columns, 300 at most: a name past
  // them is left out.
  const size_t first = firstAddedColumn(state, names.size());
  for (size_t k = 0; k < columns.size(); ++k) {
    if (columns[k] >= 0) continue;
    const std::string_view name = trimBlanks(fields[k]);
    const auto at = std::find(state.added.begin(), state.added.end(), name);
    if (at != state.added.end())
      columns[k] = int16_t(first + size_t(at - state.added.begin()));
    else if (first + state.added.size() < size_t(kMaxSampleFields)) {
      columns[k] = int16_t(first + state.added.size());
      state.added.emplace_back(name);
    }
  }
  state.columns = std::move(columns);
  return true;
}
