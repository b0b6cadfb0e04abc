#pragma once
// W14-M Error Notification: tells the user what failed (SV, window and action, error number and
// description, procedure) and lets them store an error report with comments, an optional e-mail
// address and, if they like, a copy of the cube. The report is kept in "ErrorReports" under the
// settings folder, and the window says where.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/check_box.h"
#include "platform/controls/control_array.h"
#include "platform/forms/form.h"

class Label;
class Panel3D;
class PushButton;
class TextBox;

extern std::string gErrorReportEmail;    // confirmed in W14; "" until one is confirmed
extern int16_t gErrorSendCubeChoice;     // 0 "Send copy of Cube File", 1 "Do NOT send Cube File"

class Form014 : public Form {
public:
  Form014();
  ~Form014() override;

  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> SendButton;
  std::unique_ptr<ControlArray<Option3D>> CubeX;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar1;  // current SV
  std::unique_ptr<Panel3D> StatusBar2;  // window and action
  std::unique_ptr<Panel3D> StatusBar3;  // error number
  std::unique_ptr<Panel3D> StatusBar4;  // description
  std::unique_ptr<Panel3D> StatusBar5;  // procedure
  std::unique_ptr<Label> Label1;
  std::unique_ptr<Panel3D> SendingNotice;
  std::unique_ptr<TextBox> Text1;  // comments
  std::unique_ptr<Panel3D> SSPanel1;
  std::unique_ptr<Panel3D> EmailNotice;
  std::unique_ptr<Label> Label2;
  std::unique_ptr<TextBox> Text2;  // e-mail address
  std::unique_ptr<PushButton> DummyButton;

  void CloseButton_Click();
  void HelpButton_Click();
  void CubeX_Click(int index);
  void Text2_Change();
  void Text2_KeyDown(int& keyCode, int shift);
  void SendButton_Click();

  // The description line grows, a line at a time, until its text shows whole (a long sentence
  // with the cube's path); the comments box below gives up the room, so the window keeps its size.
  void fitDescriptionLine();
};

constexpr const char* kForm014Caption = " W14-M  Error Notification";
