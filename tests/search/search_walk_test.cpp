// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "search/find_in_text.h"
#include "search/search_again.h"
#include "search/search_field.h"
#include "state/app_state.h"
#include "store/packed_text.h"
#include "tests/support/test_surface.h"
#include "textcode/display_text.h"
#include "view/article_view.h"
#include "view/layout.h"

namespace dovrel {

namespace {

struct Hit {
  int lesson, anchor, length;
  bool operator==(const Hit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Hit& h) {
  return out << h.lesson << " " << h.anchor << " " << h.length;
}

// What the companion lists.
std::vector<Hit> HitsInLesson(uint16_t lesson, const uint8_t* pattern) {
  int error = 0;
  std::vector<uint8_t> text = LoadPackedText(lesson, &error);
  std::vector<Hit> hits;
  if (!text.empty()) ForEachHitInLessonText(text.data(), pattern, 0, [&](uint16_t anchor, int length) {
    hits.push_back({lesson, anchor, length});
  });
  return hits;
}

// The main window as the search sees it: the search paints the view.
class QuietOutlet final : public SearchOutlet {
 public:
  void ShowHit() override {}
  void SayNotFound() override {}
};

class SearchWalk : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = SetResourceTable(BuiltInResources()); }
  void TearDown() override {
    Close();
    SetResourceTable(previous_);
  }

  // The lesson at its first row in a view of the given width, as after
  // opening it.
  void Open(uint16_t lesson, int width, int height) {
    Close();
    SetDefaultAppState(app_);
    surface_ = CreateTestSurface();
    app_.font.size = 14;
    app_.font.fontBase = kFontBaseUnicode;
    PixelRect rect{0, 0, width, height};
    app_.articleView = CreateArticleView(surface_, &rect, app_.font, 100);
    ASSERT_NE(app_.articleView, nullptr);
    ASSERT_EQ(LoadViewText(app_.articleView.get(), LessonText(LoadPackedText(lesson, nullptr))), LayoutResult::kDone);
    app_.currentLesson = lesson;
  }

  void Close() {
    app_.articleView.reset();
    DestroyTestSurface(surface_);
    surface_ = nullptr;
  }

  // One Search Again; the hit it shows.
  Hit Again() {
    QuietOutlet outlet;
    if (!SearchAgain(app_, outlet)) return {};
    const ArticleView& view = *app_.articleView;
    return {app_.currentLesson, view.highlightEnd - 1, view.highlightEnd - view.highlightStart};
  }

  AppState app_{};
  Surface* surface_ = nullptr;
  const ResourceTable* previous_ = nullptr;
};

// Search Again from a lesson's first row steps through every hit the
// companion lists for it, in its order, then leaves the lesson: hits at a
// wrapped left-to-right line's first byte, and first-word columns after
// a hit at a paragraph's first byte, included.
TEST_F(SearchWalk, StepsThroughEveryHitOfALesson) {
  const char16_t* const words[] = {u"\u05D4?", u"\u05D4", u"\u05E9\u05DC", u"\u05D0*"};
  const uint16_t lessons[] = {106, 160, 1};
  const int widths[] = {120, 250, 480};
  for (const char16_t* word : words) {
    uint8_t pattern[kSearchFieldLimit + 1];
    StoreSearchField(word, kFontBaseUnicode, pattern);
    for (uint16_t lesson : lessons) {
      std::vector<Hit> expected = HitsInLesson(lesson, pattern);
      ASSERT_FALSE(expected.empty());
      for (int width : widths) {
        SCOPED_TRACE(testing::Message() << "lesson " << lesson << ", width " << width << ", word " << pattern);
        Open(lesson, width, 300);
        std::memcpy(app_.searchString, pattern, sizeof pattern);
        size_t same = 0;
        Hit seen{};
        while (same < expected.size() && (seen = Again()) == expected[same]) ++same;
        EXPECT_EQ(same, expected.size()) << "F3 " << same + 1 << " showed " << seen << ", the companion lists "
                                         << expected[same];
        if (same == expected.size()) {
          EXPECT_NE(Again().lesson, lesson);
        }
      }
    }
  }
}

}  // namespace

}  // namespace dovrel
