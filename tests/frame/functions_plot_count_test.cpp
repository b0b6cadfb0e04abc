// W107 and W108 write the count of values they plot ("60 Recs") in the band below the plot's
// frame, and the window shows that band inside the main window: its client holds the whole
// picture. Each plot is drawn into a metafile of the picture's size, whose text records say where
// the count stands.

#include <QCoreApplication>
#include <QPoint>
#include <QWidget>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../drawing/metafile_texts.h"
#include "../support/text_cube.h"
#include "whole_program_fixture.h"
#include "drawing/drawing_interface.h"
#include "frame/startup.h"
#include "measures/defined_measure.h"
#include "measures/defined_views.h"
#include "measures/ui/form106_define_function.h"
#include "measures/ui/form107_selected_measure.h"
#include "measures/ui/form108_defined_measure.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/picture/picture_box.h"
#include "shell/error_state.h"

namespace {

struct CountTitleRow {
  const char* name;
  FunctionsPlotWindow& (*window)();
  bool (*draw)(DrawingTarget& target);
};

const CountTitleRow kCountTitleRows[] = {
    {"W107", []() -> FunctionsPlotWindow& { return form<Form107>(); }, &m023DrawSelectedMeasurePlot},
    {"W108", []() -> FunctionsPlotWindow& { return form<Form108>(); }, &m023DrawDefinedMeasurePlot},
};

class FunctionsPlotCount : public WholeProgramFixture {};

TEST_F(FunctionsPlotCount, EachPlotShowsItsCountOfValuesBelowTheFrame) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("kinds", path));
  clickSV(SV::Functions);
  ASSERT_EQ(gCurrentSV, SV::Functions);
  // Pending values for W108: A + B over the sixty records.
  Form106& define = form<Form106>();
  define.Text1->setText("M1+M2");
  define.VerifyButton->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(gGeneratedValueCount, 60);
  for (const CountTitleRow& row : kCountTitleRows) {
    SCOPED_TRACE(row.name);
    FunctionsPlotWindow& w = row.window();
    const std::vector<EmfRecord> texts =
        textRecordsDrawnInMetafile(4980, 4680, [&](DrawingTarget& t) { EXPECT_TRUE(row.draw(t)); });
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
    bool titled = false;
    for (const EmfRecord& r : texts) {
      if (textOf(r) != "60 Recs") continue;
      titled = true;
      // The text cell's bottom (its bounds at 8, in pixels) against the part of the picture that
      // the window's client shows.
      const int titleBottom = r.i(20);
      const int pictureTop = w.Pic1->widget()->mapTo(w.client(), QPoint(0, 0)).y();
      EXPECT_LE(pictureTop + titleBottom, w.client()->height()) << "the count lies below the window's edge";
    }
    EXPECT_TRUE(titled) << "no count of values below the frame";
  }
  m001Shutdown();
}

}  // namespace
