#pragma once
// The Double Sunflower Plot and Sunflower Plot Matrix SVs' windows join the program: their
// Processing operations, metafile rows, SV procedures and redraws (once, at start-up).
void installSunflowerSVWindows();
