#pragma once
// Where each plot window draws its plot's header is a block of the open cube's header with one
// owner: the plots and windows read it here, and a header option of an SV manager changes it only
// through setHeaderInside(), which stores the header at once; the caller then lays out and
// redraws its plot.

#include <cstdint>

#include "cube/cube_header_record.h"

// The plot windows that keep a header place, in the order of the block.
enum class HeaderPlace {
  SingleScatter,
  DoubleScatter,
  ScatterMatrix,
  PlotArray,
  QSeparationArray,
  QMeasureArray,
  SingleSunflower,
  DoubleSunflower,
  SunflowerMatrix,
  SubsetArray,
  DimensionArray,
  SeparationArray,
  ZSpace,
  ZSliceArray,
};

const HeaderPlaceBlock& headerPlaces();  // gCube.Header.HeaderPlaces

// As stored: 1 inside, 0 outside. A stored value other than 0 or 1 is returned as it is, since
// some plots test for 1 and others for not 0.
int16_t headerInside(HeaderPlace plot);

// Stores 1 (inside) or 0 (outside) and the header at once.
void setHeaderInside(HeaderPlace plot, bool inside);
