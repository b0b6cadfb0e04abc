#include <gtest/gtest.h>

#include "platform/core/colour.h"
#include "platform/core/screen.h"

TEST(ScreenTest, TwipsPerPixelFollowsLogicalDpi) {
  EXPECT_GT(Screen::TwipsPerPixelX(), 0.0);
  EXPECT_EQ(twipsToPixelsX(15 * Screen::TwipsPerPixelX()), 15);
  EXPECT_GT(Screen::Width(), 0);
}

TEST(ColourTest, WindowsValuesRoundTrip) {
  struct Row { const char* name; int32_t value; int r, g, b; };
  const Row rows[] = {
      {"black", 0, 0, 0, 0},          {"white", 0xFFFFFF, 255, 255, 255},
      {"red", 0x0000FF, 255, 0, 0},   {"blue", 0xFF0000, 0, 0, 255},
      {"light cyan", rgb(192, 255, 255), 192, 255, 255},
  };
  for (const Row& row : rows) {
    const QColor c = toQColor(row.value);
    EXPECT_EQ(c.red(), row.r) << row.name;
    EXPECT_EQ(c.green(), row.g) << row.name;
    EXPECT_EQ(c.blue(), row.b) << row.name;
    EXPECT_EQ(fromQColor(c), row.value) << row.name;
  }
}
