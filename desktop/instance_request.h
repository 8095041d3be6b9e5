// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string_view>

namespace dovrel {

// The requests one copy of the reader sends another over the instance
// channel, one line each: "108" (a new start: the running copy goes to
// today's lesson or comes forward, as it decides) and "1023" (the close
// request). Only these exact forms are taken.
enum class InstanceRequest { kHandOver, kClose, kRefused };

// Longest line taken, its newline included; a longer one is refused whole.
constexpr std::size_t kMaxRequestLine = 1024;

// `line` without its newline.
InstanceRequest ParseInstanceRequest(std::string_view line);

// The running copy's answers, one line each.
constexpr std::string_view kAnswerToday = "today";
constexpr std::string_view kAnswerForward = "forward";
constexpr std::string_view kAnswerUnchanged = "unchanged";
constexpr std::string_view kAnswerClosing = "closing";
constexpr std::string_view kAnswerRefused = "refused";
// Longest answer line a starting copy reads, its newline included.
constexpr std::size_t kMaxAnswerLine = 64;

}  // namespace dovrel
