// The life of a window: load on first use, show, activate, query and unload, close box, the
// registry, and modal showing under the modal driver.
#include <QCloseEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

#include "forms_test_forms.h"
#include "platform/controls/push_button.h"
#include "platform/forms/help_key.h"

using testing::ElementsAre;

namespace {
using W24 = TestForm<24>;
using W25 = TestForm<25>;
using Modal52 = TestForm<52, FormKind::FixedBorder, false>;
using Modal53 = TestForm<53, FormKind::FixedBorder, false>;
using Processing51 = TestForm<51, FormKind::Borderless, false>;

// Sends the event alone. QWidget::close would also hide the widget once the event was accepted, so
// here whatever happens to the window is the form's own doing.
void pressCloseBox(Form& f) {
  QCloseEvent close;
  QCoreApplication::sendEvent(f.window(), &close);
}

TEST_F(FormsTest, FirstReferenceLoadsHiddenAndShowActivates) {
  W24& f = form<W24>();
  // The first form<W24>() creates and loads the form without showing it. Resize and Activate have
  // to wait for Show.
  EXPECT_THAT(eventLog(), ElementsAre("24:Load"));
  EXPECT_TRUE(FormRegistry::isLoaded(24));
  EXPECT_FALSE(FormRegistry::isVisible(24));
  EXPECT_EQ(&form<W24>(), &f) << "a second reference must not load again";

  f.Show();
  EXPECT_THAT(eventLog(), ElementsAre("24:Load", "24:Resize", "24:Activate"));
  EXPECT_TRUE(FormRegistry::isVisible(24));

  eventLog().clear();
  form<W25>().Show();
  // The reference loads W25 before Show runs, and the old window is told it lost activation before
  // the new one is told it gained it.
  EXPECT_THAT(eventLog(), ElementsAre("25:Load", "25:Resize", "24:Deactivate", "25:Activate"));
  eventLog().clear();
  // Moves activation between two windows already shown, so there is no further Load or Resize.
  f.SetFocus();
  EXPECT_THAT(eventLog(), ElementsAre("25:Deactivate", "24:Activate"));
}

struct UnloadCase {
  const char* name;
  bool cancelQueryUnload;
  bool cancelUnload;
  bool forced;
  bool staysLoaded;
  // The digit after QueryUnload is the unload mode: 1 when code unloads the form, 0 for the close
  // box and 4 when the MDI frame is closing.
  std::vector<std::string> events;
};
void PrintTo(const UnloadCase& c, std::ostream* os) { *os << c.name; }

class UnloadCancel : public FormsTest, public testing::WithParamInterface<UnloadCase> {};

TEST_P(UnloadCancel, EitherEventKeepsTheFormUnlessForced) {
  const UnloadCase& c = GetParam();
  W24& f = form<W24>();
  f.Show();
  // Set after Show and before the log is cleared, so the log holds only what the unload itself
  // raises.
  f.sw.cancelQueryUnload = c.cancelQueryUnload;
  f.sw.cancelUnload = c.cancelUnload;
  eventLog().clear();
  if (c.forced)
    f.forceUnload();
  else
    f.Unload();
  EXPECT_EQ(eventLog(), c.events);
  EXPECT_EQ(FormRegistry::isLoaded(24), c.staysLoaded);
  // The reference is still usable after a successful unload, because the object stays until
  // collectGarbage; it just reports itself as not visible.
  EXPECT_EQ(f.Visible(), c.staysLoaded);
}

// QueryUnload comes first and, when it cancels, Unload is not raised. Cancelling in Unload is
// later, so both events are logged and the form still stays. A forced unload raises both events
// and ignores both answers.
INSTANTIATE_TEST_SUITE_P(
    Forms, UnloadCancel,
    testing::Values(
        UnloadCase{"Unloads", false, false, false, false, {"24:QueryUnload1", "24:Unload"}},
        UnloadCase{"QueryUnloadCancels", true, false, false, true, {"24:QueryUnload1"}},
        UnloadCase{"UnloadCancels", false, true, false, true, {"24:QueryUnload1", "24:Unload"}},
        UnloadCase{"ForcedIgnoresCancel", true, true, true, false,
                   {"24:QueryUnload1", "24:Unload"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, UnloadedFormIsReloadedFreshByTheNextReference) {
  W24& first = form<W24>();
  first.setCaption(" Scatter Plot");
  first.Show();
  first.Unload();
  EXPECT_FALSE(FormRegistry::isLoaded(24));
  // Looking a form up by number does not load it, unlike form<W24>(), so this can be checked
  // without bringing the form back.
  EXPECT_EQ(FormRegistry::find(24), nullptr);
  first.Show();  // a dead form does nothing
  EXPECT_FALSE(FormRegistry::isLoaded(24));

  eventLog().clear();
  // A new object, although the first one has not been collected yet. The caption set on the first
  // must not show up here.
  W24& second = form<W24>();
  EXPECT_THAT(eventLog(), ElementsAre("24:Load"));
  EXPECT_TRUE(second.isLoaded());
  EXPECT_FALSE(second.Visible());
  EXPECT_EQ(second.Caption(), "");
}

TEST_F(FormsTest, CloseBoxCanBecomeHide) {
  W24& f = form<W24>();
  f.sw.closeBoxHides = true;
  f.Show();
  eventLog().clear();
  pressCloseBox(f);
  // QueryUnload is raised, but Unload is not: the form hides and keeps its state, and is still in
  // the registry.
  EXPECT_THAT(eventLog(), ElementsAre("24:QueryUnload0"));
  EXPECT_TRUE(FormRegistry::isLoaded(24));
  EXPECT_FALSE(f.Visible());

  f.sw.closeBoxHides = false;
  // Shows the same loaded form again, so the second close differs from the first only by the
  // switch.
  f.Show();
  eventLog().clear();
  pressCloseBox(f);
  EXPECT_THAT(eventLog(), ElementsAre("24:QueryUnload0", "24:Unload"));
  EXPECT_FALSE(FormRegistry::isLoaded(24));
}

// The close box and Alt+F4 press the window's own way out: Cancel, else Close, else OK, of the
// buttons shown; a disabled way out keeps the window, and a window without one is asked through
// QueryUnload as before.
TEST_F(FormsTest, CloseBoxAndAltF4PressTheWayOut) {
  // The defaults let a row write {"&OK"} for a button that is enabled and shown.
  struct Button {
    const char* caption;
    bool enabled = true;
    bool shown = true;
  };
  struct Row {
    const char* name;
    std::vector<Button> buttons;
    std::vector<std::string> expected;  // the buttons pressed, then the form's events
    bool staysLoaded;
  };
  // Captions are matched without the access key mark, so "C&ancel" and "Cl&ose" count as Cancel
  // and Close, while "Close &All" is a different caption and no way out. The first row creates its
  // buttons in the reverse of their rank, so creation order cannot give the right answer by
  // accident.
  const Row rows[] = {
      {"CancelBeforeCloseAndOK", {{"&OK"}, {"&Close"}, {"C&ancel"}}, {"C&ancel"}, true},
      {"CloseBeforeOK", {{"&OK"}, {"Cl&ose"}, {"&Apply"}}, {"Cl&ose"}, true},
      {"OKAlone", {{"&Apply"}, {"&OK"}}, {"&OK"}, true},
      {"HiddenCancelLeavesClose", {{"&Cancel", true, false}, {"&Close"}}, {"&Close"}, true},
      {"DisabledWayOutKeepsTheWindow", {{"&Close", false}, {"&Apply"}}, {}, true},
      {"NoWayOutIsAskedAndUnloads", {{"&Apply"}, {"Close &All"}}, {"52:QueryUnload0", "52:Unload"}, false},
  };
  using Dialog = TestForm<52, FormKind::FixedBorder, false>;
  // Both ways of closing run through the same rows and must give the same results.
  for (const bool altF4 : {false, true})
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + (altF4 ? " by Alt+F4" : " by the close box"));
      Dialog& f = form<Dialog>();
      std::vector<std::unique_ptr<PushButton>> buttons;
      int left = 60;
      for (const Button& b : row.buttons) {
        auto button = std::make_unique<PushButton>(f.client());
        button->setCaption(b.caption);
        button->Move(left, 60, 975, 375);
        // 975 wide plus a gap of 105, so the buttons stand at 60, 1140 and 2220 without
        // overlapping.
        left += 1080;
        button->setEnabled(b.enabled);
        button->setVisible(b.shown);
        // Written to the same log as the form's events, so a press followed by an unwanted
        // QueryUnload would show up in the comparison.
        button->Click = [caption = b.caption] { eventLog().push_back(caption); };
        buttons.push_back(std::move(button));
      }
      f.Show();
      eventLog().clear();
      if (altF4) {
        QWidget* focus = QApplication::focusWidget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
        // With no focused widget the key goes to the window itself; sendEvent needs a receiver.
        QCoreApplication::sendEvent(focus ? focus : f.window(), &press);
      } else {
        pressCloseBox(f);
      }
      EXPECT_EQ(eventLog(), row.expected);
      EXPECT_EQ(FormRegistry::isLoaded(52), row.staysLoaded);
      EXPECT_EQ(f.Visible(), row.staysLoaded) << "a close box that pressed a button leaves the rest to it";
      // The buttons go before the window they stand on.
      buttons.clear();
      // In the last row the form has already unloaded itself. The object is still there until
      // collectGarbage, so the call is harmless, and for the other rows it clears the way for a
      // new form.
      f.forceUnload();
      FormRegistry::collectGarbage();
    }
}

TEST_F(FormsTest, UnloadInsideOwnButtonHandlerIsSafe) {
  W24& f = form<W24>();
  auto* button = new QPushButton("Close", f.client());
  // Unload runs while the button is still emitting clicked, so the window and the button in it may
  // only be destroyed later, by collectGarbage.
  QObject::connect(button, &QPushButton::clicked, [&f] { f.Unload(); });
  f.Show();
  button->click();  // the button's own signal destroys nothing under it
  EXPECT_FALSE(FormRegistry::isLoaded(24));
  FormRegistry::collectGarbage();
  EXPECT_FALSE(FormRegistry::isLoaded(24));
}

TEST_F(FormsTest, RegistryKeepsLoadOrderAndUnloadsAllInReverse) {
  // Loaded as 30, 10, 20, so that load order differs from both ascending and descending numbers.
  form<TestForm<30>>();
  form<TestForm<10>>().sw.cancelQueryUnload = true;  // a reset does not ask
  form<TestForm<20>>().Show();
  std::vector<int> numbers;
  for (Form* f : FormRegistry::loaded()) numbers.push_back(f->Number());
  EXPECT_THAT(numbers, ElementsAre(30, 10, 20));
  EXPECT_TRUE(FormRegistry::isVisible(20));
  EXPECT_FALSE(FormRegistry::isVisible(30));
  // A number that was not loaded is simply not visible; asking is not an error.
  EXPECT_FALSE(FormRegistry::isVisible(99));
  EXPECT_EQ(FormRegistry::find(10)->Number(), 10);

  eventLog().clear();
  FormRegistry::unloadAll();
  // Reverse load order, with both events for each form. Form 10 sets cancel and is unloaded all
  // the same, and form 30 gets its events although it was never shown.
  EXPECT_THAT(eventLog(), ElementsAre("20:QueryUnload1", "20:Unload", "10:QueryUnload1",
                                      "10:Unload", "30:QueryUnload1", "30:Unload"));
  EXPECT_TRUE(FormRegistry::loaded().empty());
}

TEST_F(FormsTest, ModalShowRunsScriptAndReturnsWhenTheFormUnloads) {
  form<W24>().Show();
  // The script has to be registered before ShowModal, which does not return until the form has
  // left.
  ModalDriver::script<Modal52>(52, [](Modal52& f) {
    eventLog().push_back("script");
    f.Unload();
  });
  eventLog().clear();
  form<Modal52>().ShowModal();
  // The script starts after the modal form is active, and the blocked form becomes active again
  // after the modal one has unloaded. Load is in the log because the form is first referenced
  // after the log was cleared.
  EXPECT_THAT(eventLog(),
              ElementsAre("52:Load", "52:Resize", "24:Deactivate", "52:Activate", "script",
                          "52:QueryUnload1", "52:Unload", "24:Activate"));
  EXPECT_FALSE(FormRegistry::isLoaded(52));
  EXPECT_TRUE(driverFailures.empty());
}

TEST_F(FormsTest, ModalShowReturnsWhenTheFormHides) {
  ModalDriver::script(52, [](Form& f) { f.Hide(); });
  form<Modal52>().ShowModal();
  // Hiding ends the modal showing but not the form, which stays loaded and can be shown again.
  EXPECT_TRUE(FormRegistry::isLoaded(52));
  EXPECT_FALSE(FormRegistry::isVisible(52));
  EXPECT_FALSE(form<Modal52>().isModal());
  EXPECT_TRUE(driverFailures.empty());
}

// The end of a modal showing is announced once, whichever way the form left, after it left and
// before the form it blocked is active again; while the user's part runs it counts as modal.
TEST_F(FormsTest, ModalEndIsAnnouncedAfterTheFormLeftAndBeforeTheBlockedFormReturns) {
  struct Row {
    const char* name;
    void (*leave)(Form&);
    const char* left;  // the last event of the form
  };
  const Row rows[] = {
      {"unloads", [](Form& f) { f.Unload(); }, "52:Unload"},
      {"hides", [](Form& f) { f.Hide(); }, "script"},
  };
  // The suffix makes the search for "end52" below fail if the form still counted as modal when its
  // end was announced.
  setModalEndHandler([](Form& f) {
    eventLog().push_back("end" + std::to_string(f.Number()) + (f.isModal() ? " modal" : ""));
  });
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    form<W24>().Show();
    ModalDriver::script(52, [&row](Form& f) {
      EXPECT_TRUE(f.isModal());
      EXPECT_EQ(FormRegistry::innermostModal(), &f);
      eventLog().push_back("script");
      row.leave(f);
    });
    form<Modal52>().ShowModal();
    const std::vector<std::string>& log = eventLog();
    const auto end = std::find(log.begin(), log.end(), "end52");
    ASSERT_NE(end, log.end());
    EXPECT_EQ(std::count(log.begin(), log.end(), "end52"), 1);
    // Hide logs nothing of its own, so for that row the last entry before the announcement is the
    // script's own mark.
    EXPECT_EQ(*(end - 1), row.left);
    EXPECT_EQ(*(end + 1), "24:Activate");
    EXPECT_EQ(FormRegistry::innermostModal(), nullptr);
    // The hiding row leaves its form loaded, and W24 stays loaded in both rows, so everything is
    // unloaded and the log emptied between rows.
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    eventLog().clear();
  }
  // The handler is global and would otherwise write into the logs of later tests.
  setModalEndHandler({});
  EXPECT_TRUE(driverFailures.empty());
}

// A modal window is a dialog owned by the main frame, which the window manager keeps above the
// frame whatever the frame raises while the dialog waits; its rectangle is the one set.
TEST_F(FormsTest, ModalWindowIsTheFramesDialogAtItsRectangle) {
  TestFrame& frame = form<TestFrame>();
  frame.Move(0, 0, 15000, 11250);
  frame.Show();
  using SizableModal = TestForm<54, FormKind::Sizable, false>;
  struct Row {
    const char* name;
    // A plain function pointer, so the lambdas may capture nothing; they spell out Form& because a
    // deduced return type would be a value, not a reference.
    Form& (*load)();
  };
  const Row rows[] = {
      {"FixedBorder", [] () -> Form& { return form<Modal52>(); }},
      {"Sizable", [] () -> Form& { return form<SizableModal>(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Form& f = row.load();
    f.Move(1200, 600, 4500, 3000);
    EXPECT_EQ(f.window()->windowType(), Qt::Window) << "an ordinary window until shown modally";
    // Shown twice because Hide leaves the form loaded: the second showing reuses the same window,
    // which must again be a dialog of the frame at the same place.
    for (int showing = 1; showing <= 2; ++showing) {
      // A script serves one showing, so it is registered again on each pass; scriptAlways is the
      // one that stays.
      ModalDriver::script(f.Number(), [&frame](Form& shown) {
        QWidget* w = shown.window();
        EXPECT_EQ(w->windowType(), Qt::Dialog);
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), frame.window()->windowHandle());
        // Form units are 15 to the pixel: 1200, 600, 4500 and 3000 become 80, 40, 300 and 200. The
        // frame geometry is compared, so the rectangle includes the title bar and borders.
        EXPECT_EQ(w->frameGeometry(), QRect(80, 40, 300, 200));
        shown.Hide();
      });
      f.ShowModal();
    }
    // Turning the window into a dialog and showing it twice must not change the position and size
    // the form reports.
    EXPECT_EQ(f.Left(), 1200);
    EXPECT_EQ(f.Height(), 3000);
  }
  EXPECT_TRUE(driverFailures.empty());
}

// A modal window shown over another is kept above that one, the window it blocks in sight; over
// one taken out of sight it is kept above the frame.
TEST_F(FormsTest, ModalWindowOverAnotherIsKeptAboveTheOneInSight) {
  TestFrame& frame = form<TestFrame>();
  frame.Move(0, 0, 15000, 11250);
  frame.Show();
  struct Row {
    const char* name;
    bool outerAway;
  };
  const Row rows[] = {{"over a modal window", false}, {"over one out of sight", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QWindow* ownerSeen = nullptr;
    QWindow* outerHandle = nullptr;
    // Everything captured by reference here stays alive while it is used, because both ShowModal
    // calls run their scripts before they return.
    ModalDriver::script(52, [&](Form& outer) {
      outerHandle = outer.window()->windowHandle();
      if (row.outerAway) outer.setOutOfSight(true);
      // Registered inside the outer script, so the inner form is shown while the outer one is
      // still modal, which is the nesting under test.
      ModalDriver::script(53, [&](Form& inner) {
        ownerSeen = inner.window()->windowHandle()->transientParent();
        inner.Hide();
      });
      form<Modal53>().ShowModal();
      outer.Hide();
    });
    form<Modal52>().ShowModal();
    // The handles are compared only after both forms have hidden. Hiding does not unload them, so
    // the same two windows serve the next row.
    EXPECT_EQ(ownerSeen, row.outerAway ? frame.window()->windowHandle() : outerHandle);
  }
  // Shown on its own again, it goes back to the frame.
  QWindow* ownerAlone = nullptr;
  ModalDriver::script(53, [&](Form& inner) {
    ownerAlone = inner.window()->windowHandle()->transientParent();
    inner.Hide();
  });
  form<Modal53>().ShowModal();
  EXPECT_EQ(ownerAlone, frame.window()->windowHandle());
  EXPECT_TRUE(driverFailures.empty());
}

TEST_F(FormsTest, FormThatUnloadsInActivateNeedsNoScript) {
  Processing51& f = form<Processing51>();
  f.sw.unloadInActivate = true;
  // No script is registered. The form is gone before the driver would need one, so the call
  // returns and no failure is recorded.
  f.ShowModal();
  EXPECT_THAT(eventLog(), ElementsAre("51:Load", "51:Resize", "51:Activate", "51:QueryUnload1",
                                      "51:Unload"));
  EXPECT_TRUE(driverFailures.empty());
}

TEST_F(FormsTest, NestedModalScripts) {
  ModalDriver::script(52, [](Form& outer) {
    form<Modal53>().ShowModal();
    eventLog().push_back("53 returned");
    outer.Unload();
  });
  // Scripts are kept by form number, so it does not matter that this one is registered after the
  // script that needs it.
  ModalDriver::script(53, [](Form& inner) { inner.Unload(); });
  form<Modal52>().ShowModal();
  EXPECT_FALSE(FormRegistry::isLoaded(52));
  EXPECT_FALSE(FormRegistry::isLoaded(53));
  // Shows that the inner ShowModal came back into the outer script, which then went on to unload
  // its own form.
  EXPECT_NE(std::find(eventLog().begin(), eventLog().end(), "53 returned"), eventLog().end());
  EXPECT_TRUE(driverFailures.empty());
}

struct ModalFault {
  const char* name;
  bool scripted;  // a script that leaves the form open, or none at all
};
void PrintTo(const ModalFault& c, std::ostream* os) { *os << c.name; }

class ModalDriverFaults : public FormsTest, public testing::WithParamInterface<ModalFault> {};

TEST_P(ModalDriverFaults, AreReportedAndNeverBlock) {
  if (GetParam().scripted) ModalDriver::script(52, [](Form&) {});
  form<Modal52>().ShowModal();  // must return
  // The one failure expected for either fault; its text must hold the form's number so that the
  // faulty showing can be found.
  ASSERT_EQ(driverFailures.size(), 1u);
  EXPECT_NE(driverFailures[0].find("52"), std::string::npos);
  // The driver takes the form down itself, which is what lets ShowModal return.
  EXPECT_FALSE(FormRegistry::isLoaded(52));
}

INSTANTIATE_TEST_SUITE_P(Forms, ModalDriverFaults,
                         testing::Values(ModalFault{"ScriptLeavesFormOpen", true},
                                         ModalFault{"NoScript", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, ScriptAlwaysServesEveryShowing) {
  int runs = 0;
  ModalDriver::scriptAlways(52, [&runs](Form& f) {
    ++runs;
    f.Unload();
  });
  form<Modal52>().ShowModal();
  // The first showing unloaded the form, so this reference loads a new one, and the same script
  // must serve it too.
  form<Modal52>().ShowModal();
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(driverFailures.empty());
}

TEST_F(FormsTest, MdiChildCannotBeShownModally) {
  // The frame has to exist before W24 is loaded, since that is what makes W24 an MDI child.
  form<TestFrame>();
  W24& f = form<W24>();
  // For a child of the frame, window() is the MDI sub-window around the client widget, so the two
  // differ. If they were equal, the exception below would prove nothing about MDI children.
  ASSERT_NE(f.window(), f.client()) << "W24 is an MDI child of the frame";
  EXPECT_THROW(f.ShowModal(), RuntimeError);
}

TEST_F(FormsTest, ShutdownFromTheFramesQueryUnloadDoesNotRecurse) {
  struct ShuttingFrame : TestFrame {
    void Form_QueryUnload(int& cancel, int unloadMode) override {
      // The base runs first, so the frame's own event is logged before those of the forms that the
      // shutdown unloads.
      TestFrame::Form_QueryUnload(cancel, unloadMode);
      FormRegistry::unloadAll();  // the program's shutdown
    }
  };
  ShuttingFrame& frame = form<ShuttingFrame>();
  frame.Show();
  form<W24>().Show();
  eventLog().clear();
  pressCloseBox(frame);
  // The child sees mode 1, since unloadAll in code reached it before the frame's closing did. The
  // frame appears once with QueryUnload although unloadAll also meets it: an unload already under
  // way is not started again.
  EXPECT_THAT(eventLog(), ElementsAre("frame:QueryUnload0", "24:QueryUnload1", "24:Unload",
                                      "frame:Unload"));
  EXPECT_TRUE(FormRegistry::loaded().empty());
}

TEST_F(FormsTest, FrameCloseUnloadsChildrenUnlessCancelled) {
  TestFrame& frame = form<TestFrame>();
  frame.Show();
  form<W24>().Show();
  form<W25>().Show();
  frame.sw.cancelQueryUnload = true;
  eventLog().clear();
  pressCloseBox(frame);
  // The frame is asked before its children, so a refusal there leaves them without any event.
  EXPECT_THAT(eventLog(), ElementsAre("frame:QueryUnload0"));
  EXPECT_TRUE(FormRegistry::isLoaded(24));

  frame.sw.cancelQueryUnload = false;
  eventLog().clear();
  pressCloseBox(frame);
  // The children go in reverse load order with mode 4, and the frame's own Unload comes last, when
  // none of them is left.
  EXPECT_THAT(eventLog(), ElementsAre("frame:QueryUnload0", "25:QueryUnload4", "25:Unload",
                                      "24:QueryUnload4", "24:Unload", "frame:Unload"));
  EXPECT_TRUE(FormRegistry::loaded().empty());
  EXPECT_EQ(MdiFrame::current(), nullptr);
}

// A new start in the same process: the frame unloaded by the shutdown waits for the event loop to
// destroy it while the next frame is made. The new frame holds the windows opened from then on,
// both before and after the old one is destroyed.
TEST_F(FormsTest, AFrameMadeWhileTheUnloadedOneWaitsHoldsTheNewWindows) {
  // Gives null for a form that is not in an MDI sub-window, so a form that ended up outside the
  // frame fails the comparison instead of crashing the test.
  auto areaOf = [](Form& f) -> QMdiArea* {
    auto* sub = qobject_cast<QMdiSubWindow*>(f.window());
    return sub ? sub->mdiArea() : nullptr;
  };
  form<TestFrame>().Show();
  form<W24>().Show();
  FormRegistry::unloadAll();
  // The old frame has left the registry but is not destroyed yet, so two frame objects exist from
  // here to collectGarbage.
  TestFrame& next = form<TestFrame>();
  next.Show();
  EXPECT_EQ(MdiFrame::current(), &next);
  EXPECT_EQ(areaOf(form<W24>()), next.mdiArea());
  FormRegistry::collectGarbage();
  // Destroying the old frame must leave the current frame alone, as it now belongs to the new one.
  EXPECT_EQ(MdiFrame::current(), &next);
  EXPECT_EQ(areaOf(form<W25>()), next.mdiArea());
}
}  // namespace
