#include "import/ui/form056_build_cube.h"

#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/ui/form013_select_cube_file.h"
#include "import/cube_construction.h"
#include "import/import_arrays.h"
#include "import/variable_types.h"
#include "import/ui/import_window_parts.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/format.h"
#include "platform/runtime/filesystem.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/modal_stack.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/help_windows.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_lifecycle.h"

Form056::Form056()
    : Form(56, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .ControlBox = false,
                         .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm056Caption);
  // Wide enough for the longest refusal of a build, read whole on one line; the bar two lines
  // high, so that the notes of a build joined from several parts read whole in it.
  setDesignedSize(4992, 3090);
  MessageBar = makeBar(client(), "MessageBar", 60, 60, 4875, 495);
  StartButton = makeButton(client(), "StartButton", "&Start", 60, 645);
  PauseButton = makeButton(client(), "PauseButton", "&Pause", 1140, 645);
  EndButton = makeButton(client(), "EndButton", "&End", 2220, 645);
  HelpButton = makeButton(client(), "HelpButton", "?", 4560, 645, 375, 375);
  Label1 = std::make_unique<Label>(client());
  Label1->Name = "Label1";
  Label1->setCaption(" Stop when this many records processed . . .");
  Label1->setFont(arialFont(true));
  Label1->setForeColor(0xFFFFFF);
  Label1->setBackColor(0x808080);
  Label1->Move(60, 1230, 4875, 225);
  Text1 = std::make_unique<TextBox>(client());
  Text1->Name = "Text1";
  Text1->setMaxLength(8);
  Text1->setFont(arialFont(true));
  Text1->setBackColor(0xFFFFFF);
  Text1->Move(60, 1530, 975, 285);
  Label2 = std::make_unique<Label>(client());
  Label2->Name = "Label2";
  Label2->setCaption("(Leave blank if no limit)");
  Label2->Move(1140, 1560, 2175, 225);
  CancelButton = makeButton(client(), "CancelButton", "C&ancel", 60, 2070);
  DoneButton = makeButton(client(), "DoneButton", "&Done", 3960, 2070);
  Notice = std::make_unique<Label>(client());
  Notice->Name = "Notice";
  Notice->setAlignment(2);
  Notice->setWordWrap(true);
  Notice->setFont(arialFont(true));
  Notice->setForeColor(0x00FFFF);
  Notice->setBackColor(0);
  Notice->Move(60, 2550, 4875, 465);
  DummyButton = makeButton(client(), "DummyButton", "", -2000, 375);

  StartButton->Click = [this] { StartButton_Click(); };
  PauseButton->Click = [this] { PauseButton_Click(); };
  EndButton->Click = [this] { EndButton_Click(); };
  CancelButton->Click = [this] { CancelButton_Click(); };
  DoneButton->Click = [this] { DoneButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& key, int shift) { Text1_KeyDown(key, shift); };
}

Form056::~Form056() = default;

void Form056::Form_Load() { m005PushModalForm("Form056"); }

void Form056::Form_QueryUnload(int&, int) {
  // A build that is still paused holds the text file and the records read: give them up.
  if (gBuildPaused == 1 || gBuildStarted == 1) m006AbandonBuild();
  gBuildProgressHook = nullptr;
  m001CloseShellHelp();
  m005PopModalForm("Form056");
}

void Form056::ClearMessageBar() {
  clearMessageBar(*MessageBar);
  MessageBar->setToolTipText("");
}

void Form056::setButtons(bool start, bool pause, bool end, bool cancel, bool done) {
  StartButton->setEnabled(start);
  PauseButton->setEnabled(pause);
  EndButton->setEnabled(end);
  CancelButton->setEnabled(cancel);
  DoneButton->setEnabled(done);
}

void Form056::StartButton_Click() {
  if (gBuildEndRequested != 1) {
    gBuildResuming = 0;
    if (gBuildPaused == 1) {
      gBuildResuming = 1;
      setButtons(false, true, false, false, false);
    } else {
      if (gBuildStarted == 1) return;
      gBuildStarted = 1;
      DummyButton->SetFocus();
      setButtons(false, true, false, false, false);
      gErrorOccurred = 0;
    }
    BuildReadResult result = BuildReadResult::Complete;
    try {
      gBuildPaused = 0;
      gBuildEndRequested = 0;
      gBuildCancelRequested = 0;
      result = m006ConstructCube();
    } catch (const RuntimeError& e) {
      m006AbandonBuild();
      m005ReportError(errorActionText(kForm056Caption, "Building the Cube"), this, e);
      return;
    }
    switch (result) {
      case BuildReadResult::Paused:
        setButtons(true, false, true, true, false);
        return;
      case BuildReadResult::FileNotFound:
        showWarning(*MessageBar, kCsvFileNotFoundMessage);
        gDialogResult = 1;
        setButtons(false, false, false, true, false);
        return;
      case BuildReadResult::Cancelled:
        Unload();
        return;
      case BuildReadResult::FileChanged:
        // Nothing was kept: the bar says why, its tip how the file changed.
        showWarning(*MessageBar, kFileChangedMessage);
        MessageBar->setToolTipText(readNotesTip());
        setButtons(false, false, false, true, false);
        return;
      case BuildReadResult::NotText:
        // The file is no text: the narrow bar says where its first byte that no text holds lies,
        // its tip the file too.
        showWarning(*MessageBar, textFaultReason(*importReadNotes().notText));
        MessageBar->setToolTipText(notTextBuildMessage());
        setButtons(false, false, false, true, false);
        return;
      case BuildReadResult::NoMeasures:
      case BuildReadResult::Complete:
        break;
    }
  }
  if (gImportMeasureCount == 0) {
    showWarning(*MessageBar, kNoMeasuresMessage);
    // The bar is narrow: its tip says which columns were chosen and what may have made them texts.
    std::string tip;
    for (const std::string& line : noMeasuresNoteLines()) tip += (tip.empty() ? "" : "\n") + line;
    MessageBar->setToolTipText(tip);
    setButtons(false, false, false, true, false);
    return;
  }
  createCube();
}

// The previous cube stays the program's cube, in memory and on disk, until the new file is
// written whole and read back by the cube loader: a refusal or a failed write changes nothing.
void Form056::createCube() {
  gErrorOccurred = 0;
  CubeRecord previous = std::move(gCube);
  auto restorePrevious = [&] {
    gCube = std::move(previous);
    m007CopyCubeSettings();
    m007GetSeparationSettings();
  };
  int16_t status = 0;
  std::string message;
  try {
    m006BuildCube(status, message);
    if (status == 1) {
      restorePrevious();
      m006AbandonBuild();
      showWarning(*MessageBar, message);
      // What reading met may be why: dates that gave none leave a date dimension without values.
      MessageBar->setToolTipText(readNotesTip());
      setButtons(false, false, false, true, false);
      return;
    }
    saveFileAtomic(gOutputFilePath, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  } catch (const RuntimeError& e) {
    restorePrevious();
    m005ReportError(errorActionText(kForm056Caption, "Creating the Cube"), this, e);
    return;
  }
  restorePrevious();
  const std::string oldPath = gCubeFilePath;
  const std::string oldFolder = gCubeFolder;
  gCubeFilePath = gOutputFilePath;
  std::string last;
  m004SplitPath(gOutputFilePath, last, gCubeFolder);
  try {
    m007LoadCube(status, message);
  } catch (const RuntimeError& e) {
    gCubeFilePath = oldPath;
    gCubeFolder = oldFolder;
    m005ReportError(errorActionText(kForm056Caption, "Creating the Cube"), this, e);
    return;
  }
  if (gErrorOccurred == 1 || status > 0) {
    gCubeFilePath = oldPath;
    gCubeFolder = oldFolder;
    showWarning(*MessageBar, message.empty() ? std::string(" The new cube could not be opened") : message);
    setButtons(false, false, false, true, false);
    return;
  }
  storeControlPath(gControl.CubeFilePath, gCubeFilePath);
  storeControlPath(gControl.CubeFolder, gCubeFolder);
  writeControlRecord();
  m007GetMinMaxMeasures();
  m006ShowCurrentCube();
  gNoCubeOpen = 0;
  gBuildStarted = 0;
  gBuildPaused = 0;

  setCaption(" Cube File Created");
  setButtons(false, false, false, false, true);
  // Nothing is left to cancel: the close box, Alt+F4 and Esc leave through Done, into the new cube.
  setWayOut(DoneButton.get());
  Text1->setEnabled(false);
  Notice->setCaption("You will be switched to the Select Cube SV with the new cube file selected");
  showReadNotes();
  DoneButton->SetFocus();
}

// Lines that did not fit the header and numbers no cube holds were read in a fixed way; the bar
// says how many in a few words, as many as it holds whole, and its tip says what became of them,
// one sentence a line.
void Form056::showReadNotes() {
  const std::vector<MessagePart> parts = importReadNotesParts(importReadNotes());
  if (parts.empty()) return;
  showFittedWarning(*MessageBar, parts, readNotesTip());
}

std::string Form056::readNotesTip() {
  std::string tip;
  for (const std::string& line : importReadNoteLines(importReadNotes(), gVariableCount))
    tip += (tip.empty() ? "" : "\n") + line;
  return tip;
}

void Form056::PauseButton_Click() { gBuildPaused = 1; }

void Form056::EndButton_Click() {
  gBuildEndRequested = 1;
  StartButton_Click();
}

void Form056::CancelButton_Click() {
  m006AbandonBuild();
  gBuildPaused = 0;
  gBuildStarted = 0;
  gDialogResult = 1;
  Unload();
}

void Form056::DoneButton_Click() {
  gDialogResult = 1;
  storeToSlot(*this, 56, false);
  Unload();
  gErrorOccurred = 0;
  try {
    m003CloseCurrentSV();
    setCurrentSV(SV::SelectCube);
    m001SelectSVInList();
    gControl.CurrentSVName = fixedLengthText(currentSVKey(), kControlSVNameLength);
    writeControlRecord();
    m003StartCurrentSV();
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(kForm056Caption, "Done Button"), nullptr, e);
    return;
  }
  if (gErrorOccurred == 1) {
    m005ShowForm014();
    m005ResetAfterError();
    return;
  }
  // The Select Cube SV now shows the new cube as the current one; its locator says why.
  showSelectCubeMessage(" The new cube file is now selected", gNoticeBackColour, gNoticeForeColour);
}

void Form056::HelpButton_Click() { m001ShowShellHelp(56, Caption()); }

void Form056::Text1_Change() {
  if (gSuppressEvents == 1) return;
  Text1->setBackColor(gPendingEditColour);
}

void Form056::Text1_KeyDown(int& keyCode, int) {
  if (keyCode != 13 || Text1->BackColor() != gPendingEditColour) return;
  gBuildStopLimit = stopLimitFromEntry(Text1->Text());
  Text1->setBackColor(0xFFFFFF);
  SuppressEvents suppress;
  Text1->setText(vbFormat(gBuildStopLimit, "#######0"));
}

void m006InitForm056() {
  Form056& w = form<Form056>();
  for (PushButton* b : {w.StartButton.get(), w.PauseButton.get(), w.EndButton.get(),
                        w.CancelButton.get(), w.DoneButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  w.ClearMessageBar();
  w.Notice->setCaption("");
  w.setWayOut(nullptr);
  gBuildStopLimit = 0;
  {
    SuppressEvents suppress;
    w.Text1->setEnabled(true);
    w.Text1->setText("");
  }
  w.PauseButton->setEnabled(false);
  w.EndButton->setEnabled(false);
  w.DoneButton->setEnabled(false);
  w.CancelButton->setEnabled(true);
  w.StartButton->setEnabled(true);
  gBuildProgressHook = [](const std::string& text) {
    if (Form056* open = FormRegistry::findType<Form056>()) open->MessageBar->setCaption(text);
    DoEvents();
  };
}

