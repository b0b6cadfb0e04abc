#pragma once
// The variables of the text file: one per field of the header line, each with a data type
// guessed from the sample (0 Numeric, 1 Date, 2 Character) that the user may correct in W4.
// Also the two tests that decide whether a field fits its type, both in one fixed form so that
// a file reads the same in every locale:
//   number: optional blanks, an optional sign, digits with an optional "." and fraction (".5" and
//           "5." count), an optional exponent "E"/"e" with optional sign and digits, blanks;
//   date:   parseImportDate (shell/std_date.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/file_reading.h"
#include "import/value_notes.h"
#include "platform/runtime/vb_array.h"
#include "shell/std_date.h"

constexpr int16_t kNumericType = 0;
constexpr int16_t kDateType = 1;
constexpr int16_t kCharacterType = 2;

extern int16_t gVariableCount;               // fields of the header line; 0 without a sample
extern VbArray<std::string> gVariableNames;  // 1..gVariableCount, trimmed header fields
extern VbArray<int16_t> gVariableTypes;      // 1..gVariableCount: 0 Numeric, 1 Date, 2 Character
// The user's say over each variable's date order (W4's order options, the tool's --date-order),
// Judged until said; made afresh with the variables, and passed as a value to every judgement
// of the order.
extern DateOrderChoices gVariableDateOrders;
extern int16_t gRepeatMode;                  // 1 while W4's "Repeat" is ticked
extern int16_t gRepeatType;                  // the type captured by "Repeat"
extern std::string gRepeatTypeText;          // its name; "" while "Repeat" is off
// Why the header gave no variables although the sample has lines ("" when it did, or when the
// sample is empty): W4 shows it in the warning colours.
extern std::string gVariableNamesMessage;
// Its sentence, with the way out where there is one, for the bar's tip and the make-cube tool
// ("" where the bar's words say it all), made from the sample's header as it stands.
std::string variableNamesNoteLine();

// "Numeric", "Date" or "Character".
const char* dataTypeName(int16_t type);

// The number test and the conversion of a field to a measure value: nothing when the text is
// no number; +3.4E38 (the invalid marker) for a number beyond the single-precision range. A
// column written with decimal commas is read with ',' as `decimalMark`: its numbers then have
// no point at all ("1.234,5" is no number, whatever its point meant).
bool isImportNumber(std::string_view text, char decimalMark = '.');
std::optional<float> parseImportNumber(std::string_view text, char decimalMark = '.');
// The same number in double precision, as a Numeric dimension's label reads it: nothing when the
// text is no number, the invalid marker (+3.4E38) for one beyond the single-precision range, so
// that a field is a value of its dimension exactly when it is one of its measure.
std::optional<double> parseImportDouble(std::string_view text, char decimalMark = '.');

// The common field of a data file, a plain decimal such as "-123.45" (trimmed), read at once:
// when its digits form a whole number of at most 2^53 and it has at most 22 fraction digits,
// both that number and the power of ten are exact doubles and one division gives the correctly
// rounded double, the value parseImportDouble gives. False for anything else (an exponent, more
// digits, a text that is no number), left to parseImportDouble. Inline: every measure field of a
// large file passes here, and the conversions of one record's fields overlap in the processor.
// How a plain decimal is written: its digits before the mark and after it, and whether it has
// the mark ("5." has it, with no digit after).
struct PlainDecimalDigits {
  int whole = 0;
  int fraction = 0;
  bool mark = false;
};
inline bool readPlainDecimal(std::string_view t, char decimalMark, double& value, PlainDecimalDigits& written) {
  static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* p = t.data();
  const char* const end = p + t.size();
  const bool negative = p != end && *p == '-';
  if (p != end && (*p == '+' || *p == '-')) ++p;
  uint64_t mantissa = 0;
  int digits = 0;
  while (p != end && unsigned(*p - '0') <= 9) {
    mantissa = mantissa * 10 + uint64_t(*p - '0');
    ++digits, ++p;
  }
  int fraction = 0;
  written.mark = p != end && *p == decimalMark;
  if (written.mark) {
    ++p;
    while (p != end && unsigned(*p - '0') <= 9) {
      mantissa = mantissa * 10 + uint64_t(*p - '0');
      ++digits, ++fraction, ++p;
    }
  }
  if (p != end || digits == 0 || digits > 19 || fraction > 22 || mantissa > (uint64_t(1) << 53)) return false;
  // At most 19 digits: far below the markers' magnitude.
  value = double(mantissa) / kExactPowers[fraction];
  if (negative) value = -value;
  written.whole = digits - fraction;
  written.fraction = fraction;
  return true;
}
inline bool readPlainDecimal(std::string_view t, char decimalMark, double& value) {
  PlainDecimalDigits written;
  return readPlainDecimal(t, decimalMark, value, written);
}

// Whether the point of a plain decimal read with "." as its mark could group: one to three
// digits before it, the first not a zero, and exactly three after it ("1.234", "-12.345").
inline bool plainDecimalPointCouldGroup(std::string_view text, const PlainDecimalDigits& written) {
  const size_t start = text.front() == '+' || text.front() == '-' ? 1 : 0;
  return written.mark && written.fraction == 3 && written.whole >= 1 && written.whole <= 3 && text[start] != '0';
}

// A plain decimal read with "." as its mark, of other than eight characters, counted for the
// reading (file_reading.h). Inline: the build counts every measure's field of a large file so.
inline void countPlainDecimal(PlainDecimalCounts& counts, std::string_view text, const PlainDecimalDigits& written,
                              int32_t line) {
  if (counts.firstLine == 0) [[unlikely]] counts.firstLine = line, counts.first.assign(text);
  if (!written.mark) {
    ++counts.wholes;
    return;
  }
  if (counts.firstPointLine == 0) counts.firstPoint.assign(text), counts.firstPointLine = line;
  ++counts.points;
  if (plainDecimalPointCouldGroup(text, written)) ++counts.pointsEither;
}

// ---- How a column is read beyond its guessed type ----------------------------------------

// What the type guess found about a variable that the build must read the same way, and says.
struct VariableGuess {
  // Its numbers are read with "," as the decimal mark: the file is delimited by ";", tab or ","
  // (its numbers then in quotes), and the file's reading decided so (file_reading.h).
  bool decimalComma = false;
  std::string decimalCommaExample;  // the first such text with a comma, to show the user
  // The sample's data lines hold no value of it, so its type was guessed from the lines after
  // the sample; false again once the user chooses its type.
  bool typedAfterSample = false;
  int32_t firstValueLine = 0;  // with typedAfterSample: the file line of its first value, 0 = none
};
extern VbArray<VariableGuess> gVariableGuesses;  // 1..gVariableCount, set by the type guess
// The data lines from a late column's first value that its type is guessed from: as many as the
// sample holds.
constexpr int32_t kLateColumnLines = 1000;
// True for the delimiter choices whose files may write numbers with decimal commas: Semicolon, Tab
// and Comma. A comma file writes them in double quotes, which show that the comma inside is no
// delimiter (a spreadsheet in French or German saves "1,5" so). A "|" file is read with decimal
// points only.
bool delimiterAllowsDecimalCommas(int16_t delimiterChoice);
// The type guess of one column from its texts (empty ones and missing-number texts are passed
// over): 0 Numeric, 1 Date or 2 Character; Numeric when no text counts.
int16_t guessVariableType(const std::vector<std::string_view>& texts, char decimalMark,
                          DateOrder dateOrder = DateOrder::MonthFirst);
// True when the texts that count for the guess are all numbers with "," as decimal mark and no
// point, and one at least has a comma.
bool textsWriteDecimalCommas(const std::vector<std::string_view>& texts);
// The marks the build reads a variable's numbers with, from the file's reading (file_reading.h),
// and its decimal mark alone.
NumberMarks variableNumberMarks(int16_t variable);
// Those it reads its numbers in double quotes with once Remove Quotes drops the quotes.
NumberMarks variableUnquotedMarks(int16_t variable);
// The mark a variable writes for its missing numbers ("?"), from the file's reading; "" for none.
std::string variableMissingMark(int16_t variable);
char variableDecimalMark(int16_t variable);

// ---- The names of the variables ------------------------------------------------------------

// A column the header line leaves without a name (an empty or blank field, or "" in quotes, as
// R's write.csv heads its row names), or one that repeats the name of an earlier column, would
// give a dimension or measure that no list, axis title or subset description tells apart; the
// program also compares the names of dimensions and of measures without regard to letter case,
// so "Rain" and "RAIN" are one name to it. Such a column gets a name of its own: "Column 3" for
// the third column when it has none, "Rain (2)", "Rain (3)" for the later columns that repeat
// "Rain". A made name is never one that another column of the header writes, earlier or later.
struct MadeVariableName {
  int16_t column = 0;      // the variable, 1-based
  std::string headerText;  // the field as the header line writes it, trimmed
  int16_t sameNameAs = 0;  // the earlier column whose name it repeats; 0 = it had none
  std::string name;        // the name made for it
  bool rowNames = false;   // the header has no field for it: the first field of lines with one more
  // The header has no field for it: a column of records wider than the header, after its names
  // (fieldsOfRecordsWiderThanTheHeader).
  bool beyondHeader = false;
};
struct VariableNaming {
  std::vector<std::string> names;      // one per header field
  std::vector<MadeVariableName> made;  // the columns named here, in column order
};
// The names of the header's fields (each trimmed): a field that is a name of its own stays as it
// is, quotes and all; a made name is written in quotes where its field was, and for an empty field
// (R's "" too, an empty field either way) where every name of the header is, so that the names of
// a header read with its quotes kept look alike. With `rowNamesFirst` the lines hold one field more
// than the header, before its first (below): that column comes first, without a name, as R's ""
// heads it, and is named like one ("Column 1", in quotes when the header's first name is).
VariableNaming nameVariables(const std::vector<std::string>& headerFields, bool rowNamesFirst = false);
// R's write.table and many exports from R write a header without a field for the row names, so
// that each data line has one field more than the header line and the first field is the row's
// name. Read as the header stands, every name would head the column before its own and the last
// column would go. True when every data line of the sample that is not shorter than the header
// (a short line is said apart) has exactly one field more than it, and one such line exists whose
// last field is not empty: a line that only ends with a delimiter more has no row name. R's row
// names are unique: where the first field of two such lines is one text, the lines are no row
// names but texts holding the delimiter written without quotes (write.csv(quote = FALSE)).
struct SampleLineShape {
  int16_t fields = 0;      // 0 for an empty line
  bool lastEmpty = false;  // its last field is empty or blank
  std::string_view first;  // its first field, trimmed
};
// `lines` are the sample's, the header's first.
bool linesHoldRowNamesBeforeTheHeader(const std::vector<SampleLineShape>& lines);
// A header shorter than every record below it by two fields or more, the records agreeing among
// themselves (empty lines aside): no reading drops the fields that every record writes, so the
// records make the columns, the header naming the first of them and the rest named as columns
// without a name ("Column 6" on). Their count of fields, 0 where the lines are not so.
int16_t fieldsOfRecordsWiderThanTheHeader(const std::vector<SampleLineShape>& lines);
// Lines of one field more than the header, as row names are, whose first field repeats: that
// first field, as the sample holds it, and the sample lines (1-based, the header's 1) of its
// first two; 0 lines where the lines are not so.
struct RepeatedFirstField {
  std::string text;
  int32_t first = 0;
  int32_t again = 0;
};
RepeatedFirstField repeatedFirstFieldOfLongerLines(const std::vector<SampleLineShape>& lines);
// The same of the parsed sample, with the file lines of the two.
RepeatedFirstField sampleRepeatedFirstField();
// The variables' names of the parsed sample (gSampleFields, gSampleFieldCounts), row names
// included: what m002BuildVariableNameArray names the variables and W3 heads its columns with.
VariableNaming sampleVariableNaming();
// The header line's fields of the parsed sample, trimmed (cut as W3 shows them).
std::vector<std::string> sampleHeaderFields();
// A name without blanks and enclosing double quotes at its ends: what the name says, whether the
// header was read with its quotes or without.
std::string_view bareVariableName(std::string_view name);
// True when two names are one name to the program: the same bare names but for letter case.
bool sameVariableName(std::string_view a, std::string_view b);

// The columns m002BuildVariableNameArray named, for the notes of the build.
extern std::vector<MadeVariableName> gMadeVariableNames;

// Names from the header line (the first sample line split by the rule, each column given a name
// of its own by nameVariables), every type preset to Character, gSelectedVariable 1. A header of
// more than 300 fields gives no variables and the refusal in gVariableNamesMessage: the program
// keeps at most 300 fields of a sample line.
void m002BuildVariableNameArray();
// The type guess of every variable: the file's reading (fileReadingFor), decided on all of its
// lines; a column without a value in the sample is marked typed after it, Numeric when the file
// holds no value of it. Sets gVariableGuesses.
void m002BuildVariableTypeArray();
// The user's choice of a variable's type in W4, which a new reading of the same header keeps.
void chooseVariableType(int16_t variable, int16_t type);
// The variables again after "Remove Quotes" was ticked or cleared and the sample parsed anew:
// the names as the header now reads (the quotes of a name go and come back with those of the
// values, so that the cube's names and values are read alike), the types chosen in W4 and the
// selected variable kept, every other type guessed again from the values as they now read (a
// quoted number is a number once its quotes go).
void rebuildVariablesForQuotes();
// 1 when the text is a standard date text (eight digits yyyymmdd of a real day), else 0.
void m002CheckForStdDate(std::string_view text, int16_t& result);

// ---- How a column's dates read -------------------------------------------------------------

// Files written where the day comes first (20/3/2019) read as month first would put each day of
// the first twelve in the wrong month and make the rest no dates. A column is read in the order
// most of its dates prove over the whole file: day first when more of its texts read only day
// first (the first number above 12) than only month first; otherwise month first, as the program
// always did. A text that proves the other order is no date in the order read (stored as
// missing) and said. Empty texts, NA and its kin, "." and "-" count neither way. The column's
// reading in the file decides (file_reading.h); this is what the notes say of it.
// How the variable's dates read, by the whole file's reading, with the user's say over its order.
SampleDateReading sampleDateReading(int16_t variable, DateOrderChoice choice);
// The forms the import reads dates in, said wherever a text was not read as a date.
extern const char* const kDateFormsRead;
// A text shaped like a date: three numbers joined by one of "/", "-" and "." (one of them of two
// or four digits at an end), or numbers beside an English month name ("01jan2019", "Jan 5, 2019"),
// with anything after a blank. It may still be a form the import does not read (31.12.2019).
bool looksLikeDate(std::string_view text);
// The note of a variable not typed Date whose texts look like dates of a form not read
// (UnreadDateText), from the reading of the whole file; nothing for a Date variable.
std::optional<UnreadDateText> unreadDatesOf(int16_t variable);
// The dates written with a two-digit year, the first, and its year, or the earliest and latest
// years they became where the latest lies after this year (a birth date of 27 read as 2027 is
// most often 1927). `quotedName` is the column's name in double quotes.
std::string twoDigitYearsReason(const SampleDateReading& reading, const std::string& quotedName);
// That a column of eight-digit numbers was read as dates, every number a day written yyyymmdd,
// with the first and the day it became: W4's tip and the build's note alike.
std::string standardDatesReason(const SampleDateReading& reading, const std::string& quotedName, int16_t column);
// That a Numeric column's eight-digit days were as many as its other texts and it was read as
// numbers, with the first day and the day it would be (ColumnReading::daysAsManyAsNumbers): W4's
// tip and the build's note alike; and its few words for a bar.
std::string daysAsNumbersReason(const ColumnReading& reading, const std::string& quotedName, int16_t column);
MessagePart daysAsNumbersPart(const ColumnReading& reading);
// The texts of a Date column that are no date in its order, the first with its line and text, as
// W4 and the build say them: "2 values of "when" are no date (first: line 3, column 1, "x"): ...".
std::string noDatesNote(int32_t count, const std::string& quotedName, int16_t column, int32_t firstLine,
                        std::string_view firstText);
// How a column writes its numbers when not with the plain point, the first such value and the
// number it became ("writes its numbers with "," between groups of three digits: "1,000" read as
// 1000"), and the few words of W4's bar (" "1,000" read as 1000").
std::string numberMarksReason(const ColumnReading& column);
std::string numberMarksShort(const ColumnReading& column);
// The same as a part, its value as written the text a narrow bar may shorten.
MessagePart numberMarksPart(const ColumnReading& column);
// The marks in words: "with "," as the decimal mark", "with "," between groups of three digits".
std::string marksInWords(NumberMarks marks);
// A field's text as a note quotes it: in double quotes, or as it stands where the file quotes it.
std::string textInQuotes(std::string_view text);
// Why a text of a Numeric column read with `marks` is no number, where the text itself tells:
// a number in double quotes ("tick Remove Quotes", naming its marks where the column's numbers
// without quotes do not show them), or one written with other marks than the column's (a "1.5"
// among decimal commas). `unquotedMarks` are those the column's numbers read with once Remove
// Quotes drops their quotes (ColumnReading::unquotedMarks). "; ..." to follow the note that names
// the text, or "".
std::string noNumberReason(std::string_view text, NumberMarks marks, bool commasAllowed, NumberMarks unquotedMarks);
// An id written with a letter or two after its digits, or a few before them ("207a", "P01"), as a
// column of ids among numbers writes some of them: no number, but a value a Character column,
// or a dimension, keeps as written.
bool isLetteredId(std::string_view text);
// What keeps such ids, to follow the note of a measure's texts that are no number where the first
// is one: "; ..." naming W4's type and the tool's option for the column `quotedName`.
std::string letteredIdsAdvice(const std::string& quotedName);
// A text of letters, with blanks, apostrophes or hyphens between them ("Dont know", "Refused",
// as a survey labels its missing codes): a word, no number in any notation.
bool isWordText(std::string_view text);
// What follows the note of a measure's texts that are no number, where the first is a word or a
// lettered id and the text itself tells nothing more (noNumberReason empty): "; ..." naming the
// word as such, and the way to keep each as written unless a dimension of the column `quotedName`
// keeps them already; "" for any other text.
std::string noNumberAdvice(std::string_view text, const std::string& quotedName, bool dimension);
std::string unreadDatesReason(const UnreadDateText& unread);

// The number of variables that can become a measure (Numeric or Date).
void m002CountNoMeasures(int16_t& count);

// The values of one variable in the sample that do not fit a type, for W4's message and the
// cells W3 paints: `lines` holds the sample line numbers (2..) of every value counted.
struct SampleValueCheck {
  int16_t missing = 0;
  int16_t invalid = 0;
  std::vector<int16_t> lines;
  std::string message;  // "" when all fit, else " 1 invalid numeric text field" and the like
  std::string tip;      // the whole reason, for the bar's tip: "" when the message says it all
  // The message in parts, where it joins several or quotes a text of the file: what a narrow bar
  // fits. Empty: the message is one part.
  std::vector<MessagePart> parts;
};
// Numeric: empty values are missing, other non-numbers invalid; the message names the invalid
// count when there is one, else the missing count (" 2 missing text fields").
SampleValueCheck checkSampleNumeric(int16_t variable);
// W4's refusal of a header line of more fields than the sample keeps (" Line 1 has 301 fields: at
// most 300 variables").
std::string tooManyFieldsMessage(size_t fields);
// The same with the way out, for the bar's tip and the make-cube tool: the table written
// transposed, or with 300 columns or fewer.
std::string tooManyFieldsNoteLine(size_t fields);
// W4's words for a Numeric column: its texts that are no number, NA's kin, and its mark for a
// missing number (" 3 invalid numeric text fields; 2 NA texts; "?" read as missing").
std::vector<MessagePart> numericCheckParts(int32_t invalid, int32_t neither, const std::string& missingMark);
// Date: read in the column's order (sampleDateReading). The sample's values that are no date,
// empty ones included, are W3's cells; the bar and the tip count over the whole file as the build
// will, texts that are no date apart from NA and its kin, each with its first line and text. The
// order is said as well: a column read day first, the dates that read only month first among
// them, dates that read either way, two-digit years.
SampleValueCheck checkSampleDate(int16_t variable);
// W4's words for a Date column read so, with `invalid` texts that are no date and `neither` NA's
// kin: the month-first dates of a day-first column where they are all, else the counts, else the
// order read, else two-digit years with the first one's text.
std::vector<MessagePart> dateCheckParts(const SampleDateReading& reading, int32_t invalid, int32_t neither);
// Character: nothing is invalid, but a column that looks like dates says that it is read as text,
// and the tip the forms read; a column with characters a cube keeps as codes says how many of its
// texts over the whole file, and the first, as the build does.
SampleValueCheck checkSampleCharacter(int16_t variable);
