#pragma once
// The readings of single values that the build says beside its other notes, so that no value is
// read otherwise than it stands without a word: a column read as text although most of its texts
// are numbers or dates in a notation the import does not read (12.5%, $1.50, (1234), numbers in
// quotes), Numeric texts that are NA or one of its kin or a column's mark for a missing number,
// infinities, numbers nearer to zero than a single holds, measures made one value by single
// precision, records without a value, characters read as "?" or kept as their codes, lines that
// are not UTF-8. The build counts them (ImportReadNotes::values); W4 and the make-cube tool say
// them in the same words. Line 1's reading, a record or the names, is judged and said in
// line_one.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/missing_marks.h"

// "Inf", "-Inf", "+Inf", "Infinity" in any letter case, blanks aside: R and pandas write them.
// The type guess counts them as numbers; a cube holds no infinity, so the build stores them as
// invalid and says so.
bool isInfinityText(std::string_view text);
// A text that reads as a date: a standard one, or month first or day first as the import reads them.
bool readsAsImportDate(std::string_view text);

// ---- A message in parts ------------------------------------------------------------------

// One part of a bar's message: its words, and the name or text of the file in them (a column's
// name in quotes, a field as written), which alone a narrow bar may shorten, so that the count and
// what was done stay whole. `before` begins with a blank.
struct MessagePart {
  std::string before;
  std::string name;
  std::string after;
  std::string text() const { return before + name + after; }
};
// The parts joined as a bar shows them whole: " 2 short lines; 1 NA text".
std::string joinedMessage(const std::vector<MessagePart>& parts);

// ---- Numbers in a notation not read ------------------------------------------------------

// What a text that means a number or a date writes beside its digits, which the import does not
// read: each a bit, a text may hold several ("EUR 1 234,50-"). Found by one look at the text that
// sets aside whatever signs, separators, currency signs or codes stand around or between its
// digits, not by a list of whole notations.
enum UnreadNotation : uint16_t {
  kQuotedNotation = 1,          // a number or date in double quotes, Remove Quotes off
  kPercentNotation = 2,         // 12.5%
  kCurrencySignNotation = 4,    // $1.50, 1.50 €: any currency sign before or after
  kCurrencyCodeNotation = 8,    // EUR 12,50, 12.50 CHF
  kParenthesesNotation = 16,    // (1234), as accounts write a negative number
  kDashAsMinusNotation = 32,    // an en dash or the minus sign U+2212 in place of "-"
  kMinusAfterNotation = 64,     // 1234.00-, the sign after the number
  kBlankGroupsNotation = 128,   // 1 234,50: a blank, no-break or narrow no-break space between groups
  kApostropheGroupsNotation = 256,  // 1'234.50
  kUnevenGroupsNotation = 512,  // 1,234,56,789: groups of two and of three mixed, which no grouping writes
  kFortranExponentNotation = 1024,  // 1.5D+03
  kDecimalCommaNotation = 2048,  // 1,5 where "," is not the column's decimal mark
  kUtcOffsetNotation = 4096,     // a date and time with a UTC offset after the time
  // <0.5, >100, <=5, ~5: a comparison mark before the number, as a laboratory writes a value
  // below its limit of detection
  kComparisonNotation = 8192,
  kUnitNotation = 16384,         // 5 mg, 12.5kg, 3 mmol/L: a unit typed after the number
};
struct UnreadNumberText {
  std::string text;
  int32_t line = 0;  // its line in the file, the header being line 1
  uint16_t notations = 0;     // UnreadNotation bits
  std::string currencyCode;   // with kCurrencyCodeNotation: the code ("EUR")
  std::string comparison;     // with kComparisonNotation: the mark as written ("<", ">=", "~")
  std::string unit;           // with kUnitNotation: the unit ("mg")
  bool besidePoints = false;  // DecimalComma: other texts of the column write "." as the mark
  bool date = false;          // the text means a date, not a number
  // With kQuotedNotation: Remove Quotes reads every number of the column in quotes, their marks
  // being of one kind with the column's other numbers; false where some would stay no number.
  bool removeQuotesReads = true;
  // Not itself a number in quotes ("(1.234,50)", in quotes or not), beside numbers of the column
  // in double quotes that Remove Quotes reads: the advice is given for those.
  bool quotedBeside = false;
};
// The notations of a text (blanks aside) that means a number or a date but is not read as one,
// and whether it means a date: nothing for any other text, and for a number read as it stands.
// `commasAllowed`: the file's delimiter allows decimal commas, so that "1,5" in quotes is a
// number in quotes.
std::optional<UnreadNumberText> unreadNotationOf(std::string_view text, bool commasAllowed);
// A currency code a number is written beside: three capitals of a common currency, "EUR".
bool isCurrencyCode(std::string_view text);
// A column's texts seen so, over the whole file: those that count (empty ones and NA's kin
// aside), those read (numbers with "." as the decimal mark, infinities, dates in either order),
// whether one read writes ".", and those in a notation not read, with the first of them.
struct NotationCounts {
  int32_t counted = 0;  // a repeated missing mark ("?") aside
  int32_t read = 0;
  bool points = false;
  int32_t unread = 0;
  std::string firstText;  // the first unread, as the file writes it (blanks aside)
  int32_t firstLine = 0;
  // The first unread in a notation other than a decimal comma alone ("18 061,58 €" after "965,09").
  std::string otherText;
  int32_t otherLine = 0;
};
// The column's note: the first text in a notation not read, when most texts that count are
// numbers or dates read or in such a notation, and one at least is in such a notation; nothing
// otherwise, and nothing for decimal commas alone in a file that reads them (the column is text
// by the user's choice of delimiter). Where the first is such a decimal comma and a later text
// is in another notation, the later one is said: whichever value comes first, a column of numbers
// read as text is said.
std::optional<UnreadNumberText> unreadNumbersOfCounts(const NotationCounts& counts, bool commasAllowed);
// The note of a variable typed Character, from the reading of the whole file; nothing for
// another type.
std::optional<UnreadNumberText> unreadNumbersOf(int16_t variable);

// A column not read as dates whose texts look like dates (looksLikeDate), most of them: the
// first such text that the import does not read, and its line.
struct UnreadDateText {
  std::string text;
  int32_t line = 0;
};
// What the text is, in words ("is a number with its minus sign after it, which is not read"):
// the reason below, and why a Numeric column's text is no number (noNumberReason).
std::string unreadNotationWords(const UnreadNumberText& unread);
// The reason in words, for W4's tip and the build's note (with "tick Remove Quotes
// (--remove-quotes)" where that reads the column).
std::string unreadNumbersReason(const UnreadNumberText& unread);
// The build's note of a column so ("Price" (column 2): ...), and W4's bar for it.
std::string unreadNumbersNoteLine(int16_t variable, const UnreadNumberText& unread);
// W4's bar for such a column: " Read as text, not as numbers" (or "dates").
std::string unreadNumbersMessage(const UnreadNumberText& unread);

// ---- Counts of the build -------------------------------------------------------------------

// Values of one column read one way: how many, the first line and text.
struct ValueCount {
  int16_t column = 0;  // the variable, 1-based
  int32_t count = 0;
  int32_t firstLine = 0;
  int32_t lastLine = 0;  // the line counted last, so that a field read twice counts once
  std::string first;     // the first text so, trimmed
};
// The fields of `line` (0-based) that hold a tab the one splitting rule reads as a blank: any
// tab of a line not split at tabs, a tab inside double quotes of one that is. Fields as the rule
// cuts them, a delimiter inside quotes splitting none; none past the 32,768th, where no column lies.
void fieldsWithTabsAsBlanks(std::string_view line, char delimiter, std::vector<int16_t>& fields);
// The note of a text column's values with characters a cube has no byte for, kept as codes (the
// build's and W4's), and its few words for a bar (" 150 texts of "city" with characters kept as
// codes"): every field counted, over the whole file.
std::string codedTextsNoteLine(const ValueCount& texts, const std::string& quotedName);
MessagePart codedTextsPart(int32_t count, const std::string& quotedName);
// How a text column writes a bare NA beside its other texts, gathered field by field (W4's
// reading of the whole file) or from its labels (the build): R's write.csv quotes every text and
// writes a missing one as a bare NA, and writes a logical column TRUE, FALSE and a bare NA; readr,
// write.table(quote=FALSE) and a spreadsheet's re-save write their texts bare and a missing one
// as a bare NA too.
struct BareNaWriting {
  bool quotedTexts = false;  // a text written in double quotes (a quoted "NA" too)
  bool bareTexts = false;    // a text written without them, bare NA aside
  bool logicals = false;     // a text TRUE or FALSE (True, true ...), bare NA aside
  bool otherTexts = false;   // a text that is none of those, bare NA aside
  bool nonCodes = false;     // a text other than two capital letters (a country's code), bare NA aside
  // An empty field of the column within its line, in quotes or not, or a lone "." as Stata and
  // SAS write a missing text: the column's missing texts are written otherwise than NA.
  bool missingOtherwise = false;
  bool quotedNa = false;  // a text "NA" written in quotes, as readr quotes a text that reads as its missing mark
  // NA written bare is most of the column's fields that hold a text: no country's code, however
  // the other texts are written.
  bool naMostOfColumn = false;
  // Most of its bare NA stand on lines that write a bare NA in another column too (a number's
  // missing value beside it): the writer's missing value, no country's code.
  bool naBesideOtherNa = false;
  // Notes one trimmed text, not empty, that is not a bare missing mark (bareMissingMarkOf).
  void note(std::string_view text, bool quoted);
  void add(const BareNaWriting& later);
};
bool isLogicalText(std::string_view text);
// "NA" as a field in double quotes reads: NA once Remove Quotes took the quotes, "NA" with them.
inline bool isQuotedNaText(std::string_view t) { return t == "NA" || t == "\"NA\""; }
// The marks a text column's field written without quotes may be for a missing text: R's NA, the
// NULL of a database's batch output (mariadb -B), and the \N of PostgreSQL's COPY and MariaDB's
// exports, which write a text \N as \\N. None for any other text.
enum class BareMark : uint8_t { None, NA, Null, BackslashN };
// Inline: the build asks it of every text field.
inline BareMark bareMissingMarkOf(std::string_view trimmed) {
  // One compare of the length for nearly every text.
  if (trimmed.size() != 2 && trimmed.size() != 4) [[likely]]
    return BareMark::None;
  if (trimmed == "NA") return BareMark::NA;
  if (trimmed == "\\N") return BareMark::BackslashN;
  if (trimmed == "NULL") return BareMark::Null;
  return BareMark::None;
}
// What a bare NA of such a column is: missing, said, beside texts that are all quoted, in a
// column of TRUE and FALSE, or beside texts written bare too; the value "NA", one with a quoted
// "NA", said, where every other text of the column is two capital letters (Namibia among the
// country codes), or where the column writes its missing texts otherwise (a spreadsheet's "NA",
// not applicable, beside its blank cells). The one rule of the build and of what W4 says of
// a column; Value where the column holds no bare NA.
enum class BareNaReading {
  Value,
  MissingBesideQuotedTexts,
  MissingBesideLogicals,
  MissingBesideBareTexts,
  ValueAmongCodes,
  ValueBesideOtherMissing,
  // The file's number columns write NULL or \N for a missing value and never NA (fileMarkOfNumbers):
  // NA is a text there (North America, Namibia), the file's own mark its missing one.
  ValueBesideFileMark
};
BareNaReading bareNaReading(const BareNaWriting& writing);
inline bool bareNaIsMissing(BareNaReading reading) {
  return reading != BareNaReading::Value && reading != BareNaReading::ValueAmongCodes &&
         reading != BareNaReading::ValueBesideOtherMissing && reading != BareNaReading::ValueBesideFileMark;
}
// The note of a column's bare NA read so (`reading` not Value), as the build and W4 say it, and
// its few words for a bar (" 1 NA of "town" missing").
std::string bareNaNoteLine(const ValueCount& bare, BareNaReading reading, const std::string& quotedName);
// The note of a text column's quoted "NA" stored as missing or kept as the value "NA", as the
// build and W4 say it, and its few words for a bar (" 14 "NA" of "region" missing").
std::string quotedNaNoteLine(const ValueCount& quoted, bool missing, const std::string& quotedName);
MessagePart quotedNaPart(int32_t count, bool missing, const std::string& quotedName);
MessagePart bareNaPart(int32_t count, const std::string& quotedName,
                       BareNaReading reading = BareNaReading::MissingBesideQuotedTexts);
// A text column's bare NULL is missing where the column writes no other mark for a missing text
// (a bare NA read as missing, a \N): there a NULL is a text of its own, as in a file of R's that
// holds the word, kept and said. The one rule of the build and of W4.
bool bareNullIsMissing(int32_t bareNa, BareNaReading naReading, int32_t backslashN);
// The notes of a column's bare NULL stored as missing (or kept as the value "NULL") and of its
// \N stored as missing, and their few words for a bar.
std::string bareNullNoteLine(const ValueCount& nulls, bool missing, const std::string& quotedName);
MessagePart bareNullPart(int32_t count, bool missing, const std::string& quotedName);
std::string backslashNNoteLine(const ValueCount& marks, const std::string& quotedName);
MessagePart backslashNPart(int32_t count, const std::string& quotedName);
struct ValueNotes;
// A text a Numeric or Date field writes for a missing value, noted once among the file's marks.
void noteNumberMissingText(ValueNotes& notes, std::string_view text);
// A text dimension's field counted under its column and text (one entry per both).
void countTextMark(std::vector<ValueCount>& counts, int16_t column, int32_t line, std::string_view text);
// The note of a text column's fields written as the file's number columns write a missing value,
// stored as missing, and its few words for a bar (" 11 "null" of "sex" missing").
std::string textMarksNoteLine(const ValueCount& marks, const std::string& quotedName);
MessagePart textMarksPart(const ValueCount& marks, const std::string& quotedName);
// The note of a column's fields that hold a zero byte, as the build and a refused build say it.
std::string zeroBytesNoteLine(int32_t count, const std::string& quotedName, int16_t column, int32_t firstLine);
// Counts a value of `column` in `line` into `counts` (one entry per column, in the order met).
void countValue(std::vector<ValueCount>& counts, int16_t column, int32_t line, std::string_view text);
// The counts of lines read later (a later block of the file) added to `counts`: a column's
// first line and text stay those met first.
void addValueCounts(std::vector<ValueCount>& counts, const std::vector<ValueCount>& later);

// ---- Texts made one by the blanks cut at their ends ---------------------------------------

// Every field is read without the blanks at its ends, a quoted one too once Remove Quotes took
// its quotes (" lead" and "lead" are one label): a blank there is most often padding a writer
// put in, and a label that kept it would look like its neighbour in every list. Where that made
// two texts the file writes apart one label, it is said. A text column's fields that had such
// blanks are noted by the label they became; what else wrote the label is found as the file is
// read (the reading) or from the labels' counts (the build).
struct TrimmedLabel {
  int32_t count = 0;      // fields written with blanks at their ends that became the label
  int32_t firstLine = 0;  // the first of them (0: the label is here only as written without blanks)
  std::string first;      // that field as written, its quotes gone
  std::string other;      // another such field written otherwise than `first`; "" none
  bool plain = false;     // the label is written without blanks at its ends too
};
struct TrimmedTexts {
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
  };
  std::unordered_map<std::string, TrimmedLabel, Hash, std::equal_to<>> labels;
  // A field of the column, `written` as the file writes it and `label` without its blanks.
  void note(std::string_view label, std::string_view written, int32_t line);
  // Those of a later part of the file added: a label's first stays the earlier part's.
  void add(const TrimmedTexts& later);
};
// Where trimming made two written texts one label: the fields so made one (with blanks at their
// ends), and the first of them with the text it became one with.
struct TextsMadeOne {
  int16_t column = 0;  // the variable, 1-based
  int32_t count = 0;
  int32_t firstLine = 0;
  std::string first;  // as written
  std::string other;  // the other written text: the label itself, or another with blanks
  std::string label;
};
std::optional<TextsMadeOne> textsMadeOneOf(const TrimmedTexts& texts, int16_t column);
// The note, and its few words for a bar.
std::string textsMadeOneNoteLine(const TextsMadeOne& made, const std::string& quotedName);
MessagePart textsMadeOnePart(const TextsMadeOne& made, const std::string& quotedName);

struct ValueNotes {
  std::vector<ValueCount> missingTexts;  // Numeric texts that are NA or its kin: stored as invalid
  std::vector<ValueCount> missingDates;  // Date texts that are NA or its kin: stored as missing
  std::vector<ValueCount> infinities;    // Inf and -Inf in Numeric fields: stored as invalid
  std::vector<ValueCount> missingMarks;  // a column's mark for a missing number ("?"): stored as missing
  std::vector<ValueCount> tinyNumbers;   // numbers nearer to zero than a single holds: 0 or rounded
  // Numbers beyond 16,777,216 whose digits a single does not all hold: stored rounded, so that two
  // that differ only there (long ids, 1000000000000.4 and .6) become one value.
  std::vector<ValueCount> roundedNumbers;
  std::vector<ValueCount> zeroBytes;     // fields with a zero byte, read as "?"
  std::vector<ValueCount> brokenUtf16;   // fields with a broken UTF-16 character, read as "?"
  std::vector<int16_t> brokenUtf16Names;  // header columns whose name holds one
  // Text dimensions' fields with characters a cube has no byte for: each kept as its code.
  std::vector<ValueCount> codedTexts;
  // Numeric dimensions' numbers written with zeros before their digits ("0012"): labelled by their
  // value ("12"), so that codes that differ only in those zeros become one value.
  std::vector<ValueCount> zerosBeforeDigits;
  // Numeric measures' whole numbers written so: stored as their value, the zeros gone (said where
  // no dimension of the column says it).
  std::vector<ValueCount> zerosBeforeMeasureDigits;
  // Text dimensions' fields that held a tab, read as a blank (the program's lists part their cells
  // by tabs): "a<tab>b" and "a b" become one value.
  std::vector<ValueCount> tabsAsBlanks;
  // Text dimensions' fields NA written without quotes (R's missing text and logical), counted as
  // read; once every field is numbered, those of a column whose other texts are all quoted, or of
  // a column of TRUE and FALSE, are stored as missing and said (a quoted "NA" stays a value), and
  // the others stay the value "NA", unsaid.
  std::vector<ValueCount> bareNa;
  std::vector<ValueCount> bareNaBesideQuotedTexts;
  std::vector<ValueCount> bareNaBesideLogicals;
  // ... beside other texts written bare (readr, write.table(quote=FALSE), a spreadsheet's
  // re-save): stored as missing, said; and kept as the value "NA" among texts of two capital
  // letters (country codes, where NA is Namibia), or in a column that writes its missing texts
  // otherwise (empty fields, "."), said.
  std::vector<ValueCount> bareNaBesideBareTexts;
  std::vector<ValueCount> bareNaAmongCodes;
  std::vector<ValueCount> bareNaBesideOtherMissing;
  // ... in a file whose number columns write NULL or \N for a missing value and never NA: kept as
  // the value "NA", said; and its bare NULL then missing by the file's mark, said so.
  std::vector<ValueCount> bareNaBesideFileMark;
  std::vector<ValueCount> bareNullByFileMark;
  std::string fileMark;  // that mark ("NULL", "\N"), "" for none
  // Text dimensions' bare fields written as a writer's missing mark other than NA, NULL and \N
  // (null, NaN, None, n/a: isWriterMissingSpelling), counted as read; once the column is known,
  // decided by missingSignOf and said with the sign (writerMarks).
  std::vector<ValueCount> bareSpellings;
  struct WriterMarks {
    ValueCount marks;
    MissingSign sign = MissingSign::None;
  };
  std::vector<WriterMarks> writerMarks;
  // The marks the file's missing values were judged to be written with, named in the way to the
  // other reading; and the user's list where given, said with the fields it made missing.
  std::vector<std::string> judgedMarks;
  MissingMarksChoice missingChoice;
  std::vector<ValueCount> listedMissing;
  // Text dimensions' fields "NA" in double quotes, counted as read; once the column is known, in
  // a column without a bare NA, stored as missing where a Numeric column writes a quoted "NA" too
  // (quotedNaInNumbers: a spreadsheet's re-save quoting every text cell, pandas' QUOTE_NONNUMERIC
  // with na_rep="NA"), else kept as the value "NA" (R's Namibia), said either way.
  std::vector<ValueCount> quotedNa;
  // Text dimensions' bare NA on lines that write NA without quotes in another column too.
  std::vector<ValueCount> bareNaBesideNa;
  std::vector<ValueCount> quotedNaMissing;
  std::vector<ValueCount> quotedNaKept;
  bool quotedNaInNumbers = false;
  // Text dimensions' fields NULL written without quotes, counted as read; once the column is
  // known, stored as missing and said where it writes no other missing mark (bareNullIsMissing),
  // else the value "NULL", one with a quoted "NULL", said.
  std::vector<ValueCount> bareNull;
  std::vector<ValueCount> bareNullMissing;
  std::vector<ValueCount> bareNullKept;
  // Text dimensions' fields \N written without quotes: stored as missing, said.
  std::vector<ValueCount> backslashN;
  // The texts the file's Numeric and Date fields write for a missing value (NA's kin as written,
  // "null", "NaN", and a column's own mark, "?"), each once: the file's marks for a missing value.
  std::vector<std::string> numberMissingTexts;
  // Text dimensions' fields written without quotes as NA's kin other than NA and NULL ("null",
  // "NaN", "n/a") or as a number column's own mark, one entry per column and text, counted as read;
  // once the column is known, those the file's number or date columns write for a missing value
  // are stored as missing and said, one entry per column (its count over all such texts, the
  // first of them), and the others stay values of their own, as any text.
  std::vector<ValueCount> textMarks;
  std::vector<ValueCount> textMarksMissing;
  // Fields whose quote closes before other text up to their delimiter ("a"b; R's "12\" screen" in
  // a file that writes "" too): read on to the delimiter with that text, the first as written.
  std::vector<ValueCount> textAfterQuotes;
  // Fields that a \" ends in a file that writes a quote so, R's texts ending in a backslash
  // ("end\", BackslashQuote): read so, the first as written.
  std::vector<ValueCount> backslashEnds;
  // Text dimensions' fields with blanks at their ends, by column (noted as read), and where that
  // made two written texts one label (decided once every field is numbered).
  std::vector<std::pair<int16_t, TrimmedTexts>> trimmedTexts;
  std::vector<TextsMadeOne> textsMadeOne;
  // Lines whose bytes beyond ASCII are not UTF-8, read as Windows-1252: the first, and its first
  // field so read.
  int32_t notUtf8Lines = 0;
  int32_t firstNotUtf8Line = 0;
  std::string firstNotUtf8Text;
  // A file read as Windows-1252, most of its bytes beyond ASCII not being UTF-8: the first line
  // that is not and its first field that is not; whether some of its letters are UTF-8 too, and
  // the first line whose bytes all are, and its first field beyond ASCII, as Windows-1252 reads
  // them (line 0: none).
  struct Windows1252File {
    int32_t line = 0;
    std::string text;
    bool someUtf8 = false;
    int32_t utf8LookingLine = 0;
    std::string utf8LookingText;
  };
  Windows1252File windows1252;
  int32_t emptyRecords = 0;               // lines whose every field is empty: records without a value
  int32_t firstEmptyRecord = 0;
  // Lines below the names that begin with "!" in a file whose lines above them do (GEO's
  // "!series_matrix_table_end"): passed over, no record. The first, as written.
  int32_t bangLines = 0;
  int32_t firstBangLine = 0;
  std::string firstBangText;
  struct UnreadNumbers {
    int16_t column = 0;
    UnreadNumberText first;
  };
  std::vector<UnreadNumbers> unreadNumbers;  // Character columns of numbers not read
  // Numeric measures whose numbers differ as written and all become one single: the first number
  // read and another made the same single, and the one value stored.
  struct ValuesMadeOne {
    int16_t column = 0;
    double first = 0;
    double other = 0;
    float stored = 0;
  };
  std::vector<ValuesMadeOne> valuesMadeOne;
};

// One sentence per note. `nameOf` gives a variable's name in quotes.
std::vector<std::string> valueNoteLines(const ValueNotes& notes, std::string (*nameOf)(int16_t column));
// Their words for W56's bar, as parts (" 3 NA texts", " 1 record without values").
std::vector<MessagePart> valueNoteSummary(const ValueNotes& notes);
// Lines for a refused build whose Character columns hold numbers not read (every field quoted):
// the first few columns' notes.
std::vector<std::string> unreadNumbersRefusalLines();
