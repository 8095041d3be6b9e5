// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "search/search_dialog.h"
#include "shell/commands.h"
#include "tests/shell/shell_fixture.h"
#include "textcode/utf8.h"

namespace dovrel {

namespace {

// The hits `dovrel-tool search` prints for a word, as (lesson, anchor, length).
std::vector<std::vector<int>> ToolHits(const std::string& word, uint16_t lesson = 0) {
  std::string command = std::string(DOVREL_BUILD_DIR "/dovrel-tool search '") + word + "'";
  if (lesson) command += " --lesson " + std::to_string(lesson);
  std::vector<std::vector<int>> hits;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return hits;
  int n = 0, anchor = 0, length = 0;
  while (std::fscanf(out, "%d %d %d", &n, &anchor, &length) == 3) hits.push_back({n, anchor, length});
  pclose(out);
  return hits;
}

std::vector<std::vector<int>> Rows(const CycleHits& results) {
  std::vector<std::vector<int>> rows;
  for (const SearchHit& h : results.hits) rows.push_back({h.lesson, h.anchor, h.length});
  return rows;
}

int LessonsIn(const std::vector<std::vector<int>>& hits) {
  int lessons = 0;
  for (size_t i = 0; i < hits.size(); ++i) lessons += i == 0 || hits[i][0] != hits[i - 1][0];
  return lessons;
}

// A field as a QLineEdit keeps it: the text, set or typed at the end.
class ResultsDialog final : public SearchDialogHost {
 public:
  void SetFieldFont(const FontDescription&, int) override {}
  void SetFieldText(std::u16string_view t) override {
    text = t;
    ++textsSet;
  }
  std::u16string FieldText() override { return text; }
  void TypeAtCaret(char16_t unit) override { text.push_back(unit); }
  void EraseBeforeCaret() override {
    if (!text.empty()) text.pop_back();
  }
  void SelectAllText() override {}
  void ShowResults(const CycleHits& r) override { shown.push_back(r.hits.size()); }
  void SayNotFound() override {}
  void End() override { ++ends; }

  std::u16string text;
  int textsSet = 0;
  std::vector<size_t> shown;
  int ends = 0;
};

class SearchResults : public ShellTest {
 protected:
  // Runs `act` inside the search dialog opened on `lesson`.
  void InDialog(uint16_t lesson, const std::function<void(SearchDialog&)>& act) {
    Close();
    OpenOn(lesson);
    Host().runSearchDialog = [&](SearchDialog& model) {
      OpenSearchDialog(model, dialog_);
      act(model);
    };
    Command(kCommandSearch);
  }
  void Type(SearchDialog& model, const std::u16string& word) {
    dialog_.text = word;
    SearchFieldChanged(model, dialog_);
  }
  ResultsDialog dialog_;
};

// Every hit the companion lists, in its order, for plain words, points typed
// or not, wildcards, and one lesson alone; the count of lessons with them.
TEST_F(SearchResults, TheListHoldsEveryHitTheCompanionFinds) {
  struct Case {
    std::u16string typed;
    bool thisLessonOnly;
  } cases[] = {
      {u"\u05E9\u05E4\u05D4", false},                  // שפה
      {u"\u05E9\u05C1\u05B8\u05E4\u05B8\u05D4", false},  // pointed: the same hits
      {u"\u05D8\u05D5\u05D1*", false},                 // טוב*
      {u"\u05D4?\u05D1", false},                       // ה?ב
      {u"\u05E9\u05E4\u05D4", true},
      {u"\u05E7\u05E7\u05E7\u05E7", false},            // nowhere
  };
  for (const Case& c : cases) {
    std::string word = Utf16ToUtf8(c.typed);
    SCOPED_TRACE(word);
    InDialog(64, [&](SearchDialog& model) {
      if (c.thisLessonOnly) SetThisLessonOnly(model, dialog_, true);
      Type(model, c.typed);
      std::vector<std::vector<int>> tool = ToolHits(word, c.thisLessonOnly ? 64 : 0);
      EXPECT_EQ(Rows(model.results), tool);
      EXPECT_EQ(model.results.lessons, LessonsIn(tool));
      EXPECT_EQ(dialog_.shown.back(), tool.size()) << "the list shows them";
    });
  }
}

TEST_F(SearchResults, DirectionMarksAreDroppedNotSearchedFor) {
  InDialog(64, [&](SearchDialog& model) {
    Type(model, u"\u05E9\u05E4\u05D4");
    std::vector<std::vector<int>> plain = Rows(model.results);
    ASSERT_FALSE(plain.empty());
    int set = dialog_.textsSet;
    Type(model, u"\u200F\u05E9\u202B\u05E4\u05D4\u200E\u2069");
    EXPECT_EQ(dialog_.text, u"\u05E9\u05E4\u05D4") << "gone from the field";
    EXPECT_EQ(dialog_.textsSet, set + 1);
    EXPECT_EQ(Rows(model.results), plain);
  });
}

// A row opens its hit over the main window and closes the dialog; Search
// Again then goes on to the next row's hit.
TEST_F(SearchResults, ARowOpensItsHitAndSearchAgainGoesOnFromIt) {
  std::vector<SearchHit> hits;
  for (int row : {2, 7, 40}) {
    SCOPED_TRACE(row);
    dialog_.ends = 0;
    InDialog(64, [&](SearchDialog& model) {
      Type(model, u"\u05E9\u05E4\u05D4");
      hits = model.results.hits;
      HitContext context = SearchResultRow(model, row);
      EXPECT_FALSE(context.title.empty());
      EXPECT_FALSE(context.hit.empty());
      OpenSearchResult(model, dialog_, row);
    });
    ASSERT_GT(hits.size(), 41u);
    EXPECT_EQ(dialog_.ends, 1);
    EXPECT_EQ(app_.currentLesson, hits[row].lesson);
    EXPECT_EQ(View().highlightEnd, hits[row].anchor + 1);
    EXPECT_EQ(View().highlightStart, hits[row].anchor - hits[row].length + 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(app_.searchString), "euz");
    Command(kCommandSearchAgain);
    EXPECT_EQ(app_.currentLesson, hits[row + 1].lesson);
    EXPECT_EQ(View().highlightEnd, hits[row + 1].anchor + 1);
  }
}

}  // namespace

}  // namespace dovrel
