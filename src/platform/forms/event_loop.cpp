#include "platform/forms/event_loop.h"

#include <QCoreApplication>
#include <QTimer>

#include "platform/core/events.h"

void DoEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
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
