#pragma once
// The picture box: a control that keeps a persistent image which its drawing methods write and
// its widget paints. What is drawn stays until Cls; a resize keeps the drawing where it still
// fits. Coordinates are twips from the top-left corner of the inner (client) area, colours are
// Windows colour values, and -1 as a colour argument means ForeColor.
//
// Outside drawing (the device contexts) paints on image() with its own QPainter between method
// calls and then calls imageChanged(); the picture never keeps a painter open on its image.
//
// A picture box is also a container: other controls (a picture moved to scroll, buttons, shapes)
// take widget() as their container and sit above the drawing.
//
// It is the on-screen drawing target of the plots: the drawing primitives call its own methods,
// and hDC() gives a device context on the same persistent image, with the box's fore colour as
// text colour and the box's font selected.

#include <QImage>
#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/colour.h"
#include "platform/core/control.h"
#include "platform/core/fonts.h"
#include "platform/gdi/core/drawing_target.h"
#include "platform/picture/point_stamp.h"

class QPainter;

namespace gdi {
class ImageDeviceContext;
}

class PictureBox : public Control, public PictureTarget {
public:
  explicit PictureBox(QWidget* container = nullptr);
  ~PictureBox() override;

  // The picture box whose widget this is, or nullptr: how a shape finds the drawing beneath it.
  static PictureBox* fromWidget(const QWidget* widget);

  // Box flags of Line.
  enum class Box { None, B, BF };

  // Drawing methods, original semantics.
  void Cls() override;
  // A line includes its first pixel and leaves out its last. A box B (inclusive corners) has its
  // outline in the colour and its interior painted with FillColor in FillStyle; BF is filled with
  // the colour. CurrentX/Y end at (x2, y2).
  void Line(float x1, float y1, float x2, float y2, int32_t colour, Box box);
  void Line(float x1, float y1, float x2, float y2, int32_t colour = -1) override {
    Line(x1, y1, x2, y2, colour, Box::None);
  }
  void LineBox(float x1, float y1, float x2, float y2, int32_t colour) override {
    Line(x1, y1, x2, y2, colour, Box::B);
  }
  // "Line -(x2, y2)": from the current position.
  void LineTo(float x2, float y2, int32_t colour = -1, Box box = Box::None);
  // Radius in twips along the wider axis; aspect = height / width. Start and end angles in
  // radians; both 0 draw the whole ellipse, a negative angle draws a radius line to the centre
  // (a pie). The interior is painted with FillColor in FillStyle. CurrentX/Y end at the centre.
  void Circle(float x, float y, float radius, int32_t colour, double start, double end = 0,
              double aspect = 1.0);
  void Circle(float x, float y, float radius, int32_t colour = -1) override {
    Circle(x, y, radius, colour, 0.0);
  }
  void PSet(float x, float y, int32_t colour = -1) override;
  // Pixel for pixel what the circle-by-circle default paints, with the symbol worked out once
  // (see PointStamp). Wide or broken pens, hatches, and a symbol of several circles under a
  // draw mode other than copy pen take the default path.
  void DrawPoints(std::span<const TwipsPoint> points, std::span<const PointCircle> symbol) override;
  PointPainting PointsPainted(std::span<const PointCircle> symbol) const override;
  double PixelTwipsX() const override { return tppX(); }
  double PixelTwipsY() const override { return tppY(); }
  // Text with its top-left corner at CurrentX/CurrentY in ForeColor; then CurrentX returns to 0
  // and CurrentY moves down one line per printed line.
  void Print(const std::string& text);
  // Print ending in ";": CurrentX moves to the end of the text, CurrentY stays.
  void PrintNoNewline(const std::string& text);
  // Measured as the device context measures (character widths added up, no kerning), so that
  // a text measures the same on the box and in a metafile.
  float TextWidth(const std::string& text) const override;   // twips, the widest line
  float TextHeight(const std::string& text) const override;  // twips, one line height per line
  // The colour at a point, -1 outside the picture.
  int32_t Point(float x, float y) const;
  // Paints the picture now.
  void Refresh();

  // Properties.
  int32_t BackColor() const { return m_backColor; }
  void setBackColor(int32_t colour);  // clears the picture, as the original did
  int32_t ForeColor() const override { return m_foreColor; }
  void setForeColor(int32_t colour) override;  // also the device context's text colour
  int32_t FillColor() const override { return m_fillColor; }
  void setFillColor(int32_t colour) override { m_fillColor = colour; }
  int16_t FillStyle() const override { return m_fillStyle; }  // 0 solid, 1 transparent, 2..7 hatches
  void setFillStyle(int16_t style) override { m_fillStyle = style; }
  int16_t DrawWidth() const override { return m_drawWidth; }  // pixels
  void setDrawWidth(int16_t width) override { m_drawWidth = width < 1 ? int16_t(1) : width; }
  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid. The broken
  // styles apply to one-pixel lines only; wider lines are solid.
  int DrawStyle() const { return m_drawStyle; }
  void setDrawStyle(int style) { m_drawStyle = style; }
  int DrawMode() const { return m_drawMode; }  // 13 copy pen, 6 invert, 7 xor pen, 1..16
  void setDrawMode(int mode) { m_drawMode = (mode >= 1 && mode <= 16) ? mode : 13; }

  const FontSpec& Font() const { return m_font; }
  void setFont(const FontSpec& font);
  std::string FontName() const override { return m_font.Name.toStdString(); }
  void setFontName(const std::string& name) override;
  float FontSize() const override { return static_cast<float>(m_font.Size); }
  void setFontSize(float points) override;
  bool FontBold() const override { return m_font.Bold; }
  void setFontBold(bool bold) override;
  bool FontItalic() const { return m_font.Italic; }
  void setFontItalic(bool italic);
  bool FontUnderline() const { return m_font.Underline; }
  void setFontUnderline(bool underline);
  // The font text is drawn and measured in: the FontSpec's face at a whole pixel height, as the
  // original's fonts were (8.4 points at 96 DPI is 11 pixels).
  QFont qfont() const { return m_qfont; }

  float CurrentX() const { return m_currentX; }
  void setCurrentX(float twips) { m_currentX = twips; }
  float CurrentY() const { return m_currentY; }
  void setCurrentY(float twips) { m_currentY = twips; }
  float ScaleWidth() const;   // inner width, twips
  float ScaleHeight() const;  // inner height, twips

  int BorderStyle() const { return m_borderStyle; }  // 0 none, 1 fixed single (3-D)
  void setBorderStyle(int style);
  // The image is always kept; AutoRedraw only decides whether Paint is raised.
  bool AutoRedraw() const { return m_autoRedraw; }
  void setAutoRedraw(bool on) { m_autoRedraw = on; }
  // 0 default, 1 arrow, 2 cross, 3 I-beam, 5/15 size all, 6 NE-SW, 7 N-S, 8 NW-SE, 9 W-E,
  // 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question;
  // 99 (custom) has no custom cursor here and shows the default.
  int MousePointer() const { return m_mousePointer; }
  void setMousePointer(int pointer);

  // Events. Mouse buttons: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in
  // twips of the inner area. MouseMove gets the buttons held.
  std::function<void(int button, int shift, float x, float y)> onMouseDown;
  std::function<void(int button, int shift, float x, float y)> onMouseMove;
  std::function<void(int button, int shift, float x, float y)> onMouseUp;
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onResize;
  std::function<void()> onPaint;  // raised before painting when AutoRedraw is off

  // For drawing from outside: the persistent image (Format_RGB32, inner size in pixels), and the
  // call that schedules a repaint after such drawing. Repaint requests are coalesced.
  QImage& image() { return m_image; }
  const QImage& image() const { return m_image; }
  void imageChanged();
  // Width of the border in pixels: where the inner area starts inside widget().
  int borderPixels() const;

  // A device context on the persistent image, in pixels; what it draws asks for a repaint. It
  // lives as long as the box and keeps its handle.
  gdi::HDC hDC() override;

private:
  friend class PictureWidget;
  void resized() override;
  void syncImageSize();
  void paintWidget(QPainter& painter, const QRect& exposed);
  void mouseEvent(int kind, int button, int buttons, int modifiers, const QPoint& pos);

  double tppX() const;
  double tppY() const;
  int px(float twipsX) const;
  int py(float twipsY) const;
  QRgb pen(int32_t colour) const;

  void drawLinePixels(int x1, int y1, int x2, int y2, QRgb colour, bool includeLast);
  void drawBox(int x1, int y1, int x2, int y2, QRgb colour, Box box);
  void drawEllipsePixels(int cx, int cy, int rx, int ry, QRgb outline);
  void fillRectPixels(int l, int t, int r, int b, QRgb colour);
  // The general path: paints with QPainter where the draw mode is copy, otherwise into a layer
  // that is combined with the image by the draw mode.
  void paintGeneral(const QRect& bounds, const std::function<void(QPainter&)>& paint);
  void drawText(const std::string& text, bool newLine);
  // The box's font as a device context asks for it: a negative (character) height in pixels.
  gdi::LOGFONT logFont() const;
  float lineWidth(const QString& line) const;  // twips

  // The symbols of the last DrawPoints calls, worked out once each.
  struct KeptStamp {
    std::vector<picture::StampLayer> layers;
    std::unique_ptr<picture::PointStamp> stamp;
  };
  std::vector<KeptStamp> m_stamps;
  const picture::PointStamp& stampFor(std::span<const picture::StampLayer> layers);
  // Whether DrawPoints paints `symbol` as a stamp (else circle by circle, the painter's way).
  bool stampsPoints(std::span<const PointCircle> symbol) const;

  QImage m_image;
  // Bound to m_image itself, so it follows every reallocation of the image on a resize.
  std::unique_ptr<gdi::ImageDeviceContext> m_dc;
  gdi::HGDIOBJ m_dcFont = 0;  // the box's font, selected into m_dc
  bool m_repaintPending = false;
  bool m_inPaint = false;
  // When the widget was painted last: while a long operation draws, the picture is repainted
  // at most every kLongOperationRepaint and not in its first kLongOperationFirstRepaint
  // (event_loop.h), however often the event loop runs.
  std::chrono::steady_clock::time_point m_lastPaint{};

  int32_t m_backColor = SystemColour::ButtonFace;
  int32_t m_foreColor = SystemColour::ButtonText;
  int32_t m_fillColor = 0;
  int16_t m_fillStyle = 1;
  int16_t m_drawWidth = 1;
  int m_drawStyle = 0;
  int m_drawMode = 13;
  FontSpec m_font;
  QFont m_qfont;
  float m_currentX = 0;
  float m_currentY = 0;
  int m_borderStyle = 1;
  bool m_autoRedraw = false;
  int m_mousePointer = 0;
  bool m_suppressClick = false;  // the release after a double click raises no Click
};
