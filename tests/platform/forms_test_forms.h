#pragma once
// Small forms for the window tests: each logs its events as "<number>:<event>", and a few
// switches make its handlers cancel or hide as the program's windows do.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/mdi_frame.h"
#include "platform/forms/modal_driver.h"
#include "platform/runtime/errors.h"

inline std::vector<std::string>& eventLog() {
  static std::vector<std::string> log;
  return log;
}

struct FormSwitches {
  bool cancelQueryUnload = false;
  bool cancelUnload = false;
  bool closeBoxHides = false;     // QueryUnload from the close box: cancel and hide
  bool unloadInActivate = false;  // the Processing window's pattern
  bool consumeEscape = false;     // KeyDown sets an Esc key code to 0
  bool upperCaseKeys = false;     // KeyPress turns 'a'..'z' into 'A'..'Z'
};

template <int N, FormKind K = FormKind::Sizable, bool Mdi = true>
class TestForm : public Form {
public:
  TestForm() : Form(N, FormStyle{.Kind = K, .MdiChild = Mdi}) {}

  FormSwitches sw;
  std::vector<int> keyCodes;
  std::vector<int> keyAsciis;

protected:
  void log(const std::string& e) { eventLog().push_back(std::to_string(N) + ":" + e); }
  void Form_Load() override { log("Load"); }
  void Form_Activate() override {
    log("Activate");
    if (sw.unloadInActivate) Unload();
  }
  void Form_Deactivate() override { log("Deactivate"); }
  void Form_Resize() override { log("Resize"); }
  void Form_QueryUnload(int& cancel, int unloadMode) override {
    log("QueryUnload" + std::to_string(unloadMode));
    if (sw.cancelQueryUnload) cancel = 1;
    if (sw.closeBoxHides && unloadMode == UnloadMode::FormControlMenu) {
      cancel = 1;
      Hide();
    }
  }
  void Form_Unload(int& cancel) override {
    log("Unload");
    if (sw.cancelUnload) cancel = 1;
  }
  void Form_KeyDown(int& keyCode, int /*shift*/) override {
    keyCodes.push_back(keyCode);
    log("KeyDown" + std::to_string(keyCode));
    if (sw.consumeEscape && keyCode == 27) keyCode = 0;
  }
  void Form_KeyPress(int& keyAscii) override {
    keyAsciis.push_back(keyAscii);
    if (sw.upperCaseKeys && keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 32;
  }
};

class TestFrame : public MdiFrame {
public:
  FormSwitches sw;

protected:
  void Form_Load() override { eventLog().push_back("frame:Load"); }
  void Form_QueryUnload(int& cancel, int unloadMode) override {
    eventLog().push_back("frame:QueryUnload" + std::to_string(unloadMode));
    if (sw.cancelQueryUnload) cancel = 1;
  }
  void Form_Unload(int&) override { eventLog().push_back("frame:Unload"); }
};

// Every window test starts with no form loaded, an empty log and a driver that records its
// complaints instead of aborting the test program.
class FormsTest : public testing::Test {
protected:
  void SetUp() override {
    eventLog().clear();
    ModalDriver::clear();
    ModalDriver::setUnderTest(true);
    ModalDriver::setFailureHandler([this](const std::string& m) { driverFailures.push_back(m); });
  }
  void TearDown() override {
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
    ModalDriver::setFailureHandler(nullptr);
  }
  std::vector<std::string> driverFailures;
};
