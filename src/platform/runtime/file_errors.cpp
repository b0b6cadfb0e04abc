/*
 * Turns the error code of a failed file operation into a run-time error number, and that number
 * into a thrown RuntimeError. The code is first reduced to an errno value, one constant table
 * gives the number for it, and a second gives the text for the number. raiseFileError runs the
 * whole chain, while raiseRuntimeError enters it with a number already chosen. No state is kept
 * between calls, but a "not found" error may look at the disk again to tell a missing file from a
 * missing folder.
 */
#include "platform/runtime/file_errors.h"

#include <cerrno>

namespace {

struct ErrorText {
  int32_t number;
  const char* description;
};

// Searched from the top by number. A number without a row here still gets a text, the general one
// at the end of runtimeErrorDescription.
constexpr ErrorText kErrorTexts[] = {
    {ErrorNumber::InvalidProcedureCall, "Invalid procedure call or argument"},
    {ErrorNumber::Overflow, "Overflow"},
    {ErrorNumber::OutOfMemory, "Out of memory"},
    {ErrorNumber::SubscriptOutOfRange, "Subscript out of range"},
    {ErrorNumber::TypeMismatch, "Type mismatch"},
    {ErrorNumber::BadFileName, "Bad file name or number"},
    {ErrorNumber::FileNotFound, "File not found"},
    {ErrorNumber::BadFileMode, "Bad file mode"},
    {ErrorNumber::FileAlreadyOpen, "File already open"},
    {ErrorNumber::DeviceIO, "Device I/O error"},
    {ErrorNumber::FileAlreadyExists, "File already exists"},
    {ErrorNumber::BadRecordLength, "Bad record length"},
    {ErrorNumber::DiskFull, "Disk full"},
    {ErrorNumber::InputPastEnd, "Input past end of file"},
    {ErrorNumber::BadRecordNumber, "Bad record number"},
    {ErrorNumber::TooManyFiles, "Too many files"},
    {ErrorNumber::DeviceUnavailable, "Device unavailable"},
    {ErrorNumber::PermissionDenied, "Permission denied"},
    {ErrorNumber::DiskNotReady, "Disk not ready"},
    {ErrorNumber::RenameAcrossDisks, "Can't rename with different drive"},
    {ErrorNumber::PathFileAccess, "Path/File access error"},
    {ErrorNumber::PathNotFound, "Path not found"},
};

// Several errno values share one number, so the number alone does not tell which system error
// occurred.
struct OsErrorMapping {
  int osError;  // errno value
  int32_t number;
};

// The run-time turned a missing permission, a locked file and a write-protected medium alike into
// 70; the POSIX errors for those cases follow it. Anything not listed is 75, the run-time's
// catch-all for a file operation that went wrong.
constexpr OsErrorMapping kOsErrors[] = {
    {ENOENT, ErrorNumber::FileNotFound},
    {ENOTDIR, ErrorNumber::PathNotFound},
    {ELOOP, ErrorNumber::PathNotFound},
    {EACCES, ErrorNumber::PermissionDenied},
    {EPERM, ErrorNumber::PermissionDenied},
    {EROFS, ErrorNumber::PermissionDenied},
    {EBUSY, ErrorNumber::PermissionDenied},
    {ETXTBSY, ErrorNumber::PermissionDenied},
    {EAGAIN, ErrorNumber::PermissionDenied},
    {EISDIR, ErrorNumber::PathFileAccess},
    {ENOSPC, ErrorNumber::DiskFull},
    {EDQUOT, ErrorNumber::DiskFull},
    {EFBIG, ErrorNumber::DiskFull},
    {EIO, ErrorNumber::DeviceIO},
    {ENXIO, ErrorNumber::DeviceUnavailable},
    {ENODEV, ErrorNumber::DeviceUnavailable},
    {ESTALE, ErrorNumber::DeviceUnavailable},  // a network share that went away
    {ETIMEDOUT, ErrorNumber::DeviceUnavailable},
    {EHOSTDOWN, ErrorNumber::DeviceUnavailable},
    {EHOSTUNREACH, ErrorNumber::DeviceUnavailable},
    {ENOTCONN, ErrorNumber::DeviceUnavailable},
    {ENOMEDIUM, ErrorNumber::DiskNotReady},
    {ENAMETOOLONG, ErrorNumber::BadFileName},
    {EINVAL, ErrorNumber::BadFileName},
    {EILSEQ, ErrorNumber::BadFileName},
    {EBADF, ErrorNumber::BadFileName},
    {EEXIST, ErrorNumber::FileAlreadyExists},
    {EXDEV, ErrorNumber::RenameAcrossDisks},
    {EMFILE, ErrorNumber::TooManyFiles},
    {ENFILE, ErrorNumber::TooManyFiles},
    {ENOMEM, ErrorNumber::OutOfMemory},
};

}  // namespace

// Never null: the result points to a string literal, which the caller must not free.
const char* runtimeErrorDescription(int32_t number) {
  for (const ErrorText& entry : kErrorTexts) {
    if (entry.number == number) return entry.description;
  }
  return "Application-defined or object-defined error";
}

void raiseRuntimeError(int32_t number, const std::string& source) {
  raiseError(number, runtimeErrorDescription(number), source);
}

int32_t fileErrorNumber(const std::error_code& error, const std::filesystem::path& path,
                        PathRole role) {
  // On POSIX the system category's values are errno values, including those that std::errc
  // does not name (EDQUOT, ENOMEDIUM). Other categories (an iostream failure) carry no errno;
  // a generic I/O failure is the closest the original had.
  int osError = error.value();
  if (error.category() != std::system_category() && error.category() != std::generic_category()) {
    // A foreign category may still translate its value to a generic condition. Only then can the
    // value be compared with the errno table.
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() != std::generic_category()) return ErrorNumber::DeviceIO;
    osError = condition.value();
  }
  // Must come before the table, which would turn ENOENT into 53.
  if (osError == ENOENT && role == PathRole::Folder) return ErrorNumber::PathNotFound;
  // For "/data/a/x.txt" the result is 76 when "/data/a" is no folder, otherwise the table gives
  // 53. A bare "x.txt" has an empty parent and also gives 53.
  if (osError == ENOENT && !path.empty()) {
    std::error_code ignored;
    const std::filesystem::path folder = path.parent_path();
    // The overload with an error code does not throw when the check itself fails; such a folder
    // counts as missing.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
      return ErrorNumber::PathNotFound;
    }
  }
  for (const OsErrorMapping& entry : kOsErrors) {
    if (entry.osError == osError) return entry.number;
  }
  return ErrorNumber::PathFileAccess;
}

// The path only helps to choose the number; the error carries `source`, so a caller who wants the
// path reported passes it there too.
void raiseFileError(const std::error_code& error, const std::filesystem::path& path,
                    const std::string& source, PathRole role) {
  raiseRuntimeError(fileErrorNumber(error, path, role), source);
}
