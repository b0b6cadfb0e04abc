#include "workspaces/ui/sv_lifecycle.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "drawing/scatter_cell_inputs.h"
#include "partitions/partition_plot.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/large_blocks.h"
#include "plots/quantile/univariate_data.h"
#include "plots/scatter/double_scatter_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/zspace/z_intervals.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "subsets/plot_data_arrays.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/window_catalogue.h"

int16_t gKeepSVLayout = 0;

namespace {
// The arrays of millions of points that the plots of an SV build for themselves are handed back
// when the SV closes, with the memory kept for reuse: the next SV builds its own, of other sizes,
// and an SV's arrays left behind would add up over a session.
//
// The spare memory stays for the next SV, up to what the point arrays of a drawing take (eight
// values of four bytes a record). Memory handed back to the system comes back as fresh pages,
// which the system clears (and a virtual machine may have to find again) at their first touch:
// on a cube of millions of records that cost more than the drawing that touched them.
constexpr size_t kSpareBytesPerRecord = 32;

void releaseClosedSVArrays() {
  releasePlotDataArrays();
  releasePlotPointArrays();
  releaseUnivariateArrays();
  releaseSunflowerBinEntries();
  releaseZSortedArrays();
  releasePartitionPlotArrays();
  m010ReleaseDoublePlot();
  releaseSpareLargeBlocksBeyond(size_t(std::max(recordCount(), 0)) * kSpareBytesPerRecord);
}
}  // namespace
int16_t gArrayWindowStarting = 0;
int16_t gUnloadAllowed = 0;

namespace {
using G = SVStartGroup;

#define SV_ROW(key, group) {SV::key, group, &m003Start##key##SV, &m003Close##key##SV}
const std::array<SVDispatchRow, 26> kDispatch = {{
    SV_ROW(CreateCube, G::NoSamplingNoSubsets),
    SV_ROW(SelectCube, G::NoSamplingNoSubsets),
    SV_ROW(Functions, G::NoSamplingNoSubsets),
    SV_ROW(Subsets, G::NoSamplingNoSubsets),
    SV_ROW(SubsetArray, G::NoSampling),
    SV_ROW(SingleScatterPlot, G::Sampling),
    SV_ROW(DoubleScatterPlot, G::Sampling),
    SV_ROW(ScatterPlotArray, G::Sampling),
    SV_ROW(ScatterPlotMatrix, G::Sampling),
    SV_ROW(Separation, G::Sampling),
    SV_ROW(PartitionDimensions, G::Sampling),
    SV_ROW(PartitionMeasures, G::Sampling),
    SV_ROW(Brushing, G::Sampling),
    SV_ROW(Magnification, G::Sampling),
    SV_ROW(DimensionArray, G::Sampling),
    SV_ROW(SeparationArray, G::Sampling),
    SV_ROW(ZSpaceExploration, G::Sampling),
    SV_ROW(ZSpaceSliceArray, G::Sampling),
    SV_ROW(SingleSunflowerPlot, G::NoSampling),
    SV_ROW(DoubleSunflowerPlot, G::NoSampling),
    SV_ROW(SunflowerPlotMatrix, G::NoSampling),
    SV_ROW(SingleQuantilePlot, G::Sampling),
    SV_ROW(QuantileSeparationArray, G::Sampling),
    SV_ROW(QuantileMeasureArray, G::Sampling),
    SV_ROW(QuantileScatterPlot, G::Sampling),
    SV_ROW(ScatterScatterPlot, G::Sampling),
}};
#undef SV_ROW

constexpr const char* kSamplingDisabledText = " Sampling is disabled in this SV";

void samplingOff() {
  setSampleButtonEnabled(false);
  gSamplingDisabled = 1;
  setSampleButtonCaption(kSamplingDisabledText);
}

void subsetWindowsOff() {
  runSVProcedure(SVProc::m031HideSubsetWindows);
  setSubsetButtonEnabled(false);
}

void subsetWindowsAside() {
  runSVProcedure(SVProc::m031HideSubsetWindows);
  setSubsetButtonEnabled(true);
}

// W159 (and W158 with it) come back when the user had them shown.
void subsetWindowsBack() {
  setSubsetButtonEnabled(true);
  runSVProcedure(SVProc::m031ShowSubsetWindowsAfterSVStart);
}
}  // namespace

std::span<const SVDispatchRow> svDispatchTable() { return kDispatch; }

const SVDispatchRow* findSVDispatchRow(SV sv) {
  for (const SVDispatchRow& row : kDispatch)
    if (row.sv == sv) return &row;
  return nullptr;
}

void m003StartCurrentSV() {
  gCurrentProcName = "m003StartCurrentSV";
  const SVStartUnderWay starting;
  // What another program stored since this one last read or wrote the cube is taken in before any
  // window is filled, whether or not the SV's start stores anything, and said on the main window
  // until the next change of the user's is stored.
  const std::string takenFromFile = followCubeFile();
  // The Processing window waits off screen; it is loaded here, not shown.
  if (Form* processing = loadWindow(51)) {
    processing->setLeft(-6000);
    processing->setTop(static_cast<int>(gProcessingWindowTop));
  }
  // Painting and input that queued up during the close run before the new windows come up.
  QCoreApplication::processEvents();
  setSampleButtonEnabled(true);
  gSamplingDisabled = 0;

  if (!findSVDispatchRow(gCurrentSV)) {
    // A stored key that names no SV would leave the user without any workspace.
    setCurrentSV(SV::SelectCube);
    m001SelectSVInList();
  }
  const SVDispatchRow& row = *findSVDispatchRow(gCurrentSV);
  switch (row.group) {
    case G::NoSamplingNoSubsets:
      samplingOff();
      subsetWindowsOff();
      break;
    case G::NoSampling:
      samplingOff();
      subsetWindowsAside();
      break;
    case G::Sampling:
      subsetWindowsAside();
      break;
  }
  row.start();
  if (row.group != G::NoSamplingNoSubsets) subsetWindowsBack();

  if (gSamplingDisabled == 1) {
    setSampleButtonCaption(kSamplingDisabledText);
  } else {
    m001RefreshSamplingOptions();
  }
  if (!takenFromFile.empty()) showMainNoticeOfTheFile(takenFromFile);
}

void m003CloseCurrentSV() {
  gCurrentProcName = "m003CloseCurrentSV";
  m001CloseHelpWindow2();
  if (Form* list = FormRegistry::find(119)) list->Unload();
  if (const SVDispatchRow* row = findSVDispatchRow(gCurrentSV)) row->close();
  if (FormRegistry::isVisible(159)) {
    Form* w159 = FormRegistry::find(159);
    gControl.ActiveSubsetWindowLeft = static_cast<float>(w159->Left());
    gControl.ActiveSubsetWindowTop = static_cast<float>(w159->Top());
    gControl.ActiveSubsetWindowWidth = static_cast<float>(w159->Width());
    gControl.ActiveSubsetWindowHeight = static_cast<float>(w159->Height());
  }
  writeControlRecord();
  releaseClosedSVArrays();
}
