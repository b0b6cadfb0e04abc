/*
 * Holds the changes to the Z-space block of the cube header. A setter edits the block, brings any
 * working slice value along, and ends by saving the header; the 3D display setters also mark the
 * plot stale. Measures exist twice, as the three in use and as the mode's own three, and the
 * choosing and swapping procedures update both. m024SetZMeasures, zSpaceTakeModeZMeasure, the
 * defaults and the renumbering change fields without saving, which leaves the save to their
 * caller.
 */
#include "plots/zspace/zspace_settings.h"

#include <utility>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/measure_renumbering.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "subsets/plot_view_inputs.h"

namespace {
ZSpaceBlock& block() { return gCube.Header.ZSpace; }

// Every Z-space setting is written by this one procedure, last, so that a refused write names it
// (W14) and not a procedure that ran on the way (m024SetZMeasures) or before.
void m024StoreZSpaceSettings() {
  gCurrentProcName = "m024StoreZSpaceSettings";
  saveCubeHeader();
}

// A 3D display change: stored at once, and the plot is set up again at its next redraw.
void storeThreeD() {
  m024StoreZSpaceSettings();
  gThreeDPlotStale = 1;
}

// The mode's own three (Z, X, Y): the local ones, or the cube's running, base and fixed measures
// of the shared choices, which the other scatter SVs read and which their owner changes.
struct ZSpaceTriple {
  int16_t z;
  int16_t x;
  int16_t y;
};

bool localMode() { return block().ZSpaceMeasureMode == 1; }

// Returns a copy, so editing the result changes nothing until it goes through
// changeModeOwnMeasures.
ZSpaceTriple modeOwnMeasures() {
  const ZSpaceBlock& b = block();
  if (localMode()) return {b.ZSpaceLocalZMeasure, b.ZSpaceLocalXMeasure, b.ZSpaceLocalYMeasure};
  const MeasureChoiceBlock& c = measureChoices();
  return {c.RunningMeasure, c.BaseMeasure, c.FixedMeasure};
}

void changeModeOwnMeasures(const ZSpaceTriple& m) {
  if (localMode()) {
    ZSpaceBlock& b = block();
    b.ZSpaceLocalZMeasure = m.z;
    b.ZSpaceLocalXMeasure = m.x;
    b.ZSpaceLocalYMeasure = m.y;
    return;
  }
  // Starts from a copy of the whole block, so that the choices other than these three pass through
  // unchanged.
  MeasureChoiceBlock c = measureChoices();
  c.RunningMeasure = m.z;
  c.BaseMeasure = m.x;
  c.FixedMeasure = m.y;
  changeMeasureChoices(c);
}

ZSpaceTriple measuresInUse() {
  const ZSpaceBlock& b = block();
  return {b.ZMeasure, b.ZSpaceXMeasure, b.ZSpaceYMeasure};
}

void setMeasuresInUse(const ZSpaceTriple& m) {
  ZSpaceBlock& b = block();
  b.ZMeasure = m.z;
  b.ZSpaceXMeasure = m.x;
  b.ZSpaceYMeasure = m.y;
}
}  // namespace

const ZSpaceBlock& zSpaceSettings() { return gCube.Header.ZSpace; }

void m024SetZSpaceDefaults(ZSpaceBlock& z, int16_t M) {
  z.ZSpaceMeasureMode = 0;
  z.ZMeasure = 1;
  // No default goes above M when M is at least 1: Z, X, Y are 1, 1, 1 for M = 1, then 1, 2, 2 for
  // M = 2, and 1, 2, 3 from there on.
  z.ZSpaceXMeasure = M == 1 ? 1 : 2;
  z.ZSpaceYMeasure = M == 1 ? 1 : M == 2 ? 2 : 3;
  z.ZSpaceLocalZMeasure = z.ZMeasure;
  z.ZSpaceLocalXMeasure = z.ZSpaceXMeasure;
  z.ZSpaceLocalYMeasure = z.ZSpaceYMeasure;
  z.ZSliceCount = 4;
  z.CurrentZSlice = 3;
  z.ThreeDSymbolSize = 1;
  z.ThreeDDataColour = 608;
  z.ThreeDBorderColour = 101;
  z.ThreeDShadowColour = 104;
  z.ThreeDBoxSize = 1;
  z.ThreeDCurrentSliceOnly = 0;
  z.ThreeDShadowsXZ = 1;
  z.ThreeDShadowsYZ = 1;
  z.ThreeDShadowsXY = 1;
}

bool threeDCurrentSliceOnly(const ZSpaceBlock& s) { return s.ThreeDCurrentSliceOnly != 0; }
bool threeDCurrentSliceOnly() { return threeDCurrentSliceOnly(zSpaceSettings()); }

void setThreeDCurrentSliceOnly(int16_t sliceOnly) {
  block().ThreeDCurrentSliceOnly = sliceOnly;
  storeThreeD();
}

void setThreeDSymbolSize(int16_t size) {
  block().ThreeDSymbolSize = size;
  storeThreeD();
}

void setThreeDColour(ThreeDColourRole role, int16_t colourCode) {
  ZSpaceBlock& b = block();
  switch (role) {
    case ThreeDColourRole::Data: b.ThreeDDataColour = colourCode; break;
    case ThreeDColourRole::Border: b.ThreeDBorderColour = colourCode; break;
    case ThreeDColourRole::Shadow: b.ThreeDShadowColour = colourCode; break;
  }
  storeThreeD();
}

void setThreeDShadows(ThreeDFace face, int16_t shown) {
  ZSpaceBlock& b = block();
  switch (face) {
    case ThreeDFace::XZ: b.ThreeDShadowsXZ = shown; break;
    case ThreeDFace::YZ: b.ThreeDShadowsYZ = shown; break;
    case ThreeDFace::XY: b.ThreeDShadowsXY = shown; break;
  }
  storeThreeD();
}

// Takes the number as given, without the clamping of setZSliceCount, so the caller must pass a
// slice that exists.
void setCurrentZSlice(int16_t slice) {
  useCurrentZSlice(slice);
  block().CurrentZSlice = slice;
  m024StoreZSpaceSettings();
}

void setZSliceCount(int16_t n) {
  useZSliceCount(n);
  // Keeps the current slice within the new count: going from 8 slices to 4 with slice 7 current
  // makes slice 4 current. The header then takes both values as read back, so it agrees with the
  // working ones.
  if (currentZSliceInUse() < 1) useCurrentZSlice(1);
  if (currentZSliceInUse() > n) useCurrentZSlice(n);
  block().ZSliceCount = zSliceCountInUse();
  block().CurrentZSlice = currentZSliceInUse();
  m024StoreZSpaceSettings();
}

void m024SetZMeasures() {
  gCurrentProcName = "m024SetZMeasures";
  setMeasuresInUse(modeOwnMeasures());
}

void m024StoreZMeasures() {
  m024SetZMeasures();
  m024StoreZSpaceSettings();
}

void zSpaceChooseMode(int16_t mode) {
  // Comes before m024SetZMeasures, which looks up the mode to know whose measures to take.
  block().ZSpaceMeasureMode = mode;
  m024SetZMeasures();
  m024StoreZSpaceSettings();
}

void zSpaceInterchange(ZSpaceSwap swap) {
  ZSpaceBlock& b = block();
  switch (swap) {
    case ZSpaceSwap::XY: std::swap(b.ZSpaceXMeasure, b.ZSpaceYMeasure); break;
    case ZSpaceSwap::ZX: std::swap(b.ZMeasure, b.ZSpaceXMeasure); break;
    case ZSpaceSwap::ZY: std::swap(b.ZMeasure, b.ZSpaceYMeasure); break;
  }
  // All three in use become the mode's own. With Z, X, Y at 1, 2, 3, a ZX swap stores 2, 1, 3; in
  // Based mode that changes the shared choices as well.
  changeModeOwnMeasures(measuresInUse());
  m024StoreZSpaceSettings();
  if (swap != ZSpaceSwap::XY) m036GetSliceArrayData();
}

void zSpaceChooseMeasure(int role, int16_t measure) {
  ZSpaceTriple m = measuresInUse();
  (role == 0 ? m.z : role == 1 ? m.x : m.y) = measure;
  setMeasuresInUse(m);
  // The mode's own three are read separately and only the chosen role is replaced, because they
  // can differ from those in use; copying the whole set across would overwrite the other two
  // roles.
  ZSpaceTriple own = modeOwnMeasures();
  (role == 0 ? own.z : role == 1 ? own.x : own.y) = measure;
  changeModeOwnMeasures(own);
  m024StoreZSpaceSettings();
  // Waits until the new Z measure is in the block and saved; X and Y do not affect the slices.
  if (role == 0) m036GetSliceArrayData();
}

int16_t zSpaceMeasureInUse(int role) {
  const ZSpaceBlock& b = zSpaceSettings();
  return role == 0 ? b.ZMeasure : role == 1 ? b.ZSpaceXMeasure : b.ZSpaceYMeasure;
}

// Only Z is taken over; the X and Y in use stay even if the mode's own have changed.
void zSpaceTakeModeZMeasure() { block().ZMeasure = modeOwnMeasures().z; }

// Follows the local three whatever the mode, so that a later switch to Local still finds the right
// measures. The shared choices lie outside this block and are not touched here.
void renumberZSpaceMeasures(ZSpaceBlock& settings, const MeasureRenumbering& r) {
  for (int16_t* m : {&settings.ZMeasure, &settings.ZSpaceXMeasure, &settings.ZSpaceYMeasure, &settings.ZSpaceLocalZMeasure,
                     &settings.ZSpaceLocalXMeasure, &settings.ZSpaceLocalYMeasure})
    r.follow(*m);
}

// Any choice other than 1 falls back to 0, so 2 or -1 gives 0.
int16_t threeDScaleMode(int16_t chosen) { return chosen == 1 ? int16_t(1) : int16_t(0); }
