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
  size_t known = 0;
  for (size_t k = 0; k < fields.size(); ++k) {
    const std::string_view field = trimBlanks(fields[k]);
    // A record of a file whose line 1 is one too may repeat its texts: a line of keys holds no
    // number and no date.
    if (field.empty() || isValueField(field)) return false;
    for (size_t j = 0; j < k; ++j)
      if (trimBlanks(fields[j]) == field) return false;
    const auto at = std::find(names.begin(), names.end(), field);
    if (at == names.end()) continue;
    columns[k] = int16_t(at - names.begin());
    ++known;
  }
  return known >= 2 && known * 2 >= fields.size();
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
}

void noteNameBlockLine(NameBlockNotes& notes, const std::vector<std::string_view>& fields, const NameBlockColumns& columns,
                       const std::vector<std::string>& names, int32_t line) {
  if (notes.lines++ == 0) {
    notes.firstLine = line;
    for (size_t k = 0; k < fields.size(); ++k)
      notes.firstNames += (k == 0 ? "\"" : ", \"") + std::string(trimBlanks(fields[k])) + "\"";
  }
  if (notes.unknownLine == 0)
    for (size_t k = 0; k < columns.size(); ++k)
      if (columns[k] < 0) {
        notes.unknownLine = line;
        notes.unknownName.assign(trimBlanks(fields[k]));
        break;
      }
  if (notes.lackingLine == 0)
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
                  (notes.lines == 1 ? "holds" : "hold") + " names of line 1 (first: line " + line(notes.firstLine) + ", " +
                  notes.firstNames + "), as a writer of several blocks of names writes one where its records' keys "
                  "change: each starts a block, whose lines are read by its own names, no record");
  if (notes.lackingLine != 0)
    lines.push_back("The block of names on line " + line(notes.lackingLine) + " lacks \"" + notes.lackingName +
                    "\" of line 1 (the first block that lacks one): its lines' fields of it are missing");
  if (notes.unknownLine != 0)
    lines.push_back("The block of names on line " + line(notes.unknownLine) + " names \"" + notes.unknownName +
                    "\", which line 1 does not (the first such name): its fields are left out");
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
  state.columns = std::move(columns);
  return true;
}
