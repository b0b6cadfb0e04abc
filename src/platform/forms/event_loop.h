#pragma once
// The event loop as the program's code sees it: DoEvents and the Timer control.

#include <QPointer>
#include <chrono>
#include <functional>
#include <string>

class QObject;
class QTimer;
class QWidget;

// Runs the event loop once: pending paints, input and timers, then returns. Long operations
// call it every 1000 records so that the window repaints and Esc arrives.
void DoEvents();

// While a long operation runs (the Processing window holds one for its operation), the event
// loop runs a thousand times a second, but a picture being drawn is repainted only every
// kLongOperationRepaint: each repaint of a large picture costs more than the records drawn in
// between, and a picture painted at every step shows the user nothing more. A drawing that ends
// within kLongOperationFirstRepaint is not shown part-drawn at all: a half-drawn picture that
// stands for a fraction of a second tells the user nothing and costs a repaint, so the user
// sees the finished picture at once and the progress only of the drawings that take longer.
// The pictures that waited are repainted when the outermost operation ends.
class LongOperation {
public:
  LongOperation();
  ~LongOperation();
  LongOperation(const LongOperation&) = delete;
  LongOperation& operator=(const LongOperation&) = delete;

  static bool running();
  // When the outermost running operation began.
  static std::chrono::steady_clock::time_point began();
  // `widget` is updated when the outermost operation ends (once, however often it is asked).
  static void updateAtEnd(QWidget* widget);
};
constexpr std::chrono::milliseconds kLongOperationRepaint{500};
constexpr std::chrono::milliseconds kLongOperationFirstRepaint{1000};
// When a picture changed during the operation that began at `began`, and painted last at
// `lastPaint`, is next repainted.
std::chrono::steady_clock::time_point longOperationRepaintDue(
    std::chrono::steady_clock::time_point began, std::chrono::steady_clock::time_point lastPaint);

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
