#pragma once
// The event loop as the program's code sees it: DoEvents and the Timer control.

#include <QPointer>
#include <functional>
#include <string>

class QObject;
class QTimer;

// Runs the event loop once: pending paints, input and timers, then returns. Long operations
// call it every 1000 records so that the window repaints and Esc arrives.
void DoEvents();

// The Timer control: while Enabled and Interval > 0 it fires OnTimer (the Timer event) every
// Interval milliseconds, through fireEvent. A tick that falls due while the handler is still
// running (the handler called DoEvents) is dropped, so the handler never re-enters itself.
// Give it the form's client() as owner: an unloaded form stops its timers at once.
class Timer {
public:
  explicit Timer(QObject* owner = nullptr);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return m_interval; }
  // Milliseconds; 0 stops the timer. A change restarts the countdown.
  void setInterval(int ms);
  bool Enabled() const { return m_enabled; }
  // Enabling restarts the countdown.
  void setEnabled(bool enabled);

  std::function<void()> OnTimer;  // the Timer event

  std::string Name;
  int Index = -1;
  std::string Tag;

private:
  void restart();
  void tick();

  QPointer<QTimer> m_timer;
  int m_interval = 0;
  bool m_enabled = true;
  bool m_inHandler = false;
};
