// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace dovrel {

// The address of the update page for this program and version: the update
// server, "/cgi-bin/upgrade?p=arm/", the escaped product path and "&v=1.84b".
std::string UpdateAddress();

// Escapes a path for an address's query: a blank becomes "+"; digits, ASCII
// letters, "." and "/" stay; any other unit up to U+00FF is "%" and two
// upper-case hexadecimal digits, and a character above it is its UTF-8
// bytes, each so written (surrogate pairs joined; a lone one is U+FFFD).
std::string EscapeProductPath(std::u16string_view path);

// The address and its terminating 0 fit this many units.
constexpr size_t kAddressUnits = 200;

}  // namespace dovrel
