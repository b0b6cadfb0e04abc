#include "import/text_sample.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <iterator>
#include <optional>
#include <set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "import/file_reading.h"
#include "import/line_one.h"
#include "import/text_bytes.h"
#include "import/value_notes.h"
#include "import/variable_types.h"
#include "platform/runtime/ansi.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

std::string gTextFilePath;

VbArray<std::string> gSampleLines;
int16_t gSampleLineCount = 0;
int16_t gDelimiterChoice = 0;
std::string gDelimiter = ",";
int16_t gRemoveQuotes = 0;
LineOneChoice gLineOneChoice = LineOneChoice::Judged;
VbArray2<std::string> gSampleFields;
VbArray<int16_t> gSampleFieldCounts;
int16_t gSampleColumnCount = 0;
int16_t gSelectedVariable = 1;
int32_t gSampleUnstorableTextCount = 0;
int16_t gSampleNamedDelimiter = -1;
int16_t gSampleRecordCount = 0;
VbArray<int32_t> gSampleRecordLines;

namespace {
// The sample's lines beyond ASCII as the file writes them, by their index in gSampleLines: read
// again when the whole file decides its encoding otherwise than the sample, and parsed for the
// texts that lose characters.
std::vector<std::pair<int16_t, std::string>> gSampleBytesBeyondAscii;
// The encoding gSampleLines are read by.
FileEncoding gSampleEncoding = FileEncoding::Utf8;
// The parsed sample's first row holds names made for a file without a line of names.
bool gSampleMadeNames = false;
// The escape the parsed sample was split by.
QuoteEscape gSampleSplitBy = QuoteEscape::Doubled;
// The corner of gSampleFields the last parse wrote (its fields, its records). The block holds
// 300 x 1,001 texts: a parse clears only this corner of it, as sweeping all of them took longer than
// the parse itself, and the sample is parsed again at each choice of delimiter or quotes.
int16_t gSampleFieldsWrittenColumns = 0;
int16_t gSampleFieldsWrittenRecords = 0;

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

std::string unstorableLabelsMessage(int32_t count) {
  // Short enough for W4's message bar.
  return " " + vbFormat(count, "##,##0") + (count == 1 ? " text keeps" : " texts keep") +
         " characters as <U+...> codes";
}

void zeroBytesAsUnknown(std::string& bytes) {
  if (std::memchr(bytes.data(), 0, bytes.size())) std::replace(bytes.begin(), bytes.end(), '\0', '?');
}

std::string textOfFileLine(std::string_view bytes, FileEncoding encoding) {
  LineDecoding how;
  return textOfFileLine(bytes, encoding, how);
}

std::string textOfFileLine(std::string_view bytes, FileEncoding encoding, LineDecoding& how) {
  how = LineDecoding{};
  if (encoding == FileEncoding::Windows1252) return utf8FromAnsi(bytes);
  if (isWellFormedUtf8(bytes)) return utf8WithCodesAnsiLacks(bytes, how.coded);
  how.notUtf8 = true;
  return utf8FromAnsi(bytes);
}

void tallyFileLine(EncodingTally& tally, std::string_view bytes, int32_t line, char delimiter, bool removeQuotes,
                   QuoteEscape escape) {
  const LineRuns runs = runsBeyondAscii(bytes);
  if (runs.utf8 + runs.other == 0) return;
  tally.utf8Runs += runs.utf8;
  tally.otherRuns += runs.other;
  if (runs.other == 0) ++tally.utf8Lines;
  const bool firstOther = runs.other > 0 && tally.firstOtherLine == 0;
  const bool firstUtf8 = runs.other == 0 && tally.firstUtf8Line == 0;
  if (!firstOther && !firstUtf8) return;
  // The field that shows it: for a line that is not UTF-8 the first field that is not, else the
  // first beyond ASCII.
  std::string copy(bytes);
  std::vector<std::string_view> fields;
  splitDelimitedLine(copy, delimiter, removeQuotes, escape, fields);
  for (const std::string_view field : fields) {
    const LineRuns of = runsBeyondAscii(field);
    if (firstOther ? of.other == 0 : of.utf8 == 0) continue;
    (firstOther ? tally.firstOtherField : tally.firstUtf8Field).assign(trimBlanks(field));
    break;
  }
  (firstOther ? tally.firstOtherLine : tally.firstUtf8Line) = line;
}

void (*gShowSampleReadAgain)() = nullptr;

FileEncoding sampleEncoding() { return gSampleEncoding; }

bool decodeSampleAs(FileEncoding encoding) {
  if (encoding == gSampleEncoding) return false;
  gSampleEncoding = encoding;
  bool changed = false;
  for (const auto& [index, bytes] : gSampleBytesBeyondAscii) {
    if (index >= gSampleLineCount) continue;
    std::string text = textOfFileLine(bytes, encoding);
    if (text == gSampleLines(index)) continue;
    gSampleLines(index) = std::move(text);
    changed = true;
  }
  return changed;
}

SampleDriveKind (*gSampleDriveKindOf)(const std::string& path) = nullptr;

char delimiterOfChoice(int16_t choice) {
  switch (choice) {
    case 1: return ';';
    case 2: return '\t';
    case 3: return '|';
    default: return ',';
  }
}

const char* delimiterNameOfChoice(int16_t choice) {
  switch (choice) {
    case 1: return "Semicolon";
    case 2: return "Tab";
    case 3: return "Pipe";
    default: return "Comma";
  }
}

int16_t delimiterNamedByLine(std::string_view line) {
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  // Blanks around it, "SEP=" in capitals, and the mark repeated as a spreadsheet pads the line to
  // the columns below ("sep=;;;") name it alike: no such line names columns.
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  if (line.size() < 5 || (line.substr(0, 4) != "sep=" && line.substr(0, 4) != "SEP=" && line.substr(0, 4) != "Sep="))
    return -1;
  const std::string_view marks = line.substr(4);
  if (marks.find_first_not_of(marks.front()) != std::string_view::npos) return -1;
  for (int16_t choice = 0; choice < 4; ++choice)
    if (marks.front() == delimiterOfChoice(choice)) return choice;
  return -1;
}

int32_t sampleFileLine(int32_t index) { return index + (gSampleNamedDelimiter >= 0 ? 2 : 1); }

const char* const kNoDelimiterMessage = " No delimiter: blank-aligned columns are not read";
const char* const kHeaderSplitAloneMessage = " No delimiter splits the header and its lines";
const char* const kNoDelimiterNoteLine =
    "No delimiter (comma, semicolon, tab or \"|\") in the header line, so each line was read as one text "
    "column: columns aligned by blanks are not read; save the file with a delimiter between its columns";

namespace {
char currentDelimiter() { return gDelimiter.empty() ? ',' : gDelimiter[0]; }
}  // namespace

LinesAboveNames sampleLinesAboveNames() {
  if (gSampleLineCount == 0) return {};
  const std::string_view first = gSampleLines(0);
  std::vector<std::string_view> lines;
  lines.reserve(size_t(gSampleLineCount));
  for (int16_t i = 0; i < gSampleLineCount; ++i) lines.emplace_back(gSampleLines(i));
  if (!trimBlanks(first).empty() && !mayBeCommentLine(first, currentDelimiter()) &&
      !mayBeAboveAWiderLine(lines.data(), lines.size(), currentDelimiter()) &&
      !mayBeCountLine(first, currentDelimiter()) && !mayBeTitleLine(first, currentDelimiter()) &&
      !(mayBeColumnLevelsLine(first, currentDelimiter()) && gSampleLineCount > 1 &&
        mayBeColumnLevelsLine(gSampleLines(1), currentDelimiter())))
    return {};
  return linesAboveNames(lines.data(), lines.size(), currentDelimiter(), sampleBackslashQuotes().escape(),
                         gLineOneChoice);
}

int16_t sampleCommentLines() { return int16_t(sampleLinesAboveNames().count); }

namespace {
// The sample's records at the current delimiter from its line `from` (0-based) on, blank ones
// left out, each with its file line: what the checks of a delimiter count, so that a quoted text
// over lines is one record of the file, not lines that no mark splits.
struct SampleRecordViews {
  JoinedRecords joined;
  std::vector<std::pair<std::string_view, int32_t>> records;
};
void sampleRecordViews(int16_t from, SampleRecordViews& out) {
  std::vector<std::string_view> lines;
  for (int16_t i = from; i < gSampleLineCount; ++i) lines.emplace_back(gSampleLines(i));
  joinRecords(lines.data(), lines.size(), currentDelimiter(), sampleBackslashQuotes().escape(), out.joined);
  out.records.clear();
  for (size_t k = 0; k < out.joined.texts.size(); ++k)
    if (!trimBlanks(out.joined.texts[k]).empty())
      out.records.emplace_back(out.joined.texts[k], sampleFileLine(from + int32_t(out.joined.firstLines[k])));
}

// The lines of a comment block that opens the file ("/* ... */", as some econometrics programs
// begin their data files with a description): 0 without one, all of the sample's when it never closes.
int16_t leadingCommentLines() {
  if (gSampleLineCount == 0 || !trimBlanks(gSampleLines(0)).starts_with("/*")) return 0;
  const size_t opened = gSampleLines(0).find("/*") + 2;
  for (int16_t i = 0; i < gSampleLineCount; ++i)
    if (gSampleLines(i).find("*/", i == 0 ? opened : 0) != std::string::npos) return int16_t(i + 1);
  return gSampleLineCount;
}
}  // namespace

namespace {
// A file of one line, numbers apart by blanks and no delimiter between them (a vector saved one
// line long): no header over columns, but a row of blank-aligned columns, which are not read.
bool oneLineOfNumbersApartByBlanks(std::string_view line) {
  for (const char delimiter : {',', ';', '\t', '|'})
    if (fieldsOutsideQuotes(line, delimiter) > 1) return false;
  size_t words = 0;
  for (size_t at = 0; at < line.size();) {
    while (at < line.size() && line[at] == ' ') ++at;
    if (at == line.size()) break;
    const size_t end = std::min(line.find(' ', at), line.size());
    if (!isNumberWithMarks(line.substr(at, end - at), NumberMarks{})) return false;
    ++words;
    at = end;
  }
  return words >= 2;
}
}  // namespace

namespace {
// The first line of the sample a delimiter may split: below comment lines above the names, or
// below a comment block that opens the file, whose description may hold any mark.
int16_t firstDelimitedLine() {
  const int16_t comments = sampleCommentLines();
  return comments > 0 ? comments : leadingCommentLines();
}
}  // namespace

namespace {
// A line's words apart by blanks that are numbers.
size_t numbersApartByBlanks(std::string_view line) {
  size_t numbers = 0;
  for (size_t at = 0; at < line.size();) {
    while (at < line.size() && line[at] == ' ') ++at;
    if (at == line.size()) break;
    const size_t end = std::min(line.find(' ', at), line.size());
    if (isNumberWithMarks(line.substr(at, end - at), NumberMarks{})) ++numbers;
    at = end;
  }
  return numbers;
}

// A header of one word that no mark splits, above lines most of which hold two numbers or more
// apart by blanks: a title above columns aligned by blanks ("FORECASTING" above "2010 Q1  9310.6
// 9248.2"), not the name of a column of texts ("City" above "New York").
bool titleAboveNumbersApart(const std::vector<std::string_view>& lines) {
  if (lines.size() < 2 || trimBlanks(lines.front()).find(' ') != std::string_view::npos) return false;
  for (const char mark : {',', ';', '\t', '|'})
    if (fieldsOutsideQuotes(lines.front(), mark) > 1) return false;
  size_t apart = 0;
  for (size_t k = 1; k < lines.size(); ++k)
    if (numbersApartByBlanks(lines[k]) >= 2) ++apart;
  return apart * 2 > lines.size() - 1;
}
}  // namespace

bool sampleColumnsAlignedByBlanks() {
  SampleRecordViews views;
  sampleRecordViews(firstDelimitedLine(), views);
  std::vector<std::string_view> lines;
  for (const auto& [record, line] : views.records) lines.push_back(record);
  if (lines.size() == 1) return oneLineOfNumbersApartByBlanks(lines.front());
  if (lines.size() < 2) return false;
  const auto wordsApart = [](std::string_view line) { return trimBlanks(line).find(' ') != std::string_view::npos; };
  // A delimiter splits the header and most lines: a "," in a few names or numbers is none. One
  // that splits the header alone ("a,b" over columns aligned by blanks) is none either.
  bool headerSplit = false;
  bool dataSplit = false;
  for (const char delimiter : {',', ';', '\t', '|'}) {
    if (fieldsOutsideQuotes(lines.front(), delimiter) < 2) continue;
    headerSplit = true;
    size_t split = 0;
    for (const std::string_view line : lines)
      if (fieldsOutsideQuotes(line, delimiter) > 1) ++split;
    if (split * 2 > lines.size()) return false;
    dataSplit = dataSplit || split > 1;
  }
  // The header holds words apart by blanks, or is split by a delimiter that splits no data line,
  // or is a title of one word above lines of numbers apart by blanks.
  if (!wordsApart(lines.front()) && (!headerSplit || dataSplit)) return !headerSplit && titleAboveNumbersApart(lines);
  // A header split alone over data lines that another mark splits ("time,forecast" over
  // "1999 Q1<tab>1"): their blanks are within fields, and the two marks are the reason
  // (sampleHeaderSplitAlone).
  if (headerSplit && !dataSplit)
    for (const char mark : {',', ';', '\t', '|'}) {
      if (fieldsOutsideQuotes(lines.front(), mark) > 1) continue;
      size_t split = 0;
      for (size_t k = 1; k < lines.size(); ++k)
        if (fieldsOutsideQuotes(lines[k], mark) > 1) ++split;
      if (split * 2 > lines.size() - 1) return false;
    }
  // Most data lines hold words apart by blanks: a title of one word above a block of columns
  // ("FORECASTING", a variable's name) is no text column of its own.
  size_t apart = 0;
  for (size_t k = 1; k < lines.size(); ++k)
    if (wordsApart(lines[k])) ++apart;
  return apart * 2 > lines.size() - 1;
}

namespace {
// The fields of a line apart by one blank each, double quotes holding blanks (a quote inside
// them written \" or ""); 0 where the line is not so: a blank at either end, two blanks together
// outside quotes, a quote that opens inside a field, closes before other text, or never closes.
size_t fieldsApartByOneBlank(std::string_view line) {
  if (line.empty() || line.front() == ' ' || line.back() == ' ') return 0;
  size_t fields = 1;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ' ') {
      if (line[i + 1] == ' ') return 0;
      ++fields;
      continue;
    }
    if (line[i] != '"') continue;
    if (i > 0 && line[i - 1] != ' ') return 0;
    for (++i;; ++i) {
      if (i >= line.size()) return 0;
      if (line[i] == '\\') ++i;
      else if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') ++i;
      else if (line[i] == '"') break;
    }
    if (i + 1 < line.size() && line[i + 1] != ' ') return 0;
  }
  return fields;
}
}  // namespace

bool sampleFieldsSplitByOneBlank() {
  if (!sampleColumnsAlignedByBlanks()) return false;
  SampleRecordViews views;
  sampleRecordViews(firstDelimitedLine(), views);
  const auto& records = views.records;
  if (records.size() < 2) return false;
  const std::string_view header = records.front().first;
  const size_t names = fieldsApartByOneBlank(header);
  // R quotes every name of the header, and nothing else writes a quote before each.
  if (names == 0 || std::count(header.begin(), header.end(), '"') < std::ptrdiff_t(2 * names) || header.front() != '"')
    return false;
  bool split = names > 1;
  for (size_t k = 1; k < records.size(); ++k) {
    const size_t fields = fieldsApartByOneBlank(records[k].first);
    if (fields != names && fields != names + 1) return false;
    split = split || fields > 1;
  }
  return split;
}

const char* const kFieldsSplitByOneBlankMessage = " No delimiter: fields split by one blank are not read";
const char* const kFieldsSplitByOneBlankNoteLine =
    "No delimiter (comma, semicolon, tab or \"|\"): the fields are split by one blank, the texts in double "
    "quotes, as R's write.table writes by default; a blank is not read as a delimiter, as texts hold blanks "
    "too: save the file with a delimiter between its fields (R's write.csv, or write.table with sep = \"\\t\")";

namespace {

// What splits a header alone: the first of the marks that split the header (none of them
// splitting a data line), and the other mark that splits most data lines, with how many of them
// and the first such line.
struct HeaderAlone {
  char header = 0;     // 0: no header split alone
  char lines = 0;      // 0: no mark splits a data line
  int32_t split = 0;   // data lines `lines` splits
  int32_t data = 0;    // data lines in all
  int32_t first = 0;   // the first line `lines` splits, 1-based
  int32_t headerSplits = 0;  // data lines `header` splits too: fewer than half, `lines` more than half
};

// The data lines a mark that splits the header looks at, before the others are looked at: a
// title line above a table split by another mark shows within them.
constexpr size_t kTitleLinesLookedAt = 10;

HeaderAlone headerSplitAlone() {
  SampleRecordViews views;
  sampleRecordViews(firstDelimitedLine(), views);
  const auto& lines = views.records;
  if (lines.size() < 2) return HeaderAlone{};
  const auto splits = [&](size_t k, char mark) { return fieldsOutsideQuotes(lines[k].first, mark) > 1; };
  constexpr char kMarks[] = {',', ';', '\t', '|'};
  // The marks that split the header, first: the data lines are looked at only for them, and for
  // the others only where one of them splits the header alone (rare), as the sample is looked at
  // each time a window or the build asks.
  HeaderAlone found;
  bool dataSplit = false;
  for (const char mark : kMarks) {
    if (!splits(0, mark)) continue;
    // A mark that splits the header and any data line may be the delimiter of a ragged file,
    // unless the header is a title line above a table that another mark splits (below).
    for (size_t k = 1; k < lines.size() && !dataSplit; ++k) dataSplit = splits(k, mark);
    if (found.header == 0) found.header = mark;
  }
  if (found.header == 0) return found;
  if (dataSplit) {
    // Another mark splits one of the first data lines: the table may begin there.
    bool other = false;
    for (const char mark : kMarks)
      for (size_t k = 1; k < lines.size() && k <= kTitleLinesLookedAt && !other && !splits(0, mark); ++k)
        other = splits(k, mark);
    if (!other) return HeaderAlone{};
    for (size_t k = 1; k < lines.size(); ++k)
      if (splits(k, found.header)) ++found.headerSplits;
  }
  found.data = int32_t(lines.size() - 1);
  for (const char mark : kMarks) {
    if (splits(0, mark)) continue;
    int32_t split = 0;
    int32_t first = 0;
    for (size_t k = 1; k < lines.size(); ++k)
      if (splits(k, mark) && split++ == 0) first = lines[k].second;
    if (split > found.split) found.lines = mark, found.split = split, found.first = first;
  }
  // The header's mark splits some data lines: the file is refused so only where the other mark
  // splits more than half of them, and the header's mark no more than half.
  if (found.headerSplits > 0 && (found.headerSplits * 2 > found.data || found.split * 2 <= found.data))
    return HeaderAlone{};
  return found;
}

std::string markName(char mark) { return mark == '\t' ? std::string("tab") : "\"" + std::string(1, mark) + "\""; }
}  // namespace

bool sampleHeaderSplitAlone() { return headerSplitAlone().header != 0; }

DrawnTable drawnTableOf(std::string_view headerLine) {
  const std::string_view t = trimBlanks(headerLine);
  // "+------+-----+": the rule above the names of a table drawn in ASCII.
  if (t.size() >= 3 && t.front() == '+' && t.back() == '+' && t.find('-') != std::string_view::npos &&
      t.find_first_not_of("+-") == std::string_view::npos)
    return DrawnTable::Ascii;
  // "┌──────┬─────┐": the same rule drawn with box-drawing characters, which a line read for the
  // program's texts writes as their codes (textOfFileLine).
  for (const auto& [left, right] : {std::pair<std::string_view, std::string_view>{"\xE2\x94\x8C", "\xE2\x94\x90"},
                                    std::pair<std::string_view, std::string_view>{"<U+250C>", "<U+2510>"}})
    if (t.size() > left.size() + right.size() && t.starts_with(left) && t.ends_with(right)) return DrawnTable::Box;
  return DrawnTable::None;
}

DrawnTable sampleDrawnTable() {
  const int16_t header = firstDelimitedLine();
  if (header + 1 >= gSampleLineCount) return DrawnTable::None;
  const DrawnTable drawn = drawnTableOf(gSampleLines(header));
  // The names below the rule stand between the table's bars.
  const std::string_view names = trimBlanks(gSampleLines(header + 1));
  if (drawn == DrawnTable::Ascii) return names.starts_with('|') ? drawn : DrawnTable::None;
  if (drawn == DrawnTable::Box) return names.starts_with("\xE2\x94\x82") || names.starts_with("<U+2502>") ? drawn : DrawnTable::None;
  return drawn;
}

bool sampleHasNoDelimiter() {
  return sampleColumnsAlignedByBlanks() || sampleHeaderSplitAlone() || sampleDrawnTable() != DrawnTable::None;
}

const char* noDelimiterMessage() {
  if (sampleFieldsSplitByOneBlank()) return kFieldsSplitByOneBlankMessage;
  if (sampleDrawnTable() != DrawnTable::None) return kHeaderSplitAloneMessage;
  return sampleColumnsAlignedByBlanks() ? kNoDelimiterMessage : kHeaderSplitAloneMessage;
}

bool sampleDelimiterSplitsARecord() {
  SampleRecordViews views;
  sampleRecordViews(sampleCommentLines(), views);
  return std::any_of(views.records.begin(), views.records.end(),
                     [](const auto& record) { return fieldsOutsideQuotes(record.first, currentDelimiter()) > 1; });
}

std::string noDelimiterNoteLine() {
  if (sampleFieldsSplitByOneBlank()) return kFieldsSplitByOneBlankNoteLine;
  // A table drawn with rules, as sqlite3's .mode table and .mode box print a query: its first
  // line is a rule that no mark splits, over lines whose bars are no delimiter of the names.
  if (const DrawnTable drawn = sampleDrawnTable(); drawn != DrawnTable::None) {
    const int16_t header = firstDelimitedLine();
    // Box-drawing characters are kept as codes, unreadable in a note: that rule is not quoted.
    return "No delimiter (comma, semicolon, tab or \"|\") splits the header line and most lines: line " +
           vbFormat(sampleFileLine(header), "#,###,##0") +
           (drawn == DrawnTable::Ascii ? ", \"" + std::string(trimBlanks(gSampleLines(header))) + "\"," : std::string()) +
           " is the rule above the names of a table drawn with " +
           (drawn == DrawnTable::Ascii ? "\"+\", \"-\" and \"|\", as sqlite3's .mode table" : "box-drawing lines, as sqlite3's .mode box") +
           " prints it, so each line was read as one text column; save the table with .mode csv (or .mode tabs), "
           "its names on line 1";
  }
  if (!sampleColumnsAlignedByBlanks()) {
    if (const HeaderAlone alone = headerSplitAlone(); alone.header != 0) {
      const auto number = [](int32_t n) { return vbFormat(n, "#,###,##0"); };
      // The sample's lines, not the file's: "first" where the file goes on.
      const std::string ofThe = std::string(" of the ") + (gSampleLineCount == kMaxSampleLines ? "first " : "");
      const std::string header = markName(alone.header) + " splits the header line alone";
      if (alone.lines == 0)
        return "No delimiter (comma, semicolon, tab or \"|\") splits the data lines: " + header +
               ", so each line was read as one text column; save the file with a delimiter between its columns";
      if (alone.headerSplits > 0)
        return "No delimiter (comma, semicolon, tab or \"|\") splits both the header line and the data lines: " +
               markName(alone.header) + " splits the header line and only " + number(alone.headerSplits) + ofThe +
               number(alone.data) + " data lines, and " + markName(alone.lines) + " splits " + number(alone.split) +
               ofThe + number(alone.data) + " data lines but not the header, beginning at line " +
               number(alone.first) + ": a title above a table that begins there? save the file with the table's " +
               "header as its line 1 and one delimiter between the columns of every line";
      return "No delimiter (comma, semicolon, tab or \"|\") splits both the header line and the data lines: " + header +
             ", and " + markName(alone.lines) + " splits " + number(alone.split) + ofThe + number(alone.data) +
             " data lines but not the header (first: line " + number(alone.first) +
             "); save the file with one delimiter between the columns of every line";
    }
  }
  // The mark that splits most lines, whichever W3 is set to: the one a user may take for the
  // delimiter. The lines are the sample's records below its comment lines, the comment block
  // /* ... */ among them, so that a mark in its description is said to lie there.
  SampleRecordViews views;
  sampleRecordViews(sampleCommentLines(), views);
  const auto& records = views.records;
  const int32_t lines = int32_t(records.size());
  char delimiter = 0;
  int32_t split = 0;
  int32_t first = 0;
  for (const char mark : {',', ';', '\t', '|'}) {
    int32_t splitHere = 0;
    int32_t firstHere = 0;
    for (const auto& [record, line] : records)
      if (fieldsOutsideQuotes(record, mark) > 1 && splitHere++ == 0) firstHere = line;
    if (splitHere > split) delimiter = mark, split = splitHere, first = firstHere;
  }
  const auto number = [](int32_t n) { return vbFormat(n, "#,###,##0"); };
  const std::string ofThe = std::string(" of the ") + (gSampleLineCount == kMaxSampleLines ? "first " : "");
  // A title of one word above the columns: named, as the line the user reads first.
  std::string title;
  if (!records.empty()) {
    std::vector<std::string_view> texts;
    for (int16_t i = firstDelimitedLine(); i < gSampleLineCount; ++i)
      if (!trimBlanks(gSampleLines(i)).empty()) texts.push_back(gSampleLines(i));
    if (titleAboveNumbersApart(texts))
      title = "the title \"" + std::string(trimBlanks(texts.front())) + "\" of line " +
              number(sampleFileLine(firstDelimitedLine()));
  }
  if (split == 0)
    return title.empty() ? std::string(kNoDelimiterNoteLine)
                         : "No delimiter (comma, semicolon, tab or \"|\") in the lines below " + title +
                               ", so each line was read as one text column: columns aligned by blanks are not read; "
                               "save the file with a delimiter between its columns";
  const std::string mark = markName(delimiter);
  // A mark that splits most data lines but not the header: the header is why the file is not
  // split, and is named.
  const auto& [header, headerLine] = records.front();
  if (fieldsOutsideQuotes(header, delimiter) < 2 && lines > 1 && split * 2 > lines - 1)
    return "No delimiter (comma, semicolon, tab or \"|\") splits the header line and most lines: " + mark + " splits " +
           number(split) + ofThe + number(lines - 1) + " data lines (first: line " + number(first) +
           ") but not the header line (line " + number(headerLine) +
           "), so each line was read as one text column; save the file with " + mark +
           " between the names of its header line too";
  const int16_t comment = leadingCommentLines();
  const int16_t from = sampleCommentLines();
  return "No delimiter (comma, semicolon, tab or \"|\") splits most lines: " + mark + " splits only " + number(split) +
         ofThe + number(lines) + " lines (first: line " + number(first) +
         (comment == 0 || first > sampleFileLine(comment - 1) ? std::string()
          : comment == 1 ? ", in the comment /* ... */ of line " + number(sampleFileLine(from))
                         : ", in the comment block /* ... */ of lines " + number(sampleFileLine(from)) + " to " +
                               number(sampleFileLine(comment - 1))) +
         (title.empty() ? std::string() : ", below " + title) +
         "), so each line was read as one text column: columns aligned by blanks are not read; save the file with a "
         "delimiter between its columns";
}

int16_t guessDelimiterChoice(std::string_view firstLine) {
  if (firstLine.find('\t') != std::string_view::npos) return 2;
  if (firstLine.find('|') != std::string_view::npos) return 3;
  if (firstLine.find(';') != std::string_view::npos) return 1;
  return 0;
}

namespace {

// The fields of a line without double quotes: a cut at every delimiter. One walk over the line:
// fields are short (a dozen bytes), and a library search per field costs more than the bytes.
void splitUnquotedLine(std::string_view line, char delimiter, std::vector<std::string_view>& fields) {
  const char* const data = line.data();
  const size_t n = line.size();
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) {
    if (data[i] != delimiter) continue;
    fields.emplace_back(data + start, i - start);
    start = i + 1;
  }
  fields.emplace_back(data + start, n - start);
}

}  // namespace

namespace {

constexpr uint64_t kEveryByte = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

// The high bit of each byte of `word` that equals `byte`, and of no other (no carry between bytes).
inline uint64_t bytesEqualTo(uint64_t word, char byte) {
  const uint64_t x = word ^ (kEveryByte * uint8_t(byte));
  return ~(((x & ~kHighBits) + ~kHighBits) | x) & kHighBits;
}

}  // namespace

bool splitPlainLine(std::string_view line, const PlainLineBytes& bytes, std::vector<std::string_view>& fields) {
  fields.clear();
  const char* const data = line.data();
  const size_t n = line.size();
  size_t start = 0;
  size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time where the processor compares them so.
  const __m128i delimiter = _mm_set1_epi8(bytes.delimiter);
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i zero = _mm_setzero_si128();
  const __m128i tab = _mm_set1_epi8('\t');
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    __m128i general = _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, zero));
    if (bytes.tabNeedsGeneralPath) general = _mm_or_si128(general, _mm_cmpeq_epi8(v, tab));
    // The high bit of a byte of a multi-byte character sends the line to the general path too.
    if ((_mm_movemask_epi8(general) | _mm_movemask_epi8(v)) != 0) return false;
    for (unsigned cuts = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, delimiter))); cuts != 0; cuts &= cuts - 1) {
      const size_t at = i + size_t(std::countr_zero(cuts));
      fields.emplace_back(data + start, at - start);
      start = at + 1;
    }
  }
#endif
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, data + i, 8);
    uint64_t general = (word & kHighBits) | bytesEqualTo(word, 0) | bytesEqualTo(word, '"');
    if (bytes.tabNeedsGeneralPath) general |= bytesEqualTo(word, '\t');
    if (general != 0) return false;
    for (uint64_t cuts = bytesEqualTo(word, bytes.delimiter); cuts != 0; cuts &= cuts - 1) {
      const size_t at = i + size_t(std::countr_zero(cuts) / 8);
      fields.emplace_back(data + start, at - start);
      start = at + 1;
    }
  }
  for (; i < n; ++i) {
    const char c = data[i];
    if (c == '\0' || c == '"' || (c == '\t' && bytes.tabNeedsGeneralPath) || uint8_t(c) >= 0x80) return false;
    if (c != bytes.delimiter) continue;
    fields.emplace_back(data + start, i - start);
    start = i + 1;
  }
  fields.emplace_back(data + start, n - start);
  return true;
}

bool splitDelimitedLine(std::string& line, char delimiter, bool removeQuotes, QuoteEscape escape,
                        std::vector<std::string_view>& fields, bool* textAfterQuote, std::vector<uint8_t>* quoted,
                        bool* backslashEnd) {
  fields.clear();
  if (quoted) quoted->clear();
  if (line.empty()) return false;
  // Every list of the program separates its cells by tabs, and so does the cube's text export: a
  // text read from a file never holds one. Outside a tab file a tab is white space in a field, and
  // so is one inside quotes in a tab file (below).
  if (delimiter != '\t' && std::memchr(line.data(), '\t', line.size()))
    std::replace(line.begin(), line.end(), '\t', ' ');
  // Most lines hold no double quote and are cut where they lie.
  if (!std::memchr(line.data(), '"', line.size())) {
    splitUnquotedLine(line, delimiter, fields);
    if (quoted) quoted->assign(fields.size(), 0);
    return false;
  }
  // A quoted line is rewritten in place: a field never grows (quotes only go, "" becomes one),
  // so the write position w stays at or behind the read position r, and every field lies
  // between the end of the one before it and w.
  char* const data = line.data();
  const size_t n = line.size();
  size_t r = 0;
  size_t w = 0;
  // Moves the text from r up to the first `c` (or the end) to w; r stops at that character.
  auto moveUpTo = [&](char c) {
    const void* found = std::memchr(data + r, c, n - r);
    const size_t stop = found ? size_t(static_cast<const char*>(found) - data) : n;
    if (w != r) std::memmove(data + w, data + r, stop - r);
    w += stop - r;
    r = stop;
  };
  bool open = false;
  BackslashQuoteLook look;
  for (;;) {
    const size_t start = w;
    size_t s = r;
    while (s < n && data[s] == ' ') ++s;
    bool emptyInQuotes = false;
    bool closed = false;
    const bool opensQuoted = s < n && data[s] == '"';
    if (opensQuoted) {
      while (r < s) data[w++] = data[r++];
      if (!removeQuotes) data[w++] = '"';
      ++r;
      const size_t inside = w;
      // The quote at r closes the field: kept where Remove Quotes is off.
      const auto closeField = [&] {
        emptyInQuotes = w == inside;
        closed = true;
        if (!removeQuotes) data[w++] = '"';
        ++r;
      };
      // A backslash takes the character after it as it stands, where the file escapes so: \\ is
      // one backslash, \" one quote, and a lone quote closes the field.
      while (escape == QuoteEscape::BackslashPairs) {
        size_t stop = r;
        while (stop < n && data[stop] != '"' && data[stop] != '\\') ++stop;
        if (w != r) std::memmove(data + w, data + r, stop - r);
        w += stop - r;
        r = stop;
        if (r == n) {
          open = true;
          break;
        }
        if (data[r] == '\\') {
          data[w++] = r + 1 < n ? data[r + 1] : '\\';
          r += r + 1 < n ? 2 : 1;
          continue;
        }
        closeField();
        break;
      }
      for (; escape != QuoteEscape::BackslashPairs;) {
        moveUpTo('"');
        if (r == n) {
          open = true;
          break;
        }
        // \" is a quote where the file writes it so: its backslash, just moved, becomes the quote;
        // but for one that ends a text written with a backslash last ("end\"). The bytes from r on
        // are still the line's own.
        if (escape == QuoteEscape::Backslash && w > inside && data[w - 1] == '\\') {
          if (backslashQuoteAt(std::string_view(data, n), r, delimiter, look) == BackslashQuote::Quote) {
            data[w - 1] = '"';
            ++r;
            continue;
          }
          if (backslashEnd) *backslashEnd = true;
        }
        if (r + 1 < n && data[r + 1] == '"') {
          data[w++] = '"';
          r += 2;
          continue;
        }
        closeField();
        break;
      }
    }
    // The unquoted field, or what follows a closing quote, up to the delimiter.
    const size_t after = w;
    moveUpTo(delimiter);
    if (closed && textAfterQuote && !*textAfterQuote)
      *textAfterQuote = !trimBlanks(std::string_view(data + after, w - after)).empty();
    // "" alone is an empty field whether or not the quotes go: pandas writes a missing value so.
    if (emptyInQuotes && !removeQuotes && trimBlanks(std::string_view(data + after, w - after)).empty()) w = start;
    fields.emplace_back(data + start, w - start);
    if (quoted) quoted->push_back(opensQuoted ? 1 : 0);
    if (r == n) break;
    ++r;
  }
  // The fields lie end to end without their delimiters: a tab left among them was quoted.
  if (delimiter == '\t') std::replace(data, data + w, '\t', ' ');
  return open;
}

BackslashQuote backslashQuoteAt(std::string_view line, size_t quote, char delimiter, BackslashQuoteLook& look) {
  // A tab is a blank outside a tab file, as splitDelimitedLine reads it.
  const auto blank = [delimiter](char c) { return c == ' ' || (c == '\t' && delimiter != '\t'); };
  const size_t n = line.size();
  size_t after = quote + 1;
  while (after < n && blank(line[after])) ++after;
  if (after == n) return BackslashQuote::AtLineEnd;
  if (line[after] != delimiter) return BackslashQuote::Quote;
  // The field read on, every \" in it a quote and "" one too, to its next lone quote.
  if (look.from == std::string_view::npos || quote <= look.from || quote >= look.lone) {
    look = {quote, std::string_view::npos, false};
    for (size_t i = quote + 1;;) {
      const size_t q = line.find('"', i);
      if (q == std::string_view::npos) break;
      if (line[q - 1] == '\\') {
        i = q + 1;
        continue;
      }
      if (q + 1 < n && line[q + 1] == '"') {
        i = q + 2;
        continue;
      }
      size_t b = q + 1;
      while (b < n && blank(line[b])) ++b;
      look.lone = q;
      look.closes = b == n || line[b] == delimiter;
      break;
    }
  }
  // With no lone quote on the rest of the line, the field may yet go on over the next line, as a
  // quote before the line's end may.
  if (look.lone == std::string_view::npos) return BackslashQuote::AtLineEnd;
  return look.closes ? BackslashQuote::Quote : BackslashQuote::EndsField;
}

QuoteAtLineEnd quoteAtLineEnd(std::string_view line, char delimiter, QuoteEscape escape, bool inside, int32_t field,
                              bool backslashEndsAtLineEnd) {
  const char* const data = line.data();
  const size_t n = line.size();
  // A tab is a blank outside a tab file, as splitDelimitedLine reads it.
  const auto blank = [delimiter](char c) { return c == ' ' || (c == '\t' && delimiter != '\t'); };
  bool spanning = inside;
  size_t i = 0;
  size_t opened = 0;  // the byte after the quote that opened the field (0: on a line before)
  BackslashQuoteLook look;
  for (;;) {
    if (!inside) {
      size_t s = i;
      while (s < n && blank(data[s])) ++s;
      if (s < n && data[s] == '"') inside = true, i = s + 1, opened = i;
    }
    if (inside) {
      // To the lone double quote that closes the field; "" is one quote character inside it.
      for (;;) {
        const void* quote = std::memchr(data + i, '"', n - i);
        if (!quote) return {true, field, false};
        i = size_t(static_cast<const char*>(quote) - data) + 1;
        if (escape == QuoteEscape::BackslashPairs && escapedByBackslashPairs(line, i - 1, opened)) continue;
        // A \" that ends a field only where the record ends with its line (AtLineEnd) is a quote
        // here, unless asked otherwise: the record may go on over the next line, which recordSpan
        // tells.
        if (escape == QuoteEscape::Backslash && i >= 2 && data[i - 2] == '\\') {
          const BackslashQuote at = backslashQuoteAt(line, i - 1, delimiter, look);
          if (at == BackslashQuote::Quote || (at == BackslashQuote::AtLineEnd && !backslashEndsAtLineEnd)) continue;
        }
        if (i < n && data[i] == '"') {
          ++i;
          continue;
        }
        break;
      }
      inside = false;
      if (spanning) {
        size_t s = i;
        while (s < n && blank(data[s])) ++s;
        if (s < n && data[s] != delimiter) return {false, field, true};
        spanning = false;
      }
    }
    const void* cut = std::memchr(data + i, delimiter, n - i);
    if (!cut) return {false, field, false};
    i = size_t(static_cast<const char*>(cut) - data) + 1;
    ++field;
  }
}

RecordSpan recordSpan(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape, bool more) {
  if (count == 0) return {};
  QuoteAtLineEnd at = quoteAtLineEnd(lines[0], delimiter, escape, false, 1);
  if (!at.inside) return {};
  const int32_t firstColumn = at.field;
  // R writes a text that ends in a backslash as it stands: on a line below the record's first, a
  // field opened there whose \" no lone quote follows on its line ("b","two<LF>lines","C:\x\",2.5)
  // ends the record there where read as its closing quote, and the record read on, the \" a quote,
  // closes nowhere: before other text, or not within the lines a field may span. The record is then
  // the lines up to it, as R's read.table reads them.
  RecordSpan endedByBackslash;
  size_t bytes = lines[0].size();
  for (size_t k = 1; k < kMaxQuotedFieldLines; ++k) {
    if (k == count) return more ? RecordSpan{1, 0, true} : endedByBackslash;
    bytes += 1 + lines[k].size();
    if (bytes > size_t(kMaxSampleLineLength)) return endedByBackslash;
    const int32_t field = at.field;
    at = quoteAtLineEnd(lines[k], delimiter, escape, true, field);
    if (at.strayClose) return endedByBackslash;
    if (!at.inside) return {k + 1, firstColumn, false};
    if (escape == QuoteEscape::Backslash && endedByBackslash.lines == 1) {
      const QuoteAtLineEnd ended = quoteAtLineEnd(lines[k], delimiter, escape, true, field, true);
      if (!ended.inside && !ended.strayClose) endedByBackslash = {k + 1, firstColumn, false};
    }
  }
  return endedByBackslash;
}

namespace {
// Where the quoted field that opens at `open` of `line` closes when read by `escape`: the byte
// after its closing quote; npos where the line ends inside it.
// `endedBy`, where given, is set where a \" ends it, to how (BackslashQuote).
size_t afterQuotedField(std::string_view line, size_t open, QuoteEscape escape, char delimiter,
                        BackslashQuote* endedBy = nullptr) {
  BackslashQuoteLook look;
  for (size_t i = open + 1;;) {
    const size_t quote = line.find('"', i);
    if (quote == std::string_view::npos) return quote;
    i = quote + 1;
    if (escape == QuoteEscape::BackslashPairs) {
      if (escapedByBackslashPairs(line, quote, open + 1)) continue;
      return i;
    }
    if (escape == QuoteEscape::Backslash && line[quote - 1] == '\\' && quote - 1 > open) {
      const BackslashQuote at = backslashQuoteAt(line, quote, delimiter, look);
      if (at == BackslashQuote::Quote) continue;
      if (endedBy) *endedBy = at;
      return i;
    }
    if (i < line.size() && line[i] == '"') {
      ++i;
      continue;
    }
    return i;
  }
}
}  // namespace

namespace {
// Whether a quoted field of `line` writes a quote inside it as "": an empty field "" is none,
// and neither is a \" before the closing quote ("say \"red\"").
bool writesDoubledQuote(std::string_view line, char delimiter) {
  for (size_t at = line.find("\"\""); at != std::string_view::npos; at = line.find("\"\"", at + 1)) {
    if (at > 0 && line[at - 1] == '\\') continue;
    size_t before = at;
    while (before > 0 && line[before - 1] == ' ') --before;
    size_t after = at + 2;
    while (after < line.size() && line[after] == ' ') ++after;
    if ((before > 0 && line[before - 1] != delimiter) || (after < line.size() && line[after] != delimiter)) return true;
    ++at;
  }
  return false;
}
}  // namespace

namespace {
// How a line's quoted fields read with a backslash escaping the character after it: false where
// that reading fails (a backslash before another character than a backslash or a quote, or a
// field it does not close before a delimiter or the line's end); `pairs` is set to the first
// field that writes \\, as the line writes it. A field the line leaves open tells nothing.
bool readsByBackslashPairs(std::string_view line, char delimiter, std::string_view& pairs) {
  const auto blank = [delimiter](char c) { return c == ' ' || (c == '\t' && delimiter != '\t'); };
  for (size_t start = 0;;) {
    size_t s = start;
    while (s < line.size() && blank(line[s])) ++s;
    size_t next = s;
    if (s < line.size() && line[s] == '"') {
      bool doubledBackslash = false;
      for (next = s + 1; next < line.size() && line[next] != '"'; ++next) {
        if (line[next] != '\\') continue;
        if (next + 1 == line.size()) return true;
        if (line[next + 1] != '\\' && line[next + 1] != '"') return false;
        doubledBackslash = doubledBackslash || line[next + 1] == '\\';
        ++next;
      }
      if (next == line.size()) return true;
      ++next;
      size_t after = next;
      while (after < line.size() && blank(line[after])) ++after;
      if (after < line.size() && line[after] != delimiter) return false;
      if (doubledBackslash && pairs.empty()) pairs = line.substr(s, next - s);
    }
    const size_t cut = line.find(delimiter, next);
    if (cut == std::string_view::npos) return true;
    start = cut + 1;
  }
}
}  // namespace

void BackslashQuotesEvidence::noteLine(std::string_view line, int32_t number, char delimiter) {
  if (otherWayLine > 0 && otherWayLine <= number) return;
  if (std::memchr(line.data(), '"', line.size()) == nullptr) return;
  if ((doubledLine == 0 || number < doubledLine) && writesDoubledQuote(line, delimiter)) doubledLine = number;
  // Backslashes inside quotes: whether the line reads with each escaping the character after it.
  if ((pairsFailLine == 0 || number < pairsFailLine) && std::memchr(line.data(), '\\', line.size()) != nullptr) {
    std::string_view pairs;
    if (!readsByBackslashPairs(line, delimiter, pairs)) pairsFailLine = number;
    else if (!pairs.empty() && (pairsLine == 0 || number < pairsLine)) pairsLine = number, pairsField.assign(pairs);
  }
  if (line.find("\\\"") == std::string_view::npos) return;
  // A tab is a blank outside a tab file, as splitDelimitedLine reads it.
  const auto blank = [delimiter](char c) { return c == ' ' || (c == '\t' && delimiter != '\t'); };
  // A quote closes a field cleanly where a delimiter or the line's end follows it, blanks aside.
  const auto closesCleanly = [&](size_t after) {
    while (after < line.size() && blank(line[after])) ++after;
    return after == line.size() || line[after] == delimiter;
  };
  for (size_t start = 0; start <= line.size();) {
    size_t s = start;
    while (s < line.size() && blank(line[s])) ++s;
    size_t next = s;
    if (s < line.size() && line[s] == '"') {
      const size_t doubled = afterQuotedField(line, s, QuoteEscape::Doubled, delimiter);
      BackslashQuote endedBy = BackslashQuote::Quote;
      const size_t escaped = afterQuotedField(line, s, QuoteEscape::Backslash, delimiter, &endedBy);
      const bool doubledStray = doubled != std::string_view::npos && !closesCleanly(doubled);
      const bool escapedStray = escaped != std::string_view::npos && !closesCleanly(escaped);
      // The field read whole one way and closed before other text the other.
      if (escapedStray && !doubledStray) {
        otherWayLine = number;
        return;
      }
      if (doubledStray && !escapedStray && (first.line == 0 || number < first.line)) {
        // A field that may go on over the next line is shown to the line's end.
        const size_t end =
            escaped == std::string_view::npos || endedBy == BackslashQuote::AtLineEnd ? line.size() : escaped;
        first = {number, std::string(line.substr(s, end - s))};
      }
      next = doubledStray ? escaped : doubled;
      if (next == std::string_view::npos) break;
    }
    const size_t cut = line.find(delimiter, next);
    if (cut == std::string_view::npos) break;
    start = cut + 1;
  }
}

void BackslashQuotesEvidence::add(const BackslashQuotesEvidence& other) {
  if (other.first.line > 0 && (first.line == 0 || other.first.line < first.line)) first = other.first;
  if (other.otherWayLine > 0 && (otherWayLine == 0 || other.otherWayLine < otherWayLine)) otherWayLine = other.otherWayLine;
  if (other.doubledLine > 0 && (doubledLine == 0 || other.doubledLine < doubledLine)) doubledLine = other.doubledLine;
  if (other.pairsLine > 0 && (pairsLine == 0 || other.pairsLine < pairsLine))
    pairsLine = other.pairsLine, pairsField = other.pairsField;
  if (other.pairsFailLine > 0 && (pairsFailLine == 0 || other.pairsFailLine < pairsFailLine))
    pairsFailLine = other.pairsFailLine;
}

BackslashQuotes backslashQuotesOfLines(const std::vector<std::string_view>& lines, int32_t firstLine, char delimiter) {
  BackslashQuotesEvidence evidence;
  for (size_t k = 0; k < lines.size(); ++k) evidence.noteLine(lines[k], firstLine + int32_t(k), delimiter);
  return evidence.decision();
}

namespace {
// Walks the fields of `line` split at `delimiter`, blanks before a quote aside, and calls
// `quoted(field, open, after, end, endedBy)` for each that opens with a quote: `open` its quote,
// `after` the byte after its closing quote as `escape` reads it, `end` where the field ends (its
// delimiter or the line's end), `endedBy` how a \" closed it. Stops at a quote the line leaves open.
template <typename QuotedField>
void forEachQuotedField(std::string_view line, char delimiter, QuoteEscape escape, QuotedField quoted) {
  const auto blank = [delimiter](char c) { return c == ' ' || (c == '\t' && delimiter != '\t'); };
  for (size_t start = 0, field = 0;; ++field) {
    size_t s = start;
    while (s < line.size() && blank(line[s])) ++s;
    size_t next = s;
    BackslashQuote endedBy = BackslashQuote::Quote;
    const bool opens = s < line.size() && line[s] == '"';
    if (opens) {
      next = afterQuotedField(line, s, escape, delimiter, &endedBy);
      if (next == std::string_view::npos) return;
    }
    const size_t cut = line.find(delimiter, next);
    const size_t end = cut == std::string_view::npos ? line.size() : cut;
    if (opens) quoted(field, s, next, end, endedBy);
    if (cut == std::string_view::npos) return;
    start = cut + 1;
  }
}
}  // namespace

void fieldsWithTextAfterQuote(std::string_view line, char delimiter, QuoteEscape escape, std::vector<FieldAsWritten>& out) {
  out.clear();
  const auto blank = [delimiter](char c) { return c == ' ' || (c == '\t' && delimiter != '\t'); };
  forEachQuotedField(line, delimiter, escape, [&](size_t field, size_t open, size_t after, size_t end, BackslashQuote) {
    while (after < end && blank(line[after])) ++after;
    if (after < end) out.push_back({field, line.substr(open, end - open)});
  });
}

void fieldsEndedByBackslash(std::string_view line, char delimiter, std::vector<FieldAsWritten>& out) {
  out.clear();
  forEachQuotedField(line, delimiter, QuoteEscape::Backslash,
                     [&](size_t field, size_t open, size_t after, size_t, BackslashQuote endedBy) {
                       if (endedBy != BackslashQuote::Quote) out.push_back({field, line.substr(open, after - open)});
                     });
}

BackslashQuotes sampleBackslashQuotes() {
  if (!gTextFilePath.empty())
    if (std::optional<BackslashQuotes> known = knownBackslashQuotes(gTextFilePath, gDelimiterChoice)) return *known;
  std::vector<std::string_view> lines;
  lines.reserve(size_t(gSampleLineCount));
  for (int16_t i = 0; i < gSampleLineCount; ++i) lines.emplace_back(gSampleLines(i));
  return backslashQuotesOfLines(lines, sampleFileLine(0), gDelimiter.empty() ? ',' : gDelimiter[0]);
}

QuoteEscape sampleSplitBy() { return gSampleSplitBy; }

void appendRecordLine(std::string& record, std::string_view line) {
  record += ' ';
  record += line;
}

void joinRecords(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape, JoinedRecords& records) {
  records.texts.clear();
  records.firstLines.clear();
  records.joined.clear();
  for (size_t i = 0; i < count;) {
    const RecordSpan span = recordSpan(lines + i, count - i, delimiter, escape, false);
    if (span.lines < 2) {
      records.texts.push_back(lines[i]);
    } else {
      std::string& text = records.joined.emplace_back(lines[i]);
      for (size_t k = 1; k < span.lines; ++k) appendRecordLine(text, lines[i + k]);
      records.texts.emplace_back(text);
    }
    records.firstLines.push_back(i);
    i += span.lines;
  }
}

bool mayBeCommentLine(std::string_view line, char delimiter) {
  const std::string_view text = trimBlanks(line);
  if (text.empty()) return false;
  if (text.front() == '#' || text.front() == '!' || text.front() == '%' || (text.front() == '|' && delimiter != '|'))
    return true;
  // A genome browser's lines above a BED table, which are no record of it: its settings, split
  // by blanks, never by the table's delimiter.
  return (text.starts_with("browser ") || text.starts_with("track ")) && text.find(delimiter) == std::string_view::npos;
}

namespace {
// A field as it reads in a judgement of what a line is: blanks and enclosing quotes aside.
std::string_view bareField(std::string_view field) {
  field = trimBlanks(field);
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = trimBlanks(field.substr(1, field.size() - 2));
  return field;
}

// A number or a date as a column's values write one, with "." or "," as the decimal mark and
// grouped or not: what no name is.
bool isValueText(std::string_view field) {
  for (const NumberMarks marks : {NumberMarks{'.', 0}, NumberMarks{',', 0}, NumberMarks{'.', ','}, NumberMarks{',', '.'}})
    if (isNumberWithMarks(field, marks)) return true;
  return isInfinityText(field) || looksLikeDate(field);
}

// A field that names a column: no value, no missing mark, no mark of punctuation alone.
bool isWordField(std::string_view field) {
  return !field.empty() && !countsNeitherWay(field) && !isValueText(field) &&
         std::any_of(field.begin(), field.end(), [](char c) { return std::ispunct(static_cast<unsigned char>(c)) == 0; });
}

void splitBare(std::string_view line, char delimiter, QuoteEscape escape, std::string& prepared,
               std::vector<std::string_view>& fields) {
  prepared.assign(line);
  splitDelimitedLine(prepared, delimiter, false, escape, fields);
  for (std::string_view& field : fields) field = bareField(field);
}

// Two whole numbers or more apart by blanks on a line the delimiter does not split, as a
// program that writes its counts of records and columns first writes them ("3 2" above a comma
// table): how many, 0 for another line. Only the count is read, never what the numbers say.
size_t countsApartByBlanks(std::string_view line, char delimiter) {
  if (line.find(delimiter) != std::string_view::npos) return 0;
  size_t numbers = 0;
  for (size_t at = 0; at < line.size();) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    if (at == line.size()) break;
    size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    if (!std::all_of(line.begin() + ptrdiff_t(at), line.begin() + ptrdiff_t(end), [](char c) { return c >= '0' && c <= '9'; }))
      return 0;
    ++numbers;
    at = end;
  }
  return numbers >= 2 ? numbers : 0;
}

// Whole numbers first, then words or nothing: the shape of a line of counts ("506,13,,,",
// "150,4,setosa,versicolor,virginica", or apart by blanks: "3 2"); how many numbers, 0 for
// another shape.
size_t countsOfLine(std::string_view line, char delimiter, QuoteEscape escape) {
  if (const size_t apart = countsApartByBlanks(line, delimiter); apart > 0) return apart;
  std::string prepared(line);
  std::vector<std::string_view> fields;
  splitDelimitedLine(prepared, delimiter, false, escape, fields);
  // Counts are written bare: "1" in quotes is R's row name.
  size_t numbers = 0;
  while (numbers < fields.size()) {
    const std::string_view field = trimBlanks(fields[numbers]);
    if (field.empty() || !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) break;
    ++numbers;
  }
  if (numbers == 0) return 0;
  for (size_t k = numbers; k < fields.size(); ++k)
    if (const std::string_view field = bareField(fields[k]); !field.empty() && !isWordField(field)) return 0;
  return numbers;
}

// Lines[0..count) joined into records, the first split into its fields: what both judgements of
// a line over the records below it start from.
struct LineOverRecords {
  JoinedRecords records;
  std::string prepared;                 // the first record's text as split
  std::vector<std::string_view> names;  // its fields, into `prepared`
  char delimiter = ',';
  QuoteEscape escape = QuoteEscape::Doubled;
  // Calls each(fields) for every record below the first that holds more than blanks.
  template <class Each>
  void forEachBelow(Each each) const {
    std::string preparedRecord;
    std::vector<std::string_view> fields;
    for (size_t r = 1; r < records.texts.size(); ++r) {
      if (trimBlanks(records.texts[r]).empty()) continue;
      splitBare(records.texts[r], delimiter, escape, preparedRecord, fields);
      each(fields);
    }
  }
};

// False where the lines make no record below the first.
bool lineOverRecords(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape, LineOverRecords& out) {
  joinRecords(lines, count, delimiter, escape, out.records);
  if (out.records.texts.size() < 2) return false;
  out.delimiter = delimiter;
  out.escape = escape;
  splitBare(out.records.texts.front(), delimiter, escape, out.prepared, out.names);
  return true;
}

// The record at lines[0] names the columns the records below it make: over each column most of
// whose values are numbers or dates it writes a word or nothing (an index's column, as pandas
// heads it), and a word over one at least; a number or a date over such a column is a value.
bool namesOverRecords(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape) {
  LineOverRecords top;
  if (!lineOverRecords(lines, count, delimiter, escape, top)) return false;
  const std::vector<std::string_view>& names = top.names;
  std::vector<size_t> values(names.size(), 0);
  std::vector<size_t> counted(names.size(), 0);
  top.forEachBelow([&](const std::vector<std::string_view>& fields) {
    for (size_t k = 0; k < fields.size() && k < names.size(); ++k) {
      if (fields[k].empty() || countsNeitherWay(fields[k])) continue;
      ++counted[k];
      if (isValueText(fields[k])) ++values[k];
    }
  });
  bool word = false;
  for (size_t k = 0; k < names.size(); ++k) {
    if (values[k] * 2 <= counted[k] || counted[k] == 0) continue;
    if (names[k].empty() || countsNeitherWay(names[k])) continue;
    if (!isWordField(names[k])) return false;
    word = true;
  }
  return word;
}

// The record at lines[0] is numbers that head the columns of the records below it, as line 1's
// judgement reads them (numbersHeadRecordsBelow).
bool numbersOverRecords(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape) {
  LineOverRecords top;
  if (!lineOverRecords(lines, count, delimiter, escape, top)) return false;
  return numbersHeadRecordsBelow(top.names, [&](LineOneEvidence& below) {
    top.forEachBelow([&](const std::vector<std::string_view>& fields) { below.note(fields.data(), fields.size()); });
  });
}

// The numbers at lines[0] are written otherwise than the records below them: one over a column
// of no numbers ("5" over "Brest"), or a whole one over a column of decimals ("5" over "100.2").
bool numbersWrittenOtherwise(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape) {
  JoinedRecords records;
  joinRecords(lines, count, delimiter, escape, records);
  if (records.texts.size() < 2) return false;
  std::string prepared;
  std::vector<std::string_view> fields;
  splitBare(records.texts.front(), delimiter, escape, prepared, fields);
  const std::vector<std::string> names(fields.begin(), fields.end());
  std::vector<size_t> numbers(names.size(), 0);
  std::vector<size_t> withPoint(names.size(), 0);
  for (size_t r = 1; r < records.texts.size(); ++r) {
    if (trimBlanks(records.texts[r]).empty()) continue;
    splitBare(records.texts[r], delimiter, escape, prepared, fields);
    for (size_t k = 0; k < fields.size() && k < names.size(); ++k) {
      if (!isImportNumber(fields[k])) continue;
      ++numbers[k];
      if (fields[k].find('.') != std::string_view::npos) ++withPoint[k];
    }
  }
  for (size_t k = 0; k < names.size(); ++k) {
    if (!isImportNumber(names[k])) continue;
    if (numbers[k] == 0 || (names[k].find('.') == std::string::npos && withPoint[k] == numbers[k])) return true;
  }
  return false;
}

// Line `at` is numbers naming the columns below it, under comments or counts: numpy's
// "# c0,c1,c2" over "1.5,2.5,3.5" is the names, a note over "5,25,50" ("# Source: CDC, boys,
// 2000") is none, and so is a note of words over numbers written otherwise than the records.
bool numberNamesBelowComments(const std::string_view* lines, size_t at, size_t count, char delimiter,
                              QuoteEscape escape) {
  if (!numbersOverRecords(lines + at, count - at, delimiter, escape)) return false;
  if (numbersWrittenOtherwise(lines + at, count - at, delimiter, escape)) return true;
  std::vector<std::string_view> judged(lines + at, lines + count);
  for (size_t i = 0; i < at; ++i) {
    if (trimBlanks(lines[i]).empty() || !mayBeCommentLine(lines[i], delimiter)) continue;
    judged.insert(judged.begin(), lines[i]);
    const bool names = namesOverRecords(judged.data(), judged.size(), delimiter, escape);
    judged.erase(judged.begin());
    if (names) return false;
  }
  return true;
}
}  // namespace

bool mayBeCountLine(std::string_view line, char delimiter) {
  return countsOfLine(line, delimiter, QuoteEscape::Doubled) > 0;
}

bool mayBeAboveAWiderLine(const std::string_view* lines, size_t count, char delimiter) {
  if (count < 2 || trimBlanks(lines[0]).empty()) return false;
  const size_t fields = fieldsOutsideQuotes(lines[0], delimiter);
  for (size_t at = 1; at < count && at <= kMostLinesAboveWiderNames; ++at)
    if (fieldsOutsideQuotes(lines[at], delimiter) > fields) return true;
  return false;
}

bool mayBeTitleLine(std::string_view line, char delimiter) {
  // The rule of a drawn table is no title: such a table is refused, naming it.
  if (trimBlanks(line).empty() || drawnTableOf(line) != DrawnTable::None) return false;
  std::string prepared;
  std::vector<std::string_view> fields;
  splitBare(line, delimiter, QuoteEscape::Doubled, prepared, fields);
  // Whatever the first cell holds but a value, which would make the line a record.
  if (!fields.front().empty() && (isValueText(fields.front()) || countsNeitherWay(fields.front()))) return false;
  return std::all_of(fields.begin() + 1, fields.end(), [](std::string_view f) { return f.empty(); });
}

namespace {
// The comment lines above the first record the delimiter splits otherwise than them.
// `namesBelow`: one of them splits as the record does, the line of names below it deciding.
size_t commentLinesSplitOtherwise(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape,
                                  bool& namesBelow) {
  namesBelow = false;
  size_t run = 0;
  while (run < count && (trimBlanks(lines[run]).empty() || mayBeCommentLine(lines[run], delimiter))) ++run;
  if (run == count) return 0;
  // The first record below them shows how the data lines split.
  const RecordSpan span = recordSpan(lines + run, count - run, delimiter, escape, false);
  std::string record(lines[run]);
  for (size_t k = 1; k < span.lines; ++k) appendRecordLine(record, lines[run + k]);
  const size_t fields = fieldsOutsideQuotes(record, delimiter);
  // Of the lines that split so, the last that names the columns below is the line of names (a
  // note above numpy's "# c0,c1" may split as it does), else the first.
  std::optional<size_t> names;
  std::vector<std::string_view> judged;
  for (size_t i = 0; i < run; ++i) {
    if (trimBlanks(lines[i]).empty() || fieldsOutsideQuotes(lines[i], delimiter) != fields) continue;
    // GEO's "!Sample_title" lines split as its table does, and name none of its columns: skipped
    // for the line of names below them.
    if (isBangLine(trimBlanks(lines[i]))) {
      namesBelow = true;
      continue;
    }
    if (!names) {
      names = i;
      continue;
    }
    if (judged.empty()) judged.assign(lines + run - 1, lines + count);
    judged.front() = lines[i];
    if (namesOverRecords(judged.data(), judged.size(), delimiter, escape)) {
      names = i;
      namesBelow = true;
    }
  }
  const size_t at = names.value_or(run);
  const bool comment = std::any_of(lines, lines + at, [](std::string_view l) { return !trimBlanks(l).empty(); });
  return comment ? at : 0;
}
}  // namespace

namespace {
// numpy's savetxt header of names that are numbers, "# 2,5,6": the names, never a comment.
bool numbersAfterCommentMark(std::string_view line, char delimiter, QuoteEscape escape) {
  std::string prepared;
  std::vector<std::string_view> fields;
  splitBare(line, delimiter, escape, prepared, fields);
  if (fields.size() < 2) return false;
  const size_t mark = commentMarkBeforeName(fields.front());
  if (mark == 0) return false;
  fields.front().remove_prefix(mark);
  return std::all_of(fields.begin(), fields.end(), [](std::string_view f) { return isImportNumber(f); });
}
}  // namespace

namespace {
// The title at lines[at] lies above a line of names: the first line below it that may be no
// comment, count or title names the columns below it, two at least. A one-column file's name
// ("value" over "1") has none below it.
bool titleOverNames(const std::string_view* lines, size_t at, size_t count, char delimiter, QuoteEscape escape) {
  size_t names = at + 1;
  while (names < count && (trimBlanks(lines[names]).empty() || mayBeCommentLine(lines[names], delimiter) ||
                           mayBeTitleLine(lines[names], delimiter)))
    ++names;
  if (names == count || !(namesOverRecords(lines + names, count - names, delimiter, escape) ||
                          numberNamesBelowComments(lines, names, count, delimiter, escape)))
    return false;
  std::string prepared;
  std::vector<std::string_view> fields;
  splitBare(lines[names], delimiter, escape, prepared, fields);
  return std::count_if(fields.begin(), fields.end(), [](std::string_view f) { return !f.empty(); }) >= 2;
}

// pandas' columns of two levels at the file's top: ",a,a,b,b" (an empty field for the index, then
// names, two side by side alike at least) over ",mean,std,mean,std" (as many fields, an empty one
// and names), and the index's name alone, "group,,,,", where it has one; the second line naming
// the columns of the records below. The lines of names above the line read as the names (1 or
// 2), 0 for another top.
size_t columnLevelsAtTop(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape) {
  if (count < 3) return 0;
  std::string prepared;
  std::vector<std::string_view> fields;
  const auto namesAfterEmpty = [&](std::string_view line, std::vector<std::string>& out) {
    if (recordSpan(&line, 1, delimiter, escape, false).lines != 1) return false;
    splitBare(line, delimiter, escape, prepared, fields);
    out.assign(fields.begin(), fields.end());
    return out.size() >= 3 && out.front().empty() &&
           std::all_of(out.begin() + 1, out.end(), [](const std::string& f) { return isWordField(f); });
  };
  std::vector<std::string> top;
  std::vector<std::string> second;
  if (!namesAfterEmpty(lines[0], top) || !namesAfterEmpty(lines[1], second) || top.size() != second.size()) return 0;
  if (std::adjacent_find(top.begin() + 1, top.end()) == top.end()) return 0;
  splitBare(lines[2], delimiter, escape, prepared, fields);
  const bool indexName = fields.size() == top.size() && isWordField(fields.front()) &&
                         std::all_of(fields.begin() + 1, fields.end(), [](std::string_view f) { return f.empty(); });
  std::vector<std::string_view> judged(lines + 1, lines + count);
  if (indexName) judged.erase(judged.begin() + 1);
  if (!namesOverRecords(judged.data(), judged.size(), delimiter, escape)) return 0;
  return indexName ? 2 : 1;
}

// The lines above the names, and why (linesAboveNames), without what they say of the lines below.
LinesAboveNames linesAboveNamesAlone(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape) {
  if (const size_t levels = columnLevelsAtTop(lines, count, delimiter, escape); levels > 0) {
    LinesAboveNames above;
    above.count = levels;
    above.namesBelow = true;
    above.nameLines = levels;
    return above;
  }
  bool splitAlike = false;
  const size_t comments = commentLinesSplitOtherwise(lines, count, delimiter, escape, splitAlike);
  // Lines that may be comments or counts, and the line below them: where that one names the
  // columns of the records below it, every line above it is no line of names, though a comment
  // holds the delimiter ("# Data source: Yahoo, adjusted close" over "Date,Close").
  size_t top = 0;
  bool counts = false;
  bool titles = false;
  bool marked = false;  // a comment, a count or a title among them, not blank lines alone
  while (top < count) {
    const std::string_view text = lines[top];
    if (trimBlanks(text).empty()) {
      ++top;
    } else if (mayBeCommentLine(text, delimiter) && !numbersAfterCommentMark(text, delimiter, escape)) {
      marked = true;
      ++top;
    } else if (recordSpan(lines + top, count - top, delimiter, escape, false).lines == 1 &&
               countsOfLine(text, delimiter, escape) > 0 &&
               !(marked && numberNamesBelowComments(lines, top, count, delimiter, escape))) {
      // Numbers below a comment or counts that name the columns (percentiles "5,25,50", pandas'
      // "0,1,2,3") are the names, no counts.
      // A line of counts is a record of one line: a quoted text over lines is none.
      counts = marked = true;
      ++top;
    } else if (recordSpan(lines + top, count - top, delimiter, escape, false).lines == 1 &&
               mayBeTitleLine(text, delimiter) && titleOverNames(lines, top, count, delimiter, escape)) {
      // A title in the first cell of its row, the row's other cells empty (a spreadsheet's
      // heading saved with them, "Sales report 2023,,,"), or no mark splitting it at all above
      // a tab table; a row of empty cells alone above a table saved from a cell below A1.
      titles = marked = true;
      ++top;
    } else {
      break;
    }
  }
  if (marked && top > comments && top < count &&
      (namesOverRecords(lines + top, count - top, delimiter, escape) ||
       numberNamesBelowComments(lines, top, count, delimiter, escape))) {
    // A line of counts gives fewer numbers than the columns it counts.
    std::string prepared;
    std::vector<std::string_view> fields;
    splitBare(lines[top], delimiter, escape, prepared, fields);
    // Counts apart by blanks are no record of a table the delimiter splits, however many.
    bool fewer = true;
    for (size_t i = 0; i < top && fewer; ++i)
      if (!trimBlanks(lines[i]).empty() && !mayBeCommentLine(lines[i], delimiter) &&
          countsApartByBlanks(lines[i], delimiter) == 0)
        fewer = countsOfLine(lines[i], delimiter, escape) < fields.size();
    if (fewer) return {top, true, counts, titles};
  }
  return {comments, splitAlike && comments > 0, false, false};
}
}  // namespace

bool isGeoLine(std::string_view line) {
  return line.starts_with("!Series_") || line.starts_with("!Sample_") || line.starts_with("!Platform_") ||
         line.starts_with("!series_matrix_table_");
}

namespace {
// The record that begins at lines[at], its quoted text over lines joined; `next`: the index of
// the line after it.
std::string recordAt(const std::string_view* lines, size_t at, size_t count, char delimiter, QuoteEscape escape,
                     size_t& next) {
  const RecordSpan span = recordSpan(lines + at, count - at, delimiter, escape, false);
  std::string record(lines[at]);
  for (size_t k = 1; k < span.lines; ++k) appendRecordLine(record, lines[at + k]);
  next = at + span.lines;
  return record;
}

// The fields of the record at lines[at] against those of the next record below it, blank lines
// aside: equal in count. False where no record lies below.
bool splitsAsTheNextRecord(const std::string_view* lines, size_t at, size_t count, char delimiter, QuoteEscape escape) {
  size_t next = 0;
  const std::string record = recordAt(lines, at, count, delimiter, escape, next);
  while (next < count && trimBlanks(lines[next]).empty()) ++next;
  if (next == count) return false;
  size_t after = 0;
  return fieldsOutsideQuotes(record, delimiter, escape) ==
         fieldsOutsideQuotes(recordAt(lines, next, count, delimiter, escape, after), delimiter, escape);
}

// Among the leading lines that may be comments, the first that begins with "!", is none of GEO's
// and splits as the record below it: the table's first line ("!Kung,3" over "Hadza,4"). `count`
// for none.
size_t firstBangRecord(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape) {
  for (size_t i = 0; i < count; ++i) {
    const std::string_view text = trimBlanks(lines[i]);
    if (text.empty()) continue;
    if (!mayBeCommentLine(text, delimiter)) return count;
    if (isBangLine(text) && !isGeoLine(text) && splitsAsTheNextRecord(lines, i, count, delimiter, escape)) return i;
  }
  return count;
}

// The record `record` reads as a record over the records of lines[0..count): over each column
// most of whose values are numbers or dates it writes one, or nothing or a missing value, and a
// number or a date over one at least; over a column of texts anything. What a comment's words
// over a Date and a Numeric column never do.
bool valuesOverRecords(std::string_view record, const std::string_view* lines, size_t count, char delimiter,
                       QuoteEscape escape) {
  std::vector<std::string_view> judged{record};
  judged.insert(judged.end(), lines, lines + count);
  LineOverRecords top;
  if (!lineOverRecords(judged.data(), judged.size(), delimiter, escape, top)) return false;
  const std::vector<std::string_view>& fields = top.names;
  std::vector<size_t> values(fields.size(), 0);
  std::vector<size_t> counted(fields.size(), 0);
  top.forEachBelow([&](const std::vector<std::string_view>& below) {
    for (size_t k = 0; k < below.size() && k < fields.size(); ++k) {
      if (below[k].empty() || countsNeitherWay(below[k])) continue;
      ++counted[k];
      if (isValueText(below[k])) ++values[k];
    }
  });
  bool value = false;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (values[k] * 2 <= counted[k] || counted[k] == 0) continue;
    if (fields[k].empty() || countsNeitherWay(fields[k])) continue;
    if (!isValueText(fields[k])) return false;
    value = true;
  }
  return value;
}

// The lines above the names cut at lines[at], which begins the table: those above it alone, as
// they were judged, none where they are blank.
LinesAboveNames linesAboveCutAt(const std::string_view* lines, size_t at, size_t count, char delimiter,
                                QuoteEscape escape) {
  LinesAboveNames above;
  if (std::all_of(lines, lines + at, [](std::string_view l) { return trimBlanks(l).empty(); })) return above;
  above.count = at;
  size_t next = 0;
  const size_t fields = fieldsOutsideQuotes(recordAt(lines, at, count, delimiter, escape, next), delimiter, escape);
  for (size_t i = 0; i < at; ++i) {
    if (trimBlanks(lines[i]).empty()) continue;
    above.namesBelow = above.namesBelow || fieldsOutsideQuotes(lines[i], delimiter, escape) == fields;
    above.counts = above.counts || (!mayBeCommentLine(lines[i], delimiter) && countsOfLine(lines[i], delimiter, escape) > 0);
    above.titles = above.titles || (!mayBeCommentLine(lines[i], delimiter) && mayBeTitleLine(lines[i], delimiter));
  }
  return above;
}

// A bank's statement and such exports write lines about the table above it (the account, the
// period), each with fewer fields than the line of names below them, which names the columns of
// the records below it, none of them wider; a row of empty cells among them, of any width, is as
// a blank line. The index of that line of names, 0 for none. Looked for among the first lines
// alone, as a title is.
size_t namesBelowShorterLines(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape) {
  size_t widest = 0;  // fields of the widest line above
  const auto emptyCells = [&](std::string_view line) {
    return std::all_of(line.begin(), line.end(), [&](char c) { return c == delimiter || c == ' '; });
  };
  for (size_t at = 0; at < count && at <= kMostLinesAboveWiderNames; ++at) {
    if (emptyCells(lines[at])) continue;
    if (recordSpan(lines + at, count - at, delimiter, escape, false).lines != 1) return 0;
    const size_t fields = fieldsOutsideQuotes(lines[at], delimiter, escape);
    if (at > 0 && widest > 0 && fields > widest && namesOverRecords(lines + at, count - at, delimiter, escape)) {
      JoinedRecords records;
      joinRecords(lines + at + 1, count - at - 1, delimiter, escape, records);
      size_t held = 0;
      for (const std::string_view record : records.texts) {
        if (trimBlanks(record).empty()) continue;
        if (fieldsOutsideQuotes(record, delimiter, escape) > fields) return 0;
        ++held;
      }
      return held > 0 ? at : 0;
    }
    widest = std::max(widest, fields);
  }
  return 0;
}

// The leading lines that may be comments, blank lines among them, from lines[0]: the index of the
// first line after them.
size_t afterLeadingComments(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape) {
  size_t at = 0;
  while (at < count && (trimBlanks(lines[at]).empty() || (mayBeCommentLine(lines[at], delimiter) &&
                                                          !numbersAfterCommentMark(lines[at], delimiter, escape))))
    ++at;
  return at;
}
}  // namespace

bool countsOfRecordsBelow(const std::string_view* lines, size_t at, size_t count, char delimiter, QuoteEscape escape) {
  if (at >= count || recordSpan(lines + at, count - at, delimiter, escape, false).lines != 1) return false;
  const std::string_view line = lines[at];
  // Two counts, as scikit-learn writes them, or more apart by blanks: a line of three whole
  // numbers over records is more likely one of them.
  const bool apart = countsApartByBlanks(line, delimiter) > 0;
  if (!apart && countsOfLine(line, delimiter, escape) != 2) return false;
  // Its first two numbers: apart by blanks, or its first two fields.
  std::vector<uint64_t> numbers;
  for (size_t from = 0; numbers.size() < 2 && from < line.size();) {
    const size_t end = std::min(line.find(apart ? ' ' : delimiter, from), line.size());
    const std::string_view number = trimBlanks(line.substr(from, end - from));
    from = end + 1;
    if (number.empty() && apart) continue;
    // A count of more than nine digits counts no records a sample holds.
    if (number.empty() || number.size() > 9) return false;
    numbers.push_back(std::stoull(std::string(number)));
  }
  if (numbers.size() < 2) return false;
  JoinedRecords records;
  joinRecords(lines + at + 1, count - at - 1, delimiter, escape, records);
  size_t held = 0;
  size_t fields = 0;
  for (const std::string_view record : records.texts) {
    if (trimBlanks(record).empty()) continue;
    const size_t n = fieldsOutsideQuotes(record, delimiter, escape);
    if (held++ > 0 && n != fields) return false;
    fields = n;
  }
  // A record or two tell no count from a coincidence.
  if (held < 3) return false;
  const bool stopsShort = count >= size_t(kMaxSampleLines) - 1;
  if (!(numbers[0] == held || (stopsShort && numbers[0] > held))) return false;
  if (!(numbers[1] + 1 == fields || (apart && numbers[1] == fields))) return false;
  // A line of names below the counts is counted among the records by neither.
  size_t below = at + 1;
  while (below < count && trimBlanks(lines[below]).empty()) ++below;
  return !namesOverRecords(lines + below, count - below, delimiter, escape);
}

LinesAboveNames linesAboveNames(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape,
                                LineOneChoice choice) {
  LinesAboveNames above;
  const size_t counts = afterLeadingComments(lines, count, delimiter, escape);
  if (choice != LineOneChoice::Names && countsOfRecordsBelow(lines, counts, count, delimiter, escape)) {
    above = linesAboveCutAt(lines, counts, count, delimiter, escape);
    above.count = counts + 1;
    above.counts = above.countsRecords = true;
  } else {
    above = linesAboveNamesAlone(lines, count, delimiter, escape);
    if (above.count == 0)
      if (const size_t names = namesBelowShorterLines(lines, count, delimiter, escape); names > 0) {
        above = linesAboveCutAt(lines, names, count, delimiter, escape);
        above.titles = above.namesBelow = true;
      }
  }
  if (const size_t bang = firstBangRecord(lines, count, delimiter, escape); bang < above.count)
    above = linesAboveCutAt(lines, bang, count, delimiter, escape);
  if (choice == LineOneChoice::Record && above.count > 0 && above.count < count && above.nameLines == 0) {
    // Every reading the box offers is whole: a line passed over that is a record of the table is
    // its first record once line 1 is said to be one.
    size_t next = 0;
    const size_t fields =
        fieldsOutsideQuotes(recordAt(lines, above.count, count, delimiter, escape, next), delimiter, escape);
    for (size_t i = 0; i < above.count; i = std::max(next, i + 1)) {
      next = i + 1;
      if (trimBlanks(lines[i]).empty()) continue;
      const std::string record = recordAt(lines, i, above.count, delimiter, escape, next);
      if (fieldsOutsideQuotes(record, delimiter, escape) != fields ||
          !valuesOverRecords(record, lines + above.count, count - above.count, delimiter, escape))
        continue;
      above = linesAboveCutAt(lines, i, count, delimiter, escape);
      break;
    }
  }
  above.bangMarked = std::any_of(lines, lines + above.count, [](std::string_view l) { return isGeoLine(trimBlanks(l)); });
  return above;
}

bool samplePassesOverBangLines() { return sampleLinesAboveNames().bangMarked; }

int16_t sampleNameLines() { return int16_t(sampleLinesAboveNames().nameLines); }

std::vector<std::string> joinedNames(const std::vector<std::vector<std::string>>& above,
                                     const std::vector<std::string>& names) {
  std::vector<std::string> joined;
  for (size_t k = 0; k < names.size(); ++k) {
    std::string name;
    const auto add = [&](std::string_view part) {
      if (part.empty()) return;
      if (!name.empty()) name += ' ';
      name += part;
    };
    for (const std::vector<std::string>& line : above)
      if (k < line.size()) add(trimBlanks(line[k]));
    add(trimBlanks(names[k]));
    joined.push_back(std::move(name));
  }
  return joined;
}

size_t commentLinesAboveNames(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape) {
  return linesAboveNames(lines, count, delimiter, escape).count;
}

size_t commentMarkBeforeName(std::string_view field) {
  if (field.size() < 3 || field[0] != '#' || (field[1] != ' ' && field[1] != '\t')) return 0;
  size_t at = 1;
  while (at < field.size() && (field[at] == ' ' || field[at] == '\t')) ++at;
  return at < field.size() ? at : 0;
}

std::vector<std::string> m002SplitLine(std::string_view line) {
  std::string text(line);
  std::vector<std::string_view> views;
  splitDelimitedLine(text, gDelimiter.empty() ? ',' : gDelimiter[0], gRemoveQuotes == 1, sampleBackslashQuotes().escape(),
                     views);
  return {views.begin(), views.end()};
}

void m002FileNotFound(const std::string& path, int16_t& status, std::string& message) {
  status = 1;
  message = " File not found: " + path;
  const SampleDriveKind kind = gSampleDriveKindOf ? gSampleDriveKindOf(path) : SampleDriveKind::Fixed;
  if (kind == SampleDriveKind::Removable) {
    status = 2;
    message = " File not found: is correct removable drive inserted?";
  } else if (kind == SampleDriveKind::CdRom) {
    status = 2;
    message = " File not found: is correct CD inserted?";
  }
}

// The reason first: a narrow message bar cuts a long path rather than it.
std::string namingTextFile(const std::string& reason, const std::string& path) {
  return reason + ": \"" + path + "\"";
}

std::string withoutTextFileNamed(const std::string& message, const std::string& path) {
  const std::string ending = namingTextFile("", path);
  if (message.size() > ending.size() && message.ends_with(ending))
    return message.substr(0, message.size() - ending.size());
  return message;
}

std::string notATextFileMessage(const std::string& path) {
  switch (FileSystem::pathKind(path)) {
    case FileSystem::PathKind::Folder: return namingTextFile(" A folder, not a text file", path);
    case FileSystem::PathKind::Other: return namingTextFile(" A pipe or a device, not a text file", path);
    case FileSystem::PathKind::NoAccess: return namingTextFile(" Access denied - not authorized", path);
    case FileSystem::PathKind::Missing:
    case FileSystem::PathKind::File: break;
  }
  return {};
}

namespace {
// Line 1 too long for a header, of more fields than a cube's columns (a matrix written with its
// long side across, as t(exprs(x)) writes 12,626 genes): its fields counted, split by the mark
// most frequent outside double quotes in its first part (`first`) and in the rest of the line
// after it, read in pieces of `limit` bytes up to a budget; "" where that part holds no more
// than 300 fields of any mark, and the refusal stays as it was.
std::string fieldsOfLongLineOne(const std::string& first, FileSystem::TextFileReader& reader, size_t limit) {
  static constexpr char kMarks[] = {',', ';', '\t', '|'};
  struct Count {
    int64_t marks[std::size(kMarks)] = {};
    bool quoted = false;
    void add(std::string_view piece) {
      for (const char c : piece) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        for (size_t k = 0; k < std::size(kMarks); ++k) marks[k] += c == kMarks[k] ? 1 : 0;
      }
    }
  } count;
  count.add(first);
  const size_t mark = size_t(std::max_element(std::begin(count.marks), std::end(count.marks)) - std::begin(count.marks));
  if (count.marks[mark] < kMaxSampleFields) return "";
  // A line of millions of fields is counted so far, not to its end.
  constexpr uint64_t kMostBytesCounted = uint64_t(64) << 20;
  uint64_t read = first.size();
  bool whole = false;
  std::string piece;
  while (!whole && read < kMostBytesCounted && reader.readLine(piece, limit, whole)) {
    count.add(piece);
    read += piece.size();
  }
  const std::string fields = vbFormat(count.marks[mark] + 1, "#,###,###,##0");
  const std::string by = kMarks[mark] == '\t' ? std::string("tabs") : "\"" + std::string(1, kMarks[mark]) + "\"";
  return ": " + (whole ? fields : "more than " + fields) + " fields split by " + by + ", more than " +
         std::to_string(kMaxSampleFields) +
         " columns; write the table transposed, its columns as lines (R's t(), pandas' .T), or with " +
         std::to_string(kMaxSampleFields) + " columns or fewer";
}
}  // namespace

void m002ReadTextSample(const std::string& path, int16_t& status, std::string& message) {
  status = 0;
  message.clear();
  gSampleLineCount = 0;
  gSampleLines.ReDim(0, kMaxSampleLines - 1);
  gSampleNamedDelimiter = -1;
  // Only a regular file is opened: a pipe would hold the open until a writer came.
  if (std::string refusal = notATextFileMessage(path); !refusal.empty()) {
    status = 2;
    message = std::move(refusal);
    return;
  }
  if (!FileSystem::fileExists(path)) {
    m002FileNotFound(path, status, message);
    return;
  }
  gSampleBytesBeyondAscii.clear();
  gSampleEncoding = FileEncoding::Utf8;
  try {
    FileSystem::TextFileReader reader(path);
    std::vector<std::string> raw;
    std::string bytes;
    bool whole = true;
    uint64_t skipLeft = kMaxSampleSkippedBytes;
    // One byte is one character in the file's code page, so the limit is measured in bytes; a
    // UTF-8 line is held to the same number. No more of a line is read than the limit: a line
    // that never ends costs no more than that.
    // The header line may begin with a byte-order mark, which is no character of the line: it
    // is read with room for the mark, and held to the limit without it.
    auto limitOfLine = [&] { return size_t(kMaxSampleLineLength) + (raw.empty() ? kUtf8ByteOrderMark.size() : 0); };
    // A file that is no text is refused at its first byte that no text holds: in line 1 before
    // anything else is said of that line, in a later line once line 1 was looked at for UTF-16.
    std::optional<TextFault> notText;
    std::optional<uint64_t> place = reader.plainPlace();
    while (raw.size() < size_t(kMaxSampleLines) && reader.readLine(bytes, limitOfLine(), whole)) {
      if (place) {
        if (const size_t at = firstByteNotText(bytes); at != std::string_view::npos) {
          notText = textFaultAt(bytes, at, *place);
          break;
        }
      }
      if (raw.empty() && whole && bytes.size() > size_t(kMaxSampleLineLength) && !bytes.starts_with(kUtf8ByteOrderMark))
        whole = false;
      if (!whole) {
        // Without its header line the file gives no variables; there is nothing more to read.
        if (raw.empty()) {
          status = 2;
          message = namingTextFile(" Line 1 is longer than " + vbFormat(int64_t(kMaxSampleLineLength), "##,###,##0") +
                                       " characters, too long for a header line" +
                                       fieldsOfLongLineOne(bytes, reader, limitOfLine()),
                                   path);
          return;
        }
        // A data line too long for the sample is kept empty; past the sample's share of such
        // bytes the sample ends with it.
        bytes.clear();
        raw.push_back(std::move(bytes));
        if (!reader.skipRestOfLine(skipLeft)) break;
        place = reader.plainPlace();
        continue;
      }
      raw.push_back(std::move(bytes));
      place = reader.plainPlace();
    }
    const bool inLine1 = notText && raw.empty();
    if (!notText) notText = utf16FaultOf(reader);
    // Names with zero bytes in them are not what the file means: the header of a UTF-16 file
    // without its mark reads so, and has every other byte zero.
    if (!inLine1 && !reader.readsUtf16() && !raw.empty() && std::memchr(raw.front().data(), 0, raw.front().size())) {
      status = 2;
      message = namingTextFile(" Line 1 holds zero bytes (UTF-16 without its mark?): save it as UTF-8", path);
      return;
    }
    if (notText) {
      status = 2;
      message = namingTextFile(textFaultReason(*notText), path);
      return;
    }
    for (std::string& bytes : raw) zeroBytesAsUnknown(bytes);
    if (!raw.empty() && raw.front().starts_with(kUtf8ByteOrderMark)) raw.front().erase(0, kUtf8ByteOrderMark.size());
    // Read by the file's encoding where a reading of the whole file decided it, else by what the
    // sample's own lines decide.
    if (const std::optional<FileEncoding> known = knownFileEncoding(path)) {
      gSampleEncoding = *known;
    } else {
      EncodingTally tally;
      for (const std::string& bytes : raw) {
        if (isAscii(bytes)) continue;
        const LineRuns runs = runsBeyondAscii(bytes);
        tally.utf8Runs += runs.utf8;
        tally.otherRuns += runs.other;
      }
      gSampleEncoding = tally.encoding();
    }
    // "sep=;" names the delimiter and is no header: the header is the line below it.
    if (!raw.empty() && (gSampleNamedDelimiter = delimiterNamedByLine(raw.front())) >= 0) raw.erase(raw.begin());
    int16_t count = 0;
    for (std::string& bytes : raw) {
      if (isAscii(bytes)) {
        gSampleLines(count) = std::move(bytes);
      } else {
        gSampleLines(count) = textOfFileLine(bytes, gSampleEncoding);
        gSampleBytesBeyondAscii.emplace_back(count, std::move(bytes));
      }
      ++count;
    }
    gSampleLineCount = count;
  } catch (const RuntimeError&) {
    gSampleLines.ReDim(0, kMaxSampleLines - 1);
    gSampleLineCount = 0;
    status = 2;
    message = " This file could not be read";
    return;
  }
  if (gSampleLineCount == 0) {
    status = 4;
    message = " No text data records";
  }
}

namespace {
// The sample's lines from `from` on that no mark splits (blank lines among them), above a line
// that names the columns below it at the mark the lines from that one on take: titles above the
// table ("Gene expression results" above a tab table), which no mark of theirs may decide. 0 where
// no such line of names follows: a header that no mark splits is the header.
int16_t titleLinesNoMarkSplits(int16_t from) {
  const auto splitByNone = [](std::string_view line) {
    for (const char mark : {',', ';', '\t', '|'})
      if (fieldsOutsideQuotes(line, mark) > 1) return false;
    return true;
  };
  int16_t table = from;
  while (table < gSampleLineCount && splitByNone(gSampleLines(table)) && drawnTableOf(gSampleLines(table)) == DrawnTable::None)
    ++table;
  if (table == from || table == gSampleLineCount) return 0;
  std::vector<std::string> lines;
  std::vector<std::string_view> views;
  for (int16_t i = table; i < gSampleLineCount; ++i) lines.push_back(gSampleLines(i));
  views.assign(lines.begin(), lines.end());
  const char delimiter = delimiterOfChoice(guessDelimiterOfLines(lines).choice);
  if (fieldsOutsideQuotes(views.front(), delimiter) < 2 ||
      !(namesOverRecords(views.data(), views.size(), delimiter, QuoteEscape::Doubled) ||
        numberNamesBelowComments(views.data(), 0, views.size(), delimiter, QuoteEscape::Doubled)))
    return 0;
  return int16_t(table - from);
}
}  // namespace

void m002ReadTextRecords(const std::string& path, int16_t& status, std::string& message,
                         bool guessDelimiter) {
  if (path.empty()) {
    gSampleLineCount = 0;
    gSampleLines.ReDim(0, kMaxSampleLines - 1);
    status = 1;
    message = " No text file specified";
    return;
  }
  // A file chosen afresh is read afresh: what was read of it before may be of another file that
  // has its name now.
  if (guessDelimiter) forgetFileReadings();
  m002ReadTextSample(path, status, message);
  if (status == 0 && guessDelimiter) {
    // From the header and the data lines alike: a delimiter in one name alone is no delimiter.
    // Lines that may be comments above the names are left out, for the delimiter decides which of
    // them are (commentLinesAboveNames): a line of names among them ("#id,name") is judged as a
    // data line is.
    int16_t from = 0;
    while (from < gSampleLineCount &&
           (trimBlanks(gSampleLines(from)).empty() || mayBeCommentLine(gSampleLines(from), ',')))
      ++from;
    if (from == gSampleLineCount) from = 0;
    from = int16_t(from + titleLinesNoMarkSplits(from));
    std::vector<std::string> lines;
    lines.reserve(size_t(gSampleLineCount - from));
    for (int16_t i = from; i < gSampleLineCount; ++i) lines.push_back(gSampleLines(i));
    // A delimiter the file names for spreadsheets is the one its writer meant.
    gDelimiterChoice = gSampleNamedDelimiter >= 0 ? gSampleNamedDelimiter : guessDelimiterOfLines(lines).choice;
    gDelimiter = std::string(1, delimiterOfChoice(gDelimiterChoice));
  }
}

namespace {
// The texts of the UTF-8 sample that lose characters in a cube, each distinct one once.
void countUnstorableSampleTexts(char delimiter, QuoteEscape escape) {
  gSampleUnstorableTextCount = 0;
  std::set<std::string, std::less<>> lost;
  std::vector<std::string_view> fields;
  std::string prepared;
  if (gSampleEncoding != FileEncoding::Utf8) return;
  for (const auto& [index, line] : gSampleBytesBeyondAscii) {
    if (!isWellFormedUtf8(line)) continue;
    prepared = line;
    splitDelimitedLine(prepared, delimiter, gRemoveQuotes == 1, escape, fields);
    for (std::string_view field : fields) {
      bool coded = false;
      utf8WithCodesAnsiLacks(trimBlanks(field), coded);
      if (coded) lost.emplace(trimBlanks(field));
    }
  }
  gSampleUnstorableTextCount = int32_t(lost.size());
}
}  // namespace

namespace {
// The sample's records at `delimiter`, from its line `from` (0-based) on: each the text of a line,
// or of the lines a quoted field spans (recordSpan), joined; with the first line of each.
std::vector<std::pair<std::string, int16_t>> sampleRecords(char delimiter, QuoteEscape escape, int16_t from, int16_t most) {
  std::vector<std::string_view> lines;
  for (int16_t i = from; i < gSampleLineCount; ++i) lines.emplace_back(gSampleLines(i));
  std::vector<std::pair<std::string, int16_t>> records;
  for (size_t i = 0; i < lines.size() && records.size() < size_t(most);) {
    // The sample ends where it ends: a field still open at its last line ends with that line.
    const RecordSpan span = recordSpan(lines.data() + i, lines.size() - i, delimiter, escape, false);
    std::string text(lines[i]);
    for (size_t k = 1; k < span.lines; ++k) appendRecordLine(text, lines[i + k]);
    records.emplace_back(std::move(text), int16_t(from + i));
    i += span.lines;
  }
  return records;
}
}  // namespace

std::string sampleHeaderRecord() {
  std::vector<std::pair<std::string, int16_t>> header =
      sampleRecords(currentDelimiter(), sampleBackslashQuotes().escape(), sampleCommentLines(), 1);
  return header.empty() ? std::string() : std::move(header.front().first);
}

int32_t sampleOpenQuoteLine(int32_t& field) {
  const char delimiter = gDelimiter.empty() ? ',' : gDelimiter[0];
  std::vector<std::string_view> fields;
  const QuoteEscape escape = sampleBackslashQuotes().escape();
  for (auto& [text, first] : sampleRecords(delimiter, escape, sampleCommentLines(), kMaxSampleLines)) {
    if (!splitDelimitedLine(text, delimiter, gRemoveQuotes == 1, escape, fields)) continue;
    field = int32_t(fields.size());
    return sampleFileLine(first);
  }
  return 0;
}

int32_t sampleHeaderOpenQuoteField() {
  std::vector<std::string_view> fields;
  std::string header = sampleHeaderRecord();
  return splitDelimitedLine(header, currentDelimiter(), gRemoveQuotes == 1, sampleBackslashQuotes().escape(), fields)
             ? int32_t(fields.size())
             : 0;
}

std::string openQuoteNoteLine(int32_t line, int32_t field) {
  return "Line " + vbFormat(line, "#,###,##0") + " ends inside a quote opened there, in field " +
         vbFormat(field, "##,##0") + ": the rest of the line was read as that one field";
}

bool sampleHasMadeNames() { return gSampleMadeNames; }

const FileReading* sampleFileReading() {
  const FileReading& reading = currentFileReading();
  const bool ofTheSample = !gTextFilePath.empty() && reading.path == gTextFilePath &&
                           reading.delimiterChoice == gDelimiterChoice && reading.removeQuotes == (gRemoveQuotes == 1) &&
                           reading.lineOneChoice == gLineOneChoice;
  return ofTheSample ? &reading : nullptr;
}

namespace {
// Empties gSampleFields, every field of every record "" (a record with fewer fields reads "" in
// the rest).
void clearSampleFields() {
  const bool sized = gSampleFields.IsAllocated() && gSampleFields.LBound(1) == 1 &&
                     gSampleFields.UBound(1) == kMaxSampleFields && gSampleFields.LBound(2) == 1 &&
                     gSampleFields.UBound(2) == kMaxSampleLines;
  if (!sized) {
    gSampleFields.ReDim(1, kMaxSampleFields, 1, kMaxSampleLines);
  } else {
    for (int16_t i = 1; i <= gSampleFieldsWrittenRecords; ++i)
      for (int16_t l = 1; l <= gSampleFieldsWrittenColumns; ++l) gSampleFields(l, i).clear();
  }
  gSampleFieldsWrittenColumns = 0;
  gSampleFieldsWrittenRecords = 0;
}
}  // namespace

void m002ParseSample() {
  clearSampleFields();
  gSampleFieldCounts.ReDim(1, kMaxSampleLines);
  gSampleRecordLines.ReDim(1, kMaxSampleLines);
  gSampleColumnCount = 0;
  const char delimiter = gDelimiter.empty() ? ',' : gDelimiter[0];
  std::vector<std::string_view> fields;
  // Comment lines above the names are no record: the header is the record below them.
  const QuoteEscape escape = sampleBackslashQuotes().escape();
  gSampleSplitBy = escape;
  std::vector<std::pair<std::string, int16_t>> records =
      sampleRecords(delimiter, escape, sampleCommentLines(), kMaxSampleLines);
  // GEO's "!series_matrix_table_end" below the names of a file whose lines above them begin with
  // "!" is no record: the build passes such lines over too.
  if (records.size() > 1 && samplePassesOverBangLines())
    records.erase(std::remove_if(records.begin() + 1, records.end(), [](const auto& r) { return isBangLine(r.first); }),
                  records.end());
  // A file whose reading finds no line of names: its first record is a data row under names made
  // as for a column the header leaves without one, and the sample's last record gives way.
  const FileReading* reading = sampleFileReading();
  gSampleMadeNames = reading && reading->noNames && !records.empty();
  const int16_t made = gSampleMadeNames ? 1 : 0;
  if (gSampleMadeNames && records.size() >= size_t(kMaxSampleLines)) records.resize(size_t(kMaxSampleLines - 1));
  gSampleRecordCount = int16_t(records.size() + size_t(made));
  // Until the parse ends, any field of these records may have been written.
  gSampleFieldsWrittenColumns = kMaxSampleFields;
  gSampleFieldsWrittenRecords = gSampleRecordCount;
  // pandas' columns of two levels: the lines of names above the line of names join its names.
  std::vector<std::vector<std::string>> nameLines;
  if (!gSampleMadeNames)
    for (int16_t k = int16_t(sampleCommentLines() - sampleNameLines()); k < sampleCommentLines(); ++k) {
      std::string line = gSampleLines(k);
      splitDelimitedLine(line, delimiter, gRemoveQuotes == 1, escape, fields);
      nameLines.emplace_back(fields.begin(), fields.end());
    }
  std::vector<std::string> joined;
  for (int16_t i = 1 + made; i <= gSampleRecordCount; ++i) {
    std::string& prepared = records[size_t(i - 1 - made)].first;
    gSampleRecordLines(i) = sampleFileLine(records[size_t(i - 1 - made)].second);
    splitDelimitedLine(prepared, delimiter, gRemoveQuotes == 1, escape, fields);
    if (i == 1 && !nameLines.empty()) {
      joined = joinedNames(nameLines, std::vector<std::string>(fields.begin(), fields.end()));
      fields.assign(joined.begin(), joined.end());
    }
    const int16_t count = int16_t(std::min<size_t>(fields.size(), size_t(kMaxSampleFields)));
    gSampleFieldCounts(i) = count;
    if (count == 0) continue;
    gSampleColumnCount = std::max(gSampleColumnCount, count);
    for (int16_t l = 1; l <= count; ++l) {
      std::string text(trimBlanks(fields[size_t(l - 1)]));
      // numpy's "# " before its names is no part of the first.
      if (i == 1 && l == 1) text.erase(0, commentMarkBeforeName(text));
      if (i == 1 && Len(text) > kMaxHeaderFieldLength) text = Left(text, kMaxHeaderFieldLength) + " . . .";
      gSampleFields(l, i) = std::move(text);
    }
  }
  if (gSampleMadeNames) {
    // R's row names read as a record (unticked, --no-header): every line below line 1 holds one
    // field more, a column line 1 leaves empty, not a long line whose last field is lost.
    std::vector<SampleLineShape> shapes;
    for (int16_t i = 2; i <= gSampleRecordCount; ++i) {
      const int16_t fields = gSampleFieldCounts(i);
      shapes.push_back({fields, fields == 0 || gSampleFields(fields, i).empty(),
                        fields == 0 ? std::string_view() : std::string_view(gSampleFields(1, i))});
    }
    // So too a line 1 shorter than every record below it: the records make the columns.
    const int16_t wider = fieldsOfRecordsWiderThanTheHeader(shapes);
    const int16_t count =
        wider > 0 ? wider : int16_t(gSampleFieldCounts(2) + (linesHoldRowNamesBeforeTheHeader(shapes) ? 1 : 0));
    gSampleFieldCounts(1) = count;
    gSampleRecordLines(1) = 0;
    for (int16_t l = 1; l <= count; ++l) gSampleFields(l, 1) = "Column " + std::to_string(l);
  }
  gSampleFieldsWrittenColumns = gSampleColumnCount;
  gSampleFieldsWrittenRecords = gSampleRecordCount;
  countUnstorableSampleTexts(delimiter, escape);
}

std::vector<TextsAfterSample> m002ReadTextsAfterSample(const std::vector<int16_t>& columns, int32_t lines,
                                                       bool (*counts)(std::string_view text)) {
  std::vector<TextsAfterSample> found;
  for (const int16_t column : columns) found.push_back({column, 0, {}});
  if (found.empty() || lines < 1 || gTextFilePath.empty() || gSampleLineCount < 1) return found;
  const char delimiter = gDelimiter.empty() ? ',' : gDelimiter[0];
  const QuoteEscape escape = sampleBackslashQuotes().escape();
  // A column is done once its lines are read; the file is read no further than the last one.
  auto done = [&](const TextsAfterSample& t, int32_t line) { return t.firstLine != 0 && line - t.firstLine + 1 >= lines; };
  try {
    FileSystem::TextFileReader reader(gTextFilePath);
    std::string bytes;
    std::string text;
    std::vector<std::string_view> fields;
    int32_t line = 0;
    bool whole = true;
    while (reader.readLine(bytes, size_t(kMaxSampleLineLength) + kUtf8ByteOrderMark.size(), whole)) {
      ++line;
      if (!whole) {
        // Passed over whole, as the sample keeps such a line empty.
        uint64_t unlimited = UINT64_MAX;
        reader.skipRestOfLine(unlimited);
        continue;
      }
      if (line < sampleFileLine(gSampleLineCount)) continue;
      fields.clear();
      if (!bytes.empty()) {
        if (isAscii(bytes))
          text.assign(bytes);
        else
          text = textOfFileLine(bytes, gSampleEncoding);
        splitDelimitedLine(text, delimiter, gRemoveQuotes == 1, escape, fields);
      }
      bool allDone = true;
      for (TextsAfterSample& t : found) {
        if (done(t, line - 1)) continue;
        const std::string_view field =
            size_t(t.column) <= fields.size() ? trimBlanks(fields[size_t(t.column - 1)]) : std::string_view();
        if (t.firstLine == 0 && counts(field)) t.firstLine = line;
        if (t.firstLine != 0 && !field.empty()) t.texts.emplace_back(field);
        allDone = allDone && done(t, line);
      }
      if (allDone) break;
    }
  } catch (const RuntimeError&) {
    // The file went away or cannot be read since the sample was: the guess takes what it has.
  }
  return found;
}
