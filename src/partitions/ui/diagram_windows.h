#pragma once
// The divider diagrams' windows W206, W208, W209, W210 and their Size Region windows W213, W212,
// W211, W115: the procedures the Partition Measures SV calls by name.

void installDiagramWindows();
