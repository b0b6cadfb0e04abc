#pragma once
// The platform's side of the device contexts: text measured from the installed font files, the
// display as a metafile's reference device, and the clipboard that takes metafiles (EMF bytes
// under "image/emf" and "image/x-emf", with a PNG rendering of the same drawing beside them).
// installQtGdiServices() is called once, after the application object exists.

#include <QByteArray>
#include <QImage>
#include <vector>

#include "platform/gdi/core/device_context.h"

namespace gdi {

void installQtGdiServices();

// Measures with the Qt font metrics of the font a LOGFONT names (Liberation for Arial ...).
class QtTextMeasurer : public TextMeasurer {
public:
  SIZE measure(const LOGFONT& font, const std::u16string& text, std::vector<int32_t>* advances) const override;
};

// The reference device: the primary screen in logical pixels, its millimetres taken from the
// logical DPI so that a frame in 0.01 mm and the twips of the plot agree.
DisplayMetrics screenDisplayMetrics();

// The system clipboard.
class QtClipboardSink : public ClipboardSink {
public:
  bool open(int32_t window) override;
  void empty() override;
  bool putEnhancedMetafile(const std::vector<char>& bytes) override;
  void close() override;
};

}  // namespace gdi
