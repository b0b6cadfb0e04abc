#pragma once
// A clipboard export of a sunflower window drawn at half as wide again as its picture (so that
// the export's geometry differs from the screen's), the bytes caught in memory instead of the
// platform's clipboard.

#include <cstdint>
#include <vector>

#include "../support/memory_clipboard.h"
#include "drawing/metafile_export.h"
#include "platform/gdi/core/device_context.h"

// The bytes window `windowNumber` placed on the clipboard; gMetafileExportFailure says why none.
inline std::vector<char> exportSunflowerToClipboard(int16_t windowNumber, float pictureWidth, float pictureHeight) {
  MemoryClipboard clipboard;
  gdi::setClipboardSink(&clipboard);
  m019SetMetafileSource(windowNumber, pictureWidth, pictureHeight);
  gMetafileBaseWidth = 1.5f * pictureWidth;
  m019ComputeMetafileSize();
  m019MetafileToClipboard(windowNumber);
  gdi::setClipboardSink(nullptr);  // the window tests run without the platform's services
  return clipboard.placed;
}
