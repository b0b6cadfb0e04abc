/*
 * Storage for the working slide and its number, which starts at 0, no slide.
 */
#include "cube/slide_buffer.h"

SlideRecord gSlideBuffer;
int16_t gCurrentSlide = 0;
