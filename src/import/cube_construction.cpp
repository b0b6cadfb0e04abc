#include "import/cube_construction.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "cube/cube_building.h"
#include "cube/cube_record.h"
#include "import/dimension_choice.h"
#include "import/file_reading.h"
#include "import/import_arrays.h"
#include "import/text_sample.h"
#include "import/value_notes.h"
#include "import/variable_types.h"
#include "platform/runtime/ansi.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"
#include "shell/std_date.h"

int32_t gBuildStopLimit = 0;
int32_t gBuildStopLine = 0;
int16_t gBuildStarted = 0;
int16_t gBuildPaused = 0;
int16_t gBuildEndRequested = 0;
int16_t gBuildResuming = 0;
int16_t gBuildCancelRequested = 0;
std::function<void(const std::string& text)> gBuildProgressHook;
NewCubeFileSwitch gNewCubeFileSwitch;

const char* const kCsvFileNotFoundMessage = " CSV File Not Found";
const char* const kNoMeasuresMessage = " NO measures: a cube cannot be built";
const char* const kNoDimensionsMessage = " NO dimensions: a cube cannot be built";

namespace {

// What the build in progress (or the last one) read otherwise than it stands in the file.
ImportReadNotes buildReadNotes;

}  // namespace

const ImportReadNotes& importReadNotes() { return buildReadNotes; }

namespace {

uint64_t hashLabel(std::string_view s) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
  const char* p = s.data();
  size_t n = s.size();
  while (n >= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
    p += 8;
    n -= 8;
  }
  if (n > 0) {
    uint64_t w = 0;
    std::memcpy(&w, p, n);
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
  }
  h *= 0xFF51AFD7ED558CCDull;
  return h ^ (h >> 32);
}

// Whether n bytes at a and b are alike. Most labels are 8 to 16 bytes ("Customer 1234"): two
// overlapping words each, compared in place of a library call.
bool sameBytes(const char* a, const char* b, size_t n) {
  if (n < 8 || n > 16) return std::memcmp(a, b, n) == 0;
  uint64_t a0, a1, b0, b1;
  std::memcpy(&a0, a, 8);
  std::memcpy(&b0, b, 8);
  std::memcpy(&a1, a + n - 8, 8);
  std::memcpy(&b1, b + n - 8, 8);
  return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

// The distinct labels of one dimension, numbered in order of first appearance, found by an
// open-addressing hash table (load at most one half). The labels lie end to end in one text
// arena, and each slot keeps its label's hash, place and length, so a lookup compares the text
// only when hash and length agree and never leaves the table and the arena; nothing is
// allocated unless a new label makes the arena or the table grow.
class ValueNumbering {
public:
  ValueNumbering() { m_slots.assign(1024, Slot{}); }

  int32_t count() const { return int32_t(m_starts.size()); }

  // The labels in order of their value numbers.
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    out.reserve(m_starts.size());
    for (size_t k = 0; k < m_starts.size(); ++k) {
      const size_t end = k + 1 < m_starts.size() ? m_starts[k + 1] : m_arena.size();
      out.emplace_back(m_arena.data() + m_starts[k], end - m_starts[k]);
    }
    return out;
  }

  // The value number of `label`, a new one (count + 1) when it was not seen before.
  int32_t numberOf(std::string_view label) {
    const uint64_t h = hashLabel(label);
    const uint32_t tag = uint32_t(h >> 32);
    const size_t length = label.size();
    const size_t mask = m_slots.size() - 1;
    size_t i = size_t(h) & mask;
    for (;; i = (i + 1) & mask) {
      const Slot& s = m_slots[i];
      if (s.number == 0) break;
      if (s.tag == tag && s.length == length && sameBytes(m_arena.data() + s.start, label.data(), length))
        return s.number;
    }
    const size_t start = m_arena.size();
    m_arena.append(label);
    m_starts.push_back(start);
    const int32_t number = int32_t(m_starts.size());
    m_slots[i] = Slot{tag, number, start, length};
    if (m_starts.size() * 2 > m_slots.size()) grow();
    return number;
  }

private:
  struct Slot {
    uint32_t tag = 0;    // the high half of the label's hash
    int32_t number = 0;  // 0 = free
    size_t start = 0;    // the label's place in the arena
    size_t length = 0;
  };
  void grow() {
    std::vector<Slot> old(m_slots.size() * 2);
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (const Slot& s : old) {
      if (s.number == 0) continue;
      size_t i = size_t(hashLabel({m_arena.data() + s.start, s.length})) & mask;
      while (m_slots[i].number != 0) i = (i + 1) & mask;
      m_slots[i] = s;
    }
  }

  std::vector<Slot> m_slots;
  std::string m_arena;             // every label once, end to end
  std::vector<size_t> m_starts;  // per value number - 1: where its label starts
};

struct DimensionWork {
  int16_t column = 0;  // 1-based field position
  int16_t type = kCharacterType;
  NumberMarks marks;  // of a Numeric dimension's numbers
  ValueNumbering values;
};

struct MeasureWork {
  int16_t column = 0;
  int16_t type = kNumericType;
  NumberMarks marks;  // of a Numeric measure's numbers
  float minimum = kInvalidValue;
  float maximum = kMissingValue;
  std::string minimumText;
  std::string maximumText;
};

// The per-record columns of one kind (the dimensions' value numbers, the measures' values) in
// one block laid out as the cube's table lays them out, column k from k * capacity: at the end
// the block becomes the table's own. Copied into a table of their own, the columns of a large
// file cost their bytes again in fresh pages, which the system clears first.
template <typename T>
class RecordColumns {
public:
  // Room for `capacity` records; the pages are touched only as records are written.
  void open(size_t columns, size_t capacity) {
    m_columns = columns;
    m_capacity = std::max<size_t>(capacity, 1024);
    m_block = RecordVector<T>(m_columns * m_capacity);
  }
  // Room for record `records` (1-based): a full block grows by half, its columns moved apart.
  void makeRoomFor(size_t records) {
    if (records <= m_capacity || m_columns == 0) return;
    const size_t capacity = std::max(records, m_capacity + m_capacity / 2);
    RecordVector<T> bigger(m_columns * capacity);
    for (size_t k = 0; k < m_columns; ++k)
      std::copy_n(m_block.data() + k * m_capacity, m_capacity, bigger.data() + k * capacity);
    m_block.swap(bigger);
    m_capacity = capacity;
  }
  T& at(size_t record, size_t column) { return m_block[column * m_capacity + record - 1]; }
  // The first `records` records of every column, end to end: the block of a `records` by
  // `columns` table, taken out.
  RecordVector<T> take(size_t records) {
    T* const data = m_block.data();
    for (size_t k = 1; k < m_columns; ++k) std::memmove(data + k * records, data + k * m_capacity, records * sizeof(T));
    m_block.resize(records * m_columns);
    return std::move(m_block);
  }

private:
  size_t m_columns = 0;
  size_t m_capacity = 0;
  RecordVector<T> m_block;
};

// Everything a build holds between Start and the handover, across pauses.
struct BuildWork {
  FileSystem::TextFileReader reader;
  int32_t lineCounter = 0;
  int32_t records = 0;
  int32_t limitHonoured = 0;  // the limit that last stopped reading; it does not stop it again
  bool holdingLine = false;   // the line read when the limit stopped reading, not yet converted
  std::string line;
  std::string decoded;
  std::vector<std::string_view> fields;
  std::vector<DimensionWork> dimensions;
  std::vector<MeasureWork> measures;
  RecordColumns<int32_t> valueNumbers;  // per dimension and record: 1..count, 0 missing, -1 invalid
  RecordColumns<float> measureValues;   // per measure and record
  std::vector<int16_t> dateColumns;      // fields that hold dates: normalised before conversion
  std::vector<std::string> dateTexts;    // their yyyymmdd texts, one per date column
  std::vector<std::string> numericTexts; // labels of Numeric dimensions (reused buffers)
  std::string ungrouped;                 // a Numeric dimension's text without its grouping marks
};

std::unique_ptr<BuildWork> gWork;

void releaseWork() { gWork.reset(); }

// Field `column` (1-based) of the record being converted, "" past the end of a short line.
std::string_view fieldAt(const BuildWork& w, int16_t column) {
  return size_t(column) <= w.fields.size() ? w.fields[size_t(column - 1)] : std::string_view();
}

// A text of a Numeric field that gives no value a cube holds, in line `line`, column `column`:
// NA and its kin, and infinities, are counted apart from the texts that are no number.
void noteInvalidValue(int16_t column, int32_t line, std::string_view text) {
  if (isMissingNumberText(text)) return countValue(buildReadNotes.values.missingTexts, column, line, text);
  if (isInfinityText(text)) return countValue(buildReadNotes.values.infinities, column, line, text);
  std::vector<ImportReadNotes::InvalidValues>& invalid = buildReadNotes.invalid;
  auto it = std::find_if(invalid.begin(), invalid.end(), [&](const auto& v) { return v.column == column; });
  if (it == invalid.end()) it = invalid.insert(invalid.end(), {column, 0, line, 0});
  // A field read both as a dimension and as a measure is one value: count it once.
  if (it->lastLine == line) return;
  it->lastLine = line;
  ++it->count;
}

void refuseOverlongLabel(std::string_view label, int32_t line, int16_t column) {
  if (label.size() <= kMaxLabelBytes || ansiFromUtf8(label).size() <= kMaxLabelBytes) return;
  raiseError(ErrorNumber::InvalidProcedureCall,
             // Place and reason first: a narrow message line cuts a long path rather than them.
             "Line " + vbFormat(line, "#,###,###,##0") + ", column " + vbFormat(column, "##,##0") + ": a field of " +
                 vbFormat(int64_t(label.size()), "#,###,###,##0") + " characters, more than a label holds (" +
                 vbFormat(int64_t(kMaxLabelBytes), "##,##0") + "), in \"" + gTextFilePath + "\"");
}

void refuseOverlongLine(int32_t line) {
  raiseError(ErrorNumber::InvalidProcedureCall,
             "Line " + vbFormat(line, "#,###,###,##0") + " is longer than " +
                 vbFormat(int64_t(kMaxDataLineBytes), "#,###,###,##0") + " characters, more than a record holds, in \"" +
                 gTextFilePath + "\"");
}

// A nonzero digit before the exponent: the text writes a number other than zero, even where its
// double is 0 (1e-400).
bool writesANonZeroDigit(std::string_view t) {
  for (const char c : t) {
    if (c == 'e' || c == 'E') return false;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

void convertRecord(BuildWork& w) {
  for (MeasureWork& m : w.measures) {
    const std::string_view t = trimBlanks(fieldAt(w, m.column));
    float value = kMissingValue;
    if (!t.empty()) {
      const std::optional<double> parsed =
          m.marks.grouping == 0 ? parseImportDouble(t, m.marks.decimal) : parseNumberWithMarks(t, m.marks);
      value = parsed ? float(*parsed) : kInvalidValue;
      if (value == kInvalidValue) {
        // A Date field that is no date was emptied before: only Numeric fields get here.
        noteInvalidValue(m.column, w.lineCounter, t);
      } else {
        // Below the least normal single a number keeps fewer digits, or none.
        if (std::fabs(value) < std::numeric_limits<float>::min() && (value != 0 || writesANonZeroDigit(t)))
          countValue(buildReadNotes.values.tinyNumbers, m.column, w.lineCounter, t);
        if (value < m.minimum) {
          m.minimum = value;
          m.minimumText.assign(t);
        }
        if (value > m.maximum) {
          m.maximum = value;
          m.maximumText.assign(t);
        }
      }
    }
    w.measureValues.at(size_t(w.records), size_t(&m - w.measures.data())) = value;
  }
  for (DimensionWork& d : w.dimensions) {
    const std::string_view t = trimBlanks(fieldAt(w, d.column));
    int32_t number = 0;
    if (!t.empty()) {
      if (d.type == kNumericType) {
        // The label of a number is the value its text writes, exactly, so 1.50, 01.5 and 1.5
        // are one value and numbers that differ are never one, however many digits they have;
        // a number beyond the single range is no value of its own, as it is none of a measure.
        const std::optional<double> parsed = parseNumberWithMarks(t, d.marks);
        if (parsed && *parsed != double(kInvalidValue)) {
          // Grouping marks say nothing of the value: the label is read from the digits without them.
          std::string_view digits = t;
          if (d.marks.grouping != 0) {
            w.ungrouped.assign(t);
            std::erase(w.ungrouped, d.marks.grouping);
            digits = w.ungrouped;
          }
          const std::string label = numberLabelOfText(digits, d.marks.decimal);
          number = d.values.numberOf(label.empty() ? numberLabelText(*parsed) : label);
        } else {
          number = -1;
          noteInvalidValue(d.column, w.lineCounter, t);
        }
      } else {
        refuseOverlongLabel(t, w.lineCounter, d.column);
        number = d.values.numberOf(t);
      }
    }
    w.valueNumbers.at(size_t(w.records), size_t(&d - w.dimensions.data())) = number;
  }
}

// The UTF-8 of the character that stands for a unit of broken UTF-16.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The 1-based fields of `line` (split as the build splits it) that hold `what`.
std::vector<int16_t> fieldsHolding(std::string line, std::string_view what) {
  std::vector<std::string_view> fields;
  splitDelimitedLine(line, gDelimiter.empty() ? ',' : gDelimiter[0], gRemoveQuotes == 1, fields);
  std::vector<int16_t> columns;
  for (size_t k = 0; k < fields.size() && k < size_t(INT16_MAX); ++k)
    if (fields[k].find(what) != std::string_view::npos) columns.push_back(int16_t(k + 1));
  return columns;
}

// A zero byte, or a unit of UTF-16 without its pair, is read as "?": the fields that held one
// are said, by column.
void noteUnknownCharacters(const BuildWork& w) {
  const bool zero = std::memchr(w.line.data(), 0, w.line.size()) != nullptr;
  const bool broken = w.reader.readsUtf16() && w.line.find(kReplacementCharacter) != std::string::npos;
  if (!zero && !broken) return;
  ValueNotes& notes = buildReadNotes.values;
  if (zero)
    for (const int16_t column : fieldsHolding(w.line, std::string_view("\0", 1)))
      if (column <= gVariableCount) countValue(notes.zeroBytes, column, w.lineCounter, {});
  if (broken)
    for (const int16_t column : fieldsHolding(w.line, kReplacementCharacter))
      if (column <= gVariableCount) countValue(notes.brokenUtf16, column, w.lineCounter, {});
}

void noteBrokenUtf16Names(const BuildWork& w) {
  if (!w.reader.readsUtf16() || w.line.find(kReplacementCharacter) == std::string::npos) return;
  // The header has no field for a column of row names: its fields name the columns after it.
  const int16_t rowNames =
      std::any_of(gMadeVariableNames.begin(), gMadeVariableNames.end(), [](const auto& m) { return m.rowNames; }) ? 1 : 0;
  for (const int16_t field : fieldsHolding(w.line, kReplacementCharacter))
    if (field + rowNames <= gVariableCount) buildReadNotes.values.brokenUtf16Names.push_back(int16_t(field + rowNames));
}

// Steps of one line after it was read and counted: header and empty lines are skipped, the rest
// is split, its dates normalised and converted as record N + 1.
void processLine(BuildWork& w) {
  if (w.lineCounter == 1) {
    noteBrokenUtf16Names(w);
    return;
  }
  if (w.line.empty()) return;
  noteUnknownCharacters(w);
  zeroBytesAsUnknown(w.line);
  std::string* text = &w.line;
  // Most lines are plain ASCII: one pass eight bytes at a time finds a byte to decode.
  if (!isAscii(w.line)) {
    w.decoded = textOfFileLine(w.line);
    text = &w.decoded;
  }
  ImportReadNotes& notes = buildReadNotes;
  if (splitDelimitedLine(*text, gDelimiter.empty() ? ',' : gDelimiter[0], gRemoveQuotes == 1, w.fields)) {
    if (notes.openQuoteLines++ == 0) notes.firstOpenQuoteLine = w.lineCounter;
  }
  if (std::all_of(w.fields.begin(), w.fields.end(), [](std::string_view f) { return trimBlanks(f).empty(); }) &&
      notes.values.emptyRecords++ == 0)
    notes.values.firstEmptyRecord = w.lineCounter;
  const size_t variables = size_t(gVariableCount);
  if (w.fields.size() < variables) {
    if (notes.shortLines++ == 0) notes.firstShortLine = w.lineCounter;
    w.fields.resize(variables);
  } else if (w.fields.size() > variables) {
    if (notes.longLines++ == 0) notes.firstLongLine = w.lineCounter;
  }
  for (size_t i = 0; i < w.dateColumns.size(); ++i) {
    const int16_t column = w.dateColumns[i];
    const std::string_view text = trimBlanks(w.fields[size_t(column - 1)]);
    // The notes of the date columns are in the order of dateColumns.
    ImportReadNotes::DateColumn& dates = notes.dates[i];
    bool timeOfDay = false;
    w.dateTexts[i] = m001GetStdDate(text, dates.reading.order, timeOfDay);
    // A text that gives no date becomes missing: never without a word.
    if (w.dateTexts[i].empty() && !text.empty() && dates.noDates++ == 0) dates.firstNoDate = w.lineCounter;
    if (timeOfDay && dates.times++ == 0) dates.firstTime = w.lineCounter;
    w.fields[size_t(column - 1)] = w.dateTexts[i];
  }
  ++w.records;
  w.valueNumbers.makeRoomFor(size_t(w.records));
  w.measureValues.makeRoomFor(size_t(w.records));
  convertRecord(w);
  if (w.records % kBuildProgressStep == 0) m006ShowRecordsProcessed();
}

// Room for the records the file probably holds, judged by the average length of the sample's
// lines, so that the per-record columns rarely move while they grow.
void reserveForFile(BuildWork& w, uint64_t fileBytes) {
  uint64_t sampleBytes = 0;
  for (int16_t i = 0; i < gSampleLineCount; ++i) sampleBytes += gSampleLines(i).size() + 2;
  size_t records = 0;
  if (gSampleLineCount > 0 && sampleBytes > 0) {
    const uint64_t estimate = fileBytes / (sampleBytes / uint64_t(gSampleLineCount) + 1) * 11 / 10 + 16;
    records = size_t(std::min<uint64_t>(estimate, 50'000'000));
  }
  w.valueNumbers.open(w.dimensions.size(), records);
  w.measureValues.open(w.measures.size(), records);
}

}  // namespace

namespace {
// A variable's name in a message, in double quotes: a name read with its quotes has them.
std::string quotedName(const std::string& name) {
  return name.size() >= 2 && name.front() == '"' && name.back() == '"' ? name : "\"" + name + "\"";
}

// The first three names, each in quotes, and a mark when there are more: a message bar or a tip
// line stays short on a header of hundreds of fields.
std::string firstNamesQuoted(const std::vector<std::string>& names) {
  constexpr size_t kNamesShown = 3;
  std::string text;
  for (size_t k = 0; k < names.size() && k < kNamesShown; ++k) text += (k == 0 ? "" : ", ") + quotedName(names[k]);
  if (names.size() > kNamesShown) text += ", ...";
  return text;
}

// A variable's name in quotes, as a note names it; "" quoted for a number no variable has.
std::string variableNameQuoted(int16_t column) {
  return quotedName(column >= 1 && column <= gVariableCount ? gVariableNames(column) : std::string());
}

// The delimiter as the notes name it: the character, and the name of W3's button.
std::string delimiterInWords(int16_t choice) {
  const char d = delimiterOfChoice(choice);
  return std::string("\"") + (d == '\t' ? std::string("tab") : std::string(1, d)) + "\" (" + delimiterNameOfChoice(choice) + ")";
}

// "Column 3 ("Rain")": where a note's column stands and what the header calls it.
std::string columnAndName(int16_t column, const std::string& name) {
  return "Column " + vbFormat(column, "##,##0") + " (" + quotedName(name) + ")";
}
}  // namespace

std::vector<std::string> importReadNoteLines(const ImportReadNotes& notes, int16_t variables) {
  std::vector<std::string> lines;
  auto count = [](int32_t n, const char* one, const char* many) {
    return vbFormat(n, "#,###,###,##0") + (n == 1 ? one : many);
  };
  auto line = [](int32_t n) { return vbFormat(n, "#,###,###,##0"); };
  const bool rowNames = std::any_of(notes.named.begin(), notes.named.end(), [](const auto& m) { return m.rowNames; });
  if (notes.guessesStoppedAt > 0)
    lines.push_back("The first read of the file was stopped at line " + line(notes.guessesStoppedAt) +
                    ": the types, number marks and date orders were guessed from the lines before it");
  if (!notes.otherDelimiters.empty()) {
    std::string others;
    for (size_t k = 0; k < notes.otherDelimiters.size(); ++k)
      others += (k == 0 ? "" : k + 1 == notes.otherDelimiters.size() ? " and " : ", ") + delimiterInWords(notes.otherDelimiters[k]);
    lines.push_back("Fields split at " + delimiterInWords(notes.delimiterChoice) + "; the lines hold " + others +
                    " too, not taken as the delimiter");
  }
  if (!notes.numbersAsNames.empty())
    lines.push_back("Line 1 holds numbers alone (" + firstNamesQuoted(notes.numbersAsNames) +
                    "): it was read as the column names; if it is a record, the file needs a header line");
  for (const MadeVariableName& made : notes.named) {
    const std::string column = "Column " + vbFormat(made.column, "##,##0");
    if (made.rowNames)
      lines.push_back(column + " is not in the header line: the data lines have one field more than its " +
                      vbFormat(variables - 1, "##,##0") +
                      ", as R writes row names; their first field is read as a column of its own, named " +
                      quotedName(made.name) + ", and each name of the header stays on its own column");
    else
      lines.push_back(made.sameNameAs == 0
                          ? column + " has no name in the header line: named " + quotedName(made.name)
                          : column + " (" + quotedName(made.headerText) + ") repeats the name of column " +
                                vbFormat(made.sameNameAs, "##,##0") + ": named " + quotedName(made.name));
  }
  for (const ImportReadNotes::ColumnTypedAfterSample& late : notes.typedAfterSample) {
    const std::string column = columnAndName(late.column, late.name);
    const auto onlyMissing = std::find_if(notes.values.missingTexts.begin(), notes.values.missingTexts.end(),
                                          [&](const ValueCount& v) { return v.column == late.column; });
    if (late.firstValueLine == 0 && onlyMissing != notes.values.missingTexts.end()) {
      lines.push_back(column + " holds no value but NA and its kin (first: line " + line(onlyMissing->firstLine) +
                      ", \"" + onlyMissing->first + "\"): read as " + dataTypeName(late.type));
      continue;
    }
    lines.push_back(late.firstValueLine == 0
                        ? column + " has no value in the file: read as " + dataTypeName(late.type)
                        : column + " has no value in the first " + line(late.sampleDataLines) +
                              " data lines: its type, " + dataTypeName(late.type) + ", was guessed from line " +
                              line(late.firstValueLine) + " on, where its values begin");
  }
  for (const ImportReadNotes::MarkedNumbers& marked : notes.numberMarks)
    lines.push_back(columnAndName(marked.column, marked.name) + " " + marked.reason);
  const std::string header =
      (rowNames ? " than the " + vbFormat(variables, "##,##0") + " columns, the row names' and the header's"
                : " than the header's " + vbFormat(variables, "##,##0")) +
      " (first: line ";
  if (notes.shortLines > 0)
    lines.push_back(count(notes.shortLines, " line has", " lines have") + " fewer fields" + header +
                    line(notes.firstShortLine) + "): the missing fields are read as empty");
  if (notes.longLines > 0)
    lines.push_back(count(notes.longLines, " line has", " lines have") + " more fields" + header +
                    line(notes.firstLongLine) + "): the extra fields are ignored");
  if (notes.openQuoteLines > 0)
    lines.push_back(count(notes.openQuoteLines, " line ends", " lines end") +
                    " inside a quoted field (first: line " + line(notes.firstOpenQuoteLine) +
                    "): the field ends with the line, a quoted field never spans lines");
  for (const ImportReadNotes::InvalidValues& v : notes.invalid) {
    lines.push_back(count(v.count, " value", " values") + " of " + variableNameQuoted(v.column) + " " + (v.count == 1 ? "is" : "are") +
                    " no number a cube can hold (first: line " + line(v.firstLine) + ", column " +
                    vbFormat(v.column, "##,##0") + "): stored as invalid");
  }
  for (std::string& note : valueNoteLines(notes.values, &variableNameQuoted)) lines.push_back(std::move(note));
  for (const ImportReadNotes::DateColumn& d : notes.dates) {
    const std::string name = variableNameQuoted(d.column);
    const std::string place = ", column " + vbFormat(d.column, "##,##0");
    if (d.reading.order == DateOrder::DayFirst)
      lines.push_back(name + " (column " + vbFormat(d.column, "##,##0") + "): " + dayFirstReason(d.reading));
    if (!d.reading.eitherWayText.empty()) lines.push_back(eitherWayReason(d.reading, name));
    if (d.reading.twoDigitYears > 0) lines.push_back(twoDigitYearsReason(d.reading, name));
    if (d.noDates > 0)
      lines.push_back(count(d.noDates, " value", " values") + " of " + name + (d.noDates == 1 ? " is" : " are") +
                      " no date (first: line " + line(d.firstNoDate) + place + "): stored as missing; " +
                      kDateFormsRead);
    if (d.times > 0)
      lines.push_back(count(d.times, " value", " values") + " of " + name + (d.times == 1 ? " gives" : " give") +
                      " a time of day after the date (first: line " + line(d.firstTime) + place +
                      "): each is read as its date, the time dropped");
  }
  for (const ImportReadNotes::UnreadDates& u : notes.unreadDates)
    lines.push_back(variableNameQuoted(u.column) + " (column " + vbFormat(u.column, "##,##0") + "): " +
                    unreadDatesReason(u.first));
  return lines;
}

std::string importReadNotesSummary(const ImportReadNotes& notes) {
  std::vector<std::string> parts;
  auto count = [](int32_t n) { return vbFormat(n, "#,###,###,##0"); };
  if (notes.shortLines > 0) parts.push_back(count(notes.shortLines) + " short");
  if (notes.longLines > 0) parts.push_back(count(notes.longLines) + " long");
  if (notes.openQuoteLines > 0) parts.push_back(count(notes.openQuoteLines) + " open-quote");
  int32_t invalid = 0;
  for (const ImportReadNotes::InvalidValues& v : notes.invalid) invalid += v.count;
  std::string text;
  for (size_t k = 0; k < parts.size(); ++k) text += (k == 0 ? " " : k + 1 == parts.size() ? " and " : ", ") + parts[k];
  if (!text.empty()) text += notes.shortLines + notes.longLines + notes.openQuoteLines == 1 ? " line" : " lines";
  if (invalid > 0) text += (text.empty() ? " " : "; ") + count(invalid) + (invalid == 1 ? " invalid number" : " invalid numbers");
  for (const std::string& part : valueNoteSummary(notes.values)) text += (text.empty() ? " " : "; ") + part;
  // Then the dates: a column read day first, texts that gave no date, times dropped, and columns
  // read as text that look like dates.
  std::vector<std::string> dates;
  int32_t noDates = 0;
  bool times = false;
  for (const ImportReadNotes::DateColumn& d : notes.dates) {
    if (d.reading.order == DateOrder::DayFirst && d.column >= 1 && d.column <= gVariableCount)
      dates.push_back(variableNameQuoted(d.column) + " read day first");
    if (!d.reading.eitherWayText.empty() && d.column >= 1 && d.column <= gVariableCount)
      dates.push_back(variableNameQuoted(d.column) + " read month first");
    if (d.reading.twoDigitYears > 0) dates.push_back("two-digit years");
    noDates += d.noDates;
    times = times || d.times > 0;
  }
  if (noDates > 0) dates.push_back(count(noDates) + (noDates == 1 ? " text no date" : " texts no date"));
  if (times) dates.push_back("times of day dropped");
  for (const ImportReadNotes::UnreadDates& u : notes.unreadDates)
    if (u.column >= 1 && u.column <= gVariableCount)
      dates.push_back(variableNameQuoted(u.column) + " read as text, not dates");
  for (const std::string& part : dates) text += (text.empty() ? " " : "; ") + part;
  // The header comes first: a first line of numbers, the row names, then the names made, the
  // first few of them in the bar itself.
  std::vector<std::string> header;
  if (notes.guessesStoppedAt > 0)
    header.push_back(" Guessed from the first " + count(notes.guessesStoppedAt) + " lines");
  if (!notes.otherDelimiters.empty())
    header.push_back(std::string(" Split at ") + delimiterNameOfChoice(notes.delimiterChoice) + ", not " +
                     delimiterNameOfChoice(notes.otherDelimiters.front()));
  if (!notes.numbersAsNames.empty()) header.push_back(" Line 1, numbers alone, read as names");
  std::vector<std::string> made;
  for (const MadeVariableName& m : notes.named) {
    if (m.rowNames)
      header.push_back(" Row names read as " + quotedName(m.name));
    else
      made.push_back(m.name);
  }
  if (!made.empty())
    header.push_back(" " + count(int32_t(made.size())) + (made.size() == 1 ? " column named " : " columns named ") +
                     firstNamesQuoted(made));
  std::vector<std::string> late;
  for (const ImportReadNotes::ColumnTypedAfterSample& c : notes.typedAfterSample) late.push_back(c.name);
  if (!late.empty()) header.push_back(" Empty in the sample, typed from later lines: " + firstNamesQuoted(late));
  if (!notes.numberMarks.empty())
    header.push_back(notes.numberMarks.front().example + (notes.numberMarks.size() > 1 ? ", ..." : ""));
  for (auto it = header.rbegin(); it != header.rend(); ++it) text = *it + (text.empty() ? "" : ";" + text);
  return text;
}

std::vector<std::string> noMeasuresNoteLines() {
  std::vector<std::string> lines;
  if (sampleColumnsAlignedByBlanks()) lines.push_back(kNoDelimiterNoteLine);
  // Per type, the names of the columns chosen that give no measure.
  std::vector<std::string> ofType[3];
  for (int16_t k = 1; k <= gChoiceCount; ++k)
    if (gChoiceMeasFlags(k) == 0 && gChoiceTypes(k) >= 0 && gChoiceTypes(k) <= 2)
      ofType[gChoiceTypes(k)].push_back(gChoiceNames(k));
  std::string types;
  for (const int16_t type : {kCharacterType, kNumericType, kDateType}) {
    const std::vector<std::string>& names = ofType[type];
    if (names.empty()) continue;
    types += std::string(types.empty() ? "" : ", ") + vbFormat(int32_t(names.size()), "##,##0") + " " +
             dataTypeName(type) + (type == kCharacterType ? "" : " with Meas? NO") + " (" + firstNamesQuoted(names) + ")";
  }
  if (!types.empty()) lines.push_back("Columns chosen: " + types + "; a measure needs a Numeric or Date column");
  // Columns of numbers in a notation not read (all in quotes, say) are why there is no measure.
  for (std::string& line : unreadNumbersRefusalLines()) lines.push_back(std::move(line));
  // A quote left open makes the rest of its line one field, which may turn a column of numbers
  // into texts: the first line of the sample that does so is named.
  const char delimiter = gDelimiter.empty() ? ',' : gDelimiter[0];
  std::vector<std::string_view> fields;
  std::string line;
  for (int16_t i = 0; i < gSampleLineCount; ++i) {
    line = gSampleLines(i);
    if (!splitDelimitedLine(line, delimiter, gRemoveQuotes == 1, fields)) continue;
    lines.push_back("Line " + vbFormat(int32_t(i + 1), "#,###,##0") + " ends inside a quote opened there, in field " +
                    vbFormat(int32_t(fields.size()), "##,##0") + ": the rest of the line was read as that one field");
    break;
  }
  return lines;
}

std::string recordsProcessedText(int32_t records) {
  return " " + vbFormat(records, "###,##0") + " data records processed";
}

void m006ShowRecordsProcessed() {
  gCurrentProcName = "m006ShowRecordsProcessed";
  if (gBuildProgressHook) gBuildProgressHook(recordsProcessedText(gWork ? gWork->records : 0));
}

void m006BuildDimenMeasArrays() {
  gCurrentProcName = "m006BuildDimenMeasArrays";
  int16_t D = 0;
  int16_t M = 0;
  for (int16_t k = 1; k <= gChoiceCount; ++k) {
    if (gChoiceDimenFlags(k) == 1) ++D;
    if (gChoiceMeasFlags(k) == 1) ++M;
  }
  gImportDimensionCount = D;
  gImportMeasureCount = M;
  if (M > 0) {
    gImportMeasureNames.ReDim(1, M);
    gImportMeasureDataTypes.ReDim(1, M);
    gImportMeasureColumns.ReDim(1, M);
  }
  if (D > 0) {
    gImportDimensionNames.ReDim(1, D);
    gImportDimensionDescriptions.ReDim(1, D);
    gImportDimensionDataTypes.ReDim(1, D);
    gImportDimensionColumns.ReDim(1, D);
  }
  int16_t d = 0;
  int16_t m = 0;
  for (int16_t k = 1; k <= gChoiceCount; ++k) {
    if (gChoiceDimenFlags(k) == 1) {
      ++d;
      gImportDimensionNames(d) = gChoiceNames(k);
      gImportDimensionDataTypes(d) = gChoiceTypes(k);
      gImportDimensionColumns(d) = gChoiceVariableNumbers(k);
      gImportDimensionDescriptions(d).clear();
    }
    if (gChoiceMeasFlags(k) == 1) {
      ++m;
      gImportMeasureNames(m) = gChoiceNames(k);
      gImportMeasureDataTypes(m) = gChoiceTypes(k);
      gImportMeasureColumns(m) = gChoiceVariableNumbers(k);
    }
  }
}

void m006InitCreateCube() {
  gCurrentProcName = "m006InitCreateCube";
  // The reading of the file for the delimiter and quotes the build splits by is the one its
  // numbers and dates are read by (already read for W3 and W4: nothing is read again).
  if (!gTextFilePath.empty()) fileReadingFor(gTextFilePath, gDelimiterChoice, gRemoveQuotes == 1, gVariableCount);
  gWork = std::make_unique<BuildWork>();
  buildReadNotes = ImportReadNotes{};
  BuildWork& w = *gWork;
  gImportRecordCount = 0;
  gImportMaxValueCount = 0;
  for (int16_t d = 1; d <= gImportDimensionCount; ++d) {
    DimensionWork& dim = w.dimensions.emplace_back();
    dim.column = gImportDimensionColumns(d);
    dim.type = gImportDimensionDataTypes(d);
    if (dim.type == kNumericType) dim.marks = variableNumberMarks(dim.column);
  }
  for (int16_t m = 1; m <= gImportMeasureCount; ++m) {
    MeasureWork& meas = w.measures.emplace_back();
    meas.column = gImportMeasureColumns(m);
    meas.type = gImportMeasureDataTypes(m);
    if (meas.type == kNumericType) meas.marks = variableNumberMarks(meas.column);
  }
  // A column is read when it is a dimension or a measure of the cube.
  auto isRead = [&](int16_t column) {
    return std::any_of(w.dimensions.begin(), w.dimensions.end(), [&](const DimensionWork& d) { return d.column == column; }) ||
           std::any_of(w.measures.begin(), w.measures.end(), [&](const MeasureWork& m) { return m.column == column; });
  };
  // The fields of the chosen Date variables are turned into yyyymmdd before conversion; only
  // fields that are read as a dimension or measure need it.
  for (int16_t k = 1; k <= gChosenVariableCount; ++k) {
    const int16_t v = gChosenVariables(k);
    if (v < 1 || v > gVariableCount || gVariableTypes(v) != kDateType) continue;
    if (!isRead(v)) continue;
    w.dateColumns.push_back(v);
    // Day first or month first is one choice for the whole column, made from its sample.
    buildReadNotes.dates.push_back({v, sampleDateReading(v)});
  }
  w.dateTexts.resize(w.dateColumns.size());
  for (int16_t k = 1; k <= gChosenVariableCount; ++k) {
    const int16_t v = gChosenVariables(k);
    if (v < 1 || v > gVariableCount || !isRead(v)) continue;
    // Numbers in a notation not read are said as such; a date with a UTC offset is one of them.
    if (const std::optional<UnreadNumberText> unread = sampleUnreadNumbers(v))
      buildReadNotes.values.unreadNumbers.push_back({v, *unread});
    else if (const std::optional<UnreadDateText> unreadDates = sampleUnreadDates(v))
      buildReadNotes.unreadDates.push_back({v, *unreadDates});
  }
  // The columns that go into the cube under a name the program made for them.
  for (const MadeVariableName& made : gMadeVariableNames)
    if (made.rowNames || isRead(made.column)) buildReadNotes.named.push_back(made);
  if (std::vector<std::string> header = sampleHeaderFields(); headerFieldsAreAllNumbers(header)) {
    buildReadNotes.numbersAsNames = std::move(header);
  } else {
    std::vector<std::string> names;
    std::vector<int16_t> types;
    for (int16_t v = 1; v <= gVariableCount; ++v) {
      names.push_back(gVariableNames(v));
      types.push_back(gVariableTypes(v));
    }
    if (headerReadsAsARecord(names, types)) buildReadNotes.values.recordAsNames = std::move(header);
  }
  // The columns read as the type guess found them beyond their texts: said, as a misread column
  // would go unseen in a picture.
  const FileReading& reading = currentFileReading();
  if (reading.stopped && reading.path == gTextFilePath) buildReadNotes.guessesStoppedAt = reading.lines;
  if (!reading.otherDelimiters.empty() && reading.path == gTextFilePath) {
    buildReadNotes.delimiterChoice = gDelimiterChoice;
    buildReadNotes.otherDelimiters = reading.otherDelimiters;
  }
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    if (!isRead(v) || !gVariableGuesses.inRange(v)) continue;
    const VariableGuess& guess = gVariableGuesses(v);
    if (const ColumnReading& column = reading.column(v);
        gVariableTypes(v) == kNumericType && column.marks != NumberMarks{} && !column.marksText.empty())
      buildReadNotes.numberMarks.push_back({v, gVariableNames(v), numberMarksReason(column), numberMarksShort(column)});
    if (guess.typedAfterSample)
      buildReadNotes.typedAfterSample.push_back(
          {v, gVariableNames(v), gVariableTypes(v), int32_t(std::max<int16_t>(gSampleLineCount - 1, 0)), guess.firstValueLine});
  }
}

BuildReadResult m006ConstructCube() {
  gCurrentProcName = "m006ConstructCube";
  const bool resume = gBuildResuming == 1 && gWork && gWork->reader.isOpen();
  if (!resume) {
    m006BuildDimenMeasArrays();
    gCurrentProcName = "m006ConstructCube";
    if (gImportMeasureCount == 0) return BuildReadResult::NoMeasures;
    m006InitCreateCube();
    gCurrentProcName = "m006ConstructCube";
    if (!FileSystem::fileExists(gTextFilePath)) {
      releaseWork();
      return BuildReadResult::FileNotFound;
    }
    gWork->reader.open(gTextFilePath);
    // The sample's lines are UTF-8: a UTF-16 file holds about twice their bytes.
    const uint64_t fileBytes = FileSystem::fileLength(gTextFilePath);
    reserveForFile(*gWork, gWork->reader.readsUtf16() ? fileBytes / 2 : fileBytes);
  }
  BuildWork& w = *gWork;
  if (w.holdingLine) {
    w.holdingLine = false;
    processLine(w);
  }
  for (;;) {
    if (gBuildCancelRequested == 1) {
      gBuildCancelRequested = 0;
      m006AbandonBuild();
      return BuildReadResult::Cancelled;
    }
    if (w.reader.atEnd()) break;
    if (gBuildPaused == 1) {
      gBuildStopLine = w.lineCounter;
      return BuildReadResult::Paused;
    }
    bool whole = true;
    w.reader.readLine(w.line, kMaxDataLineBytes, whole);
    ++w.lineCounter;
    if (!whole) refuseOverlongLine(w.lineCounter);
    if (gBuildStopLimit != 0 && w.lineCounter >= gBuildStopLimit && gBuildStopLimit != w.limitHonoured) {
      w.limitHonoured = gBuildStopLimit;
      w.holdingLine = true;
      gBuildPaused = 1;
      gBuildStopLine = w.lineCounter;
      return BuildReadResult::Paused;
    }
    processLine(w);
  }
  w.reader.close();
  gImportRecordCount = w.records;
  m006ShowRecordsProcessed();
  return BuildReadResult::Complete;
}

void m006AbandonBuild() {
  gCurrentProcName = "m006AbandonBuild";
  releaseWork();
  gImportRecordCount = 0;
}

void m006BuildCube(int16_t& status, std::string& message) {
  gCurrentProcName = "m006BuildCube";
  status = 1;
  message.clear();
  if (!gWork) {
    message = " NO data records: a cube cannot be built";
    return;
  }
  BuildWork& w = *gWork;
  if (w.reader.isOpen()) w.reader.close();
  const int32_t N = w.records;
  const int16_t D = gImportDimensionCount;
  const int16_t M = gImportMeasureCount;
  int32_t V = 0;
  for (const DimensionWork& d : w.dimensions) V = std::max(V, d.values.count());
  if (M == 0) {
    message = kNoMeasuresMessage;
    return;
  }
  if (N == 0) {
    message = " NO data records: a cube cannot be built";
    return;
  }
  if (D == 0) {
    message = kNoDimensionsMessage;
    return;
  }
  if (V == 0) {
    message = " All dimension values invalid or missing ... cube cannot be created";
    return;
  }

  gImportRecordCount = N;
  gImportMaxValueCount = V;
  gImportValueCounts.ReDim(1, D);
  gImportValueLabels.ReDim(1, V, 1, D);
  gImportRecordValueNumbers.Adopt(w.valueNumbers.take(size_t(N)), 1, N, 1, D);
  for (int16_t d = 1; d <= D; ++d) {
    DimensionWork& dim = w.dimensions[size_t(d - 1)];
    gImportValueCounts(d) = dim.values.count();
    std::vector<std::string> labels = dim.values.labels();
    std::move(labels.begin(), labels.end(), gImportValueLabels.column(d));
    dim = DimensionWork{};
  }
  gImportMeasureValues.Adopt(w.measureValues.take(size_t(N)), 1, N, 1, M);
  gImportMeasureMinimums.ReDim(1, M);
  gImportMeasureMaximums.ReDim(1, M);
  gImportMeasureMinimumTexts.ReDim(1, M);
  gImportMeasureMaximumTexts.ReDim(1, M);
  for (int16_t m = 1; m <= M; ++m) {
    MeasureWork& meas = w.measures[size_t(m - 1)];
    gImportMeasureMinimums(m) = meas.minimum;
    gImportMeasureMaximums(m) = meas.maximum;
    gImportMeasureMinimumTexts(m) = meas.minimumText;
    gImportMeasureMaximumTexts(m) = meas.maximumText;
  }
  releaseWork();

  if (gNewCubeFileSwitch.beforeBuild) gNewCubeFileSwitch.beforeBuild();
  m007BuildCCC(takeImportedTable());
  gCurrentProcName = "m006BuildCube";
  if (gNewCubeFileSwitch.afterBuild) gNewCubeFileSwitch.afterBuild();

  // The cube holds its own copies now; only the counts and the small lists stay.
  gImportValueLabels.ReDim(1, 1, 1, 1);
  gImportRecordValueNumbers.ReDim(1, 1, 1, 1);
  gImportMeasureValues.ReDim(1, 1, 1, 1);
  gCurrentProcName = "m006BuildCube";
  status = 0;
}

int32_t stopLimitFromEntry(const std::string& entry) {
  const std::string_view text = trimBlanks(entry);
  const std::optional<float> value = parseImportNumber(text);
  if (!value) return 0;
  // A number beyond the single range is past either end of the clamp.
  if (*value == kInvalidValue) return text.front() == '-' ? 1000 : 25000000;
  const double clamped = std::clamp(double(*value), 1000.0, 25000000.0);
  return int32_t(roundHalfEven(clamped));
}
