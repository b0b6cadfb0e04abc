/*
 * Keeps the Z, X and Y measures in step between the working globals, the header's fields for the
 * measures in use and the three that belong to the current mode. modeMeasures finds the mode's own
 * set; m024SetZMeasures copies it into use, while storeInUse and storeModePair carry the working
 * values back out.
 */
#include "plots/zspace/zspace_measures.h"

#include <utility>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "subsets/plot_view_inputs.h"

namespace {
// The mode's own three (running, base, fixed or the local ones) and their header fields.
struct ZSpaceModeMeasures {
  int16_t* z;
  int16_t* x;
  int16_t* y;
  int16_t* headerZ;
  int16_t* headerX;
  int16_t* headerY;
};

// The pointers lead straight to the live fields and are picked by the mode at the time of the
// call, so fetch them again after the mode changes.
ZSpaceModeMeasures modeMeasures() {
  CubeHeaderRecord& h = gCube.Header;
  if (gZSpaceMeasureMode == 1)
    return {&gZSpaceLocalZMeasure, &gZSpaceLocalXMeasure, &gZSpaceLocalYMeasure,
            &h.ZSpaceLocalZMeasure, &h.ZSpaceLocalXMeasure, &h.ZSpaceLocalYMeasure};
  // Based mode's own three are the shared choices, stored only in the header.
  MeasureChoiceBlock& c = h.Choices;
  // Working and header pointers coincide here, so the paired assignments elsewhere just write the
  // same field twice.
  return {&c.RunningMeasure, &c.BaseMeasure, &c.FixedMeasure, &c.RunningMeasure, &c.BaseMeasure, &c.FixedMeasure};
}

void storeInUse() {
  CubeHeaderRecord& h = gCube.Header;
  h.ZMeasure = gZMeasure;
  h.ZSpaceXMeasure = gZSpaceXMeasure;
  h.ZSpaceYMeasure = gZSpaceYMeasure;
}

void storeModePair() {
  const ZSpaceModeMeasures m = modeMeasures();
  *m.z = *m.headerZ = gZMeasure;
  *m.x = *m.headerX = gZSpaceXMeasure;
  *m.y = *m.headerY = gZSpaceYMeasure;
}
}  // namespace

void m024SetZMeasures() {
  gCurrentProcName = "m024SetZMeasures";
  const ZSpaceModeMeasures m = modeMeasures();
  gZMeasure = *m.z;
  gZSpaceXMeasure = *m.x;
  gZSpaceYMeasure = *m.y;
  storeInUse();
}

void zSpaceChooseMode(int16_t mode) {
  // The mode has to be set first, since modeMeasures reads it to decide whose three come into use.
  gZSpaceMeasureMode = mode;
  gCube.Header.ZSpaceMeasureMode = mode;
  m024SetZMeasures();
  // Based mode names the cube's own three; their header fields follow the working copies.
  storeModePair();
}

void zSpaceInterchange(ZSpaceSwap swap) {
  switch (swap) {
    case ZSpaceSwap::XY: std::swap(gZSpaceXMeasure, gZSpaceYMeasure); break;
    case ZSpaceSwap::ZX: std::swap(gZMeasure, gZSpaceXMeasure); break;
    case ZSpaceSwap::ZY: std::swap(gZMeasure, gZSpaceYMeasure); break;
  }
  storeInUse();
  storeModePair();
  // Runs last, when the globals and header already name the new Z measure; swapping X and Y leaves
  // Z alone and needs no reload.
  if (swap != ZSpaceSwap::XY) m036GetSliceArrayData();
}

void zSpaceChooseMeasure(int role, int16_t measure) {
  const ZSpaceModeMeasures m = modeMeasures();
  switch (role) {
    case 0:
      gZMeasure = *m.z = *m.headerZ = measure;
      break;
    case 1:
      gZSpaceXMeasure = *m.x = *m.headerX = measure;
      break;
    default:
      gZSpaceYMeasure = *m.y = *m.headerY = measure;
      break;
  }
  storeInUse();
  if (role == 0) m036GetSliceArrayData();
}

int16_t zSpaceMeasureInUse(int role) {
  return role == 0 ? gZMeasure : role == 1 ? gZSpaceXMeasure : gZSpaceYMeasure;
}
