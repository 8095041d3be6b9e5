/*
 * Converts between UTF-8 and code points. Decoding is strict and stops at the first bad sequence,
 * giving the offset of its lead byte and leaving the characters before it in the output. Encoding
 * does no checks, so it needs valid code points.
 */
#include "tools/authoring/utf8_text.h"

namespace {

// The length of the sequence a lead byte opens, 0 for a byte that cannot lead.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only open overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The smallest code point that needs each length, indexed by length.
constexpr char32_t kSmallestOf[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

bool DecodeUtf8(std::string_view bytes, std::u32string* out, size_t* badOffset) {
  out->clear();
  for (size_t i = 0; i < bytes.size();) {
    auto lead = static_cast<unsigned char>(bytes[i]);
    size_t length = SequenceLength(lead);
    // A sequence cut off by the end of the input is refused before its missing bytes are read.
    if (length == 0 || i + length > bytes.size()) {
      *badOffset = i;
      return false;
    }
    // The mask keeps the lead's payload bits, 0x1F for two bytes: D7 90 gives 0x17 << 6 | 0x10 =
    // 0x5D0, the letter א.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) {
        *badOffset = i;
        return false;
      }
      c = c << 6 | (next & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 would give 0), values past Unicode's end and surrogates.
    if (c < kSmallestOf[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      *badOffset = i;
      return false;
    }
    out->push_back(c);
    i += length;
  }
  return true;
}

void AppendUtf8(std::string* out, char32_t c) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | c >> 6));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | c >> 12));
    out->push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | c >> 18));
    out->push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(&out, c);
  return out;
}
