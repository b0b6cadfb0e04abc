/*
 * Defines the single open cube that the other subsystems share.
 */
#include "cube/cube_state.h"

CubeRecord gCube;

