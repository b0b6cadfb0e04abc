// Tables made from fixed seeds, written by every writer a user exports from (round_trip_tables.h),
// with their header line and without it, and read back from the cube: every cell comes back as
// the writer meant it, or a note of the build names its column. Both roads read each file: the
// make-cube road (buildCubeWithDefaults) builds the cube that is checked, and the windows' road
// must read the file (readWholeFile) and build it alike.
//
// A note does not excuse everything. Where the file itself proves its marks (a decimal mark
// followed by other than three digits, or after a lone 0) and they are the import's own, a number
// must come back exactly, as a number: a value read a thousand times too large, or a column of
// numbers made text, is a fault however it is said. Where nothing in the file tells "1.500" from
// 1.5, or the writer's marks are not the import's ("1'234.50", "1 234,50"), the note naming the
// column is enough; for a number in quotes with Remove Quotes off, the note must name Remove
// Quotes. A date in a form the import reads must come back a date, and another day than written
// only where the note says every date of the column reads either way. The one value of a column
// written otherwise (the other decimal mark, a date typed month first) may be counted out, said.
// Distinct numbers that one single holds must be said.
//
// MORVANE_ROUND_TRIP_SEEDS=FOLDER writes one table of each writer into FOLDER, as the import
// fuzzer's seeds are made.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cube/cube_state.h"
#include "import/default_import.h"
#include "import/file_reading.h"
#include "import_test_support.h"
#include "round_trip_tables.h"

namespace round_trip {
namespace {

struct RoundTripCase {
  int writer;
  bool header;
  ColumnKind kind;
};

// The tables of backslashes in texts, whose every label must come back as the writer meant it.
bool writesBackslashes(ColumnKind kind) {
  return kind == ColumnKind::BackslashEnds || kind == ColumnKind::BackslashPaths ||
         kind == ColumnKind::BreaksBeforeBackslashes;
}

std::string writerName(const RoundTripCase& c) {
  return std::string(kTableWriters[c.writer].name) + (c.header ? "" : "NoHeader");
}

std::vector<RoundTripCase> allCases() {
  std::vector<RoundTripCase> cases;
  for (int w = 0; w < kTableWriterCount; ++w)
    for (const bool header : {true, false}) {
      // Without its header line a writer of other labels writes what another writer does: the
      // numbered columns what a US CSV writes, the named index what the unnamed one writes.
      const TableWriter& writer = kTableWriters[w];
      if (!header && writer.columnLabels != 0 && (writer.indexName == nullptr || *writer.indexName != 0)) continue;
      // Without its one name nothing tells a frame of one column of decimal commas from two
      // columns split at ",".
      if (!header && writer.oneColumn) continue;
      // Without names no block of them is written.
      if (!header && writer.nameBlocks) continue;
      // Lines above the names are written above them alone: without the names, a writer of titles
      // writes what another writer does.
      if (!header && writer.titleLines > 0) continue;
      // sklearn's counts over its records are written so alone.
      if (header && writer.countLine == 3) continue;
      for (int k = 0; k < kColumnKindCount; ++k)
        if (writerWritesKind(writer, ColumnKind(k))) cases.push_back({w, header, ColumnKind(k)});
    }
  return cases;
}

// A text as a label keeps it: each line break (LF, CR LF or CR) a blank.
std::string breaksAsBlanks(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    out += s[i] == '\r' || s[i] == '\n' ? ' ' : s[i];
  }
  return out;
}

// A quoted field without its quotes, each quote inside it as the writer wrote it ("" or \") one;
// a backslash before the closing quote is the text's last character (R's "end\").
std::string unquoted(const std::string& s, bool backslashQuotes = false) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return s;
  std::string out;
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    if (backslashQuotes && s[i] == '\\' && s[i + 1] == '"' && i + 2 < s.size()) continue;
    out += s[i];
    if (s[i] == '"' && s[i + 1] == '"') ++i;
  }
  return out;
}

// A quoted field as a writer that escapes backslashes too writes it, without its quotes: each
// backslash takes the character after it as it stands.
std::string unescaped(const std::string& s) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return s;
  std::string out;
  for (size_t i = 1; i + 1 < s.size(); ++i) out += s[i] == '\\' && i + 2 < s.size() ? s[++i] : s[i];
  return out;
}

// A quoted text read with its quotes kept: the enclosing quotes stay, and a quote inside, written
// "" (or \" by a writer that escapes so), is one quote.
std::string quotesKept(const std::string& s, bool backslashQuotes) {
  return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? "\"" + unquoted(s, backslashQuotes) + "\"" : s;
}

std::string blanksCut(const std::string& s) {
  const size_t from = s.find_first_not_of(' ');
  return from == std::string::npos ? std::string() : s.substr(from, s.find_last_not_of(' ') - from + 1);
}

std::string yyyymmdd(const TableCell& c) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d%02d%02d", c.year, c.month, c.day);
  return b;
}

std::string floatText(float v) {
  if (v == kMissingValue) return "missing";
  if (v == kInvalidValue) return "invalid";
  std::ostringstream out;
  out.precision(9);
  out << v;
  return out.str();
}

// A number's text proves the writer's decimal mark: the mark followed by other than three digits,
// or after a lone 0, or after the grouping mark.
bool provesDecimalMark(const std::string& text, char decimal, const std::string& grouping) {
  const size_t at = text.find(decimal);
  if (at == std::string::npos) return false;
  size_t digits = 0;
  while (at + 1 + digits < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1 + digits]))) ++digits;
  std::string whole = text.substr(0, at);
  if (!whole.empty() && whole[0] == '-') whole.erase(0, 1);
  return digits != 3 || whole == "0" || (!grouping.empty() && whole.find(grouping) != std::string::npos);
}

// What the cube and the notes hold, written out: the two roads must give the same.
std::string everythingBuilt() {
  std::ostringstream out;
  const int32_t n = gCube.Header.RecordCount;
  out << "records " << n << "\n";
  for (int16_t d = 1; d <= gCube.Header.DimensionCount; ++d) {
    out << "dimension " << gCube.DimensionNames(d) << ":";
    for (int32_t v = 1; v <= gCube.DimensionValueCounts(d); ++v) out << " " << gCube.ValueLabels(v, d);
    out << "\n";
    for (int32_t r = 1; r <= n; ++r) out << gCube.RecordValueNumbers(r, d) << ",";
    out << "\n";
  }
  for (int16_t m = 1; m <= gCube.Header.MeasureCount; ++m) {
    out << "measure " << gCube.MeasureNames(m) << ":";
    for (int32_t r = 1; r <= n; ++r) out << std::bit_cast<uint32_t>(gCube.MeasureValues(r, m)) << ",";
    out << "\n";
  }
  for (const std::string& line : importReadNoteLines(importReadNotes(), gVariableCount)) out << line << "\n";
  return out.str();
}

std::string readingWritten(const FileReading& reading) {
  std::ostringstream out;
  out << "lines " << reading.lines << (reading.sampleOnly ? " of the sample" : "") << "\n";
  for (const ColumnReading& c : reading.columns)
    out << dataTypeName(c.type) << " marks " << c.marks.decimal << int(c.marks.grouping) << " " << c.marksText << "@"
        << c.marksLine << " order " << int(c.dateOrder) << " " << c.dayFirstText << "@" << c.dayFirstLine << " "
        << c.monthFirstOnly << " either " << c.everyDateEitherWay << " two-digit " << c.twoDigitYears << " unread "
        << (c.unreadNumbers ? c.unreadNumbers->text : "") << "@" << (c.unreadNumbers ? c.unreadNumbers->line : 0) << " "
        << (c.unreadDates ? c.unreadDates->text : "") << "@" << (c.unreadDates ? c.unreadDates->line : 0) << "\n";
  return out.str();
}

std::string firstDifference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string lx, ly;
  for (int line = 1;; ++line) {
    const bool gx = bool(std::getline(x, lx)), gy = bool(std::getline(y, ly));
    if (!gx && !gy) return "";
    if (!gx || !gy || lx != ly)
      return "line " + std::to_string(line) + ": make-cube road \"" + (gx ? lx : "(none)") + "\", windows' road \"" +
             (gy ? ly : "(none)") + "\"";
  }
}

// A spreadsheet ends its lines with CR LF, R and Stata with LF, unless the writer says otherwise.
const char* lineEndOf(const TableWriter& w) {
  if (*w.lineEnd != 0) return w.lineEnd;
  return w.shortest || w.missing == std::string(".") ? "\n" : "\r\n";
}

class RoundTrip : public ImportFolder, public testing::WithParamInterface<RoundTripCase> {
protected:
  // The file written as the writer leaves it.
  std::string writeLines(const TableWriter& w, const std::vector<std::string>& lines) {
    const std::string path = (m_folder / "table.csv").string();
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << fileBytesOfLine(w, l) << lineEndOf(w);
    return path;
  }

  // The faults of one table: each cell read otherwise than written whose column no note names,
  // and whatever the two roads read or built otherwise.
  std::vector<std::string> faultsOf(const GeneratedTable& table, const WrittenTable& written, const TableWriter& w,
                                    bool header, bool windowsBuild, std::vector<std::string>& notes) {
    std::vector<std::string> faults;
    const std::string path = writeLines(w, written.lines);
    // The table's kind: its column 2, or a frame of one column's only one.
    const ColumnKind kind = table.kinds[std::min<size_t>(1, table.kinds.size() - 1)];
    const bool ids = (kind == ColumnKind::LongIds || kind == ColumnKind::ZeroLedCodes) && header;
    std::vector<std::string> dimensions;
    if (ids) dimensions.push_back(written.names[1]);
    // A frame of one column of numbers: that column is the dimension too.
    if (w.oneColumn) dimensions.push_back(written.names[0]);
    // pandas' frame of two numbered columns holds no text: its index is the dimension.
    if (w.withoutKey) dimensions.push_back("Column 1");
    // A wide table of growth curves holds no text: its trees are the dimension, named as line 1
    // names them, which the judgement of that line must allow.
    if (table.kinds[1] == ColumnKind::GrowthCurves)
      dimensions.push_back(header ? written.names[0] : "Column " + std::to_string(writesALeadingColumn(w) ? 2 : 1));
    forgetFileReadings();
    std::string message;
    if (buildCubeWithDefaults(path, message, dimensions, w.removeQuotes) != 0) {
      // Texts a cube cannot hold apart may refuse the file, when the refusal names their column.
      const int16_t texts = int16_t(2 + (writesALeadingColumn(w) ? 1 : 0));
      const bool namesTheTexts = texts <= gVariableCount &&
                                 (message.find("\"" + gVariableNames(texts) + "\"") != std::string::npos ||
                                  message.find("column " + std::to_string(texts)) != std::string::npos);
      if (kind == ColumnKind::Texts && namesTheTexts) return faults;
      // Every column of numbers in quotes and Remove Quotes off: a refusal that sends the user
      // to Remove Quotes (the writer that ticks it shows what it reads).
      const std::vector<std::string> reasons = noMeasuresNoteLines();
      const bool sendsToRemoveQuotes = std::any_of(reasons.begin(), reasons.end(), [](const std::string& line) {
        return line.find("tick Remove Quotes") != std::string::npos;
      });
      if (!w.removeQuotes && sendsToRemoveQuotes) return faults;
      faults.push_back("refused:" + message);
      for (const std::string& line : reasons) faults.push_back("  " + line);
      return faults;
    }
    notes = importReadNoteLines(importReadNotes(), gVariableCount);
    if (gSampleUnstorableTextCount > 0) notes.push_back(unstorableLabelsMessage(gSampleUnstorableTextCount).substr(1));

    const int offset = writesALeadingColumn(w) ? 1 : 0;  // R's row names or pandas' index are the file's first column
    const size_t rows = table.rows.size();
    const auto variableOf = [&](size_t c) { return int16_t(c + 1 + size_t(offset)); };
    // A note names the column (by its name in quotes or its number); for a number in quotes, it
    // names Remove Quotes too.
    const auto said = [&](int16_t v, const char* telling = "") {
      const std::string name = gVariableNames(v);
      const std::string column = "column " + std::to_string(v);
      for (const std::string& note : notes) {
        if (note.rfind("Line 1 ", 0) == 0 || note.find(telling) == std::string::npos) continue;
        const bool quotedName = name.size() > 1 && name[0] == '"';
        if (note.find("\"" + name + "\"") != std::string::npos || (quotedName && note.find(name) != std::string::npos))
          return true;
        std::string lower = note;
        for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        for (size_t at = lower.find(column); at != std::string::npos; at = lower.find(column, at + 1))
          if (const size_t end = at + column.size();
              end == lower.size() || !std::isdigit(static_cast<unsigned char>(lower[end])))
            return true;
      }
      return false;
    };
    // The cube's dimension and measure of each variable, in the order of the choices.
    const auto placeOf = [&](int16_t v, bool dimension) {
      int16_t index = 0;
      for (int16_t k = 1; k <= gChoiceCount; ++k) {
        const bool flag = (dimension ? gChoiceDimenFlags(k) : gChoiceMeasFlags(k)) == 1;
        if (flag) ++index;
        if (gChoiceVariableNumbers(k) == v) return flag ? index : int16_t(0);
      }
      return int16_t(0);
    };

    // A comment line above the names is skipped, and said.
    if (*w.comment && std::none_of(notes.begin(), notes.end(), [](const std::string& n) {
          return n.find("is a comment above the names") != std::string::npos;
        }))
      faults.push_back("the comment line above the names is not said as skipped");
    // A comment split as the names, or counts, above them: skipped and said; numpy's "# " before
    // the names is no part of the first, and said.
    const auto saysIt = [&](const char* words) {
      return std::any_of(notes.begin(), notes.end(), [&](const std::string& n) { return n.find(words) != std::string::npos; });
    };
    if (header && w.commentSplitAsNames && !saysIt("is a comment above the names"))
      faults.push_back("the comment split as the names is not said as skipped");
    if (header && w.countLine > 0 && !saysIt("is a line of counts above the names"))
      faults.push_back("the line of counts above the names is not said as skipped");
    if (!header && w.countLine == 3 && !saysIt("is a line of counts of the records below it"))
      faults.push_back("the line of counts over the records is not said as skipped");
    if (header && w.commentMarkBeforeNames && !saysIt("no part of the name"))
      faults.push_back("numpy's \"# \" before the names is not said");
    // A title, GEO's lines or counts apart by a blank above the names: skipped and said, from
    // line 1; GEO's line after the table passed over and said.
    if (header && w.titleLines > 0 && !saysIt(w.titleLines == 1 || w.titleLines == 2 ? "Line 1, " : "Lines 1 to "))
      faults.push_back("the lines above the names are not said as skipped");
    if (header && w.titleLines == 3 && !saysIt("begins with \"!\" as the lines above them do"))
      faults.push_back("GEO's line after the table is not said as passed over");
    // One column of decimal commas: why its commas split nothing is said.
    const bool anyComma = std::any_of(written.lines.begin() + 1, written.lines.end(),
                                      [](const std::string& l) { return l.find(',') != std::string::npos; });
    if (w.oneColumn && anyComma && !saysIt("line 1 names one column"))
      faults.push_back("one column of decimal commas, and no note says that its commas split nothing");
    // The names are the writer's.
    if (header && (w.commentSplitAsNames || w.countLine > 0 || w.commentMarkBeforeNames || w.titleLines > 0))
      for (size_t c = 0; c < written.names.size() && variableOf(c) <= gVariableCount; ++c)
        if (bareVariableName(gVariableNames(variableOf(c))) != written.names[c])
          faults.push_back("column " + std::to_string(variableOf(c)) + " named \"" + gVariableNames(variableOf(c)) +
                           "\", written \"" + written.names[c] + "\"");

    // A file without a header line has its first line as its first record wherever that line
    // reads as one; only years, as a wide table heads its columns, are taken as the names, and said.
    const int32_t records = gCube.Header.RecordCount;
    size_t first = 0;
    const bool yearsSaid = std::any_of(notes.begin(), notes.end(), [](const std::string& n) {
      return n.rfind("Line 1 ", 0) == 0 && n.find(" was read as the column names") != std::string::npos;
    });
    if (!header && size_t(records) + 1 == rows) {
      first = 1;
      // Rows counting up as line 1 does are records, whatever is said of it, and so are rows
      // rising as line 1 does, ties among them.
      if (!yearsSaid || kind == ColumnKind::RisingRows || kind == ColumnKind::QuantileRows)
        faults.push_back("record lost: line 1 (" + written.lines[0] + ") was read as the names, though no years say why");
    } else if (size_t(records) != rows) {
      faults.push_back(std::to_string(rows) + " records written, " + std::to_string(records) + " read");
      return faults;
    }

    // Short dates written year first, every one reading day first too: the note says the reading
    // taken with the other for the first date, and that the spread of its numbers decided it.
    if (w.shortYearFirstDates != 0 && kind == ColumnKind::RecentDays) {
      size_t r = first;
      while (r < rows && table.rows[r][1].meaning != CellMeaning::Date) ++r;
      if (r < rows) {
        const TableCell& cell = table.rows[r][1];
        char dayFirst[16];
        std::snprintf(dayFirst, sizeof dayFirst, "%04d%02d%02d", 2000 + cell.day, cell.month, cell.year % 100);
        const int16_t v = variableOf(1);
        const std::string reading = "\"" + gVariableNames(v) + "\" (column " + std::to_string(v) +
                                    "): every date reads as year, month, day and as day, month, year, none only one "
                                    "way (first: \"" + written.fields[r][1] + "\", line " +
                                    std::to_string(written.firstDataLine + int(r)) + ": " + dateInWords(yyyymmdd(cell)) +
                                    " year first, " + dateInWords(dayFirst) + " day first); its first numbers take ";
        const std::string taken = ", as a column's years and its days do: the column is read year first (yy/m/d)" +
                                  dateOrderWayOut(DateOrder::YearFirst, gVariableNames(v));
        if (std::none_of(notes.begin(), notes.end(), [&](const std::string& n) {
              return n.rfind(reading, 0) == 0 && n.ends_with(taken);
            }))
          faults.push_back("no note says \"" + reading + "...\" ending \"" + taken + "\"");
      }
    }

    // Blocks of names: the note says the lines of names, the first with its line and names, the
    // block that lacks a column and the name line 1 lacks.
    if (w.nameBlocks && header) {
      const int second = written.firstDataLine + int(rows / 3) + 1;
      const int third = written.firstDataLine + int(2 * rows / 3) + 3;
      std::string names;
      for (size_t c = written.names.size(); c-- > 0;)
        names += (names.empty() ? "\"" : ", \"") + written.names[c] + "\"";
      const std::string blocks = "2 lines after a blank line hold names of line 1 (first: line " + std::to_string(second) +
                                 ", " + names + "), as a writer of several blocks of names writes one where its "
                                 "records' keys change: each starts a block, whose lines are read by its own names, "
                                 "no record";
      const std::string lacking = "The block of names on line " + std::to_string(third) + " lacks \"" +
                                  written.names.back() + "\" of line 1";
      const std::string unknown = "The block of names on line " + std::to_string(third) +
                                  " names \"note\", which line 1 does not: a column of its own after line 1's, "
                                  "missing on the lines above its block";
      for (const std::string& sentence : {blocks, lacking, unknown})
        if (!saysIt(sentence.c_str())) faults.push_back("no note says \"" + sentence + "\"");
    }

    // A writer that escapes backslashes: the note says that \\ was read as one backslash, naming
    // the first field that writes one so.
    if (w.backslashEscapes) {
      std::string pairs;
      int line = 0;
      for (size_t r = 0; r < rows && pairs.empty(); ++r)
        for (size_t c = 0; c < written.fields[r].size() && pairs.empty(); ++c)
          if (written.fields[r][c].find("\\\\") != std::string::npos)
            pairs = written.fields[r][c], line = written.firstDataLine + int(r);
      // Without a quote in any text, the backslashes in pairs alone tell the escape.
      const bool noQuote = std::count(table.kinds.begin(), table.kinds.end(), ColumnKind::BackslashPaths) > 0;
      const std::string sentence =
          noQuote ? "Every backslash inside quotes stands in a pair (first: line " + std::to_string(line) + ", " + pairs +
                        "), as a database's export escaping by a backslash writes a backslash: each \\\\ was read as "
                        "one backslash"
                  : ") and a backslash as \\\\ (first: line " + std::to_string(line) + ", " + pairs +
                        "), as a database's export escaping by a backslash writes them: each \\\" was read as a quote "
                        "and each \\\\ as one backslash";
      if (!saysIt(sentence.c_str())) faults.push_back("no note says \"..." + sentence + "\"");
    }

    // Texts kept in their double quotes where the names are bare, or where there are none (pandas,
    // Python's csv module and spreadsheets quote a text only where it holds the delimiter, a quote
    // or a line break): the note says so with the first such text of a text column, its line and
    // its column, and the way to drop the quotes. Names in quotes have a note of their own.
    const bool namesQuoted = header && written.firstDataLine >= 2 &&
                             written.lines[size_t(written.firstDataLine - 2)].find('"') != std::string::npos;
    if (!w.removeQuotes && !w.backslashEscapes && !namesQuoted) {
      std::string keptSentence;
      int breaksBefore = 0;  // the file lines the quoted line breaks of the rows above add
      const auto breaksIn = [](const std::string& f) {
        int n = 0;
        for (size_t i = 0; i < f.size(); ++i)
          if (f[i] == '\n' || (f[i] == '\r' && (i + 1 == f.size() || f[i + 1] != '\n'))) ++n;
        return n;
      };
      const auto textColumn = [&](size_t c) {
        if (variableOf(c) > gVariableCount || gVariableTypes(variableOf(c)) != kCharacterType) return false;
        return std::all_of(table.rows.begin(), table.rows.end(), [&](const std::vector<TableCell>& row) {
          return row[c].meaning == CellMeaning::Text || row[c].meaning == CellMeaning::Missing;
        });
      };
      for (size_t r = 0; r < rows && keptSentence.empty(); ++r) {
        for (size_t c = 0; c < table.names.size() && keptSentence.empty(); ++c) {
          const std::string& f = written.fields[r][c];
          if (!textColumn(c) || f.size() <= 2 || f.front() != '"' || f.back() != '"' ||
              blanksCut(unquoted(f, w.backslashQuotes)).empty())
            continue;
          // A block of names, and the blank line above it, before the rows from a third on and
          // from two thirds on.
          const int blockLines = w.nameBlocks && header ? (r >= rows / 3 ? 2 : 0) + (r >= 2 * rows / 3 ? 2 : 0) : 0;
          const int line = written.firstDataLine + int(r) + breaksBefore + blockLines;
          const std::string label = breaksAsBlanks(quotesKept(f, w.backslashQuotes));
          keptSentence = header ? textsQuotesKeptSaid(line, variableOf(c), label)
                                : textsQuotesKeptNoNamesSaid(line, variableOf(c), label);
        }
        for (const std::string& f : written.fields[r]) breaksBefore += breaksIn(f);
      }
      if (!keptSentence.empty() && std::find(notes.begin(), notes.end(), keptSentence) == notes.end())
        faults.push_back("no note says \"" + keptSentence + "\"");
    }

    // Numbers must come back exactly where the file proves its marks and the writer's marks are
    // the import's own.
    const bool indianGroups = std::string_view(w.grouping) == "indian";
    bool proved = false;
    for (size_t r = 0; r < rows; ++r)
      for (size_t c = 0; c < table.rows[r].size(); ++c)
        if (table.rows[r][c].meaning == CellMeaning::Number &&
            provesDecimalMark(unquoted(written.fields[r][c]), w.decimal, indianGroups ? "," : w.grouping))
          proved = true;
    const std::string grouping = w.grouping;
    // Blanks between groups are the import's own beside a decimal comma, as French saves write
    // them, where the file is read with its decimal commas (not a comma file whose quotes stay).
    const bool blankGroups = grouping == "french" || grouping == " " || grouping == "\u00A0" || grouping == "\u202F";
    const bool marksKnown = grouping.empty() || grouping == "." || grouping == "," || indianGroups ||
                            (blankGroups && w.decimal == ',' && (w.delimiter != ',' || w.removeQuotes));

    // A time of day after a date is said as dropped where it is not midnight, naming the first
    // such value; a midnight loses nothing and is not said.
    // A file split into fewer columns than the table has: each column missing is a fault.
    for (size_t c = 0; c < table.names.size(); ++c)
      if (variableOf(c) > gVariableCount)
        faults.push_back("column " + std::to_string(variableOf(c)) + " (\"" + table.names[c] + "\") not read: " +
                         std::to_string(gVariableCount) + " columns");
    if (variableOf(table.names.size() - 1) > gVariableCount) return faults;
    for (size_t c = 0; c < table.names.size(); ++c) {
      const int16_t v = variableOf(c);
      if (gVariableTypes(v) != kDateType) continue;
      std::string firstTime;
      for (size_t r = first; r < rows && firstTime.empty(); ++r)
        if (table.rows[r][c].meaning == CellMeaning::Date && table.rows[r][c].seconds != 0)
          firstTime = unquoted(written.fields[r][c]);
      const bool saysTimes = said(v, "a time of day other than midnight");
      if (firstTime.empty() && saysTimes) faults.push_back("column " + std::to_string(v) + ": times at midnight said as dropped");
      if (!firstTime.empty() && !said(v, ("\"" + firstTime + "\"): each is read as its date, the time dropped").c_str()))
        faults.push_back("column " + std::to_string(v) + ": the time of \"" + firstTime + "\" dropped unsaid");
    }

    for (size_t c = 0; c < table.names.size(); ++c) {
      const int16_t v = variableOf(c);
      const int16_t type = gVariableTypes(v);
      const int16_t d = placeOf(v, true);
      const int16_t m = placeOf(v, false);
      const std::string where =
          "column " + std::to_string(v) + " (\"" + gVariableNames(v) + "\", " + dataTypeName(type) + ")";
      std::vector<std::pair<double, std::string>> numbers;  // for the values a single merges
      bool columnQuoted = false;  // a field of the column is written in double quotes
      // "" is an empty field, quoted or not: pandas' missing value makes no column quoted.
      for (size_t r = first; r < rows; ++r)
        columnQuoted = columnQuoted || (written.fields[r][c].size() > 2 && written.fields[r][c].front() == '"');
      for (size_t r = first; r < rows; ++r) {
        const TableCell& cell = table.rows[r][c];
        const std::string& text = written.fields[r][c];
        const int32_t record = int32_t(r - first + 1);
        const bool emptyInQuotes = text == "\"\"";
        const bool quotedKept = !w.removeQuotes && text.size() > 2 && text.front() == '"';
        // A date of a form the import does not read (14.03.2019, 9-Oct-87) is no date once its
        // quotes go either: its note must not send the user to Remove Quotes.
        // So is a date with a month's name in capitals (SAS's 01JAN2020:10:30:00); ISO 8601's
        // "T" is no letter of a name.
        const bool dateFormRead =
            unquoted(text).find_first_of(".abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSUVWXYZ") == std::string::npos;
        // A number the file's marks read without doubt must come back a number; so must a date
        // in a form the import reads (not 14.03.2019, not 14mar2019), unless it is the one written
        // otherwise than its column.
        const bool strictNumber = proved && marksKnown && !quotedKept && !cell.stray;
        const bool strictDate = !quotedKept && !cell.stray && dateFormRead;
        std::string read;
        const char* telling = "";  // what the note must say besides the column
        bool equal = false;
        // A note naming the column is enough.
        // An empty field in quotes is missing in every column, said or not.
        // A Western name, which a cube holds whole in either encoding, must come back as written.
        // So must every label of a table of quotes and backslashes in texts, as R escapes them.
        bool excusable = cell.meaning == CellMeaning::Number ? !strictNumber
                         : cell.meaning == CellMeaning::Date ? !strictDate
                                                             : !emptyInQuotes && table.kinds[c] != ColumnKind::WesternTexts &&
                                                                   !std::count_if(table.kinds.begin(), table.kinds.end(),
                                                                                  writesBackslashes);
        if (type == kNumericType && m > 0) {
          const float value = gCube.MeasureValues(record, m);
          read = floatText(value);
          if (cell.meaning == CellMeaning::Number) {
            equal = value == float(written.meant[r][c]);
            // The number written with the other mark may be counted out (invalid, said), not misread.
            if (cell.stray) excusable = value == kInvalidValue || value == kMissingValue;
            numbers.push_back({written.meant[r][c], text});
          } else if (cell.meaning == CellMeaning::Missing) {
            equal = value == kMissingValue;
            // A database's NULL or \N is NA's kin, said as such, never a text that is no number.
            if (text == "NULL" || text == "\\N") telling = "NA or its kin";
          } else if (cell.meaning == CellMeaning::Infinity) {
            // A cube holds no infinity: stored as invalid and said; a writer that holds none wrote
            // its missing value.
            equal = *w.infinity == 0 && value == kMissingValue;
            excusable = value == kInvalidValue;
            if (*w.infinity != 0) telling = "infinite";
          }
          if (equal && d > 0 && cell.meaning == CellMeaning::Number) {
            // A number made a dimension: its label is the number as written, not in exponent form.
            const int32_t n = gCube.RecordValueNumbers(record, d);
            const std::string label = n > 0 ? gCube.ValueLabels(n, d) : "(no value)";
            const bool exponent = label.find_first_of("eE") != std::string::npos;
            if (std::strtod(label.c_str(), nullptr) != written.meant[r][c] ||
                (exponent && text.find_first_of("eE") == std::string::npos)) {
              equal = false;
              read = "label \"" + label + "\"";
            } else if (cell.width > 0 && label != unquoted(text)) {
              // A code's zeros before its digits are gone from its label: said.
              equal = false;
              excusable = true;
              telling = "zeros before";
              read = "label \"" + label + "\"";
            }
          }
        } else if ((type == kDateType || type == kCharacterType) && d > 0) {
          const int32_t n = gCube.RecordValueNumbers(record, d);
          const std::string label = n > 0 ? gCube.ValueLabels(n, d) : n == 0 ? "" : "(invalid)";
          read = n > 0 ? "\"" + label + "\"" : n == 0 ? "no value" : "invalid";
          // R's bare NA beside quoted texts or among TRUE and FALSE, readr's beside its bare texts,
          // a database's NULL and \N, and an empty field, are missing texts: never the value
          // written, said or not; a quoted "NA" is that value.
          const bool missingText =
              table.kinds[c] == ColumnKind::MissingTexts || table.kinds[c] == ColumnKind::MissingTextsAndNumbers ||
              table.kinds[c] == ColumnKind::Logicals;
          // A writer that quotes its missing mark ("NA") writes it so in its text columns too.
          const bool quotedMark = *w.missing == '"' && text == w.missing;
          // A writer's own bare mark ("null", "NaN") is a missing text where its number columns
          // write it too, and said.
          bool numbersWriteMark = false;
          if (*w.missing != '"' && *w.missing != 0 && text == w.missing)
            for (size_t o = first; o < rows && !numbersWriteMark; ++o)
              for (size_t k = 0; k < table.rows[o].size(); ++k)
                numbersWriteMark = numbersWriteMark || (k != c && table.rows[o][k].meaning == CellMeaning::Missing &&
                                                        table.kinds[k] != ColumnKind::MissingTexts &&
                                                        table.kinds[k] != ColumnKind::MissingTextsAndNumbers &&
                                                        written.fields[o][k] == w.missing);
          const bool ownMark = numbersWriteMark && text != "NA" && text != "NULL" && text != "\\N";
          const bool missingMark =
              text == "NA" || text == "NULL" || text == "\\N" || text.empty() || quotedMark || numbersWriteMark;
          // A text "NA" written as a missing one (write.table(quote=FALSE), a quote-all re-save) is
          // read as every reader reads it, missing.
          const bool writtenAsMissing =
              cell.meaning == CellMeaning::Text && (!w.quoteTexts || quotedMark) && text == w.missing;
          // mariadb -B writes a text "NA" and a missing NULL alike bare: which is the column's
          // missing text the file does not tell, and each read the other way is said.
          bool naAndNull = false;
          if (std::string_view(w.missing) == "NULL")
            for (size_t o = first; o < rows && !naAndNull; ++o) naAndNull = written.fields[o][c] == "NA";
          if (missingText && (cell.meaning == CellMeaning::Text || missingMark)) excusable = false;
          // A quoted "NA" is a missing text where the file writes its missing numbers so; where it
          // writes none, nothing tells it from Namibia's: kept, said.
          if (quotedMark && missingText) {
            bool numbersWriteIt = false;
            for (size_t o = first; o < rows && !numbersWriteIt; ++o)
              for (size_t k = 0; k < table.rows[o].size(); ++k)
                numbersWriteIt = numbersWriteIt || (k != c && table.rows[o][k].meaning == CellMeaning::Missing &&
                                                    written.fields[o][k] == w.missing);
            if (!numbersWriteIt) excusable = true, telling = "kept as the value \"NA\"";
          }
          if ((cell.meaning == CellMeaning::Missing || writtenAsMissing) && missingText && missingMark)
            equal = n == 0;
          else if (cell.meaning == CellMeaning::Missing)
            equal = n == 0 ||
                    (!emptyInQuotes && type == kCharacterType && label == (w.removeQuotes ? unquoted(text) : text));
          else if (cell.meaning == CellMeaning::Date && type == kDateType) {
            equal = label == yyyymmdd(cell);
            // Another day is said only where every date of the column reads either way; no date
            // at all only for the one typed otherwise.
            if (n > 0 && !cell.stray) telling = "either way";
            excusable = n > 0 || !strictDate;
          }
          else if (cell.meaning == CellMeaning::Text && type == kCharacterType) {
            const std::string as =
                breaksAsBlanks(w.backslashEscapes ? unescaped(text)
                               : w.removeQuotes   ? unquoted(text, w.backslashQuotes)
                                                  : quotesKept(text, w.backslashQuotes));
            equal = cell.text.empty() ? n == 0 : label == as;
            // The blanks at a text's ends are cut: said where that makes it one with a text the
            // column writes otherwise.
            if (!equal && n > 0 && label == blanksCut(as)) {
              bool another = false;
              for (size_t o = first; o < rows && !another; ++o) {
                const std::string other = w.removeQuotes ? unquoted(written.fields[o][c], w.backslashQuotes)
                                                         : quotesKept(written.fields[o][c], w.backslashQuotes);
                another = other != as && blanksCut(other) == label;
              }
              equal = !another;
              excusable = another;
              telling = "blanks at the start or end";
            }
          }
          else if (cell.meaning == CellMeaning::Text && type == kDateType)
            equal = n == 0 && cell.text == "NA";
          else if (cell.meaning == CellMeaning::Number && type == kDateType) {
            // A number of eight digits read as the day it writes: said as such.
            excusable = true;
            telling = "yyyymmdd";
          }
          if (equal && ownMark && !said(v, "as the file's number or date columns write a missing value"))
            equal = false, read = "missing, and no note says it is the file's mark";
          if (naAndNull && !equal && missingText && (text == "NA" || text == "NULL")) {
            excusable = true;
            telling = text == "NA" ? " NA written without quotes" : " NULL in a column that writes NA";
          }
        } else {
          read = "(no dimension or measure in the cube)";
        }
        // Quoted numbers left quoted may make their whole column text, said with the remedy: the
        // plain numbers beside them then come back as texts.
        const bool quotedColumn = !w.removeQuotes && type == kCharacterType && cell.meaning == CellMeaning::Number &&
                                  columnQuoted;
        if (quotedColumn) excusable = true;
        // Numbers grouped by blanks or apostrophes read in no way, quoted or not: the note naming
        // the column is enough.
        const bool quotesToSay = (quotedKept || quotedColumn) && !cell.stray && marksKnown &&
                                 (cell.meaning == CellMeaning::Number || (cell.meaning == CellMeaning::Date && dateFormRead));
        if (quotesToSay) telling = "Remove Quotes";
        else if (quotedKept && cell.meaning == CellMeaning::Date && !dateFormRead) telling = "looks like a date";
        // A number written after a comparison mark or with a unit is no number read, and neither
        // is a plain one in its column: the column is said, with what is not read.
        if (table.kinds[c] == ColumnKind::DetectionLimits && cell.meaning == CellMeaning::Number) {
          const bool notation = !cell.before.empty() || !cell.after.empty();
          if (notation && type == kNumericType && m > 0 && gCube.MeasureValues(record, m) != kInvalidValue)
            equal = excusable = false;  // read as a number: never, said or not
          else if (notation || !equal)
            equal = false, excusable = true, telling = "which is not read";
        }
        if (equal || (excusable && said(v, telling))) continue;
        std::string unsaid;
        if (excusable) unsaid = ", and no note names the column" + std::string(*telling ? " and says " : "") + telling;
        faults.push_back("line " + std::to_string(written.firstDataLine + int(r)) + ", " + where + ": wrote \"" + text +
                         "\", read " + read + unsaid);
      }
      // Days of eight digits as many as the column's other numbers: a measure, and said so (where
      // no grouping mark splits them, and line 1 is no record that would leave a day fewer).
      if (table.kinds[c] == ColumnKind::DaysAndNumbers && header && type == kNumericType &&
          std::string(w.grouping).empty() && !said(v, "as many as its other values"))
        faults.push_back(where + ": as many days written yyyymmdd as other numbers, and no note says the tie");
      // Distinct numbers one single holds: the measure merges them, which must be said. Said
      // first, before the cells.
      if (type == kNumericType && m > 0 && !said(v))
        for (size_t i = 0; i < numbers.size(); ++i)
          for (size_t j = i + 1; j < numbers.size(); ++j)
            if (numbers[i].first != numbers[j].first && float(numbers[i].first) == float(numbers[j].first)) {
              faults.insert(faults.begin(), where + ": \"" + numbers[i].second + "\" and \"" + numbers[j].second +
                               "\" are one value of the measure, " + floatText(float(numbers[i].first)) +
                               ", and no note says so");
              i = j = numbers.size();
              break;
            }
    }

    // The windows' road: the same reading of the whole file, and (for one table of the two, to
    // keep the run short) the same cube.
    const FileReading made = currentFileReading();
    const std::string madeReading = readingWritten(made);
    const std::string wholeReading =
        readingWritten(readWholeFile(path, made.delimiterChoice, w.removeQuotes, LineOneChoice::Judged,
                                     int16_t(gVariableCount - int16_t(made.blockNames.size()))));
    if (madeReading != wholeReading)
      faults.push_back("the roads read the file otherwise: " + firstDifference(madeReading, wholeReading));
    if (!windowsBuild) return faults;
    const std::string madeCube = everythingBuilt();
    forgetFileReadings();
    gRemoveQuotes = w.removeQuotes ? 1 : 0;
    readVariables(path);
    for (int16_t k = 1; k <= gChoiceCount; ++k)
      if (((ids && gChoiceVariableNumbers(k) == variableOf(1)) ||
           ((w.withoutKey || w.oneColumn) && gChoiceVariableNumbers(k) == 1) ||
           (table.kinds[1] == ColumnKind::GrowthCurves && gChoiceVariableNumbers(k) == variableOf(0))) &&
          gChoiceDimenFlags(k) == 0)
        toggleChoiceDimen(k);
    gBuildResuming = 0;
    std::string windowsCube = "not built";
    if (m006ConstructCube() == BuildReadResult::Complete) {
      int16_t status = -1;
      m006BuildCube(status, message);
      windowsCube = status == 0 ? everythingBuilt() : "refused: " + message;
    }
    if (madeCube != windowsCube)
      faults.push_back("the roads build otherwise: " + firstDifference(madeCube, windowsCube));
    return faults;
  }
};

TEST_P(RoundTrip, EveryCellComesBackOrItsColumnIsSaid) {
  const RoundTripCase& c = GetParam();
  const TableWriter& w = kTableWriters[c.writer];
  // Two tables: the second with a column of decimals beside, which gives the file its decimal mark.
  for (int run = 0; run < 2; ++run) {
    const uint64_t seed = roundTripSeed(c.writer, c.kind, c.header, run);
    const GeneratedTable table = tableOfWriter(w, c.kind, seed, run == 1);
    const WrittenTable written = writeTable(table, w, c.header, seed);
    std::vector<std::string> notes;
    const std::vector<std::string> faults = faultsOf(table, written, w, c.header, run == 0, notes);
    if (faults.empty()) continue;
    std::ostringstream report;
    report << "writer " << writerName(c) << ", kind " << columnKindName(c.kind) << ", seed 0x" << std::hex << seed
           << std::dec << " (run " << run << "): " << faults.size() << " fault(s)\n";
    for (size_t i = 0; i < faults.size() && i < 6; ++i) report << "  " << faults[i] << "\n";
    if (faults.size() > 6) report << "  ... and " << faults.size() - 6 << " more\n";
    report << " notes given:\n";
    for (const std::string& note : notes) report << "  " << note << "\n";
    report << " the file begins:\n";
    for (size_t i = 0; i < written.lines.size() && i < 4; ++i) report << "  " << written.lines[i] << "\n";
    ADD_FAILURE() << report.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, RoundTrip, testing::ValuesIn(allCases()), [](const auto& info) {
  return writerName(info.param) + "_" + columnKindName(info.param.kind);
});

// One table of each writer, for the import fuzzer's seeds (tests/import/fuzz/seeds): the kind of
// column each writer is most often read wrong in, and a stray mark and a date typo.
struct SeedTable {
  const char* writer;
  ColumnKind kind;
  bool header;
  int run;
};
const SeedTable kSeedTables[] = {
    {"UsCsv", ColumnKind::NaKin, true, 0},
    {"UsSpreadsheetCsv", ColumnKind::Negatives, true, 1},
    {"EuropeanSemicolon", ColumnKind::Decimals, false, 0},
    {"EuropeanTab", ColumnKind::Whole, true, 0},
    {"UsTab", ColumnKind::Decimals, false, 1},
    {"Swiss", ColumnKind::Whole, true, 1},
    {"French", ColumnKind::Negatives, true, 1},
    {"RWriteCsv", ColumnKind::LongIds, true, 0},
    {"RWriteCsv2", ColumnKind::TwoDigitYears, false, 1},
    {"RWriteTable", ColumnKind::Texts, true, 0},
    {"Stata", ColumnKind::DayFirstDates, true, 0},
    {"EuropeanSemicolon", ColumnKind::StrayMark, true, 0},
    {"UsCsv", ColumnKind::DateTypo, true, 0},
    {"PandasQuoteNonnumeric", ColumnKind::Decimals, true, 1},
    {"PandasQuoteAll", ColumnKind::NaKin, true, 0},
    {"GermanCommaCsv", ColumnKind::Decimals, true, 1},
    {"FrenchCommaCsv", ColumnKind::Negatives, true, 1},
    {"RWriteCsvQuotesKept", ColumnKind::DayFirstDates, true, 0},
    {"PandasQuoteNonnumeric", ColumnKind::EitherWayDates, true, 0},
    {"UsCsv", ColumnKind::EightDigitDays, true, 0},
    {"RWriteCsv", ColumnKind::ZeroLedCodes, true, 0},
    {"Windows1252Semicolon", ColumnKind::WesternTexts, true, 0},
    {"Windows1252Semicolon", ColumnKind::Texts, false, 1},
    {"RWriteCsv", ColumnKind::PaddedTexts, true, 0},
    {"PandasQuoteNonnumeric", ColumnKind::PaddedTexts, true, 0},
    // Files without a header line whose line 1 holds the column's "?", -Inf or a grouped number,
    // and a tie of days and numbers.
    {"UsCsv", ColumnKind::QuestionMarks, false, 0},
    {"RWriteTable", ColumnKind::QuestionMarks, false, 1},
    {"PandasQuoteNonnumeric", ColumnKind::QuestionMarks, false, 0},
    {"RWriteCsv", ColumnKind::Infinities, false, 0},
    {"EuropeanSemicolon", ColumnKind::GroupedFirstRow, false, 0},
    {"Swiss", ColumnKind::GroupedFirstRow, false, 1},
    {"RWriteCsv", ColumnKind::DaysAndNumbers, true, 0},
    // Files without a header line that begin inside a quoted text over lines, and a comment line
    // above the names.
    {"EuropeanSemicolon", ColumnKind::LeadingComments, false, 0},
    {"UsTab", ColumnKind::LeadingComments, false, 1},
    {"PandasQuoteNonnumeric", ColumnKind::LeadingComments, false, 0},
    {"CommentLineCsv", ColumnKind::Decimals, true, 1},
    {"CommentLineCsv", ColumnKind::Comments, false, 0},
    // Files without a header line whose line 1 holds its column's only rare mark or a negative
    // number as accounts write it, or "?" for a missing date; headers of numbers counting up.
    {"UsCsv", ColumnKind::RareMarkFirstRow, false, 0},
    {"EuropeanSemicolon", ColumnKind::RareMarkFirstRow, false, 1},
    {"PandasQuoteNonnumeric", ColumnKind::MissingDateFirstRow, false, 0},
    {"UsCsv", ColumnKind::MissingDateFirstRow, false, 1},
    {"PandasNumberedColumns", ColumnKind::Decimals, true, 0},
    {"PandasNumberedColumnsIndex", ColumnKind::Negatives, true, 1},
    {"PandasNumberedColumnsNamedIndex", ColumnKind::Whole, true, 0},
    {"Wavelengths", ColumnKind::Decimals, true, 1},
    // French thousands whose first value is small, grouped by each blank (Windows-1252's too);
    // laboratory limits and units; ISO basic date-times.
    {"FrenchBlank", ColumnKind::ThousandsFirstSmall, true, 0},
    {"FrenchNarrowNoBreakSpace", ColumnKind::ThousandsFirstSmall, false, 1},
    {"FrenchWindows1252", ColumnKind::ThousandsFirstSmall, true, 1},
    {"UsCsv", ColumnKind::DetectionLimits, true, 0},
    {"RWriteCsv2", ColumnKind::DetectionLimits, true, 1},
    {"UsCsv", ColumnKind::BasicDateTimes, true, 0},
    {"PandasQuoteNonnumeric", ColumnKind::BasicDateTimes, false, 1},
    // pandas' dates with their time at midnight, in both forms.
    {"UsCsv", ColumnKind::MidnightDateTimes, true, 0},
    {"PandasQuoteNonnumeric", ColumnKind::MidnightDateTimes, false, 1},
    {"UsCsv", ColumnKind::MidnightBasicDateTimes, false, 0},
    {"RWriteCsv", ColumnKind::MidnightBasicDateTimes, true, 1},
    // R's write.table escapes, a quote in a comment among them, and lines ended by CR alone.
    {"RWriteTableEscapes", ColumnKind::Comments, true, 0},
    {"RWriteTableEscapes", ColumnKind::Texts, false, 1},
    {"CrOnlySpreadsheetCsv", ColumnKind::Comments, true, 0},
    {"CrOnlySpreadsheetCsv", ColumnKind::MonthFirstDates, false, 1},
    // The line of names below a comment split as it is, below sklearn's counts, after numpy's "# ".
    {"CommentSplitAsNamesCsv", ColumnKind::YearFirstDates, true, 0},
    {"SklearnCountsCsv", ColumnKind::Decimals, true, 0},
    {"SklearnCountsAndClassesCsv", ColumnKind::Whole, true, 1},
    {"NumpySavetxtHeader", ColumnKind::Negatives, true, 0},
    {"NumpySavetxtNoteAndHeader", ColumnKind::Decimals, true, 1},
    {"NumpySavetxtNoCommentMark", ColumnKind::Decimals, true, 0},
    // R's write.table whose first \" comes past the first thousand lines, tab and comma.
    {"RWriteTableTabEscapes", ColumnKind::LateQuotes, true, 0},
    {"RWriteTableEscapes", ColumnKind::LateQuotes, false, 1},
    {"CrOnlySpreadsheetCsv", ColumnKind::LateQuotes, true, 1},
    // Files without a header line whose line 1 holds missing values alone, or "none" beside a
    // number; headers of frequencies, hours, doses and percentiles, and pandas' two columns.
    {"UsCsv", ColumnKind::MissingFirstRow, false, 0},
    {"RWriteCsv", ColumnKind::MissingFirstRow, false, 1},
    {"PandasQuoteNonnumeric", ColumnKind::MissingFirstRow, false, 0},
    {"Stata", ColumnKind::MissingFirstRow, false, 1},
    {"UsCsv", ColumnKind::NoneFirstRow, false, 0},
    {"AudiogramFrequencies", ColumnKind::Whole, true, 0},
    {"TimeCourseHours", ColumnKind::Decimals, true, 1},
    {"DoseSeriesIndex", ColumnKind::Negatives, true, 0},
    {"PercentilesTab", ColumnKind::Decimals, true, 0},
    {"PandasTwoNumberedColumnsIndex", ColumnKind::Decimals, true, 1},
    // Calc's comma CSV with its decimal commas quoted and its thousands bare, Gnumeric's ";" save
    // quoting its decimal commas among whole numbers, R's texts ending in a backslash.
    {"CalcCommaCsvQuotesKept", ColumnKind::GroupedThousands, true, 1},
    {"GnumericSemicolon", ColumnKind::FewHalves, true, 0},
    {"RWriteTableEscapes", ColumnKind::BackslashEnds, true, 0},
    // Missing texts as readr, write.table(quote=FALSE) and a database's text exports write them,
    // and a database's missing numbers.
    {"ReadrWriteCsv", ColumnKind::MissingTexts, true, 0},
    {"ReadrWriteTsv", ColumnKind::MissingTexts, false, 1},
    {"RWriteTableUnquoted", ColumnKind::MissingTexts, true, 1},
    {"MariadbBatch", ColumnKind::MissingTexts, true, 0},
    {"MariadbBatch", ColumnKind::Decimals, true, 1},
    {"PostgresCopy", ColumnKind::MissingTexts, true, 0},
    {"PostgresCopy", ColumnKind::Decimals, true, 1},
    // A frame of one column by R's writers of decimal commas, and Calc's saves grouped as India
    // groups.
    {"DataTableFwriteDecimalCommaOneColumn", ColumnKind::Negatives, true, 0},
    {"ReadrWriteCsv2OneColumn", ColumnKind::NaKin, true, 1},
    {"RWriteCsv2OneColumn", ColumnKind::Decimals, true, 0},
    {"CalcIndiaCsv", ColumnKind::Whole, true, 1},
    {"CalcIndiaTab", ColumnKind::Negatives, false, 0},
    // Quote-all re-saves whose missing numbers and texts are a quoted "NA", sqlite's quoted
    // date-times among bare days, SAS's DATETIME, and short dates written year first.
    {"CalcQuoteAllTextCells", ColumnKind::MissingTextsAndNumbers, true, 0},
    {"PandasQuoteNonnumericNaRep", ColumnKind::MissingTextsAndNumbers, false, 1},
    {"UsCsv", ColumnKind::QuotedDateTimes, true, 0},
    {"UsCsv", ColumnKind::SasDateTimes, true, 1},
    {"EuropeanSemicolon", ColumnKind::ShortYearFirstDates, true, 0},
    {"UsCsv", ColumnKind::ShortYearFirstDashes, false, 1},
    // polars' short dates year first, every one reading day first too, with zeros and without.
    {"PolarsShortYearFirst", ColumnKind::RecentDays, true, 0},
    {"PolarsShortYearFirstUnpadded", ColumnKind::RecentDays, false, 1},
    // DuckDB's backslashes written twice inside quotes.
    {"DuckdbEscapeForceQuote", ColumnKind::BackslashEnds, true, 0},
    {"DuckdbEscapeForceQuote", ColumnKind::BackslashPaths, true, 0},
    {"RWriteTableEscapes", ColumnKind::BreaksBeforeBackslashes, true, 1},
    // Miller's blocks of names where its records' keys change.
    {"MillerBlocksOfNames", ColumnKind::Decimals, true, 1},
    {"MillerBlocksOfYears", ColumnKind::Whole, true, 0},
    // Lines above the names: a spreadsheet's title row, a title above a tab table, GEO's series
    // matrix, counts apart by a blank.
    {"SpreadsheetTitleRowCsv", ColumnKind::Decimals, true, 0},
    {"TitleAboveTab", ColumnKind::Texts, true, 1},
    {"GeoSeriesMatrix", ColumnKind::Negatives, true, 0},
    {"CountsApartByABlankCsv", ColumnKind::Whole, true, 1},
    // Writers that put their own mark in every missing cell, texts and numbers alike.
    {"MillerJsonToCsv", ColumnKind::MissingTextsAndNumbers, true, 0},
    {"PandasNaRepNaN", ColumnKind::MissingTextsAndNumbers, true, 1},
    {"PolarsNullValue", ColumnKind::MissingTextsAndNumbers, false, 0},
};

TEST(RoundTripSeeds, WrittenWhenAFolderIsGiven) {
  const char* folder = std::getenv("MORVANE_ROUND_TRIP_SEEDS");
  if (folder == nullptr) GTEST_SKIP() << "MORVANE_ROUND_TRIP_SEEDS names no folder";
  for (const SeedTable& s : kSeedTables)
    for (int w = 0; w < kTableWriterCount; ++w) {
      if (std::string(kTableWriters[w].name) != s.writer) continue;
      const uint64_t seed = roundTripSeed(w, s.kind, s.header, s.run);
      const WrittenTable written =
          writeTable(tableOfWriter(kTableWriters[w], s.kind, seed, s.run == 1), kTableWriters[w], s.header, seed);
      std::ofstream out(std::string(folder) + "/round_trip_" + s.writer + (s.header ? "_" : "_no_header_") +
                            columnKindName(s.kind) + ".csv",
                        std::ios::binary);
      for (const std::string& line : written.lines) out << fileBytesOfLine(kTableWriters[w], line) << lineEndOf(kTableWriters[w]);
    }
}

}  // namespace
}  // namespace round_trip
