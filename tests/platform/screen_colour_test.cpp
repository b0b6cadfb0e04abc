/*
 * Checks that twips turn back into the same pixels at the screen's own resolution, and that colour
 * numbers, both plain and system ones, turn into the right QColor.
 */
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
  // Red sits in the low byte and blue in the high one, so light cyan is 0xFFFFC0; red and blue
  // would show a swap.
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

TEST(ColourTest, SystemColoursShowTheClassicScheme) {
  struct Row { const char* name; int32_t value; int r, g, b; };
  // The top bit marks a system colour and the low bits its index. Such literals exceed int32_t, so
  // the braces would reject them without the cast. An index with no colour of its own gets the
  // button face grey.
  const Row rows[] = {
      {"button face", SystemColour::ButtonFace, 240, 240, 240},
      {"button text", SystemColour::ButtonText, 0, 0, 0},
      {"window", SystemColour::Window, 255, 255, 255},
      {"highlight", static_cast<int32_t>(0x8000000D), 0, 120, 215},
      {"tool tip background", static_cast<int32_t>(0x80000018), 255, 255, 225},
      {"unnamed index", static_cast<int32_t>(0x80000063), 240, 240, 240},
  };
  for (const Row& row : rows) {
    const QColor c = toQColor(row.value);
    EXPECT_EQ(c.red(), row.r) << row.name;
    EXPECT_EQ(c.green(), row.g) << row.name;
    EXPECT_EQ(c.blue(), row.b) << row.name;
  }
}
