#pragma once
// Taking and showing slides around the SV on screen: which window a slide of the current SV
// keeps, the restart of a slide's SV with the slide's view, and the Slides button's run of W103.
//
// W103 never shows a slide from inside its own handlers. A click on a row notes the pick in
// gSlideToShow and closes the window; m022OpenCubeSlides then shows the slide and opens W103
// again, in a loop, so that picking slides one after another never nests modal windows.

#include <cstdint>

#include "workspaces/slides.h"

class Form;

extern int16_t gSlideToShow;  // the slide W103's list asked for, 0 = none

// The plot window a slide of the current SV keeps: found 1 and the window when it is loaded
// (nullptr when it is not, or not built yet); found 0 for an SV that has no slides.
void m022GetCurrentSVForm(Form*& window, int16_t& found);
// The rectangle a slide keeps of window `windowNumber`: the loaded window's, else the one stored
// in its window slot.
SlideRect slideWindowRect(int windowNumber);
// Shows slide gCurrentSlide: closes the SV on screen, applies the slide, places the plot window
// at the slide's rectangle, starts the slide's SV and records it as the current SV. W103 is
// closed by the caller beforehand and opened again afterwards. gCurrentSlide then names the same
// slide where another program's change taken in on the way moved it, and none where it removed
// it.
void m022ShowSlide();
// The Slides button: opens W103 with no slide current and, as long as a pick in its list asks
// for a slide, shows that slide and opens W103 again at its stored place.
void m022OpenCubeSlides();
