#pragma once
// W158 Subset Definition: the definition of the selected subset as nested boxes of coloured
// words, on a picture (Pic2) that scrolls inside a viewport (Pic1). The Show buttons of W159 and
// W153 switch it on and off; while on, every change of the selected subset redraws it.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class PictureBox;
class PushButton;
class ScrollBar;

class Form158 : public Form {
public:
  Form158();
  ~Form158() override;

  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PictureBox> Pic1;  // the viewport
  std::unique_ptr<PictureBox> Pic2;  // the drawing, inside Pic1
  std::unique_ptr<ScrollBar> HScroll;
  std::unique_ptr<ScrollBar> VScroll;

  void CloseButton_Click();
  void HScroll_Change();
  void VScroll_Change();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};

// Draws the definition of selectedSubset() and sets the caption; neither places nor shows.
void m031InitForm158();
void m031DisplaySubsetDefinition();
// Places W158 at its stored rectangle, draws and shows it.
void m031ShowForm158();
// Stores W158's rectangle, writes the control record and hides it.
void m031HideForm158();

extern float gDefinitionExtentWidth;   // twips; the drawing's extent
extern float gDefinitionExtentHeight;
extern float gDefinitionPictureWidth;  // twips; Pic2's size
extern float gDefinitionPictureHeight;
extern float gDefinitionViewWidth;     // twips; Pic1's size
extern float gDefinitionViewHeight;
extern float gDefinitionOffsetLeft;    // twips; Pic2's place in Pic1, 0 or negative
extern float gDefinitionOffsetTop;
