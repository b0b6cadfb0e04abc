/*
 * Draws the 3D scatter plot, but only when it is wanted. gThreeDPlotStale says that a redraw is
 * due, and gControl.WindowHidden(112) that the user closed the window; m024InitForm112 tests both,
 * lays the window out and starts opDrawThreeDScatterPlot. The procedure registered by
 * installForm112 then reads the picture's size and draws, so installForm112 has to run before the
 * first drawing. m024ShowForm112 is the way back from a closed window, and the metafile row draws
 * with the same routine as the screen.
 */
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "cube/measure_choices.h"
#include "plots/zspace/ui/zspace_manager_panel.h"

#include "cube/cube_state.h"
#include "drawing/metafile_export.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/format.h"
#include "plots/zspace/three_d_plot.h"
#include "plots/zspace/ui/form184_three_d_display.h"
#include "plots/zspace/ui/z_space_window_parts.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list_state.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "workspaces/ui/sv_window_list.h"


Form112::Form112()
    : Form(112, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = true, .MinButton = false,
                          .MaxButton = false}) {
  setCaption(kForm112Caption);
  Move(9000, 990, 9564, 10944);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 9450);
  clearMessageBar(*MessageBar);
  ScaleModePanel = newBar(c, "ScaleModePanel", 9315, 60, 195);
  ScaleModePanel->setAlignment(2);
  OptionPanel = std::make_unique<Panel3D>(c);
  OptionPanel->Move(3420, 300, 1575, 540);
  // The first button handed over becomes "Entire Z Space", so index 0 is the whole space here.
  // W114 passes its pair the other way round, and the two indexes must not be mixed.
  newZScopeOptions(OptionPanel->inner(), 0, 60, 270, OptionX[0], OptionX[1]);
  MetafileButton = newButton(c, "", "&Metafile", 60, 375, 975);
  DisplayButton = newButton(c, "", "&Display", 1140, 375, 915);
  HelpButton = newButton(c, "", "?", 9135, 375, 375);
  // Placed left of the visible area: it exists only to take the focus away from a clicked option.
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 915);
  newPlotPicture(c, 855, 9450, 10005, BasePanel, Pic1);
  Pic1->setFontName("Times New Roman");
  Pic1->setFontSize(15.6f);
  Pic1->setFontBold(true);
  Pic1->setFontItalic(true);

  for (int i = 0; i < 2; ++i) OptionX[size_t(i)]->Click = [this, i] { OptionX_Click(i); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form112::~Form112() = default;

void Form112::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form112::OptionX_Click(int index) {
  // m024InitForm112 sets the option under SuppressEvents; this test keeps that from counting as a
  // choice by the user.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Entire / Slice Option", [&] {
    DummyButton->SetFocus();
    // The index is itself the flag: 1 limits the plot to the current slice, 0 shows every record.
    setThreeDCurrentSliceOnly(int16_t(index));
    m024InitForm112();
  });
}

void Form112::DisplayButton_Click() {
  m001CloseHelpWindow2();
  m024OpenForm184();
}

void Form112::MetafileButton_Click() {
  runHandler(this, "Metafile Button", [&] {
    m001CloseHelpWindow2();
    m019OpenMetafileWindow(112, Pic1->ScaleWidth(), Pic1->ScaleHeight());
  });
}

void Form112::HelpButton_Click() { m001ShowHelpWindow(112, Caption()); }

void Form112::Form_QueryUnload(int& cancel, int unloadMode) {
  // A permit for one unload: it is used up here, and cancel stays untouched so that the window
  // really closes.
  if (gUnloadAllowed == 1) {
    gUnloadAllowed = 0;
    return;
  }
  // Only the user's close box hides the plot, for the rest of the SV; a pending redraw waits in
  // the stale flag for the next 3D button. A reset or the end of the session unloads it without
  // marking it closed for the next start.
  if (unloadMode != UnloadMode::FormControlMenu) return;
  // The close is cancelled and the form only hidden, so the window object and its settings live on
  // for m024ShowForm112. The flag goes to the control record at once.
  cancel = 1;
  gControl.WindowHidden(112) = 1;
  writeControlRecord();
  if (FormRegistry::isVisible(119)) m001BuildSVWindowList();
  Hide();
  zSpaceEnableThreeDButtons();
}

std::string m024Form112MessageText() {
  // Nothing to draw, or no slice to name: the bar says why over the empty box.
  if (gActiveRecordCount == 0 || (threeDCurrentSliceOnly() && !zSlicesHoldValues())) return zNoSliceText();
  if (!threeDCurrentSliceOnly()) return " Entire Z Space";
  // The slice drawn is always the current one, whichever cell of a slice array is selected.
  const int16_t slice = currentZSliceInUse();
  // A slice number outside gSliceTexts gives an empty text, so slice 3 would read " Slice 3
  // ()" instead of indexing past the array.
  const std::string bounds = gSliceTexts.inRange(slice) ? gSliceTexts(slice) : std::string();
  return " Slice " + vbFormat(double(currentZSliceInUse()), "##0") + "     (" + bounds + ")";
}

// The window is looked up, not loaded, so a call for a window that is absent, closed or invisible
// does nothing. That return comes before the stale flag is touched, which keeps the pending redraw
// for the next showing. Buttons and the option are brought up to date even when the plot itself is
// current.
void m024InitForm112() {
  gCurrentProcName = "m024InitForm112";
  Form112* w = FormRegistry::findType<Form112>();
  if (gControl.WindowHidden(112) == 1 || !w || !w->Visible()) return;
  m001StyleButton5(*w->MetafileButton);
  m001StyleButton5(*w->DisplayButton);
  m001StyleButton6(*w->HelpButton);
  {
    SuppressEvents quiet;
    w->OptionX[threeDCurrentSliceOnly() ? 1 : 0]->setValue(true);
  }
  if (gThreeDPlotStale == 0) return;
  // Cleared before the drawing; from here on the metafile row no longer refuses the plot as out of
  // date.
  gThreeDPlotStale = 0;
  w->MessageBar->setBackColor(0);
  w->MessageBar->setForeColor(0xFFFFFF);
  w->MessageBar->setCaption(m024Form112MessageText());
  w->ScaleModePanel->setCaption(threeDScaleMode(scaleModeInUse()) == 1 ? "S" : "C");
  // The layout is set before the operation starts, because its procedure reads the picture's size.
  // The numbers hang together: the panel is 7110 wide from 60, so the help button, 375 wide,
  // starts at 60 + 7110 - 375 = 6795, and the picture inside a border of 60 is 7110 - 120 = 6990
  // wide. Change one and the others must follow.
  w->Move(w->Left(), w->Top(), 7335, 9535);
  w->MessageBar->setWidth(7110);
  w->ScaleModePanel->setLeft(6975);
  w->HelpButton->setLeft(6795);
  w->BasePanel->Move(60, 855, 7110, 8220);
  w->Pic1->Move(60, 60, 6990, 8100);
  m001ShowProcessing(opDrawThreeDScatterPlot);
}

void m024ShowForm112() {
  Form112& w = form<Form112>();
  // The flag has to fall and the window has to be visible before m024InitForm112, which returns
  // early on either count. A plot that is not stale is shown again without a new drawing.
  gControl.WindowHidden(112) = 0;
  writeControlRecord();
  w.Show();
  m024InitForm112();
}

void installForm112() {
  registerProcessingProcedure(opDrawThreeDScatterPlot, [] {
    Form112& w = form<Form112>();
    // Taken at drawing time, after the layout, so the plot fits the picture as it now stands.
    gThreeDPictureWidth = w.Pic1->ScaleWidth();
    gThreeDPictureHeight = w.Pic1->ScaleHeight();
    m024LockedDrawThreeDScatterPlot(*w.Pic1, threeDInputs());
  });
  MetafilePlot row;
  row.WindowNumber = 112;
  row.ClipboardCode = opForm112MetafileToClipboard;
  row.ClipboardProcedure = "m019Form112MetafileToClipboard";
  row.Draw = [](DrawingTarget& t) { m024LockedDrawThreeDScatterPlot(t, threeDInputs()); };
  row.OwnPictureWidth = [] { return float(form<Form112>().Pic1->ScaleWidth()); };
  row.OwnPictureHeight = [] { return float(form<Form112>().Pic1->ScaleHeight()); };
  // An empty text means there is no objection. The record count is tested first, so an empty
  // subset gets that reason even when the plot is stale too.
  row.Refusal = [] {
    if (gActiveRecordCount == 0) return std::string(" This subset has NO records");
    if (gThreeDPlotStale == 1) return std::string(" The plot is out of date: show it first");
    return std::string();
  };
  registerMetafilePlot(row);
}
