#pragma once
// W200 Current Partition: the plot of the Partition Dimensions SV. The base and fixed measures of
// the active subset, each point coloured by whether its value in the partitioned dimension lies
// in the current part, in another part or in none.

#include <memory>

#include "partitions/ui/partition_plots.h"
#include "platform/forms/form.h"

class Panel3D;
class PictureBox;
class PushButton;

class Form200 : public Form {
public:
  Form200();
  ~Form200() override;

  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;  // the plot

  void RefreshButton_Click();
  void HelpButton_Click();
  void ClearMessageBar();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  int m_borderWidth = 0;
  int m_borderHeight = 0;
};

constexpr const char* kForm200Caption = " W200  Current Partition";

