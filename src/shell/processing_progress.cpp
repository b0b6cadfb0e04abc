/*
 * Carries the texts of a long loop to the one installed sink and formats its record counts. The
 * sink and the time of its last report are shared by every loop, so the limit on reports holds
 * across them all and not for each loop separately. When a report is due, the panel text is
 * written first and the event loop runs after it, which lets the panel paint and Esc arrive before
 * gCancelRequested is read.
 */
#include "shell/processing_progress.h"

#include "shell/processing_codes.h"

namespace {
ProcessingPanelSink& sink() {
  static ProcessingPanelSink s;
  return s;
}

// When the installed sink last took a report.
std::chrono::steady_clock::time_point& lastReport() {
  static std::chrono::steady_clock::time_point t;
  return t;
}
}  // namespace

void setProcessingPanelSink(ProcessingPanelSink s) {
  sink() = std::move(s);
  // Forgets when the previous sink last reported, so that this cannot hold back the new sink's
  // first report.
  lastReport() = {};
}
void clearProcessingPanelSink() { sink() = {}; }
bool processingPanelSinkInstalled() { return sink().setPanel || sink().doEvents; }

void m001SetProcessingPanel(int panel, const std::string& caption) {
  if (sink().setPanel) sink().setPanel(panel, caption);
}

void m001SetProcessingTitle(const std::string& title) {
  m001SetProcessingPanel(0, title);
  m001SetProcessingPanel(1, "");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
}

void m001ProcessingDoEvents() {
  if (sink().doEvents) sink().doEvents();
}

std::string processingCountText(int64_t count) {
  // Written here rather than through the general pattern formatter: a long loop asks for it
  // every 1000 records.
  const bool negative = count < 0;
  // Negated as an unsigned number, because the magnitude of the lowest int64_t does not fit in an
  // int64_t.
  uint64_t rest = negative ? 0 - uint64_t(count) : uint64_t(count);
  char buffer[32];
  char* p = buffer + sizeof buffer;
  int digits = 0;
  // Fills the buffer from its end. For 1234567 the digits 7, 6 and 5 go in, then digits is 3 and a
  // comma precedes the 4. Testing at the end gives a count of 0 its one digit.
  do {
    if (digits > 0 && digits % 3 == 0) *--p = ',';
    *--p = char('0' + rest % 10);
    rest /= 10;
    ++digits;
  } while (rest != 0);
  if (negative) *--p = '-';
  return std::string(p, size_t(buffer + sizeof buffer - p));
}

std::string processingProgressText(int64_t position, const std::string& formattedTotal) {
  return " " + processingCountText(position) + " out of " + formattedTotal;
}

ProcessingProgress::ProcessingProgress(int64_t total)
    : m_total(processingCountText(total)) {}

bool processingReportDue() {
  const auto every = sink().reportEvery;
  if (every.count() <= 0) return true;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastReport() < every) return false;
  lastReport() = now;
  return true;
}

bool ProcessingProgress::report(int64_t position) {
  // Starts again from 0, so records that steps() counted beyond 1000 are not carried into the next
  // report.
  m_count = 0;
  if (!processingReportDue()) return gCancelRequested == 1;
  m001SetProcessingPanel(2, processingProgressText(position, m_total));
  m001ProcessingDoEvents();
  return gCancelRequested == 1;
}
