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
// A key read from a file is turned into its SV where it is read (svOfKey).
void setCurrentSV(SV sv);

// The SV the open cube was last started in is its header's LastSVName (the key, blank-padded),
// owned here: the start of an SV that records it stores the current SV's key at once (a header
// write), and a cube opened at start-up starts that SV again.
void storeCurrentSVAsLastOfCube();
// The SV the open cube's LastSVName names, trimmed; SelectCube when it names none of the
// catalogue's.
SV lastSVOfCube();
