/*
 * Turns the numbers held in a RecordListing into text. Rows are made one at a time on demand,
 * while the widths are bounded in a single pass over each column, so no row need exist to fit the
 * list. Both paths read gCube when called and must agree on column order (position, record,
 * dimensions, measures) and on which stored values become marks; otherwise a column could be
 * fitted too narrow.
 */
#include "subsets/record_listing.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "shell/number_formatting.h"
#include "shell/processing_progress.h"
#include "shell/start_values.h"

void writeRecordRow(const RecordListing& listing, int index, std::string& row) {
  const int32_t record = listing.records[static_cast<std::size_t>(index)];
  // As Format(position, "###,##0") and Format(record, "#####0") write them, without going
  // through the pattern: a subset lists millions of rows.
  row.clear();
  // Row 0 is firstPosition itself: with firstPosition 501, index 2 shows position 503.
  row += processingCountText(listing.firstPosition + index);
  row += '\t';
  row += std::to_string(record);
  for (const int16_t d : listing.dimensions) {
    const int32_t v = gCube.RecordValueNumbers.at(record, d);
    row += '\t';
    if (v == 0) row += gMissingMark;
    else if (v == -1) row += gInvalidMark;
    else row += gCube.ValueLabels.at(v, d);
  }
  // Declared outside the loop so that the measures share one buffer.
  std::string number;
  for (const int16_t m : listing.measures) {
    float x = gCube.MeasureValues.at(record, m);
    row += '\t';
    if (x == kMissingValue) row += gMissingMark;
    else if (x == kInvalidValue) row += gInvalidMark;
    else {
      m001FormatNumber(x, number);
      row += number;
    }
  }
}

std::string recordRowText(const RecordListing& listing, int index) {
  std::string row;
  writeRecordRow(listing, index, row);
  return row;
}

namespace {
// The marks a column shows, those that occur.
void addMarks(std::vector<std::string>& cells, bool missing, bool invalid) {
  if (missing) cells.push_back(gMissingMark);
  if (invalid) cells.push_back(gInvalidMark);
}
}  // namespace

std::vector<std::vector<std::string>> recordListingWidestCells(const RecordListing& listing, char digit) {
  std::vector<std::vector<std::string>> columns;
  const std::vector<int32_t>& records = listing.records;
  // An empty listing gives no columns at all, not columns without texts.
  if (records.empty()) return columns;
  // Positions only grow down the list, and a longer number is never the narrower one.
  const int32_t lastPosition = listing.firstPosition + int32_t(records.size()) - 1;
  columns.push_back({withDigitsAs(processingCountText(lastPosition), digit)});
  // A drawn sample or index set need not ascend, so the extremes are searched for, not taken from
  // the ends.
  const auto [lowestAt, highestAt] = std::minmax_element(records.begin(), records.end());
  const int32_t lowest = *lowestAt, highest = *highestAt;
  columns.push_back({withDigitsAs(std::to_string(highest), digit)});
  for (const int16_t d : listing.dimensions) {
    // The rows' own checks, made once: a record or dimension the cube lacks fails here.
    gCube.RecordValueNumbers.at(lowest, d);
    gCube.RecordValueNumbers.at(highest, d);
    const int32_t labels = gCube.ValueLabels.IsAllocated() ? gCube.ValueLabels.UBound(1) : 0;
    // Shifted by one so that 1-based record numbers index the column directly. The reads below go
    // unchecked: every record lies between the two just tested.
    const int32_t* values = gCube.RecordValueNumbers.column(d) - 1;
    std::vector<uint8_t> seen(size_t(labels) + 1, 0);
    bool missing = false, invalid = false;
    for (const int32_t r : records) {
      // One unsigned comparison covers 1..labels: with 5 labels, 5 gives 4 and passes, while 0 and
      // -1 wrap to huge numbers and fall through to the marks.
      const int32_t v = values[r];
      if (uint32_t(v - 1) < uint32_t(labels)) seen[size_t(v)] = 1;
      else if (v == 0) missing = true;
      else if (v == -1) invalid = true;
      else gCube.ValueLabels.at(v, d);  // a value number the labels lack fails as its row would
    }
    std::vector<std::string>& cells = columns.emplace_back();
    // Each label that occurs is added once, however many records carry it.
    for (int32_t v = 1; v <= labels; ++v)
      if (seen[size_t(v)]) cells.push_back(gCube.ValueLabels(v, d));
    addMarks(cells, missing, invalid);
  }
  for (const int16_t m : listing.measures) {
    gCube.MeasureValues.at(lowest, m);
    gCube.MeasureValues.at(highest, m);
    const float* x = gCube.MeasureValues.column(m) - 1;
    WidestNumberTexts widest;
    bool missing = false, invalid = false;
    // Marked values stay out of the number bounds, since their rows show a mark instead of a
    // number.
    for (const int32_t r : records) {
      const float v = x[r];
      if (v == kMissingValue) missing = true;
      else if (v == kInvalidValue) invalid = true;
      else widest.add(v);
    }
    std::vector<std::string>& cells = columns.emplace_back(widest.texts(digit));
    addMarks(cells, missing, invalid);
  }
  return columns;
}
