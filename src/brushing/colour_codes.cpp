/*
 * Turns stored colour codes into colours of gPaletteColours and names the palette kind of an SV.
 * Codes from files go through paletteColourOr, which tests them with colourCodeNamesCell before
 * the lookup that can raise an error.
 */
#include "brushing/colour_codes.h"

#include <array>

#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"
#include "shell/colour_table.h"

int32_t m018GetPaletteColour(int16_t& code) {
  if (code < 101) code = 101;
  if (code > 1008) code = 1008;
  // The row is the code over 100 rounded half to even, so a code such as 150 gives row 2 and a
  // negative column, which fails like every other code outside the grid.
  const int32_t row = int32_t(roundHalfEven(double(code) / 100.0));
  // Code 605 rounds to row 6 and leaves column 5.
  const int32_t column = int32_t(code) - 100 * row;
  if (row < 1 || row > kColourTableRows || column < 1 || column > kColourTableColumns)
    raiseError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
  return gPaletteColours.at(row, column);
}

// Repeats the clamp and rounding of m018GetPaletteColour without raising or changing the caller's
// code; the two must stay in step.
bool colourCodeNamesCell(int16_t code) {
  const int16_t clamped = code < 101 ? int16_t(101) : (code > 1008 ? int16_t(1008) : code);
  const int32_t row = int32_t(roundHalfEven(double(clamped) / 100.0));
  const int32_t column = int32_t(clamped) - 100 * row;
  return row >= 1 && row <= kColourTableRows && column >= 1 && column <= kColourTableColumns;
}

int32_t paletteColourOr(int16_t code, int16_t fallback) {
  // The lookup gets a copy, so its clamping never reaches the caller's code. The fallback is not
  // tested and must itself name a cell.
  int16_t c = colourCodeNamesCell(code) ? code : fallback;
  return m018GetPaletteColour(c);
}

std::string paletteKindOfSV(SV sv) {
  struct KindOfSV {
    SV sv;
    const char* kind;
  };
  // The array size must equal the number of rows: a spare entry would hold a null kind, which
  // cannot become a std::string.
  static constexpr std::array<KindOfSV, 14> kKinds = {{
      {SV::SingleScatterPlot, "Sca"},
      {SV::DoubleScatterPlot, "Sca"},
      {SV::ScatterPlotArray, "Sca"},
      {SV::ScatterPlotMatrix, "Sca"},
      {SV::Separation, "Sca"},
      {SV::Magnification, "Sca"},
      {SV::Brushing, "Sca"},
      {SV::ZSpaceExploration, "Sca"},
      {SV::SingleQuantilePlot, "Uni"},
      {SV::QuantileSeparationArray, "Uni"},
      {SV::Functions, "Uni"},
      {SV::SingleSunflowerPlot, "Den"},
      {SV::DoubleSunflowerPlot, "Den"},
      {SV::SunflowerPlotMatrix, "Den"},
  }};
  for (const KindOfSV& k : kKinds)
    if (k.sv == sv) return k.kind;
  return {};
}
