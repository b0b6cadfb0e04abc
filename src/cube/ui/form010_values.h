#pragma once
// W10 Values: the values of the dimension chosen in W9, each with the number of records of the
// whole cube that have it, in the order the values first appeared in the text file.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

struct CubeRecord;
class ListGrid;
class Panel3D;
class PushButton;

class Form010 : public Form {
public:
  Form010();
  ~Form010() override;

  std::unique_ptr<Panel3D> StatusBar;  // the dimension's name
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};

constexpr const char* kForm010Caption = " W10  Values";

// Fills W10 for gSelectedDimension, or shows " No Dimensions" / " No Cube Selected".
void m007InitForm010();

// W10 filled from gCube (the file's cube while a store's question waits) with the values of the
// dimension chosen in `held`, where gCube holds it, its top row kept; empty where gCube does not.
void listValuesInForm010(const CubeRecord& held);
