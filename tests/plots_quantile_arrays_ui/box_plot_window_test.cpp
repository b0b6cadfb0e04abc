// W205 Box and Whisker Plots with the Quantile Measure Array on cubes made by the tests: the
// manager's plot-kind and box buttons (also by their access keys off the panel), the window
// shrunk to its picture and scrolled, a name click, and the order window W132.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../drawing/metafile_texts.h"
#include "../plots_quantile_ui/quantile_window_setup.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/metafile_export.h"
#include "shell/locator.h"
#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/controls/scroll_bar.h"
#include "platform/forms/event_loop.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/quantile-arrays/array_order.h"
#include "plots/quantile-arrays/box_whisker_plots.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form017_sv_manager.h"
#include "plots/quantile-arrays/ui/form033_order_the_array.h"
#include "plots/quantile-arrays/ui/form148_values.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "plots/quantile-arrays/ui/form205_box_and_whisker_plots.h"
#include "plots/quantile-arrays/value_selection.h"

// Qt exports this function for tests but leaves it out of its public headers. The declaration has
// to stay outside the unnamed namespace, or it would name a different function and not link.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

// Names as long as real tables give their columns: 24 characters, capitals and underscores.
const char* const kLongMeasureNames[] = {
    "PERMINTE_AVYRSEXP_WEIGHT", "MEDIAN_HOUSEHOLD_INCOMES", "POPULATION_DENSITY_TOTAL", "LIFE_EXPECTANCY_AT_BIRTH",
    "GROSS_DOMESTIC_PRODUCT_X", "UNEMPLOYMENT_RATE_ADULTS", "SCHOOL_ENROLMENT_PRIMARY", "CO2_EMISSIONS_PER_CAPITA",
    "FOREST_AREA_PERCENT_LAND", "MOBILE_SUBSCRIPTIONS_PER", "INTERNET_USERS_PER_100_P"};

// Measures M1..Mm (or the long names) over n records, each spread differently; no dimension is
// needed.
std::string boxPlotMeasures(int m, int n, bool longNames = false, const std::string& group = "Group") {
  // Builds the CSV text: a heading line, then one line per record. The value of measure j in
  // record i is i * (j + 2) % 101, so the first record reads G2,3,4,5 and so on. As 101 is prime
  // and the tests use 60 records, no value repeats within a column.
  std::string text = group;
  for (int j = 1; j <= m; ++j)
    text += "," + (longNames ? std::string(kLongMeasureNames[(j - 1) % std::size(kLongMeasureNames)]) : "M" + std::to_string(j));
  text += "\n";
  for (int i = 1; i <= n; ++i) {
    text += "G" + std::to_string(i % 3 + 1);
    for (int j = 1; j <= m; ++j) text += "," + std::to_string(i * (j + 2) % 101);
    text += "\n";
  }
  return text;
}

// Reads in binary mode, so that two results can be compared byte for byte without any translation
// of line ends.
std::string boxPlotFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Starts the measure array on a cube made from CSV text and puts back what the tests change. The
// windows and the g... settings are global and outlive a test, so a setting left behind would
// alter the next one.
class BoxPlotWindowTest : public QuantileCubeTest {
protected:
  void TearDown() override {
    // The windows go before the settings are reset and before the base class cleans up. A test
    // need not have opened them all, so a number that is not found is passed over. Windows 69 and
    // 148 are not in this list; the test that opens them unloads them itself.
    for (int n : {132, 169, 181, 205})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    gUnivariatePlotKind = 0;
    gShowBoxPlots = 0;
    gSelectedArrayCell = 1;
    gBoxPlotPictureLeft = gBoxPlotPictureTop = 0;
    gArrayOrderDown = 0;
    gCube.Header.Quantile.QuantileLocalMeasure = 0;
    QuantileCubeTest::TearDown();
  }

  // The SV's windows as its start leaves them, W205 not yet shown.
  Form169& startMeasureArray(int measures, bool longNames = false, const std::string& group = "Group") {
    return startMeasureArrayOf(boxPlotMeasures(measures, 60, longNames, group), measures);
  }

  // The order matters: the cube is opened and its measures chosen first, then the current SV is
  // set and the forms are installed, and only then are the windows shown, sized and filled. W205
  // is installed but not shown, so that each test can place it before its first drawing.
  Form169& startMeasureArrayOf(const std::string& csv, int measures) {
    openCube(csv);
    std::vector<bool> all(size_t(measures), true);
    m015LimitMeasureSelection(all);
    m015ApplyMeasureSelection(6720, 6720);
    setCurrentSV(SV::QuantileMeasureArray);
    installForm017();
    installForm181();
    installForm205();
    Form181& array = form<Form181>();
    array.Move(5700, 120, 9195, 11025);
    array.Show();
    m015ResizeForm181();
    m015InitForm169();
    Form169& manager = form<Form169>();
    manager.Show();
    m015InitForm181();
    // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns a reference.
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
    return manager;
  }

  // Looks the window up by its number, so a W205 that is not registered counts as not shown.
  static bool boxWindowShown() {
    Form* f = FormRegistry::find(205);
    return f && f->Visible();
  }

  // Sends Alt with a letter through Qt's shortcut handling, not as a call to the button's handler,
  // so the button's own access key is tested. Qt matches such shortcuts only in the active window,
  // so the window is activated and the pending events are processed before the key is sent.
  static void accessKey(Form& w, Qt::Key key, const char* letter) {
    QWidget* top = w.client()->window();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    QApplication::processEvents();
    qt_sendShortcutOverrideEvent(w.client(), 0, key, Qt::AltModifier, letter, false, 1);
  }
};

TEST_F(BoxPlotWindowTest, PlotKindAndBoxButtonsAnswerTheirAccessKeys) {
  Form169& m = startMeasureArray(3);
  EXPECT_LT(m.QNormalButton->Left(), 0) << "off the panel";
  EXPECT_LT(m.BoxButton->Left(), 0) << "off the panel";
  // Alt+W switches the box plots on here and off again at the end of the test; the same key does
  // both.
  accessKey(m, Qt::Key_W, "w");
  EXPECT_EQ(gShowBoxPlots, 1);
  EXPECT_TRUE(boxWindowShown());
  accessKey(m, Qt::Key_N, "n");
  EXPECT_EQ(gUnivariatePlotKind, 2);
  EXPECT_EQ(form<Form181>().Caption(), " W181  Quantile Measure Array: QUANTILE-NORMAL");
  EXPECT_FALSE(m.QNormalButton->Enabled());
  EXPECT_TRUE(m.QuantileButton->Enabled());
  EXPECT_TRUE(m.BoxButton->Enabled());
  ASSERT_EQ(gBoxPlotCellCount, 3);
  EXPECT_EQ(gBoxPlotHasStatistics(1), 1) << "a quantile-normal cell stores its statistics";

  // Choosing the histograms hides W205 but leaves gShowBoxPlots at 1. That kept value is what lets
  // PlotKind_Click(0) show the window again without another press of the box button.
  m.PlotKind_Click(1);
  EXPECT_FALSE(m.BoxButton->Enabled());
  EXPECT_FALSE(boxWindowShown()) << "histograms have no box plots";
  EXPECT_EQ(gShowBoxPlots, 1) << "the switch is kept";
  m.PlotKind_Click(0);
  EXPECT_TRUE(m.BoxButton->Enabled());
  EXPECT_TRUE(boxWindowShown()) << "the quantile plots bring W205 back";
  accessKey(m, Qt::Key_W, "w");
  EXPECT_EQ(gShowBoxPlots, 0);
  EXPECT_FALSE(boxWindowShown());
  EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
}

// Reopening the cube after each click reads the setting back from the file, so a click that
// changed only the value in memory would fail here.
TEST_F(BoxPlotWindowTest, BasedAndLocalAreWrittenAtOnce) {
  Form169& m = startMeasureArray(3);
  m.LocalButton_Click();
  reopenCube();
  EXPECT_EQ(gCube.Header.Quantile.QuantileLocalMeasure, 1);
  m.BasedButton_Click();
  reopenCube();
  EXPECT_EQ(gCube.Header.Quantile.QuantileLocalMeasure, 0);
}

TEST_F(BoxPlotWindowTest, WindowShrinksToThePictureHeightAndKeepsItsScroll) {
  Form169& m = startMeasureArray(6);
  Form205& w = form<Form205>();
  w.Move(60, 348, 9000, 9000);
  m.BoxButton_Click();
  ASSERT_TRUE(boxWindowShown());
  // For six measures this comes to 4275 twips, of which the rows take 405 * 6 = 2430. The window
  // was given a height of 9000, more than picture and frame need, so it has to shrink.
  const float picture = 1440 + 105 + 2 * 90 + 225 + 405 * 6 - 105;
  EXPECT_FLOAT_EQ(gBoxPlotPictureHeight, picture);
  EXPECT_EQ(w.Height(), int(gBoxPlotPictureHeight + gBoxPlotFrameHeight)) << "no taller than picture and frame";
  EXPECT_EQ(w.Width(), 9000) << "the picture takes the window's width";
  EXPECT_LE(gBoxPlotPictureWidth, gBoxPlotViewWidth);
  EXPECT_FALSE(w.VScroll->Enabled()) << "the whole picture shows";
  EXPECT_FALSE(w.HScroll->Enabled()) << "the whole picture shows";

  // Gives the window the height that leaves exactly this much view inside its frame, then runs the
  // resize step directly. The check inside makes sure that the scroll figures below rest on the
  // intended view.
  auto viewOf = [&](float view) {
    w.Move(w.Left(), w.Top(), w.Width(), int(view + gBoxPlotFrameHeight));
    m037ResizeForm205();
    EXPECT_FLOAT_EQ(gBoxPlotViewHeight, view);
  };
  viewOf(2800);
  EXPECT_TRUE(w.VScroll->Enabled());
  w.VScroll->setValue(16384);
  // The scroll bar runs from 0 to 32767 over the part of the picture that does not fit. With a
  // view of 2800 that is 4275 - 2800 = 1475, so the value 16384 moves the picture to about -737.5;
  // its control, placed in whole twips, stands at -738.
  const float halfway = (2800 - picture) / 32767 * 16384;
  EXPECT_NEAR(gBoxPlotPictureTop, halfway, 0.05f);
  EXPECT_EQ(w.Pic2->Top(), int(std::lround(halfway)));
  // Only 775 twips are hidden now, still more than the 737.5 already scrolled, so the picture
  // stays put. The bar's value must change instead, to about 31182, because the same offset is a
  // larger share of the smaller range.
  viewOf(3500);
  EXPECT_NEAR(gBoxPlotPictureTop, halfway, 0.05f) << "a taller view keeps the picture where it was";
  EXPECT_EQ(w.VScroll->Value(), boxPlotKeptScroll(halfway, 3500, picture).value);
  // Now only 175 twips are hidden. Keeping the offset of -737.5 would leave an empty strip below
  // the picture, so it is held at -175 and the bar goes to its end.
  viewOf(4100);
  EXPECT_NEAR(gBoxPlotPictureTop, 4100 - picture, 0.05f) << "the bottom of the picture at the bottom of the view";
  EXPECT_EQ(w.VScroll->Value(), 32767);
  EXPECT_FALSE(w.WidthTimer->Enabled()) << "a change of height alone draws nothing again";
}

// At the default rectangle, with a few measures and with many, short names and names of 24
// characters: every name reads whole beside its row without scrolling, and the boxes take the
// width the names leave, after every redraw. A wider window shows wider boxes, once the user
// has stopped resizing it.
TEST_F(BoxPlotWindowTest, TheNamesReadWholeAndTheBoxesTakeTheWindowsWidth) {
  const struct {
    const char* name;
    int measures;
    bool longNames;
  } cubes[] = {{"4 short names", 4, false}, {"4 long names", 4, true}, {"11 long names", 11, true}};
  for (const auto& cube : cubes) {
    SCOPED_TRACE(cube.name);
    Form169& m = startMeasureArray(cube.measures, cube.longNames);
    Form205& w = form<Form205>();
    w.Move(11700, 990, 5895, 6780);
    // The steps run in this order on the same window, so their effects add up: the name click is
    // drawn with both check boxes still set. The click takes gBoxNameTop(2) when it runs, after
    // the earlier redraws have laid out the rows.
    const struct {
      const char* name;
      std::function<void()> redraw;
    } redraws[] = {{"opening", [&] { m.BoxButton_Click(); }},
                   {"Adjacent Values", [&] { w.AdjacentValueCheck->setValue(1); }},
                   {"Outside Data", [&] { w.OutlierCheck->setValue(1); }},
                   {"a name clicked", [&] { w.Pic2_MouseDown(1, 0, 100, gBoxNameTop(2) + 10); }}};
    for (const auto& r : redraws) {
      r.redraw();
      ASSERT_TRUE(boxWindowShown()) << r.name;
      // Stops on a wrong count, since the loop below reads the name positions of cells 1 to
      // cube.measures.
      ASSERT_EQ(gBoxPlotCellCount, cube.measures);
      EXPECT_EQ(w.Width(), 5895) << r.name;
      EXPECT_FALSE(w.HScroll->Enabled()) << r.name << ": nothing to scroll to sideways";
      EXPECT_EQ(w.Pic2->Left(), 0) << r.name;
      for (int16_t cell = 1; cell <= cube.measures; ++cell) {
        ASSERT_GT(gBoxNameWidth(cell), 0) << r.name << ", cell " << cell;
        EXPECT_LE(gBoxNameLeft(cell) + gBoxNameWidth(cell), float(w.Pic1->Width()))
            << r.name << ": the name of cell " << cell << " shows whole";
      }
      EXPECT_GT(gBoxPlotAxisLength, 1500) << r.name;
      // The view's width is shared out in full: three gaps of 90, the axis and the widest part
      // kept for the names. The tolerance of 1 allows for rounding to whole twips.
      EXPECT_NEAR(3 * 90 + gBoxPlotAxisLength + gBoxPlotLabelWidth, gBoxPlotViewWidth, 1)
          << r.name << ": the boxes take the width the names leave";
    }
    // A wider window: the rows are drawn again for its width once the resizing stops.
    const float axis = gBoxPlotAxisLength;
    // The width of the first box, from lower to upper quartile, as the current axis places the two
    // values between the measure's minimum and maximum. It is worked out again after the widening,
    // when the same values must lie further apart.
    const float box = boxPlotValueX(gBoxPlotUpperQuartile(1), gCube.MeasureMinimums(1), gCube.MeasureMaximums(1)) -
                      boxPlotValueX(gBoxPlotLowerQuartile(1), gCube.MeasureMinimums(1), gCube.MeasureMaximums(1));
    w.Move(w.Left(), w.Top(), 5895 + 3000, w.Height());
    m037ResizeForm205();
    // Resizing only starts the timer. The axis must keep its old length until the timer fires,
    // which spares a full redraw at each step of a drag.
    ASSERT_TRUE(w.WidthTimer->Enabled()) << "the redraw waits for the resizing to stop";
    EXPECT_FLOAT_EQ(gBoxPlotAxisLength, axis) << "not at every step of a drag";
    // Calls the timer's handler directly, so the test does not wait for real time to pass. The
    // handler also has to switch the timer off, or the redraw would repeat.
    w.WidthTimer->OnTimer();
    EXPECT_FALSE(w.WidthTimer->Enabled());
    EXPECT_GT(gBoxPlotAxisLength, axis) << "the axis takes the new width";
    EXPECT_NEAR(3 * 90 + gBoxPlotAxisLength + gBoxPlotLabelWidth, gBoxPlotViewWidth, 1) << "beside the names";
    const float wider = boxPlotValueX(gBoxPlotUpperQuartile(1), gCube.MeasureMinimums(1), gCube.MeasureMaximums(1)) -
                        boxPlotValueX(gBoxPlotLowerQuartile(1), gCube.MeasureMinimums(1), gCube.MeasureMaximums(1));
    EXPECT_GT(wider, box) << "a wider window shows wider boxes";
    EXPECT_LE(gBoxNameLeft(1) + gBoxNameWidth(1), float(w.Pic1->Width()));
    EXPECT_EQ(w.Width(), 5895 + 3000) << "the window keeps the width the user gave it";
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
    // One test goes through several cubes, so the fixture is taken down and set up by hand between
    // them. The references m and w belong to windows unloaded here and are fetched anew in the
    // next round. After the last cube the fresh SetUp leaves gtest's own TearDown something to
    // take down.
    TearDown();
    SetUp();
  }
}

// A window as narrow as it goes, with long names: the names keep to their share of the view,
// cut with a mark, the axis keeps the rest and the picture fits the view, so that no name is cut
// by the window's edge without one; a narrower window still draws the names to fit it again.
TEST_F(BoxPlotWindowTest, ANarrowWindowCutsTheNamesAndKeepsTheAxis) {
  Form169& m = startMeasureArray(3, true);
  Form205& w = form<Form205>();
  w.Move(11700, 990, 2400, 4000);
  m.BoxButton_Click();
  ASSERT_TRUE(boxWindowShown());
  EXPECT_FALSE(w.HScroll->Enabled()) << "the picture fits the view";
  // The three gaps of 90 come off first. A view of 2400, for example, would leave 2130, of which
  // the axis must get at least 1420 and the names at most the rest.
  EXPECT_GE(gBoxPlotAxisLength, std::floor((gBoxPlotViewWidth - 3 * 90) * 2 / 3)) << "the axis keeps two thirds";
  EXPECT_GE(gBoxPlotAxisLength, gBoxPlotLeastAxisLength);
  for (int16_t cell = 1; cell <= 3; ++cell)
    EXPECT_LE(gBoxNameLeft(cell) + gBoxNameWidth(cell), float(w.Pic1->Width())) << "cell " << cell;
  // Draws the window's picture once more into a metafile and reads back the strings it holds,
  // which shows the text as drawn and not as stored.
  const std::vector<std::string> texts =
      textsDrawnInMetafile(gBoxPlotPictureWidth, gBoxPlotPictureHeight, [](DrawingTarget& t) { m037LockedInitForm205(t); });
  // The mark U+2026 takes three bytes in UTF-8, so the last three bytes are compared. Texts that
  // start with a space are the header bands, which may be cut as well, and are left out so that
  // only the three row names count.
  int cut = 0;
  for (const std::string& s : texts)
    if (s.size() > 3 && s.substr(s.size() - 3) == "\u2026" && s.rfind(" ", 0) != 0) ++cut;
  EXPECT_EQ(cut, 3) << "each long name ends with the mark";
}

// A header band's text longer than the window (here the dimension's long name) is cut with a
// mark at the band's end, and the picture keeps to the view: nothing reads as whole that is not.
TEST_F(BoxPlotWindowTest, ALongHeaderIsCutWithAMarkAndTheRowsStayInView) {
  Form169& m = startMeasureArray(3, false, "THE_DIMENSION_OF_THIS_CUBE_WITH_A_NAME_AS_LONG_AS_A_SENTENCE");
  Form205& w = form<Form205>();
  w.Move(11700, 990, 5895, 6780);
  m.BoxButton_Click();
  ASSERT_TRUE(boxWindowShown());
  const std::vector<std::string> texts =
      textsDrawnInMetafile(gBoxPlotPictureWidth, gBoxPlotPictureHeight, [](DrawingTarget& t) { m037LockedInitForm205(t); });
  ASSERT_FALSE(texts.empty());
  // The dimension's band is the first text drawn. Its start is compared over 12 characters, the
  // length of the leading space, the word, the next space and the quotation mark.
  const std::string& band = texts.front();
  EXPECT_EQ(band.substr(0, 12), " Dimension \"") << band;
  EXPECT_EQ(band.substr(band.size() - 3), "\u2026") << band;
  EXPECT_FALSE(w.HScroll->Enabled());
  EXPECT_LE(gBoxNameLeft(1) + gBoxNameWidth(1), float(w.Pic1->Width())) << "the rows keep to the view";
}

// A measure with a long name: the value axis keeps most of the view, the row's name and the
// "Measure" band are cut with a mark, and the scale's end labels stand clear of each other and of
// the axis's end dots.
TEST_F(BoxPlotWindowTest, ALongMeasureNameIsCutAndTheAxisKeepsItsWidth) {
  const std::string longName = "AVERAGE_YEARS_OF_EXPERIENCE_OF_THE_PERMANENT_STAFF_WEIGHTED_BY_HOURS";
  std::string csv = "Group,Short," + longName + "\n";
  // Both measures take each whole number from 1 to 30 once, the second in another order, since 31
  // is prime and i * 7 % 31 therefore never repeats or gives 0.
  for (int i = 1; i <= 30; ++i) csv += "G" + std::to_string(i % 3) + "," + std::to_string(i) + "," + std::to_string(i * 7 % 31) + "\n";
  Form169& m = startMeasureArrayOf(csv, 2);
  Form205& w = form<Form205>();
  w.Move(11700, 990, 5895, 6780);
  m.BoxButton_Click();
  ASSERT_TRUE(boxWindowShown());
  ASSERT_EQ(gBoxPlotCellCount, 2);
  // Selects the second row, so that the Measure band in the header shows the long name too and not
  // the short one of the first cell.
  w.Pic2_MouseDown(1, 0, 100, gBoxNameTop(2) + 10);
  ASSERT_EQ(gSelectedArrayCell, 2);
  const float inside = gBoxPlotViewWidth - 3 * 90;
  EXPECT_GE(gBoxPlotAxisLength, std::floor(inside * 2 / 3)) << "the axis keeps its width";
  EXPECT_FALSE(w.HScroll->Enabled());
  EXPECT_LE(gBoxNameLeft(2) + gBoxNameWidth(2), float(w.Pic1->Width())) << "the long name ends in view";
  const std::vector<std::string> texts =
      textsDrawnInMetafile(gBoxPlotPictureWidth, gBoxPlotPictureHeight, [](DrawingTarget& t) { m037LockedInitForm205(t); });
  // Tells whether the first text with the given start ends in the mark. A start that is not found
  // is reported as a failure of its own, so a missing text is not mistaken for an uncut one. The
  // band begins with a space, so a search for AVERAGE finds the row's name.
  const auto cut = [&](const std::string& start) {
    for (const std::string& s : texts)
      if (s.rfind(start, 0) == 0) return s.size() >= 3 && s.substr(s.size() - 3) == "\u2026";
    ADD_FAILURE() << "no text starting with " << start;
    return false;
  };
  EXPECT_TRUE(cut(" Measure \"AVERAGE")) << "the Measure band";
  EXPECT_TRUE(cut("AVERAGE")) << "the row's name";
  // "MaxValue" ends left of the axis's end dot, 60 twips clear, and right of "Min Value".
  const float low = w.Pic2->TextWidth("Min Value"), high = w.Pic2->TextWidth("MaxValue");
  // The low label starts at 165 and the high one ends 60 before the axis's right end; at least 120
  // twips must remain between them.
  EXPECT_GE(boxPlotAxisRight() - high - 60, 165 + low + 120) << "the end labels keep apart on the axis";
}

TEST_F(BoxPlotWindowTest, ANameClickSelectsByItsHeightAlone) {
  Form169& m = startMeasureArray(3);
  m.BoxButton_Click();
  Form205& w = form<Form205>();
  // With a height of 0 the click at half the height would fall on the row's edge, and the test
  // would say nothing about the inside of a name.
  ASSERT_GT(gBoxNameHeight(3), 0);
  // Both clicks use the same x of 100, so only the height can decide which row is chosen.
  w.Pic2_MouseDown(1, 0, 100, gBoxNameTop(3) + gBoxNameHeight(3) / 2);
  EXPECT_EQ(gSelectedArrayCell, 3);
  EXPECT_TRUE(w.NameBox->Visible());
  EXPECT_TRUE(form<Form181>().NameBox181->Visible()) << "the array marks the cell too";
  EXPECT_EQ(boxPlotHeaderText(2), " Measure \"M3\"");
  w.Pic2_MouseDown(1, 0, 100, gBoxNameTop(3) + gBoxNameHeight(3) + 40);
  EXPECT_EQ(gSelectedArrayCell, 3) << "below the last name nothing changes";
  form<Form181>().DirX_Click(1);
  EXPECT_EQ(gSelectedArrayCell, 1) << "another order starts at cell 1 again";
}

TEST_F(BoxPlotWindowTest, W69ClickOnAnotherDimensionStoresIt) {
  // Site has three values and Kind has two, so the count in W148's list shows which dimension it
  // was filled from.
  openCube("Site,Kind,M1\nA,x,1\nB,y,2\nA,y,3\nC,x,4\n");
  setCurrentSV(SV::QuantileSeparationArray);
  installForm148();
  installForm205();
  gCube.Header.QuantileArrays.UniArrayDimension = 1;
  m017InitForm069();
  Form069& w = form<Form069>();
  ASSERT_EQ(w.List1->ListCount(), 2);
  // The file is compared before and after a click on the dimension already in use, which must
  // write nothing at all.
  const std::string before = boxPlotFileBytes(cube);
  w.List1->setListIndex(0);
  w.List1_Click();
  EXPECT_EQ(boxPlotFileBytes(cube), before) << "the separating dimension clicked again";
  // Moves the selection off cell 1, since the return to cell 1 after the change of dimension could
  // not be seen otherwise.
  gSelectedArrayCell = 2;
  w.List1->setListIndex(1);
  w.List1_Click();
  EXPECT_EQ(gCube.Header.QuantileArrays.UniArrayDimension, 2);
  EXPECT_EQ(gSelectedArrayCell, 1);
  EXPECT_EQ(form<Form148>().List1->ListCount(), 2) << "W148 lists the values of Kind";
  reopenCube();
  EXPECT_EQ(gCube.Header.QuantileArrays.UniArrayDimension, 2);
  // The fixture's TearDown does not unload these two windows.
  for (int n : {69, 148})
    if (Form* f = FormRegistry::find(n)) f->forceUnload();
}

TEST_F(BoxPlotWindowTest, W181CellClicksGiveRolesOrTheLocalMeasure) {
  startMeasureArray(3);
  Form181& w = form<Form181>();
  ASSERT_EQ(gMeasureCellCount, 3);
  // The middle of a cell lies well away from its edges, so the click cannot fall to a neighbouring
  // cell.
  auto middleOf = [](int16_t cell, float& x, float& y) {
    x = (gMeasureCellX1(cell) + gMeasureCellX2(cell)) / 2;
    y = (gMeasureCellY1(cell) + gMeasureCellY2(cell)) / 2;
  };
  float x = 0, y = 0;
  // Option 1 is the fixed role; the next left click on a cell gives that role to the cell's
  // measure.
  w.RoleOption_Click(1);
  EXPECT_EQ(gMeasureRoleToAssign, 1);
  middleOf(3, x, y);
  w.Pic1_MouseDown(2, 0, x, y);
  EXPECT_NE(measureChoices().FixedMeasure, gMeasureCellMeasures(3)) << "a right click does nothing";
  w.Pic1_MouseDown(1, 0, x, y);
  EXPECT_EQ(measureChoices().FixedMeasure, gMeasureCellMeasures(3));
  EXPECT_TRUE(w.RedCellBox->Visible());
  // With the local measure switched on, a click sets the measure in use instead of a role. Cell 2
  // is clicked this time, so the two results cannot be confused: the fixed measure must still be 3
  // at the end.
  gCube.Header.Quantile.QuantileLocalMeasure = 1;
  middleOf(2, x, y);
  w.Pic1_MouseDown(1, 0, x, y);
  EXPECT_EQ(quantileMeasureInUse(), gMeasureCellMeasures(2));
  EXPECT_TRUE(w.VioletCellBox->Visible());
  // The violet frame starts 15 twips left of the cell, so that it surrounds it.
  EXPECT_EQ(w.VioletCellBox->Left(), int(gMeasureCellX1(2) - 15));
  reopenCube();
  EXPECT_EQ(gCube.Header.Choices.FixedMeasure, 3);
  EXPECT_EQ(gCube.Header.Quantile.QuantileMeasure, 2);
  // TearDown does not reset this role, so the test does it.
  gMeasureRoleToAssign = 0;
}

TEST_F(BoxPlotWindowTest, TheRowsGoIntoAMetafile) {
  Form169& m = startMeasureArray(3);
  m.BoxButton_Click();
  ASSERT_TRUE(boxWindowShown());
  // Kept from the drawing on screen, because the export fills the same global row positions again.
  const float nameTop = gBoxNameTop(2);
  // The export takes no arguments: the window number, the picture's size and the path are handed
  // over in these globals and must be set before the call.
  gMetafileDrawWindowNumber = 205;
  gMetafileWidth = gBoxPlotPictureWidth;
  gMetafileHeight = gBoxPlotPictureHeight;
  gOutputFilePath = folder + "/boxes.emf";
  m009SaveMetafile();
  EXPECT_EQ(gMetafileExportFailure, "");
  std::ifstream in(gOutputFilePath, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_GT(bytes.size(), 1000u);
  EXPECT_EQ(m019MetafileExportRefusal(205), "");
  EXPECT_FLOAT_EQ(gBoxNameTop(2), nameTop) << "the export draws the same rows";
}

TEST_F(BoxPlotWindowTest, W132ClicksApplyResetAndClose) {
  startMeasureArray(4);
  // Reopens the cube first, so the order comes from the file and not from the copy in memory.
  auto stored = [&] {
    reopenCube();
    std::vector<int16_t> order;
    for (int16_t k = 1; k <= 4; ++k) order.push_back(gCube.Header.QuantileArrays.QuantileArrayMeasures(k));
    return order;
  };
  m017InitForm132();
  Form132& w = form<Form132>();
  auto click = [&](int row) {
    w.List1->setListIndex(row);
    w.List1_Click();
  };
  // List rows count from 0 and cells from 1, so these clicks place measures 3 and 1, and the next
  // free position is 3.
  click(2);
  click(0);
  EXPECT_EQ(gOrderNextPosition, 3);
  EXPECT_EQ(w.List2->ListIndex(), 1) << "the cell just placed";
  EXPECT_TRUE(w.ApplyButton->Enabled());
  w.ApplyButton_Click();
  // The two measures that were not clicked, 2 and 4, fill the remaining positions in their former
  // order.
  EXPECT_EQ(stored(), (std::vector<int16_t>{3, 1, 2, 4}));
  EXPECT_TRUE(w.ResetButton->Enabled());
  w.ResetButton_Click();
  EXPECT_EQ(stored(), (std::vector<int16_t>{1, 2, 3, 4}));
  EXPECT_FALSE(w.ApplyButton->Enabled());

  // Loads the working copy afresh before the window opens. The click then places measure 4 first,
  // and Close must undo that in the working copy.
  m015GetMultiArrayData();
  m017InitForm132();
  click(3);
  w.CloseButton_Click();
  const std::vector<int16_t> working = {quantileMeasureArrayWorking().QuantileArrayMeasures(1), quantileMeasureArrayWorking().QuantileArrayMeasures(2),
                                        quantileMeasureArrayWorking().QuantileArrayMeasures(3), quantileMeasureArrayWorking().QuantileArrayMeasures(4)};
  EXPECT_EQ(working, (std::vector<int16_t>{1, 2, 3, 4})) << "Close takes back what was not applied";
  // Puts the working copy back into the cube, so an order that Close had failed to undo would turn
  // up in the file.
  m015PutMultiArrayData(0);
  EXPECT_EQ(stored(), (std::vector<int16_t>{1, 2, 3, 4}));
  EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
}

}  // namespace
