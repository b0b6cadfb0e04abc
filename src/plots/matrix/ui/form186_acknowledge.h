#pragma once
// W186 Acknowledge: what became of a based plot the user added to the free array of the
// Scatter Plot Array, with the names of its two measures.

#include <memory>

#include "platform/forms/form.h"

class Panel3D;
class PushButton;

class Form186 : public Form {
public:
  Form186();
  ~Form186() override;

  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<Panel3D> MeasNo1;
  std::unique_ptr<Panel3D> MeasNo2;
  std::unique_ptr<Panel3D> Ack;

  void CloseButton_Click();

protected:
  void Form_Activate() override;
};

constexpr const char* kForm186Caption = " W186  Acknowledge";

// Fills W186 for an add attempt (added or refused at 36) of the pair (x, y), centres it on the
// screen and shows it modally.
void showForm186(bool added, int16_t xMeasure, int16_t yMeasure);
