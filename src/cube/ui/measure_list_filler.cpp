/*
 * Builds the measure list from gCube and hands it to showContentList, which puts it into the grid.
 */
#include "cube/ui/measure_list_filler.h"

#include "cube/cube_state.h"
#include "cube/measure_choice_list.h"
#include "cube/ui/content_lists.h"
#include "shell/error_state.h"

void m019InitListMeasForm(ListGrid& list) {
  gCurrentProcName = "m019InitListMeasForm";
  showContentList(list, measureChoiceContentList(gCube));
}
