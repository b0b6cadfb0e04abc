#include "subsets/record_list_state.h"

#include "cube/cube_events.h"
#include "cube/cube_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"

VbArray<int32_t> gActiveRecordNumbers;
int32_t gActiveRecordCount = 0;
int32_t gSelectedRecordNo = 1;
int16_t gRecordListSubset = 0;
int16_t gRecordNoArraySample = 0;
VbArray<int32_t> gKeptSampleRecords;
int32_t gKeptSampleCount = 0;
int16_t gRecordDataMeasureCount = 0;
VbArray<int16_t> gRecordDataMeasures;
int16_t gRecordDataDimensionCount = 0;
VbArray<int16_t> gRecordDataDimensions;
int32_t gRecordDataFirst = 1;
int32_t gRecordDataLast = 10000;
int32_t gRecordDataTypedFirst = 0;
int32_t gRecordDataTypedLast = 0;
int32_t gRecordDataShown = 10000;
int32_t gRecordDataTotal = 10000;
int32_t gRecordDataRow = 1;

void resetRecordDataColumns(int16_t dimensionCount) {
  gRecordDataMeasureCount = 1;
  gRecordDataMeasures.ReDim(1, 1);
  gRecordDataMeasures(1) = 1;
  if (dimensionCount > 0) {
    gRecordDataDimensionCount = 1;
    gRecordDataDimensions.ReDim(1, 1);
    gRecordDataDimensions(1) = 1;
  } else {
    gRecordDataDimensionCount = 0;
    gRecordDataDimensions.Erase();
  }
}

namespace {

void recordListNewCubeDefaults(CubeRecord&) {
  gRecordNoArraySample = 0;
  resetRecordDataColumns(gDimensionCount);
}

void recordListCopySettings(const CubeHeaderRecord&) { gSelectedRecordNo = 1; }

// An opened cube selects the subset it stores, or the Universal Subset when it stores none or
// one it does not have. Only an opened one: the subset lists keep their selection in the working
// copy alone, so the header's would undo it whenever the working copies follow the header.
void recordListCubeOpened() {
  gRecordNoArraySample = 0;
  resetRecordDataColumns(gDimensionCount);
  takeStoredSelectedSubset();
}

}  // namespace

void installRecordLists() {
  CubeEventHooks row;
  row.newCubeDefaults = &recordListNewCubeDefaults;
  row.copySettings = &recordListCopySettings;
  row.cubeOpened = &recordListCubeOpened;
  addCubeEventHooks(row);
}
