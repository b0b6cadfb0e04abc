#pragma once
// What an array's drawing asks of its window. The core draws on any target; the window sets these
// when it installs, and an unset call does nothing (a test drawing without a window).

#include <functional>

struct ArrayWindowCalls {
  // The grid enlarged its cells: the window takes the geometry's panel size (plus its frame) and
  // lays out its controls, without its resize handler clearing anything.
  std::function<void()> GrowWindow;
  // The header is outside the picture: show the header picture and draw the header into it.
  std::function<void()> OutsideHeader;
  // Place the marker around the selected cell (hidden when there is none), or hide it.
  std::function<void()> ShowMarker;
  std::function<void()> HideMarker;
};

inline void callArrayWindow(const std::function<void()>& call) {
  if (call) call();
}
