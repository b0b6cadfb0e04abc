#include "subsets/ui/form046_measures.h"

#include "cube/cube_state.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "subsets/record_list_state.h"

Form046::Form046()
    : RecordColumnsWindow(46, kForm046Caption, gRecordDataMeasureCount, gRecordDataMeasures) {}

int16_t Form046::fieldCount() const { return gMeasureCount; }

std::string Form046::fieldName(int16_t field) const { return gCube.MeasureNames.at(field); }

void m031InitForm046() {
  gCurrentProcName = "m031InitForm046";
  form<Form046>().fill();
}
