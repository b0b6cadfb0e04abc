/*
 * Shows the open cube's name, counts and notes, or a no-cube caption with empty panels.
 * m007InitForm058 does the filling and can be called again whenever the cube changes; the form
 * itself only builds the panels and stretches them with the window, using margins measured once at
 * load.
 */
#include "cube/ui/form058_cube_information.h"

#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/suppress_events.h"
#include "shell/ui/window_parts.h"
#include "platform/runtime/errors.h"

Form058::Form058()
    : Form(58, FormStyle{.Kind = FormKind::Sizable,
                         .MdiChild = true,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false}) {
  setCaption(" W58  Cube Information");
  Move(0, 0, 5880, 4524);
  StatusBar1 = newBar(client(), "StatusBar1", 60, 60, 5760);
  StatusBar2 = newBar(client(), "StatusBar2", 60, 360, 5760);
  StatusBar3 = newBar(client(), "StatusBar3", 60, 660, 5760);
  Notes = newBar(client(), "Notes", 60, 975, 5760, 3495,
                 {.font = plainFont("Arial", 9), .alignment = 0});
  Notes->setBackColor(0xFFFFFF);
}

Form058::~Form058() = default;

void Form058::Form_Load() {
  m_margins = sizeMargins(*this, 120, 1050);
  setSizeLimits(6000, 4935, 15000, 0);
}

void Form058::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  freeSize(*this, m_margins, w, h);  // too small: the moves below fail, ignored
  // Each change has its own guard, so one that fails does not stop the others.
  ignoringErrors([&] { Notes->Move(Notes->Left(), Notes->Top(), w, h); });
  ignoringErrors([&] { StatusBar1->setWidth(w); });
  ignoringErrors([&] { StatusBar2->setWidth(w); });
  ignoringErrors([&] { StatusBar3->setWidth(w); });
}

void m007InitForm058() {
  gCurrentProcName = "m007InitForm058";
  Form058& w = form<Form058>();
  // Cleared before the check for an open cube, so the early return leaves no counts from a cube
  // shown earlier.
  w.StatusBar1->setCaption("");
  w.StatusBar2->setCaption("");
  w.StatusBar3->setCaption("");
  if (gCubeFilePath.empty()) {
    w.setCaption(" W58  No Cube selected");
    w.Notes->setCaption("");
    return;
  }
  // A read-only cube is shown under its own name, not under its temporary copy's.
  const std::string& shown = gReadOnlyCubePath.empty() ? gCubeFilePath : gReadOnlyCubePath;
  std::string name, folder;
  m004SplitPath(shown, name, folder);
  w.setCaption(" W58  \"" + name + "\"");
  // The format groups thousands and keeps at least one digit: 1234567 gives " 1,234,567 Records"
  // and 0 gives " 0 Records".
  w.StatusBar1->setCaption(" " + vbFormat(recordCount(), "##,###,##0") + " Records");
  w.StatusBar2->setCaption(" " + vbFormat(measureCount(), "##0") + " Measures");
  w.StatusBar3->setCaption(" " + vbFormat(dimensionCount(), "##0") + " Dimensions");
  w.Notes->setCaption(gCube.Notes);
}
