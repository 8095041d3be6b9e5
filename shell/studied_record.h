// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/settings_record.h"
#include "state/learner_state.h"

namespace dovrel {

// The studied lessons of a year as the settings store keeps them: a text
// value "Studied<year>" (Studied5785) of a bit set in 62 hex digits, lesson 1
// the high bit of the first, then ";" and the civil dates of the studied
// lessons in lesson order, YYYYMMDD, a date shared by a run of lessons
// written once with "*" and the run's length:
//   8000...0c;20241003,20241006*2

std::u16string StudiedValueName(int32_t hebrewYear);
std::string EncodeStudied(const StudiedYear& record);
// False, with `record`'s lessons left untouched, for a text that is not such a value.
bool DecodeStudied(std::string_view text, StudiedYear& record);

// The year's record from the store (none stored: empty, not kept); a damaged
// value is named on stderr, read as empty and left in the store as it is
// until a lesson of that year is marked.
void ReadStudiedSetting(const SettingsStore& store, StudiedYear& record, int32_t hebrewYear);
// A record that was read or changed, as the store keeps it; none for another.
std::optional<Settings::Studied> StudiedValue(const StudiedYear& record);
// A record that was read or changed goes back to the store.
void WriteStudiedSetting(SettingsStore& store, const StudiedYear& record);

}  // namespace dovrel
