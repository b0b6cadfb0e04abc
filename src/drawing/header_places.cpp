/*
 * Ties each plot to its own number in the open cube's header block through a single switch.
 * Reading and writing both go through that switch, so they cannot disagree about which field
 * belongs to a plot.
 */
#include "drawing/header_places.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"

namespace {

// Returns a reference, so the setter can assign through it. A new place needs its own case here,
// or it would share the single scatter plot's field.
int16_t& field(HeaderPlaceBlock& b, HeaderPlace plot) {
  switch (plot) {
    case HeaderPlace::SingleScatter: return b.SingleScatterHeaderInside;
    case HeaderPlace::DoubleScatter: return b.DoubleScatterHeaderInside;
    case HeaderPlace::ScatterMatrix: return b.ScatterMatrixHeaderInside;
    case HeaderPlace::PlotArray: return b.PlotArrayHeaderInside;
    case HeaderPlace::QSeparationArray: return b.QSeparationArrayHeaderInside;
    case HeaderPlace::QMeasureArray: return b.QMeasureArrayHeaderInside;
    case HeaderPlace::SingleSunflower: return b.SingleSunflowerHeaderInside;
    case HeaderPlace::DoubleSunflower: return b.DoubleSunflowerHeaderInside;
    case HeaderPlace::SunflowerMatrix: return b.SunflowerMatrixHeaderInside;
    case HeaderPlace::SubsetArray: return b.SubsetArrayHeaderInside;
    case HeaderPlace::DimensionArray: return b.DimensionArrayHeaderInside;
    case HeaderPlace::SeparationArray: return b.SeparationArrayHeaderInside;
    case HeaderPlace::ZSpace: return b.ZSpaceHeaderInside;
    case HeaderPlace::ZSliceArray: return b.ZSliceArrayHeaderInside;
  }
  return b.SingleScatterHeaderInside;  // not reached: every place is listed above
}

}  // namespace

const HeaderPlaceBlock& headerPlaces() { return gCube.Header.HeaderPlaces; }

int16_t headerInside(HeaderPlace plot) { return field(gCube.Header.HeaderPlaces, plot); }

void setHeaderInside(HeaderPlace plot, bool inside) {
  field(gCube.Header.HeaderPlaces, plot) = inside ? 1 : 0;
  // Must follow the assignment, since the save takes no value and works from the cube's state.
  saveCubeHeader();
}
