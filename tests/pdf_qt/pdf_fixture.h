// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "state/app_state.h"

namespace dovrel {

// A face the tests print in, so that a page does not move with the fonts a
// machine happens to prefer.
FontDescription PinnedFont(const char16_t* face = u"Frank Ruehl CLM");

// Lessons first..last into a PDF at `path` as `dovrel-tool print` writes it:
// its pages, or -1.
int WritePdf(const QString& path, uint16_t first, uint16_t last, const FontDescription& font = PinnedFont(),
             bool hidePoints = false);

// What a poppler tool prints for `arguments`; fails the test when it cannot run.
QString Poppler(const QString& tool, const QStringList& arguments);

// The Hebrew words of a text, letters alone: points, accents and the
// direction marks a text extractor adds taken off, presentation forms
// decomposed; sorted, so that two texts compare word for word.
std::vector<QString> HebrewWords(const QString& text);

}  // namespace dovrel
