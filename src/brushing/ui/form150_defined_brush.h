#pragma once
// W150 Defined Brush: the measures of the Brushing SV's plot and, while the box is shown, its
// bounds in their units.

#include <memory>

#include "platform/forms/form.h"

class Label;
class Panel3D;

class Form150 : public Form {
public:
  Form150();
  ~Form150() override;

  std::unique_ptr<Label> BaseLabel;
  std::unique_ptr<Label> FixedLabel;
  std::unique_ptr<Panel3D> BaseMeasBar;
  std::unique_ptr<Panel3D> BaseMinBar;
  std::unique_ptr<Panel3D> BaseMaxBar;
  std::unique_ptr<Panel3D> FixedMeasBar;
  std::unique_ptr<Panel3D> FixedMinBar;
  std::unique_ptr<Panel3D> FixedMaxBar;
};

constexpr const char* kForm150Caption = " W150  Defined Brush";

void m018InitForm150();
