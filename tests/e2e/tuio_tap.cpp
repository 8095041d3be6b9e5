// SPDX-License-Identifier: GPL-3.0-or-later
// Taps a window as a finger would, for the end-to-end test under a headless
// Wayland compositor, which has no input devices of its own: TUIO touch
// messages (OSC over UDP on the loopback) that Qt's tuiotouch input plugin
// turns into a touch on its window. X and Y are fractions of the window.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// OSC strings end in a 0 and are padded to four bytes; numbers are big-endian.
void AddString(std::string& out, const std::string& text) {
  out += text;
  out.append(4 - text.size() % 4, '\0');
}

void AddWord(std::string& out, uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(word >> shift & 0xFF);
}

void AddFloat(std::string& out, float value) {
  uint32_t word;
  std::memcpy(&word, &value, sizeof word);
  AddWord(out, word);
}

std::string CursorMessage(const std::string& tags, const std::string& command) {
  std::string message;
  AddString(message, "/tuio/2Dcur");
  AddString(message, "," + tags);
  AddString(message, command);
  return message;
}

// One frame: the cursors alive (none, or cursor 1 at x, y) and the frame's number.
std::string Frame(bool touching, float x, float y, uint32_t frame) {
  std::string alive = CursorMessage(touching ? "si" : "s", "alive");
  if (touching) AddWord(alive, 1);
  std::string set = CursorMessage("sifffff", "set");
  AddWord(set, 1);
  for (float value : {x, y, 0.0f, 0.0f, 0.0f}) AddFloat(set, value);
  std::string sequence = CursorMessage("si", "fseq");
  AddWord(sequence, frame);

  std::string bundle;
  AddString(bundle, "#bundle");
  AddWord(bundle, 0);
  AddWord(bundle, 1);  // the time tag "at once"
  for (const std::string* message : {&alive, &set, &sequence}) {
    if (message == &set && !touching) continue;
    AddWord(bundle, static_cast<uint32_t>(message->size()));
    bundle += *message;
  }
  return bundle;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: tuio_tap PORT X Y\n");
    return 2;
  }
  int sender = socket(AF_INET, SOCK_DGRAM, 0);
  if (sender < 0) return 1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(std::atoi(argv[1])));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const float x = std::strtof(argv[2], nullptr), y = std::strtof(argv[3], nullptr);
  for (uint32_t frame : {1u, 2u}) {
    std::string datagram = Frame(frame == 1, x, y, frame);
    if (sendto(sender, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0)
      return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  close(sender);
  return 0;
}
