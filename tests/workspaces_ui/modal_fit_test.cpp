// Every modal window shows all its controls: at the size it is built to, and at its least size
// where it has one, each control on the window lies inside the client area, the frame that the
// window system draws around it taken away. A window the program shows modally is a top-level
// window, so the frame is the platform's, not a constant of ours.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <cstdlib>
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

// The fixed dialogs: their controls do not follow the window's size, so the client area must be
// the one they were laid out in, whatever caption and border the window system draws around it.
// A size kept as the outer one shows a window manager's taller caption as a cut-off bottom row.
struct DesignedClient {
  int window;
  int width;   // twips
  int height;  // twips
};
constexpr DesignedClient kFixedDialogClients[] = {
    {14, 7704, 6024},  {18, 3492, 8736},  {31, 3492, 6264},  {41, 3492, 9456},  {44, 6280, 4780},
    {52, 5124, 1056},  {56, 4992, 3090},  {88, 4080, 1740},  {91, 2652, 4140},  {120, 5280, 4380},
    {121, 3540, 3870}, {126, 3480, 855},  {145, 4704, 3312}, {146, 4680, 4536}, {149, 3480, 5280},
    {151, 8004, 8676}, {154, 2775, 1380}, {182, 4920, 1140}, {184, 3492, 8532}, {186, 3924, 2160},
    {202, 3060, 4125}, {203, 3492, 3192},
};

TEST_F(ModalFitTest, EveryFixedDialogHasItsDesignedClientAreaWhateverItsFrame) {
  setUnhandledErrorHook([](const RuntimeError&) {});
  std::ostringstream faults;
  for (const DesignedClient& row : kFixedDialogClients) {
    Form* w = loadWindow(row.window);
    ASSERT_NE(w, nullptr) << "W" << row.window;
    w->Show();
    DoEvents();
    // A pixel of rounding either way: the client area is a whole number of pixels.
    const double onePixel = Screen::TwipsPerPixelX();
    if (std::abs(w->ScaleWidth() - row.width) >= onePixel ||
        std::abs(w->ScaleHeight() - row.height) >= onePixel)
      faults << "W" << row.window << " client " << w->ScaleWidth() << "x" << w->ScaleHeight()
             << ", designed " << row.width << "x" << row.height << "\n";
    w->forceUnload();
    FormRegistry::collectGarbage();
  }
  EXPECT_TRUE(faults.str().empty()) << faults.str();
}

// The resizable dialogs that stretch a list to their bottom keep it the laid-out distance above
// the bottom edge. They measure their frame as the outer less the inner size; a frame measured
// when the window loaded, before the window system had framed it, is none, and the list then
// runs past the bottom by the whole frame: under a window manager's caption its last rows and
// its scroll bar's lower arrow are cut off.
struct BottomGap {
  int window;
  int gap;  // twips from the lowest control's bottom edge to the client area's
};
constexpr BottomGap kStretchedListGaps[] = {
    {33, 75},  {54, 75},   {59, 270},  {62, 60},   {78, 75},   {96, 75},   {97, 75},  {102, 75},
    {104, 75}, {115, 90},  {116, 120}, {132, 75},  {211, 90},  {212, 90},  {213, 90},
};

TEST_F(ModalFitTest, EveryStretchedListEndsItsLaidOutDistanceAboveTheBottomOnceFramed) {
  setUnhandledErrorHook([](const RuntimeError&) {});
  std::ostringstream faults;
  for (const BottomGap& row : kStretchedListGaps) {
    Form* w = loadWindow(row.window);
    ASSERT_NE(w, nullptr) << "W" << row.window;
    w->Show();
    DoEvents();
    QWidget* client = w->client();
    int bottom = 0;
    for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (c->isVisibleTo(client) && !c->isWindow() && c->geometry().right() >= 0)
        bottom = std::max(bottom, c->geometry().y() + c->geometry().height());
    const int gap = client->height() - bottom;  // pixels
    // A pixel of rounding either way.
    if (std::abs(gap - twipsToPixelsY(row.gap)) > 1)
      faults << "W" << row.window << " ends " << gap << " pixels above the bottom, laid out "
             << twipsToPixelsY(row.gap) << "\n";
    w->forceUnload();
    FormRegistry::collectGarbage();
  }
  EXPECT_TRUE(faults.str().empty()) << faults.str();
}

}  // namespace
