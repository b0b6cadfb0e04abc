#pragma once
// The sample of the chosen text file (its first 1001 lines), the delimiter settings, and the one
// rule that splits a delimited line into fields. The sample shows the user how the file splits;
// the variable names and types come from it, and the cube build splits every record of the whole
// file by the same rule.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "import/line_one.h"
#include "import/text_bytes.h"
#include "platform/runtime/vb_array.h"

// How a quoted field writes a double quote inside it: doubled (""), as most writers do, or
// (Backslash) also as \", as R's write.table writes it by default ("say \"red\""), where \" is
// then one double quote character too. R writes no backslash before a backslash, so "\" is
// always a quote there. A file is read one way throughout (backslashQuotesOfLines).
// A file that escapes a quote with a backslash and writes a backslash inside quotes as \\ too (a
// database's COPY with its escape a backslash: "C:\\data\\", "say \"hi\"") is read so
// (BackslashPairs): inside quotes a backslash takes the character after it as it stands, \\ one
// backslash and \" one quote, and only a lone quote closes the field.
enum class QuoteEscape : uint8_t { Doubled, Backslash, BackslashPairs };
// Whether the quote at `quote` of `line` is escaped where a backslash escapes the character after
// it (BackslashPairs): an odd run of backslashes before it, after the byte `from`.
inline bool escapedByBackslashPairs(std::string_view line, size_t quote, size_t from) {
  size_t k = quote;
  while (k > from && line[k - 1] == '\\') --k;
  return (quote - k) % 2 == 1;
}
// R writes a text that ends in a backslash as it stands, so that "end\" ends with \" too: in a
// field read with \" as a quote, a \" that a delimiter follows (blanks aside) ends its field where
// the field read on would not close before a delimiter or the line's end on its line: its next
// lone quote is followed by other text ("end\","x": EndsField), or there is none ("end\",3:
// AtLineEnd). Where it would close so ("a\",b", R's text a",b), the \" is a quote. One that the
// line's end follows, or that no lone quote follows on its line, ends the field of a record read
// alone (AtLineEnd); a record whose quoted text goes on over the next line reads it as a quote
// (recordSpan), as it reads R's "say \"hi\", then<LF>more".
enum class BackslashQuote : uint8_t { Quote, EndsField, AtLineEnd };
// What was found looking on from a \" of a line, kept for the next \" of it: every \" before the
// lone quote found shares the answer, so that a line of many is looked through once.
struct BackslashQuoteLook {
  size_t from = std::string_view::npos;  // the quote of the \" looked on from; npos: none yet
  size_t lone = std::string_view::npos;  // the lone quote after it; npos: none on the line
  bool closes = false;                   // a delimiter or the line's end follows it, blanks aside
};
// The \" whose quote is at `quote` of `line`, in a quoted field read with \" as a quote.
BackslashQuote backslashQuoteAt(std::string_view line, size_t quote, char delimiter, BackslashQuoteLook& look);

constexpr int16_t kMaxSampleLines = 1001;       // the header line and 1000 data lines
constexpr int32_t kMaxSampleLineLength = 24000;  // characters; a longer data line is kept empty
constexpr int16_t kMaxSampleFields = 300;        // fields per line kept in gSampleFields
constexpr int32_t kMaxHeaderFieldLength = 150;   // characters of a header field shown

extern std::string gTextFilePath;  // the text file chosen; "" = none

extern VbArray<std::string> gSampleLines;  // 0..1000, file order, as the lines read
extern int16_t gSampleLineCount;           // lines held in gSampleLines, 0..1001
extern int16_t gDelimiterChoice;           // 0 Comma, 1 Semicolon, 2 Tab, 3 Pipe
extern std::string gDelimiter;             // one character: "," ";" tab or "|"
extern int16_t gRemoveQuotes;              // 1: a quoted field loses its enclosing quotes
// The user's say over line 1 for the file chosen (Judged until the user says otherwise); reset,
// as Remove Quotes is, when another file is chosen.
extern LineOneChoice gLineOneChoice;
// Field 1..300 by record 1..1001, trimmed; record 1 is the header, its fields cut to 150 characters
// and " . . .".
extern VbArray2<std::string> gSampleFields;
extern VbArray<int16_t> gSampleFieldCounts;  // 1..1001, fields of each sample line (at most 300)
// The sample's records, as gSampleFields holds them: a record whose quoted field spans lines is
// one (recordSpan), so that there may be fewer records than lines (the rows after them hold no
// field); and the file line each begins on.
extern int16_t gSampleRecordCount;
extern VbArray<int32_t> gSampleRecordLines;
// The header's record: line 1 of the sample, with the lines its quoted names span.
std::string sampleHeaderRecord();
// The file line of the first record of the sample that ends inside a quote it opened, and the
// field (1-based) that quote opened; 0 for none.
int32_t sampleOpenQuoteLine(int32_t& field);
// The field (1-based) of the header's record that a quote opens and none closes, so that the
// rest of the line is that one field; 0 for none.
int32_t sampleHeaderOpenQuoteField();
// The sentence for such a record: "Line 1 ends inside a quote opened there, in field 1: ...".
std::string openQuoteNoteLine(int32_t line, int32_t field);
extern int16_t gSampleColumnCount;           // most fields of any non-empty sample line
extern int16_t gSelectedVariable;            // the variable selected in W4, 1-based
// Sample texts (header names and values, each counted once) with characters a cube cannot hold;
// the cube keeps each such character as its code, "<U+6771>". Counted by m002ParseSample for a
// UTF-8 file.
extern int32_t gSampleUnstorableTextCount;
// The bytes of the file's overlong data lines the sample passes over before it ends: a file whose
// lines never end costs the sample no more than this.
constexpr uint64_t kMaxSampleSkippedBytes = uint64_t(kMaxSampleLines) * uint64_t(kMaxSampleLineLength);

// A line of the text file as the program's text, in memory UTF-8, read by the file's encoding
// (decided once for the whole file from all its bytes beyond ASCII: EncodingTally). In a UTF-8
// file a line whose bytes are well-formed UTF-8 is UTF-8 (its characters that a cube cannot hold
// already written as their codes, "<U+6771>", so that the sample shows what the cube will hold
// and texts that differ stay apart), and a line that is not, a stray of another program, is read
// as Windows-1252 so that no byte is lost. In a Windows-1252 file every line is, those whose
// bytes happen to be UTF-8 too ("NESTL\xC9\xAE") included.
// `how` tells whether a character was written as its code, and whether a line of a UTF-8 file
// was read as Windows-1252 for not being UTF-8.
struct LineDecoding {
  bool coded = false;
  bool notUtf8 = false;
};
std::string textOfFileLine(std::string_view bytes, FileEncoding encoding, LineDecoding& how);
std::string textOfFileLine(std::string_view bytes, FileEncoding encoding);
// A line's runs of bytes beyond ASCII counted into `tally` (file line `line`); the first field of
// a kind is found by splitting the line by `delimiter`, as its fields are read.
void tallyFileLine(EncodingTally& tally, std::string_view bytes, int32_t line, char delimiter, bool removeQuotes,
                   QuoteEscape escape);
// The encoding the sample's lines are read by: the file's, where a reading of the whole file as it
// is now decided it (knownFileEncoding), else the sample's own lines decide it by the same rule.
// The readings of the whole file start from it and, where all its lines decide otherwise, read
// the sample again by their answer (decodeSampleAs).
FileEncoding sampleEncoding();
// The sample's lines read again by `encoding`, from their bytes kept; false where that changed no
// line (the caller parses the sample again, and names the variables, where it did).
bool decodeSampleAs(FileEncoding encoding);
// Shows the sample again once it was read in another encoding: the window layer installs W3's
// list; without it (the tool, the tests) nothing is shown.
extern void (*gShowSampleReadAgain)();
// A zero byte is no character of a text (a line that holds many is UTF-16 without its byte-order
// mark, or no text at all): it is read as "?", as a character a cube cannot hold, so that no text
// the program shows or stores ends early at it.
void zeroBytesAsUnknown(std::string& bytes);
// The sample's distinct texts with characters a cube cannot hold, which it keeps as codes, in
// words. W4 and the build count every value of a column over the whole file instead
// (codedTextsNoteLine).
std::string unstorableLabelsMessage(int32_t count);

// A line 1 that names the delimiter, as spreadsheet users write it so that a spreadsheet opens
// the file split at that mark: exactly "sep=" and one of ",", ";", a tab or "|" (after a UTF-8
// byte-order mark where the file has one; its line end is no part of the line). The choice it
// names, -1 for any other line: "SEP=;", "sep=;;" or "sep= ;" are left to be read as the header.
int16_t delimiterNamedByLine(std::string_view line);
// The choice the sample's line 1 names (delimiterNamedByLine), -1 for none: that line is then no
// line of the sample, whose first line, the header, is the file's line 2.
extern int16_t gSampleNamedDelimiter;
// The file's line number of the sample's line `index` (0-based; the header is index
// sampleCommentLines()).
int32_t sampleFileLine(int32_t index);
// The sample's lines above its header that are comments (commentLinesAboveNames at the current
// delimiter), skipped: the header is gSampleLines(sampleCommentLines()). 0 for none.
int16_t sampleCommentLines();
struct LinesAboveNames;
// The same lines, and why they are skipped (linesAboveNames).
LinesAboveNames sampleLinesAboveNames();

// The delimiter of a choice, and the choice's name in W3's status text.
char delimiterOfChoice(int16_t choice);
const char* delimiterNameOfChoice(int16_t choice);
// The guess from a header line alone (the import guesses from all the sample's lines,
// guessDelimiterOfLines in file_reading.h): 2 (Tab) when it holds a tab, else 3 (Pipe) when it
// holds "|", else 1 (Semicolon) when it holds ";", else 0 (Comma). A tab file splits at its tabs
// alone, so a "|" in one of its names must not make it a "|" file.
int16_t guessDelimiterChoice(std::string_view firstLine);

// A sample whose lines (those below a comment block "/* ... */" that opens the file) each hold
// words apart by blanks, and that no delimiter splits: none of the four splits its header line
// and more than half of its lines. Columns aligned by blanks, which the program does not read
// (each line would be one text column): refused for want of a measure, since no column can be
// one. A "," or ";" in a description above the data, or in a few of its lines, is no delimiter.
// The bar's word for it, and the sentence for a tip and the make-cube tool: kNoDelimiterNoteLine
// where the lines hold no delimiter at all, else which splits how few of them
// (noDelimiterNoteLine).
bool sampleColumnsAlignedByBlanks();
// A sample whose header line a delimiter splits while no data line is split by any delimiter that
// splits the header ("name,value" over lines split by tabs, "a;b" over "1,2", a header over one
// word a line): that mark is no delimiter either, and read by it each line would be one text
// column under a name, the other names empty. Refused as columns aligned by blanks are.
bool sampleHeaderSplitAlone();
// A table drawn with rules, as sqlite3 prints a query with .mode table ("+----+----+" above
// "| id | name |") or .mode box (the same in box-drawing characters): the header line is a rule
// that no mark splits. Refused as a header split alone is, naming the rule.
enum class DrawnTable : uint8_t { None, Ascii, Box };
DrawnTable drawnTableOf(std::string_view headerLine);
DrawnTable sampleDrawnTable();
// Lines that no delimiter splits as it splits the header: any of the three above. W3, W4, the
// build and the tool read no column of such a file and refuse it with noDelimiterNoteLine.
bool sampleHasNoDelimiter();
extern const char* const kNoDelimiterMessage;  // " No delimiter: blank-aligned columns are not read"
// Columns aligned by blanks whose fields are apart by one blank each, the header's names in
// quotes: R's write.table as it writes by default, with texts quoted and a blank between fields.
bool sampleFieldsSplitByOneBlank();
extern const char* const kFieldsSplitByOneBlankMessage;  // " No delimiter: fields split by one blank are not read"
extern const char* const kFieldsSplitByOneBlankNoteLine;
extern const char* const kHeaderSplitAloneMessage;  // " No delimiter splits the header and its lines"
// The bar's word for a sample that has no delimiter: one of the two above.
const char* noDelimiterMessage();
extern const char* const kNoDelimiterNoteLine;
std::string noDelimiterNoteLine();
// The current delimiter splits a record of the sample (below its comment lines): false where the
// lines hold none, each read as one field.
bool sampleDelimiterSplitsARecord();

// ---- The one splitting rule -------------------------------------------------------------

// Cuts a line into fields at every `delimiter` outside double quotes, as common CSV writers
// quote: a field whose first character after leading blanks is a double quote runs to the next
// lone double quote, delimiters included, and "" inside it is one double quote character (and
// \" too, by `escape`). With
// `removeQuotes` the enclosing quotes go, else they stay in the field; a double quote anywhere
// else is an ordinary character. An empty field in quotes ("" alone, blanks aside) is an empty
// field either way: a missing value, as pandas quotes it. A tab splits only a line cut at tabs;
// in any other line it is white space and becomes one blank. n delimiters outside quotes give
// n + 1 fields, empty ones included; an empty line has none. The line is rewritten in place and
// the fields are views into it, so a caller that reuses `line` and `fields` allocates nothing per
// field. Returns true when the line ends inside a quoted field: that field then ends with the
// line (a quoted field never spans lines).
// `textAfterQuote`, where given, is set when a field goes on after its closing quote
// (fieldsWithTextAfterQuote tells which). `quoted`, where given, gets one flag a field, 1 where the
// field is written in double quotes: once the quotes go, R's quoted "NA" (a text) and its bare NA
// (a missing one) are told apart by it alone.
// `backslashEnd`, where given, is set when a \" ends a field, its backslash the text's last
// character (BackslashQuote; fieldsEndedByBackslash tells which).
bool splitDelimitedLine(std::string& line, char delimiter, bool removeQuotes, QuoteEscape escape,
                        std::vector<std::string_view>& fields, bool* textAfterQuote = nullptr,
                        std::vector<uint8_t>* quoted = nullptr, bool* backslashEnd = nullptr);

// Whether a file's quoted fields write a quote inside them as \" and never as "": decided once for
// the file from all its lines (BackslashQuotesEvidence, gathered as the lines are read), each
// line by itself as the file writes it (a line 1 "sep=" left out), split at `delimiter`, so that
// every road, whatever blocks it reads, decides alike. R writes its first \" where a text first
// holds a quote, which may be far down a file. A quoted field that holds \" tells the
// ways apart where one of them reads it whole and the other closes it before other text: R's
// "say \"red\"" read with "" alone closes after "say \" and leaves red\"" behind, and a path
// "C:\dir\" written with "" closes where that rule closes it, the other leaving it open. The file
// is read with \" as a quote where such fields show it and none shows the other way ("a \""b"
// written with ""): a file of both is read as most writers write. "" alone tells nothing, being a
// quote either way. `line` is 0 where \" is no quote; else the first field that shows it is, as
// the file writes it, and its line.
// A file whose texts hold no quote tells the escape by its backslashes alone: where every
// backslash inside quotes stands in a pair (DuckDB's COPY ... (ESCAPE '\') of Windows paths,
// "C:\\data\\", and a text \N written "\\N"), a backslash escapes the one after it
// (BackslashPairs), `line` staying 0.
struct BackslashQuotes {
  int32_t line = 0;
  std::string field;
  // With `line`: the first line whose quoted field writes a quote as "" too (0 for none), which
  // that reading reads as one quote as well.
  int32_t doubledLine = 0;
  // The first field that writes a backslash as \\, as the file writes it, and its line, where
  // every quoted field reads whole with a backslash escaping the character after it
  // (BackslashPairs); 0 otherwise.
  int32_t pairsLine = 0;
  std::string pairsField = {};
  QuoteEscape escape() const {
    return pairsLine > 0 ? QuoteEscape::BackslashPairs : line == 0 ? QuoteEscape::Doubled : QuoteEscape::Backslash;
  }
  // Quotes or backslashes read otherwise than "" alone reads them: said.
  bool found() const { return line > 0 || pairsLine > 0; }
  bool operator==(const BackslashQuotes&) const = default;
};
// A name of the line of names, or a text, written in double quotes and read with them (Remove
// Quotes off): as written, quotes and all, its column and its line; column 0 for none.
struct KeptQuotes {
  std::string name;
  int16_t column = 0;
  int32_t line = 0;
  enum class Of : uint8_t {
    NamesAndTexts,         // a name: the names are quoted, as R's write.csv quotes names and texts
    TextsBesideBareNames,  // a text, the names written without quotes
    TextsWithoutNames,     // a text of a file without a line of names
  };
  Of of = Of::NamesAndTexts;
};

// What lines show of it, added up in the order of the file: the first field read whole only with
// \" as a quote, and the first line with a field read whole only without. Adding lines twice
// changes nothing, so that blocks that overlap the lines read before them add up right.
struct BackslashQuotesEvidence {
  BackslashQuotes first;     // the field as the file writes it (bytes)
  int32_t otherWayLine = 0;  // 0: none
  int32_t doubledLine = 0;   // the first line whose quoted field writes "" inside it; 0: none
  // The first quoted field that writes \\ read with a backslash escaping the character after it
  // (its line in pairsLine), and the first line where that reading fails: a backslash before
  // another character than a backslash or a quote ("a\b"), or a field it does not close before a
  // delimiter or the line's end (R's "end\",2).
  int32_t pairsLine = 0;
  std::string pairsField;
  int32_t pairsFailLine = 0;
  // File line `number`, its line end and a byte-order mark taken off.
  void noteLine(std::string_view line, int32_t number, char delimiter);
  void add(const BackslashQuotesEvidence& other);
  BackslashQuotes decision() const {
    if (otherWayLine > 0) return {};
    const bool pairs = pairsLine > 0 && pairsFailLine == 0 && doubledLine == 0;
    if (first.line == 0) {
      BackslashQuotes found;
      if (pairs) found.pairsLine = pairsLine, found.pairsField = pairsField;
      return found;
    }
    BackslashQuotes found = first;
    found.doubledLine = doubledLine;
    if (pairs) found.pairsLine = pairsLine, found.pairsField = pairsField;
    return found;
  }
};
// The decision of `lines`, the first being file line `firstLine`.
BackslashQuotes backslashQuotesOfLines(const std::vector<std::string_view>& lines, int32_t firstLine, char delimiter);
// The decision at the current delimiter (gDelimiter): the file's, where a reading of all its lines
// made it (knownBackslashQuotes, file_reading.h); until then the sample's lines' (gSampleLines),
// which are the first a reading of the file looks at too.
BackslashQuotes sampleBackslashQuotes();
// The escape the sample was last parsed by (m002ParseSample): where the file's lines decide
// otherwise, it is parsed again.
QuoteEscape sampleSplitBy();

// A field whose quote closes before other text ("a"b,1; R's "12\" screen" read without \" as a
// quote): the splitting rule reads it on to its delimiter, the text after the quote kept. Such
// fields of `line`: the field (0-based) and the field as the line writes it, blanks cut.
struct FieldAsWritten {
  size_t field = 0;
  std::string_view text;
};
void fieldsWithTextAfterQuote(std::string_view line, char delimiter, QuoteEscape escape, std::vector<FieldAsWritten>& out);
// The fields of a record read with \" as a quote that a \" ends, R's texts ending in a backslash
// ("end\"): the field (0-based) and the field as the record writes it, blanks cut.
void fieldsEndedByBackslash(std::string_view line, char delimiter, std::vector<FieldAsWritten>& out);

// ---- Records that span lines ------------------------------------------------------------

// A quoted field may hold line breaks, as spreadsheets, pandas, R and csvkit write a comment
// field ("two<LF>lines",2.5): its record goes on over the lines up to the quote that closes it,
// each line break read as one blank (a label keeps none), and is numbered by its first line. A
// quote that is never closed must not take in the rest of the file, so a field spans lines only
// where its closing quote comes within kMaxQuotedFieldLines lines of the record's first, within
// kMaxSampleLineLength bytes (a sample line's most, so that every road joins the same lines), and is followed by a delimiter or the line's end (blanks aside), as
// such a writer closes it; otherwise the field ends with its line, as it always did.
constexpr size_t kMaxQuotedFieldLines = 100;

// Where a line read by the splitting rule ends: outside quotes, or inside a quoted field.
// `inside`: the line begins inside a quoted field a line above opened, and `field` is the
// record's field (1-based) the line begins in.
struct QuoteAtLineEnd {
  bool inside = false;     // the line ends inside a quoted field
  int32_t field = 1;       // the record's field the line ends in
  bool strayClose = false;  // the quote that closes a field begun above is followed by other text
};
// `backslashEndsAtLineEnd`: a \" that no lone quote follows on the line ends its field (AtLineEnd),
// as in a record read alone.
QuoteAtLineEnd quoteAtLineEnd(std::string_view line, char delimiter, QuoteEscape escape, bool inside, int32_t field,
                              bool backslashEndsAtLineEnd = false);

// The lines, from lines[0] on, that make one record: 1 where lines[0] ends outside quotes or its
// open field does not span lines (above). `more`: lines after lines[count - 1] may yet come, so
// that a record still open at them is `pending` rather than ended with its first line.
struct RecordSpan {
  size_t lines = 1;
  int32_t firstColumn = 0;  // the field whose line break comes first, where lines > 1
  bool pending = false;
};
RecordSpan recordSpan(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape, bool more);
// The record's text: its lines joined, each line break a blank.
void appendRecordLine(std::string& record, std::string_view line);

// Lines joined into records at `delimiter` as recordSpan joins them, the last line given ending
// a field still open: each record's text and the index of its first line. What a delimiter
// splits, and how many fields, is judged on records, so that a quoted text over two lines ("two
// / lines";1,5) is one field of one record, not two lines that no mark splits alike. A record of
// one line is a view of it; the joined texts are kept here (a deque, so that views stay put).
struct JoinedRecords {
  std::vector<std::string_view> texts;
  std::vector<size_t> firstLines;
  std::deque<std::string> joined;
};
void joinRecords(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape, JoinedRecords& records);

// ---- Comment lines above the names ----------------------------------------------------------

// A line that may be a comment above the line of names: it begins with "#" (as numpy, R and
// matplotlib's sample data write a note of their source), with "!" (as GEO's series matrix
// writes its "!Series_title" lines), with "%" (MATLAB's and Octave's comment mark), or with "|"
// where the delimiter is another (as UCI's files write a title: "|1x3 Cross validator"), blanks
// aside; or it is a genome browser's "browser" or "track" line, which the delimiter does not
// split, above a BED table.
bool mayBeCommentLine(std::string_view line, char delimiter);
// The lines from lines[0] on (below a line "sep=;", a byte-order mark taken off) that are comments
// above the line of names: lines that may be comments (above) and that `delimiter` does not split
// as it splits the first record below them, with the blank lines among them. The first such line
// that splits as that record does is the line of names ("#id,name,value"); a file with no record
// below them has none. 0 for none. The count of linesAboveNames (below), which judges first by
// the line below them.
size_t commentLinesAboveNames(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape);
// A line whose fields are whole numbers first, then words or nothing, as sklearn's data files
// begin with their counts of records and columns ("506,13,,,", "150,4,setosa,versicolor"), or
// whole numbers apart by blanks that the delimiter does not split ("3 2").
bool mayBeCountLine(std::string_view line, char delimiter);
// A line that may be a title above the line of names: a text in its first field alone, the
// others empty ("Sales report 2023,,,", a spreadsheet's heading saved with its row's empty cells),
// a line the delimiter does not split ("Gene expression results" above a tab table), or empty
// cells alone (",,,", the row above a table that begins below A1). No number or date is one.
bool mayBeTitleLine(std::string_view line, char delimiter);
// Lines above a wider line of names, as a bank's statement writes its account and period
// (namesBelowShorterLines): lines[0] has fewer fields than one of the lines below it among the
// first 21, a cheap look before the lines are judged.
constexpr size_t kMostLinesAboveWiderNames = 20;
bool mayBeAboveAWiderLine(const std::string_view* lines, size_t count, char delimiter);
// A line that may hold the top level of pandas' columns of two levels (",a,a,b,b"): it begins
// with the delimiter, the index's empty name.
inline bool mayBeColumnLevelsLine(std::string_view line, char delimiter) { return !line.empty() && line.front() == delimiter; }
// The lines above the line of names, and why. Lines that may be comments, counts or titles, with
// blank lines among them, above a line that names the columns the records below it make (over
// every column of numbers or dates a word or nothing, a word over one at least) are no line of
// names, though a comment splits as the records do ("# Data source: Yahoo, adjusted close" over
// "Date,Close"): each line of counts among them split by the delimiter giving fewer numbers than
// that line has fields.
// Otherwise the comment lines commentLinesAboveNames finds.
struct LinesAboveNames {
  size_t count = 0;
  bool namesBelow = false;  // judged by the line of names below them
  bool counts = false;      // a line of counts among them
  bool titles = false;      // a title among them (mayBeTitleLine)
  // One of them is GEO's, as its series matrix writes its "!Series_" lines (isGeoLine): a line
  // below the names that begins with "!" too ("!series_matrix_table_end") is no record
  // (isBangLine).
  bool bangMarked = false;
  // The last of them hold names of the columns over the line of names, as pandas writes a
  // frame's columns of two levels (",a,a,b,b" over ",mean,std,mean,std" over its index's name,
  // "group,,,,"): their fields are joined with the line's, column by column (joinedNames).
  size_t nameLines = 0;
  // The last of them is a line of counts of the records below it, no line of names between
  // (countsOfRecordsBelow): the line below it is the first record.
  bool countsRecords = false;
};
// The names of a line of names below `above` lines that hold names of its columns too: each
// column's texts, top down, that are not empty, joined by a blank ("a mean"; "group").
std::vector<std::string> joinedNames(const std::vector<std::vector<std::string>>& above,
                                     const std::vector<std::string>& names);
// The sample's lines of names above its line of names (LinesAboveNames::nameLines).
int16_t sampleNameLines();
// `choice`, the user's say over line 1: a line of counts over records is passed over unless the
// line is said to hold the names; and where line 1 is said to be a record, a line passed over
// that splits as the records do and whose fields read as their columns' values
// (valuesOverRecords) is the first record, the lines above it alone passed over.
LinesAboveNames linesAboveNames(const std::string_view* lines, size_t count, char delimiter, QuoteEscape escape,
                                LineOneChoice choice = LineOneChoice::Judged);
// A line of whole numbers, then words or nothing (countsOfLine), whose first number counts the
// records below it and whose second their fields less one, the target's, or all of them where
// the numbers stand apart by blanks, the records agreeing in their count of fields: as
// scikit-learn's data files begin ("150,4,setosa,versicolor,virginica" over records of 5
// fields), no line of names below it. Where the lines given stop short of the file's end (the
// sample's 1,001), the first number may count more records than they hold.
bool countsOfRecordsBelow(const std::string_view* lines, size_t at, size_t count, char delimiter, QuoteEscape escape);
// numpy's savetxt writes its header as a comment, "# c0,c1,c2": where a line of names begins with
// "#" and blanks, they are no part of its first name. Their length, 0 where the field begins
// otherwise ("#id" keeps its "#").
size_t commentMarkBeforeName(std::string_view field);
// A line that begins with "!": below the names of a file whose lines above them hold GEO's
// (LinesAboveNames::bangMarked), it is passed over, no record, wherever it lies.
inline bool isBangLine(std::string_view line) { return !line.empty() && line.front() == '!'; }
// A line GEO's series matrix and platform files write about the table, not in it: "!Series_",
// "!Sample_", "!Platform_" and "!series_matrix_table_begin" or "_end". Another line that begins
// with "!" is a comment only where the delimiter does not split it as it splits the records
// below it: a sorted export of names that begin so ("!Kung"), a negated flag ("!active"), is a
// table's line.
bool isGeoLine(std::string_view line);
// The sample's lines above its names begin with "!" (LinesAboveNames::bangMarked).
bool samplePassesOverBangLines();

// A line of plain bytes split at its delimiter, eight bytes at a time: what splitDelimitedLine
// gives it, without a copy. False (the fields undefined) when a byte of the line needs the
// general path: a zero byte, a double quote, a tab outside a tab file, any byte of a multi-byte
// character. Most lines of a large file are plain.
struct PlainLineBytes {
  char delimiter = ',';
  bool tabNeedsGeneralPath = true;
};
bool splitPlainLine(std::string_view line, const PlainLineBytes& bytes, std::vector<std::string_view>& fields);
// The rule with the settings gDelimiter and gRemoveQuotes, as separate texts (not trimmed).
std::vector<std::string> m002SplitLine(std::string_view line);

// Blanks (only U+0020) removed at both ends. Inline: the build calls it for every field.
inline std::string_view trimBlanks(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.substr(first, last - first);
}

// ---- Reading the sample -----------------------------------------------------------------

// Drive kinds of the path's first character, for the not-found message; the window layer
// installs the locator's answer. Without it every path counts as on a fixed drive.
enum class SampleDriveKind { Fixed, Removable, CdRom };
extern SampleDriveKind (*gSampleDriveKindOf)(const std::string& path);

// Status 0 read, 1 no file / not found, 2 unreadable (or not found on a removable drive or CD;
// a folder, a pipe or a device; a header line longer than kMaxSampleLineLength, refused by its
// first bytes), 4 no line; every message begins with a blank.
void m002ReadTextSample(const std::string& path, int16_t& status, std::string& message);
void m002FileNotFound(const std::string& path, int16_t& status, std::string& message);
// The refusal of a path that names something other than a regular file, naming what it is and
// the path; "" for a regular file or nothing at all.
std::string notATextFileMessage(const std::string& path);
// A refusal of the reader that is about the file names it at its end: the reason, then
// `: "path"`. withoutTextFileNamed gives the reason alone back, for a caller that names the file
// itself (a message without the ending is given back as it is).
std::string namingTextFile(const std::string& reason, const std::string& path);
std::string withoutTextFileNamed(const std::string& message, const std::string& path);
// Reads the sample; after a good read the delimiter is guessed from its lines
// (guessDelimiterOfLines) when `guessDelimiter` is true.
// A new file or the start of the Create Cube SV guesses; a refresh after a change in W4 does
// not, so that a delimiter the user chose by hand stays.
void m002ReadTextRecords(const std::string& path, int16_t& status, std::string& message,
                         bool guessDelimiter = true);

// The texts of some columns in the lines after the sample, for columns whose values the sample's
// data lines do not hold (a series that begins later). Per column: the file line (the header is
// line 1) of its first text that `counts`, 0 when the file has none, and the non-empty trimmed
// texts of that line and of the lines after it, `lines` lines in all (fewer at the end of the
// file), split as the sample is. Reading stops once every column has its lines: a column that has no such text
// costs a read to the end of the file, the others no more than their lines. A line too long for
// the sample is passed over; a file that cannot be read gives what was read before.
struct TextsAfterSample {
  int16_t column = 0;     // 1-based
  int32_t firstLine = 0;  // 0: no text counts in the lines after the sample
  std::vector<std::string> texts;
};
std::vector<TextsAfterSample> m002ReadTextsAfterSample(const std::vector<int16_t>& columns, int32_t lines,
                                                       bool (*counts)(std::string_view text));

// The parse of the sample into gSampleFields, gSampleFieldCounts and gSampleColumnCount with
// the current delimiter settings (the first half of W3's list display). Where the file's reading
// for those settings finds no line of names (FileReading::noNames), record 1 holds the names made
// for its columns ("Column 1" on) and the file's first line is record 2, the sample's last record
// giving way when it is full.
void m002ParseSample();
// The parsed sample's record 1 holds names made so.
bool sampleHasMadeNames();
struct FileReading;
// The reading of the whole file at the delimiter and quote choice the sample is parsed with now;
// null until it is made (a delimiter just chosen is read after W3 shows its lines split by it).
// What the windows say of line 1 and the lines above it is its judgement, which the build says too.
const FileReading* sampleFileReading();
