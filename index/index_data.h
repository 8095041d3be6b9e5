// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Index data: the table of contents as a run of records, each
//   key (16-bit, low byte first), style (never 0), level, text, 0
// ended by a record position whose style byte is 0. Buffers come from and go
// back to the run-time heap (malloc/free).

constexpr uint16_t kIndexBranchBit = 0x8000;
constexpr uint16_t kIndexLessonBit = 0x4000;
constexpr uint16_t kIndexEntryMask = 0x3FFF;
constexpr uint8_t kIndexVisible = 0x80;
constexpr uint8_t kIndexExpanded = 0x40;
constexpr uint8_t kIndexFontKeyMask = 0x1F;
// Has no effect in the index; every row keeps it, so that no row's style
// becomes 0 (the end row's mark) when its visible and expanded bits clear.
constexpr uint8_t kIndexRowMark = 0x20;
constexpr uint32_t kIndexRecordHead = 4;    // key, style, level
constexpr uint32_t kIndexEndMarker = 5;     // key 0, style 0, level 0, empty text
constexpr uint32_t kIndexSizeLimit = 65535; // offsets are 16-bit

// A buffer of index data and how many bytes it holds.
struct IndexData {
  uint8_t* bytes;
  uint32_t size;
};

inline uint16_t IndexKeyAt(const uint8_t* record) { return static_cast<uint16_t>(record[0] | (record[1] << 8)); }

// Bytes of the record at `offset` (text length + 5), or 0 at the end marker
// and at a record that the buffer cuts off (data from elsewhere may lack its
// end marker).
uint32_t IndexRecordLength(const IndexData& data, uint32_t offset);
// Bytes of all records before the end marker.
uint32_t IndexRunLength(const IndexData& data);
// The first record whose whole key equals `key`, or none.
const uint8_t* FindIndexRecord(const IndexData& data, uint16_t key);

// The bookmark section for the lessons `bookmarks` (count entries) over the
// index: a heading branch, a level-2 copy of each bookmarked lesson's entry,
// the end marker. None without memory or when it would not fit 16-bit offsets.
IndexData BuildBookmarkSection(const IndexData& index, const uint16_t* bookmarks, uint16_t count);
// First then second in one new buffer with its end marker; both inputs are
// released. With one input missing, the other comes back. None, with both
// inputs kept, without memory or when the sum would reach 65,536 bytes.
IndexData JoinIndexData(IndexData first, IndexData second);
// Puts the bookmark section in front of the index (taking it over) when there
// are bookmarks; whatever cannot be built leaves the index as it was.
IndexData AddBookmarkSection(IndexData index, const uint16_t* bookmarks, uint16_t count);

// The built-in index as the store unpacks it, or none.
IndexData FetchIndexData();
void ReleaseIndexData(IndexData& data);
