#pragma once
// Start-up of the subsystems below the windows: each adds what it owns to the tables of the
// layers under it (today the rows of the cube events). The program, its tools and the tests that
// build or open cubes call this once before the first cube; calling it again changes nothing.
void installSubsystems();
