// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QStyle;

namespace dovrel {

// The base style's look, but tool bars and vertical scroll bars are painted
// a band at a time. Qt's raster engine splits a blend of more than 95 spans
// (a long translucent line, a tall gradient) across a thread pool of its
// own, starting its threads on the first paint; narrow bands keep each blend
// on the painting thread, and the pixels are the same. Takes `base`.
QStyle* SerialFillsStyle(QStyle* base);

}  // namespace dovrel
