#pragma once
// W69 Dimensions and W148 Values of the Q Separation Array SV: the dimension that separates the
// records, and the values (at most 36) that become the cells of W174.

#include <memory>

#include "platform/forms/form.h"

class ListGrid;
class PushButton;

class Form069 : public Form {
public:
  Form069();
  ~Form069() override;

  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;

  void List1_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

class Form148 : public Form {
public:
  Form148();
  ~Form148() override;

  std::unique_ptr<PushButton> PlotButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<ListGrid> List1;

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm069Caption = " W69  Dimensions";
constexpr const char* kForm148Caption = " W148  Values";

// W69 filled with the cube's dimensions, the separating one selected.
void m017InitForm069();
// W148 filled with the values of the separating dimension and their records in the active
// subset, the rows of the stored cells selected; Plot disabled until a click.
void m017InitForm148();
// A click in W148's list: the chosen rows counted, the selection beyond the 36th dropped.
void m017LimitForm148Selection();
// W148 Plot: the chosen rows become the cells, stored with the cube; W17 and W174 follow.
void m017ApplyValueSelection();
void installForm148();
