// One call sequence drawn on a picture box and into a metafile gives the same picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "platform/gdi/core/device_context.h"
#include "../support/image_compare.h"
#include "emf_records.h"
#include "recording_picture.h"
#include "platform/core/colour.h"
#include "platform/gdi/emf_player.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "shell/screen_metrics.h"
#include "platform/runtime/colour_names.h"

namespace {


void plotScript(DrawingTarget& t) {
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, kWhite);
  m009SetForeColor(t, kBlack);
  m009SetDrawWidth(t, 1);
  m009DrawSolidBox(t, 0, 0, 2985, 2985, kWhite);
  m009DrawEmptyBox(t, 150, 150, 2700, 2700, kRed);
  m009DrawLine(t, 150, 2700, 2700, 150, kBlue, false);
  m009DrawLine(t, 300, 450, 2400, 1990, kBlack, false);
  m009SetFillColor(t, kGreen);
  m009DrawSolidBox(t, 600, 600, 1200, 900, kBlack);
  for (int k = 0; k < 12; ++k) m009DrawPoint(t, 450.0f + 150 * k, 1500, 30, kBlack, kBlue);
  for (int k = 0; k < 12; ++k) m009DrawPoint(t, 450.0f + 150 * k, 1800, 0, kRed, kBlue);
  m009SetFillStyle(t, 1);
  m009DrawPoint(t, 2000, 600, 90, kBlack, kRed);
  m009DrawSolidBox(t, 1650, 2100, 2550, 2550, kGreen);
  m009SetDrawWidth(t, 3);
  m009DrawLine(t, 300, 2550, 1500, 2550, kBlack, false);
  m009SetDrawWidth(t, 1);
}

class BothTargets : public testing::Test {
protected:
  void SetUp() override {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
  }
  // A borderless picture box of width x height pixels in a window that is never shown, cleared
  // white, drawing in black.
  std::unique_ptr<PictureBox> pictureBox(int width, int height) {
    auto box = std::make_unique<PictureBox>(&host);
    box->setBorderStyle(0);
    box->Move(0, 0, width * 15, height * 15);
    box->setBackColor(kWhite);
    box->setForeColor(kBlack);
    return box;
  }
  QWidget host;
};

TEST_F(BothTargets, SameScriptGivesTheSamePixels) {
  const auto picture = pictureBox(200, 200);
  ASSERT_EQ(picture->image().size(), QSize(200, 200));
  picture->Cls();
  plotScript(*picture);
  const QImage& screen = picture->image();

  ClassMetafile metafile;
  m009CreateMetafile(metafile, 0, 0, 3000, 3000, "");
  plotScript(metafile);
  m009CloseMetafile(metafile);
  std::vector<char> bytes;
  ASSERT_TRUE(gdi::GetEnhMetaFileBits(metafile.mhMeta, bytes));
  m009DeleteMetafile(metafile);
  const QImage played = gdi::renderEnhancedMetafile(bytes);
  ASSERT_EQ(played.size(), screen.size());

  EXPECT_EQ(differingPixels(screen, played), 0);
  EXPECT_EQ(differingPixels(played, screen), 0);
  // The solid box is filled green inside a black outline; the open circle is not filled.
  EXPECT_EQ(screen.pixel(60, 50), qRgb(0, 255, 0));
  EXPECT_EQ(screen.pixel(40, 40), qRgb(0, 0, 0));
  EXPECT_EQ(played.pixel(60, 50), qRgb(0, 255, 0));
  EXPECT_EQ(played.pixel(133, 40), qRgb(255, 255, 255));
}

// Points whose colour changes on the way paint as a fill colour and a circle per point do, on
// both kinds; the metafile gets a brush only where the colour changes.
TEST_F(BothTargets, ColouredPointsPaintAsOneCirclePerPoint) {
  const int32_t colours[] = {kRed, kRed, kBlue, kBlue, kBlue, kRed, kGreen, kGreen};
  auto eachPoint = [&](auto&& draw) {
    for (int k = 0; k < 40; ++k) draw(300.0f + 45 * k, 600.0f + 30 * (k % 5), colours[k % 8]);
  };
  for (float radius : {45.0f, 0.0f}) {
    SCOPED_TRACE(radius);
    const auto expected = pictureBox(100, 100);
    expected->Cls();
    m009SetFillStyle(*expected, 0);
    eachPoint([&](float x, float y, int32_t c) {
      m009SetFillColor(*expected, c);
      m009DrawPoint(*expected, x, y, radius, c, c);
    });
    const auto batched = pictureBox(100, 100);
    batched->Cls();
    m009SetFillStyle(*batched, 0);
    {
      ColouredPoints points(*batched, radius);
      eachPoint([&](float x, float y, int32_t c) { points.add(x, y, c); });
    }
    EXPECT_EQ(differingPixels(expected->image(), batched->image()), 0);
    EXPECT_EQ(batched->FillColor(), kGreen);

    ClassMetafile metafile;
    m009CreateMetafile(metafile, 0, 0, 1500, 1500, "");
    m009SetFillStyle(metafile, 0);
    {
      ColouredPoints points(metafile, radius);
      eachPoint([&](float x, float y, int32_t c) { points.add(x, y, c); });
    }
    m009CloseMetafile(metafile);
    std::vector<char> bytes;
    ASSERT_TRUE(gdi::GetEnhMetaFileBits(metafile.mhMeta, bytes));
    m009DeleteMetafile(metafile);
    EXPECT_EQ(differingPixels(expected->image(), gdi::renderEnhancedMetafile(bytes)), 0);
    // One brush for the fill style, then one per run of one colour: 4 runs in each 8 points.
    // Pixels are not filled: of their colours only the first, set before them, and the last,
    // which fills what comes after them, are written.
    EXPECT_EQ(ofType(emfRecords(bytes), U_EMR_CREATEBRUSHINDIRECT).size(), radius != 0 ? 1u + 4u * 5u : 3u);
  }
}

// Points drawn over and over on a few places that overlap, their looks taking turns as a brush
// layer over a data layer does: the metafile shows what the screen shows, the last point on top,
// and it holds the picture, not the calls: as many points written for 10 rounds as for 40.
TEST_F(BothTargets, RepeatedPointsAreWrittenOnceEachAndTheLastStaysOnTop) {
  // Six places 2 pixels apart, so that every symbol overlaps its neighbours.
  auto place = [](int k) { return std::pair{450.0f + 30.0f * float(k % 3), 450.0f + 30.0f * float(k / 3)}; };
  struct Row {
    const char* name;
    // Round r of the script: every place gets a point or two, in an order and looks that change
    // from round to round.
    void (*round)(DrawingTarget&, int r, decltype(place));
  } rows[] = {
      {"brush symbols over data points",
       [](DrawingTarget& t, int r, auto at) {
         for (int k = 0; k < 6; ++k) {
           const auto [x, y] = at((k + r) % 6);
           m009SetFillColor(t, kBlue);
           m009DrawPoint(t, x, y, 30, kBlue, kBlue);  // the data point
           if ((k + r) % 2 == 0) continue;
           m009SetFillColor(t, kGreen);  // the brush symbol: fill, border circle, inner circle
           m009DrawPoint(t, x, y, 60, kRed, kRed);
           m009DrawPoint(t, x, y, 30, kBlack, kBlack);
         }
       }},
      {"coloured points taking turns",
       [](DrawingTarget& t, int r, auto at) {
         const int32_t colours[] = {kRed, kGreen, kBlue};
         ColouredPoints points(t, 45);
         for (int k = 0; k < 6; ++k) {
           const auto [x, y] = at((k * 5 + r) % 6);
           points.add(x, y, colours[(k + r) % 3]);
         }
       }},
      {"open circles taking turns",
       [](DrawingTarget& t, int r, auto at) {
         m009SetFillStyle(t, 1);
         for (int k = 0; k < 6; ++k) {
           const auto [x, y] = at((k + 2 * r) % 6);
           m009DrawPoint(t, x, y, 45, kBlack, (k + r) % 2 ? kRed : kBlue);
         }
         m009SetFillStyle(t, 0);
       }},
      {"pixels taking turns",
       [](DrawingTarget& t, int r, auto at) {
         for (int k = 0; k < 12; ++k) {
           const auto [x, y] = at(k % 6);
           m009DrawPoint(t, x + float(k / 6) * 15, y, 0, (k + r) % 3 ? kRed : kBlue, kBlack);
         }
       }},
  };
  auto script = [&](DrawingTarget& t, const Row& row, int rounds) {
    m009SetFillStyle(t, 0);
    m009DrawSolidBox(t, 300, 300, 450, 450, kBlack);  // something before the points, and after
    for (int r = 0; r < rounds; ++r) row.round(t, r, place);
    m009DrawLine(t, 300, 900, 900, 900, kBlack, false);
  };
  auto metafileOf = [&](const Row& row, int rounds) {
    ClassMetafile metafile;
    m009CreateMetafile(metafile, 0, 0, 1500, 1500, "");
    script(metafile, row, rounds);
    m009CloseMetafile(metafile);
    std::vector<char> bytes;
    EXPECT_TRUE(gdi::GetEnhMetaFileBits(metafile.mhMeta, bytes));
    m009DeleteMetafile(metafile);
    return bytes;
  };
  auto pointRecords = [](const std::vector<char>& bytes) {
    const auto records = emfRecords(bytes);
    return ofType(records, U_EMR_ELLIPSE).size() + ofType(records, U_EMR_SETPIXELV).size();
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto screen = pictureBox(100, 100);
    screen->Cls();
    script(*screen, row, 40);
    const std::vector<char> forty = metafileOf(row, 40);
    const QImage played = gdi::renderEnhancedMetafile(forty).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(played == screen->image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(differingPixels(screen->image(), played), 0);
    EXPECT_EQ(differingPixels(played, screen->image()), 0);
    const size_t points = pointRecords(forty);
    EXPECT_GT(points, 0u);
    EXPECT_EQ(pointRecords(metafileOf(row, 10)), points);
  }
}

TEST_F(BothTargets, TextMeasuresTheSameOnBothKinds) {
  const auto box = pictureBox(100, 100);
  PictureBox& picture = *box;
  ClassMetafile metafile;
  m009CreateMetafile(metafile, 0, 0, 1500, 1500, "");
  for (DrawingTarget* t : {static_cast<DrawingTarget*>(&picture), static_cast<DrawingTarget*>(&metafile)}) {
    m009SetFontName(*t, "Arial");
    m009SetFontSize(*t, 8.4f);
    m009SetFontBold(*t, true);
  }
  for (const char* text : {"Weight", "1.00K", "Number of Records"}) {
    EXPECT_EQ(m009GetTextWidth(picture, text), m009GetTextWidth(metafile, text)) << text;
    EXPECT_EQ(m009GetTextHeight(picture, text), m009GetTextHeight(metafile, text)) << text;
    EXPECT_GT(m009GetTextWidth(picture, text), 0) << text;
  }
  m009DeleteMetafile(metafile);
}

// The box of the non-white pixels of an image.
QRect inkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

TEST_F(BothTargets, TextHangsFromTheTopLeftOfItsFirstCellInItsDirection) {
  struct Row {
    const char* name;
    int16_t direction;
  } rows[] = {{"horizontal", 0}, {"upwards", 1}, {"downwards", 2}};
  for (const Row& row : rows) {
    for (bool viaMetafile : {false, true}) {
      QImage image(300, 300, QImage::Format_RGB32);
      image.fill(Qt::white);
      const auto p = pictureBox(300, 300);
      const float x = 150 * 15, y = 150 * 15;  // pixel (150, 150)
      if (viaMetafile) {
        ClassMetafile m;
        m009CreateMetafile(m, 0, 0, 4500, 4500, "");
        m009SetFontName(m, "Arial");
        m009SetFontSize(m, 12);
        m009SetFontBold(m, false);
        m009SetForeColor(m, 0);
        m009DrawText(m, x, y, "Hello", row.direction);
        m009CloseMetafile(m);
        std::vector<char> bytes;
        ASSERT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
        m009DeleteMetafile(m);
        gdi::playEnhancedMetafile(bytes, image);
      } else {
        p->setFontName("Arial");
        p->setFontSize(12);
        p->setFontBold(false);
        m009DrawText(*p, x, y, "Hello", row.direction);
        image = p->image();
      }
      const QRect ink = inkBox(image);
      const std::string name = std::string(row.name) + (viaMetafile ? " metafile" : " picture");
      ASSERT_FALSE(ink.isEmpty()) << name;
      if (row.direction == 0) {  // right of x, below y
        EXPECT_GE(ink.left(), 149) << name;
        EXPECT_GE(ink.top(), 149) << name;
        EXPECT_GT(ink.width(), ink.height()) << name;
      } else if (row.direction == 1) {  // upwards from y, cells to the right of x
        EXPECT_LE(ink.bottom(), 151) << name;
        EXPECT_GE(ink.left(), 149) << name;
        EXPECT_GT(ink.height(), ink.width()) << name;
      } else {  // downwards from y, cells to the left of x
        EXPECT_GE(ink.top(), 149) << name;
        EXPECT_LE(ink.right(), 151) << name;
        EXPECT_GT(ink.height(), ink.width()) << name;
      }
    }
  }
}

TEST_F(BothTargets, TextOnAPictureBoxLeavesItsContextAsItFoundIt) {
  const auto p = pictureBox(200, 100);
  p->setFontName("Arial");
  p->setFontSize(12);
  p->setForeColor(kRed);
  const gdi::DeviceContext* dc = gdi::deviceContext(p->hDC());
  ASSERT_NE(dc, nullptr);
  const gdi::HGDIOBJ font = dc->state().Font;
  m009DrawText(*p, 150, 150, "Red text", 0);
  EXPECT_EQ(dc->state().Font, font);  // the box's own font is selected again
  EXPECT_EQ(dc->state().BackMode, gdi::TRANSPARENT);
  // Drawn in the fore colour: some pixel is pure red (anti-aliased edges are not).
  bool red = false;
  for (int y = 0; y < 100 && !red; ++y)
    for (int x = 0; x < 200 && !red; ++x) red = p->image().pixel(x, y) == qRgb(255, 0, 0);
  EXPECT_TRUE(red);
}

TEST_F(BothTargets, PictureBoxPrimitivesUseTheBoxsOwnMethods) {
  RecordingPicture p;
  m009DrawEmptyBox(p, 1, 2, 3, 4, 9);
  m009DrawPoint(p, 5, 6, 0, 7, 8);
  m009DrawPoint(p, 5, 6, 30, 7, 8);
  m009DrawSolidBox(p, 1, 2, 3, 4, 9);
  const std::vector<std::string> expected = {"Line 1 2 3 2 c9", "Line 3 2 3 4 c9", "Line 3 4 1 4 c9",
                                             "Line 1 4 1 2 c9", "PSet 5 6 c7",     "Circle 5 6 30 c8",
                                             "Box 1 2 3 4 c9"};
  EXPECT_EQ(p.calls, expected);
  int32_t hdc = 0;
  m009GetDevContextHandle(p, hdc);
  EXPECT_EQ(hdc, 77);
}

TEST_F(BothTargets, MetafileHandleIsTheLastCreatedWhateverObjectIsAsked) {
  ClassMetafile a, b;
  m009CreateMetafile(a, 0, 0, 1500, 1500, "");
  m009CreateMetafile(b, 0, 0, 1500, 1500, "");
  int32_t hdc = 0;
  m009GetDevContextHandle(a, hdc);
  EXPECT_EQ(hdc, b.GetDevContextHandle());
  m009DeleteMetafile(a);
  m009DeleteMetafile(b);
  EXPECT_EQ(gMetafileDC, hdc);  // kept after closing
}

// A name wrapped into a matrix cell breaks between words, on the screen and in a metafile alike:
// each line but the last ends where the next word would no longer fit; only a word wider than
// the cell is broken inside, between whole characters; no line is wider than the cell, and
// nothing but the blanks at the breaks is lost.
TEST_F(BothTargets, WrappedTextBreaksBetweenWords) {
  struct Case {
    const char* name;
    std::string text;
    int cellLetters;                 // the cell's width, in the width of so many letters "n"
    std::vector<std::string> lines;  // the lines where they are plain; empty: the rules alone
  };
  const std::string debit = "d\xc3\xa9" "bit";
  const Case cases[] = {
      {"a name that fits", "Height", 20, {"Height"}},
      {"words kept whole", "Area of the plot in square metres after the second measuring", 18, {}},
      {"a word wider than the cell", "Supercalifragilisticexpialidocious", 8, {}},
      {"accented letters kept whole", debit + debit + debit + debit, 5, {}},
      {"blanks at a break dropped", "one   two", 4, {"one", "two"}},
  };
  const auto noBlanks = [](const std::string& text) {
    std::string out;
    for (char ch : text)
      if (ch != ' ') out += ch;
    return out;
  };
  const auto picture = pictureBox(300, 300);
  ClassMetafile metafile;
  m009CreateMetafile(metafile, 0, 0, 4500, 4500, "");
  for (DrawingTarget* t : {static_cast<DrawingTarget*>(picture.get()), static_cast<DrawingTarget*>(&metafile)}) {
    m009SetFontName(*t, "Arial");
    m009SetFontSize(*t, 8);
    m009SetFontBold(*t, true);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (t == &metafile ? ", metafile" : ", picture"));
      const float width = m009GetTextWidth(*t, std::string(size_t(c.cellLetters), 'n'));
      const std::vector<std::string> lines = m009WrapText(*t, c.text, width);
      if (!c.lines.empty()) {
        EXPECT_EQ(lines, c.lines);
      }
      std::string all;
      for (size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        all += line;
        ASSERT_FALSE(line.empty());
        EXPECT_LT(m009GetTextWidth(*t, line), width) << line;
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        if (k + 1 == lines.size()) continue;
        const std::string& next = lines[k + 1];
        const std::string nextWord = next.substr(0, next.find(' '));
        const bool insideAWord = c.text.find(line + next.front()) != std::string::npos;
        if (insideAWord) {
          // Only a word wider than the cell is broken, and never inside a character.
          EXPECT_EQ(line.find(' '), std::string::npos) << line;
          EXPECT_NE(static_cast<unsigned char>(next.front()) & 0xC0, 0x80) << next;
        } else {
          EXPECT_GE(m009GetTextWidth(*t, line + " " + nextWord), width) << line << " | " << nextWord;
        }
      }
      EXPECT_EQ(noBlanks(all), noBlanks(c.text));
    }
  }
  m009CloseMetafile(metafile);
  m009DeleteMetafile(metafile);
}

}  // namespace
