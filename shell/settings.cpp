// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/heap.h"
#include "platform/message_box.h"
#include "platform/program_path.h"
#include "platform/settings_store.h"
#include "platform/surface.h"
#include "textcode/translatable.h"
#include "textcode/utf8.h"
#include "shell/comfort_settings.h"
#include "shell/host.h"
#include "shell/settings_record.h"
#include "state/product_names.h"
#include "shell/studied.h"
#include "shell/studied_record.h"
#include "view/article_view.h"

namespace dovrel {

namespace {

// Carries the reader's settings from the store into the app state at start and back again when the
// run ends. The settings state ties the two together: it goes from not loaded to loaded to ended,
// and a save writes only when it finds it loaded. Running out of memory leaves through the same
// save, so that can happen in the middle of a load, and then nothing is written over the stored
// values.
constexpr uint16_t kIndexGlyphBitmaps[3] = {201, 202, 203};
// Counts the characters without the closing 0, which ReadFaceName puts at index 31 at the latest,
// so the face name needs room for 32.
constexpr size_t kFaceNameLimit = 31;
constexpr size_t kSearchStringLimit = kSearchStringSize - 1;

void ReadFaceName(const Settings& s, AppState& app) {
  if (!s.fontName || s.fontName->empty()) return;
  size_t n = std::min(s.fontName->size(), kFaceNameLimit);
  std::copy_n(s.fontName->begin(), n, app.font.faceName);
  app.font.faceName[n] = 0;
}

// A missing or empty value leaves the app's string untouched. Otherwise the copy ends at the first
// 0, the end of the bytes or the limit, whichever comes first, and is closed here even if the
// stored bytes were not.
void ReadSearchString(const Settings& s, AppState& app) {
  if (!s.searchString || s.searchString->empty() || (*s.searchString)[0] == 0) return;
  const std::vector<uint8_t>& bytes = *s.searchString;
  size_t n = 0;
  while (n < bytes.size() && n < kSearchStringLimit && bytes[n]) ++n;
  std::copy_n(bytes.begin(), n, app.searchString);
  app.searchString[n] = 0;
}

// A damaged value (odd length, no closing 0, a 0 before its end) is read
// within its bytes: the count comes from the length and ends at the first 0.
void ReadBookmarks(const Settings& s, AppState& app) {
  app.bookmarks.clear();
  if (!s.bookmarks) return;
  const std::vector<uint8_t>& bytes = *s.bookmarks;
  const size_t entries = bytes.size() / 2;
  // The last entry is taken to be the closing 0 and is not counted. The bytes 5, 0, 44, 1, 0, 0
  // are three entries, so two are read, low byte first: 5 and 44 + 256 = 300.
  const uint16_t count = static_cast<uint16_t>(entries > 0 ? entries - 1 : 0);
  for (uint16_t n = 0; n < count; ++n) {
    const uint16_t lesson = static_cast<uint16_t>(bytes[2 * n] | bytes[2 * n + 1] << 8);
    if (!lesson) break;
    app.bookmarks.push_back(lesson);
  }
}

// The list and its closing 0 entry.
std::vector<uint8_t> BookmarkBytes(const AppState& app) {
  std::vector<uint8_t> bytes;
  for (uint16_t n : app.bookmarks)
    bytes.insert(bytes.end(), {static_cast<uint8_t>(n & 0xff), static_cast<uint8_t>(n >> 8)});
  // Written for an empty list too, so that removing the last bookmark replaces the stored list.
  bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

// The closing 0 is part of the stored value, hence the + 1.
std::vector<uint8_t> SearchBytes(const AppState& app) {
  const uint8_t* text = app.searchString;
  return std::vector<uint8_t>(text, text + std::strlen(reinterpret_cast<const char*>(text)) + 1);
}

// What the run leaves in the store; empty values leave the stored ones alone.
Settings RunSettings(const AppState& app) {
  // A field left without a value is skipped by SaveSettings, which is how the stored one survives.
  Settings s;
  if (app.searchString[0]) s.searchString = SearchBytes(app);
  if (app.font.faceName[0]) s.fontName = std::u16string(app.font.faceName);
  if (app.font.size) s.fontSize = app.font.size;
  if (app.font.fontBase) s.fontAsciiBase = app.font.fontBase;
  if (app.articleView) s.lastPosition = app.articleView->topRow;
  s.flags = static_cast<int32_t>(app.flags);
  if (app.currentLesson) s.lesson = app.currentLesson;
  ComfortsToSettings(app, s);
  s.studied = StudiedValue(app.studied);
  s.bookmarks = BookmarkBytes(app);
  return s;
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
void CommitSettings(SettingsStore& store, ReaderHost& host) {
  std::string reason;
  if (store.Save(&reason) == SettingsSaved::kSaved) return;
  const std::string name = store.FileName();
  std::fprintf(stderr, "dovrel: the settings could not be saved to %s: %s\n", name.c_str(), reason.c_str());
  host.Ask(MessageWithArguments(TRANSLATABLE("Message", "The settings could not be saved to %1:\n%2\n\n"
                                                        "The reading position, bookmarks and options of this run are lost."),
                                {Wide(name), Wide(reason)}),
           kErrorCaption, QuestionButtons::kOk, QuestionIcon::kError);
}

}  // namespace

OutOfMemoryAbort::OutOfMemoryAbort(AppState& app, ReaderHost& host) : app_(app), host_(host) {
  // The handler holds this object's address, so the destructor has to take it out again.
  SetOutOfMemoryHandler([this] { Abort(); });
}

OutOfMemoryAbort::~OutOfMemoryAbort() { SetOutOfMemoryHandler(nullptr); }

void OutOfMemoryAbort::Abort() {
  host_.Ask(TRANSLATABLE("Message", "There is not enough memory, aborting"), kErrorCaption,
            QuestionButtons::kOk, QuestionIcon::kError);
  SaveSettingsAndQuit(app_, host_);
}

void LoadSettings(AppState& app) {
  // Set before anything is read, so that an abort during the load finds it and writes nothing.
  app.settingsState = kSettingsNotLoaded;
  SettingsStore& store = *app.settings;
  if (std::u16string path = ProgramPath(); !path.empty()) store.SetText(u"Program Path", path);
  const Settings s = LoadSettings(store);
  ReadFaceName(s, app);
  ReadSearchString(s, app);
  app.font.size = s.fontSize.value_or(0);
  app.font.fontBase = s.fontAsciiBase.value_or(kDefaultFontBase);
  app.lastPosition = static_cast<uint16_t>(s.lastPosition.value_or(0));
  app.flags = static_cast<uint32_t>(s.flags.value_or(static_cast<int32_t>(kDefaultFlags)));
  app.currentLesson = static_cast<uint16_t>(s.lesson.value_or(0));
  ComfortsFromSettings(s, app);
  SettleStudiedYear(app);
  for (int i = 0; i < 3; ++i) app.indexGlyphs[i] = LoadBitmapResource(kIndexGlyphBitmaps[i]);
  ReadBookmarks(s, app);
  // An out-of-memory abort during the load has already ended the settings; setting them back to
  // loaded would let a later call write a half-filled state.
  if (app.settingsState != kSettingsEnded) app.settingsState = kSettingsLoaded;
}

void SaveSettingsAndQuit(AppState& app, ReaderHost& host) {
  // The pointers are cleared as they go, so a second call does not delete a glyph twice.
  for (Bitmap*& glyph : app.indexGlyphs) {
    if (glyph) DeleteBitmap(glyph);
    glyph = nullptr;
  }
  // Read before the state changes, as the next line ends it. Ending it ahead of the writing means
  // that a call arriving while this one is still saving writes nothing.
  const bool write = app.settingsState == kSettingsLoaded;
  app.settingsState = kSettingsEnded;
  // Must come before the view and the bookmarks are released, because RunSettings takes the top
  // row and the list from them.
  if (write) SaveSettings(RunSettings(app), *app.settings);
  // The view made in OnCreate ends here.
  app.articleView.reset();
  app.bookmarks.clear();
  if (write) CommitSettings(*app.settings, host);
  // Asked on every call, even when nothing was written.
  host.Quit(0);
}

}  // namespace dovrel
