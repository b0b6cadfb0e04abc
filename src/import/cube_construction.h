#pragma once
// Building the import arrays from the whole text file, and handing them to the cube builder.
//
// Reading runs inside the caller (W56's Start) and can be paused, resumed, ended early and
// cancelled. The window stays responsive through one hook: every 1000 records the build calls
// gBuildProgressHook with the progress text, the window shows it and lets pending events run,
// and its buttons set the flags below; the loop looks at them before it reads the next line.
// No window is involved otherwise, so the make-cube tool and the tests run the same code.
//
// Per record the build allocates nothing: the line buffer and the field list are reused, fields
// are views into the line, and value numbers come from a hash table per dimension (in order of
// first appearance), so only a new distinct value stores a label.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "import/text_bytes.h"
#include "import/line_one.h"
#include "import/name_blocks.h"
#include "import/text_sample.h"
#include "import/value_notes.h"
#include "import/variable_types.h"

struct FileReading;

extern int32_t gBuildStopLimit;  // 0 = no limit, else 1,000..25,000,000 lines (header included)
extern int32_t gBuildStopLine;   // the line counter while reading is paused
extern int16_t gBuildStarted;    // a build was started in this showing of W56
extern int16_t gBuildPaused;     // Pause pressed, or the limit reached
extern int16_t gBuildEndRequested;
extern int16_t gBuildResuming;   // 1: m006ConstructCube continues the paused build
// Set by the window during the progress hook to give the build up: the file is closed and the
// records read so far are dropped.
extern int16_t gBuildCancelRequested;

extern std::function<void(const std::string& text)> gBuildProgressHook;

// The steps around the build that make the new file the program's open cube: before it, blank
// the control record's cube path and close the old cube and open the new file; after it,
// remember the new cube in the control record and take over its settings. The program installs
// them; without them (the make-cube tool, tests) m006BuildCube only fills gCube.
struct NewCubeFileSwitch {
  std::function<void()> beforeBuild;
  std::function<void()> afterBuild;
};
extern NewCubeFileSwitch gNewCubeFileSwitch;

constexpr int32_t kBuildProgressStep = 1000;  // records between two progress calls

enum class BuildReadResult {
  Complete,      // the end of the file: the import arrays are ready for m006BuildCube
  Paused,        // Pause or the stop limit; the file stays open
  FileNotFound,  // " CSV File Not Found"; nothing was read
  NoMeasures,    // no choice row is a measure; nothing was read
  Cancelled,     // gBuildCancelRequested; the file is closed and the records dropped
  FileChanged,   // the file changed while it was read (kFileChangedMessage); the records dropped
  NotText,       // a byte no text holds (notTextBuildMessage); the records dropped
};

// The messages W56 shows for the refusals.
extern const char* const kCsvFileNotFoundMessage;  // " CSV File Not Found"
extern const char* const kNoMeasuresMessage;        // " NO measures: a cube cannot be built"
extern const char* const kNoDimensionsMessage;      // " NO dimensions: a cube cannot be built"
extern const char* const kFileChangedMessage;       // " The file changed while it was read: no cube was built"

// The refusal of a build that met a byte no text holds (NotText): the reason and the file, as
// the sample's refusal of such a file says them.
std::string notTextBuildMessage();

// What reading met that changes what the cube holds, so that the user hears of it: a first line
// read as a record under names made (a file without a header line), or years read as the names,
// the row names' column of a file whose lines hold one field more than the header, the columns
// that go into the cube under a name the program made (the header left them without one, or
// gave them the name of an earlier column), lines whose field count differs from the header's
// (missing fields are read as empty, extra fields are ignored), lines that end inside a quoted
// field (the field ends with the line), and texts of Numeric fields read that are no number a
// cube can hold (NaN, inf, words, numbers beyond the single range): each is stored as invalid.
// Also the columns the type guess read otherwise than the sample's texts stand: numbers with
// decimal commas, and columns typed from the lines after the sample (gVariableGuesses); then the
// dates: a column read day first, Date texts that are no date (stored as missing), dates whose
// time of day other than midnight was dropped, and columns that look like dates but are read as text.
// Line numbers count the header as line 1.
struct ImportReadNotes {
  int32_t shortLines = 0;
  int32_t firstShortLine = 0;
  int32_t longLines = 0;
  int32_t firstLongLine = 0;
  int32_t openQuoteLines = 0;
  int32_t firstOpenQuoteLine = 0;
  // Line breaks inside quoted fields that span lines, each read as a blank (a label keeps no line
  // break): how many, and the first one's line and field.
  int32_t quotedBreaks = 0;
  int32_t firstQuotedBreakLine = 0;
  int32_t firstQuotedBreakColumn = 0;
  struct InvalidValues {
    int16_t column = 0;  // the variable, 1-based
    int32_t count = 0;
    int32_t firstLine = 0;
    int32_t lastLine = 0;  // the line counted last, so that a field read twice counts once
    std::string first;     // the first text so, as the field holds it
    std::string reason;    // noNumberReason of the first: "" or "; ..." after the note
    bool dimension = false;  // the column is a dimension too, which keeps such texts as written
  };
  std::vector<InvalidValues> invalid;  // one per Numeric field read, in the order first met
  // The columns of the cube named by nameVariables; the row names' column is here whether it
  // is read or not, since it says why each header name heads the column after it.
  std::vector<MadeVariableName> named;
  // Lines of one field more than the header whose first field repeats, so no row names: its
  // first text repeated and the two file lines (0 for none).
  RepeatedFirstField longerLinesFirstField;
  // The field of the header that a quote opens and none closes (0 for none): the rest of the
  // line is that one name, and its data lines are longer.
  int32_t headerOpenQuoteField = 0;
  FirstLineReading firstLine;  // line 1 judged: a record (no line of names), or names that may be one
  // The line under the names that is a Markdown table's rule ("|------|-----|", as sqlite3's
  // .mode markdown writes it), read as a record: its line (0 for none) and its fields joined.
  int32_t markdownRuleLine = 0;
  std::string markdownRule;
  // The first column read as text whose every text is in single quotes ("'A'", as sqlite3's
  // .mode quote writes them), which keep them: the column (0 for none), its first text and line.
  ValueCount singleQuoted;
  // Read with Remove Quotes off, the names in double quotes keep them, and so do the texts
  // (FileReading::quotesKept): the first such name, its column and line; column 0 for none.
  KeptQuotes quotesKept;

  // The line the reading of the file was stopped at (Esc in its window): every guess was made
  // from the lines before it. 0: the reading read the whole file.
  int32_t guessesStoppedAt = 0;
  // The delimiter taken when the sample's lines hold others too (outside quotes), and those.
  int16_t delimiterChoice = 0;
  std::vector<int16_t> otherDelimiters;
  // A file without names every line of which holds one comma between digits alone
  // (FileReading::commaBetweenDigitsLine): the first such line and text; 0 none.
  int32_t commaBetweenDigitsLine = 0;
  std::string commaBetweenDigitsText;
  // The delimiter line 1 names ("sep=;"), -1 for none: the header was read from line 2.
  int16_t namedDelimiter = -1;
  // Comment lines above the names, skipped (FileReading::commentLines), the first as written, and
  // the line the header was read from.
  int32_t commentLines = 0;
  std::string commentText;
  bool commentsAboveNames = false;  // skipped for the line of names below them
  bool countsAboveNames = false;    // a line of counts among them
  bool countsOfRecords = false;     // the last of them counts the records below, no names between
  bool titlesAboveNames = false;    // a title among them
  // They are lines of names joined with the line's (pandas' columns of two levels): how many, and
  // the first names so made.
  int32_t nameLines = 0;
  std::vector<std::string> joinedNames;
  std::string nameAfterCommentMark;  // the first name, where "# " before it was left out
  int32_t headerLine = 1;
  // The file's quoted fields write a quote as \": read so (the reading's decision).
  BackslashQuotes backslashQuotes;
  NameBlockNotes nameBlocks;  // lines of names after blank lines, each starting a block
  // Numeric columns read with other marks than the plain point: "," as the decimal mark, or a
  // mark between groups of three digits.
  struct MarkedNumbers {
    int16_t column = 0;   // the variable, 1-based
    std::string name;     // its name
    std::string reason;   // numberMarksReason: the marks, the first value and what it became
    MessagePart example;  // numberMarksPart, for the bar
  };
  std::vector<MarkedNumbers> numberMarks;
  // Numeric columns whose numbers of eight digits that are days (yyyymmdd) are as many as their
  // other values: read as numbers, the tie decided so (daysAsNumbersReason; the example is
  // daysAsNumbersPart).
  std::vector<MarkedNumbers> daysAsNumbers;
  // Columns without a value in the sample, whose type was guessed from the lines after it.
  struct ColumnTypedAfterSample {
    int16_t column = 0;
    std::string name;
    int16_t type = kNumericType;  // the type it was read as
    int32_t sampleDataLines = 0;  // the data lines of the sample
    int32_t firstValueLine = 0;   // the line its values begin on; 0 = the file has none
  };
  std::vector<ColumnTypedAfterSample> typedAfterSample;
  // Each Date column read: how its dates were read, and the texts that gave no date (stored as
  // missing) or a date and a time of day other than midnight (the time dropped; a midnight loses
  // nothing and is not counted), the first as the file writes it.
  struct DateColumn {
    int16_t column = 0;  // the variable, 1-based
    SampleDateReading reading;
    int32_t noDates = 0;
    int32_t firstNoDate = 0;
    std::string firstNoDateText{};
    int32_t times = 0;
    int32_t firstTime = 0;
    std::string firstTimeText{};
  };
  std::vector<DateColumn> dates;  // in the order of the chosen variables
  // The columns read as text although their sample looks like dates, with the first text so.
  struct UnreadDates {
    int16_t column = 0;
    UnreadDateText first;
  };
  std::vector<UnreadDates> unreadDates;
  // The file's length when the build opened it and when it had read it, where they or its time
  // differ: another program wrote it meanwhile, and the build was refused (FileChanged).
  bool fileChanged = false;
  uint64_t bytesWhenOpened = 0;
  uint64_t bytesWhenRead = 0;
  // The first byte that no text holds, where the build met one: the file is no text, and the
  // build was refused (NotText).
  std::optional<TextFault> notText;
  // Single values read otherwise than they stand: NA's kin, infinities, numbers too near zero,
  // characters read as "?", records without a value, and columns of numbers in a notation not
  // read.
  ValueNotes values;
};
// The notes of the build in progress, or of the last one read; the build resets them when it
// starts and alone adds to them.
const ImportReadNotes& importReadNotes();
// The notes of a build given up once the whole file read it otherwise (line 1 a record, not the
// names the sample showed) and refused before it was made again: forgotten, since they say what
// only the sample's reading held.
void forgetImportReadNotes();
// One sentence per note, without a leading blank, in the order above; none when all was read
// as it stands. `variables` is the header's field count, names from gVariableNames.
std::vector<std::string> importReadNoteLines(const ImportReadNotes& notes, int16_t variables);
// The sentence of `lines` lines with more fields than the `variables` columns (the first being
// `first`): the header's, the row names' and the header's where `rowNames`, or the first record's
// where the file has no line of names. W4 says it as the file opens, as the build does.
std::string longLinesNoteLine(int32_t lines, int32_t first, int16_t variables, bool rowNames, bool firstIsRecord);
// Its words for a bar: " 2 long lines: extra fields ignored".
std::string longLinesSummary(int32_t lines);
// The notes in a few words for W56's message bar (leading blank), "" when there are none; the
// header's notes lead: a first line read as a record or as years, the row names, the names made, the first three of
// them named (" 2 columns named "Column 1", "Rain (2)"; 1 invalid number").
std::string importReadNotesSummary(const ImportReadNotes& notes);
// The same as parts, which a narrow bar fits: a name in them shortened, the last parts left to the tip.
std::vector<MessagePart> importReadNotesParts(const ImportReadNotes& notes);

// Lines one field longer than the header whose first field repeats (so no row names): the
// sentence of the build and of a refusal.
std::string longerLinesNoteLine(const RepeatedFirstField& first, int16_t headerFields);
// The delimiter taken when the lines hold others too, said by the build and by W4: the sentence,
// and the few words of a bar (" Split at Comma, not Pipe").
std::string otherDelimitersNoteLine(int16_t delimiterChoice, const std::vector<int16_t>& others);
std::string otherDelimitersSummary(int16_t delimiterChoice, const std::vector<int16_t>& others);
// A line 1 "sep=;" that names the delimiter, said by the build, W4 and the tool: the sentence,
// and the few words of a bar (" Line 1 "sep=;": names on line 2"); `names`: line 2 is the names,
// not the first record.
// `headerLine`: the line the names are read from, 2 unless comment lines lie between.
std::string namedDelimiterNoteLine(int16_t named, int16_t delimiterChoice, bool names = true, int32_t headerLine = 2);
std::string namedDelimiterSummary(int16_t named, bool names = true, int32_t headerLine = 2);
// Comment lines above the names (commentLinesAboveNames), skipped, said by the build, W3, the tool
// and a refusal: the sentence, with the first as the file writes it, and the few words of a bar
// (" 1 comment line skipped: names on line 2"); `names`: the line below them is the names, not
// the first record (" 1 comment line skipped: no header", the sentence naming no line of names).
// `namesBelow`: skipped for the line of names below them (LinesAboveNames), though one may split
// as it does, the file's first lines showing names there; `counts`: a line of counts among them
// (" 1 line of counts skipped: names on line 2"); `numbers`: those names are numbers that head
// the columns (firstLineNumbersAsNames); `titles`: a title among them (" 1 title line skipped:
// names on line 2"), or a line of empty cells.
// `countsRecords`: the last of them counts the records below it and their columns, as
// scikit-learn's data files begin, the line below it the first record.
std::string commentLinesNoteLine(int32_t comments, int32_t headerLine, const std::string& first, bool names = true,
                                 bool namesBelow = false, bool counts = false, bool numbers = false,
                                 bool titles = false, bool countsRecords = false);
std::string commentLinesSummary(int32_t comments, int32_t headerLine, bool names = true, bool counts = false,
                                bool titles = false);
// Lines of names above the line of names, joined with its names column by column, as pandas
// writes a frame's columns of two levels: the sentence, naming the first names made, and the few
// words of a bar (" 2 lines of names joined: names on line 3"); `names`: the line below them is
// the names, not the first record.
std::string nameLinesNoteLine(int32_t nameLines, int32_t headerLine, const std::vector<std::string>& joined,
                              bool names = true);
std::string nameLinesSummary(int32_t nameLines, int32_t headerLine, bool names = true);
// A line of names numpy's savetxt wrote, "# c0,c1,c2": the "#" and blanks before the first name
// left out of it (commentMarkBeforeName), said with the name read, and (`judged`: line 1 left to
// the judgement) with the box that reads it as a record.
std::string commentMarkNoteLine(int32_t headerLine, const std::string& name, bool judged);
// A line of names shorter than every record below it (fieldsOfRecordsWiderThanTheHeader): its
// `named` names head the first columns of the records' `columns`, the rest made.
std::string widerRecordsNoteLine(int32_t headerLine, int16_t named, int16_t columns);
// The note of a file without names whose every line holds one comma between digits alone, split
// there into two columns of whole numbers, with the way to read each line whole; and its words
// for a bar (" Split at the "," of "7,4": Semicolon reads it whole").
std::string commaBetweenDigitsNoteLine(int32_t line, const std::string& text);
MessagePart commaBetweenDigitsPart(const std::string& text);
MessagePart commentMarkPart(const std::string& name);
// What W3's and W4's bars say of the lines above the line of names, from the file's reading
// alone: the comment lines or counts skipped, else numpy's "# " left out of the first name; both
// texts empty where it skipped nothing. Whether the line below them names the columns or is the
// first record is the reading's one judgement of it (FileReading::noNames), which the build's
// notes say too, so that no bar says "names on line 2" where another says "Line 2, a record".
struct LinesAboveNamesNote {
  std::string summary;  // the bar's few words (" 1 comment line skipped: no header")
  std::string tip;      // the sentence, for the bar's tip
};
LinesAboveNamesNote linesAboveNamesNote(const FileReading& reading);
// A file whose quoted fields write a quote as \" (backslashQuotesOfLines), said once by the build,
// W4 and the tool: the sentence, and the few words of a bar, the first such field in them.
std::string backslashQuotesNoteLine(const BackslashQuotes& quotes);
MessagePart backslashQuotesPart(const BackslashQuotes& quotes);

// Why a build has no measure, one sentence a line, for the tip of W56's refusal and the
// make-cube tool: for a file of columns aligned by blanks, which was read as one text column,
// that reason alone; else what the file's reading says (readingRefusalLines), the types of the
// columns chosen, a few of each named, and the first line of the sample that ends inside a quote
// it opened (its fields after the quote read as one).
std::vector<std::string> noMeasuresNoteLines();
// What the file's reading says that a refusal before the build (no measure) would leave unsaid,
// as the build says it: the delimiter taken where the lines hold others, and the columns whose
// fields hold a zero byte, read as "?" (a column of numbers so becomes text). For W4's and W56's
// tips and the make-cube tool.
std::vector<std::string> readingRefusalLines();
// Where every field of the file stands in double quotes and Remove Quotes is off (its reading's
// everyFieldQuoted), that ticking it reads them without: the bar's words for W3, which holds the
// box, and the sentence for its tip, W4's and W56's tips and the make-cube tool; "" otherwise.
extern const char* const kEveryFieldQuotedMessage;
std::string everyFieldQuotedNoteLine();
// The names and texts kept in their double quotes as Remove Quotes is off (R's write.csv quotes
// every name and text), the first name so kept named: the bar's words and the one sentence that
// W3's, W4's and W56's tips and the make-cube tool say.
extern const char* const kQuotesKeptMessage;
std::string quotesKeptNoteLine(const KeptQuotes& first);

// The longest label a cube holds, in bytes of its code page: a longer field of a dimension
// stops the build with a message that names the file, the line and the column.
constexpr size_t kMaxLabelBytes = 65535;
// The longest line the build reads, in bytes: room for every variable a header may name
// holding the longest label, with its quotes and delimiter. No more of a line is read: a longer
// one stops the build with a message that names the file and the line, so that a file whose line
// never ends costs no more than this.
constexpr size_t kMaxDataLineBytes = size_t(kMaxSampleFields) * (kMaxLabelBytes + 3);

// Counts D and M from the choice rows and fills the per-dimension and per-measure lists.
void m006BuildDimenMeasArrays();
// Resets the counts and the working arrays of a fresh build.
void m006InitCreateCube();
// Reads the text file of gTextFilePath from its start, or, with gBuildResuming 1, continues a
// paused build: a line read when the stop limit was reached is converted first. A limit stops
// reading once; a resumed build reads on until the end, Pause, or a new limit the user enters.
BuildReadResult m006ConstructCube();
// The progress text of N records (" 12,345 data records processed"), handed to the hook.
std::string recordsProcessedText(int32_t records);
void m006ShowRecordsProcessed();

// Closes the text file of a paused build and drops what was read (W56's Cancel).
// After a build whose file reading was of the sample (the make-cube road, sampleReadingFor): the
// reading completed by what the build's lines showed. True when its decisions are those the build
// was made by, the notes of the reading made again from it; false when the build must be made
// again, by the completed reading, or where the lines decided another encoding than the sample's
// that reads some of them otherwise, by the sample read again in it and a reading of the whole
// file (sampleReadAgainInFileEncoding).
bool m006CompleteFileReading();
// Where the file's reading decided another encoding than its sample was read by: the sample read
// again in it, its variables named again, and the readings forgotten, so that the next is of the
// whole file in it. False where the sample's was the file's.
bool sampleReadAgainInFileEncoding();
void m006AbandonBuild();

// Hands the records read so far to the cube builder: closes the text file, trims the import
// arrays to N records and V values, refuses a build without records, without dimensions or
// whose dimensions received no value (status 1 and the message; nothing changes), else runs
// the file switch, m007BuildCCC, and releases the large import arrays (status 0). Writes no
// file: the caller writes gCube.
void m006BuildCube(int16_t& status, std::string& message);

// The entry of W56's stop-limit box: a number clamped to 1,000..25,000,000 and rounded half to
// even, or 0 (no limit) for anything else.
int32_t stopLimitFromEntry(const std::string& entry);
