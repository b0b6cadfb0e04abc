/*
 * Defines the state of the five palette kinds and fills their default codes and colours.
 */
#include "brushing/default_palettes.h"

#include <initializer_list>

#include "brushing/colour_codes.h"

PaletteKindState gBrushSymbolPalettes(kBrushSymbolSlots, kLibraryCapacity);
PaletteKindState gSeparationPalettes(kSeparationSlots, kLibraryCapacity);
PaletteKindState gDataAreaPalettes(kDataAreaSlots, kLibraryCapacity);
PaletteKindState gSunflowerPalettes(kSunflowerSlots, kSunflowerLibraryCapacity);
PaletteKindState gUnivariatePalettes(kUnivariateSlots, kLibraryCapacity);

namespace {

// Slots count from 1 and follow the order of the list, so each list needs exactly one code per
// slot of its kind.
void setDefault(PaletteKindState& state, std::initializer_list<int16_t> codes) {
  int32_t s = 1;
  for (int16_t code : codes) {
    state.DefaultCodes(s) = code;
    // The stored element is passed, not the loop variable, because the lookup takes a reference
    // and may write a clamped code back.
    state.DefaultColours(s) = m018GetPaletteColour(state.DefaultCodes(s));
    ++s;
  }
}

}  // namespace

void m001SetDefaultPalettes() {
  // Code 101 is black and 107 white: dark data on a white background unless the user chooses.
  setDefault(gBrushSymbolPalettes, {101, 708, 107});
  setDefault(gDataAreaPalettes, {101, 101, 107, 107, 101, 101});
  setDefault(gUnivariatePalettes, {101, 101, 107, 107, 101, 101, 101, 103, 601});
  setDefault(gSunflowerPalettes, {605, 101, 1002, 903, 1007, 101, 107, 101, 107, 806, 304});
  setDefault(gSeparationPalettes, {101, 403, 905, 601, 704, 201, 505, 608, 104});
}
