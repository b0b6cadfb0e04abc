#include "import/ui/form003_text_file.h"

#include "cube/open_cube.h"
#include "cube/temp_cube.h"
#include "import/cube_construction.h"
#include "import/file_reading.h"
#include "import/text_sample.h"
#include "import/ui/form001_select_text_file.h"
#include "import/ui/form004_variables.h"
#include "import/ui/form005_select_variables.h"
#include "import/ui/import_window_parts.h"
#include "import/variable_types.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/text_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
const int kDelimLefts[4] = {60, 1140, 2460, 3240};
const int kDelimWidths[4] = {975, 1215, 735, 915};

// A long path is shortened in its middle, so that the file's name and the delimiter stay in view.
// Lines that no delimiter splits were parsed with none, whichever button is set: the status says
// so, as the message bar does.
// A delimiter the lines do not hold splits nothing: the status says the lines were read whole, or,
// for one column of decimal commas, why their commas split nothing.
// A file without names split at a comma between digits on every line says so, as the build does.
void showParseStatusCaption(Form003& w) {
  const FileReading* reading = sampleFileReading();
  const bool commaBetweenDigits = reading && reading->noNames && reading->commaBetweenDigitsLine > 0 && gDelimiterChoice == 0;
  showPathCaption(*w.StatusBar, " File \"", gTextFilePath,
                  sampleHasNoDelimiter() ? std::string("\" not split: no delimiter splits its lines")
                  : sampleIsOneColumnOfDecimalCommas()
                      ? std::string("\" read as one column of decimal commas")
                  : !sampleDelimiterSplitsARecord()
                      ? std::string("\" not split: no ") + delimiterNameOfChoice(gDelimiterChoice) +
                            " delimiter in its lines, each read as one field"
                  : commaBetweenDigits
                      ? std::string("\" parsed with the Comma delimiter, each line's one comma between digits: Semicolon "
                                    "reads it whole")
                      : std::string("\" parsed with the ") + delimiterNameOfChoice(gDelimiterChoice) + " delimiter");
}

void showParseStatus(Form003& w) {
  gDelimiter = std::string(1, delimiterOfChoice(gDelimiterChoice));
  showParseStatusCaption(w);
}

// Comment lines above the names, which the list leaves out: said where the lines are shown, with
// the first in the bar's tip, as W4 and the build say them. Whether the line below them names the
// columns is the whole file's judgement, made once the file is read at the delimiter and quote
// choice shown (a choice just made is read after the list is shown again): until then the bar
// says nothing of them, and W4's refill says them again. Another delimiter may make them lines of
// the file, or others comments: said again at each choice.
bool showsLinesAboveNames(const Panel3D& bar) {
  const std::string& shown = bar.Caption();
  return shown.find(" comment line") != std::string::npos || shown.find(" lines of comments") != std::string::npos ||
         shown.find(" line of counts") != std::string::npos || shown.find("\"# \" left out") != std::string::npos;
}

// The box shows the reading in force, as judged or as the user said, and its tip says which and
// how to change it; until the file's reading is made at the choices shown, line 1 is the names.
void showLineOneChoice(Form003& w) {
  const FileReading* reading = sampleFileReading();
  SuppressEvents suppress;
  w.LineOneCheck->setValue(sampleHasMadeNames() ? 0 : 1);
  w.LineOneCheck->setToolTipText(reading ? lineOneChoiceLine(reading->firstLine) : std::string());
  // The status says what the reading found of the lines' commas, once it is made.
  if (reading && !w.StatusBar->Caption().empty()) showParseStatusCaption(w);
}

// The box shows the marks in force: those the user gave, or those the file's reading judged
// (nothing until it is made), its tip saying which and how to change them.
void showMissingMarks(Form003& w) {
  const FileReading* reading = sampleFileReading();
  const MissingMarksChoice choice = reading ? reading->missingChoice : MissingMarksChoice{};
  const std::vector<std::string> judged = reading ? judgedMissingMarks(*reading) : std::vector<std::string>{};
  SuppressEvents suppress;
  w.MissingText->setText(missingMarksListText(choice.given ? choice.marks : judged));
  w.MissingText->setToolTipText(reading ? missingMarksTip(choice, judged) : std::string());
}

// A list typed into the box outweighs the judgement from now on, for this file: the file is read
// again by it, as a click on Remove Quotes reads it, and W4 with it. Enter takes the list shown
// too (`shownToo`), the judged one as the user's; leaving the box unchanged changes nothing.
void takeMissingMarks(Form003& w, bool shownToo) {
  const FileReading* reading = sampleFileReading();
  if (!reading || gTextFilePath.empty()) return;
  const MissingMarksChoice& held = reading->missingChoice;
  const std::string shown = missingMarksListText(held.given ? held.marks : judgedMissingMarks(*reading));
  const std::string typed = w.MissingText->Text();
  if (typed == shown && (!shownToo || held.given)) return;
  const MissingMarksChoice choice = missingMarksChoiceOf(typed);
  if (held.given && choice == held) return showMissingMarks(w);
  fileReadingFor(gTextFilePath, gDelimiterChoice, gRemoveQuotes == 1, gLineOneChoice, gVariableCount, &choice);
  m002DisplayForm003List();
  rebuildVariablesForQuotes();
  m002InitForm004();
}

void showCommentLines(Form003& w) {
  const FileReading* reading = sampleFileReading();
  const LinesAboveNamesNote above = reading ? linesAboveNamesNote(*reading) : LinesAboveNamesNote{};
  if (above.summary.empty()) {
    if (showsLinesAboveNames(*w.MessageBar)) w.ClearMessageBar();
    return;
  }
  // Another note of the file (no delimiter splits its lines, a read-only cube saved) stays.
  if (!w.MessageBar->Caption().empty() && !showsLinesAboveNames(*w.MessageBar)) return;
  showWarning(*w.MessageBar, above.summary);
  w.MessageBar->setToolTipText(above.tip);
}
}  // namespace

Form003::Form003()
    : Form(3, FormStyle{.ControlBox = false, .MinButton = false, .MaxButton = false}),
      DelimX(client(), "DelimX") {
  setCaption(kForm003Caption);
  Move(0, 0, 6612, 4812);
  MessageBar = makeBar(client(), "MessageBar", 60, 60, 6375);
  CreateButton = makeButton(client(), "CreateButton", "&Create", 60, 360);
  HelpButton = makeButton(client(), "HelpButton", "?", 5400, 375, 375, 375);
  StatusBar = makeBar(client(), "StatusBar", 60, 855, 6375);
  const char* names[4] = {"Comma", "Semicolon", "Tab", "Pipe"};
  for (int i = 0; i < 4; ++i) {
    OptionButton& o = DelimX.add(i);
    o.setCaption(names[i]);
    o.setFont(arialFont(true));
    o.Move(kDelimLefts[i], 1155, kDelimWidths[i], 225);
  }
  QuoteCheck = std::make_unique<CheckBox>(client());
  QuoteCheck->Name = "QuoteCheck";
  QuoteCheck->setCaption("Remove Quotes");
  QuoteCheck->setFont(arialFont(true));
  QuoteCheck->Move(4740, 1140, 1695, 225);
  LineOneCheck = std::make_unique<CheckBox>(client());
  LineOneCheck->Name = "LineOneCheck";
  LineOneCheck->setCaption(kLineOneCheckCaption);
  LineOneCheck->setFont(arialFont(true));
  LineOneCheck->Move(60, 1440, 3495, 225);
  MissingLabel = std::make_unique<Label>(client());
  MissingLabel->Name = "MissingLabel";
  MissingLabel->setCaption(kMissingMarksCaption);
  MissingLabel->setFont(arialFont(true));
  MissingLabel->Move(3600, 1455, 1290, 225);
  MissingText = std::make_unique<TextBox>(client());
  MissingText->Name = "MissingText";
  MissingText->setFont(arialFont(true));
  MissingText->setBackColor(0xFFFFFF);
  MissingText->Move(4950, 1410, 1485, 285);
  List1 = std::make_unique<ListGrid>(client());
  List1->Name = "List1";
  List1->Move(60, 1740, 6375, 2580);
  DummyButton = makeButton(client(), "DummyButton", "", -2000, 360);

  CreateButton->Click = [this] { CreateButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  DelimX.on(&OptionButton::Click, [this](int i) { DelimX_Click(i); });
  QuoteCheck->Click = [this] { QuoteCheck_Click(); };
  LineOneCheck->Click = [this] { LineOneCheck_Click(); };
  MissingText->KeyDown = [this](int& key, int shift) { MissingText_KeyDown(key, shift); };
  MissingText->LostFocus = [this] { MissingText_LostFocus(); };
}

Form003::~Form003() = default;

void Form003::Form_Load() {
  setSizeLimits(6615, 4800);
}

void Form003::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, 120, 1815, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  MessageBar->setWidth(w);
  StatusBar->setWidth(w);
  if (!StatusBar->Caption().empty()) showParseStatusCaption(*this);
  HelpButton->setLeft(w + 60 - 375);
}

void Form003::ClearMessageBar() {
  clearMessageBar(*MessageBar);
  MessageBar->setToolTipText("");
}

void Form003::DelimX_Click(int index) {
  if (gSuppressEvents == 1) return;
  gDelimiterChoice = int16_t(index);
  DummyButton->SetFocus();
  showParseStatus(*this);
  gSelectedVariable = 1;
  m002DisplayForm003List();
  if (!sampleHasNoDelimiter()) showCommentLines(*this);
  m002BuildVariableNameArray();
  m002BuildVariableTypeArray();
  m002InitForm004();
}

// The sample is parsed again at once, and the names with it: a choice left for the next parse
// gave a cube whose values had lost their quotes and whose names still had them.
void Form003::QuoteCheck_Click() {
  if (gSuppressEvents == 1) return;
  gRemoveQuotes = int16_t(QuoteCheck->Value() == 1 ? 1 : 0);
  DummyButton->SetFocus();
  m002DisplayForm003List();
  rebuildVariablesForQuotes();
  m002InitForm004();
}

// The user's say over line 1 outweighs the judgement from now on, for this file: the file is read
// again at that choice, the sample and the names with it, as a click on Remove Quotes reads it.
void Form003::LineOneCheck_Click() {
  if (gSuppressEvents == 1) return;
  gLineOneChoice = LineOneCheck->Value() == 1 ? LineOneChoice::Names : LineOneChoice::Record;
  DummyButton->SetFocus();
  m002DisplayForm003List();
  rebuildVariablesForQuotes();
  m002InitForm004();
}

void Form003::MissingText_KeyDown(int& keyCode, int) {
  if (gSuppressEvents == 1 || keyCode != 13) return;
  keyCode = 0;
  takeMissingMarks(*this, true);
}

void Form003::MissingText_LostFocus() {
  if (gSuppressEvents == 1) return;
  takeMissingMarks(*this, false);
}

void Form003::CreateButton_Click() {
  gErrorOccurred = 0;
  try {
    m001CloseHelpWindow2();
    m002InitForm005();
    Form005& w5 = form<Form005>();
    placeFromSlot(w5, 5);
    w5.ShowModal();
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(Caption(), "Create Button"), FormRegistry::find(5), e);
  }
}

void Form003::HelpButton_Click() { m001ShowHelpWindow(3, Caption()); }

void m002DisplayForm003List() {
  m002ParseSample();
  Form003* w = FormRegistry::findType<Form003>();
  if (!w || gSampleLineCount == 0) return;
  ListGrid& list = *w->List1;
  SuppressEvents suppress;
  list.setRedraw(false);
  list.Clear();
  list.setBackColor(0xFFFFFF);
  list.setForeColor(0);
  const int columns = gSampleColumnCount + 1;
  list.setColumns(columns);
  for (int c = 0; c < columns; ++c) list.setColForeColor(c, ListGrid::kNoColour);
  std::string row;
  for (int16_t i = 2; i <= gSampleRecordCount; ++i) {
    row = vbFormat(i - 1, "##0");
    for (int16_t l = 1; l <= gSampleFieldCounts(i); ++l) {
      row += '\t';
      row += gSampleFields(l, i);
    }
    list.AddItem(row);
  }
  // The columns are headed by the names the variables get, made ones included (the row names'
  // column of a file whose lines hold one field more than its header), so that W3, W4 and the
  // cube name each column alike.
  const VariableNaming naming = sampleVariableNaming();
  list.setColHeaderText(0, "");
  for (int16_t k = 1; k < columns; ++k)
    list.setColHeaderText(k, size_t(k) <= naming.names.size() ? naming.names[size_t(k - 1)] : std::string());
  list.setColumnHeaders(true);
  list.FitColumns(0);
  list.setColWidth(0, list.TextWidth(vbFormat(gSampleRecordCount, "##0")) + 120);
  // The column of the variable selected in W4: its texts in the pending colour's dark partner
  // (the grid colours texts by column, rows by back colour).
  if (gSelectedVariable >= 1 && gSelectedVariable < columns)
    list.setColForeColor(gSelectedVariable, 0x800000);
  list.setRedraw(true);
  showLineOneChoice(*w);
  showMissingMarks(*w);
}

void showLinesAboveNames() {
  Form003* w = FormRegistry::findType<Form003>();
  if (w && gSampleLineCount > 0 && !sampleHasNoDelimiter()) showCommentLines(*w);
}

void showLineOneReading() {
  if (Form003* w = FormRegistry::findType<Form003>(); w && gSampleLineCount > 0) showLineOneChoice(*w);
}

void showMissingMarksReading() {
  if (Form003* w = FormRegistry::findType<Form003>(); w && gSampleLineCount > 0) showMissingMarks(*w);
}

void showEveryFieldQuoted() {
  Form003* w = FormRegistry::findType<Form003>();
  if (!w) return;
  const std::string line = everyFieldQuotedNoteLine();
  const std::string shown = w->MessageBar->Caption();
  if (!line.empty() && shown.empty()) {
    showWarning(*w->MessageBar, kEveryFieldQuotedMessage);
    w->MessageBar->setToolTipText(line);
  } else if (line.empty() && shown == kEveryFieldQuotedMessage) {
    w->ClearMessageBar();
  }
}

void showQuotesKept() {
  Form003* w = FormRegistry::findType<Form003>();
  if (!w) return;
  const FileReading* reading = sampleFileReading();
  const std::string line = reading && reading->quotesKept() ? quotesKeptNoteLine(reading->keptQuotes()) : "";
  const std::string shown = w->MessageBar->Caption();
  if (!line.empty() && shown.empty()) {
    showWarning(*w->MessageBar, kQuotesKeptMessage);
    w->MessageBar->setToolTipText(line);
  } else if (line.empty() && shown == kQuotesKeptMessage) {
    w->ClearMessageBar();
  }
}

void markForm003Cells(int16_t variable, const std::vector<int16_t>& lines) {
  Form003* w = FormRegistry::findType<Form003>();
  if (!w) return;
  for (int16_t line : lines) {
    const int row = line - 2;
    if (row >= 0 && row < w->List1->ListCount())
      w->List1->setCellForeColor(row, variable, 0x0000FF);  // red on the white list
  }
}

void m002CheckReadOnlyCube() {
  if (gReadOnlyCubePath.empty()) return;
  m007ProcessTempCube();
  if (Form003* w = FormRegistry::findType<Form003>()) {
    // Saved, the new file is the open cube; dismissed, no cube is open.
    if (gNoCubeOpen == 0 && gReadOnlyCubePath.empty()) {
      // A long path is shortened in its middle: the bar says where, whole in its tip.
      showNotice(*w->MessageBar, "");
      showPathCaption(*w->MessageBar, " Changes to read-only cube saved to ", gCubeFilePath, "");
    } else {
      w->MessageBar->setCaption(" Changes to the read-only cube have not been saved.");
      w->MessageBar->setBackColor(gNoticeBackColour);
      w->MessageBar->setForeColor(gWarningForeColour);
    }
  }
  // The main window's cube line named the read-only cube: now the saved one, or none.
  m006ShowCurrentCube();
  m002StartUpForm001();
}

int16_t m002InitForm003(bool guessDelimiter) {
  Form003& w = form<Form003>();
  m001StyleButton5(*w.CreateButton);
  m001StyleButton6(*w.HelpButton);
  w.CreateButton->setEnabled(false);
  w.ClearMessageBar();
  w.StatusBar->setCaption("");
  w.StatusBar->setToolTipText("");
  int16_t status = 0;
  std::string message;
  m002ReadTextRecords(gTextFilePath, status, message, guessDelimiter);
  if (status == 0) {
    {
      SuppressEvents suppress;
      w.QuoteCheck->setValue(gRemoveQuotes);
    }
    showParseStatus(w);
    w.CreateButton->setEnabled(true);
    {
      SuppressEvents suppress;
      for (int i = 0; i < 4; ++i) w.DelimX(i).setEnabled(true);
      w.DelimX(gDelimiterChoice).setValue(true);
    }
    w.QuoteCheck->setEnabled(true);
    w.LineOneCheck->setEnabled(true);
    w.MissingLabel->setEnabled(true);
    w.MissingText->setEnabled(true);
    m002DisplayForm003List();
    // Read, but into one text column: the user hears why before W4 finds no measure; the bar's
    // tip says what to do.
    if (sampleHasNoDelimiter()) {
      showWarning(*w.MessageBar, noDelimiterMessage());
      w.MessageBar->setToolTipText(noDelimiterNoteLine());
    } else {
      showCommentLines(w);
    }
    return status;
  }
  if (status == 1) {
    gTextFilePath.clear();
    storeControlPath(gControl.TextFilePath, "");
    writeControlRecord();
    message = " No text file selected";
  }
  showFileRefusal(*w.MessageBar, message, gTextFilePath);
  // Nothing of the file shown before stays: neither its lines nor the names heading its columns.
  w.List1->Clear();
  for (int c = 0; c < w.List1->Columns(); ++c) w.List1->setColHeaderText(c, "");
  w.List1->setColumnHeaders(false);
  w.List1->setColumns(1);
  if (status == 1 || status == 2) {
    w.CreateButton->setEnabled(false);
    SuppressEvents suppress;
    for (int i = 0; i < 4; ++i) w.DelimX(i).setEnabled(false);
    w.DelimX(gDelimiterChoice).setValue(true);
    w.QuoteCheck->setEnabled(false);
    w.LineOneCheck->setEnabled(false);
    // A list of marks means nothing without a file read by it.
    w.MissingLabel->setEnabled(false);
    w.MissingText->setEnabled(false);
    w.LineOneCheck->setValue(1);
    w.LineOneCheck->setToolTipText("");
  }
  return status;
}
