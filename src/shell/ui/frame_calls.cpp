/*
 * Forwards each request to a function pointer in one file-local table, so callers need not know
 * the window that does the work. Every forwarder tests its own pointer first, so a partly filled
 * table is allowed.
 */
#include "shell/ui/frame_calls.h"

namespace {
// The members' nullptr defaults are constants, so the table is already empty before any start-up
// code runs.
FrameCalls gInstalledFrameCalls;
}  // namespace

// Copies the whole struct and merges nothing: a table with only showMainMessage set takes the
// other ten calls away.
void setFrameCalls(const FrameCalls& calls) { gInstalledFrameCalls = calls; }

void showLockPanel(bool visible) {
  if (gInstalledFrameCalls.showLockPanel) gInstalledFrameCalls.showLockPanel(visible);
}

void showEscapeNotices(bool visible) {
  if (gInstalledFrameCalls.showEscapeNotices) gInstalledFrameCalls.showEscapeNotices(visible);
}

void m006ShowCurrentCube() {
  if (gInstalledFrameCalls.showCurrentCube) gInstalledFrameCalls.showCurrentCube();
}

void m001SelectSVInList() {
  if (gInstalledFrameCalls.selectSVInList) gInstalledFrameCalls.selectSVInList();
}

void m001RefreshSamplingOptions() {
  if (gInstalledFrameCalls.refreshSamplingOptions) gInstalledFrameCalls.refreshSamplingOptions();
}

void setSampleButtonEnabled(bool enabled) {
  if (gInstalledFrameCalls.setSampleButtonEnabled) gInstalledFrameCalls.setSampleButtonEnabled(enabled);
}

void setSampleButtonCaption(const std::string& text) {
  if (gInstalledFrameCalls.setSampleButtonCaption) gInstalledFrameCalls.setSampleButtonCaption(text);
}

void setSubsetButtonEnabled(bool enabled) {
  if (gInstalledFrameCalls.setSubsetButtonEnabled) gInstalledFrameCalls.setSubsetButtonEnabled(enabled);
}

void setSubsetButtonColour(int32_t colour) {
  if (gInstalledFrameCalls.setSubsetButtonColour) gInstalledFrameCalls.setSubsetButtonColour(colour);
}

void showMainMessage(const std::string& text) {
  if (gInstalledFrameCalls.showMainMessage) gInstalledFrameCalls.showMainMessage(text);
}

// Goes through the member showStoreNotice, whose name differs from this function's.
void showMainNoticeOfTheFile(const std::string& text) {
  if (gInstalledFrameCalls.showStoreNotice) gInstalledFrameCalls.showStoreNotice(text);
}
