#pragma once
// Steps that several whole-program tests take as a user takes them, in one place.

#include <QCoreApplication>
#include <string>

#include "../support/list_clicks.h"
#include "brushing/brush_box.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "cube/ui/form013_select_cube_file.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"

// W60's Create, the box applied in W90: W60's bar afterwards, or what went wrong instead.
inline std::string createBrushSubsetInW60() {
  form<Form060>().CreateButton->click();
  if (gBrushBoxMode != 1) return "no Create mode";
  form<Form090>().ApplyButton->click();
  QCoreApplication::processEvents();
  if (!FormRegistry::isLoaded(60)) return "W60 closed";
  return form<Form060>().MessageBar->Caption();
}

// A click on the row of W13's list that names the cube file `name`; false where none does.
inline bool clickCubeFileInW13(const std::string& name) {
  ListGrid& list = *form<Form013>().List1;
  for (int row = 0; row < list.ListCount(); ++row)
    if (list.CellText(row, 0) == "file" && list.CellText(row, 1) == name) {
      clickListRow(list, row);
      QCoreApplication::processEvents();
      return true;
    }
  return false;
}
