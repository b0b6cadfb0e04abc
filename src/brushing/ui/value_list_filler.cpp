/*
 * Puts the values listed for one dimension of the open cube, under the active subset, into a list
 * control as rows.
 */
#include "brushing/ui/value_list_filler.h"

#include "brushing/listed_values.h"
#include "cube/cube_contents.h"
#include "cube/cube_state.h"
#include "cube/ui/content_lists.h"
#include "shell/error_state.h"
#include "subsets/subset_choices.h"

void m018ListDimenValues(ListGrid& list, int16_t dimension, int32_t valueCount) {
  gCurrentProcName = "m018ListDimenValues";
  showContentList(list, listedValueContent(gCube, dimension, valueCount, activeSubset()));
}
