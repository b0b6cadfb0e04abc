// W204's choices: another kind of diagram from its picture, another region from the parts list.
// The divider diagrams own this file; until their windows exist a click does nothing.

#include "partitions/ui/form204_divider_diagrams.h"

void Form204::Pic_Click(int) {}

void Form204::List1_Click() {}
