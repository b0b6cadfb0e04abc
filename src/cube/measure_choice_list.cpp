#include "cube/measure_choice_list.h"

#include "platform/runtime/format.h"
#include "platform/runtime/colour_names.h"

namespace {
constexpr int32_t kFlagRed = 0x0000C0;  // the flag columns, each in its own colour
constexpr int32_t kMeasureListGreen = 0x00C000;
constexpr int kFlagColumnWidth = 180;  // twips; one bold letter
}  // namespace

ContentList measureChoiceContentList(const CubeRecord& cube) {
  const int16_t M = cube.Header.MeasureCount;
  ContentList list;
  list.headers = {"", "Measure", "M", "R", "J", "Scale", "Unit", "Description"};
  // An imported name runs to 156 characters: the name column cuts only a name beyond the bound,
  // and the flags, the scale and the unit follow it, reached by the scroll bar.
  list.labelColumns = {1};
  list.numberSample = vbFormat(M, "##0");
  list.fixedWidths = {0, 0, kFlagColumnWidth, kFlagColumnWidth, kFlagColumnWidth};
  list.columnColours = {-1, -1, kFlagRed, kMeasureListGreen, kBlue};
  for (int16_t m = 1; m <= M; ++m) {
    std::string row = vbFormat(m, "##0");
    row += '\t' + cube.MeasureNames(m);
    row += '\t' + std::string(cube.MeasureRangeReduced(m) == 1 ? "M" : "");
    row += '\t' + std::string(cube.MeasureReversed(m) == 1 ? "R" : "");
    row += '\t' + std::string(cube.MeasureJitter(m) == 1 ? "J" : "");
    row += '\t' + std::string(cube.MeasureScaleSpecs(m) == "0" ? "linear" : "LOG");
    row += '\t' + cube.MeasureUnits(m);
    row += '\t' + cube.MeasureDescriptions(m);
    list.rows.push_back(std::move(row));
  }
  if (M > cube.Header.OriginalMeasureCount) list.firstTintedRow = cube.Header.OriginalMeasureCount;
  return list;
}
