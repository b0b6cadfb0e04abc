#include "subsets/ui/form047_dimensions.h"

#include "cube/cube_state.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "subsets/record_list_state.h"

Form047::Form047()
    : RecordColumnsWindow(47, kForm047Caption, gRecordDataDimensionCount, gRecordDataDimensions) {}

int16_t Form047::fieldCount() const { return gDimensionCount; }

std::string Form047::fieldName(int16_t field) const { return gCube.DimensionNames.at(field); }

void m031InitForm047() {
  gCurrentProcName = "m031InitForm047";
  form<Form047>().fill();
}
