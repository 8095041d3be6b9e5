// SPDX-License-Identifier: GPL-3.0-or-later
#include "textcode/utf8.h"

namespace dovrel {

namespace {

// The length of the sequence a lead byte opens, 0 for a byte that cannot lead.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could open only overlong forms, and leads above F4 only values past U+10FFFF, so
  // they are refused here along with the continuation bytes 80..BF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Indexed by sequence length. A smaller value is overlong: E0 80 80 decodes to 0, below the 0x800
// that three bytes must reach.
constexpr char32_t kSmallestOf[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

// On failure `out` keeps the characters decoded so far, and the offset is that of the sequence's
// first byte, even when a later byte is the bad one.
bool DecodeUtf8(std::string_view bytes, std::u32string* out, size_t* badOffset) {
  out->clear();
  for (size_t i = 0; i < bytes.size();) {
    auto lead = static_cast<unsigned char>(bytes[i]);
    size_t length = SequenceLength(lead);
    bool good = length > 0 && i + length <= bytes.size();
    // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; good && k < length; ++k) {
      auto next = static_cast<unsigned char>(bytes[i + k]);
      good = (next & 0xC0) == 0x80;
      c = c << 6 | (next & 0x3F);
    }
    if (!good || c < kSmallestOf[length] || c > 0x10FFFF || IsSurrogate(c)) {
      if (badOffset) *badOffset = i;
      return false;
    }
    out->push_back(c);
    i += length;
  }
  return true;
}

// Does not check its argument: a surrogate comes out as three bytes, which Utf16ToUtf8 relies on
// for `keepUnpaired`. U+05D0 gives D7 90.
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

bool Utf8ToUtf16(std::string_view in, std::u16string* out) {
  out->clear();
  // Decoding into a separate string leaves `out` empty when the input is bad.
  std::u32string points;
  if (!DecodeUtf8(in, &points)) return false;
  for (char32_t c : points) {
    if (c < 0x10000) {
      out->push_back(static_cast<char16_t>(c));
    } else {
      // The 20 bits above 0x10000 are split in two halves of ten: U+1F600 leaves 0xF600, giving
      // D83D and DE00.
      out->push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out->push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  return true;
}

std::string Utf16ToUtf8(std::u16string_view in, bool keepUnpaired) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    char32_t c = in[i];
    bool high = c >= 0xD800 && c <= 0xDBFF;
    // A high surrogate is joined only to a low one right after it, and `++i` uses that one up.
    // Otherwise the next unit is looked at on its own.
    if (high && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF)
      c = 0x10000 + ((c - 0xD800) << 10) + (in[++i] - 0xDC00);
    else if (IsSurrogate(c) && !keepUnpaired)
      c = 0xFFFD;
    AppendUtf8(&out, c);
  }
  return out;
}

}  // namespace dovrel
