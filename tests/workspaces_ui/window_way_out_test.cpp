// Every window of the catalogue, left through its frame and reached by its access keys.
// The close box and Alt+F4 press the window's own way out (its Cancel where it has one, else its
// Close, else its OK), so that they store, ask and clear what that button does; in a window that
// asks a question they and Esc give its negative answer, never yes; and Alt with the letter of a
// disabled button does nothing: the letter is not typed into the box with the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/events.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/help_key.h"
#include "platform/forms/modal_driver.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form111_save_read_only_copy.h"
#include "shell/error_state.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "subsets/ui/form126_confirm_create.h"
#include "workspaces/ui/window_catalogue.h"
#include "../support/window_system_input.h"

namespace {

// The form's own buttons (not those of a window inside it), in the order they were made.
std::vector<PushButton*> ownButtons(Form& f) {
  std::vector<PushButton*> buttons;
  for (QWidget* w : f.client()->findChildren<QWidget*>())
    if (PushButton* b = pushButtonOfWidget(w); b && FormRegistry::formOfWidget(w) == &f) buttons.push_back(b);
  return buttons;
}

bool shownIn(const Form& f, const PushButton& b) { return b.widget()->isVisibleTo(f.client()); }

// The access key of a caption, '\0' for none.
char accessKey(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return char(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    ++i;
  }
  return '\0';
}

// The button the user leaves the window with: Cancel, else Close, else OK, of those shown.
PushButton* wayOut(Form& f) {
  const std::vector<PushButton*> buttons = ownButtons(f);
  for (const char* caption : {"Cancel", "Close", "OK"})
    for (PushButton* b : buttons)
      if (shownIn(f, *b) && captionAsRead(b->Caption()) == caption) return b;
  return nullptr;
}

class WindowWayOut : public testing::Test {
protected:
  void SetUp() override {
    // What a window without a cube raises while it loads is beside the point here.
    setUnhandledErrorHook([](const RuntimeError&) {});
  }
  void TearDown() override {
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
    setUnhandledErrorHook(nullptr);
    gErrorOccurred = 0;
  }

  // Every button records its press instead of doing its work, so that what the frame pressed
  // shows, and nothing it would open waits.
  std::vector<std::string> presses;
  void recordPresses(Form& f) {
    for (PushButton* b : ownButtons(f)) b->Click = [this, b] { presses.push_back(b->Caption()); };
  }
};

enum class Way { CloseBox, AltF4, Esc };

const char* wayName(Way way) {
  return way == Way::CloseBox ? "the close box" : way == Way::AltF4 ? "Alt+F4" : "Esc";
}

void leaveByFrame(Form& f, Way way) {
  if (way == Way::CloseBox) return pressCloseBoxOf(f.window());
  // Nothing has the focus: the key goes to the window itself.
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  if (way == Way::Esc) return pressKeyAsUser(f.window(), Qt::Key_Escape, Qt::NoModifier);
  pressKeyAsUser(f.window(), Qt::Key_F4, Qt::AltModifier);
}

TEST_F(WindowWayOut, CloseBoxAndAltF4PressTheWindowsOwnWayOut) {
  std::ostringstream faults;
  std::vector<std::pair<int, std::string>> pressed;  // window, the caption its close box pressed
  for (const WindowCatalogueRow& row : windowCatalogue()) {
    const int n = row.windowNumber;
    Form& f = row.load();
    PushButton* out = wayOut(f);
    if (out) {
      recordPresses(f);
      for (Way way : {Way::CloseBox, Way::AltF4}) {
        const char* how = wayName(way);
        presses.clear();
        leaveByFrame(f, way);
        if (presses != std::vector<std::string>{out->Caption()})
          faults << "W" << n << ": " << how << " pressed "
                 << (presses.empty() ? std::string("nothing") : presses.front()) << ", not "
                 << out->Caption() << "\n";
        if (!FormRegistry::isLoaded(n)) {
          faults << "W" << n << ": " << how << " unloaded the window itself\n";
          break;
        }
      }
      if (FormRegistry::isLoaded(n)) {
        // A way out that cannot be pressed now keeps the window, as its button does.
        out->setEnabled(false);
        presses.clear();
        leaveByFrame(f, Way::CloseBox);
        if (!presses.empty() || !FormRegistry::isLoaded(n))
          faults << "W" << n << ": the close box went past its disabled " << out->Caption() << "\n";
      }
      pressed.emplace_back(n, out->Caption());
    }
    if (Form* left = FormRegistry::find(n)) left->forceUnload();
    FormRegistry::collectGarbage();
  }
  EXPECT_EQ(faults.str(), "");
  // The windows the user met, and windows with two ways out, are in the table with their own.
  const std::pair<int, std::string> kNamed[] = {
      {104, "Cl&ose"}, {128, "&Close"}, {145, "&Close"}, {56, "C&ancel"}, {5, "&Cancel"}, {16, "&Close"}};
  for (const auto& named : kNamed)
    EXPECT_NE(std::find(pressed.begin(), pressed.end(), named), pressed.end())
        << "W" << named.first << " " << named.second;
}

// The windows the program shows modally. Esc in one of them leaves it as its close box does (in a
// window that asks, with its no: the test below); a window beside the others keeps Esc.
constexpr int kModalWindows[] = {2,   5,   6,   7,   14,  16,  18,  19,  31,  33,  37,  41,  43,  55,
                                 56,  57,  59,  62,  74,  77,  78,  80,  83,  88,  91,  96,  97,  102,
                                 103, 104, 115, 116, 121, 128, 132, 145, 146, 154, 155, 156, 157, 163,
                                 164, 165, 182, 184, 202, 203, 211, 212, 213};

TEST_F(WindowWayOut, EscInAModalWindowPressesItsWayOut) {
  std::ostringstream faults;
  std::vector<int> seen;
  for (const WindowCatalogueRow& row : windowCatalogue()) {
    const int n = row.windowNumber;
    if (std::find(std::begin(kModalWindows), std::end(kModalWindows), n) == std::end(kModalWindows)) continue;
    seen.push_back(n);
    Form& f = row.load();
    PushButton* out = wayOut(f);
    if (!out) {
      faults << "W" << n << ": no way out for Esc to press\n";
    } else {
      recordPresses(f);
      out->setEnabled(true);
      ModalDriver::script(n, [&](Form& shown) {
        presses.clear();
        leaveByFrame(shown, Way::Esc);
        if (presses != std::vector<std::string>{out->Caption()})
          faults << "W" << n << ": Esc pressed " << (presses.empty() ? std::string("nothing") : presses.front())
                 << ", not " << out->Caption() << "\n";
        shown.forceUnload();
      });
      f.ShowModal();
    }
    if (Form* left = FormRegistry::find(n)) left->forceUnload();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
  }
  EXPECT_EQ(faults.str(), "");
  for (int n : kModalWindows)
    EXPECT_NE(std::find(seen.begin(), seen.end(), n), seen.end()) << "W" << n << " is not built";
  // Beside the others, Esc leaves nothing: the window keeps it (a text box's own use of it).
  for (const WindowCatalogueRow& row : windowCatalogue()) {
    Form& f = row.load();
    if (!f.style().MdiChild || !wayOut(f)) {
      f.forceUnload();
      FormRegistry::collectGarbage();
      continue;
    }
    recordPresses(f);
    presses.clear();
    leaveByFrame(f, Way::Esc);
    EXPECT_TRUE(presses.empty()) << "W" << row.windowNumber << ": Esc pressed " << presses.front();
    f.forceUnload();
    FormRegistry::collectGarbage();
  }
}

// Every window that asks a question, with its negative answer: closing it by the frame says no.
struct AskingWindow {
  int window;
  const char* no;  // the caption, as read, of the answer the close box gives
};
constexpr AskingWindow kAskingWindows[] = {
    {44, "Close"},           // Confirm Delete Subset
    {45, "Close"},           // Replace / Change Subset Warning
    {52, "No"},              // Pending Changes
    {53, "Do Not Delete"},   // Please Confirm Delete
    {111, "Do Not Save"},    // Save a Copy of Read-Only Cube
    {120, "Close"},          // measure Dependencies (Remove)
    {126, "Do Not Create"},  // Confirm Create
    {149, "Close"},          // dimension Dependencies (Remove)
    {185, "Close"},          // Confirm Delete Slides
};

// A button that answers no by its caption: "No", "Do Not ...", "Don't ...".
bool soundsNegative(const std::string& caption) {
  for (const char* start : {"No", "Do Not", "Don't"}) {
    const std::string s = start;
    if (caption.compare(0, s.size(), s) == 0 && (caption.size() == s.size() || caption[s.size()] == ' '))
      return true;
  }
  return false;
}

TEST_F(WindowWayOut, AWindowThatAsksIsClosedByTheFrameWithItsNegativeAnswer) {
  std::ostringstream faults;
  std::vector<int> seen;
  for (const WindowCatalogueRow& row : windowCatalogue()) {
    const int n = row.windowNumber;
    Form& f = row.load();
    const AskingWindow* asking = nullptr;
    for (const AskingWindow& a : kAskingWindows)
      if (a.window == n) asking = &a;
    for (PushButton* b : ownButtons(f))
      if (shownIn(f, *b) && soundsNegative(captionAsRead(b->Caption())) &&
          (!asking || captionAsRead(b->Caption()) != asking->no))
        faults << "W" << n << ": shows " << b->Caption() << ", which its frame does not press\n";
    if (f.asks() && !asking) faults << "W" << n << ": asks, and is missing from the table\n";
    if (asking) {
      seen.push_back(n);
      if (!f.asks()) faults << "W" << n << ": its frame does not know it asks\n";
      PushButton* no = nullptr;
      for (PushButton* b : ownButtons(f))
        if (shownIn(f, *b) && captionAsRead(b->Caption()) == asking->no) no = b;
      if (!no) {
        faults << "W" << n << ": shows no " << asking->no << "\n";
      } else {
        recordPresses(f);
        for (PushButton* b : ownButtons(f)) b->setEnabled(true);
        for (Way way : {Way::CloseBox, Way::AltF4, Way::Esc}) {
          presses.clear();
          leaveByFrame(f, way);
          if (presses != std::vector<std::string>{no->Caption()})
            faults << "W" << n << ": " << wayName(way) << " pressed "
                   << (presses.empty() ? std::string("nothing") : presses.front()) << ", not " << asking->no
                   << "\n";
        }
        // While no cannot be given, the question stays: the frame presses nothing else.
        no->setEnabled(false);
        presses.clear();
        leaveByFrame(f, Way::CloseBox);
        if (!presses.empty() || !FormRegistry::isLoaded(n))
          faults << "W" << n << ": the close box answered past its disabled " << asking->no << "\n";
      }
    }
    if (Form* left = FormRegistry::find(n)) left->forceUnload();
    FormRegistry::collectGarbage();
  }
  EXPECT_EQ(faults.str(), "");
  for (const AskingWindow& a : kAskingWindows)
    EXPECT_NE(std::find(seen.begin(), seen.end(), a.window), seen.end()) << "W" << a.window << " is not built";
}

// The questions' own answers, the window closed by its frame: what the caller reads is no.
TEST_F(WindowWayOut, AQuestionClosedByTheFrameReadsAsNo) {
  struct Row {
    const char* name;
    int window;
    bool (*askedYes)();  // shows the window and reads its answer as its callers do
  };
  const Row kRows[] = {
      {"pending changes", 52, [] { return m001AskPendingChanges(form<Form008>()); }},
      {"create a subset", 126,
       [] {
         gConfirmResult = 1;  // a yes left from an earlier question
         form<Form126>().ShowModal();
         return gConfirmResult != 2;
       }},
      {"delete a file", 53,
       [] {
         gConfirmResult = 1;
         form<Form053>().ShowModal();
         return gConfirmResult == 1;
       }},
      {"save a read-only cube's copy", 111, [] { return m007AskSaveReadOnlyCube() == 2; }},
  };
  for (const Row& row : kRows)
    for (Way way : {Way::CloseBox, Way::AltF4, Way::Esc}) {
      SCOPED_TRACE(std::string(row.name) + ", " + wayName(way));
      ModalDriver::script(row.window, [way](Form& f) { leaveByFrame(f, way); });
      EXPECT_FALSE(row.askedYes());
      EXPECT_FALSE(FormRegistry::isLoaded(row.window));
      FormRegistry::collectGarbage();
    }
}

TEST_F(WindowWayOut, DisabledButtonsAccessKeysAreNeitherPressedNorTyped) {
  std::ostringstream faults;
  std::vector<int> checked;
  for (const WindowCatalogueRow& row : windowCatalogue()) {
    const int n = row.windowNumber;
    Form& f = row.load();
    std::vector<PushButton*> keyed;
    for (PushButton* b : ownButtons(f))
      if (accessKey(b->Caption()) != '\0' && shownIn(f, *b)) keyed.push_back(b);
    if (keyed.empty()) {
      f.forceUnload();
      FormRegistry::collectGarbage();
      continue;
    }
    recordPresses(f);
    for (PushButton* b : keyed) b->setEnabled(true);
    // The box the letters would be typed into, beside the window's own controls.
    auto box = std::make_unique<TextBox>(f.client());
    box->Move(0, 0, 1200, 315);
    box->setVisible(true);
    f.window()->show();
    QApplication::setActiveWindow(f.window());
    DoEvents();
    for (PushButton* b : keyed) {
      const char key = accessKey(b->Caption());
      // Where another button answers the same letter, the letter is that button's.
      if (std::count_if(keyed.begin(), keyed.end(), [&](PushButton* o) { return accessKey(o->Caption()) == key; }) > 1)
        continue;
      box->setText("");
      box->SetFocus();
      if (QApplication::focusWidget() != box->widget()) {
        faults << "W" << n << ": the box could not take the focus\n";
        break;
      }
      const int qtKey = key >= 'a' && key <= 'z' ? Qt::Key_A + (key - 'a') : int(key);
      for (const bool enabled : {true, false}) {
        b->setEnabled(enabled);
        presses.clear();
        pressKeyAsUser(box->widget(), qtKey, Qt::AltModifier, QString(QChar(key)));
        const std::vector<std::string> expected = enabled ? std::vector<std::string>{b->Caption()}
                                                          : std::vector<std::string>{};
        if (presses != expected)
          faults << "W" << n << ": Alt+" << key << " with " << b->Caption()
                 << (enabled ? " enabled" : " disabled") << " pressed " << presses.size() << " buttons\n";
        if (!box->Text().empty())
          faults << "W" << n << ": Alt+" << key << " with " << b->Caption()
                 << (enabled ? " enabled" : " disabled") << " typed \"" << box->Text() << "\"\n";
        box->SetFocus();
      }
      b->setEnabled(true);
    }
    checked.push_back(n);
    box.reset();
    f.forceUnload();
    FormRegistry::collectGarbage();
  }
  EXPECT_EQ(faults.str(), "");
  EXPECT_NE(std::find(checked.begin(), checked.end(), 145), checked.end()) << "W145, whose Add the user met";
}

}  // namespace
