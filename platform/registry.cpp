#include "platform/registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include <QChar>

#include "platform/registry_format.h"

struct RegistryKey {
  std::u16string path;
  bool writable;
};

namespace {

struct FileStamp {
  bool exists = false;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  bool operator==(const FileStamp& o) const {
    return exists == o.exists && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};

// The file's contents as last read or written; read again whenever a key is
// opened and the file has changed since, so that edits made by hand between
// runs are seen.
struct Store {
  bool loaded = false;
  FileStamp stamp;
  std::string path;
  RegistryData data;
};

Store& store() {
  static Store s;
  return s;
}

std::string g_pathText;

std::string ConfigFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config) return std::string(config) + "/dovrel";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/dovrel";
}

std::string FilePath() { return ConfigFolder() + "/registry.reg"; }

FileStamp StampOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return FileStamp{};
  return FileStamp{true, st.st_ino, st.st_size, st.st_mtim};
}

std::u16string Folded(const std::u16string& name);

bool SameName(const std::u16string& a, const std::u16string& b) {
  return a.size() == b.size() && Folded(a) == Folded(b);
}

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

// A key for looking a name up: two names with the same key are one name to
// SameName.
std::u16string Folded(const std::u16string& name) {
  std::u16string key = name;
  for (char16_t& unit : key) unit = static_cast<char16_t>(QChar::toCaseFolded(static_cast<char32_t>(unit)));
  return key;
}

// Sections of the same key, however spelt, become one; a later value wins.
// Looked up by folded name, so that a file of many entries loads in one pass.
RegistryData Merged(RegistryData raw) {
  RegistryData out;
  std::unordered_map<std::u16string, size_t> keyAt;
  std::vector<std::unordered_map<std::u16string, size_t>> valueAt;
  for (RegistryKeyData& k : raw.keys) {
    auto [key, newKey] = keyAt.try_emplace(Folded(k.path), out.keys.size());
    if (newKey) {
      out.keys.push_back(RegistryKeyData{k.path, {}});
      valueAt.emplace_back();
    }
    RegistryKeyData& into = out.keys[key->second];
    std::unordered_map<std::u16string, size_t>& names = valueAt[key->second];
    for (RegistryValue& v : k.values) {
      auto [value, newValue] = names.try_emplace(Folded(v.name), into.values.size());
      if (newValue) into.values.push_back(std::move(v));
      else into.values[value->second] = std::move(v);
    }
  }
  return out;
}

void SetAside(const std::string& path, int line, const std::string& reason) {
  static bool reported = false;
  std::string bad = path + ".bad";
  bool moved = std::rename(path.c_str(), bad.c_str()) == 0;
  if (reported) return;
  reported = true;
  std::string where = line > 0 ? "line " + std::to_string(line) + ": " : std::string();
  std::fprintf(stderr, "dovrel: settings file %s is damaged (%s%s); %s, defaults are used\n", path.c_str(),
               where.c_str(), reason.c_str(), moved ? ("kept as " + bad).c_str() : "it could not be set aside");
}

// The program's own file is a few kilobytes; anything far larger is not one.
constexpr size_t kLargestFile = 1 << 20;

// The file's bytes; false with a reason when it is there but cannot be taken
// as a settings file. Opened without blocking, so that a pipe put in its place
// cannot stop the start.
bool ReadSettingsFile(const std::string& path, bool* exists, std::string* text, std::string* reason) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  *exists = fd >= 0 || errno != ENOENT;
  if (fd < 0) {
    if (*exists) *reason = std::string("cannot be read: ") + std::strerror(errno);
    return !*exists;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) *reason = "not a regular file";
  char buffer[16384];
  while (reason->empty()) {
    if (text->size() > kLargestFile) {
      *reason = "too large";
      break;
    }
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) *reason = std::string("cannot be read: ") + std::strerror(errno);
    if (n <= 0) break;
    text->append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return reason->empty();
}

void Load(Store& s) {
  s.data = RegistryData{};
  std::string text, reason;
  RegistryData raw;
  bool exists = false;
  int line = 0;
  if (!ReadSettingsFile(s.path, &exists, &text, &reason)) SetAside(s.path, 0, reason);
  else if (exists && !ParseRegistryText(text, &raw, &line, &reason)) SetAside(s.path, line, reason);
  else s.data = Merged(std::move(raw));
  s.stamp = StampOf(s.path);
  s.loaded = true;
}

void Refresh() {
  Store& s = store();
  std::string path = FilePath();
  if (!s.loaded || path != s.path || !(StampOf(path) == s.stamp)) {
    s.path = path;
    Load(s);
  }
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Temporary file beside the store, flushed to disk, then renamed over it: a
// crash or a full disk leaves the old file or the new one, never a torn one.
bool WriteFileAtomically(const std::string& path, const std::string& text) {
  std::string folder = ConfigFolder();
  std::string parent = folder.substr(0, folder.rfind('/'));
  mkdir(parent.c_str(), 0700);
  mkdir(folder.c_str(), 0700);
  std::string temporary = path + ".tmp";
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, text) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool KeyExists(RegistryData& data, const std::u16string& path) {
  if (FindKey(data, path)) return true;
  std::u16string prefix = path + u"\\";
  for (const RegistryKeyData& k : data.keys)
    if (k.path.size() > prefix.size() && SameName(k.path.substr(0, prefix.size()), prefix)) return true;
  return false;
}

int Open(const char16_t* path, bool writable, RegistryKey** key) {
  *key = nullptr;
  if (!path) return kRegistryMissing;
  Refresh();
  std::u16string p(path);
  if (!writable && !KeyExists(store().data, p)) return kRegistryMissing;
  if (writable && !FindKey(store().data, p)) store().data.keys.push_back(RegistryKeyData{p, {}});
  *key = new (std::nothrow) RegistryKey{p, writable};
  return *key ? kRegistryOk : kRegistryMissing;
}

}  // namespace

int OpenRegistryKeyToRead(const char16_t* path, RegistryKey** key) { return Open(path, false, key); }

int CreateRegistryKey(const char16_t* path, RegistryKey** key) { return Open(path, true, key); }

void CloseRegistryKey(RegistryKey* key) { delete key; }

int QueryRegistryValue(RegistryKey* key, const char16_t* name, uint32_t* type, void* data, uint32_t* size) {
  if (!key) return kRegistryMissing;
  RegistryKeyData* k = FindKey(store().data, key->path);
  RegistryValue* v = k ? FindValue(*k, name ? std::u16string(name) : std::u16string()) : nullptr;
  if (!v) return kRegistryMissing;
  if (type) *type = v->type;
  uint32_t needed = static_cast<uint32_t>(v->data.size());
  if (!size) return data ? kRegistryTooSmall : kRegistryOk;
  uint32_t room = *size;
  *size = needed;
  if (!data) return kRegistryOk;
  if (room < needed) return kRegistryTooSmall;
  if (needed) std::memcpy(data, v->data.data(), needed);
  return kRegistryOk;
}

int SetRegistryValue(RegistryKey* key, const char16_t* name, uint32_t type, const void* data, uint32_t size) {
  if (!key || !key->writable || (size && !data)) return kRegistryMissing;
  Store& s = store();
  RegistryKeyData* k = FindKey(s.data, key->path);
  if (!k) {
    s.data.keys.push_back(RegistryKeyData{key->path, {}});
    k = &s.data.keys.back();
  }
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  RegistryValue value{name ? std::u16string(name) : std::u16string(), type, std::vector<uint8_t>(bytes, bytes + size)};
  if (RegistryValue* old = FindValue(*k, value.name)) *old = value;
  else k->values.push_back(value);
  if (!WriteFileAtomically(s.path, FormatRegistryText(s.data))) return kRegistryWriteFailed;
  s.stamp = StampOf(s.path);
  return kRegistryOk;
}

const char* RegistryFilePath() {
  g_pathText = FilePath();
  return g_pathText.c_str();
}
