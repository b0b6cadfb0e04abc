/*
 * Shows rows of tab-separated text as a scrolling, selectable list painted by hand. Rows lie end
 * to end in one string or are made on demand by a callback, and readers of either kind go through
 * rowText(). Changes to rows or columns mark a sync as pending; it runs once from the event loop,
 * or at the next paint, and brings the scroll bars and the top row into line. Widths are kept in
 * twips and turned into pixel edges that painting, scrolling and hit testing share. Mouse and keys
 * change the selection through the list object, which then fires its click event.
 */
#include "platform/listgrid/list_grid.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/colour.h"
#include "platform/core/events.h"
#include "platform/core/screen.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace {
constexpr int32_t kInvalidPropertyValue = 380;
constexpr int32_t kInvalidArrayIndex = 381;
constexpr int kDefaultColWidth = 1440;   // twips
constexpr int kTextPaddingPx = 3;        // left of a cell's text
constexpr int kLeastLabelTwips = 600;    // what a label column without a header keeps
const QColor kGridLine(224, 224, 224);
const QColor kHeaderFace(240, 240, 240);
const QColor kHeaderLine(160, 160, 160);
const QColor kHighlight(0, 120, 215);
const QColor kHighlightText(255, 255, 255);

// The bits add up: Shift with Alt gives 1 + 4 = 5.
int modifiersToShift(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
         ((m & Qt::AltModifier) ? 4 : 0);
}

int buttonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}
}  // namespace

// The painted list: rows of equal height below an optional header, a vertical scroll bar that
// counts rows and a horizontal one that counts pixels.
class ListGridView : public QAbstractScrollArea {
public:
  explicit ListGridView(ListGrid* owner, QWidget* parent) : QAbstractScrollArea(parent), m_owner(owner) {
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // paintEvent() fills the whole viewport itself, so Qt need not clear it first.
    viewport()->setAutoFillBackground(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
      // While syncScrollBars() runs, m_top is the master and the bar follows. Without this test,
      // setting m_top to 3 with the bar at 10 and a new maximum of 5 would make the bar report 5
      // and overwrite the 3.
      if (m_syncing) return;
      m_owner->m_top = v;
      viewport()->update();
    });
    // The horizontal offset lives in the bar alone and is read from it when painting, so a repaint
    // is enough.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int) { viewport()->update(); });
  }

  ListGrid* owner() const { return m_owner; }

  void syncScrollBars() {
    m_syncing = true;
    const ListGrid& g = *m_owner;
    const std::vector<int> edges = g.columnEdges();
    const int contentWidth = edges.back();
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, contentWidth - viewport()->width()));
    h->setPageStep(std::max(1, viewport()->width()));
    h->setSingleStep(20);
    const int visible = std::max(1, g.VisibleRows());
    QScrollBar* v = verticalScrollBar();
    // The range ends where the last row reaches the bottom: 100 rows with 20 visible give a
    // maximum top row of 80.
    v->setRange(0, std::max(0, g.ListCount() - visible));
    v->setPageStep(visible);
    v->setSingleStep(1);
    // The top row may lie past the new end, for example after a resize; it is pulled back before
    // the bar takes it over.
    m_owner->m_top = std::clamp(m_owner->m_top, 0, v->maximum());
    v->setValue(m_owner->m_top);
    m_syncing = false;
  }

protected:
  void resizeEvent(QResizeEvent* e) override {
    QAbstractScrollArea::resizeEvent(e);
    syncScrollBars();
  }

  void paintEvent(QPaintEvent*) override {
    // Applies pending changes first, so that the top row and the scroll bars fit the rows about to
    // be read.
    m_owner->sync();
    const ListGrid& g = *m_owner;
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    p.fillRect(area, toQColor(g.m_backColour));
    const std::vector<int> edges = g.columnEdges();
    const int cols = g.displayColumns();
    const int dx = -horizontalScrollBar()->value();
    const int rowPx = g.rowHeightPixels();
    const int headerPx = g.headerHeightPixels();
    const QColor fore = isEnabled() ? toQColor(g.m_foreColour) : QColor(128, 128, 128);

    // Rows.
    p.setFont(g.m_qfont);
    const int first = g.m_top;
    // The extra row is the one cut off at the bottom edge. With a height of 205, a header of 20
    // and rows of 20, 185 / 20 gives 9 whole rows, and the tenth is drawn in part.
    const int last = std::min(g.ListCount(), first + (area.height() - headerPx) / std::max(1, rowPx) + 1);
    // Holds the text of a row made by the callback. The views taken below point into it, so it
    // must live as long as the row is being drawn.
    std::string made;
    for (int r = first; r < last; ++r) {
      const std::string_view text = g.rowText(r, made);
      const int y = headerPx + (r - first) * rowPx;
      const QRect rowRect(area.left(), y, area.width(), rowPx);
      const bool sel = g.m_selected[static_cast<std::size_t>(r)] != 0;
      if (sel) {
        // The highlight ends with the last column, not at the edge of the list. It wins over the
        // row's own colour, which is looked at only for unselected rows.
        p.fillRect(QRect(dx, y, edges.back(), rowPx), kHighlight);
      } else if (!g.m_rowBack.empty() && g.m_rowBack[static_cast<std::size_t>(r)] != ListGrid::kNoColour) {
        p.fillRect(QRect(dx, y, edges.back(), rowPx), toQColor(g.m_rowBack[static_cast<std::size_t>(r)]));
      }
      for (int c = 0; c < cols; ++c) {
        const ListGrid::CellRange cr = ListGrid::cell(text, c);
        // Covers both an empty cell and a row with fewer cells than the list has columns.
        if (cr.length == 0) continue;
        const QRect cellRect(edges[c] + dx, y, edges[c + 1] - edges[c], rowPx);
        if (!cellRect.intersects(rowRect)) continue;
        QColor colour = fore;
        // A cell's colour goes before its column's, and that before the list's. A disabled list
        // ignores all of them, and the highlight's text colour too, and stays grey.
        if (sel && isEnabled()) {
          colour = kHighlightText;
        } else if (isEnabled()) {
          const int32_t cf = g.CellForeColor(r, c);
          const int32_t colf = g.ColForeColor(c);
          if (cf != ListGrid::kNoColour) colour = toQColor(cf);
          else if (colf != ListGrid::kNoColour) colour = toQColor(colf);
        }
        p.setPen(colour);
        p.save();
        // Keeps a long text out of the next column; the restore() below lifts the clip again.
        p.setClipRect(cellRect);
        const std::string_view cellText = text.substr(cr.begin, cr.length);
        QString shown = QString::fromUtf8(cellText.data(), static_cast<qsizetype>(cellText.size()));
        // A label that gives way says that it goes on; its tip holds the whole text.
        if (g.cellCut(cellText, c, edges))
          shown = QFontMetrics(g.m_qfont).elidedText(shown, Qt::ElideRight, cellRect.width() - kTextPaddingPx);
        p.drawText(cellRect.adjusted(kTextPaddingPx, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
        p.restore();
      }
      p.setPen(kGridLine);
      p.drawLine(dx, y + rowPx - 1, dx + edges.back() - 1, y + rowPx - 1);
    }
    // In a multi-selection list the current row is not always selected: a dotted frame shows
    // where Space acts.
    if (g.m_multi && hasFocus() && g.m_listIndex >= first && g.m_listIndex < last) {
      const int y = headerPx + (g.m_listIndex - first) * rowPx;
      QPen caret(g.m_selected[static_cast<std::size_t>(g.m_listIndex)] ? kHighlightText : fore);
      caret.setStyle(Qt::DotLine);
      p.setPen(caret);
      // drawRect() covers one pixel more than the width and height it is given, so these sizes end
      // the frame at the last column and just above the row's grid line.
      p.drawRect(QRect(dx, y, edges.back() - 1, rowPx - 2));
    }
    // Column lines over the rows.
    p.setPen(kGridLine);
    const int rowsBottom = headerPx + (last - first) * rowPx;
    for (int c = 1; c <= cols; ++c)
      p.drawLine(edges[c] + dx - 1, headerPx, edges[c] + dx - 1, rowsBottom - 1);

    // Header row.
    if (headerPx > 0) {
      p.fillRect(QRect(area.left(), 0, area.width(), headerPx), kHeaderFace);
      p.setFont(g.m_qfontBold);
      for (int c = 0; c < cols; ++c) {
        const QRect cellRect(edges[c] + dx, 0, edges[c + 1] - edges[c], headerPx);
        p.setPen(kHeaderLine);
        p.drawLine(cellRect.right(), 0, cellRect.right(), headerPx - 1);
        // There may be fewer header texts than columns; the separator is still drawn for the
        // others.
        if (static_cast<std::size_t>(c) >= g.m_headerTexts.size()) continue;
        p.setPen(fore);
        p.save();
        p.setClipRect(cellRect);
        p.drawText(cellRect.adjusted(kTextPaddingPx, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(g.m_headerTexts[static_cast<std::size_t>(c)]));
        p.restore();
      }
      p.setPen(kHeaderLine);
      p.drawLine(area.left(), headerPx - 1, area.right(), headerPx - 1);
    }
  }

  // Gives -1 for the header and for the space below the last row. With a header of 20, rows of 18
  // and top row 5, y = 60 gives 5 + 40 / 18 = row 7.
  int rowAtPixel(int y) const {
    const int headerPx = m_owner->headerHeightPixels();
    if (y < headerPx) return -1;
    const int row = m_owner->m_top + (y - headerPx) / std::max(1, m_owner->rowHeightPixels());
    return row < m_owner->ListCount() ? row : -1;
  }

  bool viewportEvent(QEvent* e) override {
    if (e->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(e);
    auto* help = static_cast<QHelpEvent*>(e);
    const std::string text = m_owner->CutTextAt(static_cast<float>(help->pos().x() * Screen::TwipsPerPixelX()),
                                                static_cast<float>(help->pos().y() * Screen::TwipsPerPixelY()));
    if (text.empty()) {
      // Takes away a tip still showing from another cell.
      QToolTip::hideText();
      e->ignore();
    } else {
      QToolTip::showText(help->globalPos(), QString::fromStdString(text), viewport());
    }
    return true;
  }

  void focusInEvent(QFocusEvent* e) override {
    QAbstractScrollArea::focusInEvent(e);
    // The dotted frame of the current row depends on the focus, so gaining or losing it needs a
    // repaint.
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
  }

  void mousePressEvent(QMouseEvent* e) override {
    const QPoint pos = e->position().toPoint();
    // Found before MouseDown fires, since a handler may scroll or refill the list. The event goes
    // out even when no row was hit.
    const int row = rowAtPixel(pos.y());
    const Qt::KeyboardModifiers mods = e->modifiers();
    ListGrid* owner = m_owner;
    fireEvent(owner->MouseDown, buttonCode(e->button()), modifiersToShift(mods),
              static_cast<float>(pos.x() * Screen::TwipsPerPixelX()),
              static_cast<float>(pos.y() * Screen::TwipsPerPixelY()));
    // The row count and the lock are read after the handler ran: it may have shortened the list or
    // locked it, and then the click selects nothing.
    if (e->button() == Qt::LeftButton && row >= 0 && row < owner->ListCount() && !owner->m_locked)
      owner->userSelect(row, mods);
  }

  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // Qt sends this event in place of the second press. It is not passed on to mousePressEvent(),
    // so a double click in a multi-selection list toggles its row once, not twice.
    if (e->button() == Qt::LeftButton && rowAtPixel(e->position().toPoint().y()) >= 0)
      fireEvent(m_owner->DblClick);
  }

  void keyPressEvent(QKeyEvent* e) override {
    ListGrid& g = *m_owner;
    const int count = g.ListCount();
    if (count == 0 || g.m_locked) {
      QAbstractScrollArea::keyPressEvent(e);
      return;
    }
    // One row less than a page, so that a row from the old page stays in sight.
    const int page = std::max(1, g.VisibleRows() - 1);
    const int current = g.m_listIndex;
    // -2 means that the key moves nothing. -1 cannot serve for that: Up on row 0 yields it, and
    // the clamp below turns it into 0.
    int target = -2;
    switch (e->key()) {
      case Qt::Key_Up: target = current < 0 ? 0 : current - 1; break;
      case Qt::Key_Down: target = current + 1; break;
      case Qt::Key_PageUp: target = current - page; break;
      case Qt::Key_PageDown: target = current < 0 ? page : current + page; break;
      case Qt::Key_Home: target = 0; break;
      case Qt::Key_End: target = count - 1; break;
      case Qt::Key_Space:
        // Without modifiers userSelect() toggles the row. In a single-selection list Space falls
        // through to the base class.
        if (g.m_multi && current >= 0) {
          g.userSelect(current, Qt::NoModifier);
          return;
        }
        break;
      default: break;
    }
    if (target == -2) {
      QAbstractScrollArea::keyPressEvent(e);
      return;
    }
    target = std::clamp(target, 0, count - 1);
    // Scrolls no further than needed. With top row 0 and 10 rows visible, target 12 gives 12 - 10
    // + 1 = 3, and rows 3 to 12 show.
    if (target < g.m_top) g.setTopIndex(target);
    else if (target >= g.m_top + std::max(1, g.VisibleRows())) g.setTopIndex(target - std::max(1, g.VisibleRows()) + 1);
    if (g.m_multi) {
      // The keys move the current row only; Space then selects or deselects it.
      g.m_listIndex = target;
      g.m_anchor = target;
      g.repaint();
      return;
    }
    // userSelect() fires Click even if the row did not change, as with Up on the first row.
    g.userSelect(target, Qt::NoModifier);
  }

private:
  ListGrid* m_owner;
  bool m_syncing = false;
};

// The view is created before the members of this class exist; its constructor stores the pointer
// and reads nothing through it.
ListGrid::ListGrid(QWidget* container) : Control(new ListGridView(this, container)) {
  m_view = static_cast<ListGridView*>(widget());
  // A width of -1 means that none was set; ColWidth() then works one out.
  m_colWidths.assign(1, -1);
  // Must come after m_view is set, as it also gives the view its font.
  rebuildFontCache();
}

ListGrid::~ListGrid() {
  // The view calls back into this object; it must not outlive the rows it paints.
  delete widget();
}

QAbstractScrollArea* ListGrid::view() const { return m_view; }

// Null for a widget of another kind, and for a null pointer.
ListGrid* ListGrid::ofView(const QWidget* widget) {
  const auto* view = dynamic_cast<const ListGridView*>(widget);
  return view ? view->owner() : nullptr;
}

// --- rows ---

void ListGrid::AddItem(const std::string& text) {
  assert(!m_rowText && "AddItem on a list whose rows are made: Clear it first");
  // Row r lies between m_offsets[r] and m_offsets[r + 1], so there is one offset more than there
  // are rows. "ab" and "cde" are stored as "abcde" with the offsets 0, 2 and 5.
  m_text += text;
  m_offsets.push_back(m_text.size());
  ++m_count;
  m_selected.push_back(0);
  // The row colours are either absent altogether or one per row; setRowBackColor() creates them
  // when first needed.
  if (!m_rowBack.empty()) m_rowBack.push_back(kNoColour);
  schedule();
}

// Takes a callback in place of stored text. Its results are not kept: the callback runs again for
// each read of a row, including every paint and every pass over the rows, so it should be quick
// and give the same text each time. A negative count makes an empty list.
void ListGrid::setRows(int count, RowText text) {
  Clear();
  m_count = std::max(0, count);
  m_rowText = std::move(text);
  m_selected.assign(static_cast<std::size_t>(m_count), 0);
  schedule();
}

// Drops the rows and all that is tied to them: selection, current row, row and cell colours, and
// the callback. Columns, widths, header texts and column colours stay. No Click is fired.
void ListGrid::Clear() {
  m_text.clear();
  m_text.shrink_to_fit();
  m_offsets.assign(1, 0);
  m_offsets.shrink_to_fit();
  m_count = 0;
  m_rowText = nullptr;
  m_selected.clear();
  m_selected.shrink_to_fit();
  m_rowBack.clear();
  m_rowBack.shrink_to_fit();
  m_cellFore.clear();
  m_listIndex = -1;
  m_anchor = -1;
  m_selCount = 0;
  m_top = 0;
  schedule();
}

// The view returned points into made when a callback makes the rows, and into m_text otherwise.
// Using the same string for another row, or changing the rows, ends it. The row number is not
// checked here.
std::string_view ListGrid::rowText(int row, std::string& made) const {
  if (m_rowText) {
    made = m_rowText(row);
    return made;
  }
  const auto r = static_cast<std::size_t>(row);
  return std::string_view(m_text).substr(m_offsets[r], m_offsets[r + 1] - m_offsets[r]);
}

std::string ListGrid::List(int row) const {
  if (!validRow(row)) return {};
  std::string made;
  return std::string(rowText(row, made));
}

// Finds a cell as an offset and a length within the row, without copying. In "a\tbc" column 1 is
// {2, 2}; column 2 does not exist and gives an empty range.
ListGrid::CellRange ListGrid::cell(std::string_view row, int col) {
  std::size_t begin = 0;
  for (int c = 0; c < col; ++c) {
    const std::size_t tab = row.find('\t', begin);
    if (tab == std::string_view::npos) return {};
    begin = tab + 1;
  }
  std::size_t stop = row.find('\t', begin);
  if (stop == std::string_view::npos) stop = row.size();
  return {begin, stop - begin};
}

// Returns a copy, because a row made by the callback lives only in the local string.
std::string ListGrid::CellText(int row, int col) const {
  if (!validRow(row) || col < 0) return {};
  std::string made;
  const std::string_view text = rowText(row, made);
  const CellRange cr = cell(text, col);
  return std::string(text.substr(cr.begin, cr.length));
}

// --- columns ---

void ListGrid::setColumns(int count) {
  m_columns = std::max(0, count);
  // Columns that remain keep their widths; new ones start without one.
  m_colWidths.resize(static_cast<std::size_t>(displayColumns()), -1);
  schedule();
}

int ListGrid::ColWidth(int col) const {
  if (col < 0 || col >= static_cast<int>(m_colWidths.size())) return 0;
  const int w = m_colWidths[static_cast<std::size_t>(col)];
  if (w >= 0) return w;
  // A single column without a width fills the list; others get an inch.
  if (displayColumns() == 1) return pixelsToTwipsX(autoColumnPixels());
  return kDefaultColWidth;
}

// Negative widths become 0, a hidden column, so this cannot take a width back to unset;
// clearColWidths() does that.
void ListGrid::setColWidth(int col, int twips) {
  if (col < 0 || col >= displayColumns()) raiseError(kInvalidPropertyValue, "Invalid property value", "ListGrid.ColWidth");
  m_colWidths[static_cast<std::size_t>(col)] = std::max(0, twips);
  schedule();
}

void ListGrid::clearColWidths() {
  std::fill(m_colWidths.begin(), m_colWidths.end(), -1);
  schedule();
}

void ListGrid::setColumnHeaders(bool on) {
  m_headers = on;
  schedule();
}

std::string ListGrid::ColHeaderText(int col) const {
  if (col < 0 || col >= static_cast<int>(m_headerTexts.size())) return {};
  return m_headerTexts[static_cast<std::size_t>(col)];
}

void ListGrid::setColHeaderText(int col, const std::string& text) {
  if (col < 0) return;
  // Texts may be given for columns that are not displayed yet.
  if (col >= static_cast<int>(m_headerTexts.size())) m_headerTexts.resize(static_cast<std::size_t>(col) + 1);
  m_headerTexts[static_cast<std::size_t>(col)] = text;
  // A text switches the header row on, but an empty one does not switch it off.
  if (!text.empty()) m_headers = true;
  schedule();
}

int ListGrid::RowHeight() const {
  if (m_rowHeight >= 0) return m_rowHeight;
  return pixelsToTwipsY(QFontMetrics(m_qfont).height() + 2);
}

void ListGrid::setRowHeight(int twips) {
  // Because of the lower limit, a height once set cannot be made automatic again through this
  // call.
  m_rowHeight = std::max(15, twips);
  schedule();
}

// Never less than 1, since other methods divide by it.
int ListGrid::rowHeightPixels() const { return std::max(1, twipsToPixelsY(RowHeight())); }

// Returns the edges that the set widths give, before any label yields; it changes nothing. The
// twips are summed first and converted afterwards, so rounding does not pile up: at 15 twips a
// pixel, three columns of 100 twips end at exactly 20 pixels, though one alone is 6.67 wide.
std::vector<int> ListGrid::setColumnEdges() const {
  std::vector<int> edges(static_cast<std::size_t>(displayColumns()) + 1, 0);
  int twips = 0;
  for (int c = 0; c < displayColumns(); ++c) {
    twips += ColWidth(c);
    edges[static_cast<std::size_t>(c) + 1] = twipsToPixelsX(twips);
  }
  return edges;
}

std::vector<int> ListGrid::columnEdges() const {
  std::vector<int> edges = setColumnEdges();
  // The kept column must exist and have a column to its left that can yield; yieldedEdges() uses
  // m_keep as an index unchecked.
  if (m_yielding.empty() || m_keep < 1 || m_keep >= displayColumns()) return edges;
  // The room is the list's inner width less the vertical scroll bar when the rows need it; the
  // rows that fit depend on the horizontal bar, which columns right of the kept one can still
  // call for.
  const QRect inner = m_view->contentsRect();
  const int bar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
  // Worked out here and not taken from VisibleRows(), which itself calls columnEdges() and would
  // recurse without end.
  const auto rowsIn = [&](int height) {
    return std::max(0, (height - headerHeightPixels()) / rowHeightPixels());
  };
  bool vertical = ListCount() > rowsIn(inner.height());
  // The second pass sees the bars found by the first: a horizontal bar may hide a row and so call
  // for the vertical one, which narrows the room again.
  for (int pass = 0; pass < 2; ++pass) {
    const int room = inner.width() - (vertical ? bar : 0);
    const bool horizontal = yieldedEdges(edges, room).back() > room;
    vertical = ListCount() > rowsIn(inner.height() - (horizontal ? bar : 0));
  }
  return yieldedEdges(std::move(edges), inner.width() - (vertical ? bar : 0));
}

// Narrows labels until the kept column ends within the room; columns to its right do not count.
// With widths 200, 120 and 80, keep = 2 and room 300, the excess is 100: the first label gives 80
// and is level with the second, then both give 10 and end at 110.
std::vector<int> ListGrid::yieldedEdges(std::vector<int> edges, int room) const {
  int excess = edges[static_cast<std::size_t>(m_keep) + 1] - room;
  if (excess <= 0) return edges;
  const int cols = displayColumns();
  std::vector<int> widths(static_cast<std::size_t>(cols));
  for (int c = 0; c < cols; ++c)
    widths[static_cast<std::size_t>(c)] = edges[static_cast<std::size_t>(c) + 1] - edges[static_cast<std::size_t>(c)];
  // A label keeps room for its header, or a few letters where it has none.
  std::vector<std::pair<int, int>> labels;  // column, least width in pixels
  for (const int c : m_yielding) {
    if (c < 0 || c >= m_keep) continue;
    const std::string header = m_headers ? ColHeaderText(c) : std::string();
    const int least = twipsToPixelsX(header.empty() ? kLeastLabelTwips : TextWidth(header, true) + 120);
    // A label already narrower than its least width keeps the width it has; it is never widened.
    labels.emplace_back(c, std::min(widths[static_cast<std::size_t>(c)], least));
  }
  // The widest label gives a pixel at a time: labels of different lengths end up alike, and a
  // short one is cut only when the long ones are down to its width.
  while (excess > 0) {
    int widest = -1;
    for (const auto& [c, least] : labels) {
      const int w = widths[static_cast<std::size_t>(c)];
      // The strict comparison makes the label listed first give way on a tie.
      if (w > least && (widest < 0 || w > widths[static_cast<std::size_t>(widest)])) widest = c;
    }
    // Every label is at its least width. What excess remains is left to the horizontal scroll bar.
    if (widest < 0) break;
    --widths[static_cast<std::size_t>(widest)];
    --excess;
  }
  // Rebuilt from the left, so the columns after a narrowed label move up with it.
  for (int c = 0; c < cols; ++c)
    edges[static_cast<std::size_t>(c) + 1] = edges[static_cast<std::size_t>(c)] + widths[static_cast<std::size_t>(c)];
  return edges;
}

void ListGrid::setYieldingColumns(std::vector<int> labels, int keep) {
  m_yielding = std::move(labels);
  m_keep = m_yielding.empty() ? -1 : keep;
  // The names are measured here and now, so rows, widths and headers must be in place before this
  // call. Rows added later are not considered, and setting or fitting widths afterwards replaces
  // the bounded ones.
  boundNameColumns();
  schedule();
}

// Narrows each yielding column that holds an overlong name to what its names need when cut at the
// bound. Columns without a set width are passed over.
void ListGrid::boundNameColumns() {
  for (const int c : m_yielding) {
    if (c < 0 || c >= displayColumns() || m_colWidths[static_cast<std::size_t>(c)] < 0) continue;
    // Most lists hold no name beyond the bound: they keep their widths as set, untouched.
    bool beyond = false;
    std::string made;
    for (int r = 0; r < m_count && !beyond; ++r) {
      const std::string_view text = rowText(r, made);
      // A text never has more characters than bytes, so the cheap test on the length in bytes
      // spares most cells the character count.
      const CellRange cr = cell(text, c);
      beyond = cr.length > static_cast<std::size_t>(kNameBoundCharacters) &&
               ::Len(text.substr(cr.begin, cr.length)) > kNameBoundCharacters;
    }
    if (!beyond) continue;
    const std::string header = m_headers ? ColHeaderText(c) : std::string();
    int widest = header.empty() ? 0 : TextWidth(header, true);
    for (int r = 0; r < m_count; ++r) {
      const std::string_view text = rowText(r, made);
      const CellRange cr = cell(text, c);
      const std::string_view name = text.substr(cr.begin, cr.length);
      // Measured with the ellipsis, so that a shortened name and its mark both fit.
      const std::string shown =
          ::Len(name) > kNameBoundCharacters ? ::Left(name, kNameBoundCharacters) + "…" : std::string(name);
      widest = std::max(widest, TextWidth(shown));
    }
    int& width = m_colWidths[static_cast<std::size_t>(c)];
    // Only ever makes the column narrower. The 120 twips are the same allowance that FitColumns()
    // adds.
    width = std::min(width, widest + 120);
  }
}

int ListGrid::ShownColWidth(int col) const {
  if (col < 0 || col >= displayColumns()) return 0;
  const std::vector<int> edges = columnEdges();
  // While no label gives way the widths are those set; else each is its pixels on the screen,
  // so that the widths add up to where the columns end.
  if (edges == setColumnEdges()) return ColWidth(col);
  return pixelsToTwipsX(edges[static_cast<std::size_t>(col) + 1] - edges[static_cast<std::size_t>(col)]);
}

bool ListGrid::cellCut(std::string_view cell, int col, const std::vector<int>& edges) const {
  // Only yielding columns count as cut. A long text in another column is clipped without an
  // ellipsis and has no tip.
  if (std::find(m_yielding.begin(), m_yielding.end(), col) == m_yielding.end()) return false;
  // The left padding takes part of the column: 80 pixels leave 77 for text, so a text of 78 is
  // cut.
  const int room = edges[static_cast<std::size_t>(col) + 1] - edges[static_cast<std::size_t>(col)] - kTextPaddingPx;
  return cellWidthPixels(cell) > room;
}

std::string ListGrid::CutTextAt(float xTwips, float yTwips) const {
  const int row = RowAt(yTwips);
  if (row < 0) return {};
  const std::vector<int> edges = columnEdges();
  // Adding the scroll offset turns a position in the viewport into one in the full row, which is
  // what the edges measure.
  const int x = static_cast<int>(std::floor(xTwips / Screen::TwipsPerPixelX())) + m_view->horizontalScrollBar()->value();
  for (int c = 0; c < displayColumns(); ++c) {
    // Each column owns its left edge but not its right one, so a point belongs to one column at
    // most and a column of zero width is never hit.
    if (x < edges[static_cast<std::size_t>(c)] || x >= edges[static_cast<std::size_t>(c) + 1]) continue;
    std::string made;
    const std::string_view text = rowText(row, made);
    const CellRange cr = cell(text, c);
    const std::string_view cellText = text.substr(cr.begin, cr.length);
    return cellCut(cellText, c, edges) ? std::string(cellText) : std::string();
  }
  return {};
}

int ListGrid::autoColumnPixels() const {
  // The list's inner width, less the vertical scroll bar when the rows need it: a lone column
  // never makes the list scroll sideways.
  const QRect inner = m_view->contentsRect();
  // VisibleRows() cannot be used here: it needs the column edges, which in turn need this width.
  const int rowsFit = std::max(1, (inner.height() - headerHeightPixels()) / rowHeightPixels());
  int width = inner.width();
  if (ListCount() > rowsFit)
    width -= m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
  return std::max(0, width);
}

// --- look ---

void ListGrid::setFont(const FontSpec& font) {
  m_font = font;
  rebuildFontCache();
  schedule();
}

void ListGrid::rebuildFontCache() {
  // No kerning, as the original measured text: a width is then the sum of its characters'
  // advances, which lets the column fitting measure a quarter of a million cells quickly.
  m_qfont = makeFont(m_font);
  m_qfont.setKerning(false);
  m_qfontBold = m_qfont;
  m_qfontBold.setBold(true);
  m_view->setFont(m_qfont);
  const QFontMetricsF fm(m_qfont);
  const QFontMetricsF fmBold(m_qfontBold);
  // Control characters count as zero width. The table ends at 127; a text with anything beyond is
  // measured as a whole by Qt.
  for (int c = 0; c < 128; ++c) {
    m_asciiAdvance[c] = c < 32 ? 0.0 : fm.horizontalAdvance(QChar(c));
    m_asciiAdvanceBold[c] = c < 32 ? 0.0 : fmBold.horizontalAdvance(QChar(c));
  }
}

// Colours do not affect the layout, so this setter and the other colour setters repaint without
// scheduling a sync.
void ListGrid::setBackColor(int32_t colour) {
  m_backColour = colour;
  repaint();
}

void ListGrid::setForeColor(int32_t colour) {
  m_foreColour = colour;
  repaint();
}

int32_t ListGrid::RowBackColor(int row) const {
  if (!validRow(row) || m_rowBack.empty()) return kNoColour;
  return m_rowBack[static_cast<std::size_t>(row)];
}

void ListGrid::setRowBackColor(int row, int32_t colour) {
  if (!validRow(row)) raiseError(kInvalidArrayIndex, "Invalid property array index", "ListGrid.RowBackColor");
  if (m_rowBack.empty()) {
    // Taking a colour away where none was ever set needs no storage.
    if (colour == kNoColour) return;
    m_rowBack.assign(static_cast<std::size_t>(ListCount()), kNoColour);
  }
  m_rowBack[static_cast<std::size_t>(row)] = colour;
  repaint();
}

int32_t ListGrid::ColForeColor(int col) const {
  if (col < 0 || col >= static_cast<int>(m_colFore.size())) return kNoColour;
  return m_colFore[static_cast<std::size_t>(col)];
}

void ListGrid::setColForeColor(int col, int32_t colour) {
  if (col < 0) return;
  if (col >= static_cast<int>(m_colFore.size())) m_colFore.resize(static_cast<std::size_t>(col) + 1, kNoColour);
  m_colFore[static_cast<std::size_t>(col)] = colour;
  repaint();
}

int32_t ListGrid::CellForeColor(int row, int col) const {
  // Called for cells as they are painted, so a list without cell colours skips the search.
  if (m_cellFore.empty()) return kNoColour;
  const auto it = m_cellFore.find({row, col});
  return it == m_cellFore.end() ? kNoColour : it->second;
}

void ListGrid::setCellForeColor(int row, int col, int32_t colour) {
  if (!validRow(row)) raiseError(kInvalidArrayIndex, "Invalid property array index", "ListGrid.CellForeColor");
  // Erased rather than stored as kNoColour, which lets the map become empty again.
  if (colour == kNoColour) m_cellFore.erase({row, col});
  else m_cellFore[{row, col}] = colour;
  repaint();
}

// --- selection ---

void ListGrid::setMultiSelect(bool multi) {
  m_multi = multi;
  // The choice is cut down without firing Click. If there is no current row, nothing stays
  // selected.
  if (!multi && m_selCount > 1) {
    // Only the current row may stay selected.
    const int keep = m_listIndex;
    clearSelectionState();
    if (validRow(keep)) setSelectedState(keep, true);
    repaint();
  }
}

bool ListGrid::Selected(int row) const {
  if (!validRow(row)) raiseError(kInvalidArrayIndex, "Invalid property array index", "ListGrid.Selected");
  return m_selected[static_cast<std::size_t>(row)] != 0;
}

void ListGrid::setSelectedState(int row, bool on) {
  uint8_t& flag = m_selected[static_cast<std::size_t>(row)];
  // The count moves only when the flag really flips, which keeps m_selCount equal to the number of
  // selected rows.
  if ((flag != 0) == on) return;
  flag = on ? 1 : 0;
  m_selCount += on ? 1 : -1;
}

void ListGrid::clearSelectionState() {
  // Saves walking through a long list when nothing is selected.
  if (m_selCount == 0) return;
  std::fill(m_selected.begin(), m_selected.end(), uint8_t{0});
  m_selCount = 0;
}

// Selects or deselects a row from code and fires Click only if something changed. In a
// multi-selection list, deselecting leaves the current row where it is; in a single-selection
// list, deselecting the current row sets it to -1.
void ListGrid::setSelected(int row, bool selected) {
  if (!validRow(row)) raiseError(kInvalidArrayIndex, "Invalid property array index", "ListGrid.Selected");
  const bool was = m_selected[static_cast<std::size_t>(row)] != 0;
  if (m_multi) {
    if (was == selected) return;
    setSelectedState(row, selected);
    if (selected) m_listIndex = row;
  } else if (selected) {
    if (was && m_listIndex == row) return;
    clearSelectionState();
    setSelectedState(row, true);
    m_listIndex = row;
  } else {
    if (!was) return;
    setSelectedState(row, false);
    if (m_listIndex == row) m_listIndex = -1;
  }
  m_anchor = row;
  fireClick();
}

void ListGrid::setListIndex(int row) {
  if (row < -1 || row >= ListCount()) raiseError(kInvalidPropertyValue, "Invalid property value", "ListGrid.ListIndex");
  // In a multi-selection list the new current row is added to the selection, and -1 leaves the
  // selected rows alone. In a single-selection list the selection is replaced, and -1 empties it.
  if (m_multi) {
    const bool changed = row != m_listIndex || (row >= 0 && !m_selected[static_cast<std::size_t>(row)]);
    if (!changed) return;
    m_listIndex = row;
    if (row >= 0) setSelectedState(row, true);
  } else {
    // The count is compared as well: exactly one row should be selected, or none for -1. Any
    // deviation counts as a change and is put right below.
    const bool changed = row != m_listIndex || (row >= 0 && !m_selected[static_cast<std::size_t>(row)]) ||
                         m_selCount != (row >= 0 ? 1 : 0);
    if (!changed) return;
    clearSelectionState();
    m_listIndex = row;
    if (row >= 0) setSelectedState(row, true);
  }
  m_anchor = row;
  fireClick();
}

// The row must be valid; the mouse and key handlers check or clamp it before they call.
void ListGrid::userSelect(int row, Qt::KeyboardModifiers modifiers) {
  if (!m_multi) {
    clearSelectionState();
    setSelectedState(row, true);
    m_anchor = row;
  } else if ((modifiers & Qt::ShiftModifier) && validRow(m_anchor)) {
    // Adds the rows from the last one clicked; like a plain click, it takes nothing away.
    for (int r = std::min(m_anchor, row); r <= std::max(m_anchor, row); ++r) setSelectedState(r, true);
  } else {
    // A click selects or deselects its own row and leaves the others as they are, so that a
    // choice of several rows needs no key held down.
    setSelectedState(row, m_selected[static_cast<std::size_t>(row)] == 0);
    m_anchor = row;
  }
  m_listIndex = row;
  // The user clicked a row: the original list reports every such click, even on the selected row.
  fireClick();
}

// Its callers set flags, current row and anchor first and call this last, so a handler sees the
// finished state and may change the list again without being overwritten.
void ListGrid::fireClick() {
  repaint();
  fireEvent(Click);
}

// --- scrolling and painting ---

int ListGrid::VisibleRows() const {
  // From the control's own size, so that the answer holds before the list was ever shown.
  // Each scroll bar can call for the other: rows that overflow take the vertical bar's width
  // from the columns, and columns that then overflow take the horizontal bar's height from the
  // rows. Columns that fit the list only without the vertical bar still get a horizontal bar.
  const QRect inner = m_view->contentsRect();
  const int bar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
  const int contentWidth = columnEdges().back();
  const auto rowsIn = [&](int height) {
    return std::max(0, (height - headerHeightPixels()) / rowHeightPixels());
  };
  // Say 300 by 200 pixels inside, a bar of 17, no header, 11 rows of 20 and columns 290 wide. The
  // first pass finds that only 10 rows fit and calls for the vertical bar. The second sees 290 >
  // 283 and adds the horizontal bar, which leaves 183 / 20 = 9 rows.
  bool vertical = false;
  bool horizontal = false;
  for (int pass = 0; pass < 2; ++pass) {
    horizontal = contentWidth > inner.width() - (vertical ? bar : 0);
    vertical = ListCount() > rowsIn(inner.height() - (horizontal ? bar : 0));
  }
  // May be 0 in a very low list; callers that need at least one row apply max(1, ...).
  return rowsIn(inner.height() - (horizontal ? bar : 0));
}

void ListGrid::setTopIndex(int row) {
  const int maxTop = std::max(0, ListCount() - std::max(1, VisibleRows()));
  m_top = std::clamp(row, 0, maxTop);
  if (m_redraw) {
    m_view->syncScrollBars();
    m_view->viewport()->update();
  } else {
    // With redraw off the new top row is only noted; setRedraw(true) passes it to the scroll bar.
    m_syncPending = true;
  }
}

int ListGrid::RowAt(float yTwips) const {
  // Rounded down, not towards zero: a point just above the list must stay negative and not become
  // pixel 0, which belongs to the first row when there is no header.
  const int y = static_cast<int>(std::floor(yTwips / Screen::TwipsPerPixelY()));
  const int headerPx = headerHeightPixels();
  if (y < headerPx) return -1;
  const int row = m_top + (y - headerPx) / rowHeightPixels();
  return validRow(row) ? row : -1;
}

void ListGrid::setRedraw(bool on) {
  if (m_redraw == on) return;
  m_redraw = on;
  if (on) {
    // Set in any case, because repaints asked for while redraw was off were dropped and not noted.
    m_syncPending = true;
    sync();
    m_view->viewport()->update();
  }
}

// Gathers changes: of a thousand AddItem() calls in a row the first starts the timer and the rest
// return at once, so the scroll bars are worked out once.
void ListGrid::schedule() {
  if (m_syncPending) return;
  m_syncPending = true;
  if (!m_redraw) return;  // setRedraw(true) syncs
  // With the view as its context, the timer's call is dropped if the view is deleted first, so it
  // cannot reach a list that is gone.
  QTimer::singleShot(0, m_view, [this] { sync(); });
}

void ListGrid::sync() const {
  // If redraw was switched off after the timer started, the flag stays set and setRedraw(true)
  // does the work.
  if (!m_syncPending || !m_redraw) return;
  // Cleared before the work, so that a change made meanwhile can schedule another sync.
  m_syncPending = false;
  m_view->syncScrollBars();
  m_view->viewport()->update();
}

void ListGrid::repaint() {
  if (m_redraw) m_view->viewport()->update();
}

// --- measuring ---

double ListGrid::textWidthPixels(const QString& text, bool bold) const {
  const double* table = bold ? m_asciiAdvanceBold : m_asciiAdvance;
  double width = 0;
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    // One character beyond ASCII sends the whole text to Qt and drops the sum so far.
    if (u >= 128) return QFontMetricsF(bold ? m_qfontBold : m_qfont).horizontalAdvance(text);
    width += table[u];
  }
  return width;
}

int ListGrid::TextWidth(const std::string& text, bool bold) const {
  // Rounded only after conversion, which keeps fractions of a pixel: 40.2 pixels at 15 twips each
  // are 603 twips.
  return static_cast<int>(std::lround(textWidthPixels(QString::fromStdString(text), bold) * Screen::TwipsPerPixelX()));
}

double ListGrid::cellWidthPixels(std::string_view cell) const {
  // Plain ASCII cells are summed here without building a QString.
  double w = 0;
  for (const char ch : cell) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 128) return textWidthPixels(QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())), false);
    w += m_asciiAdvance[b];
  }
  return w;
}

// Gathers the widest text per column, so that rows can be measured while they are being produced.
// It keeps a pointer to the list and fixes the number of columns now: the list must outlive it,
// and its font should not change between additions.
ListGrid::ColumnFit::ColumnFit(const ListGrid& list)
    : m_list(&list), m_widest(static_cast<std::size_t>(list.displayColumns()), 0.0) {}

void ListGrid::ColumnFit::add(std::string_view rowText) {
  std::size_t begin = 0;
  // The <= admits the empty cell after a final tab: for "a\t" the second cell begins at 2, the
  // length of the row. After the last cell begin lies past the end and the loop stops. Cells
  // beyond the counted columns are ignored.
  for (std::size_t c = 0; c < m_widest.size() && begin <= rowText.size(); ++c) {
    std::size_t stop = rowText.find('\t', begin);
    if (stop == std::string_view::npos) stop = rowText.size();
    m_widest[c] = std::max(m_widest[c], m_list->cellWidthPixels(rowText.substr(begin, stop - begin)));
    begin = stop + 1;
  }
}

// For callers that have single cells rather than a whole row; a column out of range is ignored.
void ListGrid::ColumnFit::addCell(int column, std::string_view cell) {
  if (column < 0 || static_cast<std::size_t>(column) >= m_widest.size()) return;
  double& widest = m_widest[static_cast<std::size_t>(column)];
  widest = std::max(widest, m_list->cellWidthPixels(cell));
}

// On equal widths the lower digit stays, so a font whose digits are all alike gives '0'. Repeated
// n times, the result is at least as wide as any number of n digits.
char ListGrid::WidestDigit() const {
  char widest = '0';
  for (char d = '1'; d <= '9'; ++d)
    if (m_asciiAdvance[static_cast<unsigned char>(d)] > m_asciiAdvance[static_cast<unsigned char>(widest)]) widest = d;
  return widest;
}

void ListGrid::FitColumns(int rowNumberColumn) {
  ColumnFit fit(*this);
  std::string made;
  // Reads every row, so with a callback the whole list is made once for this.
  for (int r = 0; r < m_count; ++r) fit.add(rowText(r, made));
  FitColumns(fit, rowNumberColumn);
}

void ListGrid::FitColumns(const ColumnFit& fit, int rowNumberColumn) {
  // The number of columns may have changed since the fit was created; only those known to both are
  // set.
  const int cols = std::min(displayColumns(), static_cast<int>(fit.m_widest.size()));
  for (int c = 0; c < cols; ++c) {
    int twips = static_cast<int>(std::lround(fit.m_widest[static_cast<std::size_t>(c)] * Screen::TwipsPerPixelX()));
    if (m_headers) twips = std::max(twips, TextWidth(ColHeaderText(c), true));
    // Allowance beside the text: a widest cell of 40 pixels at 15 twips gives 600 + 120 = 720, or
    // 660 in the row number column. A column with neither text nor header still gets its
    // allowance.
    m_colWidths[static_cast<std::size_t>(c)] = twips + (c == rowNumberColumn ? 60 : 120);
  }
  schedule();
}
