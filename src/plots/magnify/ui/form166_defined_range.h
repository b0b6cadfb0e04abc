#pragma once
// W166 Defined Range: the base and fixed measure and the ranges that the magnification box
// covers, following every drag; without a box, the ranges the plot runs over now.

#include <memory>

#include "platform/forms/form.h"

class Label;
class Panel3D;

class Form166 : public Form {
public:
  Form166();
  ~Form166() override;

  std::unique_ptr<Label> BaseLabel;
  std::unique_ptr<Label> FixedLabel;
  std::unique_ptr<Panel3D> BaseMeasBar;
  std::unique_ptr<Panel3D> BaseMinBar;
  std::unique_ptr<Panel3D> BaseMaxBar;
  std::unique_ptr<Panel3D> FixedMeasBar;
  std::unique_ptr<Panel3D> FixedMinBar;
  std::unique_ptr<Panel3D> FixedMaxBar;
};

constexpr const char* kForm166Caption = " W166  Defined Range";

// Fills W166 (loading it, not showing it).
void m019InitForm166();
