/*
 * Turns one subset record of the older layout into the current one by branching on the old type
 * number, since the two number their kinds differently: old types 0, 1 and 2 become kinds 1, 2 and
 * 0, while 3, 4 and 5 all become kind 3, told apart by RegionType 2, 1 and 3.
 */
#include "subsets/subset_conversion.h"

#include "shell/error_state.h"

void m031ConvertSubsetRecord23To31(SubsetRecord& target, const SubsetRecord22& old) {
  gCurrentProcName = "m031ConvertSubsetRecord23To31";
  target.Id = old.Id;
  target.RecordCount = old.RecordCount;
  // Shared by the XY and XYZ regions only; the X region cannot use it, because its bounds lie in
  // other fields.
  auto xyFromOld = [&] {
    target.RegionXMeasure = old.RegionXMeasure;
    target.RegionXLow = old.RegionXLow;
    target.RegionXHigh = old.RegionXHigh;
    target.RegionYMeasure = old.RegionYMeasure;
    target.RegionYLow = old.RegionYLow;
    target.RegionYHigh = old.RegionYHigh;
  };
  switch (old.SubsetType) {
    case 0:  // atomic
      target.Kind = 1;
      target.AtomicClass = old.AtomicClass;
      target.AtomicDimension = old.AtomicDimension;
      target.AtomicMeasure = old.AtomicMeasure;
      // The old record has a single Operator and NotFlag for both kinds of subset, so the type
      // decides which pair here receives them.
      target.AtomicOperator = old.Operator;
      target.AtomicNot = old.NotFlag;
      target.AtomicValueCount = old.AtomicValueCount;
      break;
    case 1:  // boolean
      target.Kind = 2;
      target.BooleanLeft = old.BooleanLeft;
      target.BooleanRight = old.BooleanRight;
      target.BooleanOperator = old.Operator;
      target.BooleanNot = old.NotFlag;
      break;
    case 2:  // universal
      target.Kind = 0;
      break;
    case 3:  // XY region
      target.Kind = 3;
      target.RegionType = 2;
      xyFromOld();
      break;
    case 4:  // X region: its bounds were kept in the third fields
      target.Kind = 3;
      target.RegionType = 1;
      target.RegionXMeasure = old.RegionThirdMeasure;
      target.RegionXLow = old.RegionThirdLow;
      target.RegionXHigh = old.RegionThirdHigh;
      break;
    case 5:  // XYZ region
      target.Kind = 3;
      target.RegionType = 3;
      xyFromOld();
      target.RegionZMeasure = old.RegionThirdMeasure;
      target.RegionZLow = old.RegionThirdLow;
      target.RegionZHigh = old.RegionThirdHigh;
      break;
    default:
      break;
  }
}
