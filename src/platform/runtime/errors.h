#pragma once
// Run-time errors as the program raises and reports them: a number, a description and the
// procedure or file that raised it. They rise to a window's event handler, which hands them to
// the central error reporter.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ErrorNumber {
constexpr int32_t SubscriptOutOfRange = 9;
constexpr int32_t BadFileName = 52;
constexpr int32_t FileNotFound = 53;
constexpr int32_t BadFileMode = 54;
constexpr int32_t FileAlreadyOpen = 55;
constexpr int32_t DeviceIO = 57;
constexpr int32_t FileAlreadyExists = 58;
constexpr int32_t BadRecordLength = 59;
constexpr int32_t DiskFull = 61;
constexpr int32_t InputPastEnd = 62;
constexpr int32_t BadRecordNumber = 63;
constexpr int32_t TooManyFiles = 67;
constexpr int32_t DeviceUnavailable = 68;
constexpr int32_t PermissionDenied = 70;
constexpr int32_t DiskNotReady = 71;
constexpr int32_t RenameAcrossDisks = 74;
constexpr int32_t PathFileAccess = 75;
constexpr int32_t PathNotFound = 76;
constexpr int32_t InvalidProcedureCall = 5;
constexpr int32_t Overflow = 6;
constexpr int32_t OutOfMemory = 7;
constexpr int32_t TypeMismatch = 13;
}  // namespace ErrorNumber

class RuntimeError : public std::runtime_error {
public:
  RuntimeError(int32_t number, const std::string& description, const std::string& source = {})
      : std::runtime_error(description), Number(number), Description(description), Source(source) {}

  int32_t Number;           // the original program's error number (9, 53, 61, ...)
  std::string Description;  // shown to the user and written into the error report
  std::string Source;       // procedure or file that raised it
};

// Memory running out while `doing` ("reading the cube \"/data/Big.CUBE\""): error 7 that says
// what was being done, never the bare failure of an allocation.
inline RuntimeError outOfMemoryWhile(const std::string& doing, const std::string& source = {}) {
  return RuntimeError(ErrorNumber::OutOfMemory, "Out of memory while " + doing, source);
}

[[noreturn]] inline void raiseError(int32_t number, const std::string& description,
                                    const std::string& source = {}) {
  throw RuntimeError(number, description, source);
}

// Runs a step whose failure does not matter: the placement of a control while its window is
// being resized or taken down, where an error would only interrupt the rest.
template <class Step>
void ignoringErrors(Step step) {
  try {
    step();
  } catch (...) {
  }
}
