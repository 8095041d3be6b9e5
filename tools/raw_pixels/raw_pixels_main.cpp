// SPDX-License-Identifier: GPL-3.0-or-later
// A picture file as raw pixels (platform/raw_pixels.h), at build time: the
// reader then shows it with no image decoder. dovrel-raw-pixels IN OUT
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/raw_pixels.h"

using namespace dovrel;

namespace {

void PutLittle32(std::vector<char>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift & 0xFF));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dovrel-raw-pixels PICTURE OUT\n");
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  if (image.isNull() || uint32_t(image.width()) > kRawPixelsLongestSide ||
      uint32_t(image.height()) > kRawPixelsLongestSide) {
    std::fprintf(stderr, "dovrel-raw-pixels: %s is no picture of at most %u pixels a side\n", argv[1],
                 kRawPixelsLongestSide);
    return 1;
  }
  std::vector<char> out(kRawPixelsMagic, kRawPixelsMagic + sizeof kRawPixelsMagic);
  PutLittle32(out, uint32_t(image.width()));
  PutLittle32(out, uint32_t(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) PutLittle32(out, row[x]);
  }
  std::ofstream file(argv[2], std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file.flush()) {
    std::fprintf(stderr, "dovrel-raw-pixels: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
