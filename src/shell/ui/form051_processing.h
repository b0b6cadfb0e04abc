#pragma once
// W51 Processing: the small borderless modal window under which every long operation runs. The
// caller sets gProcessingOperation and shows it (m001ShowProcessing); its activation runs the
// procedure registered for the code with the main window marked busy, lets the operation write
// its title, step and progress into the three panels, takes Esc as a cancel request, and
// unloads itself. A failure is reported and the program reset before the showing returns, with
// gErrorOccurred 1.
//
// A window that is not to be seen is never mapped (rather than moved off the screen, which
// window managers refuse); Esc still reaches the operation through an application-wide key
// filter that lives as long as the operation runs.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/form.h"
#include "platform/runtime/errors.h"

class Panel3D;

class Form051 : public Form {
public:
  Form051();
  ~Form051() override;

  std::unique_ptr<Panel3D> StatusBar0;  // the operation's title
  std::unique_ptr<Panel3D> StatusBar1;  // its current step
  std::unique_ptr<Panel3D> StatusBar2;  // " 1,000 out of 10,000"

  // Before the showing: on the screen at the processing place, or not mapped at all.
  void setSeen(bool seen);
  bool seen() const { return m_seen; }

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void runOperation();
  std::string runningText(const std::string& procedure) const;
  void failed(const RuntimeError& error, const std::string& procedure);
  bool m_seen = true;
  bool m_started = false;  // the activation runs the operation once, however often it fires
};

constexpr const char* kProcessingCaption = " Processing . . . . .";

// The calling protocol: stores the code, places the window (seen or not, as the code table has
// it unless the caller says otherwise) and shows it modally. Returns when the operation has
// ended; gErrorOccurred is then 1 when it failed.
void m001ShowProcessing(int16_t code);
void m001ShowProcessing(int16_t code, bool seen);
// Whether m001ShowProcessing is under way: its window loading, shown, or running its operation.
bool processingWindowShowing();
