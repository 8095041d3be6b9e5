// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

#include <cstddef>
#include <cstdint>

namespace dovrel {

// A picture of the built-in resources (raw pixels, PNG or XPM, told by its
// first bytes), read by Qt's own reader for that format alone: no image
// plugin is loaded to guess the format. Null when the bytes are none of
// them.
QImage ReadResourceImage(const uint8_t* bytes, size_t size);

}  // namespace dovrel
