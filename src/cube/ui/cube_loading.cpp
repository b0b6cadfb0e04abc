#include "cube/ui/cube_loading.h"

#include "shell/error_state.h"

std::string gCubeFolder;
std::string gCubeFilePath;
int16_t gCubeFileNumber = 0;
std::string gOpenCubeFilePath;
std::string gReadOnlyCubePath;
std::string gReadOnlyCubeFolder;
int16_t gNoCubeOpen = 1;
int32_t gRecordCount = 0;
int16_t gCubeHeaderSampleChoice = 0;

// Until cubes can be opened, a load refuses quietly: the program starts without a cube.
void m007LoadCube(int16_t& status, std::string& /*message*/) {
  gCurrentProcName = "m007LoadCube";
  gErrorOccurred = 0;
  status = 1;
}

void m007CloseCube() {
  gCurrentProcName = "m007CloseCube";
  gCubeFileNumber = 0;
  gOpenCubeFilePath.clear();
  gNoCubeOpen = 1;
}

void m007ProcessTempCube() { gCurrentProcName = "m007ProcessTempCube"; }
