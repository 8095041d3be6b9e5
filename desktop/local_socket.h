// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace dovrel {

// Local (AF_UNIX) stream sockets on plain descriptors, for the instance
// channel. Every descriptor is closed on exec and does not block; a failure
// is -1 or false, with errno as the call beneath it left it.

// Whether `path` fits a socket address.
bool FitsLocalSocketPath(const std::string& path);

// A listening socket bound at `path`, which must not exist; the socket file
// is made reachable by the user alone.
int ListenLocal(const std::string& path);

// The next connection in the listener's queue; -1 with EAGAIN when none.
int AcceptLocal(int listener);

// A connection to the listener at `path`, waiting at most timeoutMs for room
// in its queue.
int ConnectLocal(const std::string& path, int timeoutMs);

// Sends all of `bytes`, waiting at most timeoutMs for room. Never raises
// SIGPIPE.
bool SendAll(int fd, std::string_view bytes, int timeoutMs);

enum class LineState { kLine, kTooLong, kClosed, kWaiting };

// Adds what has come on `fd` to `received`, never more than `max` bytes in
// all and without waiting, then looks for its first line: kLine puts it in
// `line` without its newline; kTooLong: `max` bytes and no newline; kClosed:
// the peer is gone before a line came; kWaiting: the rest may still come.
LineState TakeLine(int fd, std::string& received, std::size_t max, std::string& line);

// Waits at most timeoutMs for something to read on `fd` (or its end).
void WaitReadable(int fd, int timeoutMs);

}  // namespace dovrel
