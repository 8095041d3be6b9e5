// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace dovrel {

// The program's one UTF-8 codec: for the settings file, the authoring sources
// and whatever else reads or writes UTF-8 text.

// Decodes `bytes` to code points; false at the first malformed, overlong or
// surrogate sequence, with its byte offset in `badOffset` when given.
bool DecodeUtf8(std::string_view bytes, std::u32string* out, size_t* badOffset = nullptr);

void AppendUtf8(std::string* out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);

// The same for UTF-16 text: bad UTF-8 gives false; an unpaired surrogate
// becomes U+FFFD, or with `keepUnpaired` its own three bytes, which
// DecodeUtf8 refuses, so that a reader of the result can tell.
bool Utf8ToUtf16(std::string_view in, std::u16string* out);
std::string Utf16ToUtf8(std::u16string_view in, bool keepUnpaired = false);

}  // namespace dovrel
