#include "platform/forms/mdi_frame.h"

#include <QGridLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"

namespace {
MdiFrame*& currentFrame() {
  static MdiFrame* f = nullptr;
  return f;
}

int index(MdiFrame::Align a) { return static_cast<int>(a); }
}  // namespace

MdiFrame::MdiFrame() : Form(FrameTag{}) {
  auto* window = new QMainWindow;
  auto* central = new QWidget;
  central->setAutoFillBackground(true);
  auto* grid = new QGridLayout(central);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  for (int i = 0; i < 4; ++i) {
    m_areas[i] = new QWidget(central);
    m_areas[i]->setAutoFillBackground(true);
    m_areas[i]->hide();
  }
  m_mdiArea = new QMdiArea(central);
  m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid->addWidget(m_areas[index(Align::Top)], 0, 0, 1, 3);
  grid->addWidget(m_areas[index(Align::Left)], 1, 0);
  grid->addWidget(m_mdiArea, 1, 1);
  grid->addWidget(m_areas[index(Align::Right)], 1, 2);
  grid->addWidget(m_areas[index(Align::Bottom)], 2, 0, 1, 3);
  window->setCentralWidget(central);

  // The user activates MDI children by click or keyboard; the MDI area reports it.
  QObject::connect(m_mdiArea, &QMdiArea::subWindowActivated, m_mdiArea,
                   [](QMdiSubWindow* sub) {
                     if (!sub) return;  // the frame lost the focus: nothing changes hands
                     userActivated(FormRegistry::formOfWidget(sub));
                   });
  // A frame unloaded before this one was made may still wait for its destruction (a new start
  // in the same process): this one takes its place, or no window would attach to either.
  if (!currentFrame() || currentFrame()->m_dead) currentFrame() = this;
  adoptWindow(window, central);
}

MdiFrame::~MdiFrame() {
  if (currentFrame() == this) currentFrame() = nullptr;
}

MdiFrame* MdiFrame::current() {
  // An unloaded frame waits for destruction; new windows must not attach to it.
  MdiFrame* f = currentFrame();
  return f && !f->m_dead ? f : nullptr;
}

QMainWindow* MdiFrame::mainWindow() const { return qobject_cast<QMainWindow*>(window()); }

int MdiFrame::WindowState() const {
  if (!window()) return 0;
  const Qt::WindowStates s = window()->windowState();
  if (s & Qt::WindowMinimized) return 1;
  if (s & Qt::WindowMaximized) return 2;
  return 0;
}

void MdiFrame::setWindowState(int state) {
  if (!window()) return;
  Qt::WindowStates s = window()->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == 1) s |= Qt::WindowMinimized;
  if (state == 2) s |= Qt::WindowMaximized;
  window()->setWindowState(s);
}

QWidget* MdiFrame::alignedArea(Align align) const { return m_areas[index(align)]; }

void MdiFrame::setAlignedSize(Align align, int twips) {
  const int i = index(align);
  m_areaSizes[i] = std::max(0, twips);
  QWidget* area = m_areas[i];
  if (!area) return;
  if (align == Align::Top || align == Align::Bottom) {
    area->setFixedHeight(twipsToPixelsY(m_areaSizes[i]));
    area->setMinimumWidth(0);
  } else {
    area->setFixedWidth(twipsToPixelsX(m_areaSizes[i]));
  }
  area->setVisible(m_areaSizes[i] > 0);
}

int MdiFrame::alignedSize(Align align) const { return m_areaSizes[index(align)]; }

int MdiFrame::mdiAreaScreenLeft() const {
  return m_mdiArea ? pixelsToTwipsX(m_mdiArea->mapToGlobal(QPoint(0, 0)).x()) : Left();
}

int MdiFrame::mdiAreaScreenTop() const {
  return m_mdiArea ? pixelsToTwipsY(m_mdiArea->mapToGlobal(QPoint(0, 0)).y()) : Top();
}

int MdiFrame::clientScreenLeft() const {
  return window() ? pixelsToTwipsX(window()->mapToGlobal(QPoint(0, 0)).x()) : Left();
}

int MdiFrame::clientScreenTop() const {
  return window() ? pixelsToTwipsY(window()->mapToGlobal(QPoint(0, 0)).y()) : Top();
}
