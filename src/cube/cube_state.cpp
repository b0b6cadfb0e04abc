#include "cube/cube_state.h"

CubeRecord gCube;

int32_t gRecordCount = 0;


int16_t gSingleMeasureCube = 0;
