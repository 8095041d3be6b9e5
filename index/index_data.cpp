// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_data.h"

#include <cstdlib>
#include <cstring>

#include "store/packed_text.h"

namespace {

constexpr uint8_t kHeading[] = {0x77, 0x88, 0xC1, 0x01, 0x6A, 0x69, 0x79, 0x75, 0x00};
constexpr uint8_t kBookmarkStyle = 0x81;
constexpr uint8_t kBookmarkLevel = 2;

// One walk over the bookmarks: the section's size without its end marker,
// written into `out` when there is one.
uint32_t WriteSection(const IndexData& index, const uint16_t* bookmarks, uint16_t count, uint8_t* out) {
  uint32_t size = sizeof kHeading;
  if (out) std::memcpy(out, kHeading, sizeof kHeading);
  for (uint16_t i = 0; i < count && bookmarks[i]; ++i) {
    uint16_t key = static_cast<uint16_t>(kIndexLessonBit + bookmarks[i]);
    const uint8_t* record = FindIndexRecord(index, key);
    if (!record) continue;
    uint32_t length = IndexRecordLength(index, static_cast<uint32_t>(record - index.bytes));
    if (out) {
      uint8_t* to = out + size;
      to[0] = key & 0xFF;
      to[1] = key >> 8;
      to[2] = kBookmarkStyle;
      to[3] = kBookmarkLevel;
      std::memcpy(to + kIndexRecordHead, record + kIndexRecordHead, length - kIndexRecordHead);
    }
    size += length;
  }
  return size;
}

IndexData NewBuffer(uint32_t size) {
  auto* bytes = static_cast<uint8_t*>(std::malloc(size));
  return IndexData{bytes, bytes ? size : 0};
}

}  // namespace

uint32_t IndexRecordLength(const IndexData& data, uint32_t offset) {
  if (!data.bytes || offset >= data.size || data.size - offset <= kIndexRecordHead) return 0;
  const uint8_t* record = data.bytes + offset;
  if (record[2] == 0) return 0;
  const void* end = std::memchr(record + kIndexRecordHead, 0, data.size - offset - kIndexRecordHead);
  if (!end) return 0;
  return static_cast<uint32_t>(static_cast<const uint8_t*>(end) - record) + 1;
}

uint32_t IndexRunLength(const IndexData& data) {
  uint32_t offset = 0;
  while (uint32_t length = IndexRecordLength(data, offset)) offset += length;
  return offset;
}

const uint8_t* FindIndexRecord(const IndexData& data, uint16_t key) {
  uint32_t offset = 0;
  while (uint32_t length = IndexRecordLength(data, offset)) {
    if (IndexKeyAt(data.bytes + offset) == key) return data.bytes + offset;
    offset += length;
  }
  return nullptr;
}

IndexData BuildBookmarkSection(const IndexData& index, const uint16_t* bookmarks, uint16_t count) {
  uint32_t size = WriteSection(index, bookmarks, count, nullptr);
  if (size + kIndexEndMarker > kIndexSizeLimit) return IndexData{};
  IndexData section = NewBuffer(size + kIndexEndMarker);
  if (!section.bytes) return section;
  WriteSection(index, bookmarks, count, section.bytes);
  std::memset(section.bytes + size, 0, kIndexEndMarker);
  return section;
}

IndexData JoinIndexData(IndexData first, IndexData second) {
  if (!second.bytes) return first;
  if (!first.bytes) return second;
  uint32_t a = IndexRunLength(first);
  uint32_t b = IndexRunLength(second);
  if (a + b + kIndexEndMarker > kIndexSizeLimit) return IndexData{};
  IndexData joined = NewBuffer(a + b + kIndexEndMarker);
  if (!joined.bytes) return joined;
  std::memcpy(joined.bytes, first.bytes, a);
  std::memcpy(joined.bytes + a, second.bytes, b);
  std::memset(joined.bytes + a + b, 0, kIndexEndMarker);
  ReleaseIndexData(first);
  ReleaseIndexData(second);
  return joined;
}

IndexData AddBookmarkSection(IndexData index, const uint16_t* bookmarks, uint16_t count) {
  if (!bookmarks || count == 0) return index;
  IndexData section = BuildBookmarkSection(index, bookmarks, count);
  if (!section.bytes) return index;
  IndexData joined = JoinIndexData(section, index);
  if (joined.bytes) return joined;
  ReleaseIndexData(section);
  return index;
}

// The store ends every unpacked text with zeros that stop any record walk, so
// the walk finds the data's size.
IndexData FetchIndexData() {
  uint8_t* bytes = LoadPackedText(kIndexNumber, nullptr);
  if (!bytes) return IndexData{};
  IndexData data{bytes, UINT32_MAX};
  data.size = IndexRunLength(data) + kIndexEndMarker;
  return data;
}

void ReleaseIndexData(IndexData& data) {
  std::free(data.bytes);
  data = IndexData{};
}
