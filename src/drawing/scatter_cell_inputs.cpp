#include "drawing/scatter_cell_inputs.h"

#include "cube/cube_header_record.h"

int16_t gScatterSymbolType = 0;
int16_t gScatterSymbolSize = 1;
int16_t gScatterDataColour = 101, gScatterBorderColour = 101;
int16_t gScatterBackColour = 107, gScatterMarginColour = 107, gScatterForeColour = 101,
        gScatterEdgeColour = 101;
int16_t gShowUnits = 0;
int16_t gShowJitterMark = 0;

float gPlotWidth = 0, gPlotHeight = 0;
float gPlotMargin = 90;
float gPlotFrameLeft = 0, gPlotFrameTop = 0, gPlotFrameRight = 0, gPlotFrameBottom = 0, gPlotFrameWidth = 0,
      gPlotFrameHeight = 0;
float gPlotTextHeight = 0;

VbArray<float> gJitteredXValues, gJitteredYValues;

float gSymbolRadius = 0;
float gArrayCellSymbolRadius = -1;
VbArray<float> gPlotPointXs, gPlotPointYs;
int32_t gPlottedPointCount = 0;

void loadScatterDisplayOptions(const CubeHeaderRecord& h) {
  gScatterSymbolType = h.ScatterSymbolType;
  gScatterSymbolSize = h.ScatterSymbolSize;
  gScatterDataColour = h.ScatterDataColour;
  gScatterBorderColour = h.ScatterBorderColour;
  gScatterBackColour = h.ScatterBackColour;
  gScatterMarginColour = h.ScatterMarginColour;
  gScatterForeColour = h.ScatterForeColour;
  gScatterEdgeColour = h.ScatterEdgeColour;
  gShowUnits = h.ShowUnits;
  gShowJitterMark = h.ShowJitterMark;
}
