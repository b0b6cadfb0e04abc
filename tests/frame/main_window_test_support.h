#pragma once
// The main window under test: a throw-away account with an open control file, the SV list
// filled for a chosen SV, and every window gone afterwards.

#include <gtest/gtest.h>

#include "cube/cube_state.h"
#include "../shell/control_test_support.h"
#include "cube/cube_loading.h"
#include "frame/main_window.h"
#include "frame/mdiform1_main_window.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "shell/control_file.h"
#include "workspaces/ui/sv_lifecycle.h"

class MainWindowTest : public control_test::TemporaryAccount {
protected:
  void SetUp() override {
    TemporaryAccount::SetUp();
    m001OpenControlFile();
    ASSERT_EQ(gErrorOccurred, 0);
    ASSERT_TRUE(controlFileIsOpen());
    setCurrentSV(SV::SelectCube);
    gCube.Header.RecordCount = 0;
    gCube.Header.SampleChoice = 0;
    m001SetSampleSize(gCube.Header.SampleChoice);
  }
  void TearDown() override {
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
    TemporaryAccount::TearDown();
  }
  // The main window with its SV list, as start-up leaves it.
  MDIForm1& startMainWindow() {
    MDIForm1& w = form<MDIForm1>();
    m001FillSVList();
    styleMainWindowButtons();
    return w;
  }
  // The control record as the file holds it now.
  ControlRecord recordOnDisk() {
    const ControlRecord inMemory = gControl;
    closeControlFile();
    m001OpenControlFile();
    ControlRecord onDisk = gControl;
    gControl = inMemory;
    return onDisk;
  }
};
