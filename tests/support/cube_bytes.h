// A cube record as the bytes of its file, for tests that look at the stored layout.
#pragma once
#include <cstdint>
#include <vector>

#include "cube/cube_file.h"

inline std::vector<uint8_t> cubeBytes(const CubeRecord& cube) {
  RecordWriter w;
  writeCubeRecord(w, cube);
  return w.takeBytes();
}
