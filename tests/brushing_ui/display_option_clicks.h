#pragma once
// The option clicks of W41 Scatter Plot Display, each of which must draw the current SV's plot
// again: the plot's picture is cleared before each click and must hold a drawing after it.

#include <gtest/gtest.h>

#include <QImage>

#include "brushing/ui/form041_scatter_plot_display.h"
#include "platform/controls/check_box.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"

// True when some pixel of `picture` differs from its first one (a cleared picture is one colour).
inline bool pictureHoldsADrawing(const PictureBox& picture) {
  const QImage& image = picture.image();
  if (image.isNull()) return false;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != first) return true;
  return false;
}

// Clicks each option of W41 as a user would, with `plot` cleared before every click.
inline void expectEveryDisplayOptionRedraws(PictureBox& plot) {
  m018InitForm041();
  Form041& w = form<Form041>();
  struct Click {
    const char* name;
    void (*click)(Form041&);
  } const clicks[] = {
      {"symbol size Large", [](Form041& f) { f.SX[2]->setValue(true); }},
      {"open circles", [](Form041& f) { f.TX[1]->setValue(true); }},
      {"Show Others No", [](Form041& f) { f.OthersX[1]->setValue(true); }},
      {"Show Solo Yes", [](Form041& f) { f.SoloX[0]->setValue(true); }},
      {"Show Solo No", [](Form041& f) { f.SoloX[1]->setValue(true); }},
      {"scale mode Plot", [](Form041& f) { f.MX[2]->setValue(true); }},
      {"Unit", [](Form041& f) { f.UnitCheck->setValue(f.UnitCheck->Value() == 1 ? 0 : 1); }},
  };
  for (const Click& c : clicks) {
    plot.Cls();
    ASSERT_FALSE(pictureHoldsADrawing(plot));
    c.click(w);
    EXPECT_TRUE(pictureHoldsADrawing(plot)) << c.name << " left the plot undrawn";
  }
  w.Unload();
}
