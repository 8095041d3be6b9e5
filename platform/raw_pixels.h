// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

namespace dovrel {

// Raw pixels, as the build writes a picture that is read at start: the magic
// below, the width and the height as 32-bit little-endian numbers, then the
// pixels row by row from the top, each a 32-bit little-endian ARGB value with
// its alpha not premultiplied. Reading them needs no image decoder.
constexpr char kRawPixelsMagic[8] = {'D', 'V', 'R', 'A', 'W', 'P', 'X', '1'};
constexpr size_t kRawPixelsHeaderSize = 16;
// Sides longer than this are not a picture of ours.
constexpr uint32_t kRawPixelsLongestSide = 4096;

enum class RawPixelsWrite { kWritten, kNoPicture, kNotWritten };

// The picture file at `picture` (a PNG, say) written as raw pixels to `out`.
RawPixelsWrite WriteRawPixels(const char* picture, const char* out);

}  // namespace dovrel
