#pragma once
// W126-M Confirm Create: asks before a plot window creates a range or Z-slice subset. The answer
// is gConfirmResult: 1 "&Create Subset", 2 "Do &Not Create" (also the focused default).

#include <memory>

#include "platform/forms/form.h"

class Panel3D;
class PushButton;

class Form126 : public Form {
public:
  Form126();
  ~Form126() override;

  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> CreateButton;
  std::unique_ptr<PushButton> NoCreateButton;

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};
