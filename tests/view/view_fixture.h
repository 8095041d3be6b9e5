// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_surface.h"
#include "textcode/display_text.h"
#include "view/article_view.h"
#include "view/layout.h"

namespace dovrel {

// Lesson texts for the tests. Lower-case ASCII letters are Hebrew letters in
// the internal code (97 is alef), so "abc" is three letters 8 pixels wide on
// the test surface; right-to-left texts are given in stored order.
struct Record {
  uint8_t style;
  uint8_t second;
  std::string text;
};

inline std::vector<uint8_t> LessonBytes(const std::vector<Record>& records) {
  std::vector<uint8_t> bytes;
  for (const Record& r : records) {
    bytes.push_back(r.style);
    bytes.push_back(r.second);
    bytes.insert(bytes.end(), r.text.begin(), r.text.end());
    bytes.push_back(0);
  }
  bytes.insert(bytes.end(), 5, 0);
  return bytes;
}

// A copy the view can own.
inline LessonText OwnedText(const std::vector<uint8_t>& bytes) { return LessonText(bytes); }

inline LessonText OwnedText(const std::vector<Record>& records) { return OwnedText(LessonBytes(records)); }

// Offset of the text of record `index`.
inline uint16_t TextOffsetOf(const std::vector<Record>& records, size_t index) {
  size_t offset = 0;
  for (size_t i = 0; i < index; ++i) offset += records[i].text.size() + 3;
  return static_cast<uint16_t>(offset + 2);
}

class ViewTest : public ::testing::Test {
 protected:
  void TearDown() override { DropView(); }

  // Ends the view and its surface, for tests that make one per case.
  void DropView() {
    owned_.reset();
    DestroyTestSurface(surface);
    view = nullptr;
    surface = nullptr;
  }

  // A view at (left, top) of width x height on a fresh test surface, in place
  // of the one before; fonts of `size` pixels for the plain keys, of the
  // fixture's font base.
  void MakeView(int width, int height, int size = 10, TestSurfaceMetrics metrics = TestSurfaceMetrics(),
                int left = 0, int top = 0) {
    DropView();
    surface = CreateTestSurface(metrics);
    FontDescription font{};
    font.size = size;
    font.fontBase = fontBase;
    PixelRect rect{left, top, left + width, top + height};
    owned_ = CreateArticleView(surface, &rect, font, 100);
    view = owned_.get();
    ASSERT_NE(view, nullptr);
  }

  LayoutResult Load(const std::vector<Record>& records) {
    records_ = records;
    return LoadViewText(view, OwnedText(records));
  }

  uint16_t Offset(size_t record) const { return TextOffsetOf(records_, record); }

  const std::vector<ViewLine>& Lines() const { return view->lines; }

  const std::vector<TestDrawRecord>& Drawn() const { return TestSurfaceRecords(surface); }

  std::vector<TestDrawRecord> Drawn(TestDrawKind kind) const {
    std::vector<TestDrawRecord> out;
    for (const TestDrawRecord& r : Drawn())
      if (r.kind == kind) out.push_back(r);
    return out;
  }

  int fontBase = kFontBaseUnicode;
  Surface* surface = nullptr;
  ArticleView* view = nullptr;  // owned_, for the functions that take a pointer
  std::vector<Record> records_;

 private:
  ArticleViewOwner owned_;
};

constexpr Colour kBlackColour = MakeColour(0, 0, 0);
constexpr Colour kNavyColour = MakeColour(0, 0, 128);
constexpr Colour kBlueColour = MakeColour(0, 0, 255);
constexpr Colour kRedColour = MakeColour(255, 0, 0);
constexpr Colour kWhiteColour = MakeColour(255, 255, 255);
constexpr Colour kYellowColour = MakeColour(255, 255, 0);

}  // namespace dovrel
