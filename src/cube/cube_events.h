#pragma once
// What the subsystems above the cube store do when its cube changes. The store knows none of
// them: each subsystem adds its row from its install routine at start-up, and the store runs the
// rows in the order they were added. A subsystem that keeps settings in the cube header or in
// per-dimension records adds a row here instead of being called by name from the store; one that
// keeps a drawing or a result for a window, shown or not, adds one to hear when it is out of date.

#include "cube/cube_header_record.h"
#include "cube/cube_record.h"

struct CubeEventHooks {
  // A new cube is being built (m007BuildCCC): the subsystem's defaults into the header and the
  // element records of `cube`, and its working copies. Runs after the store's own defaults, with
  // the header's counts already those of `cube`.
  void (*newCubeDefaults)(CubeRecord& cube) = nullptr;
  // The working copies of the header's fields (m007CopyCubeSettings): after a cube is read,
  // converted or built, and when a failed conversion gives the open cube its own back.
  void (*copySettings)(const CubeHeaderRecord& header) = nullptr;
  // The working copies of the per-dimension records (m007GetSeparationSettings), of the
  // separation dimension and its kin; a cube without dimensions has none.
  void (*dimensionSettings)(const CubeRecord& cube) = nullptr;
  // A cube file was read whole and became the open cube (after copySettings and
  // dimensionSettings have run).
  void (*cubeRead)(CubeRecord& cube) = nullptr;
  // A cube file became the open cube, read or converted: what must be rebuilt or reset.
  void (*cubeOpened)() = nullptr;
  // What every window draws from changed other than through a setting of its own: a new active
  // subset (chosen in any SV, or by a slide), or the cube taken from its file (another program's
  // change, another cube put in the file's place). A drawing or result kept for a window is
  // marked out of date, so that the window, open or opened later in any SV, draws from what is
  // now held. The windows on screen are then drawn again by the SV's own steps: the redraw of a
  // new active subset, or the windows made again from a cube taken from its file.
  void (*shownChanged)() = nullptr;
  // This program's change stored on top of another program's, which the store took in without a
  // change of the layout (what the settings are handed out anew for): a working copy that its
  // windows store whole with each change is filled from `cube` again, so that its next store does
  // not write the values read before back over the other's change. A copy that a window edits
  // before it stores it keeps its edits.
  void (*othersChangeTakenIn)(CubeRecord& cube) = nullptr;
  // A measure's removal (`removed`, of `oldCount` measures): the measure numbers that the
  // subsystem's blocks of a header hold (the open cube's, or a slide's copy) follow it, as the
  // removal renumbers them.
  void (*measureRemoved)(CubeHeaderRecord& header, int16_t removed, int16_t oldCount) = nullptr;
  // Measures put in before measure `from` (`by` of them: another program's new measures taken in
  // before this program's own new ones): the measure numbers from `from` on that the subsystem's
  // blocks of a header hold move `by` on.
  void (*measuresMoved)(CubeHeaderRecord& header, int16_t from, int16_t by) = nullptr;
  // Whether the subsystem's blocks of a header show measure `m`: a slide that does goes with the
  // measure's removal.
  bool (*showsMeasure)(const CubeHeaderRecord& header, int16_t m) = nullptr;
  // A window that lists elements of the cube (subsets, slides, measures) fills its list from gCube
  // again, nothing else: while a store's question about another program's change waits for the
  // user, gCube is for this call the file's cube, so that the user answers reading what the file
  // holds, and `held` is this program's (the element it works on marked where the file holds it
  // too); after a Yes both are this program's.
  void (*elementsListed)(const CubeRecord& held) = nullptr;
};

// Adds a row; a row whose hooks are all already registered in one row is not added again, so
// that an install routine may run more than once.
void addCubeEventHooks(const CubeEventHooks& hooks);

// The store's side: each runs one column of every row, in the order the rows were added.
void runNewCubeDefaults(CubeRecord& cube);
void runCopySettingsHooks(const CubeHeaderRecord& header);
void runDimensionSettingsHooks(const CubeRecord& cube);
void runCubeReadHooks(CubeRecord& cube);
void runCubeOpenedHooks();
void runShownChangedHooks();
void runOthersChangeTakenInHooks(CubeRecord& cube);
// A header renumbered as a removal of measure `removed` renumbers it; false where no subsystem
// tells how (the header is then as it was).
bool followMeasureRemoval(CubeHeaderRecord& header, int16_t removed, int16_t oldCount);
// A header renumbered as measures put in before measure `from` renumber it; false where no
// subsystem tells how (the header is then as it was).
bool followMeasuresMoved(CubeHeaderRecord& header, int16_t from, int16_t by);
// Whether any subsystem's blocks of `header` show measure `m`.
bool headerShowsMeasure(const CubeHeaderRecord& header, int16_t m);
// The lists of the windows filled from `file` (the file's cube while a store's question waits),
// gCube being this program's cube again afterwards, also where a list fails; from gCube where
// `file` is none.
void listElementsOf(CubeRecord* file);
