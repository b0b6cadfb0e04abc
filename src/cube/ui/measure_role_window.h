#pragma once
// The measure list windows: the list of the cube's measures with the role's measure selected,
// Prev and Next through the measures, and per member "Jitter This Measure", Reverse or a colour
// key. One behaviour, parameterised by the role and the extras (MeasureListLook); each choice is
// stored in the cube file before the plots of the current SV are redrawn.
//
//   W21, W22   base, fixed     jitter check and Reverse
//   W192       running         jitter check
//   W122, W123 base, fixed     yellow or red colour key
//   W26        base            yellow key, always crossed
//   W27, W28   fixed, running  red or blue key; a click on it picks the pair a W29 click sets

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class CheckBox;
class ListGrid;
class PictureBox;
class PushButton;

enum class MeasureRole { Base, Fixed, Running };

// How the key picture of a member behaves.
enum class MeasureKey {
  None,       // no key
  Plain,      // the colour alone
  Crossed,    // a black cross, always
  Clickable,  // a white cross while the W29 click sets this role's pair; a click picks it
};

struct MeasureListLook {
  MeasureRole role = MeasureRole::Base;
  bool jitter = true;   // "Jitter This Measure"
  int jitterTop = 510;  // twips
  int jitterWidth = 2070;
  bool reverse = true;  // the Reverse button (and the wider design)
  MeasureKey key = MeasureKey::None;
  int32_t keyColour = 0;  // Windows colour of the key's background
  int keyTop = 105;       // twips
  int helpRightInset = 375;  // Help's left = list width + 60 - this, on resize; 0: Help stays
  int bandHeight = 0;     // twips above and below the list; 0: 915 with the jitter check, else 615
  int minWidth = 0;       // twips; 0: 3540 with Reverse, else 2880
  int minHeight = 2835;   // twips
};

class MeasureRoleWindow : public Form {
public:
  std::unique_ptr<PushButton> PrevButton;
  std::unique_ptr<PushButton> NextButton;
  std::unique_ptr<PushButton> ReverseButton;  // null in the members without Reverse
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<CheckBox> JitterCheck;      // null in the members without the jitter check
  std::unique_ptr<PictureBox> PicX;           // the colour key; null in the members without one
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void List1_Click();
  void NextButton_Click();
  void PrevButton_Click();
  void JitterCheck_Click();
  void ReverseButton_Click();
  void HelpButton_Click();
  void PicX_MouseDown(int button, int shift, float x, float y);

  // The filler: button looks, jitter check or key, list, selected row scrolled to the fifth place.
  void fill();

  // The key's white cross, or the plain key (clickable keys only).
  void drawKeyCross(int32_t colour);
  void eraseKey();

  const MeasureListLook& look() const { return m_look; }

protected:
  // A member with the jitter check and Reverse (the design of W21 and W22).
  MeasureRoleWindow(int windowNumber, const char* caption, int jitterTop, int jitterWidth);
  MeasureRoleWindow(int windowNumber, const char* caption, const MeasureListLook& look);
  ~MeasureRoleWindow() override;
  void Form_Load() override;
  void Form_Resize() override;

  virtual int16_t roleMeasure();                    // the measure of the role
  virtual void storeRoleMeasure(int16_t measure);  // changes it, stored at once
  // The redraws after a choice of measure (list click, Next, Prev); by default the installed
  // follow-ups' (MeasureListFollowUps).
  virtual void redrawAfterChoice(bool viaList);
  // A resize gave the list `width` twips: what else follows the width, before Help does.
  virtual void listResized(int width);

private:
  void build(const char* caption);
  void chooseMeasure(int16_t measure, bool viaList);
  void setJitterCheck();
  void setKey();
  MeasureListLook m_look;
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};

// What a measure list does beyond itself: the lists and plots of the scatter-type SVs that a
// choice or a flag change redraws belong to the scatter windows, which install these once
// (installScatterWindows). Until then a list only stores what it changes.
struct MeasureListFollowUps {
  // After a choice of measure (list click, Next, Prev) in a list that keeps the default redraws.
  void (*afterChoice)(MeasureRoleWindow& list, bool viaList) = nullptr;
  // After a Jitter or Reverse change: first the lists that show the flags are filled again, then
  // the plots that draw them.
  void (*refillFlagLists)(MeasureRoleWindow& list) = nullptr;
  void (*redrawAfterFlagChange)(MeasureRoleWindow& list) = nullptr;
};
void installMeasureListFollowUps(MeasureListFollowUps followUps);
bool measureListFollowUpsInstalled();
