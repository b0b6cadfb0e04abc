#pragma once
// The virtual scatter plot matrices W23, W29, W39 and W130: a diagram with a cell for every
// ordered pair of measures, the Switch button that turns every two-measure plot of the program,
// and Help. The windows keep their size to the diagram; closing one hides it until Dock.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"

class PictureBox;
class PushButton;
class DrawingTarget;

struct VirtualMatrixLook {
  int switchWidth = 975;  // twips
  int pictureTop = 540;
  int extraHeight = 600;  // the fixed band above and below the diagram
};

class VirtualMatrixWindow : public Form {
public:
  std::unique_ptr<PushButton> SwitchButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PictureBox> Pic1;

  void SwitchButton_Click();
  void HelpButton_Click();
  virtual void Pic1_MouseDown(int button, int shift, float x, float y);

  // The Switch face for BaseVertical, the cell size for measureCount(), and the picture and the
  // window sized to the diagram. Every filler of the family starts with it.
  void sizeToDiagram();
  int extraWidth() const { return m_extraWidth; }
  int extraHeight() const { return m_extraHeight; }

protected:
  VirtualMatrixWindow(int windowNumber, const char* caption, const VirtualMatrixLook& look);
  ~VirtualMatrixWindow() override;
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  // What Switch redraws after the orientation changed and was stored.
  virtual void redrawAfterSwitch() = 0;
  // Picks the cell of a left press: row and column, 1-based, clamped to the measures.
  static void cellOfPress(float x, float y, int16_t& row, int16_t& column);

private:
  VirtualMatrixLook m_look;
  int m_extraWidth = 0;   // twips: outer less inner width, plus the 120-twip margin
  int m_extraHeight = 0;  // twips: outer less inner height, plus the band
};

// The Switch face for BaseVertical: white while the base measure is vertical, light grey else.
void paintSwitchFace(PushButton& button);
