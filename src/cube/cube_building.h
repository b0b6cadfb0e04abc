#pragma once
// Building a new cube record from the table the text import read. Nothing here writes the file:
// the caller writes the whole record once gCube is complete.

#include <cstdint>
#include <string>

#include "cube/cube_header_record.h"
#include "cube/imported_table.h"

// Fills gCube completely from the imported table (arrays, element defaults, Universal Subset,
// notes and the whole header with the defaults of every SV) and the working copies of the header
// fields. The defaults of the subsystems above the store come from their rows of the cube events
// (cube/cube_events.h).
void m007BuildCCC(ImportedTable table);
// Sizes and fills the arrays of gCube from the table (called by m007BuildCCC); the per-record
// columns RecordValueNumbers and MeasureValues move into the cube.
void m007BuildCubeFileArrays(ImportedTable& table);
// Turns every date measure into years since its earliest year (called by m007BuildCubeFileArrays).
void m007NormalizeDates(ImportedTable& table);
// Converts one date measure of the cube's measure values, whose dates are the labels of
// `dimension`; the limits go to the table's minimums and maximums.
void m007NormalizeDateMeas(ImportedTable& table, int16_t measure, int16_t dimension,
                           std::string& firstDate, std::string& lastDate);

// The stamps a new cube is built with: yyyymmdd, hhmmss and the raw date mm-dd-yyyy of the notes.
struct CubeStamps {
  std::string date;
  std::string time;
  std::string rawDate;
};
CubeStamps cubeStampsNow();
