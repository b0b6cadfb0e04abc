// A large file is read and converted in blocks of lines side by side, and what the blocks found
// is added up in the order of the file. Read in blocks of a few bytes or in blocks that hold the
// whole file, a file must give the same lines, the same reading, the same cube and the same
// notes, with the same first lines: these tests read files whose every kind of note and every
// first example comes again in later blocks.

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <sstream>

#include "cube/cube_state.h"
#include "import/default_import.h"
#include "import/file_reading.h"
#include "import/import_arrays.h"
#include "import/line_blocks.h"
#include "import/name_blocks.h"
#include "import_test_support.h"
#include "platform/runtime/filesystem.h"

namespace {

class LineBlocks : public ImportFolder {
protected:
  std::string writeBytes(const std::string& name, const std::string& bytes) {
    const std::string path = (m_folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Every line the batches give, in order, with the number each was given.
  static std::vector<std::string> linesOfBatches(const std::string& path, size_t limit) {
    FileSystem::TextFileReader reader(path);
    std::vector<LineBlock> blocks(3);
    std::vector<std::string> lines;
    int32_t next = 1;
    for (;;) {
      const LineBatch batch = readLineBatch(reader, blocks, limit, next, ',', QuoteEscape::Doubled);
      for (size_t k = 0; k < batch.blocks; ++k)
        for (size_t i = 0; i < blocks[k].lines.size(); ++i)
          lines.push_back(std::to_string(blocks[k].lineNumber(i)) + ":" + std::string(blocks[k].lines[i]));
      if (batch.longLine) {
        lines.push_back(std::to_string(next++) + ": long");
        uint64_t unlimited = UINT64_MAX;
        reader.skipRestOfLine(unlimited);
      } else if (batch.blocks == 0) {
        return lines;
      }
    }
  }
  static std::vector<std::string> linesOneByOne(const std::string& path, size_t limit) {
    FileSystem::TextFileReader reader(path);
    std::vector<std::string> lines;
    std::string line;
    bool whole = true;
    for (int32_t n = 1; reader.readLine(line, limit, whole); ++n) {
      if (!whole) {
        lines.push_back(std::to_string(n) + ": long");
        uint64_t unlimited = UINT64_MAX;
        reader.skipRestOfLine(unlimited);
        continue;
      }
      lines.push_back(std::to_string(n) + ":" + line);
    }
    return lines;
  }

  // How a file went into a cube, and everything it gave written out: the reading of the file,
  // the cube's labels and values, and the note lines. The make-cube road reads the sample first
  // and the rest of the lines as it builds; the windows' road reads the whole file first.
  enum class Road { MakeCube, Windows };
  std::string everythingBuiltFrom(const std::string& path, Road road) {
    std::string message;
    if (road == Road::MakeCube) {
      if (buildCubeWithDefaults(path, message, {}, true, -1) != 0) return "refused:" + message;
    } else {
      forgetFileReadings();
      gRemoveQuotes = 1;
      readVariables(path);
      gBuildResuming = 0;
      if (m006ConstructCube() != BuildReadResult::Complete) return "not built";
      int16_t status = -1;
      m006BuildCube(status, message);
      if (status != 0) return "refused:" + message;
    }
    std::ostringstream out;
    out << readingWritten(currentFileReading());
    const int32_t n = gCube.Header.RecordCount;
    out << "records " << n << "\n";
    for (int16_t d = 1; d <= gCube.Header.DimensionCount; ++d) {
      out << "dimension " << d << ":";
      for (int32_t v = 1; v <= gCube.DimensionValueCounts(d); ++v) out << " " << gCube.ValueLabels(v, d);
      out << "\n";
      for (int32_t r = 1; r <= n; ++r) out << gCube.RecordValueNumbers(r, d) << ",";
      out << "\n";
    }
    for (int16_t m = 1; m <= gCube.Header.MeasureCount; ++m) {
      // The text of the first record that holds the least and the greatest value.
      out << "measure " << m << " " << gCube.MeasureMinimums(m) << " " << gImportMeasureMinimumTexts(m) << " "
          << gCube.MeasureMaximums(m) << " " << gImportMeasureMaximumTexts(m) << ":";
      for (int32_t r = 1; r <= n; ++r) out << std::bit_cast<uint32_t>(gCube.MeasureValues(r, m)) << ",";
      out << "\n";
    }
    for (const std::string& line : importReadNoteLines(importReadNotes(), gVariableCount)) out << line << "\n";
    return out.str();
  }
  static std::string readingWritten(const FileReading& reading) {
    std::ostringstream out;
    out << "lines " << reading.lines << (reading.sampleOnly ? " of the sample" : "") << "\n";
    for (const ColumnReading& c : reading.columns)
      out << c.type << " " << c.texts << " " << c.marks.decimal << int(c.marks.grouping) << " " << c.marksText << "@"
          << c.marksLine << " " << int(c.dateOrder) << " " << c.dayFirstText << "@" << c.dayFirstLine << " "
          << c.monthFirstOnly << " " << c.everyDateEitherWay << " " << c.eitherWayText << " " << c.eitherWayDate << " "
          << c.twoDigitYears << " " << c.twoDigitText << "@" << c.twoDigitLine << " " << c.twoDigitYear << " "
          << (c.unreadNumbers ? c.unreadNumbers->text : "") << "@" << (c.unreadNumbers ? c.unreadNumbers->line : 0)
          << " " << (c.unreadDates ? c.unreadDates->text : "") << "@" << (c.unreadDates ? c.unreadDates->line : 0) << " "
          << c.strays << " " << c.strayText << "@" << c.strayLine << " " << c.firstValueLine << " " << c.neither << " "
          << c.firstNeitherText << "@" << c.firstNeitherLine << " " << c.notNumbers << " " << c.firstNotNumberText << "@"
          << c.firstNotNumberLine << " " << c.noDates << " " << c.firstNoDateText << "@" << c.firstNoDateLine << "\n";
    return out.str();
  }

  // 1,600 lines: the sample's 1,000 and more, so that the reading of the file crosses blocks
  // too. Every kind of note, and every first example of the reading, comes on several lines
  // inside the sample and after it. With `laterDecisions`, columns begin after the sample that
  // the whole file reads otherwise than the sample does (day first, grouping marks, two-digit
  // years), so that the make-cube road builds again.
  std::string notesFile(bool laterDecisions) {
    std::vector<std::string> lines{"Name,Count,When,Share,Late,Code,Big,Short,Rate,Day,Price,Grouped,Decimal"};
    // Plain decimals of every shape the build reads at once: a point that could group, one that
    // cannot (a leading zero, a sign before it), no digit before or after the point, eight
    // characters (a standard date when its digits make one).
    const std::vector<std::string> prices{"1.234", "0.123", "-1.250", "+7", ".5", "5.", " 12 ", "1234.5678", "12345678",
                                          "-0.5", "20190512", "999.999"};
    // Two columns that begin after the sample, each read as its later plain decimals decide:
    // every point could group, so it does in a comma file; one that cannot makes it a decimal.
    const std::vector<std::string> grouped{"1.234", "7", "12.345"};
    const std::vector<std::string> decimal{"1.234", "0.123"};
    for (int k = 1; k <= 1600; ++k) {
      std::string name = "n" + std::to_string(k % 37);
      std::string count = std::to_string(k);
      std::string when = std::to_string(k % 12 + 1) + "/" + std::to_string(k % 9 + 1) + "/2019";
      std::string share = std::to_string(k % 50) + "." + std::to_string(k % 10);
      std::string late = k > 1200 ? std::to_string(k % 7) : "";
      std::string code = std::to_string(1000 + k % 3);
      std::string big = laterDecisions && k > 1100 ? "\"1,2" + std::to_string(k % 10) + std::to_string(k % 7) + ".50\"" : "";
      std::string shortDate = laterDecisions && k > 1050 ? "3/" + std::to_string(k % 28 + 1) + "/25" : "";
      if (k % 211 == 0) count = "NA";
      if (k % 307 == 0) count = "12abc";
      if (k % 401 == 0) count = "Inf";
      if (k % 503 == 0) share = "1e-46";  // 0, as "0.0" is: the least value, written otherwise
      if (k % 50 == 0 && k > 800) share = "0.00";
      if (k % 50 == 0 && k > 1400) share = "-0.0";
      if (k % 331 == 0) share = "\"2,5\"";  // a number written with other marks than its column's
      if (k % 157 == 0) when = "31/2/2019";  // no date either way
      if (k % 199 == 0) when = k % 2 == 0 ? "NA" : ".";  // a missing date
      if (k % 263 == 0) when = "2/3/2019 10:15";
      // Words in the sample, then numbers and dates in a notation not read: most of each column.
      std::string rate = k <= 300 ? "r" + std::to_string(k % 5) : k > 1000 ? std::to_string(k % 40) + ".5%" : "";
      std::string day = k <= 300 ? "d" + std::to_string(k % 3) : k > 1000 ? std::to_string(k % 28 + 1) + ".12.2019" : "";
      if (laterDecisions && (k == 1333 || k == 1444)) when = "13/4/2019";  // reads day first only
      if (k == 100) when = "2/13/2019";  // only month first: no date where the column is read day first
      if (k % 97 == 0) {
        lines.push_back(name + "," + count);  // short
        continue;
      }
      if (k % 89 == 0) {
        lines.push_back(",,,,,,,,,,,,");  // every field empty
        continue;
      }
      const std::string record =
          name + "," + count + "," + when + "," + share + "," + late + "," + code + "," + big + "," + shortDate + "," + rate + "," + day +
          "," + prices[size_t(k) % prices.size()] + "," + (k > 1000 ? grouped[size_t(k) % grouped.size()] : "") + "," +
          (k > 1000 ? decimal[size_t(k) % decimal.size()] : "");
      lines.push_back(k % 113 == 0 ? record + ",extra" : record);
    }
    lines.push_back("\"open,1,1/1/2019,1.5,1,1000");
    return writeFile(laterDecisions ? "later.csv" : "notes.csv", lines);
  }
};

TEST_F(LineBlocks, BatchesGiveTheLinesTheReaderGivesOneByOne) {
  // Line ends of every kind, at and across the ends of blocks and of the reader's buffer.
  const std::string longLine(300000, 'x');
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"lf", "a,b\n1,2\n\n3,4\n"},
      {"crlf", "a,b\r\n1,2\r\n\r\n3,4"},
      {"cr", "a,b\r1,2\r\r3,4\r"},
      {"mixed", "a\r\n\r\nb\n\rc\r\r\nd"},
      {"no end", "only"},
      {"empty", ""},
      {"line across the buffer", std::string(262140, 'y') + "\r\n" + longLine + "\nz\n"},
      {"cr lf across the buffer", std::string(262143, 'y') + "\r\n" + "next\r\n"},
      // Lines ended by CR alone, as Mac spreadsheets save them, over many buffers of the reader.
      {"cr only across buffers",
       [] {
         std::string bytes;
         for (int k = 0; k < 2700; ++k) bytes += "k" + std::to_string(k) + "," + std::string(100, 'v') + "\r";
         return bytes;
       }()},
  };
  for (const auto& file : files) {
    const std::string path = writeBytes("lines.txt", file.bytes);
    for (const size_t limit : {size_t(1) << 20, size_t(1000)})
      EXPECT_EQ(linesOfBatches(path, limit), linesOneByOne(path, limit)) << file.name << ", limit " << limit;
  }
}

// A file of plain bytes is read block by block at each block's place, side by side: whatever
// block a line's end falls in (a CR LF cut in two, a CR that ends a block or the file, a line
// longer than a block or than a whole batch), the batches give the lines the reader gives.
TEST_F(LineBlocks, BlocksReadAtTheirPlacesGiveTheLinesTheReaderGivesOneByOne) {
  std::string mixed;
  const char* const ends[] = {"\n", "\r", "\r\n"};
  for (int k = 0; k < 60; ++k) mixed += std::string(size_t(k % 7), char('a' + k % 26)) + ends[k % 3];
  std::string crOnly;
  for (int k = 0; k < 60; ++k) crOnly += std::string(size_t(k % 5), char('a' + k % 26)) + "\r";
  const std::string files[] = {
      mixed,
      mixed + "last",
      crOnly,
      crOnly + "last",
      mixed + std::string(40, 'L') + "\r\n" + mixed,  // a line longer than several blocks
      "x\r" + std::string(5, '\r') + "\n\n\r",
  };
  const size_t kept = lineBlockBytes();
  for (const std::string& bytes : files) {
    const std::string path = writeBytes("places.txt", bytes);
    for (const size_t size : {size_t(1), size_t(2), size_t(3), size_t(4), size_t(5), size_t(7), size_t(11), size_t(64)}) {
      setLineBlockBytes(size);
      for (const size_t limit : {size_t(1) << 20, size_t(3)})
        EXPECT_EQ(linesOfBatches(path, limit), linesOneByOne(path, limit)) << "blocks of " << size << ", limit " << limit;
    }
  }
  setLineBlockBytes(kept);
}

// A quoted field that holds line breaks makes one record of its lines, numbered by the first,
// whatever block its lines fall in, read side by side or in turn; a quote that is not closed (or
// closed before other text than a delimiter) leaves each line its own record.
TEST_F(LineBlocks, AQuotedFieldSpanningLinesIsOneRecordWhereverTheBlocksEnd) {
  const std::string path = writeBytes("spans.csv",
                                      "a,b\r\n1,\"x\r\ny\"\r\n2,\"p\nq\nr\",3\n3,\"open\n4,5\n\"\"q\"\"\r\n5,\"u\rv\"\n"
                                      "6, \"w\r\n\r\nz\" ,7\n8,\"n");
  const std::vector<std::string> records{"1:a,b",           "2:1,\"x y\"", "4:2,\"p q r\",3", "7:3,\"open",
                                         "8:4,5",           "9:\"\"q\"\"",  "10:5,\"u v\"",   "12:6, \"w  z\" ,7",
                                         "15:8,\"n"};
  const size_t kept = lineBlockBytes();
  for (const size_t size : {size_t(1), size_t(2), size_t(3), size_t(5), size_t(7), size_t(11), size_t(64), size_t(4096)}) {
    setLineBlockBytes(size);
    for (const size_t limit : {size_t(1) << 20, size_t(100)})
      EXPECT_EQ(linesOfBatches(path, limit), records) << "blocks of " << size << ", limit " << limit;
  }
  setLineBlockBytes(kept);
}

TEST_F(LineBlocks, EveryNoteAndEveryFirstExampleIsTheSameInSmallBlocksAndInOne) {
  for (const bool laterDecisions : {false, true}) {
    const std::string path = notesFile(laterDecisions);
    setLineBlockBytes(kLineBlockBytes);
    const std::string whole = everythingBuiltFrom(path, Road::Windows);
    // The reading of the whole file, in blocks of a few lines.
    setLineBlockBytes(64);
    EXPECT_EQ(readingWritten(readWholeFile(path, 0, true, LineOneChoice::Judged, gVariableCount)), readingWritten(currentFileReading()));
    for (const Road road : {Road::Windows, Road::MakeCube})
      for (const size_t bytes : {size_t(64), kLineBlockBytes}) {
        setLineBlockBytes(bytes);
        EXPECT_EQ(everythingBuiltFrom(path, road), whole)
            << (road == Road::MakeCube ? "make-cube road" : "windows' road") << ", blocks of " << bytes
            << " bytes, later decisions " << laterDecisions;
      }
    // The first lines named are those of the file, not of a block.
    EXPECT_NE(whole.find("line 98"), std::string::npos) << whole;
    EXPECT_NE(whole.find(" 1202 0 @0 "), std::string::npos) << whole;  // "Late" begins, with no NA
    EXPECT_NE(whole.find(" 4 2,5@332 "), std::string::npos) << whole;  // the numbers of "Share" read otherwise
    EXPECT_NE(whole.find("line 1,202"), std::string::npos) << whole;
    // The first text of "When" that is no date in the order the whole file decides: 31/2/2019
    // reads in no order; 2/13/2019, before it, reads month first only.
    EXPECT_NE(whole.find(laterDecisions ? " 2/13/2019@101\n" : " 31/2/2019@158\n"), std::string::npos) << whole;
    // The reading's count of them, which W4 says, is the build's.
    setLineBlockBytes(64);
    everythingBuiltFrom(path, Road::Windows);
    setLineBlockBytes(kLineBlockBytes);
    const ColumnReading& when = currentFileReading().column(3);
    // 31/2/2019 on the ten lines of 157 and its multiples; read day first, 2/13/2019 too.
    EXPECT_EQ(when.noDates, laterDecisions ? 11 : 10);
    EXPECT_NE(whole.find(noDatesNote(when.noDates, "\"When\"", 3, when.firstNoDateLine, when.firstNoDateText) + "\n"),
              std::string::npos)
        << whole;
    if (laterDecisions) {
      EXPECT_NE(whole.find("13/4/2019@1334"), std::string::npos) << whole;  // the header is line 1
      EXPECT_NE(whole.find("3/16/25@1052"), std::string::npos) << whole;    // the first two-digit year
      EXPECT_NE(whole.find("1,212.50@1102"), std::string::npos) << whole;
    }
    // The notations not read, said from the first line that has one, after the sample.
    EXPECT_NE(whole.find(R"x("1.5%" (line 1,002))x"), std::string::npos) << whole;
    EXPECT_NE(whole.find(R"x("22.12.2019" (line 1,002))x"), std::string::npos) << whole;
  }
}

// However many blocks a batch holds and however large they are, every count of every note is the
// file's: a record whose quoted field spans lines is counted once where a block's end cuts it,
// whether the block after it was split before or after the cut was known. The file: R's
// write.table of comments over two lines (LF and CR LF), its first \" past the sample, and
// a field that goes on after its quote beside \" (no "" anywhere, so \" is a quote).
TEST_F(LineBlocks, EveryCountIsTheFilesWhateverTheBlocks) {
  std::string bytes = "\"Note\",\"Group\",\"Value\"\n";
  for (int k = 1; k <= 1200; ++k) {
    const std::string note = k == 1102   ? "size 12\\\" screen"
                             : k % 3 == 0 ? "first part " + std::to_string(k) + (k % 2 ? "\n" : "\r\n") + "second part"
                                          : "plain " + std::to_string(k % 17);
    bytes += "\"" + note + "\",\"g" + std::to_string(k % 4) + "\"," + std::to_string(k % 23) + ".5\n";
  }
  const std::string path = writeBytes("breaks.csv", bytes);
  setLineBlocksSideBySide(1);
  setLineBlockBytes(kLineBlockBytes);
  const std::string one = everythingBuiltFrom(path, Road::MakeCube);
  const std::string notes = one.substr(one.size() > 1500 ? one.size() - 1500 : 0);
  EXPECT_NE(one.find("400 line breaks inside quoted fields were read as blanks (first: line 4, column 1)"), std::string::npos)
      << notes;
  EXPECT_NE(one.find("(first: line 1,470, \"size 12\\\" screen\")"), std::string::npos) << notes;
  for (const size_t blocks : {size_t(1), size_t(2), size_t(3), size_t(4), size_t(5), size_t(6)})
    for (const size_t size : {size_t(64), size_t(1000), size_t(4096), kLineBlockBytes}) {
      // The whole file is one block of a megabyte, however many a batch may hold.
      if (size == kLineBlockBytes && blocks != 1 && blocks != 6) continue;
      setLineBlocksSideBySide(blocks);
      setLineBlockBytes(size);
      for (const Road road : {Road::MakeCube, Road::Windows})
        EXPECT_EQ(everythingBuiltFrom(path, road), one)
            << blocks << " blocks of " << size << " bytes, " << (road == Road::MakeCube ? "make-cube road" : "windows' road");
    }
  setLineBlocksSideBySide(0);
}

// GEO's series matrix: its "!" lines above the names, and "!" lines among the records in and after
// the sample (its table's end last), are passed over wherever the blocks cut them: no record, and
// counted from the first, by the file's line numbers.
TEST_F(LineBlocks, GeosMarkedLinesArePassedOverWhateverTheBlocks) {
  std::string bytes = "!Series_title\t\"A study\"\n\n!Sample_title\t\"s1\"\t\"s2\"\n\"ID_REF\"\t\"GSM1\"\t\"GSM2\"\n";
  for (int k = 1; k <= 1500; ++k) {
    bytes += "\"p" + std::to_string(k) + "\"\t" + std::to_string(k % 7) + ".5\t" + std::to_string(k % 5) + "\n";
    if (k % 500 == 0) bytes += "!note " + std::to_string(k) + "\n";
  }
  bytes += "!series_matrix_table_end\n";
  const std::string path = writeBytes("geo.txt", bytes);
  setLineBlocksSideBySide(1);
  setLineBlockBytes(kLineBlockBytes);
  const std::string one = everythingBuiltFrom(path, Road::MakeCube);
  EXPECT_NE(one.find("records 1500\n"), std::string::npos) << one.substr(0, 400);
  EXPECT_NE(one.find(R"x(4 lines among the records begin with "!" as the lines above them do (first: line 505, "!note 500"))x"),
            std::string::npos)
      << one.substr(one.size() > 1500 ? one.size() - 1500 : 0);
  for (const size_t blocks : {size_t(1), size_t(3), size_t(6)})
    for (const size_t size : {size_t(64), size_t(1000), kLineBlockBytes}) {
      setLineBlocksSideBySide(blocks);
      setLineBlockBytes(size);
      for (const Road road : {Road::MakeCube, Road::Windows})
        EXPECT_EQ(everythingBuiltFrom(path, road), one)
            << blocks << " blocks of " << size << " bytes, " << (road == Road::MakeCube ? "make-cube road" : "windows' road");
    }
  setLineBlocksSideBySide(0);
  setLineBlockBytes(kLineBlockBytes);
}

// Which line after a blank line starts a block of names, and its columns: line 1's, one past them
// for a name it lacks (-1 for none here: readsAsNameBlockLine leaves them to the step).
struct NameBlockLineCase {
  const char* name;
  std::vector<std::string> lineOne;
  std::vector<std::string_view> fields;
  bool block;
  std::vector<int16_t> columns;
};

const NameBlockLineCase kNameBlockLineCases[] = {
    {"LineOnesInAnotherOrder", {"Site", "x", "y"}, {"y", " Site", "x"}, true, {2, 0, 1}},
    {"OneOfLineOnesBesideNewNames", {"id", "x", "y"}, {"id", "p", "q"}, true, {0, -1, -1}},
    {"YearsBesideAWordOfLineOne", {"site", "2021", "2022", "2023"}, {"site", "2023", "2021"}, true, {0, 3, 1}},
    {"AYearLineOneLacksBesideItsOwn", {"site", "2021"}, {"site", "2024", "2021"}, true, {0, -1, 1}},
    {"WordsAloneNoneOfLineOnes", {"name", "city", "n"}, {"product", "color", "qty"}, true, {-1, -1, -1}},
    {"ARecordsTextBesideYears", {"site", "2021", "2022"}, {"Lyon", "2021", "2022"}, false, {}},
    {"NumbersNoneOfLineOnes", {"site", "2021", "2022"}, {"site", "5", "7"}, false, {}},
    {"ARecordOfNumbers", {"Site", "x", "y"}, {"Paris", "3", "4.5"}, false, {}},
    {"AMissingMarkAmongWords", {"name", "city", "n"}, {"Ann", "Rome", "NA"}, false, {}},
    {"AnEmptyField", {"name", "city", "n"}, {"Ann", "Rome", ""}, false, {}},
    {"ANameWrittenTwice", {"Site", "x", "y"}, {"Site", "x", "Site"}, false, {}},
    {"OneField", {"Site", "x"}, {"Site"}, false, {}},
};

TEST(NameBlockLines, AreTheLinesOfNamesAfterABlankLine) {
  for (const NameBlockLineCase& c : kNameBlockLineCases) {
    NameBlockColumns columns;
    EXPECT_EQ(readsAsNameBlockLine(c.fields, c.lineOne, columns), c.block) << c.name;
    if (c.block) EXPECT_EQ(columns, c.columns) << c.name;
  }
}

// A name line 1 lacks is one column wherever blocks name it, after line 1's and in the order met;
// past the columns a file is read with it is left out, and said.
TEST(NameBlockLines, NewNamesTakeColumnsAfterLineOnesUpToTheLimit) {
  std::vector<std::string> lineOne;
  for (int k = 0; k < kMaxSampleFields - 2; ++k) lineOne.push_back("c" + std::to_string(k));
  NameBlockState state;
  std::string line;
  std::vector<std::string_view> fields;
  const auto step = [&](std::string_view raw) {
    return nameBlockLineStep(state, raw, lineOne, FileEncoding::Utf8, ',', false, QuoteEscape::Doubled, line, fields);
  };
  EXPECT_FALSE(step(""));
  ASSERT_TRUE(step("c0,p,q"));
  EXPECT_EQ(state.columns, (NameBlockColumns{0, 298, 299}));
  NameBlockNotes notes;
  EXPECT_FALSE(step("1,2,3"));
  EXPECT_FALSE(step(""));
  ASSERT_TRUE(step("q,c1,r"));
  EXPECT_EQ(state.columns, (NameBlockColumns{299, 1, -1}));
  EXPECT_EQ(state.added, (std::vector<std::string>{"p", "q"}));
  noteNameBlockLine(notes, fields, state, lineOne, 5);
  EXPECT_EQ(nameBlockNoteLines(notes).back(),
            "The block of names on line 5 names \"r\" past the 300 columns a file is read with (the first such name): "
            "its fields are left out");
}

// Miller's blocks of names in and after the sample: one in another order, one that brings a
// name line 1 lacks, one of words alone, one that names the new column again: each new name the
// same column wherever the blocks cut the file, on both roads.
TEST_F(LineBlocks, BlocksOfNamesBringTheirColumnsWhateverTheBlocks) {
  std::string bytes = "Site,x,y\n";
  const auto block = [&](const std::string& names, int from, int to, const std::function<std::string(int)>& line) {
    bytes += "\n" + names + "\n";
    for (int k = from; k < to; ++k) bytes += line(k) + "\n";
  };
  for (int k = 0; k < 300; ++k) bytes += "Lyon," + std::to_string(k % 7) + "," + std::to_string(k % 5) + ".5\n";
  block("y,Site,x", 300, 600, [](int k) { return std::to_string(k % 3) + ".25,Nice," + std::to_string(k % 11); });
  block("Site,w,x", 600, 1200, [](int k) { return "Caen,w" + std::to_string(k % 4) + "," + std::to_string(k % 9); });
  block("kind,amount", 1200, 1400, [](int k) { return "k" + std::to_string(k % 6) + "," + std::to_string(k) + ".5"; });
  block("w,Site", 1400, 1500, [](int k) { return "v" + std::to_string(k % 2) + ",Brest"; });
  const std::string path = writeBytes("blocks.csv", bytes);
  setLineBlocksSideBySide(1);
  setLineBlockBytes(kLineBlockBytes);
  const std::string one = everythingBuiltFrom(path, Road::MakeCube);
  const std::string notes = one.substr(one.size() > 2500 ? one.size() - 2500 : 0);
  EXPECT_NE(one.find("records 1500\n"), std::string::npos) << one.substr(0, 400);
  EXPECT_NE(one.find("4 lines after a blank line hold names (of line 1, or words alone that line 1 does not hold) "
                     "(first: line 303, \"y\", \"Site\", \"x\")"),
            std::string::npos)
      << notes;
  EXPECT_NE(one.find("The block of names on line 605 names \"w\", which line 1 does not (the first of 3 such names)"),
            std::string::npos)
      << notes;
  EXPECT_NE(one.find("The block of names on line 1,207 holds none of line 1's names"), std::string::npos) << notes;
  for (const size_t blocks : {size_t(1), size_t(3), size_t(6)})
    for (const size_t size : {size_t(64), size_t(1000), kLineBlockBytes}) {
      if (size == kLineBlockBytes && blocks != 1 && blocks != 6) continue;
      setLineBlocksSideBySide(blocks);
      setLineBlockBytes(size);
      for (const Road road : {Road::MakeCube, Road::Windows})
        EXPECT_EQ(everythingBuiltFrom(path, road), one)
            << blocks << " blocks of " << size << " bytes, " << (road == Road::MakeCube ? "make-cube road" : "windows' road");
    }
  setLineBlocksSideBySide(0);
  setLineBlockBytes(kLineBlockBytes);
}

// R's write.table of texts that end in a backslash ("end\", written "end\\""), the first past the
// sample, before a quoted text and before a number, beside texts whose \" are quotes: every label
// as written, and the first such field named, whatever the blocks.
TEST_F(LineBlocks, TextsEndingInABackslashReadAlikeWhateverTheBlocks) {
  std::string bytes = "\"Note\",\"Group\",\"Value\"\n";
  for (int k = 1; k <= 1400; ++k) {
    const std::string note = k == 1300    ? "end\\"
                             : k % 97 == 0  ? "say \\\"hi\\\", then"
                             : k % 5 == 0 ? "be\\\"ta"
                                          : "plain " + std::to_string(k % 13);
    const std::string group = k == 1350 ? "end\\" : "g" + std::to_string(k % 4);
    bytes += "\"" + note + "\",\"" + group + "\"," + (k == 1320 ? "\"dir\\\"" : std::to_string(k % 23) + ".5") + "\n";
  }
  const std::string path = writeBytes("ends.csv", bytes);
  setLineBlocksSideBySide(1);
  setLineBlockBytes(kLineBlockBytes);
  const std::string one = everythingBuiltFrom(path, Road::MakeCube);
  const std::string notes = one.substr(one.size() > 1500 ? one.size() - 1500 : 0);
  EXPECT_NE(one.find("1 field of \"Note\" ends in a backslash, as R writes a text that does (first: line 1,301, column 1, "
                     "written \"end\\\")"),
            std::string::npos)
      << notes;
  EXPECT_NE(one.find("1 field of \"Group\" ends in a backslash"), std::string::npos) << notes;
  EXPECT_NE(one.find("1 field of \"Value\" ends in a backslash"), std::string::npos) << notes;
  EXPECT_NE(one.find(" be\"ta "), std::string::npos) << notes;
  EXPECT_NE(one.find(" end\\\n"), std::string::npos) << notes;  // each dimension's last value, as met
  EXPECT_EQ(one.find("be\\ta"), std::string::npos) << notes;
  for (const size_t blocks : {size_t(1), size_t(3), size_t(6)})
    for (const size_t size : {size_t(64), size_t(1000), kLineBlockBytes}) {
      if (size == kLineBlockBytes && blocks != 1 && blocks != 6) continue;
      setLineBlocksSideBySide(blocks);
      setLineBlockBytes(size);
      for (const Road road : {Road::MakeCube, Road::Windows})
        EXPECT_EQ(everythingBuiltFrom(path, road), one)
            << blocks << " blocks of " << size << " bytes, " << (road == Road::MakeCube ? "make-cube road" : "windows' road");
    }
  setLineBlocksSideBySide(0);
}

// Blocks read at their places leave a last line ended by a CR alone to the next batch (only the
// byte after a CR tells a CR LF): a batch of fewer blocks than it may hold is then no end of the
// file, wherever the file's end falls among the blocks.
TEST_F(LineBlocks, AWholeReadingCountsEveryLineWhereverTheFileEnds) {
  setLineBlocksSideBySide(8);
  for (int pad = 0; pad < 64; ++pad) {
    std::string bytes = "Site" + std::string(size_t(pad), 'x') + ",Screen,Share\r";
    for (int k = 0; k < 1500; ++k)
      bytes += (k % 3 == 0 ? "Nantes" : "Lyon") + std::string(",item ") + std::to_string(k % 40) + ",0." +
               std::to_string(10 + k % 89) + "\r";
    const std::string path = writeBytes("cr.csv", bytes);
    EXPECT_EQ(readWholeFile(path, 0, false, LineOneChoice::Judged, 3).lines, 1501) << "first line padded by " << pad;
  }
}

}  // namespace
