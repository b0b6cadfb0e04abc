#pragma once
// ListGrid: the multi-column list of the program's windows. Rows are appended as TAB-separated
// texts and numbered from 0; columns have widths in twips and an optional bold header row; rows
// can have their own back colour, columns and cells their own text colour.
//
// It lists hundreds of thousands of rows: the texts live in one buffer with an offset per row,
// cells are split only when a row is painted, and all rows have the same height, so a scroll is
// a row number and painting touches only the visible rows. A list of millions of rows need not
// hold their texts at all: given the row count and a function that makes a row's text
// (setRows), it makes only the texts it paints or is asked for.
//
// Events follow the original list: selecting or deselecting a row from code (ListIndex,
// Selected) fires Click exactly as a user's click does; handlers that must not react test the
// program's event-suppression flag.

#include <QAbstractScrollArea>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/control.h"
#include "platform/core/fonts.h"

class ListGridView;

class ListGrid : public Control {
public:
  static constexpr int32_t kNoColour = -1;

  explicit ListGrid(QWidget* container = nullptr);
  ~ListGrid() override;

  // --- rows ---
  // Appends one row; TAB characters separate its cells.
  void AddItem(const std::string& text);
  // Makes a row's TAB-separated text on demand, from its number (from 0).
  using RowText = std::function<std::string(int row)>;
  // Replaces every row with `count` rows whose texts `text` makes when they are painted, measured
  // or read; the list keeps none of them. AddItem is not for such a list (Clear first).
  void setRows(int count, RowText text);
  // Removes every row, the selection and the row and cell colours; columns stay as they are.
  void Clear();
  int ListCount() const { return m_count; }
  // Bytes of row text the list holds (0 for rows given by setRows).
  std::size_t StoredTextBytes() const { return m_text.size(); }
  // The whole TAB-separated text of a row; empty for a row that does not exist.
  std::string List(int row) const;
  std::string CellText(int row, int col) const;

  // --- columns ---
  int Columns() const { return m_columns; }
  void setColumns(int count);  // 0 shows the rows as one column, as 1 does
  int ColWidth(int col) const;  // twips
  void setColWidth(int col, int twips);
  // Every column without a width of its own again: a single column fills the list, as before
  // any width was given.
  void clearColWidths();
  bool ColumnHeaders() const { return m_headers; }
  void setColumnHeaders(bool on);
  std::string ColHeaderText(int col) const;
  // A non-empty header text turns the header row on.
  void setColHeaderText(int col, const std::string& text);
  int RowHeight() const;  // twips; follows the font until set
  void setRowHeight(int twips);

  // --- look ---
  FontSpec Font() const { return m_font; }
  void setFont(const FontSpec& font);
  int32_t BackColor() const { return m_backColour; }
  void setBackColor(int32_t colour);
  int32_t ForeColor() const { return m_foreColour; }
  void setForeColor(int32_t colour);
  // kNoColour gives a row, column or cell back to the list's colours.
  int32_t RowBackColor(int row) const;
  void setRowBackColor(int row, int32_t colour);
  int32_t ColForeColor(int col) const;
  void setColForeColor(int col, int32_t colour);
  int32_t CellForeColor(int row, int col) const;
  void setCellForeColor(int row, int col, int32_t colour);

  // --- selection and scrolling ---
  // Single selection (false) keeps at most one row selected. Multi selection is the simple kind:
  // a click (or Space on the current row) selects or deselects that row alone, Shift+click adds
  // the rows from the last one clicked, and the arrow keys move the current row only.
  bool MultiSelect() const { return m_multi; }
  void setMultiSelect(bool multi);
  // Raises error 381 for a row that does not exist. A change fires Click.
  bool Selected(int row) const;
  void setSelected(int row, bool selected);
  // The current row, -1 for none. Setting it selects that row (single selection: only that row;
  // -1 deselects). Raises error 380 outside -1..ListCount-1. A change fires Click.
  int ListIndex() const { return m_listIndex; }
  void setListIndex(int row);
  int SelCount() const { return m_selCount; }
  // The first visible row; setting it scrolls (as far as the last rows allow).
  int TopIndex() const { return m_top; }
  void setTopIndex(int row);
  // Rows that fit wholly below the header.
  int VisibleRows() const;
  // Locked: the user cannot change the selection; code still can.
  bool Locked() const { return m_locked; }
  void setLocked(bool locked) { m_locked = locked; }
  // While false, changes are not painted; true repaints once.
  bool Redraw() const { return m_redraw; }
  void setRedraw(bool on);

  // --- measuring ---
  // Width in twips of a text in the list's font (bold for header texts).
  int TextWidth(const std::string& text, bool bold = false) const;
  // The digit of the greatest width in the list's font: a number written with it throughout is as
  // wide as any number of its form can be.
  char WidestDigit() const;
  // Makes every column as wide as its widest cell or its bold header text, plus 120 twips; the
  // row-number column (if any, -1 for none) gets 60 twips instead.
  void FitColumns(int rowNumberColumn = -1);
  // The widest cell of each column, gathered row by row where the rows are made (a long listing
  // measures each row as it makes it, between its progress steps), then applied as FitColumns
  // applies its own.
  class ColumnFit {
  public:
    void add(std::string_view rowText);
    // One cell of a column (from 0), for a fit from texts that bound the column's cells rather
    // than from every row.
    void addCell(int column, std::string_view cell);
  private:
    friend class ListGrid;
    explicit ColumnFit(const ListGrid& list);
    const ListGrid* m_list;
    std::vector<double> m_widest;  // pixels
  };
  ColumnFit columnFit() const { return ColumnFit(*this); }
  void FitColumns(const ColumnFit& fit, int rowNumberColumn = -1);

  // The row under a point of the list in twips, -1 for the header or below the last row.
  int RowAt(float yTwips) const;

  // --- name columns ---
  // The most characters of a name that a name column shows whole. The import makes names of up
  // to 156 characters; one longer than this is cut with "...", its whole text the cell's tip.
  static constexpr int kNameBoundCharacters = 40;
  // The columns `names` hold names: each keeps the width set while none of its texts is longer
  // than kNameBoundCharacters, and is otherwise narrowed to its widest text with a longer one
  // counted as its first kNameBoundCharacters characters and "..." (its bold header still
  // fits). The columns right of them keep their widths and are reached by the scroll bar where
  // the list is narrower. Call it after the rows and widths are set; an empty `names` turns it
  // off.
  void setNameColumns(std::vector<int> names) { setYieldingColumns(std::move(names), -1); }
  // Name columns that also give way: a list of labels beside their counts or values. While the
  // columns up to `keep` are wider than the list, the label columns `labels` (left of `keep`)
  // are narrowed further, the widest first and none below its header text, so that the column
  // `keep` shows whole without scrolling. A narrowed label ends in "..." and its whole text is
  // the cell's tip. ColWidth keeps the bounded width; a wider list gives the labels their room
  // back. `keep` -1 makes them name columns only.
  void setYieldingColumns(std::vector<int> labels, int keep);
  const std::vector<int>& NameColumns() const { return m_yielding; }
  // The column the name columns give way to, -1 where they only keep the name bound.
  int GivesWayTo() const { return m_keep; }
  // The width in twips a column has on the screen now: ColWidth while no label gives way, else
  // the column's whole pixels (a label that gives way is narrower than set).
  int ShownColWidth(int col) const;
  // The whole text of a cell that shows cut under a point of the list (twips, from the list's
  // left edge as scrolled), "" where the point shows no cut text: what the cell's tip says.
  std::string CutTextAt(float xTwips, float yTwips) const;

  // --- events ---
  std::function<void()> Click;
  std::function<void()> DblClick;
  // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in twips.
  std::function<void(int button, int shift, float x, float y)> MouseDown;

  QAbstractScrollArea* view() const;
  // The list whose view `widget` is, nullptr for any other widget: lets a check over a window's
  // widgets find its lists.
  static ListGrid* ofView(const QWidget* widget);

private:
  friend class ListGridView;

  struct CellRange {
    std::size_t begin = 0;
    std::size_t length = 0;
  };
  // A row's text: a view of the stored texts, or the made text, kept in `made`.
  std::string_view rowText(int row, std::string& made) const;
  // A cell of a row's text, as offsets into that text.
  static CellRange cell(std::string_view row, int col);
  double cellWidthPixels(std::string_view cell) const;
  bool validRow(int row) const { return row >= 0 && row < ListCount(); }
  // Column edges in pixels from the left edge of the first column (Columns() + 1 values), as
  // shown: the label columns that give way narrowed to the list's room.
  std::vector<int> columnEdges() const;
  // The edges of the widths set, and those edges with the label columns narrowed so that the
  // kept column ends within `room` pixels.
  std::vector<int> setColumnEdges() const;
  std::vector<int> yieldedEdges(std::vector<int> edges, int room) const;
  // Whether a cell's text is wider than the room its column shows.
  bool cellCut(std::string_view cell, int col, const std::vector<int>& edges) const;
  // Narrows the width set for each name column to what its texts need within the name bound.
  void boundNameColumns();
  int autoColumnPixels() const;
  int displayColumns() const { return m_columns > 0 ? m_columns : 1; }
  int rowHeightPixels() const;
  int headerHeightPixels() const { return m_headers ? rowHeightPixels() : 0; }
  double textWidthPixels(const QString& text, bool bold) const;
  void rebuildFontCache();
  void schedule();   // sync the scroll bars and repaint at the next turn of the event loop
  void sync() const; // do it now when pending
  void repaint();
  void setSelectedState(int row, bool on);
  void clearSelectionState();
  // What a user's press on a row does, then Click.
  void userSelect(int row, Qt::KeyboardModifiers modifiers);
  void fireClick();

  ListGridView* m_view;
  // Row texts, UTF-8, back to back; row r is m_text[m_offsets[r], m_offsets[r + 1]).
  std::string m_text;
  std::vector<std::size_t> m_offsets{0};
  int m_count = 0;
  RowText m_rowText;                   // set: the rows are made by it, m_text stays empty
  std::vector<uint8_t> m_selected;     // one flag per row
  std::vector<int32_t> m_rowBack;      // empty until a row gets a colour
  std::map<std::pair<int, int>, int32_t> m_cellFore;
  std::vector<int32_t> m_colFore;
  std::vector<int> m_colWidths;        // twips, -1 = default
  std::vector<std::string> m_headerTexts;
  std::vector<int> m_yielding;         // name columns, bounded; they give way left of m_keep
  int m_keep = -1;                     // the column they make room for, -1 = none
  int m_columns = 1;
  bool m_headers = false;
  int m_rowHeight = -1;                // twips, -1 = from the font
  FontSpec m_font;
  QFont m_qfont;
  QFont m_qfontBold;
  double m_asciiAdvance[128] = {};      // pixels, regular font
  double m_asciiAdvanceBold[128] = {};  // pixels, bold font
  int32_t m_backColour = 0xFFFFFF;
  int32_t m_foreColour = 0;
  bool m_multi = false;
  int m_listIndex = -1;
  int m_anchor = -1;
  int m_selCount = 0;
  int m_top = 0;
  bool m_locked = false;
  bool m_redraw = true;
  mutable bool m_syncPending = false;
};
