/*
 * Takes a function definition typed by the user and turns it into a column of generated values
 * that can be added as a measure. m023VerifyDefinition normalises the text, tokenizes and parses
 * it, and then runs opGenerateData through the processing window. installForm106 must have
 * registered that operation beforehand; its result comes back in gW106GenerationDone. The enabled
 * state of the buttons and the text box carries the stage reached: a successful run locks the text
 * and opens Add and Change, and Change goes back to editing.
 */
#include "measures/ui/form106_define_function.h"

#include <QString>

#include "cube/cube_state.h"
#include "measures/defined_measure.h"
#include "measures/expression.h"
#include "measures/ui/form062_invalid_data.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/sv_starts.h"
#include "measures/ui/form108_defined_measure.h"
#include "measures/ui/form145_add_measure.h"
#include "measures/ui/form144_functions_sv_manager.h"
#include "measures/ui/form107_selected_measure.h"

namespace {

constexpr int32_t kW106GreyLabel = 0x808080;
constexpr const char* kW106NoInput = " There is no input";

// The box counts characters, the checks count bytes of the UTF-8 text.
int w106CharPosition(const std::string& text, int32_t bytes) {
  if (bytes <= 0) return 0;
  // Converts the text before the offset and counts its UTF-16 units. In "é+x" the x is at byte 3,
  // since é takes two bytes, but at position 2 in the box.
  return int(QString::fromStdString(text.substr(0, size_t(bytes))).size());
}

// True for an empty text as well; a single space already makes it false.
bool w106OnlyLineBreaks(const std::string& text) {
  for (char c : text)
    if (c != '\r' && c != '\n') return false;
  return true;
}

// Set while operation 29 runs: whether it ran to its end.
bool gW106GenerationDone = false;

void w106ColourZeroLabel(Form106& w) {
  w.ZeroLabel->setForeColor(gTreatMissingAsZero == 1 ? 0 : kW106GreyLabel);
}

// Brings a window of the SV to the front, when it is loaded.
void w106RedrawPending() { m023InitForm108(); }

}  // namespace

Form106::Form106()
    : Form(106, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm106Caption);
  Move(5160, 120, 6132, 3732);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 5895, 225, BarLook{.blank = true});
  VerifyButton = newButton(c, "", "&Verify", 60, 375, 975);
  ChangeButton = newButton(c, "", "&Change", 1140, 375, 975);
  InvalidButton = newButton(c, "", "I&nvalid", 2220, 375, 975);
  AddButton = newButton(c, "", "&Add", 3300, 375, 975);
  RestartButton = newButton(c, "", "&Restart", 4380, 375, 975);
  HelpButton = newButton(c, "", "?", 5580, 375, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 795);
  StatusBar = newBar(c, "StatusBar", 60, 840, 5895, 225);
  ZeroLabel = std::make_unique<Label>(c);
  ZeroLabel->setCaption("Treat Missing Value As Zero");
  ZeroLabel->setFont(boldFont("Arial", 9));
  ZeroLabel->Move(60, 1170, 2760, 255);
  for (int i = 0; i < 2; ++i) {
    ZX[size_t(i)] = std::make_unique<OptionButton>(c);
    ZX[size_t(i)]->setCaption(i == 0 ? "No" : "Yes");
    ZX[size_t(i)]->setFont(boldFont("Arial", 9));
    ZX[size_t(i)]->Move(2880 + i * 840, 1140, 780, 285);
    // The index is captured by value and is also the setting: button 0 is No, button 1 is Yes, and
    // ZX_Click stores the number unchanged.
    ZX[size_t(i)]->Click = [this, i] { ZX_Click(i); };
  }
  Text1 = std::make_unique<TextBox>(c, true);
  Text1->setScrollBars(2);
  Text1->setFont(boldFont("Courier New", 14.4));
  Text1->Move(60, 1500, 5895, 1755);

  Text1->Change = [this] { Text1_Change(); };
  VerifyButton->Click = [this] { VerifyButton_Click(); };
  ChangeButton->Click = [this] { ChangeButton_Click(); };
  InvalidButton->Click = [this] { InvalidButton_Click(); };
  AddButton->Click = [this] { AddButton_Click(); };
  RestartButton->Click = [this] { RestartButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form106::~Form106() = default;

void Form106::Form_Load() {
  m_margins = sizeMargins(*this, 120, 1575);
  setSizeLimits(6255, 4140);
}

void Form106::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  Text1->Move(60, 1500, w, h);
  MessageBar->setWidth(w);
  StatusBar->setWidth(w);
  // At w = 5895 this gives 5895 + 60 - 375 = 5580, where the constructor put the button.
  HelpButton->setLeft(w + 60 - 375);
}

void Form106::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form106::Text1_Change() {
  // Text set by the program under SuppressEvents stops here, so it is not marked as a pending
  // edit.
  if (gSuppressEvents == 1) return;
  Text1->setBackColor(gPendingEditColour);
  ClearMessageBar();
  VerifyButton->setEnabled(true);
  RestartButton->setEnabled(true);
  // The edited text no longer matches what was last verified, so the transformations are turned
  // off until further notice.
  m023DisableForm144Transformations();
}

void Form106::ZX_Click(int index) {
  if (gSuppressEvents == 1) return;
  gTreatMissingAsZero = int16_t(index);
  // Moves the focus off the option button to the button outside the visible area.
  DummyButton->SetFocus();
  w106ColourZeroLabel(*this);
}

void Form106::VerifyButton_Click() {
  // The status is not needed here, because m023VerifyDefinition shows its own messages in the
  // window.
  int16_t status = 0;
  m023VerifyDefinition(status);
}

void Form106::ChangeButton_Click() {
  // Read first: m023ClearDefinedMeasure runs m023InitForm106, which empties the box.
  const std::string text = Text1->Text();
  m023ClearDefinedMeasure();
  AddButton->setEnabled(false);
  Text1->setText(text);
  // m023InitForm106 has just turned Verify off, and the restored definition must be open to
  // verification again.
  VerifyButton->setEnabled(true);
}

void Form106::InvalidButton_Click() {
  m001CloseHelpWindow2();
  // The list is filled before ShowModal, which does not return until the window is closed.
  m023InitForm062();
  Form062& w = form<Form062>();
  placeFromSlot(w, 62);
  w.ShowModal();
}

void Form106::AddButton_Click() {
  m001CloseHelpWindow2();
  m023OpenForm145();
}

void Form106::RestartButton_Click() {
  m023ResetForm108Caption();
  m003StartFunctionsSV();
}

void Form106::HelpButton_Click() { m001ShowHelpWindow(106, Caption()); }

void m023InitForm106() {
  gCurrentProcName = "m023InitForm106";
  Form106& w = form<Form106>();
  for (PushButton* b : {w.VerifyButton.get(), w.ChangeButton.get(), w.InvalidButton.get(),
                        w.AddButton.get(), w.RestartButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  // Holds to the end of the function. Without it, setting the option and emptying the text could
  // run ZX_Click and Text1_Change, which move the focus and mark the box as edited.
  SuppressEvents quiet;
  w.ClearMessageBar();
  w.StatusBar->setCaption(" Enter Definition of New Function . . .");
  // Any setting other than 1 is shown as No.
  w.ZX[size_t(gTreatMissingAsZero == 1 ? 1 : 0)]->setValue(true);
  w106ColourZeroLabel(w);
  w.Text1->setText("");
  w.Text1->setEnabled(true);
  w.Text1->setBackColor(0xFFFFFF);
  w.VerifyButton->setEnabled(false);
  w.ChangeButton->setEnabled(false);
  w.InvalidButton->setEnabled(false);
  w.AddButton->setEnabled(false);
  w.RestartButton->setEnabled(false);
}

void m023FocusForm106Text() {
  Form106* w = FormRegistry::findType<Form106>();
  // The focus is set only on a visible window with an enabled box; after a successful verification
  // the box is locked and this does nothing.
  if (w && w->Visible() && w->Text1->Enabled()) w->Text1->SetFocus();
}

void m023VerifyDefinition(int16_t& status) {
  gCurrentProcName = "m023VerifyDefinition";
  Form106& w = form<Form106>();
  // Preset to 1, so the two returns for missing input report failure to the caller.
  status = 1;
  w.ClearMessageBar();
  w.StatusBar->setCaption("");
  if (w.Text1->Text().empty()) {
    showWarning(*w.MessageBar, kW106NoInput);
    return;
  }
  const std::string text = m023NormaliseDefinition(w.Text1->Text());
  {
    SuppressEvents quiet;
    // The box has to show exactly the text being checked, because the offsets of a faulty part are
    // turned into a selection in it. Suppressed, so that this does not count as an edit.
    w.Text1->setText(text);
  }
  w.Text1->setBackColor(0xFFFFFF);
  // A box holding just line breaks passes the empty test above and is caught here.
  if (w106OnlyLineBreaks(text)) {
    showWarning(*w.MessageBar, kW106NoInput);
    return;
  }
  std::string message;
  m023TokenizeExpression(text, status, message);
  if (status == 0) {
    w.VerifyButton->setEnabled(false);
    // Runs only after the tokenizer reports 0. It is given no text and relies on what the
    // tokenizer left behind.
    m023ParseExpression(status, message);
  }
  if (status != 0) {
    w.VerifyButton->setEnabled(true);
    showWarning(*w.MessageBar, message);
    // A negative start means that the message has no place in the text to mark.
    if (gExpressionSelection.start >= 0) {
      const int start = w106CharPosition(text, gExpressionSelection.start);
      // The end is converted by itself, since a length in bytes is not a length in characters.
      // Marking é in "é+x" has start 0 and length 2 in bytes, but gives end 1 and a selection of
      // 1.
      const int end = w106CharPosition(text, gExpressionSelection.start + gExpressionSelection.length);
      w.Text1->setSelStart(start);
      w.Text1->setSelLength(end - start);
    }
    return;
  }
  gInvalidValueCount = 0;
  // Locked while the values are generated, so the definition cannot drift from them; Change or a
  // stopped run unlocks it.
  w.Text1->setEnabled(false);
  // Cleared before each run, so a true value left by an earlier run cannot pass for this one's
  // success.
  gW106GenerationDone = false;
  // Cleared on both sides of the run: an earlier Esc must not stop this operation, and an Esc
  // pressed during it must not carry over to the next.
  gCancelRequested = 0;
  m001ShowProcessing(opGenerateData, false);
  gCancelRequested = 0;
  if (gErrorOccurred == 1) return;
  if (!gW106GenerationDone) {
    // Esc: the values are incomplete, so none are kept and the definition can be verified again.
    m023ClearGeneratedValues();
    showWarning(*w.MessageBar, " Stopped by Esc: no values were generated");
    w.Text1->setEnabled(true);
    w.VerifyButton->setEnabled(true);
    return;
  }
  status = 0;
  w.ClearMessageBar();
  w.MessageBar->setCaption(generationResultText(gRecordCount, gInvalidValueCount));
  // Set before Form108 is set up again, the same order m023ClearDefinedMeasure keeps when it sets
  // the count to 0.
  gGeneratedValueCount = gRecordCount;
  w106RedrawPending();
  // There is something to list only when at least one value is invalid.
  w.InvalidButton->setEnabled(gInvalidValueCount > 0);
  w.VerifyButton->setEnabled(false);
  m023CompleteDefinedMeasure();
  w.ChangeButton->setEnabled(true);
  w.AddButton->setEnabled(true);
  w.StatusBar->setCaption(" You may now ADD this new measure to the Cube");
  // The focus goes to Add, the next step, but only if the window is visible.
  if (w.Visible()) w.AddButton->SetFocus();
}

void m023LockForm106AfterGenerate() {
  // Leaves Add and Restart as the ways on from generated values: the definition can be neither
  // edited nor verified nor changed here.
  Form106& w = form<Form106>();
  w.VerifyButton->setEnabled(false);
  w.ChangeButton->setEnabled(false);
  w.InvalidButton->setEnabled(false);
  w.RestartButton->setEnabled(true);
  w.AddButton->setEnabled(true);
  w.Text1->setEnabled(false);
}

void m023ClearDefinedMeasure() {
  gCurrentProcName = "m023ClearDefinedMeasure";
  // Zeroed before Form108 is set up again, so that no values count as pending by then. The reset
  // of Form106 that follows also empties the definition, so a caller who wants to keep it must
  // save it first.
  gGeneratedValueCount = 0;
  m023ResetForm108Caption();
  m023InitForm108();
  m023InitForm106();
  m023BringForm107ToFront();
}

void installForm106() {
  installSVProcedure(SVProc::m023ClearGeneratedValues, [] { m023ClearGeneratedValues(); });
  installSVProcedure(SVProc::m023InitForm106, [] { m023InitForm106(); });
  installSVProcedure(SVProc::m023FocusForm106Text, [] { m023FocusForm106Text(); });
  registerProcessingProcedure(opGenerateData, [] {
    // Runs inside m001ShowProcessing; m023VerifyDefinition reads the flag after that call has
    // returned.
    gW106GenerationDone = m023LockedGenerateData();
  });
  gGenerationProgress = [](int32_t record, int32_t invalid) {
    // The window is looked up at each report instead of being captured, so a report that arrives
    // without the window writes nothing.
    if (Form106* w = FormRegistry::findType<Form106>()) w->MessageBar->setCaption(generationProgressText(record, invalid));
    m001ProcessingDoEvents();
  };
}
