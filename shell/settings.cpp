#include "shell/settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/heap.h"
#include "platform/message_box.h"
#include "platform/program_path.h"
#include "platform/registry.h"
#include "platform/surface.h"
#include "textcode/translatable.h"
#include "textcode/utf8.h"
#include "shell/comfort_settings.h"
#include "shell/host.h"
#include "shell/settings_access.h"
#include "shell/studied.h"
#include "shell/studied_record.h"
#include "view/article_view.h"

namespace {

constexpr uint16_t kIndexGlyphBitmaps[3] = {201, 202, 203};
constexpr size_t kFaceNameLimit = 31;
constexpr size_t kSearchStringLimit = kSearchStringSize - 1;

size_t TextLength(const char16_t* text) {
  size_t n = 0;
  while (text[n]) ++n;
  return n;
}

void WriteProgramPath() {
  std::u16string path = ProgramPath();
  if (!path.empty()) WriteTextSetting(u"Program Path", path.c_str());
}

void ReadFaceName(AppState& app) {
  char16_t* face = ReadTextSetting(u"FontName");
  if (!face) return;
  size_t n = TextLength(face);
  if (n > 0) {
    if (n > kFaceNameLimit) n = kFaceNameLimit;
    std::memcpy(app.font.faceName, face, n * sizeof(char16_t));
    app.font.faceName[n] = 0;
  }
  std::free(face);
}

void ReadSearchString(AppState& app) {
  uint32_t length = 0;
  uint8_t* bytes = ReadByteSettingWithLength(u"SearchString", &length);
  if (!bytes) return;
  if (length > 0 && bytes[0] != 0) {
    size_t n = 0;
    while (n < length && n < kSearchStringLimit && bytes[n]) ++n;
    std::memcpy(app.searchString, bytes, n);
    app.searchString[n] = 0;
  }
  std::free(bytes);
}

int32_t ReadSetting(const char16_t* name, int32_t defaultValue) {
  return ReadNumberSetting(kSettingsKey, name, defaultValue);
}

void WriteSettings(const AppState& app) {
  if (app.searchString[0]) WriteByteTextSetting(u"SearchString", app.searchString);
  if (app.font.faceName[0]) WriteTextSetting(u"FontName", app.font.faceName);
  if (app.font.size) WriteNumberSetting(u"FontSize", static_cast<uint32_t>(app.font.size));
  if (app.font.fontBase) WriteNumberSetting(u"FontAsciiBase", static_cast<uint32_t>(app.font.fontBase));
  if (app.articleView) WriteNumberSetting(u"LastPosition", app.articleView->topRow);
  WriteNumberSetting(u"Flags", app.flags);
  if (app.currentLesson) WriteNumberSetting(u"Lesson", app.currentLesson);
  WriteComfortSettings(app);
  WriteStudiedSetting(app.studied);
}

std::u16string Wide(const std::string& text) {
  std::u16string wide;
  if (Utf8ToUtf16(text, &wide)) return wide;
  wide.clear();
  for (unsigned char c : text) wide.push_back(c);  // not UTF-8: byte by byte
  return wide;
}

// The run's values go to the file in one write; when that fails the user
// hears of it, as the values are then lost.
void CommitSettings(ReaderHost& host) {
  std::string reason;
  if (CommitRegistry(&reason) == kRegistryOk) return;
  const std::string name = RegistryFileName();
  std::fprintf(stderr, "dovrel: the settings could not be saved to %s: %s\n", name.c_str(), reason.c_str());
  host.Ask(MessageWithArguments(TRANSLATABLE("Message", "The settings could not be saved to %1:\n%2\n\n"
                                                        "The reading position, bookmarks and options of this run are lost."),
                                {Wide(name), Wide(reason)}),
           kErrorCaption, kMessageBoxOk | kMessageBoxIconError);
}

struct AbortTarget {
  AppState* app;
  ReaderHost* host;
};
AbortTarget g_abortTarget{};

void Abort(void* context) {
  auto* target = static_cast<AbortTarget*>(context);
  target->host->Ask(TRANSLATABLE("Message", "There is not enough memory, aborting"), kErrorCaption,
                    kMessageBoxOk | kMessageBoxIconError);
  SaveSettingsAndQuit(*target->app, *target->host);
}

}  // namespace

void InstallAbortHandler(AppState& app, ReaderHost& host) {
  g_abortTarget = AbortTarget{&app, &host};
  SetOutOfMemoryHandler(Abort, &g_abortTarget);
}

void LoadSettings(AppState& app) {
  app.settingsState = kSettingsNotLoaded;
  WriteProgramPath();
  ReadFaceName(app);
  ReadSearchString(app);
  app.font.size = ReadSetting(u"FontSize", 0);
  app.font.fontBase = ReadSetting(u"FontAsciiBase", kDefaultFontBase);
  app.lastPosition = static_cast<uint16_t>(ReadSetting(u"LastPosition", 0));
  app.flags = static_cast<uint32_t>(ReadSetting(u"Flags", static_cast<int32_t>(kDefaultFlags)));
  app.currentLesson = static_cast<uint16_t>(ReadSetting(u"Lesson", 0));
  ReadComfortSettings(app);
  SettleStudiedYear(app);
  for (int i = 0; i < 3; ++i) app.indexGlyphs[i] = LoadBitmapResource(kIndexGlyphBitmaps[i]);
  InitBookmarks(app);
  if (app.settingsState != kSettingsEnded) app.settingsState = kSettingsLoaded;
}

void SaveSettingsAndQuit(AppState& app, ReaderHost& host) {
  for (Bitmap*& glyph : app.indexGlyphs) {
    if (glyph) DeleteBitmap(glyph);
    glyph = nullptr;
  }
  const bool write = app.settingsState == kSettingsLoaded;
  app.settingsState = kSettingsEnded;
  if (write) WriteSettings(app);
  if (app.articleView) {
    DestroyArticleView(app.articleView);
    app.articleView = nullptr;
  }
  if (write) SaveBookmarks(app);
  FreeBookmarks(app);
  if (write) CommitSettings(host);
  host.Quit(0);
}

void InitBookmarks(AppState& app) {
  app.bookmarkList = nullptr;
  LoadBookmarks(app);
}

// A damaged value (odd length, no closing 0, a 0 before its end) is read
// within its bytes: the count comes from the length and ends at the first 0.
void LoadBookmarks(AppState& app) {
  uint32_t length = 0;
  uint8_t* bytes = ReadByteSettingWithLength(u"Bookmarks", &length);
  std::free(app.bookmarkList);
  app.bookmarkList = nullptr;
  app.bookmarkCount = 0;
  if (!bytes) return;
  uint32_t entries = length / 2;
  auto* list = static_cast<uint16_t*>(AllocateOrAbort((entries ? entries : 1) * sizeof(uint16_t)));
  if (list) {
    uint16_t count = static_cast<uint16_t>(entries > 0 ? entries - 1 : 0);
    uint16_t n = 0;
    while (n < count && (list[n] = static_cast<uint16_t>(bytes[2 * n] | bytes[2 * n + 1] << 8)) != 0) ++n;
    list[n] = 0;
    app.bookmarkList = list;
    app.bookmarkCount = n;
  }
  std::free(bytes);
}

void SaveBookmarks(AppState& app) {
  uint32_t entries = app.bookmarkList ? app.bookmarkCount + 1u : 1u;
  std::vector<uint8_t> bytes(entries * 2);
  for (uint32_t i = 0; i < entries; ++i) {
    uint16_t n = app.bookmarkList && i < app.bookmarkCount ? app.bookmarkList[i] : 0;
    bytes[2 * i] = n & 0xff;
    bytes[2 * i + 1] = n >> 8;
  }
  WriteByteSetting(u"Bookmarks", bytes.data(), entries * 2);
}

void FreeBookmarks(AppState& app) {
  std::free(app.bookmarkList);
  app.bookmarkList = nullptr;
}
