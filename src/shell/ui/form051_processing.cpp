#include "shell/ui/form051_processing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <new>
#include <optional>

#include "platform/controls/panel3d.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/mdi_frame.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/window_parts.h"
#include "subsets/evaluation_memory.h"
#include "subsets/record_list.h"

namespace {
// Takes Esc wherever the focus is while an operation runs: an unmapped Processing window has
// no focus of its own to receive it. A question the operation asks (a store's "write over the
// other program's change?", a window of its own) is a modal window shown over the operation: Esc
// there is the question's, its no, and stops nothing.
class EscapeFilter : public QObject {
public:
  EscapeFilter() : m_modalAtStart(QApplication::activeModalWidget()) { qApp->installEventFilter(this); }
  ~EscapeFilter() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !askedOverTheOperation()) {
      gCancelRequested = 1;
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  bool askedOverTheOperation() const {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == m_modalAtStart) return false;
    const Form* form = FormRegistry::formOfWidget(modal);
    return form == nullptr || form->Number() != 51;
  }
  QPointer<QWidget> m_modalAtStart;  // the modal window in front when the operation started
};

// The operation's panel texts go to this window while it runs.
class PanelSinkScope {
public:
  explicit PanelSinkScope(Form051& f) {
    setProcessingPanelSink({[&f](int panel, const std::string& caption) {
                              Panel3D* bars[] = {f.StatusBar0.get(), f.StatusBar1.get(),
                                                 f.StatusBar2.get()};
                              if (panel >= 0 && panel <= 2 && bars[panel])
                                bars[panel]->setCaption(caption);
                            },
                            [] { DoEvents(); }, kWindowProgressInterval});
  }
  ~PanelSinkScope() { clearProcessingPanelSink(); }
  PanelSinkScope(const PanelSinkScope&) = delete;
  PanelSinkScope& operator=(const PanelSinkScope&) = delete;
};

std::unique_ptr<Panel3D> statusPanel(QWidget* client, int top) {
  // Left-middle as every bar: the texts begin with a blank.
  auto p = newBar(client, "", 60, top, 3375, 225, {.font = plainFont()});
  p->setBackColor(0xC0FFFF);
  return p;
}
}  // namespace

Form051::Form051()
    : Form(51, FormStyle{.Kind = FormKind::Borderless,
                         .MdiChild = false,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}) {
  setCaption(kProcessingCaption);
  setBackColor(0xC0FFFF);
  Move(0, 0, 3516, 960);
  KeyPreview = true;
  StatusBar0 = statusPanel(client(), 60);
  StatusBar1 = statusPanel(client(), 360);
  StatusBar2 = statusPanel(client(), 660);
  StatusBar0->Name = "StatusBar0";
  StatusBar1->Name = "StatusBar1";
  StatusBar2->Name = "StatusBar2";
}

Form051::~Form051() = default;

void Form051::setSeen(bool seen) {
  m_seen = seen;
  if (window()) window()->setAttribute(Qt::WA_DontShowOnScreen, !seen);
  if (!seen) return;
  // Its place is taken inside the main window's client area, clear of the caption and buttons that
  // the window manager draws above it, and kept within the area's right edge where the main
  // window is narrower than that place.
  int left = static_cast<int>(gProcessingWindowLeft);
  int top = static_cast<int>(gProcessingWindowTop);
  if (const MdiFrame* frame = MdiFrame::current(); frame && frame->window()) {
    const int clientLeft = frame->clientScreenLeft();
    left = std::max(clientLeft, std::min(clientLeft + left, clientLeft + frame->ScaleWidth() - Width()));
    top += frame->clientScreenTop();
  }
  Move(left, top);
}

void Form051::Form_Load() { m005PushModalForm("Form051"); }

void Form051::Form_QueryUnload(int&, int) { m005PopModalForm("Form051"); }

void Form051::Form_KeyDown(int& keyCode, int) {
  if (keyCode == 27) gCancelRequested = 1;
}

void Form051::Form_Activate() {
  if (m_started) return;
  m_started = true;
  // Code 0 has nothing to run; an empty borderless modal window would only block the program.
  if (gProcessingOperation == 0) {
    Unload();
    return;
  }
  runOperation();
}

void Form051::runOperation() {
  gErrorOccurred = 0;
  std::string procedure;
  try {
    EscapeFilter escape;
    std::optional<LongOperation> operation(std::in_place);
    PanelSinkScope panels(*this);
    showLockPanel(true);
    StatusBar0->setCaption("");
    StatusBar1->setCaption("");
    StatusBar2->setCaption("");
    DoEvents();
    if (const ProcessingCodeRow* row = processingCodeRow(gProcessingOperation)) {
      if (row->Notices == EscNotices::Yes) showEscapeNotices(true);
      procedure = row->Procedure;
      if (const ProcessingProcedure* run = processingProcedure(gProcessingOperation)) (*run)();
    }
    // A picture that waited for the end of the operation is painted once, together with the
    // frames placed over it at the end: the frames' deferred updates are taken first (Qt paints
    // an opaque picture on its own when nothing over it is known to need painting yet, and then
    // again beneath the frames), and the operation ends before the last run of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    operation.reset();
    showLockPanel(false);
    showEscapeNotices(false);
    DoEvents();
  } catch (const RuntimeError& e) {
    // The error itself goes on, as raised: the reporter tells some kinds from the rest.
    failed(e, procedure);
    return;
  } catch (const std::bad_alloc&) {
    failed(outOfMemoryError(runningText(procedure)), procedure);
    return;
  } catch (const std::exception& e) {
    failed(RuntimeError(ErrorNumber::InvalidProcedureCall, e.what(), ""), procedure);
    return;
  }
  Unload();
}

// What the operation was doing when it failed, as its panels said ("running \"Draw Subset
// Array, Finding Brushed Records...\" on the subset \"Web 60\" (S-62)"), or by its procedure
// when they said nothing; the action line names the procedure anyway.
std::string Form051::runningText(const std::string& procedure) const {
  std::string doing = Trim(StatusBar0->Caption());
  const std::string step = Trim(StatusBar1->Caption());
  if (!step.empty()) doing += doing.empty() ? step : ", " + step;
  std::string text = "running";
  if (!doing.empty()) text += " \"" + doing + "\"";
  else if (!procedure.empty()) text += " " + procedure;
  const std::string subset = recordListSubsetText();
  if (!subset.empty()) text += " on the subset " + subset;
  return text;
}

void Form051::failed(const RuntimeError& error, const std::string& procedure) {
  // The Esc notices stay until the reset hides them.
  showLockPanel(false);
  m005ReportError(errorActionText(Caption(), procedure), this, error);
}

void m001ShowProcessing(int16_t code) {
  const ProcessingCodeRow* row = processingCodeRow(code);
  m001ShowProcessing(code, row ? row->Seen : false);
}

namespace {
int gProcessingWindowsShowing = 0;
}  // namespace

bool processingWindowShowing() { return gProcessingWindowsShowing > 0; }

void m001ShowProcessing(int16_t code, bool seen) {
  gProcessingOperation = code;
  {
    // From the window's load on, which may run work that waited for the events (a step run
    // outside any handler), until its operation has ended.
    ++gProcessingWindowsShowing;
    struct Showing {
      ~Showing() { --gProcessingWindowsShowing; }
    } showing;
    Form051& w = form<Form051>();
    w.setSeen(seen);
    w.ShowModal();
  }
  remakeWindowsAskedDuringOperation();
}
