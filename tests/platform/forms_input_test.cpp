// Keys with and without key preview, the Timer control, and message boxes under the driver.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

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
  QLineEdit* field;
};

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

void typeKey(int key, const QString& text) {
  QWidget* target = QApplication::focusWidget();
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
  std::vector<int> formKeyCodes;  // what the form's KeyDown saw
  QString fieldText;              // what reached the text field
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class FormKeys : public FormsTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(FormKeys, PreviewSeesKeysBeforeTheControl) {
  const KeyCase& c = GetParam();
  FocusedField s = showWithFocusedField(c.keyPreview);
  ASSERT_EQ(QApplication::focusWidget(), s.field);
  s.form.sw.consumeEscape = c.consumeEscape;
  s.form.sw.upperCaseKeys = true;
  typeKey(c.key, c.text);
  EXPECT_EQ(s.form.keyCodes, c.formKeyCodes);
  EXPECT_EQ(s.field->text(), c.fieldText);
}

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
  EXPECT_EQ(s.form.keyCodes, std::vector<int>{116});
}

TEST_F(FormsTest, ZeroedKeyAsciiNeverReachesTheControl) {
  struct Swallow : TestForm<52, FormKind::FixedBorder, false> {
    void Form_KeyPress(int& keyAscii) override { keyAscii = 0; }
  };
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
  EXPECT_TRUE(timer.Enabled());
  QElapsedTimer guard;
  guard.start();
  while (ticks < 3 && guard.elapsed() < 5000) DoEvents();
  EXPECT_GE(ticks, 3);

  timer.setEnabled(false);
  const int atStop = ticks;
  QElapsedTimer pause;
  pause.start();
  while (pause.elapsed() < 30) DoEvents();
  EXPECT_EQ(ticks, atStop);
}

TEST_F(FormsTest, TimerHandlerErrorIsReportedNotThrown) {
  Timer timer;
  int ticks = 0;
  timer.OnTimer = [&ticks] {
    ++ticks;
    raiseError(ErrorNumber::FileNotFound, "File not found");
  };
  std::vector<int> reported;
  setUnhandledErrorHook([&reported](const RuntimeError& e) { reported.push_back(e.Number); });
  timer.setInterval(1);
  QElapsedTimer guard;
  guard.start();
  while (ticks < 2 && guard.elapsed() < 5000) DoEvents();
  setUnhandledErrorHook(nullptr);
  EXPECT_GE(reported.size(), 2u);
  EXPECT_EQ(reported.front(), 53);
}

TEST_F(FormsTest, TimerOfAnUnloadedFormStops) {
  auto& f = form<TestForm<24>>();
  auto timer = std::make_unique<Timer>(f.client());
  int ticks = 0;
  timer->OnTimer = [&ticks] { ++ticks; };
  timer->setInterval(1);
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
  std::optional<int> scripted;
  int expectedAnswer;
  bool driverComplains;
};
void PrintTo(const MsgBoxCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxes : public FormsTest, public testing::WithParamInterface<MsgBoxCase> {};

TEST_P(MessageBoxes, AnswerUnderTheDriver) {
  const MsgBoxCase& c = GetParam();
  if (c.scripted) ModalDriver::answerMsgBox(*c.scripted);
  const int answer = MsgBox("There was a problem in trying to open your default browser.",
                            c.buttons, "Morvane");
  EXPECT_EQ(answer, c.expectedAnswer);
  EXPECT_EQ(driverFailures.empty(), !c.driverComplains);
  ASSERT_EQ(ModalDriver::messages().size(), 1u);
  EXPECT_EQ(ModalDriver::messages()[0].Prompt,
            "There was a problem in trying to open your default browser.");
  EXPECT_EQ(ModalDriver::messages()[0].Buttons, c.buttons);
  EXPECT_EQ(ModalDriver::messages()[0].Answer, c.expectedAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MessageBoxes,
    testing::Values(MsgBoxCase{"OkNeedsNoScript", vbOKOnly, std::nullopt, vbOK, false},
                    MsgBoxCase{"ScriptedNo", vbYesNo + vbQuestion, vbNo, vbNo, false},
                    MsgBoxCase{"ScriptedCancel", vbOKCancel, vbCancel, vbCancel, false},
                    MsgBoxCase{"UnscriptedQuestion", vbYesNo + vbDefaultButton2, std::nullopt,
                               vbNo, true}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace

namespace {
// F1 presses the window's "?" button, as the user would; a window without one goes to the help
// handler. Either way the key goes no further.
TEST_F(FormsTest, HelpKeyPressesTheQuestionButtonOrAsksTheHandler) {
  std::vector<std::string> asked;
  setHelpKeyHandler([&](Form& f) { asked.push_back("handler W" + std::to_string(f.Number())); });
  struct Row {
    const char* name;
    const char* caption;  // of the form's one button, nullptr: no button
    bool enabled;
    std::vector<std::string> expected;
  };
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
    button.reset();
    s.form.forceUnload();
    FormRegistry::collectGarbage();
  }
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
    pressKeyAsUser(s.field, row.key, row.modifiers, row.text);
    EXPECT_EQ(clicks, row.clicks);
    EXPECT_EQ(s.field->text(), row.typed);
    EXPECT_EQ(s.form.keyCodes, row.formKeyCodes);
    s.form.forceUnload();
    FormRegistry::collectGarbage();
  }
}
}  // namespace
