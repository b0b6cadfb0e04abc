// morvane-make-cube: builds a cube file from a delimited text file with the import's defaults.
//
//   morvane-make-cube [--remove-quotes] [--delimiter comma|semicolon|tab|pipe] [--header | --no-header]
//                     [--dimension NAME]... [--date-order NAME=ymd|dmy|mdy]... <text file> <cube file>
//                                               build (an existing cube file is replaced)
//   morvane-make-cube --my-cubes-folder         print the "My Cubes" folder the program uses
//   morvane-make-cube --help                    print the usage
//
// Exit status 0 on success, also when labels keep characters as their codes, columns were given names of
// their own, or lines and values were not read as they stand (each said on standard error, as
// the import window says it); 1 with the program's message on standard error otherwise; 2 for
// arguments it does not understand.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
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

// An unset variable and one set to nothing come back alike, as empty text, so the callers below
// need one emptiness test for both. The null that getenv gives for an unset name is caught here,
// because building a std::string from a null pointer is undefined. The result is a copy, not tied
// to the environment's own storage.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// The documents folder as the program finds it on this platform: XDG_DOCUMENTS_DIR from the
// user-dirs file of the configuration folder, else from the environment, else the home folder.
// The program's own finder lives in its window layer, which this tool does not link.
std::string documentsFolder() {
  // HOME serves three times below: as the base of the default configuration folder, as an argument
  // of the lookup, and as the last resort when no documents folder is found.
  const std::string home = environment("HOME");
  std::string configHome = environment("XDG_CONFIG_HOME");
  // Only an absolute XDG_CONFIG_HOME counts; a relative one is treated as unset. With
  // HOME=/home/u, the value "conf" gives /home/u/.config, while /etc/u stays as it is. Without
  // HOME the folder stays empty, since appending to nothing would name /.config at the root of the
  // file system.
  if (configHome.empty() || configHome[0] != '/') configHome = home.empty() ? std::string() : home + "/.config";
  const std::string found = xdgUserDir("DOCUMENTS", configHome, home);
  // An empty answer from the lookup means no documents folder was found. With HOME unset as well,
  // the result is empty text, and no folder is made up.
  return found.empty() ? home : found;
}

// The data folder the program keeps its settings in, found as the program finds it: its list of
// temporary files is there, so that a build killed midway leaves nothing for good.
std::string localAppDataFolder() {
  // Slashes at the end go before the value is used, so that a caller can append "/name" without
  // doubling them: "/data//" becomes "/data". The size test in the loop keeps a bare "/" whole;
  // without it the root would shrink to empty text and read as unset.
  std::string dataHome = environment("XDG_DATA_HOME");
  while (dataHome.size() > 1 && dataHome.back() == '/') dataHome.pop_back();
  // A relative value is passed over and the default under the home folder taken, the same rule
  // documentsFolder keeps for the configuration folder. An empty value fails this test too, so
  // unset needs no test of its own.
  if (dataHome.starts_with('/')) return dataHome;
  const std::string home = environment("HOME");
  // With HOME=/home/u this gives /home/u/.local/share. Without HOME it is empty text, not a path
  // from the root of the file system.
  return home.empty() ? std::string() : home + "/.local/share";
}

// The usage text: on standard output when asked for, else on standard error with status 2.
int usage(std::FILE* to = stderr) {
  // The literals below are joined by the language into one string, so each line has to bring its
  // own line break. It goes out through fputs, which interprets nothing: a percent sign such as
  // the one in 12.5% stands single, where a printf format would need it doubled. Quotes and
  // backslashes still need their escapes. An option added to or renamed in main's loop has to be
  // changed here by hand, as nothing ties the two together.
  std::fputs("usage: morvane-make-cube [--remove-quotes] [--delimiter comma|semicolon|tab|pipe]\n"
             "                         [--header | --no-header] [--missing MARK,...]\n"
             "                         [--dimension NAME]... [--date-order NAME=ymd|dmy|mdy]...\n"
             "                         <text file> <cube file>\n"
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
             "                    the Create Cube road); without it they stay in the field,\n"
             "                    said with the first name or text so kept (\"Korea, Rep.\"\n"
             "                    beside a bare France too), and a file whose every field is\n"
             "                    quoted is refused, said so.\n"
             "  --delimiter NAME  split the fields at that delimiter (the Text File window's\n"
             "                    buttons) instead of the one guessed.\n"
             "  --header          line 1 is the column names, whatever it holds (\"Line 1\n"
             "                    holds the column names\" ticked in the Text File window).\n"
             "  --no-header       line 1 is the first record, whatever it holds, and the\n"
             "                    columns are named \"Column 1\" to \"Column N\" (the box\n"
             "                    unticked). Without either, line 1 is judged as below, and\n"
             "                    the build says how it was read and which option reads it\n"
             "                    the other way.\n"
             "  --date-order NAME=ymd|dmy|mdy  the dates of the Date column NAME (named as for\n"
             "                    --dimension) are read year, month, day (ymd), day, month,\n"
             "                    year (dmy) or month, day, year (mdy), whatever they show (the\n"
             "                    Variables window's order options); a text that is no date so\n"
             "                    is stored as missing, counted and said with the first. Repeat\n"
             "                    it for more columns; a column not read as dates is refused.\n"
             "                    Without it a column's order is judged as below, said with\n"
             "                    the option that reads it another way.\n"
             "  --missing MARKS   the texts that mark a missing value (\"Missing marks\" in\n"
             "                    the Text File window), between commas: a field written as\n"
             "                    one of them (blanks at its ends aside) is missing in every\n"
             "                    column, and any other text is a value, NA and NULL too;\n"
             "                    --missing \"\" leaves none but the empty field. Without it,\n"
             "                    the marks are judged from the file as below, and every note\n"
             "                    of a mark judged names the list that reads it otherwise.\n"
             "\n"
             "The delimiter guessed is the one that splits the header line and most data lines\n"
             "of the first 1,001 lines into more than one field, the one that gives most lines\n"
             "the header's count of fields winning, then tab, \"|\", semicolon, comma; one inside\n"
             "double quotes never counts, and when the lines hold another the build (or its\n"
             "refusal) names the one taken. A tab file splits at its tabs alone, so a \"|\" in a\n"
             "field stays there; a tab in a text of another file, or in quotes, is a blank.\n"
             "A header of one name over lines whose every comma is a number's decimal mark\n"
             "(weight over 7,4, as write.csv2 writes one column) is one column of decimal\n"
             "commas, split at semicolon, which splits nothing, and the build says so.\n"
             "A line 1 that is exactly sep=; (or sep=, sep=| or sep= and a tab, after a\n"
             "UTF-8 byte-order mark or not), as spreadsheet users write it, names the\n"
             "delimiter: the header is line 2, and the build says so. Lines above the\n"
             "header (below sep=; too) that begin with # (# Data source: ...), or with | in a\n"
             "file split otherwise (|1x3 Cross validator), and that the delimiter does not\n"
             "split as it splits the first record below them, are comments: skipped with\n"
             "the blank lines among them, and said with how many and the first; #id,name\n"
             "split as the data lines is the header. A line that begins with ! is such a\n"
             "comment only where it is GEO's (!Series_..., !Sample_...) or splits otherwise\n"
             "than the records: !Kung,3 over Hadza,4 is a record. A line of counts over the\n"
             "records (150,4,setosa,versicolor,virginica, as scikit-learn's data files begin)\n"
             "is skipped and said, unless --header reads it as the names; lines about a table\n"
             "above its wider names (a bank's account and period) are skipped as a title is.\n"
             "With --no-header, a line skipped above the first record that splits as the\n"
             "records and whose fields read as their columns' values is the first record.\n"
             "The delimiter, the header and every\n"
             "count are judged on records: a quoted text over lines is one field, line 1's\n"
             "too.\n"
             "UTF-16 text with its byte-order mark reads as the same text in UTF-8; one cut\n"
             "at an odd byte is refused, naming it. A file that is not text (raw numbers,\n"
             "gzip, zip, .npz, Fortran records) is refused as \"Not a text file\", with the\n"
             "offset of its first control byte other than tab, CR, LF and form feed, or of\n"
             "two zero bytes side by side (no UTF-16 text writes them); a last byte 0x1A, the\n"
             "end mark of DOS programs, is passed over. Columns aligned by\n"
             "blanks, with no delimiter, are not read (refused with that reason alone); a\n"
             "\",\" or \";\" in a /* ... */ comment block above them, in a few of their lines\n"
             "or in the header line alone, is no delimiter: a delimiter splits the header and\n"
             "most lines. A header that one mark splits while no data line is split by it\n"
             "(name,value above lines split by tabs, or 1999 Q1<tab>1 whose first field holds\n"
             "a blank) is refused so, naming both marks; so is a title line above a table\n"
             "another mark splits, naming it and the line the table begins on. One line of\n"
             "numbers apart by blanks is columns aligned by blanks, and so are lines of them\n"
             "below a title of one word (FORECASTING), named in the reason. A mark that\n"
             "splits most data lines but not the header is named with the header's line.\n"
             "--dimension on a file no\n"
             "delimiter splits gives that reason. A mark in the header alone (P>|t|) is never\n"
             "named as a delimiter the lines hold.\n"
             "A field in double quotes may hold the delimiter; \"\" in it is one quote,\n"
             "and so is \\\" where the quoted fields of the first 1,001 lines write it\n"
             "(R's write.table) and never \"\" (said once);\n"
             "a quoted field may hold line breaks: its lines are one record, numbered by\n"
             "its first line, each break read as a blank and said. A quote that no quote\n"
             "closes within 100 lines (24,000 bytes) before a delimiter or the line's end\n"
             "spans none: the field ends with its line, and that is said. \"\" alone (pandas'\n"
             "missing value) is an empty field with or without --remove-quotes: stored\n"
             "missing. A header shorter than every record by two fields or more, the records\n"
             "agreeing, names their first columns, the rest \"Column N\", said. A line with\n"
             "fewer fields than the header has the missing ones read as empty, extra fields are\n"
             "ignored; both are counted and said, as are Numeric values no cube can hold (NaN,\n"
             "inf, numbers of 3.4E38 or more either side of zero, whatever their marks):\n"
             "stored as invalid.\n"
             "A column the header leaves without a name gets one (\"Column 3\"), and so does a\n"
             "column that repeats an earlier one's name in any letter case (\"Rain (2)\"); each\n"
             "name made is said. When the data lines have one field more than the header,\n"
             "as R writes row names, that first field is a column of its own (\"Column 1\")\n"
             "and each header name stays on its column. The first line is the names unless it\n"
             "reads as a record, each field judged as the rest of the file reads its column.\n"
             "Over a Numeric or Date column a field is a value (a number or a date; -Inf, and\n"
             "a number grouped as the file groups, 1.234,5 over 2,5), a missing value (NA,\n"
             "NaN, nan, N/A, n/a, NULL, null, #N/A, None, \".\", \"-\", the column's own mark\n"
             "such as \"?\", \"?\" or \"*\" alone, \"n.a.\", an empty field where its column is\n"
             "empty on other lines too) or a word; other empty fields, \"%\", \"#\" and numbers\n"
             "as accounts write them, (1234), count neither way. Missing values alone make a\n"
             "record (North,NA over South,386.3), beside a word the names (Region,EU,NA);\n"
             "values make a record (A,none,3.5 over B,12,4.5), its words stored as on any\n"
             "line, unless the words are as many as the values or more: the names, said.\n"
             "Such a file has no line of names: that line is record 1,\n"
             "its columns are named \"Column 1\" to \"Column N\" (--dimension \"Column 2\"), and\n"
             "that is said with its first fields; below sep=; line 2 is judged. A first line\n"
             "whose numbers are all years stays the names, as a wide table heads its columns,\n"
             "and so does one of three numbers or more counting up by one step beside an\n"
             "empty or a text first field (0,1,2 or ,0,1,2 as pandas labels the columns of a\n"
             "frame without names; 400,410,420), one of three numbers or more rising by other\n"
             "steps so placed (id,125,250,500; gene,0,0.5,1,2; 5,25,50,75,95) where the\n"
             "records below do not rise so and one of them lies outside its column's values,\n"
             "or where they rise so too and all lie outside their values, and ,0,1 over a\n"
             "first column counting 0, 1, 2, ... as pandas writes a frame of two columns\n"
             "without names: each is said. The names too, said: a word over a column of\n"
             "numbers before rising numbers (Tree,118,484,664 over 1,30,58,87, as readr and\n"
             "fwrite write a wide table), percentiles from 0 to 100 evenly about 50\n"
             "(Species,5,25,50,75,95), whole numbers rising across five columns or more over\n"
             "records that hardly ever do (a cross table's 1,2,...,8,24), and 0,1,2,3,label\n"
             "as pandas numbers its columns. Texts beside an empty field that their columns\n"
             "write again below (,apple over 1.5,pear and 2.5,apple) are a record.\n"
             "Where the judgement is wrong for the file, --header or --no-header says which\n"
             "line 1 is, and every note of line 1 names the option that reads it the other\n"
             "way.\n"             "Every guess is made from every line of the file: a column's type, how it writes\n"
             "its numbers and the order of its dates. NA, NaN, N/A, NULL, #N/A, \".\" and \"-\"\n"
             "count neither way (a Numeric column stores them as invalid, counted apart from\n"
             "texts that are no number); Inf and -Inf count as numbers (stored as invalid).\n"
             "One mark of punctuation written more than once for missing numbers (\"?\") is\n"
             "set aside too: such fields are stored as missing, and said.\n"
             "The missing marks of text columns: where the number and date columns write\n"
             "NULL (mariadb -B) or \\N (PostgreSQL's COPY) for a missing value and never NA,\n"
             "that mark is missing in the text columns too and a text NA is a value (North\n"
             "America); a null, NaN, None or n/a written bare where every other text of its\n"
             "column is quoted, or beside true and false alone, is missing; one that only\n"
             "text columns write is kept as a value; a \"-\" among a column's few symbols\n"
             "(+ and - of a strand) stays a value where the number columns write \"-\" for\n"
             "a missing value. Each is said, with the --missing list that reads it the\n"
             "other way.\n"
             "A build refused for want of a measure says what the columns were, the delimiter\n"
             "taken where the lines hold another, zero bytes and a quote left open; nothing of\n"
             "a build made before it.\n"
             "A column without a value in the first 1,000 data lines is said, with the line\n"
             "its values begin on; one holding only NA and its kin is said so.\n"
             "Numbers: the file's marks are decided once. A column of numbers that only a\n"
             "decimal comma reads (0,5; 0,500, a group never beginning with a lone 0; 1.234,5)\n"
             "makes it a file of decimal commas grouped by points; one that only a decimal\n"
             "point reads (0.5; 1,234.5; 1,234,567) a file of decimal points grouped by commas.\n"
             "Where no column decides, or columns decide both ways, a semicolon file writes\n"
             "decimal commas and groups by points, and tab, pipe and comma files write decimal\n"
             "points and group by commas (decimal commas in semicolon and tab files, and in\n"
             "double quotes in comma files: \"1.234,50\" with --remove-quotes is 1234.5; a\n"
             "quoted \"1,993\" is 1.993 where its column proves a decimal comma). In a file\n"
             "of decimal commas, numbers grouped by blanks (a space, a no-break or a narrow\n"
             "no-break space, as a French spreadsheet saves 965,09 and -32 204,65) are read\n"
             "as numbers, said with the first so grouped.\n"
             "Each column is read with the marks that read most of its numbers, the file's\n"
             "where others read as many (1.500 beside 990: 1500 in a semicolon file, 1.5 in a\n"
             "tab file). Each is said with its first value and the number it became; a number\n"
             "written with other marks than its column's (one 1.5 among decimal commas) is\n"
             "stored as invalid and said with its text and line. A number in double quotes\n"
             "without --remove-quotes (\"1,234\" beside 999) is said with that reason, where\n"
             "it reads them all (not for \"1,5\" beside \"2.5\"); so is a text in a notation\n"
             "not read (1.5-, U+2212 as minus) in a Numeric column. A word among numbers\n"
             "(Dont know, Refused: a survey's labels of its missing codes) is said to be a\n"
             "word, and --dimension NAME keeps each as written.\n"
             "Dates read: yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd, yyyymmdd, m/d/yyyy, m/d/yy,\n"
             "and yyyymmdd with a time after a T (20141013T000000, ISO's basic form). A\n"
             "column is read in the order most of its dates prove: yy/m/d where dates read\n"
             "only so (85/3/14; 18/10/1 and 1/1/4, whose last number of one digit is no year,\n"
             "y/m/d being read with \"/\" too: 7/12/19 is 19 December 2007 there) and every\n"
             "date reads so; d/m/yyyy when more dates read only so (13/2/2011) than only\n"
             "month first (2/13/2011), the others then no date. A column whose own dates\n"
             "leave it open (every date reads either way, or yy/mm/dd and dd/mm/yy alike)\n"
             "takes the order another column of the file written in the same form proves;\n"
             "else one whose every date reads either way (1/2/1959, 01/12/2026) is read\n"
             "month first. All are said, with the --date-order that reads it otherwise.\n"
             "A column of eight-digit numbers that are days (20190131) is\n"
             "read as dates, said with the first and its day; where the days are only as many\n"
             "as its other numbers it is Numeric, said too. A two-digit year is one of\n"
             "1930..2029, said with the first\n"
             "and the year it became. A date text that is no date is stored as missing (NA and\n"
             "its kin too, counted apart), a time of day after a date is dropped, and a column\n"
             "most of whose texts look like dates of a form not read (31.12.2019, 9-Oct-87,\n"
             "in quotes or not) is text: each is said, a time only where it is not midnight.\n"
             "A column read as text while most of its texts, on every line of the file, are\n"
             "numbers or dates once what stands around or between their digits is set aside\n"
             "(12.5%, $1.50, EUR 12,50, (1234), 1234.00-, a dash or U+2212 as minus, 1'234.50,\n"
             "1 234.50, 12,34,567.00, 1.5D+03, 1,5 beside 1.5, <0.5, >100 and ~5 as a\n"
             "laboratory writes its limits, a unit typed after a number as in 5 mg, quoted\n"
             "numbers without --remove-quotes, a UTC offset after a time) is said with the\n"
             "first such text, its line and the reason, whichever value comes first.\n"
             "The encoding is decided once from all the file's letters beyond ASCII: a file\n"
             "most of whose letters are not UTF-8 is Windows-1252 on every line, letters\n"
             "whose bytes look like UTF-8 too (a capital before a sign or a no-break space),\n"
             "said once with the first line that decided it; any other file is UTF-8\n"
             "wherever its letters lie, a rare line that is not read as Windows-1252 and\n"
             "said with the first such line. A cube\n"
             "holds Windows-1252: a character it has no byte for is kept as its code\n"
             "(<U+6771>), so that texts that differ stay apart, said with the column and the\n"
             "first text.\n"
             "A measure whose numbers all become one single-precision value (1000000000000.4\n"
             "and .6) is said. A file that changes while it is read is refused (its two\n"
             "lengths, or its one length and that its time moved).\n"
             "Also said: lines without a value in any field, numbers too near zero for single\n"
             "precision (stored as 0 or rounded), numbers beyond 16,777,216 that single\n"
             "precision stores rounded (long ids in a measure, which then become one value),\n"
             "a lone zero byte and broken UTF-16 read as \"?\".\n"
             "A --dimension column of numbers has one value per number as written, exactly,\n"
             "however many digits it has; a whole number of up to 20 digits is labelled in its\n"
             "digits (12345678901234567). Codes with zeros before their digits lose them\n"
             "(0012, 012 and 12 are one value \"12\"), said with the column and the first;\n"
             "a text among its numbers that is no number (c168 beside 117) is a value as written.\n"
             "A tab in a text dimension's field is read as a blank (\"a<tab>b\" and \"a b\" are\n"
             "one value), said with the column and the first.\n"
             "A <cube file> that is a link is written where the link leads (through a chain\n"
             "of links, a relative one from its link's folder), and the link stays one; a\n"
             "link that leads nowhere is refused, naming where it leads, before a line is\n"
             "read.\n"
             "Blanks at the start and end of a field are removed, in quotes too once\n"
             "--remove-quotes takes them (\" lead\" and \"lead\" are one value): where that makes\n"
             "two texts of a dimension one, said with the column, how many and the first pair.\n"
             "A file may have at most 300 columns; a header of more is refused.\n",
             to);
  // The stream decides the status: usage(stdout) is the answer to a request and gives 0, while a
  // bare usage() writes to standard error and gives 2. Callers in main return this value directly,
  // so printing the text and ending with the right status are one step.
  return to == stdout ? 0 : 2;
}

// Every byte of a text, a zero byte too: a message that quotes a file is never cut short.
void write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

// The program's messages begin with a blank, for its message bars.
void say(std::string_view message) {
  // One blank at most is taken off, and only from this function's own view: the caller's string
  // keeps it. main depends on that, as it compares the message with known texts after saying it.
  if (message.starts_with(' ')) message.remove_prefix(1);
  // The prefix and the message go through write and not through a format, so percent signs and
  // zero bytes in a quoted file pass as they are. The prefix tells the tool's lines apart from
  // those of other programs in a script's log.
  write("morvane-make-cube: ");
  write(message);
  // The line break is added here, so each call makes a line of its own and the notes said one
  // after another in main do not run together.
  write("\n");
}

}  // namespace

// Runs in one pass: set up the folders and subsystems, answer the two requests that build nothing,
// read the arguments, build, then say what the build reported. The results of the build are in its
// return value, in the message and in shared state such as gVariableCount, which is why the notes
// are fetched after the call. The status is 2 for arguments not understood, 1 for a failed build
// or an exception caught below, and 0 otherwise.
int main(int argc, char** argv) {
  // Both finders are in place before the installers run and before the My Cubes folder is asked
  // for, so that nothing below looks for a folder without them. They are plain functions that keep
  // no state and read the environment afresh at each call.
  gSpecialFolderFinders.personal = &documentsFolder;
  gSpecialFolderFinders.localAppData = &localAppDataFolder;
  // The installers run once for every invocation, ahead of the arguments, so the request for the
  // folder and the build start from the same set-up.
  installTemporaryFileRecords();
  installSubsystems();
  try {
    // Help is given only when it is the sole argument. Beside others, "--help" reaches the test
    // for unknown options in the loop, which prints the same text on standard error with status 2,
    // and "-h", having a single dash, counts as a file name.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))
      return usage(stdout);
    // Like help, this stands alone on the command line; together with anything else it is refused
    // as an unknown option.
    if (argc == 2 && std::string_view(argv[1]) == "--my-cubes-folder") {
      // The path goes to standard output with nothing round it, so that a script can capture it,
      // while messages and notes go to standard error. The temporary string behind c_str() lives
      // until the end of this statement, which is long enough for printf.
      std::printf("%s\n", m029GetMyCubesFolder().c_str());
      return 0;
    }
    // The names are kept in the order given, repeats included, and passed on unchecked: which
    // columns exist is not known until the file is read.
    std::vector<std::string> dimensions;
    // Everything that is not an option gathers here in order; position alone tells the text file,
    // first, from the cube file, second.
    std::vector<std::string> files;
    bool removeQuotes = false;
    // A value of -1 says that no delimiter was chosen and is passed to the build as it stands. A
    // negative result for a name means something else, a name not known, and is refused in the
    // loop, so it never reaches the build as if no choice had been made.
    int16_t delimiter = -1;
    // Judged doubles as the mark that neither header option has been seen yet; the conflict test
    // in the loop relies on it.
    LineOneChoice lineOne = LineOneChoice::Judged;
    std::vector<DateOrderSaid> dateOrders;
    // Its flag "given" records whether the option has been seen, which the text of the list cannot
    // tell: an empty list is a choice too, and differs from no option at all.
    MissingMarksChoice missing;
    // The loop starts past the program's name. Options that take the next argument as their value
    // advance i themselves, so a value is not read again as an option or a file. Options and file
    // names may come in any order.
    for (int i = 1; i < argc; ++i) {
      // A view is enough, as the argument strings last as long as main does. Whatever must outlive
      // this turn of the loop is copied into a std::string.
      const std::string_view argument(argv[i]);
      // The value may follow as the next argument or after "=". The prefix test includes the "=",
      // so a longer word such as --date-orders matches neither form and ends as an unknown option.
      if (argument == "--date-order" || argument.starts_with("--date-order=")) {
        std::string said;
        if (argument == "--date-order") {
          // The step comes before the comparison: i moves to the value, and reaching argc means
          // that the option was the last argument and has none. The value is taken whatever it
          // looks like, even if it begins with dashes.
          if (++i == argc) return usage();
          said = argv[i];
        } else {
          // 13 is the length of "--date-order=": from --date-order=Sold=dmy it leaves "Sold=dmy".
          // The number has to follow the option's name if that ever changes.
          said = std::string(argument.substr(13));
        }
        // NAME=ORDER, the name being all before the last "=" (a name may hold one).
        const size_t mark = said.rfind('=');
        // An argument with no "=" and one with nothing before it are both refused. In "Sold=dmy"
        // the mark is at 4, giving the name "Sold"; in "a=b=ymd" the last one is at 3, giving
        // "a=b".
        if (mark == std::string::npos || mark == 0) return usage();
        // The order begins one past the mark. For "Sold=" that is 5, the text's own length, where
        // substr still gives an empty view and does not throw.
        const std::optional<DateOrder> order = dateOrderOfCode(std::string_view(said).substr(mark + 1));
        // An order not recognised stops the run with the usage text before any file is touched, as
        // do the other malformed arguments in this loop.
        if (!order) return usage();
        // Entries are added without looking for an earlier one of the same name, so a column named
        // twice is passed to the build twice, in the order given.
        dateOrders.push_back({said.substr(0, mark), *order});
        // The chain of tests below starts anew and does not belong to this branch. Without this
        // line the same argument would go on to it, match none of the named options, and be
        // refused as an unknown one beginning with "--".
        continue;
      }
      // Takes the same two forms as --date-order, with the name of the delimiter as its value.
      if (argument == "--delimiter" || argument.starts_with("--delimiter=")) {
        std::string name;
        if (argument == "--delimiter") {
          if (++i == argc) return usage();
          name = argv[i];
        } else {
          // 12 is the length of "--delimiter=": --delimiter=tab leaves "tab".
          name = std::string(argument.substr(12));
        }
        // Given twice, the last name holds, unlike --missing, where a second list is refused.
        delimiter = delimiterChoiceNamed(name);
        if (delimiter < 0) return usage();
      } else if (argument == "--dimension") {
        // As for the options above, reaching the end of the arguments means that the name is
        // lacking.
        if (++i == argc) return usage();
        dimensions.emplace_back(argv[i]);
      } else if (argument.starts_with("--dimension=")) {
        // "--dimension=" is 12 characters long too, so "--dimension=Column 2" adds "Column 2".
        // Each use adds one name, and nothing is split at commas.
        dimensions.emplace_back(argument.substr(12));
      } else if (argument == "--missing" || argument.starts_with("--missing=")) {
        // Given twice, the lists say nothing the tool could follow.
        if (missing.given) return usage();
        // The flag was tested above before i moves or the list is replaced, so a second --missing
        // is refused whichever of the two forms either one took.
        if (argument == "--missing") {
          if (++i == argc) return usage();
          missing = missingMarksChoiceOf(argv[i]);
        } else {
          // 10 is the length of "--missing=": --missing=NA,? leaves "NA,?". A bare "--missing="
          // leaves an empty list, the same as --missing followed by an empty argument, since
          // substr at the very end gives an empty view.
          missing = missingMarksChoiceOf(argument.substr(10));
        }
      } else if (argument == "--remove-quotes") {
        // Giving it more than once changes nothing.
        removeQuotes = true;
      } else if (argument == "--header" || argument == "--no-header") {
        // Both at once say nothing the tool could follow.
        const LineOneChoice said = argument == "--header" ? LineOneChoice::Names : LineOneChoice::Record;
        // Refuses the opposite choice in either order but lets a repeat pass: after --header, a
        // second --header finds lineOne equal to what it says, while --no-header finds it neither
        // Judged nor equal.
        if (lineOne != LineOneChoice::Judged && lineOne != said) return usage();
        lineOne = said;
      } else if (argument.starts_with("--")) {
        // This test must stay below those for the known options, because they begin with "--" as
        // well. A file whose name begins so has to be given with a folder before it, as in
        // ./--name.
        return usage();
      } else {
        // A single dash in front does not make an option, so such an argument is kept as a file
        // name.
        files.emplace_back(argument);
      }
    }
    // Both files are required. This also catches a command line with no arguments, or with options
    // alone, before the build is called.
    if (files.size() != 2) return usage();
    // Filled by the build; it is read only when the build reports failure.
    std::string message;
    // Zero means that the cube was built. The text file goes first and the cube file second, and
    // the choices not made on the command line go along as their starting values, so the build can
    // tell them from choices made.
    if (makeCubeFileWithDefaults(files[0], files[1], message, dimensions, removeQuotes, delimiter, lineOne, dateOrders,
                                 missing) != 0) {
      // The reason comes first, so that the notes after it read as its explanation.
      say(message);
      // The failure is recognised by its whole text, so the build has to give exactly this
      // constant, with no name or number added, for the extra lines to appear. An ordinary failure
      // passes both tests and goes straight to the notes.
      if (message == kNoMeasuresMessage)
        for (const std::string& line : noMeasuresNoteLines()) say(line);
      // A cube without dimensions gets one further line, where a cube without measures may get
      // several. The helper is not handed the file name, so it is asked only after the build has
      // run.
      if (message == kNoDimensionsMessage)
        say(numericColumnsWayOut(sampleFirstLineReading()));
      // What reading met may be why: dates that gave none leave a date dimension without values.
      for (const std::string& note : importReadNoteLines(importReadNotes(), gVariableCount)) say(note);
      // The status is 1 however many notes were said; only the build's return value decides it.
      return 1;
    }
    // The same notes are said after a success, on standard error as well, and leave the status at
    // 0. A script that wants to know of values not read as they stand has to look at that output,
    // not at the status.
    for (const std::string& note : importReadNoteLines(importReadNotes(), gVariableCount)) say(note);
    return 0;
  } catch (const RuntimeError& e) {
    // Number 53 with the description "File not found" and the source "m001" would read "error 53:
    // File not found (m001)"; an empty source leaves out the brackets with it. This handler stands
    // before the general one because handlers are tried in order, and the general one would say
    // neither the number nor the source.
    say("error " + std::to_string(int(e.Number)) + ": " + e.Description +
        (e.Source.empty() ? std::string() : " (" + e.Source + ")"));
    // The same status as a refused build, so a caller need not tell the two failures apart.
    return 1;
  } catch (const std::exception& e) {
    // Our own fault, or a machine out of memory: said, and the status of a failure, not an abort.
    say(e.what());
    // Returning here ends the run in the ordinary way with a message. Left uncaught, the exception
    // would end the process through std::terminate, with neither this message nor the documented
    // status.
    return 1;
  }
}
