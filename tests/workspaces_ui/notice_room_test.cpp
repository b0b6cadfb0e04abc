// The notices that stand in place of an SV hold their message on one panel: the panel keeps the
// same room from the window's bottom and right edges as from its top and left, so that the
// message's last line stays clear of the window's edge.
#include <gtest/gtest.h>

#include <functional>

#include "platform/controls/panel3d.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "workspaces/ui/form012_no_dimensions_notice.h"
#include "workspaces/ui/form061_no_cube_notice.h"

namespace {

struct NoticeRow {
  const char* name;
  std::pair<Form*, Panel3D*> (*show)();
};

template <class Notice>
std::pair<Form*, Panel3D*> showNotice() {
  Notice& w = form<Notice>();
  w.Move(240, 240);
  w.Show();
  return {&w, w.Message.get()};
}

const NoticeRow kNoticeRows[] = {
    {"W61NoCube", &showNotice<Form061>},
    {"W12NoDimensions", &showNotice<Form012>},
};

class NoticeRoom : public testing::TestWithParam<NoticeRow> {
protected:
  void TearDown() override {
    for (int n : {12, 61})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    FormRegistry::collectGarbage();
  }
};

TEST_P(NoticeRoom, TheMessagePanelHasItsMarginOnEverySide) {
  const auto [window, panel] = GetParam().show();
  const int left = panel->Left(), top = panel->Top();
  EXPECT_EQ(left, 120);
  EXPECT_EQ(top, 120);
  EXPECT_LE(left + panel->Width() + left, window->ScaleWidth()) << "right";
  EXPECT_LE(top + panel->Height() + top, window->ScaleHeight()) << "bottom";
}

INSTANTIATE_TEST_SUITE_P(Notices, NoticeRoom, testing::ValuesIn(kNoticeRows),
                         [](const testing::TestParamInfo<NoticeRow>& i) { return std::string(i.param.name); });

}  // namespace
