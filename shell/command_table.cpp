#include "shell/command_table.h"

#include "shell/commands.h"

namespace {

constexpr MenuItem kSeparator{0, nullptr, nullptr, false};

constexpr MenuItem kFileMenu[] = {
    {kCommandExportPdf, u"&Export as PDF...", nullptr, false},
    kSeparator,
    {kCommandPrint, u"&Print...", u"Ctrl+P", false},
    kSeparator,
    {kCommandExit, u"E&xit", u"Ctrl+Q", false},
};

constexpr MenuItem kEditMenu[] = {
    {kCommandCopy, u"&Copy", u"Ctrl+C", false},
    kSeparator,
    {kCommandSearch, u"&Find...", u"Alt+F3", false},
    {kCommandSearchAgain, u"Find &Again", u"F3", false},
    kSeparator,
    {kCommandBookmark, u"&Bookmark", u"Ctrl+B", true},
    {kCommandMarkStudied, u"&Mark as Studied", u"Ctrl+M", true},
};

constexpr MenuItem kThemeMenu[] = {
    {kCommandThemeDay, u"&Day", nullptr, true},
    {kCommandThemeSepia, u"&Sepia", nullptr, true},
    {kCommandThemeNight, u"&Night", nullptr, true},
    {kCommandThemeFollowDesktop, u"&Follow Desktop", nullptr, true},
};

constexpr MenuItem kMarginsMenu[] = {
    {kCommandMarginsNone, u"N&one", nullptr, true},
    {kCommandMarginsNarrow, u"&Narrow", nullptr, true},
    {kCommandMarginsNormal, u"No&rmal", nullptr, true},
    {kCommandMarginsWide, u"&Wide", nullptr, true},
};

constexpr MenuItem kColumnMenu[] = {
    {kCommandColumnNone, u"N&one", nullptr, true},
    {kCommandColumnNarrow, u"&Narrow", nullptr, true},
    {kCommandColumnNormal, u"No&rmal", nullptr, true},
    {kCommandColumnWide, u"&Wide", nullptr, true},
};

constexpr MenuItem kSpacingMenu[] = {
    {kCommandSpacing100, u"1.&0", nullptr, true},
    {kCommandSpacing115, u"1.1&5", nullptr, true},
    {kCommandSpacing130, u"1.&3", nullptr, true},
    {kCommandSpacing150, u"1.&5", nullptr, true},
};

constexpr MenuItem kPageMenu[] = {
    {0, u"&Margins", nullptr, false, kMarginsMenu},
    {0, u"&Column Width", nullptr, false, kColumnMenu},
    {0, u"&Line Spacing", nullptr, false, kSpacingMenu},
};

constexpr MenuItem kViewMenu[] = {
    {kCommandZoomIn, u"Zoom &In", u"Ctrl++", false},
    {kCommandZoomOut, u"Zoom &Out", u"Ctrl+-", false},
    {kCommandActualSize, u"&Actual Size", u"Ctrl+0", false},
    kSeparator,
    {kCommandHidePoints, u"&Hide Points", u"Ctrl+H", true},
    {kCommandNightMode, u"&Night Mode", u"Ctrl+N", true},
    {0, u"&Theme", nullptr, false, kThemeMenu},
    {0, u"&Page", nullptr, false, kPageMenu},
    kSeparator,
    {kCommandFont, u"F&ont...", u"Ctrl+F", false},
    {kCommandReverse, u"Re&verse", nullptr, true},
    kSeparator,
    {kCommandFullScreen, u"&Full Screen", u"F11", true},
};

constexpr MenuItem kGoMenu[] = {
    {kCommandToday, u"&Today", u"Ctrl+Home", false},
    kSeparator,
    {kCommandNextArticle, u"&Next Lesson", u"Right", false, {}, true},
    {kCommandPreviousArticle, u"&Previous Lesson", u"Left", false, {}, true},
    {kCommandNextUnstudied, u"Next Unstudi&ed", u"Ctrl+Shift+Right", false},
    kSeparator,
    {kCommandBack, u"Bac&k", u"Alt+Left", false},
    {kCommandForward, u"&Forward", u"Alt+Right", false},
    kSeparator,
    {kCommandIndex, u"&Contents...", u"Ctrl+D", false},
    {kCommandYear, u"&Year...", u"Ctrl+Y", false},
    {kCommandGoToDate, u"Go to &Date...", u"Ctrl+G", false},
    kSeparator,
    {kCommandDayStart, u"Day &Begins at Nightfall...", nullptr, false},
};

constexpr MenuItem kHelpMenu[] = {
    {kCommandAbout, u"&About", u"F1", false},
    {kCommandCheckForUpdates, u"Check For &Updates", nullptr, false},
};

constexpr Menu kMenuBar[] = {
    {u"&File", kFileMenu}, {u"&Edit", kEditMenu}, {u"&View", kViewMenu}, {u"&Go", kGoMenu}, {u"&Help", kHelpMenu},
};

constexpr MenuItem kContextMenu[] = {
    {kCommandCopy, nullptr, nullptr, false},      {kCommandCopyWithSource, u"Copy With &Source", nullptr, true},
    {kCommandBookmark, nullptr, nullptr, false},  {kCommandSearch, nullptr, nullptr, false},
    kSeparator,
    {kCommandZoomIn, nullptr, nullptr, false},    {kCommandZoomOut, nullptr, nullptr, false},
    {kCommandNightMode, nullptr, nullptr, false},
};

constexpr ToolButton kToolButtons[] = {
    {0, kCommandPreviousArticle, u"Previous Lesson"}, {1, kCommandToday, u"Today"},
    {2, kCommandNextArticle, u"Next Lesson"},         {3, kCommandFont, u"Choose Font"},
    {4, kCommandSearch, u"Find"},                     {5, kCommandSearchAgain, u"Find Again"},
    {6, kCommandChooseArticle, u"Contents"},
};

}  // namespace

std::span<const Menu> MenuBarMenus() { return kMenuBar; }
std::span<const MenuItem> ContextMenuItems() { return kContextMenu; }
std::span<const ToolButton> ToolButtons() { return kToolButtons; }
