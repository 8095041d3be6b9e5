// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dovrel {

// What a painter did: the article view's and the contents list's alike.
enum class Painted {
  kDrawn,
  kNothing,  // no view or list, or no text laid out in it
};

}  // namespace dovrel
