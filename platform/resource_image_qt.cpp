// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resource_image_qt.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/raw_pixels.h"

namespace dovrel {

namespace {

// The quoted strings in order, as Qt's reader of an XPM file takes them: the
// text between each quote and the next.
std::vector<std::string> QuotedStrings(std::string_view text) {
  std::vector<std::string> strings;
  for (size_t open = text.find('"'); open != std::string_view::npos; open = text.find('"', open)) {
    size_t close = text.find('"', open + 1);
    if (close == std::string_view::npos) break;
    strings.emplace_back(text.substr(open + 1, close - open - 1));
    open = close + 1;
  }
  return strings;
}

// Width, height, colours and characters per pixel from the first string; the
// strings the picture needs after it, or none when they are no such figures.
std::optional<long long> NeededStrings(std::string_view header) {
  long long figures[4] = {};
  const char* at = header.data();
  const char* end = at + header.size();
  for (long long& figure : figures) {
    while (at < end && (*at == ' ' || *at == '\t')) ++at;
    auto [next, error] = std::from_chars(at, end, figure);
    if (error != std::errc() || figure <= 0) return std::nullopt;
    at = next;
  }
  return figures[2] + figures[1];
}

// Qt's own XPM reader from the picture's strings: no image reader, so no
// image plugin is looked for. Qt's reader takes as many strings as the
// header asks for: fewer read as none.
QImage ReadXpm(std::string_view text) {
  std::vector<std::string> strings = QuotedStrings(text);
  if (strings.empty()) return QImage();
  const std::optional<long long> needed = NeededStrings(strings[0]);
  if (!needed || *needed > static_cast<long long>(strings.size()) - 1) return QImage();
  std::vector<const char*> lines;
  for (const std::string& s : strings) lines.push_back(s.c_str());
  return QImage(lines.data());
}

// A PNG by Qt's built-in reader for it, the format given.
QImage ReadPng(const QByteArray& data) {
  QByteArray bytes = data;
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

uint32_t Little32(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// Raw pixels whose header's size matches the bytes that follow it.
QImage ReadRawPixels(const uint8_t* bytes, size_t size) {
  if (size < kRawPixelsHeaderSize) return QImage();
  const uint32_t width = Little32(bytes + 8), height = Little32(bytes + 12);
  if (width == 0 || height == 0 || width > kRawPixelsLongestSide || height > kRawPixelsLongestSide) return QImage();
  if (size - kRawPixelsHeaderSize != size_t(width) * height * 4) return QImage();
  QImage image(int(width), int(height), QImage::Format_ARGB32);
  if (image.isNull()) return image;
  const uint8_t* pixel = bytes + kRawPixelsHeaderSize;
  for (uint32_t y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
    for (uint32_t x = 0; x < width; ++x, pixel += 4) row[x] = Little32(pixel);
  }
  return image;
}

}  // namespace

QImage ReadResourceImage(const uint8_t* bytes, size_t size) {
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  if (size >= sizeof kRawPixelsMagic && std::memcmp(bytes, kRawPixelsMagic, sizeof kRawPixelsMagic) == 0)
    return ReadRawPixels(bytes, size);
  if (data.startsWith("\x89PNG\r\n\x1a\n")) return ReadPng(data);
  return ReadXpm(std::string_view(data.constData(), static_cast<size_t>(data.size())));
}

}  // namespace dovrel
