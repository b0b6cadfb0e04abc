/*
 * Turns a computed content list into rows, widths and colours of a list control. The dimension and
 * measure lists are computed from gCube and go through showContentList, which settles the widths
 * while it adds the rows and applies them afterwards. The relisting functions build on these two
 * and then put back the scroll position and the marked element.
 */
#include "cube/ui/content_lists.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cube/cube_contents.h"
#include "cube/cube_state.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"

namespace {
constexpr int kTextMargin = 120;   // twips beside a text column's widest text
constexpr int kNumberMargin = 60;  // twips beside the row numbers

// Calls `f` with the number and text of each tab-separated cell. Empty cells count, so "A\t\tB"
// gives 0 "A", 1 "" and 2 "B", and an empty row still gives one empty cell.
template <class F>
void forEachCell(std::string_view row, F&& f) {
  int col = 0;
  size_t start = 0;
  while (true) {
    const size_t tab = row.find('\t', start);
    f(col, row.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return;
    start = tab + 1;
    ++col;
  }
}
}  // namespace

void showContentList(ListGrid& list, const ContentList& content) {
  const int columns = int(content.headers.size());
  // The fixed widths may be fewer than the columns; a column without one, or with 0, is measured.
  const auto fixedWidth = [&](int col) {
    return col < int(content.fixedWidths.size()) ? content.fixedWidths[size_t(col)] : 0;
  };
  std::vector<int> widths(size_t(columns), 0);
  for (int col = 0; col < columns; ++col) {
    // The number column comes first in the choice, so its sample text decides even where a fixed
    // width is given.
    if (col == content.numberColumn)
      widths[size_t(col)] = list.TextWidth(content.numberSample) + kNumberMargin;
    else if (fixedWidth(col) > 0)
      widths[size_t(col)] = fixedWidth(col);
    else
      widths[size_t(col)] = list.TextWidth(content.headers[size_t(col)], true) + kTextMargin;
  }
  list.setRedraw(false);
  list.Clear();
  list.setColumns(columns);
  for (const std::string& row : content.rows) {
    forEachCell(row, [&](int col, std::string_view cell) {
      // Cells beyond the headers have no entry in `widths`, and the other two kinds of column keep
      // the width set above.
      if (col >= columns || col == content.numberColumn || fixedWidth(col) > 0) return;
      widths[size_t(col)] =
          std::max(widths[size_t(col)], list.TextWidth(std::string(cell)) + kTextMargin);
    });
    list.AddItem(row);
  }
  list.setColumnHeaders(true);
  for (int col = 0; col < columns; ++col) {
    list.setColWidth(col, widths[size_t(col)]);
    list.setColHeaderText(col, content.headers[size_t(col)]);
    const int32_t colour = col < int(content.columnColours.size())
                               ? content.columnColours[size_t(col)]
                               : ListGrid::kNoColour;
    list.setColForeColor(col, colour);
  }
  list.setYieldingColumns(content.labelColumns, content.keptColumn);
  // A negative first row means no tint; otherwise the tint runs from that row to the end of the
  // list.
  if (content.firstTintedRow >= 0)
    for (int row = content.firstTintedRow; row < list.ListCount(); ++row)
      list.setRowBackColor(row, kAddedRowColour);
  list.setRedraw(true);
}

void m007DisplayDimenList(ListGrid& list) {
  gCurrentProcName = "m007DisplayDimenList";
  list.setEnabled(true);
  showContentList(list, dimensionContentList(gCube));
}

void m007DisplayMeasList(ListGrid& list) {
  gCurrentProcName = "m007DisplayMeasList";
  showContentList(list, measureContentList(gCube));
}

void relistDimensionsMarking(ListGrid& list, const CubeRecord& held, int16_t chosen) {
  // Read before the refill, which clears the list.
  const int top = list.TopIndex();
  m007DisplayDimenList(list);
  // Elements count from 1 and rows from 0: element 3 marks row 2, and 0 becomes -1, no row.
  list.setListIndex(elementWhereFileHolds(held.DimensionNames, held.Header.DimensionCount, chosen,
                                          gCube.DimensionNames, dimensionCount()) - 1);
  list.setTopIndex(top);
}

void relistMeasuresMarking(ListGrid& list, const CubeRecord& held, int16_t chosen) {
  const int top = list.TopIndex();
  m007DisplayMeasList(list);
  list.setListIndex(elementWhereFileHolds(held.MeasureNames, held.Header.MeasureCount, chosen, gCube.MeasureNames,
                                          measureCount()) - 1);
  list.setTopIndex(top);
}
