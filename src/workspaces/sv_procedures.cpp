/*
 * Keeps one callable per SVProc entry in a single array indexed by the enum value. Installing
 * fills or empties a place, running looks it up, and the start-up check walks the same array for
 * empty places. Place 0, SVProc::None, stays empty because installing refuses it.
 */
#include "workspaces/sv_procedures.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr size_t kEntries = static_cast<size_t>(SVProc::Count);

// A function-local static, so the array exists from the first call on, even one made during static
// initialisation.
std::array<SVProcedure, kEntries>& installed() {
  static std::array<SVProcedure, kEntries> procedures;
  return procedures;
}

// Generated from the macro list that also makes the enum, with None in front, so each name stands
// at its entry's index.
constexpr std::array<std::string_view, kEntries> kNames = {
    "None",
#define MORVANE_SV_PROCEDURE_NAME(name) #name,
    MORVANE_SV_PROCEDURES(MORVANE_SV_PROCEDURE_NAME)
#undef MORVANE_SV_PROCEDURE_NAME
};

size_t indexOf(SVProc entry) { return static_cast<size_t>(entry); }

}  // namespace

void installSVProcedure(SVProc entry, SVProcedure procedure) {
  if (entry == SVProc::None || indexOf(entry) >= kEntries) return;
  installed()[indexOf(entry)] = std::move(procedure);
}

bool svProcedureInstalled(SVProc entry) {
  return entry != SVProc::None && indexOf(entry) < kEntries && bool(installed()[indexOf(entry)]);
}

bool runSVProcedure(SVProc entry) {
  if (!svProcedureInstalled(entry)) return false;
  // A copy: the procedure may install or remove procedures while it runs.
  const SVProcedure procedure = installed()[indexOf(entry)];
  procedure();
  return true;
}

void clearSVProcedures() {
  for (SVProcedure& procedure : installed()) procedure = {};
}

std::string_view svProcedureName(SVProc entry) {
  return indexOf(entry) < kEntries ? kNames[indexOf(entry)] : std::string_view("?");
}

std::vector<SVProc> missingSVProcedures() {
  std::vector<SVProc> missing;
  // Starts at 1: None can't be installed and would otherwise be reported every time.
  for (size_t i = 1; i < kEntries; ++i)
    if (!installed()[i]) missing.push_back(static_cast<SVProc>(i));
  return missing;
}

void requireSVProcedures() {
  const std::vector<SVProc> missing = missingSVProcedures();
  if (missing.empty()) return;
  std::string names;
  for (SVProc entry : missing) names += (names.empty() ? "" : ", ") + std::string(svProcedureName(entry));
  throw std::logic_error("SV procedures not installed: " + names);
}
