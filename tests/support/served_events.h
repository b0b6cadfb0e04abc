#pragma once
// The event loop served until `done` holds, for as long as a loaded machine may take (about 15 s):
// a folder watch and other signals of the system tell of a change through it.

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <functional>
#include <thread>

inline void serveEventsUntil(const std::function<bool()>& done) {
  for (int k = 0; k < 1000 && !done(); ++k) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
