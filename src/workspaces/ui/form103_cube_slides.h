#pragma once
// W103-M Cube Slides: the slides of the open cube. Add takes a slide of the current view, the
// text line edits the current slide's description (confirmed with Enter; Close, Add and a pick
// ask through W52 before they leave one typed and not confirmed), Notes opens W74, Delete
// removes the current slide, and a click on a row asks for that slide to be shown. The showing
// itself runs in m022OpenCubeSlides, outside this window's handlers: the click only closes the
// window with the pick noted.

#include <memory>
#include <string>

#include "platform/forms/form.h"

class ListGrid;
class Panel3D;
class PushButton;
class TextBox;

class Form103 : public Form {
public:
  Form103();
  ~Form103() override;

  std::unique_ptr<PushButton> AddButton;
  std::unique_ptr<PushButton> DeleteButton;
  std::unique_ptr<PushButton> NotesButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<TextBox> Text1;  // description of the current slide
  std::unique_ptr<ListGrid> List1;  // one row per slide

  void AddButton_Click();
  void DeleteButton_Click();
  void NotesButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();
  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int shift);
  void List1_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  // A pick that cannot be shown: the message in the bar, the list back on the slide on screen.
  void refusePick(const std::string& message);
  // Stores the typed description in the current slide, or says in the bar why it cannot (false).
  bool confirmDescription();
  // Before a step that leaves the current slide's description (Close, Add, a pick): a description
  // typed and not confirmed is asked about through W52. True when the step may go on: the answer
  // was no, or yes and the description was stored.
  bool settlePendingDescription();
  // The new slide's prompt in the description box, selected whole.
  void selectNewSlidePrompt();
  // The list scrolled as little as it takes for the slide marked to stand whole in view.
  void keepCurrentSlideInSight();
};

constexpr const char* kForm103Caption = " W103-M  Cube Slides";
// The description a new slide starts with, which asks for the user's own.
constexpr const char* kNewSlideDescription = "Enter Description";

// Fills W103 from the slide state (loading it when needed); does not show it.
void m022InitForm103();
// Adds W103's list to the lists of the cube's elements that a store's question shows as the file
// holds them (cube/cube_events.h).
void installForm103Lists();
// Commits the current slide when there is one, stores W103's rectangle in slot 103 and unloads
// it.
void m022CloseForm103();
