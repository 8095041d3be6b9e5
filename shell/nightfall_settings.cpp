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
  const DayStart& first = kFirstDayStart;
  int32_t stored = ReadNumberSetting(kSettingsKey, u"Nightfall", first.nightfall);
  start.nightfall = stored == kComfortNotStored ? stored : stored != 0;
  start.usePlace = ReadNumberSetting(kSettingsKey, u"NightfallPlace", first.usePlace) != 0;
  start.latitude = ReadWithin(u"NightfallLatitude", first.latitude, -kLatitudeLimit, kLatitudeLimit);
  start.longitude = ReadWithin(u"NightfallLongitude", first.longitude, -kLongitudeLimit, kLongitudeLimit);
  start.timeZone = ReadWithin(u"NightfallTimeZone", first.timeZone, kEarliestTimeZone, kLatestTimeZone);
  start.hour = ReadWithin(u"NightfallHour", first.hour, kEarliestNightfallHour, kLatestNightfallHour);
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
