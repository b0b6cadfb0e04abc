#pragma once
// A clipboard that cannot be opened, as when another program holds it, for the tests of what the
// metafile export reports then.

#include <cstdint>
#include <vector>

#include "platform/gdi/core/device_context.h"

class FailingClipboard : public gdi::ClipboardSink {
public:
  bool open(int32_t) override { return false; }
  void empty() override {}
  bool putEnhancedMetafile(const std::vector<char>&) override { return false; }
  void close() override {}
};
