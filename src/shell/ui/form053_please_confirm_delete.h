#pragma once
// W53-M Please Confirm Delete: asks whether the file named in its status line is really to be
// deleted. The answer is gConfirmResult: 1 "&Delete This File", 2 "Do &Not Delete". Its Left, Top
// and Width are kept in window slot 53 of the control record, so a window widened for a long
// path opens as wide the next time; its height is fixed.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/form.h"

class Panel3D;
class PushButton;

extern int16_t gConfirmResult;
extern std::string gConfirmDeleteText;  // the path the question is about

class Form053 : public Form {
public:
  Form053();
  ~Form053() override;

  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> DeleteButton;
  std::unique_ptr<PushButton> NotDeleteButton;
  std::unique_ptr<PushButton> DummyButton;

  void DeleteButton_Click();
  void NotDeleteButton_Click();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void storePlacement();
  int m_widthAllowance = 0;  // outer width - inner width + 120, measured at load
};

constexpr const char* kForm053Caption = " W53-M  Please Confirm Delete";
