/*
 * Checks the text side of error reporting: which e-mail entries are accepted, how the action line,
 * the HTML page and the file names are put together, and when a path joins an error's description.
 * The tests hand plain values to the functions and compare the strings or flags that come back.
 * They share only constant rows, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "shell/error_report_text.h"

namespace {
struct EmailRow {
  const char* name;
  const char* entry;
  bool accepted;
};

const EmailRow kEmailRows[] = {
    {"empty", "", true},
    {"shortest", "a@b.c", true},
    {"two dots", "x@y.z.w", true},
    {"plain address", "someone@example.org", true},
    {"no at", "abcd", false},
    {"four characters", "a@.c", false},
    {"at first", "@b.cd", false},
    {"dot right after at", "ab@.cd", false},
    {"nothing after dot", "ab@cd.", false},
    {"dot only before at", "a.b@c", false},
    {"no dot after at", "abc@defg", false},
};

TEST(EmailCheck, AcceptsOnlyAnAddressShape) {
  for (const EmailRow& row : kEmailRows)
    EXPECT_EQ(isAcceptableEmailEntry(row.entry), row.accepted) << row.name;
}

TEST(ErrorActionText, CaptionTwentyBlanksAndAction) {
  // The caption brings a leading blank of its own, yet the result has just one blank between
  // "Window" and "W24".
  EXPECT_EQ(errorActionText(" W24  Scatter Plot", "Refresh Button"),
            " Window W24  Scatter Plot                    ACTION: Refresh Button");
}

TEST(ErrorReportHtml, RowsInOrderWithValuesEscaped) {
  ErrorReportFields f;
  f.Email = "a@b.c";
  f.CurrentSV = "Select Cube SV";
  f.WindowAction = " Window <x>";
  f.ErrorNumber = 53;
  f.ErrorInfo = "File \"a&b\" not found";
  f.CurrentProg = "m007LoadCube";
  f.SendCube = false;
  f.Comments = "  x\r\n<script>y  ";
  const std::string html = buildErrorReportHtml(f);
  const std::string cell = "<tr><td style=\"white-space: nowrap;\"><b>";
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // check.
  EXPECT_EQ(html.rfind("<html><body><table cellpadding=\"5\" border=\"1\">\r\n", 0), 0u);
  EXPECT_NE(html.find(cell + "Email:</b></td><td>a@b.c</td></tr>\r\n"), std::string::npos);
  EXPECT_NE(html.find(cell + "Window Action:</b></td><td> Window &lt;x&gt;</td></tr>"),
            std::string::npos);
  EXPECT_NE(html.find(cell + "Error Number:</b></td><td>53</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("File &quot;a&amp;b&quot; not found"), std::string::npos);
  EXPECT_NE(html.find(cell + "Send Cube:</b></td><td>No</td></tr>"), std::string::npos);
  // The outer blanks are trimmed and the line break gains a paragraph tag. That tag must be added
  // after the escaping, or it would show up as text like the typed script tag.
  EXPECT_NE(html.find("<td>x<p>\r\n&lt;script&gt;y</td>"), std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_LT(html.find("Email:"), html.find("Current SV:"));
  EXPECT_LT(html.find("Current Prog:"), html.find("Send Cube:"));
  EXPECT_LT(html.find("Send Cube:"), html.find("Comments:"));
  // The closing text is 26 characters long: 4 for the two line breaks, 8 for the table tag and 7
  // for each of the other two.
  EXPECT_EQ(html.substr(html.size() - 26), "\r\n\r\n</table></body></html>");
}

TEST(ErrorReportHtml, FileNamesCarryVersionAndStamp) {
  // The caller supplies the stamp, so a cube and a page given the same stamp differ only in their
  // extension.
  EXPECT_EQ(errorReportFileName("20240131235959", ".CUBE"), "ERR-3.3.66-20240131235959.CUBE");
  EXPECT_EQ(errorReportFileName("20240131235959", ".html"), "ERR-3.3.66-20240131235959.html");
}
}  // namespace

// A file error's description names the file: its source is the path; other sources are
// procedures and stay out of the description.
TEST(ErrorDescriptionNamingFile, AddsThePathOfAFileError) {
  struct Row {
    const char* name;
    const char* description;
    const char* source;
    const char* shown;
  };
  // In the last row the description already contains the path, which must not be added a second
  // time.
  const Row rows[] = {
      {"DiskFull", "Disk full", "/home/u/.local/share/Kelvory/Morvane/3.3/66/ControlFile.QDX",
       "Disk full: /home/u/.local/share/Kelvory/Morvane/3.3/66/ControlFile.QDX"},
      {"Procedure", "Subscript out of range", "m013BuildDataArrays", "Subscript out of range"},
      {"NoSource", "Overflow", "", "Overflow"},
      {"AlreadyNamed", "Cannot create metafile /tmp/plot.emf", "/tmp/plot.emf", "Cannot create metafile /tmp/plot.emf"},
  };
  for (const Row& r : rows) EXPECT_EQ(errorDescriptionNamingFile(r.description, r.source), r.shown) << r.name;
}
