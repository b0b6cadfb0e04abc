// Window tests run without a display and never block: the offscreen platform, one application,
// and a modal window that nobody scripted fails the test instead of waiting for a user.
#include <QApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

#include "platform/core/fonts.h"
#include "platform/core/standard_icons.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "test_folder.h"

namespace {

// A run that is one shard of several (GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX, as CTest runs a
// long executable) has chosen its cases once its program starts. A test that runs itself again
// in a process of its own names its one case there, which that process must run, whatever shard
// its parent was.
class ShardChosen : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest&) override {
    qunsetenv("GTEST_TOTAL_SHARDS");
    qunsetenv("GTEST_SHARD_INDEX");
  }
};

}  // namespace

int main(int argc, char** argv) {
  // A test that needs a screen of a desktop's size runs itself again on an offscreen screen of
  // its own ("offscreen:configfile=..."); every other run gets the plain offscreen screen.
  if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("MORVANE_TEST", "1");
  pinFonts();
  QApplication app(argc, argv);
  keepStandardIcons();
  // Qt's raster engine hands each fill of more than a few dozen lines (a scroll bar's gradient) to
  // its pool's threads, one per processor, and waits for them: with several tests at once on few
  // cores the hand-overs and waits cost more than the fills. With one helper a shard of the frame
  // tests took an eighth less processor time on two cores; what is drawn is the same.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  testing::InitGoogleTest(&argc, argv);
  runOnlyTheNamedTestFolder();
  testing::UnitTest::GetInstance()->listeners().Append(new ShardChosen);
  ModalDriver::setUnderTest(true);
  ModalDriver::setFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
  const int result = RUN_ALL_TESTS();
  FormRegistry::unloadAll();
  FormRegistry::collectGarbage();
  return result;
}
