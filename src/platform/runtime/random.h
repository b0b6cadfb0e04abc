#pragma once
// The program's one random generator, with the original run-time's Rnd and Randomize.
//
// The state is a 24-bit number x; each draw steps it to (x * 1140671485 + 12820163) mod 2^24 and
// returns x / 2^24, a Single in [0, 1). The program starts from x = 327680, so that, as in the
// original, the same sequence follows every start unless Randomize is called.
//
// Rnd(n): n > 0 (or no argument) draws the next number; n = 0 repeats the last one; n < 0 first
// sets the state from the bits of the Single n (the low 24 bits plus the top 8) and then draws,
// so Rnd(-1) always gives the same number.
//
// Randomize(n) keeps the state's low 8 bits and replaces its upper 16 bits by the two 16-bit
// halves, XORed, of the upper 32 bits of the Double n; Randomize() does this with Timer, the
// seconds since midnight. Like the original, Randomize(n) alone does not repeat a sequence; a
// Rnd(-1) before it does.

#include <cstdint>

float Rnd();
float Rnd(float number);
void Randomize();
void Randomize(double number);

// Back to the state at program start (327680).
void resetRandomGenerator();
