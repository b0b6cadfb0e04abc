#include "import/value_notes.h"

#include <algorithm>

#include "import/text_sample.h"
#include "import/variable_types.h"
#include "platform/runtime/ansi.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "shell/std_date.h"

namespace {

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

std::string upperAscii(std::string_view t) {
  std::string u(t);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return u;
}

// Digits, with "," and "." between them as grouping or decimal marks, after an optional sign:
// what a number looks like in the notations around it (1,234.50 in $1,234.50).
bool looseNumber(std::string_view t) {
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
  if (t.empty()) return false;
  bool digits = false;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (isDigitChar(c)) {
      digits = true;
    } else if (c == ',' || c == '.') {
      // A mark stands between digits, or leads a fraction (.5).
      if (i + 1 >= t.size() || !isDigitChar(t[i + 1])) return false;
      if (c == ',' && (i == 0 || !isDigitChar(t[i - 1]))) return false;
    } else {
      return false;
    }
  }
  return digits;
}

std::string_view trimmed(std::string_view t) { return trimBlanks(t); }

constexpr std::string_view kCurrencySigns[] = {"$", "\xE2\x82\xAC" /* euro */, "\xC2\xA3" /* pound */,
                                               "\xC2\xA5" /* yen */};
constexpr std::string_view kEnDash = "\xE2\x80\x93";
constexpr std::string_view kMinusSign = "\xE2\x88\x92";

bool currencyNumber(std::string_view t) {
  t = trimmed(t);
  std::string_view sign;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    sign = t.substr(0, 1);
    t.remove_prefix(1);
  }
  for (const std::string_view c : kCurrencySigns) {
    if (t.starts_with(c)) return looseNumber(trimmed(t.substr(c.size())));
    if (t.ends_with(c) && sign.empty()) return looseNumber(trimmed(t.substr(0, t.size() - c.size())));
  }
  return false;
}

bool readsAsDate(std::string_view t) {
  int16_t standard = 0;
  m002CheckForStdDate(t, standard);
  return standard == 1 || isImportDate(t, DateOrder::MonthFirst) || isImportDate(t, DateOrder::DayFirst);
}

// A date and time with "+01:00", "-0500" or "+01" after the time: the date and time without it read.
bool dateWithUtcOffset(std::string_view t) {
  const size_t sign = t.find_last_of("+-");
  if (sign == std::string_view::npos || sign == 0) return false;
  const std::string_view offset = t.substr(sign + 1);
  const std::string_view before = t.substr(0, sign);
  if (before.find(':') == std::string_view::npos) return false;
  size_t digits = 0;
  for (char c : offset) {
    if (isDigitChar(c))
      ++digits;
    else if (c != ':')
      return false;
  }
  if (digits != 2 && digits != 4) return false;
  return readsAsDate(trimmed(before));
}

// The notation of a text that is no number or date the import reads, if it means one.
std::optional<UnreadNotation> notationOf(std::string_view t, bool commasAllowed) {
  t = trimmed(t);
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
    const std::string_view inner = trimmed(t.substr(1, t.size() - 2));
    if (isImportNumber(inner) || readsAsDate(inner) || isInfinityText(inner) ||
        (commasAllowed && isImportNumber(inner, ',')))
      return UnreadNotation::Quoted;
    t = inner;
  }
  if (t.size() >= 2 && t.back() == '%' && (looseNumber(trimmed(t.substr(0, t.size() - 1)))))
    return UnreadNotation::Percent;
  if (currencyNumber(t)) return UnreadNotation::Currency;
  if (t.size() >= 3 && t.front() == '(' && t.back() == ')') {
    const std::string_view inner = trimmed(t.substr(1, t.size() - 2));
    if (looseNumber(inner) || currencyNumber(inner)) return UnreadNotation::Parentheses;
  }
  for (const std::string_view dash : {kEnDash, kMinusSign})
    if (t.starts_with(dash) && looseNumber(trimmed(t.substr(dash.size())))) return UnreadNotation::DashAsMinus;
  if (t.find(',') != std::string_view::npos && isImportNumber(t, ',')) return UnreadNotation::DecimalComma;
  if (dateWithUtcOffset(t)) return UnreadNotation::UtcOffset;
  return std::nullopt;
}

}  // namespace

bool isInfinityText(std::string_view text) {
  std::string_view t = trimBlanks(text);
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
  if (t.size() != 3 && t.size() != 8) return false;
  const std::string u = upperAscii(t);
  return u == "INF" || u == "INFINITY";
}

std::optional<UnreadNumberText> unreadNotationOf(std::string_view text, bool commasAllowed) {
  const std::string_view t = trimBlanks(text);
  const std::optional<UnreadNotation> notation = notationOf(t, commasAllowed);
  if (!notation) return std::nullopt;
  UnreadNumberText unread{std::string(t), 0, *notation};
  const bool quoted = t.size() >= 2 && t.front() == '"' && t.back() == '"';
  unread.date = *notation == UnreadNotation::UtcOffset || (quoted && readsAsDate(trimmed(t.substr(1, t.size() - 2))));
  return unread;
}

std::optional<UnreadNumberText> unreadNumbersOfCounts(const NotationCounts& counts, bool commasAllowed) {
  if (counts.unread == 0 || counts.firstLine == 0 || (counts.read + counts.unread) * 2 <= counts.counted)
    return std::nullopt;
  std::optional<UnreadNumberText> first = unreadNotationOf(counts.firstText, commasAllowed);
  if (!first) return std::nullopt;
  first->line = counts.firstLine;
  first->besidePoints = first->notation == UnreadNotation::DecimalComma && counts.points;
  // Decimal commas alone, in a file that reads them: the column is text by the user's choice.
  if (first->notation == UnreadNotation::DecimalComma && commasAllowed && !counts.points) return std::nullopt;
  return first;
}

std::optional<UnreadNumberText> unreadNumbersOf(int16_t variable) {
  if (variable < 1 || variable > gVariableCount || gVariableTypes(variable) != kCharacterType) return std::nullopt;
  return currentFileReading().column(variable).unreadNumbers;
}

std::string unreadNumbersMessage(const UnreadNumberText& unread) {
  return unread.date ? " Read as text, not as dates" : " Read as text, not as numbers";
}

std::string unreadNumbersReason(const UnreadNumberText& unread) {
  std::string what;
  switch (unread.notation) {
    case UnreadNotation::Quoted: what = "is a number or date in double quotes"; break;
    case UnreadNotation::Percent: what = "is a number with a percent sign, which is not read"; break;
    case UnreadNotation::Currency: what = "is a number with a currency sign, which is not read"; break;
    case UnreadNotation::Parentheses:
      what = "is a number in parentheses, as accounts write a negative one, which is not read";
      break;
    case UnreadNotation::DashAsMinus: what = "is a number after a dash in place of the minus sign, which is not read"; break;
    case UnreadNotation::DecimalComma:
      what = unread.besidePoints
                 ? "writes \",\" as the decimal mark where other texts of the column write \".\", which is not read"
                 : "writes \",\" as the decimal mark, which is read only in a file split by \";\" or tab whose "
                   "column writes every number so";
      break;
    case UnreadNotation::UtcOffset: what = "is a date and time with a UTC offset after the time, which is not read"; break;
  }
  // A text in quotes is shown as the file writes it, its quotes being those of the message.
  const bool quoted = unread.text.size() >= 2 && unread.text.front() == '"' && unread.text.back() == '"';
  std::string reason = (quoted ? unread.text : "\"" + unread.text + "\"") + " (line " + vbFormat(unread.line, "#,###,##0") + ") " + what +
                       ": most texts of the column are numbers or dates, and it is read as text";
  if (unread.notation == UnreadNotation::Quoted) reason += "; tick Remove Quotes (--remove-quotes) to read them";
  return reason;
}

std::string unreadNumbersNoteLine(int16_t variable, const UnreadNumberText& unread) {
  const std::string name = variable >= 1 && variable <= gVariableCount ? gVariableNames(variable) : std::string();
  const std::string quoted = name.size() >= 2 && name.front() == '"' && name.back() == '"' ? name : "\"" + name + "\"";
  return quoted + " (column " + vbFormat(variable, "##,##0") + "): " + unreadNumbersReason(unread);
}

void countValue(std::vector<ValueCount>& counts, int16_t column, int32_t line, std::string_view text) {
  auto it = std::find_if(counts.begin(), counts.end(), [&](const ValueCount& v) { return v.column == column; });
  if (it == counts.end()) it = counts.insert(counts.end(), {column, 0, line, 0, std::string(trimBlanks(text))});
  // A field read both as a dimension and as a measure is one value: count it once.
  if (it->lastLine == line) return;
  it->lastLine = line;
  ++it->count;
}

void addValueCounts(std::vector<ValueCount>& counts, const std::vector<ValueCount>& later) {
  for (const ValueCount& v : later) {
    auto it = std::find_if(counts.begin(), counts.end(), [&](const ValueCount& u) { return u.column == v.column; });
    if (it == counts.end()) {
      counts.push_back(v);
    } else {
      it->count += v.count;
      it->lastLine = v.lastLine;
    }
  }
}

bool headerReadsAsARecord(const std::vector<std::string>& names, const std::vector<int16_t>& types) {
  bool numeric = false;
  bool beyondYears = false;
  for (size_t k = 0; k < names.size() && k < types.size(); ++k) {
    if (types[k] != kNumericType) continue;
    const std::string_view name = bareVariableName(names[k]);
    if (!isImportNumber(name)) return false;
    numeric = true;
    const bool year = name.size() == 4 && std::all_of(name.begin(), name.end(), isDigitChar) && name.front() != '0';
    beyondYears = beyondYears || !year;
  }
  return numeric && beyondYears;
}

namespace {
std::string countText(int32_t n, const char* one, const char* many) {
  return vbFormat(n, "#,###,###,##0") + (n == 1 ? one : many);
}
std::string lineText(int32_t n) { return vbFormat(n, "#,###,###,##0"); }
std::string firstFieldsQuoted(const std::vector<std::string>& fields) {
  std::string text;
  for (size_t k = 0; k < fields.size() && k < 3; ++k) text += (k == 0 ? "\"" : ", \"") + fields[k] + "\"";
  if (fields.size() > 3) text += ", ...";
  return text;
}
}  // namespace

std::vector<std::string> valueNoteLines(const ValueNotes& notes, std::string (*nameOf)(int16_t column)) {
  std::vector<std::string> lines;
  if (!notes.recordAsNames.empty())
    lines.push_back("Line 1 (" + firstFieldsQuoted(notes.recordAsNames) +
                    ") reads as a record, its fields over the Numeric columns being numbers: it was read as the "
                    "column names, so it is no record of the cube; if it is a record, the file needs a header line");
  for (const int16_t column : notes.brokenUtf16Names)
    lines.push_back("The name of column " + vbFormat(column, "##,##0") + " (" + nameOf(column) +
                    ") holds a broken UTF-16 character: read as \"?\"");
  if (notes.emptyRecords > 0)
    lines.push_back(countText(notes.emptyRecords, " line has", " lines have") + " no value in any field (first: line " +
                    lineText(notes.firstEmptyRecord) + "): each is a record whose every value is missing");
  auto place = [](const ValueCount& v) {
    return "(first: line " + lineText(v.firstLine) + ", column " + vbFormat(v.column, "##,##0") + ", \"" + v.first +
           "\")";
  };
  for (const ValueCount& v : notes.missingTexts)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " is" : " are") +
                    " NA or its kin (NA, NaN, N/A, NULL, #N/A, \".\", \"-\") " + place(v) + ": stored as invalid");
  for (const ValueCount& v : notes.missingDates)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " is" : " are") +
                    " NA or its kin (NA, NaN, N/A, NULL, #N/A, \".\", \"-\") " + place(v) + ": stored as missing");
  for (const ValueCount& v : notes.infinities)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " is" : " are") +
                    " infinite " + place(v) + ": a cube holds no infinity, stored as invalid");
  for (const ValueCount& v : notes.tinyNumbers)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " is" : " are") +
                    " nearer to zero than single precision holds " + place(v) +
                    ": stored as 0, or rounded to fewer digits");
  for (const ValueCount& v : notes.zeroBytes)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " holds" : " hold") +
                    " a zero byte (first: line " + lineText(v.firstLine) + ", column " + vbFormat(v.column, "##,##0") +
                    "): read as \"?\"");
  for (const ValueCount& v : notes.brokenUtf16)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " holds" : " hold") +
                    " a broken UTF-16 character (first: line " + lineText(v.firstLine) + ", column " +
                    vbFormat(v.column, "##,##0") + "): read as \"?\"");
  for (const ValueCount& v : notes.codedTexts) {
    bool coded = false;
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " holds" : " hold") +
                    " characters a cube has no byte for " + place(v) + ": each such character is kept as its code (\"" +
                    utf8WithCodesAnsiLacks(v.first, coded) + "\"), so that texts that differ stay apart");
  }
  if (notes.notUtf8Lines > 0)
    lines.push_back(countText(notes.notUtf8Lines, " line holds", " lines hold") +
                    " bytes that are not UTF-8 (first: line " + lineText(notes.firstNotUtf8Line) + ", \"" +
                    notes.firstNotUtf8Text +
                    "\"): read as Windows-1252, the code page of Western Windows; a file saved in another code page, "
                    "as DOS programs save, reads with other letters: save it as UTF-8");
  for (const ValueNotes::UnreadNumbers& u : notes.unreadNumbers) lines.push_back(unreadNumbersNoteLine(u.column, u.first));
  for (const ValueNotes::ValuesMadeOne& m : notes.valuesMadeOne)
    lines.push_back(nameOf(m.column) + " (column " + vbFormat(m.column, "##,##0") + "): its numbers, from " +
                    numberLabelText(m.low) + " to " + numberLabelText(m.high) +
                    ", differ only in digits single precision does not hold: all are stored as one value, " +
                    numberLabelText(double(m.stored)));
  return lines;
}

std::vector<std::string> valueNoteSummary(const ValueNotes& notes) {
  std::vector<std::string> parts;
  auto total = [](const std::vector<ValueCount>& counts) {
    int32_t n = 0;
    for (const ValueCount& v : counts) n += v.count;
    return n;
  };
  if (!notes.recordAsNames.empty()) parts.push_back("Line 1, a record, read as names");
  if (notes.emptyRecords > 0) parts.push_back(countText(notes.emptyRecords, " record", " records") + " without values");
  if (const int32_t n = total(notes.missingTexts) + total(notes.missingDates); n > 0)
    parts.push_back(countText(n, " NA text", " NA texts"));
  if (const int32_t n = total(notes.infinities); n > 0) parts.push_back(countText(n, " infinity", " infinities"));
  if (const int32_t n = total(notes.tinyNumbers); n > 0) parts.push_back(countText(n, " number", " numbers") + " too near 0");
  if (const int32_t n = total(notes.zeroBytes) + total(notes.brokenUtf16) + int32_t(notes.brokenUtf16Names.size()); n > 0)
    parts.push_back(countText(n, " text", " texts") + " with \"?\"");
  if (const int32_t n = total(notes.codedTexts); n > 0)
    parts.push_back(countText(n, " text", " texts") + " with characters kept as codes");
  if (notes.notUtf8Lines > 0)
    parts.push_back(countText(notes.notUtf8Lines, " line", " lines") + " read as Windows-1252");
  for (const ValueNotes::ValuesMadeOne& m : notes.valuesMadeOne) {
    const std::string name = m.column >= 1 && m.column <= gVariableCount ? gVariableNames(m.column) : std::string();
    parts.push_back((name.size() >= 2 && name.front() == '"' ? name : "\"" + name + "\"") + " all one value in single precision");
  }
  for (const ValueNotes::UnreadNumbers& u : notes.unreadNumbers) {
    const std::string name = u.column >= 1 && u.column <= gVariableCount ? gVariableNames(u.column) : std::string();
    parts.push_back((name.size() >= 2 && name.front() == '"' ? name : "\"" + name + "\"") +
                    (u.first.date ? " read as text, not dates" : " read as text, not numbers"));
  }
  return parts;
}

std::vector<std::string> unreadNumbersRefusalLines() {
  std::vector<std::string> lines;
  int32_t more = 0;
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    const std::optional<UnreadNumberText> unread = unreadNumbersOf(v);
    if (!unread) continue;
    if (lines.size() < 3)
      lines.push_back(unreadNumbersNoteLine(v, *unread));
    else
      ++more;
  }
  if (more > 0) lines.push_back(countText(more, " more column is", " more columns are") + " read as text so");
  return lines;
}
