#pragma once
// The screen as the plots measure it.

// The screen's horizontal twips per pixel (15 at 96 DPI). The start-up reads it once from the
// screen and it never changes after; it is the unit of every pixel-sized length of the plots
// and the factor between twips and the pixels of a metafile, on both axes.
extern float gTwipsPerPixel;
