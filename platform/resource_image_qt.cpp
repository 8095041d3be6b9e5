// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resource_image_qt.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/raw_pixels_qt.h"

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

}  // namespace

QImage ReadResourceImage(const uint8_t* bytes, size_t size) {
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  if (IsRawPixels(bytes, size)) return ReadRawPixels(bytes, size);
  if (data.startsWith("\x89PNG\r\n\x1a\n")) return ReadPng(data);
  return ReadXpm(std::string_view(data.constData(), static_cast<size_t>(data.size())));
}

}  // namespace dovrel
