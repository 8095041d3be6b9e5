
namespace dovrel {

// SPDX-License-Identifier: GPL-3.0-or-later
// A module by the print module's name that lacks its entry point.
extern "C" int dovrel_not_a_printer() { return 0; }

}  // namespace dovrel
