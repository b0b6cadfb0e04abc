#include "plots/zspace/zspace_state.h"

int16_t gZIntervalsStale = 0;
int16_t gThreeDPlotStale = 0;
