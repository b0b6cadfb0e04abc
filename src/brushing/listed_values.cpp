/*
 * Builds the rows of a value list and keeps the maps between row and value number in globals.
 * listedValueOfRow reads the maps of the last fill, so it needs the same activeSubset as that
 * call.
 */
#include "brushing/listed_values.h"

#include "cube/cube_contents.h"
#include "cube/cube_record.h"
#include "platform/runtime/format.h"

int32_t gListedValueCount = 0;
VbArray<int32_t> gListedValueNumbers;
VbArray<int32_t> gListedValueRows;

ContentList listedValueContent(const CubeRecord& cube, int16_t dimension, int32_t valueCount, int16_t activeSubset) {
  gListedValueCount = 0;
  const int32_t n = valueCount < 0 ? 0 : valueCount;
  gListedValueNumbers.ReDim(1, n);
  gListedValueRows.ReDim(1, n);
  const bool universal = activeSubset == 1;
  const VbArray2<int32_t>& counts = universal ? cube.DimenRecordCounts : cube.DimenActiveRecordCounts;
  ContentList content;
  content.headers = {"", "Value", "Count"};
  content.labelColumns = {1};
  content.keptColumn = 2;
  content.numberColumn = 0;
  content.numberSample = vbFormat(double(n) + 3, "###,##0");
  for (int32_t v = 1; v <= n; ++v) {
    const int32_t count = counts.inRange(v, dimension) ? counts(v, dimension) : 0;
    if (universal) {
      // Every value is listed here, so row and value number are equal and gListedValueNumbers
      // stays unfilled.
      gListedValueRows(v) = v;
    } else {
      // Skipped values keep row 0. Counts of 4, 0 and 2 list values 1 and 3 as rows 1 and 2.
      if (count == 0) continue;
      ++gListedValueCount;
      gListedValueNumbers(gListedValueCount) = v;
      gListedValueRows(v) = gListedValueCount;
    }
    const std::string label = cube.ValueLabels.inRange(v, dimension) ? cube.ValueLabels(v, dimension) : "";
    content.rows.push_back(vbFormat(v, "###,##0") + "\t" + label + "\t" + vbFormat(count, "###,##0"));
  }
  return content;
}

int32_t listedValueOfRow(int32_t row, int16_t activeSubset) {
  // The bounds of gListedValueRows serve as the range check, since gListedValueCount is 0 in this
  // case.
  if (activeSubset == 1) return gListedValueRows.inRange(row) ? row : 0;
  if (row < 1 || row > gListedValueCount) return 0;
  return gListedValueNumbers(row);
}
