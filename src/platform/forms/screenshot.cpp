/*
 * Renders a widget with QWidget::grab, which paints it and its children into a pixmap without
 * needing it on the screen. The form and main-frame variants only look up their window and pass it
 * on.
 */
#include "platform/forms/screenshot.h"

#include <QPixmap>
#include <QWidget>

#include "platform/forms/form.h"
#include "platform/forms/mdi_frame.h"

QImage grabWidget(QWidget* widget) {
  if (!widget) return {};
  // A window that was never shown has not laid out its children yet.
  widget->ensurePolished();
  return widget->grab().toImage();
}

QImage grabForm(const Form& form) { return grabWidget(form.window()); }

bool saveScreenshot(QWidget* widget, const std::string& pngPath) {
  const QImage image = grabWidget(widget);
  // The null test also covers a null widget, for which grabWidget returns an empty image.
  return !image.isNull() && image.save(QString::fromStdString(pngPath), "PNG");
}

bool saveScreenshot(const Form& form, const std::string& pngPath) {
  return saveScreenshot(form.window(), pngPath);
}

bool saveMainFrameScreenshot(const std::string& pngPath) {
  MdiFrame* frame = MdiFrame::current();
  return frame && saveScreenshot(frame->window(), pngPath);
}
