#include "platform/forms/form.h"

#include "platform/core/input_codes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/colour.h"
#include "platform/core/events.h"
#include "platform/core/screen.h"
#include "platform/controls/push_button.h"
#include "platform/forms/help_key.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/mdi_frame.h"
#include "platform/forms/modal_driver.h"
#include "platform/runtime/errors.h"

namespace {
// A form starts at the size a new window had on the original platform until it is placed.
constexpr int kDefaultWidth = 4800;   // twips
constexpr int kDefaultHeight = 3600;  // twips

void fire(const std::function<void()>& handler) { fireEvent(handler); }

QMargins frameMargins(const QWidget* w) {
  if (!w || !w->isWindow()) return {};
  const QRect f = w->frameGeometry();
  const QRect g = w->geometry();
  return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                  f.bottom() - g.bottom());
}

// The frame the window system gave the last framed top-level window, sizable [0] or fixed [1]:
// the best guess for the next one, which the window manager frames only once it is shown.
QMargins& learnedFrame(bool fixed) {
  static QMargins frames[2];
  return frames[fixed ? 1 : 0];
}
// A caption and a thin border, for the windows shown before any frame was seen.
const QMargins kFirstGuessFrame(4, 26, 4, 4);  // pixels

int clampLimit(int value, int minimum, int maximum) {
  if (maximum > 0) value = std::min(value, maximum);
  if (minimum > 0) value = std::max(value, minimum);
  return value;
}

}  // namespace

// ----------------------------------------------------------------------------------------------
// Which form is active, and the stack of forms shown modally.

class FormActivation {
public:
  static Form*& current() {
    static Form* f = nullptr;
    return f;
  }
  static std::vector<Form*>& modalStack() {
    static std::vector<Form*> s;
    return s;
  }
  // fromUser: a click or the MDI area's own activation. While a modal form runs, only that
  // form may become active through the user.
  static void activate(Form* form, bool fromUser) {
    if (!form || form == current() || !form->m_loaded) return;
    if (fromUser && !modalStack().empty() && modalStack().back() != form) return;
    Form* previous = current();
    current() = form;
    if (previous) previous->fireDeactivate();
    if (current() == form && form->m_loaded) form->fireActivate();
  }
  static void forget(Form* form) {
    if (current() == form) current() = nullptr;
    auto& s = modalStack();
    s.erase(std::remove(s.begin(), s.end(), form), s.end());
  }
};

Form* FormRegistry::active() { return FormActivation::current(); }

Form* FormRegistry::innermostModal() {
  const auto& s = FormActivation::modalStack();
  return s.empty() ? nullptr : s.back();
}

bool FormRegistry::isWaitingModally(const Form* form) {
  const auto& s = FormActivation::modalStack();
  return form && std::find(s.begin(), s.end(), form) != s.end();
}

namespace {
// The program's answers to F1 without a "?" button, and to the end of a modal showing.
std::function<void(Form&)>& helpKeyHandler() {
  static std::function<void(Form&)> handler;
  return handler;
}
std::function<void(Form&)>& modalEndHandler() {
  static std::function<void(Form&)> handler;
  return handler;
}
}  // namespace

void setModalEndHandler(std::function<void(Form&)> handler) {
  modalEndHandler() = std::move(handler);
}

void Form::userActivated(Form* form) { FormActivation::activate(form, true); }

// ----------------------------------------------------------------------------------------------
// The form's own window: close box, user moves and drags.

class FormWindowFilter : public QObject {
public:
  FormWindowFilter(Form* form, QObject* parent) : QObject(parent), m_form(form) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Close:
        if (watched == m_form->m_window) {
          // The form decides whether it unloads, hides or stays, through its own way out.
          event->ignore();
          m_form->pressCloseBox();
          return true;
        }
        break;
      case QEvent::Paint:
      case QEvent::WindowActivate:
        if (watched == m_form->m_window && m_form->m_awaitingFrame) m_form->checkFrameArrived();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (!m_form->m_applyingGeometry && !m_form->m_dead) {
          if (watched == m_form->m_window) m_form->syncGeometryFromWindow();
          m_form->checkResize();
        }
        break;
      default:
        break;
    }
    return false;
  }

private:
  Form* m_form;
};

// One filter for the whole application: key preview, and activation of top-level forms by a
// click. Activation through the window system is not followed, since platforms deliver it late
// and out of step with the program's own Show calls.
class FormKeyFilter : public QObject {
public:
  using QObject::QObject;

  static void install() {
    static QPointer<FormKeyFilter> filter;
    if (filter || !qApp) return;
    filter = new FormKeyFilter(qApp);
    qApp->installEventFilter(filter);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && !m_resending && watched->isWidgetType())
      return keyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
      mousePress(static_cast<QWidget*>(watched));
    return false;
  }

private:
  bool keyPress(QWidget* target, QKeyEvent* e) {
    // A key goes to the focus widget, or to the window when nothing has the focus; Qt then hands
    // an unused key to the parents, which must not see the preview a second time.
    QWidget* focus = QApplication::focusWidget();
    if (focus ? target != focus : !target->isWindow()) return false;
    Form* form = FormRegistry::formOfWidget(target);
    if (!form) return false;
    const Qt::KeyboardModifiers modifiers = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_F1 && modifiers == Qt::NoModifier) {
      pressHelpKey(*form);
      return true;
    }
    // Alt+F4 is the close box of the top-level window (for an MDI child, the main frame's),
    // also where no window manager takes the key first.
    if (e->key() == Qt::Key_F4 && modifiers == Qt::AltModifier) {
      if (Form* top = FormRegistry::formOfWidget(target->window())) top->pressCloseBox();
      return true;
    }
    // Esc in a window that asks answers its no, as the close box does: leaving never says yes.
    // In any other modal window it is the close box too (its Cancel, Close or OK), once the
    // window's own key preview has let it pass; a window beside the others keeps it.
    const bool escape = e->key() == Qt::Key_Escape && modifiers == Qt::NoModifier;
    Form* top = escape ? FormRegistry::formOfWidget(target->window()) : nullptr;
    if (top && top->asks()) {
      top->pressCloseBox();
      return true;
    }
    if (top && top->isModal()) {
      int keyCode = 27;
      if (top->KeyPreview) top->fireKeyDown(keyCode, 0);
      if (keyCode != 0) top->pressCloseBox();
      return true;
    }
    const bool formItself = target == form->m_client || target == form->m_window;
    // Alt with a character is an access key or nothing: the letter of a disabled or hidden
    // button, whose shortcut Qt passes on, must not be typed into the box with the focus. The
    // key still comes down, without its character.
    const bool accessKey = (modifiers & Qt::AltModifier) &&
                           !(modifiers & (Qt::ControlModifier | Qt::MetaModifier)) &&
                           !e->text().isEmpty() && e->text().at(0).isPrint();
    if (!form->KeyPreview && !formItself && !accessKey) return false;

    int keyCode = vbKeyCode(e->key());
    if (keyCode != 0 && (form->KeyPreview || formItself)) {
      form->fireKeyDown(keyCode, vbShift(e->modifiers()));
      if (keyCode == 0) return true;
    }
    if (accessKey) {
      QKeyEvent withoutCharacter(QEvent::KeyPress, e->key(), e->modifiers(), QString());
      m_resending = true;
      QCoreApplication::sendEvent(target, &withoutCharacter);
      m_resending = false;
      return true;
    }
    const int ascii = vbKeyAscii(e);
    if (ascii == 0) return false;
    int keyAscii = ascii;
    form->fireKeyPress(keyAscii);
    if (keyAscii == 0) return true;
    if (keyAscii != ascii) {
      // The handler changed the character: the control receives the new one instead.
      QKeyEvent changed(QEvent::KeyPress, e->key(), e->modifiers(),
                        QString(QChar(static_cast<char16_t>(keyAscii))));
      m_resending = true;
      QCoreApplication::sendEvent(target, &changed);
      m_resending = false;
      return true;
    }
    return false;
  }

  void mousePress(QWidget* target) {
    QWidget* top = target->window();
    Form* form = FormRegistry::formOfWidget(top);
    if (auto* frame = dynamic_cast<MdiFrame*>(form)) {
      // A click in the frame activates its active MDI child; the MDI area reports changes.
      QMdiSubWindow* sub = frame->mdiArea() ? frame->mdiArea()->activeSubWindow() : nullptr;
      form = sub ? FormRegistry::formOfWidget(sub) : nullptr;
    }
    if (form && !form->m_subWindow) FormActivation::activate(form, true);
  }

  bool m_resending = false;
};

// ----------------------------------------------------------------------------------------------


Form::Form(int windowNumber, FormStyle style) : m_number(windowNumber), m_style(style) {
  if (m_style.Kind == FormKind::TopmostFrameless) {
    m_style.MdiChild = false;
    m_style.TopMost = true;
  }
  if (m_style.TopMost) m_style.MdiChild = false;
  m_width = kDefaultWidth;
  m_height = kDefaultHeight;
  buildWindow();
}

Form::Form(FrameTag) : m_number(-1) {
  m_style.MdiChild = false;
  m_width = kDefaultWidth;
  m_height = kDefaultHeight;
}

Form::~Form() {
  FormActivation::forget(this);
  if (m_loaded) FormRegistry::remove(this);
  if (QCoreApplication::instance()) delete m_window.data();
}

void Form::adoptWindow(QWidget* window, QWidget* client) {
  m_window = window;
  m_client = client;
  installFilters();
  setBackColor(m_backColor);
  applyGeometry();
}

void Form::buildWindow() {
  auto* client = new QWidget;
  client->setAutoFillBackground(true);
  MdiFrame* frame = MdiFrame::current();
  if (m_style.MdiChild && frame && frame->mdiArea()) {
    Qt::WindowFlags flags = Qt::SubWindow;
    if (m_style.Kind == FormKind::Borderless) {
      flags |= Qt::FramelessWindowHint;
    } else {
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (m_style.ControlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (m_style.ControlBox && m_style.MinButton) flags |= Qt::WindowMinimizeButtonHint;
      if (m_style.ControlBox && m_style.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    auto* sub = new QMdiSubWindow(nullptr, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    // No toolkit logo in the caption: the program's windows carry no icon of their own.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    sub->setWindowIcon(QIcon(blank));
    sub->setWidget(client);
    frame->mdiArea()->addSubWindow(sub, flags);
    sub->hide();
    m_subWindow = sub;
    m_window = sub;
  } else {
    Qt::WindowFlags flags = m_style.ShowInTaskbar ? Qt::Window : Qt::Tool;
    if (m_style.Kind == FormKind::Borderless || m_style.Kind == FormKind::TopmostFrameless) {
      flags |= Qt::FramelessWindowHint;
    } else {
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (m_style.ControlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (m_style.ControlBox && m_style.MinButton) flags |= Qt::WindowMinimizeButtonHint;
      if (m_style.ControlBox && m_style.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (m_style.TopMost) flags |= Qt::WindowStaysOnTopHint;
    // Owned by the main frame, so that the window stays above it and goes with it.
    client->setParent(frame ? frame->window() : nullptr, flags);
    m_window = client;
  }
  m_client = client;
  installFilters();
  setBackColor(m_backColor);
  applyGeometry();
}

void Form::installFilters() {
  FormKeyFilter::install();
  if (!m_window) return;
  m_filter = new FormWindowFilter(this, m_window);
  m_window->installEventFilter(m_filter);
  if (m_client && m_client != m_window) m_client->installEventFilter(m_filter);
}

void Form::Load() {
  if (m_loaded || m_dead) return;
  m_loaded = true;
  FormRegistry::add(this);
  beginCall();
  fire([this] { Form_Load(); });
  endCall();
}

void Form::endCall() {
  if (--m_busy == 0 && m_destroyPending) {
    m_destroyPending = false;
    FormRegistry::scheduleDestroy(this);
  }
}

void Form::showWindow() {
  if (!m_window) return;
  m_outOfSight = false;
  m_window->show();
  // The offscreen platform has no stacking order and says so on every raise.
  if (m_subWindow || QGuiApplication::platformName() != "offscreen") m_window->raise();
  if (m_subWindow) {
    if (QMdiArea* area = m_subWindow->mdiArea()) area->setActiveSubWindow(m_subWindow);
  } else {
    m_window->activateWindow();
  }
  // Some window systems report the frame only once the window is mapped: place it again so
  // that the outer rectangle is the one the program set.
  followFrame();
  if (knownFrame() != m_appliedMargins) applyGeometry();
  // Others frame it later still, with no event of its own: the first paints look for it.
  const bool framed = m_style.Kind == FormKind::Sizable || m_style.Kind == FormKind::FixedBorder;
  m_awaitingFrame = !m_subWindow && framed && m_appliedMargins.isNull();
}

void Form::checkFrameArrived() {
  const QMargins fm = frameMargins(m_window);
  if (fm.isNull() || fm == m_appliedMargins) return;
  m_awaitingFrame = false;
  // Not from inside the paint that noticed it.
  QTimer::singleShot(0, m_window, [this] {
    if (m_dead || !m_window) return;
    followFrame();
    if (knownFrame() != m_appliedMargins) applyGeometry();
  });
}

void Form::Show() {
  if (m_dead) return;
  if (!m_loaded) Load();
  if (m_dead || !m_window) return;
  beginCall();
  if (!m_shownOnce) {
    m_shownOnce = true;
    m_lastScaleWidth = -1;  // the first showing always brings a Resize
  }
  showWindow();
  checkResize();
  FormActivation::activate(this, false);
  endCall();
}

void Form::ShowModal() {
  if (m_dead) return;
  if (m_modalShowing) raiseError(ErrorNumber::InvalidProcedureCall, "Form already shown modally");
  if (!m_loaded) Load();
  if (m_dead || !m_window) return;
  if (m_subWindow)
    raiseError(ErrorNumber::InvalidProcedureCall, "An MDI child form cannot be shown modally");
  beginCall();
  m_modalShowing = true;
  Form* previous = FormActivation::current();
  // A handler of this window may unload every other one (a program reset, or the windows made
  // again from a cube another program changed): the window that was active is then gone.
  const QPointer<QWidget> previousWindow = previous ? previous->window() : nullptr;
  if (!m_window->isHidden()) m_window->hide();  // modality applies when the window is shown
  // A plain top-level window is stacked on its own by the window manager: when a window it
  // blocks is raised or activated while it waits (a redraw of the main frame's children does
  // that), the modal one falls behind and the program looks frozen. As a dialog it is the
  // transient of the window it blocks, which the window manager keeps it above whatever
  // happens there: the modal window in sight that waits for it, else the main frame.
  if (m_window->windowType() == Qt::Window)
    m_window->setWindowFlags((m_window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  QWidget* owner = m_window->parentWidget() ? m_window->parentWidget()->window() : nullptr;
  const auto& waiting = FormActivation::modalStack();
  for (auto it = waiting.rbegin(); it != waiting.rend(); ++it)
    if ((*it)->m_window && !(*it)->m_window->isHidden()) {
      owner = (*it)->m_window;
      break;
    }
  m_window->winId();  // the native window, so that its owner can be set before it shows
  if (QWindow* handle = m_window->windowHandle())
    handle->setTransientParent(owner ? owner->windowHandle() : nullptr);
  m_window->setWindowModality(Qt::ApplicationModal);
  FormActivation::modalStack().push_back(this);

  if (!m_shownOnce) {
    m_shownOnce = true;
    m_lastScaleWidth = -1;
  }
  showWindow();
  checkResize();
  FormActivation::activate(this, false);

  auto stillWaiting = [this] { return m_loaded && m_window && (m_outOfSight || !m_window->isHidden()); };
  if (stillWaiting()) {
    const bool scripted = ModalDriver::runScript(*this);
    if ((scripted || ModalDriver::underTest()) && stillWaiting()) {
      ModalDriver::fail("modal window " + std::to_string(m_number) + " (\"" + Caption() + "\") " +
                        (scripted ? "is still shown after its scripted actions"
                                  : "was shown modally without a script"));
      // Never wait under test: the window goes as if the program had been reset.
      if (stillWaiting()) forceUnload();
    }
  }
  if (stillWaiting()) {
    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec();
    m_modalLoop = nullptr;
  }

  endModalShowing();
  // As on the original platform, the window that was active before gets Activate again.
  if (previous && previousWindow && previous != this && previous->m_loaded && previous->Visible())
    FormActivation::activate(previous, false);
  endCall();
}

// The showing ends when the window leaves the screen, not when its event loop returns: a handler
// of the window may go on after it unloaded or hid (to show the next window of a chain), and what
// belongs to the window (its help) must not wait for that.
void Form::endModalShowing() {
  if (!m_modalShowing) return;
  auto& stack = FormActivation::modalStack();
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  if (m_window) m_window->setWindowModality(Qt::NonModal);
  m_modalShowing = false;
  if (modalEndHandler()) fire([this] { modalEndHandler()(*this); });
}

void Form::Hide() {
  if (m_dead || !m_window) return;
  m_outOfSight = false;
  m_window->hide();
  if (FormActivation::current() == this) FormActivation::current() = nullptr;
  if (m_modalLoop) m_modalLoop->quit();
  endModalShowing();
}

bool Form::requestUnload(int unloadMode, bool force) {
  if (!m_loaded || m_dead) return true;
  // A handler of this unload (the main frame's QueryUnload shutting the program down) asks
  // again: the unload that is running decides.
  if (m_unloading) return false;
  m_unloading = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{m_unloading};
  beginCall();
  int cancel = 0;
  fire([&] { Form_QueryUnload(cancel, unloadMode); });
  if (m_dead) {  // a handler unloaded the form itself
    endCall();
    return true;
  }
  if (cancel != 0 && !force) {
    endCall();
    return false;
  }
  if (dynamic_cast<MdiFrame*>(this)) {
    // The frame takes every other window with it, before its own Unload.
    std::vector<Form*> others = FormRegistry::loaded();
    for (auto it = others.rbegin(); it != others.rend(); ++it)
      if (*it != this && (*it)->m_loaded) (*it)->requestUnload(UnloadMode::FormMDIForm, true);
  }
  cancel = 0;
  fire([&] { Form_Unload(cancel); });
  if (m_dead) {
    endCall();
    return true;
  }
  if (cancel != 0 && !force) {
    endCall();
    return false;
  }
  m_loaded = false;
  m_dead = true;
  FormActivation::forget(this);
  destroyWindow();
  if (m_modalLoop) m_modalLoop->quit();
  endModalShowing();
  FormRegistry::remove(this);
  m_destroyPending = true;
  endCall();
  return true;
}

void Form::destroyWindow() {
  // The widgets go with the object at the next event loop turn (a handler of one of them may
  // be running now); until then the window is hidden and its timers are stopped.
  if (!m_window) return;
  m_window->hide();
  m_window->setEnabled(false);
  for (QTimer* t : m_window->findChildren<QTimer*>()) t->stop();
}

std::string Form::Caption() const {
  return m_window ? m_window->windowTitle().toStdString() : std::string();
}

void Form::setCaption(const std::string& caption) {
  if (m_window) m_window->setWindowTitle(QString::fromStdString(caption));
}

QRect Form::outerPixels() const {
  const int x = twipsToPixelsX(m_left);
  const int y = twipsToPixelsY(m_top);
  return QRect(x, y, std::max(0, twipsToPixelsX(m_left + m_width) - x),
               std::max(0, twipsToPixelsY(m_top + m_height) - y));
}

void Form::Move(int left, int top, int width, int height) {
  if (m_dead) return;
  m_left = left;
  m_top = top;
  // A size set anew is the program's own, no longer the designed one.
  if (width >= 0) {
    const int w = clampLimit(width, m_minWidth, m_maxWidth);
    if (w != m_width) m_designedWidth = false;
    m_width = w;
  }
  if (height >= 0) {
    const int h = clampLimit(height, m_minHeight, m_maxHeight);
    if (h != m_height) m_designedHeight = false;
    m_height = h;
  }
  beginCall();
  applyGeometry();
  endCall();
}

void Form::applyGeometry() {
  if (!m_window) return;
  m_applyingGeometry = true;
  const QRect outer = outerPixels();
  const bool fixed = m_style.Kind != FormKind::Sizable;
  if (m_subWindow) {
    if (fixed) {
      m_subWindow->setFixedSize(outer.size());
    } else {
      const int minW = m_minWidth > 0 ? twipsToPixelsX(m_minWidth) : 0;
      const int minH = m_minHeight > 0 ? twipsToPixelsY(m_minHeight) : 0;
      const int maxW = m_maxWidth > 0 ? twipsToPixelsX(m_maxWidth) : QWIDGETSIZE_MAX;
      const int maxH = m_maxHeight > 0 ? twipsToPixelsY(m_maxHeight) : QWIDGETSIZE_MAX;
      m_subWindow->setMinimumSize(minW, minH);
      m_subWindow->setMaximumSize(maxW, maxH);
    }
    m_subWindow->setGeometry(outer);
    m_appliedMargins = {};
  } else {
    const QMargins fm = knownFrame();
    const QRect inner = outer.marginsRemoved(fm);
    if (fixed) {
      m_window->setFixedSize(inner.size().expandedTo(QSize(0, 0)));
    } else {
      const int minW = m_minWidth > 0 ? std::max(0, twipsToPixelsX(m_minWidth) - fm.left() - fm.right()) : 0;
      const int minH = m_minHeight > 0 ? std::max(0, twipsToPixelsY(m_minHeight) - fm.top() - fm.bottom()) : 0;
      const int maxW = m_maxWidth > 0 ? std::max(0, twipsToPixelsX(m_maxWidth) - fm.left() - fm.right()) : QWIDGETSIZE_MAX;
      const int maxH = m_maxHeight > 0 ? std::max(0, twipsToPixelsY(m_maxHeight) - fm.top() - fm.bottom()) : QWIDGETSIZE_MAX;
      m_window->setMinimumSize(minW, minH);
      m_window->setMaximumSize(maxW, maxH);
    }
    if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
      m_window->setGeometry(inner);
    m_appliedMargins = fm;
  }
  m_applyingGeometry = false;
  checkResize();
}

void Form::syncGeometryFromWindow() {
  if (!m_window) return;
  if (!m_subWindow && knownFrame() != m_appliedMargins &&
      !(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
    followFrame();
    applyGeometry();
    return;
  }
  // A minimised window keeps the rectangle it had.
  if (m_window->windowState() & Qt::WindowMinimized) return;
  const QRect actual = m_subWindow ? m_subWindow->geometry() : m_window->geometry().marginsAdded(knownFrame());
  if (actual == outerPixels()) return;
  const QRect before = outerPixels();
  m_left = pixelsToTwipsX(actual.x());
  m_top = pixelsToTwipsY(actual.y());
  m_width = pixelsToTwipsX(actual.x() + actual.width()) - m_left;
  m_height = pixelsToTwipsY(actual.y() + actual.height()) - m_top;
  // A size the user dragged is the user's, no longer the designed one.
  if (actual.width() != before.width()) m_designedWidth = false;
  if (actual.height() != before.height()) m_designedHeight = false;
}

QMargins Form::expectedFrame() const {
  if (!m_window) return {};
  if (m_subWindow) return m_subWindow->contentsMargins();
  if (m_style.Kind != FormKind::Sizable && m_style.Kind != FormKind::FixedBorder) return {};
  const QMargins own = frameMargins(m_window);
  if (!own.isNull()) return own;
  const bool fixed = m_style.Kind == FormKind::FixedBorder;
  if (!learnedFrame(fixed).isNull()) return learnedFrame(fixed);
  if (!learnedFrame(!fixed).isNull()) return learnedFrame(!fixed);
  return kFirstGuessFrame;
}

// A window the window manager framed once keeps that frame: while the window system tells none
// (the window hidden, or mapped again and not yet framed anew), the frame last applied stands. A
// rectangle placed without it would put the client where the frame's top was, the window a
// caption's height higher, and the window manager's answer to that would read as the user's move.
QMargins Form::knownFrame() const {
  const QMargins fm = frameMargins(m_window);
  if (!fm.isNull() || m_subWindow) return fm;
  const bool framed = m_style.Kind == FormKind::Sizable || m_style.Kind == FormKind::FixedBorder;
  return framed ? m_appliedMargins : fm;
}

void Form::setDesignedSize(int clientWidth, int clientHeight) {
  if (m_dead) return;
  const QMargins f = expectedFrame();
  const int width = clientWidth + pixelsToTwipsX(f.left() + f.right());
  const int height = clientHeight + pixelsToTwipsY(f.top() + f.bottom());
  Move(m_left, m_top, width, height);
  m_designedClientWidth = clientWidth;
  m_designedClientHeight = clientHeight;
  m_designFrame = f;
  m_designedWidth = m_width == width;
  m_designedHeight = m_height == height;
}

void Form::followFrame() {
  if (!m_window || m_subWindow) return;
  const QMargins fm = frameMargins(m_window);
  if (fm.isNull()) return;
  learnedFrame(m_style.Kind == FormKind::FixedBorder) = fm;
  if (fm == m_designFrame) return;
  // Grows (or shrinks) a designed size by what the frame differs from the one it was made
  // with, and a limit that was set to that size with it.
  auto follow = [](bool designed, int delta, int& size, int& minimum, int& maximum) {
    if (!designed || delta == 0) return;
    if (minimum == size) minimum += delta;
    if (maximum == size) maximum += delta;
    size += delta;
  };
  follow(m_designedWidth,
         pixelsToTwipsX(fm.left() + fm.right()) - pixelsToTwipsX(m_designFrame.left() + m_designFrame.right()),
         m_width, m_minWidth, m_maxWidth);
  follow(m_designedHeight,
         pixelsToTwipsY(fm.top() + fm.bottom()) - pixelsToTwipsY(m_designFrame.top() + m_designFrame.bottom()),
         m_height, m_minHeight, m_maxHeight);
  m_designFrame = fm;
}

int Form::ScaleWidth() const {
  if (!m_window) return 0;
  return pixelsToTwipsX(m_subWindow ? m_subWindow->contentsRect().width() : m_window->width());
}

int Form::ScaleHeight() const {
  if (!m_window) return 0;
  return pixelsToTwipsY(m_subWindow ? m_subWindow->contentsRect().height() : m_window->height());
}

void Form::checkResize() {
  if (!m_loaded || m_dead) return;
  const int w = ScaleWidth();
  const int h = ScaleHeight();
  if (w == m_lastScaleWidth && h == m_lastScaleHeight) return;
  m_lastScaleWidth = w;
  m_lastScaleHeight = h;
  beginCall();
  fire([this] { Form_Resize(); });
  endCall();
}

void Form::setSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight) {
  m_minWidth = std::max(0, minWidth);
  m_minHeight = std::max(0, minHeight);
  m_maxWidth = std::max(0, maxWidth);
  m_maxHeight = std::max(0, maxHeight);
  Move(m_left, m_top, m_width, m_height);
}

bool Form::Visible() const { return !m_dead && m_window && (m_outOfSight || !m_window->isHidden()); }

void Form::setOutOfSight(bool away) {
  if (m_dead || !m_window || m_subWindow || away == m_outOfSight) return;
  if (away) {
    if (m_window->isHidden()) return;  // not shown: nothing to take away
    m_outOfSight = true;
    m_window->hide();
    return;
  }
  m_outOfSight = false;
  showWindow();
}

void Form::setVisible(bool visible) {
  if (visible)
    Show();
  else
    Hide();
}

void Form::ZOrder(int position) {
  if (m_dead || !m_window) return;
  if (position == 0)
    m_window->raise();
  else
    m_window->lower();
}

void Form::SetFocus() {
  if (m_dead || !m_window || m_window->isHidden()) return;
  beginCall();
  if (m_subWindow) {
    if (QMdiArea* area = m_subWindow->mdiArea()) area->setActiveSubWindow(m_subWindow);
  } else {
    m_window->activateWindow();
  }
  FormActivation::activate(this, false);
  endCall();
}

bool Form::isActive() const { return FormActivation::current() == this; }

void Form::setBackColor(int32_t colour) {
  m_backColor = colour;
  if (!m_client) return;
  QPalette p = m_client->palette();
  p.setColor(QPalette::Window, toQColor(colour));
  m_client->setPalette(p);
  m_client->setAutoFillBackground(true);
}

void Form::fireActivate() {
  beginCall();
  fire([this] { Form_Activate(); });
  endCall();
}

void Form::fireDeactivate() {
  if (!m_loaded) return;
  beginCall();
  fire([this] { Form_Deactivate(); });
  endCall();
}

namespace {
// The form's own button shown with that caption (as read), nullptr for none. The buttons of a
// window inside it (the main frame's MDI children) are not its own.
PushButton* shownButton(const Form& form, const std::string& caption) {
  QWidget* client = form.client();
  if (!client) return nullptr;
  for (QWidget* w : client->findChildren<QWidget*>()) {
    PushButton* button = pushButtonOfWidget(w);
    if (button && w->isVisibleTo(client) && captionAsRead(button->Caption()) == caption &&
        FormRegistry::formOfWidget(w) == &form)
      return button;
  }
  return nullptr;
}
}  // namespace

void Form::asksWithNegativeAnswer(PushButton* no) {
  m_asks = true;
  m_negativeAnswer = no;
}

PushButton* Form::wayOutButton() const {
  if (m_asks) return m_negativeAnswer;
  if (m_wayOut) return m_wayOut;
  for (const char* caption : {"Cancel", "Close", "OK"})
    if (PushButton* button = shownButton(*this, caption)) return button;
  return nullptr;
}

void Form::pressCloseBox() {
  if (!m_loaded || m_dead) return;
  if (PushButton* wayOut = wayOutButton()) {
    if (wayOut->Enabled()) wayOut->click();
    return;
  }
  if (m_asks) return;  // a question without a negative answer waits for its answer
  requestUnload(UnloadMode::FormControlMenu, false);
}

void setHelpKeyHandler(std::function<void(Form&)> handler) {
  helpKeyHandler() = std::move(handler);
}

void pressHelpKey(Form& form) {
  PushButton* button = shownButton(form, "?");
  if (button && button->Enabled()) {
    button->click();
    return;
  }
  if (helpKeyHandler()) fire([&form] { helpKeyHandler()(form); });
}

void Form::fireKeyDown(int& keyCode, int shift) {
  beginCall();
  fire([&] { Form_KeyDown(keyCode, shift); });
  endCall();
}

void Form::fireKeyPress(int& keyAscii) {
  beginCall();
  fire([&] { Form_KeyPress(keyAscii); });
  endCall();
}
