#pragma once
// The slide being shown: its working record, whose notes W74 reads and W128 edits, and its
// place among the cube's slides.

#include <cstdint>

#include "cube/cube_record.h"

extern SlideRecord gSlideBuffer;  // copy of the current slide, notes included
extern int16_t gCurrentSlide;     // its number in CubeRecord.Slides, 0 = none
