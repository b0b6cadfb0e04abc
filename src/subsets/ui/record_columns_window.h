#pragma once
// What W46 Measures and W47 Dimensions share: a list of every measure (or dimension) of the
// cube, several of which may be selected, and an Apply button that makes the selected ones the
// columns of W48 Subset Record Data. A change of the selection shows as a pending Apply.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/form.h"
#include "platform/runtime/vb_array.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class PushButton;

class RecordColumnsWindow : public Form {
public:
  ~RecordColumnsWindow() override;

  std::unique_ptr<PushButton> ApplyButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void ApplyButton_Click();
  void List1_Click();
  // Lists every field (row i - 1 is field i), selects the rows of the current columns and
  // leaves Apply disabled until the selection changes.
  void fill();

protected:
  // Measures (W46) or dimensions (W47), each with its own column list.
  RecordColumnsWindow(int number, const char* caption, bool measures);
  void Form_Load() override;
  void Form_Resize() override;

private:
  int16_t fieldCount() const;
  std::string fieldName(int16_t field) const;
  bool m_measures;
  int16_t& m_count;
  VbArray<int16_t>& m_columns;
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};
