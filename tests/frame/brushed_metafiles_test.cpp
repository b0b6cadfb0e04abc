// The whole program on cubes of two sizes with a brush box drawn: every plot window that exports
// points writes a metafile that holds the picture, not the records. And every plot window keeps
// its count and information lines through W88 opened from its Metafile button.

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../drawing/emf_records.h"
#include "../support/image_compare.h"
#include "../support/memory_clipboard.h"
#include "../support/saved_metafile.h"
#include "../support/text_cube.h"
#include "whole_program_fixture.h"
#include "drawing/metafile_export.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/help_key.h"
#include "platform/forms/modal_driver.h"
#include "platform/gdi/qt_gdi_services.h"
#include "frame/startup.h"
#include "platform/forms/form_registry.h"
#include "platform/gdi/emf_player.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "shell/error_state.h"
#include "shell/sv_catalogue.h"
#include "subsets/brush_subsets.h"
#include "subsets/subset_choices.h"
#include "workspaces/current_sv.h"

namespace {

// A cube of `records` records (a multiple of 8,400) whose values lie on a coarse grid: A and B
// take 20 values each, C 7, Kind 3, and every combination of them comes up equally often. So a
// cube of four times the records draws every plot on the same places, only more often.
std::string gridCubeText(int records) {
  std::string text = "Kind,Site,A,B,C,D\n";
  for (int i = 0; i < records; ++i) {
    const int a = i % 20, b = i / 20 % 20, c = i / 400 % 7, kind = i / 2800 % 3;
    text += "K" + std::to_string(kind + 1) + ",S" + std::to_string(a % 5 + 1) + "," + std::to_string(a) + "," +
            std::to_string(b) + "," + std::to_string(c) + "," + std::to_string((3 * a + b) % 11) + "\n";
  }
  return text;
}

// The SVs whose plot windows export points, what a row opens beside the SV's own windows, and
// whether the plots show the same picture for four times the records (a sunflower's petals
// count its records, a quantile curve takes a few more places).
struct PlotSVRow {
  SV sv;
  void (*open)();
  bool samePicture;
};
const PlotSVRow kPlotSVs[] = {{SV::SubsetArray, nullptr, true},
                              {SV::SingleQuantilePlot, nullptr, false},
                              {SV::QuantileSeparationArray, nullptr, false},
                              {SV::QuantileMeasureArray, nullptr, false},
                              {SV::QuantileScatterPlot, nullptr, false},
                              {SV::SingleScatterPlot, nullptr, true},
                              {SV::DoubleScatterPlot, nullptr, true},
                              {SV::ScatterPlotArray, nullptr, true},
                              {SV::ScatterPlotMatrix, nullptr, true},
                              {SV::DimensionArray, nullptr, true},
                              {SV::SeparationArray, nullptr, true},
                              {SV::ZSpaceExploration, &m024ShowForm112, true},  // the 3D plot beside the X-Y plane
                              {SV::ZSpaceSliceArray, nullptr, true},
                              {SV::SingleSunflowerPlot, nullptr, false},
                              {SV::DoubleSunflowerPlot, nullptr, false},
                              {SV::SunflowerPlotMatrix, nullptr, false}};

struct Export {
  std::vector<char> bytes;
  size_t pointRecords = 0;  // circles and pixels
};

class BrushedMetafiles : public WholeProgramFixture {
protected:
  // Opens a grid cube of `records` records, draws a brush box over the lower quarter of A and B
  // (a quarter of the records) and exports every shown plot window of every plot SV at the size
  // of its picture, by SV and window.
  std::map<std::pair<SV, int>, Export> exportsOf(int records) {
    std::map<std::pair<SV, int>, Export> exports;
    // A first start of its own: the windows as large as in the other run.
    const std::string home = folder + "/home" + std::to_string(records);
    std::filesystem::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    const std::string path = home + "/grid.CUBE";
    makeCubeFromText(home + "/grid.csv", gridCubeText(records), path);
    EXPECT_TRUE(m001Main(path));
    EXPECT_EQ(gNoCubeOpen, 0);
    clickSV(SV::Brushing);
    EXPECT_EQ(brushSubsetCreationRefusal(), "");
    m018StoreNewBrushSubset(1, 0, 9.5f, 2, 0, 9.5f);
    EXPECT_NE(brushSubset(), 0);
    for (const PlotSVRow& row : kPlotSVs) {
      const SV sv = row.sv;
      clickSV(sv);
      EXPECT_EQ(gCurrentSV, sv) << svKeyText(sv);
      if (row.open) {
        row.open();
        QCoreApplication::processEvents();
      }
      for (Form* f : FormRegistry::loaded()) {
        if (f->Number() < 0 || !FormRegistry::isVisible(f->Number())) continue;
        // The Quantile Scatter Plot's window exports through the row of its plot window.
        const int n = f->Number() == 194 ? 188 : f->Number();
        const MetafilePlot* row = metafilePlot(int16_t(n));
        if (!row || !m019MetafileExportRefusal(int16_t(n)).empty()) continue;
        float width = float(f->ScaleWidth()), height = float(f->ScaleHeight());
        if (row->PictureWidth && row->PictureHeight) {
          width = *row->PictureWidth;
          height = *row->PictureHeight;
        } else if (row->OwnPictureWidth && row->OwnPictureHeight) {
          width = row->OwnPictureWidth();
          height = row->OwnPictureHeight();
        }
        Export e;
        e.bytes = saveMetafileBytes(int16_t(n), width, height, width, height);
        EXPECT_EQ(gMetafileExportFailure, "") << svKeyText(sv) << " W" << n;
        const std::vector<EmfRecord> parsed = emfRecords(e.bytes);
        e.pointRecords = ofType(parsed, U_EMR_ELLIPSE).size() + ofType(parsed, U_EMR_SETPIXELV).size();
        exports[{sv, n}] = std::move(e);
      }
    }
    EXPECT_EQ(gErrorOccurred, 0);
    m001Shutdown();
    return exports;
  }
};

// Seen as 190 MB metafiles of a million records once a brush box was drawn, and more than 10 GB
// for the Sunflower Plot Matrix of ten million: the brushed points were written one by one.
TEST_F(BrushedMetafiles, EveryPlotHoldsThePictureWhateverTheRecordCount) {
  // Counts of as many digits, so that the texts that show them take the same room.
  const auto small = exportsOf(2 * 8400);
  const auto big = exportsOf(8 * 8400);
  ASSERT_EQ(small.size(), big.size());
  for (const PlotSVRow& row : kPlotSVs) {
    bool points = false;
    for (const auto& [key, e] : big) points |= key.first == row.sv && e.pointRecords > 0;
    EXPECT_TRUE(points) << svKeyText(row.sv) << " exported no plot of points";
  }
  for (const auto& [key, four] : big) {
    SCOPED_TRACE(std::string(svKeyText(key.first)) + " W" + std::to_string(key.second));
    ASSERT_EQ(small.count(key), 1u);
    const Export& one = small.at(key);
    ASSERT_FALSE(four.bytes.empty());
    // Bounded by the picture: four times the records (a quarter of them brushed) add next to
    // nothing, where one record more written would add a point record.
    EXPECT_LE(four.pointRecords, one.pointRecords + one.pointRecords / 20 + 16);
    EXPECT_LT(four.bytes.size(), one.bytes.size() + one.bytes.size() / 5 + 2048);
    bool samePicture = false;
    for (const PlotSVRow& row : kPlotSVs) samePicture |= row.sv == key.first && row.samePicture;
    if (!samePicture) continue;
    // The same places drawn: the same points written, and only the texts of the counts differ.
    EXPECT_EQ(four.pointRecords, one.pointRecords);
    // A window that exports its own picture (the Subset Array) may come up at another size on
    // the second start in one process: its pictures are not held side by side.
    const QImage a = gdi::renderEnhancedMetafile(one.bytes), b = gdi::renderEnhancedMetafile(four.bytes);
    if (a.size() != b.size()) continue;
    const int limit = a.width() * a.height() / 200;
    EXPECT_LE(differingPixels(a, b), limit);
    EXPECT_LE(differingPixels(b, a), limit);
  }
}


// The texts of a window's own panels (message bar, count and status lines), by panel.
std::vector<std::string> panelTexts(Form& f) {
  std::vector<std::string> texts;
  for (QWidget* w : f.client()->findChildren<QWidget*>())
    if (Panel3D* p = panel3DOfWidget(w); p && FormRegistry::formOfWidget(w) == &f)
      texts.push_back(p->Name + ": \"" + p->Caption() + "\"");
  return texts;
}

PushButton* ownMetafileButton(Form& f) {
  for (QWidget* w : f.client()->findChildren<QWidget*>())
    if (PushButton* b = pushButtonOfWidget(w);
        b && FormRegistry::formOfWidget(w) == &f && captionAsRead(b->Caption()) == "Metafile")
      return b;
  return nullptr;
}

// A press and release of the left button in the middle of `b`, as the window system sends them.
void clickAsUser(PushButton& b) {
  QWidget* w = b.widget();
  const QPointF centre(w->width() / 2.0, w->height() / 2.0);
  const QPointF global = w->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

// The count and information lines of a plot window belong to the plot shown, which a metafile
// export leaves as it is: opening W88 from the window's Metafile button, exporting and closing
// it leave every line of the window as it read. (W67's count line was emptied by the press.)
TEST_F(BrushedMetafiles, EveryPlotWindowKeepsItsLinesThroughTheMetafileWindow) {
  ::setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
  const std::string path = folder + "/grid.CUBE";
  makeCubeFromText(folder + "/grid.csv", gridCubeText(8400), path);
  ASSERT_TRUE(m001Main(path));
  MemoryClipboard clipboard;
  int windowsTried = 0;
  for (const PlotSVRow& row : kPlotSVs) {
    clickSV(row.sv);
    ASSERT_EQ(gCurrentSV, row.sv) << svKeyText(row.sv);
    if (row.open) {
      row.open();
      QCoreApplication::processEvents();
    }
    for (Form* f : FormRegistry::loaded()) {
      if (f->Number() < 0 || !FormRegistry::isVisible(f->Number())) continue;
      PushButton* button = ownMetafileButton(*f);
      if (!button || !button->Enabled()) continue;
      SCOPED_TRACE(std::string(svKeyText(row.sv)) + " W" + std::to_string(f->Number()));
      const std::vector<std::string> before = panelTexts(*f);
      bool exported = false;
      ModalDriver::script<Form088>(88, [&](Form088& w88) {
        gdi::setClipboardSink(&clipboard);
        clipboard.placed.clear();
        w88.ClipboardButton->click();
        exported = !clipboard.placed.empty();
        gdi::installQtGdiServices();
        w88.CloseButton->click();
      });
      clickAsUser(*button);
      QCoreApplication::processEvents();
      ModalDriver::clear();
      EXPECT_TRUE(exported);
      EXPECT_EQ(panelTexts(*f), before);
      ++windowsTried;
    }
  }
  EXPECT_GE(windowsTried, int(std::size(kPlotSVs)));
  EXPECT_EQ(gErrorOccurred, 0);
  m001Shutdown();
}

}  // namespace
