#pragma once
// The scatter display options (symbol, colours, units, jitter mark) follow the opened cube.

// The scatter display's row of the cube events: its working copies from an opened cube's header,
// so that every scatter plot draws with the cube's own symbol and colours before W41 is opened.
void installScatterDisplay();
