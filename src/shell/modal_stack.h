#pragma once
// The modal-window name stack: the windows that take part push their name when they load and pop
// it when they unload, so that the error reset knows which modal windows were open. The stack is
// bounded; a push beyond its room is dropped (and so is the matching pop, see the .cpp), and the
// reset clears it.

#include <string>

void m005PushModalForm(const std::string& name);
void m005PopModalForm(const std::string& name);
void m005ClearModalForms();
