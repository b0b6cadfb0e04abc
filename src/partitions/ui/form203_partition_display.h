#pragma once
// W203-M Partition Display: the data symbol size of the partition plots, shared by the Partition
// Dimensions and Partition Measures SVs; each SV keeps its own place for the window.

#include <array>
#include <memory>

#include "platform/forms/form.h"

class Frame3D;
class OptionButton;
class PushButton;

class Form203 : public Form {
public:
  Form203();
  ~Form203() override;

  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Frame3D> SSFrame1;
  std::array<std::unique_ptr<OptionButton>, 4> SX;  // 0 Small, 1 Medium, 2 Large, 3 Pixel

  void SX_Click(int index);
  void CloseButton_Click();

protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

void m044InitForm203();
// The control-record slot of W203's place in the current SV: 203 in the Partition Dimensions SV,
// 455 in the Partition Measures SV, 0 elsewhere.
int partitionDisplaySlot();
// W195's Display: W203 filled and shown modally where it was last closed in this SV.
void m044ShowForm203();
