#include "workspaces/ui/window_catalogue.h"

#include <algorithm>
#include <array>

#include "drawing/ui/form037_create_metafile.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/forms/form_registry.h"
#include "shell/ui/form000_help.h"
#include "shell/ui/form014_error_notification.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "shell/ui/form091_sampling_options.h"
#include "subsets/ui/form043_define_boolean_subset.h"
#include "subsets/ui/form044_confirm_delete_subset.h"
#include "subsets/ui/form045_change_subset_warning.h"
#include "subsets/ui/form059_extract_text_file.h"
#include "subsets/ui/form126_confirm_create.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form154_subset_type.h"
#include "subsets/ui/form155_select_left_field.h"
#include "subsets/ui/form156_define_dimension_predicate.h"
#include "subsets/ui/form157_define_measure_predicate.h"
#include "subsets/ui/form158_subset_definition.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "subsets/ui/form163_change_measure_predicate.h"
#include "subsets/ui/form164_change_dimension_predicate.h"
#include "subsets/ui/form165_change_boolean_subset.h"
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
    WindowCatalogueRow{37, &loadForm<Form037>},
    WindowCatalogueRow{43, &loadForm<Form043>},
    WindowCatalogueRow{44, &loadForm<Form044>},
    WindowCatalogueRow{45, &loadForm<Form045>},
    WindowCatalogueRow{51, &loadForm<Form051>},
    WindowCatalogueRow{52, &loadForm<Form052>},
    WindowCatalogueRow{53, &loadForm<Form053>},
    WindowCatalogueRow{59, &loadForm<Form059>},
    WindowCatalogueRow{88, &loadForm<Form088>},
    WindowCatalogueRow{91, &loadForm<Form091>},
    WindowCatalogueRow{119, &loadForm<Form119>},
    WindowCatalogueRow{126, &loadForm<Form126>},
    WindowCatalogueRow{152, &loadForm<Form152>},
    WindowCatalogueRow{153, &loadForm<Form153>},
    WindowCatalogueRow{154, &loadForm<Form154>},
    WindowCatalogueRow{155, &loadForm<Form155>},
    WindowCatalogueRow{156, &loadForm<Form156>},
    WindowCatalogueRow{157, &loadForm<Form157>},
    WindowCatalogueRow{158, &loadForm<Form158>},
    WindowCatalogueRow{159, &loadForm<Form159>},
    WindowCatalogueRow{163, &loadForm<Form163>},
    WindowCatalogueRow{164, &loadForm<Form164>},
    WindowCatalogueRow{165, &loadForm<Form165>},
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
