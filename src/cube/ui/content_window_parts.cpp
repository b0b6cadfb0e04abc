/*
 * Builds the controls the content windows share and runs the name and description boxes of two of
 * them. A box's back colour carries its state: typing sets it through showEditState, Enter acts
 * only on the pending colour, and a completed store, a fill or an emptying turns it white. Code
 * that puts text into these boxes itself therefore has to suppress events and set the colour.
 */
#include "cube/ui/content_window_parts.h"

#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/colour_names.h"
#include "shell/control_file.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "platform/core/input_codes.h"
#include "shell/ui/pending_text.h"

std::unique_ptr<Panel3D> makeMessageBar(QWidget* client, int left, int top, int width, int height) {
  BarLook look;
  look.font = plainFont("Arial");
  look.blank = true;
  return newBar(client, "", left, top, width, height, look);
}

std::unique_ptr<PushButton> makeButton(QWidget* client, const std::string& caption, int left,
                                       int top, int width, int height) {
  return newButton(client, "", caption, left, top, width, height);
}

std::unique_ptr<Label> makeBoldLabel(QWidget* client, const std::string& caption, int left,
                                     int top, int width, int height) {
  auto label = std::make_unique<Label>(client);
  label->setFont(boldFont());
  label->setCaption(caption);
  label->Move(left, top, width, height);
  return label;
}

std::unique_ptr<TextBox> makeEntry(QWidget* client, int left, int top, int width, int height,
                                   int maxLength) {
  auto entry = std::make_unique<TextBox>(client);
  entry->setBorderStyle(0);
  entry->setBackColor(0xFFFFFF);
  // No limit is set for 0, so the box keeps its own default.
  if (maxLength > 0) entry->setMaxLength(maxLength);
  entry->Move(left, top, width, height);
  return entry;
}

// The handlers hold the window, the bar and the boxes by reference, so these must live as long as
// the handlers can be called. The callbacks are copied into them, so the caller's `edits` may go.
void wireNameDescriptionEdits(Form& window, Panel3D& messageBar, TextBox& name,
                              TextBox& description, NameDescriptionEdits edits) {
  for (TextBox* box : {&name, &description}) {
    // Picked once for each box, so that one Change handler serves both.
    std::function<std::string()> stored = box == &name ? edits.StoredName : edits.StoredDescription;
    box->Change = [&messageBar, box, stored] {
      // A fill by the program is no edit: it must neither clear a message nor turn the box
      // pending.
      if (gSuppressEvents == 1) return;
      clearMessageBar(messageBar);
      showEditState(*box, stored());
    };
  }
  name.KeyDown = [&window, &messageBar, &name, edits](int& keyCode, int) {
    // Enter in a box that is not pending stores nothing, so a second Enter after a store does not
    // repeat it.
    if (keyCode != KeyCode::Return || name.BackColor() != gPendingEditColour) return;
    runHandler(&window, "Enter Text", helpWindowToUnload(), [&] {
      clearMessageBar(messageBar);
      const std::string refusal = edits.Refusal(name.Text());
      // Returning here leaves the colour alone, so the refused text stays pending and Enter tries
      // it again.
      if (!refusal.empty()) {
        showWarning(messageBar, refusal);
        return;
      }
      // The check is a call apart from the store, so the box can turn white before Rename, which
      // refills the window.
      name.setBackColor(0xFFFFFF);
      edits.Rename(name.Text());
    });
  };
  description.KeyDown = [&window, &messageBar, &description, edits](int& keyCode, int) {
    if (keyCode != KeyCode::Return || description.BackColor() != gPendingEditColour) return;
    runHandler(&window, "Enter Text", helpWindowToUnload(), [&] {
      clearMessageBar(messageBar);
      // Check and store are one call here, so the box turns white only after it has returned no
      // reason.
      const std::string refusal = edits.Describe(description.Text());
      if (!refusal.empty()) {
        showWarning(messageBar, refusal);
        return;
      }
      description.setBackColor(0xFFFFFF);
    });
  };
}

// The margins returned are to be kept by the window and handed to resizeNameDescriptionWindow at
// each resize.
SizeMargins loadNameDescriptionWindow(Form& window) {
  const SizeMargins margins = sizeMargins(window, 120, 2190);
  window.setSizeLimits(4065, 4320);
  return margins;
}

void resizeNameDescriptionWindow(const Form& window, const SizeMargins& margins, ListGrid& list,
                                 Panel3D& messageBar, TextBox& name, TextBox& description,
                                 PushButton& help) {
  int w = 0, h = 0;
  // Without a usable free size every control stays where it is.
  if (!freeSize(window, margins, w, h)) return;
  list.Move(list.Left(), list.Top(), w, h);
  messageBar.setWidth(w);
  name.setWidth(w);
  description.setWidth(w);
  // With the list at 60, the button starts 375 twips before the list's right edge: a width of 3000
  // puts it at 2685.
  help.setLeft(w + 60 - 375);
}

void fillNameDescription(TextBox& name, TextBox& description, const std::string& nameText,
                         const std::string& descriptionText) {
  {
    // Held for the two texts only; the block ends the suppression before the boxes are enabled and
    // coloured.
    SuppressEvents quiet;
    name.setText(nameText);
    description.setText(descriptionText);
  }
  name.setEnabled(true);
  name.setBackColor(kWhite);
  description.setEnabled(true);
  description.setBackColor(kWhite);
}

void emptyNameDescription(TextBox& name, TextBox& description) {
  {
    SuppressEvents quiet;
    name.setText("");
    description.setText("");
  }
  name.setEnabled(false);
  description.setEnabled(false);
  // Nothing is shown, so nothing waits for Enter.
  name.setBackColor(kWhite);
  description.setBackColor(kWhite);
}

std::unique_ptr<PictureBox> makeLocatorMeasurePicture(QWidget* client) {
  auto picture = std::make_unique<PictureBox>(client);
  // The right edge lies at -2000 + 735 = -1265, so the whole picture is outside the client area.
  picture->Move(-2000, 855, 735, 225);
  picture->setFont(boldFont());
  picture->setVisible(false);
  return picture;
}
