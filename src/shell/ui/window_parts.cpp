#include "shell/ui/window_parts.h"

#include <QFontMetrics>
#include <QPointer>
#include <algorithm>

#include "platform/controls/caption_fit.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "shell/control_file.h"
#include "shell/start_values.h"

FontSpec boldFont(const char* face, double size) {
  FontSpec font = plainFont(face, size);
  font.Bold = true;
  return font;
}

FontSpec plainFont(const char* face, double size) {
  FontSpec font;
  font.Name = face;
  font.Size = size;
  return font;
}

std::unique_ptr<PushButton> newButton(QWidget* container, const std::string& name,
                                      const std::string& caption, int left, int top, int width,
                                      int height) {
  auto button = std::make_unique<PushButton>(container);
  button->Name = name;
  button->setCaption(caption);
  button->Move(left, top, width, height);
  return button;
}

FontSpec messageBarFont() {
  FontSpec font;  // the window font, "MS Sans Serif"
  font.Bold = true;
  return font;
}

BarLook blackPanelLook() { return {.font = std::nullopt, .flat = false, .blank = true}; }

std::unique_ptr<Panel3D> newBar(QWidget* container, const std::string& name, int left, int top,
                                int width, int height, const BarLook& look) {
  auto bar = std::make_unique<Panel3D>(container);
  bar->Name = name;
  bar->Move(left, top, width, height);
  if (look.font) {
    const bool ownDefault = look.font->Name == BarLook{}.font->Name &&
                            look.font->Size == BarLook{}.font->Size && look.font->Bold;
    // A window's message bar speaks in the window's own font: its refusals and warnings were
    // written to fit the bar in that narrower face, where Arial 9 bold cuts them.
    bar->setFont(name == "MessageBar" && ownDefault ? messageBarFont() : *look.font);
  }
  bar->setAlignment(look.alignment);
  if (look.flat) {
    bar->setBevelOuter(1);
    bar->setBorderWidth(0);
  }
  if (look.blank) clearMessageBar(*bar);
  return bar;
}

void clearMessageBar(Panel3D& bar) {
  bar.setCaption("");
  bar.setBackColor(0);
  bar.setForeColor(0xFFFFFF);
}

void showPathCaption(Panel3D& bar, const std::string& before, const std::string& path, const std::string& after) {
  const QFont font = makeFont(bar.Font());
  const QFontMetrics metrics(font);
  const int room = bar.captionRoom().width();
  const QString head = QString::fromStdString(before), tail = QString::fromStdString(after);
  const QString whole = QString::fromStdString(path);
  QString shown = whole;
  // Measured as the bar paints it: a line's bounds can be a pixel wider than its advance, and a
  // path that fits by its advance alone is then cut at the right a second time.
  const auto width = [&](const QString& line) { return captionSize(font, QRect(0, 0, room, 1), 0, line).width(); };
  // The parts are measured together (a pair of letters may sit closer than each alone); each
  // try takes a few more pixels from the path until the whole line fits.
  for (int pathRoom = room - metrics.horizontalAdvance(head + tail); width(head + shown + tail) > room && pathRoom > 0;
       pathRoom -= 2)
    shown = metrics.elidedText(whole, Qt::ElideMiddle, pathRoom);
  bar.setCaption((head + shown + tail).toStdString());
  bar.setToolTipText(shown == whole ? std::string() : before + path + after);
}

void showNamesCaption(Panel3D& bar, const std::vector<CaptionPiece>& pieces) {
  const QFont font = makeFont(bar.Font());
  const QFontMetrics metrics(font);
  const int room = bar.captionRoom().width();
  const auto width = [&](const QString& line) { return captionSize(font, QRect(0, 0, room, 1), 0, line).width(); };
  std::vector<QString> shown;
  std::vector<int> rooms;  // of each name, in pixels; -1 whole
  for (const CaptionPiece& p : pieces) shown.push_back(QString::fromStdString(p.text)), rooms.push_back(-1);
  const auto joined = [&] {
    QString line;
    for (const QString& s : shown) line += s;
    return line;
  };
  const int shortest = metrics.horizontalAdvance(QStringLiteral("ab…yz"));
  bool cut = false;
  while (width(joined()) > room) {
    // The widest name still longer than a few letters gives two pixels.
    size_t widest = pieces.size();
    int widestWidth = shortest;
    for (size_t k = 0; k < pieces.size(); ++k)
      if (const int w = metrics.horizontalAdvance(shown[k]); pieces[k].name && w > widestWidth) widest = k, widestWidth = w;
    if (widest == pieces.size()) break;
    rooms[widest] = (rooms[widest] < 0 ? widestWidth : rooms[widest]) - 2;
    shown[widest] = metrics.elidedText(QString::fromStdString(pieces[widest].text), Qt::ElideMiddle, rooms[widest]);
    cut = true;
  }
  bar.setCaption(joined().toStdString());
  std::string whole;
  for (const CaptionPiece& p : pieces) whole += p.text;
  bar.setToolTipText(cut ? whole : std::string());
}

void showWarning(Panel3D& bar, const std::string& text) {
  bar.setBackColor(gWarningBackColour);
  bar.setForeColor(gWarningForeColour);
  bar.setCaption(text);
}

namespace {
// The bars that were given a notice, each with the notice: one that still reads so is what its
// window says. A bar whose widget went (its window was unloaded) is dropped at the next notice.
struct NoticeGiven {
  QPointer<QWidget> face;
  Panel3D* bar = nullptr;
  std::string text;
};
std::vector<NoticeGiven> gNoticesGiven;

Form* loadedWindowHolding(const QWidget* face) {
  for (Form* f : FormRegistry::loaded())
    if (f->Number() >= 0 && f->isLoaded() && f->client() && f->client()->isAncestorOf(face)) return f;
  return nullptr;
}

// The panel of `window` named `name` (`index` in a control array), none where it has no such one.
Panel3D* barOf(const Form& window, const std::string& name, int index) {
  for (QWidget* w : window.client()->findChildren<QWidget*>())
    if (Panel3D* bar = panel3DOfWidget(w); bar && bar->Name == name && bar->Index == index) return bar;
  return nullptr;
}
}  // namespace

void showNotice(Panel3D& bar, const std::string& text) {
  bar.setBackColor(gNoticeBackColour);
  bar.setForeColor(gNoticeForeColour);
  bar.setCaption(text);
  std::erase_if(gNoticesGiven, [&](const NoticeGiven& n) { return !n.face || n.bar == &bar; });
  gNoticesGiven.push_back({bar.widget(), &bar, text});
}

std::vector<ShownNotice> noticesShown() {
  std::vector<ShownNotice> shown;
  for (const NoticeGiven& n : gNoticesGiven) {
    if (!n.face || n.bar->Caption() != n.text || n.text.empty()) continue;
    const Form* window = loadedWindowHolding(n.face);
    if (!window || n.bar->Name.empty()) continue;
    shown.push_back({window->Number(), n.bar->Name, n.bar->Index, n.text, n.bar->BackColor(), n.bar->ForeColor()});
  }
  return shown;
}

void showNoticesAgain(const std::vector<ShownNotice>& notices) {
  for (const ShownNotice& n : notices) {
    Form* window = FormRegistry::find(n.window);
    if (!window || !window->isLoaded()) continue;
    Panel3D* bar = barOf(*window, n.bar, n.index);
    if (!bar) continue;
    showNotice(*bar, n.text);
    bar->setBackColor(n.backColour);
    bar->setForeColor(n.foreColour);
  }
}

SizeMargins sizeMargins(const Form& window, int bandWidth, int bandHeight) {
  return {.width = window.Width() - window.ScaleWidth() + bandWidth,
          .height = window.Height() - window.ScaleHeight() + bandHeight};
}

bool freeSize(const Form& window, const SizeMargins& margins, int& width, int& height) {
  width = window.Width() - margins.width;
  height = window.Height() - margins.height;
  return width > 0 && height > 0;
}

bool freeSize(const Form& window, int bandWidth, int bandHeight, int& width, int& height) {
  return freeSize(window, sizeMargins(window, bandWidth, bandHeight), width, height);
}

bool formsOverlap(const Form& a, const Form& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
         b.Top() < a.Top() + a.Height();
}

void placeFromSlot(Form& window, int slot, bool withSize) {
  const float left = gControl.WindowLeft(slot);
  const float top = gControl.WindowTop(slot);
  const float width = gControl.WindowWidth(slot);
  const float height = gControl.WindowHeight(slot);
  if (left == 0 && top == 0 && width == 0 && height == 0) return;
  const bool sized = withSize && width > 0 && height > 0;
  window.Move(int(left), int(top), sized ? int(width) : -1, sized ? int(height) : -1);
}

void storeToSlot(const Form& window, int slot, bool withSize, bool write) {
  gControl.WindowLeft(slot) = float(window.Left());
  gControl.WindowTop(slot) = float(window.Top());
  if (withSize) {
    gControl.WindowWidth(slot) = float(window.Width());
    gControl.WindowHeight(slot) = float(window.Height());
  }
  if (write) writeControlRecord();
}
