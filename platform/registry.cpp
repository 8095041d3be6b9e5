// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/registry_format.h"
#include "platform/settings_file.h"

// Serves typed settings from one store in memory. LoadedStore fills it from the settings file at
// the first access; after that keys and values are found by folded name and changed in memory,
// until CommitRegistry formats the whole store and replaces the file. A key handle holds only a
// path and its access, and the key is looked up again at each query or set, so handles outlive a
// reload of the store. Where saving could lose what the file holds, loading bars it and notes a
// reason, which CommitRegistry then returns.
struct RegistryKey {
  std::u16string path;
  bool writable;
};

namespace {

struct Store {
  bool loaded = false;
  // Cleared when the file is there but could not be read, or not whole with
  // no copy of it kept: it is left as it stands rather than overwritten.
  bool writable = true;
  // Set wherever `writable` is cleared, and handed out by CommitRegistry as its reason.
  std::string unwritable;
  RegistryData data;
};

Store g_store;
// Not owned: it is only pointed to, so it must outlive its use here.
SettingsFile* g_file = nullptr;

// Names are compared the way the handheld's registry compares them: ignoring
// the case of Latin, Greek and Cyrillic letters.
char16_t Fold(char16_t u) {
  // These capitals stand 0x20 below their small letters; 0xD7 among them is the multiplication
  // sign.
  if ((u >= u'A' && u <= u'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return u + 0x20;
  // Here capital and small letter stand side by side; the units left out have no partner next to
  // them.
  if (u >= 0x100 && u <= 0x17F && u != 0x130 && u != 0x131 && u != 0x138 && u != 0x149 && u != 0x178 && u != 0x17F) {
    // Mostly the capital is even, so 0x100 becomes 0x101. In the two odd ranges it is the other
    // way round: 0x139 becomes 0x13A, and an even unit is already small.
    bool oddPairs = (u >= 0x139 && u <= 0x148) || u >= 0x179;
    return oddPairs ? (u % 2 ? u + 1 : u) : (u | 1);
  }
  if ((u >= 0x391 && u <= 0x3AB && u != 0x3A2) || (u >= 0x410 && u <= 0x42F)) return u + 0x20;
  if (u >= 0x400 && u <= 0x40F) return u + 0x50;
  return u;
}

std::u16string Folded(const std::u16string& name) {
  std::u16string key = name;
  for (char16_t& unit : key) unit = Fold(unit);
  return key;
}

bool SameName(const std::u16string& a, const std::u16string& b) {
  // Folding turns one unit into one unit, so names of different lengths cannot match and need no
  // folding.
  return a.size() == b.size() && Folded(a) == Folded(b);
}

// The pointer leads into data.keys and holds only until a key is added.
RegistryKeyData* FindKey(RegistryData& data, const std::u16string& path) {
  for (RegistryKeyData& k : data.keys)
    if (SameName(k.path, path)) return &k;
  return nullptr;
}

RegistryValue* FindValue(RegistryKeyData& key, const std::u16string& name) {
  for (RegistryValue& v : key.values)
    if (SameName(v.name, name)) return &v;
  return nullptr;
}

// Sections of the same key, however spelt, become one; a later value wins.
// Looked up by folded name, so that a file of many entries loads in one pass.
RegistryData Merged(RegistryData raw) {
  RegistryData out;
  std::unordered_map<std::u16string, size_t> keyAt;
  std::vector<std::unordered_map<std::u16string, size_t>> valueAt;
  for (RegistryKeyData& k : raw.keys) {
    // The index offered is the one a new key would get; for a known key try_emplace ignores it and
    // returns the entry already there.
    auto [key, newKey] = keyAt.try_emplace(Folded(k.path), out.keys.size());
    if (newKey) {
      out.keys.push_back(RegistryKeyData{k.path, {}});
      // Grows together with out.keys, so one index serves both.
      valueAt.emplace_back();
    }
    RegistryKeyData& into = out.keys[key->second];
    std::unordered_map<std::u16string, size_t>& names = valueAt[key->second];
    for (RegistryValue& v : k.values) {
      auto [value, newValue] = names.try_emplace(Folded(v.name), into.values.size());
      // A repeated value takes the earlier one's place with its own spelling, type and data, while
      // the key keeps its first spelling.
      if (newValue) into.values.push_back(std::move(v));
      else into.values[value->second] = std::move(v);
    }
  }
  return out;
}

// The limit as the messages name it.
std::string Limit() { return std::to_string(kSettingsFileLimit >> 20) + " MiB"; }

// No save replaces the file for the rest of the run; `why` is told when one is tried.
void LeaveAsItIs(Store& s, const std::string& why) {
  s.writable = false;
  s.unwritable = why + ", so it is left as it is";
}

// A copy of the file as it was, before anything of it is dropped; without
// one nothing of it may go, and the file is left as it is.
std::string KeptCopy(Store& s, SettingsFile& file) {
  // Returns the closing words of the caller's message, and bars saving when the copy fails.
  std::string keptAs, reason;
  if (file.KeepCopy(&keptAs, &reason) == kSettingsFileOk) return "the file as it was is kept as " + keptAs;
  LeaveAsItIs(s, "it could not be read whole at start and no copy of it could be kept (" + reason + ")");
  return "no copy of it could be kept (" + reason + "), so it is left as it is";
}

void ReportSkipped(Store& s, SettingsFile& file, const std::vector<SkippedLine>& skipped) {
  constexpr size_t kShown = 10;
  const std::string name = file.Name();
  for (size_t i = 0; i < skipped.size() && i < kShown; ++i)
    std::fprintf(stderr, "dovrel: settings file %s, line %d skipped: %s\n", name.c_str(), skipped[i].line,
                 skipped[i].reason.c_str());
  if (skipped.size() > kShown)
    std::fprintf(stderr, "dovrel: settings file %s, %zu more lines skipped\n", name.c_str(), skipped.size() - kShown);
  // The copy is made while this message is put together, so removing the message would remove the
  // copy too.
  std::fprintf(stderr, "dovrel: every other value is kept; %s\n", KeptCopy(s, file).c_str());
}

void ReportDamaged(Store& s, SettingsFile& file, const std::string& reason) {
  std::fprintf(stderr, "dovrel: settings file %s is damaged (%s); defaults are used, %s\n", file.Name().c_str(),
               reason.c_str(), KeptCopy(s, file).c_str());
}

void Load(Store& s) {
  s = Store{};
  // Set before the file is read, so a failed read is not repeated at each access.
  s.loaded = true;
  if (!g_file) {
    s.writable = false;
    s.unwritable = "there is no settings file";
    return;
  }
  std::string bytes, reason;
  int read = g_file->Read(&bytes, &reason);
  const std::string name = g_file->Name();
  if (read == kSettingsFileUnreadable) {
    LeaveAsItIs(s, "it could not be read at start (" + reason + ")");
    std::fprintf(stderr, "dovrel: settings file %s cannot be read (%s); it is left as it is and defaults are used\n",
                 name.c_str(), reason.c_str());
    return;
  }
  if (read == kSettingsFileTooLarge) {
    LeaveAsItIs(s, "it was too large to read at start (" + reason + ", over the " + Limit() + " limit)");
    std::fprintf(stderr,
                 "dovrel: settings file %s is too large to read (%s, over the %s a settings file may hold; the "
                 "reader's own takes a few kilobytes); it is left as it is and defaults are used\n",
                 name.c_str(), reason.c_str(), Limit().c_str());
    return;
  }
  // Any other result leaves an empty store that may still be saved.
  if (read != kSettingsFileOk) return;
  RegistryData raw;
  std::vector<SkippedLine> skipped;
  // Parsing goes into `raw`, so a damaged file leaves the store empty rather than half filled.
  if (!ParseRegistryText(bytes, &raw, &skipped, &reason)) return ReportDamaged(s, *g_file, reason);
  if (!skipped.empty()) ReportSkipped(s, *g_file, skipped);
  s.data = Merged(std::move(raw));
}

Store& LoadedStore() {
  if (!g_store.loaded) Load(g_store);
  return g_store;
}

bool KeyExists(RegistryData& data, const std::u16string& path) {
  if (FindKey(data, path)) return true;
  // A key also exists as the parent of a stored one: Software\A can be opened when only
  // Software\A\B is there. The backslash keeps Soft from matching Software.
  std::u16string prefix = path + u"\\";
  for (const RegistryKeyData& k : data.keys)
    if (k.path.size() > prefix.size() && SameName(k.path.substr(0, prefix.size()), prefix)) return true;
  return false;
}

int Open(const char16_t* path, bool writable, RegistryKey** key) {
  *key = nullptr;
  if (!path) return kRegistryMissing;
  RegistryData& data = LoadedStore().data;
  std::u16string p(path);
  if (!writable && !KeyExists(data, p)) return kRegistryMissing;
  // The key is stored at once, still empty, so a read can open it before it has a value.
  if (writable && !FindKey(data, p)) data.keys.push_back(RegistryKeyData{p, {}});
  *key = new (std::nothrow) RegistryKey{p, writable};
  return *key ? kRegistryOk : kRegistryMissing;
}

}  // namespace

SettingsFile* SetSettingsFile(SettingsFile* file) {
  SettingsFile* before = g_file;
  g_file = file;
  // Drops the old file's values, uncommitted changes included; the next access reads the new file.
  CloseRegistry();
  return before;
}

SettingsFile* CurrentSettingsFile() { return g_file; }

int OpenRegistryKeyToRead(const char16_t* path, RegistryKey** key) { return Open(path, false, key); }

int CreateRegistryKey(const char16_t* path, RegistryKey** key) { return Open(path, true, key); }

void CloseRegistryKey(RegistryKey* key) { delete key; }

int QueryRegistryValue(RegistryKey* key, const char16_t* name, uint32_t* type, void* data, uint32_t* size) {
  if (!key) return kRegistryMissing;
  RegistryKeyData* k = FindKey(LoadedStore().data, key->path);
  // A null name means the value with the empty name, as in SetRegistryValue.
  RegistryValue* v = k ? FindValue(*k, name ? std::u16string(name) : std::u16string()) : nullptr;
  if (!v) return kRegistryMissing;
  if (type) *type = v->type;
  uint32_t needed = static_cast<uint32_t>(v->data.size());
  if (!size) return data ? kRegistryTooSmall : kRegistryOk;
  // The room is saved before *size is overwritten, so a caller with too small a buffer learns what
  // it needs: room 2 for a 4-byte value gives kRegistryTooSmall and leaves 4 in *size.
  uint32_t room = *size;
  *size = needed;
  if (!data) return kRegistryOk;
  if (room < needed) return kRegistryTooSmall;
  // An empty vector's data() may be null, which memcpy must not be given even for no bytes.
  if (needed) std::memcpy(data, v->data.data(), needed);
  return kRegistryOk;
}

int SetRegistryValue(RegistryKey* key, const char16_t* name, uint32_t type, const void* data, uint32_t size) {
  // Null data is accepted with size 0, which stores an empty value.
  if (!key || !key->writable || (size && !data)) return kRegistryMissing;
  RegistryData& store = LoadedStore().data;
  RegistryKeyData* k = FindKey(store, key->path);
  // CloseRegistry may have dropped the key since the handle was opened; it is then made again.
  if (!k) {
    store.keys.push_back(RegistryKeyData{key->path, {}});
    k = &store.keys.back();
  }
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  RegistryValue value{name ? std::u16string(name) : std::u16string(), type, std::vector<uint8_t>(bytes, bytes + size)};
  if (RegistryValue* old = FindValue(*k, value.name)) *old = std::move(value);
  else k->values.push_back(std::move(value));
  return kRegistryOk;
}

int CommitRegistry(std::string* reason) {
  Store& s = LoadedStore();
  if (!s.writable) return *reason = s.unwritable, kRegistryWriteFailed;
  const std::string text = FormatRegistryText(s.data);
  // Never a file that the next start would refuse to read.
  if (text.size() > kSettingsFileLimit) {
    *reason = "the settings would take " + std::to_string(text.size()) + " bytes, over the " + Limit() +
              " a settings file may hold to be read at start; the file is left as it was";
    return kRegistryWriteFailed;
  }
  // g_file is not null here: a store loaded without a file is not writable and has returned above.
  if (g_file->Replace(text, reason) != kSettingsFileOk) return kRegistryWriteFailed;
  return kRegistryOk;
}

void CloseRegistry() { g_store = Store{}; }

std::string RegistryFileName() { return g_file ? g_file->Name() : std::string("(no settings file)"); }
