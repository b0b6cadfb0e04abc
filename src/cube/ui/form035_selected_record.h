#pragma once
// W35 Selected Record: the record under the last click on a scatter-type plot, its dimension
// values (dark red) and then its measure values. One window shared by every plot that looks up
// points; a redraw, a resize or a click on empty plot area closes it.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form035 : public Form {
public:
  Form035();
  ~Form035() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};

constexpr const char* kForm035Caption = " W35  Selected Record";

// Fills W35 for a record (0 = the subset has no records); loads W35 but leaves showing it.
void m008InitForm035(int32_t recordNumber);
// Closes W35 (keeping its rectangle in slot 35) and hides the markers of the current SV's plot.
void m008HideForm035();
// The caller protocol after a hit: fill W35, show it at slot 35 unless visible, bring it forward.
void m008ShowSelectedRecord(int32_t recordNumber);
// The markers of one SV's plot window are hidden through the hook its window registers.
void registerMarkerHider(SV sv, void (*hide)());
