#include "workspaces/ui/window_catalogue.h"

#include <algorithm>
#include <array>

#include "drawing/ui/form146_assign_scale.h"
#include "platform/forms/form_registry.h"
#include "shell/ui/form000_help.h"
#include "shell/ui/form014_error_notification.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "shell/ui/form091_sampling_options.h"
#include "workspaces/ui/form119_sv_window_list.h"

namespace {
template <class F>
Form& loadForm() {
  return form<F>();
}

// Sorted by window number.
constexpr std::array kCatalogue = {
    WindowCatalogueRow{0, &loadForm<Form000>},
    WindowCatalogueRow{14, &loadForm<Form014>},
    WindowCatalogueRow{51, &loadForm<Form051>},
    WindowCatalogueRow{52, &loadForm<Form052>},
    WindowCatalogueRow{53, &loadForm<Form053>},
    WindowCatalogueRow{91, &loadForm<Form091>},
    WindowCatalogueRow{119, &loadForm<Form119>},
    WindowCatalogueRow{146, &loadForm<Form146>},
};

const WindowCatalogueRow* findRow(int windowNumber) {
  const auto* it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                [&](const WindowCatalogueRow& row) {
                                  return row.windowNumber == windowNumber;
                                });
  return it == kCatalogue.end() ? nullptr : &*it;
}
}  // namespace

std::span<const WindowCatalogueRow> windowCatalogue() { return kCatalogue; }

bool windowIsBuilt(int windowNumber) { return findRow(windowNumber) != nullptr; }

Form* loadWindow(int windowNumber) {
  const WindowCatalogueRow* row = findRow(windowNumber);
  return row ? &row->load() : nullptr;
}
