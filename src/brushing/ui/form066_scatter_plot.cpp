/*
 * Shows the scatter plot of the separation and turns clicks on it into a choice of legend entry or
 * a look at one record. A press is tried on the legend first and on the data area after that.
 * Drawing is handed to the processing window by m018InitForm066, which reads shared plot state, so
 * a handler changes that state first and then calls it.
 */
#include "brushing/ui/form066_scatter_plot.h"

#include "brushing/separation_choice.h"
#include "brushing/separation_defaults.h"
#include "brushing/ui/form076_sv_manager.h"
#include "brushing/ui/scatter_plot_window.h"
#include "cube/ui/form035_selected_record.h"
#include "drawing/cell_geometry.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_data_arrays.h"

Form066::Form066() : ScatterPlotWindow(66, 555, 7080, 7875) {
  setCaption(kForm066Caption);
  Move(6405, 120, 7080, 7875);
  QWidget* c = client();
  RefreshButton = newButton(c, "", "R", 60, 75, 375);
  HelpButton = newButton(c, "", "?", 6480, 75, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 915, 315);
  newPlotParts(c, 0x000000);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form066::~Form066() = default;

void Form066::RefreshButton_Click() {
  runHandler(this, "Refresh Button", helpWindowToUnload(), [&] {
    m018InitForm066();
    // The window is looked up again after the drawing, so the focus is moved only if it is still
    // open.
    if (Form066* w = FormRegistry::findType<Form066>()) w->DummyButton->SetFocus();
  });
}

void Form066::HelpButton_Click() { m001ShowHelpWindow(66, Caption()); }

void Form066::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", helpWindowToUnload(), [&] {
    // A legend height of 0 means that no legend is drawn, so the press goes straight to the data
    // area.
    if (gLegendHeight != 0) {
      const int16_t entry = m008ChooseLegendEntryAt(x, y, gCellFrameBottom + gPlotMargin);
      if (entry != 0) {
        m018InitForm066();
        // W76's chosen button follows: the Others entry is button 9.
        const int16_t chosen = entry > separationInUse().ValueCount ? int16_t(9) : entry;
        // m018ShowColourBox counts from 0 and adds the 1 back when it sets gSelectedValueButton.
        // With W76 closed, the number is stored directly instead.
        if (FormRegistry::findType<Form076>()) m018ShowColourBox(int16_t(chosen - 1));
        else gSelectedValueButton = chosen;
        return;
      }
    }
    // Presses up to 30 outside the data area still count, so that points on its edge can be hit.
    if (x < gDataAreaLeft - 30 || x > gDataAreaRight + 30 || y < gDataAreaTop - 30 ||
        y > gDataAreaBottom + 30)
      return;
    showRecordOfPointAt(*Marker, *InnerMarker, x, y);
  });
}

void m018InitForm066() {
  gCurrentProcName = "m018InitForm066";
  Form066& w = form<Form066>();
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  // The selected record window is hidden before the plot is drawn anew.
  m008HideForm035();
  m001ShowProcessing(opInitForm066);
}
