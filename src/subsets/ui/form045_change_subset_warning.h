#pragma once
// W45-M Change Subset Warning: the boolean subsets built on the subset about to be changed.

#include <memory>
#include <string>

#include "platform/forms/form.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form045 : public Form {
public:
  Form045();
  ~Form045() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> ReplaceButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void leave(int16_t result);
};

// Fills W45 for selectedSubset() from gDependentSubsets; the only mode is "Change".
void m031InitForm045(const std::string& mode);
