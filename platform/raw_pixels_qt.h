// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

#include <cstddef>
#include <cstdint>

#include "platform/raw_pixels.h"

namespace dovrel {

// Whether the bytes begin as raw pixels do.
bool IsRawPixels(const uint8_t* bytes, size_t size);

// Raw pixels whose header's size matches the bytes that follow it; null
// otherwise.
QImage ReadRawPixels(const uint8_t* bytes, size_t size);

}  // namespace dovrel
