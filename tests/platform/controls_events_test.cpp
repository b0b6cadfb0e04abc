// Setting a value from code fires the same events as the user's action, once per change.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls_test_support.h"
#include "platform/controls/check_box.h"
#include "platform/controls/control_array.h"
#include "platform/core/input_codes.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/text_box.h"
#include "platform/core/events.h"

using namespace controls_test;

namespace {
// Stands in for the program's global, which the windows own.
int16_t suppressEvents = 0;

// The run member is a plain function pointer, so the row lambdas can't capture anything. What they
// need comes in through the container and the counter, and the control they build dies before the
// container does.
struct CodeSetRow {
  const char* name;
  // Makes the control in `c`, counts its event in `fired`, sets the value twice (the second
  // time to the same value) and returns what a guarded handler would have seen under
  // suppression in `guarded`.
  void (*run)(QWidget& c, int& fired);
};

// Each row must leave the counter at exactly 1: the first set changes the value and fires, the
// repeated set finds the same value and fires nothing.
const CodeSetRow kCodeSetRows[] = {
    {"CheckBox 0 to 1",
     [](QWidget& c, int& fired) {
       CheckBox b(&c);
       b.Click = [&] { ++fired; };
       b.setValue(1);
       b.setValue(1);
       EXPECT_EQ(b.Value(), 1);
     }},
    {"CheckBox 0 to greyed",
     [](QWidget& c, int& fired) {
       CheckBox b(&c);
       b.Click = [&] { ++fired; };
       // Going straight from 0 to 2 is one change, with no event for passing through 1.
       b.setValue(2);
       b.setValue(2);
       EXPECT_EQ(b.Value(), 2);
     }},
    {"OptionButton set true",
     [](QWidget& c, int& fired) {
       OptionButton b(&c);
       b.Click = [&] { ++fired; };
       b.setValue(true);
       b.setValue(true);
     }},
    {"Option3D set true",
     [](QWidget& c, int& fired) {
       Option3D b(&c);
       b.Click = [&] { ++fired; };
       b.setValue(true);
       b.setValue(true);
     }},
    {"TextBox Text",
     [](QWidget& c, int& fired) {
       TextBox t(&c);
       t.Change = [&] { ++fired; };
       t.setText("12.5");
       t.setText("12.5");
       EXPECT_EQ(t.Text(), "12.5");
     }},
    {"multi-line TextBox Text",
     [](QWidget& c, int& fired) {
       TextBox t(&c, true);
       t.Change = [&] { ++fired; };
       // The line break has to come back as the same \r\n pair. If it were read back in another
       // form, the repeated set could also look like a change.
       t.setText("first\r\nsecond");
       t.setText("first\r\nsecond");
       EXPECT_EQ(t.Text(), "first\r\nsecond");
     }},
    {"multi-line TextBox emptied",
     [](QWidget& c, int& fired) {
       TextBox t(&c, true);
       // The text is filled before the handler is attached, so this set isn't counted. Of the two
       // empty sets below only the first changes something.
       t.setText("note");
       t.Change = [&] { ++fired; };
       t.setText("");
       t.setText("");
     }},
    {"HScrollBar Value",
     [](QWidget& c, int& fired) {
       HScrollBar s(&c);
       s.Change = [&] { ++fired; };
       s.setValue(100);
       s.setValue(100);
     }},
    {"VScrollBar Value",
     [](QWidget& c, int& fired) {
       VScrollBar s(&c);
       // The range is fixed before the handler is attached, and the value then goes to 10, the end
       // of the range itself, which is still a valid value.
       s.setMax(10);
       s.Change = [&] { ++fired; };
       s.setValue(10);
       s.setValue(10);
     }},
    {"ScrollBar Max lowered below Value",
     [](QWidget& c, int& fired) {
       HScrollBar s(&c);
       // Starting at 500, lowering Max to 200 pulls the value down to 200 and that counts as one
       // change. The second setMax(200) leaves the value alone and stays silent.
       s.setValue(500);
       s.Change = [&] { ++fired; };
       s.setMax(200);
       s.setMax(200);
       EXPECT_EQ(s.Value(), 200);
     }},
};
}  // namespace

TEST(ControlsEvents, CodeSetValueFiresOnce) {
  for (const CodeSetRow& row : kCodeSetRows) {
    // A new container for each row keeps rows apart, which matters for options because they are
    // exclusive within a container. The counter restarts at 0 for the same reason.
    QWidget container;
    int fired = 0;
    row.run(container, fired);
    EXPECT_EQ(fired, 1) << row.name;
  }
}

// Suppression lives in the handler, not in the control: the event still fires under suppression
// (raw becomes 1), and the handler's early return is what keeps handled at 0.
TEST(ControlsEvents, GuardedHandlerIgnoresCodeSetValues) {
  QWidget container;
  CheckBox box(&container);
  int raw = 0, handled = 0;
  box.Click = [&] {
    ++raw;
    if (suppressEvents) return;
    ++handled;
  };
  suppressEvents = 1;
  box.setValue(1);
  // The flag outlives this test, so it must go back to 0. The next set also depends on that to
  // reach the counted part of the handler.
  suppressEvents = 0;
  EXPECT_EQ(raw, 1);
  EXPECT_EQ(handled, 0);
  box.setValue(0);
  EXPECT_EQ(handled, 1);
}

TEST(ControlsEvents, UserClicksToggleAndFireOnce) {
  QWidget container;
  container.resize(300, 200);
  CheckBox box(&container);
  box.Move(0, 0, 1500, 300);
  int clicks = 0;
  box.Click = [&] { ++clicks; };
  clickWidget(box.widget());
  EXPECT_EQ(box.Value(), 1);
  EXPECT_EQ(clicks, 1);
  // This set from code counts too: the click to 1, the set to 2 and the click back to 0 make the
  // three events expected below.
  box.setValue(2);
  clickWidget(box.widget());
  EXPECT_EQ(box.Value(), 0) << "a click clears a greyed box";
  EXPECT_EQ(clicks, 3);

  PushButton button(&container);
  button.Move(0, 600, 1200, 375);
  std::vector<std::string> order;
  button.MouseDown = [&](int b, int, float x, float) {
    order.push_back("down " + std::to_string(b));
    EXPECT_GT(x, 0.f);
  };
  button.MouseUp = [&](int, int, float, float) { order.push_back("up"); };
  button.Click = [&] { order.push_back("click"); };
  clickWidget(button.widget());
  // The right button gives a press and a release but no Click, so the expected order ends in "down
  // 2", "up".
  sendMouse(button.widget(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
  sendMouse(button.widget(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
  const std::vector<std::string> expected = {"down 1", "up", "click", "down 2", "up"};
  EXPECT_EQ(order, expected);
}

TEST(ControlsEvents, HandlerErrorsDoNotEscape) {
  QWidget container;
  PushButton button(&container);
  // The error thrown by the handler must stop at the event call, so click() returns normally and
  // the hook receives error number 53.
  button.Click = [] { throw RuntimeError(53, "File not found"); };
  int32_t reported = 0;
  setUnhandledErrorHook([&](const RuntimeError& e) { reported = e.Number; });
  button.click();
  // The hook holds a reference to a local variable, so it has to be removed before the test
  // returns.
  setUnhandledErrorHook(nullptr);
  EXPECT_EQ(reported, 53);
}

// Work asked for while handlers run waits until the outermost one has returned, however deep it
// was asked (a handler of a window that another handler showed); asked outside any handler it
// runs at the event loop's next turn. An error of the work is reported as a handler's is.
TEST(ControlsEvents, WorkAfterEventsWaitsForTheOutermostHandler) {
  std::vector<std::string> seen;
  std::function<void()> inner = [&] {
    seen.push_back("inner");
    runAfterEvents([&] { seen.push_back("work"); });
    seen.push_back("inner done");
  };
  std::function<void()> outer = [&] {
    seen.push_back("outer");
    fireEvent(inner);
    seen.push_back("outer done");
  };
  // The work is asked for two handlers deep, yet it runs after "outer done". It must also have run
  // before this call returns, because the check below follows without a turn of the event loop.
  fireEvent(outer);
  EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner", "inner done", "outer done", "work"}));

  seen.clear();
  runAfterEvents([&] { seen.push_back("later"); });
  // With no handler running, the work is only queued. It must not run inside the call that asks
  // for it, so the list is still empty until events are processed.
  EXPECT_TRUE(seen.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(seen, std::vector<std::string>{"later"});

  int reported = 0;
  setUnhandledErrorHook([&](const RuntimeError&) { ++reported; });
  // The handler itself succeeds and the error comes from the work that runs after it. It still has
  // to reach the hook once, and before this call returns.
  fireEvent(std::function<void()>([] { runAfterEvents([] { throw RuntimeError(5, "work failed", "test"); }); }));
  setUnhandledErrorHook({});
  EXPECT_EQ(reported, 1);
}

// Two clicks in a modal window run within the handler that showed it, at the same depth: each is a
// run of its own, whose mark no longer runs once it has returned (also by an error), while the
// mark of the handler around them runs until that one returns.
TEST(ControlsEvents, EachRunOfAHandlerHasAMarkOfItsOwn) {
  // A mark of 0 means that no handler is running; the test checks this again at the end, after all
  // runs have returned.
  EXPECT_EQ(runningHandlerMark(), 0u);
  uint64_t outerMark = 0, firstClick = 0;
  std::vector<std::string> seen;
  // An empty hook absorbs the error thrown by the first click.
  setUnhandledErrorHook([](const RuntimeError&) {});
  fireEvent(std::function<void()>([&] {
    outerMark = runningHandlerMark();
    fireEvent(std::function<void()>([&] {
      // The mark is stored before the throw, so the second click can check that a run which ended
      // by an error no longer counts as running.
      firstClick = runningHandlerMark();
      throw RuntimeError(5, "the click failed", "test");
    }));
    // This line is reached only because the inner call swallowed the first click's error. Findings
    // are collected as text, so an empty list means that each condition held.
    fireEvent(std::function<void()>([&] {
      if (runningHandlerMark() == firstClick) seen.push_back("the second click has the first one's mark");
      if (handlerStillRunning(firstClick)) seen.push_back("the first click runs still");
      if (!handlerStillRunning(outerMark)) seen.push_back("the handler around the clicks has returned");
      if (!handlerStillRunning(runningHandlerMark())) seen.push_back("the second click does not run");
    }));
    if (runningHandlerMark() != outerMark) seen.push_back("the handler around the clicks lost its mark");
  }));
  setUnhandledErrorHook({});
  EXPECT_NE(outerMark, 0u);
  EXPECT_NE(firstClick, outerMark);
  EXPECT_EQ(seen, std::vector<std::string>{});
  EXPECT_FALSE(handlerStillRunning(outerMark));
  EXPECT_FALSE(handlerStillRunning(0));
  EXPECT_EQ(runningHandlerMark(), 0u);
}

TEST(ControlsEvents, OptionsAreExclusiveWithinTheirContainerAndKind) {
  QWidget panelA, panelB;
  OptionButton a0(&panelA), a1(&panelA), a2(&panelA);
  OptionButton b0(&panelB);
  // It shares the container with a0 to a2 but is of another kind, so setting it neither clears
  // them nor is cleared by them.
  Option3D threeD(&panelA);
  std::vector<std::string> clicks;
  a0.Click = [&] { clicks.push_back("a0"); };
  a1.Click = [&] { clicks.push_back("a1"); };
  a2.Click = [&] { clicks.push_back("a2"); };
  b0.Click = [&] { clicks.push_back("b0"); };
  b0.setValue(true);
  threeD.setValue(true);
  a0.setValue(true);
  // This turns a0 off again without a Click for a0, which is why "a0" appears only once in the
  // expected list.
  a2.setValue(true);

  // The rows hold references, so each value is read after all the sets above have taken effect.
  struct Row { const char* name; const OptionButton& option; bool value; };
  const Row rows[] = {{"a0 cleared by a2", a0, false}, {"a1 never set", a1, false},
                      {"a2 set last", a2, true},        {"b0 in another container", b0, true},
                      {"3-D option of another kind", threeD, true}};
  for (const Row& row : rows) EXPECT_EQ(row.option.Value(), row.value) << row.name;
  const std::vector<std::string> expected = {"b0", "a0", "a2"};
  EXPECT_EQ(clicks, expected) << "only the option set true fires";

  panelA.resize(200, 200);
  a1.Move(0, 0, 1500, 300);
  // A user's click follows the same rule as a set from code: a1 goes on, a2 goes off, and the last
  // event recorded is a1's.
  clickWidget(a1.widget());
  EXPECT_TRUE(a1.Value());
  EXPECT_FALSE(a2.Value());
  EXPECT_EQ(clicks.back(), "a1");
}

TEST(ControlsEvents, TextBoxKeysAndSelection) {
  QWidget container;
  TextBox t(&container);
  std::vector<int> codes;
  int changes = 0;
  t.KeyDown = [&](int& code, int) { codes.push_back(code); };
  // The character is passed by reference, and what the handler leaves in it is what gets typed:
  // 'a' (97) becomes 65, 'A', while 'x' becomes 0 and is dropped.
  t.KeyPress = [&](int& ascii) {
    if (ascii == 'x') ascii = 0;                       // swallowed
    if (ascii >= 'a' && ascii <= 'z') ascii -= 32;     // typed upper case
  };
  t.Change = [&] { ++changes; };
  QWidget* w = t.widget();
  sendKey(w, Qt::Key_A, "a");
  sendKey(w, Qt::Key_X, "x");
  sendKey(w, Qt::Key_B, "b");
  sendKey(w, Qt::Key_Return, "\r");
  sendKey(w, Qt::Key_Escape, QString(QChar(27)));
  sendKey(w, Qt::Key_Left);
  EXPECT_EQ(t.Text(), "AB");
  EXPECT_EQ(changes, 2);
  // KeyDown reports letters by their upper-case code and comes before KeyPress, so 'X' is listed
  // although its character is swallowed. Return, Escape and Left are reported as 13, 27 and 37 and
  // leave the text unchanged.
  const std::vector<int> expectedCodes = {'A', 'X', 'B', 13, 27, 37};
  EXPECT_EQ(codes, expectedCodes);

  t.KeyDown = [](int& code, int) {
    if (code == KeyCode::Return) code = 0;
  };
  int typed = 0;
  t.KeyPress = [&](int&) { ++typed; };
  sendKey(w, Qt::Key_Return, "\r");
  EXPECT_EQ(typed, 0) << "a key code set to 0 in KeyDown swallows the key";

  t.setText("Hello world");
  // Positions count from 0, so 6 is the 'w' of "Hello world" and a length of 5 reaches the end.
  // Replacing that selection is a single change.
  t.setSelStart(6);
  t.setSelLength(5);
  EXPECT_EQ(t.SelText(), "world");
  changes = 0;
  t.setSelText("there");
  EXPECT_EQ(t.Text(), "Hello there");
  EXPECT_EQ(changes, 1);

  // The maximum also cuts text set from code: "123456" is kept as "1234".
  t.setMaxLength(4);
  t.setText("123456");
  EXPECT_EQ(t.Text(), "1234");

  TextBox notes(&container, true);
  notes.setMaxLength(3);
  notes.setText("ab");
  // The caret goes behind "ab", so 'c' is appended and fills the box to its maximum of 3; 'd' then
  // finds no room and fires no Change.
  notes.setSelStart(2);
  int noteChanges = 0;
  notes.Change = [&] { ++noteChanges; };
  sendKey(notes.widget(), Qt::Key_C, "c");
  sendKey(notes.widget(), Qt::Key_D, "d");
  EXPECT_EQ(notes.Text(), "abc") << "a multi-line box keeps its maximum while typing";
  EXPECT_EQ(noteChanges, 1) << "the key beyond the maximum changes nothing";
}

TEST(ControlsEvents, ScrollBarClampsToItsRange) {
  struct Row { const char* name; int min, max, set, expected; };
  // Values outside the range go to the nearest end, so -5 in 10 to 100 gives 10. A Max of 40000 is
  // itself held to 32767. With Min 100 and Max 0 the range still spans 0 to 100, so 150 gives 100
  // and 30 stays.
  const Row rows[] = {
      {"inside", 0, 100, 40, 40},
      {"below Min", 10, 100, -5, 10},
      {"above Max", 0, 100, 500, 100},
      {"Max of an Integer", 0, 32767, 32767, 32767},
      {"Max beyond an Integer", 0, 40000, 40000, 32767},
      {"reversed range above", 100, 0, 150, 100},
      {"reversed range inside", 100, 0, 30, 30},
  };
  for (const Row& row : rows) {
    QWidget container;
    VScrollBar s(&container);
    s.setMin(row.min);
    s.setMax(row.max);
    // The value is set last so that it is clamped against the finished range. A new bar for each
    // row keeps an earlier range or value from leaking in.
    s.setValue(row.set);
    EXPECT_EQ(s.Value(), row.expected) << row.name;
  }
}

TEST(ControlsEvents, ControlArrayHandsItsIndexToOneHandler) {
  QWidget container;
  ControlArray<OptionButton> cx(&container, "CX");
  std::vector<int> clicked;
  for (int i = 1; i <= 3; ++i) cx.add(i).setCaption("Option " + std::to_string(i));
  // One handler serves the whole array and receives the element's index. Elements loaded later get
  // it too, as the 7 in the expected list shows.
  cx.on(&OptionButton::Click, [&](int index) { clicked.push_back(index); });
  cx(2).setValue(true);
  // The elements share one container, so setting 3 clears 2, and only 3 reports a click.
  cx(3).setValue(true);
  EXPECT_FALSE(cx(2).Value());
  EXPECT_EQ(cx.LBound(), 1);
  EXPECT_EQ(cx.UBound(), 3);
  EXPECT_EQ(cx(2).Index, 2);
  EXPECT_EQ(cx(2).Name, "CX");

  // Indexes may have gaps: after this the array holds 1, 2, 3 and 7, and UBound gives the highest
  // index, 7, not the count of 4. The new element starts hidden, at the position of element 1.
  OptionButton& extra = cx.Load(7);
  EXPECT_EQ(extra.Caption(), "Option 1") << "a loaded element copies the lowest one";
  EXPECT_FALSE(extra.Visible());
  EXPECT_EQ(extra.Left(), cx(1).Left());
  extra.setValue(true);
  const std::vector<int> expected = {2, 3, 7};
  EXPECT_EQ(clicked, expected);
  EXPECT_EQ(cx.UBound(), 7);
  // The reference obtained from Load isn't used after this point. Index 7 is missing from here on,
  // which the second error row below relies on.
  cx.Unload(7);
  EXPECT_EQ(cx.Count(), 3);

  struct Row { const char* name; std::function<void()> act; int32_t number; };
  // Reaching or unloading an absent index raises 340; adding an index that is already taken raises
  // 360.
  const Row rows[] = {{"missing element", [&] { cx(5); }, 340},
                      {"unload missing element", [&] { cx.Unload(7); }, 340},
                      {"add existing element", [&] { cx.add(1); }, 360}};
  for (const Row& row : rows) {
    try {
      row.act();
      ADD_FAILURE() << row.name << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number, row.number) << row.name;
    }
  }

  ControlArray<HScrollBar> bars(&container, "Bar");
  std::vector<int> changed;
  // The handler is registered while the array is still empty and must reach the elements added
  // afterwards. Element 0 never changes its value, so only index 1 is recorded.
  bars.on(&ScrollBar::Change, [&](int index) { changed.push_back(index); });
  bars.add(0);
  bars.add(1).setValue(5);
  EXPECT_EQ(changed, std::vector<int>{1});

  ControlArray<TextBox> fields(&container, "Field");
  fields.add(0);
  int lastCode = 0, lastIndex = -1;
  // The index comes before the event's own arguments. The key code is still passed by reference,
  // so it is saved before being set to 0.
  fields.on(&TextBox::KeyDown, [&](int index, int& code, int) {
    lastIndex = index;
    lastCode = code;
    code = 0;
  });
  sendKey(fields(0).widget(), Qt::Key_Return, "\r");
  EXPECT_EQ(lastIndex, 0);
  EXPECT_EQ(lastCode, 13);
}

TEST(ControlsEvents, ScrollBarDragScrollsThenChangesOnce) {
  QWidget container;
  HScrollBar s(&container);
  s.setMax(100);
  std::vector<std::string> events;
  s.Scroll = [&] { events.push_back("scroll " + std::to_string(s.Value())); };
  s.Change = [&] { events.push_back("change " + std::to_string(s.Value())); };
  auto* bar = static_cast<QAbstractSlider*>(s.widget());
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // an arrow click
  // While the slider is held down, each new value fires Scroll only. Releasing it fires one Change
  // with the final value, 20. The arrow step before it, made with the slider up, fires Change
  // directly.
  bar->setSliderDown(true);
  bar->setValue(10);
  bar->setValue(20);
  bar->setSliderDown(false);
  const std::vector<std::string> expected = {"change 1", "scroll 10", "scroll 20", "change 20"};
  EXPECT_EQ(events, expected);
}

TEST(ControlsEvents, OffScreenDummyButtonTakesTheFocus) {
  QWidget window;
  window.resize(300, 200);
  TextBox entry(&window);
  entry.Move(120, 120, 1200, 300);
  PushButton dummy(&window);
  // With its left edge at -2000 and a width of 1000, the button ends at -1000, wholly outside the
  // window. It must be able to take the focus all the same.
  dummy.Move(-2000, 900, 1000, 300);
  int lostFocus = 0;
  entry.LostFocus = [&] { ++lostFocus; };
  window.show();
  QApplication::setActiveWindow(&window);
  entry.SetFocus();
  QApplication::processEvents();
  // The test stops here if the text box didn't get the focus, since the LostFocus count below
  // would then mean nothing.
  ASSERT_TRUE(entry.hasFocus());
  dummy.SetFocus();
  QApplication::processEvents();
  EXPECT_TRUE(dummy.hasFocus());
  EXPECT_EQ(lostFocus, 1);
}

TEST(ControlsEvents, PanelReactsToTheMouseLikeAButton) {
  QWidget container;
  Panel3D sample(&container);
  sample.Move(0, 0, 3000, 375);
  std::vector<std::string> seen;
  sample.MouseDown = [&](int button, int, float, float) {
    seen.push_back("down " + std::to_string(button));
    sample.setForeColor(0xC0C0C0);
  };
  sample.MouseUp = [&](int, int, float, float) {
    seen.push_back("up");
    sample.setForeColor(0xFFFFFF);
  };
  sample.MouseEnter = [&] { seen.push_back("enter"); };
  sample.MouseLeave = [&] {
    seen.push_back("leave");
    sample.setForeColor(0xC0FFC0);
  };
  sample.Click = [&] { seen.push_back("click"); };
  QWidget* w = sample.widget();
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  // Enter and leave are sent straight to the widget, so the test doesn't depend on where the real
  // pointer is.
  QApplication::sendEvent(w, &enter);
  clickWidget(w);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w, &leave);
  const std::vector<std::string> expected = {"enter", "down 1", "up", "click", "leave"};
  EXPECT_EQ(seen, expected);
  // The handlers recolour the panel in the middle of the sequence. The colour set on leaving must
  // win because that event comes last.
  EXPECT_EQ(sample.ForeColor(), 0xC0FFC0);
}
