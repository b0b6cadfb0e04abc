#include "shell/screen_metrics.h"

// The 96-DPI value until the start-up has measured the screen, so that code run before it (and
// tests of pure computation) divides by a sensible number.
float gTwipsPerPixel = 15.0f;
