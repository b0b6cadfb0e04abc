#pragma once
// W74-M Slide Notes: the notes of the slide being shown, to read; Update opens W128 to edit them.

#include <memory>

#include "platform/forms/form.h"

struct CubeRecord;
class Panel3D;
class PushButton;

class Form074 : public Form {
public:
  Form074();
  ~Form074() override;

  std::unique_ptr<PushButton> UpdateButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> Notes;  // the notes text as its caption

  void UpdateButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

constexpr const char* kForm074Caption = " W74-M  Slide Notes";

// Shows the notes of gSlideBuffer as stored.
void m007InitForm074();

// W74's notes from gCube (the file's cube while a store's question waits): of the slide this
// program shows in `held`, found there by its identifier, none where the file no longer holds it;
// from gSlideBuffer where `held` is gCube.
void listNotesInForm074(const CubeRecord& held);
// W128's box filled again from gSlideBuffer, once `held` is gCube (after a store's answer); behind
// the question it keeps the notes typed.
void listNotesInForm128(const CubeRecord& held);
