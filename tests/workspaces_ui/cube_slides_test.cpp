// W103 Cube Slides, run through the Slides button with the user's part played into each modal
// showing: adding, describing and deleting slides, the notes window's place, and picks one
// after another, which commit the slide shown before and never nest the window.

#include <QCoreApplication>
#include <QFocusEvent>
#include <cmath>
#include <limits>
#include <memory>

#include "cube/cube_saving.h"
#include "cube/cube_texts.h"
#include "cube/ui/form074_slide_notes.h"
#include "cube/ui/form128_slide_notes.h"
#include "platform/controls/panel3d.h"
#include "platform/core/screen.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/text.h"
#include "shell/start_values.h"
#include "sv_fixture.h"
#include "workspaces/ui/form103_cube_slides.h"
#include "workspaces/ui/slide_showing.h"
#include "../workspaces/slides_fixture.h"
#include "../support/window_system_input.h"
#include "shell/ui/form052_pending_changes.h"

namespace {

using sv_test::SVWindowsTest;

class CubeSlidesTest : public SVWindowsTest {
protected:
  void SetUp() override {
    SVWindowsTest::SetUp();
    // Notes opens W74 through the cube windows' entry, as start-up installs it.
    installSVProcedure(SVProc::m007InitForm074, [] { m007InitForm074(); });
    cube = std::make_unique<slides_test::SlideCube>(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    switchTo(SV::SingleScatterPlot);
  }
  void TearDown() override {
    SVWindowsTest::TearDown();
    cube.reset();
  }
  // Runs `action` as the user's part in the next showing of W103, counting how deep showings
  // nest.
  void onNextSlidesWindow(std::function<void(Form103&)> action) {
    ModalDriver::script<Form103>(103, [this, action](Form103& w) {
      ++depth;
      maxDepth = std::max(maxDepth, depth);
      action(w);
      --depth;
    });
  }
  // A slide of the Single Scatter Plot SV taken with W24 at `left`, a symbol size and as many
  // separation values. The separation record reaches the file only with a whole-cube write, so
  // the file's count tells which slide was last committed.
  void addSlide(int left, int16_t symbolSize) {
    FormRegistry::find(24)->Move(left, 300, 6000, 4500);
    gCube.Header.ScatterDisplay.ScatterSymbolSize = symbolSize;
    gCube.Separations(1).ValueCount = symbolSize;
    m022AddSlide(slideWindowRect(24), "Enter Description");
  }
  static void pressEnter(Form103& w) {
    int key = 13;
    w.Text1_KeyDown(key, 0);
  }

  std::unique_ptr<slides_test::SlideCube> cube;
  int depth = 0;
  int maxDepth = 0;
};

TEST_F(CubeSlidesTest, AddDescribeAndDelete) {
  onNextSlidesWindow([](Form103& w) {
    EXPECT_TRUE(w.AddButton->Enabled());
    EXPECT_FALSE(w.DeleteButton->Enabled());
    for (const char* description : {"First view", "Second view"}) {
      w.AddButton->click();
      EXPECT_FALSE(w.AddButton->Enabled());
      EXPECT_TRUE(w.DeleteButton->Enabled());
      EXPECT_TRUE(w.NotesButton->Enabled());
      EXPECT_EQ(w.Text1->Text(), "Enter Description");
      // The prompt is selected, so that what the user types replaces it; also when the focus
      // comes back to the box (after the store's Processing window, which took it).
      EXPECT_EQ(w.Text1->SelStart(), 0);
      EXPECT_EQ(w.Text1->SelLength(), 17);
      w.Text1->setSelStart(0);
      QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
      QCoreApplication::sendEvent(w.Text1->widget(), &back);
      EXPECT_EQ(w.Text1->SelLength(), 17);
      pressKeyAsUser(w.Text1->widget(), Qt::Key_A, Qt::NoModifier, "a");
      pressKeyAsUser(w.Text1->widget(), Qt::Key_G, Qt::NoModifier, "g");
      EXPECT_EQ(w.Text1->Text(), "ag");
      w.Text1->setText(description);
      EXPECT_EQ(w.Text1->BackColor(), gPendingEditColour);
      pressEnter(w);
    }
    EXPECT_EQ(w.List1->ListCount(), 2);
    EXPECT_EQ(w.List1->ListIndex(), 1);
    EXPECT_EQ(Trim(w.List1->CellText(1, 3)), "Second view");
    w.DeleteButton->click();
    EXPECT_EQ(w.List1->ListCount(), 1);
    EXPECT_FALSE(w.DeleteButton->Enabled());
    EXPECT_FALSE(w.NotesButton->Enabled());
    EXPECT_FALSE(w.Text1->Enabled());
    w.CloseButton->click();
  });
  main().SlidesButton_Click();
  const CubeRecord disk = cube->onDisk();
  ASSERT_EQ(disk.Header.SlideCount, 1);
  EXPECT_EQ(Trim(disk.Slides(1).Head.Description), "First view");
  EXPECT_EQ(disk.Header.LastSlideId, 2);
  EXPECT_FALSE(FormRegistry::isLoaded(103));
}

TEST_F(CubeSlidesTest, TwoPicksCommitEachAndNeverNest) {
  addSlide(1200, 1);
  addSlide(2400, 2);
  gCube.Header.ScatterDisplay.ScatterSymbolSize = 3;
  gCube.Separations(1).ValueCount = 3;
  saveWholeCube();
  gControl.WindowLeft(103) = 900;
  onNextSlidesWindow([](Form103& w) {
    w.List1->setListIndex(0);
  });
  onNextSlidesWindow([&](Form103& w) {
    EXPECT_EQ(gCurrentSlide, 1);
    EXPECT_EQ(w.Left(), 900);
    EXPECT_EQ(gCube.Header.ScatterDisplay.ScatterSymbolSize, 1);
    EXPECT_EQ(FormRegistry::find(24)->Left(), 1200);
    EXPECT_EQ(gControl.WindowLeft(24), 1200.0f);
    EXPECT_EQ(cube->onDisk().Separations(1).ValueCount, 3);
    // Changed after the slide was applied: the commit on the next pick takes it back.
    gCube.Separations(1).ValueCount = 9;
    w.List1->setListIndex(1);
  });
  onNextSlidesWindow([&](Form103& w) {
    EXPECT_EQ(cube->onDisk().Separations(1).ValueCount, 1);
    EXPECT_EQ(gCube.Separations(1).ValueCount, 2);
    EXPECT_EQ(gCurrentSlide, 2);
    EXPECT_EQ(gCube.Header.ScatterDisplay.ScatterSymbolSize, 2);
    EXPECT_EQ(FormRegistry::find(24)->Left(), 2400);
    w.CloseButton->click();
  });
  main().SlidesButton_Click();
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(cube->onDisk().Header.ScatterDisplay.ScatterSymbolSize, 2);
  EXPECT_EQ(cube->onDisk().Separations(1).ValueCount, 2);
  EXPECT_EQ(gControl.CurrentSVName, fixedLengthText("SingleScatterPlot", kControlSVNameLength));
  EXPECT_EQ(recordOnDisk().WindowLeft(103), 900.0f);
  EXPECT_FALSE(FormRegistry::isLoaded(103));
}

// A slide whose key no slide SV has is refused in the window before anything is closed.
TEST_F(CubeSlidesTest, UnknownSVKeyIsRefusedInTheStatusBar) {
  addSlide(1200, 1);
  gCube.Slides(1).Head.SVName = fixedLengthText("Brushing", SlideHeadRecord::kSVNameBytes);
  onNextSlidesWindow([](Form103& w) {
    w.List1->setListIndex(0);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_NE(w.StatusBar->Caption().find("Brushing"), std::string::npos);
    EXPECT_TRUE(FormRegistry::isVisible(24));
    w.CloseButton->click();
  });
  main().SlidesButton_Click();
  EXPECT_EQ(gCurrentSV, SV::SingleScatterPlot);
}

// A slide with a settings record the cube's own may not hold is refused on its own, whether it
// is the first pick or follows a sound one: the window names the cube file, the slide and the
// field, shows nothing of it, and the close commits only the sound slide shown before.
TEST_F(CubeSlidesTest, DamagedSlideIsRefusedByNameAndNeverCommitted) {
  struct Case {
    const char* name;
    const char* field;
    void (*spoil)(SlideRecord&);
    bool soundFirst;
  };
  const Case cases[] = {
      {"separation value count 32767 picked first", "SeparationRecord.ValueCount",
       [](SlideRecord& s) { s.Separation.ValueCount = 32767; }, false},
      {"separation array cell count after a sound slide", "SepArrayRecord.CellCount",
       [](SlideRecord& s) { s.SepArray.CellCount = 99; }, true},
      {"univariate cell value after a sound slide", "UniArrayRecord.CellValues(1)",
       [](SlideRecord& s) {
         s.UniArray.CellCount = 1;
         s.UniArray.CellValues(1) = -1;
       },
       true},
      {"slice cell picked first", "SliceArrayRecord.CellCount",
       [](SlideRecord& s) { s.SliceArray.CellCount = -32768; }, false},
  };
  gCubeFilePath = cube->path;
  addSlide(1200, 1);
  addSlide(2400, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlideRecord sound = gCube.Slides(2);
    c.spoil(gCube.Slides(2));
    gCube.Header.ScatterDisplay.ScatterSymbolSize = 3;
    gCube.Separations(1).ValueCount = 3;
    saveWholeCube();
    if (c.soundFirst) onNextSlidesWindow([](Form103& w) { w.List1->setListIndex(0); });
    onNextSlidesWindow([&](Form103& w) {
      const int16_t before = gCurrentSlide;
      w.List1->setListIndex(1);
      EXPECT_TRUE(w.isLoaded());
      EXPECT_EQ(gCurrentSlide, before);
      const std::string message = w.StatusBar->Caption();
      EXPECT_NE(message.find("Slide 2 (ID 2) is damaged and is not shown"), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
      EXPECT_NE(message.find("\"slides.CUBE\""), std::string::npos) << message;
      EXPECT_EQ(w.StatusBar->ToolTipText(), message);
      EXPECT_EQ(w.List1->ListIndex(), before - 1) << "the list marks the slide on screen, or none";
      if (c.soundFirst) {
        EXPECT_EQ(FormRegistry::find(24)->Left(), 1200) << "the sound slide stays shown";
      }
      w.CloseButton->click();
    });
    main().SlidesButton_Click();
    EXPECT_FALSE(FormRegistry::isLoaded(103));
    CubeRecord disk;
    ASSERT_NO_THROW(disk = cube->onDisk());
    // The sound slide's view was committed; nothing of the damaged one was.
    EXPECT_EQ(disk.Separations(1).ValueCount, c.soundFirst ? 1 : 3);
    EXPECT_EQ(disk.Header.ScatterDisplay.ScatterSymbolSize, c.soundFirst ? 1 : 3);
    gCube.Slides(2) = sound;
    gCurrentSlide = 0;
    gSlidePicked = 0;
  }
  gCubeFilePath.clear();
}

TEST_F(CubeSlidesTest, NotesOpenAtTheSlidesWindowsLeftWhileItWaitsAway) {
  gControl.WindowLeft(103) = 1500;
  onNextSlidesWindow([](Form103& w) {
    w.AddButton->click();
    ModalDriver::script<Form074>(74, [&w](Form074& notes) {
      EXPECT_EQ(notes.Left(), 1500);
      EXPECT_EQ(notes.Width(), 6015);
      EXPECT_EQ(notes.Height(), std::max(3495, notes.MinHeight()));
      EXPECT_EQ(w.Left(), -24000);
      EXPECT_TRUE(w.client()->window()->isHidden()) << "no strip of it stays at the screen's edge";
      EXPECT_TRUE(w.Visible()) << "still shown to the program, and still waiting";
      EXPECT_EQ(notes.Notes->Caption(), "Enter Notes");
      notes.CloseButton->click();
    });
    EXPECT_TRUE(w.isLoaded());
    const QRect before = w.window()->frameGeometry();
    const int top = w.Top(), width = w.Width(), height = w.Height();
    w.NotesButton->click();
    EXPECT_EQ(w.Left(), 1500);
    EXPECT_FALSE(w.client()->window()->isHidden()) << "back on the screen";
    // Back exactly where it was, frame and all.
    EXPECT_EQ(w.window()->frameGeometry(), before);
    EXPECT_EQ(w.Top(), top);
    EXPECT_EQ(w.Width(), width);
    EXPECT_EQ(w.Height(), height);
    w.CloseButton->click();
  });
  main().SlidesButton_Click();
}

// Notes longer than a record field can hold are refused with a message and stay pending; notes
// that fit go into the slide and the file at once.
TEST_F(CubeSlidesTest, NotesTooLongForTheFileAreRefused) {
  onNextSlidesWindow([](Form103& w) {
    w.AddButton->click();
    ModalDriver::script<Form074>(74, [](Form074& notes) {
      ModalDriver::script<Form128>(128, [](Form128& edit) {
        edit.Text1->setText(std::string(65536, 'n'));
        edit.ApplyButton->click();
        EXPECT_NE(edit.MessageBar->Caption().find("Too long"), std::string::npos);
        EXPECT_EQ(edit.Text1->BackColor(), gPendingEditColour);
        EXPECT_EQ(gSlideBuffer.Notes, "Enter Notes");
        edit.Text1->setText("Seen in March");
        edit.ApplyButton->click();
        edit.CloseButton->click();
      });
      notes.UpdateButton->click();
      EXPECT_EQ(notes.Notes->Caption(), "Seen in March");
      notes.CloseButton->click();
    });
    w.NotesButton->click();
    w.CloseButton->click();
  });
  main().SlidesButton_Click();
  EXPECT_EQ(cube->onDisk().Slides(1).Notes, "Seen in March");
}

// Notes typed in W128 and left by its frame are asked about as its Close asks: Yes stores them,
// No drops them, and neither way leaves them unasked.
TEST_F(CubeSlidesTest, NotesLeftByTheFrameAreAskedAboutAsCloseDoes) {
  struct Row {
    const char* name;
    bool altF4;
    bool yes;  // the answer to "You have pending changes"
    const char* stored;
  };
  const Row rows[] = {{"CloseBoxThenYes", false, true, "Seen in May"},
                      {"AltF4ThenNo", true, false, "Enter Notes"}};
  int slide = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    bool asked = false;
    onNextSlidesWindow([&](Form103& w) {
      w.AddButton->click();
      ModalDriver::script<Form074>(74, [&](Form074& notes) {
        ModalDriver::script<Form128>(128, [&](Form128& edit) {
          edit.Text1->setText("Seen in May");
          ModalDriver::script<Form052>(52, [&](Form052& question) {
            asked = true;
            (row.yes ? question.YesButton : question.NoButton)->click();
          });
          if (row.altF4)
            pressAltF4(edit.window());
          else
            pressCloseBoxOf(edit.window());
        });
        notes.UpdateButton->click();
        EXPECT_FALSE(FormRegistry::isLoaded(128));
        notes.CloseButton->click();
      });
      w.NotesButton->click();
      w.CloseButton->click();
    });
    main().SlidesButton_Click();
    ++slide;
    EXPECT_TRUE(asked);
    EXPECT_EQ(cube->onDisk().Slides(slide).Notes, row.stored);
  }
}

// A description typed in W103 and not confirmed with Enter is asked about (W52) by every step
// that would leave it: Close, the frame's close box and Alt+F4 (which press Close), Add and a
// pick of another slide. Yes stores it as Enter does, No and W52's own frame drop it; a yes
// whose text the slide cannot keep leaves the window, the list and the text as they were, with
// the reason in the bar. A confirmed description is not asked about again.
TEST_F(CubeSlidesTest, ATypedDescriptionIsAskedAboutBeforeItIsLeft) {
  enum class Leave { Close, CloseBox, AltF4, Add, PickAnother };
  enum class Answer { Yes, No, FrameOfTheQuestion, NotAsked };
  struct Row {
    const char* name;
    Leave leave;
    Answer answer;
    const char* typed;
    const char* stored;  // slide 1's description on disk afterwards
  };
  const std::string tooLong(size_t(kSlideDescriptionText.maxCharacters) + 1, 'x');
  const Row rows[] = {
      {"Close, yes", Leave::Close, Answer::Yes, "Seen in May", "Seen in May"},
      {"Close, no", Leave::Close, Answer::No, "Seen in May", "First"},
      {"close box, yes", Leave::CloseBox, Answer::Yes, "Seen in May", "Seen in May"},
      {"Alt+F4, the question's own close box", Leave::AltF4, Answer::FrameOfTheQuestion,
       "Seen in May", "First"},
      {"Add, yes", Leave::Add, Answer::Yes, "Seen in May", "Seen in May"},
      {"Add, no", Leave::Add, Answer::No, "Seen in May", "First"},
      {"a pick of another slide, yes", Leave::PickAnother, Answer::Yes, "Seen in May", "Seen in May"},
      {"a pick of another slide, no", Leave::PickAnother, Answer::No, "Seen in May", "First"},
      {"confirmed first, Close asks nothing", Leave::Close, Answer::NotAsked, nullptr, "First"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Slide 1 "First" is the current one, slide 2 "Second" another.
    gCube.Slides.Erase();
    gCube.Header.SlideCount = 0;
    addSlide(1200, 1);
    addSlide(2400, 2);
    gCube.Slides(1).Head.Description = fixedLengthText("First", SlideHeadRecord::kDescriptionBytes);
    gCube.Slides(2).Head.Description = fixedLengthText("Second", SlideHeadRecord::kDescriptionBytes);
    saveWholeCube();
    int asked = 0;
    onNextSlidesWindow([&](Form103& w) {
      w.List1->setListIndex(0);  // the first pick shows slide 1 and keeps the window
    });
    onNextSlidesWindow([&](Form103& w) {
      ASSERT_EQ(gCurrentSlide, 1);
      w.Text1->setText(row.typed ? row.typed : "First");
      if (!row.typed) pressEnter(w);
      if (row.answer != Answer::NotAsked) {
        ModalDriver::script<Form052>(52, [&](Form052& question) {
          ++asked;
          if (row.answer == Answer::FrameOfTheQuestion)
            pressCloseBoxOf(question.window());
          else
            (row.answer == Answer::Yes ? question.YesButton : question.NoButton)->click();
        });
      }
      switch (row.leave) {
        case Leave::Close: w.CloseButton->click(); break;
        case Leave::CloseBox: pressCloseBoxOf(w.window()); break;
        case Leave::AltF4: pressAltF4(w.window()); break;
        case Leave::Add:
          w.AddButton->click();
          EXPECT_EQ(gCurrentSlide, 3);
          EXPECT_EQ(w.Text1->BackColor(), kWhite);
          w.CloseButton->click();
          break;
        case Leave::PickAnother:
          onNextSlidesWindow([](Form103& again) {
            EXPECT_EQ(gCurrentSlide, 2);
            EXPECT_EQ(again.Text1->Text(), "Second");
            again.CloseButton->click();
          });
          w.List1->setListIndex(1);
          break;
      }
    });
    main().SlidesButton_Click();
    EXPECT_EQ(asked, row.answer == Answer::NotAsked ? 0 : 1);
    EXPECT_FALSE(FormRegistry::isLoaded(103));
    EXPECT_EQ(Trim(cube->onDisk().Slides(1).Head.Description), row.stored);
  }

  // Yes to a description the slide cannot keep: nothing is left, and the bar says why.
  addSlide(1200, 1);
  saveWholeCube();
  const int16_t last = slideCount();
  onNextSlidesWindow([&](Form103& w) {
    w.List1->setListIndex(last - 1);
  });
  onNextSlidesWindow([&](Form103& w) {
    w.Text1->setText(tooLong);
    for (Leave leave : {Leave::Close, Leave::Add, Leave::PickAnother}) {
      ModalDriver::script<Form052>(52, [](Form052& question) { question.YesButton->click(); });
      const int16_t slides = slideCount();
      if (leave == Leave::Close) w.CloseButton->click();
      if (leave == Leave::Add) w.AddButton->click();
      if (leave == Leave::PickAnother) w.List1->setListIndex(0);
      EXPECT_TRUE(FormRegistry::isLoaded(103));
      EXPECT_EQ(slideCount(), slides);
      EXPECT_EQ(gCurrentSlide, last);
      EXPECT_EQ(w.List1->ListIndex(), last - 1);
      EXPECT_EQ(w.Text1->Text(), tooLong);
      EXPECT_EQ(w.Text1->BackColor(), gPendingEditColour);
      EXPECT_NE(w.StatusBar->Caption().find("Too long"), std::string::npos) << w.StatusBar->Caption();
    }
    ModalDriver::script<Form052>(52, [](Form052& question) { question.NoButton->click(); });
    w.CloseButton->click();
  });
  main().SlidesButton_Click();
  EXPECT_FALSE(FormRegistry::isLoaded(103));
}

// A slide's rectangle comes from the cube file. One far off the screen, negative or not a number
// is fitted to the frame as the control file's are, both in the plot window and in its slot.
TEST_F(CubeSlidesTest, HostileSlideRectanglesAreFittedToTheFrame) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Row {
    const char* name;
    float rect[4];
  };
  const Row rows[] = {
      {"Huge", {1e9f, 1e9f, 1e9f, 1e9f}},
      {"Negative", {-1e9f, -1e9f, -1e9f, -1e9f}},
      {"NotANumber", {nan, nan, nan, nan}},
      {"HugeSizeAtTheCorner", {0, 0, 1e9f, 1e9f}},
  };
  const Screen::Area area = Screen::FrameInsideArea();
  addSlide(1200, 1);
  for (const Row& r : rows) {
    SlideHeadRecord& head = gCube.Slides(1).Head;
    head.WindowLeft = r.rect[0];
    head.WindowTop = r.rect[1];
    head.WindowWidth = r.rect[2];
    head.WindowHeight = r.rect[3];
    onNextSlidesWindow([](Form103& w) { w.List1->setListIndex(0); });
    onNextSlidesWindow([&](Form103& w) {
      const Form* plot = FormRegistry::find(24);
      ASSERT_NE(plot, nullptr) << r.name;
      EXPECT_GE(plot->Left(), 0) << r.name;
      EXPECT_GE(plot->Top(), 0) << r.name;
      EXPECT_LE(plot->Left(), area.width) << r.name;
      EXPECT_LE(plot->Top(), area.height) << r.name;
      EXPECT_LE(plot->Width(), std::max<double>(area.width, plot->MinWidth())) << r.name;
      EXPECT_LE(plot->Height(), std::max<double>(area.height, plot->MinHeight())) << r.name;
      for (float v : {gControl.WindowLeft(24), gControl.WindowTop(24), gControl.WindowWidth(24),
                      gControl.WindowHeight(24)}) {
        EXPECT_TRUE(std::isfinite(v)) << r.name;
        EXPECT_LE(v, std::max(area.width, area.height)) << r.name;
      }
      w.CloseButton->click();
    });
    main().SlidesButton_Click();
  }
}

TEST_F(CubeSlidesTest, AddIsDisabledOutsideTheSlideSVs) {
  setCurrentSV(SV::Brushing);
  m022InitForm103();
  EXPECT_FALSE(form<Form103>().AddButton->Enabled());
  setCurrentSV(SV::ZSpaceSliceArray);
  m022InitForm103();
  EXPECT_TRUE(form<Form103>().AddButton->Enabled());
}

}  // namespace

namespace {

// The slide W103's Add made stands whole in the list where the list holds fewer rows than the
// slides (the seventh where it has room for six), and the list scrolls no further than it needs.
// Rows: how many slides the list lacks room for once the new one is added.
TEST_F(CubeSlidesTest, TheSlideAddedStandsWholeInTheList) {
  const struct {
    const char* name;
    int beyond;
  } rows[] = {{"one slide more than the rows in view", 1}, {"five more", 5}};
  // As many rows as the list shows whole at the window's first size.
  int rowsInView = 0;
  onNextSlidesWindow([&](Form103& w) {
    rowsInView = w.List1->VisibleRows();
    w.CloseButton->click();
  });
  main().SlidesButton_Click();
  ASSERT_GE(rowsInView, 1);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    cube.reset();
    cube = std::make_unique<slides_test::SlideCube>(std::string("beyond") + std::to_string(row.beyond));
    switchTo(SV::SingleScatterPlot);
    const int before = rowsInView + row.beyond - 1;
    for (int i = 0; i < before; ++i) addSlide(300 + 15 * i, 3);
    onNextSlidesWindow([&](Form103& w) {
      w.AddButton->click();
      const ListGrid& list = *w.List1;
      ASSERT_EQ(list.ListCount(), before + 1);
      ASSERT_EQ(list.VisibleRows(), rowsInView);
      const int shown = list.ListIndex();
      EXPECT_EQ(shown, before);
      EXPECT_GE(shown, list.TopIndex());
      EXPECT_LT(shown, list.TopIndex() + rowsInView) << "the new slide's row below the rows in view";
      EXPECT_EQ(list.TopIndex(), row.beyond) << "scrolled further than needed";
      w.Text1->setText("Seen");
      pressEnter(w);
      w.CloseButton->click();
    });
    main().SlidesButton_Click();
    EXPECT_FALSE(FormRegistry::isLoaded(103));
  }
}

}  // namespace

namespace {

// Whether row `row` of `list` stands whole among the rows in view.
bool standsWholeInView(const ListGrid& list, int row) {
  return row >= list.TopIndex() && row < list.TopIndex() + std::max(1, list.VisibleRows());
}

// The slide picked in W103, among more slides than the list has rows for, stands whole in the
// list when the window comes back after the slide is shown, though the window is filled before
// it is placed and shown: placed taller (the user made it so before the pick) and then framed
// shorter by the window manager, and after its notes were opened and closed. Rows: how the window
// comes back, and what the user does then.
TEST_F(CubeSlidesTest, TheSlidePickedStandsWholeInTheListWhenTheWindowComesBack) {
  const struct {
    const char* name;
    int placedHeight;   // the height the user gave W103 before the pick
    int framedHeight;   // the height the window manager leaves it once shown; 0: as placed
    bool notes;         // Notes, then W74's Close
  } rows[] = {
      {"as placed", 0, 0, false},
      {"placed taller, framed at its first height", 5400, 3675, false},
      {"framed shorter, then Notes and Close", 5400, 3675, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    cube.reset();
    cube = std::make_unique<slides_test::SlideCube>(std::string("picked") + std::to_string(row.placedHeight) +
                                                    (row.notes ? "notes" : ""));
    switchTo(SV::SingleScatterPlot);
    for (int i = 0; i < 10; ++i) addSlide(300 + 15 * i, 3);
    saveWholeCube();
    const int picked = 8;
    onNextSlidesWindow([&](Form103& w) {
      if (row.placedHeight != 0) w.Move(w.Left(), w.Top(), w.Width(), row.placedHeight);
      w.List1->setListIndex(picked);
      w.List1->Click();
    });
    int listIndex = -1;
    onNextSlidesWindow([&](Form103& w) {
      ASSERT_EQ(gCurrentSlide, picked + 1);
      if (row.framedHeight != 0) w.Move(w.Left(), w.Top(), w.Width(), row.framedHeight);
      if (row.notes) {
        ModalDriver::script<Form074>(74, [](Form074& notes) { notes.CloseButton->click(); });
        w.NotesButton->click();
      }
      const ListGrid& list = *w.List1;
      ASSERT_LT(list.VisibleRows(), 10) << "the list holds every slide in view";
      listIndex = list.ListIndex();
      EXPECT_TRUE(standsWholeInView(list, listIndex))
          << "row " << listIndex << " beside the rows from " << list.TopIndex() << ", " << list.VisibleRows() << " in view";
      w.CloseButton->click();
    });
    main().SlidesButton_Click();
    EXPECT_EQ(listIndex, picked);
    EXPECT_FALSE(FormRegistry::isLoaded(103));
  }
}

}  // namespace
