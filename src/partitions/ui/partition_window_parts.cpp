#include "partitions/ui/partition_window_parts.h"

#include "platform/controls/text_box.h"
#include "platform/listgrid/list_grid.h"
#include "shell/ui/window_parts.h"

std::unique_ptr<ListGrid> newNamedList(QWidget* c, const std::string& name, int left, int top,
                                       int width, int height) {
  auto list = std::make_unique<ListGrid>(c);
  list->Name = name;
  list->Move(left, top, width, height);
  return list;
}

std::unique_ptr<TextBox> newPlainEntry(QWidget* c, const std::string& name, int left, int top,
                                       int width) {
  auto box = std::make_unique<TextBox>(c);
  box->Name = name;
  box->Move(left, top, width, 285);
  box->setFont(plainFont("Arial", 9));
  return box;
}
