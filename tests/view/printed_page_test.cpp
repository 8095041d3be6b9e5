// SPDX-License-Identifier: GPL-3.0-or-later
// Printed pages: whole lines a page, each page with its text and number, on
// to the end of the lesson.
#include "view/printed_page.h"
#include "view_fixture.h"

namespace dovrel {

namespace {

class PrintedPage : public ViewTest {
 protected:
  // The rows each page starts at, painting every page; the texts of each.
  std::vector<int> Starts(std::vector<std::vector<std::u16string>>* texts) {
    std::vector<int> starts;
    for (int start = 0, page = 1; start < view->rowCount && page < 100; ++page) {
      starts.push_back(start);
      ClearTestSurfaceRecords(surface);
      const std::optional<int> next = PaintPrintedPage(view, start, page);
      if (!next) {
        ADD_FAILURE() << "page " << page << " was not painted";
        break;
      }
      start = *next;
      EXPECT_GT(start, starts.back());
      texts->emplace_back();
      for (const TestDrawRecord& r : Drawn(kDrawText)) texts->back().push_back(r.units);
    }
    return starts;
  }
};

TEST_F(PrintedPage, WholeLinesAPageEachWithItsNumber) {
  // Lines of 10 pixels; a page of 35 holds three, a gap row counting as one.
  MakeView(100, 35);
  ASSERT_EQ(Load({{0x01, 0, "ab"}, {0x81, 0, "cd"}, {0x01, 0, "ef"}, {0x01, 0, "gh"}, {0x01, 0, "ij"},
                  {0x01, 0, "kl"}, {0x01, 0, "mn"}}),
            LayoutResult::kDone);
  std::vector<std::vector<std::u16string>> texts;
  EXPECT_EQ(Starts(&texts), (std::vector<int>{0, 3, 6}));
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], (std::vector<std::u16string>{u"ab", u"cd", u"1"}));
  EXPECT_EQ(texts[1], (std::vector<std::u16string>{u"ef", u"gh", u"ij", u"2"}));
  EXPECT_EQ(texts[2], (std::vector<std::u16string>{u"kl", u"mn", u"3"})) << "the last page is not pulled back";
  EXPECT_EQ(Drawn(kDrawText).back().rect.top, 35) << "the number in the band below the view";
}

TEST_F(PrintedPage, ALineTallerThanThePageStillMovesOn) {
  MakeView(100, 5);
  ASSERT_EQ(Load({{0x01, 0, "ab"}, {0x01, 0, "cd"}}), LayoutResult::kDone);
  std::vector<std::vector<std::u16string>> texts;
  EXPECT_EQ(Starts(&texts).size(), 2u);
}

TEST_F(PrintedPage, NoTextIsAnError) {
  MakeView(100, 35);
  EXPECT_EQ(PaintPrintedPage(view, 0, 1), std::nullopt);
}

}  // namespace

}  // namespace dovrel
