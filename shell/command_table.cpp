// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_table.h"

#include "shell/commands.h"
#include "textcode/translatable.h"

namespace dovrel {

namespace {

// Holds the menu bar, the text area's right-click menu and the tool buttons as constant tables,
// which the three functions at the end hand out as spans. An item with a submenu refers to another
// table, which has to be defined above it; so the innermost menus come first and kMenuBar follows
// the menus it lists. The tables have static storage, so the spans stay valid for the whole run.
// The host tells a separator, a submenu and a command apart by the command number and the submenu
// alone.
constexpr MenuItem kSeparator{0, nullptr, nullptr, false};

constexpr MenuItem kFileMenu[] = {
    {kCommandExportPdf, TRANSLATABLE("Menu", "&Export as PDF..."), nullptr, false},
    kSeparator,
    {kCommandPrint, TRANSLATABLE("Menu", "&Print..."), u"Ctrl+P", false},
    kSeparator,
    {kCommandExit, TRANSLATABLE("Menu", "E&xit"), u"Ctrl+Q", false},
};

constexpr MenuItem kEditMenu[] = {
    {kCommandCopy, TRANSLATABLE("Menu", "&Copy"), u"Ctrl+C", false},
    kSeparator,
    {kCommandSearch, TRANSLATABLE("Menu", "&Find..."), u"Alt+F3", false},
    {kCommandSearchAgain, TRANSLATABLE("Menu", "Find &Again"), u"F3", false},
    kSeparator,
    {kCommandBookmark, TRANSLATABLE("Menu", "&Bookmark"), u"Ctrl+B", true},
    {kCommandMarkStudied, TRANSLATABLE("Menu", "&Mark as Studied"), u"Ctrl+M", true},
};

constexpr MenuItem kThemeMenu[] = {
    {kCommandThemeDay, TRANSLATABLE("Menu", "&Day"), nullptr, true},
    {kCommandThemeSepia, TRANSLATABLE("Menu", "&Sepia"), nullptr, true},
    {kCommandThemeNight, TRANSLATABLE("Menu", "&Night"), nullptr, true},
    {kCommandThemeFollowDesktop, TRANSLATABLE("Menu", "&Follow Desktop"), nullptr, true},
};

// Mnemonics have to differ within one menu: Narrow takes the N, so None uses its o and Normal its
// r.
constexpr MenuItem kMarginsMenu[] = {
    {kCommandMarginsNone, TRANSLATABLE("Menu", "N&one"), nullptr, true},
    {kCommandMarginsNarrow, TRANSLATABLE("Menu", "&Narrow"), nullptr, true},
    {kCommandMarginsNormal, TRANSLATABLE("Menu", "No&rmal"), nullptr, true},
    {kCommandMarginsWide, TRANSLATABLE("Menu", "&Wide"), nullptr, true},
};

// The texts and mnemonics repeat those of the margins, so only the command numbers (40130 to 40133
// here, 40120 to 40123 there) tell the two choices apart.
constexpr MenuItem kColumnMenu[] = {
    {kCommandColumnNone, TRANSLATABLE("Menu", "N&one"), nullptr, true},
    {kCommandColumnNarrow, TRANSLATABLE("Menu", "&Narrow"), nullptr, true},
    {kCommandColumnNormal, TRANSLATABLE("Menu", "No&rmal"), nullptr, true},
    {kCommandColumnWide, TRANSLATABLE("Menu", "&Wide"), nullptr, true},
};

constexpr MenuItem kSpacingMenu[] = {
    {kCommandSpacing100, TRANSLATABLE("Menu", "1.&0"), nullptr, true},
    {kCommandSpacing115, TRANSLATABLE("Menu", "1.1&5"), nullptr, true},
    {kCommandSpacing130, TRANSLATABLE("Menu", "1.&3"), nullptr, true},
    {kCommandSpacing150, TRANSLATABLE("Menu", "1.&5"), nullptr, true},
};

// This table is itself a submenu of View, so its rows open a third level; code that walks the
// menus has to follow submenus to any depth.
constexpr MenuItem kPageMenu[] = {
    {0, TRANSLATABLE("Menu", "&Margins"), nullptr, false, kMarginsMenu},
    {0, TRANSLATABLE("Menu", "&Column Width"), nullptr, false, kColumnMenu},
    {0, TRANSLATABLE("Menu", "&Line Spacing"), nullptr, false, kSpacingMenu},
};

// Nothing in a table says that only one of its rows may be checked. ShowInterfaceLanguage sees to
// that here by setting the mark of each row, and it finds the commands by counting up from
// kCommandLanguageSystem, so their numbers must stay consecutive.
constexpr MenuItem kLanguageMenu[] = {
    {kCommandLanguageSystem, TRANSLATABLE("Menu", "&System"), nullptr, true},
    {kCommandLanguageEnglish, TRANSLATABLE("Menu", "&English"), nullptr, true},
    {kCommandLanguageHebrew, TRANSLATABLE("Menu", "&Hebrew"), nullptr, true},
};

// In "Ctrl++" the second plus is the key itself, so a shortcut text can't simply be split at each
// plus sign.
constexpr MenuItem kViewMenu[] = {
    {kCommandZoomIn, TRANSLATABLE("Menu", "Zoom &In"), u"Ctrl++", false},
    {kCommandZoomOut, TRANSLATABLE("Menu", "Zoom &Out"), u"Ctrl+-", false},
    {kCommandActualSize, TRANSLATABLE("Menu", "&Actual Size"), u"Ctrl+0", false},
    kSeparator,
    {kCommandHidePoints, TRANSLATABLE("Menu", "&Hide Points"), u"Ctrl+H", true},
    {kCommandNightMode, TRANSLATABLE("Menu", "&Night Mode"), u"Ctrl+N", true},
    {0, TRANSLATABLE("Menu", "&Theme"), nullptr, false, kThemeMenu},
    {0, TRANSLATABLE("Menu", "&Page"), nullptr, false, kPageMenu},
    {0, TRANSLATABLE("Menu", "Interface &Language"), nullptr, false, kLanguageMenu},
    kSeparator,
    {kCommandFont, TRANSLATABLE("Menu", "F&ont..."), u"Ctrl+F", false},
    {kCommandReverse, TRANSLATABLE("Menu", "Re&verse"), nullptr, true},
    kSeparator,
    {kCommandFullScreen, TRANSLATABLE("Menu", "&Full Screen"), u"F11", true},
};

// The plain arrows are marked as shown only, and the empty braces before that flag fill the
// submenu's place so that the flag can be given by position. Next Unstudied, with
// Ctrl+Shift+Right, lacks the flag and is left to the host to bind.
constexpr MenuItem kGoMenu[] = {
    {kCommandToday, TRANSLATABLE("Menu", "&Today"), u"Ctrl+Home", false},
    kSeparator,
    {kCommandNextArticle, TRANSLATABLE("Menu", "&Next Lesson"), u"Right", false, {}, true},
    {kCommandPreviousArticle, TRANSLATABLE("Menu", "&Previous Lesson"), u"Left", false, {}, true},
    {kCommandNextUnstudied, TRANSLATABLE("Menu", "Next Unstudi&ed"), u"Ctrl+Shift+Right", false},
    kSeparator,
    {kCommandBack, TRANSLATABLE("Menu", "Bac&k"), u"Alt+Left", false},
    {kCommandForward, TRANSLATABLE("Menu", "&Forward"), u"Alt+Right", false},
    kSeparator,
    {kCommandIndex, TRANSLATABLE("Menu", "&Contents..."), u"Ctrl+D", false},
    {kCommandYear, TRANSLATABLE("Menu", "&Year..."), u"Ctrl+Y", false},
    {kCommandGoToDate, TRANSLATABLE("Menu", "Go to &Date..."), u"Ctrl+G", false},
    kSeparator,
    {kCommandDayStart, TRANSLATABLE("Menu", "Day &Begins at Nightfall..."), nullptr, false},
};

constexpr MenuItem kHelpMenu[] = {
    {kCommandAbout, TRANSLATABLE("Menu", "&About"), u"F1", false},
    {kCommandCheckForUpdates, TRANSLATABLE("Menu", "Check For &Updates"), nullptr, false},
};

// Each array becomes a span with its own length, so a row added to a menu needs no count changed
// anywhere.
constexpr Menu kMenuBar[] = {
    {TRANSLATABLE("Menu", "&File"), kFileMenu},
    {TRANSLATABLE("Menu", "&Edit"), kEditMenu},
    {TRANSLATABLE("Menu", "&View"), kViewMenu},
    {TRANSLATABLE("Menu", "&Go"), kGoMenu},
    {TRANSLATABLE("Menu", "&Help"), kHelpMenu},
};

// Rows without a text stand for the menu bar's items, so their text, shortcut and checkable flag
// are to be changed there: Bookmark and Night Mode are checkable although their rows here say
// false. Copy With Source is in no other menu and therefore carries its own text and flag.
constexpr MenuItem kContextMenu[] = {
    {kCommandCopy, nullptr, nullptr, false},
    {kCommandCopyWithSource, TRANSLATABLE("Menu", "Copy With &Source"), nullptr, true},
    {kCommandBookmark, nullptr, nullptr, false},
    {kCommandSearch, nullptr, nullptr, false},
    kSeparator,
    {kCommandZoomIn, nullptr, nullptr, false},
    {kCommandZoomOut, nullptr, nullptr, false},
    {kCommandNightMode, nullptr, nullptr, false},
};

// The first number picks the picture in the button strip, so it is bound to the bitmap and not to
// the row's position. The Contents button sends kCommandChooseArticle (107), while Contents in the
// Go menu sends kCommandIndex (119); a state set for one of these numbers does not name the other.
constexpr ToolButton kToolButtons[] = {
    {0, kCommandPreviousArticle, TRANSLATABLE("Menu", "Previous Lesson")},
    {1, kCommandToday, TRANSLATABLE("Menu", "Today")},
    {2, kCommandNextArticle, TRANSLATABLE("Menu", "Next Lesson")},
    {3, kCommandFont, TRANSLATABLE("Menu", "Choose Font")},
    {4, kCommandSearch, TRANSLATABLE("Menu", "Find")},
    {5, kCommandSearchAgain, TRANSLATABLE("Menu", "Find Again")},
    {6, kCommandChooseArticle, TRANSLATABLE("Menu", "Contents")},
};

}  // namespace

std::span<const Menu> MenuBarMenus() { return kMenuBar; }
std::span<const MenuItem> ContextMenuItems() { return kContextMenu; }
std::span<const ToolButton> ToolButtons() { return kToolButtons; }

}  // namespace dovrel
