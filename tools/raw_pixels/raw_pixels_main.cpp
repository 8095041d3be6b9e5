// SPDX-License-Identifier: GPL-3.0-or-later
// A picture file as raw pixels (platform/raw_pixels.h), at build time: the
// reader then shows it with no image decoder. dovrel-raw-pixels IN OUT
#include <cstdio>

#include "platform/raw_pixels.h"

using namespace dovrel;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dovrel-raw-pixels PICTURE OUT\n");
    return 2;
  }
  switch (WriteRawPixels(argv[1], argv[2])) {
    case RawPixelsWrite::kWritten: return 0;
    case RawPixelsWrite::kNoPicture:
      std::fprintf(stderr, "dovrel-raw-pixels: %s is no picture of at most %u pixels a side\n", argv[1],
                   kRawPixelsLongestSide);
      return 1;
    case RawPixelsWrite::kNotWritten: std::fprintf(stderr, "dovrel-raw-pixels: cannot write %s\n", argv[2]); return 1;
  }
  return 1;
}
