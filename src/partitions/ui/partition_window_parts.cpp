/*
 * Instantiates newNamedControl for lists and text boxes here, where both control types are
 * complete, and hands the caller sole ownership of each control.
 */
#include "partitions/ui/partition_window_parts.h"

#include "platform/controls/text_box.h"
#include "platform/listgrid/list_grid.h"
#include "shell/ui/window_parts.h"

std::unique_ptr<ListGrid> newNamedList(QWidget* c, const std::string& name, int left, int top,
                                       int width, int height) {
  return newNamedControl<ListGrid>(c, name, left, top, width, height);
}

std::unique_ptr<TextBox> newPlainEntry(QWidget* c, const std::string& name, int left, int top,
                                       int width) {
  // Callers adjust the returned box further, as W199 does with its border.
  auto box = newNamedControl<TextBox>(c, name, left, top, width, 285);
  box->setFont(plainFont("Arial", 9));
  return box;
}
