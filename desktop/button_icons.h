// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

#include <vector>

namespace dovrel {

// Each tool button's image at every scale its strip was drawn for, so that
// a finer screen gets its own drawing and not the small one enlarged. Only
// the plain strip is read at once; the finer ones when a picture above
// scale 1 is first asked for.
std::vector<QIcon> ButtonIcons();

}  // namespace dovrel
