#pragma once
// A small plot window for the export tests: it has a picture-size pair of its own, draws a frame,
// three red lines and a title through the drawing primitives, and records what it saw each time
// it was drawn. Registered as window 24 with the clipboard code 4, as a real plot row would be.
#include <string>

#include "drawing/drawing_interface.h"
#include "drawing/metafile_export.h"
#include "platform/gdi/core/drawing_target.h"
#include "platform/runtime/errors.h"
#include "shell/processing_codes.h"

struct TestPlot {
  float width = 6720;  // twips: the picture on the screen
  float height = 6720;
  int draws = 0;
  bool sawMetafile = false;
  float drawnWidth = 0;  // the size pair as the drawing saw it
  float drawnHeight = 0;
  bool fail = false;  // the drawing raises an error half-way
  bool escape = false;  // Esc arrives half-way (the drawing stops as a renderer does)
  std::string refusal;

  void draw(DrawingTarget& t) {
    ++draws;
    sawMetafile = t.IsMetafile();
    drawnWidth = width;
    drawnHeight = height;
    m009SetForeColor(t, 0);
    m009DrawEmptyBox(t, 90, 90, width - 90, height - 90, 0);
    if (fail) raiseError(9, "Subscript out of range", "TestPlot");
    if (escape) {
      gCancelRequested = 1;
      return;
    }
    for (int k = 1; k <= 3; ++k) m009DrawLine(t, 300, 300 + 900.0f * k, width - 300, 1200, 0x0000FF, false);
    m009SetFontName(t, "Arial");
    m009SetFontSize(t, 12);
    m009SetFontBold(t, true);
    m009DrawText(t, 600, 240, "Rainfall", 0);
  }

  void registerAs(int16_t windowNumber = 24, int16_t code = opForm024MetafileToClipboard) {
    MetafilePlot row;
    row.WindowNumber = windowNumber;
    row.ClipboardCode = code;
    row.ClipboardProcedure = "m019Form024MetafileToClipboard";
    row.Draw = [this](DrawingTarget& t) { draw(t); };
    row.PictureWidth = &width;
    row.PictureHeight = &height;
    row.Refusal = [this] { return refusal; };
    registerMetafilePlot(row);
  }
};
