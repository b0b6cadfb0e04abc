#include "workspaces/sv_procedures.h"

#include <map>
#include <string>

namespace {
std::map<std::string, SVProcedure, std::less<>>& registry() {
  static std::map<std::string, SVProcedure, std::less<>> procedures;
  return procedures;
}
}  // namespace

void registerSVProcedure(std::string_view name, SVProcedure procedure) {
  if (procedure)
    registry().insert_or_assign(std::string(name), std::move(procedure));
  else if (auto it = registry().find(name); it != registry().end())
    registry().erase(it);
}

bool svProcedureRegistered(std::string_view name) { return registry().contains(name); }

bool callSVProcedure(std::string_view name) {
  auto it = registry().find(name);
  if (it == registry().end()) return false;
  // A copy: the procedure may register or remove procedures while it runs.
  const SVProcedure procedure = it->second;
  procedure();
  return true;
}

void clearSVProcedures() { registry().clear(); }
