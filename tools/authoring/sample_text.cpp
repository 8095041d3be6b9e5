// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/sample_text.h"

#include <random>

namespace dovrel {

namespace {

// Builds repeatable test text from one seeded generator: first a vocabulary of made-up words, then
// paragraphs drawn from it until the size is reached. Every random choice draws from the same
// generator, so adding or reordering draws changes the text a seed gives.
constexpr size_t kVocabulary = 400;

std::vector<uint8_t> MakeWord(std::mt19937& rng) {
  std::vector<uint8_t> word;
  size_t letters = 2 + rng() % 6;
  for (size_t i = 0; i < letters; ++i) {
    word.push_back(static_cast<uint8_t>(97 + rng() % 27));
    if (rng() % 4) word.push_back(static_cast<uint8_t>(21 + rng() % 11));
  }
  return word;
}

// Common words come up far more often than rare ones.
size_t PickWord(std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  double x = u(rng);
  // Cubing crowds the picks toward low indexes: x = 0.5 gives 50, so about half the picks come
  // from the first 50 words.
  return static_cast<size_t>(x * x * x * kVocabulary) % kVocabulary;
}

}  // namespace

std::vector<uint8_t> SampleLessonText(uint32_t seed, size_t size) {
  static const uint8_t kStyles[] = {0x90, 0x90, 0x90, 0x91, 0x92, 0x98, 0xB0, 0x07};
  static const uint8_t kPunctuation[] = {',', '.', ':', '-', '(', ')', '"', '\''};
  std::mt19937 rng(seed);
  std::vector<std::vector<uint8_t>> vocabulary(kVocabulary);
  for (auto& w : vocabulary) w = MakeWord(rng);
  std::vector<uint8_t> text = {0xDC, 0x00};
  while (text.size() < size) {
    size_t words = 4 + rng() % 60;
    for (size_t i = 0; i < words; ++i) {
      const auto& w = vocabulary[PickWord(rng)];
      text.insert(text.end(), w.begin(), w.end());
      if (rng() % 7 == 0) text.push_back(kPunctuation[rng() % 8]);
      text.push_back(' ');
    }
    // The last blank becomes the closing 0, and the next two bytes open a new record.
    text.back() = 0;
    text.push_back(kStyles[rng() % 8]);
    text.push_back(static_cast<uint8_t>(rng() % 4 ? 0 : rng() % 256));
  }
  // The loop overshoots, so this cuts the text, perhaps inside a word; the last byte then becomes
  // 0.
  text.resize(size);
  if (size) text.back() = 0;
  return text;
}

}  // namespace dovrel
