#pragma once
// Renders a window to a PNG file, for tests and for looking at windows without a display. The
// image holds the window with all its controls; it works under the offscreen platform and for
// hidden windows (a hidden window is rendered at its current size).

#include <QImage>
#include <string>

class Form;
class QWidget;

// The form's outer window: an MDI child with its frame and caption, a top-level window as its
// client area (window frames belong to the window system). For the main frame (an MdiFrame),
// the whole frame with its children.
QImage grabForm(const Form& form);
QImage grabWidget(QWidget* widget);

// Writes the image as PNG; false when the file could not be written.
bool saveScreenshot(const Form& form, const std::string& pngPath);
bool saveScreenshot(QWidget* widget, const std::string& pngPath);
// The main frame with every child window in it; false when there is no frame.
bool saveMainFrameScreenshot(const std::string& pngPath);
