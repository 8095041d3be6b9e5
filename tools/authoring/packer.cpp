// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/packer.h"

#include <algorithm>

#include "store/big_endian.h"
#include "store/packed_text.h"
#include "tools/authoring/match_finder.h"

namespace dovrel {

namespace {

constexpr size_t kMaxLiteralRun = 8;
constexpr size_t kTrailingBytes = 4;
// The body's length field bounds the stream: lengths, stream and trailer.
constexpr size_t kMaxStream = 0xFFFF - kBodyHeadSize - kTrailingBytes;

struct Packer {
  const uint8_t* data;
  size_t size;
  MatchFinder finder;
  std::vector<uint8_t> out;
};

bool FoldsAt(const Packer& p, size_t i) { return i + 1 < p.size && FoldsWithBlank(p.data[i], p.data[i + 1]); }

void EmitMatch(Packer& p, Match m) {
  unsigned word = 0x8000 | static_cast<unsigned>(m.distance) << 3 | static_cast<unsigned>(m.length - kMinMatchLength);
  p.out.push_back(static_cast<uint8_t>(word >> 8));
  p.out.push_back(static_cast<uint8_t>(word));
}

// Takes bytes into one run while none of them starts a cheaper code; plain
// bytes cost the same inside a run as alone and may spare a later run.
size_t EmitLiteralRun(Packer& p, size_t start) {
  size_t end = start + 1;
  while (end < p.size && end - start < kMaxLiteralRun && !FoldsAt(p, end) && FindMatch(p.finder, end).length == 0)
    ++end;
  p.out.push_back(static_cast<uint8_t>(end - start));
  p.out.insert(p.out.end(), p.data + start, p.data + end);
  return end;
}

// A match is put off by one plain byte when the next position matches longer.
bool BetterMatchFollows(Packer& p, size_t i, Match m) {
  return m.length < kMaxMatchLength && !NeedsLiteralRun(p.data[i]) && !FoldsAt(p, i) &&
         FindMatch(p.finder, i + 1).length > m.length;
}

// Codes what starts at `i` and returns where the next code starts.
size_t EmitNext(Packer& p, size_t i) {
  Match m = FindMatch(p.finder, i);
  if (m.length && !BetterMatchFollows(p, i, m)) {
    EmitMatch(p, m);
    return i + m.length;
  }
  if (FoldsAt(p, i)) {
    p.out.push_back(static_cast<uint8_t>(p.data[i + 1] ^ 0x80));
    return i + 2;
  }
  if (NeedsLiteralRun(p.data[i])) return EmitLiteralRun(p, i);
  p.out.push_back(p.data[i]);
  return i + 1;
}

}  // namespace

std::vector<uint8_t> PackStream(const uint8_t* data, size_t size) {
  Packer p{data, size, {}, {}};
  StartMatchFinder(p.finder, data, size);
  p.out.reserve(size + size / 8 + 1);
  for (size_t i = 0; i < size;) i = EmitNext(p, i);
  return std::move(p.out);
}

std::vector<uint8_t> PackResource(const uint8_t* data, size_t size) {
  if (size == 0 || size > kMaxPackedText) return {};
  std::vector<uint8_t> stream = PackStream(data, size);
  if (stream.size() > kMaxStream) return {};
  size_t bodyLength = kBodyHeadSize + stream.size() + kTrailingBytes;
  std::vector<uint8_t> resource(kResourceHeadSize + bodyLength, 0);
  WriteBigEndian16(resource.data(), static_cast<uint16_t>(bodyLength));
  uint8_t* body = resource.data() + kResourceHeadSize;
  WriteBigEndian16(body, static_cast<uint16_t>(stream.size()));
  WriteBigEndian16(body + 2, static_cast<uint16_t>(size));
  std::copy(stream.begin(), stream.end(), body + kBodyHeadSize);
  return resource;
}

}  // namespace dovrel
