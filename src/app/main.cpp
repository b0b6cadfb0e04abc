// Morvane: the main program. Everything starts in m001Main; the event loop then drives the
// program until the main window's close request calls m001Shutdown.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <unordered_set>

#include "frame/mdiform1_main_window.h"
#include "frame/startup.h"
#include "platform/core/fonts.h"
#include "platform/core/standard_icons.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"

namespace {

// With MORVANE_QUIT_WHEN_DRAWN set, the program closes its main window, as the user would, the
// first time it waits for input with the start over and every picture box on the screen painted:
// a start-up benchmark then times the whole process up to the moment a user could work.
class QuitWhenDrawn : public QObject {
public:
  // Notes the paints from the first on: the start paints in event loops of its own.
  QuitWhenDrawn() { qApp->installEventFilter(this); }
  // The start is over: the next wait for input may end the program.
  void arm() {
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { idle(); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        PictureBox::fromWidget(static_cast<QWidget*>(watched)) != nullptr)
      m_painted.insert(watched);
    return false;
  }

private:
  void idle() {
    if (m_closing || LongOperation::running() || QApplication::activeModalWidget() != nullptr) return;
    for (QWidget* w : QApplication::allWidgets())
      if (w->isVisible() && !w->visibleRegion().isEmpty() && PictureBox::fromWidget(w) != nullptr &&
          !m_painted.contains(w))
        return;
    m_closing = true;
    qApp->removeEventFilter(this);
    QTimer::singleShot(0, [] { form<MDIForm1>().window()->close(); });
  }

  std::unordered_set<const QObject*> m_painted;
  bool m_closing = false;
};

}  // namespace

int main(int argc, char** argv) {
  pinFonts();
  QApplication app(argc, argv);
  keepStandardIcons();
  // The whole argument text is one path, blanks included, taken as the bytes it came as (Qt has
  // removed its own options from argv): a file name that is not valid UTF-8 still names its file,
  // where QCoreApplication::arguments() would have replaced those bytes.
  std::string argumentText;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) argumentText += ' ';
    argumentText += argv[i];
  }
  std::unique_ptr<QuitWhenDrawn> quitWhenDrawn;
  if (!qEnvironmentVariableIsEmpty("MORVANE_QUIT_WHEN_DRAWN")) quitWhenDrawn = std::make_unique<QuitWhenDrawn>();
  if (!m001Main(argumentText)) return 0;
  if (quitWhenDrawn) quitWhenDrawn->arm();
  const int result = app.exec();
  FormRegistry::unloadAll();
  FormRegistry::collectGarbage();
  return result;
}
