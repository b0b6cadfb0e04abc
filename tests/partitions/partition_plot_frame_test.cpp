// The frame both partition plots are drawn in, on a recording target whose text "A" is 195 twips
// high (Arial 8 bold at 15 twips a pixel).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../drawing/recording_picture.h"
#include "drawing/cell_geometry.h"
#include "drawing/scatter_cell_inputs.h"
#include "partitions/partition_plot_frame.h"

namespace {

class FrameRecordingPicture : public RecordingPicture {
public:
  float TextHeight(const std::string&) const override { return 195; }
};

bool recorded(const RecordingPicture& pic, const std::string& call) {
  return std::find(pic.calls.begin(), pic.calls.end(), call) != pic.calls.end();
}

TEST(PartitionPlotFrame, LaysTheDataAreaAndPanelsOutFromTheTextHeight) {
  gPlotWidth = 6720;
  gPlotHeight = 6720;
  FrameRecordingPicture pic;
  m043DrawPlotFrame(pic);
  EXPECT_FLOAT_EQ(gPlotMargin, 90);
  EXPECT_FLOAT_EQ(gPlotTextHeight, 195);
  EXPECT_FLOAT_EQ(gDataAreaLeft, 570);
  EXPECT_FLOAT_EQ(gDataAreaTop, 472.5f);
  EXPECT_FLOAT_EQ(gDataAreaRight, 6247.5f);
  EXPECT_FLOAT_EQ(gDataAreaBottom, 6150);
  EXPECT_FLOAT_EQ(gPlotFrameLeft, 90);
  EXPECT_FLOAT_EQ(gPlotFrameRight, 6630);
  EXPECT_FLOAT_EQ(gPlotFrameBottom, 6630);
  EXPECT_EQ(gLogAxesEnabled, 0);

  // Boxes in drawing order: grey frame, white band, yellow panel outlined black, white data area.
  std::vector<std::string> boxes;
  for (const std::string& c : pic.calls)
    if (c.rfind("Box", 0) == 0) boxes.push_back(c);
  const std::vector<std::string> expected = {"Box 90 90 6630 6630 c14737632", "Box 285 285 6435 6435 c16777215",
                                             "Box 480 382 6337 6240 c0", "Box 570 472 6247 6150 c0"};
  EXPECT_EQ(boxes, expected);

  // The quarter grid in light grey: x 1989.375, 3408.75, 4828.125 and y 1891.875, 3311.25, 4730.625.
  for (const char* line : {"Line 1989 472 1989 6150 c14737632", "Line 3408 472 3408 6150 c14737632",
                           "Line 4828 472 4828 6150 c14737632", "Line 570 1891 6247 1891 c14737632",
                           "Line 570 3311 6247 3311 c14737632", "Line 570 4730 6247 4730 c14737632"})
    EXPECT_TRUE(recorded(pic, line)) << line;
}

}  // namespace
