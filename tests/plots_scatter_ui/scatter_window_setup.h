#pragma once
// W24 in the Single Scatter Plot SV on whatever cube the test made current: shown at the size
// the SV lays it out and drawn through the Processing window, and the SV's windows unloaded
// again afterwards.
#include "platform/forms/form_registry.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "plots/scatter/ui/scatter_windows.h"
#include "shell/screen_metrics.h"
#include "workspaces/current_sv.h"

inline Form024& showDrawnW24() {
  gTwipsPerPixel = 15.0f;
  setCurrentSV("SingleScatterPlot");
  installScatterWindows();
  Form024& w = form<Form024>();
  w.Move(60, 348, 6960, 7464);
  m008ResizeForm024();
  m008InitForm024();
  return w;
}

inline void unloadScatterWindows() {
  for (int n : {21, 22, 24, 35, 41, 70})
    if (Form* f = FormRegistry::find(n)) f->forceUnload();
  FormRegistry::collectGarbage();
}
