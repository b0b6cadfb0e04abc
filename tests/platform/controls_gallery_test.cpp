// One of each control in a window, saved as a PNG so that a person can look at it.
#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>
#include <cstdio>

#include "controls_test_support.h"
#include "platform/controls/check_box.h"
#include "platform/controls/control_array.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/text_box.h"

using namespace controls_test;

namespace {
// Builds a form of sample controls in contrasting states, paints it to an image and writes that
// image to the temporary folder. Two helpers supply the fonts and the shared button styling, and
// the test body sets each control's position, look and value before the single grab at the end.
// Positions are in twips, 15 to a pixel at 96 DPI, while the form itself is sized in pixels. Most
// of the result is judged by eye; the few checks cover the pressed button's colour and the
// self-sizing label.
FontSpec font(const char* name, double size, bool bold) {
  FontSpec f;
  f.Name = name;
  f.Size = size;
  f.Bold = bold;
  return f;
}

// Gives the border and the face the same disabled colour, so a disabled button reads as one flat
// block. These colours show only after setEnabled(false); the down colour set here is the one the
// test looks for at the end.
void presetLook(PushButton& b, const FontSpec& f, int32_t disabledFore, int32_t disabledBack) {
  b.setEnableMouseInProperties(true);
  b.setAppearance(0);
  b.setDownBackColor(rgb(192, 255, 255));
  b.setMouseInGradient(true);
  b.setMouseInGradientStyle(7);
  b.setFont(f);
  b.setDisabledFont(f);
  b.setDisabledFontColor(disabledFore);
  b.setDisabledBackColor(disabledBack);
  b.setDisabledBorderColor(disabledBack);
  b.setDownFont(f);
  b.setMouseInFont(f);
}
}  // namespace

TEST(ControlsGallery, EveryKindRendersToPng) {
  // Declared before the controls, so it is destroyed after them: locals go in reverse order, and
  // each control is built on this widget or on one inside it.
  QWidget form;
  form.resize(640, 400);
  form.setAutoFillBackground(true);
  QPalette pal = form.palette();
  pal.setColor(QPalette::Window, QColor(240, 240, 240));
  form.setPalette(pal);

  // A row of choice buttons: the disabled one marks the current choice.
  ControlArray<PushButton> choice(&form, "ChoiceButton");
  const char* captions[] = {"&Quantile", "&Histogram", "Q-&Normal"};
  for (int i = 0; i < 3; ++i) {
    PushButton& b = choice.add(i);
    // The step of 1335 is the width of 1275 plus a gap of 60 twips, 4 pixels, which puts the
    // buttons at 120, 1455 and 2790. The row below uses the same columns.
    b.Move(120 + i * 1335, 120, 1275, 375);
    presetLook(b, font("Arial", 9, true), rgb(255, 255, 255), 0);
    b.setBackColor(rgb(224, 224, 224));
    b.setCaption(captions[i]);
  }
  choice(1).setEnabled(false);

  PushButton apply(&form), unavailable(&form), help(&form), refresh(&form);
  apply.Move(120, 600, 1275, 375);
  presetLook(apply, font("Arial", 9, true), rgb(192, 192, 192), rgb(128, 128, 128));
  apply.setCaption("&Apply");
  unavailable.Move(1455, 600, 1275, 375);
  presetLook(unavailable, font("Arial", 9, true), rgb(192, 192, 192), rgb(128, 128, 128));
  unavailable.setCaption("Delete");
  unavailable.setEnabled(false);
  help.Move(2790, 600, 1275, 375);
  presetLook(help, font("Times New Roman", 14, true), rgb(255, 255, 255), rgb(128, 128, 128));
  help.setCaption("Help");
  refresh.Move(4125, 600, 1500, 375);
  presetLook(refresh, font("Courier New", 16, true), rgb(255, 255, 255), rgb(128, 128, 128));
  refresh.setCaption("Refresh");
  // No release follows, so the button is still down when the form is grabbed. A release would
  // bring back the normal face and the colour check at the end would fail.
  sendMouse(refresh.widget(), QEvent::MouseButtonPress);  // shown pressed

  PushButton left(&form), centred(&form);
  left.Move(5760, 120, 1500, 375);
  presetLook(left, font("Arial", 9, true), rgb(255, 255, 255), 0);
  left.setCaptionHAlignment(0);
  left.setCaption("Others");
  centred.Move(5760, 600, 1500, 375);
  presetLook(centred, font("Arial", 9, true), rgb(255, 255, 255), 0);
  centred.setCaptionHAlignment(1);
  centred.setCaption("3");

  Panel3D message(&form), status(&form), sample(&form);
  message.Move(120, 1110, 5505, 285);
  message.setFont(font("Arial", 9, true));
  message.setBackColor(0);
  // Windows colour values keep red in the low byte, so 0xC0C0FF is red 255, green 192, blue 192: a
  // light red on the black bar.
  message.setForeColor(0xC0C0FF);
  message.setAlignment(1);
  message.setCaption(" Present location cannot be added.");
  status.Move(120, 1470, 5505, 285);
  status.setFont(font("Arial", 8, false));
  status.setBevelOuter(1);
  status.setAlignment(1);
  status.setCaption(" 12,000 out of 250,000");
  sample.Move(5760, 1110, 1500, 645);
  sample.setFont(font("Arial", 8, true));
  sample.setBackColor(rgb(0, 0, 255));
  sample.setForeColor(rgb(255, 255, 255));
  sample.setBevelInner(1);
  sample.setBorderWidth(2);
  sample.setCaption(" Use random sample of 1,000 Records");

  Frame3D frame(&form);
  frame.Move(120, 1890, 2880, 1020);
  frame.setFont(font("MS Sans Serif", 8, true));
  frame.setCaption("Header");
  // The parent is the frame's inner widget, so the positions below count from that widget's corner
  // and not from the form's.
  Option3D inside(frame.inner()), outside(frame.inner());
  inside.Move(120, 270, 2625, 285);
  inside.setFont(font("MS Sans Serif", 7.8, true));
  inside.setCaption("Header Inside Plot");
  inside.setBackColor(0);
  inside.setForeColor(0xFFFF);
  inside.setValue(true);
  outside.Move(120, 600, 2625, 285);
  outside.setFont(font("MS Sans Serif", 7.8, true));
  outside.setCaption("Header Outside Plot");

  Label label(&form);
  label.Move(3180, 1890, 2445, 420);
  label.setFont(font("Arial", 8, false));
  // Style 0 is transparent: the form's grey shows behind the text.
  label.setBackStyle(0);
  label.setCaption("A label wraps its text at its own width & keeps the & sign.");

  TextBox entry(&form), notes(&form, true);
  entry.Move(3180, 2400, 1200, 300);
  entry.setFont(font("Arial", 9, false));
  entry.setBackColor(0x80FFFF);
  entry.setText("12.5");
  entry.setAlignment(1);
  notes.Move(3180, 2760, 2445, 900);
  notes.setScrollBars(2);
  notes.setFont(font("Arial", 8, false));
  notes.setText("Cube notes\r\nline two\r\nline three");

  CheckBox check(&form), grey(&form);
  check.Move(120, 3000, 2400, 285);
  check.setFont(font("Arial", 8, true));
  check.setCaption("Display brushed records");
  check.setBackColor(0);
  check.setForeColor(0xFFFFFF);
  check.setValue(1);
  grey.Move(120, 3330, 2400, 285);
  grey.setCaption("&Unit Check Box");
  grey.setValue(2);

  ControlArray<OptionButton> cx(&form, "CX");
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = cx.add(i);
    o.Move(120 + i * 1335, 3720, 1275, 285);
    // The suffix belongs to the second branch only, giving "Off", "100 Records" and "200 Records".
    o.setCaption(i == 0 ? "Off" : std::to_string(i * 100) + " Records");
  }
  cx(1).setValue(true);
  cx(2).setEnabled(false);

  HScrollBar h(&form);
  h.Move(120, 4440, 5505, 255);
  h.setMax(100);
  h.setLargeChange(20);
  h.setValue(30);
  VScrollBar v(&form);
  v.Move(9240, 120, 255, 5400);
  v.setValue(8000);
  v.setLargeChange(3000);

  Label caption(&form);
  // The height of 840 is only a starting value that the autosizing must replace, while the width
  // of 1680 must survive it; both are checked below.
  caption.Move(7440, 1890, 1680, 840);
  caption.setBorderStyle(1);
  caption.setBackColor(0xFFFFFF);
  caption.setAlignment(2);
  caption.setWordWrap(true);
  caption.setAutoSize(true);
  caption.setCaption("Bordered and centred, its height fitted to the wrapped lines of its text");

  const QImage image = grabImage(&form);
  const QString folder = QDir::tempPath() + "/morvane-tests";
  // Creates missing parents and accepts an existing folder. Its result is not looked at, because a
  // folder that could not be made shows up as a failed save.
  QDir().mkpath(folder);
  const QString path = folder + "/controls_gallery.png";
  ASSERT_TRUE(image.save(path));
  std::printf("controls gallery: %s\n", path.toUtf8().constData());
  // Runs after the save, so the picture is there to look at even when a check fails. The match is
  // exact, with no tolerance.
  EXPECT_TRUE(hasColour(image, rgb(192, 255, 255))) << "the pressed face";
  EXPECT_NE(caption.Height(), 840) << "a word-wrapping label sized to its text";
  EXPECT_EQ(caption.Width(), 1680) << "keeps its width";
}
