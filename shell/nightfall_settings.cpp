#include "shell/nightfall_settings.h"

#include <algorithm>

#include "calendar/nightfall.h"
#include "shell/settings_access.h"
#include "state/app_state.h"

namespace {

int32_t ReadWithin(const char16_t* name, int32_t fallback, int32_t lowest, int32_t highest) {
  return std::clamp(ReadNumberSetting(kSettingsKey, name, fallback), lowest, highest);
}

void Write(const char16_t* name, int32_t value) { WriteNumberSetting(name, static_cast<uint32_t>(value)); }

}  // namespace

void ReadNightfallSettings(DayStart& start) {
  int32_t stored = ReadNumberSetting(kSettingsKey, u"Nightfall", kComfortNotStored);
  start.nightfall = stored == kComfortNotStored ? stored : stored != 0;
  start.usePlace = ReadNumberSetting(kSettingsKey, u"NightfallPlace", 0) != 0;
  start.latitude = ReadWithin(u"NightfallLatitude", 0, -kLatitudeLimit, kLatitudeLimit);
  start.longitude = ReadWithin(u"NightfallLongitude", 0, -kLongitudeLimit, kLongitudeLimit);
  start.timeZone = ReadWithin(u"NightfallTimeZone", 0, kEarliestTimeZone, kLatestTimeZone);
  start.hour = ReadWithin(u"NightfallHour", kDefaultNightfallHour, kEarliestNightfallHour, kLatestNightfallHour);
}

void WriteNightfallSettings(const DayStart& start) {
  if (start.nightfall == kComfortNotStored) return;
  Write(u"Nightfall", start.nightfall);
  Write(u"NightfallPlace", start.usePlace);
  Write(u"NightfallLatitude", start.latitude);
  Write(u"NightfallLongitude", start.longitude);
  Write(u"NightfallTimeZone", start.timeZone);
  Write(u"NightfallHour", start.hour);
}
