#pragma once
// What the tables of message bars share: an account of their own with its colours, the window of
// a number loaded as the program loads it, and the captions a bar paints that do not fit it, each
// in words that name the text and the pixels.

#include <QString>
#include <string>
#include <vector>

#include "platform/controls/caption_fit.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "workspaces/ui/window_catalogue.h"
#include "../shell/control_test_support.h"

namespace bar_fit {

// A control file and colours of a temporary account; every window unloaded at the end.
class WindowsOfAnAccount : public control_test::TemporaryAccount {
protected:
  void SetUp() override {
    TemporaryAccount::SetUp();
    m001OpenControlFile();
    m001InitColourTable();
  }
  void TearDown() override {
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
    TemporaryAccount::TearDown();
  }
};

// The window of number `window`, loaded through its row of the window catalogue; null when no
// row has it.
inline Form* loadWindow(int window) {
  for (const WindowCatalogueRow& r : windowCatalogue())
    if (r.windowNumber == window) return &r.load();
  return nullptr;
}

// From its making to its end, each caption `bar` paints that does not fit it.
class Overflows {
public:
  explicit Overflows(const Panel3D& bar) {
    setCaptionOverflowObserver([this, widget = bar.widget()](const QWidget* control, const QString& shown, QSize room,
                                                              QSize needed) {
      if (control == widget)
        texts.push_back("\"" + shown.toStdString() + "\" needs " + std::to_string(needed.width()) + "x" +
                        std::to_string(needed.height()) + " px, has " + std::to_string(room.width()) + "x" +
                        std::to_string(room.height()));
    });
  }
  ~Overflows() { setCaptionOverflowObserver({}); }
  Overflows(const Overflows&) = delete;
  Overflows& operator=(const Overflows&) = delete;
  std::vector<std::string> texts;
};

}  // namespace bar_fit
