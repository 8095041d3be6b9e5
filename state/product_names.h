// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The product's names, kept here once: every caption, key and address that
// carries them takes them from these.

#define DOVREL_NAME "Dovrel"
#define DOVREL_PRODUCT u"" DOVREL_NAME " - 5769 (heb ZOVU)"
#define DOVREL_MAKER u"Tarnwick"
#define DOVREL_TITLE u"" DOVREL_NAME " - 5769 (Hebrew ZOVU)"

namespace dovrel {

// The program's short name: the end of the window title, the desktop's
// name for the application, the author and creator of its PDF files.
inline constexpr char16_t kProgramName[] = u"" DOVREL_NAME;
inline constexpr char kProgramNameAscii[] = DOVREL_NAME;
// Captions of the product's own boxes, and the main window's title.
inline constexpr char16_t kProductCaption[] = DOVREL_PRODUCT;
// The name a copy already running is found by.
inline constexpr char16_t kSingleInstanceKey[] = DOVREL_PRODUCT;
// The name the About box shows in full.
inline constexpr char16_t kProductTitle[] = DOVREL_TITLE;
// The settings key, below the current user's root.
inline constexpr char16_t kSettingsKey[] = u"Software\\" DOVREL_MAKER u"\\" DOVREL_PRODUCT;
// The options the handheld's programs share.
inline constexpr char16_t kSharedOptionsKey[] = u"software\\Quenmarsh";
// The product's path in the update address, before it is escaped.
inline constexpr char16_t kUpdateProductPath[] = DOVREL_MAKER u"/" DOVREL_PRODUCT;

#undef DOVREL_NAME
#undef DOVREL_PRODUCT
#undef DOVREL_MAKER
#undef DOVREL_TITLE

}  // namespace dovrel
