#pragma once
// A user's click on a row of a list, as the mouse delivers it: the row is scrolled into view
// first, and the press and release go to the middle of the row, so that the list's own selection
// rules and then the window's click handler run as they do for a user.

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/core/screen.h"
#include "platform/listgrid/list_grid.h"

inline void clickListRow(ListGrid& list, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  if (row < list.TopIndex() || row >= list.TopIndex() + std::max(1, list.VisibleRows())) list.setTopIndex(row);
  const int rowPx = std::max(1, twipsToPixelsY(list.RowHeight()));
  const QPointF at(5, (list.ColumnHeaders() ? rowPx : 0) + (row - list.TopIndex()) * rowPx + rowPx / 2);
  QWidget* viewport = list.view()->viewport();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, mods);
    QCoreApplication::sendEvent(viewport, &e);
  }
}

// The selected rows, from the first.
inline std::vector<int> selectedListRows(const ListGrid& list) {
  std::vector<int> rows;
  for (int r = 0; r < list.ListCount(); ++r)
    if (list.Selected(r)) rows.push_back(r);
  return rows;
}

// One click of a played sequence and what it must leave: the selected rows and the count text.
struct ListClickStep {
  const char* name;
  int row;
  std::vector<int> selected;
  const char* count;
};

// Plays the clicks on a multi-selection list whose window keeps a count text, and checks after
// each click that the list and the text agree with it.
template <class Bar>
void playListClicks(ListGrid& list, const Bar& countBar, std::initializer_list<ListClickStep> steps) {
  for (const ListClickStep& step : steps) {
    clickListRow(list, step.row);
    EXPECT_EQ(selectedListRows(list), step.selected) << step.name;
    EXPECT_EQ(countBar.Caption(), step.count) << step.name;
  }
}
