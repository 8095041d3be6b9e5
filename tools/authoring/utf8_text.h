#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 to code points and back, for the authoring sources.

// Decodes `bytes`; false at the first malformed, overlong or surrogate
// sequence, with its byte offset in `badOffset`.
bool DecodeUtf8(std::string_view bytes, std::u32string* out, size_t* badOffset);

void AppendUtf8(std::string* out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);
