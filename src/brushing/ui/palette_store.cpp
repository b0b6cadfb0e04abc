#include "brushing/ui/palette_store.h"

#include <array>
#include <span>

#include "brushing/brushed_records.h"
#include "brushing/colour_codes.h"
#include "brushing/palette_library.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "plots/cell/scatter_display_settings.h"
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

const PaletteColourField kDensityPaletteFields[] = {
    {&CubeHeaderRecord::SunflowerDataColour, nullptr},
    {&CubeHeaderRecord::SunflowerBorderColour, nullptr},
    {&CubeHeaderRecord::SunflowerBackColour, nullptr},
    {&CubeHeaderRecord::SunflowerMarginColour, nullptr},
    {&CubeHeaderRecord::SunflowerForeColour, nullptr},
    {&CubeHeaderRecord::SunflowerEdgeColour, nullptr}};
// The univariate nine; their first six are the data area roles.
const PaletteColourField kUnivariatePaletteFields[] = {
    {&CubeHeaderRecord::UnivariateDataColour, nullptr},
    {&CubeHeaderRecord::UnivariateBorderColour, nullptr},
    {&CubeHeaderRecord::UnivariateBackColour, nullptr},
    {&CubeHeaderRecord::UnivariateMarginColour, nullptr},
    {&CubeHeaderRecord::UnivariateForeColour, nullptr},
    {&CubeHeaderRecord::UnivariateEdgeColour, nullptr},
    {&CubeHeaderRecord::UnivariateOddBarColour, nullptr},
    {&CubeHeaderRecord::UnivariateEvenBarColour, nullptr},
    {&CubeHeaderRecord::UnivariateMedianColour, nullptr}};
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

// The header fields of a kind's data-area roles; the scatter roles are its scatter display block
// (loadDataArea, storeDataArea).
std::span<const PaletteColourField> dataAreaFieldsOfKind(const std::string& kind) {
  if (kind == "Den") return kDensityPaletteFields;
  if (kind == "Uni") return std::span<const PaletteColourField>(kUnivariatePaletteFields).first(6);
  return {};
}

// The data area library's six codes from, and into, the settings of a kind. The scatter
// display's owner stores its block itself; the other kinds' fields are stored by the caller.
void loadDataArea(const std::string& kind) {
  if (kind != "Sca") {
    loadFrom(PaletteKind::DataArea, dataAreaFieldsOfKind(kind));
    return;
  }
  const ScatterDisplayBlock& display = scatterDisplaySettings();
  for (int role = 0; role < kScatterColourRoles; ++role)
    setCurrentPaletteCode(PaletteKind::DataArea, role + 1, scatterRoleColour(display, ScatterColourRole(role)));
}

void storeDataArea(const std::string& kind) {
  if (kind != "Sca") {
    storeInto(PaletteKind::DataArea, dataAreaFieldsOfKind(kind));
    saveCubeHeader();
    return;
  }
  const PaletteKindState& state = paletteKindState(PaletteKind::DataArea);
  std::array<int16_t, kScatterColourRoles> codes{};
  for (int role = 0; role < kScatterColourRoles; ++role) codes[size_t(role)] = state.CurrentCodes(role + 1);
  setScatterRoleColours(codes);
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
  loadDataArea(kind);
  if (kind == "Uni") loadFrom(PaletteKind::Univariate, kUnivariatePaletteFields);
}

void loadSunflowerPalette() { loadFrom(PaletteKind::Sunflower, kSunflowerPaletteFields); }

void loadSeparationPalette() {
  for (int32_t s = 1; s <= kSeparationSlots; ++s)
    setCurrentPaletteCode(PaletteKind::Separation, s, gSeparationColourCodes(s));
}

void m018SaveCurrentPalette() {
  gCurrentProcName = "m018SaveCurrentPalette";
  storeDataArea(paletteKindForLibrary());
}

void m018SaveUnivariatePalette() {
  gCurrentProcName = "m018SaveUnivariatePalette";
  const std::string kind = paletteKindForLibrary();
  if (kind != "Uni") {
    storeDataArea(kind);
    return;
  }
  storeInto(PaletteKind::Univariate, kUnivariatePaletteFields);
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
