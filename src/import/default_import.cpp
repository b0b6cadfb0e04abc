#include "import/default_import.h"

#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "import/cube_construction.h"
#include "import/dimension_choice.h"
#include "import/file_reading.h"
#include "import/line_one.h"
#include "import/text_sample.h"
#include "import/variable_types.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "records/record_file.h"
#include "shell/locator.h"

#include <optional>

std::string noVariableNamedMessage(const std::string& name, const std::vector<std::string>& names,
                                   const FirstLineReading& firstLine) {
  if (std::string refusal = lineOneRecordRefusal(name, firstLine); !refusal.empty()) return refusal;
  std::string message = " No variable named \"" + name + "\" in the header line";
  for (size_t k = 0; k < names.size(); ++k)
    message += std::string(k == 0 ? "; its names: \"" : ", \"") + std::string(bareVariableName(names[k])) + "\"";
  return message + lineOneNamesWayOut(name, firstLine, names.size());
}

std::string manyColumnsNamedMessage(const std::string& name, const std::vector<ColumnNamed>& columns) {
  std::string message = " \"" + name + "\" names " + std::to_string(columns.size()) +
                        " columns of the header line, in letter case or quotes:";
  for (size_t k = 0; k < columns.size(); ++k)
    message += std::string(k == 0 ? " \"" : ", \"") + std::string(bareVariableName(columns[k].name)) +
               "\" (column " + std::to_string(columns[k].column) + ")";
  return message + "; give the name of the one you mean";
}

namespace {
// The columns a name given for a dimension may mean. A name that is, quotes aside, exactly the
// name a variable was given picks that one: the header "g,g" gives "g" and "g (2)", and "g" is
// the first. Otherwise every variable of that name in another letter case, and every column whose
// header writes it in another letter case or quotes (it was named anew, so no name of it
// answers). One column is what the user meant; more, and the program cannot tell.
std::vector<ColumnNamed> columnsNamed(const std::string& name) {
  std::vector<ColumnNamed> columns;
  for (int16_t v = 1; v <= gVariableCount; ++v)
    if (bareVariableName(gVariableNames(v)) == bareVariableName(name)) return {{v, gVariableNames(v)}};
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    bool named = sameVariableName(gVariableNames(v), name);
    for (const MadeVariableName& made : gMadeVariableNames)
      if (made.column == v && made.sameNameAs != 0 && sameVariableName(made.headerText, name)) named = true;
    if (named) columns.push_back({v, gVariableNames(v)});
  }
  return columns;
}
}  // namespace

int16_t delimiterChoiceNamed(const std::string& name) {
  for (int16_t choice = 0; choice < 4; ++choice)
    if (UCase(name) == UCase(delimiterNameOfChoice(choice))) return choice;
  return -1;
}

namespace {
// The types by the file's reading, every variable chosen with its type's defaults and the
// dimensions named; false with the message when a name gives no one column.
// The one column a name given in a --dimension or --date-order means, 0 with the refusal in
// `message` where it means none or several.
int16_t columnGiven(const std::string& name, std::string& message) {
  const std::vector<ColumnNamed> columns = columnsNamed(name);
  if (columns.size() > 1) {
    message = manyColumnsNamedMessage(name, columns);
    return 0;
  }
  if (!columns.empty()) return columns.front().column;
  if (sampleHasNoDelimiter()) {
    message = kNoMeasuresMessage;
    return 0;
  }
  std::vector<std::string> names;
  for (int16_t v = 1; v <= gVariableCount; ++v) names.push_back(gVariableNames(v));
  message = noVariableNamedMessage(name, names, sampleFirstLineReading());
  return 0;
}

bool chooseWithDefaults(const std::vector<std::string>& dimensions, const std::vector<DateOrderSaid>& dateOrders,
                        std::string& message) {
  m002BuildVariableTypeArray();
  // The orders said, once the variables are those of the whole file's reading.
  gVariableDateOrders = {};
  for (const DateOrderSaid& said : dateOrders) {
    const int16_t column = columnGiven(said.name, message);
    if (column == 0) return false;
    if (gVariableTypes(column) != kDateType) {
      message = " \"" + std::string(bareVariableName(gVariableNames(column))) + "\" (column " + std::to_string(column) +
                ") is read as " + dataTypeName(gVariableTypes(column)) +
                ", not as dates: --date-order is for a column read as dates";
      return false;
    }
    gVariableDateOrders.set(column, choiceOfOrder(said.order));
  }
  chooseAllVariables();
  m006InitDimenMeasChoice();
  for (const std::string& name : dimensions) {
    const std::vector<ColumnNamed> columns = columnsNamed(name);
    if (columns.size() > 1) {
      message = manyColumnsNamedMessage(name, columns);
      return false;
    }
    bool found = false;
    // Every variable is chosen, so its choice row is the row of its column.
    for (int16_t k = 1; k <= gChoiceCount; ++k) {
      if (columns.empty() || gChoiceVariableNumbers(k) != columns.front().column) continue;
      found = true;
      // NO to YES is refused for no type, so the toggle only ever turns it on here.
      if (gChoiceDimenFlags(k) == 0) toggleChoiceDimen(k);
    }
    if (!found) {
      // Lines that no delimiter splits have no columns to name: that is the reason, said as a
      // build refused for want of a measure says it.
      if (sampleHasNoDelimiter()) {
        message = kNoMeasuresMessage;
        return false;
      }
      std::vector<std::string> names;
      for (int16_t v = 1; v <= gVariableCount; ++v) names.push_back(gVariableNames(v));
      message = noVariableNamedMessage(name, names, sampleFirstLineReading());
      return false;
    }
  }
  return true;
}

// The build of every line at once, without a stop; false with the message when it gives none.
bool constructWithoutStops(std::string& message) {
  gBuildPaused = 0;
  gBuildEndRequested = 0;
  gBuildResuming = 0;
  gBuildCancelRequested = 0;
  gBuildStopLimit = 0;
  switch (m006ConstructCube()) {
    case BuildReadResult::Complete: return true;
    case BuildReadResult::FileNotFound: message = kCsvFileNotFoundMessage; return false;
    case BuildReadResult::NoMeasures: message = kNoMeasuresMessage; return false;
    case BuildReadResult::FileChanged: message = kFileChangedMessage; return false;
    case BuildReadResult::NotText: message = notTextBuildMessage(); return false;
    case BuildReadResult::Paused:
    case BuildReadResult::Cancelled: message = " The build was interrupted"; return false;
  }
  return false;
}
}  // namespace

int16_t buildCubeWithDefaults(const std::string& textPath, std::string& message,
                              const std::vector<std::string>& dimensions, bool removeQuotes, int16_t delimiterChoice,
                              LineOneChoice lineOne, const std::vector<DateOrderSaid>& dateOrders,
                              const MissingMarksChoice& missing) {
  gTextFilePath = textPath;
  gRemoveQuotes = removeQuotes ? 1 : 0;
  gLineOneChoice = lineOne;
  int16_t status = 0;
  // Every road from the file to a cube reads it afresh.
  forgetFileReadings();
  m002ReadTextRecords(textPath, status, message, delimiterChoice < 0);
  if (status != 0) return 1;
  if (delimiterChoice >= 0) {
    gDelimiterChoice = delimiterChoice;
    gDelimiter = std::string(1, delimiterOfChoice(delimiterChoice));
  }
  m002ParseSample();
  m002BuildVariableNameArray();
  if (gVariableCount == 0) {
    const std::string note = variableNamesNoteLine();
    message = gVariableNamesMessage.empty() ? " No variables in the header line"
              : note.empty()                ? gVariableNamesMessage
                                            : " " + note;
    return 1;
  }
  // The file is read once: its sample now, and the rest of its lines for the reading as they
  // are built. Only where the whole file reads a column otherwise than its sample is it built
  // again, by the whole file's reading.
  sampleReadingFor(textPath, gDelimiterChoice, gRemoveQuotes == 1, gLineOneChoice, gVariableCount, missing);
  // A reading of the sample alone is not left for another road to take as the file's, whatever
  // ends the build (a refusal raised on a line too).
  struct SampleReadingLeftBehind {
    ~SampleReadingLeftBehind() {
      if (currentFileReading().sampleOnly) forgetFileReadings();
    }
  } forget;
  const bool chosen = chooseWithDefaults(dimensions, dateOrders, message);
  bool built = chosen && constructWithoutStops(message);
  if (built && !m006CompleteFileReading()) {
    // Where the file's lines decided another encoding than its sample's, the sample is read
    // again in it and the whole file is read so before the build is made again.
    sampleReadAgainInFileEncoding();
    built = chooseWithDefaults(dimensions, dateOrders, message);
    // A dimension named by the sample's line of names that all the lines read as a record: the
    // build given up said those names, which the refusal now says the file has not.
    if (!built) forgetImportReadNotes();
    built = built && constructWithoutStops(message);
  }
  // A build refused for want of a measure read no line after the sample, whose types were the
  // sample's: the whole file is read, and a column whose later lines make it a measure is one,
  // as on the windows' road; a refusal then says the whole file's answer of its columns. So
  // too for a dimension named that the sample's columns lack: all the lines may read line 1 as a
  // record, whose columns are named "Column 1" on, as W3 and W4 name them.
  if (!built && (!chosen || message == kNoMeasuresMessage) && currentFileReading().sampleOnly) {
    // Named again without the reading forgotten: the names its blocks of names added are found
    // again after line 1's.
    const bool blockNames = !currentFileReading().blockNames.empty();
    forgetFileReadings();
    if (blockNames) m002BuildVariableNameArray();
    fileReadingFor(textPath, gDelimiterChoice, gRemoveQuotes == 1, gLineOneChoice, gVariableCount, &missing);
    message.clear();
    built = chooseWithDefaults(dimensions, dateOrders, message) && constructWithoutStops(message);
  }
  if (!built) return 1;
  m006BuildCube(status, message);
  return status;
}

int16_t makeCubeFileWithDefaults(const std::string& textPath, const std::string& cubePath,
                                 std::string& message, const std::vector<std::string>& dimensions,
                                 bool removeQuotes, int16_t delimiterChoice, LineOneChoice lineOne,
                                 const std::vector<DateOrderSaid>& dateOrders,
                                 const MissingMarksChoice& missing) {
  // A cube file named through a link is written where the link leads, so that the link stays one
  // and every path to the cube finds the new one. A link that leads nowhere is refused before
  // anything is read: where it would lead is the user's to say.
  const std::string cubeFile = FileSystem::fileBehindLinks(cubePath);
  if (cubeFile.empty()) {
    const std::optional<FileSystem::BrokenLink> broken = FileSystem::brokenLinkAt(cubePath);
    message = broken ? brokenLinkText(broken->target, broken->loop) : std::string(" Access denied - not authorized");
    return 1;
  }
  if (buildCubeWithDefaults(textPath, message, dimensions, removeQuotes, delimiterChoice, lineOne, dateOrders,
                            missing) != 0)
    return 1;
  saveFileAtomic(cubeFile, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  return 0;
}
