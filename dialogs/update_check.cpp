// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/update_check.h"

#include "dialogs/web_addresses.h"
#include "state/product_names.h"
#include "textcode/utf8.h"

namespace dovrel {

namespace {

// Builds the update page's address by escaping the product path for a query and joining it to the
// server and this version, which goes in unescaped.
constexpr char kVersion[] = "1.84b";

bool KeptAsIs(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'.' || c == u'/';
}

// `byte` must be at most 0xff, or the first digit would index past kHex.
void AppendEscapedByte(std::string& out, unsigned byte) {
  static const char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

}  // namespace

std::string EscapeProductPath(std::u16string_view path) {
  std::string out;
  for (size_t i = 0; i < path.size(); ++i) {
    char16_t c = path[i];
    if (c == u' ') {
      out += '+';
    } else if (KeptAsIs(c)) {
      out += static_cast<char>(c);
    } else if (c <= 0xff) {
      // The unit's own value is written, not its UTF-8: U+00E9 gives %E9, while U+05D0 in the
      // branch below gives %D7%90.
      AppendEscapedByte(out, c);
    } else {
      bool pair = c >= 0xd800 && c <= 0xdbff && i + 1 < path.size() && path[i + 1] >= 0xdc00 && path[i + 1] <= 0xdfff;
      size_t length = pair ? 2 : 1;
      for (unsigned char byte : Utf16ToUtf8(path.substr(i, length))) AppendEscapedByte(out, byte);
      // A pair took two units; the loop's own step covers the other.
      i += length - 1;
    }
  }
  return out;
}

std::string UpdateAddress() {
  return std::string(kUpdateServer) + "/cgi-bin/upgrade?p=arm/" + EscapeProductPath(kUpdateProductPath) + "&v=" + kVersion;
}

}  // namespace dovrel
