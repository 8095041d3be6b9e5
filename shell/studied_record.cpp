// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/studied_record.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "calendar/hebrew_calendar.h"
#include "shell/settings_record.h"

namespace dovrel {

namespace {

// Turns one year's studied lessons into the text kept in the settings store, and back. Encoding
// writes a bit for each lesson, then the dates of the set bits in lesson order. Decoding reads the
// bits first, since their count says how many dates must follow, and fills the record only after
// both halves have passed. `kept` ties reading to writing: a good decode sets it, and a record
// without it yields no value to store. The digit count rounds up: 245 lessons need 62 digits, with
// three bits to spare.
constexpr int kHexDigits = (kCycleLessons + 3) / 4;
constexpr char kHex[] = "0123456789abcdef";

std::optional<int> HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Succeeds only when the whole text is one number: "12x", an empty text and an overflowing number
// fail. A leading minus passes, so callers check the range themselves.
bool ParseNumber(std::string_view text, int32_t* value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

void AppendDate(std::string& out, int32_t dayNumber) {
  GregorianDate date = GregorianFromDayNumber(dayNumber);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year, date.month, date.day);
  out += buffer;
}

// YYYYMMDD of a real date; 0 for anything else.
int32_t ParseDate(std::string_view text) {
  int32_t digits = 0;
  if (text.size() != 8 || !ParseNumber(text, &digits)) return 0;
  // The fields go in as month, day, year: 20241003 gives 10, 3 and 2024.
  GregorianDate date{digits / 100 % 100, digits % 100, digits / 10000};
  // The month is checked before its length is asked for. A negative number ends here too, as its
  // year comes out below 1.
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > GregorianMonthLength(date.month, date.year))
    return 0;
  return DayNumberFromGregorian(date);
}

bool DecodeBits(std::string_view hex, bool (&studied)[kCycleLessons], int* count) {
  if (hex.size() != kHexDigits) return false;
  *count = 0;
  for (int i = 0; i < kHexDigits; ++i) {
    std::optional<int> value = HexValue(hex[i]);
    if (!value) return false;
    const int digit = *value;
    for (int bit = 0; bit < 4; ++bit) {
      // The high bit is the earliest lesson of the four: digit c (1100) marks the first two.
      bool set = digit & (8 >> bit);
      int lesson = 4 * i + bit;
      // The last digit starts at index 244, so its three lower bits name no lesson; one of them
      // set makes the whole value invalid.
      if (set && lesson >= kCycleLessons) return false;
      if (lesson < kCycleLessons) studied[lesson] = set;
      *count += set;
    }
  }
  return true;
}

// The dates, one a studied lesson, as day numbers.
bool DecodeDates(std::string_view text, int32_t* dates, int count) {
  int n = 0;
  while (!text.empty()) {
    size_t comma = text.find(',');
    std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    // A comma at the very end would leave nothing to read and pass for a finished list, so it is
    // refused here.
    if (comma != std::string_view::npos && text.empty()) return false;
    size_t star = item.find('*');
    int32_t run = 1;
    if (star != std::string_view::npos && (!ParseNumber(item.substr(star + 1), &run) || run < 1)) return false;
    int32_t day = ParseDate(item.substr(0, star));
    // The run is measured against the room left before anything is written, which keeps `n` within
    // `count` and so within the array. With three lessons, "20241003,20241006*2" takes one place,
    // then exactly the two left.
    if (!day || run > count - n) return false;
    while (run-- > 0) dates[n++] = day;
  }
  // Too few dates fail as well; an empty list is right only when no bit was set.
  return n == count;
}

}  // namespace

std::u16string StudiedValueName(int32_t hebrewYear) {
  std::u16string name = u"Studied";
  for (char c : std::to_string(hebrewYear)) name.push_back(static_cast<char16_t>(c));
  return name;
}

std::string EncodeStudied(const StudiedYear& record) {
  std::string out;
  for (int i = 0; i < kHexDigits; ++i) {
    int digit = 0;
    for (int bit = 0; bit < 4; ++bit) {
      int lesson = 4 * i + bit;
      if (lesson < kCycleLessons && record.studiedOn[lesson]) digit |= 8 >> bit;
    }
    out.push_back(kHex[digit]);
  }
  out.push_back(';');
  int32_t previous = 0;
  int run = 0;
  // Writes the length of the run just ended; a run of one has none, and neither has the empty run
  // before the first date.
  auto closeRun = [&] {
    if (run > 1) out += "*" + std::to_string(run);
  };
  for (int32_t day : record.studiedOn) {
    // A lesson not studied doesn't break a run: lessons 2 and 5 studied on one day, with 3 and 4
    // unmarked, still give one date with "*2".
    if (!day) continue;
    if (day == previous) {
      ++run;
      continue;
    }
    closeRun();
    if (previous) out.push_back(',');
    AppendDate(out, day);
    previous = day;
    run = 1;
  }
  // No later date follows to close the last run.
  closeRun();
  return out;
}

bool DecodeStudied(std::string_view text, StudiedYear& record) {
  size_t semicolon = text.find(';');
  if (semicolon == std::string_view::npos) return false;
  bool studied[kCycleLessons] = {};
  int count = 0;
  int32_t dates[kCycleLessons] = {};
  if (!DecodeBits(text.substr(0, semicolon), studied, &count) ||
      !DecodeDates(text.substr(semicolon + 1), dates, count))
    return false;
  // `n` moves on only at a studied lesson: with lessons 1 and 3 set, they take dates[0] and
  // dates[1], and lesson 2 gets 0.
  for (int lesson = 0, n = 0; lesson < kCycleLessons; ++lesson)
    record.studiedOn[lesson] = studied[lesson] ? dates[n++] : 0;
  return true;
}

void ReadStudiedSetting(const SettingsStore& store, StudiedYear& record, int32_t hebrewYear) {
  // Clears `kept`, `endInView` and `catchUpShown` along with the lessons, so a missing or damaged
  // value leaves an empty record that is not kept.
  record = StudiedYear{};
  record.hebrewYear = hebrewYear;
  std::optional<std::u16string> text = store.Text(StudiedValueName(hebrewYear));
  if (!text) return;
  std::string narrow;
  bool ascii = true;
  for (char16_t c : *text) {
    // The cast below drops the high byte, so U+0130 would turn into the digit 0; the flag keeps
    // such a text from being decoded.
    ascii &= c < 0x80;
    narrow.push_back(static_cast<char>(c));
  }
  if (ascii && DecodeStudied(narrow, record)) {
    record.kept = 1;
    return;
  }
  std::fprintf(stderr, "dovrel: the value Studied%d is not a record of studied lessons; it is kept as it is\n",
               hebrewYear);
}

std::optional<Settings::Studied> StudiedValue(const StudiedYear& record) {
  if (!record.kept || !record.hebrewYear) return std::nullopt;
  std::string text = EncodeStudied(record);
  return Settings::Studied{StudiedValueName(record.hebrewYear), std::u16string(text.begin(), text.end())};
}

void WriteStudiedSetting(SettingsStore& store, const StudiedYear& record) {
  Settings settings;
  settings.studied = StudiedValue(record);
  SaveSettings(settings, store);
}

}  // namespace dovrel
