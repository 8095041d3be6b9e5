// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "search/search_dialog.h"
#include "search/search_field.h"
#include "textcode/display_text.h"

namespace dovrel {

namespace {

std::u16string Field(const std::string& stored, int fontBase) {
  return SearchFieldText(reinterpret_cast<const uint8_t*>(stored.c_str()), fontBase);
}

std::string Stored(std::u16string_view field, int fontBase) {
  // One byte more than the limit, for the closing 0 that lets the result be read as a C string.
  uint8_t out[kSearchFieldLimit + 1];
  StoreSearchField(field, fontBase, out);
  return reinterpret_cast<const char*>(out);
}

// Search strings in stored order: letters, a point before its letter, a
// pointed letter (65: shin with its dot), letter-and-point pairs (16, and
// 17, 19 and 89 whose letter is precomposed), digits, brackets, wildcards,
// a blank.
const char* const kStoredStrings[] = {
    "cba", "\026b\026a", "A\020b", "\021a", "\023a", "Yab", "(a) 24", "a*b?c", "x y", "\x1F",
    "abcdefghijklmnopqrstuvwxyz{abcdef",
};

TEST(SearchField, OkOnTheUnchangedFieldKeepsTheSearchStringInEveryFontBase) {
  for (int fontBase : {kFontBaseLatin, kFontBaseOneByte, kFontBaseUnicode})
    for (const char* stored : kStoredStrings) {
      SCOPED_TRACE(testing::Message() << fontBase << " " << stored);
      std::u16string field = Field(stored, fontBase);
      // The longest string in the list has 33 codes, so it fills the field.
      EXPECT_LE(field.size(), 33u);
      EXPECT_EQ(Stored(field, fontBase), stored);
    }
}

TEST(SearchField, ShowsTheSearchStringInReadingOrder) {
  EXPECT_EQ(Field("cba", kFontBaseUnicode), u"\u05D0\u05D1\u05D2");
  EXPECT_EQ(Field("cba", kFontBaseOneByte), u"\u00E0\u00E1\u00E2");
  EXPECT_EQ(Field("cba", kFontBaseLatin), u"abc");
  // The parts swap places, but the digits still read 24 and the brackets still open before the
  // letter.
  EXPECT_EQ(Field("(a) 24", kFontBaseUnicode), u"24 (\u05D0)");
}

TEST(SearchField, TakesWhatADesktopKeyboardTypes) {
  const struct {
    std::u16string typed;
    int fontBase;
    std::string stored;
  } cases[] = {
      {u"\u05E9\u05DC\u05D5\u05DD", kFontBaseUnicode, "nfmz"},       // shalom
      {u"\u05E9\u05DC\u05D5\u05DD", kFontBaseOneByte, "nfmz"},       // Unicode letters at any base
      {u"\u05E9\u05C1\u05B8\u05DC", kFontBaseUnicode, "m\x16z"},     // shin dot dropped, qamats kept
      {u"\uFB2A\u05DC", kFontBaseUnicode, "mA"},                      // a precomposed letter
      {u"\u05D0  \u05D1", kFontBaseUnicode, "b a"},                   // a run of blanks keeps one
      {u"\u05D0\uFB20 \u05D1", kFontBaseUnicode, "b a"},              // low bytes that are blanks too
      {u"\u05D0\u3020\u3020\u05D1", kFontBaseUnicode, "b a"},
      {u"\u05D8\u05F4\u05D5", kFontBaseUnicode, "f\"i"},              // gershayim as the lessons store it
      {u"\u05D0\u05F3\u05BE\u05D2\u05F3", kFontBaseOneByte, "'c-'a"}, // geresh and maqaf
  };
  for (const auto& c : cases) EXPECT_EQ(Stored(c.typed, c.fontBase), c.stored);
}

// A dialog field that holds what it is given.
class PlainField final : public SearchDialogHost {
 public:
  void SetFieldFont(const FontDescription&, int) override {}
  void SetFieldText(std::u16string_view t) override { text = t; }
  std::u16string FieldText() override { return text; }
  void TypeAtCaret(char16_t) override {}
  void EraseBeforeCaret() override {}
  void SelectAllText() override {}
  void ShowResults(const CycleHits&) override {}
  void SayNotFound() override {}
  void End() override {}
  std::u16string text;
};

// Codes the field cannot tell apart from others (bytes 224 to 250 beside
// the letters of font base 224, a second blank) stay as they were stored.
TEST(SearchField, OkOnTheUnchangedFieldKeepsTheStoredCodes) {
  const char* const stored[] = {"\xE0\xFA", "a\xE1", "a  b", "\021a"};
  for (int fontBase : {kFontBaseLatin, kFontBaseOneByte, kFontBaseUnicode})
    for (const char* s : stored) {
      SCOPED_TRACE(testing::Message() << fontBase << " " << s);
      FontDescription font{};
      font.fontBase = fontBase;
      PlainField field;
      SearchDialog dialog = MakeSearchDialog(font, reinterpret_cast<const uint8_t*>(s), 10);
      OpenSearchDialog(dialog, field);
      SearchDialogOk(dialog, field);
      ASSERT_TRUE(dialog.choice.searchString);
      EXPECT_STREQ(reinterpret_cast<const char*>(dialog.choice.searchString->data()), s);
    }
}

TEST(SearchField, KeepsAtMost33Codes) {
  EXPECT_EQ(Stored(std::u16string(40, u'\u05D0'), kFontBaseUnicode), std::string(33, 'a'));
}

TEST(Keyboard, KeyOrderPutsEachFinalFormAfterItsLetter) {
  // By code a final form comes before its letter, so five pairs are swapped here: lk, on, qp, ut
  // and wv.
  EXPECT_EQ(std::string(kKeyboardOrder), "abcdefghijlkmonqprsutwvxyz{");
}

}  // namespace

}  // namespace dovrel
