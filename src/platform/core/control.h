#pragma once
// The base of every control: a Qt widget placed inside its container (a form's client area, a
// picture box, a panel or frame) at a rectangle in twips. Positions are kept in twips as the
// program set them, so reading Left gives back what was written.

#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/core/fonts.h"

class Control {
public:
  explicit Control(QWidget* widget);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  QWidget* widget() const { return m_widget; }

  int Left() const { return m_left; }
  int Top() const { return m_top; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  void setLeft(int twips) { Move(twips, m_top, m_width, m_height); }
  void setTop(int twips) { Move(m_left, twips, m_width, m_height); }
  virtual void setWidth(int twips) { Move(m_left, m_top, twips, m_height); }
  virtual void setHeight(int twips) { Move(m_left, m_top, m_width, twips); }
  // Width and height below 0 keep the current size.
  virtual void Move(int left, int top, int width = -1, int height = -1);

  bool Visible() const;
  virtual void setVisible(bool visible);
  bool Enabled() const;
  virtual void setEnabled(bool enabled);
  std::string ToolTipText() const;
  void setToolTipText(const std::string& text);
  void SetFocus();
  bool hasFocus() const;
  // 0 brings the control in front of its siblings, 1 sends it behind them.
  void ZOrder(int position = 0);

  // The container the control sits in.
  QWidget* container() const;
  void setContainer(QWidget* container);

  std::string Name;  // as the window names it: "HelpButton", "List1"
  int Index = -1;    // position in a control array, -1 for a single control
  std::string Tag;

protected:
  // Called after Move; controls that draw in twips react here.
  virtual void resized() {}

private:
  QPointer<QWidget> m_widget;
  int m_left = 0;
  int m_top = 0;
  int m_width = 0;
  int m_height = 0;
};
