/*
 * Feeds short RTF sources to the parser and checks the document it returns: plain text, runs with
 * their character format, paragraphs, and the font and colour tables. Most sources are a body
 * wrapped in one shared header, so font and colour numbers mean the same in them. Formats hold
 * table numbers, which the tests resolve through the document. Broken input is expected to yield
 * the text read so far, never an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/richtext/rtf_reader.h"

namespace {
// The colour table opens with an empty entry, so \cf0 is the automatic colour, \cf1 red and \cf2
// dark blue.
const char* const kHeader = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                            "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}";

std::string doc(const std::string& body) { return std::string(kHeader) + body + "}"; }

// The run that holds a piece of text.
const rtf::Run* findRun(const rtf::Document& d, const std::string& text) {
  // Only a run whose whole text is equal matches. The pointer leads into the document, which must
  // outlive it.
  for (const rtf::Paragraph& p : d.Paragraphs)
    for (const rtf::Run& r : p.Runs)
      if (r.Text == text) return &r;
  return nullptr;
}
}  // namespace

TEST(RichTextReader, PlainTextOfBodies) {
  struct Case { const char* name; std::string rtf; const char* text; };
  const Case cases[] = {
      {"paragraphs", doc("One\\par Two\\par"), "One\nTwo"},
      {"empty paragraph kept", doc("A\\par\\par B"), "A\n\nB"},
      {"tab", doc("a\\tab b"), "a\tb"},
      {"line break", doc("a\\line b"), "a\nb"},
      {"windows-1252 escape", doc("caf\\'e9 \\'80"), "caf\xC3\xA9 \xE2\x82\xAC"},
      {"unicode with fallback", doc("\\u8364?5"), "\xE2\x82\xAC" "5"},
      {"negative unicode", doc("\\u-3913?"), "\xEF\x82\xB7"},
      {"uc2 skips two fallback chars", doc("\\uc2\\u8364 EUx"), "\xE2\x82\xAC" "x"},
      {"uc0 skips nothing", doc("\\uc0\\u233 e"), "\xC3\xA9" "e"},
      {"fallback as escape", doc("\\u233\\'e9!"), "\xC3\xA9!"},
      {"surrogate pair", doc("\\u55357?\\u56832?"), "\xF0\x9F\x98\x80"},
      {"escaped specials", doc("\\\\ \\{x\\}"), "\\ {x}"},
      {"delimiter space eaten once", doc("\\b  two"), " two"},
      {"ignorable destination", doc("{\\*\\generator Writer;}shown"), "shown"},
      {"info group", doc("{\\info{\\title T}{\\author A}}body"), "body"},
      {"unknown words skipped", doc("\\foo\\barbaz12 text\\qux"), "text"},
      {"field result shown", doc("{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}"), "link"},
      {"line breaks in source ignored", doc("a\r\nb"), "ab"},
      {"nbsp and dashes", doc("a\\~b\\emdash c"), "a\xC2\xA0" "b\xE2\x80\x94" "c"},
  };
  for (const Case& c : cases) EXPECT_EQ(rtf::parse(c.rtf).plainText(), c.text) << c.name;
}

TEST(RichTextReader, CharacterFormatting) {
  // Of two spaces after a control word the first only ends the word. The second is text in the
  // plain format, which keeps each tested word in a run of its own, as findRun needs.
  const rtf::Document d = rtf::parse(
      doc("plain \\b bold\\b0  \\i italic\\i0  \\ul under\\ulnone  \\fs32 big\\fs24  "
          "\\cf1 red\\cf0  \\f1 times\\f0  {\\b\\cf2 nested}after\\par"));
  struct Case { const char* text; bool bold, italic, underline; int size; int32_t colour; const char* font; };
  // Without \fs the size is 24 half points, or 12 points. Colours carry blue in the high byte, so
  // blue 128 is 0x800000.
  const Case cases[] = {
      {"plain ", false, false, false, 24, rtf::kAutoColour, "Arial"},
      {"bold", true, false, false, 24, rtf::kAutoColour, "Arial"},
      {"italic", false, true, false, 24, rtf::kAutoColour, "Arial"},
      {"under", false, false, true, 24, rtf::kAutoColour, "Arial"},
      {"big", false, false, false, 32, rtf::kAutoColour, "Arial"},
      {"red", false, false, false, 24, 0x0000FF, "Arial"},
      {"times", false, false, false, 24, rtf::kAutoColour, "Times New Roman"},
      {"nested", true, false, false, 24, 0x800000, "Arial"},
      {"after", false, false, false, 24, rtf::kAutoColour, "Arial"},  // the group restored it
  };
  for (const Case& c : cases) {
    const rtf::Run* r = findRun(d, c.text);
    // Must stop the test here, as the lines below dereference the run.
    ASSERT_NE(r, nullptr) << c.text;
    EXPECT_EQ(r->Format.Bold, c.bold) << c.text;
    EXPECT_EQ(r->Format.Italic, c.italic) << c.text;
    EXPECT_EQ(r->Format.Underline, c.underline) << c.text;
    EXPECT_EQ(r->Format.SizeHalfPoints, c.size) << c.text;
    EXPECT_EQ(d.colour(r->Format.Colour), c.colour) << c.text;
    EXPECT_EQ(d.fontName(r->Format.Font), c.font) << c.text;
  }
}

TEST(RichTextReader, ParagraphFormatting) {
  const rtf::Document d = rtf::parse(
      doc("\\qc centred\\par \\pard\\li720\\fi-360 indented\\par \\qr right\\par \\pard\\plain\\b0 last"));
  // The last paragraph has no \par to end it and still counts.
  ASSERT_EQ(d.Paragraphs.size(), 4u);
  EXPECT_EQ(d.Paragraphs[0].Format.Align, rtf::Alignment::Centre);
  EXPECT_EQ(d.Paragraphs[1].Format.Align, rtf::Alignment::Left);
  EXPECT_EQ(d.Paragraphs[1].Format.LeftIndent, 720);
  // A negative first indent makes the first line hang out to the left of the 720 twips.
  EXPECT_EQ(d.Paragraphs[1].Format.FirstIndent, -360);
  EXPECT_EQ(d.Paragraphs[2].Format.Align, rtf::Alignment::Right);
  EXPECT_EQ(d.Paragraphs[2].Format.LeftIndent, 720);  // kept until \pard
  EXPECT_EQ(d.Paragraphs[3].Format, rtf::ParaFormat{});
}

TEST(RichTextReader, TablesOfFontsAndColours) {
  const rtf::Document d = rtf::parse(
      "{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}{\\f2{\\*\\panose 0}Tahoma;}}"
      "{\\colortbl\\red1\\green2\\blue3;;\\red0\\green255\\blue0;}x}");
  // Fonts go by their \f number, not their place in the table: 0 and 2 exist, and 1 gives an empty
  // name. The nested \panose group must not leak into the name Tahoma.
  EXPECT_EQ(d.fontName(0), "Courier New");
  EXPECT_EQ(d.fontName(2), "Tahoma");
  EXPECT_EQ(d.fontName(1), "");
  // Each semicolon ends an entry, so the bare one in the middle is entry 1 without a colour, which
  // reads as automatic, as does a number past the end.
  ASSERT_EQ(d.Colours.size(), 3u);
  EXPECT_EQ(d.colour(0), 1 + 256 * 2 + 65536 * 3);
  EXPECT_EQ(d.colour(1), rtf::kAutoColour);
  EXPECT_EQ(d.colour(2), 0x00FF00);
  EXPECT_EQ(d.colour(9), rtf::kAutoColour);
  EXPECT_EQ(d.plainText(), "x");
}

TEST(RichTextReader, BrokenInputGivesWhatWasRead) {
  struct Case { const char* name; std::string rtf; const char* text; };
  const Case cases[] = {
      {"empty", "", ""},
      {"not rtf at all", "just words", "just words"},
      {"truncated in a word", doc("Hello\\par wor").substr(0, std::string(kHeader).size() + 14) + "\\b", "Hello\nwor"},
      {"missing closing braces", std::string(kHeader) + "{\\b deep {\\i deeper", "deep deeper"},
      {"stray closing braces", doc("a}}}}b"), "ab"},
      {"cut in an escape", doc("x\\'e"), "x"},
      {"bad hex escape", doc("x\\'zz y"), "xzz y"},
      {"backslash at the end", std::string(kHeader) + "end\\", "end"},
      {"cut in the font table", "{\\rtf1{\\fonttbl{\\f0 Ari", ""},
      {"huge number", doc("\\fs99999999999999999999 x\\u99999999999 y"), "x\xEF\xBF\xBD"},
      {"long word", doc("\\" + std::string(100, 'a') + " z"), "z"},
      {"lone low surrogate", doc("\\u56832?"), "\xEF\xBF\xBD"},
      {"binary data skipped", doc("a\\bin3 {}\\b"), "ab"},
      {"bin past the end", doc("a\\bin99999 b"), "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(rtf::parse(c.rtf).plainText(), c.text) << c.name;

  // A million opening braces neither crash nor exhaust memory.
  const std::string deep = "{\\rtf1 " + std::string(1000000, '{') + "deep" + std::string(1000000, '}') + "out}";
  // Text in the innermost group and text after the way back out must both come through.
  EXPECT_EQ(rtf::parse(deep).plainText(), "deepout");
}

TEST(RichTextReader, RecognisesTheHeader) {
  EXPECT_TRUE(rtf::looksLikeRtf("{\\rtf1\\ansi}"));
  // A UTF-8 byte order mark and line breaks may stand before the header.
  EXPECT_TRUE(rtf::looksLikeRtf("\xEF\xBB\xBF\r\n{\\rtf1}"));
  EXPECT_FALSE(rtf::looksLikeRtf("{\\rt"));
  EXPECT_FALSE(rtf::looksLikeRtf("plain text"));
}
