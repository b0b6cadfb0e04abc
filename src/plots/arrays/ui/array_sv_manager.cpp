/*
 * Builds and fills a borderless panel that offers the grid shapes for an array's cell count, along
 * with Display, Help and a choice of header placement. The constructor creates the controls and
 * wires their clicks; the header options and the list end in pure virtual methods, so a derived
 * panel decides what a choice does. fill() refreshes the panel and depends on the shared choice
 * table, which it has rebuilt for its own count before it reads a caption.
 */
#include "plots/arrays/ui/array_sv_manager.h"

#include "brushing/ui/form041_scatter_plot_display.h"
#include "drawing/grid_shapes.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/colour.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/format.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"

ArraySVManager::ArraySVManager(int number, const std::string& title, const std::string& helpCaption)
    : Form(number, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                             .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}),
      m_helpCaption(helpCaption) {
  setCaption(" ");
  Move(0, 0, 2868, 3672);
  QWidget* c = client();
  Label1 = newSVManagerTitle(c, title);
  DisplayButton = newButton(c, "", "&Display", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2430, 330, 375);
  DummyButton = newSVManagerDummy(c, 330);
  newHeaderOptions(c, {.top = 1200}, SSPanel1, InsideOption, OutsideOption);
  StatusBar = newBar(c, "StatusBar", 60, 1980, 2745, 225);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 2340, 1995, 1260);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
  InsideOption->Click = [this] { InsideOption_Click(); };
  OutsideOption->Click = [this] { OutsideOption_Click(); };
}

// Defined here because the header only forward-declares the control types, and unique_ptr needs
// the complete type to delete one.
ArraySVManager::~ArraySVManager() = default;

void ArraySVManager::DisplayButton_Click() {
  runHandler(this, "Display Button", [&] {
    m001CloseHelpWindow2();
    m018OpenForm041();
  });
}

void ArraySVManager::HelpButton_Click() { m001ShowHelpWindow(int16_t(Number()), m_helpCaption); }

void ArraySVManager::fill(bool inside, int16_t count, int16_t layout) {
  m001StyleButton5(*DisplayButton);
  m001StyleButton6(*HelpButton);
  m017ShowHeaderChoice(*InsideOption, *OutsideOption, inside);
  // The list loop below reads gArrayChoiceCount and the captions, so the table must first be built
  // for this count.
  m040BuildArrayChoices(count);
  StatusBar->setCaption(" Array choices for " + vbFormat(count, "#0") + " cells . . .");
  List1->Clear();
  List1->setColumns(1);
  List1->setColWidth(0, 1995);
  for (int16_t k = 1; k <= gArrayChoiceCount; ++k) List1->AddItem(gArrayChoiceCaptions(k));
  // Held to the end of the function, so that selecting the row does not act as a user's pick.
  SuppressEvents quiet;
  // Layouts count from 1 and list rows from 0: layout 3 selects row 2.
  List1->setListIndex(layout - 1);
}
