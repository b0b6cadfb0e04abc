// morvane-make-cube: builds a cube file from a delimited text file with the import's defaults.
//
//   morvane-make-cube [--remove-quotes] [--dimension NAME]... <text file> <cube file>
//                                               build (an existing cube file is replaced)
//   morvane-make-cube --my-cubes-folder         print the "My Cubes" folder the program uses
//   morvane-make-cube --help                    print the usage
//
// Exit status 0 on success, also when labels lose characters to "?", columns were given names of
// their own, or lines and values were not read as they stand (each said on standard error, as
// the import window says it); 1 with the program's message on standard error otherwise; 2 for
// arguments it does not understand.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "import/cube_construction.h"
#include "import/default_import.h"
#include "import/text_sample.h"
#include "import/variable_types.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/user_dirs.h"
#include "shell/settings_folders.h"
#include "shell/stale_temporary_files.h"
#include "workspaces/subsystem_install.h"

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// The documents folder as the program finds it on this platform: XDG_DOCUMENTS_DIR from the
// user-dirs file of the configuration folder, else from the environment, else the home folder.
// The program's own finder lives in its window layer, which this tool does not link.
std::string documentsFolder() {
  const std::string home = environment("HOME");
  std::string configHome = environment("XDG_CONFIG_HOME");
  if (configHome.empty() || configHome[0] != '/') configHome = home.empty() ? std::string() : home + "/.config";
  const std::string found = xdgUserDir("DOCUMENTS", configHome, home);
  return found.empty() ? home : found;
}

// The data folder the program keeps its settings in, found as the program finds it: its list of
// temporary files is there, so that a build killed midway leaves nothing for good.
std::string localAppDataFolder() {
  std::string dataHome = environment("XDG_DATA_HOME");
  while (dataHome.size() > 1 && dataHome.back() == '/') dataHome.pop_back();
  if (dataHome.starts_with('/')) return dataHome;
  const std::string home = environment("HOME");
  return home.empty() ? std::string() : home + "/.local/share";
}

// The usage text: on standard output when asked for, else on standard error with status 2.
int usage(std::FILE* to = stderr) {
  std::fputs("usage: morvane-make-cube [--remove-quotes] [--dimension NAME]... <text file> <cube file>\n"
             "       morvane-make-cube --my-cubes-folder\n"
             "       morvane-make-cube --help\n"
             "\n"
             "Builds the cube as the Create Cube road does when every proposal is accepted:\n"
             "Character and Date columns become dimensions, Numeric and Date columns measures.\n"
             "  --dimension NAME  the column NAME (as the header line names it, in any letter\n"
             "                    case, with or without the quotes the header puts round it)\n"
             "                    becomes a dimension too; a Numeric column stays a measure as\n"
             "                    well. Repeat it for more columns. A cube needs a dimension, so\n"
             "                    a file of Numeric columns only needs at least one. The name a\n"
             "                    column was given picks it: of two headed Rain, \"Rain\" is the\n"
             "                    first and \"Rain (2)\" the second. Another NAME the header writes\n"
             "                    for several columns is refused, naming them.\n"
             "  --remove-quotes   a field in double quotes loses them (\"Remove Quotes\" of\n"
             "                    the Create Cube road); without it they stay in the field.\n"
             "\n"
             "Fields are separated by the delimiter the header line suggests (tab, then \"|\",\n"
             "then semicolon, else comma); a tab file splits at its tabs alone, so a \"|\" in\n"
             "a field stays there. UTF-16 text with its byte-order mark reads as the same\n"
             "text in UTF-8. Columns aligned by blanks, with no delimiter, are not read (said\n"
             "when the build is refused). A field in double quotes may hold the delimiter;\n"
             "\"\" in it is one quote; a quoted field ends with its line. A line with fewer\n"
             "fields than the header has the missing ones read as empty, extra fields are\n"
             "ignored; both are counted and said, as are Numeric values no cube can hold\n"
             "(NaN, inf, numbers of 3.4E38 or more either side of zero): stored as invalid.\n"
             "A column the header leaves without a name gets one (\"Column 3\"), and so does a\n"
             "column that repeats an earlier one's name in any letter case (\"Rain (2)\"); each\n"
             "name made is said. When the data lines have one field more than the header,\n"
             "as R writes row names, that first field is a column of its own (\"Column 1\")\n"
             "and each header name stays on its column; a first line of numbers alone is\n"
             "read as the names, and said: a file without a header line needs one.\n"
             "A column's type is guessed from the first 1,000 data lines; NA, NaN, N/A, NULL,\n"
             "#N/A, \".\" and \"-\" count neither way there (a Numeric column stores them as\n"
             "invalid, counted apart from texts that are no number), Inf and -Inf count as\n"
             "numbers (stored as invalid). A\n"
             "column without a value in those lines is typed from its first values after them,\n"
             "Numeric when the file has none. In a file split by semicolon or tab, a column\n"
             "whose every value is a number with \",\" as decimal mark and no \".\" (3,26) is\n"
             "read as numbers. Both are said.\n"
             "Dates read: yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd, yyyymmdd, m/d/yyyy, m/d/yy (a\n"
             "two-digit year is 1930..2029); a column whose dates need it is read d/m/yyyy,\n"
             "and said. A date text that is no date is stored as missing, a time of day\n"
             "after a date is dropped, and a column that looks like dates of a form not\n"
             "read is text: each is said.\n"
             "A column read as text while most of its texts are numbers or dates in a\n"
             "notation not read (12.5%, $1.50, (1234), an en dash as minus, 1,5 beside 1.5,\n"
             "quoted numbers without --remove-quotes, a UTC offset after a time) is said\n"
             "with a text and the reason. Also said: a first line that reads as a record\n"
             "(numbers over the Numeric columns), lines without a value in any field, numbers\n"
             "too near zero for single precision (stored as 0 or rounded), zero bytes and\n"
             "broken UTF-16 read as \"?\". A --dimension column of numbers has one value per\n"
             "number as written, exactly, however many digits it has.\n",
             to);
  return to == stdout ? 0 : 2;
}

// Every byte of a text, a zero byte too: a message that quotes a file is never cut short.
void write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

// The program's messages begin with a blank, for its message bars.
void say(std::string_view message) {
  if (message.starts_with(' ')) message.remove_prefix(1);
  write("morvane-make-cube: ");
  write(message);
  write("\n");
}

}  // namespace

int main(int argc, char** argv) {
  gSpecialFolderFinders.personal = &documentsFolder;
  gSpecialFolderFinders.localAppData = &localAppDataFolder;
  installTemporaryFileRecords();
  installSubsystems();
  try {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))
      return usage(stdout);
    if (argc == 2 && std::string_view(argv[1]) == "--my-cubes-folder") {
      std::printf("%s\n", m029GetMyCubesFolder().c_str());
      return 0;
    }
    std::vector<std::string> dimensions;
    std::vector<std::string> files;
    bool removeQuotes = false;
    for (int i = 1; i < argc; ++i) {
      const std::string_view argument(argv[i]);
      if (argument == "--dimension") {
        if (++i == argc) return usage();
        dimensions.emplace_back(argv[i]);
      } else if (argument.starts_with("--dimension=")) {
        dimensions.emplace_back(argument.substr(12));
      } else if (argument == "--remove-quotes") {
        removeQuotes = true;
      } else if (argument.starts_with("--")) {
        return usage();
      } else {
        files.emplace_back(argument);
      }
    }
    if (files.size() != 2) return usage();
    std::string message;
    if (makeCubeFileWithDefaults(files[0], files[1], message, dimensions, removeQuotes) != 0) {
      say(message);
      if (message == kNoMeasuresMessage)
        for (const std::string& line : noMeasuresNoteLines()) say(line);
      if (message == kNoDimensionsMessage)
        say("every column is Numeric: name one to take as a dimension with --dimension NAME");
      // What reading met may be why: dates that gave none leave a date dimension without values.
      for (const std::string& note : importReadNoteLines(importReadNotes(), gVariableCount)) say(note);
      return 1;
    }
    if (gSampleUnstorableTextCount > 0) say(unstorableLabelsMessage(gSampleUnstorableTextCount));
    for (const std::string& note : importReadNoteLines(importReadNotes(), gVariableCount)) say(note);
    return 0;
  } catch (const RuntimeError& e) {
    say("error " + std::to_string(int(e.Number)) + ": " + e.Description +
        (e.Source.empty() ? std::string() : " (" + e.Source + ")"));
    return 1;
  } catch (const std::exception& e) {
    // Our own fault, or a machine out of memory: said, and the status of a failure, not an abort.
    say(e.what());
    return 1;
  }
}
