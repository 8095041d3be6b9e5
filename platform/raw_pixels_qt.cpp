// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raw_pixels_qt.h"

#include <QString>

#include <cstring>
#include <fstream>
#include <vector>

namespace dovrel {

namespace {

// Writes pictures as raw pixels and reads them back. The writer loads a picture through Qt and
// puts out the magic, both sides and the pixels; the reader checks the header against the byte
// count before it makes an image. Both work in Qt's ARGB32 format, whose pixel value is the stored
// number itself, so only the byte order needs care.
uint32_t Little32(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

void PutLittle32(std::vector<char>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift & 0xFF));
}

}  // namespace

bool IsRawPixels(const uint8_t* bytes, size_t size) {
  // The length is tested first so that memcmp does not read past a short input.
  return size >= sizeof kRawPixelsMagic && std::memcmp(bytes, kRawPixelsMagic, sizeof kRawPixelsMagic) == 0;
}

QImage ReadRawPixels(const uint8_t* bytes, size_t size) {
  if (!IsRawPixels(bytes, size) || size < kRawPixelsHeaderSize) return QImage();
  const uint32_t width = Little32(bytes + 8), height = Little32(bytes + 12);
  if (width == 0 || height == 0 || width > kRawPixelsLongestSide || height > kRawPixelsLongestSide) return QImage();
  // Neither missing nor extra bytes pass: 2 by 3 pixels need exactly 24 after the header.
  if (size - kRawPixelsHeaderSize != size_t(width) * height * 4) return QImage();
  QImage image(int(width), int(height), QImage::Format_ARGB32);
  // Qt gives a null image when it cannot allocate the pixels.
  if (image.isNull()) return image;
  const uint8_t* pixel = bytes + kRawPixelsHeaderSize;
  for (uint32_t y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
    for (uint32_t x = 0; x < width; ++x, pixel += 4) row[x] = Little32(pixel);
  }
  return image;
}

RawPixelsWrite WriteRawPixels(const char* picture, const char* out) {
  const QImage image = QImage(QString::fromLocal8Bit(picture)).convertToFormat(QImage::Format_ARGB32);
  // A file Qt cannot load gives a null image, which stays null through the conversion.
  if (image.isNull() || uint32_t(image.width()) > kRawPixelsLongestSide ||
      uint32_t(image.height()) > kRawPixelsLongestSide)
    return RawPixelsWrite::kNoPicture;
  std::vector<char> bytes(kRawPixelsMagic, kRawPixelsMagic + sizeof kRawPixelsMagic);
  PutLittle32(bytes, uint32_t(image.width()));
  PutLittle32(bytes, uint32_t(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) PutLittle32(bytes, row[x]);
  }
  std::ofstream file(out, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream failed, so this one test after the flush covers them
  // all.
  return file.flush() ? RawPixelsWrite::kWritten : RawPixelsWrite::kNotWritten;
}

}  // namespace dovrel
