#include "import/variable_types.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "import/field_reading.h"
#include "import/file_reading.h"
#include "import/text_sample.h"
#include "import/value_notes.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "shell/std_date.h"

int16_t gVariableCount = 0;
VbArray<std::string> gVariableNames;
VbArray<int16_t> gVariableTypes;
DateOrderChoices gVariableDateOrders;
int16_t gRepeatMode = 0;
int16_t gRepeatType = 0;
std::string gRepeatTypeText;
std::string gVariableNamesMessage;

VbArray<VariableGuess> gVariableGuesses;

namespace {
// 1..gVariableCount: 1 where the user chose the type in W4, 0 where it is the guess; only the
// choosing and the rebuild for the quote choice read it.
VbArray<int16_t> gVariableTypesChosen;
}  // namespace

std::vector<MadeVariableName> gMadeVariableNames;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// This year, by the computer's clock: a two-digit year read as a later one is most often a
// century off (a birth date of 27 read as 2027).
int32_t currentYear() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return int32_t(int(std::chrono::year_month_day{today}.year()));
}

constexpr float kInvalidMarker = 3.4e38f;

}  // namespace

const char* dataTypeName(int16_t type) {
  switch (type) {
    case kNumericType: return "Numeric";
    case kDateType: return "Date";
    default: return "Character";
  }
}

// The number grammar of a column without a grouping mark (file_reading.h).
bool isImportNumber(std::string_view text, char decimalMark) { return isNumberWithMarks(text, {decimalMark, 0}); }

std::optional<double> parseImportDouble(std::string_view text, char decimalMark) {
  std::string_view t = trimBlanks(text);
  if (double plain = 0; readPlainDecimal(t, decimalMark, plain)) return plain;
  if (!isNumberWithMarks(t, {decimalMark, 0})) return std::nullopt;
  // The general conversion reads a point: a comma number (rare on this path, with an exponent or
  // many digits) is read from a copy with its comma made one.
  std::string pointed;
  if (decimalMark != '.') {
    pointed.assign(t);
    std::replace(pointed.begin(), pointed.end(), decimalMark, '.');
    t = pointed;
  }
  bool negative = false;
  if (t.front() == '+' || t.front() == '-') {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Beyond the range of a double: far too large, or so small that it is zero.
    const size_t e = t.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < t.size() && t[e + 1] == '-';
    if (!tiny) return double(kInvalidMarker);
    value = 0;
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  // From the markers' magnitude on a value cannot be told from "missing" or "invalid", and past
  // the largest single it would be infinite: such a number is invalid, not a value.
  // (The double is compared first: a cast of one beyond the single range is undefined.)
  if (std::fabs(value) >= double(kInvalidMarker) || std::fabs(float(value)) >= kInvalidMarker)
    return double(kInvalidMarker);
  return negative ? -value : value;
}

std::optional<float> parseImportNumber(std::string_view text, char decimalMark) {
  const std::optional<double> value = parseImportDouble(text, decimalMark);
  if (!value) return std::nullopt;
  // A double rounds to the nearest single the same way whatever its sign, and the marker is a
  // single itself.
  return float(*value);
}

bool delimiterAllowsDecimalCommas(int16_t delimiterChoice) {
  return delimiterChoice == 0 || delimiterChoice == 1 || delimiterChoice == 2;
}

namespace {
// A text the type guess weighs: empty fields and the missing-number texts count neither way.
bool countsForTheGuess(std::string_view text) { return !countsNeitherWay(text); }
}  // namespace

bool textsWriteDecimalCommas(const std::vector<std::string_view>& texts) {
  bool comma = false;
  for (const std::string_view text : texts) {
    if (!countsForTheGuess(text) || isInfinityText(text)) continue;
    // Read with a comma as its mark, a text holding a point is no number: "1.234,5" is not taken.
    if (!isImportNumber(text, ',')) return false;
    comma = comma || text.find(',') != std::string_view::npos;
  }
  return comma;
}

int16_t guessVariableType(const std::vector<std::string_view>& texts, char decimalMark, DateOrder dateOrder) {
  float n = 0;
  float numbers = 0;
  float dates = 0;
  float dateTexts = 0;
  for (const std::string_view text : texts) {
    if (!countsForTheGuess(text)) continue;
    n += 1;
    if (isImportNumber(text, decimalMark)) {
      int16_t standard = 0;
      m002CheckForStdDate(text, standard);
      if (standard == 1)
        dates += 1;
      else
        numbers += 1;
    } else if (isInfinityText(text)) {
      // R and pandas write Inf for an infinite number: a number, which the build stores as invalid.
      numbers += 1;
    }
    if (isImportDate(text, dateOrder)) dateTexts += 1;
  }
  // A column the file gives no value of holds nothing that a measure could not: Numeric.
  if (n == 0) return kNumericType;
  // Days written yyyymmdd are numbers too, as the file's reading counts them (typeOfColumn): a
  // column of dates where they are most, a measure where numbers are, days among them.
  if (dates / n > 0.5f) return kDateType;
  if ((numbers + dates) / n > 0.5f) return kNumericType;
  return dateTexts / n > 0.5f ? kDateType : kCharacterType;
}

char variableDecimalMark(int16_t variable) { return variableNumberMarks(variable).decimal; }

void m002CheckForStdDate(std::string_view text, int16_t& result) {
  result = 0;
  if (text.size() != 8) return;
  for (char c : text)
    if (!isDigit(c)) return;
  std::string slashed;
  slashed.reserve(10);
  slashed.append(text.substr(0, 4)).append("/").append(text.substr(4, 2)).append("/").append(text.substr(6, 2));
  result = isImportDate(slashed) ? 1 : 0;
}

std::string_view bareVariableName(std::string_view name) {
  name = trimBlanks(name);
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = trimBlanks(name.substr(1, name.size() - 2));
  return name;
}

bool sameVariableName(std::string_view a, std::string_view b) {
  return UCase(bareVariableName(a)) == UCase(bareVariableName(b));
}

VariableNaming nameVariables(const std::vector<std::string>& header, bool rowNamesFirst) {
  std::vector<std::string> withRowNames;
  if (rowNamesFirst) {
    // The row names' column has no field in the header: it is named as an empty one.
    withRowNames.reserve(header.size() + 1);
    withRowNames.emplace_back();
    withRowNames.insert(withRowNames.end(), header.begin(), header.end());
  }
  const std::vector<std::string>& headerFields = rowNamesFirst ? withRowNames : header;
  VariableNaming naming;
  naming.names.reserve(headerFields.size());
  // Every name the header writes is kept from the made names, those of later columns too.
  std::unordered_set<std::string> written;
  for (const std::string& field : headerFields)
    if (const std::string key = UCase(bareVariableName(field)); !key.empty()) written.insert(key);
  std::unordered_map<std::string, int16_t> holder;  // a name in use, and its column
  const auto inQuotes = [](std::string_view f) { return f.size() >= 2 && f.front() == '"' && f.back() == '"'; };
  for (size_t i = 0; i < headerFields.size(); ++i) {
    const int16_t column = int16_t(i + 1);
    const std::string_view field = trimBlanks(headerFields[i]);
    const std::string_view bare = bareVariableName(field);
    const std::string key = UCase(bare);
    if (!key.empty() && !holder.contains(key)) {
      holder.emplace(key, column);
      naming.names.emplace_back(field);
      continue;
    }
    const int16_t sameNameAs = key.empty() ? 0 : holder.at(key);
    // A column without a name tries "Column 3" itself first; a repeat starts at "(2)".
    const std::string base = key.empty() ? "Column " + std::to_string(column) : std::string(bare);
    std::string made;
    for (int n = key.empty() ? 1 : 2;; ++n) {
      made = n == 1 ? base : base + " (" + std::to_string(n) + ")";
      const std::string madeKey = UCase(made);
      if (!written.contains(madeKey) && !holder.contains(madeKey)) {
        holder.emplace(madeKey, column);
        break;
      }
    }
    // A repeated name keeps the quotes the header writes round it, as its first does; a name made
    // for a column the header leaves without one ("" in R's write.csv, quotes kept) is the
    // program's own and has none.
    if (!key.empty() && inQuotes(field)) made = "\"" + made + "\"";
    const bool rowNames = rowNamesFirst && column == 1;
    naming.made.push_back({column, rowNames ? std::string() : std::string(field), sameNameAs, made, rowNames});
    naming.names.push_back(std::move(made));
  }
  return naming;
}

namespace {
// Every line not shorter than the header has one field more, one of them a last field.
bool linesHoldOneFieldMoreThanTheHeader(const std::vector<SampleLineShape>& lines) {
  if (lines.empty() || lines.front().fields == 0) return false;
  const int16_t header = lines.front().fields;
  bool lastFieldHeld = false;
  for (size_t i = 1; i < lines.size(); ++i) {
    const SampleLineShape& line = lines[i];
    if (line.fields < header) continue;
    if (line.fields != header + 1) return false;
    lastFieldHeld = lastFieldHeld || !line.lastEmpty;
  }
  return lastFieldHeld;
}
}  // namespace

RepeatedFirstField repeatedFirstFieldOfLongerLines(const std::vector<SampleLineShape>& lines) {
  if (!linesHoldOneFieldMoreThanTheHeader(lines)) return {};
  std::unordered_map<std::string_view, size_t> seen;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].fields != lines.front().fields + 1) continue;
    if (const auto [at, added] = seen.emplace(lines[i].first, i); !added)
      return {std::string(lines[i].first), int32_t(at->second + 1), int32_t(i + 1)};
  }
  return {};
}

int16_t fieldsOfRecordsWiderThanTheHeader(const std::vector<SampleLineShape>& lines) {
  if (lines.empty() || lines.front().fields == 0) return 0;
  int16_t fields = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].fields == 0) continue;
    if (fields != 0 && lines[i].fields != fields) return 0;
    fields = lines[i].fields;
  }
  return fields >= lines.front().fields + 2 ? fields : int16_t(0);
}

bool linesHoldRowNamesBeforeTheHeader(const std::vector<SampleLineShape>& lines) {
  return linesHoldOneFieldMoreThanTheHeader(lines) && repeatedFirstFieldOfLongerLines(lines).first == 0;
}

std::vector<std::string> sampleHeaderFields() {
  std::vector<std::string> header;
  if (gSampleLineCount == 0 || !gSampleFieldCounts.IsAllocated()) return header;
  for (int16_t k = 1; k <= gSampleFieldCounts(1); ++k) header.push_back(gSampleFields(k, 1));
  return header;
}

namespace {
std::vector<SampleLineShape> sampleLineShapes() {
  std::vector<SampleLineShape> lines;
  if (gSampleFieldCounts.IsAllocated())
    for (int16_t i = 1; i <= gSampleRecordCount; ++i) {
      const int16_t fields = gSampleFieldCounts(i);
      lines.push_back({fields, fields == 0 || gSampleFields(fields, i).empty(),
                       fields == 0 ? std::string_view() : std::string_view(gSampleFields(1, i))});
    }
  return lines;
}
}  // namespace

VariableNaming sampleVariableNaming() {
  // A header that ends inside a quote it opened holds the rest of its line as one name: its data
  // lines are longer for that, not for row names nor for columns it leaves unnamed.
  const std::vector<SampleLineShape> shapes = sampleLineShapes();
  const bool open = sampleHeaderOpenQuoteField() > 0;
  std::vector<std::string> header = sampleHeaderFields();
  const size_t named = header.size();
  if (const int16_t wider = open ? int16_t(0) : fieldsOfRecordsWiderThanTheHeader(shapes); wider > 0)
    header.resize(size_t(wider));
  // The names blocks of names bring, where a reading of the file found them, head the columns
  // after line 1's.
  if (!gTextFilePath.empty() && !header.empty())
    for (std::string& name : knownBlockNames(gTextFilePath, gDelimiterChoice, gRemoveQuotes == 1, gLineOneChoice))
      header.push_back(std::move(name));
  VariableNaming naming = nameVariables(header, linesHoldRowNamesBeforeTheHeader(shapes) && !open);
  for (MadeVariableName& m : naming.made) m.beyondHeader = size_t(m.column) > named;
  return naming;
}

RepeatedFirstField sampleRepeatedFirstField() {
  RepeatedFirstField found = repeatedFirstFieldOfLongerLines(sampleLineShapes());
  if (found.first == 0 || sampleHeaderOpenQuoteField() > 0) return {};
  found.first = gSampleRecordLines(int16_t(found.first));
  found.again = gSampleRecordLines(int16_t(found.again));
  return found;
}

namespace {
// The fields of the sample's header line past the 300 the sample keeps a line; 0 where it keeps
// them all (or holds no header).
size_t headerFieldsPastTheSample() {
  if (gSampleLineCount == 0 || gSampleLines(std::min<int16_t>(sampleCommentLines(), gSampleLineCount - 1)).empty())
    return 0;
  const size_t fields = m002SplitLine(sampleHeaderRecord()).size();
  return fields > size_t(kMaxSampleFields) ? fields : 0;
}
}  // namespace

std::string variableNamesNoteLine() {
  const size_t fields = headerFieldsPastTheSample();
  return fields == 0 ? std::string() : tooManyFieldsNoteLine(fields);
}

void m002BuildVariableNameArray() {
  gVariableNames.ReDim(1, 1);
  gVariableTypes.ReDim(1, 1);
  gVariableTypesChosen.ReDim(1, 1);
  gVariableGuesses.ReDim(1, 1);
  gVariableDateOrders = {};
  gSelectedVariable = 1;
  gVariableCount = 0;
  gVariableNamesMessage.clear();
  gMadeVariableNames.clear();
  if (gSampleLineCount == 0 || gSampleLines(std::min<int16_t>(sampleCommentLines(), gSampleLineCount - 1)).empty()) return;
  const size_t fields = m002SplitLine(sampleHeaderRecord()).size();
  if (fields > size_t(kMaxSampleFields)) {
    // The sample keeps 300 fields a line; names past them would be read from nowhere.
    gVariableNamesMessage = tooManyFieldsMessage(fields);
    return;
  }
  if (fields == 0) return;
  VariableNaming naming = sampleVariableNaming();
  // Before the sample is parsed its header's fields have no texts yet.
  if (naming.names.size() < fields) naming = nameVariables(std::vector<std::string>(fields));
  gVariableCount = int16_t(naming.names.size());
  gVariableNames.ReDim(1, gVariableCount);
  gVariableTypes.ReDim(1, gVariableCount);
  gVariableTypesChosen.ReDim(1, gVariableCount);
  gVariableGuesses.ReDim(1, gVariableCount);
  for (int16_t i = 1; i <= gVariableCount; ++i) {
    gVariableNames(i) = std::move(naming.names[size_t(i - 1)]);
    gVariableTypes(i) = kCharacterType;
  }
  gMadeVariableNames = std::move(naming.made);
}

void m002BuildVariableTypeArray() {
  gVariableGuesses.ReDim(1, std::max<int16_t>(gVariableCount, 1));
  if (gVariableCount == 0 || gTextFilePath.empty()) return;
  // Every guess is the file's reading, decided on all of its lines.
  const FileReading& reading = fileReadingFor(gTextFilePath, gDelimiterChoice, gRemoveQuotes == 1, gLineOneChoice, gVariableCount);
  // The sample is read in the file's encoding: where all its lines decided another than its own
  // first lines did, they are read again so, and the names with them, and W3 shows them again.
  // So too where the whole file finds no line of names, or one, otherwise than the sample was
  // parsed: line 1 a record under names made, or the names. So too where all its lines show that
  // it writes a quote inside quotes otherwise than the sample's lines did (R's first \" far down).
  const bool namesAsRead = reading.path != gTextFilePath || reading.noNames == sampleHasMadeNames();
  const bool splitAsRead = reading.path != gTextFilePath || sampleBackslashQuotes().escape() == sampleSplitBy();
  // So too where its blocks of names bring names the variables lack: each is a column of its own.
  const bool blocksAsRead = reading.path != gTextFilePath || reading.blockNames.empty() ||
                            size_t(gVariableCount) >= reading.columns.size();
  if (reading.path == gTextFilePath &&
      (decodeSampleAs(reading.encoding.encoding()) || !namesAsRead || !splitAsRead || !blocksAsRead)) {
    m002ParseSample();
    m002BuildVariableNameArray();
    if (gShowSampleReadAgain) gShowSampleReadAgain();
    m002BuildVariableTypeArray();
    return;
  }
  std::vector<std::string_view> texts;
  for (int16_t j = 1; j <= gVariableCount; ++j) {
    const ColumnReading& column = reading.column(j);
    VariableGuess& g = gVariableGuesses(j);
    if (reading.lines == 0) {
      // The file went away since its sample was read: the sample is all there is to go by.
      texts.clear();
      for (int16_t i = 2; i <= gSampleRecordCount; ++i) texts.emplace_back(gSampleFields(j, i));
      gVariableTypes(j) = guessVariableType(texts, '.');
      continue;
    }
    g.decimalComma = column.marks.decimal == ',';
    if (g.decimalComma) g.decimalCommaExample = column.marksText;
    gVariableTypes(j) = column.type;
    // A series that begins after the sample is typed as any other column, and said.
    // A column a block of names added is missing above its block, which its note says.
    bool inSample = size_t(j) + reading.blockNames.size() > size_t(gVariableCount);
    // The sample's records below its names (made ones too: line 1 is then record 2), not its lines,
    // which count comment lines and a line "sep=;".
    for (int16_t i = 2; i <= gSampleRecordCount && !inSample; ++i) inSample = countsForTheGuess(gSampleFields(j, i));
    if (!inSample) {
      g.typedAfterSample = true;
      g.firstValueLine = column.firstValueLine;
    }
  }
}

NumberMarks variableNumberMarks(int16_t variable) {
  if (gTextFilePath.empty() || variable < 1 || variable > gVariableCount) return {};
  return currentFileReading().column(variable).marks;
}

NumberMarks variableUnquotedMarks(int16_t variable) {
  if (gTextFilePath.empty() || variable < 1 || variable > gVariableCount) return {};
  return currentFileReading().column(variable).unquotedMarks;
}

std::string variableMissingMark(int16_t variable) {
  if (gTextFilePath.empty() || variable < 1 || variable > gVariableCount) return {};
  return currentFileReading().column(variable).missingMark;
}

void chooseVariableType(int16_t variable, int16_t type) {
  if (variable < 1 || variable > gVariableCount) return;
  gVariableTypes(variable) = type;
  if (gVariableTypesChosen.inRange(variable)) gVariableTypesChosen(variable) = 1;
  // The type is the user's now, not a guess from the lines after the sample.
  if (gVariableGuesses.inRange(variable)) gVariableGuesses(variable).typedAfterSample = false;
}

void rebuildVariablesForQuotes() {
  const int16_t count = gVariableCount;
  const int16_t selected = gSelectedVariable;
  std::vector<std::pair<int16_t, int16_t>> chosen;  // variable, type
  for (int16_t v = 1; v <= count; ++v)
    if (gVariableTypesChosen.inRange(v) && gVariableTypesChosen(v) == 1) chosen.emplace_back(v, gVariableTypes(v));
  const DateOrderChoices orders = gVariableDateOrders;
  m002BuildVariableNameArray();
  m002BuildVariableTypeArray();
  // The quotes never change where a line splits, so the variables are the same columns; a header
  // that reads otherwise now is another file, and the choices made for the old one go.
  if (gVariableCount != count) return;
  for (const auto& [variable, type] : chosen) chooseVariableType(variable, type);
  gVariableDateOrders = orders;
  if (selected >= 1 && selected <= count) gSelectedVariable = selected;
}

void m002CountNoMeasures(int16_t& count) {
  count = 0;
  // Lines that no delimiter splits are no columns: none of them can be a measure.
  if (sampleHasNoDelimiter()) return;
  for (int16_t i = 1; i <= gVariableCount; ++i)
    if (gVariableTypes(i) == kNumericType || gVariableTypes(i) == kDateType) ++count;
}

namespace {
// The user's list of missing marks for the file chosen, as its reading in use holds it: the
// sample's fields are read by it as the build reads the lines.
const MissingMarksChoice& marksInForce() {
  static const MissingMarksChoice kJudged{};
  const FileReading& reading = currentFileReading();
  return !gTextFilePath.empty() && reading.path == gTextFilePath ? reading.missingChoice : kJudged;
}
}  // namespace

SampleValueCheck checkSampleNumeric(int16_t variable) {
  SampleValueCheck check;
  const NumberMarks marks = variableNumberMarks(variable);
  const std::string missingMark = variableMissingMark(variable);
  // The sample's fields that the build reads otherwise than as a number, for W3's cells.
  int32_t invalid = 0;
  int32_t beyondRange = 0;
  int32_t neither = 0;
  for (int16_t i = 2; i <= gSampleRecordCount; ++i) {
    // An empty line is no record, and holds no missing field: the build passes over it.
    if (gSampleFieldCounts(i) == 0) continue;
    const std::string& value = gSampleFields(variable, i);
    if (value.empty() || marksInForce().lists(value)) {
      ++check.missing;
    } else if (value == missingMark) {
      // Stored as missing, and said: W3 marks it as it marks an empty field.
    } else if (const std::optional<double> number = parseNumberWithMarks(value, marks); !number) {
      ++(countsNeitherWay(value) && !marksInForce().given ? neither : invalid);
    } else if (float(*number) == kInvalidMarker) {
      ++invalid, ++beyondRange;  // as the build reads it: a number no cube can hold
    } else {
      continue;
    }
    check.lines.push_back(i);
  }
  // The whole file's counts where its reading holds the column, as the build will count them: a
  // text after the sample's lines is no less said.
  std::string firstInvalid;
  std::string why;  // why the first is no number, where its text tells (quotes, other marks)
  std::string firstNeither;
  const FileReading& reading = currentFileReading();
  if (!gTextFilePath.empty() && reading.path == gTextFilePath && size_t(variable) <= reading.columns.size() &&
      variable >= 1) {
    const ColumnReading& column = reading.column(variable);
    invalid = column.notNumbers + beyondRange;
    neither = column.neither;
    if (column.firstNotNumberLine != 0) {
      firstInvalid = " (first: line " + vbFormat(column.firstNotNumberLine, "#,###,###,##0") + ", " +
                     textInQuotes(trimBlanks(column.firstNotNumberText)) + ")";
      why = noNumberReason(column.firstNotNumberText, column.marks, delimiterAllowsDecimalCommas(reading.delimiterChoice),
                           column.unquotedMarks);
      if (why.empty()) why = noNumberAdvice(column.firstNotNumberText, textInQuotes(gVariableNames(variable)), false);
    }
    // Said as the build says it, the column's number with the line, so that W4 and the tool's
    // sentence read alike.
    if (column.firstNeitherLine != 0)
      firstNeither = " (first: line " + vbFormat(column.firstNeitherLine, "#,###,###,##0") + ", column " +
                     vbFormat(variable, "##,##0") + ", \"" + column.firstNeitherText + "\")";
  }
  check.invalid = int16_t(std::min<int32_t>(invalid, INT16_MAX));
  check.parts = numericCheckParts(invalid, neither, missingMark);
  std::vector<std::string> tip;
  if (invalid > 0) {
    tip.push_back(vbFormat(invalid, "#,###,###,##0") + (invalid == 1 ? " text is" : " texts are") +
                  " no number a cube can hold" + firstInvalid + ": stored as invalid" + why);
  }
  if (neither > 0) {
    tip.push_back(vbFormat(neither, "#,###,###,##0") + (neither == 1 ? " value of " : " values of ") +
                  textInQuotes(gVariableNames(variable)) + (neither == 1 ? " is" : " are") + " NA or its kin (NA, NaN, N/A, NULL, #N/A, \\N, \".\", \"-\")" + firstNeither + ": stored as invalid");
  }
  if (!missingMark.empty()) {
    tip.push_back(textInQuotes(missingMark) +
                  ", the column's one mark beside its numbers, is read as its mark for a missing number: stored as missing");
  }
  check.message = joinedMessage(check.parts);
  for (size_t k = 0; k < tip.size(); ++k) check.tip += (k == 0 ? "" : "\n") + tip[k];
  if (check.message.empty() && check.missing > 0)
    check.message = " " + vbFormat(check.missing, "##0") + (check.missing == 1 ? " missing text field" : " missing text fields");
  // Numbers read with other marks than the plain point, or with marks the file decided, are said
  // at the column, the first value with what it became; so are the numbers written otherwise,
  // stored as invalid, and a number in quotes.
  if (!gTextFilePath.empty()) {
    const ColumnReading& column = reading.column(variable);
    std::vector<std::string> more;
    if (!column.marksText.empty()) {
      check.tip = "This column " + numberMarksReason(column) + (check.tip.empty() ? "" : "\n" + check.tip);
      if (check.message.empty()) {
        check.parts = {numberMarksPart(column)};
        check.message = joinedMessage(check.parts);
      }
    }
    const bool commasAllowed = delimiterAllowsDecimalCommas(reading.delimiterChoice);
    if (column.strays > 0 && column.strayLine != 0 && column.strayLine != column.firstNotNumberLine)
      more.push_back(vbFormat(column.strays, "#,###,###,##0") + (column.strays == 1 ? " number" : " numbers") +
                     " of the column, the first " + textInQuotes(column.strayText) + " (line " +
                     vbFormat(column.strayLine, "#,###,###,##0") + "), " + (column.strays == 1 ? "is" : "are") +
                     " stored as invalid" +
                     noNumberReason(column.strayText, column.marks, commasAllowed, column.unquotedMarks));
    // A sample's text that is no number for a reason of its own, where the whole file's first
    // had none to give.
    for (const int16_t line : check.lines) {
      if (!why.empty()) break;
      const std::string& value = gSampleFields(variable, line);
      if (value.empty() || (column.strays > 0 && trimBlanks(value) == trimBlanks(column.strayText))) continue;
      if (const std::string reason = noNumberReason(value, column.marks, commasAllowed, column.unquotedMarks);
          !reason.empty()) {
        more.push_back(textInQuotes(trimBlanks(value)) + " (line " + vbFormat(int32_t(line), "#,###,##0") +
                       ") is no number of the column" + reason);
        break;
      }
    }
    for (const std::string& s : more) check.tip += (check.tip.empty() ? "" : "\n") + s;
    // Days as many as the other numbers: the column is Numeric by the rule for that tie, said.
    if (column.daysAsManyAsNumbers > 0) {
      check.tip += (check.tip.empty() ? "" : "\n") + daysAsNumbersReason(column, textInQuotes(gVariableNames(variable)), variable);
      if (check.message.empty()) {
        check.parts = {daysAsNumbersPart(column)};
        check.message = joinedMessage(check.parts);
      }
    }
  }
  return check;
}

SampleValueCheck checkSampleDate(int16_t variable) {
  SampleValueCheck check;
  const SampleDateReading reading = sampleDateReading(variable, gVariableDateOrders.of(variable));
  // The sample's fields that the build stores as missing, for W3's cells.
  int32_t invalid = 0;
  int32_t neither = 0;
  // As the build reads a field (field_reading.h): a date in the order in force, a missing mark by
  // the marks in force, or a text that is no date.
  const FieldColumn read{kDateType, {}, '.', reading.order, {}, marksInForce()};
  for (int16_t i = 2; i <= gSampleRecordCount; ++i) {
    if (gSampleFieldCounts(i) == 0) continue;  // no record
    const std::string& value = gSampleFields(variable, i);
    const FieldReads reads = fieldReadsAs(value, read);
    if (reads == FieldReads::Date) continue;
    if (reads == FieldReads::Missing) ++neither;
    else if (reads != FieldReads::Empty) ++invalid;
    check.lines.push_back(i);
  }
  const auto count = [](int32_t n) { return vbFormat(n, "#,###,###,##0"); };
  const std::string name = textInQuotes(gVariableNames(variable));  // as the build names it
  std::vector<std::string> tip;
  // The whole file's counts where its reading holds the column, as the build will count them: a
  // text after the sample's lines is no less said.
  const FileReading& file = currentFileReading();
  if (!gTextFilePath.empty() && file.path == gTextFilePath && variable >= 1 && size_t(variable) <= file.columns.size()) {
    const ColumnReading& column = file.column(variable);
    // In the order in force: the user's, where chosen.
    const size_t order = size_t(reading.order);
    invalid = column.noDatesIn[order];
    neither = column.neither;
    if (column.firstNoDateLineIn[order] != 0 && invalid > 0)
      tip.push_back(noDatesNote(invalid, name, variable, column.firstNoDateLineIn[order],
                                trimBlanks(column.firstNoDateTextIn[order])));
    if (column.firstNeitherLine != 0)
      tip.push_back(count(neither) + (neither == 1 ? " value of " : " values of ") + name + (neither == 1 ? " is" : " are") +
                    " NA or its kin (NA, NaN, N/A, NULL, #N/A, \\N, \".\", \"-\") (first: line " + count(column.firstNeitherLine) +
                    ", column " + vbFormat(variable, "##,##0") + ", \"" + column.firstNeitherText + "\"): stored as missing");
  } else if (invalid > 0) {
    tip.push_back("A date text that is no date is stored as missing; " + std::string(kDateFormsRead));
  }
  check.invalid = int16_t(std::min<int32_t>(invalid, INT16_MAX));
  std::string said = dateOrderReason(reading, gVariableNames(variable));
  if (!reading.eitherWayText.empty()) said = eitherWayReason(reading, name, gVariableNames(variable));
  // The user's order is the one said; the judgement's evidence is no reason for it.
  if (reading.sign == DateOrderSign::Chosen) said = chosenOrderReason(reading, name);
  if (reading.twoDigitYears > 0) said += (said.empty() ? "" : "\n") + twoDigitYearsReason(reading, name);
  if (reading.standardDates > 0) said += (said.empty() ? "" : "\n") + standardDatesReason(reading, name, variable);
  check.tip = said;
  for (const std::string& line : tip) check.tip += (check.tip.empty() ? "" : "\n") + line;
  check.parts = dateCheckParts(reading, invalid, neither);
  check.message = joinedMessage(check.parts);
  return check;
}

std::string tooManyFieldsMessage(size_t fields) {
  return " Line " + vbFormat(sampleFileLine(sampleCommentLines()), "#,##0") + " has " + vbFormat(int64_t(fields), "##,###,##0") +
         " fields: at most 300 variables";
}

std::string tooManyFieldsNoteLine(size_t fields) {
  // The way out is the one a line too long for the sample is offered: a table of many columns
  // reads as its transpose.
  return tooManyFieldsMessage(fields).substr(1) +
         "; write the table transposed, its columns as lines (R's t(), pandas' .T), or with 300 columns or fewer";
}

std::vector<MessagePart> numericCheckParts(int32_t invalid, int32_t neither, const std::string& missingMark) {
  std::vector<MessagePart> parts;
  if (invalid > 0)
    parts.push_back(
        {" " + vbFormat(invalid, "#,###,###,##0") + (invalid == 1 ? " invalid numeric text field" : " invalid numeric text fields"),
         "", ""});
  if (neither > 0)
    parts.push_back({" " + vbFormat(neither, "#,###,###,##0") + (neither == 1 ? " NA text" : " NA texts"), "", ""});
  if (!missingMark.empty()) parts.push_back({" ", textInQuotes(missingMark), " read as missing"});
  return parts;
}

std::vector<MessagePart> dateCheckParts(const SampleDateReading& reading, int32_t invalid, int32_t neither) {
  const auto count = [](int32_t n) { return vbFormat(n, "#,###,###,##0"); };
  // Where the only texts no date are dates that read only month first in a column read day first,
  // those; else the texts that are no date, as the build counts them, and NA's kin; where none,
  // the order the dates are read in. The tip has the rest.
  const bool chosen = reading.sign == DateOrderSign::Chosen;
  const int32_t monthFirst = reading.order == DateOrder::DayFirst && !chosen ? reading.monthFirstOnly : 0;
  if (invalid > 0 && invalid == monthFirst && neither == 0)
    return {{" Day first; " + count(monthFirst) +
                 (monthFirst == 1 ? " date month first, no date" : " dates month first, no dates"),
             "", ""}};
  std::vector<MessagePart> parts;
  // The order the user chose is said first, whatever else is.
  if (chosen) parts.push_back({dateOrderBar(reading), "", ""});
  if (invalid > 0)
    parts.push_back({" " + count(invalid) + (invalid == 1 ? " invalid date text field" : " invalid date text fields"), "", ""});
  if (neither > 0) parts.push_back({" " + count(neither) + (neither == 1 ? " NA text" : " NA texts"), "", ""});
  if (!parts.empty()) return parts;
  if (const std::string bar = dateOrderBar(reading); !bar.empty()) return {{bar, "", ""}};
  if (!reading.eitherWayText.empty()) return {{" Every date reads either way: month first", "", ""}};
  if (reading.twoDigitYears > 0 && reading.twoDigitLatest > currentYear())
    return {{" Two-digit years read as " + std::to_string(reading.twoDigitEarliest) + " to " +
                 std::to_string(reading.twoDigitLatest),
             "", ""}};
  if (reading.twoDigitYears > 0)
    return {{" Two-digit years: ", "\"" + reading.twoDigitText + "\"", " read as " + std::to_string(reading.twoDigitYear)}};
  if (reading.standardDates > 0)
    return {{" Numbers read as dates: ", "\"" + reading.standardDateText + "\"", " as " + dateInWords(reading.standardDateText)}};
  return {};
}

SampleValueCheck checkSampleCharacter(int16_t variable) {
  SampleValueCheck check;
  if (const std::optional<UnreadNumberText> unread = unreadNumbersOf(variable)) {
    check.message = unreadNumbersMessage(*unread);
    check.tip = unreadNumbersReason(*unread);
  } else if (const std::optional<UnreadDateText> unread = unreadDatesOf(variable)) {
    check.message = " Read as text, not as dates";
    check.tip = unreadDatesReason(*unread);
  }
  // Its texts with characters a cube keeps as codes: every field over the whole file, counted and
  // said as the build will.
  const FileReading& reading = currentFileReading();
  if (variable >= 1 && variable <= gVariableCount && !gTextFilePath.empty() && reading.path == gTextFilePath)
    if (const ColumnReading& column = reading.column(variable); column.codedTexts > 0) {
      const std::string name = textInQuotes(gVariableNames(variable));
      const MessagePart part = codedTextsPart(column.codedTexts, name);
      if (check.message.empty()) check.message = part.text(), check.parts = {part};
      const ValueCount texts{variable, column.codedTexts, column.firstCodedLine, 0, column.firstCodedText};
      check.tip += (check.tip.empty() ? "" : "\n") + codedTextsNoteLine(texts, name);
    }
  // Its texts that became one label with blanks cut at their ends, as the build will say them.
  if (variable >= 1 && variable <= gVariableCount && !gTextFilePath.empty() && reading.path == gTextFilePath)
    if (const ColumnReading& column = reading.column(variable); column.textsMadeOne) {
      const std::string name = textInQuotes(gVariableNames(variable));
      const MessagePart part = textsMadeOnePart(*column.textsMadeOne, name);
      if (check.message.empty()) check.message = part.text(), check.parts = {part};
      check.tip += (check.tip.empty() ? "" : "\n") + textsMadeOneNoteLine(*column.textsMadeOne, name);
    }
  // Its bare NA, NULL and \N that the build stores as missing (or its NA kept among codes), said as
  // it will.
  if (variable >= 1 && variable <= gVariableCount && !gTextFilePath.empty() && reading.path == gTextFilePath) {
    const ColumnReading& column = reading.column(variable);
    const std::string name = textInQuotes(gVariableNames(variable));
    const auto say = [&](const MessagePart& part, const std::string& line) {
      if (check.message.empty()) check.message = part.text(), check.parts = {part};
      check.tip += (check.tip.empty() ? "" : "\n") + line;
    };
    if (column.quotedNa > 0 && column.bareNa == 0)
      say(quotedNaPart(column.quotedNa, reading.quotedNaInNumbers, name),
          quotedNaNoteLine({variable, column.quotedNa, column.firstQuotedNaLine, 0, column.firstQuotedNaText},
                           reading.quotedNaInNumbers, name));
    const std::vector<std::string> judged = judgedMissingMarks(reading);
    if (column.bareNa > 0 && column.bareNaAs != BareNaReading::Value)
      say(bareNaPart(column.bareNa, name, column.bareNaAs),
          bareNaNoteLine({variable, column.bareNa, column.firstBareNaLine, 0, "NA"}, column.bareNaAs, name) +
              (column.bareNaAs == BareNaReading::ValueBesideFileMark ? "; to read it as missing, " + missingWayWith(judged, "NA")
                                                                     : std::string()));
    if (column.bareNull > 0 && reading.fileMark == "NULL" && column.bareNa > 0)
      say(bareNullPart(column.bareNull, true, name),
          missingSignNoteLine(MissingSign::FileMark, name, column.bareNull, column.firstBareNullLine, variable, "NULL", judged));
    else if (column.bareNull > 0)
      say(bareNullPart(column.bareNull, column.bareNullMissing, name),
          bareNullNoteLine({variable, column.bareNull, column.firstBareNullLine, 0, "NULL"}, column.bareNullMissing, name));
    if (column.backslashN > 0)
      say(backslashNPart(column.backslashN, name),
          backslashNNoteLine({variable, column.backslashN, column.firstBackslashNLine, 0, "\\N"}, name));
    if (column.fileMarks > 0) {
      const ValueCount marks{variable, column.fileMarks, column.firstFileMarkLine, 0, column.firstFileMarkText};
      say(textMarksPart(marks, name), textMarksNoteLine(marks, name));
    }
    for (const ColumnReading::WriterMarks& w : column.writerMarks)
      say({" " + vbFormat(w.marks.count, "#,###,###,##0") + " " + textInQuotes(w.marks.first) + " of ", name,
           missingBySign(w.sign) ? " missing" : " kept as a value"},
          missingSignNoteLine(w.sign, name, w.marks.count, w.marks.firstLine, variable, w.marks.first, judged));
  }
  return check;
}

const char* const kDateFormsRead =
    "the dates read are yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd, yyyymmdd, m/d/yyyy and m/d/yy (d/m/yyyy and "
    "d/m/yy in a column that needs the day first, yy/m/d and yy-m-d in one that needs the year first), a "
    "two-digit year being one of 1930 to 2029, each with or without a time of day";

std::string twoDigitYearsReason(const SampleDateReading& reading, const std::string& quotedName) {
  const int32_t n = reading.twoDigitYears;
  // yy/m/d without its padding writes the years 2000 to 2009 in one digit (7/12/19).
  const bool oneDigit = reading.judged == DateOrder::YearFirst && reading.twoDigitText.size() > 1 &&
                        reading.twoDigitText[1] == '/';
  return vbFormat(n, "#,###,###,##0") + (n == 1 ? " date of " : " dates of ") + quotedName +
         (n == 1 ? " writes its" : " write their") + (oneDigit ? " year in one or two digits" : " year in two digits") +
         " (first: \"" + reading.twoDigitText + "\", line " +
         vbFormat(reading.twoDigitLine, "#,###,###,##0") +
         (reading.twoDigitLatest > currentYear()
              ? "), read as " + std::to_string(reading.twoDigitEarliest) + " to " + std::to_string(reading.twoDigitLatest) +
                    ", the latest after this year"
              : ", read as " + std::to_string(reading.twoDigitYear) + ")") +
         ": a two-digit year is one of 1930 to 2029";
}

std::string standardDatesReason(const SampleDateReading& reading, const std::string& quotedName, int16_t column) {
  const int32_t n = reading.standardDates;
  return vbFormat(n, "#,###,###,##0") + (n == 1 ? " value of " : " values of ") + quotedName + (n == 1 ? " is a" : " are") +
         (n == 1 ? " number" : " numbers") + " of eight digits that " + (n == 1 ? "reads" : "read") +
         " as a day written yyyymmdd (first: line " + vbFormat(reading.standardDateLine, "#,###,###,##0") + ", column " +
         vbFormat(column, "##,##0") + ", \"" + reading.standardDateText + "\", read as " +
         dateInWords(reading.standardDateText) +
         "): the column is read as dates, not as numbers; where they are numbers or codes, choose Numeric or "
         "Character for it in the Variables window";
}

std::string daysAsNumbersReason(const ColumnReading& reading, const std::string& quotedName, int16_t column) {
  const int32_t n = reading.daysAsManyAsNumbers;
  return vbFormat(n, "#,###,###,##0") + (n == 1 ? " value of " : " values of ") + quotedName + (n == 1 ? " is a" : " are") +
         (n == 1 ? " number" : " numbers") + " of eight digits that " + (n == 1 ? "reads" : "read") +
         " as a day written yyyymmdd (first: line " + vbFormat(reading.standardDateLine, "#,###,###,##0") + ", column " +
         vbFormat(column, "##,##0") + ", \"" + reading.standardDateText + "\", " + dateInWords(reading.standardDateText) +
         "), as many as its other values: a column is read as dates only where such days are most of its values, "
         "so it is read as numbers; where they are dates, choose Date for it in the Variables window";
}

MessagePart daysAsNumbersPart(const ColumnReading& reading) {
  return {" Read as numbers, not dates: ", "\"" + reading.standardDateText + "\"", ""};
}

std::string noDatesNote(int32_t count, const std::string& quotedName, int16_t column, int32_t firstLine,
                        std::string_view firstText) {
  return vbFormat(count, "#,###,###,##0") + (count == 1 ? " value of " : " values of ") + quotedName +
         (count == 1 ? " is" : " are") + " no date (first: line " + vbFormat(firstLine, "#,###,###,##0") + ", column " +
         vbFormat(column, "##,##0") + ", " + textInQuotes(firstText) + "): stored as missing; " + kDateFormsRead;
}

std::string marksInWords(NumberMarks marks) {
  if (marks.grouping == 0) return std::string("with \"") + marks.decimal + "\" as the decimal mark";
  const std::string groups = marks.grouping == kBlankGrouping
                                 ? std::string("with blanks (spaces, no-break or narrow no-break spaces) between groups "
                                               "of three digits")
                                 : std::string("with \"") + marks.grouping + "\" between groups of three digits";
  if (marks.decimal == '.') return groups;
  return groups + " and \"" + marks.decimal + "\" as the decimal mark";
}

std::string textInQuotes(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return std::string(text);
  return "\"" + std::string(text) + "\"";
}

std::string noNumberReason(std::string_view text, NumberMarks marks, bool commasAllowed, NumberMarks unquotedMarks) {
  const std::string_view t = trimBlanks(text);
  // The ways a number may be written that the file allows: "," as the decimal mark only where
  // ";" or tab splits the fields.
  const auto readsSomeWay = [&](std::string_view number) {
    for (const NumberMarks way : {NumberMarks{'.', 0}, NumberMarks{'.', ','}, NumberMarks{',', 0}, NumberMarks{',', '.'},
                                  NumberMarks{',', kBlankGrouping}})
      if ((commasAllowed || way.decimal == '.') && isNumberWithMarks(number, way)) return true;
    return false;
  };
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"' && readsSomeWay(t.substr(1, t.size() - 2))) {
    // Remove Quotes reads it where the marks the column's numbers read with once their quotes go
    // do; a column of decimal points reads a quoted "1,234" as grouped, but no "1,5".
    const std::string_view inner = t.substr(1, t.size() - 2);
    const auto readsWith = [&](NumberMarks m) {
      return isNumberWithMarks(inner, m) || (m.decimal == '.' && isNumberWithMarks(inner, {'.', ','}));
    };
    if (!readsWith(unquotedMarks))
      return "; it is a number in double quotes written with other marks than its column's, which writes its numbers " +
             marksInWords(unquotedMarks);
    // Marks that the column's numbers without quotes do not show ("26,5" among whole numbers)
    // are named: nothing else of the column tells them.
    if (readsWith(marks) && unquotedMarks.decimal == marks.decimal)
      return "; it is a number in double quotes: tick Remove Quotes (--remove-quotes) to read it";
    return "; it is a number in double quotes written " + marksInWords(unquotedMarks) +
           ": tick Remove Quotes (--remove-quotes) to read it";
  }
  // A number of 3.4E38 or more either side of zero is none a cube holds however it is written:
  // its marks are not why.
  const auto beyondSingles = [&] {
    for (const NumberMarks way : {NumberMarks{'.', 0}, NumberMarks{',', 0}})
      if (const std::optional<double> value = parseNumberWithMarks(t, way); value && !(std::fabs(*value) < double(3.4E38f)))
        return true;
    return false;
  };
  if (!isNumberWithMarks(t, marks) && readsSomeWay(t) && !beyondSingles())
    return "; it is a number written with other marks than its column's, which writes its numbers " + marksInWords(marks);
  // A number with what the import does not read around or in it (a sign after it, U+2212 as its
  // minus): said as the note of a column read as text says it.
  if (const std::optional<UnreadNumberText> unread = unreadNotationOf(t, commasAllowed);
      unread && !unread->date && (unread->notations & kQuotedNotation) == 0)
    return "; it " + unreadNotationWords(*unread);
  return {};
}

bool isLetteredId(std::string_view text) {
  const std::string_view t = trimBlanks(text);
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  size_t lead = 0;
  while (lead < t.size() && letter(t[lead])) ++lead;
  size_t digits = lead;
  while (digits < t.size() && digit(t[digits])) ++digits;
  size_t trail = digits;
  while (trail < t.size() && letter(t[trail])) ++trail;
  // Letters on one side of the digits only, and few: a word with a number in it is no id.
  if (trail != t.size() || digits == lead || (lead > 0) == (trail > digits)) return false;
  return lead <= 3 && trail - digits <= 2;
}

std::string letteredIdsAdvice(const std::string& quotedName) {
  return "; where the column holds ids, some written with letters, make it Character in W4 (--dimension " +
         quotedName + ") to keep each as written";
}

bool isWordText(std::string_view text) {
  const std::string_view t = trimBlanks(text);
  const auto ascii = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  // A byte beyond ASCII is part of a letter as UTF-8 or Windows-1252 writes one ("Weiß", "Don’t").
  const auto letter = [&](char c) { return ascii(c) || static_cast<unsigned char>(c) >= 0x80; };
  if (t.size() < 2 || !ascii(t.front()) || !letter(t.back())) return false;
  size_t letters = 0;
  for (const char c : t) {
    if (letter(c)) ++letters;
    else if (c != ' ' && c != '\'' && c != '-') return false;
  }
  // Python's None and Lisp's nil are a program's marks for no value, no words of the file's own.
  const std::string upper = UCase(t);
  return letters >= 2 && upper != "NONE" && upper != "NIL";
}

std::string noNumberAdvice(std::string_view text, const std::string& quotedName, bool dimension) {
  if (isWordText(text))
    return "; it is a word, not a number" +
           (dimension ? std::string()
                      : ": where the column writes words beside its numbers (the labels of a survey's missing codes), "
                        "make it Character in W4 (--dimension " +
                            quotedName + ") to keep each as written");
  // A dimension of the column keeps its lettered ids already.
  if (!dimension && isLetteredId(text)) return letteredIdsAdvice(quotedName);
  return {};
}

std::string numberMarksReason(const ColumnReading& column) {
  const NumberMarks marks = column.marks;
  // India's grouping is named as such: groups of two read here as groups of three do elsewhere.
  const std::string words =
      column.indianGroups ? std::string("with \"") + marks.grouping +
                                "\" between groups of digits as India groups them, in twos before the last three" +
                                (marks.decimal == '.' ? "" : std::string(" and \"") + marks.decimal + "\" as the decimal mark")
                          : marksInWords(marks);
  std::string text = "writes its numbers " + words + ": \"" + column.marksText + "\" read as " + column.marksValue;
  if (column.marksByFile) {
    const char mark = marks.grouping != 0 ? marks.grouping : marks.decimal;
    text += std::string(", its \"") + mark + "\" followed by three digits being either mark, read " +
            (marks.grouping == mark ? "as the file groups" : "as the file's decimal mark") +
            " (the file's other columns and its delimiter decide)";
  }
  if (column.oneNamedColumn)
    text += "; line 1 names one column and no line holds a delimiter, so each \",\" is a decimal mark, not a "
            "field's end";
  return text;
}

MessagePart numberMarksPart(const ColumnReading& column) {
  return {" ", "\"" + column.marksText + "\"", " read as " + column.marksValue};
}
std::string numberMarksShort(const ColumnReading& column) { return numberMarksPart(column).text(); }

std::string unreadDatesReason(const UnreadDateText& unread) {
  return textInQuotes(unread.text) + " (line " + vbFormat(unread.line, "#,###,##0") +
         ") looks like a date but is read as text: " + kDateFormsRead;
}

SampleDateReading sampleDateReading(int16_t variable, DateOrderChoice choice) {
  SampleDateReading reading;
  if (variable < 1 || variable > gVariableCount || gTextFilePath.empty()) return reading;
  const FileReading& file = currentFileReading();
  const ColumnReading& column = file.column(variable);
  const DateOrderJudgement judged = dateOrderJudgement(column.dateSigns, choice);
  reading.order = judged.order;
  reading.sign = judged.sign;
  reading.judged = judged.judged;
  reading.judgedSign = judged.judgedSign;
  if (column.dateSigns.otherColumn > 0) {
    reading.otherColumn = column.dateSigns.otherColumn;
    reading.otherName = textInQuotes(gVariableNames(std::min(reading.otherColumn, gVariableCount)));
    reading.otherText = column.dateSigns.otherText;
    reading.otherLine = column.dateSigns.otherLine;
  }
  // What is said of the order judged is said of it whatever the user chose.
  if (reading.judged == DateOrder::DayFirst) {
    reading.dayFirstText = column.dayFirstText;
    reading.dayFirstLine = column.dayFirstLine;
    reading.dayFirstOnly = column.dayFirstOnly;
    reading.monthFirstOnly = column.monthFirstOnly;
    reading.monthFirstText = column.monthFirstText;
    reading.monthFirstLine = column.monthFirstLine;
  }
  if (column.everyDateEitherWay) {
    reading.eitherWayText = column.eitherWayText;
    reading.eitherWayDate = column.eitherWayDate;
  }
  reading.yearFirstTooText = column.yearFirstTooText;
  reading.yearFirstTooLine = column.yearFirstTooLine;
  reading.firstNumberValues = column.firstNumberValues;
  reading.lastNumberValues = column.lastNumberValues;
  reading.middleNumberValues = column.middleNumberValues;
  if (reading.judged == DateOrder::YearFirst) {
    reading.yearFirstOnly = column.yearFirstOnly;
    reading.yearFirstText = column.yearFirstText;
    reading.yearFirstLine = column.yearFirstLine;
  }
  reading.twoDigitYears = column.twoDigitYears;
  reading.twoDigitText = column.twoDigitText;
  reading.twoDigitLine = column.twoDigitLine;
  reading.twoDigitYear = column.twoDigitYear;
  reading.twoDigitEarliest = column.twoDigitEarliest;
  reading.twoDigitLatest = column.twoDigitLatest;
  reading.standardDates = column.standardDates;
  reading.standardDateText = column.standardDateText;
  reading.standardDateLine = column.standardDateLine;
  return reading;
}

namespace {
// Three numbers joined by one separator at the start of the text, the rest (a time) after a
// blank or "T": 2019-01-01, 31.12.2019, 12-31-19.
bool looksLikeNumericDate(std::string_view t) {
  // Eight digits and a time after a "T", as ISO 8601's basic form writes them: 20141013T250000.
  if (t.size() > 9 && t[8] == 'T' && std::all_of(t.begin(), t.begin() + 8, isDigit) && isDigit(t[9])) return true;
  size_t i = 0;
  size_t groups[3] = {0, 0, 0};
  char separator = 0;
  for (int g = 0; g < 3; ++g) {
    const size_t start = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    groups[g] = i - start;
    if (groups[g] == 0 || groups[g] > 4) return false;
    if (g == 2) break;
    if (i >= t.size() || (t[i] != '/' && t[i] != '-' && t[i] != '.')) return false;
    if (separator == 0) separator = t[i];
    if (t[i] != separator) return false;
    ++i;
  }
  if (i < t.size() && t[i] != ' ' && t[i] != 'T') return false;
  if (groups[1] > 2) return false;
  // A year of one digit (1/1/0) is no date read, but written as one.
  return groups[0] == 4 || groups[2] == 2 || groups[2] == 4 || (separator == '/' && groups[2] == 1);
}

// Numbers beside one English month name, and nothing else but blanks and ",-/.": 01jan2019,
// Jan 5, 2019, 5-Jan-19.
bool looksLikeNamedDate(std::string_view t) {
  int months = 0;
  int numbers = 0;
  for (size_t i = 0; i < t.size();) {
    const size_t start = i;
    if (isDigit(t[i])) {
      while (i < t.size() && isDigit(t[i])) ++i;
      if (i - start > 4) return false;
      ++numbers;
    } else if ((t[i] >= 'a' && t[i] <= 'z') || (t[i] >= 'A' && t[i] <= 'Z')) {
      while (i < t.size() && ((t[i] >= 'a' && t[i] <= 'z') || (t[i] >= 'A' && t[i] <= 'Z'))) ++i;
      if (monthOfName(t.substr(start, i - start)) == 0) return false;
      ++months;
    } else if (t[i] == ' ' || t[i] == ',' || t[i] == '-' || t[i] == '/' || t[i] == '.') {
      ++i;
    } else {
      return false;
    }
  }
  return months == 1 && numbers >= 1 && numbers <= 2;
}
}  // namespace

bool looksLikeDate(std::string_view text) {
  std::string_view t = trimBlanks(text);
  if (looksLikeNumericDate(t)) return true;
  // A time of day after a named date goes with its last blank, or with the colon that SAS's
  // DATETIME writes straight after its day (01JAN2020:00:00:00).
  if (const size_t colon = t.find(':'); colon != std::string_view::npos) {
    const size_t blank = t.rfind(' ', colon);
    if (blank != std::string_view::npos) t = trimBlanks(t.substr(0, blank));
    else if (colon > 0 && isDigit(t[colon - 1])) t = t.substr(0, colon);
    else return false;
  }
  return looksLikeNamedDate(t);
}

std::optional<UnreadDateText> unreadDatesOf(int16_t variable) {
  if (variable < 1 || variable > gVariableCount || gVariableTypes(variable) == kDateType) return std::nullopt;
  return currentFileReading().column(variable).unreadDates;
}
