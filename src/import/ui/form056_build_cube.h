#pragma once
// W56-M Build Cube: reads the whole text file into the chosen dimensions and measures, with
// progress, pause, resume, an optional stop limit, End (build from what was read) and Cancel;
// then writes the new cube file and makes it the current cube. Done switches to the Select
// Cube SV.

#include <memory>

#include "platform/forms/form.h"

class Label;
class Panel3D;
class PushButton;
class TextBox;

class Form056 : public Form {
public:
  Form056();
  ~Form056() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> StartButton;
  std::unique_ptr<PushButton> PauseButton;
  std::unique_ptr<PushButton> EndButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<TextBox> Text1;
  std::unique_ptr<Label> Label2;
  std::unique_ptr<PushButton> CancelButton;
  std::unique_ptr<PushButton> DoneButton;
  std::unique_ptr<Label> Notice;
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void StartButton_Click();
  void PauseButton_Click();
  void EndButton_Click();
  void CancelButton_Click();
  void DoneButton_Click();
  void HelpButton_Click();
  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int shift);

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void setButtons(bool start, bool pause, bool end, bool cancel, bool done);
  void createCube();
  void showReadNotes();
  // What reading met, one sentence a line, for the tip of the bar.
  static std::string readNotesTip();
};

constexpr const char* kForm056Caption = " W56-M  Build Cube ";

// Prepares W56 before it is shown: looks, empty bars, no stop limit, Ready buttons.
void m006InitForm056();
