// The sampling choice: its size, the options W91 offers for a cube's size, and the texts of W91
// and the main window's sampling panel.
#include <gtest/gtest.h>

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "main_window_test_support.h"
#include "subsets/subset_choices.h"
#include "workspaces/ui/form091_sampling_options.h"

namespace {

// One cube size and the highest sampling option W91 should still offer for it.
struct OfferCase {
  const char* name;
  int32_t recordCount;
  int lastEnabled;  // options 1..lastEnabled enabled, the others disabled
};

TEST_F(MainWindowTest, OptionsOfferOnlySamplesSmallerThanTheCube) {
  // The limit is strict: option 1 is a sample of 100 records, so a cube of exactly 100 offers no
  // sample at all. The cases run from small to large on one loaded W91, so a refresh must also
  // enable again what an earlier one disabled.
  const OfferCase cases[] = {{"HundredRecords", 100, 0},
                             {"HundredThousandAndOne", 100001, 7},
                             {"ThreeMillion", 3000000, 10}};
  startMainWindow();
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    gRecordCount = c.recordCount;
    m001RefreshSamplingOptions();
    Form091& w = form<Form091>();
    // Option 0 turns sampling off and stays enabled whatever the cube's size.
    EXPECT_TRUE(w.CX(0).Enabled());
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(w.CX(i).Enabled(), i <= c.lastEnabled) << "option " << i;
  }
}

TEST_F(MainWindowTest, TextsFollowTheChoice) {
  MDIForm1& main = startMainWindow();
  gRecordCount = 1000000;
  gCube.Header.SampleChoice = 1;
  m001SetSampleSize(gCube.Header.SampleChoice);
  EXPECT_EQ(gSampleSize, 100);
  m001RefreshSamplingOptions();
  Form091& w = form<Form091>();
  EXPECT_TRUE(w.CX(1).Value());
  EXPECT_EQ(w.StatusBar1->Caption(), " 100 Records");
  EXPECT_EQ(main.SampleButton->Caption(), " Use random sample of 100 Records");

  // W91 stays loaded from the first half, so this refresh has to move the mark and rewrite the
  // panel's caption in place.
  gCube.Header.SampleChoice = 0;
  m001SetSampleSize(gCube.Header.SampleChoice);
  m001RefreshSamplingOptions();
  EXPECT_TRUE(w.CX(0).Value());
  EXPECT_EQ(main.SampleButton->Caption(), " Sampling Turned Off");
}

TEST_F(MainWindowTest, ADamagedStoredChoiceTurnsSamplingOff) {
  // The options run from 0 to 10, so 23 names none of them.
  gCube.Header.SampleChoice = 23;
  m001SetSampleSize(gCube.Header.SampleChoice);
  EXPECT_EQ(sampleChoice(), 0);
  EXPECT_EQ(gSampleSize, 0);
}

TEST_F(MainWindowTest, RefreshingDoesNotChooseAnOption) {
  startMainWindow();
  gRecordCount = 1000000;
  gCube.Header.SampleChoice = 4;
  m001SetSampleSize(gCube.Header.SampleChoice);
  // The refresh marks option 4 from code, which must not count as the user's click: a click keeps
  // the choice and closes W91.
  m001RefreshSamplingOptions();
  EXPECT_TRUE(form<Form091>().isLoaded());  // a choice would have unloaded it
  EXPECT_EQ(sampleChoice(), 4);
}

TEST_F(MainWindowTest, PressingThePanelOpensTheOptionsWhereAChoiceIsKept) {
  MDIForm1& main = startMainWindow();
  gRecordCount = 1000000;
  // Scripted before the press, because W91 is modal: the script plays the user while MouseDown is
  // still waiting.
  ModalDriver::script(91, [](Form& f) {
    auto& w = dynamic_cast<Form091&>(f);
    EXPECT_EQ(w.Left(), 12840);
    EXPECT_EQ(w.Top(), 1440);
    w.CX(3).setValue(true);  // the user's choice of 5,000 records
  });
  main.SampleButton->MouseDown(1, 0, 0, 0);
  EXPECT_EQ(sampleChoice(), 3);
  EXPECT_EQ(gSampleSize, 5000);
  EXPECT_EQ(gCube.Header.SampleChoice, 3);
  EXPECT_EQ(main.SampleButton->Caption(), " Use random sample of 5,000 Records");
  EXPECT_FALSE(FormRegistry::isLoaded(91));
}

}  // namespace
