#include "platform/forms/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/forms/mdi_frame.h"
#include "platform/forms/modal_driver.h"

namespace {
// The answers of a button set, in the order the box shows them.
std::vector<int> answersOf(int buttons) {
  switch (buttons & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

int defaultAnswer(int buttons) {
  const std::vector<int> answers = answersOf(buttons);
  const size_t i = static_cast<size_t>((buttons >> 8) & 3);
  return answers[i < answers.size() ? i : 0];
}

int escapeAnswer(int buttons) {
  const std::vector<int> answers = answersOf(buttons);
  for (int a : answers)
    if (a == vbCancel) return vbCancel;
  if ((buttons & 7) == vbYesNo) return vbNo;
  if ((buttons & 7) == vbAbortRetryIgnore) return vbAbort;
  return vbOK;
}

QMessageBox::StandardButton standardButton(int answer) {
  switch (answer) {
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

QMessageBox::Icon iconOf(int buttons) {
  switch (buttons & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// A box whose text is taller than the screen would hide its last lines and its buttons below the
// screen's edge (a question listing many of the other program's changes on a low screen). Qt sizes
// a box to a narrow column of text whatever its length; this one is made wider, as far as the
// screen allows, until the whole text and the buttons fit, and is then kept on the screen.
class FittedMessageBox : public QMessageBox {
public:
  using QMessageBox::QMessageBox;

protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    fitToScreen();
  }

private:
  void fitToScreen() {
    QScreen* s = screen();
    auto* label = findChild<QLabel*>("qt_msgbox_label");
    if (!s || !label || !layout()) return;
    layout()->activate();
    const QRect room = s->availableGeometry();
    // A window manager's title bar is not known before the box is first mapped: one is reckoned.
    int frameHeight = frameGeometry().height() - height();
    if (frameHeight <= 0) frameHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // Qt never makes a box wider than this on this screen: a wider column would be cut.
    const int widestBox = room.width() <= 1024 ? room.width() : std::min(room.width() - 480, 1000);
    // What the box needs besides its text's column: the icon, the margins.
    const int besides = width() - label->width();
    constexpr int kStep = 40;
    int column = label->width();
    while (height() + frameHeight > room.height() && column + kStep + besides <= widestBox) {
      column += kStep;
      label->setMinimumWidth(column);
      setText(text());  // sizes the box again for its wider column
      layout()->activate();
    }
    // Kept whole on the screen where it fits; its top left on the screen where it cannot.
    const QRect outer = frameGeometry();
    const int x = std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width()));
    const int y = std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height()));
    if (x != outer.left() || y != outer.top()) move(x, y);
  }
};
}  // namespace

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  QString caption = QString::fromStdString(title);
  if (caption.isEmpty()) caption = QCoreApplication::applicationName();
  if (caption.isEmpty()) caption = "Morvane";

  int answer = 0;
  const std::optional<int> scripted = ModalDriver::takeMsgBoxAnswer();
  const std::optional<ModalDriver::BoxAction> played =
      scripted ? std::nullopt : ModalDriver::takeMsgBoxAction();
  if (scripted) {
    answer = *scripted;
  } else if (!played && (ModalDriver::underTest() || !qobject_cast<QApplication*>(QCoreApplication::instance()))) {
    // A plain notice needs no script; a question does, or the test has not decided its path.
    answer = defaultAnswer(buttons);
    if (answersOf(buttons).size() > 1)
      ModalDriver::fail("message box \"" + prompt + "\" asked a question without a scripted answer");
  } else {
    MdiFrame* frame = MdiFrame::current();
    FittedMessageBox box(iconOf(buttons), caption, QString::fromStdString(prompt), QMessageBox::NoButton,
                    frame ? frame->window() : QApplication::activeWindow());
    for (int a : answersOf(buttons)) box.addButton(standardButton(a));
    box.setDefaultButton(standardButton(defaultAnswer(buttons)));
    // A message may carry an address or a path the user wants to copy.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setEscapeButton(box.button(standardButton(escapeAnswer(buttons))));
    if (played) {
      // Shown as exec() shows it, without its event loop: the action's input is delivered at once.
      box.setWindowModality(Qt::ApplicationModal);
      box.show();
      (*played)(box);
      if (box.isVisible()) {
        ModalDriver::fail("message box \"" + prompt + "\" is still shown after its played input");
        box.hide();
      }
    } else {
      box.exec();
    }
    answer = escapeAnswer(buttons);
    for (int a : answersOf(buttons))
      if (box.clickedButton() == box.button(standardButton(a))) answer = a;
  }
  ModalDriver::recordMessage({prompt, caption.toStdString(), buttons, answer});
  return answer;
}
