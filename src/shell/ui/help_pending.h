#pragma once
// TEMPORARY: stands in for shell/ui/help_windows.h and the help window W0 until they are merged
// in; the include of this file is switched to that header then, and this file goes. The calls
// keep their final names so that the callers need no change.

#include <cstdint>
#include <string>

namespace help_pending {
inline int16_t lastTopic = -1;         // what the last help request asked for, for tests
inline std::string lastCaption;
}  // namespace help_pending

inline void m001CloseHelpWindow() {}
inline void m001CloseHelpWindow2() {}
inline void m001ResetHelpWindowRect() {}
// W0 at the help rectangle with the caption and topic; nothing is shown yet.
inline void m001ShowHelpWindow(int16_t topic, const std::string& caption) {
  help_pending::lastTopic = topic;
  help_pending::lastCaption = caption;
}
// The separate viewer for modal windows.
inline void m001ShowShellHelp(int16_t topic, const std::string& caption) {
  help_pending::lastTopic = topic;
  help_pending::lastCaption = caption;
}
