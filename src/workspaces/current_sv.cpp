#include "workspaces/current_sv.h"

#include "subsets/plot_view.h"

SV gCurrentSV = SV::None;

std::string_view currentSVKey() { return svKeyText(gCurrentSV); }

void setCurrentSV(SV sv) {
  gPlotView = plotViewOfSV(sv);
  gCurrentSV = sv;
}
