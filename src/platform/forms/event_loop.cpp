/*
 * Runs Qt's event loop on demand, counts nested long operations and drives the repeating timer.
 * All LongOperation objects share one static state: the outermost sets the start time, and the
 * last to end asks the waiting widgets to repaint. Timer wraps a QTimer, and its ticks reach
 * OnTimer through fireEvent.
 */
#include "platform/forms/event_loop.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/core/events.h"

void DoEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {
struct LongOperationState {
  int depth = 0;
  std::chrono::steady_clock::time_point began{};
  std::vector<QPointer<QWidget>> waiting;
};
LongOperationState& longOperation() {
  static LongOperationState state;
  return state;
}
}  // namespace

LongOperation::LongOperation() {
  LongOperationState& s = longOperation();
  if (s.depth++ == 0) s.began = std::chrono::steady_clock::now();
}

LongOperation::~LongOperation() {
  LongOperationState& s = longOperation();
  if (--s.depth > 0) return;
  std::vector<QPointer<QWidget>> waiting;
  // Emptied before the updates, so the next operation starts with no widgets; one deleted
  // meanwhile reads as null and is skipped.
  waiting.swap(s.waiting);
  for (const QPointer<QWidget>& w : waiting)
    if (w) w->update();
}

bool LongOperation::running() { return longOperation().depth > 0; }

std::chrono::steady_clock::time_point longOperationRepaintDue(
    std::chrono::steady_clock::time_point began, std::chrono::steady_clock::time_point lastPaint) {
  // With a start at 0 ms, a last paint at 200 gives max(700, 1000) = 1000, one at 800 gives 1300.
  return std::max(lastPaint + kLongOperationRepaint, began + kLongOperationFirstRepaint);
}

std::chrono::steady_clock::time_point LongOperation::began() { return longOperation().began; }

void LongOperation::updateAtEnd(QWidget* widget) {
  LongOperationState& s = longOperation();
  for (const QPointer<QWidget>& w : s.waiting)
    if (w == widget) return;
  s.waiting.emplace_back(widget);
}

Timer::Timer(QObject* owner) : m_timer(new QTimer(owner)) {
  m_timer->setTimerType(Qt::CoarseTimer);
  QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { tick(); });
}

Timer::~Timer() { delete m_timer.data(); }

void Timer::setInterval(int ms) {
  m_interval = ms < 0 ? 0 : ms;
  restart();
}

void Timer::setEnabled(bool enabled) {
  m_enabled = enabled;
  restart();
}

void Timer::restart() {
  // The owner may have deleted the QTimer first, which leaves this pointer null.
  if (!m_timer) return;
  m_timer->stop();
  if (m_enabled && m_interval > 0) m_timer->start(m_interval);
}

void Timer::tick() {
  if (m_inHandler || !m_enabled) return;
  m_inHandler = true;
  fireEvent(OnTimer);
  m_inHandler = false;
}
