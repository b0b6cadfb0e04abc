/*
 * Draws pseudo-random Singles from one shared 24-bit state, which Rnd steps before reading it and
 * Randomize only reseeds, so the order of calls decides the sequence.
 */
#include "platform/runtime/random.h"

#include <cstring>

#include "platform/runtime/dates.h"

namespace {

constexpr uint32_t kStartState = 327680;
constexpr uint32_t kStateMask = 0xFFFFFF;

// The whole program shares this one state, as it shared the run-time's.
uint32_t randomState = kStartState;

// 24 bits fit a Single's significand, so the quotient is exact and stays below 1.
float stateAsSingle() { return static_cast<float>(randomState) / 16777216.0f; }

void step() { randomState = (randomState * 1140671485u + 12820163u) & kStateMask; }

}  // namespace

float Rnd() {
  step();
  return stateAsSingle();
}

float Rnd(float number) {
  if (number == 0) return stateAsSingle();
  if (number < 0) {
    uint32_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    // Rnd(-1) has the bits BF800000 hex; adding BF and keeping 24 bits gives the state 8000BF.
    randomState = (bits + (bits >> 24)) & kStateMask;
  }
  return Rnd();
}

void Randomize(double number) {
  uint64_t bits = 0;
  std::memcpy(&bits, &number, sizeof bits);
  const auto upper = static_cast<uint32_t>(bits >> 32);
  const uint32_t mixed = (upper ^ (upper >> 16)) & 0xFFFF;
  randomState = (randomState & 0xFF) | (mixed << 8);
}

void Randomize() { Randomize(static_cast<double>(vbTimer())); }

void resetRandomGenerator() { randomState = kStartState; }
