#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstring>

#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "import/default_import.h"
#include "import/file_reading.h"
#include "import/import_arrays.h"
#include "import_test_support.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "records/record_file.h"
#include "../support/test_bytes.h"

namespace {


class Construction : public ImportFolder {
protected:
  BuildReadResult construct() {
    gBuildResuming = 0;
    return m006ConstructCube();
  }
  void buildCube() {
    int16_t status = -1;
    std::string message;
    m006BuildCube(status, message);
    ASSERT_EQ(status, 0) << message;
  }
  // A header and `count` data lines "k,v<k mod 7>".
  std::string numberedFile(int count) {
    std::vector<std::string> lines{"Id,Group"};
    for (int k = 1; k <= count; ++k) lines.push_back(std::to_string(k) + ",g" + std::to_string(k % 7));
    return writeFile("numbered.csv", lines);
  }
};

TEST_F(Construction, ValueNumbersAndMarkersOfAMixedFile) {
  readVariables(writeFile("mixed.csv", {"Name;Count;When;Code",
                                        "alpha;1;2024-01-05;1.50",
                                        "beta;2;2024/01/06;1.5",
                                        "alpha;x;1/7/2024;x",
                                        "",
                                        ";4;notadate;",
                                        "gamma;;20240108;01.5"}));
  ASSERT_EQ(toggleChoiceDimen(4), "");  // Code becomes a dimension too
  ASSERT_EQ(construct(), BuildReadResult::Complete);
  buildCube();

  EXPECT_EQ(gCube.Header.RecordCount, 5);  // the empty line is no record
  ASSERT_EQ(gCube.Header.DimensionCount, 3);
  ASSERT_EQ(gCube.Header.MeasureCount, 3);
  EXPECT_EQ(gCube.DimensionNames(1), "Name");
  EXPECT_EQ(gCube.DimensionNames(2), "When");
  EXPECT_EQ(gCube.DimensionNames(3), "Code");
  EXPECT_EQ(gCube.MeasureNames(1), "Count");

  const std::vector<int32_t> name{1, 2, 1, 0, 3};
  const std::vector<int32_t> when{1, 2, 3, 0, 4};  // a text that is no date is missing, never invalid
  // "x" among Code's numbers is a value of the dimension as written; the measure counts it invalid.
  const std::vector<int32_t> code{1, 1, 2, 0, 1};
  for (int32_t r = 1; r <= 5; ++r) {
    EXPECT_EQ(gCube.RecordValueNumbers(r, 1), name[size_t(r - 1)]) << r;
    EXPECT_EQ(gCube.RecordValueNumbers(r, 2), when[size_t(r - 1)]) << r;
    EXPECT_EQ(gCube.RecordValueNumbers(r, 3), code[size_t(r - 1)]) << r;
  }
  EXPECT_EQ(gCube.ValueLabels(3, 1), "gamma");
  EXPECT_EQ(gCube.ValueLabels(3, 2), "20240107");
  EXPECT_EQ(gCube.ValueLabels(1, 3), "1.5");
  EXPECT_EQ(gCube.ValueLabels(2, 3), "x");
  EXPECT_EQ(gCube.DimensionValueCounts(3), 2);

  EXPECT_EQ(gCube.MeasureValues(1, 1), 1.0f);
  EXPECT_EQ(bitsOf(gCube.MeasureValues(3, 1)), 0x7F7FC99Eu);  // invalid
  EXPECT_EQ(bitsOf(gCube.MeasureValues(5, 1)), 0xFF7FC99Eu);  // missing
  EXPECT_EQ(gCube.MeasureMinimums(1), 1.0f);
  EXPECT_EQ(gCube.MeasureMaximums(1), 4.0f);
  // The date measure became years since its first year.
  EXPECT_EQ(gCube.MeasureNames(2), "When");
  EXPECT_EQ(gCube.MeasureFirstDates(2), "20240105");
  EXPECT_EQ(gCube.MeasureLastDates(2), "20240108");
  EXPECT_EQ(bitsOf(gCube.MeasureValues(4, 2)), 0xFF7FC99Eu);
}

TEST_F(Construction, FirstAppearanceOrderAndMinimumTexts) {
  readVariables(writeFile("order.csv", {"K,V", "b,5", "a,3", "b,3.0", "c,9", "c,1e39"}));
  ASSERT_EQ(construct(), BuildReadResult::Complete);
  buildCube();
  EXPECT_EQ(gCube.ValueLabels(1, 1), "b");
  EXPECT_EQ(gCube.ValueLabels(2, 1), "a");
  EXPECT_EQ(gCube.ValueLabels(3, 1), "c");
  const int32_t expected[] = {1, 2, 1, 3, 3};
  for (int32_t r = 1; r <= 5; ++r) EXPECT_EQ(gCube.RecordValueNumbers(r, 1), expected[r - 1]);
  EXPECT_EQ(gCube.MeasureMinimums(1), 3.0f);
  EXPECT_EQ(gCube.MeasureMaximums(1), 9.0f);
  EXPECT_EQ(gCube.MeasureValues(5, 1), 3.4e38f);  // beyond the single range: invalid, no reset
}

TEST_F(Construction, ManyDistinctValuesAndRecordsKeepTheirNumbers) {
  std::vector<std::string> lines{"K,V"};
  for (int k = 0; k < 25000; ++k) lines.push_back("k" + std::to_string(k % 3000) + "," + std::to_string(k));
  readVariables(writeFile("big.csv", lines));
  ASSERT_EQ(construct(), BuildReadResult::Complete);
  buildCube();
  EXPECT_EQ(gCube.Header.RecordCount, 25000);
  EXPECT_EQ(gCube.DimensionValueCounts(1), 3000);
  for (int32_t r : {1, 3000, 3001, 10001, 25000}) {
    EXPECT_EQ(gCube.RecordValueNumbers(r, 1), (r - 1) % 3000 + 1) << r;
    EXPECT_EQ(gCube.MeasureValues(r, 1), float(r - 1)) << r;
  }
  EXPECT_EQ(gCube.ValueLabels(2999, 1), "k2998");
}

// Room for the records is judged by the sample's lines: long ones there and short ones after
// leave far more records than judged, and the columns grow under them many times over.
TEST_F(Construction, RecordsBeyondWhatTheSampleSuggestsKeepTheirPlaces) {
  std::vector<std::string> lines{"Id,Group,Note"};
  for (int k = 1; k <= 1000; ++k) lines.push_back(std::to_string(k) + ",g" + std::to_string(k % 7) + "," + std::string(400, 'n'));
  for (int k = 1001; k <= 40000; ++k) lines.push_back(std::to_string(k) + ",g" + std::to_string(k % 7) + ",");
  readVariables(writeFile("long_then_short.csv", lines));
  ASSERT_EQ(construct(), BuildReadResult::Complete);
  buildCube();
  ASSERT_EQ(gCube.Header.RecordCount, 40000);
  for (int32_t r = 1; r <= 40000; ++r) {
    if (gCube.MeasureValues(r, 1) != float(r)) FAIL() << "record " << r;
    if (gCube.ValueLabels(gCube.RecordValueNumbers(r, 1), 1) != "g" + std::to_string(r % 7)) FAIL() << "record " << r;
    if (gCube.RecordValueNumbers(r, 2) != (r <= 1000 ? 1 : 0)) FAIL() << "record " << r;
  }
}

TEST_F(Construction, ResumingAfterTheStopLimitConvertsTheHeldLine) {
  readVariables(numberedFile(1500));
  gBuildStopLimit = 1000;
  ASSERT_EQ(construct(), BuildReadResult::Paused);
  EXPECT_EQ(gBuildStopLine, 1000);
  EXPECT_EQ(gBuildPaused, 1);
  gBuildPaused = 0;
  gBuildResuming = 1;
  ASSERT_EQ(m006ConstructCube(), BuildReadResult::Complete);  // the limit stops reading once
  buildCube();
  ASSERT_EQ(gCube.Header.RecordCount, 1500);
  for (int32_t r = 1; r <= 1500; ++r)
    if (gCube.MeasureValues(r, 1) != float(r)) FAIL() << "record " << r;
}

TEST_F(Construction, EndAfterALimitStopKeepsTheRecordsConverted) {
  readVariables(numberedFile(1500));
  gBuildStopLimit = 1000;
  ASSERT_EQ(construct(), BuildReadResult::Paused);
  buildCube();  // End: the line read at the limit is not converted
  EXPECT_EQ(gCube.Header.RecordCount, 998);
  EXPECT_EQ(gCube.MeasureValues(998, 1), 998.0f);
}

TEST_F(Construction, ProgressPauseAndCancelComeThroughTheHook) {
  readVariables(numberedFile(3500));
  // The lines are converted a batch of blocks at a time: progress is told after each batch
  // that passes a thousand records, and a pause or a cancel asked for there stops the build
  // before the next batch.
  std::vector<std::string> texts;
  gBuildProgressHook = [&](const std::string& text) {
    texts.push_back(text);
    if (texts.size() == 1) gBuildPaused = 1;
    if (texts.size() == 2) gBuildCancelRequested = 1;
  };
  ASSERT_EQ(construct(), BuildReadResult::Paused);
  ASSERT_EQ(texts.size(), 1u);
  const auto recordsIn = [](const std::string& text) {
    std::string digits;
    for (const char c : text)
      if (c >= '0' && c <= '9') digits.push_back(c);
    return std::stoi(digits);
  };
  const int paused = recordsIn(texts[0]);
  EXPECT_GE(paused, 1000);
  EXPECT_LT(paused, 3500);
  EXPECT_EQ(gBuildStopLine, paused + 1);  // the header, then one record a line
  gBuildPaused = 0;
  gBuildResuming = 1;
  EXPECT_EQ(m006ConstructCube(), BuildReadResult::Cancelled);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_GT(recordsIn(texts[1]), paused);
  int16_t status = -1;
  std::string message;
  m006BuildCube(status, message);
  EXPECT_EQ(status, 1);  // nothing left to build
}

TEST_F(Construction, DateDimensionPairsWithItsMeasureByColumn) {
  // Two fields share the name "Day": a number first, the date second.
  readVariables(writeFile("same.csv", {"Day,Day,S", "7,2020-03-01,a", "8,2021-01-01,b"}));
  ASSERT_EQ(gVariableTypes(1), kNumericType);
  ASSERT_EQ(gVariableTypes(2), kDateType);
  ASSERT_EQ(construct(), BuildReadResult::Complete);
  buildCube();
  EXPECT_EQ(gCube.MeasureValues(1, 1), 7.0f);  // the number is left alone
  EXPECT_EQ(gCube.MeasureValues(2, 1), 8.0f);
  EXPECT_NEAR(gCube.MeasureValues(1, 2), 2.0 / 12, 1e-6);
  EXPECT_EQ(gCube.MeasureValues(2, 2), 1.0f);
  EXPECT_EQ(gCube.MeasureFirstDates(2), "20200301");
}

TEST_F(Construction, RefusalsBeforeBuilding) {
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    const char* message;
  } rows[] = {
      {"NoRecords", {"K,V", ""}, " NO data records: a cube cannot be built"},
      {"NoDimensions", {"A,B", "1,2"}, " NO dimensions: a cube cannot be built"},
      {"NoDimensionValue", {"K,V", ",1", " ,2"}, " All dimension values invalid or missing ... cube cannot be created"},
  };
  for (const Row& r : rows) {
    readVariables(writeFile(std::string(r.name) + ".csv", r.lines));
    if (std::string(r.name) != "NoDimensions") {
      gVariableTypes(1) = kCharacterType;
      gVariableTypes(2) = kNumericType;
      m006InitDimenMeasChoice();
    }
    ASSERT_EQ(construct(), BuildReadResult::Complete) << r.name;
    int16_t status = -1;
    std::string message;
    gCube.Notes = "untouched";
    m006BuildCube(status, message);
    EXPECT_EQ(status, 1) << r.name;
    EXPECT_EQ(message, r.message) << r.name;
    EXPECT_EQ(gCube.Notes, "untouched") << r.name;
  }
}

TEST_F(Construction, NoMeasuresAndAMissingFileReadNothing) {
  readVariables(writeFile("chars.csv", {"A,B", "x,y"}));
  EXPECT_EQ(construct(), BuildReadResult::NoMeasures);
  readVariables(numberedFile(3));
  std::filesystem::remove(gTextFilePath);
  EXPECT_EQ(construct(), BuildReadResult::FileNotFound);
}

TEST(StopLimit, EntriesAreClampedAndRounded) {
  struct Row {
    const char* entry;
    int32_t limit;
  } rows[] = {{"500", 1000}, {"30000000", 25000000}, {"2000.5", 2000}, {"2001.5", 2002},
              {"", 0},       {"abc", 0},             {"1e50", 25000000}};
  for (const Row& r : rows) EXPECT_EQ(stopLimitFromEntry(r.entry), r.limit) << r.entry;
  EXPECT_EQ(recordsProcessedText(12345), " 12,345 data records processed");
}

// A UTF-8 file builds a cube whose labels are what the cube holds: letters Windows-1252 has stay,
// others are "?", in memory as in the file.
TEST_F(Construction, AUtf8FileBuildsWindows1252Labels) {
  const std::string csv = writeFile("u.csv", {"\xEF\xBB\xBFStation,Town,Rain", "1,Z\xC3\xBCrich,3.5",
                                              "2,\xE6\x9D\xB1\xE4\xBA\xAC,12", "3,K\xC3\xB8" "benhavn,"});
  const std::string cubePath = (m_folder / "U.CUBE").string();
  std::string message;
  ASSERT_EQ(makeCubeFileWithDefaults(csv, cubePath, message), 0) << message;
  RecordFile file = RecordFile::open(cubePath, RecordFile::Access::ReadOnly);
  CubeRecord back;
  readCubeFile(file, back);
  int16_t town = 0;
  for (int16_t d = 1; d <= back.Header.DimensionCount; ++d)
    if (back.DimensionNames(d) == "Town") town = d;
  ASSERT_NE(town, 0);
  EXPECT_EQ(back.ValueLabels(1, town), "Z\xC3\xBCrich");
  EXPECT_EQ(back.ValueLabels(2, town), "<U+6771><U+4EAC>");
  EXPECT_EQ(back.ValueLabels(3, town), "K\xC3\xB8" "benhavn");
  EXPECT_EQ(gCube.ValueLabels(2, town), "<U+6771><U+4EAC>");
  // What W4 says of it: one text keeps characters as codes.
  EXPECT_EQ(gSampleUnstorableTextCount, 1);
}

// A file of numbers alone has no dimension by default; the variables named become dimensions and
// stay measures, in file order, and a name the header line lacks refuses the build.
TEST_F(Construction, NamedVariablesBecomeDimensionsOfANumbersOnlyFile) {
  const std::string csv = writeFile("n.csv", {"Height,Weight,Age", "170,65,30", "180,80,41", "165,58,30"});
  const std::string cubePath = (m_folder / "N.CUBE").string();
  struct Row {
    const char* name;
    std::vector<std::string> named;
    std::string message;                  // "" = built
    std::vector<std::string> dimensions;  // of the cube built
  };
  const Row rows[] = {
      {"none named", {}, " NO dimensions: a cube cannot be built", {}},
      {"one named", {"Age"}, "", {"Age"}},
      {"two named, kept in file order", {"Age", "Height"}, "", {"Height", "Age"}},
      {"one unknown",
       {"Age", "Sex"},
       " No variable named \"Sex\" in the header line; its names: \"Height\", \"Weight\", \"Age\"",
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(cubePath);
    std::string message;
    const int16_t status = makeCubeFileWithDefaults(csv, cubePath, message, row.named);
    EXPECT_EQ(message, row.message);
    ASSERT_EQ(status, row.message.empty() ? 0 : 1);
    ASSERT_EQ(std::filesystem::exists(cubePath), row.message.empty());
    if (!row.message.empty()) continue;
    RecordFile file = RecordFile::open(cubePath, RecordFile::Access::ReadOnly);
    CubeRecord back;
    readCubeFile(file, back);
    ASSERT_EQ(back.Header.DimensionCount, int16_t(row.dimensions.size()));
    for (int16_t d = 1; d <= back.Header.DimensionCount; ++d)
      EXPECT_EQ(back.DimensionNames(d), row.dimensions[size_t(d - 1)]);
    EXPECT_EQ(back.Header.MeasureCount, 3);
    EXPECT_EQ(back.DimensionValueCounts(back.Header.DimensionCount), 2);  // Age: 30 and 41
  }
}

TEST_F(Construction, TheDefaultRoadWritesACubeThatReadsBack) {
  const std::string csv = writeFile("w.csv", {"Station\tDate\tTemp", "North\t20240101\t-3.5",
                                              "South\t20240102\t4", "North\t20240103\t"});
  const std::string cubePath = (m_folder / "W.CUBE").string();
  std::string message;
  ASSERT_EQ(makeCubeFileWithDefaults(csv, cubePath, message), 0) << message;
  RecordFile file = RecordFile::open(cubePath, RecordFile::Access::ReadOnly);
  CubeRecord back;
  readCubeFile(file, back);
  // The header as stored; the rest of the record field by field.
  EXPECT_EQ(cubeHeaderBytes(back.Header), cubeHeaderBytes(gCube.Header));
  CubeRecord expected = gCube;
  expected.Header = back.Header;
  EXPECT_EQ(back, expected);
  EXPECT_EQ(back.Header.RecordCount, 3);
  EXPECT_EQ(back.Header.DimensionCount, 2);  // Station, Date
  EXPECT_EQ(back.Header.MeasureCount, 2);    // Date, Temp
  EXPECT_EQ(back.MeasureNames(2), "Temp");
  EXPECT_EQ(back.MeasureMinimums(2), -3.5f);
  EXPECT_EQ(back.MeasureValues(3, 2), -3.4e38f);
}

}  // namespace

namespace {

// Every reader of the text file cuts a line by the one rule: W3's sample, W4's names and type
// checks, the count of labels that lose characters, and the build that the make-cube tool runs.
// The file's quoted fields hold the delimiter and a doubled quote; each reader must see three
// fields in every line, the same three.
const std::vector<std::string> kQuotedLines{
    "Country,\"Pop, millions\",Note",
    "\"Korea, Rep.\",51.7,\"say \"\"hi\"\"\"",
    "\"\xE6\x9D\xB1\xE4\xBA\xAC, \xE5\xA4\xA7\xE9\x98\xAA\",13.9,plain",
};

struct ReaderCase {
  const char* name;
  bool removeQuotes;
  std::vector<std::string> (*read)(const std::string& path, bool removeQuotes);
  std::vector<std::string> seen;
};

std::vector<std::string> sampleFields(const std::string&, bool) {
  std::vector<std::string> out;
  for (int16_t line = 1; line <= 3; ++line)
    for (int16_t field = 1; field <= gSampleFieldCounts(line); ++field) out.push_back(gSampleFields(field, line));
  return out;
}

std::vector<std::string> variablesAndChecks(const std::string&, bool) {
  std::vector<std::string> out;
  for (int16_t v = 1; v <= gVariableCount; ++v) out.push_back(gVariableNames(v) + ":" + dataTypeName(gVariableTypes(v)));
  out.push_back("numeric check:" + checkSampleNumeric(2).message);
  out.push_back("labels losing characters:" + std::to_string(gSampleUnstorableTextCount));
  return out;
}

std::vector<std::string> builtCube(const std::string& path, bool removeQuotes) {
  std::string message;
  if (buildCubeWithDefaults(path, message, {}, removeQuotes) != 0) return {message};
  std::vector<std::string> out;
  for (int16_t d = 1; d <= gCube.Header.DimensionCount; ++d)
    for (int32_t v = 1; v <= gCube.DimensionValueCounts(d); ++v)
      out.push_back(gCube.DimensionNames(d) + "=" + gCube.ValueLabels(v, d));
  for (int32_t r = 1; r <= gCube.Header.RecordCount; ++r)
    out.push_back(gCube.MeasureNames(1) + "=" + singleToText(gCube.MeasureValues(r, 1)));
  out.push_back("notes:" + importReadNotesSummary(importReadNotes()));
  return out;
}

const ReaderCase kReaderCases[] = {
    {"SampleWithoutQuotes", true, sampleFields,
     {"Country", "Pop, millions", "Note", "Korea, Rep.", "51.7", "say \"hi\"", "<U+6771><U+4EAC>, <U+5927><U+962A>", "13.9", "plain"}},
    {"SampleKeepingQuotes", false, sampleFields,
     {"Country", "\"Pop, millions\"", "Note", "\"Korea, Rep.\"", "51.7", "\"say \"hi\"\"", "\"<U+6771><U+4EAC>, <U+5927><U+962A>\"", "13.9",
      "plain"}},
    {"VariablesAndTheirChecks", true, variablesAndChecks,
     {"Country:Character", "Pop, millions:Numeric", "Note:Character", "numeric check:",
      "labels losing characters:1"}},
    {"Build", true, builtCube,
     {"Country=Korea, Rep.", "Country=<U+6771><U+4EAC>, <U+5927><U+962A>", "Note=say \"hi\"", "Note=plain", "Pop, millions=51.7",
      "Pop, millions=13.9", "notes: 1 text of \"Country\" with characters kept as codes"}},
    {"BuildKeepingQuotes", false, builtCube,
     {"Country=\"Korea, Rep.\"", "Country=\"<U+6771><U+4EAC>, <U+5927><U+962A>\"", "Note=\"say \"hi\"\"", "Note=plain",
      "\"Pop, millions\"=51.7", "\"Pop, millions\"=13.9",
      "notes: 1 text of \"Country\" with characters kept as codes; Quotes kept: tick Remove Quotes"}},
};

class QuotedFieldReaders : public ImportFolder, public testing::WithParamInterface<ReaderCase> {};

TEST_P(QuotedFieldReaders, SeeOneFieldWhereTheFileQuotesOne) {
  const ReaderCase& c = GetParam();
  const std::string path = writeFile("countries.csv", kQuotedLines);
  gRemoveQuotes = c.removeQuotes ? 1 : 0;
  readVariables(path);
  EXPECT_EQ(c.read(path, c.removeQuotes), c.seen);
}

INSTANTIATE_TEST_SUITE_P(Readers, QuotedFieldReaders, testing::ValuesIn(kReaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines that do not fit the header and values no cube holds are read in a fixed way and said:
// the make-cube tool prints these sentences and W56 shows them.
struct NotesCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::string> dimensions;  // named as the tool's --dimension does
  std::vector<std::string> said;
  std::string summary;
};

const NotesCase kNotesCases[] = {
    // Every field fits; the text quoted for the delimiter it holds keeps its quotes, said.
    {"AllFits",
     {"Town,Rain", "A,1", "\"B, north\",2"},
     {},
     {textsQuotesKeptSaid(3, 1, R"x("B, north")x")},
     " Quotes kept: tick Remove Quotes"},
    {"ShortAndLongLines",
     {"Town,Rain,Wind", "A,1", "B,2,3,4", "C,3,4", "D", "E,5,6,7,8"},
     {},
     {"2 lines have fewer fields than the header's 3 (first: line 2): the missing fields are read as empty",
      "2 lines have more fields than the header's 3 (first: line 3): the extra fields are ignored"},
     " 2 short and 2 long lines"},
    {"AQuoteLeftOpen",
     {"Town,Rain,Wind", "A,1,2", "\"B,3", "C,5,6"},
     {},
     {"1 line has fewer fields than the header's 3 (first: line 3): the missing fields are read as empty",
      "1 line ends inside a quoted field (first: line 3): the field ends with the line, as no quote closes it "
      "within 100 lines before a delimiter or a line's end"},
     " 1 short and 1 open-quote lines"},
    {"ValuesNoCubeHolds",
     {"Town,Rain", "A,NaN", "B,inf", "C,1e400", "D,3.5e38", "E,-3.4e38", "F,2", "G,5", "H,"},
     {},
     {"3 values of \"Rain\" are no number a cube can hold (first: line 4, column 2, \"1e400\"): stored as invalid",
      R"x(1 value of "Rain" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 2, column 2, "NaN"): stored as invalid)x",
      R"x(1 value of "Rain" is infinite (first: line 3, column 2, "inf"): a cube holds no infinity, stored as invalid)x"},
     R"x( 3 invalid numbers, first "1e400" on line 4; 1 NA text in a Numeric field; 1 infinity)x"},
    {"AFieldReadTwiceCountsOnce",
     {"Town,Rain", "A,NaN", "F,2", "G,5", "H,1e39"},
     {"Rain"},
     {"1 value of \"Rain\" is no number a cube can hold (first: line 5, column 2, \"1e39\"): stored as invalid",
      R"x(1 value of "Rain" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 2, column 2, "NaN"): stored as invalid)x"},
     R"x( 1 invalid number "1e39" on line 5; 1 NA text in a Numeric field)x"},
};

class ReadNotes : public ImportFolder, public testing::WithParamInterface<NotesCase> {};

TEST_P(ReadNotes, SayHowTheFileWasRead) {
  const NotesCase& c = GetParam();
  std::string message;
  ASSERT_EQ(buildCubeWithDefaults(writeFile("notes.csv", c.lines), message, c.dimensions), 0) << message;
  EXPECT_EQ(importReadNoteLines(importReadNotes(), gVariableCount), c.said);
  EXPECT_EQ(importReadNotesSummary(importReadNotes()), c.summary);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadNotes, testing::ValuesIn(kNotesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Construction, ShortLinesReadEmptyAndLongLinesKeepTheirPlaces) {
  std::string message;
  ASSERT_EQ(buildCubeWithDefaults(writeFile("ragged.csv", {"Town,Rain,Wind", "A,1", "B,2,3,4", "\"C,D\",5,6"}),
                                  message),
            0)
      << message;
  ASSERT_EQ(gCube.Header.MeasureCount, 2);
  EXPECT_EQ(gCube.MeasureValues(1, 2), kMissingValue);  // A has no Wind
  EXPECT_EQ(gCube.MeasureValues(2, 2), 3.0f);           // B's fourth field is ignored
  EXPECT_EQ(gCube.MeasureValues(3, 1), 5.0f);
  EXPECT_EQ(gCube.ValueLabels(3, 1), "\"C,D\"");
}

TEST_F(Construction, ValuesNoCubeHoldsAreInvalidAndLeaveTheRangeAlone) {
  std::string message;
  ASSERT_EQ(buildCubeWithDefaults(writeFile("nan.csv", {"Town,Rain", "A,NaN", "B,inf", "C,1e400", "D,3.5e38",
                                                        "E,-3.4e38", "F,3.40282e38", "G,2", "H,-5"}),
                                  message),
            0)
      << message;
  for (int32_t r = 1; r <= 6; ++r) EXPECT_EQ(bitsOf(gCube.MeasureValues(r, 1)), 0x7F7FC99Eu) << r;
  EXPECT_EQ(gCube.MeasureMinimums(1), -5.0f);
  EXPECT_EQ(gCube.MeasureMaximums(1), 2.0f);
}

TEST_F(Construction, AFieldTooLongForALabelIsRefusedByPlace) {
  const std::string path = writeFile("long.csv", {"Town,Rain", "A,1", std::string(70000, 'x') + ",2"});
  std::string message;
  try {
    buildCubeWithDefaults(path, message);
    FAIL() << "built";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Description,
              "Line 3, column 1: a field of 70,000 characters, more than a label holds (65,535), in \"" + path + "\"");
  }
}

// A file that another program cuts short or writes on while the build reads it gives no cube of
// an arbitrary part of it: the build is refused, saying how the file changed, and the cube file
// that was there stays as it was. The cut comes at the first progress call, as a writer's would, between
// two batches of lines.
TEST_F(Construction, AFileChangedWhileItIsReadIsRefused) {
  enum class Change { Cut, Added, Rewritten };
  const struct {
    const char* name;
    Change change;
  } rows[] = {{"cut short", Change::Cut}, {"written on", Change::Added}, {"written again alike long", Change::Rewritten}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = numberedFile(5000);
    const uintmax_t bytes = std::filesystem::file_size(path);
    const std::string cubePath = (m_folder / "Old.CUBE").string();
    std::ofstream(cubePath, std::ios::binary) << "the cube that was there";
    bool changed = false;
    gBuildProgressHook = [&](const std::string&) {
      if (changed) return;
      changed = true;
      if (row.change == Change::Cut) {
        std::filesystem::resize_file(path, bytes / 3);
      } else if (row.change == Change::Added) {
        std::ofstream(path, std::ios::binary | std::ios::app) << "5001,g1\r\n";
      } else {
        // One byte written over, and the time moved on as a writer's clock would move it.
        std::fstream(path, std::ios::binary | std::ios::in | std::ios::out).seekp(std::streamoff(bytes / 2)).put('7');
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
      }
    };
    std::string message;
    EXPECT_EQ(makeCubeFileWithDefaults(path, cubePath, message), 1);
    EXPECT_EQ(message, kFileChangedMessage);
    const std::vector<std::string> said = importReadNoteLines(importReadNotes(), gVariableCount);
    ASSERT_FALSE(said.empty());
    // Two lengths only where they differ: an equal one is said once, with the time that moved.
    const std::string how =
        row.change == Change::Rewritten
            ? "its length the same, " + vbFormat(int64_t(bytes), "#,###,###,###,##0") + " bytes, its time of last change moved"
            : vbFormat(int64_t(bytes), "#,###,###,###,##0") + " bytes when reading began, " +
                  vbFormat(int64_t(std::filesystem::file_size(path)), "#,###,###,###,##0") + " when it ended";
    EXPECT_EQ(said.front(), "The file changed while it was read (" + how +
                                "), as when another program writes it: a cube of part of it would hold "
                                "what no one wrote, so none was built; build it again once the file is written");
    gBuildProgressHook = nullptr;
    EXPECT_TRUE(changed);
    std::ifstream in(cubePath, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the cube that was there");
    // The windows' road refuses it alike.
    const std::string again = numberedFile(5000);
    readVariables(again);
    changed = false;
    gBuildProgressHook = [&](const std::string&) {
      if (!changed) std::filesystem::resize_file(again, bytes / 2), changed = true;
    };
    EXPECT_EQ(construct(), BuildReadResult::FileChanged);
    gBuildProgressHook = nullptr;
    EXPECT_EQ(gImportRecordCount, 0);
    EXPECT_TRUE(importReadNotes().fileChanged);
  }
}

TEST_F(Construction, ARefusalAfterTheSampleLeavesNoReadingOfTheSampleAlone) {
  // The make-cube road reads the sample first and the rest as it builds: a build refused on a
  // line after the sample leaves no reading of the sample alone for the windows to take as the
  // file's.
  std::vector<std::string> lines{"Town,Rain"};
  for (int k = 1; k <= 1200; ++k) lines.push_back(k == 1100 ? std::string(70000, 'x') + ",2" : "A,1");
  const std::string path = writeFile("long.csv", lines);
  std::string message;
  EXPECT_THROW(buildCubeWithDefaults(path, message), RuntimeError);
  EXPECT_FALSE(currentFileReading().sampleOnly);
}

}  // namespace
