#pragma once
// W62-M Invalid Data: how many values of the pending measure are invalid, for which reason.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form062 : public Form {
public:
  Form062();
  ~Form062() override;

  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> CloseButton;

  void CloseButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  SizeMargins m_margins;
};

constexpr const char* kForm062Caption = " W62-M  Invalid Data";

void m023InitForm062();
