#pragma once
// A picture target that writes down what the drawing code asks of it, one text per call
// ("Circle 5 6 30 c8": the numbers in whole twips, c and the colour), for tests of the order and
// colours of drawing.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gdi/core/drawing_target.h"

// Records what the primitives ask of a picture box.
class RecordingPicture : public PictureTarget {
public:
  std::vector<std::string> calls;
  void Cls() override { calls.push_back("Cls"); }
  int32_t FillColor() const override { return 0; }
  void setFillColor(int32_t c) override { calls.push_back("FillColor " + std::to_string(c)); }
  int16_t FillStyle() const override { return 0; }
  void setFillStyle(int16_t s) override { calls.push_back("FillStyle " + std::to_string(s)); }
  int16_t DrawWidth() const override { return 1; }
  void setDrawWidth(int16_t w) override { calls.push_back("DrawWidth " + std::to_string(w)); }
  void Line(float x1, float y1, float x2, float y2, int32_t c) override { add("Line", {x1, y1, x2, y2}, c); }
  void LineBox(float x1, float y1, float x2, float y2, int32_t c) override { add("Box", {x1, y1, x2, y2}, c); }
  void Circle(float x, float y, float r, int32_t c) override { add("Circle", {x, y, r}, c); }
  void PSet(float x, float y, int32_t c) override { add("PSet", {x, y}, c); }
  float TextWidth(const std::string&) const override { return 0; }
  float TextHeight(const std::string&) const override { return 0; }
  std::string FontName() const override { return "Arial"; }
  void setFontName(const std::string&) override {}
  float FontSize() const override { return 8; }
  void setFontSize(float) override {}
  bool FontBold() const override { return false; }
  void setFontBold(bool) override {}
  int32_t ForeColor() const override { return 0; }
  void setForeColor(int32_t) override {}
  gdi::HDC hDC() override { return 77; }

private:
  void add(const char* what, std::initializer_list<float> v, int32_t c) {
    std::string s = what;
    for (float f : v) s += " " + std::to_string(static_cast<int>(f));
    calls.push_back(s + " c" + std::to_string(c));
  }
};

