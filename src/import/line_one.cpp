#include "import/line_one.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <utility>

#include "import/field_reading.h"
#include "import/file_reading.h"
#include "import/text_sample.h"
#include "import/value_notes.h"
#include "import/variable_types.h"
#include "platform/runtime/format.h"

namespace {
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

namespace {
// A mark of punctuation alone ("?", "*", "--"), as files write a value missing or withheld: no
// column is named so.
bool isPunctuationMark(std::string_view t) {
  return !t.empty() && t.size() <= 3 &&
         std::all_of(t.begin(), t.end(), [](char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; });
}

// Two or three single letters, each but the last with a dot or a slash after it and the last
// with a dot or nothing: "n.a.", "k.A.", "n.v.", as spreadsheets in Europe write a value not given.
bool isDottedAbbreviation(std::string_view t) {
  size_t letters = 0;
  bool dot = false;
  for (size_t i = 0; i < t.size(); i += 2) {
    if (!std::isalpha(static_cast<unsigned char>(t[i]))) return false;
    ++letters;
    if (i + 1 == t.size()) break;
    if (t[i + 1] != '.' && t[i + 1] != '/') return false;
    dot = dot || t[i + 1] == '.';
  }
  return letters >= 2 && letters <= 3 && dot;
}

// A field over a Numeric or Date column that is a value written otherwise than the column's,
// never a name: on another line the build stores it as missing or invalid and names it. A date
// over numbers is not one: dates head the columns of a wide table of a series.
bool isValueWrittenOtherwise(std::string_view field, int16_t type) {
  if (isPunctuationMark(field) || isDottedAbbreviation(field)) return true;
  if (type == kDateType && looksLikeDate(field)) return true;
  const std::optional<UnreadNumberText> unread = unreadNotationOf(field, true);
  return unread && (type == kDateType || !unread->date);
}
}  // namespace

namespace {
// A number written plainly, or (where the file may write one) with a decimal comma: "0,5" in a
// file split by ";". A number of line 1 and the numbers below it are read alike.
std::optional<double> plainNumberOf(std::string_view text, bool decimalComma) {
  const std::string_view t = bareVariableName(trimBlanks(text));
  if (isImportNumber(t)) return parseImportDouble(t);
  if (decimalComma && isImportNumber(t, ',')) return parseImportDouble(t, ',');
  return std::nullopt;
}

// The writers' own spellings of a missing value: R's NA, pandas' NaN and nan, N/A and n/a as
// people type them, SQL's NULL, a spreadsheet's #N/A, Python's None, PostgreSQL's and MariaDB's
// \N; Stata's "." and a "-".
// "Na" or "Null" is a name as often (sodium).
bool isMissingValueSpelling(std::string_view t) {
  static constexpr std::string_view kSpellings[] = {"NA",   "NaN",  "nan", "N/A", "n/a", "NULL",
                                                    "null", "#N/A", "None", "none", ".",  "-", "\\N"};
  return std::find(std::begin(kSpellings), std::end(kSpellings), t) != std::end(kSpellings);
}

// A mark that writes a value missing or withheld ("?", "*", "--", "..."): "%" and "#" name
// columns of numbers as often.
bool isMissingMark(std::string_view t) {
  return isPunctuationMark(t) && t.find_first_not_of("?*-._") == std::string_view::npos;
}
}  // namespace

namespace {
// A field written in double quotes: by its flag, or by the quotes it keeps.
bool writtenInQuotes(std::string_view field, const std::vector<uint8_t>* quoted, size_t k) {
  if (quoted && k < quoted->size() && (*quoted)[k] != 0) return true;
  const std::string_view t = trimBlanks(field);
  return t.size() >= 2 && t.front() == '"' && t.back() == '"';
}

// The first records whose texts are counted under a text of line 1, and the most distinct texts
// among them that still repeat (each written twice on the mean).
constexpr int32_t kRecordsCountedForRepeats = 1000;
constexpr size_t kMostDistinctRepeating = size_t(kRecordsCountedForRepeats / 2);
// Fewer records than this show no repeats: "blue" twice beside a line 1 "red" is as often a record.
constexpr int32_t kFewestRecordsForRepeats = 4;
}  // namespace

LineOneEvidence lineOneEvidenceOf(const std::vector<std::string>& fields, bool decimalComma,
                                  const std::vector<uint8_t>& quoted) {
  LineOneEvidence below;
  below.decimalComma = decimalComma;
  // pandas' header of a frame of one or two columns it numbered, over its unnamed index.
  if ((fields.size() == 2 || fields.size() == 3) && bareVariableName(fields[0]).empty() &&
      bareVariableName(fields[1]) == "0" && (fields.size() == 2 || bareVariableName(fields[2]) == "1")) {
    below.shape = LineOneEvidence::Shape::UnnamedFrame;
    below.columns = {0};
    below.heads = {0};
  } else {
    // The id columns before the numbers: texts or empty fields ("Plant,Type,Treatment,95,175").
    size_t from = 0;
    while (from < fields.size() && !plainNumberOf(fields[from], decimalComma)) ++from;
    bool rising = fields.size() >= from + 3;
    for (size_t k = from; k < fields.size() && rising; ++k) {
      const std::optional<double> value = plainNumberOf(fields[k], decimalComma);
      rising = value && (below.heads.empty() || *value > below.heads.back());
      if (!rising) break;
      below.columns.push_back(int16_t(k));
      below.heads.push_back(*value);
    }
    if (rising) below.shape = LineOneEvidence::Shape::Rising;
    else below.columns.clear(), below.heads.clear();
    // pandas' numbered columns before the columns it names ("0,1,2,3,label"), after its unnamed
    // index or not: 0, 1, 2, ..., three at least, and texts alone after them.
    const size_t start = !fields.empty() && bareVariableName(fields.front()).empty() ? 1 : 0;
    size_t numbered = 0;
    while (!rising && start + numbered < fields.size() &&
           bareVariableName(fields[start + numbered]) == std::to_string(numbered))
      ++numbered;
    const auto text = [&](const std::string& f) { return !bareVariableName(f).empty() && !plainNumberOf(f, decimalComma); };
    const size_t end = start + numbered;
    if (numbered >= 3 && end < fields.size() && std::all_of(fields.begin() + std::ptrdiff_t(end), fields.end(), text)) {
      below.shape = LineOneEvidence::Shape::NumberedFirst;
      for (size_t k = 0; k < numbered; ++k) below.columns.push_back(int16_t(start + k)), below.heads.push_back(double(k));
    }
  }
  below.noted.assign(below.columns.size(), {});
  for (size_t k = 0; k < fields.size(); ++k)
    if (bareVariableName(fields[k]).empty()) below.emptyColumns.push_back(int16_t(k));
  below.empties.assign(below.emptyColumns.size(), 0);
  // A line of names holds no number most often: only a line 1 with one may be a record, and only
  // then are its numbers' quotes looked at below; its texts' columns beside rising or numbered
  // numbers, or beside an empty field, alone.
  for (size_t k = 0; k < fields.size() && k < size_t(INT16_MAX); ++k) {
    const std::string_view bare = bareVariableName(fields[k]);
    if (plainNumberOf(fields[k], decimalComma)) {
      if (writtenInQuotes(fields[k], &quoted, k)) below.quotedColumns.push_back(int16_t(k));
    } else if (!bare.empty() && (below.shape == LineOneEvidence::Shape::Rising ||
                                 below.shape == LineOneEvidence::Shape::NumberedFirst)) {
      LineOneEvidence::TextColumn text;
      text.column = int16_t(k);
      text.text.assign(bare);
      below.textColumns.push_back(std::move(text));
    } else if (!bare.empty() && !below.emptyColumns.empty()) {
      below.sampleTexts.push_back({int16_t(k), std::string(bare), false});
    }
  }
  below.quotedBelow.assign(below.quotedColumns.size(), 0);
  below.sampleColumns.resize(std::min(fields.size(), size_t(INT16_MAX)));
  for (size_t k = 0; k < below.sampleColumns.size(); ++k) {
    below.sampleColumns[k].text.assign(bareVariableName(fields[k]));
    below.sampleColumns[k].shape = fieldShape(below.sampleColumns[k].text);
  }
  return below;
}

std::string fieldShape(std::string_view text) {
  std::string shape;
  for (const char c : text)
    if (c >= 'A' && c <= 'Z') shape += 'A';
    else if (c >= 'a' && c <= 'z') shape += 'a';
    else if (!isAsciiDigit(c)) shape += c;
    // A run of digits is one, of any length: "s9" and "s10" are written alike.
    else if (shape.empty() || shape.back() != '9') shape += '9';
  return shape;
}

namespace {
// A number written with a zero before its digits ("0123", "-01"): no plain number is, and a
// sample's or a code's name often is.
bool ledByZero(std::string_view t) {
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
  return t.size() >= 2 && t[0] == '0' && isAsciiDigit(t[1]);
}

void noteSampleColumns(LineOneEvidence& e, const std::string_view* fields, size_t count) {
  const int32_t record = ++e.sampleRecords;
  for (size_t k = 0; k < e.sampleColumns.size(); ++k) {
    LineOneEvidence::SampleColumn& c = e.sampleColumns[k];
    const std::string_view t = k < count ? bareVariableName(trimBlanks(fields[k])) : std::string_view();
    if (t.empty()) {
      ++c.empties;
      c.countsFrom0 = c.countsFrom1 = false;
      continue;
    }
    if (const std::optional<double> value = plainNumberOf(t, e.decimalComma)) {
      c.lowest = c.numbers == 0 ? *value : std::min(c.lowest, *value);
      c.highest = c.numbers == 0 ? *value : std::max(c.highest, *value);
      ++c.numbers;
      c.zeroLed = c.zeroLed || ledByZero(t);
      c.countsFrom0 = c.countsFrom0 && *value == double(record - 1);
      c.countsFrom1 = c.countsFrom1 && *value == double(record);
      continue;
    }
    c.countsFrom0 = c.countsFrom1 = false;
    if (c.texts++ == 0) c.example.assign(t);
    c.below = c.below || t == c.text;
    const bool alike = fieldShape(t) == c.shape;
    c.alike = c.alike && alike;
    c.anyAlike = c.anyAlike || alike;
    // Whether they are written each once is asked of ids, written alike, and of the labels under
    // an empty first name alone.
    if (!c.distinct || (!c.alike && k > 0)) {
      if (!c.seen.empty()) c.seen = {};
      continue;
    }
    if (!c.seen.emplace(t).second) c.distinct = false, c.seen = {};
  }
}
}  // namespace

bool LineOneEvidence::quotedOverBare(size_t column) const {
  for (size_t k = 0; k < quotedColumns.size(); ++k)
    if (size_t(quotedColumns[k]) == column) return quotedBelow[k] == 0;
  return false;
}

bool LineOneEvidence::textForeignToRepeats(size_t column) const {
  for (const TextColumn& t : textColumns)
    if (size_t(t.column) == column) return !t.below && t.repeated;
  return false;
}

bool LineOneEvidence::textBelow(size_t column) const {
  for (const TextColumn& t : textColumns)
    if (size_t(t.column) == column) return t.below;
  for (const SampleText& t : sampleTexts)
    if (size_t(t.column) == column) return t.below;
  return false;
}

bool LineOneEvidence::emptyBelow(size_t column) const {
  for (size_t k = 0; k < emptyColumns.size(); ++k)
    if (size_t(emptyColumns[k]) == column) return empties[k] > 0;
  return false;
}

void LineOneEvidence::note(const std::string_view* fields, size_t count, const std::vector<uint8_t>* quoted) {
  ++records;
  if (!sampleColumns.empty()) noteSampleColumns(*this, fields, count);
  // pandas writes a missing value as "", which it reads as an empty field.
  for (size_t k = 0; k < emptyColumns.size(); ++k)
    if (const size_t at = size_t(emptyColumns[k]); at < count && bareVariableName(trimBlanks(fields[at])).empty())
      ++empties[k];
  for (size_t k = 0; k < quotedColumns.size(); ++k)
    if (const size_t at = size_t(quotedColumns[k]); at < count && writtenInQuotes(fields[at], quoted, at))
      ++quotedBelow[k];
  for (SampleText& t : sampleTexts)
    if (!t.below && size_t(t.column) < count) t.below = bareVariableName(fields[t.column]) == t.text;
  for (TextColumn& t : textColumns) {
    const std::string_view text = size_t(t.column) < count ? bareVariableName(fields[t.column]) : std::string_view();
    if (text.empty()) continue;
    t.below = t.below || text == t.text;
    if (!t.counting) continue;
    if (std::find(t.distinct.begin(), t.distinct.end(), text) == t.distinct.end()) t.distinct.emplace_back(text);
    ++t.counted;
    t.repeated = t.counted >= kFewestRecordsForRepeats && t.distinct.size() * 2 <= size_t(t.counted);
    // Enough records counted, or texts too many to repeat enough: the count is done.
    if (t.counted >= kRecordsCountedForRepeats || t.distinct.size() > kMostDistinctRepeating) {
      t.counting = false;
      t.distinct = {};
    }
  }
  bool all = true;
  bool rises = true;
  bool risesOrTies = true;
  bool stepsUp = false;  // one step up at least: a record of one value all along rises not
  bool alike = true;
  double last = 0;
  for (size_t k = 0; k < columns.size(); ++k) {
    const size_t at = size_t(columns[k]);
    const std::optional<double> value = at < count ? plainNumberOf(fields[at], decimalComma) : std::nullopt;
    if (!value) {
      all = false;
      continue;
    }
    Column& c = noted[k];
    c.lowest = c.numbers == 0 ? *value : std::min(c.lowest, *value);
    c.highest = c.numbers == 0 ? *value : std::max(c.highest, *value);
    ++c.numbers;
    c.whole = c.whole && *value == std::floor(*value);
    if (c.whole) c.sum += *value;
    if (k > 0 && !(*value > last)) rises = false;
    // A tie rises too for the judgement (a quantile row whose minimum is its first quartile); a
    // fall does not.
    if (k > 0 && !(*value >= last)) risesOrTies = false;
    if (k > 0 && *value > last) stepsUp = true;
    if (k > 0) {
      const double step = heads[k] - heads[k - 1];
      alike = alike && std::fabs(*value - last - step) <= 1e-9 * std::max(std::fabs(*value), std::fabs(step));
    }
    last = *value;
  }
  if (all && columns.size() > 1) ++(rises ? rising : notRising);
  if (all && columns.size() > 1 && !rises && risesOrTies && stepsUp) ++risingWithTies;
  if (all && columns.size() > 1 && rises && alike) ++steppingAlike;
}

LineOneEvidence LineOneEvidence::noneNoted() const {
  LineOneEvidence fresh;
  fresh.shape = shape;
  fresh.columns = columns;
  fresh.heads = heads;
  fresh.decimalComma = decimalComma;
  fresh.noted.assign(noted.size(), {});
  fresh.emptyColumns = emptyColumns;
  fresh.empties.assign(empties.size(), 0);
  fresh.quotedColumns = quotedColumns;
  fresh.quotedBelow.assign(quotedBelow.size(), 0);
  // pandas' numbered columns are judged by the sample's lines alone: a frame of many features
  // before its label ("0,1,...,783,label") is common, and its lines after the sample are spared
  // a look at every number.
  if (shape == Shape::NumberedFirst) {
    fresh.shape = Shape::None;
    fresh.columns.clear();
    fresh.heads.clear();
    fresh.noted.clear();
    return fresh;
  }
  // Lines after the first records: whether they write line 1's text alone counts there.
  for (const TextColumn& t : textColumns) {
    TextColumn later;
    later.column = t.column;
    later.text = t.text;
    later.counting = false;
    fresh.textColumns.push_back(std::move(later));
  }
  return fresh;
}

void LineOneEvidence::add(const LineOneEvidence& later) {
  for (size_t k = 0; k < noted.size() && k < later.noted.size(); ++k) {
    Column& c = noted[k];
    const Column& l = later.noted[k];
    if (l.numbers == 0) continue;
    c.lowest = c.numbers == 0 ? l.lowest : std::min(c.lowest, l.lowest);
    c.highest = c.numbers == 0 ? l.highest : std::max(c.highest, l.highest);
    c.numbers += l.numbers;
    c.whole = c.whole && l.whole;
    c.sum += l.sum;
  }
  for (size_t k = 0; k < empties.size() && k < later.empties.size(); ++k) empties[k] += later.empties[k];
  for (size_t k = 0; k < quotedBelow.size() && k < later.quotedBelow.size(); ++k)
    quotedBelow[k] += later.quotedBelow[k];
  for (size_t k = 0; k < textColumns.size() && k < later.textColumns.size(); ++k)
    textColumns[k].below = textColumns[k].below || later.textColumns[k].below;
  records += later.records;
  rising += later.rising;
  notRising += later.notRising;
  risingWithTies += later.risingWithTies;
  steppingAlike += later.steppingAlike;
}

namespace {
// The records below rise across line 1's rising numbers as it does, nine in ten of those with a
// number under each (a tie rising too).
bool recordsRiseAsLine1(const LineOneEvidence& below) {
  const int32_t compared = below.rising + below.notRising;
  return compared > 0 && (below.rising + below.risingWithTies) * 10 >= compared * 9;
}

// Line 1's rising numbers are the names where the lines below prove it: their records do not
// rise so and one of those numbers lies outside its column's values, by more than the mean step
// between them (a frequency of 8000 over thresholds of hearing, an hour 0 over expression
// levels); or they rise so too (percentiles) and every one of those numbers lies outside all of
// their values. A file without names whose records rise, or whose line 1 lies among its
// columns' values, keeps line 1 as its record.
bool risingNumbersAreNames(const LineOneEvidence& below, FirstLineReading& first) {
  const int32_t compared = below.rising + below.notRising;
  first.recordsRise = recordsRiseAsLine1(below);
  first.recordsCompared = compared;
  first.recordsRising = below.rising;
  double lowest = HUGE_VAL;
  double highest = -HUGE_VAL;
  for (const LineOneEvidence::Column& c : below.noted)
    if (c.numbers > 0) lowest = std::min(lowest, c.lowest), highest = std::max(highest, c.highest);
  bool anyOutside = false;
  bool allBeyond = true;
  for (size_t k = 0; k < below.columns.size(); ++k) {
    const LineOneEvidence::Column& c = below.noted[k];
    const double head = below.heads[k];
    // A number over a column of no numbers (a text column under "125") lies outside its values;
    // one a step of the column's values beyond them continues them (an index's 0 over 1, 2, 3).
    const double step = c.numbers > 1 ? (c.highest - c.lowest) / (c.numbers - 1) : 0;
    const bool outside = c.numbers == 0 || head < c.lowest - step || head > c.highest + step;
    if (outside && !anyOutside) {
      anyOutside = true;
      first.outside = first.fields[size_t(below.columns[k])];
      first.outsideColumn = int16_t(below.columns[k] + 1);
    }
    allBeyond = allBeyond && (head < lowest || head > highest);
  }
  return first.recordsRise ? allBeyond : anyOutside;
}

// pandas' index below its ",0,1": every record's first field a whole number, 0 to one fewer than
// the records, each once (their sum tells a count from numbers that only span it).
bool countsFromZero(const LineOneEvidence& below) {
  if (below.noted.empty()) return false;
  const LineOneEvidence::Column& c = below.noted.front();
  const double n = below.records;
  return below.records >= 2 && c.numbers == below.records && c.whole && c.lowest == 0 && c.highest == n - 1 &&
         c.sum == n * (n - 1) / 2;
}
}  // namespace

bool fieldsCountUp(const std::vector<std::string>& fields) {
  size_t from = 0;
  if (!fields.empty() && !isImportNumber(bareVariableName(fields.front()))) from = 1;
  if (fields.size() < from + 3) return false;
  std::vector<double> values;
  for (size_t k = from; k < fields.size(); ++k) {
    const std::optional<double> value = parseImportDouble(bareVariableName(fields[k]));
    if (!value || !isImportNumber(bareVariableName(fields[k]))) return false;
    values.push_back(*value);
  }
  const double step = values[1] - values[0];
  if (!(step > 0)) return false;
  // Wavelengths of a fraction ("400.5", "401") count up as whole numbers do: a step the
  // written digits give, not one rounded off by the doubles.
  for (size_t k = 2; k < values.size(); ++k)
    if (std::fabs(values[k] - values[k - 1] - step) > 1e-9 * std::max(std::fabs(values[k]), step)) return false;
  return true;
}

namespace {
// Numbers counting up by one step over records that rise so too, line 1 among their values
// (`s0,0,1,2` over `s1,1,2,3`): a record, as the records below it are.
// An empty first field heads pandas' index: names.
bool countsUpAsTheRecords(const std::vector<std::string>& fields, const LineOneEvidence* below) {
  if (!below || below->shape != LineOneEvidence::Shape::Rising || fields.empty() ||
      bareVariableName(fields.front()).empty())
    return false;
  FirstLineReading judged;
  judged.fields = fields;
  const bool names = risingNumbersAreNames(*below, judged);
  const int32_t compared = below->rising + below->notRising;
  return judged.recordsRise && !names && below->steppingAlike * 10 >= compared * 9;
}
}  // namespace

namespace {
// Percentiles as a quantile table heads its columns: three or more, from 0 to 100, each a whole
// or a half, and evenly about 50, the k-th from either end adding up to 100 ("5,25,50,75,95";
// "2.5,50,97.5"; "10,20,...,90"). A record's numbers are so only by chance.
bool headsArePercentiles(const std::vector<double>& heads) {
  if (heads.size() < 3) return false;
  for (size_t k = 0; k < heads.size(); ++k) {
    const double h = heads[k];
    if (h < 0 || h > 100 || h * 2 != std::floor(h * 2) || heads[k] + heads[heads.size() - 1 - k] != 100) return false;
  }
  return true;
}

// Whole numbers rising strictly across five columns or more, where at most one record in ten of
// those below rises so: the classes of a cross table ("1,2,...,8,24" over counts). A record's
// numbers would rise so as rarely as the records' do.
constexpr size_t kFewestColumnsRisingAlone = 5;
bool risesAlone(const LineOneEvidence& below, FirstLineReading& first) {
  if (below.columns.size() < kFewestColumnsRisingAlone) return false;
  if (!std::all_of(below.heads.begin(), below.heads.end(), [](double h) { return h == std::floor(h); })) return false;
  const int32_t compared = below.rising + below.notRising;
  first.recordsCompared = compared;
  first.recordsRising = below.rising + below.risingWithTies;
  first.columnsRising = int32_t(below.columns.size());
  return compared > 0 && first.recordsRising * 10 <= compared;
}

// pandas' columns numbered 0, 1, 2, ... before the texts it names: no field below writes one of
// those texts, and the records do not count up alike (a record "0,1,2,3,x" over "1,2,3,4,y").
bool numberedBeforeTexts(const LineOneEvidence& below) {
  if (std::any_of(below.textColumns.begin(), below.textColumns.end(), [](const LineOneEvidence::TextColumn& t) {
        return t.below;
      }))
    return false;
  const int32_t compared = below.rising + below.notRising;
  return compared == 0 || below.steppingAlike * 10 < compared * 9;
}

// A number lies outside its column's values in the sample by more than the mean step between
// them, or over a column of no number: as risingNumbersAreNames weighs rising names.
bool liesOutside(double value, const LineOneEvidence::SampleColumn& c) {
  if (c.numbers == 0) return true;
  const double step = c.numbers > 1 ? (c.highest - c.lowest) / (c.numbers - 1) : 0;
  return value < c.lowest - step || value > c.highest + step;
}

// A shape of an id: with a digit ("s1", "P-07"), or capitals alone, three at most ("A", "BX").
bool idShape(std::string_view shape) {
  return shape.find('9') != std::string_view::npos ||
         (shape.size() <= 3 && shape.find_first_not_of('A') == std::string_view::npos);
}

// A text of line 1 over a Character column against the sample's texts of it: written again
// there, or written as they are, each once, in an id's shape ("A" over B, C, D; "s1" over s2,
// s3), the first of which is a doubt of names and, the column never empty, a record's id ("x"
// over a, b, c is as often a name); or written as none
// of them is, over texts that never write it (a name, "probe" over "1000_at").
void noteTextAgainstSample(std::string_view field, int16_t column, const LineOneEvidence::SampleColumn& c,
                           FirstLineReading& doubt, FirstLineReading& id, std::string& nameOverIds,
                           int16_t& nameOverIdsColumn) {
  const bool ids = c.texts >= 2 && c.alike && c.distinct && !c.below && idShape(c.shape);
  if (doubt.doubtReason == LineOneDoubt::None && (c.below || ids)) {
    doubt.doubt.assign(field);
    doubt.doubtColumn = column;
    doubt.doubtReason = c.below ? LineOneDoubt::WrittenAgain : LineOneDoubt::Alike;
    doubt.example = c.example;
  }
  if (id.doubt.empty() && ids && c.empties == 0) {
    id.doubt.assign(field);
    id.doubtColumn = column;
    id.doubtReason = LineOneDoubt::Alike;
    id.example = c.example;
  }
  if (nameOverIds.empty() && c.texts >= 2 && !c.anyAlike && !c.below) nameOverIds.assign(field), nameOverIdsColumn = column;
}

// An empty first name over a column of labels, each once, or of an index counting 0, 1, 2, ...
// or 1, 2, 3, ..., before numbers counting up by one from 0 or 1, names beside them: pandas'
// header of a frame or a Series over its labels or index (",0" over "bill_length_mm,43.92";
// ",g,1,2,3,4" over "0,a,5,3,3,3"), and R's write.csv of its row names.
bool indexBeforeCounting(const std::vector<std::string>& fields, const LineOneEvidence* below, FirstLineReading& shown) {
  FirstLineReading f;
  if (!below || fields.size() < 2 || !bareVariableName(fields.front()).empty()) return false;
  const LineOneEvidence::SampleColumn* c = below->sampleColumn(0);
  const int32_t records = below->sampleRecords;
  if (!c || records < 2) return false;
  const bool index = c->numbers == records && (c->countsFrom0 || c->countsFrom1);
  const bool labels = c->texts == records && c->distinct;
  if (!index && !labels) return false;
  int64_t next = -1;
  for (size_t k = 1; k < fields.size(); ++k) {
    const std::string_view t = bareVariableName(fields[k]);
    if (t.empty()) return false;
    if (!std::all_of(t.begin(), t.end(), isAsciiDigit)) {
      if (plainNumberOf(t, below->decimalComma)) return false;
      continue;
    }
    if (t.size() > 9 || (t.size() > 1 && t.front() == '0')) return false;
    const int64_t n = std::stoll(std::string(t));
    if (next < 0) {
      if (n > 1) return false;
      f.countsFromOne = n == 1;
      f.doubt.assign(t);
      f.doubtColumn = int16_t(k + 1);
    } else if (n != next) {
      return false;
    }
    next = n + 1;
  }
  if (next < 0) return false;
  shown.countsFromOne = f.countsFromOne;
  shown.doubt = f.doubt;
  shown.doubtColumn = f.doubtColumn;
  shown.indexBelow = index;
  shown.example = index ? std::string(c->countsFrom0 ? "0" : "1") : c->example;
  return true;
}

// What firstLineReading weighs a line without values by: its counts over the columns, and the
// readings each sign would say (the text written again, the id, the doubt of names, the empty
// field over a column of values).
struct ValuelessLine {
  int32_t missing;
  int32_t words;
  int32_t texts;       // over Character columns
  int32_t textsBelow;  // of them, those a line of the sample writes again
  bool unnamed;        // an empty field over a column empty on line 1 alone
  const FirstLineReading& repeated;         // the line's reading, its first text written again below
  const FirstLineReading& id;               // its first text written as the distinct ids below it
  const FirstLineReading& doubt;            // its first text written again or as its column's ids
  const FirstLineReading& emptyOverValues;  // its first empty field over a column of values
};

// What firstLineReading weighs the signs of a line that holds values by: the line, the lines
// below it, and the counts of its fields over Numeric and Date columns.
struct LineOneSigns {
  const std::vector<std::string>& fields;
  const LineOneEvidence* below;
  int32_t numbers;
  int32_t years;
  int32_t words;
  int32_t missing;
  int32_t values;          // numbers and dates
  int32_t quotedOverBare;  // numbers in quotes over columns whose numbers are written without
  bool allNumbers;
  bool yearsOutside;        // every year lies outside its column's values in the sample
  const FirstLineReading& zeroLed;  // its first number led by zeros over numbers that never are
  bool idsOverValues;       // a name over ids written as none of them, its whole numbers outside their columns
};
}  // namespace

bool numbersNameColumns(const std::vector<std::string>& fields, const LineOneEvidence& below) {
  if (below.shape != LineOneEvidence::Shape::Rising) return false;
  if (fieldsCountUp(fields)) return !countsUpAsTheRecords(fields, &below);
  FirstLineReading judged;
  judged.fields = fields;
  return risingNumbersAreNames(below, judged) || headsArePercentiles(below.heads) || risesAlone(below, judged);
}

FirstLineReading firstLineReading(const std::vector<std::string>& fields, const std::vector<FirstLineColumn>& columns,
                                  const LineOneEvidence* below) {
  FirstLineReading first;
  int32_t numbers = 0;
  int32_t years = 0;
  int32_t words = 0;
  int32_t missing = 0;
  int32_t dates = 0;
  int32_t quotedOverBare = 0;  // numbers in quotes over columns whose numbers are written without
  int32_t texts = 0;           // texts over Character columns
  int32_t textsBelow = 0;      // of them, those a field below writes
  bool unnamed = false;        // an empty field over a column empty on line 1 alone
  bool missingNoted = false;  // an empty field may be the first
  bool allNumbers = !fields.empty();
  // What the sample's lines show of each field against its column: a text that may be a value
  // of it, an id written as the ids below it, an empty field over a column of values, a name
  // over ids written as none of them, a number led by zeros over numbers that never are, and
  // whether the numbers, and the years among them, lie outside their columns' values.
  FirstLineReading doubt;
  FirstLineReading id;
  FirstLineReading emptyOverValues;
  std::string nameOverIds;
  int16_t nameOverIdsColumn = 0;
  FirstLineReading zeroLed;
  bool numbersOutside = true;
  bool yearsOutside = true;
  bool wholeNumbers = true;
  for (size_t k = 0; k < fields.size(); ++k) {
    const std::string_view field = bareVariableName(fields[k]);
    const FirstLineColumn column = k < columns.size() ? columns[k] : FirstLineColumn{};
    // A number as the column's values read one (field_reading.h).
    // Line 1 is judged before the user gives any list: by the marks judged.
    const FieldColumn read{column.type, {column.decimal, column.grouping}, column.fileDecimal, std::nullopt,
                           column.missingMark, {}};
    const bool number = fieldIsNumberOf(field, read);
    // Grouped by a blank or an apostrophe, as Swiss and French saves write a number of 1,000 and
    // more: no name is written so, though the import reads no such number.
    const std::optional<UnreadNumberText> unread = number ? std::nullopt : unreadNotationOf(field, true);
    const bool groupedSo = unread && !unread->date &&
                           (unread->notations & ~(kBlankGroupsNotation | kApostropheGroupsNotation)) == 0;
    const bool infinity = isInfinityText(field);
    allNumbers = allNumbers && (number || infinity || groupedSo);
    const int16_t type = column.type;
    const LineOneEvidence::SampleColumn* sample = below ? below->sampleColumn(k) : nullptr;
    if (field.empty()) {
      if (k > 0 && sample && !emptyOverValues.doubtColumn &&
          ((type == kNumericType && sample->numbers > 0) || (type == kDateType && sample->texts > 0)))
        emptyOverValues.doubtColumn = int16_t(k + 1), emptyOverValues.doubtReason = LineOneDoubt::Empty;
      // Empty as the column is on other lines: its missing value, whatever its type. A column
      // empty on line 1 alone is one the header leaves unnamed (pandas' index).
      if (below && below->emptyBelow(k)) {
        ++missing;
        if (!missingNoted) missingNoted = first.missingStored = true, first.missingType = type;
      } else {
        unnamed = true;
      }
      continue;
    }
    if (type != kNumericType && type != kDateType) {
      if (sample && !countsNeitherWay(field)) noteTextAgainstSample(field, int16_t(k + 1), *sample, doubt, id, nameOverIds,
                                                                   nameOverIdsColumn);
      if (below && first.foreign.empty() && !countsNeitherWay(field) && below->textForeignToRepeats(k))
        first.foreign.assign(field), first.foreignColumn = int16_t(k + 1);
      if (!countsNeitherWay(field)) ++texts;
      if (below && !countsNeitherWay(field) && below->textBelow(k) && textsBelow++ == 0) first.repeated.assign(field);
      continue;
    }
    // How the file writes a missing value, on line 1 as on line 3: no name.
    const bool columnsMark = !column.missingMark.empty() && field == bareVariableName(column.missingMark);
    if (columnsMark || isMissingValueSpelling(field) || isMissingMark(field) || isDottedAbbreviation(field)) {
      ++missing;
      // Stored as missing, as on line 3; "none" or "?" once is stored as invalid, a value
      // written otherwise.
      const bool stored = fieldIsMissingMark(field, {}, bareVariableName(column.missingMark));
      if (!missingNoted) {
        missingNoted = true;
        first.missing.assign(field);
        first.missingStored = stored;
        first.missingType = type;
      }
      if (!stored && first.stray.empty()) first.stray.assign(field);
      continue;
    }
    // NA's kin in another letter case ("Na", sodium's symbol) counts neither way.
    if (countsNeitherWay(field)) continue;
    const bool readAsValue =
        type == kNumericType ? number || infinity || groupedSo : type == kDateType && fieldIsDateInAnyOrder(field);
    if (!readAsValue) {
      // A value of a record written otherwise ("(1234)"; a date not read over dates) counts
      // neither way over numbers, where "%", "#" or an age band "<5" may name a column, and for a
      // record over dates, which no such text names; a word over the column is a name.
      if (isValueWrittenOtherwise(field, type)) {
        if (type == kDateType && !missingNoted)
          missingNoted = true, first.missing.assign(field), first.missingType = type;
        if (type == kDateType) ++missing;
        if (first.stray.empty()) first.stray.assign(field);
        continue;
      }
      if (words++ == 0) first.word.assign(field);
      // The id columns of a wide table before its rising numbers: "Tree" over trees 1, 2, 3.
      if (type == kNumericType && below && below->shape == LineOneEvidence::Shape::Rising && !below->columns.empty() &&
          k < size_t(below->columns.front()) && first.idWord.empty())
        first.idWord.assign(field), first.idColumn = int16_t(k + 1);
      continue;
    }
    if (first.value.empty()) first.value.assign(field);
    if (type == kNumericType) {
      ++numbers;
      if (below && below->quotedOverBare(k)) ++quotedOverBare;
      const bool year = field.size() == 4 && std::all_of(field.begin(), field.end(), isAsciiDigit) &&
                        (field.front() == '1' || field.front() == '2');
      if (year) ++years;
      const std::optional<double> value = plainNumberOf(field, below && below->decimalComma);
      const bool outside = !sample || (value && liesOutside(*value, *sample));
      numbersOutside = numbersOutside && outside;
      wholeNumbers = wholeNumbers && value && *value == std::floor(*value);
      if (year) yearsOutside = yearsOutside && outside;
      if (sample && sample->numbers > 0 && !sample->zeroLed && ledByZero(field) && zeroLed.doubt.empty())
        zeroLed.doubt.assign(field), zeroLed.doubtColumn = int16_t(k + 1);
    } else {
      first.dates = true;
      ++dates;
    }
  }
  const int32_t values = numbers + dates;
  // The signs of a line without values (no number over its Numeric columns, no date over its
  // Date ones), with no missing value or with a word beside its missing values, weighed in this
  // order: the first the line shows decides, and where none shows, it is the names without a word.
  if (values == 0 && (missing == 0 || words > 0)) {
    const ValuelessLine line{missing, words, texts, textsBelow, unnamed, first, id, doubt, emptyOverValues};
    struct Sign {
      FirstLineKind kind;
      bool (*shows)(const ValuelessLine& line, FirstLineReading& said);
    };
    static constexpr Sign kValuelessSigns[] = {
        // Texts beside an empty field that their columns write again below: a record whose first
        // number is missing (`,apple` over `1.5,pear` and `2.5,apple`), its empty field no unnamed
        // column but a missing value. A column's name is no value of it.
        {FirstLineKind::Record,
         [](const ValuelessLine& l, FirstLineReading& said) {
           if (l.missing > 0 || l.words > 0 || !l.unnamed || l.textsBelow == 0 || l.textsBelow * 2 < l.texts) return false;
           said = l.repeated;
           return true;
         }},
        // An id written as the distinct ids below it beside empty fields over columns of values
        // alone: a record whose numbers are missing (`s1,,` over `s2,1.5,2.0`, as sqlite3's -csv
        // and pandas' header=False write it). A column's name is seldom written as its values are.
        {FirstLineKind::Record,
         [](const ValuelessLine& l, FirstLineReading& said) {
           if (l.missing > 0 || l.words > 0 || !l.emptyOverValues.doubtColumn || l.id.doubt.empty()) return false;
           said = l.id;
           return true;
         }},
        // Names, one field of which may be a value of its column: a text it writes again
        // (`Lyon,red,big` over `Paris,red,7`), one written as its ids are (`A,unknown` over
        // `B,12`), or, no word among them, an empty field over a column of values (`id,,` over
        // `s2,1.5,2.0`). Said, with the way to read it as a record.
        {FirstLineKind::NamesLikeValues,
         [](const ValuelessLine& l, FirstLineReading& said) {
           const FirstLineReading& doubt =
               l.doubt.doubtReason == LineOneDoubt::None && l.words == 0 ? l.emptyOverValues : l.doubt;
           if (doubt.doubtReason == LineOneDoubt::None) return false;
           said = doubt;
           return true;
         }},
    };
    for (const Sign& sign : kValuelessSigns) {
      FirstLineReading said;
      if (!sign.shows(line, said)) continue;
      said.kind = sign.kind;
      said.fields = fields;
      return said;
    }
    return {};
  }
  first.repeated.clear();
  first.numbers = numbers > 0;
  first.fields = fields;
  // The signs of a line that holds values, weighed in this order: the first the line shows
  // decides. Those after the missing values alone are names, said, save the last two: a file with
  // names is far more common than one without, so that a sign of names beside the values wins.
  const LineOneSigns line{fields,         below,     numbers,   years,
                          words,          missing,   values,    quotedOverBare,
                          allNumbers,     yearsOutside,
                          zeroLed,        !nameOverIds.empty() && numbersOutside && wholeNumbers && numbers >= 2};
  if (!nameOverIds.empty()) first.doubt = nameOverIds, first.doubtColumn = nameOverIdsColumn;
  struct Sign {
    FirstLineKind kind;
    bool (*shows)(const LineOneSigns& line, FirstLineReading& first);
  };
  static constexpr Sign kSigns[] = {
      // Missing values alone beside texts (`North,NA` over `South,386.3`; `North,,` over columns
      // empty on other lines too): a record whose values are missing, as an export writes one.
      {FirstLineKind::Record, [](const LineOneSigns& l, FirstLineReading&) { return l.values == 0; }},
      // Years over the Numeric columns, each outside its column's values: a wide table's header
      // (`Town,2020,2021` over `A,1,2`), a name beside them or not. Among their columns' values
      // they are a record's (`Lyon,2019,2021` over `Nice,2015,2018`), and beside missing values
      // alone (`1945,NA` over `1946,12.5`) a series' first one: a header of years writes no
      // missing value, and a name beside them would say so.
      {FirstLineKind::Years,
       [](const LineOneSigns& l, FirstLineReading& f) {
         return l.numbers > 0 && l.years == l.numbers && !f.dates && (l.missing == 0 || l.words > 0) &&
                l.yearsOutside;
       }},
      // Numbers counting up by one step, after a name or not: a table's columns as pandas numbers
      // them (`0,1,2` over `Lyon,1.5,3`; `city,0,1,2`) or a spectrum's wavelengths (`400,410,420`
      // over `0.12,0.15,0.2`). Records below counting up alike keep it a record (`s0,0,1,2` over
      // `s1,1,2,3`).
      {FirstLineKind::CountingUp,
       [](const LineOneSigns& l, FirstLineReading&) {
         return fieldsCountUp(l.fields) && !countsUpAsTheRecords(l.fields, l.below);
       }},
      // Numbers rising across three columns or more that the lines below prove to be names, one
      // of them outside its column's values and the records not rising so: an audiogram's
      // frequencies (`id,125,250,500,...,8000` over `P01,10,15,10,...`), a time course's hours
      // (`gene,0,0.5,1,2,4,8`), doses (`dose,0.1,1,10,100` over `A,98.2,95.1,60.3,12.5`); or, the
      // records rising too, every one outside their values (`5,25,50,75,95` over
      // `150.2,160.1,170.3,180.4,190.5`).
      {FirstLineKind::Rising,
       [](const LineOneSigns& l, FirstLineReading& f) {
         return l.below && l.below->shape == LineOneEvidence::Shape::Rising && risingNumbersAreNames(*l.below, f);
       }},
      // pandas' `,0,1` over its index counting 0, 1, 2, ...: a frame of two columns without names
      // (`,0,1` over `0,1.5,2.5` and `1,3.5,0.5`).
      {FirstLineKind::UnnamedFrame,
       [](const LineOneSigns& l, FirstLineReading&) {
         return l.below && l.below->shape == LineOneEvidence::Shape::UnnamedFrame && countsFromZero(*l.below);
       }},
      // R's write.csv quotes every name and never a number: every number of the line so
      // (`"","Tree","118","484"` over `"1","3",30,51`).
      {FirstLineKind::QuotedNumbers,
       [](const LineOneSigns& l, FirstLineReading&) { return l.numbers > 0 && l.quotedOverBare == l.numbers; }},
      // Numbers rising after id columns over records that do not rise so, one of those columns
      // under a text its repeated texts never write (`Type,Treatment,5,10,20,40` over
      // `Quebec,nonchilled,12,30,22,41`): a record's text would be written again below. Beside
      // other values a text once in its column is as often a record's.
      {FirstLineKind::TextNotBelow,
       [](const LineOneSigns& l, FirstLineReading& f) {
         return !f.foreign.empty() && l.below && l.below->shape == LineOneEvidence::Shape::Rising &&
                !recordsRiseAsLine1(*l.below);
       }},
      // Below the signs above: where one of those shows too, its note is the one said.
      // A word over a Numeric column before the rising numbers: a record writes there a value of
      // the column, as its other lines do (readr's `Tree,118,484,664` over `1,30,58,87`; fwrite's
      // `Run,0.04882812,0.1953125` over `1,0.0175,0.1215`). Growth curves rise as their ages do,
      // so the records rising too tell nothing against it.
      {FirstLineKind::WordOverNumbers,
       [](const LineOneSigns& l, FirstLineReading& f) {
         return !f.idWord.empty() && l.below && l.below->shape == LineOneEvidence::Shape::Rising;
       }},
      // Numbers rising from 0 to 100 evenly about 50, whatever the records do: a quantile table's
      // percentiles (`Species,5,25,50,75,95` over `setosa,4.4,4.8,5,5.2,5.6`).
      {FirstLineKind::Percentiles,
       [](const LineOneSigns& l, FirstLineReading&) {
         return l.below && l.below->shape == LineOneEvidence::Shape::Rising && headsArePercentiles(l.below->heads);
       }},
      // Whole numbers rising across five columns or more, at most one record in ten below rising
      // so: a cross table's classes (`clinic,1,2,3,4,5,6,7,8,24` over `north,0,3,12,25,9,14,2,11,31`).
      {FirstLineKind::RisingAlone,
       [](const LineOneSigns& l, FirstLineReading& f) {
         return l.below && l.below->shape == LineOneEvidence::Shape::Rising && risesAlone(*l.below, f);
       }},
      // pandas' columns numbered 0, 1, 2, ... before the texts it names, after its index or not
      // (`0,1,2,3,label` over `5.1,3.5,1.4,0.2,setosa`), no field below writing those texts; the
      // records counting up alike keep it a record (`0,1,2,3,x` over `1,2,3,4,y`).
      {FirstLineKind::NumberedBeforeTexts,
       [](const LineOneSigns& l, FirstLineReading&) {
         return l.below && l.below->shape == LineOneEvidence::Shape::NumberedFirst && numberedBeforeTexts(*l.below);
       }},
      // pandas' `,0` over a Series' labels (`bill_length_mm,43.92`), `,0,1` over a frame's
      // (`geneA,0.25,1.75`), `,g,1,2,3,4` over its index (pivot's reset_index, `0,a,5,3,3,3`; R's
      // write.csv unquoted, `1,a,5,3,3,3`): an empty first name over labels or an index before
      // numbers counting from 0 or 1.
      {FirstLineKind::IndexBeforeCounting,
       [](const LineOneSigns& l, FirstLineReading& f) { return indexBeforeCounting(l.fields, l.below, f); }},
      // Words over Numeric and Date columns as many as the values beside them or more (`when,2`
      // over `2019-01-02,1`). Fewer, they are a record's values written otherwise.
      {FirstLineKind::NamesBesideValues,
       [](const LineOneSigns& l, FirstLineReading&) { return l.words >= l.values; }},
      // A number led by zeros over a column whose numbers never are: a sample's name
      // (`probe,01005,01010,...,LAL5` over `1000_at,5.3,6.1,...`, as readr and fwrite write an
      // expression matrix).
      {FirstLineKind::ZeroLedNumbers,
       [](const LineOneSigns& l, FirstLineReading& f) {
         if (l.zeroLed.doubt.empty()) return false;
         f.doubt = l.zeroLed.doubt, f.doubtColumn = l.zeroLed.doubtColumn;
         return true;
       }},
      // A name over ids written as none of them beside whole numbers each outside its column's
      // values: samples' ids over expression levels (`probe,2034,1011,5023,3307` over
      // `1000_at,5.3,6.1,7.2,4.4`).
      {FirstLineKind::IdsOverValues, [](const LineOneSigns& l, FirstLineReading&) { return l.idsOverValues; }},
      // Numbers alone that show none of the signs above: a record, said as a line of numbers
      // (`7,2,3,4` over `5,6,7,8`; a wide table of growth without names, `1,30,58,87` over
      // `2,33,69,111`).
      {FirstLineKind::NumbersAlone, [](const LineOneSigns& l, FirstLineReading&) { return l.allNumbers; }},
      // Values beside texts, or a word beside more values, that show no sign of names: a record
      // (`a,1.5,2.5`; `A,x,3.5,7` over `B,12,4.5,8`).
      {FirstLineKind::Record, [](const LineOneSigns&, FirstLineReading&) { return true; }},
  };
  for (const Sign& sign : kSigns)
    if (sign.shows(line, first)) {
      first.kind = sign.kind;
      break;
    }
  if (!firstLineIsRecord(first.kind)) first.stray.clear();
  if (first.kind != FirstLineKind::Record || values > 0)
    first.missing.clear(), first.missingStored = false, first.missingType = 0;
  if (first.kind != FirstLineKind::Record && first.kind != FirstLineKind::NamesBesideValues) first.word.clear();
  if (first.kind != FirstLineKind::NamesBesideValues) first.value.clear();
  if (first.kind != FirstLineKind::Rising) first.outside.clear(), first.outsideColumn = 0, first.recordsRise = false;
  if (first.kind != FirstLineKind::Rising && first.kind != FirstLineKind::RisingAlone)
    first.recordsCompared = 0, first.recordsRising = 0;
  if (first.kind != FirstLineKind::RisingAlone) first.columnsRising = 0;
  if (first.kind != FirstLineKind::WordOverNumbers) first.idWord.clear(), first.idColumn = 0;
  if (first.kind != FirstLineKind::TextNotBelow) first.foreign.clear(), first.foreignColumn = 0;
  if (first.kind != FirstLineKind::ZeroLedNumbers && first.kind != FirstLineKind::IdsOverValues &&
      first.kind != FirstLineKind::IndexBeforeCounting)
    first.doubt.clear(), first.doubtColumn = 0, first.example.clear(), first.countsFromOne = false,
        first.indexBelow = false;
  return first;
}

FirstLineReading sampleFirstLineReading() {
  const FileReading& reading = currentFileReading();
  if (gTextFilePath.empty() || reading.path != gTextFilePath) return {};
  return reading.firstLine;
}

namespace {
std::string lineNumberText(int32_t n) { return vbFormat(n, "#,###,###,##0"); }
std::string firstFieldsQuoted(const std::vector<std::string>& fields) {
  std::string text;
  // A field the file quotes is shown in its own quotes.
  for (size_t k = 0; k < fields.size() && k < 3; ++k) text += (k == 0 ? "" : ", ") + textInQuotes(fields[k]);
  if (fields.size() > 3) text += ", ...";
  return text;
}
}  // namespace

namespace {
// How the records below a line 1 of rising numbers read as names rise, as many as were compared.
std::string recordsNotRising(const FirstLineReading& first) {
  const int32_t n = first.recordsCompared;
  if (n == 0) return " and no record below holding a number under each of them";
  if (n == 1) return " and the one record below not rising so";
  if (first.recordsRising == 0) return " and the records below not rising so";
  return " and only " + lineNumberText(first.recordsRising) + " of the " + lineNumberText(n) + " records below rising so";
}
}  // namespace

namespace {
std::string boxInQuotes() { return std::string("\"") + kLineOneCheckCaption + "\""; }

// What reads line 1 the other way: W3's box and the tool's option.
std::string otherWayBox(bool names) {
  return names ? "untick " + boxInQuotes() + " (--no-header)" : "tick " + boxInQuotes() + " (--header)";
}
std::string otherWay(bool names) {
  return otherWayBox(names) + (names ? " to read it as the file's first record" : " to read it as the column names");
}

// A reading the user said: what it is, what the judgement alone would have made of it where that
// differs, and the way back.
std::string saidReadingLine(const FirstLineReading& first) {
  const std::string line = "Line " + lineNumberText(first.line);
  if (first.choice == LineOneChoice::Names)
    return line + " is read as the column names, as " + boxInQuotes() + " is ticked (--header)" +
           (firstLineIsRecord(first.judged) ? ", though its fields read as a record" : "") +
           ": untick it (--no-header) to read it as the file's first record";
  return line + " is read as the file's first record, its columns named \"Column 1\" on, as " + boxInQuotes() +
         " is unticked (--no-header)" + (!firstLineIsRecord(first.judged) ? ", though its fields read as names" : "") +
         ": tick it (--header) to read it as the column names";
}
}  // namespace

std::string lineOneChoiceLine(const FirstLineReading& first) {
  if (first.choice != LineOneChoice::Judged) return saidReadingLine(first);
  const bool names = !firstLineIsRecord(first.kind);
  return "Line " + lineNumberText(first.line) +
         (names ? " is read as the column names" : " is read as the file's first record") +
         ", as its fields read against the columns below them: " + otherWay(names);
}

std::string numericColumnsWayOut(const FirstLineReading& first) {
  std::string out = "every column is Numeric: name one to take as a dimension with --dimension NAME";
  if (!firstLineIsRecord(first.kind) || first.fields.empty()) return out;
  const size_t columns = first.fields.size();
  const std::string line = lineNumberText(first.line);
  out += "; line " + line + " being read as a record, the columns are named \"Column 1\"" +
         (columns > 1 ? " to \"Column " + std::to_string(columns) + "\"" : std::string()) + " (--dimension \"Column 1\")";
  // The first field a column may be named by, as a command line gives it: quoted where it holds
  // a blank or a quote.
  const auto named = std::find_if(first.fields.begin(), first.fields.end(), [](const std::string& f) { return !f.empty(); });
  if (named == first.fields.end()) return out;
  // As the names read it: numpy's "# " before its first name is no part of it.
  std::string name = named->substr(commentMarkBeforeName(*named));
  if (name.find_first_of(" \t\"'") != std::string::npos) {
    std::string quoted = "\"";
    for (char c : name) {
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c;
    }
    name = quoted + "\"";
  }
  return out + ", and " + (first.choice == LineOneChoice::Record ? "--header in place of --no-header" : "--header") +
         " reads line " + line + " as the names (--header --dimension " + name + ")";
}

std::string firstLineNoteLine(const FirstLineReading& first) {
  if (first.choice != LineOneChoice::Judged) return saidReadingLine(first);
  const std::string fields = firstFieldsQuoted(first.fields);
  const std::string line = "Line " + lineNumberText(first.line);
  const std::string named = first.fields.size() == 1 ? "its column is named \"Column 1\""
                                                     : "its columns are named \"Column 1\" to \"Column " +
                                                           lineNumberText(int32_t(first.fields.size())) + "\"";
  const std::string noNames = ", so the file is read as having no line of names: line " + lineNumberText(first.line) +
                              " is its first record, and " + named + "; if it holds the names, " + otherWayBox(false);
  // A value written otherwise among them, which no name is, is said with the rest of the column's.
  const std::string stray = first.stray.empty()
                                ? std::string()
                                : ", and " + textInQuotes(first.stray) + " a value written otherwise, not a name";
  // A word beside more values is a value of the record that is no number, as on line 3.
  const std::string word =
      first.word.empty() ? std::string() : ", and " + textInQuotes(first.word) + " a value of it, not a name";
  const std::string orRecord = "; if it is a record, " + otherWayBox(true);
  switch (first.kind) {
    case FirstLineKind::Names: return "";
    case FirstLineKind::NumbersAlone: return line + " holds numbers alone (" + fields + ")" + noNames;
    case FirstLineKind::Years:
      return line + " (" + fields +
             ") was read as the column names, its fields over the Numeric columns being years, as a wide table "
             "heads its columns" + orRecord;
    case FirstLineKind::CountingUp:
      return line + " (" + fields +
             ") was read as the column names, its numbers counting up by one step, as the columns of a table "
             "without names are numbered or a spectrum's are headed by their wavelengths" + orRecord;
    case FirstLineKind::Rising:
      return line + " (" + fields +
             ") was read as the column names, its numbers rising as frequencies, times, doses or percentiles head "
             "columns, " +
             (first.recordsRise ? std::string("every one of them outside the values below them, whose records rise too")
                                : textInQuotes(first.outside) + " lying outside the values of column " +
                                      lineNumberText(first.outsideColumn) + recordsNotRising(first)) +
             orRecord;
    case FirstLineKind::UnnamedFrame:
      return line + " (" + fields +
             ") was read as the column names, as pandas heads the numbered columns of a frame without names over "
             "its index, column 1 counting 0, 1, 2, ..." + orRecord;
    case FirstLineKind::QuotedNumbers:
      return line + " (" + fields +
             ") was read as the column names, its numbers being in double quotes over columns whose numbers are "
             "written without them, as R's write.csv quotes every name and never a number" + orRecord;
    case FirstLineKind::TextNotBelow:
      return line + " (" + fields + ") was read as the column names, " + textInQuotes(first.foreign) +
             " lying over column " + lineNumberText(first.foreignColumn) +
             ", whose texts repeat and never write it, though its fields over the " +
             (!first.dates ? "Numeric columns read as numbers"
              : first.numbers ? "Numeric and Date columns read as numbers and dates"
                              : "Date columns read as dates") +
             orRecord;
    case FirstLineKind::WordOverNumbers:
      return line + " (" + fields + ") was read as the column names, " + textInQuotes(first.idWord) +
             " lying over column " + lineNumberText(first.idColumn) +
             ", whose fields below are numbers, before numbers rising as the ages, times or doses of a wide "
             "table head its columns" + orRecord;
    case FirstLineKind::Percentiles:
      return line + " (" + fields +
             ") was read as the column names, its numbers rising from 0 to 100 evenly about 50, as percentiles head "
             "the columns of a quantile table" + orRecord;
    case FirstLineKind::RisingAlone:
      return line + " (" + fields + ") was read as the column names, its whole numbers rising across " +
             lineNumberText(first.columnsRising) + " columns, as the classes of a cross table head them" +
             (first.recordsRising == 0 ? std::string(", and no record below rising so")
                                       : ", and only " + lineNumberText(first.recordsRising) + " of the " +
                                             lineNumberText(first.recordsCompared) + " records below rising so") +
             orRecord;
    case FirstLineKind::NumberedBeforeTexts:
      return line + " (" + fields +
             ") was read as the column names, as pandas numbers the columns of a frame 0, 1, 2, ... before the "
             "columns it names, whose texts no field below writes" + orRecord;
    case FirstLineKind::NamesBesideValues:
      return line + " (" + fields + ") was read as the column names, its words over the Numeric and Date columns (" +
             textInQuotes(first.word) + ") being as many as the values beside them (" + textInQuotes(first.value) +
             ") or more" + orRecord;
    case FirstLineKind::NamesLikeValues:
      return line + " (" + fields + ") was read as the column names, though " +
             (first.doubtReason == LineOneDoubt::WrittenAgain
                  ? textInQuotes(first.doubt) + " over column " + lineNumberText(first.doubtColumn) +
                        " is a value that column writes again on other lines, as a record would"
              : first.doubtReason == LineOneDoubt::Alike
                  ? textInQuotes(first.doubt) + " over column " + lineNumberText(first.doubtColumn) +
                        " is written as its texts below are (" + textInQuotes(first.example) +
                        "), each once, as a record's value would be"
                  : "its field over column " + lineNumberText(first.doubtColumn) +
                        " is empty over values, as a record writes a missing one") +
             orRecord;
    case FirstLineKind::IndexBeforeCounting:
      return line + " (" + fields + ") was read as the column names, its empty first field lying over " +
             (first.indexBelow ? "column 1 counting " + std::string(first.example == "0" ? "0, 1, 2" : "1, 2, 3") + ", ..."
                               : "column 1's labels, each written once (" + textInQuotes(first.example) + " first),") +
             " before numbers counting up from " + (first.countsFromOne ? "1" : "0") +
             ", as pandas heads a frame or a Series over its index or labels, and R's write.csv over its row names" +
             orRecord;
    case FirstLineKind::ZeroLedNumbers:
      return line + " (" + fields + ") was read as the column names, " + textInQuotes(first.doubt) + " over column " +
             lineNumberText(first.doubtColumn) +
             " being written with a zero before its digits, as no number below it is and as samples and codes are "
             "named" + orRecord;
    case FirstLineKind::IdsOverValues:
      return line + " (" + fields + ") was read as the column names, " + textInQuotes(first.doubt) + " over column " +
             lineNumberText(first.doubtColumn) +
             " being written as none of its texts below are, and each of its whole numbers lying outside its "
             "column's values, as the ids of samples head their columns" + orRecord;
    case FirstLineKind::Record:
      if (!first.doubt.empty())
        return line + " (" + fields + ") reads as a record, " + textInQuotes(first.doubt) +
               " over a Character column being written as its other texts are (" + textInQuotes(first.example) +
               "), each once, as a record's id is, and its empty fields over columns of values missing values" +
               noNames;
      if (!first.repeated.empty())
        return line + " (" + fields + ") reads as a record, " + textInQuotes(first.repeated) +
               " over a Character column being a value written again on other lines of it, not a name, and an "
               "empty field a missing value" + noNames;
      if (!first.numbers && !first.dates)
        return line + " (" + fields + ") reads as a record, " +
               (first.missing.empty() ? std::string("an empty field") : textInQuotes(first.missing)) + " over a " +
               dataTypeName(first.missingType) + " column being " +
               (first.missingStored ? "a missing value" : "a value written otherwise") +
               (first.missing.empty() ? " as on other lines of it" : "") + ", not a name" + noNames;
      return line + " (" + fields + ") reads as a record, its fields over the " +
             (!first.dates ? "Numeric columns being numbers"
              : first.numbers ? "Numeric and Date columns being numbers and dates"
                              : "Date columns being dates") +
             stray + word + noNames;
  }
  return "";
}

std::string firstLineNoteShort(const FirstLineReading& first) {
  const std::string line = " Line " + lineNumberText(first.line);
  // The box is named whole in the tip: the bar holds a few words.
  if (first.choice == LineOneChoice::Names) return line + ", names: box ticked";
  if (first.choice == LineOneChoice::Record) return line + ", a record: box unticked";
  switch (first.kind) {
    case FirstLineKind::Names: return "";
    case FirstLineKind::NumbersAlone:
    case FirstLineKind::Record: return line + ", a record: no line of names";
    case FirstLineKind::Years: return line + ", years, read as names";
    case FirstLineKind::CountingUp: return line + ", numbers counting up, read as names";
    case FirstLineKind::Rising: return line + ", numbers rising, read as names";
    case FirstLineKind::UnnamedFrame: return line + ", a frame's numbered columns, read as names";
    case FirstLineKind::NamesBesideValues: return line + ", words beside values, read as names";
    case FirstLineKind::QuotedNumbers: return line + ", numbers in quotes, read as names";
    case FirstLineKind::TextNotBelow: return line + ", a text its column never writes, read as names";
    case FirstLineKind::WordOverNumbers: return line + ", a word over numbers, read as names";
    case FirstLineKind::Percentiles: return line + ", percentiles, read as names";
    case FirstLineKind::RisingAlone: return line + ", numbers rising, read as names";
    case FirstLineKind::NumberedBeforeTexts: return line + ", a frame's numbered columns, read as names";
    case FirstLineKind::NamesLikeValues: return line + ", names that may be a record";
    case FirstLineKind::IndexBeforeCounting: return line + ", a frame's numbered columns, read as names";
    case FirstLineKind::ZeroLedNumbers: return line + ", numbers led by zeros, read as names";
    case FirstLineKind::IdsOverValues: return line + ", ids over values, read as names";
  }
  return "";
}

FirstLineReading lineOneReading(const LineOneQuestion& question) {
  FirstLineReading first;
  if (!question.namesByShape) first = firstLineReading(question.fields, question.columns, question.below);
  first.line = question.line;
  // The user's say outweighs every sign; what the signs made of line 1 stays beside it, for the
  // note that says both.
  first.choice = question.choice;
  first.judged = first.kind;
  if (question.choice == LineOneChoice::Names) first.kind = FirstLineKind::Names;
  if (question.choice == LineOneChoice::Record) {
    if (!firstLineIsRecord(first.kind)) first.kind = FirstLineKind::Record;
    if (first.fields.empty()) first.fields = question.fields;
  }
  return first;
}

bool lineOneDecimalComma(int16_t delimiterChoice) { return delimiterChoice == 1 || delimiterChoice == 2; }

LineOneEvidence lineOneEvidenceOfReading(const FileReading& reading) {
  return lineOneEvidenceOf(reading.headerFields, lineOneDecimalComma(reading.delimiterChoice), reading.headerQuoted);
}

bool numbersWrittenAsNames(const std::vector<std::string_view>& names) {
  return std::all_of(names.begin(), names.end(), [](std::string_view n) {
    // The names of the id columns before the numbers ("gene", "Type") are words.
    if (!isImportNumber(n)) return true;
    const size_t point = n.find('.');
    return n.find_first_of("eE") == std::string_view::npos && (point == std::string_view::npos || n.size() - point <= 4);
  });
}

std::string lineOneRecordRefusal(const std::string& name, const FirstLineReading& firstLine) {
  if (!firstLineIsRecord(firstLine.kind)) return "";
  // A user who names a column by what line 1 holds takes that line for the names: the reason
  // they are not comes first, then the names made, and the column of the value given.
  // The way out it names is one the tool takes: --header reads line 1 as the names, and the name
  // given then picks its column.
  const std::string line = vbFormat(firstLine.line, "#,###,###,##0");
  const size_t columns = firstLine.fields.size();
  const bool said = firstLine.choice == LineOneChoice::Record;
  std::string message = " No variable named \"" + name + "\": line " + line +
                        (said ? " is read as a record (--no-header)" : " reads as a record") +
                        ", so the file has no line of names and " +
                        (columns == 1 ? std::string("its column is named \"Column 1\"")
                                      : "its columns are named \"Column 1\" to \"Column " + std::to_string(columns) + "\"");
  for (size_t k = 0; k < columns; ++k)
    if (sameVariableName(firstLine.fields[k], name))
      return message + "; \"" + std::string(bareVariableName(name)) + "\" is the record's value in \"Column " +
             std::to_string(k + 1) + "\": " + (said ? "--header in place of --no-header" : "--header") + " reads line " +
             line + " as the names, and --dimension then takes \"" + std::string(bareVariableName(name)) + "\"";
  return message;
}

std::string lineOneNamesWayOut(const std::string& name, const FirstLineReading& firstLine, size_t columns) {
  if (firstLineIsRecord(firstLine.kind)) return "";
  // "Column N" of a column line 1 names: the name a record's column has once line 1 is one.
  const std::string_view given = bareVariableName(name);
  constexpr std::string_view kMade = "Column ";
  if (given.size() <= kMade.size() || given.substr(0, kMade.size()) != kMade) return "";
  const std::string_view digits = given.substr(kMade.size());
  if (digits.size() > 5 || digits.front() == '0' || !std::all_of(digits.begin(), digits.end(), isAsciiDigit)) return "";
  if (std::stoul(std::string(digits)) > columns) return "";
  const std::string line = lineNumberText(firstLine.line);
  return "; " + std::string(firstLine.choice == LineOneChoice::Names ? "--no-header in place of --header" : "--no-header") +
         " reads line " + line + " as the file's first record, its columns named \"Column 1\" to \"Column " +
         std::to_string(columns) + "\", and --dimension then takes \"" + std::string(given) + "\"";
}
