// Keys with and without key preview, the Timer control, and message boxes under the driver.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "forms_test_forms.h"
#include <optional>

#include "platform/core/events.h"
#include "platform/controls/push_button.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/help_key.h"
#include "platform/forms/message_box.h"
#include "../support/window_system_input.h"

namespace {
using Processing51 = TestForm<51, FormKind::Borderless, false>;

// A form with one text field that has the focus, as the Processing window's panels or a
// dialog's text box would.
struct FocusedField {
  Processing51& form;
  // The field is a child of the form's client widget, so Qt deletes it with that widget. The
  // pointer owns nothing and is dead once the form's window is destroyed.
  QLineEdit* field;
};

// The order matters: Qt gives a widget the application's focus only while its window is active, so
// the events that follow Show must run before setFocus. Callers assert the focus themselves before
// they send a key.
FocusedField showWithFocusedField(bool keyPreview) {
  Processing51& f = form<Processing51>();
  f.KeyPreview = keyPreview;
  auto* field = new QLineEdit(f.client());
  field->setGeometry(4, 4, 200, 20);
  f.Show();
  DoEvents();  // the window system makes the shown window active
  field->setFocus();
  return {f, field};
}

// Sends the press synchronously to the focused widget, so its effects can be checked as soon as
// this returns. The event passes through QApplication::notify, which offers an ignored key to the
// parent widgets, but it skips the shortcut lookup that Qt does for window system input.
void typeKey(int key, const QString& text) {
  QWidget* target = QApplication::focusWidget();
  // A failed ASSERT here leaves only this helper; the calling test goes on to its own checks.
  ASSERT_NE(target, nullptr) << "no widget has the focus";
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
}

struct KeyCase {
  const char* name;
  bool keyPreview;
  bool consumeEscape;
  int key;
  QString text;
  // These are the form's key codes, not Qt's: Qt::Key_Return is 0x01000004 in Qt and must arrive
  // as 13, while the letter A is 65 in both. The list is empty where the form has no key preview.
  std::vector<int> formKeyCodes;  // what the form's KeyDown saw
  QString fieldText;              // what reached the text field
};
// GoogleTest finds this overload through the namespace of KeyCase and prints the case's name on a
// failure, instead of the bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// FormsTest is already a GoogleTest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class FormKeys : public FormsTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(FormKeys, PreviewSeesKeysBeforeTheControl) {
  const KeyCase& c = GetParam();
  FocusedField s = showWithFocusedField(c.keyPreview);
  ASSERT_EQ(QApplication::focusWidget(), s.field);
  s.form.sw.consumeEscape = c.consumeEscape;
  // Switched on for every case, so the text shows whether the form's KeyPress ran: "a" arrives as
  // "A" with key preview and stays "a" without it.
  s.form.sw.upperCaseKeys = true;
  typeKey(c.key, c.text);
  EXPECT_EQ(s.form.keyCodes, c.formKeyCodes);
  EXPECT_EQ(s.field->text(), c.fieldText);
}

// A QLineEdit inserts no control characters, so the Escape and Enter cases expect an empty field
// and are told apart by the form's key codes. The lambda makes the case name part of the test
// name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormKeys,
    testing::Values(
        KeyCase{"EscapeWithPreview", true, false, Qt::Key_Escape, "\x1b", {27}, ""},
        KeyCase{"EnterWithPreview", true, false, Qt::Key_Return, "\r", {13}, ""},
        KeyCase{"LetterChangedByKeyPress", true, false, Qt::Key_A, "a", {65}, "A"},
        KeyCase{"LetterWithoutPreview", false, false, Qt::Key_A, "a", {}, "a"},
        KeyCase{"EscapeWithoutPreview", false, false, Qt::Key_Escape, "\x1b", {}, ""},
        KeyCase{"KeyCodeZeroSwallowsTheKey", true, true, Qt::Key_Escape, "\x1b", {27}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, KeyPreviewSeesEachKeyOnceWhenTheControlIgnoresIt) {
  // The text field ignores F5, and Qt then offers it to the parents up to the form.
  FocusedField s = showWithFocusedField(true);
  ASSERT_EQ(QApplication::focusWidget(), s.field);
  typeKey(Qt::Key_F5, "");
  // 116 is the form's code for F5. A form that took the key once on its way to the field and again
  // when it came up through the parents would hold {116, 116}.
  EXPECT_EQ(s.form.keyCodes, std::vector<int>{116});
}

TEST_F(FormsTest, ZeroedKeyAsciiNeverReachesTheControl) {
  struct Swallow : TestForm<52, FormKind::FixedBorder, false> {
    // The handler changes the key through the reference. Zero here cancels the character at
    // KeyPress, a later stage than the KeyDown cancelling in the KeyCodeZeroSwallowsTheKey case.
    void Form_KeyPress(int& keyAscii) override { keyAscii = 0; }
  };
  // showWithFocusedField works on a Processing51, so its steps are repeated here for the local
  // form type, in the same order.
  Swallow& f = form<Swallow>();
  f.KeyPreview = true;
  auto* field = new QLineEdit(f.client());
  f.Show();
  DoEvents();
  field->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), field);
  typeKey(Qt::Key_X, "x");
  EXPECT_EQ(field->text(), "");
}

TEST_F(FormsTest, TimerFiresUntilDisabled) {
  Timer timer;
  int ticks = 0;
  timer.OnTimer = [&ticks] { ++ticks; };
  timer.setInterval(5);
  // Setting a non-zero interval is enough to have the timer running; nothing here calls
  // setEnabled(true).
  EXPECT_TRUE(timer.Enabled());
  QElapsedTimer guard;
  // Limits the wait to five seconds, so a timer that does not fire fails the check below instead
  // of hanging the run.
  guard.start();
  while (ticks < 3 && guard.elapsed() < 5000) DoEvents();
  EXPECT_GE(ticks, 3);

  timer.setEnabled(false);
  const int atStop = ticks;
  QElapsedTimer pause;
  // 30 ms is about six intervals of 5 ms, so a timer that was still running would have raised the
  // count.
  pause.start();
  while (pause.elapsed() < 30) DoEvents();
  EXPECT_EQ(ticks, atStop);
}

TEST_F(FormsTest, TimerHandlerErrorIsReportedNotThrown) {
  Timer timer;
  int ticks = 0;
  timer.OnTimer = [&ticks] {
    ++ticks;
    // Leaves the handler as an error. It has to be caught before it reaches Qt's event loop, which
    // does not support exceptions passing through it, and handed to the hook.
    raiseError(ErrorNumber::FileNotFound, "File not found");
  };
  std::vector<int> reported;
  setUnhandledErrorHook([&reported](const RuntimeError& e) { reported.push_back(e.Number); });
  timer.setInterval(1);
  // Waiting for a second tick shows that the first error did not stop the timer.
  QElapsedTimer guard;
  guard.start();
  while (ticks < 2 && guard.elapsed() < 5000) DoEvents();
  // The hook holds a reference to the local vector, so it must be removed before the vector goes
  // out of scope.
  setUnhandledErrorHook(nullptr);
  EXPECT_GE(reported.size(), 2u);
  EXPECT_EQ(reported.front(), 53);
}

TEST_F(FormsTest, TimerOfAnUnloadedFormStops) {
  auto& f = form<TestForm<24>>();
  // Held by pointer so that the test can choose when it is destroyed: after the window it was made
  // on.
  auto timer = std::make_unique<Timer>(f.client());
  int ticks = 0;
  timer->OnTimer = [&ticks] { ++ticks; };
  timer->setInterval(1);
  // No events run between setInterval and this call, so the timer has had no chance to fire and
  // the expected count is exactly 0.
  f.Unload();
  QElapsedTimer pause;
  pause.start();
  while (pause.elapsed() < 20) DoEvents();
  EXPECT_EQ(ticks, 0);
  FormRegistry::collectGarbage();
  timer.reset();  // the form's window, and the QTimer with it, went first
}

struct MsgBoxCase {
  const char* name;
  int buttons;
  // Without a value no answer is handed to the driver, and the box must still return.
  std::optional<int> scripted;
  int expectedAnswer;
  bool driverComplains;
};
void PrintTo(const MsgBoxCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxes : public FormsTest, public testing::WithParamInterface<MsgBoxCase> {};

TEST_P(MessageBoxes, AnswerUnderTheDriver) {
  const MsgBoxCase& c = GetParam();
  // Must come before MsgBox, which does not return until it has its answer.
  if (c.scripted) ModalDriver::answerMsgBox(*c.scripted);
  const int answer = MsgBox("There was a problem in trying to open your default browser.",
                            c.buttons, "Morvane");
  EXPECT_EQ(answer, c.expectedAnswer);
  EXPECT_EQ(driverFailures.empty(), !c.driverComplains);
  // The box is recorded whether or not it was scripted. The size is asserted first because the
  // lines below index the first entry.
  ASSERT_EQ(ModalDriver::messages().size(), 1u);
  EXPECT_EQ(ModalDriver::messages()[0].Prompt,
            "There was a problem in trying to open your default browser.");
  EXPECT_EQ(ModalDriver::messages()[0].Buttons, c.buttons);
  EXPECT_EQ(ModalDriver::messages()[0].Answer, c.expectedAnswer);
}

// A box with OK alone has one possible answer and needs no script. The unscripted question returns
// its default, the second button of Yes and No, hence vbNo, and also counts as a driver failure.
INSTANTIATE_TEST_SUITE_P(
    Forms, MessageBoxes,
    testing::Values(MsgBoxCase{"OkNeedsNoScript", vbOKOnly, std::nullopt, vbOK, false},
                    MsgBoxCase{"ScriptedNo", vbYesNo + vbQuestion, vbNo, vbNo, false},
                    MsgBoxCase{"ScriptedCancel", vbOKCancel, vbCancel, vbCancel, false},
                    MsgBoxCase{"UnscriptedQuestion", vbYesNo + vbDefaultButton2, std::nullopt,
                               vbNo, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A question's whole text and its buttons are on the screen, however long its lines or how many:
// the other program's changes, one line each, names and all, or a path without a blank.
std::string listOfChanges(int lines) {
  const std::string name =
      "\"Second: a description near the hundred characters the slide list keeps for one slide, no 1\"";
  std::string text = " The cube \"/tmp/data/pima.CUBE\" was changed by another program after this one read it:";
  // Slide numbers start at 2, so lines = 3 names slides 2, 3 and 4 in both lists. The whole text
  // then has 12 lines before wrapping, and 22 for lines = 8.
  for (int i = 2; i < 2 + lines; ++i) text += "\n - the settings of slide " + std::to_string(i) + " " + name + " changed";
  text += "\n - and 7 more\n\nIt changed what your change changes:";
  for (int i = 2; i < 2 + lines; ++i)
    text += "\n - the settings of slide " + std::to_string(i) + " " + name +
            ": changed in the file and in this program";
  return text + "\n\nWrite the cube as this program holds it over the file, losing the other program's changes?";
}

struct FittedBoxCase {
  const char* name;
  std::string prompt;
};
void PrintTo(const FittedBoxCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxOnTheScreen : public FormsTest, public testing::WithParamInterface<FittedBoxCase> {};

TEST_P(MessageBoxOnTheScreen, ShowsItsWholeTextAndItsButtons) {
  const FittedBoxCase& c = GetParam();
  // Proves that the callback ran; without it, a box that was never shown would skip all the
  // geometry checks and could still pass.
  bool looked = false;
  ModalDriver::playMsgBox([&looked](QWidget& shown) {
    looked = true;
    // The cast is unchecked and holds only as long as the widget handed over is a QMessageBox.
    auto& box = static_cast<QMessageBox&>(shown);
    const QRect room = box.screen()->availableGeometry();
    // The frame geometry includes the title bar and borders, and the available geometry leaves out
    // areas such as a task bar, so both must be used for the whole box to count as visible.
    EXPECT_TRUE(room.contains(box.frameGeometry()))
        << "box " << box.frameGeometry().width() << " x " << box.frameGeometry().height() << " at "
        << box.frameGeometry().x() << "," << box.frameGeometry().y() << " on a screen of " << room.width()
        << " x " << room.height();
    // This is the object name that QMessageBox itself gives to its text label.
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    // Compares the height the wrapped text needs at the label's present width with the height it
    // has.
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the text is cut at its foot";
    // Catches what wrapping cannot cure: a run without a blank that is wider than the label.
    EXPECT_LE(label->minimumSizeHint().width(), label->width()) << "the text is cut at its side";
    for (QAbstractButton* b : box.buttons()) {
      // Button positions are relative to their parent, so they are mapped to global coordinates
      // before being compared with the screen.
      const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
      EXPECT_TRUE(room.contains(at)) << b->text().toStdString() << " is off the screen";
    }
    // Ends the box, which lets the MsgBox call below return vbNo.
    box.button(QMessageBox::No)->click();
  });
  EXPECT_EQ(MsgBox(c.prompt, vbYesNo | vbQuestion | vbDefaultButton2, "Morvane"), vbNo);
  EXPECT_TRUE(looked);
  EXPECT_TRUE(driverFailures.empty());
}

// In the last case the four runs of 40 letters and the slashes between them alone make 163
// characters with no blank to wrap at.
INSTANTIATE_TEST_SUITE_P(
    Forms, MessageBoxOnTheScreen,
    testing::Values(FittedBoxCase{"ShortQuestion", "Delete the subset S-6 \"age > 40\"?"},
                    FittedBoxCase{"ThreeChangesOfEachKind", listOfChanges(3)},
                    FittedBoxCase{"EightChangesOfEachKind", listOfChanges(8)},
                    FittedBoxCase{"PathWithoutABlank",
                                  "The cube \"/home/analyst/Documents/" + std::string(40, 'd') + "/" +
                                      std::string(40, 'e') + "/" + std::string(40, 'f') + "/" +
                                      std::string(40, 'g') + "/pima_survey_of_glucose_tolerance.CUBE\" was "
                                      "changed by another program after this one read it. Write it over the file?"}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace

namespace {
// F1 presses the window's "?" button, as the user would; a window without one goes to the help
// handler. Either way the key goes no further.
TEST_F(FormsTest, HelpKeyPressesTheQuestionButtonOrAsksTheHandler) {
  std::vector<std::string> asked;
  // The button's click and this handler write to the same list, so one comparison shows which of
  // them ran and that the other did not.
  setHelpKeyHandler([&](Form& f) { asked.push_back("handler W" + std::to_string(f.Number())); });
  struct Row {
    const char* name;
    const char* caption;  // of the form's one button, nullptr: no button
    bool enabled;
    std::vector<std::string> expected;
  };
  // A "?" button that is disabled counts as none, so the key goes to the handler, as it does when
  // the only button has another caption.
  const Row rows[] = {
      {"a ? button", "?", true, {"button"}},
      {"a disabled ? button", "?", false, {"handler W51"}},
      {"another button only", "&Close", true, {"handler W51"}},
      {"no button", nullptr, true, {"handler W51"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    asked.clear();
    FocusedField s = showWithFocusedField(false);
    std::unique_ptr<PushButton> button;
    if (row.caption) {
      button = std::make_unique<PushButton>(s.form.client());
      button->setCaption(row.caption);
      button->Move(3000, 60, 375, 375);
      button->setEnabled(row.enabled);
      button->setVisible(true);  // made after the form was shown
      button->Click = [&] { asked.push_back("button"); };
    }
    ASSERT_EQ(QApplication::focusWidget(), s.field);
    typeKey(Qt::Key_F1, QString());
    EXPECT_EQ(asked, row.expected);
    EXPECT_EQ(s.field->text(), "");
    // The button goes before its parent window. Unloading and collecting then make the next row
    // start with a new form that has no button left over.
    button.reset();
    s.form.forceUnload();
    FormRegistry::collectGarbage();
  }
  // The handler refers to the local list, so it must not outlive this test.
  setHelpKeyHandler({});
}
}  // namespace

namespace {
// Alt with a letter is an access key or nothing: an enabled button's letter clicks it, and the
// letter of a disabled or hidden button, or of none, is never typed into the box with the focus.
// Ctrl+Alt (AltGr on some keyboards) still types its character.
TEST_F(FormsTest, AltLettersClickAButtonOrDoNothing) {
  enum class Add { Enabled, Disabled, Hidden };
  struct Row {
    const char* name;
    Add add;  // the "&Add" button
    bool keyPreview;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int clicks;
    QString typed;                  // what reached the text field
    std::vector<int> formKeyCodes;  // what the form's KeyDown saw
  };
  // The button's access key is A, so Z belongs to no button. The Ctrl+Alt row sends Q with the
  // text "@", as AltGr+Q does on a German keyboard, and the text must be typed although Alt is
  // down.
  const Row rows[] = {
      {"EnabledButtonClicks", Add::Enabled, false, Qt::Key_A, Qt::AltModifier, "a", 1, "", {}},
      {"DisabledButtonsKeyIsSwallowed", Add::Disabled, false, Qt::Key_A, Qt::AltModifier, "a", 0, "", {}},
      {"HiddenButtonsKeyIsSwallowed", Add::Hidden, false, Qt::Key_A, Qt::AltModifier, "a", 0, "", {}},
      {"LetterOfNoButtonIsNotTyped", Add::Enabled, false, Qt::Key_Z, Qt::AltModifier, "z", 0, "", {}},
      {"PreviewStillSeesTheKey", Add::Disabled, true, Qt::Key_A, Qt::AltModifier, "a", 0, "", {65}},
      {"CtrlAltTypes", Add::Disabled, false, Qt::Key_Q, Qt::AltModifier | Qt::ControlModifier, "@", 0, "@", {}},
      {"PlainLetterTypes", Add::Disabled, false, Qt::Key_A, Qt::NoModifier, "a", 0, "a", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FocusedField s = showWithFocusedField(row.keyPreview);
    PushButton add(s.form.client());
    add.setCaption("&Add");
    add.Move(3000, 60, 975, 375);
    add.setEnabled(row.add != Add::Disabled);
    add.setVisible(row.add != Add::Hidden);
    int clicks = 0;
    add.Click = [&clicks] { ++clicks; };
    ASSERT_EQ(QApplication::focusWidget(), s.field);
    // Goes in as window system input instead of through typeKey, so that Qt's shortcut handling
    // gets its turn before the focused field.
    pressKeyAsUser(s.field, row.key, row.modifiers, row.text);
    EXPECT_EQ(clicks, row.clicks);
    EXPECT_EQ(s.field->text(), row.typed);
    // In the preview row the form records 65 although the field stays empty: swallowing the letter
    // does not hide it from the form.
    EXPECT_EQ(s.form.keyCodes, row.formKeyCodes);
    s.form.forceUnload();
    FormRegistry::collectGarbage();
  }
}
}  // namespace
