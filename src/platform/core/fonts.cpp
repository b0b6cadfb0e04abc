#include "platform/core/fonts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"

namespace {

struct FaceSubstitute {
  const char* windowsName;  // lower case
  const char* family;       // the Liberation family that stands in for it
};

// Arial, Times New Roman and Courier New have metric twins; the faces without one take the twin
// of the face they resemble most.
constexpr std::array<FaceSubstitute, 13> kFaceSubstitutes = {{
    {"arial", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"tahoma", "Liberation Sans"},
    {"verdana", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"segoe ui", "Liberation Sans"},
    {"arial narrow", "Liberation Sans Narrow"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
}};

// The families the table hands out, each taken only from the pinned folder.
constexpr std::array<const char*, 4> kPinnedFamilies = {
    "Liberation Sans", "Liberation Sans Narrow", "Liberation Serif", "Liberation Mono"};

// Where Debian's Liberation package puts its files; the newer release's folder only where the
// first is missing.
constexpr std::array<const char*, 2> kLiberationFolders = {
    "/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2"};

std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

}  // namespace

QString substituteFamily(const QString& windowsName) {
  const std::string n = windowsName.trimmed().toLower().toStdString();
  for (const FaceSubstitute& s : kFaceSubstitutes)
    if (n == s.windowsName) return s.family;
  if (n.starts_with("arial narrow")) return "Liberation Sans Narrow";
  return windowsName;
}

double standInPointSize(const QString& windowsName, double size) {
  if (size <= 0) size = 8.25;
  const QString n = windowsName.trimmed().toLower();
  if (n != "ms sans serif") return size;
  // Its small sizes all drew with one bitmap face (13-pixel cells at 96 DPI), narrower than the
  // Liberation face at the same size: 10 pixels of Liberation Sans match its widths best, so
  // captions and messages that filled their controls still fit.
  if (size < 9.5) return 7.5;
  return size * (7.5 / 8.25);
}

QFont makeFont(const FontSpec& spec) {
  QFont f(substituteFamily(spec.Name));
  f.setPointSizeF(standInPointSize(spec.Name, spec.Size));
  f.setBold(spec.Bold);
  f.setItalic(spec.Italic);
  f.setUnderline(spec.Underline);
  f.setStrikeOut(spec.Strikethrough);
  f.setStyleStrategy(QFont::PreferDefault);
  return f;
}

std::string pinnedFontConfig(const std::string& fontFolder, const std::string& baseConfig) {
  namespace fs = std::filesystem;
  const std::string folder = htmlEscape(fontFolder);
  // A font is refused by its family unless one of these patterns names its file: the font
  // configuration tests file globs and font patterns apart, so only a pattern can exempt a file
  // from a pattern.
  std::vector<std::string> files;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(fontFolder, ec))
    if (e.path().extension() == ".ttf") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  std::ostringstream c;
  c << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
    << "<!-- Written by Morvane at every start; changes are lost. -->\n<fontconfig>\n";
  // Before the machine's rules, which put their own preferences (Noto, DejaVu ...) in front of a
  // generic family: ours comes first. Only where the generic family is what was asked for: the
  // machine's rules add it behind every other name as a last resort.
  const std::pair<const char*, const char*> generic[] = {{"sans-serif", "Liberation Sans"},
                                                         {"Sans Serif", "Liberation Sans"},
                                                         {"serif", "Liberation Serif"},
                                                         {"monospace", "Liberation Mono"}};
  for (const auto& [name, family] : generic)
    c << "  <match target=\"pattern\"><test qual=\"first\" name=\"family\"><string>" << name
      << "</string></test><edit name=\"family\" mode=\"prepend_first\" binding=\"strong\"><string>"
      << family << "</string></edit></match>\n";
  if (!baseConfig.empty())
    c << "  <include ignore_missing=\"yes\">" << htmlEscape(baseConfig) << "</include>\n";
  c << "  <dir>" << folder << "</dir>\n  <selectfont>\n    <acceptfont>\n";
  for (const std::string& file : files)
    c << "      <pattern><patelt name=\"file\"><string>" << htmlEscape(file) << "</string></patelt></pattern>\n";
  c << "    </acceptfont>\n    <rejectfont>\n";
  for (const char* family : kPinnedFamilies)
    c << "      <pattern><patelt name=\"family\"><string>" << family << "</string></patelt></pattern>\n";
  c << "    </rejectfont>\n  </selectfont>\n</fontconfig>\n";
  return c.str();
}

bool pinFonts(const std::string& cacheFolder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string fontFolder;
  for (const char* folder : kLiberationFolders) {
    if (fs::exists(fs::path(folder) / "LiberationSans-Regular.ttf", ec)) {
      fontFolder = folder;
      break;
    }
  }
  if (fontFolder.empty()) return false;

  // The machine's configuration stays in force beneath ours: a file the user named, or the
  // system's. A program started by one of ours inherits our file in FONTCONFIG_FILE; it builds on
  // what its parent built on instead of including that file in itself.
  const std::string base =
      envOr("MORVANE_BASE_FONTCONFIG",
            envOr("FONTCONFIG_FILE", envOr("FONTCONFIG_PATH", "/etc/fonts") + "/fonts.conf"));
  const fs::path folder = !cacheFolder.empty()
                              ? fs::path(cacheFolder)
                              : fs::path(envOr("XDG_CACHE_HOME", envOr("HOME", "/tmp") + "/.cache")) / "morvane";
  const fs::path file = folder / "fonts.conf";
  const std::string text = pinnedFontConfig(fontFolder, base);

  // Written only when it changed, and through a temporary file, so that two programs starting at
  // once never read half a file.
  // Only a regular file is read, and no further than the text could match: a pipe in its place
  // would hold the start in the open, a link to a device would never end. Either is replaced.
  std::string old;
  if (FileSystem::pathKind(file.string()) == FileSystem::PathKind::File) {
    std::ifstream in(file, std::ios::binary);
    old.resize(text.size() + 1);
    in.read(old.data(), std::streamsize(old.size()));
    old.resize(size_t(in.gcount()));
  }
  if (old != text) {
    fs::create_directories(folder, ec);
    const fs::path temp = folder / ("fonts.conf." + std::to_string(::getpid()));
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << text;
      if (!out.flush()) {
        fs::remove(temp, ec);
        return false;
      }
    }
    fs::rename(temp, file, ec);
    if (ec) {
      fs::remove(temp, ec);
      return false;
    }
  }
  ::setenv("MORVANE_BASE_FONTCONFIG", base.c_str(), 1);
  ::setenv("FONTCONFIG_FILE", file.c_str(), 1);
  return true;
}
