/*
 * Lays out the plot window, fits the plot panel to it and redraws on request. A resize refits the
 * panel and clears the plot without drawing it again; the drawing is left to m044InitForm200,
 * which the Refresh button runs inside runHandler.
 */
#include "partitions/ui/form200_current_partition.h"

#include "drawing/scatter_cell_inputs.h"
#include "partitions/ui/partition_plots.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"

Form200::Form200()
    : Form(200, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm200Caption);
  Move(0, 0, 7080, 8175);
  QWidget* c = client();
  RefreshButton = newButton(c, "RefreshButton", "R", 60, 75, 375);
  HelpButton = newButton(c, "HelpButton", "?", 6525, 75, 375);
  DummyButton = newButton(c, "DummyButton", "Dummy", -2000, 0, 795);
  MessageBar = newBar(c, "MessageBar", 60, 510, 6840);
  newPlotPicture(c, kPartitionPlotTop, 6840, 6840, BasePanel, Pic1);
  RefreshButton->Click = [this] { RefreshButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form200::~Form200() = default;

void Form200::Form_Load() {
  m_borderHeight = Height() - ScaleHeight() + 930;
  // 120 stands for a margin of 60 on each side of the message bar and the plot.
  m_borderWidth = Width() - ScaleWidth() + 120;
  setSizeLimits(7080, 8175);
}

void Form200::Form_Resize() {
  if (gSuppressEvents == 1) return;
  // A failure of any step leaves the window as it is: the plot is drawn again on Refresh.
  try {
    // When the fit reports false the plot is not cleared either, so the picture drawn before
    // stays.
    if (!fitPartitionPlotPanel(*this, m_borderWidth, m_borderHeight, *BasePanel, *MessageBar, *Pic1,
                               *HelpButton))
      return;
    clearPlotForRefresh(*this, *Pic1, *RefreshButton);
  } catch (...) {
  }
}

void Form200::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    m044InitForm200();
    // The form is looked up again after the redraw, and the focus is left alone if none is found.
    // DummyButton ends at -1205 (-2000 plus 795), left of the visible area, so it can hold the
    // focus unseen.
    if (Form200* w = FormRegistry::findType<Form200>()) w->DummyButton->SetFocus();
  });
}

void Form200::HelpButton_Click() { m001ShowHelpWindow(200, Caption()); }

void Form200::ClearMessageBar() { clearMessageBar(*MessageBar); }
