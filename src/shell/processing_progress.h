#pragma once
// How a long operation talks to the Processing window: its title, its current step and its
// progress every 1000 records, with one run of the event loop there so that the panels paint
// and Esc arrives. A window takes those reports at most every reportEvery: a loop over ten
// million records reaches a thousand-record point ten thousand times a pass, far more often
// than a window can show, and each run of the event loop costs the loop what it was doing; the
// points in between only test Esc. The computation code that loops over records includes no Qt, so the window
// installs a sink while it runs; without one (a computation test) the texts go nowhere.
//
//   m001SetProcessingTitle(" Draw Scatter Plot");
//   ProcessingProgress progress(recordCount);
//   for (int32_t i = 1; i <= recordCount; ++i) {
//     ...
//     if (progress.step(i)) break;  // Esc: stop at this 1000-record point
//   }

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

struct ProcessingPanelSink {
  std::function<void(int panel, const std::string& caption)> setPanel;  // StatusBar0..2
  std::function<void()> doEvents;
  std::chrono::milliseconds reportEvery{0};  // 0: every thousand-record point
};
// How often the windows take a loop's progress: fifty times a second.
inline constexpr std::chrono::milliseconds kWindowProgressInterval{20};
void setProcessingPanelSink(ProcessingPanelSink sink);
void clearProcessingPanelSink();
// Whether a window takes the panels' texts now: an operation runs that shows its progress.
bool processingPanelSinkInstalled();

void m001SetProcessingPanel(int panel, const std::string& caption);
// Panel 0 with the title, panels 1 and 2 emptied, then one run of the event loop.
void m001SetProcessingTitle(const std::string& title);
inline void m001SetProcessingStep(const std::string& step) { m001SetProcessingPanel(1, step); }
void m001ProcessingDoEvents();

// Whether a thousand-record point reports to the installed window now (not within its
// reportEvery of the last report); notes the time when it does.
bool processingReportDue();

// 12345678 -> "12,345,678": the counts of the progress texts.
std::string processingCountText(int64_t count);
// " 1,000 out of 10,000": a blank, the position, " out of ", the total (already formatted).
std::string processingProgressText(int64_t position, const std::string& formattedTotal);

// Counts the records a loop handles and reports every 1000th.
class ProcessingProgress {
public:
  explicit ProcessingProgress(int64_t total);
  // Call once per record with the position reached in the record list. Every 1000 calls it
  // writes the progress text and runs the event loop once (unless the window had a report
  // within its reportEvery) and answers true when Esc was pressed.
  // Inline: a drawing loop calls it for each of millions of points, and a call there costs the
  // loop its registers.
  bool step(int64_t position) {
    if (++m_count < 1000) return false;
    return report(position);
  }

  // As `count` calls of step, the last with `position`: a loop that handles its records in runs
  // of 1000 reports where one calling step per record would.
  bool steps(int count, int64_t position) {
    m_count += count;
    if (m_count < 1000) return false;
    return report(position);
  }

private:
  bool report(int64_t position);

  std::string m_total;  // formatted once
  int m_count = 0;
};
