#include "import/ui/form004_variables.h"

#include <algorithm>

#include "import/cube_construction.h"
#include "import/date_order.h"
#include "import/file_reading.h"
#include "import/line_one.h"
#include "import/text_sample.h"
#include "import/ui/form003_text_file.h"
#include "import/ui/import_window_parts.h"
#include "import/value_notes.h"
#include "import/variable_types.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
const int kTypeLefts[3] = {60, 1200, 2040};
const int kTypeWidths[3] = {1035, 735, 1155};
// The order options, by index, and their places in their panel (two a row).
constexpr DateOrder kOrderOptions[3] = {DateOrder::YearFirst, DateOrder::DayFirst, DateOrder::MonthFirst};
const int kOrderLefts[3] = {60, 1920, 60};
const int kOrderTops[3] = {45, 45, 315};
constexpr int kVariableListTop = 1770;

void setTypeOptionsEnabled(Form004& w, bool on) {
  for (int i = 0; i < 3; ++i) w.TypeX(i).setEnabled(on);
}

// W3 first: its refill enables Create whenever the sample reads, and W4's measure count then
// disables it again when no variable can become a measure.
void afterTypeChange() {
  m002InitForm003(false);
  m002InitForm004();
}
}  // namespace

Form004::Form004()
    : Form(4, FormStyle{.ControlBox = false, .MinButton = false, .MaxButton = false}),
      TypeX(client(), "TypeX"),
      OrderX(client(), "OrderX") {
  setCaption(kForm004Caption);
  Move(0, 0, 4068, 3864);
  MessageBar = makeBar(client(), "MessageBar", 60, 60, 3825);
  HelpButton = makeButton(client(), "HelpButton", "?", 3510, 360, 375, 375);
  const char* names[3] = {"Numeric", "Date", "Character"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = TypeX.add(i);
    o.setCaption(names[i]);
    o.setFont(arialFont(true));
    o.Move(kTypeLefts[i], 435, kTypeWidths[i], 225);
  }
  RepeatCheck = std::make_unique<CheckBox>(client());
  RepeatCheck->Name = "RepeatCheck";
  RepeatCheck->setCaption("Repeat");
  RepeatCheck->setFont(arialFont(true));
  RepeatCheck->Move(60, 780, 975, 225);
  RepeatCheckText = std::make_unique<Label>(client());
  RepeatCheckText->Name = "RepeatCheckText";
  RepeatCheckText->setFont(arialFont(true));
  RepeatCheckText->Move(1080, 780, 1995, 225);
  OrderPanel = std::make_unique<Panel3D>(client());
  OrderPanel->Name = "OrderPanel";
  OrderPanel->Move(60, 1110, 3825, 600);
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = OrderX.add(i, OrderPanel->inner());
    o.setCaption(dateOrderWords(kOrderOptions[i]));
    o.setFont(arialFont(true));
    o.Move(kOrderLefts[i], kOrderTops[i], 1815, 240);
  }
  OrderText = std::make_unique<Label>(OrderPanel->inner());
  OrderText->Name = "OrderText";
  OrderText->setFont(arialFont(true));
  OrderText->Move(1920, 315, 1815, 240);
  List1 = std::make_unique<ListGrid>(client());
  List1->Name = "List1";
  List1->Move(60, kVariableListTop, 3825, 1620);
  DummyButton = makeButton(client(), "DummyButton", "", -2000, 360);

  HelpButton->Click = [this] { HelpButton_Click(); };
  TypeX.on(&OptionButton::Click, [this](int i) { TypeX_Click(i); });
  RepeatCheck->Click = [this] { RepeatCheck_Click(); };
  OrderX.on(&OptionButton::Click, [this](int i) { OrderX_Click(i); });
  List1->Click = [this] { List1_Click(); };
}

Form004::~Form004() = default;

// The least height is the window's place in the Create Cube layout, so that it never reaches
// below it.
void Form004::Form_Load() {
  setSizeLimits(4065, 3615);
}

void Form004::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, 120, kVariableListTop + 75, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  MessageBar->setWidth(w);
  OrderPanel->setWidth(w);
  HelpButton->setLeft(w + 60 - 375);
}

void Form004::ClearMessageBar() {
  clearMessageBar(*MessageBar);
  MessageBar->setToolTipText("");
}

void Form004::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int row = List1->ListIndex();
  if (row < 0) return;
  runHandler(this, "Click List", helpWindowToUnload(), [&] {
    gSelectedVariable = int16_t(row + 1);
    if (gRepeatMode == 1) chooseVariableType(gSelectedVariable, gRepeatType);
    afterTypeChange();
    const int16_t type = gVariableTypes(gSelectedVariable);
    if (type == kNumericType) m002CheckNumeric();
    if (type == kDateType) m002CheckDate();
    if (type == kCharacterType) checkCharacter();
  });
}

void Form004::TypeX_Click(int index) {
  if (gSuppressEvents == 1) return;
  if (gVariableCount == 0) return;
  runHandler(this, "Option Button", helpWindowToUnload(), [&] {
    chooseVariableType(gSelectedVariable, int16_t(index));
    afterTypeChange();
    Form004& w = form<Form004>();
    w.DummyButton->SetFocus();
    if (index == kNumericType) m002CheckNumeric();
    if (index == kDateType) m002CheckDate();
    if (index == kCharacterType) checkCharacter();
  });
}

void Form004::RepeatCheck_Click() {
  if (gSuppressEvents == 1) return;
  if (gVariableCount > 0) {
    gRepeatType = gVariableTypes(gSelectedVariable);
    gRepeatTypeText = dataTypeName(gRepeatType);
  }
  gRepeatMode = int16_t(RepeatCheck->Value() == 1 ? 1 : 0);
  if (gRepeatMode == 0) {
    gRepeatTypeText.clear();
    RepeatCheckText->setCaption("");
    setTypeOptionsEnabled(*this, true);
  } else {
    RepeatCheckText->setCaption(gRepeatTypeText);
    setTypeOptionsEnabled(*this, false);
  }
  DummyButton->SetFocus();
}

// The user's say over the selected Date variable's order: its dates are read so whatever they
// show, and W4 and W3 say what that reads.
void Form004::OrderX_Click(int index) {
  if (gSuppressEvents == 1) return;
  if (gVariableCount == 0 || gSelectedVariable < 1 || gSelectedVariable > gVariableCount) return;
  if (gVariableTypes(gSelectedVariable) != kDateType || index < 0 || index > 2) return;
  runHandler(this, "Option Button", helpWindowToUnload(), [&] {
    gVariableDateOrders.set(gSelectedVariable, choiceOfOrder(kOrderOptions[index]));
    afterTypeChange();
    form<Form004>().DummyButton->SetFocus();
    m002CheckDate();
  });
}

void Form004::HelpButton_Click() { m001ShowHelpWindow(4, Caption()); }

void showDateOrder() {
  Form004& w = form<Form004>();
  const bool date = gVariableCount > 0 && gSelectedVariable >= 1 && gSelectedVariable <= gVariableCount &&
                    gVariableTypes(gSelectedVariable) == kDateType;
  SuppressEvents suppress;
  for (int i = 0; i < 3; ++i) w.OrderX(i).setEnabled(date);
  if (!date) {
    for (int i = 0; i < 3; ++i) w.OrderX(i).setValue(false);
    w.OrderText->setCaption("");
    return;
  }
  const SampleDateReading reading = sampleDateReading(gSelectedVariable, gVariableDateOrders.of(gSelectedVariable));
  for (int i = 0; i < 3; ++i) w.OrderX(i).setValue(kOrderOptions[i] == reading.order);
  w.OrderText->setCaption(reading.sign == DateOrderSign::Chosen ? "as chosen" : "as judged");
}

void m002InitForm004() {
  Form004& w = form<Form004>();
  bool checkSelectedVariable = false;
  bool notText = false;
  m001StyleButton6(*w.HelpButton);
  w.ClearMessageBar();
  // The file is read by now: W3 says what lies above its names, as this bar and the build do,
  // how its line 1 is read (its box) and which texts mark a missing value, and, over the Remove
  // Quotes box, whether it would read the file.
  showLinesAboveNames();
  showLineOneReading();
  showMissingMarksReading();
  showEveryFieldQuoted();
  showQuotesKept();
  if (gTextFilePath.empty()) {
    gVariableCount = 0;
    showWarning(*w.MessageBar, " No text file specified");
  } else if (gSampleLineCount == 0) {
    // The file was refused as its sample was read (no text, a folder, a pipe, a header line
    // without end): W4 says why, as W3 does, W3's bar being out of sight under it. Such a refusal
    // comes at the first bytes or lines, so its read again costs little.
    int16_t status = 0;
    std::string message;
    m002ReadTextSample(gTextFilePath, status, message);
    if (!message.empty()) showFileRefusal(*w.MessageBar, message, gTextFilePath);
    notText = true;
  } else if (gVariableCount == 0 && !gVariableNamesMessage.empty()) {
    showWarning(*w.MessageBar, gVariableNamesMessage);
    if (const std::string note = variableNamesNoteLine(); !note.empty()) w.MessageBar->setToolTipText(note);
  } else if (const FileReading& read = currentFileReading(); read.notText && read.path == gTextFilePath) {
    // A byte that no text holds after the sample: the file is refused as the build refuses it. The
    // bar is narrow: the reason and the offset on it, the file in its tip.
    showWarning(*w.MessageBar, textFaultReason(*read.notText));
    w.MessageBar->setToolTipText(namingTextFile(textFaultReason(*read.notText), gTextFilePath));
    notText = true;
  } else if (const FileReading& reading = currentFileReading(); reading.stopped && reading.path == gTextFilePath) {
    // Esc stopped the read of the file: the types below are guesses from part of it.
    showWarning(*w.MessageBar, " Stopped: types guessed from " + vbFormat(reading.lines, "#,###,###,##0") + " lines");
    w.MessageBar->setToolTipText("The read of the file was stopped at line " + vbFormat(reading.lines, "#,###,###,##0") +
                                 ": the types, number marks and date orders were guessed from the lines before it; "
                                 "choose the file again to read it whole");
  } else if (const FirstLineReading first = sampleFirstLineReading(); firstLineNoted(first)) {
    // A first line that may be a record is said before a column is clicked, as the build says it.
    showWarning(*w.MessageBar, firstLineNoteShort(first));
    w.MessageBar->setToolTipText(firstLineNoteLine(first));
  } else if (gVariableCount > 0 && reading.path == gTextFilePath && !reading.otherDelimiters.empty()) {
    // The delimiter decides every column: named as the build names it, when the lines hold others.
    showWarning(*w.MessageBar, otherDelimitersSummary(reading.delimiterChoice, reading.otherDelimiters));
    w.MessageBar->setToolTipText(otherDelimitersNoteLine(reading.delimiterChoice, reading.otherDelimiters));
  } else if (gVariableCount > 0 && reading.path == gTextFilePath && reading.longLines > 0) {
    // Lines longer than the columns lose their extra fields, wherever they lie in the file: said
    // as the file opens, in the build's words, before a column is clicked.
    const VariableNaming naming = sampleVariableNaming();
    const bool rowNames =
        std::any_of(naming.made.begin(), naming.made.end(), [](const MadeVariableName& m) { return m.rowNames; });
    showWarning(*w.MessageBar, longLinesSummary(reading.longLines));
    w.MessageBar->setToolTipText(
        longLinesNoteLine(reading.longLines, reading.firstLongLine, gVariableCount, rowNames, reading.noNames));
  } else if (gVariableCount > 0 && gSelectedVariable >= 1 && gSelectedVariable <= gVariableCount) {
    // The selected column's check is shown at once, as a click on it shows it.
    checkSelectedVariable = true;
  }
  SuppressEvents suppress;
  setTypeOptionsEnabled(w, true);
  if (gVariableCount > 0 && gSelectedVariable >= 1 && gSelectedVariable <= gVariableCount)
    w.TypeX(gVariableTypes(gSelectedVariable)).setValue(true);
  if (gRepeatMode == 0) {
    w.RepeatCheck->setValue(0);
    w.RepeatCheckText->setCaption("");
  } else {
    w.RepeatCheck->setValue(1);
    w.RepeatCheckText->setCaption(gRepeatTypeText);
    setTypeOptionsEnabled(w, false);
  }
  showDateOrder();
  ListGrid& list = *w.List1;
  list.setRedraw(false);
  fillVariableList(list);
  list.setRedraw(true);
  if (gVariableCount > 0) {
    list.setListIndex(gSelectedVariable - 1);
    int16_t count = 0;
    m002CountNoMeasures(count);
    Form003* w3 = FormRegistry::findType<Form003>();
    if (notText) {
      if (w3) w3->CreateButton->setEnabled(false);
    } else if (count > 0) {
      if (w3) w3->CreateButton->setEnabled(true);
    } else {
      // Columns aligned by blanks read as one text column: that, not the types, is the cause; the
      // narrow bar's tip says it whole.
      if (sampleHasNoDelimiter()) {
        showWarning(*w.MessageBar, noDelimiterMessage());
        w.MessageBar->setToolTipText(noDelimiterNoteLine());
      } else {
        showWarning(*w.MessageBar, " NO measures: a cube cannot be created");
        // Columns of numbers in a notation not read (every field in quotes, say) are the cause:
        // the tip names them and what reads them.
        std::string tip;
        for (const std::string& line : readingRefusalLines()) tip += (tip.empty() ? "" : "\n") + line;
        for (const std::string& line : unreadNumbersRefusalLines()) tip += (tip.empty() ? "" : "\n") + line;
        if (const std::string line = everyFieldQuotedNoteLine(); !line.empty()) tip += (tip.empty() ? "" : "\n") + line;
        w.MessageBar->setToolTipText(tip);
      }
      if (w3) w3->CreateButton->setEnabled(false);
      checkSelectedVariable = false;
    }
  }
  if (!checkSelectedVariable) return;
  const int16_t type = gVariableTypes(gSelectedVariable);
  if (type == kNumericType) m002CheckNumeric();
  if (type == kDateType) m002CheckDate();
  if (type == kCharacterType) checkCharacter();
  // Where the selected column has nothing to say, the first text column whose characters a cube
  // keeps as codes is named, as the build will name it.
  const FileReading& reading = currentFileReading();
  if (!w.MessageBar->Caption().empty() || reading.path != gTextFilePath) return;
  // Else a file whose quoted fields write a quote as \" says that it was read so, as the build will.
  if (reading.backslashQuotes.found()) {
    showFittedWarning(*w.MessageBar, {backslashQuotesPart(reading.backslashQuotes)},
                      backslashQuotesNoteLine(reading.backslashQuotes));
    return;
  }
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    const ColumnReading& column = reading.column(v);
    if (gVariableTypes(v) != kCharacterType || column.codedTexts == 0) continue;
    const std::string name = textInQuotes(gVariableNames(v));
    showFittedWarning(*w.MessageBar, {codedTextsPart(column.codedTexts, name)},
                      codedTextsNoteLine({v, column.codedTexts, column.firstCodedLine, 0, column.firstCodedText}, name));
    return;
  }
  // Where no column has anything to say, the lines above the names are: comment lines skipped, or
  // a line "sep=;". A column's note comes first: W3's buttons show the delimiter named, and W56
  // and the tool say both lines with the build's notes.
  if (const LinesAboveNamesNote above = linesAboveNamesNote(reading); !above.summary.empty()) {
    showWarning(*w.MessageBar, above.summary);
    w.MessageBar->setToolTipText(above.tip);
  } else if (reading.namedDelimiter >= 0) {
    showWarning(*w.MessageBar, namedDelimiterSummary(reading.namedDelimiter, !reading.noNames, reading.headerLine));
    w.MessageBar->setToolTipText(
        namedDelimiterNoteLine(reading.namedDelimiter, reading.delimiterChoice, !reading.noNames, reading.headerLine));
  }
  // Else the first whose texts became one label with the blanks at their ends cut.
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    const ColumnReading& column = reading.column(v);
    if (gVariableTypes(v) != kCharacterType || !column.textsMadeOne) continue;
    const std::string name = textInQuotes(gVariableNames(v));
    showFittedWarning(*w.MessageBar, {textsMadeOnePart(*column.textsMadeOne, name)},
                      textsMadeOneNoteLine(*column.textsMadeOne, name));
    return;
  }
  // Else the names and texts that keep their double quotes, Remove Quotes being off, as the
  // build says it, with the way to drop them.
  if (w.MessageBar->Caption().empty() && reading.removeQuotes == (gRemoveQuotes == 1) && reading.quotesKept()) {
    showWarning(*w.MessageBar, kQuotesKeptMessage);
    w.MessageBar->setToolTipText(quotesKeptNoteLine(reading.keptQuotes()));
  }
}

namespace {
// The bar is narrow: the message says what in a few words, its tip why.
void reportCheck(const SampleValueCheck& check) {
  markForm003Cells(gSelectedVariable, check.lines);
  if (Form004* w = FormRegistry::findType<Form004>(); w && !check.message.empty()) {
    std::vector<MessagePart> parts =
        check.parts.empty() ? std::vector<MessagePart>{{check.message, "", ""}} : check.parts;
    std::string tip = check.tip;
    // Line 1 read as a record, or as names that may be one, decides every column's name and first
    // value: its note stays beside the column's, as the window said it on opening.
    if (const FirstLineReading first = sampleFirstLineReading(); first.kind != FirstLineKind::Names) {
      parts.push_back({firstLineNoteShort(first), "", ""});
      tip += (tip.empty() ? "" : "\n") + firstLineNoteLine(first);
    }
    // Its parts fitted to the bar: a long count or text of the file never pushes the point out.
    showFittedWarning(*w->MessageBar, parts, tip);
  }
}
}  // namespace

void m002CheckNumeric() { reportCheck(checkSampleNumeric(gSelectedVariable)); }
void m002CheckDate() { reportCheck(checkSampleDate(gSelectedVariable)); }
// A Character column has nothing invalid; one that looks like dates says that it is read as text.
void checkCharacter() { reportCheck(checkSampleCharacter(gSelectedVariable)); }
