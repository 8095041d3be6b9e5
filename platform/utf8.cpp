/*
 * Converts text between UTF-8 and UTF-16 by way of single code points. Decoding reads the lead
 * byte for length and smallest allowed value, gathers the continuation bytes, checks the result
 * and then appends one or two units. Encoding joins surrogate pairs first and then picks one to
 * four bytes by size. Decoding refuses bad input, while encoding replaces it and cannot fail.
 */
#include "platform/utf8.h"

#include <cstdint>

namespace {

// Above U+FFFF the 20 bits left after the subtraction are split in two: U+1F600 leaves 0xF600,
// giving 0xD83D and 0xDE00.
void AppendCodePoint(uint32_t c, std::u16string* out) {
  if (c < 0x10000) {
    out->push_back(static_cast<char16_t>(c));
  } else {
    c -= 0x10000;
    out->push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out->push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

// Length of the sequence that starts with `lead` and the lowest code point it
// may hold, or 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead, uint32_t* value, uint32_t* lowest) {
  if (lead < 0x80) { *value = lead; *lowest = 0; return 1; }
  if ((lead & 0xE0) == 0xC0) { *value = lead & 0x1F; *lowest = 0x80; return 2; }
  if ((lead & 0xF0) == 0xE0) { *value = lead & 0x0F; *lowest = 0x800; return 3; }
  if ((lead & 0xF8) == 0xF0) { *value = lead & 0x07; *lowest = 0x10000; return 4; }
  return 0;
}

}  // namespace

// On failure `out` keeps what was converted before the bad sequence, so callers must go by the
// result.
bool Utf8ToUtf16(const std::string& in, std::u16string* out) {
  out->clear();
  for (size_t i = 0; i < in.size();) {
    uint32_t c = 0, lowest = 0;
    int n = SequenceLength(static_cast<unsigned char>(in[i]), &c, &lowest);
    // Must precede the loop below, which reads n - 1 bytes further on.
    if (n == 0 || i + n > in.size()) return false;
    for (int k = 1; k < n; ++k) {
      unsigned char b = static_cast<unsigned char>(in[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      c = (c << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, values past Unicode's end and encoded surrogates: C0 80 decodes to
    // 0, below the lowest 0x80 for two bytes.
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    AppendCodePoint(c, out);
    i += n;
  }
  return true;
}

std::string Utf16ToUtf8(const std::u16string& in) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    uint32_t c = in[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      // Steps over the low surrogate too, so the loop does not meet it again as unpaired.
      c = 0x10000 + ((c - 0xD800) << 10) + (in[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}
