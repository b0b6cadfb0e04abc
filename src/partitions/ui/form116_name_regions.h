#pragma once
// W116-M Name Regions: the parts of the current divider diagram, renamed one after another before
// they are added to the cube as a dimension through W202-M.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/pending_text.h"

class ListGrid;
class Panel3D;
class PictureBox;
class PushButton;
class TextBox;

class Form116 : public Form, public PendingTextBoxes {
public:
  Form116();
  ~Form116() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> AddButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<TextBox> Text1;   // the name of the part being edited
  std::unique_ptr<ListGrid> List2;  // the colour of each part
  std::unique_ptr<ListGrid> List1;  // number, name and record count of each part
  std::unique_ptr<PictureBox> Pic1;  // off the window: measures list texts

  // The renaming, which the divider diagrams fill in (form116_events.cpp).
  void List1_Click();
  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int shift);
  void Text1_MouseDown(int button, int shift, float x, float y);
  void AddButton_Click();
  void CloseButton_Click();
  // Yes to W52 about a part's name typed and left: the part renamed as Enter does, and the parts
  // added as a dimension, as Add does (names typed here last only while the window is open);
  // asked on a click on another part, the window stays.
  bool confirmPendingText() override;

  void HelpButton_Click();
  void ClearMessageBar();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Resize() override;

private:
  int m_borderWidth = 0;
  int m_borderHeight = 0;
  bool m_choosingPart = false;  // W52 asks on a click on another part, not on the window's leaving
};

constexpr const char* kForm116Caption = " W116-M  Name Regions";
