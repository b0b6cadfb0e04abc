#pragma once
// MDIForm1, the main window: the frame that holds every other window, with the SV list and the
// program's buttons in a panel on its left and the sampling panel and the current cube in a bar
// along its foot.

#include <memory>
#include <string>

#include "platform/forms/mdi_frame.h"

class Label;
class ListGrid;
class Panel3D;
class PushButton;

constexpr const char* kMainWindowCaption = "  M O R V A N E          Build 3.3.66";

class MDIForm1 : public MdiFrame {
public:
  MDIForm1();
  ~MDIForm1() override;

  std::unique_ptr<Panel3D> CurrSV;  // the maker's web address; a click opens the page
  std::unique_ptr<Panel3D> Pic4;    // frames the SV list
  std::unique_ptr<ListGrid> List1;  // the SV list: one row per SV, in catalogue order
  std::unique_ptr<PushButton> WindowsButton;
  std::unique_ptr<PushButton> DockButton;
  std::unique_ptr<PushButton> DockAllButton;
  std::unique_ptr<PushButton> SubsetButton;
  std::unique_ptr<PushButton> SlidesButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> UserForumButton;
  std::unique_ptr<Panel3D> LockPanel;      // "BUSY" while a long operation runs
  std::unique_ptr<Panel3D> EscapeNotice2;  // "Press Escape"
  std::unique_ptr<Panel3D> EscapeNotice;   // "To Abort"
  std::unique_ptr<PushButton> DummyButton;  // off the window; takes the focus when W119 goes
  std::unique_ptr<Panel3D> SampleButton;   // the sampling choice; a press opens W91
  std::unique_ptr<Label> StatusBar;        // the current cube
  // A refusal or warning for the program as a whole (an SV not available, a file that did not
  // open); a row of its own above the cube line, there only while it has a text.
  std::unique_ptr<Panel3D> MessageBar;

  void List1_Click();
  void WindowsButton_MouseDown();
  void DockButton_Click();
  void DockAllButton_Click();
  void SubsetButton_Click();
  void SlidesButton_Click();
  void HelpButton_Click();
  void UserForumButton_Click();
  void CurrSV_Click();
  void SampleButton_MouseDown();

protected:
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void buildLeftPanel();
  void buildFootBar();
  void layoutFootBar();
  friend void mainWindowShowMessage(const std::string& text);
};
