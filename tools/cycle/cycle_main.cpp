// SPDX-License-Identifier: GPL-3.0-or-later
// dovrel-cycle: writes the sample cycle's sources, resources/lessons/NNN.txt
// and resources/index.txt, from the paragraph bank in tools/cycle/bank.txt.
// Each lesson draws its own run of paragraphs and formats them its own way,
// so that the whole format is used and no two bodies are alike.
//
// usage: dovrel-cycle BANK LESSON_DIR INDEX_FILE
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/authoring/index_compiler.h"
#include "tools/authoring/lesson_compiler.h"
#include "tools/authoring/lesson_days.h"
#include "tools/authoring/paragraph_words.h"

using namespace dovrel;

namespace {

// Builds a whole set of lessons and their index from a small bank, by arithmetic on the lesson
// number n and the segment number j, so the same bank gives the same files. ReadBank fills the
// bank, Lesson picks and formats paragraphs into Records, and these go through source text and the
// compiler before being written out in printed form. The size limits count compiled bytes, so each
// trial addition is compiled whole to be measured. Index takes its titles from LessonTitle as
// Lesson does, so an entry and its lesson's heading agree.
constexpr int kLessons = 245;
// A hard limit: a segment that would pass it is dropped and ends the lesson.
constexpr size_t kLargest = 8649;   // the top of the supplied range
// Below this a lesson keeps taking segments even when the next one passes its target.
constexpr size_t kSmallest = 1600;  // kept clear of 1.5 KB
constexpr int kLargestLesson = 200;

struct Paragraph {
  std::string title;
  std::string text;
  std::vector<int> months;  // the only months it heads a lesson in; empty: any
};

// Both lists must be non-empty, since later code takes indexes modulo their sizes; ReadBank
// refuses a bank where they are not.
struct Bank {
  std::vector<Paragraph> paragraphs;
  std::vector<std::string> sayings;
};

// One source line: the style byte, the byte after it, whose meaning depends on the style, and the
// text, empty for a separator.
struct Record {
  uint8_t style;
  uint8_t second;
  std::string text;
};

// The prefix decides what a line is: "@ " lists months, "* " opens a paragraph with its title, "-
// " is a saying. Lines with another prefix are passed over silently.
bool ReadBank(const char* path, Bank* bank) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  bool wantText = false;
  std::vector<int> months;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Tested before the prefixes, so a paragraph's text may itself begin with "- " or "* ". Blank
    // and '#' lines are still skipped between title and text.
    if (wantText) {
      bank->paragraphs.back().text = line;
      wantText = false;
    } else if (line.rfind("@ ", 0) == 0) {
      std::istringstream list(line.substr(2));
      for (int m; list >> m;) months.push_back(m);
    } else if (line.rfind("* ", 0) == 0) {
      bank->paragraphs.push_back({line.substr(2), "", months});
      // A month list holds for the next title only; without this every later paragraph would
      // inherit it.
      months.clear();
      wantText = true;
    } else if (line.rfind("- ", 0) == 0) {
      bank->sayings.push_back(line.substr(2));
    }
  }
  return bank->paragraphs.size() >= 40 && !bank->sayings.empty();
}

std::string SourceOf(const std::vector<Record>& records) {
  std::string source;
  for (const Record& r : records) {
    source += StyleWords(r.style) + " " + SecondWords(r.second, IsSeparatorStyle(r.style));
    if (!r.text.empty()) source += " " + r.text;
    source += "\n";
  }
  return source;
}

// Ends the program when the generated source does not compile, so callers need no error path. The
// line and column reported are those of the generated source, not of the bank.
std::vector<uint8_t> Compiled(const std::vector<Record>& records) {
  std::vector<uint8_t> text;
  SourceError error;
  if (!CompileLessonSource(SourceOf(records), &text, &error)) {
    std::fprintf(stderr, "dovrel-cycle: generated line %zu:%zu: %s\n", error.line, error.column, error.message.c_str());
    std::exit(1);
  }
  return text;
}

size_t CompiledSize(const std::vector<Record>& records) { return Compiled(records).size(); }

// The source as `dovrel-tool lesson` prints it, so that the two compare.
std::string PrintedSource(const std::vector<Record>& records) {
  std::vector<uint8_t> text = Compiled(records);
  std::string source, reason;
  if (!PrintLessonText(text.data(), text.size(), &source, &reason)) {
    std::fprintf(stderr, "dovrel-cycle: %s\n", reason.c_str());
    std::exit(1);
  }
  return source;
}

// Sentences of a paragraph, each with its closing sign.
std::vector<std::string> Sentences(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // Stopping one short keeps text[i + 1] in range. A sign at the very end is left to the final
  // push, so the result has at least one element: "Ab. Cd" gives "Ab." and "Cd".
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    bool end = (text[i] == '.' || text[i] == '?' || text[i] == ';') && text[i + 1] == ' ';
    if (!end) continue;
    out.push_back(text.substr(start, i + 1 - start));
    start = i + 2;
  }
  out.push_back(text.substr(start));
  return out;
}

// The paragraph that opens lesson n and gives it its title: the lessons
// walk the bank, passing over a season's paragraph outside its season.
size_t LeadParagraph(const Bank& bank, int n) {
  size_t count = bank.paragraphs.size();
  size_t lead = static_cast<size_t>(n) * 11 % count;
  int month = LessonDayRanges(n).front().month;
  // Ends only if some paragraph has no months or names this one, so the bank needs a paragraph fit
  // for each month in which a lesson begins.
  for (;;) {
    const std::vector<int>& months = bank.paragraphs[lead].months;
    if (months.empty() || std::find(months.begin(), months.end(), month) != months.end()) return lead;
    lead = (lead + 1) % count;
  }
}

std::string LessonTitle(const Bank& bank, int n) {
  return "שִׁעוּר " + HebrewNumeral(n) + ": " + bank.paragraphs[LeadParagraph(bank, n)].title;
}

// A short mark hangs in a column of the level's width (one, one and a half
// or two letters); the paragraph's sentences follow as continuation records,
// stepping their indent in and out.
std::vector<Record> ColumnSegment(const std::string& text, int n, int j) {
  // The level, 1 to 3, goes into the top two bits of the second byte and the indent into the low
  // six. For n = 2, j = 0 the level is 3, the mark is in brackets, and the sentences get 0xC0,
  // 0xC8, 0xC0 and so on.
  uint8_t level = static_cast<uint8_t>(1 + (n + j) % 3);
  // A Hebrew letter takes two bytes in UTF-8, so this keeps just the first letter of a longer
  // numeral.
  std::string letter = HebrewNumeral(j + 1).substr(0, 2);
  std::string mark = level == 1 ? "*" : level == 2 ? letter + "." : "(" + letter + ")";
  uint8_t indent = static_cast<uint8_t>(n % 2 * 6);
  std::vector<std::string> parts = Sentences(text);
  std::vector<Record> out;
  for (size_t k = 0; k < parts.size(); ++k) {
    uint8_t shift = static_cast<uint8_t>(k % 2 * 8);
    uint8_t second = static_cast<uint8_t>(level << 6 | (indent + shift));
    std::string part = k == 0 ? mark + " " + parts[k] : " " + parts[k] + " ";
    // Only the last sentence has the top bit of the style set (0xB0); the ones before it carry
    // 0x30, as in SayingsList.
    out.push_back({static_cast<uint8_t>(k + 1 == parts.size() ? 0xB0 : 0x30), second, part});
  }
  return out;
}

// Since j counts double, one lesson meets four of the eight forms: lesson 1 runs through cases 1,
// 3, 5, 7 and lesson 2 through 2, 4, 6, 0.
std::vector<Record> Segment(const std::string& text, int n, int j) {
  switch ((n + 2 * j) % 8) {
    case 0: return {{0xB0, 0, text}};                                             // plain
    case 1: return {{0xB0, static_cast<uint8_t>(4 + (n + j) % 5 * 5), text}};     // indented
    case 2: return ColumnSegment(text, n, j);
    case 3: return {{0xB3, 0, text}};                                             // small, navy
    case 4: return {{0xB8, 0, text}};                                             // bold
    case 5: return {{0xB4, 0, text}};                                             // large
    case 6: return {{0x90, static_cast<uint8_t>(n % 16), text}};                  // flush left
    default: return {{0xD0, 0, text}};                                            // centred
  }
}

// A rule between segments: every placement, with and without a gap, in
// pixel and percent widths, 0 (no rule) among them.
Record Separator(int n, int j) {
  static const uint8_t kStyles[] = {0x07, 0x27, 0x47, 0x87, 0xA7, 0xC7};
  static const uint8_t kWidths[] = {0, 1, 40, 80, 120, 160, 161, 185, 210, 255, 200};
  // The caller asks for a rule only when n + j divides by 3, so the style moves on by one with
  // each rule. In lesson 1, j = 2 gives 0x27 with width 255 and j = 5 gives 0x47 with width 1.
  return {kStyles[(n + j) / 3 % 6], kWidths[(n * 7 + j) % 11], ""};
}

// The count may not exceed the eight marks. The second byte 0x80 is level 2 without indent, the
// column ColumnSegment uses for a letter with a point.
std::vector<Record> SayingsList(const Bank& bank, int n, int count) {
  static const char* const kMarks[] = {"א.", "ב.", "ג.", "ד.", "ה.", "ו.", "ז.", "ח."};
  std::vector<Record> out = {{0xB9, 0, "מִשְׁפָּטִים לַדֶּרֶךְ"}};
  for (int k = 0; k < count; ++k) {
    const std::string& saying = bank.sayings[(n * 3 + k) % bank.sayings.size()];
    out.push_back({static_cast<uint8_t>(k + 1 == count ? 0xB0 : 0x30), 0x80, std::string(kMarks[k]) + " " + saying});
  }
  return out;
}

// Called for multiples of 8 only, so n / 8 takes the styles in turn: lesson 8 gets 0xA3 and lesson
// 32 gets 0x81.
Record LatinNote(int n) {
  static const uint8_t kStyles[] = {0x81, 0xA3, 0xC3, 0x89};
  return {kStyles[n / 8 % 4], 0, "Lesson " + std::to_string(n) + " of 245 | " + LatinDaysText(n)};
}

// Outside the special cases the targets run from 1700 to 6500 in steps of 50; lesson 2 has 106 %
// 97 = 9, hence 2150.
size_t TargetSize(int n) {
  if (n == kLargestLesson) return kLargest;
  if (n % 30 == 0) return 7800;
  return 1700 + static_cast<size_t>(n * 53 % 97) * 50;
}

// Grows the lesson by one segment at a time, measuring each trial together with the closing lines
// before accepting it.
std::vector<Record> Lesson(const Bank& bank, int n) {
  static const int kSteps[] = {1, 5, 7, 11, 13, 17};
  size_t count = bank.paragraphs.size();
  size_t start = LeadParagraph(bank, n);
  // Lessons a whole bank apart begin their search for a lead at the same place, so the stride
  // changes with each pass. With 40 paragraphs, lessons 1 and 41 both begin at 11 but step by 1
  // and by 5.
  size_t step = kSteps[(n - 1) / count % 6];
  size_t target = TargetSize(n);
  std::vector<Record> lesson = {{0xDC, 0, LessonTitle(bank, n)}, {0xD1, 0, HebrewDaysText(n)}};
  if (n % 8 == 0) lesson.push_back(LatinNote(n));
  // The closing lines are held back until the end but counted in each trial, so adding them cannot
  // push the lesson over a limit.
  std::vector<Record> tail;
  if (n % 5 == 2) {
    int before = n == 1 ? kLessons : n - 1, after = n == kLessons ? 1 : n + 1;
    tail.push_back({0xB2, 0, "[רְאֵה גַּם שִׁעוּר " + HebrewNumeral(before) + " וְשִׁעוּר " + HebrewNumeral(after) + "]"});
  }
  if (n % 2 == 1) tail.push_back({0x53, 0, "סוֹף שִׁעוּר " + HebrewNumeral(n) + " מִתּוֹךְ " + std::to_string(kLessons)});
  // The lesson as it would stand with `more` added; it reads the current `lesson` and changes
  // nothing.
  auto with = [&](const std::vector<Record>& more) {
    std::vector<Record> all = lesson;
    all.insert(all.end(), more.begin(), more.end());
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  for (size_t j = 0; j < count; ++j) {
    std::vector<Record> more;
    if (j > 0 && (n + j) % 3 == 0) more.push_back(Separator(n, static_cast<int>(j)));
    std::vector<Record> seg = Segment(bank.paragraphs[(start + j * step) % count].text, n, static_cast<int>(j));
    more.insert(more.end(), seg.begin(), seg.end());
    if (j == 0 && n % 4 == 1) more.push_back({0xDD, 0, bank.sayings[n % bank.sayings.size()]});
    size_t size = CompiledSize(with(more));
    // The first two segments can be refused only by the hard limit. From the third on, passing the
    // target stops the lesson once it has kSmallest bytes without the new segment: with a target
    // of 1700, a lesson at 1550 still takes one that brings it to 1900, but one at 1650 does not.
    if (size > kLargest || (j >= 2 && size > target && CompiledSize(with({})) >= kSmallest)) break;
    lesson.insert(lesson.end(), more.begin(), more.end());
  }
  // Tries the longest list first and shortens it until it fits the target; when even two sayings
  // do not fit, the lesson goes without a list.
  for (int items = n == kLargestLesson ? 8 : 4; items >= 2; --items) {
    std::vector<Record> list = SayingsList(bank, n, items);
    if (CompiledSize(with(list)) > target) continue;
    lesson.insert(lesson.end(), list.begin(), list.end());
    break;
  }
  lesson.insert(lesson.end(), tail.begin(), tail.end());
  return lesson;
}

// The folder must exist already: a file stream creates none, and a failed open makes this return
// false.
bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::string IndexLine(unsigned key, unsigned style, unsigned level, const std::string& text) {
  char head[24];
  std::snprintf(head, sizeof head, "%04X %02X %u ", key, style, level);
  return head + text + "\n";
}

// Months in cycle order, each lesson under the month (and, in some months,
// the week) of its first day. Tishri starts expanded; the others collapsed.
std::string Index(const Bank& bank) {
  std::string out;
  // Keys lie in separate ranges: lessons from 0x4001 to 0x40F5, months just above 0x8000, weeks
  // from 0x8100 upwards.
  unsigned nextBranch = 0x8100;
  for (int month : kCycleMonths) {
    std::vector<int> lessons;
    for (int n = 1; n <= kLessons; ++n)
      if (LessonDayRanges(n).front().month == month) lessons.push_back(n);
    if (lessons.empty()) continue;
    bool expanded = month == 7, weeks = month == 9 || month == 1 || month == 6;
    std::string name = month == 12 ? HebrewMonthName(12) + " וַאֲדָר ב'" : HebrewMonthName(month);
    out += IndexLine(0x8000 + month, expanded ? 0xCC : 0x8C, 1, name);
    int week = -1;
    for (int n : lessons) {
      int firstDay = LessonDayRanges(n).front().firstDay;
      // Days 1 to 7 are week 0, 8 to 14 week 1, 15 to 21 week 2, and everything from 22 on is week
      // 3. A heading is written only when the week changes, so a week in which no lesson begins
      // has none.
      if (weeks && std::min((firstDay - 1) / 7, 3) != week) {
        week = std::min((firstDay - 1) / 7, 3);
        int from = week * 7 + 1, to = week == 3 ? LongestMonthLength(month) : from + 6;
        out += IndexLine(nextBranch++, 0x0A, 2, "יָמִים " + HebrewNumeral(from) + "-" + HebrewNumeral(to));
      }
      out += IndexLine(0x4000 + n, expanded ? 0x81 : 0x01, weeks ? 3 : 2, LessonTitle(bank, n));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: dovrel-cycle BANK LESSON_DIR INDEX_FILE\n");
    return 2;
  }
  Bank bank;
  if (!ReadBank(argv[1], &bank)) {
    std::fprintf(stderr, "dovrel-cycle: %s: cannot read a bank of 40 paragraphs and some sayings\n", argv[1]);
    return 1;
  }
  for (int n = 1; n <= kLessons; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "/%03d.txt", n);
    std::string source = "# Lesson " + std::to_string(n) + "\n" + PrintedSource(Lesson(bank, n));
    if (!WriteText(argv[2] + std::string(name), source)) return 1;
  }
  std::vector<uint8_t> data;
  SourceError error;
  std::string printed = "# The table of contents: KEY STYLE LEVEL TEXT (see resources/README.md).\n", reason;
  // Printing runs only on an index that compiled, so after a compile failure `reason` is still
  // empty and both messages can go into one line.
  if (!CompileIndexSource(Index(bank), &data, &error) || !PrintIndexData(data.data(), data.size(), &printed, &reason)) {
    std::fprintf(stderr, "dovrel-cycle: the index: %s%s\n", error.message.c_str(), reason.c_str());
    return 1;
  }
  return WriteText(argv[3], printed) ? 0 : 1;
}
