// Every message the Create Cube windows' bars give (W3 Text File, W4 Variables, W56 Build Cube) is
// read at the window's own size: shown as the window shows it, measured with the bar's font as it
// paints, each at its longest (counts of billions, names of 156 characters as the import makes
// them, long paths). A message without a name of the file reads whole; one that holds a name or a
// path keeps its beginning and its point (its count and what was done), the name or path alone cut
// with "…", and the whole text in the bar's tip; the notes of a build that do not all fit give way
// from the last, said by their number. W13 Select Cube File's notice of the links its list leaves
// out, which names links and where they lead, is read so too. One row a bar and kind of message.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "import/cube_construction.h"
#include "import/text_sample.h"
#include "import/ui/form003_text_file.h"
#include "import/ui/form004_variables.h"
#include "import/ui/form056_build_cube.h"
#include "import/ui/import_window_parts.h"
#include "import/line_one.h"
#include "import/value_notes.h"
#include "import/variable_types.h"
#include "cube/ui/form013_select_cube_file.h"
#include "platform/controls/caption_fit.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/locator.h"
#include "shell/ui/locator_grid.h"
#include "shell/ui/window_parts.h"
#include "workspaces/ui/window_catalogue.h"
#include "../support/bar_fit.h"

namespace {

// Names as long as the import makes them: one of words, which a bar two lines high may wrap, and
// one of a single word of wide letters, which no bar wraps.
std::string longName(const std::string& seed) {
  std::string name;
  while (name.size() < 156) name += seed;
  return name.substr(0, 156);
}
const std::string kWordsName = longName("Average weekly earnings of production workers ");
const std::string kOneWordName = longName("WMWM_");

// A message as the window shows it: parts fitted to the bar, or a refusal of the text file, or a
// notice that names a path.
struct BarMessage {
  std::vector<MessagePart> parts;
  std::string refusal;  // with `path`: a message of m002ReadTextSample, shown by showFileRefusal
  std::string before;   // with `path` and no refusal: a notice, before the path
  std::string path;
  BrokenLinksNotice links{};  // a file window's links left out of its list, shown by showBrokenLinks
};
BarMessage words(const std::string& text) { return {{{text, "", ""}}, "", "", ""}; }
BarMessage inParts(std::vector<MessagePart> parts) { return {std::move(parts), "", "", ""}; }

struct ImportBarRow {
  const char* name;
  int window;
  Panel3D* (*bar)();
  std::vector<BarMessage> (*messages)();
};

#define IMPORT_BAR(F) [] { return form<F>().MessageBar.get(); }

// The columns of the file the notes name: every one long.
void nameColumns() {
  gVariableCount = 4;
  gVariableNames.ReDim(1, gVariableCount);
  gVariableNames(1) = kWordsName;
  gVariableNames(2) = kOneWordName;
  gVariableNames(3) = kWordsName + "2";
  gVariableNames(4) = kOneWordName + "2";
}

constexpr int32_t kMany = 1234567890;

// The records of the notes, made field by field.
ValueCount counted(int16_t column, int32_t count, const std::string& first = "") {
  ValueCount v{};
  v.column = column, v.count = count, v.first = first;
  return v;
}
MadeVariableName madeName(int16_t column, const std::string& name, bool rowNames = false) {
  MadeVariableName m{};
  m.column = column, m.name = name, m.rowNames = rowNames;
  return m;
}
ImportReadNotes::ColumnTypedAfterSample typedLate(int16_t column, const std::string& name, int32_t firstValueLine) {
  ImportReadNotes::ColumnTypedAfterSample c{};
  c.column = column, c.name = name, c.firstValueLine = firstValueLine;
  return c;
}
ImportReadNotes::MarkedNumbers marked(int16_t column, const MessagePart& example) {
  ImportReadNotes::MarkedNumbers m{};
  m.column = column, m.name = kWordsName, m.example = example;
  return m;
}
ImportReadNotes::InvalidValues invalidIn(int16_t column, int32_t count, const std::string& first = "12abc",
                                         int32_t line = kMany) {
  ImportReadNotes::InvalidValues v{};
  v.column = column, v.count = count, v.first = first, v.firstLine = line;
  return v;
}
SampleDateReading dateReading(DateOrder order, int32_t monthFirstOnly = 0, const std::string& eitherWay = "") {
  SampleDateReading r{};
  r.order = order, r.monthFirstOnly = monthFirstOnly, r.eitherWayText = eitherWay;
  return r;
}
ImportReadNotes::DateColumn dateColumn(int16_t column, const SampleDateReading& reading, int32_t noDates = 0, int32_t times = 0) {
  ImportReadNotes::DateColumn d{};
  d.column = column, d.reading = reading, d.noDates = noDates, d.times = times;
  return d;
}
UnreadNumberText unreadText(bool date) {
  UnreadNumberText u{};
  u.date = date;
  return u;
}
FirstLineReading firstLineOf(FirstLineKind kind) {
  FirstLineReading f{};
  f.kind = kind;
  return f;
}

// Each note of a build alone, at its longest.
std::vector<ImportReadNotes> eachNote() {
  std::vector<ImportReadNotes> all;
  auto add = [&](const std::function<void(ImportReadNotes&)>& fill) {
    ImportReadNotes n;
    fill(n);
    all.push_back(std::move(n));
  };
  add([](ImportReadNotes& n) { n.guessesStoppedAt = kMany; });
  add([](ImportReadNotes& n) { n.delimiterChoice = 1, n.otherDelimiters = {0}; });
  add([](ImportReadNotes& n) { n.backslashQuotes = {kMany, "\"say \\\"red\\\" " + kWordsName + "\""}; });
  for (const FirstLineKind kind : {FirstLineKind::NumbersAlone, FirstLineKind::Years, FirstLineKind::Record,
                                   FirstLineKind::CountingUp, FirstLineKind::QuotedNumbers, FirstLineKind::TextNotBelow,
                                   FirstLineKind::WordOverNumbers, FirstLineKind::Percentiles, FirstLineKind::RisingAlone,
                                   FirstLineKind::NumberedBeforeTexts, FirstLineKind::NamesLikeValues,
                                   FirstLineKind::IndexBeforeCounting, FirstLineKind::ZeroLedNumbers,
                                   FirstLineKind::IdsOverValues})
    add([kind](ImportReadNotes& n) { n.firstLine = firstLineOf(kind); });
  add([](ImportReadNotes& n) { n.named = {madeName(1, kOneWordName, true)}; });
  add([](ImportReadNotes& n) {
    n.named = {madeName(1, kWordsName), madeName(2, kOneWordName), madeName(3, kWordsName), madeName(4, kOneWordName)};
  });
  add([](ImportReadNotes& n) {
    n.typedAfterSample = {typedLate(1, kOneWordName, 400), typedLate(2, kWordsName, 9)};
  });
  add([](ImportReadNotes& n) { n.typedAfterSample = {typedLate(2, kOneWordName, 0), typedLate(1, kWordsName, 0)}; });
  add([](ImportReadNotes& n) {
    n.numberMarks = {marked(1, {" ", "\"-1.234.567.890,123456\"", " read as -1234567890.12"}),
                     marked(2, {" ", "\"1,5\"", " read as 1.5"})};
  });
  add([](ImportReadNotes& n) {
    ColumnReading days;
    days.standardDateText = "20190131";
    n.daysAsNumbers = {marked(1, daysAsNumbersPart(days)), marked(2, daysAsNumbersPart(days))};
  });
  add([](ImportReadNotes& n) { n.shortLines = n.longLines = n.openQuoteLines = kMany; });
  add([](ImportReadNotes& n) { n.invalid = {invalidIn(1, kMany)}; });
  // The first invalid value is named in the bar: a long one is cut, a short one whole.
  add([](ImportReadNotes& n) { n.invalid = {invalidIn(2, 1, "1.5e+" + kOneWordName), invalidIn(1, kMany, "n/a", 9)}; });
  add([](ImportReadNotes& n) { n.values.emptyRecords = kMany; });
  add([](ImportReadNotes& n) { n.values.missingTexts = {counted(1, kMany)}; });
  add([](ImportReadNotes& n) { n.values.missingMarks = {counted(1, kMany, "@@@")}; });
  add([](ImportReadNotes& n) { n.values.infinities = {counted(1, kMany)}; });
  add([](ImportReadNotes& n) { n.values.tinyNumbers = {counted(1, kMany)}; });
  add([](ImportReadNotes& n) { n.values.roundedNumbers = {counted(1, kMany)}; });
  add([](ImportReadNotes& n) { n.values.zeroBytes = {counted(1, kMany)}; });
  add([](ImportReadNotes& n) { n.values.codedTexts = {counted(2, kMany)}; });
  add([](ImportReadNotes& n) { n.values.notUtf8Lines = kMany; });
  add([](ImportReadNotes& n) { n.values.windows1252 = {kMany, "K\u00F6ln", true, kMany, "NESTL\u00C9\u00AE"}; });
  add([](ImportReadNotes& n) { n.values.valuesMadeOne = {ValueNotes::ValuesMadeOne{2, 1e12, 1e12, 1e12f}}; });
  add([](ImportReadNotes& n) { n.values.unreadNumbers = {{1, unreadText(true)}, {2, unreadText(false)}}; });
  add([](ImportReadNotes& n) {
    n.dates = {dateColumn(2, dateReading(DateOrder::DayFirst))};
  });
  add([](ImportReadNotes& n) { n.dates = {dateColumn(1, dateReading(DateOrder::MonthFirst, 0, "1/2/1959"))}; });
  add([](ImportReadNotes& n) { n.dates = {dateColumn(2, dateReading(DateOrder::YearFirst))}; });
  add([](ImportReadNotes& n) { n.values.quotedNaMissing = {counted(1, kMany)}, n.values.quotedNaKept = {counted(2, kMany)}; });
  add([](ImportReadNotes& n) { n.dates = {dateColumn(1, dateReading(DateOrder::MonthFirst), kMany, kMany)}; });
  add([](ImportReadNotes& n) { n.unreadDates = {{2, {"1/2/1959 12:00 +01:00", 2}}}; });
  add([](ImportReadNotes& n) { n.values.textMarksMissing = {counted(1, kMany, "null"), counted(2, kMany, "#N/A")}; });
  add([](ImportReadNotes& n) { n.values.zerosBeforeMeasureDigits = {counted(1, kMany, "00123")}; });
  add([](ImportReadNotes& n) { n.commaBetweenDigitsLine = kMany, n.commaBetweenDigitsText = "1234567890,1234567890"; });
  add([](ImportReadNotes& n) { n.quotesKept = {"\"" + kWordsName + "\"", 300, kMany}; });
  return all;
}

// Every note of a build at once.
ImportReadNotes everyNote() {
  ImportReadNotes all;
  for (ImportReadNotes& n : eachNote()) {
    if (n.guessesStoppedAt) all.guessesStoppedAt = n.guessesStoppedAt;
    if (!n.otherDelimiters.empty()) all.delimiterChoice = n.delimiterChoice, all.otherDelimiters = n.otherDelimiters;
    if (n.backslashQuotes.line > 0) all.backslashQuotes = n.backslashQuotes;
    if (n.quotesKept.column > 0) all.quotesKept = n.quotesKept;
    if (n.firstLine.kind == FirstLineKind::Record) all.firstLine = n.firstLine;
    all.named.insert(all.named.end(), n.named.begin(), n.named.end());
    all.typedAfterSample.insert(all.typedAfterSample.end(), n.typedAfterSample.begin(), n.typedAfterSample.end());
    all.numberMarks.insert(all.numberMarks.end(), n.numberMarks.begin(), n.numberMarks.end());
    all.daysAsNumbers.insert(all.daysAsNumbers.end(), n.daysAsNumbers.begin(), n.daysAsNumbers.end());
    all.shortLines += n.shortLines, all.longLines += n.longLines, all.openQuoteLines += n.openQuoteLines;
    all.invalid.insert(all.invalid.end(), n.invalid.begin(), n.invalid.end());
    all.dates.insert(all.dates.end(), n.dates.begin(), n.dates.end());
    all.unreadDates.insert(all.unreadDates.end(), n.unreadDates.begin(), n.unreadDates.end());
    ValueNotes& v = all.values;
    v.emptyRecords += n.values.emptyRecords;
    v.notUtf8Lines += n.values.notUtf8Lines;
    if (n.values.windows1252.line > 0) v.windows1252 = n.values.windows1252;
    for (auto [to, from] : {std::pair{&v.missingTexts, &n.values.missingTexts}, {&v.missingMarks, &n.values.missingMarks},
                            {&v.infinities, &n.values.infinities}, {&v.tinyNumbers, &n.values.tinyNumbers},
                            {&v.roundedNumbers, &n.values.roundedNumbers}, {&v.zeroBytes, &n.values.zeroBytes},
                            {&v.codedTexts, &n.values.codedTexts}, {&v.quotedNaMissing, &n.values.quotedNaMissing},
                            {&v.quotedNaKept, &n.values.quotedNaKept}})
      to->insert(to->end(), from->begin(), from->end());
    v.valuesMadeOne.insert(v.valuesMadeOne.end(), n.values.valuesMadeOne.begin(), n.values.valuesMadeOne.end());
    v.unreadNumbers.insert(v.unreadNumbers.end(), n.values.unreadNumbers.begin(), n.values.unreadNumbers.end());
  }
  return all;
}

// The refusals of the text file, made by reading files that give them, in a folder whose name is
// as long as a folder's name may be.
std::vector<BarMessage> textFileRefusals(const std::string& folder) {
  std::filesystem::create_directories(folder);
  std::vector<BarMessage> messages;
  auto refusalOf = [&](const std::string& path) {
    int16_t status = 0;
    std::string message;
    m002ReadTextSample(path, status, message);
    EXPECT_NE(status, 0) << path;
    messages.push_back({{}, message, "", path});
  };
  const std::string folderPath = folder + "/A folder of data files.csv";
  std::filesystem::create_directories(folderPath);
  refusalOf(folderPath);
  const std::string wide = folder + "/wide header.csv";
  std::ofstream(wide, std::ios::binary) << std::string(size_t(kMaxSampleLineLength) + 1, 'h') << "\n1\n";
  refusalOf(wide);
  const std::string utf16 = folder + "/saved as Unicode text.txt";
  std::string bytes;  // UTF-16 without its byte-order mark
  for (const char c : std::string("a,b\n1,2\n")) bytes += c, bytes += '\0';
  std::ofstream(utf16, std::ios::binary) << bytes;
  refusalOf(utf16);
  const std::string gzip = folder + "/exports of the quarter.csv.gz";
  std::ofstream(gzip, std::ios::binary) << "\x1F\x8B\x08";
  refusalOf(gzip);
  const std::string cut = folder + "/saved as Unicode text, cut short.txt";
  std::ofstream(cut, std::ios::binary) << "\xFF\xFE" "a\0,\0b";
  refusalOf(cut);
  return messages;
}

// The refusals of a file that is no text as W4 and W56 say them, the file in the tip: of a byte
// ten gigabytes into a file.
std::vector<BarMessage> noTextRefusals() {
  std::vector<BarMessage> messages;
  for (const TextFault& fault : {TextFault{TextFault::Kind::ControlByte, 9876543210, 0x1F},
                                 TextFault{TextFault::Kind::ZeroBytes, 9876543210, 0},
                                 TextFault{TextFault::Kind::Utf16Unit, 9876543210, 0x1F},
                                 TextFault{TextFault::Kind::Utf16Cut, 9876543210, 0}})
    messages.push_back(words(textFaultReason(fault)));
  return messages;
}

const ImportBarRow kImportBarRows[] = {
    {"W3Refusals", 3, IMPORT_BAR(Form003),
     [] {
       std::vector<BarMessage> texts;
       for (const char* t : {kNoDelimiterMessage, kHeaderSplitAloneMessage, " No text file selected", " No text file specified",
                             " File not found: is correct removable drive inserted?", " File not found: is correct CD inserted?",
                             " This file could not be read", " No text data records",
                             " Changes to the read-only cube have not been saved.", kFieldsSplitByOneBlankMessage,
                             kQuotesKeptMessage})
         texts.push_back(words(t));
       return texts;
     }},
    {"W3RefusalsNamingTheFile", 3, IMPORT_BAR(Form003),
     [] {
       return textFileRefusals((std::filesystem::temp_directory_path() /
                                ("morvane-bar-fit-" + std::to_string(::getpid())) / longName("Quarterly exports 2026 "))
                                   .string());
     }},
    {"W3SavedReadOnlyCube", 3, IMPORT_BAR(Form003),
     [] {
       return std::vector<BarMessage>{{{}, "", " Changes to read-only cube saved to ", "/home/user/Documents/" + kWordsName + "/" + kOneWordName + ".CUBE"}};
     }},
    {"W4Refusals", 4, IMPORT_BAR(Form004),
     [] {
       std::vector<BarMessage> texts;
       for (const std::string& t : {std::string(" No text file specified"), tooManyFieldsMessage(24001),
                                    unstorableLabelsMessage(kMany), std::string(" Stopped: types guessed from 1,234,567,890 lines"),
                                    std::string(kNoDelimiterMessage), std::string(kHeaderSplitAloneMessage), std::string(" NO measures: a cube cannot be created"),
                                    std::string(" 300 missing text fields"), std::string(kFieldsSplitByOneBlankMessage),
                                    std::string(kQuotesKeptMessage)})
         texts.push_back(words(t));
       for (const FirstLineKind kind : {FirstLineKind::NumbersAlone, FirstLineKind::Years, FirstLineKind::Record,
                                        FirstLineKind::CountingUp, FirstLineKind::QuotedNumbers,
                                        FirstLineKind::TextNotBelow, FirstLineKind::WordOverNumbers,
                                        FirstLineKind::Percentiles, FirstLineKind::RisingAlone,
                                        FirstLineKind::NumberedBeforeTexts, FirstLineKind::NamesLikeValues,
                                        FirstLineKind::IndexBeforeCounting, FirstLineKind::ZeroLedNumbers,
                                        FirstLineKind::IdsOverValues})
         texts.push_back(words(firstLineNoteShort(firstLineOf(kind))));
       // A reading the user said with W3's box.
       for (const LineOneChoice said : {LineOneChoice::Names, LineOneChoice::Record}) {
         FirstLineReading first = firstLineOf(FirstLineKind::Record);
         first.choice = said;
         first.line = 12345;
         texts.push_back(words(firstLineNoteShort(first)));
       }
       for (int16_t taken = 0; taken < 4; ++taken)
         for (int16_t other = 0; other < 4; ++other)
           if (other != taken) texts.push_back(words(otherDelimitersSummary(taken, {other, int16_t(3 - other)})));
       texts.push_back(words(unreadNumbersMessage(unreadText(false))));
       texts.push_back(words(unreadNumbersMessage(unreadText(true))));
       return texts;
     }},
    {"W4RefusalsOfAFileThatIsNoText", 4, IMPORT_BAR(Form004), [] { return noTextRefusals(); }},
    {"W56RefusalsOfAFileThatIsNoText", 56, IMPORT_BAR(Form056), [] { return noTextRefusals(); }},
    {"W4ColumnChecks", 4, IMPORT_BAR(Form004),
     [] {
       std::vector<BarMessage> texts;
       texts.push_back(inParts(numericCheckParts(kMany, 0, "")));
       texts.push_back(inParts(numericCheckParts(0, kMany, "@@@")));
       texts.push_back(inParts(numericCheckParts(kMany, kMany, "@@@")));
       ColumnReading marked;
       marked.marksText = "-1.234.567.890,123456";
       marked.marksValue = "-1234567890.12";
       texts.push_back(inParts({numberMarksPart(marked)}));
       ColumnReading tie;
       tie.standardDateText = "20190131";
       texts.push_back(inParts({daysAsNumbersPart(tie)}));
       texts.push_back(inParts(dateCheckParts(dateReading(DateOrder::MonthFirst), 300, 0)));
       texts.push_back(inParts(dateCheckParts(dateReading(DateOrder::MonthFirst), kMany, kMany)));
       texts.push_back(inParts(dateCheckParts(dateReading(DateOrder::DayFirst), 0, 0)));
       texts.push_back(inParts(dateCheckParts(dateReading(DateOrder::DayFirst, kMany), kMany, 0)));
       texts.push_back(inParts(dateCheckParts(dateReading(DateOrder::MonthFirst, 0, "1/2/1959"), 0, 0)));
       SampleDateReading twoDigits = dateReading(DateOrder::MonthFirst);
       twoDigits.twoDigitYears = kMany;
       twoDigits.twoDigitText = "12/31/29 23:59:59.999";
       twoDigits.twoDigitYear = 2029;
       texts.push_back(inParts(dateCheckParts(twoDigits, 0, 0)));
       // Two-digit years that made years after this one: the earliest and the latest.
       twoDigits.twoDigitEarliest = 1930;
       twoDigits.twoDigitLatest = 2029;
       texts.push_back(inParts(dateCheckParts(twoDigits, 0, 0)));
       SampleDateReading yearFirst = dateReading(DateOrder::YearFirst);
       yearFirst.yearFirstText = "19-1-31";
       texts.push_back(inParts(dateCheckParts(yearFirst, 0, 0)));
       // A value or a column's name of a word: kept whole, the words after it giving way.
       SampleDateReading days = dateReading(DateOrder::MonthFirst);
       days.standardDates = kMany;
       days.standardDateText = "20190125";
       texts.push_back(inParts(dateCheckParts(days, 0, 0)));
       texts.push_back(inParts({codedTextsPart(kMany, "\"province\"")}));
       texts.push_back(inParts({backslashQuotesPart({kMany, "\"5\\\" screen\""})}));
       texts.push_back(inParts({backslashQuotesPart({kMany, "\"say \\\"red\\\" " + kWordsName + "\""})}));
       texts.push_back(inParts({textsMadeOnePart(TextsMadeOne{1, kMany, 2, " lead", "lead", "lead"}, "\"pressure_hpa\"")}));
       texts.push_back(inParts({bareNaPart(kMany, "\"town\"")}));
       texts.push_back(inParts({bareNaPart(kMany, "\"" + kOneWordName + "\"")}));
       texts.push_back(inParts({bareNaPart(kMany, "\"" + kOneWordName + "\"", BareNaReading::ValueAmongCodes)}));
       texts.push_back(inParts({bareNullPart(kMany, true, "\"" + kOneWordName + "\"")}));
       texts.push_back(inParts({quotedNaPart(kMany, true, "\"" + kOneWordName + "\"")}));
       texts.push_back(inParts({quotedNaPart(kMany, false, "\"region\"")}));
       texts.push_back(inParts({bareNullPart(kMany, false, "\"Comments\"")}));
       texts.push_back(inParts({backslashNPart(kMany, "\"" + kOneWordName + "\"")}));
       texts.push_back(inParts({textMarksPart(counted(1, kMany, "null"), "\"" + kOneWordName + "\"")}));
       return texts;
     }},
    {"W56Refusals", 56, IMPORT_BAR(Form056),
     [] {
       std::vector<BarMessage> texts;
       for (const std::string& t : {std::string(kCsvFileNotFoundMessage), std::string(kNoMeasuresMessage),
                                    std::string(kNoDimensionsMessage), std::string(kFileChangedMessage),
                                    std::string(" NO data records: a cube cannot be built"),
                                    std::string(" All dimension values invalid or missing ... cube cannot be created"),
                                    std::string(" The new cube could not be opened"), recordsProcessedText(kMany)})
         texts.push_back(words(t));
       return texts;
     }},
    {"W56EachReadNote", 56, IMPORT_BAR(Form056),
     [] {
       nameColumns();
       std::vector<BarMessage> texts;
       for (const ImportReadNotes& n : eachNote()) texts.push_back(inParts(importReadNotesParts(n)));
       return texts;
     }},
    // A file's mark for its missing numbers beside other notes, for one column and two, with
    // counts of every length: the mark stays whole, and the notes after it give way.
    {"W56ShortValuesStayWhole", 56, IMPORT_BAR(Form056),
     [] {
       nameColumns();
       std::vector<BarMessage> texts;
       for (const int32_t count : {1, 12, 1234, kMany}) {
         ImportReadNotes n;
         n.values.missingMarks = {counted(1, count, "?")};
         texts.push_back(inParts(importReadNotesParts(n)));
         n.values.missingMarks.push_back(counted(2, count, "?"));
         texts.push_back(inParts(importReadNotesParts(n)));
         n.firstLine = firstLineOf(FirstLineKind::Record);
         texts.push_back(inParts(importReadNotesParts(n)));
         n.shortLines = count;
         n.invalid = {invalidIn(1, count)};
         texts.push_back(inParts(importReadNotesParts(n)));
       }
       return texts;
     }},
    // The links a folder's list leaves out, in W13 Select Cube File (as in W1): names as long as a
    // file's may be, targets of long paths, several links.
    {"W13LinksLeftOut", 13, IMPORT_BAR(Form013),
     [] {
       const std::filesystem::path folder =
           std::filesystem::temp_directory_path() / ("morvane-bar-fit-" + std::to_string(::getpid())) / "links";
       std::filesystem::create_directories(folder);
       const std::string longCube = longName("Quarterly exports 2026 ").substr(0, 150) + ".CUBE";
       const std::string longTarget = "/home/user/Documents/" + kWordsName + "/" + kOneWordName + ".CUBE";
       std::vector<BarMessage> texts;
       const auto linksOf = [&](const std::vector<std::pair<std::string, std::string>>& links) {
         std::vector<std::string> paths;
         for (const auto& [name, target] : links) {
           std::filesystem::create_symlink(target, folder / name);
           paths.push_back((folder / name).string());
         }
         BarMessage m;
         m.links = brokenLinksNotListed(paths);
         texts.push_back(m);
         for (const std::string& path : paths) std::filesystem::remove(path);
       };
       linksOf({{"Old.CUBE", "gone/Old.CUBE"}});
       linksOf({{"A.CUBE", "x/A.CUBE"}, {"B.CUBE", "x/B.CUBE"}, {"C.CUBE", "C.CUBE"}});
       linksOf({{"Old.CUBE", longTarget}});
       linksOf({{longCube, "gone.CUBE"}});
       linksOf({{longCube, longTarget}, {"B.CUBE", "x/B.CUBE"}});
       linksOf({{longCube, longCube}});
       return texts;
     }},
    {"W56EveryReadNoteAtOnce", 56, IMPORT_BAR(Form056),
     [] {
       nameColumns();
       return std::vector<BarMessage>{inParts(importReadNotesParts(everyNote()))};
     }},
};

// True when `caption` shows the first `count` parts, each name whole or its beginning cut with
// "…" (a quoted name keeping its closing quote), and counts the others: " (+2 more)".
bool showsParts(std::string rest, const std::vector<MessagePart>& parts, size_t count) {
  const std::string ellipsis = "…";
  for (size_t k = 0; k < count; ++k) {
    if (k > 0 && !rest.starts_with(";")) return false;
    if (k > 0) rest.erase(0, 1);
    const MessagePart& part = parts[k];
    if (!rest.starts_with(part.before)) return false;
    rest.erase(0, part.before.size());
    if (rest.starts_with(part.name)) {
      rest.erase(0, part.name.size());
    } else {
      const size_t cut = rest.find(ellipsis);
      if (cut == std::string::npos || !part.name.starts_with(rest.substr(0, cut))) return false;
      rest.erase(0, cut + ellipsis.size());
      if (part.name.ends_with('"') && rest.starts_with('"')) rest.erase(0, 1);
    }
    if (!rest.starts_with(part.after)) {
      // The last part shown may keep a short name whole and cut the words after it instead.
      const size_t cut = rest.find(ellipsis);
      const std::string more = count < parts.size() ? " (+" + std::to_string(parts.size() - count) + " more)" : "";
      return k + 1 == count && cut != std::string::npos &&
             part.after.starts_with(rest.substr(0, cut)) && rest.substr(cut + ellipsis.size()) == more;
    }
    rest.erase(0, part.after.size());
  }
  return rest == (count < parts.size() ? " (+" + std::to_string(parts.size() - count) + " more)" : std::string());
}

class ImportBarFit : public bar_fit::WindowsOfAnAccount, public testing::WithParamInterface<ImportBarRow> {
protected:
  void TearDown() override {
    gVariableCount = 0;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("morvane-bar-fit-" + std::to_string(::getpid())));
    WindowsOfAnAccount::TearDown();
  }
};

TEST_P(ImportBarFit, EveryMessageReadsWholeOrKeepsItsPoint) {
  const ImportBarRow& row = GetParam();
  Form* window = bar_fit::loadWindow(row.window);
  ASSERT_NE(window, nullptr);
  Panel3D* bar = row.bar();
  ASSERT_NE(bar, nullptr);
  bar_fit::Overflows cut(*bar);
  const std::vector<BarMessage> messages = row.messages();
  ASSERT_FALSE(messages.empty());
  for (const BarMessage& m : messages) {
    const std::string shown = [&] {
      if (!m.links.empty()) {
        showBrokenLinks(*bar, m.links);
        return m.links.whole();
      }
      if (!m.refusal.empty()) {
        showFileRefusal(*bar, m.refusal, m.path);
        return m.refusal;
      }
      if (!m.path.empty()) {
        showPathCaption(*bar, m.before, m.path, "");
        return m.before + m.path;
      }
      showFittedWarning(*bar, m.parts, "why");
      return joinedMessage(m.parts);
    }();
    SCOPED_TRACE(shown);
    ASSERT_FALSE(shown.empty());
    window->window()->grab();
    const std::string caption = bar->Caption();
    const std::string tip = bar->ToolTipText();
    if (caption == shown) continue;
    // Cut: the whole text is the tip's first line (a path's, the whole tip).
    const std::string trimmed = shown.starts_with(' ') ? shown.substr(1) : shown;
    EXPECT_TRUE(tip == shown || tip.starts_with(trimmed + "\n")) << "tip: " << tip;
    if (!m.links.empty()) {
      // Names give way in their middles: the words between them and the count of more links stay.
      EXPECT_TRUE(caption.starts_with(" \"")) << caption;
      EXPECT_NE(caption.find("\" not listed: a link "), std::string::npos) << caption;
      EXPECT_TRUE(caption.ends_with(m.links.after)) << caption;
      continue;
    }
    if (!m.path.empty()) {
      // A path gives way in its middle: the reason before it is whole, and the file's name ends it.
      const std::string reason = m.refusal.empty() ? m.before : withoutTextFileNamed(m.refusal, m.path);
      EXPECT_TRUE(caption.starts_with(reason)) << caption;
      const std::string file = std::filesystem::path(m.path).filename().string();
      EXPECT_TRUE(caption.ends_with(file.substr(file.size() - 8) + (m.refusal.empty() ? "" : "\""))) << caption;
      continue;
    }
    // A part cut keeps its words and its count: the beginning before the name and the point after
    // it; parts left out are counted at the end.
    size_t shownCount = 0;
    for (size_t count = 1; count <= m.parts.size() && shownCount == 0; ++count)
      if (showsParts(caption, m.parts, count)) shownCount = count;
    EXPECT_NE(shownCount, 0u) << caption;
    // A value of a word among several parts shown ("?", "20190125") stays whole: the parts give way.
    for (size_t k = 0; k < shownCount && shownCount > 1; ++k) {
      if (const MessagePart& part = m.parts[k]; !part.name.empty() && part.name.size() <= 16) {
        EXPECT_NE(caption.find(part.before + part.name), std::string::npos) << caption;
      }
    }
    if (m.parts.size() == 1) {
      EXPECT_FALSE(m.parts.front().name.empty()) << "cut, though it names nothing: " << caption;
      // A name of a word or two is no part to cut: a few letters of it say nothing.
      if (m.parts.front().name.size() <= 16) {
        EXPECT_NE(caption.find(m.parts.front().before + m.parts.front().name), std::string::npos) << caption;
      }
    }
  }
  for (const std::string& c : cut.texts) ADD_FAILURE() << c;
}

INSTANTIATE_TEST_SUITE_P(Bars, ImportBarFit, testing::ValuesIn(kImportBarRows),
                         [](const testing::TestParamInfo<ImportBarRow>& i) { return std::string(i.param.name); });

}  // namespace
