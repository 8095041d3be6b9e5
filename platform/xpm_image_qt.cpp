#include "platform/xpm_image_qt.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kLargestSide = 4096;

// The quoted strings of the source, comments skipped; a backslash keeps the
// character after it. An unclosed string or comment ends the list.
std::vector<std::string> QuotedStrings(const unsigned char* bytes, size_t size) {
  std::vector<std::string> strings;
  size_t i = 0;
  while (i < size) {
    if (bytes[i] == '/' && i + 1 < size && bytes[i + 1] == '*') {
      size_t close = i + 2;
      while (close + 1 < size && !(bytes[close] == '*' && bytes[close + 1] == '/')) ++close;
      if (close + 1 >= size) break;
      i = close + 2;
    } else if (bytes[i] == '"') {
      std::string s;
      for (++i; i < size && bytes[i] != '"'; ++i) {
        if (bytes[i] == '\\' && i + 1 < size) ++i;
        s.push_back(static_cast<char>(bytes[i]));
      }
      if (i >= size) break;
      strings.push_back(std::move(s));
      ++i;
    } else {
      ++i;
    }
  }
  return strings;
}

// Qt's array reader trusts the header: every colour line and every row it
// names must be there, each row as long as its pixels.
bool HeaderHolds(const std::vector<std::string>& strings) {
  int width = 0, height = 0, colours = 0, perPixel = 0;
  if (strings.empty() || std::sscanf(strings[0].c_str(), "%d %d %d %d", &width, &height, &colours, &perPixel) != 4)
    return false;
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return false;
  if (colours < 1 || perPixel < 1 || perPixel > 4) return false;
  size_t needed = 1 + static_cast<size_t>(colours) + static_cast<size_t>(height);
  if (strings.size() < needed) return false;
  for (size_t row = 1 + colours; row < needed; ++row)
    if (strings[row].size() < static_cast<size_t>(width) * perPixel) return false;
  return true;
}

}  // namespace

QImage XpmImage(const unsigned char* bytes, size_t size) {
  if (!bytes) return QImage();
  std::vector<std::string> strings = QuotedStrings(bytes, size);
  if (!HeaderHolds(strings)) return QImage();
  std::vector<const char*> lines;
  for (const std::string& s : strings) lines.push_back(s.c_str());
  return QImage(lines.data());
}
