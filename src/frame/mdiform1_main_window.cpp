#include "frame/mdiform1_main_window.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QPalette>
#include <algorithm>
#include <optional>
#include <QWidget>
#include "cube/open_cube.h"

#include "frame/main_window.h"
#include "frame/startup.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/colour.h"
#include "platform/core/events.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/message_box.h"
#include "platform/listgrid/list_grid.h"
#include "platform/system/launch.h"
#include "shell/control_file.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/pending_text.h"
#include "shell/ui/window_parts.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "workspaces/default_layouts.h"
#include "workspaces/ui/form091_sampling_options.h"
#include "workspaces/ui/form119_sv_window_list.h"
#include "workspaces/ui/slide_showing.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "workspaces/ui/sv_window_list.h"
#include "platform/runtime/colour_names.h"

namespace {
// twips
constexpr int kLeftPanelWidth = 2280;
constexpr int kFootBarHeight = 390;
constexpr int kMessageRowHeight = 315;  // the message bar's row above the foot bar's line
constexpr int kMargin = 120;
constexpr int kInnerWidth = kLeftPanelWidth - 2 * kMargin;
constexpr int kListInset = 90;  // between Pic4's edge and the list
constexpr int kSVListRowHeight = 210;
constexpr int kSVListColumnWidth = 1860;
constexpr int kButtonHeight = 345;
constexpr int kButtonStep = 405;

constexpr int32_t kLeftPanelColour = rgb(44, 52, 68);
constexpr int32_t kFootBarColour = rgb(28, 28, 28);
constexpr int32_t kPaleGreen = 0xC0FFC0;

// A machine without a browser still gets the address, in a box whose text can be copied.
void openWebPage(const std::string& address) {
  if (Launch::openWithDefaultHandler(address) >= 32) return;
  MsgBox(webPageNotOpenedText(address), vbOKOnly | vbExclamation);
}

void paintArea(QWidget* area, int32_t colour) {
  QPalette p = area->palette();
  p.setColor(QPalette::Window, toQColor(colour));
  area->setPalette(p);
  area->setAutoFillBackground(true);
}

std::unique_ptr<Panel3D> notice(QWidget* container, const char* name, const char* caption,
                                int32_t back, int32_t fore) {
  auto p = std::make_unique<Panel3D>(container);
  p->Name = name;
  p->setCaption(caption);
  p->setBackColor(back);
  p->setForeColor(fore);
  p->setFont(boldFont());
  p->setBevelOuter(0);
  p->setOutline(true);
  p->setVisible(false);
  return p;
}
}  // namespace

MDIForm1::MDIForm1() {
  setCaption(kMainWindowCaption);
  buildLeftPanel();
  buildFootBar();
}

MDIForm1::~MDIForm1() = default;

void MDIForm1::buildLeftPanel() {
  setAlignedSize(Align::Left, kLeftPanelWidth);
  QWidget* panel = alignedArea(Align::Left);
  paintArea(panel, kLeftPanelColour);

  int top = kMargin;
  CurrSV = std::make_unique<Panel3D>(panel);
  CurrSV->Name = "CurrSV";
  CurrSV->Move(kMargin, top, kInnerWidth, 330);
  CurrSV->setCaption(kMakerWebPageText);
  CurrSV->setFont(boldFont("Arial", 8));
  CurrSV->setBackColor(kGrey);
  CurrSV->setForeColor(kWhite);
  CurrSV->setBevelOuter(0);
  CurrSV->setToolTipText("Open the Morvane web page");
  CurrSV->Click = [this] { CurrSV_Click(); };
  CurrSV->MouseEnter = [this] {
    CurrSV->setBackColor(kBlue);
    CurrSV->setForeColor(kWhite);
  };
  CurrSV->MouseUp = [this](int, int, float, float) {
    CurrSV->setBackColor(kBlue);
    CurrSV->setForeColor(kWhite);
  };
  CurrSV->MouseLeave = [this] {
    CurrSV->setBackColor(kGrey);
    CurrSV->setForeColor(kWhite);
  };
  CurrSV->MouseDown = [this](int, int, float, float) {
    CurrSV->setBackColor(kWhite);
    CurrSV->setForeColor(kBlue);
  };
  top += 330 + kMargin;

  const int listHeight = 26 * kSVListRowHeight + 15;
  Pic4 = std::make_unique<Panel3D>(panel);
  Pic4->Name = "Pic4";
  Pic4->Move(kMargin, top, kSVListColumnWidth + 2 * kListInset, listHeight + 2 * kListInset);
  Pic4->setBevelOuter(1);
  Pic4->setBackColor(rgb(24, 28, 36));

  List1 = std::make_unique<ListGrid>(Pic4->inner());
  List1->Name = "List1";
  List1->Move(kListInset, kListInset, kSVListColumnWidth, listHeight);
  List1->setFont(boldFont("Arial", 8));
  List1->setColumns(1);
  List1->setColWidth(0, kSVListColumnWidth);
  List1->setRowHeight(kSVListRowHeight);
  List1->Click = [this] { List1_Click(); };
  // Pic4 draws the bevel; without a frame of its own the list holds all 26 rows in its height
  // and needs no scroll bars.
  List1->view()->setFrameShape(QFrame::NoFrame);
  List1->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  top += Pic4->Height() + kMargin;

  auto button = [&](std::unique_ptr<PushButton>& b, const char* name, const char* caption,
                    const char* tip) {
    b = std::make_unique<PushButton>(panel);
    b->Name = name;
    b->setCaption(caption);
    b->setToolTipText(tip);
    b->Move(kMargin, top, kInnerWidth, kButtonHeight);
    top += kButtonStep;
  };
  button(WindowsButton, "WindowsButton", "Windows", "Show or hide the list of this SV's windows");
  button(DockButton, "DockButton", "Dock This SV", "Put this SV's windows back in their places");
  button(DockAllButton, "DockAllButton", "Dock All SVs", "Put the windows of every SV back in their places");
  button(SubsetButton, "SubsetButton", "Subset", "Show or hide the Active Subset and Brush window");
  button(SlidesButton, "SlidesButton", "Slides", "The slides of this cube");
  button(HelpButton, "HelpButton", "Overview", "An overview of Morvane");
  button(UserForumButton, "UserForumButton", "Support", "Open the support page");
  WindowsButton->MouseDown = [this](int, int, float, float) { WindowsButton_MouseDown(); };
  DockButton->Click = [this] { DockButton_Click(); };
  DockAllButton->Click = [this] { DockAllButton_Click(); };
  SubsetButton->Click = [this] { SubsetButton_Click(); };
  SlidesButton->Click = [this] { SlidesButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  UserForumButton->Click = [this] { UserForumButton_Click(); };

  top += kMargin - (kButtonStep - kButtonHeight);
  LockPanel = notice(panel, "LockPanel", "BUSY", 0x0000C0, kWhite);
  LockPanel->Move(kMargin, top, kInnerWidth, 375);
  LockPanel->setFont(boldFont("Arial", 12));
  top += 375 + 60;
  EscapeNotice2 = notice(panel, "EscapeNotice2", "Press Escape", 0, 0x00FFFF);
  EscapeNotice2->Move(kMargin, top, kInnerWidth, 300);
  top += 300;
  EscapeNotice = notice(panel, "EscapeNotice", "To Abort", 0, 0x00FFFF);
  EscapeNotice->Move(kMargin, top, kInnerWidth, 300);

  // Off the panel: it exists only to take the focus away from the list popup's button.
  DummyButton = std::make_unique<PushButton>(panel);
  DummyButton->Name = "DummyButton";
  DummyButton->Move(-2000, 0, 300, 300);
}

void MDIForm1::buildFootBar() {
  setAlignedSize(Align::Bottom, kFootBarHeight);
  QWidget* bar = alignedArea(Align::Bottom);
  paintArea(bar, kFootBarColour);

  SampleButton = std::make_unique<Panel3D>(bar);
  SampleButton->Name = "SampleButton";
  SampleButton->setAlignment(1);
  SampleButton->setFont(boldFont());
  SampleButton->setBackColor(rgb(0, 64, 32));
  SampleButton->setForeColor(kPaleGreen);
  SampleButton->setBevelOuter(2);
  SampleButton->setToolTipText("Sampling Options");
  SampleButton->MouseDown = [this](int, int, float, float) { SampleButton_MouseDown(); };
  SampleButton->MouseUp = [this](int, int, float, float) { SampleButton->setForeColor(kWhite); };
  SampleButton->MouseEnter = [this] { SampleButton->setForeColor(kWhite); };
  SampleButton->MouseLeave = [this] { SampleButton->setForeColor(kPaleGreen); };

  StatusBar = std::make_unique<Label>(bar);
  StatusBar->Name = "StatusBar";
  StatusBar->setBackStyle(0);
  StatusBar->setForeColor(kWhite);
  StatusBar->setFont(plainFont("Arial", 9));

  MessageBar = std::make_unique<Panel3D>(bar);
  MessageBar->Name = "MessageBar";
  MessageBar->setFont(boldFont("Arial", 9));
  MessageBar->setBackColor(gWarningBackColour);
  MessageBar->setForeColor(gWarningForeColour);
  MessageBar->setBevelOuter(0);
  MessageBar->setVisible(false);
  layoutFootBar();
}

void MDIForm1::layoutFootBar() {
  const int width = ScaleWidth();
  const int message = MessageBar->Caption().empty() ? 0 : kMessageRowHeight;
  if (alignedSize(Align::Bottom) != kFootBarHeight + message)
    setAlignedSize(Align::Bottom, kFootBarHeight + message);
  MessageBar->Move(45, 30, std::max(0, width - 90), kMessageRowHeight - 30);
  MessageBar->setVisible(message > 0);
  SampleButton->Move(45, message + 30, 4200, kFootBarHeight - 60);
  StatusBar->Move(4245 + kMargin, message + 75, std::max(0, width - 4245 - 2 * kMargin), 240);
}

namespace {
// The cube that was current when a message about a cube was put up; none while the message is
// about something else, or there is no message.
std::optional<std::string> gCubeOfMainMessage;
// The message is a store's notice, which the next change stored makes untrue.
bool gMainMessageOfAStore = false;
// The run of the handler in which the notice was put up (a dialog's Add whose first store took in
// another program's change; 0 for none): the stores with which that run goes on belong to the
// same change of the user's, and leave it. The next click, in that dialog as anywhere, is another
// run, whose store of a change takes the notice away, though the dialog is modal and the handler
// that showed it still runs.
uint64_t gStoreNoticeHandler = 0;
}  // namespace

void mainWindowShowMessage(const std::string& text) {
  gCubeOfMainMessage.reset();
  gMainMessageOfAStore = false;
  MDIForm1* w = mainWindowIfLoaded();
  if (!w) return;
  w->MessageBar->setCaption(text);
  w->layoutFootBar();
}

void showMainMessageAboutCube(const std::string& text) {
  mainWindowShowMessage(text);
  gCubeOfMainMessage = gCubeFilePath;
}

void showMainMessageAboutAStore(const std::string& text) {
  showMainMessageAboutCube(text);
  gMainMessageOfAStore = true;
  // A later notice of the same run (a store with which it goes on) keeps the run's mark.
  if (!handlerStillRunning(gStoreNoticeHandler)) gStoreNoticeHandler = runningHandlerMark();
}

void forgetMainMessageOfAnEarlierStore() {
  if (gMainMessageOfAStore && !handlerStillRunning(gStoreNoticeHandler)) mainWindowShowMessage("");
}

void forgetMainMessageOfAStore() {
  if (gMainMessageOfAStore) mainWindowShowMessage("");
}

void forgetMainMessageOfAnotherCube() {
  if (gCubeOfMainMessage && !gCubeFilePath.empty() && gCubeFilePath != *gCubeOfMainMessage)
    mainWindowShowMessage("");
}

std::string mainMessageText() {
  MDIForm1* w = mainWindowIfLoaded();
  return w ? w->MessageBar->Caption() : std::string();
}

void MDIForm1::Form_Resize() {
  layoutFootBar();
  if (WindowState() != 2 && FormRegistry::isLoaded(119)) FormRegistry::find(119)->Unload();
}

void MDIForm1::Form_QueryUnload(int& cancel, int unloadMode) {
  // Quitting leaves every window: a text typed and not confirmed in one is asked about first,
  // and one kept and refused keeps the program running with the reason in its window.
  if (unloadMode != UnloadMode::FormCode && !settleEveryPendingText()) {
    cancel = 1;
    return;
  }
  // A maximised or minimised window keeps the rectangle it had when last normal, so the next
  // start restores a usable size.
  const int state = WindowState();
  if (state == 0) {
    gControl.MainWindowLeft = static_cast<float>(Left());
    gControl.MainWindowTop = static_cast<float>(Top());
    gControl.MainWindowWidth = static_cast<float>(Width());
    gControl.MainWindowHeight = static_cast<float>(Height());
  }
  gControl.MainWindowState = static_cast<int16_t>(state == 1 ? 0 : state);
  if (controlFileIsOpen()) writeControlRecord();
  m001Shutdown();
}

void MDIForm1::List1_Click() {
  if (gSuppressEvents) return;
  // The list stays disabled while the switch runs, whatever way the switch ends.
  struct ReEnable {
    ListGrid& list;
    ~ReEnable() { list.setEnabled(true); }
  } reEnable{*List1};
  List1->setEnabled(false);
  int16_t row = static_cast<int16_t>(List1->ListIndex() + 1);
  if (row == 0) return;
  showMainMessage("");
  // The switch unloads the SV's windows: a text typed in one and not confirmed is asked about
  // first, and one kept and refused stops the switch, the list back on the SV still shown.
  if (!settleEveryPendingText()) {
    selectCurrentSVInList();
    return;
  }
  m001SwitchSV(row);
}

void MDIForm1::WindowsButton_MouseDown() {
  if (FormRegistry::isVisible(119)) {
    DummyButton->SetFocus();
    FormRegistry::find(119)->Unload();
    return;
  }
  m001ShowSVWindowList();
  Form119& list = form<Form119>();
  // At the top-left corner of the child windows' area, beside the SV list and not over it: a
  // click meant for an SV must not land on the window list.
  list.Move(mdiAreaScreenLeft() - 45, mdiAreaScreenTop());
  list.Show();
  list.CloseButton->SetFocus();
}

void MDIForm1::DockButton_Click() {
  m003DockCurrentSV();
  m001ResetHelpWindowRect();
}

void MDIForm1::DockAllButton_Click() {
  m003SetAllDefaultLayouts();
  writeControlRecord();
  DockButton_Click();
}

// The Active Subset and Brush window comes with the subset windows; until then the button only
// keeps the focus.
void MDIForm1::SubsetButton_Click() {
  SubsetButton->SetFocus();
  m031ToggleForm159();
}

void MDIForm1::SlidesButton_Click() {
  gErrorOccurred = 0;
  try {
    m022OpenCubeSlides();
  } catch (const OperationAbandoned&) {
  } catch (const RuntimeError& e) {
    m005ReportError(" MDIForm                    ACTION: Slides Button", nullptr, e);
  }
}

void MDIForm1::HelpButton_Click() {
  m001CloseHelpWindow();
  m001ShowHelpWindow(0, " M O R V A N E");
}

void MDIForm1::UserForumButton_Click() { openWebPage(kMakerSupportPage); }

void MDIForm1::CurrSV_Click() { openWebPage(kMakerWebPage); }

void MDIForm1::SampleButton_MouseDown() {
  SampleButton->setForeColor(kSilver);
  m001CloseHelpWindow2();
  m001RefreshSamplingOptions();
  Form091& options = form<Form091>();
  options.setTop(1440);
  options.setLeft(12840);
  options.ShowModal();
}
