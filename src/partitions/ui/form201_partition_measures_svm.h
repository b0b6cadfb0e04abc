#pragma once
// W201, the manager panel of the Partition Measures SV: Display opens the symbol size window,
// Add leads through the naming of the regions to a new dimension made of the parts.

#include "partitions/ui/partition_sv_manager.h"

class Form201 : public PartitionSVManager {
public:
  Form201();
  ~Form201() override;

  void DisplayButton_Click();
  void AddButton_Click();
  void HelpButton_Click();
};

void m043InitForm201();
