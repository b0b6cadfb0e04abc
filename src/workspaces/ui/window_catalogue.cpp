/*
 * Keeps the window rows in one vector ordered by window number, which adding and lookup both
 * search by halving. A number is looked up in the rows first and then in the optional pair of
 * extra functions, so a catalogue row wins over an extra window of the same number. Asking whether
 * a window is built calls no loader; loadWindow does.
 */
#include "workspaces/ui/window_catalogue.h"

#include <algorithm>
#include <vector>

namespace {
// Sorted by window number.
std::vector<WindowCatalogueRow>& rows() {
  // A local static is built on the first call, so rows can be added even while the globals of
  // other files are still being initialised.
  static std::vector<WindowCatalogueRow> catalogue;
  return catalogue;
}

const WindowCatalogueRow* findRow(int windowNumber) {
  const std::vector<WindowCatalogueRow>& catalogue = rows();
  const auto it = std::lower_bound(catalogue.begin(), catalogue.end(), windowNumber,
                                   [](const WindowCatalogueRow& row, int number) {
                                     return row.windowNumber < number;
                                   });
  return it != catalogue.end() && it->windowNumber == windowNumber ? &*it : nullptr;
}

ExtraWindows gExtra;

bool extraHas(int windowNumber) { return gExtra.has && gExtra.load && gExtra.has(windowNumber); }
}  // namespace

void setExtraWindows(ExtraWindows extra) { gExtra = extra; }

void addWindows(std::span<const WindowCatalogueRow> added) {
  std::vector<WindowCatalogueRow>& catalogue = rows();
  for (const WindowCatalogueRow& row : added) {
    const auto it = std::lower_bound(catalogue.begin(), catalogue.end(), row.windowNumber,
                                     [](const WindowCatalogueRow& r, int number) {
                                       return r.windowNumber < number;
                                     });
    if (it != catalogue.end() && it->windowNumber == row.windowNumber)
      *it = row;
    else
      catalogue.insert(it, row);
  }
}

void clearWindowCatalogue() { rows().clear(); }

// The span points into the vector, so a later addWindows can leave it dangling.
std::span<const WindowCatalogueRow> windowCatalogue() { return rows(); }

bool windowIsBuilt(int windowNumber) {
  return findRow(windowNumber) != nullptr || extraHas(windowNumber);
}

Form* loadWindow(int windowNumber) {
  if (const WindowCatalogueRow* row = findRow(windowNumber)) return &row->load();
  return extraHas(windowNumber) ? &gExtra.load(windowNumber) : nullptr;
}
