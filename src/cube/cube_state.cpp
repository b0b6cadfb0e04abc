#include "cube/cube_state.h"

CubeRecord gCube;

int16_t gSingleMeasureCube = 0;
