#pragma once
// How a long operation talks to the Processing window: its title, its current step and its
// progress every 1000 records, with one run of the event loop there so that the panels paint
// and Esc arrives. The computation code that loops over records includes no Qt, so the window
// installs a sink while it runs; without one (a computation test) the texts go nowhere.
//
//   m001SetProcessingTitle(" Draw Scatter Plot");
//   ProcessingProgress progress(recordCount);
//   for (int32_t i = 1; i <= recordCount; ++i) {
//     ...
//     if (progress.step(i)) break;  // Esc: stop at this 1000-record point
//   }

#include <cstdint>
#include <functional>
#include <string>

struct ProcessingPanelSink {
  std::function<void(int panel, const std::string& caption)> setPanel;  // StatusBar0..2
  std::function<void()> doEvents;
};
void setProcessingPanelSink(ProcessingPanelSink sink);
void clearProcessingPanelSink();

void m001SetProcessingPanel(int panel, const std::string& caption);
// Panel 0 with the title, panels 1 and 2 emptied, then one run of the event loop.
void m001SetProcessingTitle(const std::string& title);
inline void m001SetProcessingStep(const std::string& step) { m001SetProcessingPanel(1, step); }
void m001ProcessingDoEvents();

// 12345678 -> "12,345,678": the counts of the progress texts.
std::string processingCountText(int64_t count);
// " 1,000 out of 10,000": a blank, the position, " out of ", the total (already formatted).
std::string processingProgressText(int64_t position, const std::string& formattedTotal);

// Counts the records a loop handles and reports every 1000th.
class ProcessingProgress {
public:
  explicit ProcessingProgress(int64_t total);
  // Call once per record with the position reached in the record list. Every 1000 calls it
  // writes the progress text, runs the event loop once and answers true when Esc was pressed.
  // Inline: a drawing loop calls it for each of millions of points, and a call there costs the
  // loop its registers.
  bool step(int64_t position) {
    if (++m_count < 1000) return false;
    return report(position);
  }

private:
  bool report(int64_t position);

  std::string m_total;  // formatted once
  int m_count = 0;
};
