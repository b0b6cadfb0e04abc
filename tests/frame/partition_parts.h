#pragma once
// The Partition Dimensions SV with two parts of the first dimension's values, named and assigned
// through W199 and W197 as a user does, ready for W195's Add.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <string>

#include "partitions/ui/partition_windows.h"
#include "platform/core/input_codes.h"
#include "platform/forms/form_registry.h"

inline void assignTwoPartsInPartitionDimensionsSV() {
  for (const std::string part : {"P1", "P2"}) {
    Form199& parts = form<Form199>();
    parts.Text1->setText(part);
    int key = KeyCode::Return;
    parts.Text1_KeyDown(key, 0);
    Form197& values = form<Form197>();
    ASSERT_GE(values.List1->ListCount(), 2);
    for (int row = 0; row < values.List1->ListCount(); ++row)
      values.List1->setSelected(row, part == "P1" ? row == 0 : row > 0);
    values.List1_Click();
    values.AssignButton->click();
  }
  QCoreApplication::processEvents();
}
