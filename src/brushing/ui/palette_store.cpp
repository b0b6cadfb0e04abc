#include "brushing/ui/palette_store.h"

#include <array>

#include "brushing/brush_symbol_settings.h"
#include "brushing/colour_codes.h"
#include "brushing/palette_library.h"
#include "brushing/separation_defaults.h"
#include "plots/cell/scatter_display_settings.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/sunflower/sunflower_settings.h"
#include "shell/error_state.h"
#include "workspaces/current_sv.h"

std::string gPaletteOpenerKind;

namespace {

// The univariate nine, which their owner stores; their first six are the data area roles.
constexpr int16_t QuantileBlock::*kUnivariatePaletteFields[] = {
    &QuantileBlock::UnivariateDataColour,   &QuantileBlock::UnivariateBorderColour,
    &QuantileBlock::UnivariateBackColour,   &QuantileBlock::UnivariateMarginColour,
    &QuantileBlock::UnivariateForeColour,   &QuantileBlock::UnivariateEdgeColour,
    &QuantileBlock::UnivariateOddBarColour, &QuantileBlock::UnivariateEvenBarColour,
    &QuantileBlock::UnivariateMedianColour};
constexpr size_t kUnivariateDataAreaRoles = 6;
void loadUnivariate(PaletteKind kind, size_t count) {
  const QuantileBlock settings = quantileSettings();
  for (size_t i = 0; i < count; ++i) setCurrentPaletteCode(kind, int32_t(i + 1), settings.*kUnivariatePaletteFields[i]);
}

void storeUnivariate(PaletteKind kind, size_t count) {
  const PaletteKindState& state = paletteKindState(kind);
  QuantileBlock colours = quantileSettings();
  for (size_t i = 0; i < count; ++i) colours.*kUnivariatePaletteFields[i] = state.CurrentCodes(int32_t(i + 1));
  setUnivariateColours(colours);
}

// The sunflower colours ("Den" data area roles and the glyph palette) belong to the sunflower
// block's owner: read from it, stored through it, in the owner's order of roles and items.
template <size_t N>
void loadSunflowerCodes(PaletteKind kind, int16_t (*code)(const SunflowerBlock&, int)) {
  for (int i = 0; i < int(N); ++i) setCurrentPaletteCode(kind, i + 1, code(sunflowerSettings(), i));
}

template <size_t N>
std::array<int16_t, N> currentCodes(PaletteKind kind) {
  const PaletteKindState& state = paletteKindState(kind);
  std::array<int16_t, N> codes{};
  for (size_t i = 0; i < N; ++i) codes[i] = state.CurrentCodes(int32_t(i + 1));
  return codes;
}

// The data area library's six codes from, and into, the scatter and sunflower kinds' owners
// (the univariate kind's are its block's first six, loaded and stored by the callers).
void loadDataAreaOfKind(const std::string& kind) {
  if (kind == "Den") {
    loadSunflowerCodes<kSunflowerAreaRoles>(PaletteKind::DataArea, &sunflowerAreaColour);
  } else if (kind == "Sca") {
    const ScatterDisplayBlock& display = scatterDisplaySettings();
    for (int role = 0; role < kScatterColourRoles; ++role)
      setCurrentPaletteCode(PaletteKind::DataArea, role + 1, scatterRoleColour(display, ScatterColourRole(role)));
  }
}

void storeDataAreaOfKind(const std::string& kind) {
  if (kind == "Den") setSunflowerAreaColours(currentCodes<kSunflowerAreaRoles>(PaletteKind::DataArea));
  else if (kind == "Sca") setScatterRoleColours(currentCodes<kScatterColourRoles>(PaletteKind::DataArea));
}

}  // namespace

void m018GetPaletteKind(std::string& kind) {
  const std::string ofSV = paletteKindOfSV(gCurrentSV);
  if (!ofSV.empty()) kind = ofSV;
}

std::string paletteKindForLibrary() {
  std::string kind;
  m018GetPaletteKind(kind);
  return kind.empty() ? gPaletteOpenerKind : kind;
}

void m018ApplyPaletteByKind() {
  gCurrentProcName = "m018ApplyPaletteByKind";
  const std::string kind = paletteKindForLibrary();
  // The data area library shows the six data area roles of every kind, the univariate ones too.
  loadDataAreaOfKind(kind);
  if (kind == "Uni") {
    loadUnivariate(PaletteKind::DataArea, kUnivariateDataAreaRoles);
    loadUnivariate(PaletteKind::Univariate, std::size(kUnivariatePaletteFields));
  }
}

void loadSunflowerPalette() {
  loadSunflowerCodes<kSunflowerGlyphItems>(PaletteKind::Sunflower, &sunflowerGlyphColour);
}

void loadSeparationPalette() {
  for (int32_t s = 1; s <= kSeparationSlots; ++s)
    setCurrentPaletteCode(PaletteKind::Separation, s, separationInUse().ColourCodes(s));
}

void m018SaveCurrentPalette() {
  gCurrentProcName = "m018SaveCurrentPalette";
  const std::string kind = paletteKindForLibrary();
  storeDataAreaOfKind(kind);
  if (kind == "Uni") storeUnivariate(PaletteKind::DataArea, kUnivariateDataAreaRoles);
}

void m018SaveUnivariatePalette() {
  gCurrentProcName = "m018SaveUnivariatePalette";
  const std::string kind = paletteKindForLibrary();
  if (kind == "Uni") storeUnivariate(PaletteKind::Univariate, std::size(kUnivariatePaletteFields));
  else storeDataAreaOfKind(kind);
}

void m018SaveSunflowerPalette() {
  gCurrentProcName = "m018SaveSunflowerPalette";
  setSunflowerGlyphColours(currentCodes<kSunflowerGlyphItems>(PaletteKind::Sunflower));
}

void m018SaveBrushSymbolPalette() {
  gCurrentProcName = "m018SaveBrushSymbolPalette";
  // The palette's slots in order: Data, Inside, Border.
  const PaletteKindState& state = paletteKindState(PaletteKind::BrushSymbol);
  setBrushColours(state.CurrentCodes(1), state.CurrentCodes(2), state.CurrentCodes(3));
}
