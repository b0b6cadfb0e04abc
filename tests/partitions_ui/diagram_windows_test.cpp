// The divider diagrams in their windows: the drag of the centre on W109 with the redraw it ends
// in, W204's region rows, W116's renames, and the entries of the diagram windows with their
// bounds, on a small cube opened from its file.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "opened_cube_fixture.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "drawing/cell_geometry.h"
#include "partitions/diagrams/concentric_rings.h"
#include "partitions/diagrams/curved_dividers.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/diagram_shapes.h"
#include "partitions/diagrams/parallel_bands.h"
#include "partitions/diagrams/sectors.h"
#include "partitions/partition_defaults.h"
#include "partitions/ui/diagram_windows.h"
#include "partitions/ui/form109_current_partition.h"
#include "partitions/ui/form115_size_region.h"
#include "partitions/ui/form116_name_regions.h"
#include "partitions/ui/form204_divider_diagrams.h"
#include "partitions/ui/form206_diagram_1.h"
#include "partitions/ui/form208_diagram_2.h"
#include "partitions/ui/form209_diagram_3.h"
#include "partitions/ui/form210_diagram_4.h"
#include "partitions/ui/form211_size_region.h"
#include "partitions/ui/form212_size_region.h"
#include "partitions/ui/form213_size_region.h"
#include "partitions/ui/partition_measures_windows.h"
#include "platform/core/screen.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/modal_driver.h"
#include "platform/forms/screenshot.h"
#include "workspaces/ui/window_catalogue.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "platform/runtime/format.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "shell/screen_metrics.h"
#include "shell/start_values.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"

namespace {

class DiagramWindows : public OpenedCubeWindowTest {
protected:
  void SetUp() override {
    OpenedCubeWindowTest::SetUp();
    m001OpenControlFile();
    m001SetMessageColours();
    m043InitPartColors();
    m043InitRegionNames();
    installPartitionMeasuresWindows();
    installDiagramWindows();
    ImportFixture f;
    f.records = 10;
    f.measures = {{"Base", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                  {"Fixed", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    ASSERT_NO_FATAL_FAILURE(openBuiltCube(f, "diagrams.CUBE"));
    setCurrentSV(SV::PartitionMeasures);
    gTwipsPerPixel = 15;
    gDataAreaLeft = 600;
    gDataAreaTop = 400;
    gDataAreaWidth = 5000;
    gDataAreaHeight = 5000;
    gDataAreaRight = 5600;
    gDataAreaBottom = 5400;
    redraws = 0;
    installSVProcedure(SVProc::m043InitForm109, [this] { ++redraws; });
  }
  static void enter(TextBox& box, const std::string& text, void (*press)(int&)) {
    box.setText(text);
    box.setBackColor(gPendingEditColour);
    int key = KeyCode::Return;
    press(key);
  }
  CubeHeaderRecord headerOnDisk() const {
    CubeRecord c;
    readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), c);
    return c.Header;
  }
  int redraws = 0;
};

TEST_F(DiagramWindows, DraggingTheCentreOnW109EndsInOneRedrawAndASave) {
  Form109& w = form<Form109>();
  w.Show();
  setCurrentDiagram(4);
  m047SetCentre(3100, 2900);
  m047DrawSectors();
  ASSERT_TRUE(w.Grabbit->Visible());
  const float left = gDiagramShapes.Grabbit.Left;
  const float top = gDiagramShapes.Grabbit.Top;
  w.Pic1_MouseDown(1, 0, left + 150.5f, top);
  EXPECT_EQ(gDiagram4Dragging, 0);
  w.Pic1_MouseDown(2, 0, left + 10, top + 10);
  EXPECT_EQ(gDiagram4Dragging, 0);
  w.Pic1_MouseDown(1, 0, left + 150, top + 150);
  ASSERT_EQ(gDiagram4Dragging, 1);
  w.Pic1_MouseMove(1, 0, 99999, -500);  // past the plot's edge
  EXPECT_FLOAT_EQ(gDiagram4CentreXTwips, 5600);
  EXPECT_FLOAT_EQ(gDiagram4CentreYTwips, 400);
  EXPECT_EQ(redraws, 0);
  w.Pic1_MouseUp(1, 0, 99999, 99999);
  EXPECT_EQ(gDiagram4Dragging, 0);
  EXPECT_EQ(redraws, 1);
  const CubeHeaderRecord h = headerOnDisk();
  EXPECT_FLOAT_EQ(h.Diagrams.Diagram4CentreX, 1);
  EXPECT_FLOAT_EQ(h.Diagrams.Diagram4CentreY, 1);
  EXPECT_EQ(h.Diagrams.CurrentDiagram, 4);
  // A second release without a drag does nothing.
  w.Pic1_MouseUp(1, 0, 100, 100);
  EXPECT_EQ(redraws, 1);
}

TEST_F(DiagramWindows, PreviousPartsKeepTheCentreWhereItIs) {
  Form109& w = form<Form109>();
  setCurrentDiagram(1);
  diagramEdits().Diagram1NewParts = 0;
  m046DrawDividers();
  const DiagramBoxShape g = gDiagramShapes.Grabbit;
  w.Pic1_MouseDown(1, 0, g.Left + 75, g.Top + 75);
  EXPECT_EQ(gDiagram1Dragging, 0);
  w.Pic1_MouseMove(0, 0, g.Left + 75, g.Top + 75);
  EXPECT_EQ(w.Pic1->MousePointer(), 15);
}

TEST_F(DiagramWindows, W204RegionRowsOfEachKind) {
  Form204& w = form<Form204>();
  struct Row {
    int16_t kind;
    int row;
    int16_t selected;
  } rows[] = {{1, 1, 2}, {1, 6, 4}, {1, 5, 4}, {1, 3, 3}, {2, 5, 3},
              {3, 6, 4}, {3, 5, 4}, {4, 5, 4}, {4, 2, 2}};
  for (const Row& r : rows) {
    setCurrentDiagram(r.kind);
    diagramBuildPartsList(r.kind);
    w.List1->Clear();
    for (int i = 1; i <= diagramPartCount(r.kind); ++i) w.List1->AddItem(std::to_string(i));
    w.List1->setListIndex(r.row - 1);
    EXPECT_EQ(diagramSelectedRegion(r.kind), r.selected) << "kind " << r.kind << ", row " << r.row;
    EXPECT_EQ(w.List1->ListIndex(), r.selected - 1) << "kind " << r.kind << ", row " << r.row;
  }
  EXPECT_EQ(diagramEdits().Diagram3SizingRing, 4);
}

TEST_F(DiagramWindows, W116RenamesOnePartAfterAnother) {
  Form116& w = form<Form116>();
  setCurrentDiagram(4);
  m047BuildPartsList(4);
  gCurrentRegion = 3;
  auto press = [&](const std::string& text) {
    w.Text1->setText(text);
    int key = KeyCode::Return;
    w.Text1_KeyDown(key, 0);
  };
  press("region 2");
  EXPECT_EQ(w.MessageBar->Caption(), " This name already in use");
  EXPECT_EQ(gDiagram4PartNames(3), "Region 3");
  press("   ");
  EXPECT_EQ(w.MessageBar->Caption(), " Enter name of part");
  const int16_t selected = diagramEdits().Diagram4SelectedRegion;
  press("  Warm  ");
  EXPECT_EQ(gDiagram4PartNames(3), "Warm");
  EXPECT_EQ(w.MessageBar->Caption(), "Part 3 name changed.");
  EXPECT_EQ(gCurrentRegion, 4);
  EXPECT_EQ(w.Text1->Text(), "Region 4");
  EXPECT_EQ(w.Text1->BackColor(), 0xFFFFFF);
  // Enter without an edit does nothing.
  int key = KeyCode::Return;
  gCurrentRegion = 5;
  w.Text1_KeyDown(key, 0);
  EXPECT_EQ(gCurrentRegion, 5);
  press("Cold");
  EXPECT_EQ(gDiagram4PartNames(5), "Cold");
  EXPECT_EQ(gCurrentRegion, 1);  // after the last part, the first
  // The steps are the window's own: the region chosen in W204 stays.
  EXPECT_EQ(diagramEdits().Diagram4SelectedRegion, selected);
}

// W116 opened from W201's Add at the region chosen in W204, named part after part with Enter and
// closed: W204 and the sizing windows go on with the region the user chose, not the part W116 last
// offered, and W116 opened again starts there too. Rows: each way of closing W116.
TEST_F(DiagramWindows, W116sEnterStepsWithinItAndTheRegionChosenOutlivesIt) {
  const struct {
    const char* name;
    void (*close)(Form116&);
  } rows[] = {
      {"Close", [](Form116& w) { w.CloseButton->click(); }},
      {"the close box", [](Form116& w) { w.pressCloseBox(); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    setCurrentDiagram(4);
    m047BuildPartsList(4);
    diagramEdits().Diagram4SelectedRegion = 2;
    std::vector<std::string> offered;
    ModalDriver::script<Form116>(116, [&](Form116& w) {
      offered.push_back(w.Text1->Text());
      for (const char* name : {"Warm", "Hot"}) {
        w.Text1->setText(name);
        int key = KeyCode::Return;
        w.Text1_KeyDown(key, 0);
        offered.push_back(w.Text1->Text());
      }
      row.close(w);
    });
    m043ShowForm116();
    ASSERT_FALSE(FormRegistry::isLoaded(116));
    EXPECT_EQ(offered, (std::vector<std::string>{"Region 2", "Region 3", "Region 4"}));
    EXPECT_EQ(diagramEdits().Diagram4SelectedRegion, 2);
    ASSERT_TRUE(FormRegistry::isLoaded(204));
    EXPECT_EQ(form<Form204>().List1->ListIndex(), 1) << "W204's row";
    std::string reopened;
    ModalDriver::script<Form116>(116, [&](Form116& w) {
      reopened = w.Text1->Text();
      w.CloseButton->click();
    });
    m043ShowForm116();
    EXPECT_EQ(reopened, "Region 2");
  }
}

TEST_F(DiagramWindows, DiagramWindowEntriesAreBounded) {
  setCurrentDiagram(1);
  Form206& w206 = form<Form206>();
  m046InitForm206();
  enter(*w206.Text1, "12", [](int& k) { form<Form206>().Text1_KeyDown(k, 0); });
  EXPECT_EQ(diagramEdits().Diagram1DividerCount, 11);
  EXPECT_EQ(diagramEdits().Diagram1SelectedRegion, 10);
  enter(*w206.Text1, "2.5", [](int& k) { form<Form206>().Text1_KeyDown(k, 0); });
  EXPECT_EQ(diagramEdits().Diagram1DividerCount, 2);
  enter(*w206.Text2, "100", [](int& k) { form<Form206>().Text2_KeyDown(k, 0); });
  EXPECT_EQ(w206.Text2->Text(), "90.00");
  EXPECT_NEAR(diagramEdits().Diagram1Rotation, 90 / 57.296, 1e-6);

  setCurrentDiagram(2);
  Form208& w208 = form<Form208>();
  m048SetDividerCount(3);
  diagramEdits().Diagram2DividerSpacings(1) = 50;
  diagramEdits().Diagram2DividerSpacings(2) = 50;
  diagramEdits().Diagram2DividerSpacings(3) = 100;
  diagramEdits().Diagram2SelectedRegion = 3;
  m048InitForm208();
  enter(*w208.Text3, "10", [](int& k) { form<Form208>().Text3_KeyDown(k, 0); });
  EXPECT_EQ(w208.Text3->Text(), "21");
  EXPECT_EQ(diagramEdits().Diagram2DividerSpacings(1), 10);
  EXPECT_EQ(diagramEdits().Diagram2DividerSpacings(2), 10);
  EXPECT_EQ(diagramEdits().Diagram2DividerSpacings(3), 21);
  // A region beyond the bands (W116 moved on to "Unassigned") sizes the last band.
  diagramEdits().Diagram2SelectedRegion = 5;
  m048InitForm208();
  EXPECT_EQ(w208.Text3->Text(), "21");

  setCurrentDiagram(3);
  Form209& w209 = form<Form209>();
  m045InitForm209();
  enter(*w209.Text1, "-3", [](int& k) { form<Form209>().Text1_KeyDown(k, 0); });
  EXPECT_EQ(diagramEdits().Diagram3RingCount, 1);
  enter(*w209.Text1, "abc", [](int& k) { form<Form209>().Text1_KeyDown(k, 0); });
  EXPECT_EQ(w209.Text1->Text(), "1");
  EXPECT_EQ(w209.Text1->BackColor(), gPendingEditColour);

  setCurrentDiagram(4);
  m047NewSectorCount(4);
  m047BuildPartsList(4);
  diagramEdits().Diagram4SelectedRegion = 3;
  m047InitForm115();
  Form115& w115 = form<Form115>();
  enter(*w115.Text1, "100", [](int& k) { form<Form115>().Text1_KeyDown(k, 0); });
  EXPECT_NEAR(gCube.Header.Diagrams.Diagram4SectorAngles(3) * kDegreesPerRadian, 100, 1e-3);
  EXPECT_NEAR(gCube.Header.Diagrams.Diagram4SectorAngles(2) * kDegreesPerRadian, 80, 1e-3);
  // With sectors 2 and 4 linked each gives 5 degrees.
  m047InitForm115();
  w115.List1->setSelected(3, true);
  EXPECT_EQ(w115.StatusBar1->Caption(), " Linked to Regions 2, 4");
  enter(*w115.Text1, "110", [](int& k) { form<Form115>().Text1_KeyDown(k, 0); });
  EXPECT_NEAR(gCube.Header.Diagrams.Diagram4SectorAngles(2) * kDegreesPerRadian, 75, 1e-3);
  EXPECT_NEAR(gCube.Header.Diagrams.Diagram4SectorAngles(4) * kDegreesPerRadian, 85, 1e-3);
  w115.Unload();
}

// The four diagram windows as the tests below reach them: filled for their kind, their count
// entry's and rotation entry's key handlers (none for W209's rotation).
struct DiagramWindowAccess {
  const char* name;
  int16_t kind;
  DiagramWindow& (*open)();
  void (*countKeyDown)(int&);
  void (*rotationKeyDown)(int&);
};
const DiagramWindowAccess kW206Access{
    "W206", 1, []() -> DiagramWindow& { m046InitForm206(); return form<Form206>(); },
    [](int& k) { form<Form206>().Text1_KeyDown(k, 0); }, [](int& k) { form<Form206>().Text2_KeyDown(k, 0); }};
const DiagramWindowAccess kW208Access{
    "W208", 2, []() -> DiagramWindow& { m048InitForm208(); return form<Form208>(); },
    [](int& k) { form<Form208>().Text1_KeyDown(k, 0); }, [](int& k) { form<Form208>().Text2_KeyDown(k, 0); }};
const DiagramWindowAccess kW209Access{
    "W209", 3, []() -> DiagramWindow& { m045InitForm209(); return form<Form209>(); },
    [](int& k) { form<Form209>().Text1_KeyDown(k, 0); }, nullptr};
const DiagramWindowAccess kW210Access{
    "W210", 4, []() -> DiagramWindow& { m047InitForm210(); return form<Form210>(); },
    [](int& k) { form<Form210>().Text1_KeyDown(k, 0); }, [](int& k) { form<Form210>().Text2_KeyDown(k, 0); }};

// The count and rotation entries that the four diagram windows share: Enter holds the typed
// value within the window's bounds, shows it and clears the pending colour.
TEST_F(DiagramWindows, EveryDiagramWindowHoldsItsCountAndRotationEntries) {
  struct EntryCase {
    const char* name;
    const DiagramWindowAccess& window;
    bool rotation;  // the rotation entry Text2, else the count entry Text1
    const char* typed;
    const char* shown;
    float expected;  // the count, or the rotation in degrees
  } cases[] = {
      {"W206 count above", kW206Access, false, "12", "11", 11},
      {"W206 count below", kW206Access, false, "1", "2", 2},
      {"W208 count above", kW208Access, false, "15", "10", 10},
      {"W208 count below", kW208Access, false, "0", "1", 1},
      {"W209 count above", kW209Access, false, "20", "11", 11},
      {"W210 count below", kW210Access, false, "2", "3", 3},
      {"W210 count rounded", kW210Access, false, "5.5", "6", 6},
      {"W206 rotation below", kW206Access, true, "-95", "-90.00", -90},
      {"W208 rotation above", kW208Access, true, "200", "180.00", 180},
      {"W210 rotation within", kW210Access, true, "45", "45.00", 45},
      {"W210 rotation below", kW210Access, true, "-181", "-180.00", -180},
  };
  int16_t* counts[] = {&diagramEdits().Diagram1DividerCount, &diagramEdits().Diagram2DividerCount, &diagramEdits().Diagram3RingCount,
                       &diagramEdits().Diagram4SectorCount};
  float* rotations[] = {&diagramEdits().Diagram1Rotation, &diagramEdits().Diagram2Rotation, nullptr, &diagramEdits().Diagram4Rotation};
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t k = size_t(c.window.kind - 1);
    setCurrentDiagram(c.window.kind);
    DiagramWindow& w = c.window.open();
    TextBox& box = c.rotation ? *w.Text2 : *w.Text1;
    enter(box, c.typed, c.rotation ? c.window.rotationKeyDown : c.window.countKeyDown);
    EXPECT_EQ(box.Text(), c.shown);
    EXPECT_EQ(box.BackColor(), 0xFFFFFF);
    if (c.rotation) {
      EXPECT_NEAR(*rotations[k], c.expected / 57.296, 1e-6);
      EXPECT_NEAR(diagramRotationDegrees(*rotations[k]), c.expected, 1e-4);
    } else {
      EXPECT_EQ(*counts[k], int16_t(c.expected));
    }
  }
}

// The option pair and Default that the four diagram windows share act on the window's own kind.
TEST_F(DiagramWindows, EveryDiagramWindowsOptionsAndDefaultActOnItsKind) {
  const int16_t defaultRegions[] = {3, 3, 3, 2};
  for (const DiagramWindowAccess* a : {&kW206Access, &kW208Access, &kW209Access, &kW210Access}) {
    SCOPED_TRACE(a->name);
    setCurrentDiagram(a->kind);
    DiagramWindow& w = a->open();
    const int before = redraws;
    w.Options.CPX[0]->setValue(true);
    EXPECT_EQ(diagramNewParts(a->kind), 0);
    EXPECT_EQ(redraws, before + 1);
    w.Options.CPX[1]->setValue(true);
    EXPECT_EQ(diagramNewParts(a->kind), 1);
    diagramSelectedRegion(a->kind) = 1;
    w.DefaultButton->click();
    EXPECT_EQ(diagramSelectedRegion(a->kind), defaultRegions[a->kind - 1]);
    EXPECT_EQ(redraws, before + 3);
  }
}

// While previous parts are used the panels under "Previous Measures . . ." stand black: the
// measures' names are drawn in a colour that reads on it, in each of the four diagram windows,
// and in one that reads on the grey of new parts.
TEST_F(DiagramWindows, EveryDiagramWindowsPreviousMeasuresCanBeRead) {
  const auto lightness = [](int32_t colour) {
    return 0.299 * (colour & 0xFF) + 0.587 * ((colour >> 8) & 0xFF) + 0.114 * ((colour >> 16) & 0xFF);
  };
  // The panel's pixels that stand out from its back colour: its text.
  const auto inkPixels = [](Panel3D& panel) {
    const QImage picture = grabWidget(panel.inner());
    const QColor back(panel.BackColor() & 0xFF, (panel.BackColor() >> 8) & 0xFF, (panel.BackColor() >> 16) & 0xFF);
    int ink = 0;
    for (int y = 3; y < picture.height() - 3; ++y)
      for (int x = 3; x < picture.width() - 3; ++x) {
        const QColor c = picture.pixelColor(x, y);
        ink += std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) + std::abs(c.blue() - back.blue()) > 200;
      }
    return ink;
  };
  for (const DiagramWindowAccess* a : {&kW206Access, &kW208Access, &kW209Access, &kW210Access}) {
    setCurrentDiagram(a->kind);
    DiagramWindow& w = a->open();
    w.Show();
    for (int newParts : {0, 1}) {
      SCOPED_TRACE(std::string(a->name) + (newParts == 0 ? ", previous parts used" : ", new parts"));
      w.Options.CPX[size_t(newParts)]->setValue(true);
      a->open();
      for (Panel3D* panel : {w.BaseMeasPanel.get(), w.FixedMeasPanel.get()}) {
        ASSERT_NE(panel->Caption().find('"'), std::string::npos) << "no measure named: " << panel->Caption();
        EXPECT_EQ(panel->BackColor(), newParts == 0 ? 0 : 0x808080);
        EXPECT_GT(std::abs(lightness(panel->ForeColor()) - lightness(panel->BackColor())), 100)
            << std::hex << panel->ForeColor() << " on " << panel->BackColor();
        EXPECT_GT(inkPixels(*panel), 20) << panel->Caption() << " drawn in no colour that stands out";
      }
    }
  }
}

// The rotate and centre pads of W212, W213 and W115: a drag turns or moves the diagram by whole
// pixels, and while previous parts are used a drag changes nothing.
TEST_F(DiagramWindows, SizeRegionPadsTurnAndMoveTheDiagram) {
  struct PadCase {
    const char* name;
    void (*open)();
    void (*pad)(int pad, int event, int button, float x, float y);
    void (*close)();
    float& rotation;
    float& centreX;
    float& centreY;
    int16_t& newParts;
  } cases[] = {
      {"W212", [] { setCurrentDiagram(2); m048SetDividerCount(3); m048InitForm212(); },
       [](int p, int e, int b, float x, float y) { form<Form212>().Pad_Mouse(p, e, b, x, y); },
       [] { form<Form212>().Unload(); }, diagramEdits().Diagram2Rotation, gDiagram2CentreXTwips,
       gDiagram2CentreYTwips, diagramEdits().Diagram2NewParts},
      {"W213", [] { setCurrentDiagram(1); m046SetDividerCount(3); m046InitForm213(); },
       [](int p, int e, int b, float x, float y) { form<Form213>().Pad_Mouse(p, e, b, x, y); },
       [] { form<Form213>().Unload(); }, diagramEdits().Diagram1Rotation, gDiagram1CentreXTwips,
       gDiagram1CentreYTwips, diagramEdits().Diagram1NewParts},
      {"W115", [] { setCurrentDiagram(4); m047NewSectorCount(4); m047InitForm115(); },
       [](int p, int e, int b, float x, float y) { form<Form115>().Pad_Mouse(p, e, b, x, y); },
       [] { form<Form115>().Unload(); }, diagramEdits().Diagram4Rotation, gDiagram4CentreXTwips,
       gDiagram4CentreYTwips, diagramEdits().Diagram4NewParts},
  };
  for (PadCase& c : cases) {
    c.open();
    c.newParts = 1;
    c.rotation = 0;
    c.pad(2, 0, 1, 300, 10);
    c.pad(2, 1, 1, 375, 10);
    c.pad(2, 2, 1, 450, 10);  // 10 pixels to the right
    EXPECT_FLOAT_EQ(c.rotation, 0.25f) << c.name;
    c.centreX = 2000;
    c.centreY = 2000;
    c.pad(3, 0, 1, 300, 10);
    c.pad(3, 2, 1, 450, 160);
    EXPECT_FLOAT_EQ(c.centreX, 2150) << c.name;
    EXPECT_FLOAT_EQ(c.centreY, 2150) << c.name;
    // A move with no press and a right-button drag change nothing.
    c.pad(2, 1, 1, 900, 10);
    c.pad(2, 0, 2, 300, 10);
    c.pad(2, 2, 2, 900, 10);
    EXPECT_FLOAT_EQ(c.rotation, 0.25f) << c.name;
    c.newParts = 0;
    c.pad(2, 0, 1, 300, 10);
    c.pad(2, 2, 1, 900, 10);
    c.pad(3, 0, 1, 300, 10);
    c.pad(3, 2, 1, 900, 900);
    EXPECT_FLOAT_EQ(c.rotation, 0.25f) << c.name;
    EXPECT_FLOAT_EQ(c.centreX, 2150) << c.name;
    c.close();
  }
}

// The rotate pads of W206 and W208 turn the diagram by whole pixels and show the angle; while
// previous parts are used a drag changes nothing.
TEST_F(DiagramWindows, DiagramWindowRotatePadsTurnTheDiagram) {
  struct RotateCase {
    const char* name;
    void (*open)();
    void (*rotatePad)(int event, int button, float x);
    TextBox& (*angleBox)();
    float& rotation;
    int16_t& newParts;
  } cases[] = {
      {"W206", [] { setCurrentDiagram(1); m046SetDividerCount(3); m046InitForm206(); },
       [](int e, int b, float x) { form<Form206>().Pad_Mouse(3, e, b, x); },
       []() -> TextBox& { return *form<Form206>().Text2; }, diagramEdits().Diagram1Rotation, diagramEdits().Diagram1NewParts},
      {"W208", [] { setCurrentDiagram(2); m048SetDividerCount(3); m048InitForm208(); },
       [](int e, int b, float x) { form<Form208>().Pad_Mouse(3, e, b, x); },
       []() -> TextBox& { return *form<Form208>().Text2; }, diagramEdits().Diagram2Rotation, diagramEdits().Diagram2NewParts},
  };
  for (RotateCase& c : cases) {
    c.open();
    c.newParts = 1;
    c.rotation = 0;
    c.rotatePad(0, 1, 300);
    c.rotatePad(1, 1, 375);
    c.rotatePad(2, 1, 450);  // 10 pixels to the right
    EXPECT_FLOAT_EQ(c.rotation, 0.25f) << c.name;
    EXPECT_EQ(c.angleBox().Text(), "14.3") << c.name;
    c.rotatePad(1, 1, 900);  // a move with no press
    c.newParts = 0;
    c.rotatePad(0, 1, 300);
    c.rotatePad(2, 1, 900);
    EXPECT_FLOAT_EQ(c.rotation, 0.25f) << c.name;
  }
}

// Each Size Region window's own change (a typed spacing or angle, a drag of its spacing or
// angle pad) ends in a drawing of W109 that counts the parts anew: the window's list shows those
// counts at once, as W204 does, with the sized region's row and the chosen links kept.
TEST_F(DiagramWindows, EverySizeRegionWindowListsTheCountsOfItsOwnChange) {
  // A drawing of W109 as far as the lists see it: every part of the current kind gets a count
  // that no earlier drawing gave.
  installSVProcedure(SVProc::m043InitForm109, [this] {
    ++redraws;
    const int16_t kind = diagramEdits().CurrentDiagram;
    for (int16_t p = 1; p <= 13; ++p) diagramPartRecordCounts(kind)(p) = 1000 * redraws + p;
  });
  struct SizeCase {
    const char* name;
    int16_t kind;
    int16_t firstPart;  // the part of the list's first row
    int16_t region;     // the region sized, which `open` selects
    void (*open)();
    SizeRegionWindow& (*window)();
    TextBox& (*entry)();
    void (*enterKey)(int&);
    const char* typed;
    int sizePad;        // the pad that sizes the region
  };
  const SizeCase cases[] = {
      {"W211 rings", 3, 1, 3, [] { m045NewRingCount(4); diagramSelectedRegion(3) = 3; m045InitForm211(); },
       []() -> SizeRegionWindow& { return form<Form211>(); }, []() -> TextBox& { return *form<Form211>().Text3; },
       [](int& k) { form<Form211>().Text3_KeyDown(k, 0); }, "30", 1},
      {"W212 bands", 2, 2, 3, [] { m048SetDividerCount(3); diagramSelectedRegion(2) = 3; m048InitForm212(); },
       []() -> SizeRegionWindow& { return form<Form212>(); }, []() -> TextBox& { return *form<Form212>().Text3; },
       [](int& k) { form<Form212>().Text3_KeyDown(k, 0); }, "30", 1},
      {"W213 dividers", 1, 2, 3, [] { m046SetDividerCount(3); diagramSelectedRegion(1) = 3; m046InitForm213(); },
       []() -> SizeRegionWindow& { return form<Form213>(); }, []() -> TextBox& { return *form<Form213>().Text3; },
       [](int& k) { form<Form213>().Text3_KeyDown(k, 0); }, "60", 1},
      {"W115 sectors", 4, 1, 2, [] { m047NewSectorCount(4); m047BuildPartsList(4); diagramSelectedRegion(4) = 2; m047InitForm115(); },
       []() -> SizeRegionWindow& { return form<Form115>(); }, []() -> TextBox& { return *form<Form115>().Text1; },
       [](int& k) { form<Form115>().Text1_KeyDown(k, 0); }, "120", 1},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    setCurrentDiagram(c.kind);
    diagramNewParts(c.kind) = 1;
    diagramShowParts(c.kind) = 1;
    for (int16_t p = 1; p <= 13; ++p) diagramPartRecordCounts(c.kind)(p) = p;
    c.open();
    SizeRegionWindow& w = c.window();
    ListGrid& list = *w.List1;
    ASSERT_EQ(diagramSelectedRegion(c.kind), c.region);
    const int sizedRow = c.region - c.firstPart;
    ASSERT_GT(list.ListCount(), sizedRow);
    auto expectCountsOfLastDrawing = [&](const char* after) {
      for (int row = 0; row < list.ListCount(); ++row)
        EXPECT_EQ(list.CellText(row, 2), vbFormat(diagramPartRecordCounts(c.kind)(int16_t(c.firstPart + row)), "###,##0"))
            << after << ", row " << row;
    };
    if (c.kind == 4) {
      // The sized sector's row is marked; the user links sector 4 beside the default.
      EXPECT_EQ(list.RowBackColor(sizedRow), 0x80FFFF);
      list.setSelected(3, true);
    } else {
      EXPECT_EQ(list.ListIndex(), sizedRow);
    }
    const std::vector<bool> selectedBefore = [&] {
      std::vector<bool> v;
      for (int row = 0; row < list.ListCount(); ++row) v.push_back(list.Selected(row));
      return v;
    }();
    const int before = redraws;
    enter(c.entry(), c.typed, c.enterKey);
    ASSERT_EQ(redraws, before + 1);
    expectCountsOfLastDrawing("typed");
    w.Pad_Mouse(c.sizePad, 0, 1, 300, 10);
    w.Pad_Mouse(c.sizePad, 1, 1, 375, 10);
    w.Pad_Mouse(c.sizePad, 2, 1, 450, 10);
    ASSERT_EQ(redraws, before + 2);
    expectCountsOfLastDrawing("dragged");
    for (int row = 0; row < list.ListCount(); ++row)
      EXPECT_EQ(list.Selected(row), selectedBefore[size_t(row)]) << "row " << row;
    if (c.kind == 4) {
      EXPECT_EQ(list.RowBackColor(sizedRow), 0x80FFFF);
    } else {
      EXPECT_EQ(list.ListIndex(), sizedRow);
    }
    w.Unload();
  }
}

TEST_F(DiagramWindows, PadsMoveTheGeometryByWholePixels) {
  setCurrentDiagram(3);
  auto radii = [] {
    std::vector<int16_t> r;
    for (int16_t i = 1; i <= diagramEdits().Diagram3RingCount; ++i) r.push_back(diagramEdits().Diagram3RingSpacings(i));
    return r;
  };
  Form209& w209 = form<Form209>();
  m045NewRingCount(4);
  diagramEdits().Diagram3SizingRing = 2;
  w209.DragPad_Mouse(0, 1, 300);
  w209.DragPad_Mouse(1, 1, 450);  // 10 pixels to the right
  w209.DragPad_Mouse(2, 1, 450);
  EXPECT_EQ(radii(), (std::vector<int16_t>{30, 60, 90, 120}));
  EXPECT_EQ(gPadDragging, 0);
  EXPECT_EQ(redraws, 1);

  Form211& w211 = form<Form211>();
  m045NewRingCount(4);
  diagramEdits().Diagram3SelectedRegion = 3;
  m045InitForm211();
  w211.Pad_Mouse(1, 0, 1, 300, 10);
  w211.Pad_Mouse(1, 2, 1, 450, 10);
  EXPECT_EQ(radii(), (std::vector<int16_t>{20, 40, 70, 90}));
  // A move with no press does nothing; a right-button press starts nothing.
  w211.Pad_Mouse(1, 0, 2, 300, 10);
  w211.Pad_Mouse(1, 1, 2, 900, 10);
  EXPECT_EQ(radii(), (std::vector<int16_t>{20, 40, 70, 90}));
  w211.Unload();

  setCurrentDiagram(4);
  Form210& w210 = form<Form210>();
  m047NewSectorCount(4);
  m047InitForm210();
  w210.DragThree_Mouse(0, 1, 300);
  w210.DragThree_Mouse(2, 1, 450);
  EXPECT_NEAR(diagramEdits().Diagram4Rotation, 0.25, 1e-6);
  EXPECT_EQ(w210.Text2->Text(), "14.3");
  w210.DragThree_Mouse(0, 1, 0);
  w210.DragThree_Mouse(2, 1, 90000);
  EXPECT_FLOAT_EQ(diagramEdits().Diagram4Rotation, 3.141593f);
  // Previous parts freeze the geometry.
  diagramEdits().Diagram4NewParts = 0;
  w210.DragThree_Mouse(0, 1, 0);
  w210.DragThree_Mouse(2, 1, 300);
  EXPECT_FLOAT_EQ(diagramEdits().Diagram4Rotation, 3.141593f);
}

TEST_F(DiagramWindows, ChoosingAKindSwapsTheDiagramWindowAndRedraws) {
  Form204& w = form<Form204>();
  setCurrentDiagram(1);
  m046InitForm206();
  w.Pic_Click(3);
  EXPECT_EQ(diagramEdits().CurrentDiagram, 3);
  EXPECT_NE(FormRegistry::findType<Form209>(), nullptr);
  EXPECT_EQ(FormRegistry::findType<Form206>(), nullptr);
  EXPECT_EQ(redraws, 1);
  diagramEdits().Diagram3RingSpacings(1) = 15;  // not stored: the rings are saved when their window closes
  w.Pic_Click(2);
  EXPECT_EQ(FormRegistry::findType<Form209>(), nullptr);
  EXPECT_NE(FormRegistry::findType<Form208>(), nullptr);
  EXPECT_EQ(headerOnDisk().Diagrams.Diagram3RingSpacings(1), 15);
  EXPECT_EQ(redraws, 2);
}

// The diagram windows' controls were laid out in a client area of a given size; the frame that
// the main window's area draws around a child is added to it, not guessed.
struct DiagramClient {
  int window;
  int height;  // twips; every diagram window's client area is 2292 twips wide
};
constexpr DiagramClient kDiagramClients[] = {{206, 5880}, {208, 5280}, {209, 4560}, {210, 4536}};

TEST_F(DiagramWindows, EachDiagramWindowHasItsDesignedClientArea) {
  for (const DiagramClient& row : kDiagramClients) {
    Form* w = loadWindow(row.window);
    ASSERT_NE(w, nullptr) << "W" << row.window;
    w->Show();
    DoEvents();
    // A pixel of rounding either way.
    EXPECT_LT(std::abs(w->ScaleWidth() - 2292), Screen::TwipsPerPixelX()) << "W" << row.window;
    EXPECT_LT(std::abs(w->ScaleHeight() - row.height), Screen::TwipsPerPixelY()) << "W" << row.window;
  }
}

}  // namespace
