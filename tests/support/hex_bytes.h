#pragma once
// Bytes as text for the tests that hold a written record against its expected bytes: a failure
// then shows which byte differs.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// "0A FF 00 …": two upper-case hex digits a byte, one space between bytes.
inline std::string hexBytes(const std::vector<uint8_t>& bytes) {
  std::string text;
  char byte[4];
  for (unsigned char c : bytes) {
    std::snprintf(byte, sizeof byte, "%02X", c);
    text += text.empty() ? "" : " ";
    text += byte;
  }
  return text;
}

// " 00" `n` times: the zero bytes that follow a written part in hexBytes' text.
inline std::string hexZeroBytes(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += " 00";
  return text;
}
