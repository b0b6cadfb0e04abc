#pragma once
// A plot window's Metafile button clicked with W88 closed again as soon as it opens: the window
// number W88 was offered, 0 when it did not open.

#include <cstdint>

#include "drawing/metafile_export.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form.h"
#include "platform/forms/modal_driver.h"

inline int16_t metafileWindowOffered(PushButton& metafileButton) {
  int16_t offered = 0;
  ModalDriver::script(88, [&](Form& dialog) {
    offered = gMetafileWindowNumber;
    dialog.Unload();
  });
  metafileButton.click();
  return offered;
}
