// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace dovrel {

// A lesson's unpacked text and the owner of its bytes, such as the store
// hands out (the text, then the zeros after it). It reads as the bytes;
// without any, as none.
class LessonText {
 public:
  LessonText() = default;
  explicit LessonText(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  operator const uint8_t*() const { return bytes_.empty() ? nullptr : bytes_.data(); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace dovrel
