#include "import/missing_marks.h"

#include <algorithm>
#include <cctype>

#include "import/text_sample.h"
#include "import/value_notes.h"
#include "platform/runtime/format.h"

bool MissingMarksChoice::lists(std::string_view field) const {
  return given && std::find(marks.begin(), marks.end(), field) != marks.end();
}

bool isMissingNumberText(std::string_view text) {
  const std::string_view t = trimBlanks(text);
  // Stata, SAS and spreadsheets write a lone "." or "-" for a missing number.
  if (t == "." || t == "-") return true;
  // The longest of them, "NULL" and "#N/A", has four characters.
  if (t.empty() || t.size() > 4) return false;
  char upper[4];
  for (size_t k = 0; k < t.size(); ++k) upper[k] = t[k] >= 'a' && t[k] <= 'z' ? char(t[k] - 'a' + 'A') : t[k];
  const std::string_view u(upper, t.size());
  // PostgreSQL's COPY and MariaDB's exports write \N, and a text \N as \\N.
  return u == "NA" || u == "NAN" || u == "N/A" || u == "NULL" || u == "#N/A" || u == "\\N";
}

bool fieldIsMissingMark(std::string_view field, const MissingMarksChoice& choice, std::string_view columnMark) {
  if (choice.given) return choice.lists(field);
  return isMissingNumberText(field) || (!columnMark.empty() && field == columnMark);
}

MissingMarksChoice missingMarksChoiceOf(std::string_view list) {
  MissingMarksChoice choice;
  choice.given = true;
  size_t from = 0;
  while (from <= list.size()) {
    const size_t comma = std::min(list.find(',', from), list.size());
    const std::string_view mark = trimBlanks(list.substr(from, comma - from));
    if (!mark.empty() && std::find(choice.marks.begin(), choice.marks.end(), mark) == choice.marks.end())
      choice.marks.emplace_back(mark);
    from = comma + 1;
  }
  return choice;
}

std::string missingMarksListText(const std::vector<std::string>& marks) {
  std::string text;
  for (const std::string& mark : marks) text += (text.empty() ? "" : ", ") + mark;
  return text;
}

std::string missingMarksOption(const std::vector<std::string>& marks) {
  if (marks.empty()) return "--missing \"\"";
  std::string list;
  for (const std::string& mark : marks) list += (list.empty() ? "" : ",") + mark;
  // A mark with a blank or a shell's mark in it is given in quotes.
  const bool plain = std::all_of(list.begin(), list.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == ',' || c == '.' || c == '-' || c == '/' || c == '_';
  });
  return "--missing " + (plain ? list : "\"" + list + "\"");
}


std::string fileMarkOfNumbers(const std::vector<std::string>& numberMissingTexts) {
  const auto writes = [&](std::string_view t) {
    return std::find(numberMissingTexts.begin(), numberMissingTexts.end(), t) != numberMissingTexts.end();
  };
  if (writes("NA")) return {};
  const bool null = writes("NULL");
  const bool backslashN = writes("\\N");
  if (null == backslashN) return {};
  return null ? "NULL" : "\\N";
}

namespace {
bool isSymbolText(std::string_view t) {
  return !t.empty() && t.size() <= 3 &&
         std::all_of(t.begin(), t.end(), [](char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; });
}
}  // namespace

bool isOneOfFewSymbols(const std::vector<std::string>& labels, std::string_view mark) {
  // A strand or a test result writes two or three symbols; more are a column of codes.
  return labels.size() >= 2 && labels.size() <= 4 && std::all_of(labels.begin(), labels.end(), isSymbolText) &&
         std::find(labels.begin(), labels.end(), mark) != labels.end();
}

bool areTrueAndFalse(const std::vector<std::string>& labels) {
  return !labels.empty() && std::all_of(labels.begin(), labels.end(), [](const std::string& l) { return isLogicalText(l); });
}

namespace {
// The way to a list of marks: W3's box set so, and the tool's option.
std::string wayToList(const std::vector<std::string>& marks) {
  if (marks.empty())
    return std::string("empty \"") + kMissingMarksCaption + "\" (" + missingMarksOption(marks) + ")";
  return std::string("set \"") + kMissingMarksCaption + "\" to \"" + missingMarksListText(marks) + "\" (" +
         missingMarksOption(marks) + ")";
}

std::vector<std::string> withMark(std::vector<std::string> marks, const std::string& mark) {
  if (std::find(marks.begin(), marks.end(), mark) == marks.end()) marks.push_back(mark);
  return marks;
}

std::vector<std::string> withoutMark(std::vector<std::string> marks, const std::string& mark) {
  std::erase(marks, mark);
  return marks;
}

// What a sentence of a sign is made of: the fields counted ("2 values of "strand" are "), the
// mark as written, where the first stands, and the marks judged for the way to the other reading.
struct SignSaid {
  const std::string& counted;
  const std::string& mark;
  const std::string& place;
  const std::vector<std::string>& judged;
};

// The signs of a text column's bare mark, in the order they are weighed: the first that shows
// decides, and its sentence says it with the way to the other reading. The user's list comes
// before them all (missingSignOf).
struct Sign {
  MissingSign sign;
  bool missing;  // the fields it shows are missing; else values
  bool (*shows)(const TextColumnMarks& column);
  std::string (*said)(const SignSaid& s);
};
constexpr Sign kSigns[] = {
    // "-" among "+" and "-" (a strand, a test result): the column's own value, whatever the
    // number columns write.
    {MissingSign::OneOfFewSymbols, false, [](const TextColumnMarks& c) { return c.symbolsAlone; },
     [](const SignSaid& s) {
       return s.counted + "\"" + s.mark + "\" among the column's few symbols, as a strand or a test result writes + and " +
              "-, though the file's number columns write it for a missing value " + s.place + ": kept as the value \"" +
              s.mark + "\"; to read it as missing, " + wayToList(withMark(s.judged, s.mark));
     }},
    // The mark the number columns write and never NA (mariadb -B's NULL, PostgreSQL's \N): the
    // file's own, missing in its text columns too, NA there a text.
    {MissingSign::FileMark, true, [](const TextColumnMarks& c) { return c.fileMark; },
     [](const SignSaid& s) {
       return s.counted + s.mark + ", the mark the file's number columns write for a missing value and never NA, as a " +
              "database's export writes one mark in every missing cell " + s.place +
              ": stored as missing, and a text NA a value; to read NA as missing too, " + wayToList(withMark(s.judged, "NA"));
     }},
    // Written bare where every other text of the column is quoted (DuckDB's FORCE_QUOTE * with
    // NULLSTR 'null'), as R's bare NA among quoted texts is.
    {MissingSign::BareAmongQuoted, true, [](const TextColumnMarks& c) { return c.quotedTexts && !c.bareTexts; },
     [](const SignSaid& s) {
       return s.counted + s.mark + " written without quotes in a column whose texts are all quoted, as a writer " +
              "quoting every value writes its missing mark " + s.place + ": stored as missing; to keep it as a value, " +
              wayToList(withoutMark(s.judged, s.mark));
     }},
    // A third value beside true and false alone: no logical, the writer's missing one.
    {MissingSign::BesideTrueFalse, true, [](const TextColumnMarks& c) { return c.logicalsAlone; },
     [](const SignSaid& s) {
       return s.counted + s.mark + " beside true and false alone, as a writer's missing mark in a column of logicals " +
              s.place + ": stored as missing; to keep it as a value, " + wayToList(withoutMark(s.judged, s.mark));
     }},
    // The number or date columns write it for a missing value: one mark in every missing cell.
    {MissingSign::NumbersWriteIt, true, [](const TextColumnMarks& c) { return c.numbersWriteIt; },
     [](const SignSaid& s) {
       return s.counted + "written without quotes as the file's number or date columns write a missing value, as a " +
              "writer that puts its one mark in every missing cell writes it " + s.place + ": stored as missing, as in " +
              "those columns; to keep it as a value, " + wayToList(withoutMark(s.judged, s.mark));
     }},
    // Only the text columns write it: a text may well be "None" or "null", kept and said.
    {MissingSign::TextsAlone, false, [](const TextColumnMarks&) { return true; },
     [](const SignSaid& s) {
       return s.counted + s.mark + ", as pandas' na_rep, polars' nullValue and Miller write a missing value, where no " +
              "number column writes it " + s.place + ": kept as the value \"" + s.mark + "\"; to read it as missing, " +
              wayToList(withMark(s.judged, s.mark));
     }},
};
}  // namespace

MissingSign missingSignOf(const TextColumnMarks& column, const MissingMarksChoice& choice) {
  if (choice.given) return MissingSign::UserList;
  if (column.count == 0) return MissingSign::None;
  for (const Sign& sign : kSigns)
    if (sign.shows(column)) return sign.sign;
  return MissingSign::None;
}

bool missingBySign(MissingSign sign) {
  for (const Sign& s : kSigns)
    if (s.sign == sign) return s.missing;
  return false;
}

std::string missingWayWith(const std::vector<std::string>& judged, const std::string& mark) {
  return wayToList(withMark(judged, mark));
}

std::string missingSignNoteLine(MissingSign sign, const std::string& quotedName, int32_t count, int32_t firstLine,
                                int16_t column, const std::string& first, const std::vector<std::string>& judged) {
  const std::string place = "(first: line " + vbFormat(firstLine, "#,###,###,##0") + ", column " +
                            vbFormat(column, "##,##0") + ", \"" + first + "\")";
  const std::string counted = vbFormat(count, "#,###,###,##0") + (count == 1 ? " value of " : " values of ") +
                              quotedName + (count == 1 ? " is " : " are ");
  for (const Sign& s : kSigns)
    if (s.sign == sign) return s.said({counted, first, place, judged});
  return {};
}

std::string missingMarksChoiceLine(const MissingMarksChoice& choice) {
  if (!choice.given) return {};
  const std::string option = missingMarksOption(choice.marks);
  const std::string marks = choice.marks.empty()
                                ? std::string("No text marks a missing value but the empty field, as \"") +
                                      kMissingMarksCaption + "\" is empty (" + option + ")"
                                : "The missing marks are \"" + missingMarksListText(choice.marks) + "\", as \"" +
                                      kMissingMarksCaption + "\" gives them (" + option + ")";
  return marks + ": a field written so is missing in every column, any other text a value; choose the file " +
         "again (or leave out --missing) for the marks judged from it";
}

std::string missingMarksTip(const MissingMarksChoice& choice, const std::vector<std::string>& judged) {
  if (choice.given) return missingMarksChoiceLine(choice);
  return (judged.empty() ? std::string("No text marks a missing value in this file but the empty field, as judged")
                         : "The texts that mark a missing value in this file, as judged: \"" +
                               missingMarksListText(judged) + "\"") +
         "; type others between commas to read every column by them (--missing MARK,...), or empty the box for none "
         "but the empty field (--missing \"\")";
}
