#pragma once
// The windows of the Separation Array SV join the program: their SV procedures, the redraw and
// marker hider of the SV, operation 41 and W162's metafile row. Start-up calls it once.
void installArraysWindows();
