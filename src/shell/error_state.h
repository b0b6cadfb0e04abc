#pragma once
// What the central error reporter records about a failure, and the stack of modal window names
// it reports with it. Every procedure stores its name in gCurrentProcName before it works, so a
// report names the procedure that was running.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

extern int16_t gErrorOccurred;       // 1 once a self-reporting procedure has recorded a failure
extern std::string gCurrentProcName;  // the procedure entered last
extern std::string gErrorAction;      // " Window" + caption + 20 blanks + "ACTION: " + action
extern std::string gErrorDescription;
extern int32_t gErrorNumber;
extern std::string gErrorSource;

constexpr int16_t kMaxModalForms = 100;
extern int16_t gModalFormCount;          // names in use in gModalFormNames
extern VbArray<std::string> gModalFormNames;  // 1 to kMaxModalForms, innermost modal window last
