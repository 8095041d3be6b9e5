// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace dovrel {

// The reader's own numbers for the commands of the menu and the tool buttons.
// The single-instance channel carries command 108 and the close request as
// these numbers.

enum Command : uint16_t {
  kCommandChooseArticle = 107,
  kCommandToday = 108,
  kCommandNextArticle = 109,
  kCommandPreviousArticle = 110,
  kCommandSearch = 116,
  kCommandSearchAgain = 117,
  kCommandIndex = 119,
  kCommandReverse = 122,
  kCommandBookmark = 123,
  kCommandCheckForUpdates = 129,
  kCommandAbout = 40004,
  kCommandExit = 40005,
  kCommandFont = 40006,
  // The View menu.
  kCommandZoomIn = 40101,
  kCommandZoomOut = 40102,
  kCommandActualSize = 40103,
  kCommandHidePoints = 40104,
  kCommandNightMode = 40105,
  kCommandFullScreen = 40106,
  kCommandCopy = 40107,
  kCommandPrint = 40108,
  kCommandCopyWithSource = 40109,  // the right-click menu's
  // The File menu.
  kCommandExportPdf = 40201,
  // The learner's year.
  kCommandMarkStudied = 40301,
  kCommandYear = 40302,
  kCommandGoToDate = 40303,
  kCommandNextUnstudied = 40304,
  kCommandBack = 40305,
  kCommandForward = 40306,
  kCommandCatchUp = 40307,  // the oldest lesson to catch up
  kCommandDayStart = 40308,  // Day Begins at Nightfall
  // View > Theme.
  kCommandThemeDay = 40110,
  kCommandThemeSepia = 40111,
  kCommandThemeNight = 40112,
  kCommandThemeFollowDesktop = 40113,
  // View > Page: margins, column width, line spacing.
  kCommandMarginsNone = 40120,
  kCommandMarginsNarrow = 40121,
  kCommandMarginsNormal = 40122,
  kCommandMarginsWide = 40123,
  kCommandColumnNone = 40130,
  kCommandColumnNarrow = 40131,
  kCommandColumnNormal = 40132,
  kCommandColumnWide = 40133,
  kCommandSpacing100 = 40140,
  kCommandSpacing115 = 40141,
  kCommandSpacing130 = 40142,
  kCommandSpacing150 = 40143,
  // View > Interface Language: the desktop's, English, Hebrew.
  kCommandLanguageSystem = 40150,
  kCommandLanguageEnglish = 40151,
  kCommandLanguageHebrew = 40152,
};

// A request from outside to end the run, as Exit does.
constexpr uint16_t kCloseRequest = 1023;

}  // namespace dovrel
