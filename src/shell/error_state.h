#pragma once
// What the central error reporter records about a failure, and the stack of modal window names
// it reports with it. Every procedure stores its name in gCurrentProcName before it works, so a
// report names the procedure that was running.

#include <cstdint>
#include <exception>
#include <string>

#include "platform/runtime/vb_array.h"

extern int16_t gErrorOccurred;       // 1 once a self-reporting procedure has recorded a failure
extern std::string gCurrentProcName;  // the procedure entered last
// A procedure that another calls on its way to its work (a packing or building step before a store)
// names itself while it runs, so that a failure inside it is reported by its name; once it returns,
// the caller's name is back, so that a failure after it (the caller's store) names the caller.
class ProcedureOnTheWay {
public:
  explicit ProcedureOnTheWay(const char* name) : m_caller(gCurrentProcName), m_unwinding(std::uncaught_exceptions()) {
    gCurrentProcName = name;
  }
  ~ProcedureOnTheWay() {
    if (std::uncaught_exceptions() == m_unwinding) gCurrentProcName = std::move(m_caller);
  }
  ProcedureOnTheWay(const ProcedureOnTheWay&) = delete;
  ProcedureOnTheWay& operator=(const ProcedureOnTheWay&) = delete;

private:
  std::string m_caller;
  int m_unwinding;
};
extern std::string gErrorAction;      // " Window" + caption + 20 blanks + "ACTION: " + action
extern std::string gErrorDescription;
extern int32_t gErrorNumber;
extern std::string gErrorSource;

constexpr int16_t kMaxModalForms = 100;
extern int16_t gModalFormCount;          // names in use in gModalFormNames
extern VbArray<std::string> gModalFormNames;  // 1 to kMaxModalForms, innermost modal window last
