/*
 * Defines the shared failure record and modal window stack, empty at first.
 */
#include "shell/error_state.h"

int16_t gErrorOccurred = 0;
std::string gCurrentProcName;
std::string gErrorAction;
std::string gErrorDescription;
int32_t gErrorNumber = 0;
std::string gErrorSource;

int16_t gModalFormCount = 0;
VbArray<std::string> gModalFormNames;
