#include "cube/cube_saving.h"

#include "cube/cube_file.h"
#include "cube/open_cube.h"
#include "cube/cube_state.h"
#include "records/record_file.h"

void saveCubeHeader() {
  if (!openCubeFile().isOpen()) return;
  if (cubeHeaderLength(gCube.Header) != gCubeHeaderLengthOnDisk) {
    saveWholeCube();
    return;
  }
  rewriteCubeHeader(openCubeFile(), gCube.Header, gCubeHeaderLengthOnDisk);
}

void saveWholeCube() {
  if (!openCubeFile().isOpen()) return;
  writeWholeCube(openCubeFile(), gCube);
  gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
}

void saveMeasureFlags() {
  if (!openCubeFile().isOpen()) return;
  if (cubeHeaderLength(gCube.Header) != gCubeHeaderLengthOnDisk ||
      !rewriteCubeMeasureArrays(openCubeFile(), gCube)) {
    saveWholeCube();
    return;
  }
  rewriteCubeHeader(openCubeFile(), gCube.Header, gCubeHeaderLengthOnDisk);
}
