/*
 * Holds which SV is current and converts between it and the key text kept in the cube header.
 */
#include "workspaces/current_sv.h"

#include <span>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "shell/control_file.h"
#include "shell/control_record.h"
#include "subsets/plot_view.h"
#include "workspaces/sv_tables.h"

SV gCurrentSV = SV::None;

std::string_view currentSVKey() { return svKeyText(gCurrentSV); }

void setCurrentSV(SV sv) {
  gPlotView = plotViewOfSV(sv);
  gCurrentSV = sv;
}

void storeCurrentSVAsLastOfCube() {
  // Only the header is saved, and an SV of None is stored as a blank key, which lastSVOfCube reads
  // as SelectCube.
  gCube.Header.LastSVName = fixedLengthText(currentSVKey(), kLastSVNameLength);
  saveCubeHeader();
}

SV lastSVOfCube() {
  return svOfKey(knownSVKeyOrSelectCube(gCube.Header.LastSVName,
                                        std::span<const std::string>(gSVKeys.data(), size_t(gSVCount))));
}
