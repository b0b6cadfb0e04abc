#pragma once
// The check that a change reached every window: what each shown window draws now is compared with
// what it draws when its SV is started afresh on the same stored settings (after a trip to Select
// Cube, so that every window is filled from the cube alone). A window that goes on showing what
// came before the change differs from the fresh start; its two pictures are kept beside the
// other test output.

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "whole_program_fixture.h"
#include "cube/cube_state.h"
#include "frame/mdiform1_main_window.h"
#include "platform/forms/form_registry.h"
#include "shell/sv_catalogue.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/form048_subset_record_data.h"

// What every shown window draws, by window number: its client area as the screen shows it.
inline std::map<int, QImage> shownWindows() {
  std::map<int, QImage> pictures;
  for (Form* w : FormRegistry::loaded()) {
    if (!w->Visible() || !w->client() || dynamic_cast<MDIForm1*>(w)) continue;
    // The client's rectangle given: grab() without one walks every widget of the main window once
    // to find that same rectangle and once more to draw it; with it, once.
    QWidget* client = w->client();
    pictures[w->Number()] = client->grab(client->rect()).toImage();
  }
  return pictures;
}

// Adds an atomic subset of one value as W156 does and answers its number: `field` is a dimension
// (fieldKind 0) or a measure (1), `op` 0 IN, 1 BETWEEN, 2 LESS THAN, 3 GREATER THAN.
inline int16_t addAtomicSubset(int16_t fieldKind, int16_t field, int16_t op, const std::string& value) {
  m031AssignSubsetId();
  gPredicateFieldKind = fieldKind;
  (fieldKind == 0 ? gPredicateDimension : gPredicateMeasure) = field;
  gPredicateOperator = op;
  gPredicateNot = 0;
  gSubsetValueCount = 1;
  gSubsetValues.ReDim(1, 1);
  gSubsetValues(1) = value;
  m031AddAtomicSubset();
  return gCube.Header.SubsetCount;
}

// "Kind IN K1" of the sixty-record cube: its records 3, 6, 9, ...
inline int16_t addKindOneSubset() { return addAtomicSubset(0, 1, 0, "K1"); }

// "C LESS THAN 0" of the sixty-record cube, which holds no record (C runs 1 to 60).
inline int16_t addEmptySubset() { return addAtomicSubset(1, 3, 2, "0"); }

// The Subsets SV's record list (W48): a click on its first record, which opens the Selected
// Record window; false when the list is empty or the window stays shut.
inline bool clickFirstListedRecord() {
  Form048& w = form<Form048>();
  if (w.List1->ListCount() == 0) return false;
  w.List1->setListIndex(0);
  w.List1_Click();
  return FormRegistry::isVisible(35);
}

class FreshStartFixture : public WholeProgramFixture {
protected:
  static void startSV(SV sv) { clickSV(sv); }
  // The SV started again after a trip to Select Cube: its windows filled from the cube alone.
  static void startAfresh(SV sv) {
    startSV(SV::SelectCube);
    startSV(sv);
  }
  // Every window shown now looks as it does when `sv` is started afresh; `name` names the files
  // of the pictures of a window that differs.
  static void expectSameAsFreshStart(const std::string& name, SV sv) { expectSameAsFreshStart(name, sv, shownWindows()); }
  // The windows unloaded so far deleted, as the program's event loop deletes them: a test runs
  // none, and a walk over many choices would otherwise keep every switch's windows, thousands of
  // widgets that each later picture and layout walks again.
  static void deleteUnloadedWindows() { FormRegistry::collectGarbage(); }
  // The same, for the pictures `now` of the shown windows, taken by the caller since the change.
  static void expectSameAsFreshStart(const std::string& name, SV sv, const std::map<int, QImage>& now) {
    deleteUnloadedWindows();
    startAfresh(sv);
    expectSameWindows(name, now, shownWindows());
  }
  // The same, where the control reports what it did: the areas given (a message bar, by window
  // number, in pixels of the window's client area) are left out on both sides.
  static void expectSameAsFreshStart(const std::string& name, SV sv, const std::map<int, QRect>& reports) {
    std::map<int, QImage> before = shownWindows();
    deleteUnloadedWindows();
    startAfresh(sv);
    std::map<int, QImage> afresh = shownWindows();
    for (const auto& [number, area] : reports)
      for (std::map<int, QImage>* pictures : {&before, &afresh})
        if (const auto shown = pictures->find(number); shown != pictures->end()) {
          QPainter painter(&shown->second);
          painter.fillRect(area, Qt::magenta);
        }
    expectSameWindows(name, before, afresh);
  }
  // The same windows shown, each drawn alike: `shown` against `reference`.
  static void expectSameWindows(const std::string& name, const std::map<int, QImage>& shown,
                                const std::map<int, QImage>& reference) {
    for (const auto& [number, picture] : reference) {
      const auto seen = shown.find(number);
      if (seen == shown.end()) {
        ADD_FAILURE() << "W" << number << " is shown only when the SV starts afresh";
        continue;
      }
      if (seen->second != picture) {
        const std::string stem = testing::TempDir() + name + "_W" + std::to_string(number);
        seen->second.save(QString::fromStdString(stem + "_before.png"));
        picture.save(QString::fromStdString(stem + "_afresh.png"));
        ADD_FAILURE() << "W" << number << " differs from a fresh start of the SV (" << stem << "_*.png)";
      }
    }
    for (const auto& [number, picture] : shown)
      if (!reference.contains(number)) ADD_FAILURE() << "W" << number << " is not shown after a fresh start";
  }
};
