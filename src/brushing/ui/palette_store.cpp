#include "brushing/ui/palette_store.h"

#include <span>

#include "brushing/brushed_records.h"
#include "brushing/colour_codes.h"
#include "brushing/palette_library.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "shell/error_state.h"
#include "workspaces/current_sv.h"

std::string gPaletteOpenerKind;

namespace {

// A colour setting: its header field and its working copy (none where the plots read the header).
struct PaletteColourField {
  int16_t CubeHeaderRecord::*header;
  int16_t* working;
};

const PaletteColourField kScatterPaletteFields[] = {
    {&CubeHeaderRecord::ScatterDataColour, &gScatterDataColour},
    {&CubeHeaderRecord::ScatterBorderColour, &gScatterBorderColour},
    {&CubeHeaderRecord::ScatterBackColour, &gScatterBackColour},
    {&CubeHeaderRecord::ScatterMarginColour, &gScatterMarginColour},
    {&CubeHeaderRecord::ScatterForeColour, &gScatterForeColour},
    {&CubeHeaderRecord::ScatterEdgeColour, &gScatterEdgeColour}};
const PaletteColourField kDensityPaletteFields[] = {
    {&CubeHeaderRecord::SunflowerDataColour, nullptr},
    {&CubeHeaderRecord::SunflowerBorderColour, nullptr},
    {&CubeHeaderRecord::SunflowerBackColour, nullptr},
    {&CubeHeaderRecord::SunflowerMarginColour, nullptr},
    {&CubeHeaderRecord::SunflowerForeColour, nullptr},
    {&CubeHeaderRecord::SunflowerEdgeColour, nullptr}};
// The univariate nine, which their owner stores; their first six are the data area roles.
constexpr int16_t QuantileBlock::*kUnivariatePaletteFields[] = {
    &QuantileBlock::UnivariateDataColour,   &QuantileBlock::UnivariateBorderColour,
    &QuantileBlock::UnivariateBackColour,   &QuantileBlock::UnivariateMarginColour,
    &QuantileBlock::UnivariateForeColour,   &QuantileBlock::UnivariateEdgeColour,
    &QuantileBlock::UnivariateOddBarColour, &QuantileBlock::UnivariateEvenBarColour,
    &QuantileBlock::UnivariateMedianColour};
constexpr size_t kUnivariateDataAreaRoles = 6;
const PaletteColourField kSunflowerPaletteFields[] = {
    {&CubeHeaderRecord::SunflowerLevel1BinColour, &gSunflowerLevel1BinColour},
    {&CubeHeaderRecord::SunflowerLevel2BinColour, &gSunflowerLevel2BinColour},
    {&CubeHeaderRecord::SunflowerLevel3BinColour, &gSunflowerLevel3BinColour},
    {&CubeHeaderRecord::SunflowerLevel4BinColour, &gSunflowerLevel4BinColour},
    {&CubeHeaderRecord::SunflowerLevel5BinColour, &gSunflowerLevel5BinColour},
    {&CubeHeaderRecord::SunflowerLevel1PetalColour, &gSunflowerLevel1PetalColour},
    {&CubeHeaderRecord::SunflowerLevel2PetalColour, &gSunflowerLevel2PetalColour},
    {&CubeHeaderRecord::SunflowerLevel3PetalColour, &gSunflowerLevel3PetalColour},
    {&CubeHeaderRecord::SunflowerLevel4PetalColour, &gSunflowerLevel4PetalColour},
    {&CubeHeaderRecord::SunflowerLevel5PetalColour, &gSunflowerLevel5PetalColour},
    {&CubeHeaderRecord::SunflowerBoundaryColour, &gSunflowerBoundaryColour}};
const PaletteColourField kBrushPaletteFields[] = {
    {&CubeHeaderRecord::BrushDataColour, &gBrushDataColour},
    {&CubeHeaderRecord::BrushInsideColour, &gBrushInsideColour},
    {&CubeHeaderRecord::BrushBorderColour, &gBrushBorderColour}};

// The working copy where there is one, else the header: both hold the same after every store.
int16_t storedCode(const PaletteColourField& field) {
  return field.working ? *field.working : gCube.Header.*field.header;
}

void loadFrom(PaletteKind kind, std::span<const PaletteColourField> fields) {
  int32_t slot = 1;
  for (const PaletteColourField& field : fields) setCurrentPaletteCode(kind, slot++, storedCode(field));
}

void storeInto(PaletteKind kind, std::span<const PaletteColourField> fields) {
  const PaletteKindState& state = paletteKindState(kind);
  int32_t slot = 1;
  for (const PaletteColourField& field : fields) {
    const int16_t code = state.CurrentCodes(slot++);
    gCube.Header.*field.header = code;
    if (field.working) *field.working = code;
  }
}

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

// The roles of a kind whose header fields this file stores (none for the univariate kind).
std::span<const PaletteColourField> dataAreaFieldsOfKind(const std::string& kind) {
  if (kind == "Sca") return kScatterPaletteFields;
  if (kind == "Den") return kDensityPaletteFields;
  return {};
}

}  // namespace

void m018GetPaletteKind(std::string& kind) {
  const std::string ofSV = paletteKindOfSV(gCurrentSVName);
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
  loadFrom(PaletteKind::DataArea, dataAreaFieldsOfKind(kind));
  if (kind == "Uni") {
    loadUnivariate(PaletteKind::DataArea, kUnivariateDataAreaRoles);
    loadUnivariate(PaletteKind::Univariate, std::size(kUnivariatePaletteFields));
  }
}

void loadSunflowerPalette() { loadFrom(PaletteKind::Sunflower, kSunflowerPaletteFields); }

void loadSeparationPalette() {
  for (int32_t s = 1; s <= kSeparationSlots; ++s)
    setCurrentPaletteCode(PaletteKind::Separation, s, gSeparationColourCodes(s));
}

void m018SaveCurrentPalette() {
  gCurrentProcName = "m018SaveCurrentPalette";
  const std::string kind = paletteKindForLibrary();
  storeInto(PaletteKind::DataArea, dataAreaFieldsOfKind(kind));
  if (kind == "Uni") storeUnivariate(PaletteKind::DataArea, kUnivariateDataAreaRoles);
  saveCubeHeader();
}

void m018SaveUnivariatePalette() {
  gCurrentProcName = "m018SaveUnivariatePalette";
  const std::string kind = paletteKindForLibrary();
  if (kind == "Uni") storeUnivariate(PaletteKind::Univariate, std::size(kUnivariatePaletteFields));
  else storeInto(PaletteKind::DataArea, dataAreaFieldsOfKind(kind));
  saveCubeHeader();
}

void m018SaveSunflowerPalette() {
  gCurrentProcName = "m018SaveSunflowerPalette";
  storeInto(PaletteKind::Sunflower, kSunflowerPaletteFields);
  saveCubeHeader();
}

void m018SaveBrushSymbolPalette() {
  gCurrentProcName = "m018SaveBrushSymbolPalette";
  storeInto(PaletteKind::BrushSymbol, kBrushPaletteFields);
  saveCubeHeader();
}
