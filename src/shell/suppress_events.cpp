/*
 * Defines the process-wide flag, starting at 0 so handlers run.
 */
#include "shell/suppress_events.h"

int16_t gSuppressEvents = 0;
