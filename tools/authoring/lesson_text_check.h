// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace dovrel {

// Whether `size` bytes are a lesson text as the compiler makes it and the
// unpacker gives it back: paragraph records, each closed by a 0, up to an
// end mark (a 0 where a style byte would be) or the end of the bytes, only
// zeros after that, a first paragraph with text, and no code a source
// cannot give. False with the reason, which names the byte.
bool CheckLessonText(const uint8_t* bytes, size_t size, std::string* reason);

}  // namespace dovrel
