#pragma once
// Building a new cube record from the arrays of the text import. Nothing here writes the file:
// the caller writes the whole record once gCube is complete.

#include <cstdint>
#include <string>

#include "cube/cube_header_record.h"

// The sunflower settings of a new cube's header (the sunflower plots' own defaults among them).
void setSunflowerHeaderDefaults(CubeHeaderRecord& header);

// Fills gCube completely (arrays, element defaults, Universal Subset, notes and the whole header
// with the defaults of every SV) and the working copies of the header fields.
void m007BuildCCC();
// Sizes and fills the arrays of gCube from the import arrays (called by m007BuildCCC). The
// per-record arrays gImportRecordValueNumbers and gImportMeasureValues move into the cube and
// are left empty.
void m007BuildCubeFileArrays();
// Turns every date measure into years since its earliest year (called by m007BuildCubeFileArrays).
void m007NormalizeDates();
// Converts one date measure of the cube's measure values, whose dates are the labels of
// `dimension`; the limits go to the import's minimums and maximums.
void m007NormalizeDateMeas(int16_t measure, int16_t dimension, std::string& firstDate,
                           std::string& lastDate);

// The stamps a new cube is built with: yyyymmdd, hhmmss and the raw date mm-dd-yyyy of the notes.
struct CubeStamps {
  std::string date;
  std::string time;
  std::string rawDate;
};
CubeStamps cubeStampsNow();
