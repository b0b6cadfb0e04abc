#pragma once
// What the SV manager panels W167 (Dimension Array) and W187 (Subset Array) share: the title,
// Display and Help, the header placement options, and the list of grid shapes offered for the
// array's cell count.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/form.h"

class Label;
class ListGrid;
class Option3D;
class Panel3D;
class PushButton;

class ArraySVManager : public Form {
public:
  ~ArraySVManager() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> SSPanel1;
  std::unique_ptr<Option3D> InsideOption;
  std::unique_ptr<Option3D> OutsideOption;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;

  void DisplayButton_Click();
  void HelpButton_Click();
  virtual void InsideOption_Click() = 0;
  virtual void OutsideOption_Click() = 0;
  virtual void List1_Click() = 0;

  // Button looks, the header option of the stored placement, and the list of the shapes offered
  // for `count` cells with `layout` selected; all without firing the handlers.
  void fill(bool headerInside, int16_t count, int16_t layout);

protected:
  ArraySVManager(int number, const std::string& title, const std::string& helpCaption);

private:
  std::string m_helpCaption;
};
