/*
 * Turns one record into display rows, the dimensions first and then the measures, each group
 * numbered from 1. Missing and invalid entries become fixed texts; the others are shown as labels
 * or formatted numbers.
 */
#include "plots/scatter/selected_record_rows.h"

#include "cube/cube_state.h"
#include "drawing/date_scale_text.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "shell/number_formatting.h"

namespace {
// These two marks are compared with ==, so they must equal the stored floats exactly; a rounded
// variant would be shown as an ordinary number.
constexpr float kMissing = -3.4e38f;
constexpr float kInvalid = 3.4e38f;

// Strips spaces at both ends, not tabs; a text of nothing but spaces becomes empty.
std::string trimmed(std::string s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}
}  // namespace

std::vector<SelectedRecordRow> selectedRecordRows(int32_t record) {
  std::vector<SelectedRecordRow> rows;
  for (int16_t d = 1; d <= dimensionCount(); ++d) {
    SelectedRecordRow row;
    row.Dimension = true;
    row.Number = trimmed(vbFormat(int32_t(d), "##0"));
    row.Name = gCube.DimensionNames.at(d);
    const int32_t v = gCube.RecordValueNumbers.at(record, d);
    // 0 and -1 are codes, not label positions, so they are caught before v serves as an index into
    // ValueLabels.
    if (v == 0) row.Value = "=missing";
    else if (v == -1) row.Value = "=invalid";
    else {
      row.Value = gCube.ValueLabels.at(v, d);
      if (gCube.DimensionDataTypes.inRange(d) && gCube.DimensionDataTypes(d) == 1) m008DashDateText(row.Value);
    }
    rows.push_back(std::move(row));
  }
  for (int16_t m = 1; m <= measureCount(); ++m) {
    SelectedRecordRow row;
    row.Number = trimmed(vbFormat(int32_t(m), "##0"));
    row.Name = gCube.MeasureNames.at(m);
    const float x = gCube.MeasureValues.at(record, m);
    if (x == kMissing) row.Value = "=missing";
    else if (x == kInvalid) row.Value = "=invalid";
    else if (gCube.MeasureDataTypes.inRange(m) && gCube.MeasureDataTypes(m) == 1) m001FormatNumber(x, row.Value);
    else row.Value = trimmed(singleToText(x));
    rows.push_back(std::move(row));
  }
  return rows;
}
