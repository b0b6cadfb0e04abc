#pragma once
// The two calls the record loops of the computation code make to show where they are: the step
// in StatusBar1 and " n out of total" in StatusBar2 of the Processing window. Both go through the
// Processing window's panel sink (processing_progress.h); without one (tests, benchmarks) the
// texts go nowhere. The cancel request is gCancelRequested of processing_codes.h.

#include <cstdint>
#include <string>

#include "shell/processing_codes.h"

void showProcessingStatus1(const std::string& text);
// " n out of total", both formatted "##,###,##0", in StatusBar2, then one run of the event loop
// so that Esc can reach gCancelRequested; loops call it every 1000 records, and a window takes
// it at most every reportEvery of its sink (processing_progress.h).
void showProcessingProgress(int32_t done, int32_t total);
