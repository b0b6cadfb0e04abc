#pragma once
// W204 Divider Diagrams: the four kinds of divider diagram as small pictures, the current kind
// framed, and the parts of the current kind with their colours, names and record counts.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form204 : public Form {
public:
  Form204();
  ~Form204() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PictureBox> Pic002;  // kind 1, curved dividers
  std::unique_ptr<PictureBox> Pic004;  // kind 2, parallel bands
  std::unique_ptr<PictureBox> Pic005;  // kind 3, concentric rings
  std::unique_ptr<PictureBox> Pic006;  // kind 4, sectors
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List2;  // the colour of each part
  std::unique_ptr<ListGrid> List1;  // number, name and record count of each part
  std::unique_ptr<PictureBox> Pic1;  // off the window: measures list texts
  std::unique_ptr<ShapeControl> KindFrame;  // the dark red box around the current kind's picture

  // The choices, which the divider diagrams fill in (form204_events.cpp): a click on the picture
  // of kind 1..4, and a click on a part.
  void Pic_Click(int kind);
  void List1_Click();

  void HelpButton_Click();
  // The picture of a kind 1..4; null for any other.
  PictureBox* kindPicture(int kind) const;
  // Boxes `picture` one pixel (`pixel` twips) outside it, in a line 3 pixels wide.
  void drawFrameAround(const PictureBox& picture, float pixel, int32_t colour);

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  int m_borderWidth = 0;
  int m_borderHeight = 0;
};

constexpr const char* kForm204Caption = " W204  Divider Diagrams";
