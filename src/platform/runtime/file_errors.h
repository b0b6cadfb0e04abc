#pragma once
// The original run-time's error numbers for failing file operations, and its description texts.
// Several procedures decide what to tell the user by the number alone (52, 70 and 75 all read
// "Access denied"), so every file operation must map the operating system's error the same way:
// through this one table.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/runtime/errors.h"

// The description the original run-time gave for an error number ("File not found" for 53);
// "Application-defined or object-defined error" for a number it did not name.
const char* runtimeErrorDescription(int32_t number);

// Raises RuntimeError with the number and its description.
[[noreturn]] void raiseRuntimeError(int32_t number, const std::string& source = {});

// What a failing path named: a missing file is 53, a missing folder 76.
enum class PathRole { File, Folder };

// The error number of a failed file operation. ENOENT is 53 "File not found" unless `path` is given
// and its folder does not exist, or `path` names a folder: then it is 76 "Path not found".
// EACCES, EPERM and EROFS are all 70 "Permission denied"; an error without an errno (an iostream
// failure) is 57 "Device I/O error"; anything else unknown is 75 "Path/File access error".
int32_t fileErrorNumber(const std::error_code& error, const std::filesystem::path& path = {},
                        PathRole role = PathRole::File);

// Raises the error of a failed file operation with the original's number and description.
[[noreturn]] void raiseFileError(const std::error_code& error,
                                 const std::filesystem::path& path = {},
                                 const std::string& source = {}, PathRole role = PathRole::File);
