// Window tests run without a display and never block: the offscreen platform, one application,
// and a modal window that nobody scripted fails the test instead of waiting for a user.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/core/fonts.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"

int main(int argc, char** argv) {
  // A test that needs a screen of a desktop's size runs itself again on an offscreen screen of
  // its own ("offscreen:configfile=..."); every other run gets the plain offscreen screen.
  if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("MORVANE_TEST", "1");
  pinFonts();
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  ModalDriver::setUnderTest(true);
  ModalDriver::setFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
  const int result = RUN_ALL_TESTS();
  FormRegistry::unloadAll();
  FormRegistry::collectGarbage();
  return result;
}
