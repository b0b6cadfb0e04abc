#pragma once
// The rule of a list's name columns, as a user sees it: a name of up to
// ListGrid::kNameBoundCharacters characters reads whole, a longer one is cut with its whole text
// as the tip, and the columns after the names keep their widths, reached by the scroll bar.

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>
#include <QString>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>

#include "platform/core/screen.h"
#include "platform/listgrid/list_grid.h"

// A name as the list shows it: its first kNameBoundCharacters characters and "…" when longer.
inline std::string nameWithinBound(const std::string& name) {
  const QString text = QString::fromStdString(name);
  if (text.size() <= ListGrid::kNameBoundCharacters) return name;
  return (text.left(ListGrid::kNameBoundCharacters) + QChar(0x2026)).toStdString();
}

// The name columns of `list`, scrolled to its left edge: each is as wide as its widest name
// within the bound (or its bold header) plus 120 twips, and a name longer than the bound shows
// cut with its whole text as its tip. In a list of names only (`namesOnly`) a name of up to the
// bound reads whole and every column shows at the width set, as in a list without names, its
// last column within reach of the scroll bar; in a list whose names give way to a count, a name
// cut so gives its whole text as the tip. Answers how many names show cut.
inline int expectNamesWithinTheBound(ListGrid& list, const std::string& where, bool namesOnly) {
  QAbstractScrollArea& view = *list.view();
  view.horizontalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  constexpr int kPadding = 45;  // twips left of a cell's text
  int cut = 0;
  for (const int col : list.NameColumns()) {
    int widest = list.ColumnHeaders() ? list.TextWidth(list.ColHeaderText(col), true) : 0;
    for (int r = 0; r < list.ListCount(); ++r) widest = std::max(widest, list.TextWidth(nameWithinBound(list.CellText(r, col))));
    EXPECT_NEAR(list.ColWidth(col), widest + 120, 15) << where << ": name column " << col;
    int left = 0;
    for (int c = 0; c < col; ++c) left += list.ShownColWidth(c);
    for (int r = list.TopIndex(); r < std::min(list.ListCount(), list.TopIndex() + list.VisibleRows()); ++r) {
      const std::string name = list.CellText(r, col);
      const float y = float(list.RowHeight()) * (1.5f + float(r - list.TopIndex()));
      const std::string tip = list.CutTextAt(float(left + 30), y);
      if (nameWithinBound(name) != name) {
        ++cut;
        EXPECT_EQ(tip, name) << where << ": a name beyond the bound shows cut, its whole text the tip";
      } else if (namesOnly) {
        EXPECT_EQ(tip, "") << where << ": \"" << name << "\" shows cut";
        EXPECT_LE(list.TextWidth(name), list.ShownColWidth(col) - kPadding) << where << ": \"" << name << "\" shows cut";
      } else if (!tip.empty()) {
        ++cut;
        EXPECT_EQ(tip, name) << where << ": a name that gives way has its whole text as the tip";
      }
    }
  }
  if (namesOnly) {
    int content = 0;
    for (int c = 0; c < list.Columns(); ++c) {
      EXPECT_EQ(list.ShownColWidth(c), list.ColWidth(c)) << where << ": column " << c << " shows narrower than set";
      content += list.ShownColWidth(c);
    }
    EXPECT_LE(twipsToPixelsX(content) - view.horizontalScrollBar()->maximum(), view.viewport()->width())
        << where << ": the last column cannot be scrolled into view";
  }
  return cut;
}
