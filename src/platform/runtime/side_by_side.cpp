#include "platform/runtime/side_by_side.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

size_t processorsAtHand() {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return size_t(count);
  }
#endif
  const unsigned count = std::thread::hardware_concurrency();
  return count > 0 ? size_t(count) : 1;
}

namespace {

// Threads started once and kept: a large file is read in many batches, and a thread started
// for each would cost more than a small batch's work. Each takes the next part not taken yet.
class Helpers {
public:
  ~Helpers() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_closing = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
  }

  // Runs parts 1 … count - 1 on the helpers while the caller runs part 0, then waits for all.
  void run(size_t count, const std::function<void(size_t)>& part, std::vector<std::exception_ptr>& failures) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      startUpTo(count - 1);
      m_part = &part;
      m_failures = &failures;
      m_next = 1;
      m_count = m_threads.empty() ? 1 : count;
      m_running = 0;
      ++m_round;
    }
    m_wake.notify_all();
    runOne(0, part, failures);
    // Without helpers (none could be started) the caller runs every part itself.
    if (m_threads.empty()) {
      for (size_t k = 1; k < count; ++k) runOne(k, part, failures);
      return;
    }
    for (;;) {
      size_t k = 0;
      {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_next >= m_count) {
          m_done.wait(lock, [&] { return m_running == 0; });
          m_part = nullptr;
          return;
        }
        k = m_next++;
      }
      runOne(k, part, failures);
    }
  }

private:
  static void runOne(size_t k, const std::function<void(size_t)>& part, std::vector<std::exception_ptr>& failures) {
    try {
      part(k);
    } catch (...) {
      failures[k] = std::current_exception();
    }
  }

  void startUpTo(size_t wanted) {
    while (m_threads.size() < wanted) {
      try {
        m_threads.emplace_back([this] { work(); });
      } catch (...) {
        return;  // no more threads to be had: the parts are shared among those there are
      }
    }
  }

  void work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    uint64_t seen = 0;
    for (;;) {
      m_wake.wait(lock, [&] { return m_closing || (m_round != seen && m_part && m_next < m_count); });
      if (m_closing) return;
      while (m_part && m_next < m_count) {
        const size_t k = m_next++;
        const std::function<void(size_t)>* part = m_part;
        std::vector<std::exception_ptr>* failures = m_failures;
        ++m_running;
        lock.unlock();
        runOne(k, *part, *failures);
        lock.lock();
        if (--m_running == 0 && m_next >= m_count) m_done.notify_all();
      }
      seen = m_round;
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_done;
  std::vector<std::thread> m_threads;
  const std::function<void(size_t)>* m_part = nullptr;
  std::vector<std::exception_ptr>* m_failures = nullptr;
  size_t m_next = 0;
  size_t m_count = 0;
  size_t m_running = 0;
  uint64_t m_round = 0;
  bool m_closing = false;
};

}  // namespace

void runSideBySide(size_t count, const std::function<void(size_t part)>& part) {
  if (count == 0) return;
  std::vector<std::exception_ptr> failures(count);
  if (count == 1) {
    try {
      part(0);
    } catch (...) {
      failures[0] = std::current_exception();
    }
  } else {
    static Helpers helpers;
    helpers.run(count, part, failures);
  }
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}
