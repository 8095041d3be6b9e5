// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_store.h"

#include <cstdio>

#include "platform/registry_names.h"
#include "platform/settings_file.h"

namespace dovrel {

namespace {

// Keeps the settings file's keys and values in memory and serves typed reads and writes from them.
// Each value read or set goes through Loaded, which on first use reads and parses the file and
// notes whether a save may replace it. Setters change memory alone; Save formats all of it and
// hands the text to the file in one piece. When reading fails or loses lines, the helpers below
// tell stderr and either keep a copy of the file or bar saving for as long as those contents are
// held.
std::u16string TextOf(const std::vector<uint8_t>& bytes) {
  std::u16string text;
  // Stops before a lone last byte: 41 00 42 gives "A" alone.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char16_t unit = static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    if (!unit) break;
    text.push_back(unit);
  }
  return text;
}

std::optional<uint32_t> NumberOf(const RegistryValue* value) {
  // A missing value gives none, which callers can tell from a stored 0.
  if (!value) return std::nullopt;
  const std::vector<uint8_t>& b = value->data;
  // Low byte first: 10 27 00 00 is 0x2710, or 10000. The cast keeps a top byte of 128 or more from
  // being shifted into the sign of an int. A number value shorter than four bytes falls through
  // and is read as text.
  if (value->type == kRegistryNumber && b.size() >= 4)
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
  uint32_t number = 0;
  // "42" goes 0, 4, 42. Empty text leaves 0, and the unsigned arithmetic wraps instead of failing
  // on a long number.
  for (char16_t c : TextOf(b)) number = number * 10 + (c - 48u);
  return number;
}

}  // namespace

// Nothing is read yet. The key is copied, but the file is held by pointer and not owned, so it
// must outlive the store.
SettingsStore::SettingsStore(SettingsFile* file, std::u16string_view key) : file_(file), key_(key) {}

// The result points into contents_, so it must not be held across a Put or a Reload; the callers
// here copy what they need at once.
const RegistryValue* SettingsStore::Find(std::u16string_view key, std::u16string_view name) const {
  const RegistryKeyData* k = FindKey(Loaded().data, key);
  return k ? FindValue(*k, name) : nullptr;
}

std::optional<uint32_t> SettingsStore::Number(std::u16string_view name) const { return NumberOf(Find(key_, name)); }

std::optional<uint32_t> SettingsStore::NumberIn(std::u16string_view key, std::u16string_view name) const {
  return NumberOf(Find(key, name));
}

std::optional<std::u16string> SettingsStore::Text(std::u16string_view name) const {
  const RegistryValue* value = Find(key_, name);
  if (!value) return std::nullopt;
  return TextOf(value->data);
}

std::optional<std::vector<uint8_t>> SettingsStore::Bytes(std::u16string_view name) const {
  const RegistryValue* value = Find(key_, name);
  if (!value) return std::nullopt;
  return value->data;
}

void SettingsStore::Put(std::u16string_view name, uint32_t type, std::vector<uint8_t> bytes) {
  // Loading before the change matters: Save writes all that is in memory, so the file's other
  // values must be there first.
  RegistryData& data = Loaded().data;
  RegistryKeyData* key = FindKey(data, key_);
  if (!key) key = &data.keys.emplace_back(RegistryKeyData{key_, {}});
  RegistryValue value{std::u16string(name), type, std::move(bytes)};
  // Replaces the whole value, its type and the spelling of its name included, but keeps its place
  // in the key.
  if (RegistryValue* old = FindValue(*key, name)) *old = std::move(value);
  else key->values.push_back(std::move(value));
}

void SettingsStore::SetNumber(std::u16string_view name, uint32_t number) {
  // The reverse of NumberOf: 10000 is stored as 10 27 00 00.
  Put(name, kRegistryNumber,
      {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number >> 16),
       static_cast<uint8_t>(number >> 24)});
}

void SettingsStore::SetText(std::u16string_view name, std::u16string_view text) {
  std::vector<uint8_t> bytes;
  // "A" becomes 41 00, and the closing 0 makes it 41 00 00 00.
  for (char16_t unit : text) bytes.insert(bytes.end(), {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)});
  bytes.insert(bytes.end(), {0, 0});
  Put(name, kRegistryText, std::move(bytes));
}

void SettingsStore::SetBytes(std::u16string_view name, const std::vector<uint8_t>& bytes) {
  Put(name, kRegistryBytes, bytes);
}

// Drops values set but not saved, and the bar on saving with them, since both live in contents_.
void SettingsStore::Reload() { contents_.reset(); }

std::string SettingsStore::FileName() const { return file_ ? file_->Name() : std::string("(no settings file)"); }

namespace {

// The limit as the messages name it.
std::string Limit() { return std::to_string(kSettingsFileLimit >> 20) + " MiB"; }

}  // namespace

SettingsSaved SettingsStore::Save(std::string* reason) {
  Contents& c = Loaded();
  // This also covers a store without a file, which Loaded marks unwritable, so file_ is not null
  // further down.
  if (!c.writable) return *reason = c.unwritable, SettingsSaved::kNotSaved;
  const std::string text = FormatRegistryText(c.data);
  // Never a file that the next start would refuse to read.
  if (text.size() > kSettingsFileLimit) {
    *reason = "the settings would take " + std::to_string(text.size()) + " bytes, over the " + Limit() +
              " a settings file may hold to be read at start; the file is left as it was";
    return SettingsSaved::kNotSaved;
  }
  if (!file_->Replace(text, reason)) return SettingsSaved::kNotSaved;
  return SettingsSaved::kSaved;
}

namespace {

// Carries the verdict from the helpers to Loaded, which copies it into Contents. It starts
// writable, so a missing file can be created by the first save.
struct Reading {
  bool writable = true;
  std::string unwritable;
};

// No save replaces the file for the rest of the run; `why` is told when one is tried.
void LeaveAsItIs(Reading& r, const std::string& why) {
  r.writable = false;
  r.unwritable = why + ", so it is left as it is";
}

// A copy of the file as it was, before anything of it is dropped; without
// one nothing of it may go, and the file is left as it is.
std::string KeptCopy(Reading& r, SettingsFile& file) {
  std::string keptAs, reason;
  // The returned words end the caller's message on stderr, while LeaveAsItIs sets the reason a
  // later Save gives.
  if (file.KeepCopy(&keptAs, &reason)) return "the file as it was is kept as " + keptAs;
  LeaveAsItIs(r, "it could not be read whole at start and no copy of it could be kept (" + reason + ")");
  return "no copy of it could be kept (" + reason + "), so it is left as it is";
}

void ReportSkipped(Reading& r, SettingsFile& file, const std::vector<SkippedLine>& skipped) {
  constexpr size_t kShown = 10;
  const std::string name = file.Name();
  for (size_t i = 0; i < skipped.size() && i < kShown; ++i)
    std::fprintf(stderr, "dovrel: settings file %s, line %d skipped: %s\n", name.c_str(), skipped[i].line,
                 skipped[i].reason.c_str());
  // With 13 skipped lines, ten are told one by one and this adds "3 more".
  if (skipped.size() > kShown)
    std::fprintf(stderr, "dovrel: settings file %s, %zu more lines skipped\n", name.c_str(), skipped.size() - kShown);
  // The KeptCopy call among the arguments does real work: it makes the copy or bars saving, so it
  // must stay even if the message changes.
  std::fprintf(stderr, "dovrel: every other value is kept; %s\n", KeptCopy(r, file).c_str());
}

void ReportDamaged(Reading& r, SettingsFile& file, const std::string& reason) {
  std::fprintf(stderr, "dovrel: settings file %s is damaged (%s); defaults are used, %s\n", file.Name().c_str(),
               reason.c_str(), KeptCopy(r, file).c_str());
}

// The file's values, or none with what it said of itself told on stderr.
RegistryData Read(SettingsFile& file, Reading& r) {
  std::string bytes, reason;
  const SettingsRead read = file.Read(&bytes, &reason);
  const std::string name = file.Name();
  if (read == SettingsRead::kUnreadable) {
    LeaveAsItIs(r, "it could not be read at start (" + reason + ")");
    std::fprintf(stderr, "dovrel: settings file %s cannot be read (%s); it is left as it is and defaults are used\n",
                 name.c_str(), reason.c_str());
    return {};
  }
  if (read == SettingsRead::kTooLarge) {
    LeaveAsItIs(r, "it was too large to read at start (" + reason + ", over the " + Limit() + " limit)");
    std::fprintf(stderr,
                 "dovrel: settings file %s is too large to read (%s, over the %s a settings file may hold; the "
                 "reader's own takes a few kilobytes); it is left as it is and defaults are used\n",
                 name.c_str(), reason.c_str(), Limit().c_str());
    return {};
  }
  // What is left here is a missing file: no values, no message, and saving stays allowed.
  if (read != SettingsRead::kOk) return {};
  RegistryData raw;
  std::vector<SkippedLine> skipped;
  if (!ParseRegistryText(bytes, &raw, &skipped, &reason)) {
    ReportDamaged(r, file, reason);
    return {};
  }
  // The copy is made while the file still holds the skipped lines; they are not in the data, so
  // the next save would drop them.
  if (!skipped.empty()) ReportSkipped(r, file, skipped);
  return Merged(std::move(raw));
}

}  // namespace

// Const because reading calls come here too; contents_ is mutable for that. The result is stored
// even when reading failed, so the file is read and its messages are told once until a Reload. The
// reference is good until then.
SettingsStore::Contents& SettingsStore::Loaded() const {
  if (contents_) return *contents_;
  Reading r;
  RegistryData data;
  if (file_) data = Read(*file_, r);
  else r = Reading{false, "there is no settings file"};
  return contents_.emplace(Contents{r.writable, r.unwritable, std::move(data)});
}

}  // namespace dovrel
