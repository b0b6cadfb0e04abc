#pragma once
// The SV windows under test: a throw-away account with an open control file, the main window
// with its SV list, and small stand-in forms for the windows of the Single Scatter Plot and
// Separation SVs, which the catalogue does not have yet. Registered SV procedures log their
// calls with the visibility of the SV's plot window at that moment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "frame/main_window.h"
#include "frame/mdiform1_main_window.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "shell/control_file.h"
#include "shell/sampling.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "workspaces/ui/sv_window_list.h"
#include "workspaces/ui/window_catalogue.h"
#include "../platform/forms_test_forms.h"
#include "../shell/control_test_support.h"

namespace sv_test {

// The stand-ins: the Single Scatter Plot SV (70 manager, 21, 22 measures, 23 matrix, 24 plot,
// 35 selected record) and the Separation SV (76 manager, 66 plot).
inline bool hasStandIn(int n) {
  switch (n) {
    case 21: case 22: case 23: case 24: case 35: case 66: case 70: case 76:
      return true;
    default:
      return false;
  }
}

inline Form& loadStandIn(int n) {
  switch (n) {
    case 21: return form<TestForm<21>>();
    case 22: return form<TestForm<22>>();
    case 23: return form<TestForm<23, FormKind::FixedBorder>>();
    case 24: return form<TestForm<24>>();
    case 35: return form<TestForm<35>>();
    case 66: return form<TestForm<66>>();
    case 70: return form<TestForm<70, FormKind::Borderless>>();
    default: return form<TestForm<76, FormKind::Borderless>>();
  }
}

inline std::vector<std::string>& callLog() {
  static std::vector<std::string> log;
  return log;
}

class SVWindowsTest : public control_test::TemporaryAccount {
protected:
  void SetUp() override {
    TemporaryAccount::SetUp();
    m001OpenControlFile();
    ASSERT_EQ(gErrorOccurred, 0);
    setExtraWindows({&hasStandIn, &loadStandIn});
    clearSVProcedures();
    callLog().clear();
    for (SVProc entry : {SVProc::m008InitForm023, SVProc::m017InitForm070, SVProc::m008InitForm022,
                         SVProc::m008InitForm021, SVProc::m008InitForm024})
      installSVProcedure(entry, [entry] {
        const bool plotShown = FormRegistry::isVisible(24);
        callLog().push_back(std::string(svProcedureName(entry)) + (plotShown ? " (W24 shown)" : ""));
      });
    gCube.Header.RecordCount = 0;
    gCube.Header.SampleChoice = 0;
    m001SetSampleSize(gCube.Header.SampleChoice);
    gNoCubeOpen = 0;
    gCubeFileNumber = 0;
    gCube.Header.DimensionCount = 2;
    gCube.Header.Choices.FreeMode = 0;
    gKeepSVLayout = 0;
    setCurrentSV(SV::SelectCube);
    MDIForm1& main = form<MDIForm1>();
    m001FillSVList();
    main.Show();
  }
  void TearDown() override {
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
    setExtraWindows({});
    clearSVProcedures();
    gNoCubeOpen = 1;
    TemporaryAccount::TearDown();
  }
  MDIForm1& main() { return form<MDIForm1>(); }
  // Switches as the SV list does: close, new SV, its key in the control record, start.
  void switchTo(SV sv) {
    m003CloseCurrentSV();
    setCurrentSV(sv);
    gControl.CurrentSVName = fixedLengthText(currentSVKey(), kControlSVNameLength);
    writeControlRecord();
    m003StartCurrentSV();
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

}  // namespace sv_test
