/*
 * Gives plotting code one set of drawing functions for two kinds of target, a picture box and a
 * metafile. Each function asks the target which kind it is and hands the call to ClassMetafile or
 * PictureTarget; the functions that open, close, copy or delete a metafile do nothing on a
 * picture. Coordinates arrive in twips, and only the rotated text of a picture is converted to
 * pixels here. That text also fills the global font record gLogFont, which the metafile's font
 * setters use too.
 */
#include "drawing/drawing_interface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawing/class_metafile.h"
#include "platform/gdi/core/device_context.h"
#include "shell/screen_metrics.h"

gdi::LOGFONT gLogFont;
int32_t gMetafileDC = 0;

namespace {
// Null means a picture target. The cast is unchecked, so no class but ClassMetafile may answer
// true to IsMetafile.
ClassMetafile* metafileOf(DrawingTarget& target) {
  return target.IsMetafile() ? static_cast<ClassMetafile*>(&target) : nullptr;
}
// Also unchecked: call it only once metafileOf has given null.
PictureTarget& pictureOf(DrawingTarget& target) { return static_cast<PictureTarget&>(target); }
}  // namespace

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t m009Nearest(float value) {
  // nearbyint rounds in the current mode, which is to-nearest with ties to even. A coordinate
  // from extreme data (huge, infinite, NaN) saturates far outside any plot rather than
  // overflowing the conversion; NaN goes to the low end.
  constexpr double kNearestLimit = 1 << 27;
  const double rounded = std::nearbyint(double(value));
  // The negated test is deliberate: every comparison with NaN is false, so NaN takes this branch
  // and never reaches the cast.
  if (!(rounded > -kNearestLimit)) return -static_cast<int32_t>(kNearestLimit);
  if (rounded > kNearestLimit) return static_cast<int32_t>(kNearestLimit);
  return static_cast<int32_t>(rounded);
}

// Outer spaces are trimmed and inner ones kept; a name of spaces alone becomes an empty face name.
void m009SetFaceName(gdi::LOGFONT& font, const std::string& name) {
  const size_t first = name.find_first_not_of(' ');
  const size_t last = name.find_last_not_of(' ');
  const std::string trimmed = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
  const std::u16string ansi = gdi::ansiText(trimmed);
  constexpr size_t field = sizeof font.lfFaceName;
  std::memset(font.lfFaceName, ' ', field);
  // The NUL always fits: a longer name loses its end rather than its terminator.
  const size_t n = std::min(ansi.size(), field - 1);
  // A unit of 0x100 or more does not fit the one-byte field and is written as a question mark.
  for (size_t i = 0; i < n; ++i) font.lfFaceName[i] = ansi[i] < 0x100 ? static_cast<char>(ansi[i]) : '?';
  font.lfFaceName[n] = '\0';
}

// Tenths of a degree, counter-clockwise from horizontal: 900 reads upwards, 2700 downwards, 450
// rises at 45 degrees.
int32_t m009Escapement(int16_t direction) {
  switch (direction) {
    case 1: return 900;
    case 2: return 2700;
    case 3: return 450;
    default: return 0;
  }
}

void m009CreateMetafile(DrawingTarget& target, int32_t XMin, int32_t YMin, int32_t XMax, int32_t YMax,
                        const std::string& FileName) {
  if (ClassMetafile* m = metafileOf(target)) m->CreateMetafile(XMin, YMin, XMax, YMax, true, FileName);
}

void m009CloseMetafile(DrawingTarget& target) {
  if (ClassMetafile* m = metafileOf(target)) m->CloseMetafile();
}

bool m009PutClipboard(DrawingTarget& target, int32_t hWnd) {
  ClassMetafile* m = metafileOf(target);
  // False also for a picture target, where nothing is tried.
  return m ? m->PutClipboard(hWnd) : false;
}

void m009DeleteMetafile(DrawingTarget& target) {
  if (ClassMetafile* m = metafileOf(target)) m->DeleteMetafile();
}

// A radius of exactly 0 selects a single pixel in pixelColour; any other radius draws a circle in
// circleColour.
void m009DrawPoint(DrawingTarget& target, float x, float y, float radius, int32_t pixelColour,
                   int32_t circleColour) {
  if (ClassMetafile* m = metafileOf(target)) {
    if (radius != 0) m->DrawCircle(x, y, radius, circleColour);
    else m->SetPixel(x, y, pixelColour);
    return;
  }
  PictureTarget& p = pictureOf(target);
  if (radius != 0) p.Circle(x, y, radius, circleColour);
  else p.PSet(x, y, pixelColour);
}

void m009DrawEmptyBox(DrawingTarget& target, float x1, float y1, float x2, float y2, int32_t colour) {
  if (ClassMetafile* m = metafileOf(target)) {
    m->DrawEmptyBox(x1, y1, x2, y2, colour);
    return;
  }
  PictureTarget& p = pictureOf(target);
  p.Line(x1, y1, x2, y1, colour);
  p.Line(x2, y1, x2, y2, colour);
  p.Line(x2, y2, x1, y2, colour);
  p.Line(x1, y2, x1, y1, colour);
}

// The box flag reaches only the metafile; a picture draws the same line either way.
void m009DrawLine(DrawingTarget& target, float x1, float y1, float x2, float y2, int32_t colour, bool box) {
  if (ClassMetafile* m = metafileOf(target)) {
    m->DrawLine(x1, y1, x2, y2, colour, box);
    return;
  }
  pictureOf(target).Line(x1, y1, x2, y2, colour);
}

void m009DrawSolidBox(DrawingTarget& target, float x1, float y1, float x2, float y2, int32_t colour) {
  if (ClassMetafile* m = metafileOf(target)) {
    m->DrawSolidBox(x1, y1, x2, y2, colour);
    return;
  }
  pictureOf(target).LineBox(x1, y1, x2, y2, colour);
}

float m009GetTextHeight(DrawingTarget& target, const std::string& text) {
  if (ClassMetafile* m = metafileOf(target)) return m->GetTextHeight(text);
  return pictureOf(target).TextHeight(text);
}

float m009GetTextWidth(DrawingTarget& target, const std::string& text) {
  if (ClassMetafile* m = metafileOf(target)) return m->GetTextWidth(text);
  return pictureOf(target).TextWidth(text);
}

namespace {
// Where the UTF-8 character that starts at byte i ends.
size_t characterEnd(const std::string& text, size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  // The lead byte tells the length: 0xE2 starts three bytes. A stray continuation byte counts as
  // one, and the minimum keeps a cut-off character inside the text.
  const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  return std::min(text.size(), i + n);
}
}  // namespace

// Fills each line greedily with words. A run of spaces counts as one break, and a line must be
// strictly narrower than width.
std::vector<std::string> m009WrapText(DrawingTarget& target, const std::string& text, float width) {
  std::vector<std::string> lines;
  const auto fits = [&](const std::string& s) { return m009GetTextWidth(target, s) < width; };
  std::string line;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(i, end - i);
    i = end;
    if (fits(line.empty() ? word : line + " " + word)) {
      line = line.empty() ? word : line + " " + word;
      continue;
    }
    // The word did not fit behind the current line, so that line is finished and the word starts a
    // new one. A word that fits by itself passes through the loop below unsplit.
    if (!line.empty()) lines.push_back(line);
    line.clear();
    // A word wider than the whole width: as many characters a line as fit, at least one.
    for (size_t k = 0; k < word.size();) {
      const size_t next = characterEnd(word, k);
      const std::string longer = line + word.substr(k, next - k);
      // An empty line takes its first character unmeasured, so the loop advances even when width
      // is 0.
      if (!line.empty() && !fits(longer)) {
        lines.push_back(line);
        line = word.substr(k, next - k);
      } else {
        line = longer;
      }
      k = next;
    }
  }
  // Empty text, or spaces alone, still gives one empty line, so callers always get at least one.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

// Directions other than 0, 1 and 2 draw nothing on either target.
void m009DrawText(DrawingTarget& target, float x, float y, const std::string& text, int16_t direction) {
  if (ClassMetafile* m = metafileOf(target)) {
    switch (direction) {
      case 0: m->DrawTextHorizontal(x, y, text); break;
      case 1: m->DrawTextVertical(x, y, text); break;
      case 2: m->DrawTextDownwards(x, y, text); break;
      default: break;
    }
    return;
  }
  m009DrawRotatedText(target, x, y, text, direction);
}

void m009DrawRotatedText(DrawingTarget& target, float x, float y, const std::string& text, int16_t direction) {
  if (target.IsMetafile() || direction < 0 || direction > 2) return;
  PictureTarget& p = pictureOf(target);
  const std::string name = p.FontName();
  const bool bold = p.FontBold();
  const float size = p.FontSize();
  const gdi::HDC hdc = p.hDC();
  gdi::SetBkMode(hdc, gdi::TRANSPARENT);
  // The record is shared and keeps its last values, so weight, italic and underline are set anew
  // for each text.
  gLogFont.lfWeight = bold ? 700 : 400;
  gLogFont.lfItalic = 0;
  gLogFont.lfUnderline = 0;
  m009SetFaceName(gLogFont, name);
  // A point is 20 twips, and a negative height asks for character height rather than cell height:
  // 12 points at 15 twips per pixel give -16.
  gLogFont.lfHeight = m009Nearest(size * -20.0f / gTwipsPerPixel);
  gLogFont.lfEscapement = m009Escapement(direction);
  const gdi::HGDIOBJ font = gdi::CreateFontIndirect(gLogFont);
  if (font == 0) return;
  const gdi::HGDIOBJ replaced = gdi::SelectObject(hdc, font);
  gdi::TextOut(hdc, m009Nearest(x / gTwipsPerPixel), m009Nearest(y / gTwipsPerPixel), text);
  // The old font goes back first, because a font must not be deleted while a device context still
  // has it selected.
  if (replaced) gdi::SelectObject(hdc, replaced);
  gdi::DeleteObject(font);
}

void m009SetFillColor(DrawingTarget& target, int32_t colour) {
  if (ClassMetafile* m = metafileOf(target)) m->SetFillColor(colour);
  else target.setFillColor(colour);
}

void m009SetFillStyle(DrawingTarget& target, int16_t style) {
  if (ClassMetafile* m = metafileOf(target)) m->SetFillStyle(style);
  else target.setFillStyle(style);
}

void m009SetFontBold(DrawingTarget& target, bool bold) {
  if (ClassMetafile* m = metafileOf(target)) m->SetFontBold(bold);
  else pictureOf(target).setFontBold(bold);
}

void m009SetFontName(DrawingTarget& target, const std::string& name) {
  if (ClassMetafile* m = metafileOf(target)) m->SetFontName(name);
  else pictureOf(target).setFontName(name);
}

// On a metafile each call makes a font from the whole record, so the font left by the last call
// carries name, size and weight together.
void setPlotFont(DrawingTarget& target, float size, bool bold) {
  m009SetFontName(target, "Arial");
  m009SetFontSize(target, size);
  m009SetFontBold(target, bold);
}

void m009SetFontSize(DrawingTarget& target, float size) {
  if (ClassMetafile* m = metafileOf(target)) m->SetFontSize(size);
  else pictureOf(target).setFontSize(size);
}

void m009SetDrawWidth(DrawingTarget& target, int16_t width) {
  if (ClassMetafile* m = metafileOf(target)) m->SetDrawWidth(width);
  else target.setDrawWidth(width);
}

void m009SetForeColor(DrawingTarget& target, int32_t colour) {
  if (ClassMetafile* m = metafileOf(target)) m->SetForeColor(colour);
  else pictureOf(target).setForeColor(colour);
}

// A picture collects points of one colour in a batch, which a colour change ends; grouping points
// by colour therefore keeps batches long. A metafile gets no batch, since it holds back points
// itself, and each point goes through m009DrawPoint.
void ColouredPoints::add(float x, float y, int32_t colour) {
  if (colour != m_colour) {
    m_batch.reset();  // painted with the fill colour it was made under
    m009SetFillColor(m_target, colour);
    m_colour = colour;
    if (!m_target.IsMetafile()) {
      const PointCircle symbol{m_radius, colour};
      m_batch.emplace(pictureOf(m_target), std::span(&symbol, 1));
    }
  }
  if (m_batch) m_batch->add(x, y);
  else m009DrawPoint(m_target, x, y, m_radius, colour, colour);
}

void ColouredPoints::flush() {
  if (m_batch) m_batch->flush();
}

void m009GetDevContextHandle(DrawingTarget& target, int32_t& hdc) {
  // Whoever asks for the handle draws on it directly: the metafile's held points are written first.
  if (ClassMetafile* m = metafileOf(target)) m->endPointRun();
  // For a metafile the handle comes from the global gMetafileDC, not from the object.
  hdc = target.IsMetafile() ? gMetafileDC : pictureOf(target).hDC();
}
