// Every modal window shows all its controls: at the size it is built to, and at its least size
// where it has one, each control on the window lies inside the client area, the frame that the
// window system draws around it taken away. A window the program shows modally is a top-level
// window, so the frame is the platform's, not a constant of ours.
#include <gtest/gtest.h>

#include <QWidget>
#include <sstream>

#include "platform/core/events.h"
#include "platform/core/screen.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "workspaces/ui/window_catalogue.h"
#include "../shell/control_test_support.h"

namespace {

// The top-level windows that are never shown modally: the help window and the SV window list.
constexpr int kFitModelessTopLevel[] = {0, 119};

bool fitsAsModal(const Form& w) {
  if (w.style().MdiChild) return false;
  for (int n : kFitModelessTopLevel)
    if (n == w.Number()) return false;
  return true;
}

// The controls that stick out of the client area; those parked left of or above it on purpose
// (the dummy buttons and pictures at Left -2000) are not on the window.
std::string controlsOutside(const Form& w) {
  std::ostringstream out;
  QWidget* client = w.client();
  const QRect room = client->rect();
  for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!c->isVisibleTo(client) || c->isWindow()) continue;
    const QRect g = c->geometry();
    if (g.right() < 0 || g.bottom() < 0) continue;  // parked off the window
    if (!room.contains(g))
      out << " " << (c->objectName().isEmpty() ? QString(c->metaObject()->className()) : c->objectName()).toStdString()
          << " at " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " in "
          << room.width() << "x" << room.height() << ";";
  }
  return out.str();
}

class ModalFitTest : public control_test::TemporaryAccount {
protected:
  void SetUp() override {
    TemporaryAccount::SetUp();
    m001OpenControlFile();
    ASSERT_EQ(gErrorOccurred, 0);
    m001InitColourTable();
  }
  void TearDown() override {
    setUnhandledErrorHook(nullptr);
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
    TemporaryAccount::TearDown();
  }
};

TEST_F(ModalFitTest, EveryModalWindowShowsAllItsControlsAtItsBuiltAndLeastSize) {
  setUnhandledErrorHook([](const RuntimeError&) {});
  std::ostringstream faults;
  int checked = 0;
  for (const WindowCatalogueRow& row : windowCatalogue()) {
    Form& w = row.load();
    if (!fitsAsModal(w) || w.Number() == 51) {  // W51 runs its work when shown, and ends
      w.forceUnload();
      FormRegistry::collectGarbage();
      continue;
    }
    // Shown as the modal window shows, with its frame; its event loop is not needed to look.
    w.Show();
    DoEvents();
    const std::string built = controlsOutside(w);
    if (!built.empty()) faults << "W" << w.Number() << " at its built size:" << built << "\n";
    if (w.MinWidth() > 0 || w.MinHeight() > 0) {
      w.Move(w.Left(), w.Top(), w.MinWidth() > 0 ? w.MinWidth() : w.Width(),
             w.MinHeight() > 0 ? w.MinHeight() : w.Height());
      DoEvents();
      const std::string least = controlsOutside(w);
      if (!least.empty()) faults << "W" << w.Number() << " at its least size:" << least << "\n";
    }
    ++checked;
    w.forceUnload();
    FormRegistry::collectGarbage();
  }
  EXPECT_GT(checked, 30);
  EXPECT_TRUE(faults.str().empty()) << faults.str();
}

}  // namespace
