/*
 * Shows the size of a plot picture and exports the plot to the clipboard or to a file.
 * m019OpenMetafileWindow records the source plot, fills the window and shows it modally. Both
 * export buttons first ask whether the export is refused; the clipboard export then runs as a
 * processing operation, while the file export hands over to W37 and waits for its result. Outcomes
 * come back through the shared globals gMetafileExportFailure, gDialogResult and gErrorOccurred
 * and end up in the message bar.
 */
#include "drawing/ui/form088_create_metafile.h"

#include "drawing/metafile_export.h"
#include "drawing/ui/form037_create_metafile.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/errors.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
constexpr int kClientWidth = 4080;  // twips
constexpr int kClientHeight = 1740;
constexpr int kForm037Width = 5520;
constexpr int kForm037Height = 4650;

}  // namespace

Form088::Form088()
    : Form(88, FormStyle{.Kind = FormKind::FixedBorder,
                         .MdiChild = false,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}),
      UnitX(client(), "UnitX") {
  setCaption(" W88-M  Create Metafile");
  setDesignedSize(kClientWidth, kClientHeight);

  CloseButton = newButton(client(), "CloseButton", "&Close", 60, 60, 975);
  ClipboardButton = newButton(client(), "ClipboardButton", "Clipb&oard", 1140, 60, 1095);
  FileButton = newButton(client(), "FileButton", "&File", 2340, 60, 975);
  HelpButton = newButton(client(), "HelpButton", "?", 3645, 60, 375);
  CloseButton->Click = [this] { CloseButton_Click(); };
  ClipboardButton->Click = [this] { ClipboardButton_Click(); };
  FileButton->Click = [this] { FileButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  // A press on an export button empties the bar before the export says how it went.
  ClipboardButton->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };
  FileButton->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };

  MessageBar = newBar(client(), "MessageBar", 60, 540, 3960, 225, {.font = std::nullopt});
  ClearMessageBar();

  // The option's index is passed on as the unit number, so 0 has to stay inches and 1 centimetres.
  OptionButton& inches = UnitX.add(0);
  inches.setCaption("Inches");
  inches.Move(60, 840, 855, 195);
  OptionButton& centimetres = UnitX.add(1);
  centimetres.setCaption("Centimeters");
  centimetres.Move(1080, 840, 1155, 195);
  UnitX.on(&OptionButton::Click, [this](int i) { UnitX_Click(i); });

  PlotWidthPanel = newBar(client(), "PlotWidthPanel", 60, 1140, 975, 225, {.font = std::nullopt});
  PlotWidthPanel->setCaption("Plot Width");
  PlotWidthValue = newBar(client(), "PlotWidthValue", 1140, 1140, 1065, 225, {.font = std::nullopt});
  PlotHeightPanel = newBar(client(), "PlotHeightPanel", 60, 1440, 975, 225, {.font = std::nullopt});
  PlotHeightPanel->setCaption("Plot Height");
  PlotHeightValue = newBar(client(), "PlotHeightValue", 1140, 1440, 1065, 225, {.font = std::nullopt});

  DummyButton = newButton(client(), "DummyButton", "Dummy", -2000, 0, 975);
}

Form088::~Form088() = default;

void Form088::Form_Load() { m005PushModalForm("Form088"); }

void Form088::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form088");
}

void Form088::ClearMessageBar() {
  MessageBar->setCaption("");
  MessageBar->setBackColor(0);
  MessageBar->setForeColor(0xFFFFFF);
}

// A true notice takes the notice colours, used for a finished export; refusals and failures pass
// false and get the warning colours.
void Form088::showMessage(const std::string& text, bool notice) {
  MessageBar->setCaption(text);
  MessageBar->setBackColor(notice ? gNoticeBackColour : gWarningBackColour);
  MessageBar->setForeColor(notice ? gNoticeForeColour : gWarningForeColour);
}

void Form088::showSize() {
  PlotWidthValue->setCaption(m019ShownSizeText(gMetafileShownWidth));
  PlotHeightValue->setCaption(m019ShownSizeText(gMetafileShownHeight));
}

void Form088::UnitX_Click(int index) {
  // m019InitForm088 ticks the stored unit with events suppressed, so filling the window does not
  // count as a change of unit.
  if (gSuppressEvents) return;
  runHandler(this, "Inches-Centimeters", [&] {
    ClearMessageBar();
    DummyButton->SetFocus();
    m019ChangeMetafileUnit(static_cast<int16_t>(index));
    // Has to follow the change of unit, because it only formats the shown width and height held in
    // the globals.
    showSize();
  });
}

void Form088::ClipboardButton_Click() {
  runHandler(this, "Clipboard Button", [&] {
    ClearMessageBar();
    // An empty text means the export may go on. The check stays ahead of metafilePlot, whose
    // result is dereferenced straight away.
    const std::string refusal = m019MetafileExportRefusal(gMetafileWindowNumber);
    if (!refusal.empty()) {
      showMessage(refusal, false);
      return;
    }
    const MetafilePlot* plot = metafilePlot(gMetafileWindowNumber);
    // Preset to a failure that the operation has to clear, so the success message appears only
    // when the string comes back empty.
    gMetafileExportFailure = " The metafile was not made";
    // The operation code comes from the plot's own entry, whereas W37 uses a single code for every
    // plot it saves.
    m001ShowProcessing(plot->ClipboardCode, false);
    // A failed operation has been reported and the program reset, this window with it.
    if (gErrorOccurred == 1 || !isLoaded()) return;
    if (gMetafileExportFailure.empty())
      showMessage(" Metafile sent to Clipboard", true);
    else
      showMessage(gMetafileExportFailure, false);
  });
}

void Form088::FileButton_Click() {
  runHandler(this, "File Button", [&] {
    ClearMessageBar();
    const std::string refusal = m019MetafileExportRefusal(gMetafileWindowNumber);
    if (!refusal.empty()) {
      showMessage(refusal, false);
      return;
    }
    m001CloseHelpWindow2();
    m009InitForm037();
    Form037& w = form<Form037>();
    // W37 gets its size first, so the placement below measures the window as it will be shown.
    w.Move(w.Left(), w.Top(), kForm037Width, kForm037Height);
    int left = Left() + 90;
    int top = Top() + 90;
    // W37 opens 90 twips right of and below this window, unless that brings it within 240 twips of
    // the screen edge; then it is set flush with the edge. On a screen 15360 wide with this window
    // at 9800, 9890 + 5520 + 240 is 15650, so left becomes 15360 - 5520 = 9840.
    if (left + w.Width() + 240 > Screen::Width()) left = Screen::Width() - w.Width();
    if (top + w.Height() + 240 > Screen::Height()) top = Screen::Height() - w.Height();
    w.Move(left, top, w.Width(), kForm037Height);
    // Cleared beforehand, so a result left by another dialog cannot pass for a created file.
    gDialogResult = 0;
    w.ShowModal();
    // Checked before anything else is touched, since an error inside W37 can have unloaded this
    // window too.
    if (gErrorOccurred == 1 || !isLoaded()) return;
    if (gDialogResult != 0) showMessage("\"" + gMetafilePath + "\" created", true);
  });
}

void Form088::CloseButton_Click() {
  // Stored before Unload, while the window still has a position; m019OpenMetafileWindow reads it
  // at the next opening.
  gControl.WindowLeft(88) = static_cast<float>(Left());
  gControl.WindowTop(88) = static_cast<float>(Top());
  if (controlFileIsOpen()) writeControlRecord();
  Unload();
}

void Form088::HelpButton_Click() { m001ShowShellHelp(88, Caption()); }

void m019InitForm088() {
  gCurrentProcName = "m019InitForm088";
  Form088& w = form<Form088>();
  m001StyleButton5(*w.CloseButton);
  m001StyleButton5(*w.ClipboardButton);
  m001StyleButton5(*w.FileButton);
  m001StyleButton6(*w.HelpButton);
  w.ClearMessageBar();
  {
    SuppressEvents quiet;
    // Every unit value other than 1 selects inches.
    w.UnitX(gMetafileUnit == 1 ? 1 : 0).setValue(true);
  }
  m019ComputeMetafileSize();
  w.showSize();
}

void m019OpenMetafileWindow(int16_t windowNumber, float pictureWidth, float pictureHeight) {
  // The source comes first, because m019InitForm088 computes and shows the size from the metafile
  // globals.
  m019SetMetafileSource(windowNumber, pictureWidth, pictureHeight);
  m019InitForm088();
  Form088& w = form<Form088>();
  // A slot never written (0) leaves the window where the window system puts a new dialog.
  const float left = gControl.WindowLeft(88);
  const float top = gControl.WindowTop(88);
  // One coordinate other than 0 is enough: a window left at 0, 600 goes back there, and only 0, 0
  // counts as never stored.
  if (left != 0 || top != 0) w.Move(static_cast<int>(left), static_cast<int>(top));
  w.ShowModal();
}
