#pragma once
// The current SV. Kept apart from the SV start and close procedures because several windows
// test it. The plot code below the workspaces tests the kind of view instead
// (subsets/plot_view.h), which setCurrentSV keeps in step with the SV.

#include <string_view>

#include "shell/sv_catalogue.h"

extern SV gCurrentSV;  // SV::None until start-up sets one

// The key text of the current SV, for the files that store it; empty for SV::None.
std::string_view currentSVKey();

// Makes sv the current SV: sets gCurrentSV and the plots' view (gPlotView). Every change of the
// current SV goes through here, so that the two never disagree.
void setCurrentSV(SV sv);
// The same for a key text: a key that is none of the 26 makes SV::None current, which no SV
// table has a row for. Files' keys are checked where they are read (knownSVKeyOrSelectCube).
void setCurrentSV(std::string_view svKey);

// The SV the open cube was last started in is its header's LastSVName (the key, blank-padded),
// owned here: the start of an SV that records it stores the current SV's key at once (a header
// write), and a cube opened at start-up starts that SV again.
void storeCurrentSVAsLastOfCube();
// The SV the open cube's LastSVName names, trimmed; SelectCube when it names none of the
// catalogue's.
SV lastSVOfCube();
