/*
 * Lets the user pick which measures or dimensions become record columns, keeping the choice in
 * globals rather than in the window. The constructor binds m_count and m_columns to the measure
 * pair or the dimension pair, so fill() reads the current choice through them and
 * ApplyButton_Click writes the new one straight back before it calls m012InitForm048. A click in
 * the list only makes Apply available. The constructor leaves the list empty, so fill() has to run
 * before there is anything to select.
 */
#include "subsets/ui/record_columns_window.h"

#include "cube/cube_state.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "subsets/record_list_state.h"
#include "subsets/ui/form048_subset_record_data.h"

namespace {
constexpr int kColumnsListTop = 540;
}

RecordColumnsWindow::RecordColumnsWindow(int number, const char* caption, bool measures)
    : Form(number, FormStyle{.Kind = FormKind::Sizable, .ControlBox = false, .MinButton = false,
                             .MaxButton = false}),
      m_measures(measures),
      m_count(measures ? gRecordDataMeasureCount : gRecordDataDimensionCount),
      m_columns(measures ? gRecordDataMeasures : gRecordDataDimensions) {
  setCaption(caption);
  Move(0, 0, 2280, 3660);
  QWidget* c = client();
  ApplyButton = newButton(c, "ApplyButton", "&Apply", 60, 60, 855);
  HelpButton = newButton(c, "HelpButton", "?", 1725, 60, 375);
  List1 = std::make_unique<ListGrid>(c);
  List1->Name = "List1";
  List1->Move(60, kColumnsListTop, 2040, 2600);
  List1->setMultiSelect(true);
  DummyButton = newButton(c, "DummyButton", "Dummy", -3000, 0, 855);
  ApplyButton->Click = [this] { ApplyButton_Click(); };
  HelpButton->Click = [this, number] { m001ShowHelpWindow(int16_t(number), Caption()); };
  List1->Click = [this] { List1_Click(); };
}

RecordColumnsWindow::~RecordColumnsWindow() = default;

int16_t RecordColumnsWindow::fieldCount() const {
  return m_measures ? measureCount() : dimensionCount();
}

std::string RecordColumnsWindow::fieldName(int16_t field) const {
  return m_measures ? gCube.MeasureNames.at(field) : gCube.DimensionNames.at(field);
}

void RecordColumnsWindow::Form_Load() {
  m_margins = sizeMargins(*this, 120, kColumnsListTop + 75);
  setSizeLimits(2280, 2835);
}

void RecordColumnsWindow::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(60, kColumnsListTop, w, h);
  // Keeps the button's right edge on the list's: at the initial width of 2040 this gives 2040 + 60
  // - 375 = 1725, the constructor's position.
  HelpButton->setLeft(w + 60 - 375);
}

void RecordColumnsWindow::List1_Click() {
  if (gSuppressEvents == 1) return;
  ApplyButton->setEnabled(false);
  ApplyButton->setEnabled(true);
  ApplyButton->SetFocus();
}

void RecordColumnsWindow::ApplyButton_Click() {
  runHandler(this, "Apply Button", [this] {
    const int16_t n = fieldCount();
    int16_t chosen = 0;
    for (int16_t i = 1; i <= n; ++i)
      if (List1->Selected(i - 1)) ++chosen;
    m_count = chosen;
    if (chosen == 0) {
      m_columns.Erase();
    } else {
      // Sized by the first pass, then filled in field order whatever order the rows were clicked
      // in: rows 0 and 3 selected give columns 1 and 4.
      m_columns.ReDim(1, chosen);
      int16_t k = 0;
      for (int16_t i = 1; i <= n; ++i)
        if (List1->Selected(i - 1)) m_columns(++k) = i;
    }
    ApplyButton->setEnabled(false);
    m012InitForm048();
  });
}

void RecordColumnsWindow::fill() {
  m001StyleButton5(*ApplyButton);
  m001StyleButton6(*HelpButton);
  ApplyButton->setEnabled(false);
  // Selecting rows below must not count as a user's click, or List1_Click would enable Apply
  // again.
  SuppressEvents quiet;
  List1->setRedraw(false);
  List1->Clear();
  const int16_t n = fieldCount();
  for (int16_t i = 1; i <= n; ++i) List1->AddItem(fieldName(i));
  for (int16_t c = 1; c <= m_count; ++c) {
    const int16_t field = m_columns(c);
    // A stored column beyond the cube's fields is skipped here but stays in m_columns until the
    // next Apply.
    if (field >= 1 && field <= n) List1->setSelected(field - 1, true);
  }
  List1->setRedraw(true);
}
