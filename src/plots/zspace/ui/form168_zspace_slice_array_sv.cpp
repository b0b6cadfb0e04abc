/*
 * Offers the possible row and column shapes for the slice array's cells in a list and lays W64 out
 * again when one is picked. m036InitForm168 fetches the slice array data, builds the shapes for
 * its cell count and lists them; List1_Click builds them again before it reads the picked one.
 * Choices are numbered from 1 and list rows from 0, so a row is its choice minus 1.
 */
#include "plots/zspace/ui/form168_zspace_slice_array_sv.h"

#include "cube/cube_state.h"
#include "drawing/grid_shapes.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/ui/form064_slice_array.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_view_inputs.h"
#include "drawing/header_places.h"

Form168::Form168() : ZSpaceManagerPanel(168, " W168  Z-Space Slice Array SVm", 6060) {
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 4200, 2745, 255);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 4515, 2745, 1440);
  List1->Click = [this] { List1_Click(); };
}

Form168::~Form168() = default;

HeaderPlace Form168::headerPlace() const { return HeaderPlace::ZSliceArray; }

void Form168::relayOutPlot() {
  m036ResizeForm064();
  m036InitForm064();
}

void Form168::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    const int k = List1->ListIndex() + 1;
    // No row gives k = 0, and the layout already in use needs no redraw.
    if (k < 1 || k == sliceArrayInUse().LayoutChoice) return;
    // The choice tables are globals, so they are built again for the present cell count before
    // choice k is looked up; a k past their end is dropped.
    m040BuildArrayChoices(sliceArrayInUse().CellCount);
    if (k > gArrayChoiceCount) return;
    useSliceArrayLayout(int16_t(k), gArrayChoiceRows(k), gArrayChoiceCols(k));
    m036PutSliceArrayData();
    m036InitForm064();
  });
}

void m036InitForm168() {
  gCurrentProcName = "m036InitForm168";
  Form168& w = form<Form168>();
  w.fillPanel();
  gSliceArrayXMeasure = zSpaceSettings().ZSpaceXMeasure;
  gSliceArrayYMeasure = zSpaceSettings().ZSpaceYMeasure;
  m036GetSliceArrayData();
  m040BuildArrayChoices(sliceArrayInUse().CellCount);
  w.StatusBar->setCaption(" Array choices for " + vbFormat(double(sliceArrayInUse().CellCount), "#0") + " cells . . .");
  w.List1->Clear();
  w.List1->setColumns(1);
  w.List1->setColWidth(0, 1995);
  for (int16_t k = 1; k <= gArrayChoiceCount; ++k) w.List1->AddItem(gArrayChoiceCaptions(k));
  // Keeps List1_Click from taking this selection for a user's pick.
  SuppressEvents quiet;
  w.List1->setListIndex(sliceArrayInUse().LayoutChoice - 1);
}
