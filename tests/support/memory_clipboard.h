#pragma once
// A clipboard in memory for the tests: it keeps the last metafile placed on it, and refuses to
// open when `opens` is false (the clipboard held by another program).

#include <cstdint>
#include <vector>

#include "platform/gdi/core/device_context.h"

class MemoryClipboard : public gdi::ClipboardSink {
public:
  bool opens = true;
  std::vector<char> placed;
  bool open(int32_t) override { return opens; }
  void empty() override { placed.clear(); }
  bool putEnhancedMetafile(const std::vector<char>& bytes) override {
    placed = bytes;
    return true;
  }
  void close() override {}
};
