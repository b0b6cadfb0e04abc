#pragma once
// Common ground of the shell's window tests: a private folder for the shell file, the settings
// and the reports, clean error and processing state, and every window gone afterwards.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cube/cube_loading.h"
#include "platform/core/events.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/processing_codes.h"
#include "shell/ui/help_windows.h"
#include "workspaces/ui/sv_lifecycle.h"

class ShellWindowTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    folder = m_dir.path().toStdString();
    // The account's folders as they were before the test pointed them into its own folder, which
    // goes with the test: what the process writes there after the test (the control file at the
    // end of the run) would otherwise make the folder again in the temporary folder and stay.
    for (const char* name : kAccountVariables) {
      const char* value = std::getenv(name);
      m_accountVariables.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    ::setenv("XDG_RUNTIME_DIR", (folder + "/run").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    std::filesystem::create_directories(folder + "/run");
    gErrorOccurred = 0;
    gErrorAction.clear();
    gErrorNumber = 0;
    gErrorDescription.clear();
    gErrorSource.clear();
    gCancelRequested = 0;
    m005ClearModalForms();
    m_hadControlFile = controlFileIsOpen();
  }
  void TearDown() override {
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
    for (int16_t code = 1; code <= 99; ++code) unregisterProcessingProcedure(code);
    setUnhandledErrorHook(nullptr);
    setOutOfMemoryDescriber(nullptr);
    setHelpViewerProgram("");
    m001CloseShellFile();
    // A test that shut the program down closed the run's control file; the tests after it in the
    // same run find it open again.
    if (m_hadControlFile && !controlFileIsOpen()) m001OpenControlFile();
    for (const auto& [name, value] : m_accountVariables) {
      if (value) ::setenv(name, value->c_str(), 1);
      else ::unsetenv(name);
    }
    m_accountVariables.clear();
  }
  std::string folder;

private:
  static constexpr const char* kAccountVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
  std::vector<std::pair<const char*, std::optional<std::string>>> m_accountVariables;
  QTemporaryDir m_dir;
  bool m_hadControlFile = false;
};
