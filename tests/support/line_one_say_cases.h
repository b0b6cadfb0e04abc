/*
 * Holds test data alone: small delimited files written as lists of lines, the longer sentences
 * expected of the program, and a table that pairs a file with a choice and its outcome. A row
 * gives the input first (lines and choice), then the cube that must come of it, then the texts of
 * the tips and bars. Files and sentences stand above the table because its rows copy them when it
 * is initialised. The texts carry line numbers, field counts and quoted fields, so an edit to a
 * file's lines has to be followed through its rows.
 */
#pragma once
// The user's say over line 1 against each reading of it: a record the judgement finds, read as
// the names; names read as a record; and each left to the judgement or said as judged. One table
// for both roads: W3's box "Line 1 holds the column names" ticked or unticked (W3, W4 and W56
// saying the same), and the make-cube tool's --header and --no-header.

#include <string>
#include <vector>

#include "import/line_one.h"

// One file under one choice, with what is expected of it. The rows fill it by position, and five
// members are plain strings, as two are lists of names, so two of them exchanged would still
// compile. A new member belongs at the end with a default, as the last three have, so that rows
// which stop earlier stay valid.
struct LineOneSayCase {
  // Different in each row and made of letters and digits alone, which GoogleTest accepts in the
  // name of a parameterised test. "LeftToTheJudgement" goes with Judged, "ForcedTo" with a choice
  // against judgedNames and "SaidToBe" with one that agrees, but for CountsOfRecordsSaidToBeNames,
  // where the choice moves to another line than the one judged.
  const char* name;
  // From the top of the file, without line ends. An entry is a line and not a record: a quoted
  // text may run over two, so the five entries of kBangRecordsOverLinesFile hold four records. The
  // delimiter is in the text itself, tabs in kGeoSeriesMatrixFile and commas in the other files.
  std::vector<std::string> lines;
  LineOneChoice choice;        // the box clicked to it, the option given; Judged: neither
  bool judgedNames;            // how the box shows the file before any click
  int records;                 // of the cube built
  // Names of the text and date columns, in file order. A column without a name is numbered by its
  // place in the file and not in this list, so the one dimension of kWiderRecordsFile is "Column
  // 4".
  std::vector<std::string> dimensions;
  // Names of the number columns, in file order. They stay here when a line of words is read as a
  // record: with "town,rain" as a record, "Column 2" is still a measure. A Date column is in both
  // lists, as "Column 1" of kCommentOverDatesFile is. An empty name falls back to the column's
  // number ("s1,," gives "Column 2" and "Column 3"), and a repeated one gets a suffix ("4,4" gives
  // "4" and "4 (2)").
  std::vector<std::string> measures;
  std::string note;            // said of line 1 by W4's tip, W56's and the tool; "" for nothing
  std::string bar;             // W4's bar, and the start of W56's
  std::string boxTip;          // W3's box's tip
  int above = 0;               // lines above the one judged: a title, comments (skipped either way)
  // Can be filled with above at 0: the kWiderRecordsFile rows put their sentence on the records'
  // extra fields here. Where Judged finds names below other lines, it is the same text as note.
  // With the box unticked, the sentence ends by calling the line below the first record, since no
  // names are read from it.
  std::string aboveNote = "";  // said of them by W56 and the tool; "" for none
  std::string aboveBar = "";   // W56's bar's words of them, before the reading's
};

// A text over a column of texts beside numbers: line 1 reads as a record.
inline const std::vector<std::string> kLineOneRecordFile{"a,2,5,4", "b,6,7,8", "c,10,11,12"};
// Words over a text column and a number column: line 1 reads as the names.
inline const std::vector<std::string> kLineOneNamesFile{"town,rain", "A,1", "B,2", "C,3"};

// A spreadsheet's title row above the names, and GEO's series matrix.
inline const std::vector<std::string> kNamesBelowATitleFile{"Sales report 2023,,", "Region,Q1,Q2", "North,1.5,2",
                                                             "South,2.5,3"};
inline const std::vector<std::string> kGeoSeriesMatrixFile{
    "!Series_title\t\"A study\"", "!Sample_title\t\"s1\"\t\"s2\"", "!series_matrix_table_begin",
    "\"ID_REF\"\t\"GSM1\"\t\"GSM2\"", "\"1007_s_at\"\t1.5\t2.5", "\"1053_at\"\t3.5\t4.5", "!series_matrix_table_end"};
inline const std::string kTitleSkipped =
    R"x(Line 1, "Sales report 2023,,", is a title above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2)x";

inline const std::vector<std::string> kPandasLevelsFile{",a,a,b", ",mean,std,mean", "group,,,", "x,1.5,0.5,2.5",
                                                         "y,2.5,0.7,3.5"};
// Lists the first three joined names and then dots, so "b mean" is not spelt out. The row left to
// the judgement expects it as note and as aboveNote. The unticked row has another sentence, in
// which the two lines are skipped, and its columns are "Column 1" to "Column 4".
inline const std::string kPandasLevelsJoined =
    R"x(Lines 1 to 2 hold names of the columns above the names of line 3, as pandas writes a frame's columns of two levels: each column's names joined, top down ("group", "a mean", "a std", ...))x";
inline const std::string kGeoCommentsSkipped =
    "Lines 1 to 3 are comments above the names (first: \"!Series_title\t\"A study\"\"), line 4 naming the columns "
    "below it (a word over each column of numbers or dates): skipped, the names read from line 4";
// sqlite3's -csv and pandas' header=False of a first record whose numbers are missing: a record.
inline const std::vector<std::string> kIdBesideMissingNumbersFile{"s1,,", "s2,1.5,2.0", "s3,2.5,3.0", "s4,3.5,1.0"};
// Names without a value, one of which its column writes again: names, said.
inline const std::vector<std::string> kNamesWrittenAgainFile{"Lyon,red,big", "Nice,blue,5", "Paris,red,7", "Rome,blue,8"};
// readr's write_csv of an expression matrix, its samples named by numbers led by zeros: names.
inline const std::vector<std::string> kZeroLedSamplesFile{"probe,01005,01010,LAL5", "1000_at,5.3,6.1,7.2",
                                                          "1001_at,4.1,3.2,5.5", "1002_f_at,8.2,7.7,6.6"};
// R's write.csv(quote = FALSE) of row names, the header one field short: names by its shape.
inline const std::vector<std::string> kRowNamesFile{"name,v,t", "1,a,-34.17,y", "2,b,-20.5,n"};
// Whole numbers of 1000 to 2999 among their columns' values: a record, no years.
inline const std::vector<std::string> kCountsAmongYearsFile{"North,1500,1800", "South,1200,1650", "East,900,1300"};
// A sorted export of names that begin with "!", no GEO's line: line 1 is a record, as any other;
// and such a record whose quoted text spans two lines, over another that begins so.
inline const std::vector<std::string> kBangRecordFile{"!Kung,3", "Hadza,4", "San,5"};
// The first two entries are one record: the quotation opened after "!Kung," closes on the next
// line, so the second field holds a line break, which the expected note shows as a space ("a b").
// Five lines thus make four records of three columns, two of text and one of numbers. A reader
// that ended the record at the line's end would get the count wrong.
inline const std::vector<std::string> kBangRecordsOverLinesFile{"!Kung,\"a", "b\",3", "!Xoo,c,7", "Hadza,d,4",
                                                                "San,e,5"};
// scikit-learn's data files: a line counting the records below it and their columns less the
// target, no line of names.
inline const std::vector<std::string> kCountsOfRecordsFile{"4,4,setosa,versicolor,virginica", "5.1,3.5,1.4,0.2,setosa",
                                                           "4.9,3.0,1.4,0.2,setosa", "6.4,3.2,4.5,1.5,versicolor",
                                                           "6.3,3.3,6.0,2.5,virginica"};
inline const std::string kCountsOfRecordsSkipped =
    R"x(Line 1, "4,4,setosa,versicolor,virginica", is a line of counts of the records below it and of their columns, as scikit-learn's data files and some programs write them first: skipped, line 2 being the first record)x";
// Names of two columns over records of four: the records make the columns.
inline const std::vector<std::string> kWiderRecordsFile{"id,value", "1,0.5,0.7,a", "2,0.6,0.8,b", "3,0.4,0.9,a"};
inline const std::string kWiderRecordsSaid =
    R"x(Line 1 has 2 fields and every record below it 4: the records make the columns, line 1 naming the first 2 and the rest named "Column 3" to "Column 4")x";
// A comment the delimiter splits as the names below it, its words over a Date and a Numeric
// column; and sklearn's counts above the names, which read as values of the columns below.
inline const std::vector<std::string> kCommentOverDatesFile{"# Data source: Yahoo, adjusted close", "Date,Close",
                                                            "2021-01-04,1.5", "2021-01-05,1.6", "2021-01-06,1.7"};
inline const std::vector<std::string> kCountsAboveNamesFile{"3,3,,", "CRIM,TOWN,CHAS,MEDV", "0.1,Nahant,0,24",
                                                            "0.2,Swampscott,0,21.6"};

inline const std::string kRecordJudged =
    R"x(Line 1 ("a", "2", "5", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x";

// Rows of one file stand together and differ in the choice, so neighbours show what a click
// changes. Take the three lines of kLineOneRecordFile: left alone or unticked they build 3 records
// under "Column 1" to "Column 4"; ticked, "a,2,5,4" becomes the names and 2 records remain. A row
// may stop after boxTip, which leaves above at 0 and the two texts after it empty. Some files have
// only one or two rows, so not every choice is covered for each.
inline const LineOneSayCase kLineOneSayCases[] = {
    {"ARecordLeftToTheJudgement", kLineOneRecordFile, LineOneChoice::Judged, false, 3, {"Column 1"},
     {"Column 2", "Column 3", "Column 4"}, kRecordJudged, " Line 1, a record: no line of names",
     R"x(Line 1 is read as the file's first record, as its fields read against the columns below them: tick "Line 1 holds the column names" (--header) to read it as the column names)x"},
    {"ARecordForcedToNames", kLineOneRecordFile, LineOneChoice::Names, false, 2, {"a"}, {"2", "5", "4"},
     R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header), though its fields read as a record: untick it (--no-header) to read it as the file's first record)x",
     " Line 1, names: box ticked",
     R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header), though its fields read as a record: untick it (--no-header) to read it as the file's first record)x"},
    {"ARecordSaidToBeOne", kLineOneRecordFile, LineOneChoice::Record, false, 3, {"Column 1"},
     {"Column 2", "Column 3", "Column 4"},
     R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x",
     " Line 1, a record: box unticked",
     R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x"},
    {"NamesLeftToTheJudgement", kLineOneNamesFile, LineOneChoice::Judged, true, 3, {"town"}, {"rain"}, "", "",
     R"x(Line 1 is read as the column names, as its fields read against the columns below them: untick "Line 1 holds the column names" (--no-header) to read it as the file's first record)x"},
    {"NamesForcedToARecord", kLineOneNamesFile, LineOneChoice::Record, true, 4, {"Column 1"}, {"Column 2"},
     R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x",
     " Line 1, a record: box unticked",
     R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x"},
    {"NamesSaidToBeNames", kLineOneNamesFile, LineOneChoice::Names, true, 3, {"town"}, {"rain"},
     R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header): untick it (--no-header) to read it as the file's first record)x",
     " Line 1, names: box ticked",
     R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header): untick it (--no-header) to read it as the file's first record)x"},
    // The line below a title, and below GEO's "!" lines, is the one judged and said.
    // Left to the judgement, the bars and W4's tip say the lines skipped; at the user's say, the
    // reading in force, W56 and the tool saying both.
    {"NamesBelowATitleLeftToTheJudgement", kNamesBelowATitleFile, LineOneChoice::Judged, true, 2, {"Region"}, {"Q1", "Q2"},
     kTitleSkipped, " 1 title line skipped: names on line 2",
     R"x(Line 2 is read as the column names, as its fields read against the columns below them: untick "Line 1 holds the column names" (--no-header) to read it as the file's first record)x",
     1, kTitleSkipped},
    {"NamesBelowATitleSaidToBeNames", kNamesBelowATitleFile, LineOneChoice::Names, true, 2, {"Region"}, {"Q1", "Q2"},
     R"x(Line 2 is read as the column names, as "Line 1 holds the column names" is ticked (--header): untick it (--no-header) to read it as the file's first record)x",
     " Line 2, names: box ticked",
     R"x(Line 2 is read as the column names, as "Line 1 holds the column names" is ticked (--header): untick it (--no-header) to read it as the file's first record)x",
     1, kTitleSkipped, " 1 title line skipped: names on line 2;"},
    {"NamesBelowATitleForcedToARecord", kNamesBelowATitleFile, LineOneChoice::Record, true, 3, {"Column 1"},
     {"Column 2", "Column 3"},
     R"x(Line 2 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x",
     " Line 2, a record: box unticked",
     R"x(Line 2 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x",
     1, R"x(Line 1, "Sales report 2023,,", is a title above the names: skipped, line 2 being the first record)x",
     " 1 title line skipped: no header;"},
    {"GeoNamesLeftToTheJudgement", kGeoSeriesMatrixFile, LineOneChoice::Judged, true, 2, {"\"ID_REF\""},
     {"\"GSM1\"", "\"GSM2\""}, kGeoCommentsSkipped, " 3 comment lines skipped: names on line 4",
     R"x(Line 4 is read as the column names, as its fields read against the columns below them: untick "Line 1 holds the column names" (--no-header) to read it as the file's first record)x",
     3, kGeoCommentsSkipped},
    {"GeoNamesForcedToARecord", kGeoSeriesMatrixFile, LineOneChoice::Record, true, 3, {"Column 1"},
     {"Column 2", "Column 3"},
     R"x(Line 4 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x",
     " Line 4, a record: box unticked",
     R"x(Line 4 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x",
     3,
     "Lines 1 to 3 are comments above the names (first: \"!Series_title\t\"A study\"\"): skipped, line 4 being the first "
     "record",
     " 3 comment lines skipped: no header;"},
    // pandas' columns of two levels: the line judged is the index's name below them.
    {"PandasLevelsLeftToTheJudgement", kPandasLevelsFile, LineOneChoice::Judged, true, 2, {"group"},
     {"a mean", "a std", "b mean"}, kPandasLevelsJoined, " 2 lines of names joined: names on line 3",
     R"x(Line 3 is read as the column names, as its fields read against the columns below them: untick "Line 1 holds the column names" (--no-header) to read it as the file's first record)x",
     2, kPandasLevelsJoined},
    {"PandasLevelsForcedToARecord", kPandasLevelsFile, LineOneChoice::Record, true, 3, {"Column 1"},
     {"Column 2", "Column 3", "Column 4"},
     R"x(Line 3 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x",
     " Line 3, a record: box unticked",
     R"x(Line 3 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x",
     2,
     R"x(Lines 1 to 2 hold names of the columns above line 3, as pandas writes a frame's columns of two levels: skipped, line 3 being the first record)x",
     " 2 lines of names joined: no header;"},
    {"AnIdBesideMissingNumbersLeftToTheJudgement", kIdBesideMissingNumbersFile, LineOneChoice::Judged, false, 4,
     {"Column 1"}, {"Column 2", "Column 3"}, R"x(Line 1 ("s1", "", "") reads as a record, "s1" over a Character column being written as its other texts are ("s2"), each once, as a record's id is, and its empty fields over columns of values missing values, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", " Line 1, a record: no line of names", R"x(Line 1 is read as the file's first record, as its fields read against the columns below them: tick "Line 1 holds the column names" (--header) to read it as the column names)x"},
    {"AnIdBesideMissingNumbersForcedToNames", kIdBesideMissingNumbersFile, LineOneChoice::Names, false, 3, {"s1"},
     {"Column 2", "Column 3"}, R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header), though its fields read as a record: untick it (--no-header) to read it as the file's first record)x", " Line 1, names: box ticked", R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header), though its fields read as a record: untick it (--no-header) to read it as the file's first record)x"},
    {"AnIdBesideMissingNumbersSaidToBeARecord", kIdBesideMissingNumbersFile, LineOneChoice::Record, false, 4,
     {"Column 1"}, {"Column 2", "Column 3"}, R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x", " Line 1, a record: box unticked", R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x"},
    {"NamesWrittenAgainLeftToTheJudgement", kNamesWrittenAgainFile, LineOneChoice::Judged, true, 3, {"Lyon", "red"},
     {"big"}, R"x(Line 1 ("Lyon", "red", "big") was read as the column names, though "red" over column 2 is a value that column writes again on other lines, as a record would; if it is a record, untick "Line 1 holds the column names" (--no-header))x", " Line 1, names that may be a record", R"x(Line 1 is read as the column names, as its fields read against the columns below them: untick "Line 1 holds the column names" (--no-header) to read it as the file's first record)x"},
    {"ZeroLedSamplesLeftToTheJudgement", kZeroLedSamplesFile, LineOneChoice::Judged, true, 3, {"probe"},
     {"01005", "01010", "LAL5"}, R"x(Line 1 ("probe", "01005", "01010", ...) was read as the column names, "01005" over column 2 being written with a zero before its digits, as no number below it is and as samples and codes are named; if it is a record, untick "Line 1 holds the column names" (--no-header))x", " Line 1, numbers led by zeros, read as names", R"x(Line 1 is read as the column names, as its fields read against the columns below them: untick "Line 1 holds the column names" (--no-header) to read it as the file's first record)x"},
    {"ZeroLedSamplesSaidToBeNames", kZeroLedSamplesFile, LineOneChoice::Names, true, 3, {"probe"},
     {"01005", "01010", "LAL5"}, R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header): untick it (--no-header) to read it as the file's first record)x", " Line 1, names: box ticked", R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header): untick it (--no-header) to read it as the file's first record)x"},
    {"ZeroLedSamplesForcedToARecord", kZeroLedSamplesFile, LineOneChoice::Record, true, 4, {"Column 1"},
     {"Column 2", "Column 3", "Column 4"}, R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x", " Line 1, a record: box unticked", R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x"},
    {"CountsAmongYearsLeftToTheJudgement", kCountsAmongYearsFile, LineOneChoice::Judged, false, 3, {"Column 1"},
     {"Column 2", "Column 3"}, R"x(Line 1 ("North", "1500", "1800") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x", " Line 1, a record: no line of names", R"x(Line 1 is read as the file's first record, as its fields read against the columns below them: tick "Line 1 holds the column names" (--header) to read it as the column names)x"},
    {"CountsAmongYearsForcedToNames", kCountsAmongYearsFile, LineOneChoice::Names, false, 2, {"North"},
     {"1500", "1800"}, R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header), though its fields read as a record: untick it (--no-header) to read it as the file's first record)x", " Line 1, names: box ticked", R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header), though its fields read as a record: untick it (--no-header) to read it as the file's first record)x"},
    {"CountsAmongYearsSaidToBeARecord", kCountsAmongYearsFile, LineOneChoice::Record, false, 3, {"Column 1"},
     {"Column 2", "Column 3"}, R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x", " Line 1, a record: box unticked", R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x"},
    // A record that begins with "!", two of them, one over two lines: under each state of the box
    // every record is read, none passed over as a comment.
    {"ABangRecordLeftToTheJudgement", kBangRecordFile, LineOneChoice::Judged, false, 3, {"Column 1"}, {"Column 2"},
     R"x(Line 1 ("!Kung", "3") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
     " Line 1, a record: no line of names", R"x(Line 1 is read as the file's first record, as its fields read against the columns below them: tick "Line 1 holds the column names" (--header) to read it as the column names)x"},
    {"ABangRecordForcedToNames", kBangRecordFile, LineOneChoice::Names, false, 2, {"!Kung"}, {"3"}, R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header), though its fields read as a record: untick it (--no-header) to read it as the file's first record)x",
     " Line 1, names: box ticked", R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header), though its fields read as a record: untick it (--no-header) to read it as the file's first record)x"},
    {"ABangRecordSaidToBeOne", kBangRecordFile, LineOneChoice::Record, false, 3, {"Column 1"}, {"Column 2"},
     R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x", " Line 1, a record: box unticked", R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x"},
    {"BangRecordsOverLinesLeftToTheJudgement", kBangRecordsOverLinesFile, LineOneChoice::Judged, false, 4,
     {"Column 1", "Column 2"}, {"Column 3"},
     R"x(Line 1 ("!Kung", "a b", "3") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
     " Line 1, a record: no line of names", R"x(Line 1 is read as the file's first record, as its fields read against the columns below them: tick "Line 1 holds the column names" (--header) to read it as the column names)x"},
    {"BangRecordsOverLinesSaidToBeRecords", kBangRecordsOverLinesFile, LineOneChoice::Record, false, 4,
     {"Column 1", "Column 2"}, {"Column 3"}, R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x", " Line 1, a record: box unticked", R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x"},
    // scikit-learn's counts over its records: passed over and said but where line 1 is said to
    // hold the names, which then name the first columns.
    {"CountsOfRecordsLeftToTheJudgement", kCountsOfRecordsFile, LineOneChoice::Judged, false, 4, {"Column 5"},
     {"Column 1", "Column 2", "Column 3", "Column 4"},
     R"x(Line 2 ("5.1", "3.5", "1.4", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 2 is its first record, and its columns are named "Column 1" to "Column 5"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
     " Line 2, a record: no line of names", R"x(Line 2 is read as the file's first record, as its fields read against the columns below them: tick "Line 1 holds the column names" (--header) to read it as the column names)x", 1, kCountsOfRecordsSkipped,
     " 1 line of counts skipped: no header;"},
    {"CountsOfRecordsSaidToBeNames", kCountsOfRecordsFile, LineOneChoice::Names, false, 4, {"virginica"},
     {"4", "4 (2)", "setosa", "versicolor"}, R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header): untick it (--no-header) to read it as the file's first record)x", " Line 1, names: box ticked", R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header): untick it (--no-header) to read it as the file's first record)x"},
    {"CountsOfRecordsSaidToBeARecord", kCountsOfRecordsFile, LineOneChoice::Record, false, 4, {"Column 5"},
     {"Column 1", "Column 2", "Column 3", "Column 4"}, R"x(Line 2 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x", " Line 2, a record: box unticked", R"x(Line 2 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x", 1,
     kCountsOfRecordsSkipped, " 1 line of counts skipped: no header;"},
    // Names shorter than every record below them: no reading drops a column.
    {"WiderRecordsLeftToTheJudgement", kWiderRecordsFile, LineOneChoice::Judged, true, 3, {"Column 4"},
     {"id", "value", "Column 3"}, "", "", R"x(Line 1 is read as the column names, as its fields read against the columns below them: untick "Line 1 holds the column names" (--no-header) to read it as the file's first record)x", 0, kWiderRecordsSaid},
    {"WiderRecordsSaidToBeNames", kWiderRecordsFile, LineOneChoice::Names, true, 3, {"Column 4"},
     {"id", "value", "Column 3"}, R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header): untick it (--no-header) to read it as the file's first record)x", " Line 1, names: box ticked", R"x(Line 1 is read as the column names, as "Line 1 holds the column names" is ticked (--header): untick it (--no-header) to read it as the file's first record)x", 0, kWiderRecordsSaid},
    {"WiderRecordsForcedToARecord", kWiderRecordsFile, LineOneChoice::Record, true, 4, {"Column 4"},
     {"Column 1", "Column 2", "Column 3"}, R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x", " Line 1, a record: box unticked", R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x"},
    // Unticked, a line passed over that reads as a record of the table is its first record; a
    // comment's words over a Date and a Numeric column stay passed over.
    {"CountsAboveNamesForcedToARecord", kCountsAboveNamesFile, LineOneChoice::Record, true, 4, {"Column 2"},
     {"Column 1", "Column 3", "Column 4"}, R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x", " Line 1, a record: box unticked", R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header): tick it (--header) to read it as the column names)x"},
    {"ACommentOverDatesForcedToARecord", kCommentOverDatesFile, LineOneChoice::Record, true, 4, {"Column 1"},
     {"Column 1", "Column 2"}, R"x(Line 2 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x", " Line 2, a record: box unticked", R"x(Line 2 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x", 1,
     R"x(Line 1, "# Data source: Yahoo, adjusted close", is a comment above the names: skipped, line 2 being the first record)x",
     " 1 comment line skipped: no header;"},
    // Unticked, every field of every line is kept: line 1 the short record.
    {"RowNamesForcedToARecord", kRowNamesFile, LineOneChoice::Record, true, 3, {"Column 2", "Column 4"},
     {"Column 1", "Column 3"},
     R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x",
     " Line 1, a record: box unticked",
     R"x(Line 1 is read as the file's first record, its columns named "Column 1" on, as "Line 1 holds the column names" is unticked (--no-header), though its fields read as names: tick it (--header) to read it as the column names)x"},
};
