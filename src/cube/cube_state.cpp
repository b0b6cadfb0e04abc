#include "cube/cube_state.h"

CubeRecord gCube;

int32_t gRecordCount = 0;
int16_t gDimensionCount = 0;
int16_t gMeasureCount = 0;
int32_t gMaxValueCount = 0;


int16_t gSlideCount = 0;
int16_t gSingleMeasureCube = 0;
