#pragma once
// Starting other programs and opening documents. A program is started with a list of arguments
// and never through a shell, and a document or web address goes to the desktop's handler as one
// address, so no text from a file, a setting or the user can turn into a shell command.

#include <functional>
#include <string>
#include <vector>

class QUrl;

namespace Launch {

// Starts `program` (a path, or a name looked up on PATH) with `arguments`, detached: it keeps
// running when the program ends. False when it could not be started.
bool startProgram(const std::string& program, const std::vector<std::string>& arguments = {},
                  const std::string& workingFolder = {});

// Tests replace the start of a program: the hook receives the program and its arguments in place
// of a process, and answers whether the start worked. An empty function restores real starts.
void setStartHandlerForTests(
    std::function<bool(const std::string& program, const std::vector<std::string>& arguments)> handler);

// Results of openWithDefaultHandler, as the callers test them: above 32 is success.
constexpr int OpenSucceeded = 42;
constexpr int OpenFileNotFound = 2;    // the document does not exist
constexpr int OpenPathNotFound = 3;    // its folder does not exist
constexpr int OpenBadFormat = 11;      // not a usable address
constexpr int OpenNoAssociation = 31;  // no handler, or the handler failed to start

// Opens a web address (http, https, mailto) or a local file (a path or a file: address) with
// the desktop's default handler. Other address schemes are refused.
int openWithDefaultHandler(const std::string& fileOrAddress);

// Tests replace the desktop's handler: the hook receives the address that would be opened and
// answers whether opening worked. An empty function restores the desktop's handler.
void setOpenHandlerForTests(std::function<bool(const QUrl&)> handler);

}  // namespace Launch
