#include "shell/processing_progress.h"

#include "platform/runtime/format.h"
#include "shell/processing_codes.h"

namespace {
ProcessingPanelSink& sink() {
  static ProcessingPanelSink s;
  return s;
}
constexpr const char* kCountPattern = "##,###,##0";
}  // namespace

void setProcessingPanelSink(ProcessingPanelSink s) { sink() = std::move(s); }
void clearProcessingPanelSink() { sink() = {}; }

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

std::string processingProgressText(int64_t position, const std::string& formattedTotal) {
  return " " + vbFormat(static_cast<double>(position), kCountPattern) + " out of " + formattedTotal;
}

ProcessingProgress::ProcessingProgress(int64_t total)
    : m_total(vbFormat(static_cast<double>(total), kCountPattern)) {}

bool ProcessingProgress::step(int64_t position) {
  if (++m_count < 1000) return false;
  m_count = 0;
  m001SetProcessingPanel(2, processingProgressText(position, m_total));
  m001ProcessingDoEvents();
  return gCancelRequested == 1;
}
