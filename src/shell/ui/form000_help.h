#pragma once
// W0 Help: the in-program help window, a topmost top-level window with the topic on a framed
// white page. It is loaded hidden at start-up and loaded afresh for each topic.

#include <memory>

#include "platform/forms/form.h"

class Label;
class PushButton;
class RichTextBox;

class Form000 : public Form {
public:
  Form000();
  ~Form000() override;

  std::unique_ptr<Label> Border1;  // black rim
  std::unique_ptr<Label> Border2;  // grey band
  std::unique_ptr<Label> Pic1;     // the white page
  std::unique_ptr<RichTextBox> TextX;
  std::unique_ptr<PushButton> DummyButton;

protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

