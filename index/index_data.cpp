// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/index_data.h"

#include <cstring>

#include "store/packed_text.h"

namespace dovrel {

namespace {

// Walks contents data record by record and puts a section of bookmarked lessons in front of it.
// Each walk advances by IndexRecordLength, whose 0 ends it, so the bounds checks there protect the
// other functions. AddBookmarkSection builds the section from the index, then joins the two, and
// returns the index alone if either step yields nothing.
constexpr uint8_t kHeading[] = {0x77, 0x88, 0xC1, 0x01, 0x6A, 0x69, 0x79, 0x75, 0x00};
// kIndexVisible with font key 1; without the visible bit the copies would be laid out as hidden
// rows.
constexpr uint8_t kBookmarkStyle = 0x81;
constexpr uint8_t kBookmarkLevel = 2;

void AppendEndMarker(std::vector<uint8_t>& bytes) { bytes.insert(bytes.end(), kIndexEndMarker, 0); }

}  // namespace

uint32_t IndexRecordLength(std::span<const uint8_t> data, uint32_t offset) {
  // The first test keeps the unsigned subtraction from wrapping; the second asks for at least one
  // byte after the head, where the text or its zero must be.
  if (offset >= data.size() || data.size() - offset <= kIndexRecordHead) return 0;
  const uint8_t* record = data.data() + offset;
  if (record[2] == 0) return 0;
  const void* end = std::memchr(record + kIndexRecordHead, 0, data.size() - offset - kIndexRecordHead);
  if (!end) return 0;
  // Counts the closing zero: a text of 3 bytes has its zero at 7, which makes a length of 8.
  return static_cast<uint32_t>(static_cast<const uint8_t*>(end) - record) + 1;
}

uint32_t IndexRunLength(std::span<const uint8_t> data) {
  uint32_t offset = 0;
  while (uint32_t length = IndexRecordLength(data, offset)) offset += length;
  return offset;
}

const uint8_t* FindIndexRecord(std::span<const uint8_t> data, uint16_t key) {
  uint32_t offset = 0;
  while (uint32_t length = IndexRecordLength(data, offset)) {
    // Compares the flag bits as well, so a lesson is found only with kIndexLessonBit in the key.
    // The pointer returned points into `data`.
    if (IndexKeyAt(data.data() + offset) == key) return data.data() + offset;
    offset += length;
  }
  return nullptr;
}

std::optional<IndexData> BuildBookmarkSection(std::span<const uint8_t> index, std::span<const uint16_t> bookmarks) {
  IndexData section{std::vector<uint8_t>(std::begin(kHeading), std::end(kHeading))};
  std::vector<uint8_t>& out = section.bytes;
  for (uint16_t lesson : bookmarks) {
    if (!lesson) break;
    uint16_t key = static_cast<uint16_t>(kIndexLessonBit + lesson);
    const uint8_t* record = FindIndexRecord(index, key);
    // A bookmark without an entry in the index is left out; if none has one, the heading still
    // stands alone.
    if (!record) continue;
    uint32_t length = IndexRecordLength(index, static_cast<uint32_t>(record - index.data()));
    out.insert(out.end(), {static_cast<uint8_t>(key & 0xFF), static_cast<uint8_t>(key >> 8), kBookmarkStyle,
                           kBookmarkLevel});
    // The text goes over with its closing zero, behind a head of its own, so the entry's style and
    // level in the index don't carry over.
    out.insert(out.end(), record + kIndexRecordHead, record + length);
    // Leaves room for the end marker: 65,531 bytes of records would make 65,536 and are refused.
    if (out.size() + kIndexEndMarker > kIndexSizeLimit) return std::nullopt;
  }
  AppendEndMarker(out);
  return section;
}

std::optional<IndexData> JoinIndexData(std::span<const uint8_t> first, std::span<const uint8_t> second) {
  // Each part is cut to its records, since an end marker left between them would hide the second
  // part from every walk.
  std::span<const uint8_t> a = first.first(IndexRunLength(first));
  std::span<const uint8_t> b = second.first(IndexRunLength(second));
  if (a.size() + b.size() + kIndexEndMarker > kIndexSizeLimit) return std::nullopt;
  IndexData joined;
  joined.bytes.reserve(a.size() + b.size() + kIndexEndMarker);
  joined.bytes.insert(joined.bytes.end(), a.begin(), a.end());
  joined.bytes.insert(joined.bytes.end(), b.begin(), b.end());
  AppendEndMarker(joined.bytes);
  return joined;
}

IndexData AddBookmarkSection(IndexData index, std::span<const uint16_t> bookmarks) {
  if (bookmarks.empty()) return index;
  std::optional<IndexData> section = BuildBookmarkSection(index.bytes, bookmarks);
  if (!section) return index;
  std::optional<IndexData> joined = JoinIndexData(section->bytes, index.bytes);
  return joined ? std::move(*joined) : std::move(index);
}

// The records the walk finds, closed by an end marker of their own: a last
// record without its closing zero ends in the store's zeros after the text.
IndexData FetchIndexData() {
  std::vector<uint8_t> text = LoadPackedText(kIndexNumber, nullptr);
  if (text.empty()) return IndexData{};
  text.resize(IndexRunLength(text));
  AppendEndMarker(text);
  return IndexData{std::move(text)};
}

}  // namespace dovrel
