// Every window of the program, loaded and painted offscreen as it first appears: no caption,
// label or button text may be wider (or, wrapped, taller) than its control. The controls report
// what they cannot fit while they paint, so the check measures exactly what is drawn.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <sstream>

#include "platform/controls/caption_fit.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/events.h"
#include "platform/forms/help_key.h"
#include "platform/core/screen.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "shell/control_file.h"
#include "shell/colour_table.h"
#include "shell/suppress_events.h"
#include "workspaces/ui/window_catalogue.h"
#include "../shell/control_test_support.h"

namespace {

struct Overflow {
  int window;
  std::string text;
  QSize room;
  QSize needed;
};

// Check boxes and option buttons are painted by the style: their caption must fit the room the
// style leaves it beside the box.
void checkStyledToggles(int window, QWidget* root, std::vector<Overflow>& found) {
  for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
    const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
    if (!check && !qobject_cast<QRadioButton*>(b)) continue;
    if (!b->isVisibleTo(root) || b->text().isEmpty()) continue;
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room = b->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, b);
    QString plain = b->text();
    plain.remove(QRegularExpression("&(?!&)"));
    const QSize needed(b->fontMetrics().horizontalAdvance(plain), b->fontMetrics().height());
    if (needed.width() > room.width())
      found.push_back({window, b->text().toStdString(), room.size(), needed});
  }
}

// Buttons on the window (not the ones parked off it) never cover one another: a "?" placed over
// "Close" hides half of it.
void checkButtonsApart(int window, QWidget* root, std::vector<Overflow>& found) {
  std::vector<QWidget*> buttons;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (pushButtonOfWidget(w) && w->isVisibleTo(root) && root->rect().contains(w->geometry()))
      buttons.push_back(w);
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j)
      if (buttons[i]->parentWidget() == buttons[j]->parentWidget() &&
          buttons[i]->geometry().intersects(buttons[j]->geometry()))
        found.push_back({window,
                         pushButtonOfWidget(buttons[i])->Caption() + " covers " +
                             pushButtonOfWidget(buttons[j])->Caption(),
                         buttons[i]->size(), buttons[j]->size()});
}

class TextFitTest : public control_test::TemporaryAccount {
protected:
  void SetUp() override {
    TemporaryAccount::SetUp();
    m001OpenControlFile();
    ASSERT_EQ(gErrorOccurred, 0);
    // What start-up makes before any window opens: the display windows draw the colour grid.
    m001InitColourTable();
  }
  void TearDown() override {
    setCaptionOverflowObserver({});
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
    TemporaryAccount::TearDown();
  }
};

TEST_F(TextFitTest, EveryCaptionFitsItsControlInEveryWindow) {
  std::vector<Overflow> found;
  int current = -1;
  setCaptionOverflowObserver([&](const QWidget*, const QString& text, QSize room, QSize needed) {
    found.push_back({current, text.toStdString(), room, needed});
  });
  // A window that cannot even be shown without a cube is a fault of its own, named here.
  std::vector<std::string> unhandled;
  setUnhandledErrorHook([&](const RuntimeError& e) {
    unhandled.push_back("W" + std::to_string(current) + ": error " + std::to_string(e.Number) + " " +
                        e.Description + " (" + e.Source + ")");
  });
  int painted = 0;
  for (const WindowCatalogueRow& row : windowCatalogue()) {
    current = row.windowNumber;
    Form& w = row.load();
    QWidget* outer = w.window();
    ASSERT_NE(outer, nullptr) << "W" << current;
    outer->grab();  // paints every visible control once
    checkStyledToggles(current, w.client(), found);
    checkButtonsApart(current, w.client(), found);
    ++painted;
    w.forceUnload();
    FormRegistry::collectGarbage();
  }
  EXPECT_GT(painted, 50);
  std::ostringstream report;
  for (const Overflow& o : found)
    report << "W" << o.window << " \"" << o.text << "\" needs " << o.needed.width() << "x"
           << o.needed.height() << " px, has " << o.room.width() << "x" << o.room.height()
           << "\n";
  EXPECT_TRUE(found.empty()) << report.str();
  setUnhandledErrorHook(nullptr);
  for (const std::string& u : unhandled) ADD_FAILURE() << u;
}

// Where a one-line field paints its first character, in its own pixels: below 0 when the text is
// scrolled so that its beginning is out of view. The line edit works out its scrolling as it paints.
int firstCharacterX(QLineEdit& line) {
  line.grab();
  const QFontMetrics fm(line.font());
  const int caretX = line.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  return caretX - fm.horizontalAdvance(line.text().left(line.cursorPosition()));
}

// A field's text as shown reads as the value it holds: whole, or a beginning of it, "…", and
// nothing more or the value's exponent ("-6.04…E+09").
bool readsAsItsBeginning(const std::string& shown, const std::string& held) {
  if (shown == held) return true;
  const std::string mark = "\u2026";
  const size_t at = shown.find(mark);
  if (at == std::string::npos || at == 0) return false;
  const std::string before = shown.substr(0, at);
  const std::string after = shown.substr(at + mark.size());
  return held.starts_with(before) && held.ends_with(after) && (after.empty() || after.front() == 'E');
}

// Every one-line field of every window, given by the program a value wider than the field (a long
// number, as the range, bound and count fields are filled, or a long name): the field shows the
// value's beginning, whole or cut with "…", never its end ("042324E+09" for "6.042324E+09" reads
// as another number).
TEST_F(TextFitTest, EveryFieldShowsTheBeginningOfALongValue) {
  std::vector<std::string> faults;
  int current = -1;
  setUnhandledErrorHook([&](const RuntimeError&) { faults.push_back("W" + std::to_string(current) + " fails to load"); });
  int fields = 0;
  for (const WindowCatalogueRow& row : windowCatalogue()) {
    current = row.windowNumber;
    Form& w = row.load();
    w.window()->grab();
    int index = 0;
    for (QLineEdit* line : w.client()->findChildren<QLineEdit*>()) {
      TextBox* box = textBoxOfWidget(line);
      if (!box || !line->isVisibleTo(w.client())) continue;
      ++index;
      const std::string where = "W" + std::to_string(current) + " " +
                                (box->Name.empty() ? "field " + std::to_string(index) : box->Name);
      std::string value = "-6.042324E+09";
      while (line->fontMetrics().horizontalAdvance(QString::fromStdString(value)) <= 2 * line->width())
        value += " 1.234567E+08";
      {
        SuppressEvents quiet;
        box->setText(value);
      }
      const std::string held = box->Text();  // a field with a maximum length keeps its beginning
      ++fields;
      if (firstCharacterX(*line) < 0) faults.push_back(where + " scrolls the beginning of \"" + held + "\" out of view");
      const std::string shown = box->shownText();
      if (!readsAsItsBeginning(shown, held)) faults.push_back(where + " shows \"" + shown + "\" for \"" + held + "\"");
    }
    w.forceUnload();
    FormRegistry::collectGarbage();
  }
  setUnhandledErrorHook(nullptr);
  EXPECT_GT(fields, 20);
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
