#include "import/ui/import_window_parts.h"

#include <QFontMetrics>
#include <QWidget>
#include <QString>
#include <algorithm>

#include "platform/controls/caption_fit.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "import/text_sample.h"
#include "import/variable_types.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "shell/locator.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"

FontSpec arialFont(bool bold, double size) {
  return bold ? boldFont("Arial", size) : plainFont("Arial", size);
}

std::unique_ptr<Panel3D> makeBar(QWidget* container, const char* name, int left, int top,
                                 int width, int height) {
  return newBar(container, name, left, top, width, height, {.blank = true});
}

std::unique_ptr<PushButton> makeButton(QWidget* container, const char* name,
                                       const std::string& caption, int left, int top, int width,
                                       int height) {
  return newButton(container, name, caption, left, top, width, height);
}



#include "platform/forms/form.h"
#include "shell/control_file.h"

void storeControlPath(std::string& field, const std::string& text) {
  field = controlPathField(text);
}





void fillVariableList(ListGrid& list) {
  list.Clear();
  list.setColumns(3);
  for (int16_t i = 1; i <= gVariableCount; ++i)
    list.AddItem(vbFormat(i, "##0") + "\t" + gVariableNames(i) + "\t" + dataTypeName(gVariableTypes(i)));
  list.setColHeaderText(0, "");
  list.setColHeaderText(1, "Name");
  list.setColHeaderText(2, "Data Type");
  list.setColumnHeaders(true);
  list.FitColumns(0);
  // A header field makes a name of up to 156 characters: only such a name is cut.
  list.setNameColumns({1});
}

namespace {
// The first `count` parts, each name cut to `nameRoom` pixels (none: whole), and how many are
// left out. A name no wider than `keptWhole` pixels, or than its room, stays whole: the value a
// note is about ("?", "20190125") says nothing cut to a few letters. (The font's elision is not
// asked about a name that fits: it may cut one whose room is its own width.)
QString shownParts(const std::vector<MessagePart>& parts, size_t count, int nameRoom, const QFontMetrics& metrics,
                   int keptWhole = 0) {
  QString text;
  for (size_t k = 0; k < count; ++k) {
    const QString whole = QString::fromStdString(parts[k].name);
    const int width = metrics.horizontalAdvance(whole);
    QString name = nameRoom < 0 || width <= std::max(nameRoom, keptWhole)
                       ? whole
                       : metrics.elidedText(whole, Qt::ElideRight, nameRoom);
    // A name in quotes cut at its end keeps its closing quote: ""Income of the …"".
    if (name != whole && whole.endsWith('"')) name += '"';
    text += (k == 0 ? QString() : QString(";")) + QString::fromStdString(parts[k].before) + name +
            QString::fromStdString(parts[k].after);
  }
  if (const size_t left = parts.size() - count; left > 0)
    text += QString::fromStdString(" (+" + vbFormat(int32_t(left), "##,##0") + " more)");
  return text;
}
}  // namespace

void showFittedWarning(Panel3D& bar, const std::vector<MessagePart>& parts, const std::string& tip) {
  const std::string whole = joinedMessage(parts);
  // Measured in the font the bar paints with, as it paints: wrapped where it is more than one
  // line high.
  const QFont font = bar.widget() ? bar.widget()->font() : makeFont(bar.Font());
  const QFontMetrics metrics(font);
  const QRect room = bar.captionRoom();
  const bool oneLine = room.height() < 2 * metrics.lineSpacing();
  const auto fits = [&](const QString& text) {
    const QSize needed = captionSize(font, room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height() + (oneLine ? metrics.descent() : 0);
  };
  int widest = 0;
  for (const MessagePart& part : parts) widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(part.name)));
  // A name is cut no shorter than a few letters while parts can give way; the first part alone
  // cuts it as far as it must.
  const int shortest = metrics.horizontalAdvance(QStringLiteral("\"Abcdefg…\""));
  QString shown = QString::fromStdString(whole);
  bool found = parts.empty() || fits(shown);
  // Fewer parts, each time with the names as long as fits (searched by halves: a name cut
  // shorter never makes the text wider).
  // The last part left keeps a name of a word or two whole (a column's name, the value a message
  // is about: "20190125"), its words after the name giving way instead, cut with "…": a name cut to
  // a few letters says nothing, and the tip holds the whole text. Only a longer name is cut.
  const int wholeName = metrics.horizontalAdvance(QStringLiteral("\"Abcdefghijklmnopq\""));
  if (!found && !parts.empty()) {
    const MessagePart& first = parts.front();
    const QString name = QString::fromStdString(first.name);
    const QString after = QString::fromStdString(first.after);
    const QString head = QString::fromStdString(first.before) + name;
    const QString more = parts.size() > 1 ? QString::fromStdString(" (+" + vbFormat(int32_t(parts.size() - 1), "##,##0") + " more)")
                                          : QString();
    if (!name.isEmpty() && !after.isEmpty() && metrics.horizontalAdvance(name) <= wholeName &&
        !fits(shownParts(parts, 1, -1, metrics)) && fits(head + QStringLiteral("…") + more)) {
      // The most of the words after it that fits, searched by halves.
      const auto cutAt = [&](qsizetype n) {
        QString words = after.left(n);
        while (words.endsWith(' ')) words.chop(1);
        return head + words + QStringLiteral("…") + more;
      };
      qsizetype low = 0, high = after.size();
      while (high - low > 1) {
        const qsizetype middle = (low + high) / 2;
        (fits(cutAt(middle)) ? low : high) = middle;
      }
      shown = fits(cutAt(high)) ? cutAt(high) : cutAt(low);
      found = true;
    }
  }
  for (size_t count = parts.size(); !found && count >= 1; --count) {
    const int shortestHere = count == 1 ? 0 : shortest;
    // While parts can give way, a name of a word or two stays whole; the first part alone cuts
    // it as far as it must.
    const int keptWhole = count == 1 ? 0 : wholeName;
    const auto shownAt = [&](int room) { return shownParts(parts, count, room, metrics, keptWhole); };
    if (!fits(shownAt(std::min(shortestHere, widest)))) {
      if (count > 1) continue;
      shown = shownAt(0);  // a one-part message too wide even so
      break;
    }
    int low = std::min(shortestHere, widest), high = widest;  // `low` fits
    while (high - low > 1) {
      const int middle = (low + high) / 2;
      (fits(shownAt(middle)) ? low : high) = middle;
    }
    shown = fits(shownAt(high)) ? shownAt(high) : shownAt(low);
    found = true;
  }
  showWarning(bar, shown.toStdString());
  const std::string trimmed = whole.starts_with(' ') ? whole.substr(1) : whole;
  bar.setToolTipText(shown.toStdString() == whole ? tip : trimmed + (tip.empty() ? "" : "\n" + tip));
}

void showFileRefusal(Panel3D& bar, const std::string& message, const std::string& path) {
  showWarning(bar, message);
  bar.setToolTipText("");
  if (const std::string reason = withoutTextFileNamed(message, path); reason != message)
    showPathCaption(bar, reason + ": \"", path, "\"");
}
