/*
 * Turns a path into the rows of a file-choosing window and checks the paths chosen there.
 * m004BuildNameStack cuts a path into its folder levels and has m004ScanFolder read the last one
 * into the shared lists. m004ComputeLocatorView then sorts those lists and makes rows of them, or
 * shows the drives at depth 0; it scans no folder, so the stack must be built first. The lists are
 * 1-based and reused: their counts, not their bounds, say how many elements are valid.
 */
#include "shell/locator.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/runtime/errors.h"
#include "platform/runtime/file_errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"

// 0 stands for the drive list; otherwise gLocatorPaths(1) to gLocatorPaths(gLocatorDepth) hold the
// open folder's levels, outermost first, each ending in "/".
int16_t gLocatorDepth = 0;
VbArray<std::string> gLocatorPaths(1, kLocatorMaxDepth);
// 0 lists no files, 1 lists cubes, 3 lists text files by extension; other values let every name
// pass.
int16_t gLocatorFileFilter = 0;
int32_t gLocatorFolderCount = 0;
VbArray<std::string> gLocatorFolderPaths;
int32_t gLocatorFileCount = 0;
VbArray<std::string> gLocatorFileNames;
std::vector<std::string> gLocatorBrokenLinks;
int32_t gLocatorSortedCount = 0;
VbArray<std::string> gLocatorSortedFolderNames;
VbArray<int32_t> gLocatorSortedFolderIndexes;
int16_t gLocatorDriveCount = 0;
VbArray<std::string> gLocatorDriveRoots(1, 26);
VbArray<int16_t> gLocatorDriveTypes(1, 26);
std::string gLocatorCurrentFolder;
std::string gLocatorStatusText;
std::string gNewFileFolder;
std::string gNewFileName;
std::string gOutputFilePath;
std::vector<LocatorDrive> (*gLocatorDriveFinder)() = nullptr;

namespace {

// Only the text is upper-cased, so the suffix must be given in capitals.
bool endsWithUpper(const std::string& text, const char* suffix) {
  const int32_t n = int32_t(std::char_traits<char>::length(suffix));
  return Len(text) >= n && UCase(Right(text, n)) == suffix;
}

bool passesFilter(const std::string& full) {
  switch (gLocatorFileFilter) {
    case 0:
      return false;
    case 1:
      return Len(full) >= 6 && endsWithUpper(full, ".CUBE");
    case 3: {
      if (Len(full) < 7) return false;
      static const char* const kFour[] = {".TXT", ".CSV", ".TAB", ".ASC", ".BIB", ".CAS",
                                          ".CDF", ".CSA", ".DRS", ".IDX", ".POD", ".RTL",
                                          ".SCC", ".TSV", ".DSV", ".SKV"};
      for (const char* s : kFour)
        if (endsWithUpper(full, s)) return true;
      return endsWithUpper(full, ".TEXT") || endsWithUpper(full, ".ARFF") ||
             endsWithUpper(full, ".ASCII");
    }
    default:
      return true;
  }
}

// The heap sorts' comparison: upper-cased, code by code.
bool lessUpper(const std::string& a, const std::string& b) { return UCase(a) < UCase(b); }

// The build loop decrements before its first sift, so this must lie at least one past the last
// parent, n / 2 rounded down. Halves round to even: n = 7 gives 4 and starts at node 3; n = 5 also
// gives 4, and node 3 is then a harmless leaf.
int32_t heapStart(int32_t n) { return int32_t(std::nearbyint(n / 2.0 + 1.0)); }

}  // namespace

// "/home/u/a.CUBE" becomes "/", "/home/" and "/home/u/" at depth 3; what follows the last "/" is
// dropped. A path without "/" gives depth 0 and leaves the lists of the previous scan as they
// were.
void m004BuildNameStack(const std::string& path) {
  gCurrentProcName = "m004BuildNameStack";
  std::vector<int32_t> separators;
  for (int32_t p = 1; p <= int32_t(path.size()); ++p)
    if (path[size_t(p - 1)] == '/') separators.push_back(p);
  if (separators.size() > size_t(kLocatorMaxDepth)) raiseRuntimeError(ErrorNumber::SubscriptOutOfRange, "m004BuildNameStack");
  gLocatorDepth = 0;
  for (size_t k = 0; k < separators.size(); ++k) {
    std::string prefix = path.substr(0, size_t(separators[k]));
    // Each level's lists are replaced by the next level's, so a level above the last is only
    // read through; listing it would look at every entry (the temporary folder or a home folder
    // holds thousands). A level that fails is listed after all, to give the lists and the status
    // or error its listing gives.
    if (k + 1 == separators.size() || !FileSystem::folderReadsWhole(prefix)) {
      int16_t status = 0;
      std::string message;
      m004ScanFolder(prefix, status, message);
    }
    // Counted only after the scan: if that raises, the stack holds just the levels above.
    ++gLocatorDepth;
    gLocatorPaths(gLocatorDepth) = prefix;
  }
}

// Replaces the shared lists with one folder's content and leaves path ending in "/". A folder that
// does not exist gives empty lists and status 0, so the caller must test for it, as
// m004ComputeLocatorView does. message is written only with a nonzero status.
void m004ScanFolder(std::string& path, int16_t& status, std::string& message) {
  gCurrentProcName = "m004ScanFolder";
  status = 0;
  gLocatorFileCount = 0;
  gLocatorFolderCount = 0;
  gLocatorBrokenLinks.clear();
  if (path.empty() || path.back() != '/') path += '/';
  if (!FileSystem::folderExists(path)) return;
  const FileSystem::FolderListing listing = FileSystem::listFolder(path);
  gLocatorFolderPaths.ReDim(1, std::max<int32_t>(1, int32_t(listing.folders.size())));
  gLocatorFileNames.ReDim(1, std::max<int32_t>(1, int32_t(listing.files.size())));
  for (const FileSystem::FolderEntry& folder : listing.folders) {
    if (folder.name == "." || folder.name == "..") continue;
    gLocatorFolderPaths(++gLocatorFolderCount) = path + folder.name;
  }
  for (const FileSystem::FolderEntry& file : listing.files) {
    if (UCase(file.name) == "PAGEFILE.SYS") continue;
    const std::string full = path + file.name;
    if (passesFilter(full)) gLocatorFileNames(++gLocatorFileCount) = full;
  }
  for (const std::string& name : listing.brokenLinks)
    if (passesFilter(path + name)) gLocatorBrokenLinks.push_back(path + name);
  if (listing.errorNumber != 0) {
    m004FileErrorText(listing.errorNumber, status, message);
    // Status 0 means m004FileErrorText has no text for the number. It is raised with the folder as
    // source, which errorDescriptionNamingFile can append to the description.
    if (status == 0)
      raiseError(listing.errorNumber, listing.errorDescription.empty()
                                          ? runtimeErrorDescription(listing.errorNumber)
                                          : listing.errorDescription,
                 path);
  }
}

void m004BuildDriveList() {
  gCurrentProcName = "m004BuildDriveList";
  gLocatorDriveCount = 0;
  if (gLocatorDriveFinder == nullptr) return;
  for (const LocatorDrive& drive : gLocatorDriveFinder()) {
    if (drive.type != 2 && drive.type != 3 && drive.type != 5) continue;
    if (gLocatorDriveCount >= 26) break;
    ++gLocatorDriveCount;
    gLocatorDriveRoots(gLocatorDriveCount) = drive.root;
    gLocatorDriveTypes(gLocatorDriveCount) = drive.type;
  }
}

// Pairs each bare folder name with its place in gLocatorFolderPaths, which keeps its scan order:
// folders "b", "A" give names "A", "b" and indexes 2, 1. With no folders the old arrays stay, and
// only the zero count marks them as unused.
void m004SortFolderNames() {
  gLocatorSortedCount = gLocatorFolderCount;
  const int32_t n = gLocatorSortedCount;
  if (n == 0) return;
  gLocatorSortedFolderNames.ReDim(1, n);
  gLocatorSortedFolderIndexes.ReDim(1, n);
  for (int32_t i = 1; i <= n; ++i) {
    std::string folder;
    m004SplitPath(gLocatorFolderPaths(i), gLocatorSortedFolderNames(i), folder);
    gLocatorSortedFolderIndexes(i) = i;
  }
  if (n > 1) m004HeapSortNames(n, gLocatorSortedFolderIndexes, gLocatorSortedFolderNames);
}

// In-place heap sort, ascending without regard to case; node l has its children at 2l and 2l + 1.
// The first loop builds the heap, the second swaps the largest name behind the shrinking heap and
// repairs the top. "b", "A", "C" becomes the heap "C", "A", "b" and ends as "A", "b", "C". Names
// differing only in case come out in no promised order.
void m004HeapSortNames(int32_t n, VbArray<int32_t>& indexes, VbArray<std::string>& names) {
  int32_t l = heapStart(n), r = n;
  while (l > 1) m004SiftDownName(indexes, names, --l, r);
  while (r > 1) {
    std::swap(names(1), names(r));
    std::swap(indexes(1), indexes(r));
    --r;
    m004SiftDownName(indexes, names, 1, r);
  }
}

// Lifts out node l and moves larger children up until the name fits the gap. Both subtrees of l
// must already be heaps up to r.
void m004SiftDownName(VbArray<int32_t>& indexes, VbArray<std::string>& names, int32_t l, int32_t r) {
  std::string e = std::move(names(l));
  const int32_t companion = indexes(l);
  int32_t j = 2 * l;
  while (j <= r) {
    if (j < r && lessUpper(names(j), names(j + 1))) ++j;
    if (lessUpper(e, names(j))) {
      names(l) = std::move(names(j));
      indexes(l) = indexes(j);
      l = j;
      j = 2 * j;
    } else {
      j = r + 1;
    }
  }
  names(l) = std::move(e);
  indexes(l) = companion;
}

// The same sort without companion indexes. The scanned paths share one folder, so their order is
// that of the file names.
void m004HeapSortPaths(int32_t n, VbArray<std::string>& paths) {
  int32_t l = heapStart(n), r = n;
  while (l > 1) m004SiftDownPath(paths, --l, r);
  while (r > 1) {
    std::swap(paths(1), paths(r));
    --r;
    m004SiftDownPath(paths, 1, r);
  }
}

void m004SiftDownPath(VbArray<std::string>& paths, int32_t l, int32_t r) {
  std::string e = std::move(paths(l));
  int32_t j = 2 * l;
  while (j <= r) {
    if (j < r && lessUpper(paths(j), paths(j + 1))) ++j;
    if (lessUpper(e, paths(j))) {
      paths(l) = std::move(paths(j));
      l = j;
      j = 2 * j;
    } else {
      j = r + 1;
    }
  }
  paths(l) = std::move(e);
}

// The root's own "/" is where the folder part of a top-level entry ends, so the walk goes down
// to the first character; the root alone has nothing to split.
void m004SplitPath(const std::string& path, std::string& last, std::string& folder) {
  last.clear();
  folder.clear();
  const size_t n = path.size();
  if (n == 0) return;
  // One trailing "/" is left out: "/home/u/" gives last "u" and folder "/home/", while "/home"
  // gives "home" and "/". Without any "/" both results stay empty, last included.
  const size_t m = path[n - 1] == '/' ? n - 1 : n;
  if (m == 0) return;
  for (size_t p = m; p >= 1; --p) {
    if (path[p - 1] == '/') {
      folder = path.substr(0, p);
      last = path.substr(p, m - p);
      return;
    }
  }
}

void m004CheckFileExists(const std::string& path, int16_t& status) {
  if (path.empty()) {
    status = 2;
    return;
  }
  status = FileSystem::fileExists(path) ? 0 : 1;
}

// message is filled even on success; only status tells whether the path passed.
void m004CheckCubeFile(const std::string& path, int16_t& status, std::string& message) {
  status = 0;
  message = " Not a \".CUBE\" file";
  // A path this short does not return here: the switch below may still replace the message, so
  // "/tmp" is reported as a folder.
  if (Len(path) < 6) {
    status = 1;
  } else if (!endsWithUpper(path, ".CUBE")) {
    status = 1;
    return;
  }
  // What stands in the file's place is named: "not found" for a folder, or for a file in a folder
  // that may not be searched, would send the user looking for a file that is there.
  switch (FileSystem::pathKind(path)) {
    case FileSystem::PathKind::File: return;
    case FileSystem::PathKind::Folder: message = " A folder, not a file"; break;
    case FileSystem::PathKind::Other: message = " A pipe or a device, not a file"; break;
    case FileSystem::PathKind::NoAccess: message = " Access denied - not authorized"; break;
    case FileSystem::PathKind::Missing: {
      // A link whose file is gone is named as one: "not found" would send the user looking for a
      // file whose name is there.
      const std::optional<FileSystem::BrokenLink> broken = FileSystem::brokenLinkAt(path);
      message = broken ? brokenLinkText(broken->target, broken->loop) : std::string(" File not found");
      break;
    }
  }
  status = 1;
}

std::string brokenLinkText(const std::string& target, bool loop) {
  if (loop) return " A link in a loop of links, to no file";
  return " A link to \"" + target + "\", which is not there";
}

namespace {
// One link the list leaves out: its name, and why it is no file, as the notice's words.
void describeBrokenLink(const std::string& path, std::string& name, std::string& said, std::string& target) {
  std::string folder;
  m004SplitPath(path, name, folder);
  const std::optional<FileSystem::BrokenLink> broken = FileSystem::brokenLinkAt(path);
  target.clear();
  if (!broken) {
    said = " not listed: a link to no file";
  } else if (broken->loop) {
    said = " not listed: a link in a loop of links";
  } else {
    said = " not listed: a link to \"";
    target = broken->target;
  }
}
}  // namespace

// The first link fills the notice's own fields, the others its tip. For 25 paths, after ends in "
// (+24 more)", the tip names paths[1] to paths[20], and its last line is "... and 4 more".
BrokenLinksNotice brokenLinksNotListed(const std::vector<std::string>& paths) {
  BrokenLinksNotice notice;
  if (paths.empty()) return notice;
  describeBrokenLink(paths.front(), notice.link, notice.said, notice.target);
  if (!notice.target.empty()) notice.after = "\", not there";
  if (paths.size() > 1)
    notice.after += " (+" + std::to_string(paths.size() - 1) + " more)";
  // The tip names the others, a few dozen at most.
  constexpr size_t kNamedInTip = 20;
  for (size_t k = 1; k < paths.size() && k <= kNamedInTip; ++k) {
    std::string name, said, target;
    describeBrokenLink(paths[k], name, said, target);
    notice.tip += (k == 1 ? "\"" : "\n\"") + name + "\"" + said + target + (target.empty() ? "" : "\", not there");
  }
  if (paths.size() > kNamedInTip + 1) notice.tip += "\n... and " + std::to_string(paths.size() - 1 - kNamedInTip) + " more";
  return notice;
}

// Status 0 tells the caller that the number is not covered; message is then left unchanged.
void m004FileErrorText(int32_t number, int16_t& status, std::string& message) {
  switch (number) {
    case 52:
    case 70:
    case 75:
      status = 9;
      message = " Access denied - not authorized";
      break;
    case 61:
      status = 10;
      message = " Your disc is full";
      break;
    case 68:
      status = 8;
      message = " Required device not available";
      break;
    case 71:
      status = 7;
      message = " The disk is not ready";
      break;
    case 74:
      status = 11;
      message = " You cannot rename with different drive";
      break;
    default:
      status = 0;
      break;
  }
}

// Checks folder, name and joined path in turn and stops at the first problem. gOutputFilePath is
// set only when all pass and otherwise keeps its former value. extension must bring its own dot.
void m004CheckNewFilePath(const std::string& extension, int16_t& status, std::string& message) {
  gCurrentProcName = "m004CheckNewFilePath";
  status = 0;
  message.clear();
  if (gNewFileFolder.empty()) {
    status = 1;
    message = " You must specify an existing folder";
    return;
  }
  if (gNewFileFolder.back() != '/') gNewFileFolder += '/';
  if (!FileSystem::folderExists(gNewFileFolder)) {
    status = 1;
    message = " This folder does not exist";
    return;
  }
  if (gNewFileName.empty()) {
    status = 1;
    message = " You must specify a new file name";
    return;
  }
  const std::string path = gNewFileFolder + gNewFileName + extension;
  // A name that only exists as a folder must not pass either: the file could not be created. Nor
  // does a link that leads nowhere: the test write below would make a file where it leads, and
  // remove the link.
  if (FileSystem::fileExists(path) || FileSystem::folderExists(path) || FileSystem::brokenLinkAt(path)) {
    status = 1;
    message = " This file already exists";
    return;
  }
  // The test write leaves nothing behind: the file did not exist before it.
  bool written = false;
  // Opening with "wb" empties an existing file, so this may run only after the test above.
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    static const unsigned char kSignature[4] = {0xF5, 0xF4, 0x8D, 0x21};
    written = std::fwrite(kSignature, 1, 4, f) == 4;
    // Buffered bytes may fail to reach the disk only at fclose, so its result counts too. The
    // calls stand before "&& written" so that they run even after a failed write.
    written = std::fclose(f) == 0 && written;
    written = std::remove(path.c_str()) == 0 && written;
  }
  if (!written) {
    status = 1;
    message = " Cannot write to specified folder";
    return;
  }
  gOutputFilePath = path;
}

std::string folderWithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// An existing folder comes back as given, with or without its final "/". For anything else the
// folder part is returned, unchecked: "/home/u/a.CUBE" gives "/home/u/".
std::string m004LocatorStartFolder(const std::string& path) {
  if (!path.empty() && FileSystem::folderExists(path)) return path;
  if (path.empty()) return {};
  std::string last, folder;
  m004SplitPath(path, last, folder);
  return folder;
}

std::string locatorDriveTypeText(int16_t type) {
  switch (type) {
    case 2:
      return "Removable Drive";
    case 5:
      return "CDROM Drive";
    default:
      return "Fixed Drive";
  }
}

LocatorView m004ComputeLocatorView(std::string& path) {
  LocatorView view;
  const std::string startFolder = m004LocatorStartFolder(path);
  if (gLocatorDepth == 0) {
    gLocatorStatusText = " My Computer";
    gLocatorCurrentFolder.clear();
  } else {
    gLocatorCurrentFolder = gLocatorPaths(gLocatorDepth);
    gLocatorStatusText = " " + gLocatorCurrentFolder + " ";
    if (!FileSystem::folderExists(gLocatorCurrentFolder)) {
      view.missingFolderMessage = " Folder \"" + gLocatorCurrentFolder + "\" does not exist";
      gLocatorDepth = 0;
      gLocatorCurrentFolder.clear();
      // With path empty, neither the reset nor the selection below applies.
      path.clear();
      gLocatorStatusText.clear();
    }
  }
  if (gLocatorDepth == 0) {
    view.driveList = true;
    m004BuildDriveList();
    for (int16_t d = 1; d <= gLocatorDriveCount; ++d)
      view.rows.push_back({gLocatorDriveRoots(d), locatorDriveTypeText(gLocatorDriveTypes(d))});
  } else {
    m004SortFolderNames();
    view.folderRows = gLocatorSortedCount;
    for (int32_t i = 1; i <= gLocatorSortedCount; ++i)
      view.rows.push_back({"folder", gLocatorSortedFolderNames(i)});
    // Sorted in place, so file i here is also the i-th file row; the selection below relies on it.
    if (gLocatorFileCount > 1) m004HeapSortPaths(gLocatorFileCount, gLocatorFileNames);
    for (int32_t i = 1; i <= gLocatorFileCount; ++i) {
      std::string last;
      m004SplitPath(gLocatorFileNames(i), last, gLocatorCurrentFolder);
      view.rows.push_back({"file", last});
    }
    // A name the user knows, missing from the list without a word, would send them looking.
    view.brokenLinks = brokenLinksNotListed(gLocatorBrokenLinks);
  }
  // The rows are searched for path only while its own folder is on show; otherwise the reset is
  // enabled instead.
  if (!path.empty() && startFolder != gLocatorCurrentFolder) {
    view.resetEnabled = true;
  } else if (!path.empty()) {
    const std::string wanted = UCase(path);
    for (int32_t i = 1; i <= gLocatorFileCount; ++i) {
      if (UCase(gLocatorFileNames(i)) == wanted) {
        // Rows count from 0 with the folders first: with 3 folders, the second file is row 2 + 3 -
        // 1 = 4.
        view.selectedRow = i + gLocatorFolderCount - 1;
        break;
      }
    }
  }
  return view;
}
