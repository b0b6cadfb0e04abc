#pragma once
// The 26 SVs (analysis workspaces) the program knows: the key under which the control record,
// the cube header and the slides name an SV, the name the main window's SV list shows, and the
// short list of each SV's windows that the SV window list W119 offers to bring to the front.
// Rows are numbered from 1 in list order; the catalogue never changes after start-up.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shell/control_record.h"

constexpr int16_t kSVCatalogueCount = 26;
constexpr int32_t kSVCatalogueCapacity = 40;
constexpr int32_t kSVWindowListCapacity = 20;

// The 26 SVs, numbered as their catalogue rows. Code tells the SVs apart by this value; the key
// text is only what files hold (the control record's CurrentSVName, the cube header's LastSVName,
// a slide's SVName), converted by svKeyText and svOfKey where it is written or read.
enum class SV : uint8_t {
  None = 0,  // no SV yet, or a key that is none of the 26
  CreateCube,
  SelectCube,
  Functions,
  Subsets,
  SubsetArray,
  SingleQuantilePlot,
  QuantileSeparationArray,
  QuantileMeasureArray,
  QuantileScatterPlot,
  ScatterScatterPlot,
  SingleScatterPlot,
  DoubleScatterPlot,
  ScatterPlotArray,
  ScatterPlotMatrix,
  PartitionDimensions,
  PartitionMeasures,
  Brushing,
  Magnification,
  Separation,
  DimensionArray,
  SeparationArray,
  ZSpaceExploration,
  ZSpaceSliceArray,
  SingleSunflowerPlot,
  DoubleSunflowerPlot,
  SunflowerPlotMatrix,
};

// The number of SV values, SV::None included: the size of a table indexed by the SV's value.
constexpr size_t kSVValueCount = size_t(SV::SunflowerPlotMatrix) + 1;

// Whether a table keyed by SV (rows with a member `sv`) has exactly one row for each of the 26
// SVs and none for SV::None, so that a lookup by SV always finds its row.
template <class Row, size_t N>
constexpr bool hasOneRowPerSV(const std::array<Row, N>& rows) {
  std::array<int, kSVValueCount> seen{};
  for (const Row& row : rows) ++seen.at(size_t(row.sv));
  if (seen[0] != 0) return false;
  for (size_t value = 1; value < kSVValueCount; ++value)
    if (seen[value] != 1) return false;
  return true;
}

// The row of an SV in a table keyed by SV; nullptr when the table has none.
template <class Row, size_t N>
constexpr const Row* findSVRow(const std::array<Row, N>& rows, SV sv) {
  for (const Row& row : rows)
    if (row.sv == sv) return &row;
  return nullptr;
}

// The key of an SV ("SingleScatterPlot"); empty for SV::None.
std::string_view svKeyText(SV sv);
// The SV of a key, compared whole and case-sensitively (a stored, blank-padded key is trimmed by
// its reader first); SV::None for any other text.
SV svOfKey(std::string_view svKey);

extern int16_t gSVCount;  // 26 once m001BuildSVCatalogue has run
extern FixedArray<std::string, 1, kSVCatalogueCapacity> gSVKeys;          // "CreateCube", ...
extern FixedArray<std::string, 1, kSVCatalogueCapacity> gSVDisplayNames;  // "Create Cube", ...

// The window list of the current SV, rebuilt each time W119 is filled. Rows beyond
// gSVWindowCount keep what an earlier build left and are never shown.
extern int16_t gSVWindowCount;
extern FixedArray<int16_t, 1, kSVWindowListCapacity> gSVWindowNumbers;
extern FixedArray<std::string, 1, kSVWindowListCapacity> gSVWindowCaptions;

void m001BuildSVCatalogue();

// One row of an SV's window list. The captions are the list's own short names, not the windows'
// titles.
struct SVWindowRow {
  int16_t windowNumber;
  std::string_view caption;
};

// An SV's window rows. The double plots and the plot array have a Based and a Free variant
// (free mode 0 and 1); the rows of a variant sit between `head` and `tail`.
struct SVWindowTable {
  std::string_view svKey;
  std::string_view displayName;
  std::span<const SVWindowRow> head;
  std::span<const SVWindowRow> based;  // empty for an SV without variants
  std::span<const SVWindowRow> free;
  std::span<const SVWindowRow> tail;
};

// The 26 SVs in catalogue order.
std::span<const SVWindowTable> svCatalogue();
// Catalogue row (1..26) of an SV, 0 for SV::None; and the SV of a row, SV::None outside 1..26.
constexpr int16_t svCatalogueRow(SV sv) { return static_cast<int16_t>(sv); }
constexpr SV svOfCatalogueRow(int32_t row) {
  return row >= 1 && row <= kSVCatalogueCount ? static_cast<SV>(row) : SV::None;
}

// Fills gSVWindowCount, gSVWindowNumbers and gSVWindowCaptions for an SV; SV::None leaves the
// count at 0. freeMode chooses the Based (0) or Free (1) rows.
void buildSVWindowList(SV sv, int16_t freeMode);

// The back colour of a row of the main window's SV list (row 1..26): the SVs are grouped into
// bands of related work. White for a row outside the catalogue.
int32_t svListBandColour(int16_t row);
