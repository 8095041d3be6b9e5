// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstring>
#include <string>

#include "calendar/hebrew_calendar.h"
#include "calendar/learner_year.h"
#include "platform/settings_file_qt.h"
#include "platform/settings_store.h"
#include "shell/nightfall_settings.h"
#include "state/product_names.h"
#include "shell/studied.h"
#include "shell/studied_record.h"
#include "tools/authoring/exit_codes.h"
#include "tools/commands.h"
#include "tools/iso_date.h"
#include "tools/option_values.h"
#include "tools/standard_output.h"

namespace dovrel {

namespace {

// Shows the learner's record for the year and can mark lessons as studied first. The options are
// parsed completely before any file is touched, so a bad argument saves nothing. RunLogCommand
// then settles what today is, reads the record of the Hebrew year that day falls in, saves the
// marks and prints the counts LearnerYear works out. Marks are saved before printing, so the
// output includes them.
const char kLogUsage[] =
    "usage: dovrel-tool log [--mark N]... [--today YYYY-MM-DD]\n"
    "Prints the learner's year as the reader's year view counts it, from the reader's\n"
    "settings file: 'year Y', then 'studied N DATE' for each lesson studied and\n"
    "'missed N' for each whose days have all passed unstudied, then 'streak DAYS'\n"
    "and 'due N studied M' (the lessons whose day has come, and those of them studied).\n"
    "--mark N marks lesson N studied today (a lesson studied before keeps its date)\n"
    "and saves the settings file; mark while the reader is not running, which\n"
    "saves its own at exit. Today is the reader's: the next day after nightfall when\n"
    "its day begins at nightfall. --today takes another date for today.\n";

struct LogOptions {
  // Set once --today is given; without it `today` holds zeros and must not be used as a date.
  bool hasToday = false;
  GregorianDate today{};
};

// The message is a printf format with exactly one %s for the argument, so callers pass literals,
// never user text.
int Usage(const char* message, const char* arg) {
  std::fprintf(stderr, "dovrel-tool: log: ");
  std::fprintf(stderr, message, arg);
  std::fprintf(stderr, " (try --help)\n");
  return kExitUsage;
}

// Repeated --mark options add up, while the last --today wins. The result is zero on success,
// which the caller relies on to go on.
int ParseOptions(int argc, char** argv, LogOptions* options, std::basic_string<uint16_t>* marks) {
  for (int i = 0; i < argc; ++i) {
    bool mark = !std::strcmp(argv[i], "--mark"), today = !std::strcmp(argv[i], "--today");
    if (!mark && !today) return Usage("unknown option '%s'", argv[i]);
    if (i + 1 >= argc) return Usage("%s needs a value", argv[i]);
    // Steps over the value, so it is not read as an option in the next round.
    const char* value = argv[++i];
    int lesson = 0;
    if (mark && !ParseNumber(value, 1, kCycleLessons, &lesson)) return Usage("'%s' is no lesson 1..245", value);
    if (mark) marks->push_back(static_cast<uint16_t>(lesson));
    if (today && !ParseIsoDate(value, &options->today)) return Usage("'%s' is not a date YYYY-MM-DD", value);
    options->hasToday |= today;
  }
  return kExitDone;
}

void PrintDate(int32_t dayNumber) {
  GregorianDate date = GregorianFromDayNumber(dayNumber);
  std::printf("%04d-%02d-%02d", date.year, date.month, date.day);
}

void PrintYear(const LearnerYear& year) {
  std::printf("year %d\n", year.Year());
  // The year is walked twice so that the studied lessons all come before the missed ones.
  for (uint16_t n = 1; n <= kCycleLessons; ++n) {
    if (!year.IsStudied(n)) continue;
    std::printf("studied %u ", n);
    PrintDate(year.StudiedOn(n));
    std::printf("\n");
  }
  for (uint16_t n = 1; n <= kCycleLessons; ++n)
    if (year.IsMissed(n)) std::printf("missed %u\n", n);
  std::printf("streak %d\ndue %d studied %d\n", year.Streak(), year.DueSoFar(), year.StudiedOfDue());
}

int SaveMarks(SettingsStore& store, StudiedYear& record, const std::basic_string<uint16_t>& marks, int32_t today) {
  // A zero means not studied yet, so an earlier date is kept and marking a lesson twice in one
  // call does no harm. Lessons count from 1 and the array from 0.
  for (uint16_t n : marks)
    if (!record.studiedOn[n - 1]) record.studiedOn[n - 1] = today;
  record.kept = 1;
  // This changes the store only; the file is written by Save below, whose failure becomes the exit
  // status.
  WriteStudiedSetting(store, record);
  std::string reason;
  if (store.Save(&reason) == SettingsSaved::kSaved) return kExitDone;
  std::fprintf(stderr, "dovrel-tool: log: the settings could not be saved to %s: %s\n", store.FileName().c_str(),
               reason.c_str());
  return kExitCannotWrite;
}

}  // namespace

int RunLogCommand(int argc, char** argv) {
  if (argc >= 1 && (!std::strcmp(argv[0], "--help") || !std::strcmp(argv[0], "-h"))) {
    std::fputs(kLogUsage, stdout);
    return FinishStandardOutput("log");
  }
  LogOptions options;
  std::basic_string<uint16_t> marks;
  if (int status = ParseOptions(argc, argv, &options, &marks)) return status;
  SettingsFile* file = DesktopSettingsFile();
  std::string bytes, reason;
  // A first read just to find out whether the file can be read; it stops the command before a save
  // could replace settings that were never loaded.
  if (file->Read(&bytes, &reason) == SettingsRead::kUnreadable) {
    std::fprintf(stderr, "dovrel-tool: log: %s cannot be read: %s\n", file->Name().c_str(), reason.c_str());
    return kExitCannotRead;
  }
  AppState app{};
  SetDefaultAppState(app);
  SettingsStore store(file, kSettingsKey);
  // Must come before LearnerToday, which needs to know whether the day begins at nightfall.
  app.dayStart = DayStartFromSettings(LoadSettings(store));
  int32_t today = options.hasToday ? DayNumberFromGregorian(options.today) : LearnerToday(app);
  StudiedYear record{};
  // The year comes from `today`, so --today also decides which year's record is read and marked.
  ReadStudiedSetting(store, record, HebrewFromDayNumber(today).year);
  // A failed save ends the command here, without printing a year that was not kept.
  if (!marks.empty())
    if (int status = SaveMarks(store, record, marks, today)) return status;
  PrintYear(LearnerYear(record, today));
  return FinishStandardOutput("log");
}

}  // namespace dovrel
