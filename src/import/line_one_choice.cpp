#include "import/line_one_choice.h"

#include "import/value_notes.h"
#include "platform/runtime/format.h"

namespace {
std::string lineOf(const FirstLineReading& first) { return "Line " + vbFormat(first.line, "#,###,##0"); }

std::string boxInQuotes() { return std::string("\"") + kLineOneCheckCaption + "\""; }
}  // namespace

// The argument is the reading in force, so the text returned offers the opposite one.
std::string lineOneOtherWay(bool names) {
  return names ? "untick " + boxInQuotes() + " (--no-header) to read it as the file's first record"
               : "tick " + boxInQuotes() + " (--header) to read it as the column names";
}

std::string lineOneChoiceLine(const FirstLineReading& first) {
  const bool names = !firstLineIsRecord(first.kind);
  const std::string line = lineOf(first);
  switch (first.choice) {
    case LineOneChoice::Judged:
      return line + (names ? " is read as the column names" : " is read as the file's first record") +
             ", as its fields read against the columns below them: " + lineOneOtherWay(names);
    case LineOneChoice::Names:
      // The "though" clause appears only where the judgement disagrees with the user's choice.
      return line + " is read as the column names, as " + boxInQuotes() + " is ticked (--header)" +
             (firstLineIsRecord(first.judged) ? ", though its fields read as a record" : "") +
             ": untick it (--no-header) to read it as the file's first record";
    case LineOneChoice::Record:
      return line + " is read as the file's first record, its columns named \"Column 1\" on, as " + boxInQuotes() +
             " is unticked (--no-header)" +
             (!firstLineIsRecord(first.judged) ? ", though its fields read as names" : "") +
             ": tick it (--header) to read it as the column names";
  }
  return "";
}

std::string lineOneChoiceShort(const FirstLineReading& first) {
  // The leading blank lets the text follow directly on what a bar already shows.
  const std::string line = " " + lineOf(first);
  switch (first.choice) {
    case LineOneChoice::Judged: return "";
    case LineOneChoice::Names: return line + ", names: \"" + std::string(kLineOneCheckCaption) + "\" ticked";
    case LineOneChoice::Record: return line + ", a record: \"" + std::string(kLineOneCheckCaption) + "\" unticked";
  }
  return "";
}

std::string lineOneNameAsArgument(const FirstLineReading& first) {
  for (const std::string& field : first.fields) {
    if (field.empty()) continue;
    if (field.find_first_of(" \t\"'") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
      // Backslashes are escaped along with quotes, so the field a "b" comes out as "a \"b\"".
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c;
    }
    return quoted + "\"";
  }
  // Reached when there are no fields or all are empty; numericColumnsWayOut then leaves out the
  // --header advice.
  return "";
}

std::string numericColumnsWayOut(const FirstLineReading& first) {
  std::string out = "every column is Numeric: name one to take as a dimension with --dimension NAME";
  if (!firstLineIsRecord(first.kind) || first.fields.empty()) return out;
  const size_t columns = first.fields.size();
  // Three fields give "Column 1" to "Column 3"; a single field gives "Column 1" alone.
  out += "; line " + vbFormat(first.line, "#,###,##0") + " being read as a record, the columns are named \"Column 1\"" +
         (columns > 1 ? " to \"Column " + std::to_string(columns) + "\"" : std::string()) +
         " (--dimension \"Column 1\")";
  const std::string name = lineOneNameAsArgument(first);
  if (name.empty()) return out;
  // A user who gave --no-header must replace it, while a judged reading only needs --header added.
  return out + ", and " + (first.choice == LineOneChoice::Record ? "--header in place of --no-header" : "--header") +
         " reads line " + vbFormat(first.line, "#,###,##0") + " as the names (--header --dimension " + name + ")";
}
