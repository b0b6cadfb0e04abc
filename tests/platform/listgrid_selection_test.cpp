/*
 * Checks how a list grid's selection, current row, scroll position and Click events change
 * together. Changes come either from code, through the list's setters, or from the user, through
 * mouse events sent to its viewport and key events sent to the view itself. The shared fixture
 * counts Click events, and tests set that count back to zero or note it before the steps they
 * measure. Tests that use mouse positions first place the list on a shown form and let pending
 * events run, so that the rows have their places.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/core/screen.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/errors.h"

namespace {
// A list of ten rows that counts its Click events.
struct Fixture {
  ListGrid list;
  int clicks = 0;
  // The height holds four rows of 240 twips with 60 to spare, which the scrolling tests rely on.
  // Click is set last, so nothing during the filling is counted; it captures this, so a Fixture
  // must stay where it was built.
  explicit Fixture(bool multi = false) {
    list.setMultiSelect(multi);
    list.setRowHeight(240);
    list.Move(0, 0, 3000, 240 * 4 + 60);
    for (int i = 0; i < 10; ++i) list.AddItem("row " + std::to_string(i));
    list.Click = [this] { ++clicks; };
  }
};

void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  // Qt's buttons() tells what is held after the event, so a release reports no button while
  // button() still names the left one.
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, mods);
  QCoreApplication::sendEvent(w, &e);
}

void click(QWidget* w, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  mouse(w, QEvent::MouseButtonPress, at, mods);
  mouse(w, QEvent::MouseButtonRelease, at, mods);
}
}  // namespace

TEST(ListGridSelection, CodeChangesFireClickOnce) {
  struct Case {
    const char* name;
    void (*prepare)(ListGrid&);  // events not counted
    void (*act)(ListGrid&);
    int clicks;
    int listIndex;
  };
  // An empty prepare becomes a null pointer and is skipped. Only a real change fires Click:
  // choosing row 3 twice counts 0 the second time, while Clear drops the current row to -1 without
  // firing.
  const Case cases[] = {
      {"ListIndex selects a row", {}, [](ListGrid& l) { l.setListIndex(3); }, 1, 3},
      {"Selected selects a row", {}, [](ListGrid& l) { l.setSelected(4, true); }, 1, 4},
      {"same ListIndex again", [](ListGrid& l) { l.setListIndex(3); }, [](ListGrid& l) { l.setListIndex(3); }, 0, 3},
      {"ListIndex -1 deselects", [](ListGrid& l) { l.setListIndex(3); }, [](ListGrid& l) { l.setListIndex(-1); }, 1, -1},
      {"Selected false deselects", [](ListGrid& l) { l.setListIndex(3); }, [](ListGrid& l) { l.setSelected(3, false); }, 1, -1},
      {"deselecting an unselected row", [](ListGrid& l) { l.setListIndex(3); }, [](ListGrid& l) { l.setSelected(5, false); }, 0, 3},
      {"Clear fires nothing", [](ListGrid& l) { l.setListIndex(3); }, [](ListGrid& l) { l.Clear(); }, 0, -1},
  };
  for (const Case& c : cases) {
    Fixture f;
    if (c.prepare) c.prepare(f.list);
    // Forgets the Click events that prepare caused.
    f.clicks = 0;
    c.act(f.list);
    EXPECT_EQ(f.clicks, c.clicks) << c.name;
    EXPECT_EQ(f.list.ListIndex(), c.listIndex) << c.name;
    // Reading Selected at -1 raises an error, so the row is checked only when one is current.
    if (c.listIndex >= 0) {
      EXPECT_TRUE(f.list.Selected(c.listIndex)) << c.name;
    }
    EXPECT_EQ(f.list.SelCount(), c.listIndex >= 0 ? 1 : 0) << c.name;
  }
}

TEST(ListGridSelection, ClickHandlerSeesTheNewSelection) {
  Fixture f;
  // Starts at a value that is neither a row nor -1, so a handler that never ran is told apart from
  // one that saw no selection.
  int seen = -2;
  f.list.Click = [&] { seen = f.list.ListIndex(); };
  f.list.setSelected(6, true);
  EXPECT_EQ(seen, 6);
}

TEST(ListGridSelection, OutOfRangeRaisesErrors) {
  Fixture f;
  struct Case { const char* name; std::function<void()> act; int number; };
  // With ten rows ListIndex accepts -1 to 9 and otherwise raises 380; Selected accepts 0 to 9 only
  // and raises 381, for reading as for setting.
  const Case cases[] = {
      {"ListIndex past the end", [&] { f.list.setListIndex(10); }, 380},
      {"ListIndex below -1", [&] { f.list.setListIndex(-2); }, 380},
      {"Selected past the end", [&] { f.list.setSelected(10, true); }, 381},
      {"Selected read at -1", [&] { (void)f.list.Selected(-1); }, 381},
  };
  for (const Case& c : cases) {
    try {
      c.act();
      // Without this a call that raises nothing would pass unnoticed.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number, c.number) << c.name;
    }
  }
  // A refused change fires no Click.
  EXPECT_EQ(f.clicks, 0);
}

TEST(ListGridSelection, MultiSelectKeepsSeveralRows) {
  Fixture f(true);
  f.list.setSelected(1, true);
  f.list.setSelected(4, true);
  f.list.setSelected(7, true);
  EXPECT_EQ(f.clicks, 3);
  EXPECT_EQ(f.list.SelCount(), 3);
  EXPECT_TRUE(f.list.Selected(1));
  EXPECT_TRUE(f.list.Selected(4));
  EXPECT_EQ(f.list.ListIndex(), 7);
  f.list.setSelected(4, false);
  EXPECT_EQ(f.clicks, 4);
  EXPECT_FALSE(f.list.Selected(4));
  EXPECT_EQ(f.list.SelCount(), 2);

  // Back to single selection: only the current row stays.
  f.list.setMultiSelect(false);
  EXPECT_EQ(f.list.SelCount(), 1);
  // Row 7 stays although row 4 was changed last: deselecting from code leaves the current row
  // alone, whereas a user's click that deselects a row makes it current.
  EXPECT_TRUE(f.list.Selected(7));
  f.list.setSelected(2, true);
  EXPECT_FALSE(f.list.Selected(7));
}

TEST(ListGridSelection, UserClicksSelectAndFireEvents) {
  QWidget form;
  form.resize(400, 300);
  Fixture f(true);
  f.list.setContainer(&form);
  f.list.Move(0, 0, 3000, 240 * 4 + 60);
  form.show();
  QApplication::processEvents();
  std::vector<std::tuple<int, int, float, float>> downs;
  f.list.MouseDown = [&](int b, int s, float x, float y) { downs.emplace_back(b, s, x, y); };
  int dbl = 0;
  f.list.DblClick = [&] { ++dbl; };
  QWidget* vp = f.list.view()->viewport();
  const int rowPx = twipsToPixelsY(240);
  // The middle of a row in viewport pixels, right only while the list is scrolled to the top and
  // has no header row. At 15 twips per pixel a row is 16 pixels high and row 1 gives y = 24.
  const auto rowPoint = [&](int row) { return QPoint(10, row * rowPx + rowPx / 2); };

  click(vp, rowPoint(1));
  EXPECT_EQ(f.list.ListIndex(), 1);
  // Shift extends from row 1 to row 3, giving three rows; the Ctrl+click then takes row 2 away and
  // leaves 1 and 3. Each click fires once, however many rows it changes.
  click(vp, rowPoint(3), Qt::ShiftModifier);
  EXPECT_EQ(f.list.SelCount(), 3);
  click(vp, rowPoint(2), Qt::ControlModifier);
  EXPECT_FALSE(f.list.Selected(2));
  EXPECT_EQ(f.list.SelCount(), 2);
  EXPECT_EQ(f.clicks, 3);
  ASSERT_EQ(downs.size(), 3u);
  EXPECT_EQ(std::get<0>(downs[1]), 1);
  EXPECT_EQ(std::get<1>(downs[1]), 1);  // Shift
  EXPECT_EQ(std::get<1>(downs[2]), 2);  // Ctrl
  // The handler gets its position in twips, not pixels.
  EXPECT_NEAR(std::get<3>(downs[0]), rowPoint(1).y() * Screen::TwipsPerPixelY(), 0.5);

  mouse(vp, QEvent::MouseButtonDblClick, rowPoint(0));
  EXPECT_EQ(dbl, 1);

  // Keys move the current row as clicks do, scrolling it into view.
  f.list.setMultiSelect(false);
  // Taken after the double click and the change of mode, so only the three key presses below are
  // counted.
  const int clicksBeforeKeys = f.clicks;
  const auto key = [&](int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(f.list.view(), &e);
  };
  key(Qt::Key_End);
  EXPECT_EQ(f.list.ListIndex(), 9);
  EXPECT_EQ(f.list.TopIndex(), 10 - f.list.VisibleRows());
  key(Qt::Key_Up);
  EXPECT_EQ(f.list.ListIndex(), 8);
  key(Qt::Key_Home);
  EXPECT_EQ(f.list.ListIndex(), 0);
  EXPECT_EQ(f.list.TopIndex(), 0);
  EXPECT_EQ(f.list.SelCount(), 1);
  EXPECT_EQ(f.clicks, clicksBeforeKeys + 3);

  // Locked: the user's clicks change nothing, but MouseDown still arrives.
  f.list.setLocked(true);
  const int before = f.clicks;
  click(vp, rowPoint(3));
  EXPECT_EQ(f.clicks, before);
  EXPECT_EQ(downs.size(), 4u);  // a double click brings no second MouseDown
}

// What the user's clicks and keys leave selected. A multi-selection list is the simple kind: a
// click selects or deselects its own row and keeps the others, with no key held down.
TEST(ListGridSelection, UserChangesOfTheSelection) {
  // One user action. With row at -1 the key is pressed instead; otherwise the key is ignored.
  struct Step {
    int row;  // clicked row; -1: a key press instead
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    int key = 0;
  };
  struct Case {
    const char* name;
    bool multi;
    std::vector<int> before;  // selected from code first, in this order
    std::vector<Step> steps;
    std::vector<int> after;
    int clicks;  // Click events of the steps
    int listIndex;
  };
  // The arrow case in steps: rows 0 and 3 start selected, the click on 0 leaves {3}, two Downs
  // reach row 2, Space makes {2, 3}, and after another Down Space leaves {2}. Only the click and
  // the two Spaces fire, so 3. In a single-selection list an arrow does fire, and so does a click
  // on the row already selected, unlike setting the same ListIndex from code.
  const Case cases[] = {
      {"multi: a click adds its row", true, {1, 4}, {{6}}, {1, 4, 6}, 1, 6},
      {"multi: a click on a selected row takes only that row away", true, {1, 4, 6}, {{4}}, {1, 6}, 1, 4},
      {"multi: two plain clicks choose two rows", true, {}, {{2}, {7}}, {2, 7}, 2, 7},
      {"multi: the last row can be deselected", true, {3}, {{3}}, {}, 1, 3},
      {"multi: Ctrl+click toggles as a click does", true, {1, 2}, {{2, Qt::ControlModifier}}, {1}, 1, 2},
      {"multi: Shift+click adds the rows from the last one clicked", true, {8},
       {{2}, {5, Qt::ShiftModifier}}, {2, 3, 4, 5, 8}, 2, 5},
      {"multi: arrows move the current row only, Space toggles it", true, {0, 3},
       {{0}, {-1, Qt::NoModifier, Qt::Key_Down}, {-1, Qt::NoModifier, Qt::Key_Down},
        {-1, Qt::NoModifier, Qt::Key_Space}, {-1, Qt::NoModifier, Qt::Key_Down},
        {-1, Qt::NoModifier, Qt::Key_Space}},
       {2}, 3, 3},
      {"single: a click keeps only its row", false, {4}, {{6}}, {6}, 1, 6},
      {"single: Ctrl+click keeps only its row too", false, {4}, {{6, Qt::ControlModifier}}, {6}, 1, 6},
      {"single: a click on the selected row keeps it", false, {4}, {{4}}, {4}, 1, 4},
      {"single: arrows select as they move", false, {4}, {{-1, Qt::NoModifier, Qt::Key_Down}}, {5}, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget form;
    form.resize(400, 400);
    Fixture f(c.multi);
    f.list.setContainer(&form);
    // Tall enough for all ten rows, so the list need not scroll and a row's number alone gives its
    // position.
    f.list.Move(0, 0, 3000, 240 * 10 + 60);
    form.show();
    QApplication::processEvents();
    for (int row : c.before) f.list.setSelected(row, true);
    f.clicks = 0;
    QWidget* vp = f.list.view()->viewport();
    const int rowPx = twipsToPixelsY(240);
    for (const Step& step : c.steps) {
      if (step.row >= 0) {
        click(vp, QPoint(10, step.row * rowPx + rowPx / 2), step.mods);
      } else {
        // Space carries its text as a real key press does; the arrow keys have none.
        QKeyEvent e(QEvent::KeyPress, step.key, step.mods, step.key == Qt::Key_Space ? " " : "");
        QCoreApplication::sendEvent(f.list.view(), &e);
      }
    }
    // Gathered in row order, so each case must list its rows in ascending order.
    std::vector<int> selected;
    for (int r = 0; r < f.list.ListCount(); ++r)
      if (f.list.Selected(r)) selected.push_back(r);
    EXPECT_EQ(selected, c.after);
    EXPECT_EQ(f.list.SelCount(), int(c.after.size()));
    EXPECT_EQ(f.clicks, c.clicks);
    EXPECT_EQ(f.list.ListIndex(), c.listIndex);
  }
}

TEST(ListGridSelection, TopIndexScrolls) {
  Fixture f;
  // The expected values rest on this: with four of ten rows visible, the last top row is 10 - 4 =
  // 6, where 9 ends up, and -5 stops at 0.
  ASSERT_EQ(f.list.VisibleRows(), 4);
  struct Case { const char* name; int set; int expected; };
  const Case cases[] = {
      {"middle", 3, 3}, {"first", 0, 0}, {"last full page", 6, 6},
      {"past the end stops at the last page", 9, 6}, {"negative", -5, 0},
  };
  for (const Case& c : cases) {
    f.list.setTopIndex(c.set);
    EXPECT_EQ(f.list.TopIndex(), c.expected) << c.name;
    // The scroll bar counts in rows, not pixels, so its value equals the top row.
    EXPECT_EQ(f.list.view()->verticalScrollBar()->value(), c.expected) << c.name;
  }
  // The row under a point follows the scroll.
  f.list.setTopIndex(5);
  // RowAt takes twips from the top of the list: 340 falls in the second visible row, and with row
  // 5 on top that is row 6.
  EXPECT_EQ(f.list.RowAt(240 * 1 + 100), 6);
  f.list.setColumnHeaders(true);
  EXPECT_EQ(f.list.RowAt(100), -1);  // the header row
  EXPECT_EQ(f.clicks, 0);
}

TEST(ListGridSelection, RedrawSuspensionKeepsState) {
  Fixture f;
  f.list.setRedraw(false);
  for (int i = 0; i < 100; ++i) f.list.AddItem("more");
  // The new top row is accepted and answered at once while redrawing is off; the scroll bar is
  // checked only after it is on again, when its range must cover all 110 rows and its value must
  // be 50.
  f.list.setTopIndex(50);
  EXPECT_EQ(f.list.TopIndex(), 50);
  f.list.setRedraw(true);
  EXPECT_EQ(f.list.ListCount(), 110);
  EXPECT_EQ(f.list.view()->verticalScrollBar()->maximum(), 110 - 4);
  EXPECT_EQ(f.list.view()->verticalScrollBar()->value(), 50);
}
