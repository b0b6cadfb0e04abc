#include "import/cube_construction.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "cube/cube_building.h"
#include "cube/cube_record.h"
#include "import/dimension_choice.h"
#include "import/field_reading.h"
#include "import/file_reading.h"
#include "import/line_blocks.h"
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
#include "platform/runtime/side_by_side.h"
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
const char* const kFileChangedMessage = " The file changed while it was read: no cube was built";

namespace {

// What the build in progress (or the last one) read otherwise than it stands in the file.
ImportReadNotes buildReadNotes;

}  // namespace

const ImportReadNotes& importReadNotes() { return buildReadNotes; }
void forgetImportReadNotes() { buildReadNotes = ImportReadNotes{}; }

namespace {

// The `n` (at most eight) bytes at `p` in the low bytes of a word, zeros above, as a copy of
// them into a zeroed word gives, with no byte read past them: two loads that overlap put equal
// bytes in the same places. A copy of a length not known in advance is a library call, and the
// build makes several for every field.
[[gnu::always_inline]] inline uint64_t bytesUpTo8(const char* p, size_t n) {
  if (n >= 4) {
    uint32_t low, high;
    std::memcpy(&low, p, 4);
    std::memcpy(&high, p + n - 4, 4);
    return uint64_t(low) | (uint64_t(high) << (8 * (n - 4)));
  }
  if (n == 0) return 0;
  const auto byte = [&](size_t i) { return uint64_t(static_cast<unsigned char>(p[i])) << (8 * i); };
  return byte(0) | byte(n / 2) | byte(n - 1);
}

// What the label table looks a label up by: its first sixteen bytes (zeros after its end) and
// its hash, made from those bytes and, for a longer label, the rest. Made once for each field.
struct LabelKey {
  uint64_t head[2] = {0, 0};
  uint64_t hash = 0;
};

[[gnu::always_inline]] inline LabelKey keyOf(std::string_view label) {
  LabelKey key;
  const char* p = label.data();
  const size_t n = label.size();
  if (n >= 8) {
    std::memcpy(&key.head[0], p, 8);
    if (n >= 16) std::memcpy(&key.head[1], p + 8, 8);
    else key.head[1] = bytesUpTo8(p + 8, n - 8);
  } else {
    key.head[0] = bytesUpTo8(p, n);
  }
  uint64_t h = (0x9E3779B97F4A7C15ull ^ n ^ key.head[0]) * 0xFF51AFD7ED558CCDull;
  h = (h ^ (h >> 32) ^ key.head[1]) * 0xC4CEB9FE1A85EC53ull;
  for (size_t i = 16; i < n; i += 8) {
    const uint64_t w = bytesUpTo8(p + i, std::min<size_t>(8, n - i));
    h = (h ^ (h >> 29) ^ w) * 0xFF51AFD7ED558CCDull;
  }
  key.hash = h ^ (h >> 32);
  return key;
}

// The distinct labels of one dimension, numbered in order of first appearance, found by an
// open-addressing hash table (load at most five eighths). The labels lie end to end in one text
// arena; a slot holds a label's number, length and first sixteen bytes, so that a lookup of the
// usual short label ("Customer 1234") reads one slot and nothing else, and the slot can be
// fetched ahead (prefetch) while other fields of the line are converted. Only a longer label
// is compared in the arena. Nothing is allocated unless a new label makes the arena or the table
// grow.
class ValueNumbering {
public:
  ValueNumbering() : m_slots(1024), m_mask(1023), m_ends(1, 0) {}

  int32_t count() const { return int32_t(m_ends.size() - 1); }

  // No label any more; the table keeps its size, so that numbering the next block of a file
  // asks the system for no fresh memory.
  void clear() {
    std::fill(m_slots.begin(), m_slots.end(), Slot{});
    m_arena.clear();
    m_ends.assign(1, 0);
  }

  // The label of value number `number` (1..count).
  std::string_view label(int32_t number) const {
    return std::string_view(m_arena.data() + m_ends[size_t(number - 1)], m_ends[size_t(number)] - m_ends[size_t(number - 1)]);
  }

  // The labels in order of their value numbers.
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    out.reserve(size_t(count()));
    for (int32_t n = 1; n <= count(); ++n) out.emplace_back(label(n));
    return out;
  }

  // Asks the processor for the slot where a lookup of `key` starts. Inlined where it is asked
  // for: a function that only fetches ahead has no effect the compiler sees, and a call of it
  // would be dropped.
  [[gnu::always_inline]] void fetchAhead(const LabelKey& key) const { __builtin_prefetch(m_slots.data() + (key.hash & m_mask)); }

  // The value number of `label` (whose key is `key`), 0 when it was not seen. Only reads: the
  // parts of a batch look their labels up in the build's numbering side by side.
  int32_t find(std::string_view label, const LabelKey& key) const {
    const size_t mask = m_mask;
    for (size_t i = size_t(key.hash) & mask;; i = (i + 1) & mask) {
      const Slot& s = m_slots[i];
      if (s.number == 0) return 0;
      if (matches(s, key, label)) return s.number;
    }
  }

  // The value number of `label`, a new one (count + 1) when it was not seen before.
  int32_t numberOf(std::string_view label) { return numberOf(label, keyOf(label)); }
  int32_t numberOf(std::string_view label, const LabelKey& key) {
    const size_t mask = m_mask;
    size_t i = size_t(key.hash) & mask;
    for (;; i = (i + 1) & mask) {
      const Slot& s = m_slots[i];
      if (s.number == 0) break;
      if (matches(s, key, label)) return s.number;
    }
    m_arena.append(label);
    m_ends.push_back(m_arena.size());
    const int32_t number = count();
    m_slots[i] = Slot{number, uint32_t(label.size()), {key.head[0], key.head[1]}};
    if (size_t(number) * 8 > m_slots.size() * 5) grow();
    return number;
  }

private:
  struct Slot {
    int32_t number = 0;  // 0 = free
    uint32_t length = 0;
    uint64_t head[2] = {0, 0};
  };
  bool matches(const Slot& s, const LabelKey& key, std::string_view label) const {
    if (s.length != label.size() || ((s.head[0] ^ key.head[0]) | (s.head[1] ^ key.head[1])) != 0) return false;
    if (label.size() <= sizeof key.head) return true;
    const size_t start = m_ends[size_t(s.number - 1)] + sizeof key.head;
    return std::memcmp(m_arena.data() + start, label.data() + sizeof key.head, label.size() - sizeof key.head) == 0;
  }
  void grow() {
    std::vector<Slot> old(m_slots.size() * 2);
    old.swap(m_slots);
    m_mask = m_slots.size() - 1;
    const size_t mask = m_mask;
    for (const Slot& s : old) {
      if (s.number == 0) continue;
      size_t i = size_t(keyOf(label(s.number)).hash) & mask;
      while (m_slots[i].number != 0) i = (i + 1) & mask;
      m_slots[i] = s;
    }
  }

  std::vector<Slot> m_slots;
  size_t m_mask;  // the slots' count less one: a power of two less one
  std::string m_arena;         // every label once, end to end
  std::vector<size_t> m_ends;  // m_ends[n]: where label n ends and n + 1 starts; m_ends[0] = 0
};

// How one column of the file goes into the cube: its field, its type, and the marks its
// numbers are written with.
struct ColumnPlan {
  int16_t column = 0;  // 1-based field position
  int16_t type = kCharacterType;
  NumberMarks marks;  // of a Numeric column's numbers
  NumberMarks unquotedMarks;  // those of its numbers once Remove Quotes drops their quotes: a note's reason
  std::string missingMark;  // of a Numeric column: its texts so are missing numbers ("?")
  // A measure's plain decimals on the lines after the sample are noted for the reading as they
  // are read (noteLaterPlainDecimal), and its other texts with them.
  bool notesLaterTexts = false;
};

// A text dimension's fields written without quotes (Conversion::bareTexts): any, and any but a
// writer's missing mark (null, NaN: isWriterMissingSpelling).
constexpr uint8_t kBareText = 1;
constexpr uint8_t kBareOtherText = 2;

// What converting a line needs to know, the same for every line of the build. It is handed to
// each part of a batch as a value: nothing of the program's state is read there.
struct LinePlan {
  std::string path;  // the text file, for a refusal's message
  char delimiter = ',';
  bool removeQuotes = false;
  QuoteEscape escape = QuoteEscape::Doubled;  // the file's reading decides it (FileReading::backslashQuotes)
  bool decimalCommas = false;  // the delimiter allows decimal commas (";", tab)
  bool utf16 = false;     // the file is UTF-16: a replacement character in it is broken UTF-16
  bool textDimensions = false;  // a Character column is a dimension: a tab in its fields is said
  // Per field (0-based), 1 where it is a Character dimension's: its blanks cut are noted.
  std::vector<uint8_t> textDimensionFields;
  int16_t variables = 0;  // the header's fields
  int32_t headerLine = 1;  // 2 below a line "sep=;" that names the delimiter
  // The header line is the file's first record: the file has no line of names (FileReading::noNames).
  bool headerIsRecord = false;
  // The lines above the names begin with "!": a line below them that does is no record (isBangLine).
  bool passOverBangLines = false;
  PlainLineBytes plain;
  FileEncoding encoding = FileEncoding::Utf8;  // what the lines beyond ASCII are read as
  std::vector<ColumnPlan> dimensions;
  std::vector<ColumnPlan> measures;
  std::vector<int16_t> dateColumns;  // fields that hold dates: normalised before conversion
  std::vector<DateOrder> dateOrders;  // their order, one per date column
  // The file's reading is of its sample: the lines after it are looked at for the reading too.
  bool gatherLaterLines = false;
  // A text dimension's bare field that may be a mark for a missing number (NA's kin, a Numeric
  // column's own mark): at most `markBytes` long, its first byte one of `markStarts`. One look at
  // a text's first byte passes over nearly every other text.
  std::array<uint8_t, 256> markStarts{};
  size_t markBytes = 0;
  std::vector<std::string> columnMarks;  // the Numeric columns' own marks ("?")
  int32_t laterAfter = kMaxSampleLines;  // the sample's last line (its last record may span more)
  // The fields (0-based) whose texts after the sample are noted with the line; the others' are
  // noted as they are read (a date column's, a measure's whose notesLaterTexts).
  std::vector<int16_t> notedWithTheLine;
  // The columns under a line 1 of numbers that may head them, whose numbers after the sample are
  // noted for line 1's judgement.
  LineOneEvidence lineOne;
  // Line 1's fields, blanks cut: a line of them after a blank line starts a block of names.
  std::vector<std::string> lineOneNames;
  size_t addedColumns = 0;  // the variables' last, named by blocks of names (FileReading::blockNames)
  // The user's say over the missing marks (FileReading::missingChoice): given, a field written as
  // a listed mark is read as an empty one, and no other text is a mark of any rule.
  MissingMarksChoice missing;
};

struct FileStamp {
  uint64_t bytes = 0;
  int64_t modified = 0;
  bool operator==(const FileStamp&) const = default;
};

// Every whole number up to 2^24 is a single of its own; past it a single skips some.
constexpr double kSingleWholeNumbers = 16777216.0;
// Past 2^53 a double skips whole numbers too, and may round a number onto a single of its own:
// BIGINT's greatest, 9223372036854775807, onto 2^63.
constexpr double kDoubleWholeNumbers = 9007199254740992.0;

// Whether the number text `t` writes (read with `marks`, `parsed` by a double) is other than the
// single `value`: the double decides, unless it rounds the number itself, where the text's own
// digits are set beside the single's exact ones.
bool roundedBySingle(std::string_view t, const NumberMarks& marks, double parsed, float value) {
  if (double(value) != parsed) return true;
  if (std::fabs(parsed) < kDoubleWholeNumbers) return false;
  std::string ungrouped;
  if (marks.grouping != 0) ungroupedNumberText(t, marks.grouping, ungrouped), t = ungrouped;
  char exact[64];
  const auto written = std::to_chars(exact, exact + sizeof exact, double(value), std::chars_format::fixed, 0);
  const std::string asWritten = numberLabelOfText(t, marks.decimal);
  return !asWritten.empty() && asWritten != numberLabelOfText(std::string_view(exact, size_t(written.ptr - exact)));
}

// The label a bare NA of a text dimension is numbered under until its whole column is known
// (settleBareNa): a unit separator, which no field holds (the byte makes a file no text), keeps
// it apart from a quoted "NA".
constexpr std::string_view kBareNaLabel = "\x1F" "NA";
constexpr std::string_view kBareNullLabel = "\x1F" "NULL";

struct MeasureRange {
  float minimum = kInvalidValue;
  float maximum = kMissingValue;
  std::string minimumText;
  std::string maximumText;
  // The number the least single was read from, and another number read as that same single:
  // where the least single is the greatest too, every value of the measure became one although
  // the file writes two numbers at least. Looked at only where a field ties with the least.
  double minimumNumber = 0;
  double otherNumber = 0;
  bool madeOne = false;
};

// The per-record columns of one kind (the dimensions' value numbers, the measures' values) in
// one block laid out as the cube's table lays them out, column k from k * capacity: at the end
// the block becomes the table's own. Copied into a table of their own, the columns of a large
// file cost their bytes again in fresh pages, which the system clears first.
template <typename T>
class RecordColumns {
public:
  // Room for `capacity` records; the pages are touched only as records are written. A block
  // that already has the room is used again.
  void open(size_t columns, size_t capacity) {
    m_columns = columns;
    m_capacity = std::max<size_t>(capacity, 1024);
    if (m_block.size() < m_columns * m_capacity) {
      RecordVector<T>().swap(m_block);
      m_block = RecordVector<T>(m_columns * m_capacity);
    }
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
  // Record `record` (1-based) of column 0; of column k, k * stride() further on. Null without a
  // column (a build of no measure), where nothing is written.
  T* row(size_t record) { return m_block.empty() ? nullptr : m_block.data() + record - 1; }
  size_t stride() const { return m_capacity; }
  // Record 1 of a column: its records lie after it.
  T* column(size_t column) { return m_block.data() + column * m_capacity; }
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

// What converting lines gives: their records' values, each dimension's labels numbered in the
// order they first appear, each measure's range, and the notes of the lines; with the buffers
// the conversion works in. The build has one for all its records. Each part of a batch has one
// for its block, which writes its records into the build's columns at the block's place, finds
// its labels in the build's numbering, and numbers the labels the build has not met yet itself
// (written as -1 - n until they are added, in the order of the file, after the batch).
// The parts lie side by side in one vector and each writes its counts with every line: each
// begins a cache line of its own, so that no part's writes take another's lines away.
struct alignas(64) Conversion {
  int32_t records = 0;
  std::vector<ValueNumbering> values;  // per dimension: the build's, or a part's new labels
  std::vector<MeasureRange> ranges;    // per measure
  // The build's columns: per dimension and record 1..count, 0 missing, -1 invalid; per measure
  // and record the value. This conversion's records go after record `firstRecord`.
  RecordColumns<int32_t>* valueNumbers = nullptr;
  RecordColumns<float>* measureValues = nullptr;
  size_t firstRecord = 0;
  const std::vector<ValueNumbering>* known = nullptr;  // a part's: the build's numbering
  ImportReadNotes* notes = nullptr;                    // the build's own, or the part's
  ImportReadNotes partNotes;                           // a part's notes
  ReadingEvidencePtr later;                            // what the lines after the sample show
  std::vector<PlainDecimalCounts*> plainCounts;        // per measure, in `later`: its plain decimals
  std::string line;                                    // a line that needs the general path, copied
  std::string decoded;
  std::vector<std::string_view> fields;
  // Per field of a line that holds a quote, 1 where it is written in quotes; empty for a line of
  // none, whose fields are all bare.
  std::vector<uint8_t> quotedFields;
  // Per dimension, 1 once a text of it (NA aside) is met written in quotes, or without them.
  std::vector<uint8_t> quotedTexts;
  std::vector<uint8_t> bareTexts;  // kBareText, and kBareOtherText beside it
  std::vector<uint8_t> emptyTexts;  // per dimension, 1 once a field of it within its line is empty
  std::vector<std::string> dateTexts;  // the yyyymmdd texts, one per date column
  std::string ungrouped;               // a Numeric dimension's text without its grouping marks
  int32_t lineBareNa = 0;              // the line's fields NA written without quotes

  // The build's: its columns made ready for about `expected` records.
  void openBuild(const LinePlan& plan, size_t expected, ImportReadNotes& buildNotes, RecordColumns<int32_t>& numbers,
                 RecordColumns<float>& measures) {
    records = 0;
    values.assign(plan.dimensions.size(), ValueNumbering{});
    ranges.assign(plan.measures.size(), MeasureRange{});
    valueNumbers = &numbers;
    measureValues = &measures;
    valueNumbers->open(plan.dimensions.size(), expected);
    measureValues->open(plan.measures.size(), expected);
    quotedTexts.assign(plan.dimensions.size(), 0);
    bareTexts.assign(plan.dimensions.size(), 0);
    emptyTexts.assign(plan.dimensions.size(), 0);
    dateTexts.resize(plan.dateColumns.size());
    notes = &buildNotes;
    blocks = NameBlockState{};
    blocks.lineOne = size_t(plan.variables) - std::min(size_t(plan.variables), plan.addedColumns);
    if (plan.gatherLaterLines) openLater(plan);
  }
  // The blocks of names met in the lines read before (NameBlockState).
  NameBlockState blocks;
  // A part's, for the records after `first` of the build's, which has room for them.
  void openPart(const LinePlan& plan, const Conversion& build, size_t first) {
    records = 0;
    values.resize(plan.dimensions.size());
    for (ValueNumbering& v : values) v.clear();
    ranges.assign(plan.measures.size(), MeasureRange{});
    valueNumbers = build.valueNumbers;
    measureValues = build.measureValues;
    firstRecord = first;
    known = &build.values;
    quotedTexts.assign(plan.dimensions.size(), 0);
    bareTexts.assign(plan.dimensions.size(), 0);
    emptyTexts.assign(plan.dimensions.size(), 0);
    dateTexts.resize(plan.dateColumns.size());
    partNotes = ImportReadNotes{};
    partNotes.dates.resize(plan.dateColumns.size());
    notes = &partNotes;
    if (plan.gatherLaterLines) openLater(plan);
  }
  // The evidence of the lines after the sample, and where each measure counts its plain decimals.
  void openLater(const LinePlan& plan) {
    later = laterLinesEvidence(plan.variables, plan.lineOne);
    plainCounts.assign(plan.measures.size(), nullptr);
    for (size_t k = 0; k < plan.measures.size(); ++k)
      if (plan.measures[k].notesLaterTexts) plainCounts[k] = plainDecimalCountsOf(*later, size_t(plan.measures[k].column - 1));
  }
  // The number of a label of dimension k, whose key is `key`.
  int32_t numberOf(size_t k, std::string_view label, const LabelKey& key) {
    if (!known) return values[k].numberOf(label, key);
    if (const int32_t number = (*known)[k].find(label, key)) return number;
    return -1 - values[k].numberOf(label, key);
  }
  [[gnu::always_inline]] void fetchAhead(size_t k, const LabelKey& key) const { (known ? (*known)[k] : values[k]).fetchAhead(key); }
  std::vector<LabelKey> keys;  // per dimension, of the record being converted
};

// Everything a build holds between Start and the handover, across pauses.
struct BuildWork {
  FileSystem::TextFileReader reader;
  FileStamp opened;  // the file's length and time when the build opened it
  int32_t lineCounter = 0;
  int32_t recordLine = 0;     // the first line of the line read by itself (of its record)
  int32_t limitHonoured = 0;  // the limit that last stopped reading; it does not stop it again
  bool holdingLine = false;   // the line read when the limit stopped reading, not yet converted
  std::string line;           // a line read by itself: the header, or under a limit
  // Lines read by themselves to learn where a record whose quoted field spans lines ends, and
  // found to be none of it: read next, before any batch.
  struct LineAhead {
    std::string bytes;
    bool whole = true;
    std::optional<TextFault> notText;
  };
  std::deque<LineAhead> ahead;
  LinePlan plan;
  RecordColumns<int32_t> valueNumbers;
  RecordColumns<float> measureValues;
  Conversion all;                 // every record converted so far
  std::vector<LineBlock> blocks;  // a batch of lines, and the parts that convert them
  std::vector<Conversion> parts;
};

std::unique_ptr<BuildWork> gWork;

// A file another program writes while the build reads it (cut short, written anew, added to)
// would give a cube of an arbitrary part of it: its length and time when the build opened it and
// when it has read it are compared.
FileStamp fileStampOf(const std::string& path) {
  std::error_code error;
  FileStamp stamp;
  stamp.bytes = std::filesystem::file_size(path, error);
  if (error) stamp.bytes = UINT64_MAX;
  stamp.modified = int64_t(std::filesystem::last_write_time(path, error).time_since_epoch().count());
  return stamp;
}

void releaseWork() { gWork.reset(); }

// A text of a Numeric field that gives no value a cube holds, in line `line`, column `column`:
// NA and its kin, and infinities, are counted apart from the texts that are no number.
void noteInvalidValue(ImportReadNotes& notes, int16_t column, int32_t line, std::string_view text, const LinePlan& plan,
                      const ColumnPlan& read) {
  if (!plan.missing.given && isMissingNumberText(text)) {
    noteNumberMissingText(notes.values, text);
    return countValue(notes.values.missingTexts, column, line, text);
  }
  if (isInfinityText(text)) return countValue(notes.values.infinities, column, line, text);
  std::vector<ImportReadNotes::InvalidValues>& invalid = notes.invalid;
  auto it = std::find_if(invalid.begin(), invalid.end(), [&](const auto& v) { return v.column == column; });
  if (it == invalid.end()) {
    // Why the first is none, where its text tells: quotes, or the marks of another column.
    const bool dimension = std::any_of(plan.dimensions.begin(), plan.dimensions.end(),
                                       [&](const ColumnPlan& d) { return d.column == column; });
    it = invalid.insert(invalid.end(), {column, 0, line, 0, std::string(text),
                                        noNumberReason(text, read.marks, plan.decimalCommas, read.unquotedMarks),
                                        dimension});
  }
  // A field read both as a dimension and as a measure is one value: count it once.
  if (it->lastLine == line) return;
  it->lastLine = line;
  ++it->count;
}

void refuseOverlongLabel(const LinePlan& plan, std::string_view label, int32_t line, int16_t column) {
  if (label.size() <= kMaxLabelBytes || ansiFromUtf8(label).size() <= kMaxLabelBytes) return;
  raiseError(ErrorNumber::InvalidProcedureCall,
             // Place and reason first: a narrow message line cuts a long path rather than them.
             "Line " + vbFormat(line, "#,###,###,##0") + ", column " + vbFormat(column, "##,##0") + ": a field of " +
                 vbFormat(int64_t(label.size()), "#,###,###,##0") + " characters, more than a label holds (" +
                 vbFormat(int64_t(kMaxLabelBytes), "##,##0") + "), in \"" + plan.path + "\"");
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

// The keys of a record's text labels (c.keys), and their slots asked for: they come while the
// rest of the line is noted and its measures converted, for a dimension of many values has a
// table larger than the processor's nearest caches.
void fetchLabelsAhead(const LinePlan& plan, Conversion& c) {
  const size_t dimensionCount = plan.dimensions.size();
  c.keys.resize(dimensionCount);
  LabelKey* const keys = c.keys.data();
  const std::string_view* const fields = c.fields.data();
  const size_t fieldCount = c.fields.size();
  for (size_t k = 0; k < dimensionCount; ++k) {
    const ColumnPlan& d = plan.dimensions[k];
    if (d.type == kNumericType) continue;
    keys[k] = keyOf(size_t(d.column) <= fieldCount ? fields[size_t(d.column - 1)] : std::string_view());
    c.fetchAhead(k, keys[k]);
  }
}

// `noteLater`: the line is one after the sample whose texts the reading is to note.
// A field "NA" of `column` (1-based) written without quotes.
bool isBareNaField(const Conversion& c, int16_t column, std::string_view t) {
  return t == "NA" && !(size_t(column) <= c.quotedFields.size() && c.quotedFields[size_t(column - 1)]);
}

void convertRecord(const LinePlan& plan, Conversion& c, int32_t line, bool noteLater) {
  ImportReadNotes& notes = *c.notes;
  // What every field needs is read once into locals: the calls below (the reading's notes) would
  // make the compiler read the vectors' sizes and places again for each field.
  const std::string_view* const fields = c.fields.data();
  const size_t fieldCount = c.fields.size();
  // Field `column` (1-based), without its blanks at the ends; "" past the end of a short line.
  const auto field = [&](int16_t column) {
    return size_t(column) <= fieldCount ? fields[size_t(column - 1)] : std::string_view();
  };
  const ColumnPlan* const dimensions = plan.dimensions.data();
  const size_t dimensionCount = plan.dimensions.size();
  const ColumnPlan* const measures = plan.measures.data();
  const size_t measureCount = plan.measures.size();
  const size_t record = c.firstRecord + size_t(c.records);
  const LabelKey* const keys = c.keys.data();
  MeasureRange* const ranges = c.ranges.data();
  float* const values = c.measureValues->row(record);
  const size_t valueStride = c.measureValues->stride();
  for (size_t k = 0; k < measureCount; ++k) {
    const ColumnPlan& m = measures[k];
    MeasureRange& range = ranges[k];
    const std::string_view t = field(m.column);
    float value = kMissingValue;
    if (!t.empty()) {
      double plain = 0;
      PlainDecimalDigits written;
      const bool isPlain = m.marks.grouping == 0 && readPlainDecimal(t, m.marks.decimal, plain, written);
      if (noteLater && m.notesLaterTexts) {
        const size_t column = size_t(m.column - 1);
        if (isPlain && t.size() != 8) countPlainDecimal(*c.plainCounts[k], t, written, line);
        else if (isPlain) noteLaterPlainDecimal(*c.later, column, t, written, line);
        else noteLaterText(*c.later, column, t, line);
      }
      const std::optional<double> parsed = isPlain                 ? std::optional<double>(plain)
                                           : m.marks.grouping != 0 ? parseNumberWithMarks(t, m.marks)
                                                                   : parseImportDouble(t, m.marks.decimal);
      value = parsed ? float(*parsed) : kInvalidValue;
      // A whole number written with zeros before its digits ("00123", a ZIP code or an id): the
      // measure keeps its value alone, said.
      if (isPlain && !written.mark && written.whole > 1 && t[t.front() == '-' || t.front() == '+' ? 1 : 0] == '0')
          [[unlikely]]
        countValue(notes.values.zerosBeforeMeasureDigits, m.column, line, t);
      if (value == kInvalidValue && t == m.missingMark) {
        value = kMissingValue;
        countValue(notes.values.missingMarks, m.column, line, t);
      } else if (value == kInvalidValue) {
        // A Date field that is no date was emptied before: only Numeric fields get here. A quoted
        // "NA" among them is the file's missing value, in its text columns too (settleBareNa).
        if (isQuotedNaText(t) && (t.size() == 4 || (size_t(m.column) <= c.quotedFields.size() &&
                                                   c.quotedFields[size_t(m.column - 1)])))
          notes.values.quotedNaInNumbers = true;
        // Counted here alone, where a Numeric column made a dimension too is counted once.
        if (isBareNaField(c, m.column, t)) ++c.lineBareNa;
        noteInvalidValue(notes, m.column, line, t, plan, m);
      } else {
        // Below the least normal single a number keeps fewer digits, or none.
        if (std::fabs(value) < std::numeric_limits<float>::min() && (value != 0 || writesANonZeroDigit(t)))
          countValue(notes.values.tinyNumbers, m.column, line, t);
        // Beyond 2^24 a single skips whole numbers: a number it does not hold exactly may share its
        // value with another the file writes apart.
        else if (m.type == kNumericType && std::fabs(*parsed) > kSingleWholeNumbers &&
                 roundedBySingle(t, m.marks, *parsed, value))
          countValue(notes.values.roundedNumbers, m.column, line, t);
        if (value < range.minimum) {
          range.minimum = value;
          range.minimumText.assign(t);
          range.minimumNumber = *parsed;
        }
        if (value > range.maximum) {
          range.maximum = value;
          range.maximumText.assign(t);
        } else if (!(value > range.minimum) && *parsed != range.minimumNumber && !range.madeOne) {
          // Not above the least, which it is not below: equal to it, told by one compare.
          range.madeOne = true;
          range.otherNumber = *parsed;
        }
      }
    }
    values[k * valueStride] = value;
  }
  int32_t* const numbers = c.valueNumbers->row(record);
  const size_t numberStride = c.valueNumbers->stride();
  for (size_t k = 0; k < dimensionCount; ++k) {
    const ColumnPlan& d = dimensions[k];
    const std::string_view t = field(d.column);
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
            ungroupedNumberText(t, d.marks.grouping, c.ungrouped);
            digits = c.ungrouped;
          }
          const std::string label = numberLabelOfText(digits, d.marks.decimal);
          const std::string_view text = label.empty() ? std::string_view(c.ungrouped = numberLabelText(*parsed)) : label;
          number = c.numberOf(k, text, keyOf(text));
          // Zeros before the digits of a whole number ("0012") are no part of its value: codes so
          // written lose them.
          const size_t sign = t.front() == '-' || t.front() == '+' ? 1 : 0;
          if (t.size() > sign + 1 && t[sign] == '0' && t[sign + 1] >= '0' && t[sign + 1] <= '9' &&
              std::all_of(t.begin() + std::ptrdiff_t(sign), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            countValue(notes.values.zerosBeforeDigits, d.column, line, t);
        } else if (t == d.missingMark) {
          countValue(notes.values.missingMarks, d.column, line, t);
        } else if ((!plan.missing.given && isMissingNumberText(t)) || isInfinityText(t) ||
                   (parsed && *parsed == double(kInvalidValue))) {
          number = -1;
          noteInvalidValue(notes, d.column, line, t, plan, d);
        } else {
          // A code among numbers ("c168" beside "117" and "1008") is a value of the dimension
          // as written, as a Character column keeps it; a measure of the column counts it
          // invalid, and says so.
          refuseOverlongLabel(plan, t, line, d.column);
          number = c.numberOf(k, t, keyOf(t));
        }
      } else if (size_t(d.column) <= c.quotedFields.size() && c.quotedFields[size_t(d.column - 1)]) {
        c.quotedTexts[k] = 1;
        if ((t.size() == 2 || t.size() == 4) && isQuotedNaText(t) && !plan.missing.given) [[unlikely]]
          countValue(notes.values.quotedNa, d.column, line, t);
        refuseOverlongLabel(plan, t, line, d.column);
        number = c.numberOf(k, t, keys[k]);
      } else if (const BareMark mark = plan.missing.given ? BareMark::None : bareMissingMarkOf(t); mark != BareMark::None)
          [[unlikely]] {
        // NA and NULL are labels of their own until the whole column is known (settleBareNa); a
        // \N is missing wherever it stands.
        if (mark == BareMark::BackslashN) {
          countValue(notes.values.backslashN, d.column, line, t);
        } else {
          const std::string_view held = mark == BareMark::NA ? kBareNaLabel : kBareNullLabel;
          countValue(mark == BareMark::NA ? notes.values.bareNa : notes.values.bareNull, d.column, line, t);
          if (mark == BareMark::NA) ++c.lineBareNa;
          number = c.numberOf(k, held, keyOf(held));
        }
      } else {
        refuseOverlongLabel(plan, t, line, d.column);
        number = c.numberOf(k, t, keys[k]);
        // A text written as the file's number columns may write a missing value ("null", "NaN"):
        // counted, for settleTextMarks; and one written as a writer's missing mark, for
        // settleWriterMarks (it is no bare text of the column beside its quoted ones).
        bool spelled = false;
        if (t.size() <= plan.markBytes && plan.markStarts[static_cast<unsigned char>(t.front())] && !plan.missing.given)
            [[unlikely]] {
          if (isMissingNumberText(t) || std::find(plan.columnMarks.begin(), plan.columnMarks.end(), t) != plan.columnMarks.end())
            countTextMark(notes.values.textMarks, d.column, line, t);
          if (isWriterMissingSpelling(t)) spelled = true, countTextMark(notes.values.bareSpellings, d.column, line, t);
        }
        c.bareTexts[k] |= spelled ? kBareText : kBareText | kBareOtherText;
      }
    } else if (size_t(d.column) <= fieldCount) {
      c.emptyTexts[k] = 1;
    }
    numbers[k * numberStride] = number;
  }
  // A text column's NA on a line that writes NA in another column too is the writer's missing
  // value, no Namibia: counted for settleBareNa.
  if (c.lineBareNa >= 2) [[unlikely]]
    for (size_t k = 0; k < dimensionCount; ++k)
      if (const ColumnPlan& d = dimensions[k]; d.type != kNumericType)
        if (const std::string_view t = field(d.column); bareMissingMarkOf(t) == BareMark::NA && isBareNaField(c, d.column, t))
          countValue(notes.values.bareNaBesideNa, d.column, line, t);
}

// The UTF-8 of the character that stands for a unit of broken UTF-16.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The 1-based fields of `line` (split as the build splits it) that hold `what`.
std::vector<int16_t> fieldsHolding(const LinePlan& plan, std::string line, std::string_view what) {
  std::vector<std::string_view> fields;
  splitDelimitedLine(line, plan.delimiter, plan.removeQuotes, plan.escape, fields);
  std::vector<int16_t> columns;
  for (size_t k = 0; k < fields.size() && k < size_t(INT16_MAX); ++k)
    if (fields[k].find(what) != std::string_view::npos) columns.push_back(int16_t(k + 1));
  return columns;
}

// A zero byte, or a unit of UTF-16 without its pair, is read as "?": the fields that held one
// are said, by column.
void noteUnknownCharacters(const LinePlan& plan, ImportReadNotes& notes, const std::string& line, int32_t number) {
  const bool zero = std::memchr(line.data(), 0, line.size()) != nullptr;
  const bool broken = plan.utf16 && line.find(kReplacementCharacter) != std::string::npos;
  if (!zero && !broken) return;
  ValueNotes& values = notes.values;
  if (zero)
    for (const int16_t column : fieldsHolding(plan, line, std::string_view("\0", 1)))
      if (column <= plan.variables) countValue(values.zeroBytes, column, number, {});
  if (broken)
    for (const int16_t column : fieldsHolding(plan, line, kReplacementCharacter))
      if (column <= plan.variables) countValue(values.brokenUtf16, column, number, {});
}

// A line read otherwise than its bytes stand: the fields of the text dimensions whose characters
// were written as codes, counted by column with their text as the file writes it; a line that is
// not UTF-8, with its first field beyond ASCII as it was read.
void noteDecoding(const LinePlan& plan, ImportReadNotes& notes, std::string raw, std::string decoded,
                  const LineDecoding& how, int32_t number) {
  ValueNotes& values = notes.values;
  std::vector<std::string_view> fields;
  if (how.notUtf8) {
    if (values.notUtf8Lines++ == 0) {
      values.firstNotUtf8Line = number;
      splitDelimitedLine(decoded, plan.delimiter, plan.removeQuotes, plan.escape, fields);
      for (const std::string_view field : fields)
        if (!isAscii(field)) {
          values.firstNotUtf8Text.assign(trimBlanks(field));
          break;
        }
    }
    return;
  }
  splitDelimitedLine(raw, plan.delimiter, plan.removeQuotes, plan.escape, fields);
  for (const ColumnPlan& d : plan.dimensions) {
    if (d.type != kCharacterType || size_t(d.column) > fields.size()) continue;
    const std::string_view field = trimBlanks(fields[size_t(d.column - 1)]);
    bool coded = false;
    if (!isAscii(field)) utf8WithCodesAnsiLacks(field, coded);
    if (coded) countValue(values.codedTexts, d.column, number, field);
  }
}

void noteBrokenUtf16Names(const BuildWork& w) {
  if (!w.plan.utf16 || w.line.find(kReplacementCharacter) == std::string::npos) return;
  // The header has no field for a column of row names: its fields name the columns after it.
  const int16_t rowNames =
      std::any_of(gMadeVariableNames.begin(), gMadeVariableNames.end(), [](const auto& m) { return m.rowNames; }) ? 1 : 0;
  for (const int16_t field : fieldsHolding(w.plan, w.line, kReplacementCharacter))
    if (field + rowNames <= gVariableCount) buildReadNotes.values.brokenUtf16Names.push_back(int16_t(field + rowNames));
}

// The fields of the text dimensions that held a tab, read as a blank: counted by column with
// their text as read (`fields`, blanks cut).
void noteTabsAsBlanks(const LinePlan& plan, ImportReadNotes& notes, std::string_view raw,
                      const std::vector<std::string_view>& fields, int32_t number) {
  std::vector<int16_t> holding;
  fieldsWithTabsAsBlanks(raw, plan.delimiter, holding);
  for (const int16_t k : holding)
    for (const ColumnPlan& d : plan.dimensions)
      if (d.type == kCharacterType && d.column == k + 1 && size_t(k) < fields.size())
        countValue(notes.values.tabsAsBlanks, d.column, number, fields[size_t(k)]);
}

// A text dimension's field whose blanks at its ends were cut: noted by the label it became.
void noteTrimmedField(ImportReadNotes& notes, int16_t column, std::string_view label, std::string_view written,
                      int32_t number) {
  auto& trimmed = notes.values.trimmedTexts;
  auto it = std::find_if(trimmed.begin(), trimmed.end(), [&](const auto& t) { return t.first == column; });
  if (it == trimmed.end()) it = trimmed.insert(trimmed.end(), {column, TrimmedTexts{}});
  it->second.note(label, written, number);
}

// The fields of a line whose quote closes before other text up to their delimiter: counted by
// column, with the first as the file writes it.
void noteTextAfterQuotes(const LinePlan& plan, ImportReadNotes& notes, std::string_view raw, int32_t number) {
  std::vector<FieldAsWritten> fields;
  fieldsWithTextAfterQuote(raw, plan.delimiter, plan.escape, fields);
  for (const FieldAsWritten& f : fields) {
    if (f.field >= size_t(plan.variables)) break;
    const std::string text = isAscii(f.text) ? std::string(f.text) : textOfFileLine(f.text, plan.encoding);
    countValue(notes.values.textAfterQuotes, int16_t(f.field + 1), number, text);
  }
}

// The fields of a record that a \" ends, R's texts ending in a backslash: counted by column, with
// the first as the file writes it.
void noteBackslashEnds(const LinePlan& plan, ImportReadNotes& notes, std::string_view raw, int32_t number) {
  std::vector<FieldAsWritten> fields;
  fieldsEndedByBackslash(raw, plan.delimiter, fields);
  for (const FieldAsWritten& f : fields) {
    if (f.field >= size_t(plan.variables)) break;
    const std::string text = isAscii(f.text) ? std::string(f.text) : textOfFileLine(f.text, plan.encoding);
    countValue(notes.values.backslashEnds, int16_t(f.field + 1), number, text);
  }
}

// A data line (file line `number`) converted as the next record of `c`: an empty line is no
// record, but in a file of one column, where it is the line of a value written as nothing (as
// data.table's fwrite writes NA), a record whose value is missing, as ";;" is of three columns;
// the rest is split, its dates normalised and its fields converted.
void convertLine(const LinePlan& plan, Conversion& c, std::string_view raw, int32_t number) {
  if (raw.empty() && plan.variables != 1) return;
  ImportReadNotes& notes = *c.notes;
  if (plan.passOverBangLines && isBangLine(raw)) [[unlikely]] {
    if (notes.values.bangLines++ == 0) {
      notes.values.firstBangLine = number;
      notes.values.firstBangText = textOfFileLine(trimBlanks(raw), plan.encoding);
    }
    return;
  }
  // Most lines are plain bytes, split where they lie; another is copied, cleaned and decoded.
  bool tabs = false;
  c.quotedFields.clear();
  if (!splitPlainLine(raw, plan.plain, c.fields)) {
    tabs = plan.textDimensions && std::memchr(raw.data(), '\t', raw.size()) != nullptr;
    c.line.assign(raw);
    noteUnknownCharacters(plan, notes, c.line, number);
    zeroBytesAsUnknown(c.line);
    std::string* text = &c.line;
    if (!isAscii(c.line)) {
      // The lines after the sample tell the file's encoding too, where the reading is of its sample.
      if (c.later && number > kMaxSampleLines) noteLaterLineBytes(*c.later, c.line, number, plan.delimiter, plan.removeQuotes, plan.escape);
      LineDecoding how;
      c.decoded = textOfFileLine(c.line, plan.encoding, how);
      text = &c.decoded;
      if (how.coded || how.notUtf8) noteDecoding(plan, notes, c.line, c.decoded, how, number);
    }
    bool afterQuote = false;
    bool backslashEnd = false;
    if (splitDelimitedLine(*text, plan.delimiter, plan.removeQuotes, plan.escape, c.fields, &afterQuote, &c.quotedFields,
                           &backslashEnd) &&
        notes.openQuoteLines++ == 0)
      notes.firstOpenQuoteLine = number;
    if (afterQuote) [[unlikely]]
      noteTextAfterQuotes(plan, notes, raw, number);
    if (backslashEnd) [[unlikely]]
      noteBackslashEnds(plan, notes, raw, number);
  }
  // Under a block of names, its fields go to line 1's columns of them.
  // A line under line 1's own names is short or long against line 1's columns, not those blocks
  // added after them.
  const size_t variables = size_t(plan.variables);
  size_t fieldsWritten = c.fields.size();
  size_t ownColumns = variables;
  if (!c.blocks.columns.empty() || plan.addedColumns > 0) [[unlikely]] {
    fieldsByBlocks(c.fields, c.quotedFields, c.blocks, variables);
    if (!c.blocks.columns.empty()) fieldsWritten = c.fields.size();
  }
  if (c.blocks.columns.empty()) ownColumns -= std::min(variables, plan.addedColumns);
  // Every field is read without the blanks at its ends: they are cut once, here.
  bool empty = true;
  for (size_t k = 0; k < c.fields.size(); ++k) {
    std::string_view& field = c.fields[k];
    if (field.empty()) continue;
    if (field.front() == ' ' || field.back() == ' ') [[unlikely]] {
      const std::string_view written = field;
      field = trimBlanks(field);
      if (!field.empty() && k < plan.textDimensionFields.size() && plan.textDimensionFields[k])
        noteTrimmedField(notes, int16_t(k + 1), field, written, number);
    }
    // A field written as a mark the user gave is missing, whatever its column.
    if (plan.missing.given && plan.missing.lists(field)) [[unlikely]] {
      countValue(notes.values.listedMissing, int16_t(k + 1), number, field);
      field = {};
    }
    empty = empty && field.empty();
  }
  const bool noteLater = c.later && number > plan.laterAfter;
  if (empty && notes.values.emptyRecords++ == 0) notes.values.firstEmptyRecord = number;
  if (tabs) noteTabsAsBlanks(plan, notes, raw, c.fields, number);
  if (fieldsWritten < ownColumns) {
    if (notes.shortLines++ == 0) notes.firstShortLine = number;
  } else if (fieldsWritten > ownColumns) {
    if (notes.longLines++ == 0) notes.firstLongLine = number;
  }
  if (c.fields.size() < variables) c.fields.resize(variables);
  c.lineBareNa = 0;
  for (size_t i = 0; i < plan.dateColumns.size(); ++i) {
    const int16_t column = plan.dateColumns[i];
    const std::string_view text = c.fields[size_t(column - 1)];
    // The notes of the date columns are in the order of dateColumns.
    ImportReadNotes::DateColumn& dates = notes.dates[i];
    bool timeDropped = false;
    // Most date columns of a large file write yyyy-mm-dd: its digits as they stand, once the day
    // is checked, and noted for the reading from that check.
    if (char digits[8]; readYearFirstDigits(text, digits)) {
      // The text of the line before is most often eight digits too: overwritten in place.
      if (c.dateTexts[i].size() == 8) std::memcpy(c.dateTexts[i].data(), digits, 8);
      else c.dateTexts[i].assign(digits, 8);
      if (noteLater) {
        if (text[4] == '-') noteLaterYearFirstDate(*c.later, size_t(column - 1), text, number);
        else noteLaterText(*c.later, size_t(column - 1), text, number);
      }
    } else {
      c.dateTexts[i] = fieldDate(text, plan.dateOrders[i], timeDropped);
      if (noteLater) noteLaterText(*c.later, size_t(column - 1), text, number);
    }
    // A text that gives no date becomes missing: never without a word. NA and its kin write a
    // missing date, and are said as such.
    if (c.dateTexts[i].empty() && !text.empty()) {
      if (!plan.missing.given && isMissingNumberText(text)) {
        noteNumberMissingText(notes.values, text);
        countValue(notes.values.missingDates, column, number, text);
        if (isBareNaField(c, column, text)) ++c.lineBareNa;
      }
      else if (dates.noDates++ == 0)
        dates.firstNoDate = number, dates.firstNoDateText.assign(text);
    }
    if (timeDropped && dates.times++ == 0) dates.firstTime = number, dates.firstTimeText.assign(text);
    c.fields[size_t(column - 1)] = c.dateTexts[i];
  }
  fetchLabelsAhead(plan, c);
  // The reading notes the other fields while the labels' slots come (a date column's texts and a
  // measure's are noted as they are read).
  if (noteLater) noteLaterLine(*c.later, c.fields, c.quotedFields, plan.notedWithTheLine, number);
  ++c.records;
  // The build's columns grow as its lines come one by one; a part's room was made before.
  if (!c.known) {
    c.valueNumbers->makeRoomFor(size_t(c.records));
    c.measureValues->makeRoomFor(size_t(c.records));
  }
  convertRecord(plan, c, number, noteLater);
}

// A count and its first line, of a later part added to those of the lines before it.
void addFirstCount(int32_t& count, int32_t& first, int32_t laterCount, int32_t laterFirst) {
  if (count == 0) first = laterFirst;
  count += laterCount;
}

// The notes of a later part's lines added to the build's.
void addLineNotes(ImportReadNotes& to, const ImportReadNotes& later) {
  to.nameBlocks.add(later.nameBlocks);
  addFirstCount(to.shortLines, to.firstShortLine, later.shortLines, later.firstShortLine);
  addFirstCount(to.longLines, to.firstLongLine, later.longLines, later.firstLongLine);
  addFirstCount(to.openQuoteLines, to.firstOpenQuoteLine, later.openQuoteLines, later.firstOpenQuoteLine);
  for (const ImportReadNotes::InvalidValues& v : later.invalid) {
    auto it = std::find_if(to.invalid.begin(), to.invalid.end(), [&](const auto& u) { return u.column == v.column; });
    if (it == to.invalid.end()) {
      to.invalid.push_back(v);
    } else {
      it->count += v.count;
      it->lastLine = v.lastLine;
    }
  }
  for (size_t i = 0; i < to.dates.size() && i < later.dates.size(); ++i) {
    ImportReadNotes::DateColumn& d = to.dates[i];
    if (d.noDates == 0) d.firstNoDateText = later.dates[i].firstNoDateText;
    if (d.times == 0) d.firstTimeText = later.dates[i].firstTimeText;
    addFirstCount(d.noDates, d.firstNoDate, later.dates[i].noDates, later.dates[i].firstNoDate);
    addFirstCount(d.times, d.firstTime, later.dates[i].times, later.dates[i].firstTime);
  }
  ValueNotes& v = to.values;
  const ValueNotes& l = later.values;
  addValueCounts(v.missingTexts, l.missingTexts);
  addValueCounts(v.missingDates, l.missingDates);
  addValueCounts(v.infinities, l.infinities);
  addValueCounts(v.tinyNumbers, l.tinyNumbers);
  addValueCounts(v.roundedNumbers, l.roundedNumbers);
  addValueCounts(v.zeroBytes, l.zeroBytes);
  addValueCounts(v.brokenUtf16, l.brokenUtf16);
  addValueCounts(v.codedTexts, l.codedTexts);
  addValueCounts(v.zerosBeforeDigits, l.zerosBeforeDigits);
  addValueCounts(v.zerosBeforeMeasureDigits, l.zerosBeforeMeasureDigits);
  addValueCounts(v.tabsAsBlanks, l.tabsAsBlanks);
  addValueCounts(v.textAfterQuotes, l.textAfterQuotes);
  addValueCounts(v.backslashEnds, l.backslashEnds);
  addValueCounts(v.bareNa, l.bareNa);
  addValueCounts(v.quotedNa, l.quotedNa);
  addValueCounts(v.bareNaBesideNa, l.bareNaBesideNa);
  v.quotedNaInNumbers = v.quotedNaInNumbers || l.quotedNaInNumbers;
  addValueCounts(v.bareNull, l.bareNull);
  addValueCounts(v.backslashN, l.backslashN);
  for (const std::string& text : l.numberMissingTexts) noteNumberMissingText(v, text);
  for (const auto& [to, from] : {std::pair{&v.textMarks, &l.textMarks}, std::pair{&v.bareSpellings, &l.bareSpellings}})
    for (const ValueCount& marks : *from) {
      auto it = std::find_if(to->begin(), to->end(),
                             [&](const ValueCount& u) { return u.column == marks.column && u.first == marks.first; });
      if (it == to->end()) {
        to->push_back(marks);
      } else {
        it->count += marks.count;
        it->lastLine = marks.lastLine;
      }
    }
  addValueCounts(v.listedMissing, l.listedMissing);
  for (const auto& [column, texts] : l.trimmedTexts) {
    // The binding is captured as a copy: clang before 16 takes no structured binding into a lambda.
    auto it = std::find_if(v.trimmedTexts.begin(), v.trimmedTexts.end(), [column = column](const auto& t) { return t.first == column; });
    if (it == v.trimmedTexts.end()) v.trimmedTexts.emplace_back(column, texts);
    else it->second.add(texts);
  }
  addValueCounts(v.missingMarks, l.missingMarks);
  if (v.notUtf8Lines == 0) v.firstNotUtf8Text = l.firstNotUtf8Text;
  addFirstCount(v.notUtf8Lines, v.firstNotUtf8Line, l.notUtf8Lines, l.firstNotUtf8Line);
  addFirstCount(v.emptyRecords, v.firstEmptyRecord, l.emptyRecords, l.firstEmptyRecord);
  if (v.bangLines == 0) v.firstBangText = l.firstBangText;
  addFirstCount(v.bangLines, v.firstBangLine, l.bangLines, l.firstBangLine);
}

// A part's records added after the build's: the labels the build had not met take its next
// numbers, in the order the part met them, which is the order of the file; its ranges and
// notes follow those of the lines before it.
void addPart(Conversion& all, Conversion& part) {
  std::vector<int32_t> numbers;
  for (size_t k = 0; k < part.values.size(); ++k) {
    const ValueNumbering& fresh = part.values[k];
    if (fresh.count() == 0) continue;
    numbers.assign(size_t(fresh.count()) + 1, 0);
    for (int32_t n = 1; n <= fresh.count(); ++n) numbers[size_t(n)] = all.values[k].numberOf(fresh.label(n));
    int32_t* const column = all.valueNumbers->column(k) + part.firstRecord;
    for (size_t r = 0; r < size_t(part.records); ++r)
      if (column[r] < -1) column[r] = numbers[size_t(-1 - column[r])];
  }
  for (size_t k = 0; k < part.ranges.size(); ++k) {
    MeasureRange& range = all.ranges[k];
    MeasureRange& later = part.ranges[k];
    // The first of equal values stays, as one pass over the lines keeps it.
    // Two numbers made one single may lie in two parts, or in one.
    if (!range.madeOne && later.madeOne) range.madeOne = true, range.otherNumber = later.otherNumber;
    if (!range.madeOne && later.minimum == range.minimum && later.minimumNumber != range.minimumNumber)
      range.madeOne = true, range.otherNumber = later.minimumNumber;
    if (later.minimum < range.minimum) {
      range.minimum = later.minimum, range.minimumText = std::move(later.minimumText);
      range.minimumNumber = later.minimumNumber;
      range.madeOne = later.madeOne, range.otherNumber = later.otherNumber;
    }
    if (later.maximum > range.maximum) range.maximum = later.maximum, range.maximumText = std::move(later.maximumText);
  }
  for (size_t k = 0; k < part.quotedTexts.size() && k < all.quotedTexts.size(); ++k) {
    all.quotedTexts[k] |= part.quotedTexts[k];
    all.bareTexts[k] |= part.bareTexts[k];
    all.emptyTexts[k] |= part.emptyTexts[k];
  }
  all.records += part.records;
  addLineNotes(*all.notes, *part.notes);
  if (all.later && part.later) addLaterLines(*all.later, *part.later);
}

// The Numeric measures whose numbers differ as written but all become one single: said, for the
// cube holds one value where the file has several (1000000000000.4 and .6 are both 999999995904).
void noteValuesMadeOne(const BuildWork& w) {
  std::vector<ValueNotes::ValuesMadeOne>& madeOne = buildReadNotes.values.valuesMadeOne;
  madeOne.clear();
  for (size_t k = 0; k < w.plan.measures.size() && k < w.all.ranges.size(); ++k) {
    const MeasureRange& range = w.all.ranges[k];
    if (w.plan.measures[k].type != kNumericType || !range.madeOne || range.minimum != range.maximum) continue;
    madeOne.push_back({w.plan.measures[k].column, range.minimumNumber, range.otherNumber, range.minimum});
  }
}

// The text dimensions' labels that fields with blanks at their ends became, where the file writes
// them otherwise too: another such field written otherwise, or the label itself, which a field
// holds where the label has more records than fields with blanks made. Said, for the cube holds
// one value where the file writes two texts.
void noteTextsMadeOne(const BuildWork& w, int32_t records) {
  std::vector<TextsMadeOne>& made = buildReadNotes.values.textsMadeOne;
  made.clear();
  for (const auto& [column, texts] : buildReadNotes.values.trimmedTexts) {
    const auto dim = std::find_if(w.plan.dimensions.begin(), w.plan.dimensions.end(),
                                  [column = column](const ColumnPlan& d) { return d.column == column; });
    if (dim == w.plan.dimensions.end()) continue;
    const size_t k = size_t(dim - w.plan.dimensions.begin());
    const ValueNumbering& values = w.all.values[k];
    std::vector<int32_t> fields(size_t(values.count()) + 1, 0);
    const int32_t* numbers = gImportRecordValueNumbers.column(int32_t(k + 1));
    for (int32_t r = 0; r < records; ++r)
      if (numbers[r] > 0) ++fields[size_t(numbers[r])];
    TrimmedTexts counted = texts;
    for (auto& [label, l] : counted.labels)
      if (const int32_t n = values.find(label, keyOf(label)); n > 0) l.plain = fields[size_t(n)] > l.count;
    if (std::optional<TextsMadeOne> one = textsMadeOneOf(counted, column)) made.push_back(std::move(*one));
  }
  std::sort(made.begin(), made.end(), [](const TextsMadeOne& a, const TextsMadeOne& b) { return a.column < b.column; });
}

// The records of a text dimension's label `at` (1-based) given the label `into` (0: missing),
// the labels after it moved down by one.
void takeLabelAway(int32_t* numbers, int32_t records, std::vector<std::string>& labels, int32_t at, int32_t into) {
  const int32_t moved = into > at ? into - 1 : into;
  for (int32_t r = 0; r < records; ++r)
    if (numbers[r] == at) numbers[r] = moved;
    else if (numbers[r] > at) --numbers[r];
  labels.erase(labels.begin() + (at - 1));
}

// A text the file's Numeric or Date fields write for a missing value: NA's kin as written, or a
// Numeric column's own mark.
bool isFileMissingMark(const ValueNotes& notes, std::string_view text) {
  return std::find(notes.numberMissingTexts.begin(), notes.numberMissingTexts.end(), text) != notes.numberMissingTexts.end() ||
         std::any_of(notes.missingMarks.begin(), notes.missingMarks.end(), [&](const ValueCount& v) { return v.first == text; });
}

// A text column writes bare a mark the file's number or date columns write for a missing value.
bool writesFileMissingMark(const ValueNotes& notes, int16_t column) {
  return std::any_of(notes.textMarks.begin(), notes.textMarks.end(),
                     [&](const ValueCount& v) { return v.column == column && isFileMissingMark(notes, v.first); });
}

// A text dimension's bare fields written as the file's number or date columns write a missing
// value ("null" beside MALE and FEMALE where a number column writes null): a writer that puts its
// one mark in every missing cell (a JSON null through a converter, pandas' na_rep, a data frame's
// null value) writes it so in its text columns too. Stored as missing, said once for the column
// with how many and the first; NA and NULL are read by their own rules (settleBareNa), and a mark
// no number or date column writes stays a text of its own.
void settleTextMarks(const BuildWork& w, int16_t d, std::vector<std::string>& labels, int32_t records) {
  ValueNotes& notes = buildReadNotes.values;
  const int16_t column = w.plan.dimensions[size_t(d - 1)].column;
  int32_t* const numbers = gImportRecordValueNumbers.column(d);
  ValueCount missing{column, 0, 0, 0, {}};
  for (auto it = notes.textMarks.begin(); it != notes.textMarks.end();) {
    if (it->column != column) {
      ++it;
      continue;
    }
    // "-" among "+" and "-" (a strand, a test result) is a value of its column, whatever the
    // number columns write.
    TextColumnMarks marks{it->first, it->count};
    marks.symbolsAlone = isOneOfFewSymbols(labels, it->first);
    marks.numbersWriteIt = isFileMissingMark(notes, it->first);
    const MissingSign sign = marks.numbersWriteIt ? missingSignOf(marks, w.plan.missing) : MissingSign::None;
    if (sign == MissingSign::OneOfFewSymbols) {
      notes.writerMarks.push_back({*it, sign});
    } else if (missingBySign(sign)) {
      if (const auto at = std::find(labels.begin(), labels.end(), it->first); at != labels.end())
        takeLabelAway(numbers, records, labels, int32_t(at - labels.begin()) + 1, 0);
      missing.count += it->count;
      if (missing.firstLine == 0 || it->firstLine < missing.firstLine) missing.firstLine = it->firstLine, missing.first = it->first;
    }
    it = notes.textMarks.erase(it);
  }
  if (missing.count > 0) notes.textMarksMissing.push_back(missing);
}

// A text dimension's bare fields written as a writer's missing mark other than NA, NULL and \N
// ("null", "NaN", "None", "n/a"), where no number or date column writes it (settleTextMarks
// decides those): missing where every other text of the column is quoted, or beside true and
// false alone; else a value, as pandas' na_rep and Miller's null write it in a file whose numbers
// have no missing value and a text may well be "None". Said either way, with the way to the other.
void settleWriterMarks(const BuildWork& w, int16_t d, std::vector<std::string>& labels, int32_t records) {
  ValueNotes& notes = buildReadNotes.values;
  const size_t k = size_t(d - 1);
  const int16_t column = w.plan.dimensions[k].column;
  int32_t* const numbers = gImportRecordValueNumbers.column(d);
  for (auto it = notes.bareSpellings.begin(); it != notes.bareSpellings.end();) {
    if (it->column != column) {
      ++it;
      continue;
    }
    if (!isFileMissingMark(notes, it->first)) {
      TextColumnMarks marks{it->first, it->count};
      marks.quotedTexts = w.all.quotedTexts[k] != 0;
      marks.bareTexts = (w.all.bareTexts[k] & kBareOtherText) != 0;
      std::vector<std::string> beside;
      for (const std::string& label : labels)
        if (label != it->first && !isWriterMissingSpelling(label)) beside.push_back(label);
      marks.labels = int32_t(beside.size());
      marks.logicalsAlone = areTrueAndFalse(beside);
      const MissingSign sign = missingSignOf(marks, w.plan.missing);
      if (missingBySign(sign))
        if (const auto at = std::find(labels.begin(), labels.end(), it->first); at != labels.end())
          takeLabelAway(numbers, records, labels, int32_t(at - labels.begin()) + 1, 0);
      notes.writerMarks.push_back({*it, sign});
    }
    it = notes.bareSpellings.erase(it);
  }
}

// A text dimension's quoted "NA" where it writes no bare NA: missing, said, where a Numeric column
// writes a quoted "NA" too, else the value "NA", said. Its bare NA read by bareNaReading: missing,
// said, or the value "NA", one with a quoted "NA", said among codes; then its bare NULL by
// bareNullIsMissing: missing, said, or the value "NULL", one with a quoted "NULL". Decided once
// every field of the column is numbered, for a bare NA may come before the first quoted text, and
// a column's \N after its NULL.
void settleBareNa(const BuildWork& w, int16_t d, std::vector<std::string>& labels, int32_t records) {
  const size_t k = size_t(d - 1);
  const ValueNumbering& values = w.all.values[k];
  // The labels' numbers as numbered; one taken away moves those after it down.
  int32_t na = values.find(kBareNaLabel, keyOf(kBareNaLabel));
  int32_t null = values.find(kBareNullLabel, keyOf(kBareNullLabel));
  const int16_t column = w.plan.dimensions[k].column;
  ValueNotes& notes = buildReadNotes.values;
  const auto countOf = [&](std::vector<ValueCount>& counts) {
    return std::find_if(counts.begin(), counts.end(), [&](const ValueCount& v) { return v.column == column; });
  };
  int32_t* const numbers = gImportRecordValueNumbers.column(d);
  if (const auto quoted = countOf(notes.quotedNa); quoted != notes.quotedNa.end()) {
    if (na == 0) {
      const bool missing = notes.quotedNaInNumbers;
      (missing ? notes.quotedNaMissing : notes.quotedNaKept).push_back(*quoted);
      if (const int32_t at = values.find(quoted->first, keyOf(quoted->first)); missing && at > 0) {
        takeLabelAway(numbers, records, labels, at, 0);
        if (null > at) --null;
      }
    }
    notes.quotedNa.erase(quoted);
  }
  if (na == 0 && null == 0) return;
  int32_t writtenNa = values.find("NA", keyOf("NA"));
  int32_t writtenNull = values.find("NULL", keyOf("NULL"));
  // The label `at` taken away into `into` (0: missing), or named `text` where no field writes it.
  const auto settle = [&](int32_t at, int32_t into, const char* text) {
    if (into == 0 && text != nullptr) {
      labels[size_t(at - 1)] = text;
      return;
    }
    takeLabelAway(numbers, records, labels, at, into);
    for (int32_t* later : {&na, &null, &writtenNa, &writtenNull})
      if (*later > at) --*later;
  };
  const auto bare = countOf(notes.bareNa);
  const int32_t bareNa = bare == notes.bareNa.end() ? 0 : bare->count;
  BareNaReading reading = BareNaReading::Value;
  if (na > 0) {
    // The labels tell what the texts say; the build's flags how they were written.
    BareNaWriting writing;
    for (size_t n = 0; n < labels.size(); ++n)
      if (int32_t(n + 1) != na && int32_t(n + 1) != null) writing.note(labels[n], false);
    writing.quotedTexts = w.all.quotedTexts[k] != 0;
    writing.bareTexts = w.all.bareTexts[k] != 0;
    // \N, the column's own mark for a missing text, is one written otherwise than NA, and so is
    // the mark the file's number columns write for a missing value ("null").
    writing.missingOtherwise = w.all.emptyTexts[k] != 0 || values.find(".", keyOf(".")) > 0 ||
                               std::any_of(notes.backslashN.begin(), notes.backslashN.end(),
                                           [&](const ValueCount& v) { return v.column == column; }) ||
                               writesFileMissingMark(notes, column);
    // A quoted "NA" is the label "NA"; a bare one is numbered apart.
    writing.quotedNa = writtenNa > 0;
    // NA that is most of the column's texts is no country's code among them.
    int32_t naRecords = 0;
    int32_t textRecords = 0;
    for (int32_t r = 0; r < records; ++r) {
      naRecords += numbers[r] == na ? 1 : 0;
      textRecords += numbers[r] > 0 && numbers[r] != na ? 1 : 0;
    }
    writing.naMostOfColumn = naRecords > textRecords;
    const auto beside = countOf(notes.bareNaBesideNa);
    writing.naBesideOtherNa = beside != notes.bareNaBesideNa.end() && beside->count * 2 > bareNa;
    // The file's number columns write NULL or \N for a missing value and never NA: that mark
    // decides, and NA is a text.
    reading = notes.fileMark.empty() ? bareNaReading(writing) : BareNaReading::ValueBesideFileMark;
    if (bare != notes.bareNa.end())
      (reading == BareNaReading::MissingBesideLogicals      ? notes.bareNaBesideLogicals
       : reading == BareNaReading::MissingBesideQuotedTexts ? notes.bareNaBesideQuotedTexts
       : reading == BareNaReading::ValueAmongCodes          ? notes.bareNaAmongCodes
       : reading == BareNaReading::ValueBesideOtherMissing   ? notes.bareNaBesideOtherMissing
       : reading == BareNaReading::ValueBesideFileMark       ? notes.bareNaBesideFileMark
                                                            : notes.bareNaBesideBareTexts)
          .push_back(*bare);
    if (bareNaIsMissing(reading)) settle(na, 0, nullptr);
    else settle(na, writtenNa, "NA");
  }
  if (bare != notes.bareNa.end()) notes.bareNa.erase(bare);
  if (null == 0) return;
  const auto nulls = countOf(notes.bareNull);
  const auto marks = countOf(notes.backslashN);
  if (notes.fileMark == "NULL" && bareNa > 0) {
    if (nulls != notes.bareNull.end()) notes.bareNullByFileMark.push_back(*nulls);
    settle(null, 0, nullptr);
  } else if (bareNullIsMissing(bareNa, reading, marks == notes.backslashN.end() ? 0 : marks->count)) {
    if (nulls != notes.bareNull.end()) notes.bareNullMissing.push_back(*nulls);
    settle(null, 0, nullptr);
  } else {
    if (nulls != notes.bareNull.end()) notes.bareNullKept.push_back(*nulls);
    settle(null, writtenNull, "NULL");
  }
  if (nulls != notes.bareNull.end()) notes.bareNull.erase(nulls);
}

// Line breaks inside quoted fields, read as blanks: counted, the first with its line and field.
void noteQuotedBreaks(ImportReadNotes& notes, int32_t breaks, int32_t line, int32_t column) {
  if (notes.quotedBreaks == 0) notes.firstQuotedBreakLine = line, notes.firstQuotedBreakColumn = column;
  notes.quotedBreaks += breaks;
}

// A line read by itself, looked at for a byte no text holds.
BuildWork::LineAhead readLineAhead(BuildWork& w) {
  BuildWork::LineAhead read;
  const std::optional<uint64_t> place = w.reader.plainPlace();
  w.reader.readLine(read.bytes, kMaxDataLineBytes, read.whole);
  if (const size_t at = place ? firstByteNotText(read.bytes) : std::string_view::npos; at != std::string_view::npos)
    read.notText = textFaultAt(read.bytes, at, *place);
  return read;
}

// A line read by itself (w.line) whose quoted field goes on past it: the lines that finish the
// field are read and joined to it (recordSpan), as a batch joins them; lines read to learn that
// it does not wait in w.ahead.
void readRestOfRecord(BuildWork& w) {
  if (!std::memchr(w.line.data(), '"', w.line.size())) return;
  std::vector<std::string_view> lines;
  RecordSpan span;
  for (bool more = true;;) {
    lines.assign(1, w.line);
    for (const BuildWork::LineAhead& next : w.ahead) lines.emplace_back(next.bytes);
    span = recordSpan(lines.data(), lines.size(), w.plan.delimiter, w.plan.escape, more);
    if (!span.pending) break;
    // A line no text holds, or too long, ends no field: the file or the line is refused as it comes.
    if (w.reader.atEnd() || (!w.ahead.empty() && (w.ahead.back().notText || !w.ahead.back().whole))) more = false;
    else w.ahead.push_back(readLineAhead(w));
  }
  if (span.lines < 2) return;
  if (w.recordLine > w.plan.headerLine || w.plan.headerIsRecord)
    noteQuotedBreaks(buildReadNotes, int32_t(span.lines - 1), w.recordLine, span.firstColumn);
  for (size_t k = 1; k < span.lines; ++k) {
    appendRecordLine(w.line, w.ahead.front().bytes);
    w.ahead.pop_front();
  }
  w.lineCounter += int32_t(span.lines - 1);
}

// Whether the line `raw` starts a block of names, as its fields read split as the build splits
// them: after a blank line, line 1's names (readsAsNameBlockLine). Each line, read in the order of
// the file, moves `state` on; `notes`, where given, notes a line of names.
bool nameBlockStep(const LinePlan& plan, NameBlockState& state, std::string_view raw, int32_t number,
                   ImportReadNotes* notes) {
  if (plan.lineOneNames.empty()) return false;
  std::string line;
  std::vector<std::string_view> fields;
  if (!nameBlockLineStep(state, raw, plan.lineOneNames, plan.encoding, plan.delimiter, plan.removeQuotes, plan.escape,
                         line, fields))
    return false;
  if (notes) noteNameBlockLine(notes->nameBlocks, fields, state, plan.lineOneNames, number);
  return true;
}

// Steps of one line read by itself: the header's names are looked at, a data line converted.
void processLine(BuildWork& w) {
  // A line "sep=;" above the header names the delimiter: no record, and said by the reading.
  if (w.recordLine < w.plan.headerLine) return;
  // A byte-order mark is no part of a first record's first field.
  if (w.recordLine == 1 && w.plan.headerIsRecord && w.line.starts_with("\xEF\xBB\xBF")) w.line.erase(0, 3);
  if (w.recordLine == w.plan.headerLine && !w.plan.headerIsRecord) {
    noteBrokenUtf16Names(w);
    // The names are read as the data lines are: a header that is not UTF-8 is said as they are.
    if (!isAscii(w.line)) {
      LineDecoding how;
      const std::string decoded = textOfFileLine(w.line, w.plan.encoding, how);
      if (how.notUtf8) noteDecoding(w.plan, buildReadNotes, w.line, decoded, how, w.recordLine);
    }
    return;
  }
  const int32_t before = w.all.records;
  if (nameBlockStep(w.plan, w.all.blocks, w.line, w.recordLine, w.all.notes)) return;
  convertLine(w.plan, w.all, w.line, w.recordLine);
  if (w.all.records != before && w.all.records % kBuildProgressStep == 0) m006ShowRecordsProcessed();
}

// A file that is no text: what its lines before the byte gave is no note of it.
void refuseAsNoText(const TextFault& fault) {
  buildReadNotes = ImportReadNotes{};
  buildReadNotes.notText = fault;
}

// The next batch of lines, converted side by side and added in the order of the file. A line
// longer than a record holds is refused there, as when it is read by itself. False, nothing of
// the batch converted, where it holds a byte that no text holds (noted).
bool processBatch(BuildWork& w) {
  int32_t next = w.lineCounter + 1;
  const LineBatch batch = readLineBatch(w.reader, w.blocks, kMaxDataLineBytes, next, w.plan.delimiter, w.plan.escape);
  if (batch.notText) {
    refuseAsNoText(*batch.notText);
    return false;
  }
  // Every line that is not empty is a record, and an empty one too in a file of one column
  // (convertLine): each block's records have their place before the parts begin.
  // A line of names after a blank line is none: each block begins in the state of blocks of names
  // the lines before it left, found here in the order of the file.
  std::vector<size_t> first(batch.blocks);
  std::vector<NameBlockState> blocksAtStart(batch.blocks);
  // A block of names begins only after a blank line: a block of lines without one, its first not
  // after one either, starts none and leaves the state as it was, so its lines are not looked at.
  const auto startsNoBlock = [](const LineBlock& block, const NameBlockState& state) {
    return !state.afterBlank && block.nonEmptyLines == block.lines.size();
  };
  size_t records = size_t(w.all.records);
  for (size_t k = 0; k < batch.blocks; ++k) {
    first[k] = records;
    records += w.plan.variables == 1 ? w.blocks[k].lines.size() : w.blocks[k].nonEmptyLines;
    // A line passed over (isBangLine) is no record: the next block's records begin no later.
    if (w.plan.passOverBangLines)
      records -= size_t(std::count_if(w.blocks[k].lines.begin(), w.blocks[k].lines.end(), isBangLine));
    if (w.plan.lineOneNames.empty()) continue;
    blocksAtStart[k] = w.all.blocks;
    const LineBlock& block = w.blocks[k];
    if (startsNoBlock(block, w.all.blocks)) continue;
    for (size_t i = 0; i < block.lines.size(); ++i)
      if (nameBlockStep(w.plan, w.all.blocks, block.lines[i], block.lineNumber(i), nullptr)) --records;
  }
  w.valueNumbers.makeRoomFor(records);
  w.measureValues.makeRoomFor(records);
  runSideBySide(batch.blocks, [&](size_t k) {
    const LineBlock& block = w.blocks[k];
    Conversion& part = w.parts[k];
    part.openPart(w.plan, w.all, first[k]);
    part.blocks = std::move(blocksAtStart[k]);
    const bool mayStartBlocks = !w.plan.lineOneNames.empty() && !startsNoBlock(block, part.blocks);
    for (size_t i = 0; i < block.lines.size(); ++i)
      if (!mayStartBlocks || !nameBlockStep(w.plan, part.blocks, block.lines[i], block.lineNumber(i), part.notes))
        convertLine(w.plan, part, block.lines[i], block.lineNumber(i));
  });
  const int32_t before = w.all.records;
  for (size_t k = 0; k < batch.blocks; ++k) {
    addPart(w.all, w.parts[k]);
    const LineBlock& block = w.blocks[k];
    if (w.all.later) noteLaterBackslashQuotes(*w.all.later, block.backslashQuotes);
    if (block.quotedBreaks > 0)
      noteQuotedBreaks(buildReadNotes, block.quotedBreaks, block.firstLine + block.firstBreakAfterFirst, block.firstBreakColumn);
  }
  w.lineCounter = next - 1;
  if (w.all.records / kBuildProgressStep != before / kBuildProgressStep) m006ShowRecordsProcessed();
  if (batch.longLine) refuseOverlongLine(++w.lineCounter);
  return true;
}

// Room for the records the file probably holds, judged by the average length of the sample's
// lines, so that the per-record columns rarely move while they grow.
size_t recordsExpected(uint64_t fileBytes) {
  uint64_t sampleBytes = 0;
  for (int16_t i = 0; i < gSampleLineCount; ++i) sampleBytes += gSampleLines(i).size() + 2;
  if (gSampleLineCount == 0 || sampleBytes == 0) return 0;
  const uint64_t estimate = fileBytes / (sampleBytes / uint64_t(gSampleLineCount) + 1) * 11 / 10 + 16;
  return size_t(std::min<uint64_t>(estimate, 50'000'000));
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

std::string otherDelimitersNoteLine(int16_t delimiterChoice, const std::vector<int16_t>& others) {
  std::string words;
  for (size_t k = 0; k < others.size(); ++k)
    words += (k == 0 ? "" : k + 1 == others.size() ? " and " : ", ") + delimiterInWords(others[k]);
  return "Fields split at " + delimiterInWords(delimiterChoice) + "; the lines hold " + words +
         " too, not taken as the delimiter";
}

std::string otherDelimitersSummary(int16_t delimiterChoice, const std::vector<int16_t>& others) {
  return std::string(" Split at ") + delimiterNameOfChoice(delimiterChoice) + ", not " +
         (others.empty() ? "" : delimiterNameOfChoice(others.front()));
}

std::string namedDelimiterNoteLine(int16_t named, int16_t delimiterChoice, bool names, int32_t headerLine) {
  const std::string line = std::string("Line 1, \"sep=") + (named == 2 ? std::string("<tab>") : std::string(1, delimiterOfChoice(named))) + "\",";
  const std::string header = vbFormat(headerLine, "#,###,###,##0");
  return line + " names the delimiter " + delimiterInWords(named) + " for spreadsheets: it is no header" +
         (names ? ", the names are read from line " + header : ", line " + header + " being the first record") +
         (named == delimiterChoice ? ", and the fields split at it"
                                   : ", and the fields split at " + delimiterInWords(delimiterChoice) + " as chosen");
}

std::string namedDelimiterSummary(int16_t named, bool names, int32_t headerLine) {
  return std::string(" Line 1 \"sep=") + (named == 2 ? std::string("<tab>") : std::string(1, delimiterOfChoice(named))) +
         (names ? "\": names on line " + vbFormat(headerLine, "#,###,###,##0") : std::string("\": no header"));
}

std::string commentLinesNoteLine(int32_t comments, int32_t headerLine, const std::string& first, bool names,
                                 bool namesBelow, bool counts, bool numbers, bool titles, bool countsRecords) {
  const auto line = [](int32_t n) { return vbFormat(n, "#,###,###,##0"); };
  // A long comment (a source's address) is cut: the line number finds it.
  constexpr int32_t kShownCharacters = 60;
  const std::string shown = Len(first) > kShownCharacters ? Left(first, kShownCharacters) + "..." : first;
  const int32_t from = headerLine - comments;
  // A line that holds delimiters alone is the row of empty cells above a table saved from A1.
  const bool emptyCells = first.find_first_not_of(",;\t| ") == std::string::npos;
  const std::string one = counts ? "a line of counts" : !titles ? "a comment" : emptyCells ? "a line of empty cells" : "a title";
  const std::string many = titles ? (counts ? "titles, comments or counts" : "titles or comments")
                           : counts ? "comments or counts"
                                    : "comments";
  if (countsRecords && !names) {
    // No line of names lies below the counts: they count the records themselves.
    const std::string counting = "the records below it and of their columns, as scikit-learn's data files and some programs write them first";
    return (comments == 1 ? "Line " + line(from) + ", \"" + shown + "\", is a line of counts of " + counting
                          : "Lines " + line(from) + " to " + line(headerLine - 1) + " are " + many +
                                " above the records (first: \"" + shown + "\"), line " + line(headerLine - 1) +
                                " counting " + counting) +
           ": skipped, line " + line(headerLine) + " being the first record";
  }
  const std::string what = comments == 1 ? "Line " + line(from) + ", \"" + shown + "\", is " + one + " above the names"
                                         : "Lines " + line(from) + " to " + line(headerLine - 1) + " are " + many +
                                               " above the names (first: \"" + shown + "\")";
  // Skipped for the line below them, which names the columns, though one splits as it does. The
  // file's first lines may show names there that all its lines read as a record (rising numbers
  // that the records further down rise as): the sentence then never says that line names them.
  const std::string why = !namesBelow ? ", not split by the delimiter as the data lines are"
                          : !names    ? std::string()
                                      : ", line " + line(headerLine) + " naming the columns below it (" +
                                            (numbers ? "numbers heading them, as said below"
                                                     : "a word over each column of numbers or dates") +
                                            ")";
  return what + why + ": skipped, " +
         (names ? "the names read from line " + line(headerLine) : "line " + line(headerLine) + " being the first record");
}

std::string commentLinesSummary(int32_t comments, int32_t headerLine, bool names, bool counts, bool titles) {
  const std::string what = counts ? (comments == 1 ? " line of counts skipped" : " lines of comments or counts skipped")
                           : titles ? (comments == 1 ? " title line skipped" : " lines of titles or comments skipped")
                                    : (comments == 1 ? " comment line skipped" : " comment lines skipped");
  return " " + vbFormat(comments, "#,###,###,##0") + what +
         (names ? ": names on line " + vbFormat(headerLine, "#,###,###,##0") : std::string(": no header"));
}

std::string nameLinesNoteLine(int32_t nameLines, int32_t headerLine, const std::vector<std::string>& joined,
                              bool names) {
  const auto line = [](int32_t n) { return vbFormat(n, "#,###,###,##0"); };
  const int32_t from = headerLine - nameLines;
  const std::string what = nameLines == 1 ? "Line " + line(from) + " holds" : "Lines " + line(from) + " to " + line(headerLine - 1) + " hold";
  if (!names)
    return what + " names of the columns above line " + line(headerLine) +
           ", as pandas writes a frame's columns of two levels: skipped, line " + line(headerLine) + " being the first record";
  std::string shown;
  constexpr size_t kShownNames = 3;
  // The unnamed index's column is named as any column without a name, and said so apart.
  size_t listed = 0;
  size_t named = 0;
  for (const std::string& name : joined) {
    if (name.empty()) continue;
    if (++named <= kShownNames) shown += (listed++ > 0 ? ", " : "") + textInQuotes(name);
  }
  if (named > kShownNames) shown += ", ...";
  return what + " names of the columns above the names of line " + line(headerLine) +
         ", as pandas writes a frame's columns of two levels: each column's names joined, top down (" + shown + ")";
}

std::string nameLinesSummary(int32_t nameLines, int32_t headerLine, bool names) {
  return " " + vbFormat(nameLines, "#,###,###,##0") + (nameLines == 1 ? " line of names joined" : " lines of names joined") +
         (names ? ": names on line " + vbFormat(headerLine, "#,###,###,##0") : std::string(": no header"));
}

std::string widerRecordsNoteLine(int32_t headerLine, int16_t named, int16_t columns) {
  const auto count = [](int32_t n) { return vbFormat(n, "#,###,###,##0"); };
  return "Line " + count(headerLine) + " has " + count(named) + (named == 1 ? " field" : " fields") +
         " and every record below it " + count(columns) + ": the records make the columns, line " + count(headerLine) +
         (named == 1 ? " naming the first" : " naming the first " + count(named)) + " and the rest named " +
         (columns == named + 1 ? "\"Column " + count(columns) + "\""
                               : "\"Column " + count(named + 1) + "\" to \"Column " + count(columns) + "\"");
}

std::string commentMarkNoteLine(int32_t headerLine, const std::string& name, bool judged) {
  // A record whose first field begins so ("# 1,b,1.5" over "# 2,b,2.5") reads so too: the box
  // is the way back, as in every other note of line 1.
  return "Line " + vbFormat(headerLine, "#,###,###,##0") +
         " writes \"#\" and a blank before its first name, as numpy's savetxt writes its header: no part of the "
         "name, read as " +
         textInQuotes(name) +
         (judged ? std::string("; if it is a record, untick \"") + kLineOneCheckCaption + "\" (--no-header)"
                 : std::string());
}

std::string commaBetweenDigitsNoteLine(int32_t line, const std::string& text) {
  return "Every line holds one \",\" and it stands between digits (first: line " + vbFormat(line, "#,###,###,##0") + ", " +
         textInQuotes(text) +
         "), as a decimal mark writes it: the lines were split at it into two columns of whole numbers; if each "
         "line is one number written with a decimal comma, choose Semicolon (--delimiter semicolon) to read each "
         "line whole, its comma the decimal mark";
}

MessagePart commaBetweenDigitsPart(const std::string& text) {
  return {" Split at the \",\" of ", textInQuotes(text), ": Semicolon reads it whole"};
}

MessagePart commentMarkPart(const std::string& name) { return {" \"# \" left out of the name ", textInQuotes(name), ""}; }

LinesAboveNamesNote linesAboveNamesNote(const FileReading& reading) {
  const bool names = !reading.noNames;
  if (reading.nameLines > 0)
    return {nameLinesSummary(reading.nameLines, reading.headerLine, names),
            nameLinesNoteLine(reading.nameLines, reading.headerLine, reading.headerFields, names)};
  if (reading.commentLines > 0)
    return {commentLinesSummary(reading.commentLines, reading.headerLine, names, reading.countsAboveNames,
                                reading.titlesAboveNames),
            commentLinesNoteLine(reading.commentLines, reading.headerLine, reading.commentText, names,
                                 reading.commentsAboveNames, reading.countsAboveNames,
                                 firstLineNumbersAsNames(reading.firstLine.kind), reading.titlesAboveNames,
                                 reading.countsOfRecords)};
  if (!reading.nameAfterCommentMark.empty())
    return {commentMarkPart(reading.nameAfterCommentMark).text(),
            commentMarkNoteLine(reading.headerLine, reading.nameAfterCommentMark,
                                reading.lineOneChoice == LineOneChoice::Judged)};
  return {};
}

std::string backslashQuotesNoteLine(const BackslashQuotes& quotes) {
  // A backslash that escapes a backslash too, as a database's export escaping by a backslash
  // writes it: each pair is one backslash.
  if (quotes.pairsLine > 0 && quotes.line == 0)
    return "Every backslash inside quotes stands in a pair (first: line " + vbFormat(quotes.pairsLine, "#,###,###,##0") +
           ", " + textInQuotes(quotes.pairsField) +
           "), as a database's export escaping by a backslash writes a backslash: each \\\\ was read as one backslash";
  if (quotes.pairsLine > 0)
    return "Quoted fields write a quote inside them as \\\" (first: line " + vbFormat(quotes.line, "#,###,###,##0") +
           ", " + textInQuotes(quotes.field) + ") and a backslash as \\\\ (first: line " +
           vbFormat(quotes.pairsLine, "#,###,###,##0") + ", " + textInQuotes(quotes.pairsField) +
           "), as a database's export escaping by a backslash writes them: each \\\" was read as a quote and each "
           "\\\\ as one backslash";
  const std::string first = "Quoted fields write a quote inside them as \\\" (first: line " +
                            vbFormat(quotes.line, "#,###,###,##0") + ", " + textInQuotes(quotes.field) +
                            "), as R's write.table does";
  // A file may write both ways (a table joined from two writers): each is then one quote.
  if (quotes.doubledLine > 0)
    return first + ", and as \"\" too (first: line " + vbFormat(quotes.doubledLine, "#,###,###,##0") +
           "): each \\\" and each \"\" was read as a quote";
  return first + ", and never as \"\": each \\\" was read as a quote";
}

MessagePart backslashQuotesPart(const BackslashQuotes& quotes) {
  if (quotes.pairsLine > 0) return {" \\\\ read as one backslash: ", textInQuotes(quotes.pairsField), ""};
  return {" \\\" read as a quote: ", textInQuotes(quotes.field), ""};
}

namespace {
// How a line's fields are counted against the columns: " than the header's 3 (first: line ".
std::string fieldsThanColumns(int16_t variables, bool rowNames, bool firstIsRecord) {
  return (rowNames        ? " than the " + vbFormat(variables, "##,##0") + " columns, the row names' and the header's"
          : firstIsRecord ? " than the first record's " + vbFormat(variables, "##,##0")
                          : " than the header's " + vbFormat(variables, "##,##0")) +
         " (first: line ";
}
}  // namespace

std::string longLinesNoteLine(int32_t lines, int32_t first, int16_t variables, bool rowNames, bool firstIsRecord) {
  return vbFormat(lines, "#,###,###,##0") + (lines == 1 ? " line has" : " lines have") + " more fields" +
         fieldsThanColumns(variables, rowNames, firstIsRecord) + vbFormat(first, "#,###,###,##0") +
         "): the extra fields are ignored";
}

std::string longLinesSummary(int32_t lines) {
  return " " + vbFormat(lines, "#,###,###,##0") + (lines == 1 ? " long line" : " long lines") + ": extra fields ignored";
}

std::vector<std::string> importReadNoteLines(const ImportReadNotes& notes, int16_t variables) {
  std::vector<std::string> lines;
  auto count = [](int32_t n, const char* one, const char* many) {
    return vbFormat(n, "#,###,###,##0") + (n == 1 ? one : many);
  };
  auto line = [](int32_t n) { return vbFormat(n, "#,###,###,##0"); };
  const bool rowNames = std::any_of(notes.named.begin(), notes.named.end(), [](const auto& m) { return m.rowNames; });
  if (notes.fileChanged) {
    const auto bytes = [](uint64_t n) {
      return n == UINT64_MAX ? std::string("none") : vbFormat(int64_t(n), "#,###,###,###,##0");
    };
    // Its length, where that changed; else its time of last change, which a rewrite of the same
    // length moves.
    const std::string what = notes.bytesWhenOpened != notes.bytesWhenRead
                                 ? bytes(notes.bytesWhenOpened) + " bytes when reading began, " +
                                       bytes(notes.bytesWhenRead) + " when it ended"
                                 : "its length the same, " + bytes(notes.bytesWhenRead) +
                                       " bytes, its time of last change moved";
    lines.push_back("The file changed while it was read (" + what +
                    "), as when another program writes it: a cube of part of it would hold what "
                    "no one wrote, so none was built; build it again once the file is written");
  }
  if (notes.guessesStoppedAt > 0)
    lines.push_back("The first read of the file was stopped at line " + line(notes.guessesStoppedAt) +
                    ": the types, number marks and date orders were guessed from the lines before it");
  if (notes.namedDelimiter >= 0)
    lines.push_back(namedDelimiterNoteLine(notes.namedDelimiter, notes.delimiterChoice,
                                           !firstLineIsRecord(notes.firstLine.kind), notes.headerLine));
  if (notes.nameLines > 0)
    lines.push_back(nameLinesNoteLine(notes.nameLines, notes.headerLine, notes.joinedNames,
                                      !firstLineIsRecord(notes.firstLine.kind)));
  else if (notes.commentLines > 0)
    lines.push_back(commentLinesNoteLine(notes.commentLines, notes.headerLine, notes.commentText,
                                         !firstLineIsRecord(notes.firstLine.kind), notes.commentsAboveNames,
                                         notes.countsAboveNames, firstLineNumbersAsNames(notes.firstLine.kind),
                                         notes.titlesAboveNames, notes.countsOfRecords));
  if (!notes.nameAfterCommentMark.empty())
    lines.push_back(commentMarkNoteLine(notes.headerLine, notes.nameAfterCommentMark,
                                        notes.firstLine.choice == LineOneChoice::Judged));
  if (!notes.otherDelimiters.empty()) lines.push_back(otherDelimitersNoteLine(notes.delimiterChoice, notes.otherDelimiters));
  if (notes.commaBetweenDigitsLine > 0)
    lines.push_back(commaBetweenDigitsNoteLine(notes.commaBetweenDigitsLine, notes.commaBetweenDigitsText));
  if (notes.backslashQuotes.found()) lines.push_back(backslashQuotesNoteLine(notes.backslashQuotes));
  if (firstLineNoted(notes.firstLine)) lines.push_back(firstLineNoteLine(notes.firstLine));
  bool beyondSaid = false;
  for (const MadeVariableName& made : notes.named) {
    const std::string column = "Column " + vbFormat(made.column, "##,##0");
    if (made.beyondHeader) {
      // The columns past the header's names are said once, together.
      if (std::exchange(beyondSaid, true)) continue;
      const int16_t named = int16_t(made.column - 1);
      lines.push_back(widerRecordsNoteLine(notes.headerLine, named, variables));
    } else if (made.rowNames)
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
    // A text column's NA kept as a value (among codes) counts for no type, but is stored: where
    // one comes before the values the type was guessed from (in the sample's lines below the
    // names, or after them), the column has that value there.
    const int32_t sampleEnd = notes.headerLine + late.sampleDataLines;
    bool naInSample = false;
    bool naBefore = false;
    for (const std::vector<ValueCount>* kept : {&notes.values.bareNaAmongCodes, &notes.values.bareNaBesideOtherMissing})
      for (const ValueCount& v : *kept)
        if (v.column == late.column) naInSample = v.firstLine <= sampleEnd, naBefore = v.firstLine < late.firstValueLine;
    lines.push_back(late.firstValueLine == 0
                        ? column + " has no value in the file: read as " + dataTypeName(late.type)
                        : column + " has no value" + (naInSample ? " but NA" : "") + " in the first " +
                              line(late.sampleDataLines) + " data lines: its type, " + dataTypeName(late.type) +
                              ", was guessed from line " + line(late.firstValueLine) + " on, where its values " +
                              (naBefore ? "other than NA " : "") + "begin");
  }
  for (const ImportReadNotes::MarkedNumbers& marked : notes.numberMarks)
    lines.push_back(columnAndName(marked.column, marked.name) + " " + marked.reason);
  for (const ImportReadNotes::MarkedNumbers& days : notes.daysAsNumbers) lines.push_back(days.reason);
  if (notes.markdownRuleLine > 0)
    lines.push_back("Line " + line(notes.markdownRuleLine) + ", \"" + notes.markdownRule +
                    "\", is the rule a Markdown table writes under its names, as sqlite3's .mode markdown does: read "
                    "as a record, its dashes as values; delete the line, or save the table with .mode csv");
  if (notes.singleQuoted.column > 0)
    lines.push_back("The texts of " + variableNameQuoted(notes.singleQuoted.column) +
                    " are in single quotes (first: line " + line(notes.singleQuoted.firstLine) + ", column " +
                    vbFormat(notes.singleQuoted.column, "##,##0") + ", " + textInQuotes(notes.singleQuoted.first) +
                    "), as sqlite3's .mode quote writes them: kept with their quotes, since Remove Quotes takes double "
                    "quotes alone; save the table with .mode csv");
  if (notes.quotesKept.column > 0) lines.push_back(quotesKeptNoteLine(notes.quotesKept));
  // A file without a line of names has its first record's fields to count by; a file of blocks of
  // names line 1's own, without the columns its blocks added.
  const int16_t lineOne = int16_t(std::max<int32_t>(variables - notes.nameBlocks.addedNames, 0));
  const std::string header = fieldsThanColumns(lineOne, rowNames, firstLineIsRecord(notes.firstLine.kind));
  // Line 1 read as a record over lines one field longer (R's row names, unticked) is the short one:
  // the columns are the lines' below it.
  const bool lineOneShort = firstLineIsRecord(notes.firstLine.kind) && notes.firstShortLine == notes.firstLine.line;
  if (notes.shortLines > 0)
    lines.push_back(count(notes.shortLines, " line has", " lines have") + " fewer fields" +
                    (lineOneShort ? " than the " + vbFormat(variables, "##,##0") + " columns of the lines below it (first: line "
                                  : header) +
                    line(notes.firstShortLine) + "): the missing fields are read as empty");
  if (notes.longLines > 0)
    lines.push_back(longLinesNoteLine(notes.longLines, notes.firstLongLine, lineOne, rowNames,
                                      firstLineIsRecord(notes.firstLine.kind)));
  // Lines one field longer than the header, as R's row names make them, whose first field
  // repeats: a text that holds the delimiter unquoted, as write.csv(quote = FALSE) writes it.
  if (notes.longLines > 0 && notes.longerLinesFirstField.first > 0)
    lines.push_back(longerLinesNoteLine(notes.longerLinesFirstField, variables));
  // A header that ends inside a quote it opened made its data lines the longer ones: said with
  // them, as the refusal says it.
  if (notes.headerOpenQuoteField > 0 && !firstLineIsRecord(notes.firstLine.kind))
    lines.push_back(openQuoteNoteLine(notes.headerLine, notes.headerOpenQuoteField));
  if (notes.quotedBreaks > 0)
    lines.push_back(count(notes.quotedBreaks, " line break", " line breaks") + " inside quoted fields " +
                    (notes.quotedBreaks == 1 ? "was" : "were") + " read as " + (notes.quotedBreaks == 1 ? "a blank" : "blanks") +
                    " (first: line " + line(notes.firstQuotedBreakLine) + ", column " +
                    vbFormat(notes.firstQuotedBreakColumn, "##,##0") +
                    "), as a label keeps no line break: such a field's record is one record, numbered by its first line");
  if (notes.openQuoteLines > 0)
    lines.push_back(count(notes.openQuoteLines, " line ends", " lines end") +
                    " inside a quoted field (first: line " + line(notes.firstOpenQuoteLine) +
                    "): the field ends with the line, as no quote closes it within " +
                    std::to_string(kMaxQuotedFieldLines) + " lines before a delimiter or a line's end");
  for (const ImportReadNotes::InvalidValues& v : notes.invalid) {
    lines.push_back(count(v.count, " value", " values") + " of " + variableNameQuoted(v.column) + " " + (v.count == 1 ? "is" : "are") +
                    " no number a cube can hold (first: line " + line(v.firstLine) + ", column " +
                    vbFormat(v.column, "##,##0") + ", " + textInQuotes(v.first) + "): stored as invalid" + v.reason +
                    (v.reason.empty() ? noNumberAdvice(v.first, variableNameQuoted(v.column), v.dimension) : std::string()));
  }
  for (std::string& note : nameBlockNoteLines(notes.nameBlocks)) lines.push_back(std::move(note));
  for (std::string& note : valueNoteLines(notes.values, &variableNameQuoted)) lines.push_back(std::move(note));
  for (const ImportReadNotes::DateColumn& d : notes.dates) {
    const std::string name = variableNameQuoted(d.column);
    const std::string place = ", column " + vbFormat(d.column, "##,##0");
    // Where every date reads both ways, the reading taken is said with the other, never as the
    // only one; an order the user chose is said as chosen.
    const std::string listed = d.column >= 1 && d.column <= gVariableCount ? gVariableNames(d.column) : std::string();
    if (d.reading.sign == DateOrderSign::Chosen)
      lines.push_back(chosenOrderReason(d.reading, name));
    else if (const std::string why = dateOrderReason(d.reading, listed); !why.empty())
      lines.push_back(name + " (column " + vbFormat(d.column, "##,##0") + "): " + why);
    if (!d.reading.eitherWayText.empty() && d.reading.sign != DateOrderSign::Chosen)
      lines.push_back(eitherWayReason(d.reading, name, listed));
    if (d.reading.twoDigitYears > 0) lines.push_back(twoDigitYearsReason(d.reading, name));
    if (d.reading.standardDates > 0) lines.push_back(standardDatesReason(d.reading, name, d.column));
    if (d.noDates > 0) lines.push_back(noDatesNote(d.noDates, name, d.column, d.firstNoDate, d.firstNoDateText));
    if (d.times > 0)
      lines.push_back(count(d.times, " value", " values") + " of " + name + (d.times == 1 ? " gives" : " give") +
                      " a time of day other than midnight after the date (first: line " + line(d.firstTime) + place +
                      ", " + textInQuotes(d.firstTimeText) + "): each is read as its date, the time dropped");
  }
  for (const ImportReadNotes::UnreadDates& u : notes.unreadDates)
    lines.push_back(variableNameQuoted(u.column) + " (column " + vbFormat(u.column, "##,##0") + "): " +
                    unreadDatesReason(u.first));
  return lines;
}

std::vector<MessagePart> importReadNotesParts(const ImportReadNotes& notes) {
  std::vector<MessagePart> parts;
  auto count = [](int32_t n) { return vbFormat(n, "#,###,###,##0"); };
  auto words = [&](const std::string& text) { parts.push_back({text, "", ""}); };
  // The header comes first: a first line of numbers, the row names, then the names made, the
  // first few of them in the bar itself.
  if (notes.guessesStoppedAt > 0) words(" Guessed from the first " + count(notes.guessesStoppedAt) + " lines");
  if (notes.namedDelimiter >= 0)
    words(namedDelimiterSummary(notes.namedDelimiter, !firstLineIsRecord(notes.firstLine.kind), notes.headerLine));
  if (notes.nameLines > 0)
    words(nameLinesSummary(notes.nameLines, notes.headerLine, !firstLineIsRecord(notes.firstLine.kind)));
  else if (notes.commentLines > 0)
    words(commentLinesSummary(notes.commentLines, notes.headerLine, !firstLineIsRecord(notes.firstLine.kind),
                              notes.countsAboveNames, notes.titlesAboveNames));
  if (!notes.nameAfterCommentMark.empty()) parts.push_back(commentMarkPart(notes.nameAfterCommentMark));
  if (!notes.otherDelimiters.empty()) words(otherDelimitersSummary(notes.delimiterChoice, notes.otherDelimiters));
  if (notes.commaBetweenDigitsLine > 0) parts.push_back(commaBetweenDigitsPart(notes.commaBetweenDigitsText));
  if (notes.backslashQuotes.found()) parts.push_back(backslashQuotesPart(notes.backslashQuotes));
  if (notes.nameBlocks.lines > 0)
    words(" " + vbFormat(notes.nameBlocks.lines, "#,###,###,##0") +
          (notes.nameBlocks.lines == 1 ? " line of names starts a block" : " lines of names start blocks"));
  if (firstLineNoted(notes.firstLine)) words(firstLineNoteShort(notes.firstLine));
  std::vector<std::string> made;
  for (const MadeVariableName& m : notes.named) {
    if (m.rowNames)
      parts.push_back({" Row names read as ", quotedName(m.name), ""});
    else
      made.push_back(m.name);
  }
  if (!made.empty())
    parts.push_back({" " + count(int32_t(made.size())) + (made.size() == 1 ? " column named " : " columns named "),
                     firstNamesQuoted(made), ""});
  // A column with no value anywhere was typed from nothing: it is said apart from one whose values
  // begin after the sample.
  std::vector<std::string> late;
  std::vector<std::string> empty;
  for (const ImportReadNotes::ColumnTypedAfterSample& c : notes.typedAfterSample)
    (c.firstValueLine == 0 ? empty : late).push_back(c.name);
  if (!late.empty()) parts.push_back({" Empty in the sample, typed from later lines: ", firstNamesQuoted(late), ""});
  if (!empty.empty()) parts.push_back({" No value in the file: ", firstNamesQuoted(empty), ""});
  if (!notes.numberMarks.empty()) {
    MessagePart example = notes.numberMarks.front().example;
    if (notes.numberMarks.size() > 1) example.after += ", ...";
    parts.push_back(std::move(example));
  }
  for (const ImportReadNotes::MarkedNumbers& days : notes.daysAsNumbers)
    if (days.column >= 1 && days.column <= gVariableCount)
      parts.push_back({" ", variableNameQuoted(days.column), " days read as numbers"});
  if (notes.markdownRuleLine > 0) words(" Line " + count(notes.markdownRuleLine) + ", a Markdown rule, read as a record");
  if (notes.singleQuoted.column > 0) parts.push_back({" Texts in single quotes: ", textInQuotes(notes.singleQuoted.first), ""});
  // Then the lines, the values and the dates.
  std::vector<std::string> lines;
  if (notes.shortLines > 0) lines.push_back(count(notes.shortLines) + " short");
  if (notes.longLines > 0) lines.push_back(count(notes.longLines) + " long");
  if (notes.openQuoteLines > 0) lines.push_back(count(notes.openQuoteLines) + " open-quote");
  std::string text;
  for (size_t k = 0; k < lines.size(); ++k) text += (k == 0 ? " " : k + 1 == lines.size() ? " and " : ", ") + lines[k];
  if (!text.empty()) words(text + (notes.shortLines + notes.longLines + notes.openQuoteLines == 1 ? " line" : " lines"));
  if (notes.quotedBreaks > 0)
    words(" " + count(notes.quotedBreaks) +
          (notes.quotedBreaks == 1 ? " line break read as a blank" : " line breaks read as blanks"));
  // The invalid numbers with the first of them and its line, as the tip says them: the value is
  // what the user looks for in the file.
  int32_t invalid = 0;
  const ImportReadNotes::InvalidValues* firstInvalid = nullptr;
  for (const ImportReadNotes::InvalidValues& v : notes.invalid) {
    invalid += v.count;
    if (v.count > 0 && (!firstInvalid || v.firstLine < firstInvalid->firstLine)) firstInvalid = &v;
  }
  if (firstInvalid)
    parts.push_back({" " + count(invalid) + (invalid == 1 ? " invalid number " : " invalid numbers, first "),
                     textInQuotes(firstInvalid->first), " on line " + count(firstInvalid->firstLine)});
  for (MessagePart& part : valueNoteSummary(notes.values)) parts.push_back(std::move(part));
  // Then the dates: a column read day first, texts that gave no date, times dropped, and columns
  // read as text that look like dates.
  int32_t noDates = 0;
  bool times = false;
  for (const ImportReadNotes::DateColumn& d : notes.dates) {
    if (const std::string words = dateOrderBuildWords(d.reading); !words.empty() && d.column >= 1 && d.column <= gVariableCount)
      parts.push_back({" ", variableNameQuoted(d.column), words});
    if (d.reading.twoDigitYears > 0) words(" two-digit years");
    if (d.reading.standardDates > 0 && d.column >= 1 && d.column <= gVariableCount)
      parts.push_back({" ", variableNameQuoted(d.column), " numbers read as dates"});
    noDates += d.noDates;
    times = times || d.times > 0;
  }
  if (noDates > 0) words(" " + count(noDates) + (noDates == 1 ? " text no date" : " texts no date"));
  if (times) words(" times of day dropped");
  for (const ImportReadNotes::UnreadDates& u : notes.unreadDates)
    if (u.column >= 1 && u.column <= gVariableCount)
      parts.push_back({" ", variableNameQuoted(u.column), " read as text, not dates"});
  // Last, the quotes a whole file's names and texts keep: every note above names a column or a
  // line, and stays in the bar before this one.
  if (notes.quotesKept.column > 0) words(kQuotesKeptMessage);
  return parts;
}

std::string importReadNotesSummary(const ImportReadNotes& notes) { return joinedMessage(importReadNotesParts(notes)); }

std::vector<std::string> readingRefusalLines() {
  std::vector<std::string> lines;
  const FileReading& reading = currentFileReading();
  if (gTextFilePath.empty() || reading.path != gTextFilePath) return lines;
  if (reading.namedDelimiter >= 0)
    lines.push_back(namedDelimiterNoteLine(reading.namedDelimiter, reading.delimiterChoice, !reading.noNames,
                                           reading.headerLine));
  if (reading.nameLines > 0)
    lines.push_back(nameLinesNoteLine(reading.nameLines, reading.headerLine, reading.headerFields, !reading.noNames));
  else if (reading.commentLines > 0)
    lines.push_back(commentLinesNoteLine(reading.commentLines, reading.headerLine, reading.commentText, !reading.noNames,
                                         reading.commentsAboveNames, reading.countsAboveNames,
                                         firstLineNumbersAsNames(reading.firstLine.kind), reading.titlesAboveNames,
                                         reading.countsOfRecords));
  if (!reading.nameAfterCommentMark.empty())
    lines.push_back(commentMarkNoteLine(reading.headerLine, reading.nameAfterCommentMark,
                                        reading.lineOneChoice == LineOneChoice::Judged));
  if (!reading.otherDelimiters.empty())
    lines.push_back(otherDelimitersNoteLine(reading.delimiterChoice, reading.otherDelimiters));
  if (reading.noNames && reading.commaBetweenDigitsLine > 0 && reading.delimiterChoice == 0)
    lines.push_back(commaBetweenDigitsNoteLine(reading.commaBetweenDigitsLine, reading.commaBetweenDigitsText));
  if (reading.backslashQuotes.found()) lines.push_back(backslashQuotesNoteLine(reading.backslashQuotes));
  for (int16_t v = 1; v <= gVariableCount; ++v)
    if (const ColumnReading& column = reading.column(v); column.zeroBytes > 0)
      lines.push_back(zeroBytesNoteLine(column.zeroBytes, variableNameQuoted(v), v, column.firstZeroByteLine));
  return lines;
}

const char* const kEveryFieldQuotedMessage = " Every field is in quotes: tick Remove Quotes to drop them";

std::string everyFieldQuotedNoteLine() {
  const FileReading& reading = currentFileReading();
  if (gTextFilePath.empty() || reading.path != gTextFilePath || !reading.everyFieldQuoted) return "";
  return "Every field of the file is in double quotes, which stay with Remove Quotes off, so that no "
         "number or date is read: tick Remove Quotes (--remove-quotes) to read the fields without them";
}

const char* const kQuotesKeptMessage = " Quotes kept: tick Remove Quotes";

std::string quotesKeptNoteLine(const KeptQuotes& first) {
  using Of = KeptQuotes::Of;
  const std::string place = " in double quotes keep them (first: line " + vbFormat(first.line, "#,###,###,##0") +
                            ", column " + vbFormat(first.column, "##,##0") + ", " + first.name + "), as Remove Quotes is off";
  const std::string way = ": tick Remove Quotes (--remove-quotes) to drop them";
  if (first.of == Of::NamesAndTexts)
    return "The names and texts" + place + way + ", as R's write.csv quotes every name and text";
  if (first.of == Of::TextsWithoutNames) return "The texts" + place + way;
  // The writers that quote a text only where it needs it leave their names bare.
  return "The texts" + place + ", though the names are written without them" + way +
         " (pandas, Python's csv module and spreadsheets quote only a text that holds the delimiter, a quote or a "
         "line break)";
}

std::string longerLinesNoteLine(const RepeatedFirstField& first, int16_t headerFields) {
  const auto line = [](int32_t n) { return vbFormat(n, "#,###,##0"); };
  return "The data lines have one field more than the header's " + vbFormat(headerFields, "##,##0") +
         ", and their first field is no row names, since its values repeat (" + textInQuotes(first.text) +
         " on lines " + line(first.first) + " and " + line(first.again) +
         "): a text holding the delimiter, written without quotes? save the file with its texts in quotes";
}

std::vector<std::string> noMeasuresNoteLines() {
  // Lines that no delimiter splits hold no columns: the columns chosen are the lines themselves,
  // or the fields of a header a delimiter splits alone, none of them a column of the file.
  if (sampleHasNoDelimiter()) return {noDelimiterNoteLine()};
  std::vector<std::string> lines = readingRefusalLines();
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
  if (std::string line = everyFieldQuotedNoteLine(); !line.empty()) lines.push_back(std::move(line));
  // Fields taken one column on by a text that holds the delimiter may be why no column is numbers.
  if (const RepeatedFirstField first = sampleRepeatedFirstField(); first.first > 0)
    lines.push_back(longerLinesNoteLine(first, gVariableCount));
  // A quote left open makes the rest of its line one field, which may turn a column of numbers
  // into texts: the first record of the sample that does so is named (a quote closed on a later
  // line holds line breaks, and leaves none open).
  int32_t field = 0;
  if (const int32_t line = sampleOpenQuoteLine(field); line != 0)
    lines.push_back(openQuoteNoteLine(line, field));
  return lines;
}

std::string notTextBuildMessage() {
  return buildReadNotes.notText ? namingTextFile(textFaultReason(*buildReadNotes.notText), gTextFilePath) : std::string();
}

std::string recordsProcessedText(int32_t records) {
  return " " + vbFormat(records, "###,##0") + " data records processed";
}

void m006ShowRecordsProcessed() {
  gCurrentProcName = "m006ShowRecordsProcessed";
  if (gBuildProgressHook) gBuildProgressHook(recordsProcessedText(gWork ? gWork->all.records : 0));
}

void m006BuildDimenMeasArrays() {
  gCurrentProcName = "m006BuildDimenMeasArrays";
  // Lines that no delimiter splits are no columns: the build is refused for want of a measure,
  // and says why (noMeasuresNoteLines).
  const bool measures = !sampleHasNoDelimiter();
  int16_t D = 0;
  int16_t M = 0;
  for (int16_t k = 1; k <= gChoiceCount; ++k) {
    if (gChoiceDimenFlags(k) == 1) ++D;
    if (measures && gChoiceMeasFlags(k) == 1) ++M;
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
    if (measures && gChoiceMeasFlags(k) == 1) {
      ++m;
      gImportMeasureNames(m) = gChoiceNames(k);
      gImportMeasureDataTypes(m) = gChoiceTypes(k);
      gImportMeasureColumns(m) = gChoiceVariableNumbers(k);
    }
  }
}

namespace {
// The notes of how the file's reading read the columns of the build: said, as a misread column
// would go unseen in a picture.
void noteTheFileReading(const LinePlan& plan) {
  ImportReadNotes& notes = buildReadNotes;
  const auto isRead = [&](int16_t column) {
    const auto named = [&](const ColumnPlan& c) { return c.column == column; };
    return std::any_of(plan.dimensions.begin(), plan.dimensions.end(), named) ||
           std::any_of(plan.measures.begin(), plan.measures.end(), named);
  };
  for (ImportReadNotes::DateColumn& dates : notes.dates)
    dates.reading = sampleDateReading(dates.column, gVariableDateOrders.of(dates.column));
  const FileReading& reading = currentFileReading();
  notes.guessesStoppedAt = reading.stopped && reading.path == gTextFilePath ? reading.lines : 0;
  notes.otherDelimiters.clear();
  notes.delimiterChoice = gDelimiterChoice;
  notes.namedDelimiter = reading.path == gTextFilePath ? reading.namedDelimiter : int16_t(-1);
  notes.commentLines = reading.path == gTextFilePath ? reading.commentLines : 0;
  notes.commentText = reading.path == gTextFilePath ? reading.commentText : std::string();
  notes.commentsAboveNames = reading.path == gTextFilePath && reading.commentsAboveNames;
  notes.countsAboveNames = reading.path == gTextFilePath && reading.countsAboveNames;
  notes.countsOfRecords = reading.path == gTextFilePath && reading.countsOfRecords;
  notes.titlesAboveNames = reading.path == gTextFilePath && reading.titlesAboveNames;
  notes.nameLines = reading.path == gTextFilePath ? reading.nameLines : 0;
  notes.joinedNames = reading.path == gTextFilePath ? reading.headerFields : std::vector<std::string>();
  notes.nameAfterCommentMark = reading.path == gTextFilePath ? reading.nameAfterCommentMark : std::string();
  notes.headerLine = plan.headerLine;
  notes.longerLinesFirstField = sampleRepeatedFirstField();
  notes.headerOpenQuoteField = sampleHeaderOpenQuoteField();
  notes.backslashQuotes = reading.path == gTextFilePath ? reading.backslashQuotes : BackslashQuotes{};
  // What a database shell's other output modes leave in a file the import reads: told from the
  // sample, which holds the first records below its record of names (names made where the file
  // has none).
  constexpr int16_t firstRecord = 2;
  notes.markdownRuleLine = 0;
  notes.markdownRule.clear();
  if (gDelimiter == "|" && !sampleHasMadeNames() && gSampleRecordCount >= 2 && gSampleFieldCounts(2) > 1) {
    std::string rule;
    bool dashes = false;
    bool onlyRule = true;
    for (int16_t f = 1; f <= gSampleFieldCounts(2) && f <= gVariableCount; ++f) {
      const std::string& field = gSampleFields(f, 2);
      dashes = dashes || field.find('-') != std::string::npos;
      onlyRule = onlyRule && field.find_first_not_of("-:") == std::string::npos;
      rule += (f == 1 ? "" : "|") + field;
    }
    if (dashes && onlyRule) notes.markdownRuleLine = gSampleRecordLines(2), notes.markdownRule = rule;
  }
  notes.singleQuoted = {};
  for (int16_t v = 1; v <= gVariableCount && notes.singleQuoted.column == 0; ++v) {
    if (gVariableTypes(v) != kCharacterType || !isRead(v)) continue;
    ValueCount quoted{v, 0, 0, 0, {}};
    bool all = true;
    for (int16_t i = firstRecord; i <= gSampleRecordCount && all; ++i) {
      const std::string& text = i <= gSampleRecordCount && v <= gSampleFieldCounts(i) ? gSampleFields(v, i) : std::string();
      if (text.empty() || text == "NULL") continue;  // the shell writes a missing value bare
      all = text.size() >= 2 && text.front() == '\'' && text.back() == '\'';
      if (all && quoted.count++ == 0) quoted.firstLine = gSampleRecordLines(i), quoted.first = text;
    }
    if (all && quoted.count > 0) notes.singleQuoted = quoted;
  }
  if (!reading.otherDelimiters.empty() && reading.path == gTextFilePath) {
    notes.otherDelimiters = reading.otherDelimiters;
  }
  notes.quotesKept = reading.path == gTextFilePath && reading.removeQuotes == (gRemoveQuotes == 1) && reading.quotesKept()
                         ? reading.keptQuotes()
                         : KeptQuotes{};
  // Each line's one comma between digits split a file without names into two whole numbers.
  const bool commaSplitDigits = reading.path == gTextFilePath && reading.noNames && reading.commaBetweenDigitsLine > 0 &&
                                gDelimiterChoice == 0;
  notes.commaBetweenDigitsLine = commaSplitDigits ? reading.commaBetweenDigitsLine : 0;
  notes.commaBetweenDigitsText = commaSplitDigits ? reading.commaBetweenDigitsText : std::string();
  // A file read as Windows-1252 is said once, with the first line that decided it; the lines that
  // are not UTF-8 are no strays of it.
  notes.values.windows1252 = {};
  if (reading.path == gTextFilePath && reading.encoding.encoding() == FileEncoding::Windows1252) {
    const EncodingTally& tally = reading.encoding;
    notes.values.windows1252 = {tally.firstOtherLine, utf8FromAnsi(tally.firstOtherField), tally.utf8Runs > 0,
                                tally.firstUtf8Line, utf8FromAnsi(tally.firstUtf8Field)};
    notes.values.notUtf8Lines = 0;
    notes.values.firstNotUtf8Line = 0;
    notes.values.firstNotUtf8Text.clear();
  }
  notes.numberMarks.clear();
  notes.daysAsNumbers.clear();
  notes.typedAfterSample.clear();
  notes.values.unreadNumbers.clear();
  notes.unreadDates.clear();
  for (int16_t k = 1; k <= gChosenVariableCount; ++k) {
    const int16_t v = gChosenVariables(k);
    if (v < 1 || v > gVariableCount || !isRead(v)) continue;
    // Numbers in a notation not read are said as such; a date with a UTC offset is one of them.
    if (const std::optional<UnreadNumberText> unread = unreadNumbersOf(v))
      notes.values.unreadNumbers.push_back({v, *unread});
    else if (const std::optional<UnreadDateText> unreadDates = unreadDatesOf(v))
      notes.unreadDates.push_back({v, *unreadDates});
  }
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    if (!isRead(v) || !gVariableGuesses.inRange(v)) continue;
    const VariableGuess& guess = gVariableGuesses(v);
    if (const ColumnReading& column = reading.column(v);
        gVariableTypes(v) == kNumericType && !column.marksText.empty())
      notes.numberMarks.push_back({v, gVariableNames(v), numberMarksReason(column), numberMarksPart(column)});
    if (const ColumnReading& column = reading.column(v); gVariableTypes(v) == kNumericType && column.daysAsManyAsNumbers > 0)
      notes.daysAsNumbers.push_back(
          {v, gVariableNames(v), daysAsNumbersReason(column, variableNameQuoted(v), v), daysAsNumbersPart(column)});
    if (!guess.typedAfterSample) continue;
    // A sample of comment lines above the names holds no data line: the lines before a column's
    // first value are then counted from the names, and a column whose values begin below them
    // is no late one.
    int32_t before = int32_t(std::max<int16_t>(gSampleRecordCount - 1, 0));
    if (before == 0 && guess.firstValueLine > 0) before = guess.firstValueLine - plan.headerLine - 1;
    if (before > 0 || guess.firstValueLine == 0)
      notes.typedAfterSample.push_back({v, gVariableNames(v), gVariableTypes(v), before, guess.firstValueLine});
  }
}
}  // namespace

void m006InitCreateCube() {
  gCurrentProcName = "m006InitCreateCube";
  // The reading of the file for the delimiter and quotes the build splits by is the one its
  // numbers and dates are read by (already read for W3 and W4: nothing is read again).
  if (!gTextFilePath.empty()) fileReadingFor(gTextFilePath, gDelimiterChoice, gRemoveQuotes == 1, gLineOneChoice, gVariableCount);
  gWork = std::make_unique<BuildWork>();
  buildReadNotes = ImportReadNotes{};
  BuildWork& w = *gWork;
  gImportRecordCount = 0;
  gImportMaxValueCount = 0;
  LinePlan& plan = w.plan;
  plan.path = gTextFilePath;
  plan.delimiter = gDelimiter.empty() ? ',' : gDelimiter[0];
  plan.removeQuotes = gRemoveQuotes == 1;
  plan.decimalCommas = delimiterAllowsDecimalCommas(gDelimiterChoice);
  plan.variables = gVariableCount;
  plan.plain = PlainLineBytes{plan.delimiter, plan.delimiter != '\t'};
  const FileReading& fileReading = currentFileReading();
  plan.escape = fileReading.path == gTextFilePath ? fileReading.backslashQuotes.escape() : sampleBackslashQuotes().escape();
  plan.gatherLaterLines = fileReading.sampleOnly && fileReading.path == gTextFilePath;
  // The lines are read in the file's encoding, as the sample's are; a reading of the sample alone
  // is of the encoding its lines were read by, which the build's lines then prove or not
  // (m006CompleteFileReading).
  plan.encoding = fileReading.path != gTextFilePath ? sampleEncoding()
                  : fileReading.sampleOnly         ? fileReading.readAs
                                                   : fileReading.encoding.encoding();
  // Below a line "sep=;" and comment lines above the names, which are no records.
  plan.headerLine = sampleFileLine(sampleCommentLines());
  plan.headerIsRecord = fileReading.path == gTextFilePath && fileReading.noNames;
  // Line 1's fields start blocks of names below it, as the reading of the file reads them.
  if (fileReading.path == gTextFilePath) plan.lineOneNames = fileReading.headerFields;
  if (fileReading.path == gTextFilePath) plan.addedColumns = fileReading.blockNames.size();
  plan.passOverBangLines = samplePassesOverBangLines();
  if (fileReading.path == gTextFilePath) {
    plan.missing = fileReading.missingChoice;
    buildReadNotes.values.missingChoice = fileReading.missingChoice;
    buildReadNotes.values.judgedMarks = judgedMissingMarks(fileReading);
  }
  if (plan.gatherLaterLines) plan.laterAfter = std::max<int32_t>(fileReading.lines, kMaxSampleLines);
  if (plan.gatherLaterLines) plan.lineOne = lineOneEvidenceOfReading(fileReading);
  for (int16_t d = 1; d <= gImportDimensionCount; ++d) {
    ColumnPlan& dim = plan.dimensions.emplace_back();
    dim.column = gImportDimensionColumns(d);
    dim.type = gImportDimensionDataTypes(d);
    if (dim.type == kNumericType) dim.marks = variableNumberMarks(dim.column);
    if (dim.type == kNumericType) dim.unquotedMarks = variableUnquotedMarks(dim.column);
    if (dim.type == kNumericType) dim.missingMark = variableMissingMark(dim.column);
    plan.textDimensions = plan.textDimensions || dim.type == kCharacterType;
    if (dim.type == kCharacterType) {
      if (plan.textDimensionFields.size() < size_t(dim.column)) plan.textDimensionFields.resize(size_t(dim.column), 0);
      plan.textDimensionFields[size_t(dim.column - 1)] = 1;
    }
  }
  for (int16_t m = 1; m <= gImportMeasureCount; ++m) {
    ColumnPlan& meas = plan.measures.emplace_back();
    meas.column = gImportMeasureColumns(m);
    meas.type = gImportMeasureDataTypes(m);
    if (meas.type == kNumericType) meas.marks = variableNumberMarks(meas.column);
    if (meas.type == kNumericType) meas.unquotedMarks = variableUnquotedMarks(meas.column);
    if (meas.type == kNumericType) meas.missingMark = variableMissingMark(meas.column);
  }
  // The first bytes of NA's kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-", in any letter case)
  // and of the Numeric columns' own marks.
  for (const char start : std::string_view("Nn#\\.-")) plan.markStarts[static_cast<unsigned char>(start)] = 1;
  plan.markBytes = 4;
  for (const std::vector<ColumnPlan>* columns : {&plan.dimensions, &plan.measures})
    for (const ColumnPlan& column : *columns)
      if (!column.missingMark.empty()) {
        plan.columnMarks.push_back(column.missingMark);
        plan.markStarts[static_cast<unsigned char>(column.missingMark.front())] = 1;
        plan.markBytes = std::max(plan.markBytes, column.missingMark.size());
      }
  // A column is read when it is a dimension or a measure of the cube.
  auto isRead = [&](int16_t column) {
    const auto named = [&](const ColumnPlan& c) { return c.column == column; };
    return std::any_of(plan.dimensions.begin(), plan.dimensions.end(), named) ||
           std::any_of(plan.measures.begin(), plan.measures.end(), named);
  };
  // The fields of the chosen Date variables are turned into yyyymmdd before conversion; only
  // fields that are read as a dimension or measure need it.
  for (int16_t k = 1; k <= gChosenVariableCount; ++k) {
    const int16_t v = gChosenVariables(k);
    if (v < 1 || v > gVariableCount || gVariableTypes(v) != kDateType) continue;
    if (!isRead(v)) continue;
    plan.dateColumns.push_back(v);
    // Day first or month first is one choice for the whole column, made from its sample.
    buildReadNotes.dates.push_back({v, sampleDateReading(v, gVariableDateOrders.of(v))});
    plan.dateOrders.push_back(buildReadNotes.dates.back().reading.order);
  }
  // A Numeric measure read with "." as its mark and no grouping reads most of its texts as
  // plain decimals, whose digits the reading's note needs no second pass for. One that is read
  // twice, or a date's, is noted with the line. A date column's texts are noted as its dates
  // are read.
  if (plan.gatherLaterLines) {
    std::vector<uint8_t> apart(size_t(std::max<int16_t>(plan.variables, 0)), 0);
    for (const int16_t column : plan.dateColumns) apart[size_t(column - 1)] = 1;
    for (ColumnPlan& meas : plan.measures) {
      const auto same = [&](const ColumnPlan& c) { return c.column == meas.column; };
      if (meas.type != kNumericType || meas.marks.grouping != 0 || meas.marks.decimal != '.' ||
          std::count_if(plan.measures.begin(), plan.measures.end(), same) != 1 ||
          std::count(plan.dateColumns.begin(), plan.dateColumns.end(), meas.column) != 0 || meas.column < 1 ||
          meas.column > plan.variables)
        continue;
      meas.notesLaterTexts = true;
      apart[size_t(meas.column - 1)] = 1;
    }
    for (size_t k = 0; k < apart.size(); ++k)
      if (apart[k] == 0) plan.notedWithTheLine.push_back(int16_t(k));
  }
  // The columns that go into the cube under a name the program made for them.
  for (const MadeVariableName& made : gMadeVariableNames)
    if (made.rowNames || isRead(made.column)) buildReadNotes.named.push_back(made);
  buildReadNotes.firstLine = sampleFirstLineReading();
  noteTheFileReading(plan);
}

BuildReadResult m006ConstructCube() {
  gCurrentProcName = "m006ConstructCube";
  const bool resume = gBuildResuming == 1 && gWork && gWork->reader.isOpen();
  if (!resume) {
    m006BuildDimenMeasArrays();
    gCurrentProcName = "m006ConstructCube";
    // A refusal reads no line: no note of an earlier build (made by another reading of the
    // file, or of another file) is said beside it.
    if (gImportMeasureCount == 0) {
      buildReadNotes = ImportReadNotes{};
      return BuildReadResult::NoMeasures;
    }
    m006InitCreateCube();
    gCurrentProcName = "m006ConstructCube";
    if (!FileSystem::fileExists(gTextFilePath)) {
      releaseWork();
      return BuildReadResult::FileNotFound;
    }
    BuildWork& w = *gWork;
    w.opened = fileStampOf(gTextFilePath);
    w.reader.open(gTextFilePath);
    w.plan.utf16 = w.reader.readsUtf16();
    // The sample's lines are UTF-8: a UTF-16 file holds about twice their bytes.
    const uint64_t fileBytes = FileSystem::fileLength(gTextFilePath);
    w.all.openBuild(w.plan, recordsExpected(w.plan.utf16 ? fileBytes / 2 : fileBytes), buildReadNotes, w.valueNumbers,
                    w.measureValues);
    w.blocks.resize(lineBlocksSideBySide());
    w.parts.resize(w.blocks.size());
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
    if (w.ahead.empty() && w.reader.atEnd()) break;
    if (gBuildPaused == 1) {
      gBuildStopLine = w.lineCounter;
      return BuildReadResult::Paused;
    }
    // After the header, lines go in batches unless a limit is to stop them at a line of its own.
    if (w.ahead.empty() && w.lineCounter >= w.plan.headerLine &&
        (gBuildStopLimit == 0 || gBuildStopLimit == w.limitHonoured)) {
      if (!processBatch(w)) {
        m006AbandonBuild();
        return BuildReadResult::NotText;
      }
      continue;
    }
    BuildWork::LineAhead read = w.ahead.empty() ? readLineAhead(w) : std::move(w.ahead.front());
    if (!w.ahead.empty()) w.ahead.pop_front();
    if (read.notText) {
      refuseAsNoText(*read.notText);
      m006AbandonBuild();
      return BuildReadResult::NotText;
    }
    w.line = std::move(read.bytes);
    w.recordLine = ++w.lineCounter;
    if (!read.whole) refuseOverlongLine(w.lineCounter);
    if (w.lineCounter >= w.plan.headerLine) readRestOfRecord(w);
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
  if (const FileStamp now = fileStampOf(gTextFilePath); !(now == w.opened)) {
    buildReadNotes.fileChanged = true;
    buildReadNotes.bytesWhenOpened = w.opened.bytes;
    buildReadNotes.bytesWhenRead = now.bytes;
    m006AbandonBuild();
    return BuildReadResult::FileChanged;
  }
  // A UTF-16 file's units are looked at as the reader converts them: a control character, or a
  // last byte that is half a unit, is known at its end.
  if (const std::optional<TextFault> fault = utf16FaultOf(w.reader)) {
    refuseAsNoText(*fault);
    m006AbandonBuild();
    return BuildReadResult::NotText;
  }
  gImportRecordCount = w.all.records;
  m006ShowRecordsProcessed();
  return BuildReadResult::Complete;
}

bool m006CompleteFileReading() {
  if (!gWork || !gWork->all.later) return true;
  const FileReading sample = currentFileReading();
  completeSampleReading(*gWork->all.later, gWork->lineCounter);
  gWork->all.later.reset();
  // Blocks of names after the sample bring names its variables lack, whose columns the build had
  // nowhere to put: the variables are named again and the whole file is read for them.
  if (gWork->all.blocks.added.size() > sample.blockNames.size()) {
    forgetFileReadings();
    m002ParseSample();
    m002BuildVariableNameArray();
    return false;
  }
  if (!sameDecisions(sample, currentFileReading()) || !currentFileReading().readAsItsEncoding()) return false;
  // The guesses' first lines and the notes of the reading are those of the whole file now.
  m002BuildVariableTypeArray();
  noteTheFileReading(gWork->plan);
  // Line 1 is judged by the whole file's reading too (a column's missing mark, the file's marks).
  buildReadNotes.firstLine = sampleFirstLineReading();
  return true;
}

bool sampleReadAgainInFileEncoding() {
  const FileReading& reading = currentFileReading();
  if (reading.path != gTextFilePath || reading.encoding.encoding() == sampleEncoding()) return false;
  const FileEncoding encoding = reading.encoding.encoding();
  // Its evidence was gathered from lines read in the sample's encoding.
  forgetFileReadings();
  if (decodeSampleAs(encoding)) {
    m002ParseSample();
    m002BuildVariableNameArray();
  }
  return true;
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
  const int32_t N = w.all.records;
  const int16_t D = gImportDimensionCount;
  const int16_t M = gImportMeasureCount;
  int32_t V = 0;
  for (const ValueNumbering& values : w.all.values) V = std::max(V, values.count());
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
  // The columns of each kind are moved together (tens of megabytes of a large file), the two
  // kinds side by side.
  RecordVector<int32_t> numbers;
  RecordVector<float> measures;
  runSideBySide(2, [&](size_t part) {
    if (part == 0) numbers = w.valueNumbers.take(size_t(N));
    else measures = w.measureValues.take(size_t(N));
  });
  gImportRecordValueNumbers.Adopt(std::move(numbers), 1, N, 1, D);
  noteTextsMadeOne(w, N);
  buildReadNotes.values.fileMark = fileMarkOfNumbers(buildReadNotes.values.numberMissingTexts);
  for (int16_t d = 1; d <= D; ++d) {
    ValueNumbering& values = w.all.values[size_t(d - 1)];
    std::vector<std::string> labels = values.labels();
    settleBareNa(w, d, labels, N);
    settleTextMarks(w, d, labels, N);
    settleWriterMarks(w, d, labels, N);
    gImportValueCounts(d) = int32_t(labels.size());
    std::move(labels.begin(), labels.end(), gImportValueLabels.column(d));
    values = ValueNumbering{};
  }
  gImportMeasureValues.Adopt(std::move(measures), 1, N, 1, M);
  gImportMeasureMinimums.ReDim(1, M);
  gImportMeasureMaximums.ReDim(1, M);
  gImportMeasureMinimumTexts.ReDim(1, M);
  gImportMeasureMaximumTexts.ReDim(1, M);
  for (int16_t m = 1; m <= M; ++m) {
    const MeasureRange& range = w.all.ranges[size_t(m - 1)];
    gImportMeasureMinimums(m) = range.minimum;
    gImportMeasureMaximums(m) = range.maximum;
    gImportMeasureMinimumTexts(m) = range.minimumText;
    gImportMeasureMaximumTexts(m) = range.maximumText;
  }
  noteValuesMadeOne(w);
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
