#include <gtest/gtest.h>

#include <ostream>

#include "import/file_reading.h"
#include "import/text_bytes.h"
#include "import_test_support.h"
#include "../support/make_cube_run.h"
#include "platform/runtime/text.h"

namespace {

struct SplitCase {
  const char* name;
  std::string line;
  char delimiter;
  bool removeQuotes;
  std::vector<std::string> fields;
  bool endsInsideQuotes = false;
  QuoteEscape escape = QuoteEscape::Doubled;
};

class Splitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Splitting, FollowsTheOneRule) {
  const SplitCase& c = GetParam();
  std::string line = c.line;
  std::vector<std::string_view> views;
  EXPECT_EQ(splitDelimitedLine(line, c.delimiter, c.removeQuotes, c.escape, views), c.endsInsideQuotes);
  EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.fields);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Splitting,
    ::testing::Values(
        SplitCase{"EmptyFieldsCount", "a,,b,", ',', false, {"a", "", "b", ""}},
        SplitCase{"LeadingDelimiter", ",a", ',', false, {"", "a"}},
        SplitCase{"NoDelimiterIsOneField", "a b;c", ',', false, {"a b;c"}},
        SplitCase{"EmptyLineHasNoField", "", ',', false, {}},
        SplitCase{"QuotesKeptWithoutRemoval", "\"x\",\"y\"", ',', false, {"\"x\"", "\"y\""}},
        SplitCase{"QuotesRemoved", "\"x\",\"y\"", ',', true, {"x", "y"}},
        SplitCase{"QuotedDelimiterDoesNotSplit", "\"Korea, Rep.\",51,x", ',', true, {"Korea, Rep.", "51", "x"}},
        SplitCase{"QuotedFieldInTheMiddle", "a,\"b,c\",d", ',', true, {"a", "b,c", "d"}},
        SplitCase{"QuotedDelimiterKeptQuotes", "\"Korea, Rep.\",51", ',', false, {"\"Korea, Rep.\"", "51"}},
        SplitCase{"DoubledQuoteIsOneQuote", "\"say \"\"hi\"\"\",x", ',', true, {"say \"hi\"", "x"}},
        SplitCase{"DoubledQuoteKeptQuotes", "\"say \"\"hi\"\"\",x", ',', false, {"\"say \"hi\"\"", "x"}},
        SplitCase{"QuotedEmptyField", "\"\",\"\"\"\",z", ',', true, {"", "\"", "z"}},
        // "" is an empty field with the quotes kept too (pandas' missing value); "  " in quotes
        // and "" with text after it are not.
        SplitCase{"QuotedEmptyFieldKeptQuotes", "\"\", \"\" ,\"\"\"\",\"  \",\"\"x", ',', false,
                  {"", "", "\"\"\"", "\"  \"", "\"\"x"}},
        SplitCase{"QuoteInsideAFieldIsText", "5'10\",a\"b\",c", ',', true, {"5'10\"", "a\"b\"", "c"}},
        SplitCase{"BlanksAroundQuotes", " \"a,b\" , c", ',', true, {" a,b ", " c"}},
        SplitCase{"TextAfterTheClosingQuote", "\"a,b\"c,d", ',', true, {"a,bc", "d"}},
        SplitCase{"OpenQuoteEndsWithTheLine", "x,\"a,b", ',', true, {"x", "a,b"}, true},
        SplitCase{"OpenQuoteKeptQuotes", "x,\"a,b", ',', false, {"x", "\"a,b"}, true},
        SplitCase{"QuotedSemicolon", "\"1;2\";3", ';', true, {"1;2", "3"}},
        SplitCase{"ABarStaysInAFieldOfATabLine", "A|B\t1\t2", '\t', false, {"A|B", "1", "2"}},
        SplitCase{"ATabIsABlankInABarLine", "a\tb|c\t", '|', false, {"a b", "c "}},
        SplitCase{"ATabIsABlankInACommaLine", "\"a\tb\",c", ',', true, {"a b", "c"}},
        SplitCase{"AQuotedTabIsABlankInATabLine", "\"a\tb\"\tc|d", '\t', true, {"a b", "c|d"}},
        SplitCase{"Semicolon", "1;2,5;x", ';', false, {"1", "2,5", "x"}},
        // R's write.table: \" is a quote inside a quoted field where the file writes it so, and a
        // delimiter after it stays inside; "" still is one; a backslash before \" is text (R writes
        // a\" as "a\\"").
        SplitCase{"BackslashQuoteIsOneQuote", R"("say \"red\"",2)", ',', true, {"say \"red\"", "2"}, false,
                  QuoteEscape::Backslash},
        SplitCase{"BackslashQuoteKeptQuotes", R"("say \"red\"",2)", ',', false, {"\"say \"red\"\"", "2"}, false,
                  QuoteEscape::Backslash},
        SplitCase{"BackslashQuoteBeforeADelimiter", R"("a \",b\"",1)", ',', true, {"a \",b\"", "1"}, false,
                  QuoteEscape::Backslash},
        SplitCase{"ABackslashBeforeABackslashQuoteIsText", R"("a\\"",1)", ',', true, {"a\\\"", "1"}, false,
                  QuoteEscape::Backslash},
        SplitCase{"BackslashQuoteFileReadsDoubledToo", R"("a ""b""",\"c\")", ',', true, {"a \"b\"", "\\\"c\\\""}, false,
                  QuoteEscape::Backslash},
        SplitCase{"BackslashQuoteFileEmptyField", R"("",1)", ',', false, {"", "1"}, false, QuoteEscape::Backslash},
        SplitCase{"BackslashBeforeAQuoteOfADoubledFile", R"("C:\dir\",5)", ',', true, {"C:\\dir\\", "5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelimiterGuess, TabBeforePipeBeforeSemicolonBeforeComma) {
  struct Row {
    const char* line;
    int16_t choice;
  } rows[] = {{"a|b\tc;d", 2}, {"a|b,c", 3}, {"a;b,c", 1}, {"a,b", 0}, {"ab", 0}};
  for (const Row& r : rows) EXPECT_EQ(guessDelimiterChoice(r.line), r.choice) << r.line;
}

// The guess from the header and the data lines alike; a delimiter inside double quotes never
// counts, and one that splits the header alone is a candidate that is said, not taken.
struct LinesGuessCase {
  const char* name;
  std::vector<std::string> lines;
  int16_t choice;
  std::vector<int16_t> present;
};

const LinesGuessCase kLinesGuessCases[] = {
    {"ABarInsideQuotesOfR", {R"x("","Estimate","Pr(>|t|)")x", R"x("x",1.5,0.01)x"}, 0, {0}},
    {"ABarInTheHeaderAlone", {",Coef.,P>|z|,[0.025,0.975]", "x1,0.5,0.000,0.3,0.7"}, 0, {3, 0}},
    {"ASemicolonInANameAlone", {"Name,Share (a;b),V", "x,0.5,1"}, 0, {1, 0}},
    {"DecimalCommasOfASemicolonFile", {"a;b;c", "1;2,5;3", "4;5,5;6"}, 1, {1}},
    {"BarsInTheNamesOfATabFile", {"name	x", "A|B	1", "C|D	2"}, 2, {2}},
    {"ATieGoesToTheEarlierInTheOrder", {"Town;Rain,Wind", "A;1,5", "B;2,6"}, 1, {1, 0}},
    {"OneColumn", {"value", "1", "2"}, 0, {}},
    {"TheHeaderAloneSplits", {"a|b"}, 3, {3}},
    // A first field over two lines: the records, not the lines, are split alike.
    {"AFirstFieldOverTwoLinesOfASemicolonFile", {"\"two", "lines\";1,5", "plain;2,25", "third;3,5"}, 1, {1}},
    {"AFirstFieldOverTwoLinesOfATabFile", {"\"two", "lines\"\t1.5", "plain\t2.25"}, 2, {2}},
    {"AFirstFieldOverTwoLinesOfAPipeFile", {"\"two", "lines\"|1.5", "plain|2.25"}, 3, {3}},
    {"TextsOverLinesOfACommaFile", {"\"a b", "c d\",1.5", "\"e f", "g h\",2.5", "plain,3.5"}, 0, {0}},
};

// Comment lines above the names: lines that begin with "#" (or "|" where the delimiter is
// another) and that the delimiter does not split as the first record below them.
struct CommentLinesCase {
  const char* name;
  std::vector<std::string_view> lines;
  char delimiter;
  size_t comments;
};

const CommentLinesCase kCommentLinesCases[] = {
    {"ASourceAboveTheNames", {"# Data source: https://x.org/a,b", "Date,IBM,AAPL", "2020-01-02,1,2"}, ',', 1},
    {"TwoCommentsAndABlankLine", {"# one", "", "# two", "a;b", "1;2"}, ';', 3},
    {"ATitleOfUci", {"|1x3 Cross validator", "25, Private, 1", "38, Private, 2"}, ',', 1},
    {"NamesThatBeginWithAHash", {"#id,name,value", "1,a,2"}, ',', 0},
    {"AMetaLineAboveNamesThatBeginWithAHash", {"##fileformat=x", "#CHROM\tPOS\tID", "1\t2\t3"}, '\t', 1},
    {"ABarLineOfAPipeTable", {"|a|b|", "|1|2|"}, '|', 0},
    {"NoCommentAtAll", {"a,b", "1,2"}, ',', 0},
    {"CommentsAlone", {"# one", "# two"}, ',', 0},
    // A word over a column of numbers names it: the comment above is no name.
    {"AOneColumnFile", {"# note", "value", "1"}, ',', 1},
    {"AOneColumnNamedByAHash", {"# count", "12", "15"}, ',', 0},
    {"ARecordOverTwoLinesBelow", {"# note", "\"two", "lines\",1,2", "a,1,2"}, ',', 1},
    // A comment the delimiter splits as it splits the names below it: no line of names.
    {"ASourceHoldingTheDelimiter", {"# Data source: Yahoo, adjusted close", "Date,Close", "2020-01-02,1.5", "2020-01-03,1.6"}, ',', 1},
    {"ASourceHoldingTheDelimiterAboveAnIndex", {"# prices, daily", ",Close", "0,1.5", "1,1.6"}, ',', 1},
    {"AHashGluedToNamesBelowANote", {"# one,two", "#id,value", "1,2.5", "2,3.5"}, ',', 1},
    {"NumpysNamesBelowANoteThatSplitsAlike", {"# Data source: Yahoo, adjusted close", "# c0,c1", "1.5,2.5", "3.5,4.5"}, ',', 1},
    {"NumpysNames", {"# c0,c1,c2", "1.5,2.5,3.5", "4.5,5.5,6.5"}, ',', 0},
    {"ASourceAboveTextsAlone", {"# note, here", "name,city", "Bob,Paris"}, ',', 0},
    // sklearn's data files: their counts above the names.
    {"CountsAboveTheNames", {"506,13,,", "\"CRIM\",\"ZN\",\"CHAS\",\"MEDV\"", "0.00632,18,0,24", "0.02731,0,0,21.6"}, ',', 1},
    {"CountsAndClassesAboveTheNames", {"150,4,setosa,versicolor", "sl,sw,pl,target", "5.1,3.5,1.4,0", "4.9,3,1.4,1"}, ',', 1},
    {"CountsAboveRecords", {"150,4,setosa,versicolor", "5.1,3.5,1.4,0", "4.9,3,1.4,1"}, ',', 0},
    {"AsManyNumbersAsTheNames", {"1,2", "a,b", "3,4"}, ',', 0},
    {"RecordsOfWholeNumbers", {"1,2,3", "4,5,6"}, ',', 0},
    {"BlankLinesAloneAboveTheNames", {"", "a,b", "1,2"}, ',', 0},
    // R's row names in quotes before a text over lines: a record, no line of counts.
    {"QuotedRowNamesBeforeATextOverLines", {"\"1\";\"Lyon\";\"first", "second\";1", "\"2\";\"Tours\";\"a\";2"}, ';', 0},
    // Titles above the names, below which a line names two columns or more.
    {"ATitleRowSavedWithItsEmptyCells", {"Sales report 2023,,,", "Region,Q1,Q2,Q3", "North,1.5,2,3"}, ',', 1},
    {"ATitleNoMarkSplitsAboveATabTable", {"Gene expression results", "gene\tsample1", "A1BG\t1.5", "A2M\t2.5"}, '\t', 1},
    {"ARowOfEmptyCellsAboveATableFromB2", {",,,", ",Region,Q1,Q2", ",North,1.5,2"}, ',', 1},
    {"ATitleAboveATitle", {"Report,,", "Sales,,", "Region,Q1,Q2", "North,1.5,2"}, ',', 2},
    // A genome browser's lines above a BED table, GEO's lines above its names, counts apart by a blank.
    {"BrowserAndTrackLinesAboveABedTable", {"browser position chr1:1-1000", "track name=x description=\"a b\"", "chr1\t100\t200\tp1", "chr1\t300\t400\tp2"}, '\t', 2},
    {"GeoSeriesMatrix", {"!Series_title\t\"x\"", "", "!Sample_title\t\"s1\"\t\"s2\"", "\"ID_REF\"\t\"GSM1\"\t\"GSM2\"", "\"a\"\t1.5\t2.5", "!series_matrix_table_end"}, '\t', 3},
    {"CountsApartByABlank", {"3 2", "", "name,x", "a,1.5", "b,2.5"}, ',', 2},
    // A line that begins with "!" and splits as the records below is theirs unless it is GEO's.
    {"RecordsThatBeginWithABang", {"!Kung,3", "!Xoo,7", "Hadza,4"}, ',', 0},
    {"ARecordThatBeginsWithABangOverLines", {"!Kung,\"a", "b\",3", "Hadza,c,4"}, ',', 0},
    {"GeosLineSplitAsItsTable", {"!Sample_title,s1,s2", "ID_REF,GSM1,GSM2", "a,1.5,2.5"}, ',', 1},
    {"ANoteThatBeginsWithABangSplitOtherwise", {"!made by hand", "a,b", "1,2"}, ',', 1},
    // sklearn's counts over its records, no names: the first counts the records, the second
    // their fields less the target's.
    {"CountsOverTheirRecords", {"3,1,x,y", "1.5,0", "2.5,1", "3.5,0"}, ',', 1},
    {"CountsOverRecordsOfAnotherWidth", {"3,2,x,y", "1.5,0", "2.5,1", "3.5,0"}, ',', 0},
    {"CountsOfOtherRecords", {"4,1,x,y", "1.5,0", "2.5,1", "3.5,0"}, ',', 0},
    // A bank's statement: its account, its period and a row of empty cells above the names.
    {"ABanksLinesAboveItsTable", {"Account,123", "Period,Jan 2024", ",,", "Description,Date,Amount", "Coffee,2024-01-02,-3.5", "Rent,2024-01-05,-900"}, ',', 3},
    {"AShortRecordAboveRecords", {"a,1", "b,2,3", "c,4,5"}, ',', 0},
    // pandas' columns of two levels: the lines of names above the line read as the names.
    {"PandasColumnsOfTwoLevels", {",a,a,b", ",mean,std,mean", "group,,,", "x,1.5,0.5,2.5"}, ',', 2},
    {"PandasColumnsOfTwoLevelsUnnamedIndex", {",a,a,b", ",mean,std,mean", "x,1.5,0.5,2.5", "y,2.5,0.7,3.5"}, ',', 1},
};

class CommentLines : public testing::TestWithParam<CommentLinesCase> {};

TEST_P(CommentLines, AreThoseTheDelimiterDoesNotSplitAsTheRecords) {
  const CommentLinesCase& c = GetParam();
  EXPECT_EQ(commentLinesAboveNames(c.lines.data(), c.lines.size(), c.delimiter, QuoteEscape::Doubled), c.comments);
}

INSTANTIATE_TEST_SUITE_P(Lines, CommentLines, testing::ValuesIn(kCommentLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Why the lines are skipped, which the notes say.
TEST(LinesAboveNames, SayWhetherTheNamesBelowOrTheirSplittingDecidedAndWhetherCountsAreAmongThem) {
  const std::vector<std::string_view> source{"# Data source: Yahoo, adjusted close", "Date,Close", "2020-01-02,1.5"};
  const LinesAboveNames a = linesAboveNames(source.data(), source.size(), ',', QuoteEscape::Doubled);
  EXPECT_EQ(a.count, 1u);
  EXPECT_TRUE(a.namesBelow);
  EXPECT_FALSE(a.counts);
  const std::vector<std::string_view> counts{"", "506,13,,", "CRIM,ZN,CHAS,MEDV", "0.00632,18,0,24"};
  const LinesAboveNames b = linesAboveNames(counts.data(), counts.size(), ',', QuoteEscape::Doubled);
  EXPECT_EQ(b.count, 2u);
  EXPECT_TRUE(b.counts);
}

TEST(CommentMarkBeforeName, IsNumpysHashAndBlanksAlone) {
  EXPECT_EQ(commentMarkBeforeName("# c0"), 2u);
  EXPECT_EQ(commentMarkBeforeName("#   c0"), 4u);
  EXPECT_EQ(commentMarkBeforeName("#id"), 0u);
  EXPECT_EQ(commentMarkBeforeName("# "), 0u);
  EXPECT_EQ(commentMarkBeforeName("c0"), 0u);
}

class DelimiterOfLines : public testing::TestWithParam<LinesGuessCase> {};

TEST_P(DelimiterOfLines, SplitsTheHeaderAndTheDataLinesAlike) {
  const LinesGuessCase& c = GetParam();
  const DelimiterGuess guess = guessDelimiterOfLines(c.lines);
  EXPECT_EQ(guess.choice, c.choice);
  EXPECT_EQ(guess.present, c.present);
}

INSTANTIATE_TEST_SUITE_P(Lines, DelimiterOfLines, testing::ValuesIn(kLinesGuessCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The line 1 that names a delimiter for spreadsheets: exactly "sep=" and one of the four marks,
// after a byte-order mark where the file has one, in capitals, blanks around it or its mark repeated
// as a spreadsheet pads it; any other line is the header.
struct NamedDelimiterCase {
  const char* name;
  std::string line;
  int16_t choice;  // -1: none
};

class NamedDelimiter : public ::testing::TestWithParam<NamedDelimiterCase> {};

TEST_P(NamedDelimiter, OnlyTheExactLineNamesOne) {
  EXPECT_EQ(delimiterNamedByLine(GetParam().line), GetParam().choice);
}

INSTANTIATE_TEST_SUITE_P(Lines, NamedDelimiter,
                         ::testing::Values(NamedDelimiterCase{"Semicolon", "sep=;", 1},
                                           NamedDelimiterCase{"Comma", "sep=,", 0},
                                           NamedDelimiterCase{"Tab", "sep=\t", 2},
                                           NamedDelimiterCase{"Pipe", "sep=|", 3},
                                           NamedDelimiterCase{"AfterAByteOrderMark", "\xEF\xBB\xBFsep=;", 1},
                                           NamedDelimiterCase{"CapitalLetters", "SEP=;", 1},
                                           NamedDelimiterCase{"ABlankBeforeTheMark", "sep= ;", -1},
                                           NamedDelimiterCase{"ABlankAfterTheMark", "sep=; ", 1},
                                           NamedDelimiterCase{"TwoMarks", "sep=;;", 1},
                                           NamedDelimiterCase{"TwoMarksApart", "sep=;,", -1},
                                           NamedDelimiterCase{"AnotherMark", "sep=:", -1},
                                           NamedDelimiterCase{"NoMark", "sep=", -1},
                                           NamedDelimiterCase{"AHeaderThatBeginsSo", "sep=;x;y", -1},
                                           NamedDelimiterCase{"InQuotes", "\"sep=;\"", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lines that make one record: a quoted field that holds line breaks takes the lines up to the
// quote that closes it, where a delimiter or the line's end follows that quote and it comes
// within the lines and bytes a record may span; else its line is a record of its own.
struct SpanCase {
  const char* name;
  std::vector<std::string_view> lines;
  char delimiter;
  bool more;
  RecordSpan span;
  QuoteEscape escape = QuoteEscape::Doubled;
};

class RecordSpans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(RecordSpans, EndWhereTheQuotedFieldCloses) {
  const SpanCase& c = GetParam();
  const RecordSpan span = recordSpan(c.lines.data(), c.lines.size(), c.delimiter, c.escape, c.more);
  EXPECT_EQ(span.lines, c.span.lines);
  EXPECT_EQ(span.firstColumn, c.span.firstColumn);
  EXPECT_EQ(span.pending, c.span.pending);
}

const std::string kLongLine(24000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Lines, RecordSpans,
    ::testing::Values(SpanCase{"NoQuote", {"a,b", "c"}, ',', true, {1, 0, false}},
                      SpanCase{"ClosedOnItsLine", {"a,\"b\"", "c"}, ',', true, {1, 0, false}},
                      SpanCase{"TwoLines", {"1,\"two", "lines\",2.5", "x"}, ',', true, {2, 2, false}},
                      SpanCase{"AnEmptyLineInside", {"\"a", "", "b\";3"}, ';', true, {3, 1, false}},
                      SpanCase{"DoubledQuotesStayInside", {"1,\"say \"\"", "hi\"\"\""}, ',', true, {2, 2, false}},
                      SpanCase{"TwoFieldsSpanning", {"\"a", "b\",\"c", "d\""}, ',', true, {3, 1, false}},
                      SpanCase{"BlanksBeforeTheDelimiter", {" \"a", "b\"  ,1"}, ',', true, {2, 1, false}},
                      SpanCase{"ATabFileCountsTabs", {"x\t\"a", "b\"\t1"}, '\t', true, {2, 2, false}},
                      SpanCase{"AQuoteInsideAWordOpensNothing", {"5'10\",a", "b\",c"}, ',', true, {1, 0, false}},
                      SpanCase{"OpenAtTheLastLineWithMoreToCome", {"a,\"b", "c"}, ',', true, {1, 0, true}},
                      SpanCase{"OpenAtTheEndOfTheFile", {"a,\"b", "c"}, ',', false, {1, 0, false}},
                      SpanCase{"ClosedBeforeOtherText", {"\"12 inch,3", "\"14 inch,4"}, ',', true, {1, 0, false}},
                      SpanCase{"ClosedBeyondTheBytes", {"\"a", kLongLine, "b\""}, ',', true, {1, 0, false}},
                      // R's write.table: \" inside a field that spans lines closes nothing.
                      SpanCase{"BackslashQuotesStayInside", {R"(1,"see \"note\")", R"(below \"x\"",2)"}, ',', true,
                               {2, 2, false}, QuoteEscape::Backslash},
                      SpanCase{"ABackslashQuoteReadDoubledCloses", {R"(1,"see \"note\")", "below\",2"}, ',', true,
                               {1, 0, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// A header, 1,500 plain quoted lines, then `more` (file line 1,502 on): what the first thousand
// lines cannot show.
std::vector<std::string_view> linesThen(const std::vector<std::string_view>& more) {
  std::vector<std::string_view> lines{"\"Note\",\"N\""};
  lines.insert(lines.end(), 1500, "\"plain\",1");
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// Whether a file writes \" for a quote inside a quoted field: where such a field reads whole one
// way and closes before other text the other, and no field shows the other way.
struct BackslashQuotesCase {
  const char* name;
  std::vector<std::string_view> lines;
  char delimiter;
  BackslashQuotes found;
};

class BackslashQuotesOfLines : public ::testing::TestWithParam<BackslashQuotesCase> {};

TEST_P(BackslashQuotesOfLines, AreTheFilesWhereTheyReadWhole) {
  const BackslashQuotesCase& c = GetParam();
  EXPECT_EQ(backslashQuotesOfLines(c.lines, 1, c.delimiter), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BackslashQuotesOfLines,
    ::testing::Values(
        BackslashQuotesCase{"RWriteTable", {R"("Town","Note")", R"("A","plain")", R"("B","say \"red\"")"}, ',',
                            {3, R"("say \"red\"")"}},
        BackslashQuotesCase{"TheFirstFieldOfALine", {"Note,N", R"("\"quoted\" word",1)"}, ',', {2, R"("\"quoted\" word")"}},
        BackslashQuotesCase{"ATabFile", {"Note\tN", "\"5\\\" screen\"\t1"}, '\t', {2, "\"5\\\" screen\""}},
        // A field that goes on to the next line: the quote read doubled closes before "note".
        BackslashQuotesCase{"AFieldThatSpansLines", {"N,Note", R"(1,"see \"note\")", "below\",2"}, ',',
                            {2, R"("see \"note\")"}},
        BackslashQuotesCase{"ABackslashAtTheEndOfAText", {"Path,N", R"("C:\dir\",5)"}, ',', {}},
        BackslashQuotesCase{"AQuoteAloneTellsNothing", {"N,Note", R"(1,"\"")"}, ',', {}},
        BackslashQuotesCase{"DoubledQuotesAlone", {"N,Note", R"(1,"say ""red""")"}, ',', {}},
        // A backslash before a doubled quote: the file writes "", and the R-like field is read so too.
        BackslashQuotesCase{"BothWaysReadAsMostWritersWrite",
                            {"N,Note", R"(1,"say \"red\"")", R"(2,"a \""b\"" c")"}, ',', {}},
        BackslashQuotesCase{"NoQuotedField", {"N,Note", R"(1,say \"red\")"}, ',', {}},
        // A quote before the delimiter reads whole either way: a field ends there, or goes on.
        BackslashQuotesCase{"AQuoteBeforeTheDelimiterTellsNothing", {"N;Note", R"(1;"a \";b")"}, ';', {}},
        // Far down the file: R writes its first \" where a text first holds a quote.
        BackslashQuotesCase{"TheFirstFarDown", linesThen({R"("size 12\" screen",7.5)"}), ',',
                            {1502, R"("size 12\" screen")"}},
        BackslashQuotesCase{"DoubledFarBelowTheFirst", linesThen({R"("size 12\" screen",7.5)", R"("a \""b\"" c",1)"}), ',',
                            {}},
        // A file writing "" on one line and \" on another reads each as a quote, and says both: an
        // empty field "" and a \" before the closing quote write no "".
        BackslashQuotesCase{"DoubledOnOneLineEscapedOnAnother",
                            {"N,A,Note", R"(1,"","say \"red\"")", R"(2, "" ,"say ""hi""")"}, ',',
                            {2, R"("say \"red\"")", 3}},
        BackslashQuotesCase{"DoubledFarAboveTheFirst", linesThen({R"("a ""b"" c",1)", R"("size 12\" screen",7.5)"}), ',',
                            {1503, R"("size 12\" screen")", 1502}}),
    [](const auto& info) { return std::string(info.param.name); });

// What lines show, added up block by block in any cut and with blocks that overlap the lines
// before them, is what all of them show: the decision does not depend on how the file is read.
TEST(BackslashQuotesEvidence, AddsUpToTheLinesDecisionWhereverTheyAreCut) {
  const std::vector<std::string_view> files[] = {
      linesThen({R"("size 12\" screen",7.5)", R"("\"x\" y",2)"}),
      linesThen({R"("size 12\" screen",7.5)", R"("a \""b\"" c",1)", R"("\"x\" y",2)"}),
      {R"("a \""b\"" c",1)", R"("size 12\" screen",7.5)"},
      linesThen({R"("a ""b"" c",1)", R"("size 12\" screen",7.5)", R"("c ""d""",3)"}),
  };
  for (const std::vector<std::string_view>& lines : files) {
    const BackslashQuotes whole = backslashQuotesOfLines(lines, 1, ',');
    const size_t n = lines.size();
    for (const size_t cut : {size_t(0), size_t(1), std::min(n, size_t(1000)), n - 2, n - 1, n}) {
      for (const size_t overlap : {size_t(0), size_t(3)}) {
        BackslashQuotesEvidence first, second;
        for (size_t k = 0; k < cut; ++k) first.noteLine(lines[k], int32_t(k + 1), ',');
        for (size_t k = cut >= overlap ? cut - overlap : 0; k < lines.size(); ++k)
          second.noteLine(lines[k], int32_t(k + 1), ',');
        BackslashQuotesEvidence inOrder = first;
        inOrder.add(second);
        second.add(first);
        EXPECT_EQ(inOrder.decision(), whole) << "cut at " << cut;
        EXPECT_EQ(second.decision(), whole) << "cut at " << cut << ", added the other way";
      }
    }
  }
}

// A field whose quote closes before other text: which, and as the line writes it.
TEST(FieldsWithTextAfterQuote, AreTheFieldsAsWritten) {
  std::vector<FieldAsWritten> found;
  fieldsWithTextAfterQuote(R"(1,"12\" screen", "a"b ,"ok" ,"c""d")", ',', QuoteEscape::Doubled, found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].field, 1u);
  EXPECT_EQ(found[0].text, R"("12\" screen")");
  EXPECT_EQ(found[1].field, 2u);
  EXPECT_EQ(found[1].text, R"("a"b )");
  fieldsWithTextAfterQuote(R"(1,"12\" screen", "a"b ,"ok")", ',', QuoteEscape::Backslash, found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].field, 2u);
  std::string line = R"(1,"12\" screen")";
  std::vector<std::string_view> fields;
  bool after = false;
  splitDelimitedLine(line, ',', true, QuoteEscape::Doubled, fields, &after);
  EXPECT_TRUE(after);
  line = R"(1,"12\" screen")";
  after = false;
  splitDelimitedLine(line, ',', true, QuoteEscape::Backslash, fields, &after);
  EXPECT_FALSE(after);
}

TEST(RecordSpans, EndAfterTheMostLinesAFieldMaySpan) {
  std::vector<std::string_view> lines{"\"a"};
  lines.insert(lines.end(), kMaxQuotedFieldLines - 2, "b");
  lines.push_back("c\"");
  EXPECT_EQ(recordSpan(lines.data(), lines.size(), ',', QuoteEscape::Doubled, true).lines, kMaxQuotedFieldLines);
  lines.insert(lines.begin() + 1, "b");
  EXPECT_EQ(recordSpan(lines.data(), lines.size(), ',', QuoteEscape::Doubled, true).lines, 1u);
}

class Sample : public ImportFolder {};

// A line "sep=;" is no line of the sample: the header below it is, read as the file's line 2,
// and the delimiter is the one it names, whatever the lines would suggest.
TEST_F(Sample, ALineSepNamesTheDelimiterAboveTheHeader) {
  const std::string path = writeFile("sep.csv", {"sep=;", "a,b;c", "1,5;2", "3;4"});
  gTextFilePath = path;
  int16_t status = -1;
  std::string message;
  m002ReadTextRecords(path, status, message);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(gSampleNamedDelimiter, 1);
  EXPECT_EQ(gDelimiterChoice, 1);
  EXPECT_EQ(gSampleLineCount, 3);
  EXPECT_EQ(sampleFileLine(0), 2);
  m002ParseSample();
  EXPECT_EQ(gSampleFields(1, 1), "a,b");
  EXPECT_EQ(gSampleRecordLines(2), 3);
  // Read again as a file without it, line 1 is the header.
  m002ReadTextRecords(writeFile("plain.csv", {"a;b", "1;2"}), status, message);
  EXPECT_EQ(gSampleNamedDelimiter, -1);
  EXPECT_EQ(sampleFileLine(0), 1);
}

// W3's rows are records: a quoted field holding line breaks is one cell of one row, its breaks
// blanks, at the delimiter chosen.
TEST_F(Sample, AQuotedFieldSpanningLinesIsOneRow) {
  const std::string path = writeFile("spans.csv", {"id,\"long", "name\",x", "1,\"two", "lines\",2.5", "2,one,3"});
  gTextFilePath = path;
  int16_t status = -1;
  std::string message;
  m002ReadTextRecords(path, status, message);
  gRemoveQuotes = 1;
  m002ParseSample();
  EXPECT_EQ(gSampleLineCount, 5);
  EXPECT_EQ(gSampleRecordCount, 3);
  EXPECT_EQ(gSampleFields(2, 1), "long name");
  EXPECT_EQ(gSampleFields(2, 2), "two lines");
  EXPECT_EQ(gSampleFieldCounts(2), 3);
  EXPECT_EQ(gSampleFields(1, 3), "2");
  EXPECT_EQ(gSampleRecordLines(3), 5);
  EXPECT_EQ(sampleHeaderRecord(), "id,\"long name\",x");
}

// A parse empties what the one before it filled: a field a record no longer has reads "", after
// a choice of delimiter that splits the lines less and after a file of fewer and shorter lines.
TEST_F(Sample, AParseLeavesNoFieldOfTheOneBefore) {
  int16_t status = -1;
  std::string message;
  gTextFilePath = writeFile("wide.csv", {"a;b,c;d", "1;2,3;4", "5;6,7;8"});
  m002ReadTextRecords(gTextFilePath, status, message);
  gDelimiter = ";";
  m002ParseSample();
  ASSERT_EQ(gSampleFields(3, 3), "8");
  gDelimiter = ",";
  m002ParseSample();
  EXPECT_EQ(gSampleColumnCount, 2);
  EXPECT_EQ(gSampleFields(2, 3), "7;8");
  EXPECT_EQ(gSampleFields(3, 3), "");
  gTextFilePath = writeFile("narrow.csv", {"x"});
  m002ReadTextRecords(gTextFilePath, status, message);
  m002ParseSample();
  EXPECT_EQ(gSampleRecordCount, 1);
  for (int16_t i = 1; i <= 3; ++i)
    for (int16_t l = 1; l <= 3; ++l) EXPECT_EQ(gSampleFields(l, i), i == 1 && l == 1 ? "x" : "") << l << "," << i;
}

TEST_F(Sample, HoldsAtMost1001LinesAsTheyRead) {
  std::vector<std::string> lines{"a\tb"};
  for (int i = 1; i < 5000; ++i) lines.push_back(std::to_string(i) + "\tx");
  const std::string path = writeFile("many.txt", lines);
  int16_t status = -1;
  std::string message;
  m002ReadTextRecords(path, status, message);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(gSampleLineCount, 1001);
  EXPECT_EQ(gSampleLines(1000), "1000\tx");
  EXPECT_EQ(gDelimiterChoice, 2);
  EXPECT_EQ(gDelimiter, "\t");
}

TEST_F(Sample, AGuessIsSkippedOnRequest) {
  const std::string path = writeFile("semi.txt", {"a;b", "1;2"});
  gDelimiterChoice = 0;
  gDelimiter = ",";
  int16_t status = -1;
  std::string message;
  m002ReadTextRecords(path, status, message, false);
  EXPECT_EQ(gDelimiter, ",");
  m002ReadTextRecords(path, status, message, true);
  EXPECT_EQ(gDelimiter, ";");
}

TEST_F(Sample, StatusesOfMissingAndEmptyFiles) {
  int16_t status = -1;
  std::string message;
  m002ReadTextRecords("", status, message);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, " No text file specified");
  const std::string missing = (m_folder / "none.csv").string();
  m002ReadTextRecords(missing, status, message);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, " File not found: " + missing);
  m002ReadTextRecords(writeFile("empty.csv", {}), status, message);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(message, " No text data records");
}

TEST_F(Sample, ParseTrimsCutsLongHeadersAndSkipsOverlongLines) {
  const std::string longName(200, 'h');
  const std::string path = writeFile("p.csv", {longName + ", b ", std::string(24001, 'x'), " 1 ,\"2\""});
  gTextFilePath = path;
  int16_t status = -1;
  std::string message;
  m002ReadTextRecords(path, status, message);
  gRemoveQuotes = 1;
  m002ParseSample();
  EXPECT_EQ(gSampleFields(1, 1), std::string(150, 'h') + " . . .");
  EXPECT_EQ(gSampleFields(2, 1), "b");
  EXPECT_EQ(gSampleFieldCounts(2), 0);  // the overlong line is kept empty
  EXPECT_EQ(gSampleFields(1, 3), "1");
  EXPECT_EQ(gSampleFields(2, 3), "2");
  EXPECT_EQ(gSampleColumnCount, 2);
}

// A header of more fields than a cube's variables, short enough for the sample, is refused with
// its count and the limit in W4's bar, and with the way out in its tip and by the make-cube tool,
// as a line too long for the sample is.
TEST_F(Sample, AHeaderOfMoreThan300FieldsIsRefused) {
  const std::string wayOut =
      "; write the table transposed, its columns as lines (R's t(), pandas' .T), or with 300 columns or fewer";
  struct Row {
    const char* name;
    int fields;
    const char* bar;
  };
  const Row rows[] = {
      {"one field too many", 301, " Line 1 has 301 fields: at most 300 variables"},
      {"a matrix of 2,000 samples", 2000, " Line 1 has 2,000 fields: at most 300 variables"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string header = "v1";
    for (int i = 2; i <= row.fields; ++i) header += ",v" + std::to_string(i);
    ASSERT_LT(header.size(), size_t(kMaxSampleLineLength));
    const std::string path = writeFile("wide.csv", {header, "1"});
    readVariables(path);
    EXPECT_EQ(gVariableCount, 0);
    EXPECT_EQ(gVariableNamesMessage, row.bar);
    EXPECT_EQ(variableNamesNoteLine(), std::string(row.bar).substr(1) + wayOut);
    const ToolRun run = runMakeCube(m_folder, {path, (m_folder / "Wide.CUBE").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.said, std::vector<std::string>{"morvane-make-cube: " + std::string(row.bar).substr(1) + wayOut});
  }
}

// A header line past the limit is refused by its first bytes, the file and the line named; a data
// line of any length only up to the limit is kept.
TEST_F(Sample, AHeaderLineTooLongToReadIsRefusedByItsLine) {
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    int16_t status;
    bool refused;  // the message names line 1 and the file
  };
  const Row rows[] = {
      {"a header of the limit", {std::string(24000, 'h'), "1"}, 0, false},
      {"a header one past the limit", {std::string(24001, 'h'), "1"}, 2, true},
      {"a header far past the limit", {std::string(3 * 262144 + 5, 'h'), "1"}, 2, true},
      // A UTF-8 file's byte-order mark is no character of the header.
      {"a header of the limit after a byte-order mark", {"\xEF\xBB\xBF" + std::string(24000, 'h'), "1"}, 0, false},
      {"a header one past the limit after a byte-order mark", {"\xEF\xBB\xBF" + std::string(24001, 'h'), "1"}, 2,
       true},
      {"a header of the limit after a mark's first bytes", {"\xEF\xBB" + std::string(24000, 'h'), "1"}, 2, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = writeFile("longheader.csv", row.lines);
    int16_t status = -1;
    std::string message;
    m002ReadTextRecords(path, status, message);
    EXPECT_EQ(status, row.status);
    EXPECT_EQ(message, row.refused ? namingTextFile(" Line 1 is longer than 24,000 characters, too long for a header line", path)
                                   : "");
    if (row.refused) {
      EXPECT_EQ(gSampleLineCount, 0);
      continue;
    }
    readVariables(path);
    EXPECT_EQ(gVariableCount, 1);
  }
}

// A line 1 too long for a header that holds more fields than a cube's columns (a matrix of genes
// by samples written transposed) is refused with its count of fields, the mark that splits them,
// the limit and the way out; a mark inside quotes splits nothing.
TEST_F(Sample, ALineOneTooLongOfManyFieldsIsRefusedWithItsCount) {
  const auto wide = [](int fields, const std::string& mark, const std::string& field) {
    std::string line = "";
    for (int k = 1; k < fields; ++k) line += mark + field + std::to_string(k);
    return line;
  };
  const std::string wayOut =
      " more than 300 columns; write the table transposed, its columns as lines (R's t(), pandas' .T), or with 300 "
      "columns or fewer";
  struct Row {
    const char* name;
    std::string header;
    std::string said;  // after "too long for a header line"
  };
  const Row rows[] = {
      {"an expression matrix transposed", wide(12627, ",", "1007_s_at"), ": 12,627 fields split by \",\"," + wayOut},
      {"split by tabs", wide(2000, "\t", "sample_name_"), ": 2,000 fields split by tabs," + wayOut},
      {"commas in quotes beside semicolons", "\"" + wide(3000, ",", "a") + "\"" + wide(600, ";", "long_name_"),
       ": 600 fields split by \";\"," + wayOut},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_GT(row.header.size(), size_t(kMaxSampleLineLength));
    const std::string path = writeFile("transposed.csv", {row.header, "1,2"});
    int16_t status = -1;
    std::string message;
    m002ReadTextRecords(path, status, message);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(message, namingTextFile(" Line 1 is longer than 24,000 characters, too long for a header line" + row.said, path));
  }
}

// UTF-8 files, the common export of spreadsheets, are read as UTF-8: a byte-order mark is no part
// of the first name, and characters a cube cannot hold are "?" already in the sample and counted.
struct EncodingCase {
  const char* name;
  std::vector<std::string> lines;
  const char* firstName;
  const char* town;  // the value of line 2, column 2
  int32_t unstorable;
};
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

const EncodingCase kEncodingCases[] = {
    {"Utf8WithMark", {"\xEF\xBB\xBFStation,Town", "1,Z\xC3\xBCrich", "2,Bern"}, "Station", "Z\xC3\xBCrich", 0},
    {"Utf8WithMarkAsciiOnly", {"\xEF\xBB\xBFStation,Town", "1,Bern"}, "Station", "Bern", 0},
    {"Utf8WithoutMark", {"Station,Town", "1,K\xC3\xB8" "benhavn"}, "Station", "K\xC3\xB8" "benhavn", 0},
    {"Utf8Chinese",
     {"Station,\xE5\x9F\x8E\xE5\xB8\x82", "1,\xE6\x9D\xB1\xE4\xBA\xAC", "2,\xE6\x9D\xB1\xE4\xBA\xAC",
      "3,\xE5\x8C\x97\xE4\xBA\xAC", "4,Z\xC3\xBCrich"},
     "Station", "<U+6771><U+4EAC>", 3},
    {"Windows1252", {"Station,Town", "1,K\xF6ln"}, "Station", "K\xC3\xB6ln", 0},
    // As many UTF-8 letters as others: a UTF-8 file, whose line that is not is read as Windows-1252.
    {"EachLineItsOwnEncoding", {"Station,Town", "1,Z\xC3\xBCrich", "2,K\xF6ln"}, "Station", "Z\xC3\xBCrich", 0},
    {"Windows1252ThatLooksLikeNothingElse", {"Station,Town", "1,\xC3\xA9t\xE9"}, "Station", "\xC3\x83\xC2\xA9t\xC3\xA9", 0},
    // Most letters of the file are not UTF-8: a line whose bytes happen to be is Windows-1252 too,
    // and keeps no character as a code.
    {"Windows1252LettersThatLookLikeUtf8",
     {"Station,Town", "1,NESTL\xC9\xAE", "2,K\xF6ln", "3,Caf\xE9"}, "Station", "NESTL\xC3\x89\xC2\xAE", 0},
    {"Windows1252BytesThatLookLikeAnIdeogram",
     {"Station,Town", "1,\xE6\x9D\xB1", "2,K\xF6ln", "3,Caf\xE9"}, "Station", "\xC3\xA6\xC2\x9D\xC2\xB1", 0},
    {"Windows1252Name", {"Stra\xDF\x65,Ort", "1,K\xF6ln", "2,Caf\xE9"}, "Stra\xC3\x9F" "e", "K\xC3\xB6ln", 0},
};

class SampleEncoding : public ImportFolder, public testing::WithParamInterface<EncodingCase> {};

TEST_P(SampleEncoding, IsReadAsItIsWritten) {
  const EncodingCase& c = GetParam();
  readVariables(writeFile("enc.csv", c.lines));
  ASSERT_GE(gVariableCount, 2);
  EXPECT_EQ(gVariableNames(1), c.firstName);
  EXPECT_EQ(gSampleFields(2, 2), c.town);
  EXPECT_EQ(gSampleUnstorableTextCount, c.unstorable);
}

INSTANTIATE_TEST_SUITE_P(Files, SampleEncoding, testing::ValuesIn(kEncodingCases),
                         [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

// The bytes no text holds, wherever they lie among sixteen at a time: control bytes but tab, LF,
// FF and CR, DEL, and zero bytes side by side; a zero byte beside a letter may be UTF-16's.
TEST(TextBytes, TheFirstByteNoTextHoldsIsFound) {
  using namespace std::string_literals;
  const std::string plain = "Town,Rain\tNote\r\nA,1.5,\fx\r\n";
  const struct {
    const char* name;
    std::string bytes;
    size_t first;
  } rows[] = {
      {"plain text", plain + plain, std::string::npos},
      {"letters beyond ASCII", "caf\xC3\xA9,\xE6\x9D\xB1,K\xF6ln\x80\x9F\xFF"s, std::string::npos},
      {"a lone zero byte", plain + "A\0B"s + plain, std::string::npos},
      {"UTF-16 without its mark", "T\0o\0w\0n\0,\0R\0a\0i\0n\0\r\0\n\0A\0,\0001\0"s, std::string::npos},
      {"a control byte first", "\x1F\x8B\x08"s, 0},
      {"a control byte in the second sixteen", plain.substr(0, 17) + "\x1B" + plain, 17},
      {"a control byte after sixteen", std::string(16, 'a') + "\x01", 16},
      {"DEL", plain + "\x7F", plain.size()},
      {"two zero bytes across sixteen", std::string(15, 'a') + "\0\0"s + plain, 15},
      {"two zero bytes at the end", plain + "x\0\0"s, plain.size() + 1},
      {"a zero byte after a control byte", "ab\x02\0"s, 2},
  };
  for (const auto& row : rows) EXPECT_EQ(firstByteNotText(row.bytes), row.first) << row.name;
  EXPECT_EQ(textFaultReason(textFaultAt("ab\x02", 2, 1000)), " Not a text file (byte 0x02 at offset 1,002)");
  EXPECT_EQ(textFaultReason(textFaultAt("\0\0"s, 0, 0)), " Not a text file (zero bytes at offset 0)");
}

// A file's encoding is told by its runs of bytes beyond ASCII (a word's accented letters): most
// of them not UTF-8 make it Windows-1252; a tie, or none, UTF-8.
TEST(TextBytes, RunsBeyondAsciiTellTheEncoding) {
  const struct {
    const char* name;
    std::string_view bytes;
    int32_t utf8;
    int32_t other;
  } rows[] = {
      {"plain", "Town,Rain", 0, 0},
      {"a UTF-8 letter", "caf\xC3\xA9,1", 1, 0},
      {"two UTF-8 words", "Z\xC3\xBCrich M\xC3\xBCnchen", 2, 0},
      {"a Windows-1252 letter", "K\xF6ln", 0, 1},
      {"a Windows-1252 capital before a sign", "NESTL\xC9\xAE", 1, 0},
      {"French capitals, one before a no-break space", "\xC9T\xC9\xA0:", 1, 1},
      {"a UTF-8 letter and a stray byte in one run", "\xC3\xA9\xE9", 0, 1},
      {"a sequence cut short", "\xE2\x82", 0, 1},
  };
  for (const auto& row : rows) {
    const LineRuns runs = runsBeyondAscii(row.bytes);
    EXPECT_EQ(runs.utf8, row.utf8) << row.name;
    EXPECT_EQ(runs.other, row.other) << row.name;
  }
  const auto encodingOf = [](int64_t utf8, int64_t other) {
    EncodingTally tally;
    tally.utf8Runs = utf8;
    tally.otherRuns = other;
    return tally.encoding();
  };
  EXPECT_EQ(encodingOf(0, 0), FileEncoding::Utf8);
  EXPECT_EQ(encodingOf(1, 1), FileEncoding::Utf8);
  EXPECT_EQ(encodingOf(100, 3), FileEncoding::Utf8);
  EXPECT_EQ(encodingOf(2, 3), FileEncoding::Windows1252);
  EXPECT_EQ(encodingOf(0, 1), FileEncoding::Windows1252);
}

TEST(UnstorableLabels, MessageCountsThem) {
  EXPECT_EQ(unstorableLabelsMessage(1), " 1 text keeps characters as <U+...> codes");
  EXPECT_EQ(unstorableLabelsMessage(1234), " 1,234 texts keep characters as <U+...> codes");
}

TEST_F(Sample, AnsiBytesAreReadAsText) {
  readVariables(writeFile("ansi.csv", {"Stadt,Wert", "K\xF6ln,1"}));
  EXPECT_EQ(gSampleFields(1, 2), "K\xC3\xB6ln");
}

}  // namespace
