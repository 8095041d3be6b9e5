// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pdf_document_info.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>

namespace dovrel {

namespace {

// Builds the bytes to append to a PDF so that it carries new document information and an outline.
// PdfInfoUpdate first has ReadTrailer walk the cross-reference sections back from the last
// startxref into one table of object offsets, then uses that table to reach the catalog, the page
// list and the old information dictionary. Update numbers new objects on from the old /Size and
// notes where each will stand once appended, so its starting offset must match the file's length
// exactly. The readers give nothing when they meet a form they do not follow; for the trailer,
// catalog or page list that makes the whole result empty.
bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number at `at` after blanks; `at` moves past it.
std::optional<long> NumberAt(std::string_view text, size_t* at) {
  size_t i = *at;
  while (i < text.size() && IsSpace(text[i])) ++i;
  size_t start = i;
  long value = 0;
  // Ten digits at most, the width of an offset in a cross-reference entry.
  for (; i < text.size() && IsDigit(text[i]) && i - start < 10; ++i) value = value * 10 + (text[i] - '0');
  // Without a digit `at` stays before the blanks, so the caller can try something else from the
  // same place.
  if (i == start) return std::nullopt;
  *at = i;
  return value;
}

// The object number of the reference "N G R" that follows `key` in `dict`.
std::optional<long> ReferenceAfter(std::string_view dict, std::string_view key) {
  size_t at = dict.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  at += key.size();
  // For "/Root 12 0 R" the two reads give 12 and 0 and leave `at` just before the R.
  std::optional<long> number = NumberAt(dict, &at);
  std::optional<long> generation = NumberAt(dict, &at);
  while (at < dict.size() && IsSpace(dict[at])) ++at;
  if (!number || !generation || at >= dict.size() || dict[at] != 'R') return std::nullopt;
  return number;
}

// The dictionary from the "<<" at `start` to its own ">>", nested ones
// and strings skipped.
std::optional<std::string_view> DictionaryAt(std::string_view text, size_t start) {
  // compare throws when `start` lies past the end; both callers pass a place within the text or at
  // its end.
  if (text.compare(start, 2, "<<") != 0) return std::nullopt;
  int depth = 0, parens = 0;
  for (size_t i = start; i + 1 < text.size(); ++i) {
    char c = text[i];
    // Inside a string only parentheses and backslashes count, so the ">>" in (a >> b) closes
    // nothing. A backslash takes the next character with it, which keeps an escaped parenthesis
    // out of the count.
    if (parens) {
      if (c == '\\') ++i;
      else if (c == '(') ++parens;
      else if (c == ')') --parens;
    } else if (c == '(') {
      ++parens;
    } else if (c == '<' && text[i + 1] == '<') {
      ++depth;
      ++i;
    } else if (c == '>' && text[i + 1] == '>') {
      // Stepping over the second '>' makes ">>>>" two closings; otherwise its middle pair would
      // count as a third.
      ++i;
      if (--depth == 0) return text.substr(start, i + 1 - start);
    }
  }
  return std::nullopt;
}

// Where each object's newest definition stands, from the cross-reference
// sections (classic tables), newest first along their /Prev chain.
using Offsets = std::map<long, size_t>;

// One section at `at`: its entries where no newer section had them; the
// section's trailer dictionary.
std::optional<std::string_view> ReadSection(std::string_view pdf, size_t at, Offsets* offsets) {
  if (pdf.compare(at, 4, "xref") != 0) return std::nullopt;
  at += 4;
  constexpr size_t kEntry = 20;
  for (;;) {
    size_t before = at;
    std::optional<long> first = NumberAt(pdf, &at);
    // A subsection opens with its first object number and its count: "3 2" is followed by the
    // entries of objects 3 and 4. The word "trailer" gives no number and so ends the loop.
    std::optional<long> count = first ? NumberAt(pdf, &at) : std::nullopt;
    if (!first) {
      at = before;
      break;
    }
    if (!count) return std::nullopt;
    while (at < pdf.size() && IsSpace(pdf[at]) && pdf[at] != '\n') ++at;
    // Only one line end is passed, since the entries' fixed positions are counted from here.
    if (at < pdf.size() && pdf[at] == '\n') ++at;
    // Dividing the room left, rather than multiplying the count, cannot overflow. It also
    // guarantees that each entry read below, with its byte 17, lies within the file.
    if (*count < 0 || pdf.size() < at || static_cast<size_t>(*count) > (pdf.size() - at) / kEntry) return std::nullopt;
    for (long i = 0; i < *count; ++i, at += kEntry) {
      size_t field = at;
      std::optional<long> offset = NumberAt(pdf, &field);
      if (!offset) return std::nullopt;
      // Byte 17 comes after the ten-digit offset, a blank, the five-digit generation and another
      // blank; 'n' marks an object in use. Sections are read newest first and emplace leaves an
      // existing entry alone, so the newest offset stays.
      if (pdf[at + 17] == 'n') offsets->emplace(*first + i, static_cast<size_t>(*offset));
    }
  }
  while (at < pdf.size() && IsSpace(pdf[at])) ++at;
  if (pdf.compare(at, 7, "trailer") != 0) return std::nullopt;
  size_t open = pdf.find("<<", at);
  return open == std::string_view::npos ? std::nullopt : DictionaryAt(pdf, open);
}

// The dictionary of object `number` where its newest definition stands.
std::optional<std::string_view> ObjectDictionary(std::string_view pdf, const Offsets& offsets, long number) {
  auto found = offsets.find(number);
  if (found == offsets.end() || found->second >= pdf.size()) return std::nullopt;
  size_t at = found->second;
  // The number must match and the generation must be 0; an offset pointing elsewhere gives nothing
  // instead of some other object's dictionary.
  std::string header = std::to_string(number) + " 0 obj";
  if (pdf.compare(at, header.size(), header) != 0) return std::nullopt;
  at += header.size();
  while (at < pdf.size() && IsSpace(pdf[at])) ++at;
  return DictionaryAt(pdf, at);
}

// The raw string value (literal or hex) of `key` in `dict`, or nothing.
std::string_view StringValue(std::string_view dict, std::string_view key) {
  size_t at = dict.find(key);
  if (at == std::string_view::npos) return {};
  at += key.size();
  while (at < dict.size() && IsSpace(dict[at])) ++at;
  if (at >= dict.size()) return {};
  // Both forms are returned with their delimiters, ready to be copied into a new dictionary
  // unchanged.
  if (dict[at] == '<') {
    size_t end = dict.find('>', at);
    return end == std::string_view::npos ? std::string_view() : dict.substr(at, end + 1 - at);
  }
  if (dict[at] != '(') return {};
  // For (a (b) c) the count goes 1, 2, 1, 0, and the string ends at the last parenthesis.
  int parens = 0;
  for (size_t i = at; i < dict.size(); ++i) {
    if (dict[i] == '\\') ++i;
    else if (dict[i] == '(') ++parens;
    else if (dict[i] == ')' && --parens == 0) return dict.substr(at, i + 1 - at);
  }
  return {};
}

// The page objects of a flat page tree, in order.
std::optional<std::vector<long>> PageObjects(std::string_view pages) {
  size_t kids = pages.find("/Kids");
  if (kids == std::string_view::npos) return std::nullopt;
  size_t at = pages.find('[', kids);
  size_t end = pages.find(']', kids);
  if (at == std::string_view::npos || end == std::string_view::npos || end < at) return std::nullopt;
  std::string_view list = pages.substr(at + 1, end - at - 1);
  std::vector<long> objects;
  for (size_t i = 0;;) {
    std::optional<long> number = NumberAt(list, &i);
    // No further number ends the list: "4 0 R 7 0 R" gives 4 and 7. A number that is not part of a
    // full reference refuses the whole list below.
    if (!number) break;
    std::optional<long> generation = NumberAt(list, &i);
    while (i < list.size() && IsSpace(list[i])) ++i;
    if (!generation || i >= list.size() || list[i] != 'R') return std::nullopt;
    ++i;
    objects.push_back(*number);
  }
  return objects;
}

// Whether object `number` is a page, not a branch of a deeper tree.
bool IsPage(std::string_view pdf, const Offsets& offsets, long number) {
  std::optional<std::string_view> dict = ObjectDictionary(pdf, offsets, number);
  if (!dict) return false;
  size_t type = dict->find("/Type");
  if (type == std::string_view::npos) return false;
  size_t at = type + 5;
  while (at < dict->size() && IsSpace((*dict)[at])) ++at;
  std::string_view name = dict->substr(at, 6);
  // The sixth character tells /Page from /Pages. It may be absent when the name ends the
  // dictionary text, hence the size test.
  return name.substr(0, 5) == "/Page" && (name.size() < 6 || !std::isalnum(static_cast<unsigned char>(name[5])));
}

// A text string: UTF-16BE with its byte order mark, in hex.
std::string TextString(std::u16string_view text) {
  // Hex needs no escaping whatever the text holds: "A(" becomes <FEFF00410028>. Units outside the
  // basic plane are written as their two surrogates.
  std::string out = "<FEFF";
  char hex[5];
  for (char16_t unit : text) {
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(unit));
    out += hex;
  }
  return out + ">";
}

// Generation 0, the same that Write gives its objects and ObjectDictionary requires.
std::string Reference(long number) { return std::to_string(number) + " 0 R"; }

// The file's newest trailer, where its newest cross-reference section
// starts, and where every object stands.
struct Trailer {
  // From the newest /Size, one above the highest object number, and so the first number free for a
  // new object.
  long size;
  long root;
  std::optional<long> info;
  // Goes into the added trailer as /Prev, which links the new section to the old ones.
  long crossReference;
  Offsets offsets;
};

// Bounds the /Prev chain, so that one leading back into itself ends; a chain longer than this
// gives no trailer.
constexpr int kMostSections = 64;

std::optional<Trailer> ReadTrailer(std::string_view pdf) {
  // Each update appends its own startxref, so the last one belongs to the newest section.
  size_t start = pdf.rfind("startxref");
  if (start == std::string_view::npos) return std::nullopt;
  size_t at = start + 9;
  std::optional<long> newest = NumberAt(pdf, &at);
  if (!newest) return std::nullopt;
  Trailer trailer{0, 0, std::nullopt, *newest, {}};
  std::optional<long> section = newest;
  for (int read = 0; section && read < kMostSections; ++read) {
    if (*section < 0 || static_cast<size_t>(*section) >= pdf.size()) return std::nullopt;
    std::optional<std::string_view> dict = ReadSection(pdf, static_cast<size_t>(*section), &trailer.offsets);
    if (!dict) return std::nullopt;
    // Size, root and info come from the newest trailer alone; older sections add only offsets.
    if (read == 0) {
      size_t sizeAt = dict->find("/Size");
      std::optional<long> size;
      if (sizeAt != std::string_view::npos) {
        sizeAt += 5;
        size = NumberAt(*dict, &sizeAt);
      }
      std::optional<long> root = ReferenceAfter(*dict, "/Root");
      if (!size || !root) return std::nullopt;
      trailer.size = *size;
      trailer.root = *root;
      trailer.info = ReferenceAfter(*dict, "/Info");
    }
    size_t prev = dict->find("/Prev");
    if (prev == std::string_view::npos) return trailer;
    prev += 5;
    // A /Prev without a number empties `section`, which ends the loop with no trailer.
    section = NumberAt(*dict, &prev);
  }
  return std::nullopt;
}

// New objects in order, numbered on from the first, with their offsets.
class Update {
 public:
  // `base` is where this text will begin in the finished file.
  Update(size_t base, long firstNew) : base_(base), next_(firstNew) {}
  long Reserve() { return next_++; }
  void Write(long number, const std::string& body) {
    // The offset is noted before the text grows: with base 1000 and 50 bytes written so far, this
    // object stands at 1050.
    entries_.push_back({number, base_ + text_.size()});
    text_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  }
  // The cross-reference section, one subsection per object, and the trailer.
  std::string Finish(const Trailer& old, long info) {
    size_t crossReference = base_ + text_.size();
    std::string out = text_ + "xref\n";
    // Objects are not written in number order, as the outline's root follows its items; sorting
    // puts the subsections in ascending order.
    std::sort(entries_.begin(), entries_.end());
    char entry[32];
    for (const auto& [number, offset] : entries_) {
      // Exactly 20 bytes with the blank before the newline, the entry size that ReadSection steps
      // by.
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
      out += std::to_string(number) + " 1\n" + entry;
    }
    // next_ is one past the last number reserved, so Finish has to come after every Reserve.
    out += "trailer\n<< /Size " + std::to_string(next_) + " /Root " + Reference(old.root) + " /Info " +
           Reference(info) + " /Prev " + std::to_string(old.crossReference) + " >>\nstartxref\n" +
           std::to_string(crossReference) + "\n%%EOF\n";
    return out;
  }

 private:
  size_t base_;
  long next_;
  std::string text_;
  std::vector<std::pair<long, size_t>> entries_;
};

std::string InfoDictionary(std::string_view old, const PdfDocumentInfo& info) {
  std::string dict = "<<\n/Title " + TextString(info.title) + "\n/Author " + TextString(info.author) +
                     "\n/Creator " + TextString(info.creator);
  // Copied as raw text, and left out where the old dictionary has none. Its other entries are not
  // carried over.
  for (std::string_view key : {"/Producer", "/CreationDate"})
    if (std::string_view value = StringValue(old, key); !value.empty()) {
      dict += '\n';
      dict.append(key).append(" ").append(value);
    }
  return dict + "\n>>";
}

// The outline's root and one item a lesson, each opening its page whole.
long WriteOutline(Update& update, const std::vector<PdfOutlineEntry>& entries, const std::vector<long>& pages) {
  long root = update.Reserve();
  // All numbers are reserved before an item is written, so items can name neighbours still to
  // come: with root 20 and three entries the items are 21 to 23, and 22 points to 21 and 23.
  // `entries` must not be empty, or /First would name an object that does not exist.
  long first = root + 1;
  long count = static_cast<long>(entries.size());
  for (long i = 0; i < count; ++i) update.Reserve();
  for (long i = 0; i < count; ++i) {
    std::string item = "<< /Title " + TextString(entries[i].title) + " /Parent " + Reference(root);
    if (i > 0) item += " /Prev " + Reference(first + i - 1);
    if (i + 1 < count) item += " /Next " + Reference(first + i + 1);
    // Pages count from 1 and the list from 0; PdfInfoUpdate has already checked the range.
    item += " /Dest [" + Reference(pages[entries[i].page - 1]) + " /Fit] >>";
    update.Write(first + i, item);
  }
  update.Write(root, "<< /Type /Outlines /First " + Reference(first) + " /Last " + Reference(first + count - 1) +
                         " /Count " + std::to_string(count) + " >>");
  return root;
}

}  // namespace

std::string PdfInfoUpdate(std::string_view pdf, const PdfDocumentInfo& info) {
  std::optional<Trailer> trailer = ReadTrailer(pdf);
  if (!trailer) return {};
  const Offsets& offsets = trailer->offsets;
  std::optional<std::string_view> catalog = ObjectDictionary(pdf, offsets, trailer->root);
  std::optional<long> pagesObject = catalog ? ReferenceAfter(*catalog, "/Pages") : std::nullopt;
  std::optional<std::string_view> pages = pagesObject ? ObjectDictionary(pdf, offsets, *pagesObject) : std::nullopt;
  std::optional<std::vector<long>> pageObjects = pages ? PageObjects(*pages) : std::nullopt;
  // A page list implies a catalog, so `catalog` needs no test of its own here. A file that already
  // has an outline is refused too.
  if (!pageObjects || catalog->find("/Outlines") != std::string_view::npos) return {};
  for (const PdfOutlineEntry& entry : info.outline) {
    if (entry.page < 1 || entry.page > static_cast<int>(pageObjects->size())) return {};
    if (!IsPage(pdf, offsets, (*pageObjects)[entry.page - 1])) return {};
  }
  std::optional<std::string_view> oldInfo =
      trailer->info ? ObjectDictionary(pdf, offsets, *trailer->info) : std::nullopt;

  bool endsInNewline = !pdf.empty() && pdf.back() == '\n';
  // A file without a final newline gets one first, and the offsets allow for it: after 999 such
  // bytes the first object stands at 1000.
  Update update(pdf.size() + (endsInNewline ? 0 : 1), trailer->size);
  // Reusing the old number makes the new dictionary the object's newest definition.
  long infoObject = trailer->info ? *trailer->info : update.Reserve();
  update.Write(infoObject, InfoDictionary(oldInfo.value_or(std::string_view()), info));
  if (!info.outline.empty()) {
    long outline = WriteOutline(update, info.outline, *pageObjects);
    // The catalog keeps its number and entries: its closing ">>", which DictionaryAt guarantees,
    // is cut off, the outline's entries are added and it is closed again.
    std::string newCatalog(catalog->substr(0, catalog->size() - 2));
    newCatalog += "/Outlines " + Reference(outline) + "\n/PageMode /UseOutlines\n>>";
    update.Write(trailer->root, newCatalog);
  }
  std::string out = endsInNewline ? "" : "\n";
  return out.append(update.Finish(*trailer, infoObject));
}

}  // namespace dovrel
