// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>

#include "platform/heap.h"

// A lesson's unpacked text and the owner of its bytes: a heap block such as
// the store hands out, released with the text. It reads as the bytes.
class LessonText {
 public:
  LessonText() = default;
  explicit LessonText(uint8_t* bytes) : bytes_(bytes) {}

  operator const uint8_t*() const { return bytes_.get(); }

 private:
  struct Release {
    void operator()(uint8_t* bytes) const { ReleaseBlock(bytes); }
  };
  std::unique_ptr<uint8_t[], Release> bytes_;
};
