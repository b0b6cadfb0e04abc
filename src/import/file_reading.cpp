#include "import/file_reading.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <utility>

#include "import/line_blocks.h"
#include "import/name_blocks.h"
#include "import/text_bytes.h"
#include "import/text_sample.h"
#include "import/variable_types.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/side_by_side.h"
#include "platform/runtime/text.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"

void (*gRunLongFileRead)(const std::function<void()>& read) = nullptr;

namespace {

// The five ways a number may be written, as bits of a text's shape.
enum : uint8_t {
  kReadsPoint = 1,          // "." decimal, no grouping
  kReadsComma = 2,          // "," decimal, no grouping
  kReadsPointGrouped = 4,   // "." decimal, "," between groups of three
  kReadsCommaGrouped = 8,   // "," decimal, "." between groups of three
  kReadsCommaBlanks = 16,   // "," decimal, blanks between groups of three ("-32 204,65")
};
constexpr int kReadingWays = 5;
constexpr uint8_t kReadsEveryWay = 0x1F;
constexpr int kBlankWay = 4;
constexpr NumberMarks kMarksOfReading[kReadingWays] = {{'.', 0}, {',', 0}, {'.', ','}, {',', '.'}, {',', kBlankGrouping}};

bool readingDigit(char c) { return c >= '0' && c <= '9'; }

// The "<U+XXXX>" code a line keeps for a character Windows-1252 lacks, of `code`, at `i`.
bool codeAt(std::string_view t, size_t i, std::string_view code) { return t.substr(i, code.size()) == code; }

// The length of a blank a writer groups digits with at `i`: a space, a no-break space, a narrow
// no-break or a thin space, in UTF-8 or as the code the line keeps for it; 0 for none.
size_t groupingBlankAt(std::string_view t, size_t i) {
  if (i >= t.size()) return 0;
  switch (static_cast<unsigned char>(t[i])) {
    case ' ': return 1;
    case 0xC2: return i + 1 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0xA0 ? 2 : 0;
    case 0xE2:
      return i + 2 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0x80 &&
                     (static_cast<unsigned char>(t[i + 2]) == 0xAF || static_cast<unsigned char>(t[i + 2]) == 0x89)
                 ? 3
                 : 0;
    case '<': return codeAt(t, i, "<U+202F>") || codeAt(t, i, "<U+2009>") ? 8 : 0;
    default: return 0;
  }
}

// The grammar of a number with an optional grouping mark: a sign, digits (grouped: a first group
// of one to three, then groups of exactly three after each mark; or as India groups them, a first
// group of one or two, then groups of two, the last group of three: "1,39,60,000"), a decimal
// part, an exponent. 0 where it is none, 2 where only India's grouping reads it, 1 otherwise.
int markedNumberForm(std::string_view t, NumberMarks marks) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const size_t start = i;
  size_t digits = 0;
  size_t group = 0;
  size_t marksSeen = 0;
  bool threes = true;  // every group after the first so far of three
  bool twos = true;    // every group after the first so far of two
  size_t firstGroup = 0;
  while (i < t.size()) {
    if (readingDigit(t[i])) {
      ++i, ++digits, ++group;
    } else if (const size_t mark = marks.grouping != 0 ? groupingMarkAt(t, i, marks.grouping) : 0; mark != 0) {
      // The group before the mark: one to three digits first, not beginning with a zero (no
      // writer groups "0,500"); after a mark three, or two where India's grouping goes on.
      if (marksSeen == 0) {
        if (group < 1 || group > 3 || t[start] == '0') return 0;
        firstGroup = group;
      } else {
        threes = threes && group == 3;
        twos = twos && group == 2;
        if (!threes && !twos) return 0;
      }
      ++marksSeen;
      group = 0;
      i += mark;
    } else {
      break;
    }
  }
  int form = 1;
  if (marksSeen > 0) {
    if (group != 3) return 0;
    if (!threes) {
      // Groups of two between the first and the last: India's, a blank never groups so.
      if (marks.grouping == kBlankGrouping || firstGroup > 2) return 0;
      form = 2;
    }
  }
  if (i < t.size() && t[i] == marks.decimal) {
    ++i;
    while (i < t.size() && readingDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < t.size() && readingDigit(t[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return 0;
  }
  return i == t.size() ? form : 0;
}

bool matchesMarkedNumber(std::string_view t, NumberMarks marks) { return markedNumberForm(t, marks) != 0; }

// A text whose one mark could be either: a sign, one to three digits (not a lone 0, which no
// writer groups), one "," or ".", exactly three digits, nothing else ("1,000", "12.345").
bool markCouldBeEither(std::string_view t, char mark) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const size_t start = i;
  while (i < t.size() && readingDigit(t[i])) ++i;
  const size_t before = i - start;
  if (before < 1 || before > 3 || t[start] == '0' || i >= t.size() || t[i] != mark) return false;
  ++i;
  const size_t after = i;
  while (i < t.size() && readingDigit(t[i])) ++i;
  return i == t.size() && i - after == 3;
}

// The two-digit year of a year-last date ("3/14/25"): the digits after the second "/" up to the
// end or a time of day. A date that writes its year first (2019/03/14) writes four digits of it.
bool writesTwoDigitYear(std::string_view t) {
  const size_t first = t.find('/');
  if (first == std::string_view::npos || first >= 4) return false;
  const size_t second = t.find('/', first + 1);
  if (second == std::string_view::npos) return false;
  size_t i = second + 1;
  while (i < t.size() && readingDigit(t[i])) ++i;
  return i - second - 1 == 2;
}

}  // namespace

// The first text of a kind in a column and its file line; line 0 while none is met.
struct FirstText {
  std::string text;
  int32_t line = 0;
  void note(std::string_view t, int32_t at) {
    if (line == 0) text.assign(t), line = at;
  }
  // A later part of the file's first, where the lines before it had none.
  void addLater(const FirstText& later) {
    if (line == 0 && later.line != 0) *this = later;
  }
};

// Dates read with a two-digit year: how many, the first as written, the year it became, and the
// earliest and latest years they became (a note names the span where it runs past this year).
struct TwoDigitYears {
  int32_t count = 0;
  FirstText first;
  int32_t year = 0;
  int32_t earliest = 0;
  int32_t latest = 0;
  void note(std::string_view t, int32_t line, int32_t read) {
    if (count++ == 0) first.text.assign(t), first.line = line, year = earliest = latest = read;
    earliest = std::min(earliest, read);
    latest = std::max(latest, read);
  }
  // A later part of the file's, added to those of the lines before it.
  void addLater(const TwoDigitYears& later) {
    if (later.count == 0) return;
    if (count == 0) {
      *this = later;
      return;
    }
    count += later.count;
    earliest = std::min(earliest, later.earliest);
    latest = std::max(latest, later.latest);
  }
};

// Everything gathered about one column while the file is read: counts and first examples.
struct ColumnEvidence {
  int32_t texts = 0;
  int32_t quotedTexts = 0;  // of them, texts in double quotes (kept while Remove Quotes is off)
  FirstText firstQuotedText;  // the first of them, quotes and all
  int32_t numbers[kReadingWays] = {0, 0, 0, 0, 0};  // texts read as numbers in each way (standard dates too)
  int32_t standardDates = 0;          // yyyymmdd texts: numbers that the guess takes as dates
  FirstText firstStandardDate;
  int32_t zeroBytes = 0;  // fields that held a zero byte (read as "?"), and the first one's line
  int32_t firstZeroByteLine = 0;
  int32_t codedTexts = 0;  // fields with characters a cube has no byte for, and the first as written
  FirstText firstCodedText;
  int32_t monthFirstDates = 0;        // texts read as dates month first
  int32_t dayFirstDates = 0;
  int32_t yearFirstDates = 0;  // dates that read one way only, whatever the order (2019-01-02)
  int32_t pointTexts = 0;  // numbers with "." and no ","
  int32_t commaTexts = 0;  // numbers with "," and no "."
  int32_t bothTexts = 0;   // numbers with both marks
  int32_t pointEither = 0;  // of pointTexts, those whose mark could be either
  int32_t commaEither = 0;
  // Numbers grouped by blanks ("18 061,58"), and of them those without a decimal comma ("1 234"),
  // which a decimal point may follow as well: they prove no decimal mark.
  int32_t blankTexts = 0;
  int32_t blankWholes = 0;
  FirstText firstPoint;  // the first number with a "." (a grouping or a decimal point)
  FirstText firstComma;
  FirstText firstBlanks;  // the first number grouped by blanks
  FirstText firstIndian;  // the first number grouped as India groups ("1,39,60,000")
  // Texts read as numbers in one way at least, and per way the first such text it does not read:
  // a number written with other marks than its column's (a stray "1.5" among decimal commas).
  int32_t anyNumbers = 0;
  FirstText notRead[kReadingWays];
  uint8_t notReadNoted = 0;  // the ways whose first text is noted, as bits
  FirstText dayFirst;  // the first date that reads only day first, and their count
  int32_t dayFirstOnly = 0;
  FirstText monthFirst;  // the first date that reads only month first, and their count
  int32_t monthFirstOnly = 0;
  int32_t eitherWay = 0;
  std::string eitherWayText;
  std::string eitherWayDate;
  TwoDigitYears twoDigit;
  // Short dates whose two-digit year may come first (yy/m/d, yy-m-d): those that read year first,
  // of them those that read no other way (the first of them noted), and the dates that read month
  // or day first but not year first. The first year-first date, and the years they became.
  TwoDigitYears shortYearFirst;
  int32_t yearFirstOnly = 0;
  FirstText yearFirst;
  int32_t notYearFirst = 0;
  int32_t slashYearFirstDates = 0;  // dates yyyy/mm/dd, which every order reads alike
  // Of the short dates read year first, those that read day first too, and as bits the values
  // their first and last numbers take (0 to 31 both, as either may be a day): a column's years
  // take few values and its days many.
  int32_t shortBothWays = 0;
  uint32_t shortFirstValues = 0;
  uint32_t shortMiddleValues = 0;  // the months of either reading
  uint32_t shortLastValues = 0;
  // Of the short dates read year first, those whose first number has one digit (7/12/19).
  int32_t oneDigitFirsts = 0;
  // The form its dates with "/" (and its yy-m-d dates) are written in (DateForm): the mark of
  // the first, whether a first or middle number is ever of one digit, the last numbers' digits.
  char dateSeparator = 0;
  bool unpaddedDates = false;
  uint8_t lastDateDigits = 0;
  int32_t firstValueLine = 0;
  // Numbers and dates in a notation not read (unreadNumbersOfCounts): the texts read as numbers
  // with ".", infinities or dates, whether one of them writes ".", and those in such a notation.
  int32_t readTexts = 0;
  bool readPoints = false;
  int32_t unreadTexts = 0;
  FirstText firstUnread;
  // The first of them in a notation other than a decimal comma alone, which a file that reads
  // decimal commas says whatever text comes first ("965,09" before "18 061,58 €").
  FirstText firstUnreadOther;
  // Numbers in double quotes (Remove Quotes off), per way the count it reads of them: whether
  // ticking Remove Quotes would read every one of them.
  int32_t quotedNumbers[kReadingWays] = {0, 0, 0, 0, 0};
  int32_t quotedAny = 0;
  int32_t quotedBlankWholes = 0;  // of them, grouped by blanks without a decimal comma ("1 234")
  // Texts that look like dates (looksLikeDate), and the first of them no date read.
  int32_t dateLike = 0;
  FirstText firstUnreadDate;
  // Infinities (isInfinityText): numbers to the type guess, stored as invalid.
  int32_t infinities = 0;
  // Texts of one to three marks of punctuation ("?", "*", "--"): the first of them, how many
  // write it and how many another such mark (missingMark).
  std::string markText;
  int32_t marks = 0;
  int32_t otherMarks = 0;
  int32_t markLine = 0;
  // What W4 says of the column taken as Numeric, over the whole file: NA and its kin, and the first
  // text that is no number in any way (a word, a date, "12abc").
  int32_t neither = 0;
  FirstText firstNeither;
  // Those texts, each as written with how many write it and the first line (up to
  // kCategoryTexts of them): in a number or date column the file's marks for a missing value, in
  // a text column those it writes so too ("null" beside "null" numbers).
  std::vector<ValueCount> neitherTexts;
  FirstText firstNotNumber;
  // What W4 and the build say of the column taken as dates: per order (month, day, year first),
  // the first text that is no date so. Their counts need no counter of their own (the texts less
  // the dates of the order, decideColumns): the order is decided when every line has been read.
  FirstText firstNoDate[3];
  uint8_t noDatesNoted = 0;  // the orders whose first is noted, as bits
  // A plain word has been noted: every first a plain word may be is noted (most texts of a large
  // file's text columns are plain words, which then cost one compare).
  bool plainWordNoted = false;
  // Plain decimals the build counted as it read them (countPlainDecimal), not yet in the counts
  // above: they join them as this evidence is added to another (addEvidence).
  PlainDecimalCounts plain;
  // Its fields with blanks at their ends, by the label each became, and whether the label is
  // written without them too, as far as the read sees it: in the sample whatever the order, after
  // it where a text without blanks comes after one with them (only those labels are looked up,
  // so that the read of a column with no blank at a text's end costs nothing more).
  TrimmedTexts trimmed;
  // Its fields NA written without quotes (R's missing text and logical), the first one's line,
  // and how its other texts are written: what the build makes of those NA (bareNaReading).
  int32_t bareNa = 0;
  int32_t firstBareNaLine = 0;
  BareNaWriting naWriting;
  // Its fields "NA" written in double quotes, with the quotes kept or not, and the first as read:
  // in a number column, the file's way of writing a missing value that it writes in its text
  // columns too (isQuotedNaText).
  int32_t quotedNa = 0;
  FirstText firstQuotedNa;
  int32_t bareNaBesideNa = 0;  // its bare NA on lines that write a bare NA in another column too
  // Its fields NULL and \N written without quotes, and each first one's line (bareMissingMarkOf).
  int32_t bareNull = 0;
  int32_t firstBareNullLine = 0;
  int32_t backslashN = 0;
  int32_t firstBackslashNLine = 0;
  // Its fields written bare as a writer's missing mark other than NA, NULL and \N (null, NaN,
  // None, n/a: isWriterMissingSpelling), each as written with how many and its first line; and
  // its other texts while they are a few marks of punctuation alone ("+", "-"), each once.
  std::vector<ValueCount> bareSpellings;
  std::vector<std::string> symbols;
  bool symbolsOnly = true;
  bool bareOtherTexts = false;     // a text written without quotes that is no such mark
  bool otherThanLogicals = false;  // a text other than TRUE and FALSE (True, true ...) and such marks
  // Lines with more fields than the columns read, kept in the first column's evidence, which
  // every reading has: how many, and the first (FileReading::longLines).
  int32_t longerLines = 0;
  int32_t firstLongerLine = 0;
  // The distinct texts in a notation not read, up to kCategoryTexts of them: a category's few
  // values written again and again ("12 yrs", ">6m") rather than a measure's numbers with a unit.
  std::vector<std::string> unreadDistinct;
  bool unreadManyDistinct = false;
};

// The most distinct texts with a unit or a comparison mark that a column of categories writes.
constexpr size_t kCategoryTexts = 12;

void noteUnreadDistinct(ColumnEvidence& e, std::string_view t) {
  if (e.unreadManyDistinct) return;
  if (std::find(e.unreadDistinct.begin(), e.unreadDistinct.end(), t) != e.unreadDistinct.end()) return;
  if (e.unreadDistinct.size() == kCategoryTexts) {
    e.unreadManyDistinct = true;
    e.unreadDistinct.clear();
    return;
  }
  e.unreadDistinct.emplace_back(t);
}

void noteLongerLine(std::vector<ColumnEvidence>& evidence, size_t fields, int32_t line) {
  if (evidence.empty() || fields <= evidence.size()) return;
  if (evidence.front().longerLines++ == 0) evidence.front().firstLongerLine = line;
}

namespace {

// How a text that begins like a number reads as one: the ways it is one, the marks it holds, and
// whether its one mark could be either.
struct NumberShape {
  uint8_t reads = 0;
  bool point = false;
  bool comma = false;
  bool either = false;
  bool blanks = false;  // grouped by blanks
  bool indian = false;  // grouped as India groups, twos before the last three ("1,39,60,000")
};

// A text with a blank among its digits: a number grouped by blanks beside a decimal comma, or
// none ("5 mg", "2019 Q1").
[[gnu::noinline]] NumberShape blankGroupedShape(std::string_view t) {
  NumberShape shape;
  if (!matchesMarkedNumber(t, kMarksOfReading[kBlankWay])) return shape;
  shape.reads = kReadsCommaBlanks;
  shape.blanks = true;
  shape.comma = t.find(',') != std::string_view::npos;
  return shape;
}

// A plain decimal ("512.34", "-7") is decided in one pass, the common case of a large file; a
// text with other characters by the grammar of each way.
NumberShape numberShape(std::string_view t) {
  NumberShape shape;
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const size_t start = i;
  while (i < t.size() && readingDigit(t[i])) ++i;
  const size_t digits = i - start;
  if (i == t.size()) {
    shape.reads = digits > 0 ? kReadsEveryWay : 0;
    return shape;
  }
  if (t[i] == '.') {
    size_t j = i + 1;
    while (j < t.size() && readingDigit(t[j])) ++j;
    const size_t fraction = j - i - 1;
    if (j == t.size() && digits + fraction > 0) {
      // A point; with exactly three digits after a group of one to three, a grouping point too.
      shape.point = true;
      shape.either = fraction == 3 && digits >= 1 && digits <= 3 && t[start] != '0';
      shape.reads = uint8_t(kReadsPoint | kReadsPointGrouped | (shape.either ? kReadsCommaGrouped : 0));
      return shape;
    }
  }
  // A character no number holds (a date's "/" or inner "-") settles it at once; a blank after a
  // digit may group digits.
  for (size_t k = i; k < t.size(); ++k) {
    const char d = t[k];
    if (readingDigit(d) || d == '.' || d == ',' || d == 'e' || d == 'E') continue;
    if ((d == '+' || d == '-') && (t[k - 1] == 'e' || t[k - 1] == 'E')) continue;
    if (k > 0 && readingDigit(t[k - 1]) && groupingBlankAt(t, k) != 0) return blankGroupedShape(t);
    return shape;
  }
  for (int k = 0; k < 4; ++k)
    if (const int form = markedNumberForm(t, kMarksOfReading[k]); form != 0) {
      shape.reads |= uint8_t(1 << k);
      shape.indian = shape.indian || form == 2;
    }
  // Without a blank, the grouping by blanks reads what the plain decimal comma reads.
  if (shape.reads & kReadsComma) shape.reads |= kReadsCommaBlanks;
  if (shape.reads == 0) return shape;
  shape.point = t.find('.') != std::string_view::npos;
  shape.comma = t.find(',') != std::string_view::npos;
  if (shape.point != shape.comma) shape.either = markCouldBeEither(t, shape.point ? '.' : ',');
  return shape;
}

// A text that is no date in the orders `orders` (bits: 1 month first, 2 day first, 4 year first):
// the first of each order noted, later texts cost one compare.
constexpr uint8_t kNoDateEitherOrder = 7;
constexpr uint8_t kNoDateYearLast = 3;
void noteNoDate(ColumnEvidence& e, std::string_view t, int32_t line, uint8_t orders) {
  if (const uint8_t open = uint8_t(orders & ~e.noDatesNoted); open != 0) {
    if (open & 1) e.firstNoDate[0].note(t, line);
    if (open & 2) e.firstNoDate[1].note(t, line);
    if (open & 4) e.firstNoDate[2].note(t, line);
    e.noDatesNoted |= open;
  }
}

void noteNumber(ColumnEvidence& e, std::string_view t, const NumberShape& shape, int32_t line) {
  if (shape.reads & 1) ++e.numbers[0];
  if (shape.reads & 2) ++e.numbers[1];
  if (shape.reads & 4) ++e.numbers[2];
  if (shape.reads & 8) ++e.numbers[3];
  if (shape.reads & 16) ++e.numbers[4];
  ++e.anyNumbers;
  // Each way's first text is noted once: later texts cost one test of the ways still open.
  if (const uint8_t open = uint8_t(~shape.reads & ~e.notReadNoted & kReadsEveryWay); open != 0) {
    for (int k = 0; k < kReadingWays; ++k)
      if ((open & (1 << k)) != 0) e.notRead[k].note(t, line);
    e.notReadNoted |= open;
  }
  if (shape.blanks) [[unlikely]] {
    ++e.blankTexts;
    if (!shape.comma) ++e.blankWholes;
    e.firstBlanks.note(t, line);
  }
  if (shape.point && shape.comma) {
    ++e.bothTexts;
  } else if (shape.point) {
    ++e.pointTexts;
    if (shape.either) ++e.pointEither;
  } else if (shape.comma) {
    ++e.commaTexts;
    if (shape.either) ++e.commaEither;
  }
  if (shape.point) e.firstPoint.note(t, line);
  if (shape.comma) e.firstComma.note(t, line);
  if (shape.indian) [[unlikely]] e.firstIndian.note(t, line);
}

// A date read in either order counts as read, and as a text that looks like a date: every form
// read (yyyy-mm-dd, m/d/yyyy and the like, a time after a blank or "T") is one looksLikeDate
// takes, so a column of dates pays no second look at each.
void noteDateRead(ColumnEvidence& e, std::string_view t) {
  ++e.readTexts;
  ++e.dateLike;
  if (t.find('.') != std::string_view::npos) e.readPoints = true;
}

// A short date whose first number has two digits, or one before "/", and whose last has one or
// two ("19/1/31", "19-1-31", "7/12/19", as a spreadsheet in Japanese settings writes yy/m/d):
// the only texts that the year-first order reads otherwise than the others, so that a column of
// m/d/yyyy dates pays a few compares for it.
bool mayBeShortYearFirst(std::string_view t) {
  if (t.size() < 5 || !readingDigit(t[0])) return false;
  const size_t mark = readingDigit(t[1]) ? 2 : 1;
  if (t[mark] != '/' && (mark == 1 || t[mark] != '-')) return false;
  const size_t second = t.find(t[mark], mark + 1);
  if (second == std::string_view::npos) return false;
  size_t i = second + 1;
  while (i < t.size() && readingDigit(t[i])) ++i;
  return i - second - 1 >= 1 && i - second - 1 <= 2;
}

// The three numbers of a short date read at its start (a time may follow), and their digits.
struct ShortDateNumbers {
  unsigned value[3] = {0, 0, 0};
  unsigned digits[3] = {0, 0, 0};
  char separator = 0;
};
ShortDateNumbers shortDateNumbers(std::string_view t) {
  ShortDateNumbers n;
  size_t i = 0;
  for (int k = 0; k < 3; ++k) {
    while (i < t.size() && readingDigit(t[i]) && n.digits[k] < 9) n.value[k] = n.value[k] * 10 + unsigned(t[i++] - '0'), ++n.digits[k];
    if (k == 2 || i >= t.size()) break;
    if (k == 0) n.separator = t[i];
    if (t[i] != n.separator) break;
    ++i;
  }
  return n;
}

// The form of a date read with "/" or as yy-m-d (DateForm).
void noteDateForm(ColumnEvidence& e, const ShortDateNumbers& n) {
  if (e.dateSeparator == 0) e.dateSeparator = n.separator;
  if (n.digits[0] == 1 || n.digits[1] == 1) e.unpaddedDates = true;
  if (n.digits[2] == 1) e.lastDateDigits |= 1;
  else if (n.digits[2] == 2) e.lastDateDigits |= 2;
  else if (n.digits[2] == 4) e.lastDateDigits |= 4;
}

// A short date read year first: counted, its year noted with the earliest and latest.
void noteShortYearFirst(ColumnEvidence& e, std::string_view t, int32_t line, int year) {
  e.shortYearFirst.note(t, line, year);
}

// A short date that reads year first and day first alike ("19/01/31"): the values of its first
// and last numbers noted, which decide the column's order once every line is read.
void noteShortBothWays(ColumnEvidence& e, const ShortDateNumbers& n) {
  ++e.shortBothWays;
  const unsigned first = n.value[0], middle = n.value[1], last = n.value[2];
  if (first < 32) e.shortFirstValues |= uint32_t(1) << first;
  if (middle < 32) e.shortMiddleValues |= uint32_t(1) << middle;
  if (last < 32) e.shortLastValues |= uint32_t(1) << last;
}

// Whether the text reads as a date in any order.
bool noteDate(ColumnEvidence& e, std::string_view t, int32_t line) {
  if (t.find('/') == std::string_view::npos) {
    // Year first (or no date): every order reads it alike, but for yy-m-d, which only the
    // year-first order reads.
    if (!readImportDate(t, DateOrder::MonthFirst)) {
      if (mayBeShortYearFirst(t)) [[unlikely]]
        if (const std::optional<ImportDate> year = readImportDate(t, DateOrder::YearFirst)) {
          noteDateForm(e, shortDateNumbers(t));
          noteShortYearFirst(e, t, line, year->date.year);
          ++e.yearFirstOnly;
          e.yearFirst.note(t, line);
          noteNoDate(e, t, line, kNoDateYearLast);
          noteDateRead(e, t);
          return true;
        }
      noteNoDate(e, t, line, kNoDateEitherOrder);
      return false;
    }
    ++e.monthFirstDates, ++e.dayFirstDates, ++e.yearFirstDates;
    noteDateRead(e, t);
    return true;
  }
  const std::optional<ImportDate> month = readImportDate(t, DateOrder::MonthFirst);
  const std::optional<ImportDate> day = readImportDate(t, DateOrder::DayFirst);
  const std::optional<ImportDate> year =
      mayBeShortYearFirst(t) ? readImportDate(t, DateOrder::YearFirst) : std::optional<ImportDate>();
  if (month) ++e.monthFirstDates;
  if (day) ++e.dayFirstDates;
  if (month || day || year) {
    const ShortDateNumbers numbers = shortDateNumbers(t);
    noteDateForm(e, numbers);
    if (year) [[unlikely]] {
      if (numbers.digits[0] == 1) ++e.oneDigitFirsts;
      if (day) noteShortBothWays(e, numbers);
    }
  }
  if (year) [[unlikely]] {
    noteShortYearFirst(e, t, line, year->date.year);
    if (!month && !day) ++e.yearFirstOnly, e.yearFirst.note(t, line);
  } else if (month && t.size() > 4 && t[4] == '/' && readingDigit(t[1]) && readingDigit(t[2]) && readingDigit(t[3])) {
    // 2019/03/14: every order reads it alike.
    ++e.slashYearFirstDates;
  } else {
    if (month || day) ++e.notYearFirst;
    noteNoDate(e, t, line, 4);
  }
  if (day && !month) {
    e.dayFirst.note(t, line);
    ++e.dayFirstOnly;
    noteNoDate(e, t, line, 1);
  }
  if (month && !day) {
    e.monthFirst.note(t, line);
    ++e.monthFirstOnly;
    noteNoDate(e, t, line, 2);
  }
  if (month && day && month->date.month != day->date.month) {
    if (e.eitherWay++ == 0) {
      e.eitherWayText.assign(t);
      bool timeOfDay = false;
      e.eitherWayDate = dateInWords(m001GetStdDate(t, DateOrder::MonthFirst, timeOfDay));
    }
  }
  if ((month || day) && writesTwoDigitYear(t)) {
    e.twoDigit.note(t, line, (month ? month : day)->date.year);
  }
  if (!month && !day) {
    noteNoDate(e, t, line, kNoDateYearLast);
    if (!year) return false;
  }
  noteDateRead(e, t);
  return true;
}

// The first three letters of a month's name, in any case ("Jan 5, 2019", "SEP-19").
bool beginsWithMonthName(std::string_view t) {
  if (t.size() < 3) return false;
  // The first letter alone turns away most words ("Customer", "Product", "Region").
  switch (t[0] | 0x20) {
    case 'j':
    case 'f':
    case 'm':
    case 'a':
    case 's':
    case 'o':
    case 'n':
    case 'd': break;
    default: return false;
  }
  static constexpr char kMonths[] = "janfebmaraprmayjunjulaugsepoctnovdec";
  const char a = char(t[0] | 0x20), b = char(t[1] | 0x20), c = char(t[2] | 0x20);
  for (int m = 0; m < 36; m += 3)
    if (kMonths[m] == a && kMonths[m + 1] == b && kMonths[m + 2] == c) return true;
  return false;
}

// A text that begins with neither a digit nor a sign may still be an infinity, a number in a
// notation not read that opens it ("$1.50", "(1234)", a number in quotes, an en dash or U+2212
// before one; a sign after a number begins with its digits) or a date with a month's name
// first: its first bytes tell, so that a plain word ("Customer 1234") costs a few compares.
bool mayMeanANumberOrDate(std::string_view t) {
  switch (static_cast<unsigned char>(t.front())) {
    case '"':
    case '(':
    case '$':
    case 'I':
    case 'i':
    case 0xC2:  // the lead byte of the pound and yen signs
    case 0xE2:  // of the euro sign, the en dash and the minus sign
      return true;
    default: return beginsWithMonthName(t) || (t.size() > 3 && isCurrencyCode(t.substr(0, 3)));
  }
}

// One to three marks of punctuation alone: what some files write for a missing number ("?").
bool isMarkText(std::string_view t) {
  if (t.empty() || t.size() > 3) return false;
  for (const char c : t)
    if (!(c > ' ' && c < 0x7F) || readingDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')) return false;
  return true;
}

void noteMark(ColumnEvidence& e, std::string_view t, int32_t line) {
  noteNoDate(e, t, line, kNoDateEitherOrder);
  if (!isMarkText(t)) return e.firstNotNumber.note(t, line);
  if (e.marks == 0 && e.markText.empty()) e.markText.assign(t), e.markLine = line;
  if (t == e.markText) ++e.marks;
  else ++e.otherMarks;
}

// A number in double quotes: the ways its text without them reads.
void noteQuotedNumber(ColumnEvidence& e, std::string_view t) {
  const std::string_view inner = trimBlanks(t.substr(1, t.size() - 2));
  const NumberShape shape = isInfinityText(inner) ? NumberShape{kReadsEveryWay} : numberShape(inner);
  for (int k = 0; k < kReadingWays; ++k)
    if (shape.reads & (1 << k)) ++e.quotedNumbers[k];
  if (shape.blanks && !shape.comma) ++e.quotedBlankWholes;
  ++e.quotedAny;
}

// A text that is no number read with "." and no date read: an infinity, a number or date in a
// notation not read, a text that looks like a date of a form not read, or none of these. Decimal
// commas count as a notation here; the file's delimiter decides at the end (unreadNumbersOfCounts).
void noteNotRead(ColumnEvidence& e, std::string_view t, int32_t line) {
  if (isInfinityText(t)) {
    ++e.readTexts;
    ++e.infinities;
    return;
  }
  if (const std::optional<UnreadNumberText> unread = unreadNotationOf(t, true)) {
    ++e.unreadTexts;
    e.firstUnread.note(t, line);
    if (unread->notations & (kUnitNotation | kComparisonNotation)) noteUnreadDistinct(e, t);
    if (unread->notations != kDecimalCommaNotation) e.firstUnreadOther.note(t, line);
    if ((unread->notations & kQuotedNotation) && !unread->date) noteQuotedNumber(e, t);
  }
  // A date in quotes looks like one as much as without them: R's write.csv quotes every text.
  const std::string_view bare =
      t.size() >= 2 && t.front() == '"' && t.back() == '"' ? trimBlanks(t.substr(1, t.size() - 2)) : t;
  if (looksLikeDate(bare)) {
    ++e.dateLike;
    bool time = false;
    if (e.firstUnreadDate.line == 0 && m001GetStdDate(bare, DateOrder::MonthFirst, time).empty() &&
        m001GetStdDate(bare, DateOrder::DayFirst, time).empty() && m001GetStdDate(bare, DateOrder::YearFirst, time).empty())
      e.firstUnreadDate.note(t, line);
  }
}

// What a text's first byte tells of it: nothing yet (a digit, a sign, a point or a comma begin
// a number or a date), that it may count neither way (NA and its kin, ".", "-", "#N/A"; "-" and
// "." begin numbers too), or that it is a word, which only a few first bytes may still make a
// number or a date in a notation not read (mayMeanANumberOrDate), or a plain word, which none
// can (most texts of a text column: "Customer 1234"). A capital may begin a currency code
// ("EUR 12,50") where two more capitals follow it; punctuation may be a missing number's mark.
enum class FirstByte : uint8_t { Number, MaybeNeither, NeitherAndNumber, Word, PlainWord, Capital, Mark };

constexpr std::array<FirstByte, 256> kFirstBytes = [] {
  std::array<FirstByte, 256> kinds{};
  for (size_t b = 0; b < kinds.size(); ++b) {
    // mayMeanANumberOrDate's first bytes, and a month's first letter in either case.
    const bool mayMean = b == '"' || b == '(' || b == '$' || b == 'I' || b == 'i' || b == 0xC2 || b == 0xE2 ||
                         std::string_view("jfmasond").find(char(b | 0x20)) != std::string_view::npos;
    kinds[b] = mayMean ? FirstByte::Word : FirstByte::PlainWord;
  }
  for (char c = 'A'; c <= 'Z'; ++c)
    if (kinds[uint8_t(c)] == FirstByte::PlainWord) kinds[uint8_t(c)] = FirstByte::Capital;
  for (const char c : std::string_view("!%&'()*/:;<=>?@[\\]^_`{|}~"))
    if (kinds[uint8_t(c)] == FirstByte::PlainWord) kinds[uint8_t(c)] = FirstByte::Mark;
  for (char c = '0'; c <= '9'; ++c) kinds[uint8_t(c)] = FirstByte::Number;
  kinds[uint8_t('+')] = kinds[uint8_t(',')] = FirstByte::Number;
  kinds[uint8_t('N')] = kinds[uint8_t('n')] = kinds[uint8_t('#')] = FirstByte::MaybeNeither;
  kinds[uint8_t('.')] = kinds[uint8_t('-')] = FirstByte::NeitherAndNumber;
  return kinds;
}();

// A text that is a number read in one way at least: its counts, and whether it is a standard
// date or a number in a notation not read.
[[gnu::always_inline]] inline void noteNumberText(ColumnEvidence& e, std::string_view t, const NumberShape& shape,
                                                  int32_t line) {
  noteNumber(e, t, shape, line);
  int16_t standard = 0;
  if (t.size() == 8) m002CheckForStdDate(t, standard);
  // A number is no date unless it is a standard date (yyyymmdd).
  if (standard == 1) {
    ++e.standardDates;
    e.firstStandardDate.note(t, line);
  } else if (e.noDatesNoted != kNoDateEitherOrder) [[unlikely]] noteNoDate(e, t, line, kNoDateEitherOrder);
  if (shape.reads & kReadsPoint) {
    ++e.readTexts;
    e.readPoints = e.readPoints || shape.point;
  } else if (shape.reads & kReadsComma) {
    // "1,5": a number only with "," as its decimal mark, a notation the column does not read.
    ++e.unreadTexts;
    e.firstUnread.note(t, line);
  } else if (shape.blanks) {
    // "18 061,58": read only where the file's decimal mark is the comma; a notation of its own
    // to a column read as text.
    ++e.unreadTexts;
    e.firstUnread.note(t, line);
    e.firstUnreadOther.note(t, line);
  }
}

// A text that begins like a number and is none: a date, or a text that is neither.
[[gnu::noinline]] void noteOtherText(ColumnEvidence& e, std::string_view t, int32_t line) {
  e.firstNotNumber.note(t, line);
  // noteDate notes a text it reads in no order or in one alone; a text that begins otherwise
  // than with a digit is no date.
  if (!readingDigit(t.front())) noteNoDate(e, t, line, kNoDateEitherOrder);
  else if (noteDate(e, t, line)) return;
  noteNotRead(e, t, line);
}

// yyyy-mm-dd in digits, as most date columns of a large file write their dates: no number (a
// "-" after a digit), no "/" and no ".", so a date year first or none at all.
bool isYearFirstDateForm(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
  for (const size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!readingDigit(t[i])) return false;
  return true;
}

// A date year first: it reads in both orders alike.
void countYearFirstDate(ColumnEvidence& e, std::string_view t) {
  ++e.monthFirstDates, ++e.dayFirstDates, ++e.yearFirstDates;
  noteDateRead(e, t);
}

// A text of that form: a date read in both orders alike, or a text no date read.
void noteYearFirstDate(ColumnEvidence& e, std::string_view t, int32_t line) {
  if (!readImportDate(t, DateOrder::MonthFirst)) {
    noteNoDate(e, t, line, kNoDateEitherOrder);
    return noteNotRead(e, t, line);
  }
  countYearFirstDate(e, t);
}

// A text that begins otherwise than a plain word.
[[gnu::noinline]] void noteTextBeyondAWord(ColumnEvidence& e, std::string_view t, FirstByte first, int32_t line) {
  // A database's \N begins with a mark.
  if (first == FirstByte::MaybeNeither || first == FirstByte::NeitherAndNumber ||
      (first == FirstByte::Mark && t.front() == '\\')) {
    if (countsNeitherWay(t)) {
      ++e.neither;
      // Most columns write one such text: one compare for each.
      if (auto it = std::find_if(e.neitherTexts.begin(), e.neitherTexts.end(), [&](const ValueCount& v) { return v.first == t; });
          it != e.neitherTexts.end())
        ++it->count;
      else if (e.neitherTexts.size() < kCategoryTexts)
        e.neitherTexts.push_back({0, 1, line, line, std::string(t)});
      return e.firstNeither.note(t, line);
    }
  }
  ++e.texts;
  if (e.firstValueLine == 0) e.firstValueLine = line;
  if (first == FirstByte::Word && t.front() == '"' && t.size() >= 2 && t.back() == '"') {
    ++e.quotedTexts;
    e.firstQuotedText.note(t, line);
  }
  // A character a cube has no byte for begins it ("<U+2212>3.5"), or a comparison mark ("<0.5",
  // "~5", as a laboratory writes a value below its limit): it may still be a number.
  if (first == FirstByte::Mark) {
    if (isMarkText(t) || (t.front() != '<' && t.front() != '>' && t.front() != '~')) return noteMark(e, t, line);
    e.firstNotNumber.note(t, line);
    noteNoDate(e, t, line, kNoDateEitherOrder);
    return noteNotRead(e, t, line);
  }
  // A mark in double quotes ("?"), as pandas quotes its na_rep where it quotes what is no number:
  // a mark of its own, the quotes kept being part of it.
  if (first == FirstByte::Word && t.size() >= 3 && t.front() == '"' && t.back() == '"' &&
      isMarkText(t.substr(1, t.size() - 2)))
    return noteMark(e, t, line);
  // A date with its time after a blank in double quotes, as sqlite3 quotes a text that holds a
  // blank among bare days: the day its bare twins are (readImportDate reads it so).
  if (first == FirstByte::Word && t.size() > 3 && t.front() == '"' && readingDigit(t[1]) &&
      t.find(' ') != std::string_view::npos) [[unlikely]] {
    e.firstNotNumber.note(t, line);
    if (noteDate(e, t, line)) return;
  }
  if (first == FirstByte::Word || first == FirstByte::MaybeNeither) {
    if (e.firstNotNumber.line == 0 && !isInfinityText(t)) e.firstNotNumber.note(t, line);
    noteNoDate(e, t, line, kNoDateEitherOrder);
    // Most texts of a text column begin with a letter: no number and no date of the forms read.
    if (mayMeanANumberOrDate(t)) noteNotRead(e, t, line);
    return;
  }
  if (isYearFirstDateForm(t)) {
    e.firstNotNumber.note(t, line);
    return noteYearFirstDate(e, t, line);
  }
  if (const NumberShape shape = numberShape(t); shape.reads != 0) return noteNumberText(e, t, shape, line);
  noteOtherText(e, t, line);
}

// `t` is a field's text without the blanks at its ends. The common texts of a large file (a
// word, a plain decimal, a yyyy-mm-dd date) take a few compares and a pass over their bytes; a
// plain word its first byte alone.
[[gnu::always_inline]] inline void noteTrimmedText(ColumnEvidence& e, std::string_view t, int32_t line) {
  if (t.empty()) return;
  FirstByte first = kFirstBytes[static_cast<unsigned char>(t.front())];
  // A capital is a plain word's unless two capitals and more follow it.
  if (first == FirstByte::Capital)
    first = t.size() > 3 && unsigned(t[1] - 'A') < 26 && unsigned(t[2] - 'A') < 26 ? FirstByte::Word : FirstByte::PlainWord;
  if (first != FirstByte::PlainWord) return noteTextBeyondAWord(e, t, first, line);
  ++e.texts;
  if (!e.plainWordNoted) [[unlikely]] {
    // A column's first value is its first text that is no number, or came before it.
    if (e.firstNotNumber.line == 0) {
      if (e.firstValueLine == 0) e.firstValueLine = line;
      e.firstNotNumber.note(t, line);
    }
    noteNoDate(e, t, line, kNoDateEitherOrder);
    e.plainWordNoted = true;
  }
}

// The labels of fields with blanks at their ends a column keeps apart: a column of numbers
// written so (", 1.5") would keep every number otherwise.
constexpr size_t kMostTrimmedLabels = 65536;

// A text without blanks at its ends that a field with them became too: `before` is the evidence
// of the lines before this part's.
[[gnu::noinline]] void notePlainLabel(ColumnEvidence& e, const ColumnEvidence* before, std::string_view t) {
  if (auto it = e.trimmed.labels.find(t); it != e.trimmed.labels.end()) it->second.plain = true;
  else if (before && before->trimmed.labels.contains(t)) e.trimmed.labels.emplace(std::string(t), TrimmedLabel{}).first->second.plain = true;
}

[[gnu::noinline]] void noteTrimmedField(ColumnEvidence& e, std::string_view t, std::string_view field, int32_t line) {
  if (e.trimmed.labels.size() < kMostTrimmedLabels || e.trimmed.labels.contains(t)) e.trimmed.note(t, field, line);
}

// A bare field counted where it is a mark for a missing text (bareMissingMarkOf).
bool noteBareMark(ColumnEvidence& e, std::string_view trimmed, int32_t line) {
  switch (bareMissingMarkOf(trimmed)) {
    case BareMark::None: return false;
    case BareMark::NA: if (e.bareNa++ == 0) e.firstBareNaLine = line; return true;
    case BareMark::Null: if (e.bareNull++ == 0) e.firstBareNullLine = line; return true;
    case BareMark::BackslashN:
      if (e.backslashN++ == 0) e.firstBackslashNLine = line;
      e.naWriting.missingOtherwise = true;
      return true;
  }
  return false;
}

// A text of a column whose texts so far are a few marks of punctuation alone: a strand's "+" and
// "-" keep their "-" where the number columns write "-" for a missing value (isOneOfFewSymbols).
void noteSymbolText(ColumnEvidence& e, std::string_view t) {
  if (std::find(e.symbols.begin(), e.symbols.end(), t) != e.symbols.end()) return;
  const bool symbol = t.size() <= 3 && std::all_of(t.begin(), t.end(), [](char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; });
  if (!symbol || e.symbols.size() == 4) {
    e.symbolsOnly = false;
    e.symbols.clear();
    return;
  }
  e.symbols.emplace_back(t);
}

// A field noted for what a bare NA of its column is, `quoted` where the file writes it in quotes.
// Whether it is a bare NA.
bool noteNaWriting(ColumnEvidence& e, std::string_view field, bool quoted, int32_t line) {
  // Every field is looked at, for a bare NA may stand on any line: most columns tell all the
  // writing may after a field or two, and from then on cost a few tests a field.
  BareNaWriting& writing = e.naWriting;
  const std::string_view t = trimBlanks(field);
  if (t.empty()) {
    writing.missingOtherwise = true;
    return false;
  }
  // "NA" is the one mark of two characters that begins with "N".
  if (!quoted && noteBareMark(e, t, line)) return t.size() == 2 && t[0] == 'N';
  const bool spelling =
      !quoted && t.size() <= 4 && (t[0] == 'n' || t[0] == 'N' || t[0] == '#') && isWriterMissingSpelling(t);
  if (spelling) [[unlikely]]
    countTextMark(e.bareSpellings, 0, line, t);
  else if (!quoted)
    e.bareOtherTexts = true;
  if (!e.otherThanLogicals) [[unlikely]]
    e.otherThanLogicals = !spelling && !isLogicalText(t);
  if (e.symbolsOnly) [[unlikely]]
    noteSymbolText(e, t);
  if (t == ".") [[unlikely]] writing.missingOtherwise = true;
  if (quoted && isQuotedNaText(t)) [[unlikely]] {
    writing.quotedNa = writing.quotedNa || t.size() == 2;
    if (e.quotedNa++ == 0) e.firstQuotedNa.note(t, line);
  }
  const bool known = (quoted ? writing.quotedTexts : writing.bareTexts) && writing.otherTexts && writing.nonCodes;
  if (!known) [[unlikely]] writing.note(t, quoted);
  return false;
}

// A line's fields noted so; `quoted`, one flag a field, empty for a line without quotes.
void noteNaWritings(std::vector<ColumnEvidence>& evidence, const std::vector<std::string_view>& fields,
                    const std::vector<uint8_t>& quoted, int32_t line) {
  const size_t n = std::min(fields.size(), evidence.size());
  int32_t bareNa = 0;
  for (size_t k = 0; k < n; ++k) bareNa += noteNaWriting(evidence[k], fields[k], k < quoted.size() && quoted[k] != 0, line);
  // NA on a line that writes NA in another column too is the writer's missing value beside it.
  if (bareNa >= 2) [[unlikely]]
    for (size_t k = 0; k < n; ++k)
      if (!(k < quoted.size() && quoted[k] != 0) && bareMissingMarkOf(trimBlanks(fields[k])) == BareMark::NA)
        ++evidence[k].bareNaBesideNa;
}

void noteText(ColumnEvidence& e, std::string_view field, int32_t line, const ColumnEvidence* before = nullptr) {
  const std::string_view t = trimBlanks(field);
  if (!t.empty()) [[likely]] {
    if (t.size() != field.size()) [[unlikely]]
      noteTrimmedField(e, t, field, line);
    else if (!e.trimmed.labels.empty() || (before && !before->trimmed.labels.empty())) [[unlikely]]
      notePlainLabel(e, before, t);
  }
  noteTrimmedText(e, t, line);
}

// The ways of reading numbers that a file's delimiter allows: a file split by "," or "|" never
// writes a decimal comma outside quotes.
bool readingAllowed(int reading, bool commasAllowed) { return commasAllowed || kMarksOfReading[reading].decimal == '.'; }

// The ways that read most of a column's numbers: of those with "." as the decimal mark, and of
// those with ",". A column of numbers proves its file's marks when one side reads more of them
// than the other ("0,5", "0,500", "1.234,5" only with ","; "0.5", "1,234.5" only with ".").
struct SidesOfColumn {
  int32_t point = 0;
  int32_t comma = 0;
};
SidesOfColumn sidesOfColumn(const ColumnEvidence& e, bool commasAllowed) {
  SidesOfColumn sides{std::max(e.numbers[0], e.numbers[2]), 0};
  // Grouped by blanks without a decimal comma ("1 234"), a number proves no decimal mark.
  if (commasAllowed) sides.comma = std::max({e.numbers[1], e.numbers[3], e.numbers[kBlankWay] - e.blankWholes});
  return sides;
}

// The column's numbers with those it writes in double quotes (while Remove Quotes keeps them),
// as if their quotes were gone.
ColumnEvidence numbersWithQuoted(const ColumnEvidence& e) {
  ColumnEvidence unquoted;
  for (int k = 0; k < kReadingWays; ++k) unquoted.numbers[k] = e.numbers[k] + e.quotedNumbers[k];
  unquoted.blankWholes = e.blankWholes + e.quotedBlankWholes;
  unquoted.texts = e.texts;
  return unquoted;
}

// The way a column's numbers are read: the one that reads most of them, so that one number
// written otherwise (a "1.5" among decimal commas) is no number of its column and changes
// nothing else; where ways read as many, the file's (its decimal mark `fileDecimal`) first, and
// of those the one without a grouping mark. `byFile` is set when a way of the other decimal
// mark read as many: the file's marks decided the column.
int readingOfColumn(const ColumnEvidence& e, bool commasAllowed, char fileDecimal, bool& byFile) {
  byFile = false;
  // A column whose numbers write no mark reads alike every way: plainly.
  if (e.pointTexts + e.commaTexts + e.bothTexts + e.blankTexts == 0) return 0;
  // Blanks between groups are read beside a decimal comma, in a file whose decimal mark it is.
  static constexpr int kPointFirst[kReadingWays] = {0, 2, 1, 3, kBlankWay};
  static constexpr int kCommaFirst[kReadingWays] = {1, 3, kBlankWay, 0, 2};
  const int* const order = fileDecimal == ',' ? kCommaFirst : kPointFirst;
  int best = order[0];
  for (int i = 1; i < kReadingWays; ++i)
    if (const int k = order[i]; readingAllowed(k, commasAllowed) && (k != kBlankWay || fileDecimal == ',') &&
                                e.numbers[k] > e.numbers[best])
      best = k;
  const SidesOfColumn sides = sidesOfColumn(e, commasAllowed);
  // Blanks between groups are no mark the other side reads: the file's decimal mark chose them.
  byFile = commasAllowed && best != kBlankWay && sides.point == sides.comma && e.numbers[best] > 0;
  return best;
}

// The way a column's numbers would be read once Remove Quotes drops their quotes: the one that
// reads most of them, quoted and not.
int unquotedReadingOfColumn(const ColumnEvidence& e, bool commasAllowed, char fileDecimal) {
  ColumnEvidence unquoted = numbersWithQuoted(e);
  unquoted.commaTexts = 1;  // a mark is written: the ways are weighed
  // Without their quotes, the column's numbers may prove the file's decimal mark themselves
  // ("1 234,50" as a French save split by "," quotes it).
  const SidesOfColumn sides = sidesOfColumn(unquoted, commasAllowed);
  const char decimal = sides.comma > sides.point ? ',' : sides.point > sides.comma ? '.' : fileDecimal;
  bool byFile = false;
  return readingOfColumn(unquoted, commasAllowed, decimal, byFile);
}

// Whether ticking Remove Quotes reads every number the column writes in quotes: the way that
// would read most of its numbers, quoted and not, reads them all.
bool removeQuotesReadsEvery(const ColumnEvidence& e, bool commasAllowed, char fileDecimal) {
  return e.quotedNumbers[unquotedReadingOfColumn(e, commasAllowed, fileDecimal)] == e.quotedAny;
}

// The texts read as dates in `order`.
int32_t datesInOrder(const ColumnEvidence& e, DateOrder order) {
  switch (order) {
    case DateOrder::DayFirst: return e.dayFirstDates;
    case DateOrder::YearFirst: return e.yearFirstDates + e.slashYearFirstDates + e.shortYearFirst.count;
    default: return e.monthFirstDates;
  }
}

// `marks`: the texts of the column's missing mark, which count neither way.
int16_t typeOfColumn(const ColumnEvidence& e, int reading, DateOrder order, int32_t marks) {
  if (e.texts - marks <= 0) return kNumericType;
  const float n = float(e.texts - marks);
  // Inf and -Inf are numbers a cube holds as invalid: a column of them is one of numbers.
  const float numbers = float(e.numbers[reading] - e.standardDates + e.infinities);
  const float dates = float(e.standardDates);
  // Days written yyyymmdd are numbers too: they make a column of dates only where they are most
  // of its texts, and a column whose numbers are most of its texts, days among them, is Numeric.
  // A tie of days and other numbers is so a measure (said), never a dimension of number labels.
  if (dates / n > 0.5f) return kDateType;
  if ((numbers + dates) / n > 0.5f) return kNumericType;
  return float(datesInOrder(e, order)) / n > 0.5f ? kDateType : kCharacterType;
}

const ColumnReading kPlainColumn{};

// The evidence of a later part of the file added to that of the lines before it: counts add up,
// and a first example is the earlier part's where it has one.
void addEvidence(ColumnEvidence& to, const ColumnEvidence& later) {
  // A plain decimal counts as noteTrimmedText counts it: a whole number in every way; one with a
  // point in the point's ways, and where the point could group, in the grouping point's too.
  const PlainDecimalCounts& plain = later.plain;
  const int32_t wholes = plain.wholes;
  const int32_t points = plain.points;
  to.texts += wholes + points;
  for (int k = 0; k < kReadingWays; ++k) to.numbers[k] += wholes;
  to.numbers[0] += points;
  to.numbers[2] += points;
  to.numbers[3] += plain.pointsEither;
  to.pointTexts += points;
  to.pointEither += plain.pointsEither;
  to.readTexts += wholes + points;
  to.readPoints = to.readPoints || points > 0;
  // Its first line and first point are the earlier of those counted and of those noted.
  const auto earlier = [](int32_t a, int32_t b) { return a == 0 ? b : b == 0 ? a : std::min(a, b); };
  const int32_t laterFirstValueLine = earlier(later.firstValueLine, plain.firstLine);
  const auto earlierText = [](const FirstText& noted, const std::string& counted, int32_t countedLine) {
    if (countedLine != 0 && (noted.line == 0 || countedLine < noted.line)) return FirstText{counted, countedLine};
    return noted;
  };
  const FirstText laterFirstPoint = earlierText(later.firstPoint, plain.firstPoint, plain.firstPointLine);
  // A plain decimal with a point is no number with a decimal comma, nor, where its point cannot
  // group, with a grouping point: the first of them is known where it is the first point. (The
  // build counts them without their texts, every measure field of a large file passing there;
  // it says the numbers its marks do not read itself, as it converts them.)
  FirstText laterNotRead[kReadingWays] = {later.notRead[0], later.notRead[1], later.notRead[2], later.notRead[3],
                                          later.notRead[4]};
  laterNotRead[1] = earlierText(laterNotRead[1], plain.firstPoint, plain.firstPointLine);
  laterNotRead[kBlankWay] = earlierText(laterNotRead[kBlankWay], plain.firstPoint, plain.firstPointLine);
  if (plain.points > plain.pointsEither && !markCouldBeEither(plain.firstPoint, '.'))
    laterNotRead[3] = earlierText(laterNotRead[3], plain.firstPoint, plain.firstPointLine);
  to.anyNumbers += wholes + points + later.anyNumbers;
  for (int k = 0; k < kReadingWays; ++k) to.notRead[k].addLater(laterNotRead[k]);
  to.notReadNoted |= later.notReadNoted;
  to.texts += later.texts;
  for (int k = 0; k < kReadingWays; ++k) to.numbers[k] += later.numbers[k];
  to.standardDates += later.standardDates;
  to.firstStandardDate.addLater(later.firstStandardDate);
  if (to.zeroBytes == 0) to.firstZeroByteLine = later.firstZeroByteLine;
  to.codedTexts += later.codedTexts;
  to.firstCodedText.addLater(later.firstCodedText);
  to.zeroBytes += later.zeroBytes;
  to.monthFirstDates += later.monthFirstDates;
  to.dayFirstDates += later.dayFirstDates;
  to.yearFirstDates += later.yearFirstDates;
  to.pointTexts += later.pointTexts;
  to.commaTexts += later.commaTexts;
  to.bothTexts += later.bothTexts;
  to.pointEither += later.pointEither;
  to.commaEither += later.commaEither;
  to.blankTexts += later.blankTexts;
  to.blankWholes += later.blankWholes;
  to.firstBlanks.addLater(later.firstBlanks);
  to.firstIndian.addLater(later.firstIndian);
  to.monthFirstOnly += later.monthFirstOnly;
  to.dayFirstOnly += later.dayFirstOnly;
  to.monthFirst.addLater(later.monthFirst);
  to.firstPoint.addLater(laterFirstPoint);
  to.firstComma.addLater(later.firstComma);
  to.dayFirst.addLater(later.dayFirst);
  if (to.eitherWay == 0 && later.eitherWay > 0)
    to.eitherWayText = later.eitherWayText, to.eitherWayDate = later.eitherWayDate;
  to.eitherWay += later.eitherWay;
  to.twoDigit.addLater(later.twoDigit);
  to.shortYearFirst.addLater(later.shortYearFirst);
  to.yearFirstOnly += later.yearFirstOnly;
  to.yearFirst.addLater(later.yearFirst);
  to.notYearFirst += later.notYearFirst;
  to.slashYearFirstDates += later.slashYearFirstDates;
  to.shortBothWays += later.shortBothWays;
  to.shortFirstValues |= later.shortFirstValues;
  to.shortMiddleValues |= later.shortMiddleValues;
  to.shortLastValues |= later.shortLastValues;
  to.oneDigitFirsts += later.oneDigitFirsts;
  if (to.dateSeparator == 0) to.dateSeparator = later.dateSeparator;
  to.unpaddedDates = to.unpaddedDates || later.unpaddedDates;
  to.lastDateDigits |= later.lastDateDigits;
  if (to.firstValueLine == 0) to.firstValueLine = laterFirstValueLine;
  to.readTexts += later.readTexts;
  to.readPoints = to.readPoints || later.readPoints;
  to.firstUnread.addLater(later.firstUnread);
  to.firstUnreadOther.addLater(later.firstUnreadOther);
  to.unreadTexts += later.unreadTexts;
  for (int k = 0; k < kReadingWays; ++k) to.quotedNumbers[k] += later.quotedNumbers[k];
  to.quotedAny += later.quotedAny;
  to.quotedBlankWholes += later.quotedBlankWholes;
  to.quotedTexts += later.quotedTexts;
  to.firstQuotedText.addLater(later.firstQuotedText);
  to.dateLike += later.dateLike;
  to.firstUnreadDate.addLater(later.firstUnreadDate);
  to.infinities += later.infinities;
  to.neither += later.neither;
  to.firstNeither.addLater(later.firstNeither);
  for (const ValueCount& v : later.neitherTexts) {
    auto it = std::find_if(to.neitherTexts.begin(), to.neitherTexts.end(), [&](const ValueCount& u) { return u.first == v.first; });
    if (it != to.neitherTexts.end()) it->count += v.count;
    else if (to.neitherTexts.size() < kCategoryTexts) to.neitherTexts.push_back(v);
  }
  to.firstNotNumber.addLater(later.firstNotNumber);
  // A plain decimal is no date in either order: the first of those counted may come before the
  // first noted.
  for (int k = 0; k < 3; ++k) to.firstNoDate[k].addLater(earlierText(later.firstNoDate[k], plain.first, plain.firstLine));
  to.noDatesNoted |= later.noDatesNoted;
  to.plainWordNoted = to.plainWordNoted || later.plainWordNoted;
  if (later.marks > 0) {
    if (to.markText.empty()) to.markText = later.markText, to.marks = later.marks, to.markLine = later.markLine;
    else if (to.markText == later.markText) to.marks += later.marks;
    else to.otherMarks += later.marks;
  }
  to.otherMarks += later.otherMarks;
  if (!later.trimmed.labels.empty()) to.trimmed.add(later.trimmed);
  if (to.bareNa == 0) to.firstBareNaLine = later.firstBareNaLine;
  to.bareNa += later.bareNa;
  to.naWriting.add(later.naWriting);
  to.quotedNa += later.quotedNa;
  to.bareNaBesideNa += later.bareNaBesideNa;
  to.firstQuotedNa.addLater(later.firstQuotedNa);
  if (to.bareNull == 0) to.firstBareNullLine = later.firstBareNullLine;
  to.bareNull += later.bareNull;
  if (to.backslashN == 0) to.firstBackslashNLine = later.firstBackslashNLine;
  to.backslashN += later.backslashN;
  for (const ValueCount& v : later.bareSpellings) {
    auto it = std::find_if(to.bareSpellings.begin(), to.bareSpellings.end(), [&](const ValueCount& u) { return u.first == v.first; });
    if (it == to.bareSpellings.end()) to.bareSpellings.push_back(v);
    else it->count += v.count;
  }
  if (!later.symbolsOnly) to.symbolsOnly = false, to.symbols.clear();
  to.bareOtherTexts = to.bareOtherTexts || later.bareOtherTexts;
  to.otherThanLogicals = to.otherThanLogicals || later.otherThanLogicals;
  for (const std::string& t : later.symbols)
    if (to.symbolsOnly) noteSymbolText(to, t);
  if (to.longerLines == 0) to.firstLongerLine = later.firstLongerLine;
  to.longerLines += later.longerLines;
  to.unreadManyDistinct = to.unreadManyDistinct || later.unreadManyDistinct;
  for (const std::string& t : later.unreadDistinct) noteUnreadDistinct(to, t);
  if (to.unreadManyDistinct) to.unreadDistinct.clear();
}

// How the lines of one reading are split: handed to each part of the read as a value.
struct LineSplitting {
  char delimiter = ',';
  bool removeQuotes = false;
  QuoteEscape escape = QuoteEscape::Doubled;
  PlainLineBytes plain;
  FileEncoding encoding = FileEncoding::Utf8;  // what the lines beyond ASCII are read as
  bool passOverBangLines = false;  // a line that begins with "!" is no record (isBangLine)
  const MissingMarksChoice* missing = nullptr;  // given marks: a field so written is read as empty
};

// A field written as a mark the user gave is read as an empty one, as the build reads it.
void emptyListedMarks(std::vector<std::string_view>& fields, const MissingMarksChoice& missing) {
  for (std::string_view& field : fields)
    if (!field.empty() && missing.lists(trimBlanks(field))) field = {};
}

// The fields of a data line that hold a zero byte, counted by column before it is read as "?":
// a refusal names them, as the build does.
void noteZeroBytes(std::vector<ColumnEvidence>& evidence, std::string_view bytes, int32_t number,
                   const LineSplitting& splitting) {
  if (!std::memchr(bytes.data(), 0, bytes.size())) return;
  std::string copy(bytes);
  std::vector<std::string_view> fields;
  splitDelimitedLine(copy, splitting.delimiter, splitting.removeQuotes, splitting.escape, fields);
  for (size_t k = 0; k < fields.size() && k < evidence.size(); ++k)
    if (fields[k].find('\0') != std::string_view::npos && evidence[k].zeroBytes++ == 0) evidence[k].firstZeroByteLine = number;
}

// The fields of a line whose characters became codes ("<U+6771>"), counted by column as the
// build counts a text dimension's; a column's first with its text as the file writes it, from
// `bytes` split once more, for a first only.
void noteCodedFields(std::vector<ColumnEvidence>& evidence, const std::vector<std::string_view>& fields,
                     std::string_view bytes, int32_t number, const LineSplitting& splitting) {
  std::string copy;
  std::vector<std::string_view> written;
  const size_t n = std::min(fields.size(), evidence.size());
  for (size_t k = 0; k < n; ++k) {
    if (fields[k].find("<U+") == std::string_view::npos) continue;
    ColumnEvidence& e = evidence[k];
    ++e.codedTexts;
    if (e.firstCodedText.line != 0) continue;
    if (written.empty()) {
      copy.assign(bytes);
      splitDelimitedLine(copy, splitting.delimiter, splitting.removeQuotes, splitting.escape, written);
    }
    if (k < written.size()) e.firstCodedText.note(trimBlanks(written[k]), number);
  }
}

// The columns' evidence made room for the names blocks added after line 1's (`names` of them).
void growForAddedNames(std::vector<ColumnEvidence>& evidence, std::vector<ColumnEvidence>& headerEvidence, size_t names,
                       const NameBlockState& state) {
  const size_t columns = firstAddedColumn(state, names) + state.added.size();
  if (evidence.size() < columns) evidence.resize(columns);
  if (headerEvidence.size() < columns) headerEvidence.resize(columns);
}

// Whether the data line `bytes` starts a block of names (name_blocks.h), its fields split as the
// reading splits them; each line, read in the order of the file, moves `state` on.
bool nameBlockStep(NameBlockState& state, std::string_view bytes, const std::vector<std::string>& names,
                   const LineSplitting& splitting) {
  std::string line;
  std::vector<std::string_view> fields;
  return nameBlockLineStep(state, bytes, names, splitting.encoding, splitting.delimiter, splitting.removeQuotes,
                           splitting.escape, line, fields);
}

// A data line's fields noted into `evidence`, its bytes beyond ASCII into `tally`; `scratch` and
// `fields` are the part's own buffers. Under a block of names (`columns` not empty) its fields
// are noted in line 1's columns of their names.
void noteLine(std::vector<ColumnEvidence>& evidence, const std::vector<ColumnEvidence>& before, EncodingTally& tally,
              LineOneEvidence& lineOne, std::string_view line, int32_t number, const LineSplitting& splitting,
              std::string& scratch, std::vector<std::string_view>& fields, std::vector<uint8_t>& quoted,
              const NameBlockState& blocks) {
  if (line.empty() || (splitting.passOverBangLines && isBangLine(line))) return;
  // A line of plain bytes is split as it is read: nothing to decode, clean or unquote (the
  // general path gives it the same fields).
  LineDecoding how;
  std::string decoded;
  quoted.clear();
  if (!splitPlainLine(line, splitting.plain, fields)) {
    scratch.assign(line);
    noteZeroBytes(evidence, scratch, number, splitting);
    zeroBytesAsUnknown(scratch);
    std::string* text = &scratch;
    // Decoded apart: the bytes as written give a text kept as codes its first.
    if (!isAscii(scratch)) {
      tallyFileLine(tally, scratch, number, splitting.delimiter, splitting.removeQuotes, splitting.escape);
      decoded = textOfFileLine(scratch, splitting.encoding, how);
      text = &decoded;
    }
    splitDelimitedLine(*text, splitting.delimiter, splitting.removeQuotes, splitting.escape, fields, nullptr, &quoted);
  }
  size_t written = fields.size();
  if (!blocks.columns.empty() || (blocks.lineOne > 0 && blocks.lineOne < evidence.size())) [[unlikely]]
    written = fieldsByBlocks(fields, quoted, blocks, evidence.size());
  if (splitting.missing) [[unlikely]]
    emptyListedMarks(fields, *splitting.missing);
  const size_t n = std::min(fields.size(), evidence.size());
  noteLongerLine(evidence, written, number);
  for (size_t k = 0; k < n; ++k) noteText(evidence[k], fields[k], number, k < before.size() ? &before[k] : nullptr);
  noteNaWritings(evidence, fields, quoted, number);
  if (how.coded) noteCodedFields(evidence, fields, scratch, number, splitting);
  if (lineOne.active()) [[unlikely]] lineOne.note(fields.data(), fields.size(), &quoted);
}

// The sample's lines looked at once more for the texts without blanks at their ends that a
// field with them became, wherever they lie: the sample is read before the rest, one line after
// another, so a text there that comes before its first field with blanks is found here.
void notePlainLabelsOfSample(std::vector<ColumnEvidence>& evidence, const std::vector<std::string>& sampleLines,
                             const LineSplitting& splitting) {
  if (std::none_of(evidence.begin(), evidence.end(), [](const ColumnEvidence& e) { return !e.trimmed.labels.empty(); }))
    return;
  std::string copy;
  std::vector<std::string_view> fields;
  for (size_t i = 1; i < sampleLines.size(); ++i) {
    copy = sampleLines[i];
    splitDelimitedLine(copy, splitting.delimiter, splitting.removeQuotes, splitting.escape, fields);
    for (size_t k = 0; k < fields.size() && k < evidence.size(); ++k) {
      if (evidence[k].trimmed.labels.empty() || fields[k].empty() || fields[k].front() == ' ' || fields[k].back() == ' ')
        continue;
      if (auto it = evidence[k].trimmed.labels.find(fields[k]); it != evidence[k].trimmed.labels.end()) it->second.plain = true;
    }
  }
}

}  // namespace

bool countsNeitherWay(std::string_view text) {
  const std::string_view t = trimBlanks(text);
  return t.empty() || t == "." || t == "-" || isMissingNumberText(t);
}

size_t groupingMarkAt(std::string_view t, size_t i, char grouping) {
  if (grouping == kBlankGrouping) return groupingBlankAt(t, i);
  return i < t.size() && t[i] == grouping ? 1 : 0;
}

void ungroupedNumberText(std::string_view t, char grouping, std::string& out) {
  out.clear();
  for (size_t i = 0; i < t.size();) {
    if (const size_t mark = groupingMarkAt(t, i, grouping); mark != 0) {
      i += mark;
      continue;
    }
    out.push_back(t[i++]);
  }
}

bool isNumberWithMarks(std::string_view text, NumberMarks marks) {
  return matchesMarkedNumber(trimBlanks(text), marks);
}

std::optional<double> parseNumberWithMarks(std::string_view text, NumberMarks marks) {
  if (marks.grouping == 0) return parseImportDouble(text, marks.decimal);
  const std::string_view t = trimBlanks(text);
  // Most numbers of a grouped column are below 1,000: read at once, as an ungrouped one is.
  if (double plain = 0; readPlainDecimal(t, marks.decimal, plain)) return plain;
  if (!matchesMarkedNumber(t, marks)) return std::nullopt;
  // The digits without the marks, on the stack: every measure field of a grouped column passes
  // here. A longer text is no number a cube holds but as the invalid marker: read off the stack.
  if (t.size() > 64) {
    std::string all;
    ungroupedNumberText(t, marks.grouping, all);
    return parseImportDouble(all, marks.decimal);
  }
  char bare[64];
  size_t n = 0;
  for (size_t i = 0; i < t.size();) {
    if (const size_t mark = groupingMarkAt(t, i, marks.grouping); mark != 0) {
      i += mark;
      continue;
    }
    bare[n++] = t[i++];
  }
  return parseImportDouble(std::string_view(bare, n), marks.decimal);
}

std::string dateInWords(std::string_view standardDate) {
  static const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
  if (standardDate.size() != 8) return std::string(standardDate);
  const int month = (standardDate[4] - '0') * 10 + (standardDate[5] - '0');
  const int day = (standardDate[6] - '0') * 10 + (standardDate[7] - '0');
  if (month < 1 || month > 12) return std::string(standardDate);
  std::string year(standardDate.substr(0, 4));
  while (year.size() > 1 && year.front() == '0') year.erase(0, 1);
  return std::to_string(day) + " " + kMonths[month - 1] + " " + year;
}

size_t fieldsOutsideQuotes(std::string_view line, char delimiter, QuoteEscape escape) {
  size_t fields = 1;
  bool quoted = false;
  size_t opened = 0;
  BackslashQuoteLook look;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      if (quoted && escape == QuoteEscape::BackslashPairs && escapedByBackslashPairs(line, i, opened + 1)) continue;
      if (quoted && escape == QuoteEscape::Backslash && line[i - 1] == '\\' && i - 1 > opened &&
          backslashQuoteAt(line, i, delimiter, look) == BackslashQuote::Quote)
        continue;
      quoted = !quoted;
      opened = i;
    } else if (c == delimiter && !quoted) {
      ++fields;
    }
  }
  return fields;
}

namespace {
// Whether the first line holds no tab and every other line that is not blank splits at its tabs
// into exactly two fields, two lines at least (records at the tab, quoted texts over lines one).
bool oneNameOverRowNamesByTab(const std::vector<std::string_view>& lines) {
  JoinedRecords records;
  const QuoteEscape escape = backslashQuotesOfLines(lines, 1, '\t').escape();
  joinRecords(lines.data(), lines.size(), '\t', escape, records);
  if (records.texts.empty() || trimBlanks(records.texts.front()).empty() ||
      fieldsOutsideQuotes(records.texts.front(), '\t', escape) != 1)
    return false;
  int32_t pairs = 0;
  for (size_t i = 1; i < records.texts.size(); ++i) {
    if (trimBlanks(records.texts[i]).empty()) continue;
    if (fieldsOutsideQuotes(records.texts[i], '\t', escape) != 2) return false;
    ++pairs;
  }
  return pairs >= 2;
}

// Whether the lines are one column of numbers written with a decimal comma under a header of one
// name: every comma of the lines outside quotes a number's decimal mark ("weight" over 7,4 and
// 9,20212765957447), as data.table's fwrite(dec = ","), readr's write_csv2, write.csv2 and a
// spreadsheet in a decimal-comma setting write a single column, which holds no ";" to split.
// Lines without a comma (a whole number, NA, an empty field) tell nothing either way. R's row
// names 1, 2, 3, ... before a whole number on every line are a column of their own, no decimals.
bool oneNameOverDecimalCommas(const std::vector<std::string_view>& lines) {
  if (lines.empty() || trimBlanks(lines.front()).empty() || fieldsOutsideQuotes(lines.front(), ',') != 1) return false;
  int32_t records = 0;
  int32_t withComma = 0;
  bool countsUp = true;  // the digits before every line's comma are its record's number
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string_view t = trimBlanks(lines[i]);
    if (t.empty()) continue;
    ++records;
    const size_t fields = fieldsOutsideQuotes(t, ',');
    if (fields == 1) {
      countsUp = false;
      continue;
    }
    if (fields != 2 || !isNumberWithMarks(t, {',', 0})) return false;
    ++withComma;
    const std::string_view whole = t.substr(0, t.find(','));
    countsUp = countsUp && whole == std::to_string(records);
  }
  return withComma > 0 && !(countsUp && records >= 2);
}
}  // namespace

// The first line (0-based) of lines every one of which, blank ones aside, holds one comma and
// digits alone on both sides of it, two lines at least; nothing where the digits before the comma
// count the lines up (R's row names before a whole number), or the lines are otherwise.
std::optional<size_t> commaBetweenDigitsOnEveryLine(const std::vector<std::string>& lines) {
  std::optional<size_t> first;
  int32_t records = 0;
  bool countsUp = true;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view t = trimBlanks(lines[i]);
    if (t.empty()) continue;
    const size_t comma = t.find(',');
    const auto digits = [](std::string_view d) {
      return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (comma == std::string_view::npos || !digits(t.substr(0, comma)) || !digits(t.substr(comma + 1))) return std::nullopt;
    if (!first) first = i;
    ++records;
    countsUp = countsUp && t.substr(0, comma) == std::to_string(records);
  }
  if (records < 2 || countsUp) return std::nullopt;
  return first;
}

bool linesAreOneColumnOfDecimalCommas(const std::vector<std::string>& lines) {
  return oneNameOverDecimalCommas(std::vector<std::string_view>(lines.begin(), lines.end()));
}

bool sampleIsOneColumnOfDecimalCommas() {
  if (gSampleNamedDelimiter >= 0 || (gDelimiterChoice != 1 && gDelimiterChoice != 2)) return false;
  std::vector<std::string_view> lines;
  for (int16_t i = sampleCommentLines(); i < gSampleLineCount; ++i) lines.push_back(gSampleLines(i));
  return oneNameOverDecimalCommas(lines);
}

DelimiterGuess guessDelimiterOfLines(const std::vector<std::string>& lines) {
  DelimiterGuess guess;
  if (lines.empty()) return guess;
  constexpr int16_t kOrder[4] = {2, 3, 1, 0};
  int16_t best = -1;
  int32_t bestScore = -1;
  int16_t headerSplitter = -1;
  std::vector<int16_t> present;
  // Each mark is judged on the records it makes: a quoted text over lines is one field of one
  // record, whose lines no mark splits alike.
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  JoinedRecords records;
  for (const int16_t choice : kOrder) {
    const char delimiter = delimiterOfChoice(choice);
    // The escape of quotes as the lines show it split at this mark: R's "said \"red, blue\""
    // holds its comma where \" is a quote.
    const QuoteEscape escape = backslashQuotesOfLines(views, 1, delimiter).escape();
    joinRecords(views.data(), views.size(), delimiter, escape, records);
    const size_t header = fieldsOutsideQuotes(records.texts.front(), delimiter, escape);
    int32_t dataLines = 0;
    int32_t split = 0;
    int32_t alike = 0;
    for (size_t i = 1; i < records.texts.size(); ++i) {
      if (trimBlanks(records.texts[i]).empty()) continue;
      const size_t fields = fieldsOutsideQuotes(records.texts[i], delimiter, escape);
      ++dataLines;
      if (fields > 1) ++split;
      if (fields == header || fields == header + 1) ++alike;
    }
    // A candidate is one that splits the header: a delimiter in some data lines alone (a "|" in
    // a name of a tab file) is part of their texts.
    if (header < 2) continue;
    present.push_back(choice);
    if (headerSplitter < 0) headerSplitter = choice;
    if (dataLines > 0 && split * 2 <= dataLines) continue;
    if (alike > bestScore) best = choice, bestScore = alike;
  }
  // A header of one name that no mark splits, over lines that a tab splits into two fields each:
  // R's write.table(sep = "\t") of one column with its row names (a named vector, a gene list),
  // which the row names' reading takes apart as R's read.delim does.
  if (best < 0 && headerSplitter < 0 && oneNameOverRowNamesByTab(views)) best = 2;
  // A header of one name over lines whose one comma is a number's decimal mark: one column of
  // decimal commas, split as a ";" file, which no line splits, so that its commas stay marks.
  if (best < 0 && headerSplitter < 0 && oneNameOverDecimalCommas(views)) best = 1;
  guess.choice = best >= 0 ? best : headerSplitter >= 0 ? headerSplitter : 0;
  guess.present = std::move(present);
  return guess;
}

KeptQuotes FileReading::keptQuotes() const {
  if (everyFieldQuoted) return {};
  if (firstQuotedName.column > 0 && !noNames) return firstQuotedName;
  // Names written bare, or none: the first text of a text column in double quotes, by line and
  // then by column, as pandas, Python's csv module and a spreadsheet's save quote a text that
  // holds the delimiter ("Korea, Rep." beside France). A column of numbers in quotes read as text
  // is passed over: its own note names Remove Quotes already.
  KeptQuotes first;
  for (size_t k = 0; k < columns.size(); ++k) {
    const ColumnReading& c = columns[k];
    if (c.type != kCharacterType || c.firstQuotedLine == 0 || (first.line != 0 && c.firstQuotedLine >= first.line)) continue;
    if (c.unreadNumbers && ((c.unreadNumbers->notations & kQuotedNotation) || c.unreadNumbers->quotedBeside)) continue;
    // An empty field in quotes is an empty field, and blanks alone in quotes are one.
    if (const std::string_view inner = std::string_view(c.firstQuotedText).substr(1, c.firstQuotedText.size() - 2);
        trimBlanks(inner).empty())
      continue;
    first = {c.firstQuotedText, int16_t(k + 1), c.firstQuotedLine,
             noNames ? KeptQuotes::Of::TextsWithoutNames : KeptQuotes::Of::TextsBesideBareNames};
  }
  return first;
}

const ColumnReading& FileReading::column(int16_t variable) const {
  if (variable < 1 || size_t(variable) > columns.size()) return kPlainColumn;
  return columns[size_t(variable - 1)];
}

namespace {
// Each column's decisions from its evidence, into `reading` (whose delimiter is set).
void decideColumns(FileReading& reading, const std::vector<ColumnEvidence>& evidence);
}  // namespace

struct ReadingEvidence {
  std::vector<ColumnEvidence> columns;
  EncodingTally encoding;  // the lines' bytes beyond ASCII
  // The header line's fields noted apart: they count once that line reads as a record.
  std::vector<ColumnEvidence> header;
  BackslashQuotesEvidence backslashQuotes;  // of every line, as the file writes it
  // What the lines below a line 1 of numbers that may head them write under those numbers.
  LineOneEvidence lineOne;
};

namespace {
// The columns decided by the data lines; then line 1 judged by them, and where it reads as a
// record, decided again with its fields counted first.
void decideReading(FileReading& reading, const ReadingEvidence& evidence) {
  decideColumns(reading, evidence.columns);
  // Every field in double quotes, the names' too, kept so while Remove Quotes is off (pandas'
  // QUOTE_ALL, csvkit's and a database's exports): an empty field counts neither way.
  const auto quoted = [](std::string_view f) { return f.empty() || (f.size() >= 2 && f.front() == '"' && f.back() == '"'); };
  bool anyQuoted = false;
  reading.everyFieldQuoted = !reading.removeQuotes && std::all_of(reading.headerFields.begin(), reading.headerFields.end(), quoted);
  for (const ColumnEvidence& e : evidence.columns) {
    reading.everyFieldQuoted = reading.everyFieldQuoted && e.quotedTexts == e.texts && e.neither == 0;
    anyQuoted = anyQuoted || e.quotedTexts > 0;
  }
  reading.everyFieldQuoted = reading.everyFieldQuoted && anyQuoted;
  reading.noNames = false;
  reading.firstLine = FirstLineReading{};
  reading.nameAfterCommentMark.clear();
  if (!reading.headerFields.empty())
    if (const size_t mark = commentMarkBeforeName(reading.headerFields.front()); mark > 0)
      reading.nameAfterCommentMark = reading.headerFields.front().substr(mark);
  // A header of one field fewer than the lines heads R's row names: names, whatever they hold;
  // so is numpy's "# 2,5,6", which no record writes.
  LineOneQuestion question{reading.headerFields, {}};
  question.namesByShape = reading.headerFields.size() != evidence.columns.size() ||
                          evidence.header.size() != evidence.columns.size() || !reading.nameAfterCommentMark.empty();
  if (!question.namesByShape)
    for (const ColumnReading& c : reading.columns)
      question.columns.push_back({c.type, c.marks.decimal, c.marks.grouping, reading.decimal, c.missingMark});
  question.below = &evidence.lineOne;
  question.line = reading.headerLine;
  question.choice = reading.lineOneChoice;
  reading.firstLine = lineOneReading(question);
  if (!firstLineIsRecord(reading.firstLine.kind)) return;
  reading.noNames = true;
  reading.nameAfterCommentMark.clear();
  if (evidence.header.size() != evidence.columns.size()) return;
  std::vector<ColumnEvidence> all = evidence.header;
  for (size_t k = 0; k < all.size(); ++k) addEvidence(all[k], evidence.columns[k]);
  decideColumns(reading, all);
  // Line 1 is a record: the commas of a file of decimal commas are its numbers' marks, no
  // delimiter it might have meant.
  if (reading.decimal == ',')
    std::erase(reading.otherDelimiters, int16_t(0));
}
}  // namespace

namespace {
// The field that shows a file writes \" as a quote, in the program's text, as the notes show the
// file's texts.
BackslashQuotes backslashQuotesAsText(BackslashQuotes found, FileEncoding encoding) {
  if (!isAscii(found.field)) found.field = textOfFileLine(found.field, encoding);
  if (!isAscii(found.pairsField)) found.pairsField = textOfFileLine(found.pairsField, encoding);
  return found;
}

// Whether the file's quoted fields write a quote as \", from its first lines as the sample reads
// them: up to its count of lines, a longer line than it holds passed over (the sample keeps it
// empty), a line 1 "sep=" left out. A file that cannot be read writes none. The lines are split
// so until all of them have decided (readFile).
BackslashQuotes backslashQuotesOfFile(const std::string& path, char delimiter, FileEncoding encoding) {
  std::vector<std::string> lines;
  try {
    FileSystem::TextFileReader reader(path);
    std::string bytes;
    bool whole = true;
    uint64_t skipLeft = kMaxSampleSkippedBytes;
    bool quotes = false;
    while (lines.size() < size_t(kMaxSampleLines) &&
           reader.readLine(bytes, size_t(kMaxSampleLineLength) + 3, whole)) {
      if (!whole) {
        lines.emplace_back();
        if (!reader.skipRestOfLine(skipLeft)) break;
        continue;
      }
      quotes = quotes || std::memchr(bytes.data(), '"', bytes.size()) != nullptr;
      lines.push_back(bytes);
    }
    if (!quotes) return {};
  } catch (const RuntimeError&) {
    return {};
  }
  if (!lines.empty() && lines.front().starts_with("\xEF\xBB\xBF")) lines.front().erase(0, 3);
  int32_t first = 1;
  if (!lines.empty() && delimiterNamedByLine(lines.front()) >= 0) lines.erase(lines.begin()), first = 2;
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return backslashQuotesAsText(backslashQuotesOfLines(views, first, delimiter), encoding);
}

// The reading of the file's lines, all of them or (`sampleOnly`) the sample's: the evidence of
// the lines after it is then gathered by the build, which reads them anyway (laterLinesEvidence).
// The lines are split by `knownQuotes` where all the file's lines decided it before, else by what
// its first lines decide; every line read is looked at for the file's decision.
FileReading readFile(const std::string& path, int16_t delimiterChoice, bool removeQuotes, LineOneChoice lineOneChoice,
                     int16_t columns, const ReadingProgress& progress, bool sampleOnly, FileEncoding encoding,
                     const std::optional<BackslashQuotes>& knownQuotes, const MissingMarksChoice& missing) {
  FileReading reading;
  reading.readAs = encoding;
  EncodingTally tally;
  reading.path = path;
  reading.delimiterChoice = delimiterChoice;
  reading.removeQuotes = removeQuotes;
  reading.lineOneChoice = lineOneChoice;
  reading.missingChoice = missing;
  std::vector<ColumnEvidence> evidence(size_t(std::max<int16_t>(columns, 0)));
  std::vector<ColumnEvidence> headerEvidence(evidence.size());
  const char delimiter = delimiterOfChoice(delimiterChoice);
  std::vector<std::string> sampleLines;  // for the delimiters the lines hold
  BackslashQuotesEvidence quotes;  // of every line read
  LineOneEvidence lineOne;
  try {
    std::error_code error;
    reading.fileBytes = std::filesystem::file_size(path, error);
    reading.modified = int64_t(std::filesystem::last_write_time(path, error).time_since_epoch().count());
    reading.backslashQuotes = knownQuotes ? *knownQuotes : backslashQuotesOfFile(path, delimiter, encoding);
    const QuoteEscape escape = reading.backslashQuotes.escape();
    reading.splitBy = escape;
    FileSystem::TextFileReader reader(path);
    std::string decoded;
    std::vector<std::string_view> fields;
    std::vector<uint8_t> quoted;  // per field of a line, 1 where written in quotes
    LineSplitting splitting{delimiter, removeQuotes, escape, {delimiter, delimiter != '\t'}, encoding};
    if (missing.given) splitting.missing = &reading.missingChoice;
    uint64_t done = 0;
    int32_t line = 0;
    // A line longer than any the sample holds is passed over here as it is there; the build
    // refuses a line longer than a record holds.
    constexpr size_t kLongestLineRead = size_t(1) << 20;
    // The sample's lines one by one: the delimiters they hold are looked at too. A file that is no
    // text is read no further than its first byte that no text holds. A record whose quoted field
    // spans lines is read whole (recordSpan), the lines read to learn where it ends taken next;
    // one that begins in the sample ends it.
    struct LineRead {
      std::string bytes;
      bool whole = true;
    };
    std::deque<LineRead> ahead;
    // Every line read by itself is looked at for how the file writes a quote, as the blocks after
    // them look at theirs.
    int32_t linesRead = 0;
    const auto readNext = [&](LineRead& to) {
      const std::optional<uint64_t> place = reader.plainPlace();
      if (!reader.readLine(to.bytes, kLongestLineRead, to.whole)) return false;
      done += to.bytes.size() + 1;
      if (++linesRead == 1) {
        std::string_view first = to.bytes;
        if (first.starts_with("\xEF\xBB\xBF")) first.remove_prefix(3);
        if (to.whole && delimiterNamedByLine(first) < 0) quotes.noteLine(first, 1, delimiter);
      } else if (to.whole) {
        quotes.noteLine(to.bytes, linesRead, delimiter);
      }
      if (place)
        if (const size_t at = firstByteNotText(to.bytes); at != std::string_view::npos) {
          reading.notText = textFaultAt(to.bytes, at, *place);
          return false;
        }
      if (!to.whole) {
        uint64_t unlimited = UINT64_MAX;
        reader.skipRestOfLine(unlimited);
      }
      return true;
    };
    // Lines that may be comments above the names are read ahead, with the record below them, and
    // judged by the delimiter as the sample judges its lines (commentLinesAboveNames). What ends
    // that read (the file's end, a byte no text holds) is met again where the lines ahead end.
    bool endedAhead = false;
    std::optional<TextFault> faultAhead;
    const auto readAhead = [&] {
      LineRead next;
      if (!endedAhead && readNext(next)) {
        ahead.push_back(std::move(next));
        return true;
      }
      endedAhead = true;
      if (reading.notText) faultAhead = std::exchange(reading.notText, std::nullopt);
      return false;
    };
    if (readAhead()) {
      const size_t names = delimiterNamedByLine(ahead.front().bytes) >= 0 ? 1 : 0;
      if (names == 1) readAhead();
      const auto mayBeComment = [&](const LineRead& l) {
        std::string_view text = l.bytes;
        if (&l == &ahead.front() && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        return trimBlanks(text).empty() || mayBeCommentLine(text, delimiter);
      };
      const auto mayBeCounts = [&](const LineRead& l) {
        std::string_view text = l.bytes;
        if (&l == &ahead.front() && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        return mayBeCountLine(text, delimiter) || mayBeTitleLine(text, delimiter);
      };
      // pandas' columns of two levels: their two lines begin with the delimiter, as a frame's
      // index of one level heads its line of names alone, whose records are read as they come.
      const auto mayBeLevels = [&] {
        if (ahead.size() <= names || !mayBeColumnLevelsLine(ahead[names].bytes, delimiter)) return false;
        if (ahead.size() == names + 1) readAhead();
        return ahead.size() > names + 1 && mayBeColumnLevelsLine(ahead[names + 1].bytes, delimiter);
      };
      // Lines about a table above its wider line of names (a bank's account and period).
      const auto mayBeAboveWider = [&] {
        while (ahead.size() <= names + kMostLinesAboveWiderNames && readAhead()) {
        }
        std::vector<std::string_view> first;
        for (size_t k = names; k < ahead.size(); ++k) first.emplace_back(ahead[k].whole ? ahead[k].bytes : std::string_view());
        return mayBeAboveAWiderLine(first.data(), first.size(), delimiter);
      };
      if (ahead.size() > names &&
          (mayBeComment(ahead[names]) || mayBeCounts(ahead[names]) || mayBeLevels() || mayBeAboveWider())) {
        // The lines the sample holds, as it judges them: the line of names below comments or
        // counts is judged by the records below it.
        while (ahead.size() < size_t(kMaxSampleLines) && readAhead()) {
        }
        std::vector<std::string_view> lines;
        for (size_t k = names; k < ahead.size() && k < size_t(kMaxSampleLines); ++k) {
          std::string_view text = ahead[k].bytes;
          if (k == 0 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
          // A line too long for the sample is an empty line of it.
          if (!ahead[k].whole || text.size() > size_t(kMaxSampleLineLength)) text = {};
          lines.push_back(text);
        }
        const LinesAboveNames above =
            linesAboveNames(lines.data(), lines.size(), delimiter, escape, reading.lineOneChoice);
        reading.commentLines = int32_t(above.count);
        reading.commentsAboveNames = above.namesBelow;
        reading.countsAboveNames = above.counts;
        reading.countsOfRecords = above.countsRecords;
        reading.titlesAboveNames = above.titles;
        splitting.passOverBangLines = above.bangMarked;
        reading.nameLines = int32_t(above.nameLines);
        if (reading.commentLines > 0) reading.commentText = textOfFileLine(trimBlanks(lines.front()), encoding);
      }
      reading.headerLine = int32_t(names) + reading.commentLines + 1;
    }
    LineRead read;
    std::vector<std::string_view> spanned;
    NameBlockState nameBlocks;  // the blocks of names met so far
    std::vector<std::vector<std::string>> nameLines;  // above the line of names, joining its names
    while (!reading.notText && (line < kMaxSampleLines || !ahead.empty())) {
      if (!ahead.empty()) {
        read = std::move(ahead.front());
        ahead.pop_front();
      } else if (endedAhead || !readNext(read)) {
        if (endedAhead) reading.notText = faultAhead;
        if (reading.notText) ++line;
        break;
      }
      const int32_t number = ++line;
      if (!read.whole) continue;
      std::string& bytes = read.bytes;
      if (number >= reading.headerLine && std::memchr(bytes.data(), '"', bytes.size())) {
        RecordSpan span;
        for (bool more = true;;) {
          spanned.assign(1, bytes);
          for (const LineRead& next : ahead) spanned.emplace_back(next.bytes);
          span = recordSpan(spanned.data(), spanned.size(), delimiter, escape, more);
          if (!span.pending) break;
          LineRead next;
          if (!endedAhead && readNext(next)) ahead.push_back(std::move(next));
          else more = false;
        }
        for (size_t k = 1; k < span.lines; ++k) {
          appendRecordLine(bytes, ahead.front().bytes);
          ahead.pop_front();
        }
        line += int32_t(span.lines - 1);
      }
      if (number > reading.headerLine) noteZeroBytes(evidence, bytes, number, splitting);
      zeroBytesAsUnknown(bytes);
      // A byte-order mark is no letter of the file, nor of its first field.
      if (number == 1 && bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
      std::string* text = &bytes;
      LineDecoding how;
      if (!isAscii(bytes)) {
        tallyFileLine(tally, bytes, number, delimiter, removeQuotes, escape);
        decoded = textOfFileLine(bytes, encoding, how);
        text = &decoded;
      }
      if (number == 1 && (reading.namedDelimiter = delimiterNamedByLine(bytes)) >= 0) continue;
      // Comment lines above the names are no line of the file's columns.
      if (number < reading.headerLine) {
        if (number >= reading.headerLine - reading.nameLines) {
          splitDelimitedLine(*text, delimiter, removeQuotes, escape, fields);
          nameLines.emplace_back(fields.begin(), fields.end());
        }
        continue;
      }
      if (number > reading.headerLine && splitting.passOverBangLines && isBangLine(*text)) continue;
      sampleLines.push_back(*text);
      // A line of names after a blank line starts a block of them: no record. The names line 1
      // lacks are columns of their own.
      if (number > reading.headerLine && nameBlockStep(nameBlocks, bytes, reading.headerFields, splitting)) {
        growForAddedNames(evidence, headerEvidence, reading.headerFields.size(), nameBlocks);
        continue;
      }
      if (text->empty()) continue;
      if (number == reading.headerLine) {
        // Its fields as the sample reads them, noted apart: the file's first record where they
        // read so.
        std::string header = *text;
        splitDelimitedLine(header, delimiter, removeQuotes, escape, fields, nullptr, &quoted);
        for (const std::string_view field : fields) reading.headerFields.emplace_back(trimBlanks(field));
        if (!nameLines.empty()) reading.headerFields = joinedNames(nameLines, reading.headerFields);
        reading.headerQuoted = quoted;
        // Lines of one field more than the names hold row names first: each name heads the
        // column after its place.
        const size_t rowNames = fields.size() + 1 == evidence.size() ? 1 : 0;
        // The columns asked for are line 1's (its row names' and those records wider than it
        // add among them): a block's new names come after them.
        nameBlocks.lineOne = evidence.size();
        for (size_t k = 0; k < fields.size() && !removeQuotes && reading.firstQuotedName.column == 0; ++k)
          if (const std::string_view name = trimBlanks(fields[k]);
              k < quoted.size() && quoted[k] && name.size() > 2 && name.front() == '"' && name.back() == '"' &&
              !trimBlanks(name.substr(1, name.size() - 2)).empty())
            reading.firstQuotedName = {std::string(name), int16_t(k + 1 + rowNames), number};
        lineOne = lineOneEvidenceOf(reading.headerFields, lineOneDecimalComma(delimiterChoice), reading.headerQuoted);
        // Read as the file's first record, its fields are read as the build reads a record's.
        if (splitting.missing) emptyListedMarks(fields, *splitting.missing);
        const size_t n = std::min(fields.size(), headerEvidence.size());
        for (size_t k = 0; k < n; ++k) noteText(headerEvidence[k], fields[k], number);
        noteNaWritings(headerEvidence, fields, quoted, number);
        continue;
      }
      splitDelimitedLine(*text, delimiter, removeQuotes, escape, fields, nullptr, &quoted);
      size_t written = fields.size();
      if (!nameBlocks.columns.empty() || (nameBlocks.lineOne > 0 && nameBlocks.lineOne < evidence.size())) [[unlikely]]
        written = fieldsByBlocks(fields, quoted, nameBlocks, evidence.size());
      if (splitting.missing) [[unlikely]]
        emptyListedMarks(fields, *splitting.missing);
      const size_t n = std::min(fields.size(), evidence.size());
      noteLongerLine(evidence, written, number);
      for (size_t k = 0; k < n; ++k) noteText(evidence[k], fields[k], number);
      noteNaWritings(evidence, fields, quoted, number);
      if (how.coded) noteCodedFields(evidence, fields, bytes, number, splitting);
      if (lineOne.active()) lineOne.note(fields.data(), fields.size(), &quoted);
    }
    // The rest in batches of blocks, side by side; the progress is told and the read may be
    // stopped between batches (every few megabytes, however long the lines).
    std::vector<LineBlock> blocks(lineBlocksSideBySide());
    std::vector<std::vector<ColumnEvidence>> parts(blocks.size());
    std::vector<EncodingTally> partTallies(blocks.size());
    std::vector<LineOneEvidence> partLineOnes(blocks.size());
    int32_t next = line + 1;
    while (line >= kMaxSampleLines && !sampleOnly && !reading.notText) {
      if (progress && progress(done, reading.fileBytes)) {
        reading.stopped = true;
        break;
      }
      const LineBatch batch = readLineBatch(reader, blocks, kLongestLineRead, next, delimiter, escape);
      if (batch.notText) {
        reading.notText = batch.notText;
        break;
      }
      if (batch.blocks == 0) break;
      // Each block begins in the state of blocks of names the lines before it left.
      std::vector<NameBlockState> blocksAtStart(batch.blocks);
      for (size_t k = 0; k < batch.blocks; ++k) {
        blocksAtStart[k] = nameBlocks;
        for (const std::string_view blockLine : blocks[k].lines)
          nameBlockStep(nameBlocks, blockLine, reading.headerFields, splitting);
      }
      growForAddedNames(evidence, headerEvidence, reading.headerFields.size(), nameBlocks);
      runSideBySide(batch.blocks, [&](size_t k) {
        parts[k].assign(evidence.size(), ColumnEvidence{});
        partTallies[k] = EncodingTally{};
        partLineOnes[k] = lineOne.noneNoted();
        std::string scratch;
        std::vector<std::string_view> partFields;
        std::vector<uint8_t> partQuoted;
        const LineBlock& block = blocks[k];
        NameBlockState& state = blocksAtStart[k];
        for (size_t i = 0; i < block.lines.size(); ++i)
          if (!nameBlockStep(state, block.lines[i], reading.headerFields, splitting))
            noteLine(parts[k], evidence, partTallies[k], partLineOnes[k], block.lines[i], block.lineNumber(i), splitting,
                     scratch, partFields, partQuoted, state);
      });
      for (size_t k = 0; k < batch.blocks; ++k) {
        for (size_t c = 0; c < evidence.size(); ++c) addEvidence(evidence[c], parts[k][c]);
        tally.addLater(partTallies[k]);
        quotes.add(blocks[k].backslashQuotes);
        lineOne.add(partLineOnes[k]);
      }
      done += batch.bytes;
      if (batch.longLine) {
        ++next;
        uint64_t unlimited = UINT64_MAX;
        reader.skipRestOfLine(unlimited);
      } else if (batch.blocks < blocks.size() && reader.atEnd()) {
        // A batch of fewer blocks than it may hold ends the file only where the reader is at its
        // end: blocks read at their places leave a last line ended by a CR alone to the next.
        break;
      }
    }
    if (line >= kMaxSampleLines && !sampleOnly) line = next - 1;
    reading.lines = line;
    reading.blockNames = nameBlocks.added;
    if (!reading.notText) reading.notText = utf16FaultOf(reader);
  } catch (const RuntimeError&) {
    // The file went away or cannot be read: the reading is of what was read.
  }
  if (!sampleLines.empty() && sampleLines.front().starts_with("\xEF\xBB\xBF")) sampleLines.front().erase(0, 3);
  // A mark the header alone holds ("P>|t|" among its names) is no delimiter a user may take for
  // the file's: one is named where a data line holds it too.
  const auto splitsADataLine = [&](char mark) {
    return std::any_of(sampleLines.begin() + (sampleLines.empty() ? 0 : 1), sampleLines.end(),
                       [&](const std::string& l) { return fieldsOutsideQuotes(l, mark) > 1; });
  };
  for (const int16_t present : guessDelimiterOfLines(sampleLines).present)
    if (present != delimiterChoice && splitsADataLine(delimiterOfChoice(present))) reading.otherDelimiters.push_back(present);
  reading.oneColumnOfDecimalCommas = reading.namedDelimiter < 0 && (delimiterChoice == 1 || delimiterChoice == 2) &&
                                     linesAreOneColumnOfDecimalCommas(sampleLines);
  if (reading.namedDelimiter < 0 && delimiterChoice == 0)
    if (const std::optional<size_t> first = commaBetweenDigitsOnEveryLine(sampleLines)) {
      reading.commaBetweenDigitsLine = int32_t(*first) + 1;
      reading.commaBetweenDigitsText.assign(trimBlanks(sampleLines[*first]));
    }
  notePlainLabelsOfSample(evidence, sampleLines,
                          {delimiter, removeQuotes, reading.backslashQuotes.escape(), {delimiter, delimiter != '\t'}});
  reading.sampleOnly = sampleOnly && reading.lines >= kMaxSampleLines;
  reading.encoding = tally;
  // A reading of the sample alone keeps the decision it split by until the build's lines add theirs.
  if (!reading.sampleOnly) reading.backslashQuotes = backslashQuotesAsText(quotes.decision(), encoding);
  ReadingEvidence all{std::move(evidence), tally, std::move(headerEvidence), quotes, std::move(lineOne)};
  decideReading(reading, all);
  if (reading.sampleOnly) reading.sampleEvidence = std::make_shared<ReadingEvidence>(std::move(all));
  return reading;
}

// What a column's dates show of their order (date_order.h).
DateOrderSigns dateOrderSignsOf(const ColumnEvidence& e) {
  DateOrderSigns s;
  s.dayFirstOnly = e.dayFirstOnly;
  s.monthFirstOnly = e.monthFirstOnly;
  s.yearFirstOnly = e.yearFirstOnly;
  s.shortYearFirst = e.shortYearFirst.count;
  s.notYearFirst = e.notYearFirst;
  s.shortBothWays = e.shortBothWays;
  s.oneDigitFirsts = e.oneDigitFirsts;
  s.firstValues = std::popcount(e.shortFirstValues);
  s.middleValues = std::popcount(e.shortMiddleValues);
  s.lastValues = std::popcount(e.shortLastValues);
  for (size_t order = 0; order < 3; ++order) s.datesIn[order] = datesInOrder(e, DateOrder(order));
  s.form = {e.dateSeparator, e.unpaddedDates, e.lastDateDigits};
  return s;
}

// Under the marks the user gave, a listed field was read as empty: every other text is a value,
// NA and its kin a text that is no number and no date, a column's mark of punctuation one too,
// and no text column's NA, NULL or \N a mark of its own.
void marksAsValues(ColumnEvidence& e) {
  if (e.neither > 0) {
    e.texts += e.neither;
    const auto earlier = [&](FirstText& first) {
      if (first.line == 0 || e.firstNeither.line < first.line) first = e.firstNeither;
    };
    earlier(e.firstNotNumber);
    for (FirstText& first : e.firstNoDate) earlier(first);
    if (e.firstValueLine == 0 || e.firstNeither.line < e.firstValueLine) e.firstValueLine = e.firstNeither.line;
  }
  e.neither = 0;
  e.neitherTexts.clear();
  e.firstNeither = {};
  if (e.marks > 0 && e.otherMarks == 0) e.otherMarks = 1;
  e.bareNa = e.bareNull = e.backslashN = e.quotedNa = e.bareNaBesideNa = 0;
}

void decideColumnsOf(FileReading& reading, const std::vector<ColumnEvidence>& evidence);

void decideColumns(FileReading& reading, const std::vector<ColumnEvidence>& evidence) {
  if (!reading.missingChoice.given) return decideColumnsOf(reading, evidence);
  std::vector<ColumnEvidence> asValues = evidence;
  for (ColumnEvidence& e : asValues) marksAsValues(e);
  decideColumnsOf(reading, asValues);
}

void decideColumnsOf(FileReading& reading, const std::vector<ColumnEvidence>& evidence) {
  const int16_t delimiterChoice = reading.delimiterChoice;
  reading.longLines = evidence.empty() ? 0 : evidence.front().longerLines;
  reading.firstLongLine = evidence.empty() ? 0 : evidence.front().firstLongerLine;

  // The file's marks are decided once: by the columns of numbers that prove them, where they all
  // prove the same; otherwise by the delimiter, a ";" file writing decimal commas and grouping by
  // points, as the spreadsheets that save so do. A column departs from them only where its own
  // numbers read more another way. Numbers in double quotes prove them too, though Remove Quotes
  // keeps the quotes: a spreadsheet split by "," quotes its decimal commas ("39,1") and leaves
  // its grouped whole numbers bare (3.750), which only the quoted ones tell from 3.75.
  const bool commasAllowed = delimiterAllowsDecimalCommas(delimiterChoice);
  // A column's missing mark: one mark of punctuation written more than once, and no other.
  const auto markCount = [](const ColumnEvidence& e) { return e.marks >= 2 && e.otherMarks == 0 ? e.marks : 0; };
  bool pointProof = false;
  bool commaProof = false;
  for (const ColumnEvidence& e : evidence) {
    const SidesOfColumn sides =
        e.quotedAny > 0 ? sidesOfColumn(numbersWithQuoted(e), commasAllowed) : sidesOfColumn(e, commasAllowed);
    // No column of numbers (infinities and a missing mark set aside).
    if (std::max(sides.point, sides.comma) * 2 <= e.texts - e.infinities - markCount(e)) continue;
    pointProof = pointProof || sides.point > sides.comma;
    commaProof = commaProof || sides.comma > sides.point;
  }
  const char fileDecimal = !commasAllowed ? '.'
                           : commaProof != pointProof ? (commaProof ? ',' : '.')
                           : delimiterChoice == 1 ? ','
                                                  : '.';
  reading.decimal = fileDecimal;
  reading.columns.resize(evidence.size());
  // Each column's date order is judged from its own dates, then, where they leave it open, from
  // the other columns written in the same form.
  std::vector<DateOrderSigns> signs(evidence.size());
  std::vector<ProvingDate> proving(evidence.size());
  for (size_t k = 0; k < evidence.size(); ++k) {
    signs[k] = dateOrderSignsOf(evidence[k]);
    const ColumnEvidence& e = evidence[k];
    const FirstText& first = e.yearFirstOnly > 0 ? e.yearFirst : e.dayFirstOnly > 0 ? e.dayFirst : e.monthFirst;
    proving[k] = {first.text, first.line};
    // A column the type guess would not read as dates proves nothing of another's order.
    if (float(datesInOrder(e, dateOrderJudgement(signs[k]).order)) * 2 <= float(e.texts)) signs[k].form = DateForm{};
  }
  settleDateOrdersOfFile(signs, proving);
  for (size_t k = 0; k < evidence.size(); ++k) {
    const ColumnEvidence& e = evidence[k];
    ColumnReading& c = reading.columns[k];
    const int way = readingOfColumn(e, commasAllowed, fileDecimal, c.marksByFile);
    c.marks = kMarksOfReading[way];
    c.unquotedMarks =
        e.quotedAny > 0 ? kMarksOfReading[unquotedReadingOfColumn(e, commasAllowed, fileDecimal)] : c.marks;
    // Marks other than the plain point are said, and so are marks the file decided.
    c.indianGroups = false;
    if (c.marks != NumberMarks{} || c.marksByFile) {
      // The first text whose mark the marks read otherwise than the plain point: a comma where
      // "," is a mark, else a point.
      const bool point = c.marks.grouping == '.' || c.marks == NumberMarks{};
      const FirstText& first = way == kBlankWay && e.firstBlanks.line != 0 ? e.firstBlanks
                               : point ? (e.firstPoint.line != 0 ? e.firstPoint : e.firstComma)
                                       : (e.firstComma.line != 0 ? e.firstComma : e.firstPoint);
      // India's grouping is said with its first number so grouped: one of a single group
      // ("2,500") reads as every grouping does.
      c.indianGroups = c.marks.grouping != 0 && c.marks.grouping != kBlankGrouping && e.firstIndian.line != 0 &&
                       isNumberWithMarks(e.firstIndian.text, c.marks);
      c.marksText = c.indianGroups ? e.firstIndian.text : first.text;
      c.marksLine = c.indianGroups ? e.firstIndian.line : first.line;
      if (const std::optional<double> value = parseNumberWithMarks(c.marksText, c.marks))
        c.marksValue = numberLabelText(*value);
    }
    // Numbers of the column that its marks do not read: stored as invalid, the first said.
    c.strays = e.anyNumbers - e.numbers[way];
    if (c.strays > 0) {
      c.strayText = e.notRead[way].text;
      c.strayLine = e.notRead[way].line;
    }
    c.texts = e.texts;
    c.firstValueLine = e.firstValueLine;
    c.dayFirstText = e.dayFirst.text;
    c.dayFirstLine = e.dayFirst.line;
    c.dayFirstOnly = e.dayFirstOnly;
    c.monthFirstOnly = e.monthFirstOnly;
    c.monthFirstText = e.monthFirst.text;
    c.monthFirstLine = e.monthFirst.line;
    // The order of its dates, judged from their signs (date_order.h) beside the other columns'.
    c.dateSigns = signs[k];
    const DateOrderJudgement judged = dateOrderJudgement(c.dateSigns);
    c.dateOrder = judged.order;
    c.dateOrderSign = judged.sign;
    c.yearFirstText = e.yearFirstOnly > 0 ? e.yearFirst.text : e.shortYearFirst.first.text;
    c.yearFirstLine = e.yearFirstOnly > 0 ? e.yearFirst.line : e.shortYearFirst.first.line;
    c.yearFirstOnly = e.yearFirstOnly;
    // Read year first or day first where every date reads both ways: said with the other reading,
    // and with the values that decided.
    // A reading completed by the lines after its sample is decided again here: nothing of the
    // sample's stays.
    const bool bothWays = datesReadBothWays(c.dateSigns) &&
                          (judged.sign == DateOrderSign::Spread || judged.sign == DateOrderSign::DayFirstOnly);
    const int firstValues = c.dateSigns.firstValues;
    const int middleValues = c.dateSigns.middleValues;
    const int lastValues = c.dateSigns.lastValues;
    const bool saysBothWays = bothWays && c.dateOrder != DateOrder::MonthFirst;
    c.yearFirstTooText = saysBothWays ? e.shortYearFirst.first.text : std::string();
    c.yearFirstTooLine = saysBothWays ? e.shortYearFirst.first.line : 0;
    c.firstNumberValues = saysBothWays ? firstValues : 0;
    c.lastNumberValues = saysBothWays ? lastValues : 0;
    c.middleNumberValues = saysBothWays ? middleValues : 0;
    c.everyDateEitherWay = e.dayFirst.line == 0 && e.monthFirstOnly == 0 && e.eitherWay > 0 && e.yearFirstDates == 0 &&
                           c.dateOrder == DateOrder::MonthFirst && c.dateOrderSign != DateOrderSign::OtherColumn;
    c.eitherWayText = e.eitherWayText;
    c.eitherWayDate = e.eitherWayDate;
    // A year-first column's two-digit years are those it writes first; another's those it writes
    // last.
    const TwoDigitYears& years = c.dateOrder == DateOrder::YearFirst ? e.shortYearFirst : e.twoDigit;
    c.twoDigitYears = years.count;
    c.twoDigitText = years.first.text;
    c.twoDigitLine = years.first.line;
    c.twoDigitYear = years.year;
    c.twoDigitEarliest = years.earliest;
    c.twoDigitLatest = years.latest;
    c.missingMark = markCount(e) > 0 ? e.markText : std::string();
    c.notNumbers = std::max(0, e.texts - e.numbers[way] - e.infinities - markCount(e));
    c.firstNotNumberText = e.firstNotNumber.text;
    c.firstNotNumberLine = e.firstNotNumber.line;
    c.firstQuotedText = e.firstQuotedText.text;
    c.firstQuotedLine = e.firstQuotedText.line;
    // A mark that is no missing mark is a text that is no number too.
    if (markCount(e) == 0 && e.markLine != 0 && (c.firstNotNumberLine == 0 || e.markLine < c.firstNotNumberLine))
      c.firstNotNumberText = e.markText, c.firstNotNumberLine = e.markLine;
    // A number written with other marks than its column's is no number of it either.
    if (c.strays > 0 && c.strayLine != 0 && (c.firstNotNumberLine == 0 || c.strayLine < c.firstNotNumberLine))
      c.firstNotNumberText = c.strayText, c.firstNotNumberLine = c.strayLine;
    c.neither = e.neither;
    c.missingTexts.clear();
    c.writerMarks.clear();
    for (const ValueCount& v : e.neitherTexts) c.missingTexts.push_back(v.first);
    c.firstNeitherText = e.firstNeither.text;
    c.firstNeitherLine = e.firstNeither.line;
    // Taken as dates in the order read: every text that counted and is no date so (a word, a
    // number, a date that reads only the other way), the standard dates (yyyymmdd) being dates.
    for (size_t order = 0; order < 3; ++order) {
      c.noDatesIn[order] = std::max(0, e.texts - e.standardDates - datesInOrder(e, DateOrder(order)));
      c.firstNoDateTextIn[order] = e.firstNoDate[order].text;
      c.firstNoDateLineIn[order] = e.firstNoDate[order].line;
    }
    const size_t order = size_t(c.dateOrder);
    c.noDates = c.noDatesIn[order];
    c.firstNoDateText = e.firstNoDate[order].text;
    c.firstNoDateLine = e.firstNoDate[order].line;
    c.type = typeOfColumn(e, way, c.dateOrder, markCount(e));
    c.zeroBytes = e.zeroBytes;
    c.firstZeroByteLine = e.firstZeroByteLine;
    c.codedTexts = e.codedTexts;
    c.textsMadeOne = textsMadeOneOf(e.trimmed, int16_t(k + 1));
    c.bareNa = e.bareNa;
    c.firstBareNaLine = e.firstBareNaLine;
    BareNaWriting writing = e.naWriting;
    writing.naMostOfColumn = e.bareNa > e.texts;
    writing.naBesideOtherNa = e.bareNaBesideNa * 2 > e.bareNa;
    c.bareNaAs = e.bareNa > 0 ? bareNaReading(writing) : BareNaReading::Value;
    c.quotedNa = e.quotedNa;
    c.firstQuotedNaText = e.firstQuotedNa.text;
    c.firstQuotedNaLine = e.firstQuotedNa.line;
    c.bareNull = e.bareNull;
    c.bareNullMissing = bareNullIsMissing(e.bareNa, c.bareNaAs, e.backslashN);
    c.firstBareNullLine = e.firstBareNullLine;
    c.backslashN = e.backslashN;
    c.firstBackslashNLine = e.firstBackslashNLine;
    c.firstCodedText = e.firstCodedText.text;
    c.firstCodedLine = e.firstCodedText.line;
    // Numbers of eight digits that are days made most of the column's texts: read as dates, said.
    // As many as the column's other texts, they leave it Numeric: said too, the tie being decided
    // so.
    if (e.standardDates * 2 > e.texts - markCount(e)) {
      c.standardDates = e.standardDates;
    } else if (e.standardDates > 0 && e.standardDates * 2 == e.texts - markCount(e) && c.type == kNumericType) {
      c.daysAsManyAsNumbers = e.standardDates;
    }
    if (c.standardDates > 0 || c.daysAsManyAsNumbers > 0) {
      c.standardDateText = e.firstStandardDate.text;
      c.standardDateLine = e.firstStandardDate.line;
    }
    // What is said of the column should it be read as text (decided for every column, its type
    // being the user's to change).
    c.unreadNumbers = unreadNumbersOfCounts({e.texts - markCount(e), e.readTexts, e.readPoints, e.unreadTexts,
                                             e.firstUnread.text, e.firstUnread.line, e.firstUnreadOther.text,
                                             e.firstUnreadOther.line},
                                            commasAllowed);
    // Texts with a unit or a comparison mark that are few, each written again and again ("12 yrs",
    // ">6m"), are a category's values, read right as text: nothing to say of them. Not so beside
    // plain numbers after a comparison mark: a laboratory's values beside its limit of detection
    // ("0.8", "<0.5", "<0.5"), numbers read as text however few, said.
    const bool limitsBesideNumbers = c.unreadNumbers && (c.unreadNumbers->notations & kComparisonNotation) && e.readTexts > 0;
    if (c.unreadNumbers && (c.unreadNumbers->notations & (kUnitNotation | kComparisonNotation)) && !limitsBesideNumbers &&
        !e.unreadManyDistinct && !e.unreadDistinct.empty() && e.unreadDistinct.size() * 2 <= size_t(e.unreadTexts))
      c.unreadNumbers.reset();
    if (c.unreadNumbers && (c.unreadNumbers->notations & kQuotedNotation) && e.quotedAny > 0)
      c.unreadNumbers->removeQuotesReads = removeQuotesReadsEvery(e, commasAllowed, fileDecimal);
    // A first text in another notation beside numbers in quotes (an account's "(614.499,09)" over
    // "306,29" and "0,31"): those are what Remove Quotes reads.
    else if (c.unreadNumbers && !c.unreadNumbers->date && e.quotedAny * 2 > e.texts &&
             removeQuotesReadsEvery(e, commasAllowed, fileDecimal))
      c.unreadNumbers->quotedBeside = true;
    // A few date-like texts among names or codes are not a column of dates.
    c.unreadDates.reset();
    if (e.firstUnreadDate.line != 0 && e.dateLike * 2 > e.texts)
      c.unreadDates = UnreadDateText{e.firstUnreadDate.text, e.firstUnreadDate.line};
  }
  // One column of decimal commas under one name: its note of marks says why "," splits nothing.
  for (ColumnReading& c : reading.columns)
    c.oneNamedColumn = reading.oneColumnOfDecimalCommas && reading.columns.size() == 1 && c.marks.decimal == ',' &&
                       !c.marksText.empty();
  // A file that writes a missing number as a quoted "NA" (a spreadsheet's re-save quoting every
  // text cell, pandas' QUOTE_NONNUMERIC with na_rep="NA") writes a missing text so too.
  reading.quotedNaInNumbers = false;
  for (const ColumnReading& c : reading.columns)
    reading.quotedNaInNumbers = reading.quotedNaInNumbers || (c.type == kNumericType && c.quotedNa > 0);
  // The texts the number and date columns write for a missing value, and their own marks: a text
  // column's bare field so written is missing too (settleTextMarks of the build), and its bare NA
  // then a text of its own, as beside empty fields.
  std::vector<std::string> fileMarks;
  for (size_t k = 0; k < reading.columns.size() && k < evidence.size(); ++k) {
    const ColumnReading& c = reading.columns[k];
    if (c.type == kCharacterType) continue;
    for (const ValueCount& v : evidence[k].neitherTexts) fileMarks.push_back(v.first);
    if (!c.missingMark.empty()) fileMarks.push_back(c.missingMark);
  }
  // The mark those columns write and never NA (NULL, \N) decides the text columns' NA and NULL,
  // as the build decides them (settleBareNa).
  reading.fileMark = fileMarkOfNumbers(fileMarks);
  if (const std::string& fileMark = reading.fileMark; !fileMark.empty())
    for (ColumnReading& c : reading.columns) {
      if (c.type != kCharacterType) continue;
      if (c.bareNa > 0) c.bareNaAs = BareNaReading::ValueBesideFileMark;
      if (fileMark == "NULL" && c.bareNa > 0) c.bareNullMissing = true;
    }
  for (size_t k = 0; k < reading.columns.size() && k < evidence.size() && !fileMarks.empty(); ++k) {
    ColumnReading& c = reading.columns[k];
    const ColumnEvidence& e = evidence[k];
    c.fileMarks = 0;
    for (const ValueCount& v : e.neitherTexts) {
      if (v.first == "NA" || v.first == "NULL" || v.first == "\\N" ||
          std::find(fileMarks.begin(), fileMarks.end(), v.first) == fileMarks.end())
        continue;
      // "-" among "+" and "-" is a value of its column, as the build keeps it (settleTextMarks).
      TextColumnMarks marks{v.first, v.count};
      marks.symbolsAlone = c.type == kCharacterType && e.symbolsOnly && isOneOfFewSymbols(e.symbols, v.first);
      marks.numbersWriteIt = true;
      if (missingSignOf(marks, reading.missingChoice) == MissingSign::OneOfFewSymbols) {
        c.writerMarks.push_back({{int16_t(k + 1), v.count, v.firstLine, 0, v.first}, MissingSign::OneOfFewSymbols});
        continue;
      }
      c.fileMarks += v.count;
      if (c.firstFileMarkLine == 0 || v.firstLine < c.firstFileMarkLine) c.firstFileMarkLine = v.firstLine, c.firstFileMarkText = v.first;
    }
    if (c.fileMarks == 0 || e.bareNa == 0) continue;
    if (c.bareNaAs == BareNaReading::ValueBesideFileMark) continue;
    BareNaWriting writing = e.naWriting;
    writing.naMostOfColumn = e.bareNa > e.texts;
    writing.naBesideOtherNa = e.bareNaBesideNa * 2 > e.bareNa;
    writing.missingOtherwise = true;
    c.bareNaAs = bareNaReading(writing);
    c.bareNullMissing = bareNullIsMissing(e.bareNa, c.bareNaAs, e.backslashN);
  }
  // A text column's bare null, NaN, None or n/a that no number or date column writes: weighed by
  // the signs of missingSignOf, as the build weighs them (settleWriterMarks).
  for (size_t k = 0; k < reading.columns.size() && k < evidence.size(); ++k) {
    ColumnReading& c = reading.columns[k];
    const ColumnEvidence& e = evidence[k];
    if (c.type != kCharacterType) continue;
    for (const ValueCount& v : e.bareSpellings) {
      if (std::find(fileMarks.begin(), fileMarks.end(), v.first) != fileMarks.end()) continue;
      TextColumnMarks marks{v.first, v.count};
      marks.quotedTexts = e.naWriting.quotedTexts;
      marks.bareTexts = e.bareOtherTexts;
      marks.logicalsAlone = e.naWriting.logicals && !e.otherThanLogicals;
      c.writerMarks.push_back({{int16_t(k + 1), v.count, v.firstLine, 0, v.first}, missingSignOf(marks, reading.missingChoice)});
    }
  }
}
}  // namespace

namespace {
// The readings of the file in use, newest last: one per delimiter and quote choice asked for.
std::vector<FileReading> gFileReadings;
const FileReading kNoReading{};

std::string megabytes(uint64_t bytes) { return processingCountText(int64_t((bytes + (1u << 19)) >> 20)); }

// The megabytes read, in the Processing window's panels while it shows the read; Esc there stops.
bool progressInWindow(uint64_t done, uint64_t total) {
  if (!processingPanelSinkInstalled()) return false;
  if (processingReportDue()) {
    m001SetProcessingPanel(2, " " + megabytes(done) + " MB out of " + megabytes(total) + " MB");
    m001ProcessingDoEvents();
  }
  return gCancelRequested == 1;
}
}  // namespace

FileReading readWholeFile(const std::string& path, int16_t delimiterChoice, bool removeQuotes, LineOneChoice lineOne,
                          int16_t columns, const ReadingProgress& progress, FileEncoding encoding,
                          const std::optional<BackslashQuotes>& knownQuotes, const MissingMarksChoice& missing) {
  FileReading reading =
      readFile(path, delimiterChoice, removeQuotes, lineOne, columns, progress, false, encoding, knownQuotes, missing);
  // Its lines decide otherwise than the encoding they were read by, and some of them read
  // otherwise so (a file whose sample holds none of its letters that tell, or only some), or they
  // write a quote otherwise than its first lines showed (R's first \" after them): read again by
  // their answer.
  if ((!reading.readAsItsEncoding() || !reading.splitAsDecided()) && !reading.stopped && !reading.notText)
    reading = readFile(path, delimiterChoice, removeQuotes, lineOne, columns, progress, false,
                       reading.readAsItsEncoding() ? reading.readAs : reading.encoding.encoding(), reading.backslashQuotes,
                       missing);
  return reading;
}

bool FileReading::readAsItsEncoding() const { return readAs == encoding.encoding() || encoding.utf8Lines == 0; }

std::optional<FileEncoding> knownFileEncoding(const std::string& path) {
  std::error_code error;
  const uint64_t bytes = std::filesystem::file_size(path, error);
  const int64_t modified = int64_t(std::filesystem::last_write_time(path, error).time_since_epoch().count());
  for (auto it = gFileReadings.rbegin(); it != gFileReadings.rend(); ++it)
    if (it->path == path && it->fileBytes == bytes && it->modified == modified && !it->sampleOnly && !it->stopped)
      return it->encoding.encoding();
  return std::nullopt;
}

std::optional<BackslashQuotes> knownBackslashQuotes(const std::string& path, int16_t delimiterChoice) {
  if (gFileReadings.empty()) return std::nullopt;
  std::error_code error;
  const uint64_t bytes = std::filesystem::file_size(path, error);
  const int64_t modified = int64_t(std::filesystem::last_write_time(path, error).time_since_epoch().count());
  for (auto it = gFileReadings.rbegin(); it != gFileReadings.rend(); ++it)
    if (it->path == path && it->fileBytes == bytes && it->modified == modified && it->delimiterChoice == delimiterChoice &&
        !it->sampleOnly && !it->stopped && !it->notText)
      return it->backslashQuotes;
  return std::nullopt;
}

void noteLaterBackslashQuotes(ReadingEvidence& evidence, const BackslashQuotesEvidence& lines) {
  evidence.backslashQuotes.add(lines);
}

void noteLaterLineBytes(ReadingEvidence& evidence, std::string_view bytes, int32_t line, char delimiter,
                        bool removeQuotes, QuoteEscape escape) {
  tallyFileLine(evidence.encoding, bytes, line, delimiter, removeQuotes, escape);
}

void ReadingEvidenceDeleter::operator()(ReadingEvidence* evidence) const { delete evidence; }

ReadingEvidencePtr laterLinesEvidence(int16_t columns, const LineOneEvidence& lineOne) {
  ReadingEvidencePtr evidence(new ReadingEvidence);
  evidence->columns.resize(size_t(std::max<int16_t>(columns, 0)));
  evidence->lineOne = lineOne.noneNoted();
  return evidence;
}

void noteLaterLine(ReadingEvidence& evidence, const std::vector<std::string_view>& fields,
                   const std::vector<uint8_t>& quoted, const std::vector<int16_t>& columns, int32_t line) {
  const size_t n = std::min(fields.size(), evidence.columns.size());
  ColumnEvidence* const noted = evidence.columns.data();
  const std::string_view* const texts = fields.data();
  for (const int16_t column : columns)
    if (size_t(column) < n) noteTrimmedText(noted[column], texts[column], line);
  if (evidence.lineOne.active()) [[unlikely]] evidence.lineOne.note(fields.data(), fields.size(), &quoted);
}

void noteLaterText(ReadingEvidence& evidence, size_t column, std::string_view text, int32_t line) {
  if (column < evidence.columns.size()) noteTrimmedText(evidence.columns[column], text, line);
}

void noteLaterYearFirstDate(ReadingEvidence& evidence, size_t column, std::string_view text, int32_t line) {
  if (column >= evidence.columns.size()) return;
  ColumnEvidence& e = evidence.columns[column];
  ++e.texts;
  if (e.firstValueLine == 0) e.firstValueLine = line;
  countYearFirstDate(e, text);
}

PlainDecimalCounts* plainDecimalCountsOf(ReadingEvidence& evidence, size_t column) {
  return column < evidence.columns.size() ? &evidence.columns[column].plain : nullptr;
}

void noteLaterPlainDecimal(ReadingEvidence& evidence, size_t column, std::string_view text,
                           const PlainDecimalDigits& written, int32_t line) {
  if (column >= evidence.columns.size()) return;
  ColumnEvidence& e = evidence.columns[column];
  if (text.size() != 8) return countPlainDecimal(e.plain, text, written, line);
  // Eight characters may be a standard date (yyyymmdd): counted as noteTrimmedText counts it.
  const bool either = plainDecimalPointCouldGroup(text, written);
  NumberShape shape;
  shape.point = written.mark;
  shape.either = either;
  shape.reads = written.mark ? uint8_t(kReadsPoint | kReadsPointGrouped | (either ? kReadsCommaGrouped : 0)) : kReadsEveryWay;
  ++e.texts;
  if (e.firstValueLine == 0) e.firstValueLine = line;
  noteNumberText(e, text, shape, line);
}

void addLaterLines(ReadingEvidence& evidence, const ReadingEvidence& later) {
  for (size_t k = 0; k < evidence.columns.size() && k < later.columns.size(); ++k)
    addEvidence(evidence.columns[k], later.columns[k]);
  evidence.encoding.addLater(later.encoding);
  evidence.backslashQuotes.add(later.backslashQuotes);
  evidence.lineOne.add(later.lineOne);
}

bool sameDecisions(const FileReading& a, const FileReading& b) {
  if (a.columns.size() != b.columns.size()) return false;
  for (size_t k = 0; k < a.columns.size(); ++k) {
    const ColumnReading& x = a.columns[k];
    const ColumnReading& y = b.columns[k];
    if (x.type != y.type || x.marks != y.marks || x.unquotedMarks != y.unquotedMarks || x.dateOrder != y.dateOrder ||
        x.missingMark != y.missingMark || x.dateOrderSign != y.dateOrderSign)
      return false;
  }
  return a.noNames == b.noNames && a.backslashQuotes.escape() == b.backslashQuotes.escape();
}

const FileReading& completeSampleReading(const ReadingEvidence& later, int32_t lines) {
  for (auto it = gFileReadings.rbegin(); it != gFileReadings.rend(); ++it) {
    if (!it->sampleOnly || !it->sampleEvidence) continue;
    ReadingEvidence all = *it->sampleEvidence;
    addLaterLines(all, later);
    it->sampleOnly = false;
    it->sampleEvidence.reset();
    it->lines = std::max(it->lines, lines);
    it->encoding = all.encoding;
    // Where all the lines decide another escape than the sample's, the columns were split
    // otherwise than the file writes them: the reading is made again (fileReadingFor).
    it->backslashQuotes = backslashQuotesAsText(all.backslashQuotes.decision(), it->readAs);
    decideReading(*it, all);
    return *it;
  }
  return currentFileReading();
}


void forgetFileReadings() { gFileReadings.clear(); }

std::vector<std::string> knownBlockNames(const std::string& path, int16_t delimiterChoice, bool removeQuotes,
                                         LineOneChoice lineOne) {
  for (auto it = gFileReadings.rbegin(); it != gFileReadings.rend(); ++it)
    if (it->path == path && it->delimiterChoice == delimiterChoice && it->removeQuotes == removeQuotes &&
        it->lineOneChoice == lineOne)
      return it->blockNames;
  return {};
}

std::vector<std::string> judgedMissingMarks(const FileReading& reading) {
  std::vector<std::string> marks;
  const auto add = [&](const std::string& mark) {
    if (!mark.empty() && std::find(marks.begin(), marks.end(), mark) == marks.end()) marks.push_back(mark);
  };
  for (const ColumnReading& c : reading.columns) {
    if (c.type != kCharacterType) {
      for (const std::string& text : c.missingTexts) add(text);
      add(c.missingMark);
      continue;
    }
    if (c.bareNa > 0 && bareNaIsMissing(c.bareNaAs)) add("NA");
    if (c.quotedNa > 0 && c.bareNa == 0 && reading.quotedNaInNumbers) add("NA");
    if (c.bareNull > 0 && c.bareNullMissing) add("NULL");
    if (c.backslashN > 0) add("\\N");
    if (c.fileMarks > 0) add(c.firstFileMarkText);
    for (const ColumnReading::WriterMarks& w : c.writerMarks)
      if (missingBySign(w.sign)) add(w.marks.first);
  }
  return marks;
}

void forgetGivenMissingMarks() {
  std::erase_if(gFileReadings, [](const FileReading& r) { return r.missingChoice.given; });
}

MissingMarksChoice heldMissingMarks(const std::string& path) {
  for (auto it = gFileReadings.rbegin(); it != gFileReadings.rend(); ++it)
    if (it->path == path) return it->missingChoice;
  return {};
}

const FileReading& fileReadingFor(const std::string& path, int16_t delimiterChoice, bool removeQuotes,
                                  LineOneChoice lineOne, int16_t columns, const MissingMarksChoice* given) {
  const MissingMarksChoice missing = given ? *given : heldMissingMarks(path);
  std::error_code error;
  const uint64_t bytes = std::filesystem::file_size(path, error);
  const int64_t modified = int64_t(std::filesystem::last_write_time(path, error).time_since_epoch().count());
  const size_t blockColumns = knownBlockNames(path, delimiterChoice, removeQuotes, lineOne).size();
  for (auto it = gFileReadings.begin(); it != gFileReadings.end(); ++it) {
    if (it->path != path || it->fileBytes != bytes || it->modified != modified) continue;
    if (it->delimiterChoice == delimiterChoice && it->removeQuotes == removeQuotes && it->lineOneChoice == lineOne &&
        (it->columns.size() == size_t(std::max<int16_t>(columns, 0)) ||
         it->columns.size() == size_t(std::max<int16_t>(columns, 0)) + it->blockNames.size()) &&
        it->missingChoice == missing &&
        (it->splitAsDecided() || it->stopped)) {
      // The one asked for is the one in use: last.
      std::rotate(it, it + 1, gFileReadings.end());
      return gFileReadings.back();
    }
  }
  // Readings of another file, or of this one before it changed, are no use now.
  std::erase_if(gFileReadings, [&](const FileReading& r) {
    return r.path != path || r.fileBytes != bytes || r.modified != modified;
  });
  FileReading fresh;
  // Read from the encoding the sample is read by (most often the file's), and by the escape of
  // quotes a reading of all the lines decided, where one did.
  const std::optional<BackslashQuotes> quotes = knownBackslashQuotes(path, delimiterChoice);
  // A reading that all its lines showed to be split otherwise is replaced.
  std::erase_if(gFileReadings, [&](const FileReading& r) {
    return r.delimiterChoice == delimiterChoice && r.removeQuotes == removeQuotes && r.lineOneChoice == lineOne &&
           r.missingChoice == missing && !r.splitAsDecided();
  });
  // The variables named after a reading of the file count the names its blocks of names brought,
  // which a fresh reading finds again after line 1's own columns.
  const int16_t lineOneColumns = int16_t(columns - std::min<size_t>(size_t(std::max<int16_t>(columns, 0)), blockColumns));
  const auto read = [&] {
    fresh = readWholeFile(path, delimiterChoice, removeQuotes, lineOne, lineOneColumns, progressInWindow,
                          sampleEncoding(), quotes, missing);
  };
  if (gRunLongFileRead && bytes >= kLongFileReadBytes)
    gRunLongFileRead(read);
  else
    read();
  gFileReadings.push_back(std::move(fresh));
  return gFileReadings.back();
}

const FileReading& sampleReadingFor(const std::string& path, int16_t delimiterChoice, bool removeQuotes,
                                    LineOneChoice lineOne, int16_t columns, const MissingMarksChoice& missing) {
  // The variables may hold the names a kept reading's blocks of names added after line 1's.
  columns = int16_t(columns - std::min<size_t>(size_t(std::max<int16_t>(columns, 0)),
                                               knownBlockNames(path, delimiterChoice, removeQuotes, lineOne).size()));
  gFileReadings.clear();
  FileReading reading =
      readFile(path, delimiterChoice, removeQuotes, lineOne, columns, {}, true, sampleEncoding(), std::nullopt, missing);
  // A file no longer than the sample was read whole: split as all its lines decide.
  if (!reading.sampleOnly && !reading.splitAsDecided() && !reading.stopped && !reading.notText)
    reading = readFile(path, delimiterChoice, removeQuotes, lineOne, columns, {}, true, reading.readAs,
                       reading.backslashQuotes, missing);
  gFileReadings.push_back(std::move(reading));
  return gFileReadings.back();
}

const FileReading& currentFileReading() { return gFileReadings.empty() ? kNoReading : gFileReadings.back(); }
