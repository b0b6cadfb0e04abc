#pragma once
// The reading of a text file: how its lines split, how each column writes its numbers and dates,
// each column's type, and what had to be assumed. It is decided in one place, from one read of
// the whole file, and handed on as a value: W3's grid and W4's checks show it, the build and the
// make-cube tool read the file by it. A guess made from part of the file reads the rest of it
// otherwise than it is written (a date on line 1,002 that proves the day comes first, a column
// whose values begin late), so every column's evidence is gathered over every line.
//
// The delimiter comes first, from the sample's lines (it decides what a column is); everything
// else from the whole file split by it. Reading the file costs one pass over it: each field is
// classified by its shape (which number conventions read it, which date orders) and only counts
// and first examples are kept, so the pass holds no more memory for a file of gigabytes than for
// one of a few lines, and reports its progress and can be stopped.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/date_order.h"
#include "import/line_one.h"
#include "import/missing_marks.h"
#include "import/text_bytes.h"
#include "import/text_sample.h"
#include "import/value_notes.h"
#include "shell/std_date.h"

// ---- The delimiter -----------------------------------------------------------------------

// The choices in the order that breaks a tie: Tab, Pipe, Semicolon, Comma.
struct DelimiterGuess {
  int16_t choice = 0;                  // 0 Comma, 1 Semicolon, 2 Tab, 3 Pipe
  std::vector<int16_t> present;        // the delimiters that split the header outside quotes, in that order
};
// The delimiter that splits the header (lines[0]) and the data lines alike into more than one
// field: a candidate counts when it splits the header so and more than half of the non-empty
// data lines too; among those, the one that gives most data lines the header's count of fields
// (or one more, as R writes row names) wins, the order above breaking ties. A delimiter inside
// double quotes never counts. Without any such candidate the first in that order that splits the
// header is taken, else Comma. The header and the data lines are records at each candidate
// (joinRecords): a quoted text over lines, line 1's included, counts as one field. Each candidate
// reads quotes as the lines show them split at it (backslashQuotesOfLines). A header that no mark
// splits over one column of decimal commas takes Semicolon (linesAreOneColumnOfDecimalCommas).
DelimiterGuess guessDelimiterOfLines(const std::vector<std::string>& lines);
// The fields a line splits into at `delimiter` counted outside double quotes, wherever they open:
// a "|" inside "Pr(>|t|)" is inside quotes whichever delimiter the line is cut at. Where the file
// writes a quote inside quotes as \" (`escape`), that one closes none: R's "said \"red, blue\""
// holds its comma.
size_t fieldsOutsideQuotes(std::string_view line, char delimiter, QuoteEscape escape = QuoteEscape::Doubled);
// Whether lines (the header first) are one column of numbers written with a decimal comma: a
// header of one name, whose lines hold no comma outside quotes but one that is a number's decimal
// mark ("weight" over 7,4 and 9,20212765957447), one line at least, and not R's row names 1, 2,
// 3, ... before a whole number on every line. guessDelimiterOfLines takes ";" for them, a mark
// they do not hold, so that every comma stays in its number.
bool linesAreOneColumnOfDecimalCommas(const std::vector<std::string>& lines);
// The same judgement of the sample's lines, where they are split at ";" or tab and no line
// "sep=;" names the delimiter: what W3 says of them.
bool sampleIsOneColumnOfDecimalCommas();

// ---- How a column writes its numbers --------------------------------------------------------

// The marks a column's numbers are read with: the decimal mark, and the mark between groups of
// three digits (0: none). A grouped number has a first group of one to three digits, then groups
// of exactly three: "1,234,567", "1,234.50", "1.234,5"; or, as India groups them by "," or ".",
// a first group of one or two, then groups of two, the last of three: "1,39,60,000",
// "-1,23,45,678.9". A grouping ' ' stands for any blank a
// writer groups with beside a decimal comma, as French saves write "-32 204,65": a space, a
// no-break space, a narrow no-break or a thin space (in memory as UTF-8, or as the code a line
// keeps for a character Windows-1252 lacks, "<U+202F>").
struct NumberMarks {
  char decimal = '.';
  char grouping = 0;
  bool operator==(const NumberMarks&) const = default;
};
constexpr char kBlankGrouping = ' ';
// The length of the grouping mark `grouping` at `i` of `t`, 0 for none there.
size_t groupingMarkAt(std::string_view t, size_t i, char grouping);
// `t` without its grouping marks, into `out` (the digits a grouped number's value is read from).
void ungroupedNumberText(std::string_view t, char grouping, std::string& out);
// The number test and the conversion with a column's marks (parseImportDouble without grouping).
bool isNumberWithMarks(std::string_view text, NumberMarks marks);
std::optional<double> parseNumberWithMarks(std::string_view text, NumberMarks marks);
// The texts a column's guess passes over, counting neither for nor against a type or a date
// order: empty ones, the missing-number texts (NA, NaN, N/A, NULL, #N/A) and "." and "-" alone,
// which Stata, SAS and spreadsheets write for a missing value.
bool countsNeitherWay(std::string_view text);

// ---- The reading of a column --------------------------------------------------------------

struct ColumnReading {
  int16_t type = 0;  // 0 Numeric, 1 Date, 2 Character: the guess
  int32_t texts = 0;  // the texts that counted (countsNeitherWay aside)

  // Numbers: the marks read, and when they are not the plain point or the file decided them, the
  // first text read so and the number it became ("1,000" read as 1000).
  NumberMarks marks;
  std::string marksText;
  int32_t marksLine = 0;
  std::string marksValue;
  // Set when the marks were chosen by the file's marks: the column's numbers read as many with
  // "," as the decimal mark as with "." ("1,000", "1.500" beside "990"). Said then even where
  // the marks are the plain point ("1.500" read as 1.5).
  bool marksByFile = false;
  // The file's one column, named by line 1 alone, whose numbers' "," are their decimal marks
  // (FileReading::oneColumnOfDecimalCommas): its note of marks says so.
  bool oneNamedColumn = false;
  // Its numbers grouped as India groups them, twos before the last three ("1,39,60,000"), the
  // first of them being marksText.
  bool indianGroups = false;
  // The marks its numbers in double quotes read with once Remove Quotes drops the quotes: the
  // way that would read most of its numbers, quoted and not ("26,5" among bare whole numbers
  // reads with ","). Its own marks where it writes no number in quotes.
  NumberMarks unquotedMarks;
  // Numbers the column's marks do not read (a "1.5" among decimal commas): stored as invalid,
  // said with the first of them and its line.
  int32_t strays = 0;
  std::string strayText;
  int32_t strayLine = 0;

  // Dates: the order judged, the sign that decided it and the signs it was judged from (the
  // user's say is weighed with them where it is asked: dateOrderJudgement), and its evidence
  // over every text of the column.
  DateOrder dateOrder = DateOrder::MonthFirst;
  DateOrderSign dateOrderSign = DateOrderSign::Unproved;
  DateOrderSigns dateSigns;
  std::string dayFirstText;  // the first text that reads only day first
  int32_t dayFirstLine = 0;
  int32_t dayFirstOnly = 0;    // texts that read only day first
  int32_t monthFirstOnly = 0;  // texts that read only month first, the first of them
  std::string monthFirstText;
  int32_t monthFirstLine = 0;
  // Every date that tells the orders apart reads either way: read month first.
  bool everyDateEitherWay = false;
  std::string eitherWayText;  // the first such text, and the day it was read as
  std::string eitherWayDate;  // "2 January 1959"
  // Read year first (yy/m/d), the dates that read only so, the first of them and its line.
  int32_t yearFirstOnly = 0;
  std::string yearFirstText;
  int32_t yearFirstLine = 0;
  // Every date reading year first and day first alike, none only one way (19/01/31, 20/10/29):
  // the first such date and its line, said with the reading taken and the other; "" otherwise.
  // The values its first and its last numbers take decide the order: a column's years are few
  // and its days spread over the month (yearFirstBySpread).
  std::string yearFirstTooText;
  int32_t yearFirstTooLine = 0;
  int32_t firstNumberValues = 0;
  int32_t middleNumberValues = 0;
  int32_t lastNumberValues = 0;
  int32_t twoDigitYears = 0;  // dates read whose year has two digits
  std::string twoDigitText;
  int32_t twoDigitLine = 0;
  int32_t twoDigitYear = 0;  // the year the first became
  int32_t twoDigitEarliest = 0;  // the earliest and the latest year they became
  int32_t twoDigitLatest = 0;
  // Most of its texts are numbers of eight digits that are days written yyyymmdd ("20190131"),
  // which make it a column of dates: how many, and the first. 0 where they are not most.
  int32_t standardDates = 0;
  std::string standardDateText;
  int32_t standardDateLine = 0;
  // Such days are as many as the column's other texts, numbers among them: read as numbers, the
  // tie decided so and said, how many, the first being standardDateText. 0 otherwise.
  int32_t daysAsManyAsNumbers = 0;
  // Its fields that hold a zero byte, read as "?", and the first one's line.
  int32_t zeroBytes = 0;
  int32_t firstZeroByteLine = 0;
  // Its fields with characters a cube has no byte for, each kept as its code, and the first as
  // the file writes it: what W4 counts, as the build counts a text dimension's (a reading of the
  // make-cube road counts its sample's; the build counts its own).
  int32_t codedTexts = 0;
  std::string firstCodedText;
  int32_t firstCodedLine = 0;

  // Its fields with blanks at their ends that became one label with a text written otherwise (the
  // blanks are cut): what W4 says of a Character column, as the build says it of a dimension.
  std::optional<TextsMadeOne> textsMadeOne;

  // Its fields NA written without quotes and the first one's line, and what the build makes of
  // them (bareNaReading): what W4 says of a Character column, as the build says it of a dimension.
  int32_t bareNa = 0;
  int32_t firstBareNaLine = 0;
  BareNaReading bareNaAs = BareNaReading::Value;
  // Its fields "NA" in double quotes, the first as read and its line: in a column of texts
  // without a bare NA, missing where the file's number columns write a quoted "NA" too
  // (FileReading::quotedNaInNumbers), else the value "NA"; said either way (quotedNaNoteLine).
  int32_t quotedNa = 0;
  std::string firstQuotedNaText;
  int32_t firstQuotedNaLine = 0;
  // Its fields NULL written without quotes, whether the build stores them as missing or keeps them
  // as the value "NULL" (bareNullIsMissing), and its fields \N so written, each with the first
  // one's line.
  int32_t bareNull = 0;
  int32_t firstBareNullLine = 0;
  bool bareNullMissing = false;
  int32_t backslashN = 0;
  int32_t firstBackslashNLine = 0;
  // Its fields written without quotes as the file's number or date columns write a missing value
  // ("null", "NaN"; NA and NULL aside, read by their own rules), the first and its line: what the
  // build stores as missing in a text column, said.
  int32_t fileMarks = 0;
  std::string firstFileMarkText;
  int32_t firstFileMarkLine = 0;

  int32_t firstValueLine = 0;  // the file line of the first text that counted; 0 = none

  // A short mark of punctuation alone ("?", "*") that the column writes more than once and no
  // other such mark: its missing numbers, as UCI's files write them. Set aside by the type guess
  // and stored as missing, said; "" for none.
  std::string missingMark;
  // The texts that counted neither way (NA and its kin, "." and "-"), each once, in the order met:
  // the column's marks for a missing value where it is read as numbers or dates.
  std::vector<std::string> missingTexts;
  // A text column's bare fields written as a writer's mark for a missing value that no number
  // column writes (null, NaN, None, n/a), and "-" among "+" and "-" where one does: each with how
  // many, the first, and the sign that decided it (missingSignOf), as the build says them.
  struct WriterMarks {
    ValueCount marks;
    MissingSign sign = MissingSign::None;
  };
  std::vector<WriterMarks> writerMarks;

  // Its texts taken as numbers, over the whole file (what W4 says, as the build will): those that
  // are no number read with its marks (a word, a date, "12abc"), the first text that is no number
  // in any way; and NA and its kin, with the first of them.
  int32_t notNumbers = 0;
  std::string firstNotNumberText;
  int32_t firstNotNumberLine = 0;
  // The first of its texts in double quotes, kept with them while Remove Quotes is off, as the
  // file writes it, and its line; 0 for none.
  std::string firstQuotedText;
  int32_t firstQuotedLine = 0;
  int32_t neither = 0;
  std::string firstNeitherText;
  int32_t firstNeitherLine = 0;
  // Its texts taken as dates in its date order, over the whole file: those that are no date so (a
  // word, a number, a typed 2/13/2011 among day-first dates), and the first of them. NA and its
  // kin are `neither` above.
  int32_t noDates = 0;
  std::string firstNoDateText;
  int32_t firstNoDateLine = 0;
  // So in each order (DateOrder's index), for an order the user chooses.
  int32_t noDatesIn[3] = {0, 0, 0};
  std::string firstNoDateTextIn[3];
  int32_t firstNoDateLineIn[3] = {0, 0, 0};

  // Read as text, most of its texts being numbers or dates in a notation not read (12.5%, $1.50),
  // or looking like dates of a form not read (31.12.2019): the first such text of the file. Said
  // by W4 and the build when the column is typed Character (not Date, for the dates); they
  // change no value read, only what is said.
  std::optional<UnreadNumberText> unreadNumbers;
  std::optional<UnreadDateText> unreadDates;
};

struct PlainDecimalDigits;
struct ReadingEvidence;  // what the lines of a file showed of each column: counts and first examples
struct ReadingEvidenceDeleter {
  void operator()(ReadingEvidence* evidence) const;
};
using ReadingEvidencePtr = std::unique_ptr<ReadingEvidence, ReadingEvidenceDeleter>;

struct FileReading {
  std::string path;
  int16_t delimiterChoice = 0;
  bool removeQuotes = false;
  LineOneChoice lineOneChoice = LineOneChoice::Judged;  // the user's say over line 1, asked of
  // the judgement of line 1 (firstLine, noNames) before anything else
  // The user's say over the missing marks: given, a listed field was read as an empty one, and
  // every other text as a value (no column's own mark, no NA or NULL rule); kept with the readings
  // of the file, so that W3's list, W4 and the build read by one list.
  MissingMarksChoice missingChoice;
  // The mark its number and date columns write for a missing value and never NA (NULL, \N;
  // fileMarkOfNumbers), "" for none: missing in its text columns too, and NA a text there.
  std::string fileMark;
  // The file's decimal mark, decided once by its columns of numbers or its delimiter; a number
  // grouped by the other mark is written in the file's marks ("1.234,5" where it is ",").
  char decimal = '.';
  std::vector<int16_t> otherDelimiters;  // found in the lines, not taken (guessDelimiterOfLines)
  // A header of one name over lines whose every comma is a number's decimal mark, split at ";" or
  // tab, which they do not hold (linesAreOneColumnOfDecimalCommas): one column of decimal commas.
  bool oneColumnOfDecimalCommas = false;
  // A comma file every line of whose sample holds one comma, between digits alone ("7,4" over
  // "9,2021"), as a decimal comma is written in a column of numbers without a name: its first
  // such line and text, said where line 1 is a record (the lines split into two whole numbers).
  int32_t commaBetweenDigitsLine = 0;
  std::string commaBetweenDigitsText;
  // The delimiter line 1 names ("sep=;", delimiterNamedByLine), -1 for none; the header is then
  // line 2, and line 1 no line of the file's columns.
  int16_t namedDelimiter = -1;
  // Comment lines above the names (commentLinesAboveNames), below such a line: skipped, the header
  // being the line below them; the first of them as the file writes it, trimmed.
  int32_t commentLines = 0;
  std::string commentText;
  bool commentsAboveNames = false;  // skipped for the line of names below them (LinesAboveNames)
  bool countsAboveNames = false;    // a line of counts among them
  bool countsOfRecords = false;     // the last of them counts the records below (countsOfRecordsBelow)
  bool titlesAboveNames = false;    // a title among them (mayBeTitleLine)
  // The last of them hold names of the columns too, joined with the line's (LinesAboveNames::nameLines).
  int32_t nameLines = 0;
  // The first name where the line of names writes "# " before it (commentMarkBeforeName), which is
  // no part of it: "c0" of "# c0,c1,c2". Empty for none.
  std::string nameAfterCommentMark;
  int32_t headerLine = 1;
  // Its quoted fields write a quote inside them as \" (R's write.table): decided from all the
  // lines read (BackslashQuotesEvidence), the field shown in the program's text. The lines were
  // split by `splitBy`: the decision of a reading of the whole file made before, else that of its
  // first lines (the sample's); where all its lines decide otherwise, the file is read again by
  // their decision (readWholeFile), and a reading of the sample alone is built again so.
  BackslashQuotes backslashQuotes;
  QuoteEscape splitBy = QuoteEscape::Doubled;
  bool splitAsDecided() const { return splitBy == backslashQuotes.escape(); }
  // Read with Remove Quotes off, every field of the file, its line of names' too, stands in double
  // quotes (an empty one aside): each keeps them, and no number or date is read. Said, with the
  // box that reads them without.
  bool everyFieldQuoted = false;
  // Read with Remove Quotes off, the first name the line of names writes in double quotes, as
  // R's write.csv quotes every name and text: the names and texts so written keep their quotes.
  // Noted as the line of names is read.
  KeptQuotes firstQuotedName;
  // What keeps its double quotes, Remove Quotes being off, said with the way to drop them: the
  // first quoted name where that line is the names, else the first text of a Character column
  // written in quotes (a file quoting only the texts that need it, its names bare). None where
  // every field is quoted, which everyFieldQuoted says.
  KeptQuotes keptQuotes() const;
  bool quotesKept() const { return keptQuotes().column > 0; }
  // The header line's fields, trimmed, and the rule's judgement of them by the columns the other
  // lines read (firstLineReading). Where it reads as a record, the file has no line of names:
  // that line is its first record, counted in every column's reading, and its columns are named
  // "Column 1" on, on every road alike.
  std::vector<std::string> headerFields;
  std::vector<uint8_t> headerQuoted;  // one flag a header field, 1 where written in double quotes
  FirstLineReading firstLine;
  bool noNames = false;
  // The names that blocks of names bring and line 1 lacks (name_blocks.h), in the order of the
  // file: the columns after line 1's, each named so.
  std::vector<std::string> blockNames;
  std::vector<ColumnReading> columns;    // one per variable, column 1 first
  // Data lines with more fields than the columns (the header's, the row names' column with
  // them, or the first record's), whose extra fields the build ignores, and the first of them.
  int32_t longLines = 0;
  int32_t firstLongLine = 0;
  // A column read as numbers writes "NA" in double quotes: the file's mark for a missing value,
  // in its text columns too.
  bool quotedNaInNumbers = false;
  int32_t lines = 0;                     // lines read, the header included
  bool stopped = false;                  // stopped before the end: decided on `lines` lines
  uint64_t fileBytes = 0;
  int64_t modified = 0;                  // the file's length and time when read: a later change reads it again
  // The file is no text: its first byte that no text holds (text_bytes.h). The reading stopped
  // there, and the file is refused.
  std::optional<TextFault> notText;
  // The encoding its lines beyond ASCII were read by, and what all of them decide (the file's
  // encoding: EncodingTally). They differ only where the reading began from the sample's answer
  // and the lines after it decided otherwise.
  FileEncoding readAs = FileEncoding::Utf8;
  EncodingTally encoding;
  // Read as its lines decide: the encoding is theirs, or no line reads otherwise by the other.
  bool readAsItsEncoding() const;
  // Read to the end of the sample only, the build to gather the rest (completeSampleReading):
  // what the sample's lines showed, kept for that.
  bool sampleOnly = false;
  std::shared_ptr<const ReadingEvidence> sampleEvidence;
  // The column's reading; a plain one for a column the file has none of.
  const ColumnReading& column(int16_t variable) const;
};

// Progress of the read: called now and then with the bytes read and the file's length; true
// stops the read (the reading is then of the lines read so far, and says so).
using ReadingProgress = std::function<bool(uint64_t done, uint64_t total)>;

// Reads the whole file split by `delimiterChoice`, `columns` columns (fields past them are not
// looked at), line 1's (its row names' and those of records wider than it among them): the
// columns of names its blocks of names add come after them (FileReading::blockNames). A file that cannot be read gives what was read. Its lines beyond ASCII are read by
// `encoding`, and where all its lines decide another encoding that reads some of them otherwise,
// the file is read once more by that one (rare: a file whose sample tells otherwise than the rest).
// Where all its lines show that it writes a quote inside quotes otherwise than its first lines
// do, it is read again by their decision too; `knownQuotes`, the decision of a reading of all its
// lines made before, saves that.
FileReading readWholeFile(const std::string& path, int16_t delimiterChoice, bool removeQuotes, LineOneChoice lineOne,
                          int16_t columns,
                          const ReadingProgress& progress = {}, FileEncoding encoding = FileEncoding::Utf8,
                          const std::optional<BackslashQuotes>& knownQuotes = std::nullopt,
                          const MissingMarksChoice& missing = {});

// The reading of the file the import works on, for the current delimiter and quote choice: read
// once (readWholeFile), and again only when the file changed or a delimiter, quote choice or
// column count is asked for that was not read yet (a count of variables may hold the names a
// kept reading's blocks of names added); every reading of the file is kept until
// another file is read, so that W3's clicks back and forth and W4's refreshes cost no read.
const FileReading& currentFileReading();
// `missing`, the user's say over the missing marks; null for the one the readings of the file
// hold (judged for a file not read yet).
const FileReading& fileReadingFor(const std::string& path, int16_t delimiterChoice, bool removeQuotes,
                                  LineOneChoice lineOne, int16_t columns, const MissingMarksChoice* missing = nullptr);
// The readings made at a list of missing marks the user gave are forgotten: the marks are judged
// again (another file chosen, or the same one again).
void forgetGivenMissingMarks();
// The user's say over the missing marks that the readings of `path` hold; judged for another file.
MissingMarksChoice heldMissingMarks(const std::string& path);
// The marks a missing value is written with in the file, as its reading judged them: its number
// and date columns' NA and kin and own marks, and its text columns' marks read as missing. What W3's
// box shows until the user says otherwise.
std::vector<std::string> judgedMissingMarks(const FileReading& reading);
// A file of at least this many bytes is read under the window that shows the progress, where
// Esc stops the read: the program installs gRunLongFileRead, which shows the Processing window
// and runs the read in it (without it, the tool and the tests, the read runs as it is). The read
// writes its megabytes into the window's panels through the processing progress calls.
constexpr uint64_t kLongFileReadBytes = uint64_t(16) << 20;
extern void (*gRunLongFileRead)(const std::function<void()>& read);
// Forgets the readings, so that the next asks the file again.
void forgetFileReadings();
// The encoding of the file as a kept reading of all its lines decided it, while the file is as it
// was read; nothing without one.
std::optional<FileEncoding> knownFileEncoding(const std::string& path);
// Whether the file writes a quote inside quotes as \", as a kept reading of all its lines at that
// delimiter decided it, while the file is as it was read; nothing without one.
std::optional<BackslashQuotes> knownBackslashQuotes(const std::string& path, int16_t delimiterChoice);
// The names that blocks of names bring (FileReading::blockNames), where a reading of the file made
// with these choices holds them; none otherwise.
std::vector<std::string> knownBlockNames(const std::string& path, int16_t delimiterChoice, bool removeQuotes,
                                         LineOneChoice lineOne);

// The make-cube road reads a file once. Its reading is of the sample's lines
// (sampleReadingFor), and the build, which reads every line anyway, gathers the evidence of the
// lines after the sample (laterLinesEvidence, noteLaterLine, addLaterLines); the reading is then
// completed as if read whole (completeSampleReading). Where its decisions came out otherwise
// than the sample's (sameDecisions: a column's type, marks or date order, whether line 1 is a
// record), the build is made again by the completed reading.
const FileReading& sampleReadingFor(const std::string& path, int16_t delimiterChoice, bool removeQuotes,
                                    LineOneChoice lineOne, int16_t columns, const MissingMarksChoice& missing = {});
ReadingEvidencePtr laterLinesEvidence(int16_t columns, const LineOneEvidence& lineOne);
// A data line's fields (as the build splits it, blanks cut at their ends, before its dates are
// normalised), line `line`, with one flag a field where written in double quotes
// (splitDelimitedLine's `quoted`, empty for a line without a quote): those of `columns`
// (0-based). The build notes the others' texts itself as it reads them (noteLaterText,
// noteLaterYearFirstDate, noteLaterPlainDecimal).
void noteLaterLine(ReadingEvidence& evidence, const std::vector<std::string_view>& fields,
                   const std::vector<uint8_t>& quoted, const std::vector<int16_t>& columns, int32_t line);
void noteLaterText(ReadingEvidence& evidence, size_t column, std::string_view text, int32_t line);
// What a batch's block of later lines shows of how the file writes a quote (LineBlock).
void noteLaterBackslashQuotes(ReadingEvidence& evidence, const BackslashQuotesEvidence& lines);
// A line beyond ASCII, as the file writes it, for the file's encoding.
void noteLaterLineBytes(ReadingEvidence& evidence, std::string_view bytes, int32_t line, char delimiter,
                        bool removeQuotes, QuoteEscape escape);
// A yyyy-mm-dd date of a day that exists, read so by the build (readYearFirstDigits): noted as
// noteLaterText notes it.
void noteLaterYearFirstDate(ReadingEvidence& evidence, size_t column, std::string_view text, int32_t line);
// A text that the build read as a plain decimal with "." as its mark (readPlainDecimal): noted as
// noteLaterText notes it, from the digits the build counted, without a second pass over it.
void noteLaterPlainDecimal(ReadingEvidence& evidence, size_t column, std::string_view text,
                           const PlainDecimalDigits& written, int32_t line);

// The plain decimals of a column that the build counts as it reads them, in the column's evidence
// and added up with it: whole numbers, numbers with a point (of them, those whose point could
// group: one to three digits before it, exactly three after, no leading zero), the first of
// one with its line and the first with a point. What noteLaterPlainDecimal notes of a text of
// other than eight characters (eight may be a standard date, which it counts itself).
struct PlainDecimalCounts {
  int32_t wholes = 0;
  int32_t points = 0;
  int32_t pointsEither = 0;
  int32_t firstLine = 0;
  std::string first;
  std::string firstPoint;
  int32_t firstPointLine = 0;
};
// Column `column`'s counts (0-based), null past the evidence's columns. countPlainDecimal
// (variable_types.h, beside readPlainDecimal) counts a text.
PlainDecimalCounts* plainDecimalCountsOf(ReadingEvidence& evidence, size_t column);
// The evidence of lines after those of `evidence`, added.
void addLaterLines(ReadingEvidence& evidence, const ReadingEvidence& later);
// The reading in use completed by the evidence of the lines after its sample; `lines` is the
// file's count of lines.
const FileReading& completeSampleReading(const ReadingEvidence& later, int32_t lines);
bool sameDecisions(const FileReading& a, const FileReading& b);

// "2 January 1959": a yyyymmdd text in words, as the notes say a date.
std::string dateInWords(std::string_view standardDate);
