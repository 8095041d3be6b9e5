// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dovrel {

// Index data: the table of contents as a run of records, each
//   key (16-bit, low byte first), style (never 0), level, text, 0
// ended by a record position whose style byte is 0.

constexpr uint16_t kIndexBranchBit = 0x8000;
constexpr uint16_t kIndexLessonBit = 0x4000;
constexpr uint16_t kIndexEntryMask = 0x3FFF;
constexpr uint8_t kIndexVisible = 0x80;
constexpr uint8_t kIndexExpanded = 0x40;
constexpr uint8_t kIndexFontKeyMask = 0x1F;
constexpr uint32_t kIndexRecordHead = 4;    // key, style, level
constexpr uint32_t kIndexEndMarker = 5;     // key 0, style 0, level 0, empty text
constexpr uint32_t kIndexSizeLimit = 65535; // offsets are 16-bit

// The bytes of index data; empty when there is none.
struct IndexData {
  std::vector<uint8_t> bytes;
};

inline uint16_t IndexKeyAt(const uint8_t* record) { return static_cast<uint16_t>(record[0] | (record[1] << 8)); }

// Bytes of the record at `offset` (text length + 5), or 0 at the end marker
// and at a record that the bytes cut off (data from elsewhere may lack its
// end marker).
uint32_t IndexRecordLength(std::span<const uint8_t> data, uint32_t offset);
// Bytes of all records before the end marker.
uint32_t IndexRunLength(std::span<const uint8_t> data);
// The first record whose whole key equals `key`, or none.
const uint8_t* FindIndexRecord(std::span<const uint8_t> data, uint16_t key);

// The bookmark section for the lessons `bookmarks` (up to the first 0) over
// the index: a heading branch, a level-2 copy of each bookmarked lesson's
// entry, the end marker. None when it would not fit 16-bit offsets.
std::optional<IndexData> BuildBookmarkSection(std::span<const uint8_t> index, std::span<const uint16_t> bookmarks);
// The records of first then second with one end marker; none when that
// would reach 65,536 bytes.
std::optional<IndexData> JoinIndexData(std::span<const uint8_t> first, std::span<const uint8_t> second);
// The bookmark section in front of the index when there are bookmarks;
// whatever cannot be built leaves the index as it was.
IndexData AddBookmarkSection(IndexData index, std::span<const uint16_t> bookmarks);

// The built-in index as the store unpacks it, or none.
IndexData FetchIndexData();

}  // namespace dovrel
