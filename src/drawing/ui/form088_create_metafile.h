#pragma once
// W88-M Create Metafile: shows the size of the plot picture in inches or centimetres and sends
// the plot, drawn again as an enhanced metafile, to the clipboard or (through W37) to a file.
// The size is never edited: the metafile always has the size of the plot picture on screen.
// The window stays open across any number of exports and closes with its Close button.

#include <cstdint>
#include <memory>

#include "platform/controls/control_array.h"
#include "platform/forms/form.h"

class OptionButton;
class Panel3D;
class PushButton;

class Form088 : public Form {
public:
  Form088();
  ~Form088() override;

  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> ClipboardButton;
  std::unique_ptr<PushButton> FileButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> MessageBar;
  ControlArray<OptionButton> UnitX;  // 0 inches, 1 centimetres
  std::unique_ptr<Panel3D> PlotWidthPanel;
  std::unique_ptr<Panel3D> PlotWidthValue;
  std::unique_ptr<Panel3D> PlotHeightPanel;
  std::unique_ptr<Panel3D> PlotHeightValue;
  std::unique_ptr<PushButton> DummyButton;  // off the window; takes the focus from the options

  // Empty caption, white on black.
  void ClearMessageBar();
  // The two size panels from the shown values.
  void showSize();

  void CloseButton_Click();
  void ClipboardButton_Click();
  void FileButton_Click();
  void HelpButton_Click();
  void UnitX_Click(int index);

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void showMessage(const std::string& text, bool notice);
};

// Fills W88 from the metafile globals (looks, the unit option, the size panels).
void m019InitForm088();

// The Metafile button of a plot window: records the window and the size of its picture (twips),
// fills W88, places it where it was last closed and shows it modally.
void m019OpenMetafileWindow(int16_t windowNumber, float pictureWidth, float pictureHeight);
