#pragma once
// What a long loop tells the Processing window, without knowing the window: two status texts
// and the cancel request. The Processing window installs the hooks while it runs an operation;
// with no hook installed (tests, benchmarks) the texts go nowhere.

#include <cstdint>
#include <string>

extern int16_t gCancelRequested;  // 1 once Esc was pressed in the Processing window

// StatusBar1 and StatusBar2 of the Processing window. The StatusBar2 hook also processes the
// pending events, so that Esc can reach gCancelRequested between two calls.
using ProcessingTextHook = void (*)(const std::string& text);
extern ProcessingTextHook gProcessingStatus1Hook;
extern ProcessingTextHook gProcessingStatus2Hook;

void showProcessingStatus1(const std::string& text);
// " n out of total", both formatted "##,###,##0", in StatusBar2; loops call it every 1000 records.
void showProcessingProgress(int32_t done, int32_t total);
