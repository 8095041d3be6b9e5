// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text the user sees, kept as its English source: the host shows it
// translated, looking it up in `context` (the same name here and there), and
// lupdate finds it by this macro. The core itself translates nothing.
#define TRANSLATABLE(context, text) u"" text
