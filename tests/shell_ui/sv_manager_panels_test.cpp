// The SV Manager panels' shared set-up steps: the current choice is marked without any handler
// acting on it, and a stored option outside the button row never reaches past it.

#include <gtest/gtest.h>

#include <QWidget>
#include <array>
#include <memory>

#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/core/colour.h"
#include "platform/runtime/colour_names.h"
#include "shell/suppress_events.h"
#include "shell/ui/sv_manager_panels.h"

namespace {

// Counts the handler runs that would act: a Click while events are not suppressed.
struct SvmClickWatch {
  // Stays at 0 when marking was quiet, because a run under suppression is not counted.
  int acting = 0;
  // Puts a counting handler in place of the one the control had. The handler keeps this object's
  // address, so the watch must stay alive and unmoved for as long as the control may raise Click.
  void watch(std::function<void()>& click) {
    click = [this] {
      if (gSuppressEvents != 1) ++acting;
    };
  }
};

TEST(SVManagerPanelsTest, HeaderOptionFollowsTheFlag) {
  struct Case {
    const char* name;
    int16_t flag;
    bool inside;
  };
  // The 7 shows that the flag is not compared with 1 alone: both 1 and 7 mean inside.
  const Case cases[] = {{"0 outside", 0, false}, {"1 inside", 1, true}, {"7 inside", 7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget host;
    Option3D inside(&host);
    Option3D outside(&host);
    SvmClickWatch clicks;
    clicks.watch(inside.Click);
    clicks.watch(outside.Click);
    outside.setBackColor(0);  // as a previous marking left it
    m017MarkHeaderOption(inside, outside, c.flag);
    Option3D& chosen = c.inside ? inside : outside;
    EXPECT_TRUE(chosen.Value());
    EXPECT_EQ(chosen.BackColor(), 0);
    EXPECT_EQ(chosen.ForeColor(), kYellow);
    // Only the inside cases can show the reset: outside was painted 0 above, so ending on
    // ButtonFace means the marking undid it.
    if (c.inside) {
      EXPECT_EQ(outside.BackColor(), int32_t(SystemColour::ButtonFace));
    }
    EXPECT_EQ(clicks.acting, 0);
    // Suppression left on after the call would keep later handlers from acting, so it must be back
    // at 0.
    EXPECT_EQ(gSuppressEvents, 0);
  }
}

TEST(SVManagerPanelsTest, MarkingAgainAfterTheChoiceFlippedLeavesOneOptionChosen) {
  QWidget host;
  Option3D inside(&host);
  Option3D outside(&host);
  m017MarkHeaderOption(inside, outside, 1);
  // The second call has to undo the first, which left inside black with yellow text.
  m017MarkHeaderOption(inside, outside, 0);
  EXPECT_TRUE(outside.Value());
  EXPECT_EQ(outside.BackColor(), 0);
  EXPECT_EQ(inside.BackColor(), int32_t(SystemColour::ButtonFace));
  EXPECT_EQ(inside.ForeColor(), int32_t(SystemColour::ButtonText));
}

TEST(SVManagerPanelsTest, BasedOrFreeDisablesTheCurrentButton) {
  QWidget host;
  PushButton based(&host);
  PushButton free(&host);
  // The current choice is the disabled button: 0 disables based, 1 disables free.
  m017MarkBasedFree(based, free, 0);
  EXPECT_FALSE(based.Enabled());
  EXPECT_TRUE(free.Enabled());
  m017MarkBasedFree(based, free, 1);
  EXPECT_TRUE(based.Enabled());
  EXPECT_FALSE(free.Enabled());
}

TEST(SVManagerPanelsTest, ButtonRowMarksOneButtonWhiteOnBlack) {
  struct Case {
    const char* name;
    int16_t option;
    int16_t marked;
  };
  // Both options outside the row land on the last button: -1 gives 5, not the nearer index 0.
  const Case cases[] = {
      {"first", 0, 0}, {"last", 5, 5}, {"beyond the row", 9, 5}, {"negative", -1, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget host;
    std::array<std::unique_ptr<PushButton>, 6> buttons;
    std::array<PushButton*, 6> row{};
    for (size_t i = 0; i < 6; ++i) {
      buttons[i] = std::make_unique<PushButton>(&host);
      row[i] = buttons[i].get();
    }
    row[2]->setEnabled(false);  // marked by an earlier set-up
    m017StyleButtonRow(row);
    EXPECT_EQ(m017MarkButtonInRow(row, c.option), c.marked);
    // Button 2 was disabled beforehand and is no case's marked index, so it must come back
    // enabled.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(row[i]->Enabled(), int16_t(i) != c.marked) << i;
    // The marked button is disabled, so its disabled colours are the ones that show.
    EXPECT_EQ(row[size_t(c.marked)]->DisabledFontColor(), kWhite);
    EXPECT_EQ(row[size_t(c.marked)]->DisabledBackColor(), 0);
  }
}

TEST(SVManagerPanelsTest, BrushedCheckShowsTheChoiceQuietly) {
  QWidget host;
  CheckBox check(&host);
  SvmClickWatch clicks;
  clicks.watch(check.Click);
  m017SetBrushedCheck(check, 1);
  EXPECT_EQ(check.Value(), 1);
  EXPECT_EQ(clicks.acting, 0);
  EXPECT_EQ(gSuppressEvents, 0);
}

}  // namespace
