#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/colour.h"
#include "platform/core/screen.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/errors.h"

namespace {
struct CellCase {
  const char* name;
  const char* row;
  int col;
  const char* expected;
};
}  // namespace

TEST(ListGridRows, AddItemSplitsCellsAtTabs) {
  const CellCase cases[] = {
      {"first cell", "12\tName\tDesc", 0, "12"},
      {"middle cell", "12\tName\tDesc", 1, "Name"},
      {"last cell", "12\tName\tDesc", 2, "Desc"},
      {"empty middle cell", "a\t\tc", 1, ""},
      {"after empty cell", "a\t\tc", 2, "c"},
      {"beyond the row", "a\tb", 5, ""},
      {"no tab", "alone", 0, "alone"},
      {"trailing tab", "x\t", 1, ""},
      {"non-ASCII", "\xC3\xA9t\xC3\xA9\t\xE2\x82\xAC", 1, "\xE2\x82\xAC"},
  };
  for (const CellCase& c : cases) {
    ListGrid list;
    list.setColumns(3);
    list.AddItem("before");
    list.AddItem(c.row);
    list.AddItem("after\tx");
    EXPECT_EQ(list.ListCount(), 3) << c.name;
    EXPECT_EQ(list.CellText(1, c.col), c.expected) << c.name;
    EXPECT_EQ(list.List(1), c.row) << c.name;
  }
}

TEST(ListGridRows, QuarterMillionRowsAppendAndClear) {
  ListGrid list;
  list.setColumns(3);
  list.Move(0, 0, 4000, 3000);
  constexpr int kRows = 250000;
  for (int i = 0; i < kRows; ++i) list.AddItem(std::to_string(i) + "\tname " + std::to_string(i) + "\t42");
  ASSERT_EQ(list.ListCount(), kRows);
  EXPECT_EQ(list.CellText(kRows - 1, 1), "name 249999");
  list.setRowBackColor(kRows - 1, rgb(192, 255, 255));
  list.setListIndex(kRows - 1);
  list.setTopIndex(kRows);  // past the end: stops where the last row is still visible
  EXPECT_EQ(list.TopIndex(), kRows - list.VisibleRows());
  EXPECT_FALSE(list.view()->grab().isNull());

  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.SelCount(), 0);
  EXPECT_EQ(list.TopIndex(), 0);
  list.AddItem("again");
  EXPECT_EQ(list.RowBackColor(0), ListGrid::kNoColour);
  EXPECT_FALSE(list.Selected(0));
}

// Rows given by their count and a maker: the list holds none of their texts, asks only for the
// rows it paints, and reads, measures and paints them as it does rows added as texts.
TEST(ListGridRows, MadeRowsKeepNoTextsAndMatchAddedRows) {
  const auto text = [](int r) { return std::to_string(r) + "\tname " + std::to_string(r * 7) + "\t\xE2\x82\xAC"; };
  ListGrid made;
  made.setColumns(3);
  made.Move(0, 0, 4000, 3000);
  int calls = 0;
  constexpr int kRows = 1000000;
  made.setRows(kRows, [&](int r) { ++calls; return text(r); });
  EXPECT_EQ(made.ListCount(), kRows);
  EXPECT_EQ(made.StoredTextBytes(), 0u);
  made.setTopIndex(500000);
  EXPECT_FALSE(made.view()->grab().isNull());
  EXPECT_GT(calls, 0);
  EXPECT_LE(calls, made.VisibleRows() + 2);
  EXPECT_EQ(made.List(999999), text(999999));
  EXPECT_EQ(made.CellText(123456, 1), "name 864192");
  made.setListIndex(kRows - 1);
  EXPECT_TRUE(made.Selected(kRows - 1));

  // A short list both ways: the same texts, widths and picture.
  constexpr int kFew = 40;
  ListGrid added;
  made.setRows(kFew, text);
  for (ListGrid* list : {&added, &made}) {
    list->setColumns(3);
    list->setColHeaderText(1, "A much wider header");
    list->Move(0, 0, 6000, 3000);
  }
  for (int r = 0; r < kFew; ++r) added.AddItem(text(r));
  added.FitColumns(0);
  made.FitColumns(0);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(made.ColWidth(c), added.ColWidth(c)) << "column " << c;
  EXPECT_EQ(made.List(kFew - 1), added.List(kFew - 1));
  EXPECT_EQ(made.view()->grab().toImage(), added.view()->grab().toImage());
  made.Clear();
  EXPECT_EQ(made.ListCount(), 0);
  EXPECT_EQ(made.List(0), "");
}

TEST(ListGridRows, RowBackColourShowsInTheGrab) {
  QWidget form;
  form.resize(400, 300);
  ListGrid list(&form);
  list.setColumns(2);
  list.setColWidth(0, 900);
  list.setColWidth(1, 1500);
  list.setRowHeight(300);
  list.Move(0, 0, 3000, 2400);
  for (int i = 0; i < 5; ++i) list.AddItem(std::to_string(i) + "\t");
  const int32_t yellow = rgb(255, 255, 192);
  list.setRowBackColor(2, yellow);
  form.show();
  QApplication::processEvents();

  const QImage image = list.view()->viewport()->grab().toImage();
  const int rowPx = twipsToPixelsY(300);
  // Inside the second (empty) cell, away from text and grid lines.
  const int x = twipsToPixelsX(900) + 20;
  const auto sample = [&](int row) { return fromQColor(image.pixelColor(x, row * rowPx + rowPx / 2)); };
  EXPECT_EQ(sample(2), yellow);
  EXPECT_EQ(sample(1), rgb(255, 255, 255));
  EXPECT_EQ(sample(3), rgb(255, 255, 255));

  // A selected row shows the highlight in place of its own colour; deselected it shows it again.
  list.setListIndex(2);
  EXPECT_NE(fromQColor(list.view()->viewport()->grab().toImage().pixelColor(x, 2 * rowPx + rowPx / 2)), yellow);
  list.setListIndex(-1);
  EXPECT_EQ(fromQColor(list.view()->viewport()->grab().toImage().pixelColor(x, 2 * rowPx + rowPx / 2)), yellow);
}

TEST(ListGridRows, FitColumnsAddsPaddingAndRespectsBoldHeader) {
  ListGrid list;
  list.setColumns(3);
  list.AddItem("1\tshort\tx");
  list.AddItem("250\ta much longer cell text\tx");
  list.AddItem("3\tmid\tx");
  list.setColHeaderText(0, "");
  list.setColHeaderText(1, "Name");
  list.setColHeaderText(2, "A Wide Header");
  list.FitColumns(0);

  struct Row { const char* name; int col; int expected; };
  const Row rows[] = {
      {"row-number column: widest cell + 60", 0, list.TextWidth("250") + 60},
      {"text column: widest cell + 120", 1, list.TextWidth("a much longer cell text") + 120},
      {"header wider than cells: bold header + 120", 2, list.TextWidth("A Wide Header", true) + 120},
  };
  for (const Row& r : rows) EXPECT_EQ(list.ColWidth(r.col), r.expected) << r.name;
  EXPECT_GT(list.TextWidth("A Wide Header", true), list.TextWidth("A Wide Header"));
  EXPECT_GT(list.TextWidth("A Wide Header"), list.TextWidth("x") * 3);
  EXPECT_EQ(list.TextWidth(""), 0);
}

TEST(ListGridRows, ColourLookupsFallBackInOrder) {
  ListGrid list;
  list.setColumns(2);
  list.AddItem("a\tb");
  list.setColForeColor(1, rgb(0, 0, 255));
  list.setCellForeColor(0, 1, rgb(255, 0, 0));
  EXPECT_EQ(list.CellForeColor(0, 1), rgb(255, 0, 0));
  EXPECT_EQ(list.ColForeColor(1), rgb(0, 0, 255));
  EXPECT_EQ(list.ColForeColor(0), ListGrid::kNoColour);
  list.setCellForeColor(0, 1, ListGrid::kNoColour);
  EXPECT_EQ(list.CellForeColor(0, 1), ListGrid::kNoColour);
  EXPECT_THROW(list.setRowBackColor(5, 0), RuntimeError);
}

// Scrolled to the end in both directions, the last column and the last row lie wholly in view,
// whichever scroll bars the rows and columns call for and whether the rows came before or after
// the list was shown: a scroll bar that appears takes its room from the view, not from the reach
// of the other one.
TEST(ListGridRows, ScrolledToTheEndTheLastColumnAndRowAreInView) {
  struct Case {
    const char* name;
    int rows;
    int lastColumnTwips;
    bool rowsBeforeShow;
  };
  // A last column that makes the columns fit the list's inner width, but not beside a vertical
  // scroll bar: the rows then call for a horizontal bar that only the vertical one brings.
  constexpr int kBesideTheBar = -1;
  const Case cases[] = {
      {"few rows, narrow columns", 3, 600, true},
      {"many rows, narrow columns", 40, 600, true},
      {"few rows, wide columns", 3, 4000, true},
      {"many rows, wide columns", 40, 4000, true},
      {"many rows, wide columns, rows added when shown", 40, 4000, false},
      {"many rows, columns a scroll bar too wide", 40, 1550, true},
      {"rows that fit only without the horizontal bar", 7, 4000, false},
      {"many rows, columns that fit only without the vertical bar", 40, kBesideTheBar, true},
      {"many rows, columns that fit only without the vertical bar, rows added when shown", 40, kBesideTheBar, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget form;
    form.resize(400, 300);
    ListGrid list(&form);
    list.setColumns(3);
    list.setRowHeight(240);
    list.setColHeaderText(2, "Last");
    list.Move(0, 0, 3000, 2280);
    int lastColumnTwips = c.lastColumnTwips;
    if (lastColumnTwips == kBesideTheBar) {
      const int bar = list.view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list.view());
      lastColumnTwips = pixelsToTwipsX(list.view()->contentsRect().width() - bar / 2) - 1500;
    }
    list.setColWidth(0, 600);
    list.setColWidth(1, 900);
    list.setColWidth(2, lastColumnTwips);
    const auto addRows = [&] {
      for (int i = 0; i < c.rows; ++i) list.AddItem(std::to_string(i) + "\tname\tvalue");
    };
    if (c.rowsBeforeShow) addRows();
    form.show();
    QApplication::processEvents();
    if (!c.rowsBeforeShow) addRows();
    QApplication::processEvents();

    QAbstractScrollArea& view = *list.view();
    const int contentWidth = twipsToPixelsX(600 + 900 + lastColumnTwips);
    EXPECT_LE(contentWidth - view.horizontalScrollBar()->maximum(), view.viewport()->width())
        << "the last column's right edge stays out of reach";
    const int visibleRows = (view.viewport()->height() - twipsToPixelsY(240)) / twipsToPixelsY(240);
    EXPECT_LE(list.VisibleRows(), visibleRows) << "rows counted as visible lie under a scroll bar";
    EXPECT_GE(view.verticalScrollBar()->maximum() + list.VisibleRows(), c.rows) << "the last row stays out of reach";
  }
}

// A list of labels beside their counts, narrower than its columns: the labels give way, the
// widest first and none below its header, so that the count column shows whole without
// scrolling; a label cut that way gives its whole text as its tip, and a wider list gives the
// labels their room back.
TEST(ListGridRows, LabelColumnsGiveWayToTheCountBesideThem) {
  // 38 characters: within the name bound, so only the list's room cuts it.
  const std::string longLabel = "bachelor's degree or higher, and later";
  struct Case {
    const char* name;
    std::vector<std::string> headers;
    std::vector<std::string> row;  // every row alike but its number
    std::vector<int> labels;
    int keep;
    int rows;
    int listTwips;
    bool cut;  // the longest label shows cut
  };
  const Case cases[] = {
      {"a long value label", {"", "Value", "No.Recs"}, {"", longLabel, "1,234,567"}, {1}, 2, 3, 2400, true},
      {"a long label beside the vertical bar", {"", "Value", "No.Recs"}, {"", longLabel, "1,234,567"}, {1}, 2, 60, 2400, true},
      {"a short label keeps its width", {"", "Value", "No.Recs"}, {"", "low", "12"}, {1}, 2, 3, 2400, false},
      {"two labels: the long one gives first", {"", "Part", "Value", "No.Recs"}, {"", "P1", longLabel, "1,234"}, {1, 2}, 3, 3, 3000, true},
      {"a column right of the count still scrolls", {"ID", "Name", "#Records", "Description"},
       {"S", longLabel, "1,234", "a description as long as a sentence can be"}, {1}, 2, 3, 3000, true},
      {"a list too narrow for more than the label's header", {"", "Value", "No.Recs"}, {"", longLabel, "1,234,567"}, {1}, 2, 3, 1200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget form;
    form.resize(600, 400);
    ListGrid list(&form);
    const int cols = int(c.headers.size());
    list.setColumns(cols);
    list.Move(0, 0, c.listTwips, 2400);
    for (int r = 0; r < c.rows; ++r) {
      std::string text = c.row[0].empty() ? std::to_string(r + 1) : c.row[0];
      for (int col = 1; col < cols; ++col) text += "\t" + c.row[size_t(col)];
      list.AddItem(text);
    }
    for (int col = 0; col < cols; ++col) list.setColHeaderText(col, c.headers[size_t(col)]);
    list.FitColumns(0);
    list.setYieldingColumns(c.labels, c.keep);
    form.show();
    QApplication::processEvents();

    QAbstractScrollArea& view = *list.view();
    ASSERT_EQ(view.horizontalScrollBar()->value(), 0);
    int keptRight = 0;
    for (int col = 0; col <= c.keep; ++col) keptRight += list.ShownColWidth(col);
    const int label = c.labels.back();
    int labelLeft = 0;
    for (int col = 0; col < label; ++col) labelLeft += list.ShownColWidth(col);
    const float rowY = float(list.RowHeight()) * 1.5f;
    const std::string tip = list.CutTextAt(float(labelLeft + 60), rowY);
    if (c.listTwips < 2000) {
      // No room for the count even so: the label keeps its header, the scroll bar the rest.
      EXPECT_GE(list.ShownColWidth(label), list.TextWidth(c.headers[size_t(label)], true) + 120 - 15);
      EXPECT_GT(view.horizontalScrollBar()->maximum(), 0) << "the count can be scrolled into view";
    } else {
      EXPECT_LE(twipsToPixelsX(keptRight), view.viewport()->width()) << "the count column shows whole";
    }
    for (int col = 0; col < cols; ++col) {
      const bool gives = std::find(c.labels.begin(), c.labels.end(), col) != c.labels.end();
      if (!gives || !c.cut) {
        EXPECT_NEAR(list.ShownColWidth(col), list.ColWidth(col), 15) << "column " << col << " keeps its width";
      }
    }
    EXPECT_EQ(list.CutTextAt(float(keptRight - 60), rowY), "") << "a count is never cut";
    if (!c.cut) {
      EXPECT_EQ(tip, "");
      continue;
    }
    EXPECT_LT(list.ShownColWidth(label), list.ColWidth(label));
    EXPECT_EQ(tip, c.row[size_t(label)]) << "the cut label's tip is its whole text";
    // The tip is what the list shows when the pointer rests on the cut label.
    const QPoint at(twipsToPixelsX(labelLeft + 60), twipsToPixelsY(int(rowY)));
    QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &help);
    EXPECT_EQ(QToolTip::text().toStdString(), c.row[size_t(label)]);
    QToolTip::hideText();
    if (cols == 4 && c.labels.size() == 2) {
      EXPECT_NEAR(list.ShownColWidth(1), list.ColWidth(1), 15) << "the short label keeps its width";
    }
    if (c.keep < cols - 1) {
      int content = 0;
      for (int col = 0; col < cols; ++col) content += list.ShownColWidth(col);
      EXPECT_LE(twipsToPixelsX(content) - view.horizontalScrollBar()->maximum(), view.viewport()->width())
          << "the last column can be scrolled into view";
    }
    // A list wide enough for every column gives the labels their room back.
    list.Move(0, 0, 9000, 2400);
    QApplication::processEvents();
    EXPECT_EQ(list.ShownColWidth(label), list.ColWidth(label));
    EXPECT_EQ(list.CutTextAt(float(labelLeft + 60), rowY), "");
  }
}

// A measure list at a narrow size: names of up to 40 characters read whole and set the name
// column's width (the widest name plus 120 twips), a longer name is cut with its whole text as
// its tip and counts only its first 40 characters; the columns after the names keep their
// widths and the scroll bar reaches them, with or without a count that labels give way to.
TEST(ListGridRows, NameColumnsReadWholeUpToTheBoundAndCutOnlyLongerNames) {
  const auto named = [](int length, char letter) {
    std::string name = "mean ";
    while (int(name.size()) < length) name += letter;
    return name;
  };
  const std::string accented = "d\xc3\xa9" "bit " + std::string(40, 'e');  // 46 characters, 47 bytes
  struct Case {
    const char* name;
    std::vector<std::string> names;
    bool cut;  // the longest name shows cut
  };
  const Case cases[] = {
      {"11 characters", {"mean radius", "mean area", "mean texture"}, false},
      {"24 characters", {named(24, 'r'), named(24, 't'), "x"}, false},
      {"40 characters", {named(40, 'r'), named(40, 'W'), named(12, 't')}, false},
      {"156 characters", {named(156, 'r'), named(40, 'i'), "short"}, true},
      {"beyond the bound in letters, not in bytes", {accented, "y"}, true},
      {"40 letters in 41 bytes", {"d\xc3\xa9" + std::string(38, 'x'), "y"}, false},
  };
  for (const Case& c : cases) {
    for (const int keep : {-1, 2}) {
      SCOPED_TRACE(std::string(c.name) + (keep < 0 ? ", names only" : ", giving way to the count"));
      QWidget form;
      form.resize(600, 400);
      ListGrid list(&form);
      list.setColumns(5);
      list.Move(0, 0, 2400, 1800);
      for (size_t r = 0; r < c.names.size(); ++r)
        list.AddItem(std::to_string(r + 1) + "\t" + c.names[r] + "\t1,234\tlinear\tkilograms per square metre");
      const std::vector<std::string> headers = {"", "Measure", "Count", "Scale", "Unit"};
      for (int col = 0; col < 5; ++col) list.setColHeaderText(col, headers[size_t(col)]);
      list.FitColumns(0);
      std::vector<int> fitted;
      for (int col = 0; col < 5; ++col) fitted.push_back(list.ColWidth(col));
      list.setYieldingColumns({1}, keep);
      form.show();
      QApplication::processEvents();

      // The widest name as shown, each cut after its 40th character.
      int widest = list.TextWidth("Measure", true);
      for (const std::string& name : c.names) {
        const QString text = QString::fromStdString(name);
        const std::string shown = text.size() > ListGrid::kNameBoundCharacters
                                      ? (text.left(ListGrid::kNameBoundCharacters) + QChar(0x2026)).toStdString()
                                      : name;
        widest = std::max(widest, list.TextWidth(shown));
      }
      EXPECT_EQ(list.ColWidth(1), std::min(fitted[1], widest + 120));
      if (!c.cut) {
        EXPECT_EQ(list.ColWidth(1), fitted[1]) << "names within the bound keep the width fitted to them";
      }
      for (const int col : {0, 2, 3, 4}) EXPECT_EQ(list.ColWidth(col), fitted[size_t(col)]) << "column " << col;
      if (keep < 0) {
        for (int col = 0; col < 5; ++col)
          EXPECT_EQ(list.ShownColWidth(col), list.ColWidth(col)) << "column " << col << " shows as set";
        QAbstractScrollArea& view = *list.view();
        int content = 0;
        for (int col = 0; col < 5; ++col) content += list.ShownColWidth(col);
        EXPECT_GT(view.horizontalScrollBar()->maximum(), 0) << "the list is narrower than its columns";
        EXPECT_LE(twipsToPixelsX(content) - view.horizontalScrollBar()->maximum(), view.viewport()->width())
            << "the unit can be scrolled into view";
      }
      for (int r = 0; r < list.ListCount(); ++r) {
        const std::string name = c.names[size_t(r)];
        const bool beyond = QString::fromStdString(name).size() > ListGrid::kNameBoundCharacters;
        const float y = float(list.RowHeight()) * (1.5f + float(r));
        const std::string tip = list.CutTextAt(float(list.ShownColWidth(0) + 60), y);
        if (beyond) {
          EXPECT_EQ(tip, name) << "a name beyond the bound is cut, its whole text the tip";
        } else if (keep < 0) {
          EXPECT_EQ(tip, "") << "\"" << name << "\" reads whole";
        }
      }
    }
  }
}
