/*
 * Shows the current error from the shared error globals and, on Send, turns those globals and the
 * user's entries into an HTML report, which sendToServer stores. The constructor only lays out the
 * controls and connects their events; m005InitForm014 fills in the error lines and resets the cube
 * choice and the address, so it has to run before the window is of use. An address passes through
 * a pending state: typing one disables Send, and Enter either confirms it into gErrorReportEmail
 * or leaves Send disabled. Handlers that code could set off return early while gSuppressEvents is
 * 1.
 */
#include "shell/ui/form014_error_notification.h"

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "platform/controls/caption_fit.h"
#include "platform/controls/label.h"
#include "platform/core/screen.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "platform/system/error_report.h"
#include "platform/system/special_folders.h"
#include "cube/cube_loading.h"
#include "platform/runtime/filesystem.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/settings_folders.h"
#include "shell/stamps.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

std::string gErrorReportEmail;
int16_t gErrorSendCubeChoice = 0;

namespace {
// Text2_KeyDown reads this colour back as the sign that an entry still waits for Enter, so it must
// differ from the white of a settled box.
constexpr int32_t kPendingEditColour = 0x80FFFF;  // the pending-edit colour of every entry field
constexpr const char* kReportCredential = "MRV3366RPT";

std::string settingsFolder() { return m029GetLocalAppDataFolder(); }

std::string reportStamp() {
  std::string date, rawDate, time;
  m001DateStamp(date, rawDate);
  m001TimeStamp(time);
  return date + time;
}

std::unique_ptr<Label> label(QWidget* c, const std::string& caption, int left, int top, int width) {
  auto l = std::make_unique<Label>(c);
  l->setCaption(caption);
  l->Move(left, top, width, 225);
  l->setFont(boldFont());
  return l;
}

// Comments as the report has them: lines separated by CR LF.
std::string withCrLf(const std::string& text) {
  // Pairs are first reduced to a bare LF, since otherwise their LF would gain a second CR.
  // "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
  return Replace(Replace(text, "\r\n", "\n"), "\n", "\r\n");
}
}  // namespace

Form014::Form014()
    : Form(14, FormStyle{.Kind = FormKind::FixedBorder,
                         .MdiChild = false,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}) {
  setCaption(kForm014Caption);
  setDesignedSize(7704, 6024);
  QWidget* c = client();
  CloseButton = newButton(c, "", "&Close", 60, 60, 975);
  SendButton = newButton(c, "", "&Send", 1140, 60, 975);
  CubeX = std::make_unique<ControlArray<Option3D>>(c, "CubeX");
  // The index given to add() is what CubeX_Click stores as the choice, and SendButton_Click takes
  // 0 as consent to send the cube, so the two options cannot swap indexes.
  Option3D& send = CubeX->add(0);
  send.setCaption("Send copy of Cube File");
  send.Move(2340, 120, 2295, 225);
  send.setFont(boldFont());
  Option3D& keep = CubeX->add(1);
  keep.setCaption("Do NOT send Cube File");
  keep.Move(4740, 135, 2355, 225);
  keep.setFont(boldFont());
  HelpButton = newButton(c, "", "?", 7260, 60, 375);
  StatusBar1 = newBar(c, "StatusBar1", 60, 540, 7575, 225, {.font = plainFont()});
  StatusBar2 = newBar(c, "StatusBar2", 60, 840, 7575, 225, {.font = plainFont()});
  StatusBar3 = newBar(c, "StatusBar3", 60, 1140, 7575, 225, {.font = plainFont()});
  StatusBar4 = newBar(c, "StatusBar4", 60, 1440, 7575, 225, {.font = plainFont()});
  StatusBar5 = newBar(c, "StatusBar5", 60, 1740, 7575, 225, {.font = plainFont()});
  Label1 = label(c, "Additional Comments", 60, 2040, 2355);
  SendingNotice = newBar(c, "SendingNotice", 3120, 2040, 4275, 225, {.font = plainFont()});
  SendingNotice->setCaption("Sending--Please Wait");
  Text1 = std::make_unique<TextBox>(c, true);
  Text1->Move(60, 2280, 7575, 2655);
  Text1->setScrollBars(2);
  Text1->setFont(plainFont("Arial", 9));
  SSPanel1 = std::make_unique<Panel3D>(c);
  SSPanel1->Move(60, 5040, 7575, 555);
  SSPanel1->setFont(plainFont("Arial", 9));
  SSPanel1->setCaption(
      "Please provide your email address if you would like us to notify you when we have fixed "
      "the problem.");
  EmailNotice = newBar(c, "EmailNotice", 60, 5700, 2715, 225, {.font = plainFont()});
  EmailNotice->setCaption(" Not a valid Email address");
  EmailNotice->setBackColor(0);
  EmailNotice->setForeColor(0xC0C0FF);
  Label2 = label(c, "Email (optional)", 2940, 5700, 1395);
  Text2 = std::make_unique<TextBox>(c);
  Text2->Move(4320, 5700, 3315, 225);
  Text2->setBorderStyle(0);
  Text2->setBackColor(0xFFFFFF);
  Text2->setForeColor(0);
  // Placed left of the client area, out of sight; it exists to take the focus from the option
  // buttons after a click.
  DummyButton = newButton(c, "", "", -2000, 2040, 975);

  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  SendButton->Click = [this] { SendButton_Click(); };
  CubeX->on(&OptionButton::Click, [this](int index) { CubeX_Click(index); });
  Text2->Change = [this] { Text2_Change(); };
  Text2->KeyDown = [this](int& keyCode, int shift) { Text2_KeyDown(keyCode, shift); };
}

Form014::~Form014() = default;

void m005InitForm014() {
  Form014& w = form<Form014>();
  m001StyleButton5(*w.CloseButton);
  m001StyleButton5(*w.SendButton);
  m001StyleButton6(*w.HelpButton);
  gErrorSendCubeChoice = 0;
  {
    // A Click raised by this preset is ignored, so it cannot move the focus to DummyButton while
    // the window is being prepared.
    SuppressEvents quiet;
    (*w.CubeX)(0).setValue(true);
  }
  gErrorReportEmail.clear();
  w.EmailNotice->setVisible(false);
  w.SendingNotice->setVisible(false);
  w.StatusBar1->setCaption(gCurrentSVText);
  w.StatusBar2->setCaption(gErrorAction);
  w.StatusBar3->setCaption(" Error Number " + std::to_string(gErrorNumber));
  w.StatusBar4->setCaption(" " + errorDescriptionNamingFile(gErrorDescription, gErrorSource));
  w.StatusBar5->setCaption(" PROGRAM = " + gCurrentProcName);
  // Has to follow the setting of StatusBar4's caption, because the fit measures that text.
  w.fitDescriptionLine();
  // A description that names a subset and a cube in a deep folder is wider than its line: the
  // whole of it, and of the action, shows as a tip.
  w.StatusBar2->setToolTipText(Trim(w.StatusBar2->Caption()));
  w.StatusBar4->setToolTipText(Trim(w.StatusBar4->Caption()));
  SuppressEvents quiet;
  w.Text1->setText("");
  w.Text2->setText("");
}

// Measures the wrapped description, turns the lines beyond the first into twips, and moves
// everything below down by that amount. With three lines, a spacing of 15 pixels and 15 twips to
// the pixel, extra is 450: StatusBar4 becomes 675 high, StatusBar5 moves to 2190, Label1 to 2490,
// and Text1 to 2730 with a height of 2205.
void Form014::fitDescriptionLine() {
  // Places in twips as the window is laid out; only the lines below the description move.
  constexpr int kDescriptionTop = 1440, kLineHeight = 225, kProgramTop = 1740, kCommentsLabelTop = 2040,
                kCommentsTop = 2280, kCommentsHeight = 2655, kCommentsShortest = 1155;
  // Back to one line first, so that the measuring starts from the same geometry on every call and
  // an earlier growth is not carried over.
  StatusBar4->Move(60, kDescriptionTop, 7575, kLineHeight);
  int extra = 0;
  if (const QWidget* bar = StatusBar4->widget()) {
    const QRect room = StatusBar4->captionRoom();
    const QString text = QString::fromStdString(StatusBar4->Caption());
    // The huge height leaves the width as the only limit, so the text wraps as it will in the bar
    // but is not cut short while measured.
    const QSize needed = captionSize(bar->font(), QRect(room.left(), room.top(), room.width(), 1 << 20),
                                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    const int spacing = std::max(1, QFontMetrics(bar->font()).lineSpacing());
    // Rounds up, so a partly used line counts whole: 31 pixels at a spacing of 15 give (31 + 14) /
    // 15 = 3 lines. The minimum of 1 above keeps the division from failing.
    const int lines = (needed.height() + spacing - 1) / spacing;
    // Growth stops at 2655 - 1155 = 1500 twips, which keeps the comments box at its shortest
    // usable height; the tip still carries a longer text whole.
    if (lines > 1) extra = std::min((lines - 1) * pixelsToTwipsY(spacing), kCommentsHeight - kCommentsShortest);
  }
  StatusBar4->Move(60, kDescriptionTop, 7575, kLineHeight + extra);
  StatusBar5->Move(60, kProgramTop + extra, 7575, kLineHeight);
  Label1->Move(60, kCommentsLabelTop + extra, 2355, kLineHeight);
  SendingNotice->Move(3120, kCommentsLabelTop + extra, 4275, kLineHeight);
  // Top and height change by the same amount, so the lower edge stays at 4935, clear of SSPanel1
  // at 5040.
  Text1->Move(60, kCommentsTop + extra, 7575, kCommentsHeight - extra);
}

void Form014::CloseButton_Click() {
  m001CloseShellHelp();
  Unload();
}

void Form014::HelpButton_Click() { m001ShowShellHelp(14, Caption()); }

void Form014::CubeX_Click(int index) {
  if (gSuppressEvents == 1) return;
  gErrorSendCubeChoice = static_cast<int16_t>(index);
  DummyButton->SetFocus();
}

// Text other than blanks marks the entry as pending and holds Send back until Enter settles it.
// Blanks alone are treated as an empty box: they are cleared and Send is enabled.
void Form014::Text2_Change() {
  if (gSuppressEvents == 1) return;
  if (!Trim(Text2->Text()).empty()) {
    EmailNotice->setCaption("");
    Text2->setBackColor(kPendingEditColour);
    SendButton->setEnabled(false);
  } else {
    Text2->setBackColor(0xFFFFFF);
    SuppressEvents quiet;  // emptying it must not come back here
    Text2->setText("");
    SendButton->setEnabled(true);
  }
}

// Enter (13) acts only on a pending entry, so it does nothing in a white box. A rejected entry
// keeps its pending colour, which lets the user correct it and press Enter again.
void Form014::Text2_KeyDown(int& keyCode, int) {
  if (keyCode != 13 || Text2->BackColor() != kPendingEditColour) return;
  gErrorOccurred = 0;
  EmailNotice->setCaption("");
  const std::string entry = Trim(Text2->Text());
  if (isAcceptableEmailEntry(entry)) {
    EmailNotice->setVisible(false);
    Text2->setBackColor(0xFFFFFF);
    gErrorReportEmail = entry;
    SendButton->setEnabled(true);
  } else {
    EmailNotice->setCaption(" Not a valid Email address");
    EmailNotice->setVisible(true);
    SendButton->setEnabled(false);
  }
}

// The fields are gathered and the report built before the window is locked; after the result
// message the window unloads, whether the storing succeeded or not.
void Form014::SendButton_Click() {
  ErrorReportFields fields;
  fields.Email = gErrorReportEmail;
  fields.CurrentSV = gCurrentSVText;
  fields.WindowAction = gErrorAction;
  fields.ErrorNumber = gErrorNumber;
  fields.ErrorInfo = errorDescriptionNamingFile(gErrorDescription, gErrorSource);
  fields.CurrentProg = gCurrentProcName;
  // The report promises a copy of the cube only when there is a cube file to copy (none is
  // open, or it is gone): whatever was chosen, it never says Yes and comes without one.
  fields.SendCube = gErrorSendCubeChoice == 0 && !gCubeFilePath.empty() &&
                    FileSystem::fileExists(gCubeFilePath);
  fields.Comments = withCrLf(Text1->Text());
  const std::string report = buildErrorReportHtml(fields);
  // Taken once, so that the report and the cube copy carry the same stamp in their names.
  const std::string stamp = reportStamp();
  // Follows fields.SendCube and not the raw choice, so the path handed over agrees with what the
  // report says.
  const std::string cubePath = fields.SendCube ? gCubeFilePath : std::string();

  showLockPanel(true);
  SendingNotice->setVisible(true);
  // Gives the notice and the lock a chance to be painted before the call below occupies the
  // thread.
  DoEvents();
  const SendResult result =
      sendToServer(settingsFolder(), report, cubePath, "bugs", kReportCredential,
                   errorReportFileName(stamp, ".CUBE"), errorReportFileName(stamp, ".html"));
  // The notice and the lock are taken away before the message box, so the result is not shown over
  // a window that still says it is sending.
  SendingNotice->setVisible(false);
  showLockPanel(false);
  DoEvents();
  if (result.ok) {
    std::string where = " The error report was stored as " + result.reportPath;
    if (!result.cubeCopyPath.empty()) where += "\n and the copy of the cube as " + result.cubeCopyPath;
    MsgBox(where, vbOKOnly | vbInformation, Caption());
  } else {
    MsgBox(result.description, vbOKOnly, Caption());
  }
  m001CloseShellHelp();
  Unload();
}
