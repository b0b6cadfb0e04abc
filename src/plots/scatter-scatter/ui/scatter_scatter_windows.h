#pragma once
// The Scatter-Scatter Plot SV's windows: W191 and W193 with operation 55 and the SV's redraw.
void installScatterScatterWindows();
