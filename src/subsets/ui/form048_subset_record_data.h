#pragma once
// W48 Subset Record Data: the records of the selected subset, one row per record with the
// dimension and measure columns chosen in W47 and W46, between a first and a last position of
// the subset's record list that the user types. A click on a row shows that record in W35;
// Extract writes the subset to a text file through W59.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"

class ListGrid;
class Panel3D;
class PushButton;
class TextBox;

class Form048 : public Form, public PendingTextBoxes {
public:
  Form048();
  ~Form048() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> ExtractButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;   // the subset listed
  std::unique_ptr<Panel3D> StatusBar2;  // the positions listed
  std::unique_ptr<Panel3D> SSPanel1;    // legend of Text1
  std::unique_ptr<TextBox> Text1;       // first position
  std::unique_ptr<Panel3D> SSPanel2;    // legend of Text2
  std::unique_ptr<TextBox> Text2;       // last position
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void ExtractButton_Click();
  void List1_Click();
  void Text1_Change();
  void Text2_Change();
  void Text1_KeyDown(int& keyCode, int shift);
  void Text2_KeyDown(int& keyCode, int shift);

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  void enterPosition(bool first);
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};

constexpr const char* kForm048Caption = " W48  Subset Record Data";

// Styles W48, enables its entries and lists the selected subset's records under the Processing
// window (operation 12).
void m012InitForm048();
// Operation 12: the record list of selectedSubset(), the positions brought within it, and the
// rows of the range gRecordDataFirst..gRecordDataLast listed with the chosen columns.
void m031LockedInitForm048();
// " Subset " and the subset's quoted label: what W48 lists and what W59 writes are named alike.
std::string recordDataSubsetText(int16_t subset);
// The operation, the SV steps of W48, W47 and W46, and the refresh that the subset windows ask
// for after a change (only while W48 is open).
void registerRecordDataSVProcedures();
