#pragma once
#include <string>

// UTF-8 and UTF-16 conversions for the text sources of templates and the
// settings file. Bad UTF-8 gives false; unpaired surrogates become U+FFFD.
bool Utf8ToUtf16(const std::string& in, std::u16string* out);
std::string Utf16ToUtf8(const std::u16string& in);
