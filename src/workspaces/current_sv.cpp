#include "workspaces/current_sv.h"

#include <utility>

#include "subsets/plot_view.h"

std::string gCurrentSVName;

void setCurrentSV(std::string svKey) {
  gPlotView = plotViewOfSV(svKey);
  gCurrentSVName = std::move(svKey);
}
