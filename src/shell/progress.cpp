/*
 * Sends a record loop's step and progress to the panel sink, formatting the counts only when a
 * report is due.
 */
#include "shell/progress.h"

#include "shell/processing_progress.h"

void showProcessingStatus1(const std::string& text) { m001SetProcessingPanel(1, text); }

void showProcessingProgress(int32_t done, int32_t total) {
  if (!processingReportDue()) return;
  m001SetProcessingPanel(2, processingProgressText(done, processingCountText(total)));
  m001ProcessingDoEvents();
}
