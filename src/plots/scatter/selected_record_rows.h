#pragma once
// The rows the Selected Record window shows for one record: every dimension value, then every
// measure value, each numbered from 1 within its group.

#include <cstdint>
#include <string>
#include <vector>

struct SelectedRecordRow {
  std::string Number;  // "##0"
  std::string Name;    // dimension or measure name
  std::string Value;   // label, "=missing", "=invalid", a dashed date or the number's text
  bool Dimension = false;
};

std::vector<SelectedRecordRow> selectedRecordRows(int32_t record);
