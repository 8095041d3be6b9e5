#include "shell/command_table.h"

#include "shell/commands.h"

namespace {

constexpr MenuItem kFileMenu[] = {
    {kCommandExportPdf, u"&Export as PDF...", nullptr, false},
};

constexpr MenuItem kGoMenu[] = {
    {kCommandAbout, u"&About", nullptr, false},
    {kCommandCheckForUpdates, u"Check For &Updates", nullptr, false},
    {0, nullptr, nullptr, false},
    {kCommandFont, u"F&ont", u"Ctrl+F", false},
    {kCommandReverse, u"Re&verse", nullptr, true},
    {0, nullptr, nullptr, false},
    {kCommandToday, u"&Today", u"Ctrl+Home", false},
    {kCommandYear, u"&Year", u"Ctrl+Y", false},
    {kCommandGoToDate, u"Go to &Date", u"Ctrl+G", false},
    {kCommandNextUnstudied, u"Next Unstudi&ed", u"Ctrl+Shift+Right", false},
    {kCommandBack, u"Bac&k", u"Alt+Left", false},
    {kCommandForward, u"&Forward", u"Alt+Right", false},
    {0, nullptr, nullptr, false},
    {kCommandIndex, u"&Index", u"Ctrl+D", false},
    {kCommandBookmark, u"&Bookmark", nullptr, true},
    {kCommandPreviousArticle, u"&Previous Article", nullptr, false},
    {kCommandNextArticle, u"&Next Article", nullptr, false},
    {0, nullptr, nullptr, false},
    {kCommandSearch, u"&Search", u"Alt+F3", false},
    {kCommandSearchAgain, u"Search A&gain", u"F3", false},
    {0, nullptr, nullptr, false},
    {kCommandExit, u"E&xit", u"Ctrl+Q", false},
};

constexpr MenuItem kEditMenu[] = {
    {kCommandMarkStudied, u"&Mark as Studied", u"Ctrl+M", true},
};

constexpr MenuItem kViewMenu[] = {
    {kCommandZoomIn, u"Zoom &In", u"Ctrl++", false},
    {kCommandZoomOut, u"Zoom &Out", u"Ctrl+-", false},
    {kCommandActualSize, u"&Actual Size", u"Ctrl+0", false},
    {0, nullptr, nullptr, false},
    {kCommandHidePoints, u"&Hide Points", u"Ctrl+H", true},
    {kCommandNightMode, u"&Night Mode", u"Ctrl+N", true},
    {kCommandFullScreen, u"&Full Screen", u"F11", false},
    {0, nullptr, nullptr, false},
    {kCommandCopy, u"&Copy", u"Ctrl+C", false},
    {kCommandPrint, u"&Print...", u"Ctrl+P", false},
};

constexpr MenuItem kContextMenu[] = {
    {kCommandCopy, nullptr, nullptr, false},      {kCommandCopyWithSource, u"Copy With &Source", nullptr, true},
    {kCommandBookmark, nullptr, nullptr, false},
    {kCommandSearch, nullptr, nullptr, false},    {0, nullptr, nullptr, false},
    {kCommandZoomIn, nullptr, nullptr, false},    {kCommandZoomOut, nullptr, nullptr, false},
    {kCommandNightMode, nullptr, nullptr, false},
};

constexpr ToolButton kToolButtons[] = {
    {0, kCommandPreviousArticle, u"Previous Day"}, {1, kCommandToday, u"Today"},
    {2, kCommandNextArticle, u"Next Day"},         {3, kCommandFont, u"Choose Font"},
    {4, kCommandSearch, u"Search"},                {5, kCommandSearchAgain, u"Search Again"},
    {6, kCommandChooseArticle, u"Choose Article"},
};


}  // namespace

std::span<const MenuItem> FileMenuItems() { return kFileMenu; }
std::span<const MenuItem> GoMenuItems() { return kGoMenu; }
std::span<const ToolButton> ToolButtons() { return kToolButtons; }
std::span<const MenuItem> EditMenuItems() { return kEditMenu; }
std::span<const MenuItem> ViewMenuItems() { return kViewMenu; }
std::span<const MenuItem> ContextMenuItems() { return kContextMenu; }
