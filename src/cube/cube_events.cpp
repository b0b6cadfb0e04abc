/*
 * Keeps one list of hook rows for the whole program and calls, for each cube event, the matching
 * hook of the rows that set it. A null hook means the row has no part in that event. Rows are
 * added first, at start-up; an event run before that reaches nobody.
 */
#include "cube/cube_events.h"

#include <utility>
#include <vector>

#include "cube/cube_state.h"

namespace {

std::vector<CubeEventHooks>& cubeEventRows() {
  // Built on the first call, so a row can be added from any start-up code, whatever order that
  // runs in.
  static std::vector<CubeEventHooks> rows;
  return rows;
}

// Compares every hook of the struct. A hook added there must be added here too, or two rows
// differing only in it would count as one and the second be dropped.
bool sameCubeEventRow(const CubeEventHooks& a, const CubeEventHooks& b) {
  return a.newCubeDefaults == b.newCubeDefaults && a.copySettings == b.copySettings &&
         a.dimensionSettings == b.dimensionSettings && a.cubeRead == b.cubeRead &&
         a.cubeOpened == b.cubeOpened && a.shownChanged == b.shownChanged &&
         a.othersChangeTakenIn == b.othersChangeTakenIn &&
         a.measureRemoved == b.measureRemoved && a.measuresMoved == b.measuresMoved &&
         a.showsMeasure == b.showsMeasure && a.elementsListed == b.elementsListed;
}

}  // namespace

// Not to be called from inside a hook: push_back may move the rows that a run function is still
// walking.
void addCubeEventHooks(const CubeEventHooks& hooks) {
  for (const CubeEventHooks& row : cubeEventRows())
    if (sameCubeEventRow(row, hooks)) return;
  cubeEventRows().push_back(hooks);
}

void runNewCubeDefaults(CubeRecord& cube) {
  for (const CubeEventHooks& row : cubeEventRows())
    if (row.newCubeDefaults) row.newCubeDefaults(cube);
}

void runCopySettingsHooks(const CubeHeaderRecord& header) {
  for (const CubeEventHooks& row : cubeEventRows())
    if (row.copySettings) row.copySettings(header);
}

void runDimensionSettingsHooks(const CubeRecord& cube) {
  for (const CubeEventHooks& row : cubeEventRows())
    if (row.dimensionSettings) row.dimensionSettings(cube);
}

void runCubeReadHooks(CubeRecord& cube) {
  for (const CubeEventHooks& row : cubeEventRows())
    if (row.cubeRead) row.cubeRead(cube);
}

void runCubeOpenedHooks() {
  for (const CubeEventHooks& row : cubeEventRows())
    if (row.cubeOpened) row.cubeOpened();
}

void runShownChangedHooks() {
  for (const CubeEventHooks& row : cubeEventRows())
    if (row.shownChanged) row.shownChanged();
}

void runOthersChangeTakenInHooks(CubeRecord& cube) {
  for (const CubeEventHooks& row : cubeEventRows())
    if (row.othersChangeTakenIn) row.othersChangeTakenIn(cube);
}

bool followMeasureRemoval(CubeHeaderRecord& header, int16_t removed, int16_t oldCount) {
  bool followed = false;
  for (const CubeEventHooks& row : cubeEventRows()) {
    if (!row.measureRemoved) continue;
    // No early stop: each subsystem renumbers its own blocks, so one row's answer does not stand
    // for another's.
    row.measureRemoved(header, removed, oldCount);
    followed = true;
  }
  return followed;
}

bool followMeasuresMoved(CubeHeaderRecord& header, int16_t from, int16_t by) {
  bool followed = false;
  for (const CubeEventHooks& row : cubeEventRows()) {
    if (!row.measuresMoved) continue;
    row.measuresMoved(header, from, by);
    followed = true;
  }
  return followed;
}

bool headerShowsMeasure(const CubeHeaderRecord& header, int16_t m) {
  for (const CubeEventHooks& row : cubeEventRows())
    if (row.showsMeasure && row.showsMeasure(header, m)) return true;
  return false;
}

void listElementsOf(CubeRecord* file) {
  if (!file) {
    for (const CubeEventHooks& row : cubeEventRows())
      if (row.elementsListed) row.elementsListed(gCube);
    return;
  }
  // The lists read gCube: it is the file's cube for as long as they are filled, this program's
  // cube (moved, not copied: it may hold gigabytes of records) waiting in `file` meanwhile.
  struct Back {
    CubeRecord& file;
    // Swaps back on every way out, an exception from a hook included.
    ~Back() { std::swap(gCube, file); }
  };
  std::swap(gCube, *file);
  // Made only after the swap, so that its destructor undoes a swap that has taken place. From here
  // *file is this program's cube, which the hooks receive as the held one.
  const Back back{*file};
  for (const CubeEventHooks& row : cubeEventRows())
    if (row.elementsListed) row.elementsListed(*file);
}
