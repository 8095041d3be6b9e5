// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// The program's two addresses on the web, handed to the desktop's opener and
// never fetched by the program: the maker's website (the About box's link)
// and the update server that Check For Updates names this program and its
// version to.
constexpr char kWebsiteAddress[] = "https://dovrel.example.org/";
constexpr char kUpdateServer[] = "https://updates.dovrel.example.org";

}  // namespace dovrel
