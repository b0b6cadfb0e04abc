#include "cube/cube_state.h"
#include "workspaces/ui/sv_lifecycle.h"

#include <QCoreApplication>
#include <array>

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/main_window.h"
#include "shell/ui/mdiform1_main_window.h"
#include "subsets/ui/form159_active_subset_and_brush.h"

std::string gCurrentSVText;
int16_t gKeepSVLayout = 0;
int16_t gArrayWindowStarting = 0;
int16_t gUnloadAllowed = 0;

namespace {
using G = SVStartGroup;

const std::array<SVDispatchRow, 26> kDispatch = {{
    {"CreateCube", G::NoSamplingNoSubsets, &m003StartCreateCubeSV, nullptr},
    {"SelectCube", G::NoSamplingNoSubsets, &m003StartSelectCubeSV, nullptr},
    {"Functions", G::NoSamplingNoSubsets, nullptr, nullptr},
    {"Subsets", G::NoSamplingNoSubsets, nullptr, nullptr},
    {"SubsetArray", G::NoSampling, nullptr, nullptr},
    {"SingleScatterPlot", G::Sampling, nullptr, nullptr},
    {"DoubleScatterPlot", G::Sampling, nullptr, nullptr},
    {"ScatterPlotArray", G::Sampling, nullptr, nullptr},
    {"ScatterPlotMatrix", G::Sampling, nullptr, nullptr},
    {"Separation", G::Sampling, nullptr, nullptr},
    {"PartitionDimensions", G::Sampling, nullptr, nullptr},
    {"PartitionMeasures", G::Sampling, nullptr, nullptr},
    {"Brushing", G::Sampling, nullptr, nullptr},
    {"Magnification", G::Sampling, nullptr, nullptr},
    {"DimensionArray", G::Sampling, nullptr, nullptr},
    {"SeparationArray", G::Sampling, nullptr, nullptr},
    {"ZSpaceExploration", G::Sampling, nullptr, nullptr},
    {"ZSpaceSliceArray", G::Sampling, nullptr, nullptr},
    {"SingleSunflowerPlot", G::NoSampling, nullptr, nullptr},
    {"DoubleSunflowerPlot", G::NoSampling, nullptr, nullptr},
    {"SunflowerPlotMatrix", G::NoSampling, nullptr, nullptr},
    {"SingleQuantilePlot", G::Sampling, nullptr, nullptr},
    {"QuantileSeparationArray", G::Sampling, nullptr, nullptr},
    {"QuantileMeasureArray", G::Sampling, nullptr, nullptr},
    {"QuantileScatterPlot", G::Sampling, nullptr, nullptr},
    {"ScatterScatterPlot", G::Sampling, nullptr, nullptr},
}};

constexpr const char* kSamplingDisabledText = " Sampling is disabled in this SV";

void setSampleButtonEnabled(bool enabled) {
  if (MDIForm1* w = mainWindowIfLoaded()) w->SampleButton->setEnabled(enabled);
}

void setSubsetButtonEnabled(bool enabled) {
  if (MDIForm1* w = mainWindowIfLoaded()) w->SubsetButton->setEnabled(enabled);
}

void samplingOff() {
  setSampleButtonEnabled(false);
  gSamplingDisabled = 1;
  if (MDIForm1* w = mainWindowIfLoaded()) w->SampleButton->setCaption(kSamplingDisabledText);
}

void subsetWindowsOff() {
  m031HideSubsetWindows();
  setSubsetButtonEnabled(false);
}

void subsetWindowsAside() {
  m031HideSubsetWindows();
  setSubsetButtonEnabled(true);
}

// W159 (and W158 with it) come back when the user had them shown.
void subsetWindowsBack() {
  setSubsetButtonEnabled(true);
  m031ShowSubsetWindowsAfterSVStart();
}
}  // namespace

std::span<const SVDispatchRow> svDispatchTable() { return kDispatch; }

const SVDispatchRow* findSVDispatchRow(std::string_view svKey) {
  for (const SVDispatchRow& row : kDispatch)
    if (row.svKey == svKey) return &row;
  return nullptr;
}

void m003StartCurrentSV() {
  gCurrentProcName = "m003StartCurrentSV";
  // Painting and input that queued up during the close run before the new windows come up.
  QCoreApplication::processEvents();
  setSampleButtonEnabled(true);
  gSamplingDisabled = 0;

  const std::string key = gCurrentSVName;
  if (const SVDispatchRow* row = findSVDispatchRow(key)) {
    switch (row->group) {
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
    if (row->start) row->start();
    if (row->group != G::NoSamplingNoSubsets) subsetWindowsBack();
  }

  if (gSamplingDisabled == 1) {
    if (MDIForm1* w = mainWindowIfLoaded()) w->SampleButton->setCaption(kSamplingDisabledText);
  } else {
    m001RefreshSamplingOptions();
  }
}

void m003CloseCurrentSV() {
  gCurrentProcName = "m003CloseCurrentSV";
  m001CloseHelpWindow2();
  if (Form* list = FormRegistry::find(119)) list->Unload();
  const std::string key = gCurrentSVName;
  if (const SVDispatchRow* row = findSVDispatchRow(key); row && row->close) row->close();
  if (FormRegistry::isVisible(159)) {
    Form* w159 = FormRegistry::find(159);
    gControl.ActiveSubsetWindowLeft = static_cast<float>(w159->Left());
    gControl.ActiveSubsetWindowTop = static_cast<float>(w159->Top());
    gControl.ActiveSubsetWindowWidth = static_cast<float>(w159->Width());
    gControl.ActiveSubsetWindowHeight = static_cast<float>(w159->Height());
  }
  writeControlRecord();
}

void m003StartSelectCubeSV() {
  gCurrentProcName = "m003StartCreateCubeSV";
  gCurrentSVName = "SelectCube";
  gCurrentSVText = "Select Cube SV";
  gKeepSVLayout = 0;
}

void m003StartCreateCubeSV() {
  gCurrentProcName = "m003StartCreateCubeSV";
  gKeepSVLayout = 0;
  gCurrentSVName = "CreateCube";
  gCurrentSVText = "Create Cube SV";
}

void m003DockCurrentSV() { gCurrentProcName = "m003DockCurrentSV"; }
