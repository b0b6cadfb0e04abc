#pragma once
// The key of the current SV. Kept apart from the SV start and close procedures because several
// windows test it. The plot code below the workspaces tests the kind of view instead
// (subsets/plot_view.h), which setCurrentSV keeps in step with the key.

#include <string>

extern std::string gCurrentSVName;  // key of the current SV ("SelectCube", "CreateCube", ...)

// Makes svKey the current SV: sets gCurrentSVName and the plots' view (gPlotView). Every change of
// the current SV goes through here, so that the two never disagree.
void setCurrentSV(std::string svKey);
