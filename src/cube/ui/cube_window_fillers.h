#pragma once
// Set-up of W53-M Please Confirm Delete before W79's Delete button shows it.

// The status line names gConfirmDeleteText; both buttons take the choice look.
void m007InitForm053();
