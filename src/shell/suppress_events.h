#pragma once
// While code itself sets control values, gSuppressEvents is 1 and every change and click handler
// returns at once: setting a value from code fires the same events as the user's action would.

#include <cstdint>

extern int16_t gSuppressEvents;

// Sets gSuppressEvents for a scope and restores the previous value on every exit path, so nested
// fills and early returns cannot leave events switched off.
class SuppressEvents {
public:
  SuppressEvents() : m_previous(gSuppressEvents) { gSuppressEvents = 1; }
  ~SuppressEvents() { gSuppressEvents = m_previous; }
  SuppressEvents(const SuppressEvents&) = delete;
  SuppressEvents& operator=(const SuppressEvents&) = delete;

private:
  int16_t m_previous;
};
