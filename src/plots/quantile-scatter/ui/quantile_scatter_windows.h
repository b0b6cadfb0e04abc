#pragma once
// The Quantile-Scatter Plot SV's windows: W183, W194 and W188 with operations 57 and 48, W188's
// metafile row and the SV's procedures.
void installQuantileScatterWindows();
