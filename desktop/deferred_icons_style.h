// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QStyle;

namespace dovrel {

// The style named, as it is, but the icons a start asks for and rarely shows
// (the tool bar's overflow arrows, the full-screen bar's close button) are
// read from the style only when first drawn. Reading them at once makes Qt
// probe every image plugin it has, loading each, before the first paint.
QStyle* DeferredIconsStyle(const QString& baseName);

}  // namespace dovrel
