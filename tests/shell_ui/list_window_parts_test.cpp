// A choice in a multi-select list held to the most rows a plot takes: the flags it marks, and the
// rows past the most that lose their selection so that the list shows what counts.

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "platform/listgrid/list_grid.h"
#include "shell/ui/list_window_parts.h"

namespace {

TEST(ListWindowParts, ChosenRowsAreHeldToTheMost) {
  const struct {
    const char* name;
    std::vector<int> selected;  // rows selected before the click
    int flagCount;              // the flags sized by the caller
    int most;
    int count;
    bool dropped;
    std::vector<int> flagged;      // flags (1-based) marked
    std::vector<int> stillChosen;  // rows still selected afterwards
  } cases[] = {
      {"none chosen", {}, 5, 2, 0, false, {}, {}},
      {"under the most", {1, 3}, 5, 3, 2, false, {2, 4}, {1, 3}},
      {"at the most", {0, 4}, 5, 2, 2, false, {1, 5}, {0, 4}},
      {"past the most: the rest lose their selection", {0, 2, 3, 4}, 5, 2, 2, true, {1, 3}, {0, 2}},
      {"a row beyond the flags is counted, not flagged", {1, 4}, 3, 6, 2, false, {2}, {1, 4}},
  };
  for (const auto& c : cases) {
    QWidget host;
    ListGrid list(&host);
    list.setMultiSelect(true);
    for (int row = 0; row < 5; ++row) list.AddItem("M" + std::to_string(row + 1));
    for (int row : c.selected) list.setSelected(row, true);
    VbArray<int16_t> flags;
    flags.ReDim(1, c.flagCount);
    const ListRowsChosen chosen = flagChosenRows(list, flags, c.most);
    EXPECT_EQ(chosen.Count, c.count) << c.name;
    EXPECT_EQ(chosen.Dropped, c.dropped) << c.name;
    std::vector<int> flagged, stillChosen;
    for (int i = 1; i <= c.flagCount; ++i)
      if (flags(i) == 1) flagged.push_back(i);
    for (int row = 0; row < list.ListCount(); ++row)
      if (list.Selected(row)) stillChosen.push_back(row);
    EXPECT_EQ(flagged, c.flagged) << c.name;
    EXPECT_EQ(stillChosen, c.stillChosen) << c.name;
  }
}

}  // namespace
