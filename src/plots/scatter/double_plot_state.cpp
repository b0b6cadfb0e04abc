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
// The reader admits 0 in the pair fields; a pair measure indexes the lists and the cube's
// measure arrays, so 0 is read as measure 1.
int16_t pairMeasureOf(int16_t field) { return field < 1 ? int16_t(1) : field; }

void doublePlotCopySettings(const CubeHeaderRecord& h) {
  gDoubleScatterLeftMeasure1 = pairMeasureOf(h.DoubleScatterLeftXMeasure);
  gDoubleScatterLeftMeasure2 = pairMeasureOf(h.DoubleScatterLeftYMeasure);
  gDoubleScatterRightMeasure1 = pairMeasureOf(h.DoubleScatterRightXMeasure);
  gDoubleScatterRightMeasure2 = pairMeasureOf(h.DoubleScatterRightYMeasure);
  gDoubleSunflowerLeftMeasure1 = pairMeasureOf(h.DoubleSunflowerLeftXMeasure);
  gDoubleSunflowerLeftMeasure2 = pairMeasureOf(h.DoubleSunflowerLeftYMeasure);
  gDoubleSunflowerRightMeasure1 = pairMeasureOf(h.DoubleSunflowerRightXMeasure);
  gDoubleSunflowerRightMeasure2 = pairMeasureOf(h.DoubleSunflowerRightYMeasure);
}

// The header agrees with its working copies, so that the next header write stores measure 1.
void doublePlotCubeRead(CubeRecord& cube) {
  CubeHeaderRecord& h = cube.Header;
  for (int16_t* field : {&h.DoubleScatterLeftXMeasure, &h.DoubleScatterLeftYMeasure, &h.DoubleScatterRightXMeasure,
                         &h.DoubleScatterRightYMeasure, &h.DoubleSunflowerLeftXMeasure,
                         &h.DoubleSunflowerLeftYMeasure, &h.DoubleSunflowerRightXMeasure,
                         &h.DoubleSunflowerRightYMeasure})
    *field = pairMeasureOf(*field);
}
}  // namespace

void installDoublePlots() {
  CubeEventHooks row;
  row.copySettings = &doublePlotCopySettings;
  row.cubeRead = &doublePlotCubeRead;
  addCubeEventHooks(row);
}
