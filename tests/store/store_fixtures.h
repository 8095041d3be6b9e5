// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "store/big_endian.h"
#include "store/store_report.h"

namespace dovrel {

using Bytes = std::vector<uint8_t>;

// A body: C, U, the stream and `trailer` bytes after it.
inline Bytes MakeBody(uint16_t c, uint16_t u, const Bytes& stream, size_t trailer = 4) {
  Bytes body(4);
  WriteBigEndian16(body.data(), c);
  WriteBigEndian16(body.data() + 2, u);
  body.insert(body.end(), stream.begin(), stream.end());
  body.resize(body.size() + trailer, 0);
  return body;
}

inline Bytes MakeBody(const Bytes& stream, uint16_t u) { return MakeBody(static_cast<uint16_t>(stream.size()), u, stream); }

// A resource: the 6-byte head with L, then the body.
inline Bytes MakeResource(const Bytes& body, std::optional<uint16_t> l = std::nullopt) {
  Bytes resource(6, 0xEE);
  WriteBigEndian16(resource.data(), l.value_or(static_cast<uint16_t>(body.size())));
  resource.insert(resource.end(), body.begin(), body.end());
  return resource;
}

// The first `length` bytes of an unpacked text; none when it is shorter.
inline Bytes TakeText(const Bytes& text, size_t length) {
  return text.size() < length ? Bytes{} : Bytes(text.begin(), text.begin() + length);
}

// Records what the store reports during the test, and puts the reporter
// before it back after.
struct StoreReportRecording {
  static std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
  }
  static void Record(const char* message) { Messages().push_back(message); }
  StoreReporter previous;
  StoreReportRecording() : previous(SetStoreReporter(Record)) { Messages().clear(); }
  ~StoreReportRecording() { SetStoreReporter(previous); }
  size_t count() const { return Messages().size(); }
};

// Puts a table of packed-data resources in force, and the old one back after.
struct ResourceTableScope {
  std::vector<ResourceEntry> entries;
  ResourceTable table{};
  const ResourceTable* previous;
  explicit ResourceTableScope(std::vector<ResourceEntry> e) : entries(std::move(e)) {
    table = {entries.data(), entries.size()};
    previous = SetResourceTable(&table);
  }
  ~ResourceTableScope() { SetResourceTable(previous); }
};

inline Bytes RandomBytes(std::mt19937& rng, size_t size) {
  Bytes b(size);
  for (auto& x : b) x = static_cast<uint8_t>(rng());
  return b;
}

// A stream that writes `bytes` as literal runs of up to 8, good for any byte.
inline Bytes LiteralStream(const Bytes& bytes) {
  Bytes s;
  for (size_t i = 0; i < bytes.size(); i += 8) {
    size_t n = std::min<size_t>(8, bytes.size() - i);
    s.push_back(static_cast<uint8_t>(n));
    s.insert(s.end(), bytes.begin() + i, bytes.begin() + i + n);
  }
  return s;
}

inline Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace dovrel
