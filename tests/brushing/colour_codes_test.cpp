/*
 * Checks how colour codes become colours and which palettes use them. A code is 100 * row + column
 * in a table of 10 rows and 8 columns; the lookup first clamps it to 101..1008 and then fails if
 * the column does not exist. The default palettes are checked through the same lookup, so the
 * colour table has to be filled first. The last test maps SVs to palette kinds and needs no table.
 */
#include <gtest/gtest.h>

#include "brushing/colour_codes.h"
#include "brushing/default_palettes.h"
#include "platform/runtime/errors.h"
#include "shell/colour_table.h"
#include "../support/test_bytes.h"

namespace {

class ColourCodes : public ::testing::Test {
protected:
  void SetUp() override { m001InitColourTable(); }
};

TEST_F(ColourCodes, LookupAndClamp) {
  struct LookupCase {
    const char* name;
    int16_t code;
    int16_t codeAfter;  // the caller's variable after the lookup
    int32_t colour;
  };
  const LookupCase cases[] = {
      {"101 black", 101, 101, colourValue(0, 0, 0)},
      {"107 white", 107, 107, colourValue(255, 255, 255)},
      {"602 dark red", 602, 602, colourValue(192, 0, 0)},
      {"807", 807, 807, 255 + 256 * 255 + 65536 * 192},
      {"1008 dark green", 1008, 1008, colourValue(0, 83, 0)},
      {"305 is row 3 column 5", 305, 305, colourValue(126, 125, 160)},
      {"0 clamped to 101", 0, 101, colourValue(0, 0, 0)},
      {"100 clamped to 101", 100, 101, colourValue(0, 0, 0)},
      {"negative clamped to 101", -5, 101, colourValue(0, 0, 0)},
      {"1009 clamped to 1008", 1009, 1008, colourValue(0, 83, 0)},
      {"large clamped to 1008", 32000, 1008, colourValue(0, 83, 0)},
  };
  for (const LookupCase& c : cases) {
    // The lookup takes the code by reference and writes the clamped value back, so it gets a copy
    // that can be compared afterwards.
    int16_t code = c.code;
    EXPECT_EQ(m018GetPaletteColour(code), c.colour) << c.name;
    EXPECT_EQ(code, c.codeAfter) << c.name;
  }
}

TEST_F(ColourCodes, CodesOutsideTheGridFailWithError9) {
  // These codes lie within 101..1008, so the clamp lets them pass, but their columns are 0, 9 or
  // higher: 1000 is row 10 column 0, and 150 is row 1 column 50.
  for (int16_t bad : {109, 150, 151, 199, 1000, 909}) {
    int16_t code = bad;
    try {
      m018GetPaletteColour(code);
      ADD_FAILURE() << bad << " gave a colour";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number, 9) << bad;
    }
  }
}

TEST_F(ColourCodes, EveryValidCodeIsItsOwnCell) {
  for (int16_t row = 1; row <= 10; ++row)
    for (int16_t column = 1; column <= 8; ++column) {
      int16_t code = int16_t(100 * row + column);
      EXPECT_EQ(m018GetPaletteColour(code), gPaletteColours(row, column)) << code;
    }
}

TEST_F(ColourCodes, DefaultPalettes) {
  m001SetDefaultPalettes();
  struct DefaultCase {
    const char* name;
    // A reference to the live state, so the checks read what m001SetDefaultPalettes has just
    // stored.
    const PaletteKindState& state;
    std::vector<int16_t> codes;
  };
  const DefaultCase cases[] = {
      {"brush symbol", gBrushSymbolPalettes, {101, 708, 107}},
      {"separation", gSeparationPalettes, {101, 403, 905, 601, 704, 201, 505, 608, 104}},
      {"data area", gDataAreaPalettes, {101, 101, 107, 107, 101, 101}},
      {"sunflower", gSunflowerPalettes, {605, 101, 1002, 903, 1007, 101, 107, 101, 107, 806, 304}},
      {"univariate", gUnivariatePalettes, {101, 101, 107, 107, 101, 101, 101, 103, 601}},
  };
  for (const DefaultCase& c : cases) {
    // The loop below indexes the expected codes by slot, so a differing count must end the test
    // before it reads past the vector.
    ASSERT_EQ(c.state.Slots(), int32_t(c.codes.size())) << c.name;
    for (int32_t s = 1; s <= c.state.Slots(); ++s) {
      int16_t code = c.codes[size_t(s - 1)];
      EXPECT_EQ(c.state.DefaultCodes(s), code) << c.name << " slot " << s;
      EXPECT_EQ(c.state.DefaultColours(s), m018GetPaletteColour(code)) << c.name << " slot " << s;
    }
  }
  // Slot 2 holds 708; the fixed yellow checks its colour without relying on the lookup.
  EXPECT_EQ(gBrushSymbolPalettes.DefaultColours(2), colourValue(255, 255, 0));
}

TEST(PaletteKind, FromTheSV) {
  struct KindCase {
    SV sv;
    const char* kind;
  };
  const KindCase cases[] = {
      {SV::SingleScatterPlot, "Sca"},   {SV::Brushing, "Sca"},
      {SV::ZSpaceExploration, "Sca"},   {SV::SingleQuantilePlot, "Uni"},
      {SV::Functions, "Uni"},           {SV::SunflowerPlotMatrix, "Den"},
      {SV::QuantileMeasureArray, ""},   {SV::SeparationArray, ""},
      {SV::Subsets, ""},                {SV::SelectCube, ""},
  };
  // An empty text is the answer for an SV without a palette kind.
  for (const KindCase& c : cases) EXPECT_EQ(paletteKindOfSV(c.sv), c.kind) << svKeyText(c.sv);
}

}  // namespace
