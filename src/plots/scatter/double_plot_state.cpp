#include "plots/scatter/double_plot_state.h"

#include "cube/cube_events.h"
#include "cube/cube_header_record.h"

int16_t gDoubleScatterLeftMeasure1 = 0;
int16_t gDoubleScatterLeftMeasure2 = 0;
int16_t gDoubleScatterRightMeasure1 = 0;
int16_t gDoubleScatterRightMeasure2 = 0;
int16_t gDoubleSunflowerLeftMeasure1 = 0;
int16_t gDoubleSunflowerLeftMeasure2 = 0;
int16_t gDoubleSunflowerRightMeasure1 = 0;
int16_t gDoubleSunflowerRightMeasure2 = 0;
int16_t gDoublePlotSelectedSide = 1;
int16_t gMatrixClickPair = 1;

namespace {
void doublePlotCopySettings(const CubeHeaderRecord& h) {
  gDoubleScatterLeftMeasure1 = h.DoubleScatterLeftXMeasure;
  gDoubleScatterLeftMeasure2 = h.DoubleScatterLeftYMeasure;
  gDoubleScatterRightMeasure1 = h.DoubleScatterRightXMeasure;
  gDoubleScatterRightMeasure2 = h.DoubleScatterRightYMeasure;
  gDoubleSunflowerLeftMeasure1 = h.DoubleSunflowerLeftXMeasure;
  gDoubleSunflowerLeftMeasure2 = h.DoubleSunflowerLeftYMeasure;
  gDoubleSunflowerRightMeasure1 = h.DoubleSunflowerRightXMeasure;
  gDoubleSunflowerRightMeasure2 = h.DoubleSunflowerRightYMeasure;
}
}  // namespace

void installDoublePlots() {
  CubeEventHooks row;
  row.copySettings = &doublePlotCopySettings;
  addCubeEventHooks(row);
}
