/*
 * Carries the few shell calls that mean something on a desktop over to Qt and leaves the rest as
 * empty functions. Addresses to open go either to the desktop or, while recording is on, to a list
 * in one shared recorder. The remaining calls answer from fixed values, their arguments or the
 * running process.
 */
#include "platform/shell.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <climits>

#include "platform/window.h"
#include "platform/window_record.h"

namespace {

struct OpenRecorder {
  bool on = false;
  std::vector<std::u16string> opened;
};

OpenRecorder& recorder() {
  static OpenRecorder r;
  return r;
}

}  // namespace

void OpenInShell(Window*, const char16_t* verb, const char16_t* address) {
  // A null verb counts as Open; a different verb is dropped without a word.
  if (!address || (verb && QString::fromUtf16(verb).compare(u"Open", Qt::CaseInsensitive) != 0)) return;
  if (recorder().on) {
    recorder().opened.push_back(address);
    return;
  }
  QDesktopServices::openUrl(QUrl(QString::fromUtf16(address), QUrl::TolerantMode));
}

void StartRecordingShellOpens() { recorder() = OpenRecorder{true, {}}; }
// Also empties the list, so read the recorded addresses before stopping.
void StopRecordingShellOpens() { recorder() = OpenRecorder{}; }
const std::vector<std::u16string>& RecordedShellOpens() { return recorder().opened; }

void SetShellFullScreen(Window* window, uint32_t flags) {
  // Hiding wins when both taskbar flags are set.
  if (flags & kFullScreenHideTaskBar) SetWindowFullScreen(window, true);
  else if (flags & kFullScreenShowTaskBar) SetWindowFullScreen(window, false);
}

void SetInputPanelDown(Window*) {}
void HideInputPanel() {}
void StartCommonControls() {}
void HandleSettingChange(Window*, uintptr_t, intptr_t) {}

PlatformVersion ReadPlatformVersion() { return PlatformVersion{4, 20}; }

int ReadProgramPath(char16_t* buffer, int capacity) {
  if (QCoreApplication::instance()) return CopyText(QCoreApplication::applicationFilePath(), buffer, capacity);
  char path[PATH_MAX];
  // readlink writes no final 0, so the length n is passed on.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return CopyText(QString(), buffer, capacity);
  return CopyText(QString::fromLocal8Bit(path, n), buffer, capacity);
}

int CompareTextIgnoringCase(const char16_t* a, const char16_t* b) {
  return QString::compare(QString::fromUtf16(a ? a : u""), QString::fromUtf16(b ? b : u""), Qt::CaseInsensitive);
}
