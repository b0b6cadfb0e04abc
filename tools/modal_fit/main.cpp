// morvane-modal-fit: shows every window that the program shows modally, each at the size it is
// built to, on the display it is given, and reports what each one holds, for a check that
// measures the windows from outside (scripts/x11-modal-check.sh). Once the window manager has
// framed them all, it prints one line a window:
//
//   W<number> <X window id> <designed client width> <height> <controls' right> <bottom>
//     <client width> <height> <name>
//
// in pixels (designed 0 0 for a window not built to a designed client size; right and bottom are
// the furthest edges of the controls on the window, client the size the program sees, name the
// kind of the control lowest down), then "ready",
// and keeps the windows on the screen until a line arrives on its standard input. Window numbers
// given as arguments ("morvane-modal-fit 52 111") show only those windows. It runs in the
// account of its HOME, which must be a throw-away one: it makes the control file there.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "frame/startup.h"
#include "platform/core/events.h"
#include "platform/core/fonts.h"
#include "platform/core/screen.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/system/special_folders.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/settings_folders.h"
#include "workspaces/subsystem_install.h"
#include "workspaces/ui/window_catalogue.h"

namespace {

// The top-level windows that are never shown modally: the help window and the SV window list.
constexpr int kModelessTopLevel[] = {0, 119};

// The windows asked for on the command line; none asked for is every one.
bool asked(const std::vector<int>& numbers, int number) {
  return numbers.empty() || std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

bool shownModally(const Form& w) {
  if (w.style().MdiChild) return false;
  if (w.style().Kind != FormKind::Sizable && w.style().Kind != FormKind::FixedBorder) return false;
  for (int n : kModelessTopLevel)
    if (n == w.Number()) return false;
  return true;
}

bool framed(const QWidget* w) { return w->frameGeometry() != w->geometry(); }

// Waits until the window manager has framed every window and the program has placed each one
// for its frame, which it does on the events that follow the framing.
void settle(const std::vector<Form*>& windows) {
  QElapsedTimer clock;
  clock.start();
  std::vector<QRect> last;
  int quiet = 0;
  while (clock.elapsed() < 15000 && quiet < 10) {
    DoEvents();
    std::vector<QRect> now;
    bool allFramed = true;
    for (Form* w : windows) {
      allFramed = allFramed && framed(w->window());
      now.push_back(w->window()->geometry());
    }
    quiet = allFramed && now == last ? quiet + 1 : 0;
    last = now;
    QThread::msleep(100);
  }
}

}  // namespace

int main(int argc, char** argv) {
  pinFonts();
  QApplication app(argc, argv);
  setUnhandledErrorHook([](const RuntimeError& e) {
    std::fprintf(stderr, "morvane-modal-fit: %s\n", e.Description.c_str());
  });
  gSpecialFolderFinders = {&SpecialFolders::localAppDataFolder, &SpecialFolders::personalFolder,
                           &SpecialFolders::desktopFolder};
  installSubsystems();
  installWindows();
  m001OpenControlFile();
  if (gErrorOccurred != 0) {
    std::fprintf(stderr, "morvane-modal-fit: the control file: %s\n", gErrorDescription.c_str());
    return 2;
  }
  m001InitColourTable();

  std::vector<int> numbers;
  for (int i = 1; i < argc; ++i) numbers.push_back(std::atoi(argv[i]));
  std::vector<Form*> windows;
  for (const WindowCatalogueRow& row : windowCatalogue()) {
    if (!asked(numbers, row.windowNumber)) continue;
    Form& w = row.load();
    if (!shownModally(w)) {
      w.forceUnload();
      FormRegistry::collectGarbage();
      continue;
    }
    windows.push_back(&w);
  }
  // Side by side in rows across the screen, so that each can be looked at; the rows start at the
  // top again when the screen is full.
  int left = 0, top = 0, rowHeight = 0;
  constexpr int kGap = 300;  // twips, room for the frame between neighbours
  for (Form* w : windows) {
    if (left > 0 && left + w->Width() > Screen::Width()) {
      left = 0;
      top += rowHeight + kGap + 450;
      rowHeight = 0;
    }
    if (top > 0 && top + w->Height() > Screen::Height()) top = 0;
    w->Move(left, top);
    w->Show();
    left += w->Width() + kGap;
    rowHeight = std::max(rowHeight, w->Height());
  }
  settle(windows);

  for (Form* w : windows) {
    int right = 0, bottom = 0;
    std::string lowest;
    QWidget* client = w->client();
    for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!c->isVisibleTo(client) || c->isWindow()) continue;
      const QRect g = c->geometry();
      if (g.right() < 0 || g.bottom() < 0) continue;  // parked off the window on purpose
      right = std::max(right, g.x() + g.width());
      if (g.y() + g.height() > bottom) {
        bottom = g.y() + g.height();
        lowest = c->metaObject()->className();
      }
    }
    std::printf("W%d %llu %d %d %d %d %d %d %s\n", w->Number(),
                static_cast<unsigned long long>(w->window()->winId()),
                twipsToPixelsX(w->DesignedClientWidth()), twipsToPixelsY(w->DesignedClientHeight()),
                right, bottom, client->width(), client->height(), lowest.empty() ? "-" : lowest.c_str());
  }
  std::printf("ready\n");
  std::fflush(stdout);
  std::string answer;
  std::getline(std::cin, answer);
  FormRegistry::unloadAll();
  FormRegistry::collectGarbage();
  return 0;
}
