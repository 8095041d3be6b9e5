// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/font_dialog.h"
#include "dialogs/pointed_sample.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "textcode/display_text.h"
#include "platform/surface_backend.h"

namespace dovrel {

namespace {

// The dialog's widgets as the model last set them.
class FakeFontDialogHost : public FontDialogHost {
 public:
  std::vector<FontFamily> FontFamilies() override { return families; }
  void ShowList(uint16_t id, const ChoiceList& list) override { lists[id] = list; }
  // Keeps every text in order and not just the last, so a test can tell whether the sample was set
  // again.
  void SetFieldText(uint16_t, const char16_t* text) override { previewTexts.emplace_back(text); }
  // Copies the request, so the tests can read it after the call. A null font, the sign that the
  // dialog has let its preview font go, empties the optional.
  void SetFieldFont(uint16_t, const FontRequest* font) override {
    previewFont = font ? std::optional<FontRequest>(*font) : std::nullopt;
  }
  void SetCheck(uint16_t id, bool checked) override { checks[id] = checked; }
  void SetFocus(uint16_t id) override { focus = id; }
  void EndDialog(DialogResult end) override { result = end; }

  std::vector<FontFamily> families = {
      {u"Sans Latin", false}, {u"frank Hebrew", true}, {u"David Hebrew", true}, {u"Ezra Hebrew", true}};
  std::map<uint16_t, ChoiceList> lists;
  std::vector<std::u16string> previewTexts;
  std::optional<FontRequest> previewFont;
  std::map<uint16_t, bool> checks;
  uint16_t focus = 0;
  std::optional<DialogResult> result;
};

// Copies the face with its closing NUL, so the name must be shorter than the faceName field;
// fields not set here stay zero.
FontDescription Description(const char16_t* face, int size, int base) {
  FontDescription d{};
  std::char_traits<char16_t>::copy(d.faceName, face, std::char_traits<char16_t>::length(face) + 1);
  d.size = size;
  d.fontBase = base;
  return d;
}

// The pointed sample as a font of `base` shows it.
std::u16string Sample(int base) {
  // Installed here as well as in the fixture, because the plain PointedSample test has no SetUp to
  // do it.
  SetResourceTable(BuiltInResources());
  std::vector<uint8_t> sample = PointedSample();
  return ToDisplayText(sample.data(), static_cast<int>(sample.size()), base, false);
}

// Holds one dialog, its fake host and the description being edited. Open starts the dialog on
// font_, and the tests read from font_ what the dialog wrote back.
class FontDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { SetResourceTable(BuiltInResources()); }
  void Open(FontDescription d) {
    // The dialog works on the member and not on the parameter, which is gone when Open returns
    // while the dialog goes on.
    font_ = d;
    OnFontDialogOpen(dialog_, host_, font_);
  }
  void TearDown() override {
    // Ends a dialog that the test left open, and leaves alone one that has already given its
    // result.
    if (!host_.result) CancelFontDialog(dialog_, host_);
  }
  void Ok() { AcceptFontDialog(dialog_, host_); }
  void Cancel() { CancelFontDialog(dialog_, host_); }
  // Finds the entry by its text in the list last shown and selects it by index, as a user's click
  // would. The first match returns; without one the test is marked failed, though FAIL leaves only
  // this helper.
  void Pick(uint16_t list, const std::u16string& text) {
    const auto& entries = host_.lists[list].entries;
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i] == text)
        return list == kFaceList ? SelectFace(dialog_, host_, static_cast<int>(i))
                                 : SelectSize(dialog_, host_, static_cast<int>(i));
    FAIL() << "no entry";
  }
  const std::u16string* Selected(uint16_t list) { return SelectedChoice(host_.lists[list]); }
  // Sums the buttons up in one number: 0 for none, the id when one is on, 0xffff when more are.
  // Comparing it with an id thus also proves that the other button is off.
  uint16_t Checked() {
    uint16_t checked = 0;
    for (auto [id, on] : host_.checks)
      if (on) checked = checked ? 0xffff : id;
    return checked;
  }

  FakeFontDialogHost host_;
  FontDialog dialog_;
  FontDescription font_{};
};

TEST_F(FontDialogTest, OpeningChecksTheButtonOfTheBaseAndShowsItsLetters) {
  struct Case {
    int base;
    int keptBase;
    uint16_t checked;
    int letters;
  } cases[] = {
      {0, 1488, kBase1488Button, 1488},
      {1488, 1488, kBase1488Button, 1488},
      {224, 224, kBase224Button, 224},
      {97, 97, 0, 97},  // no button of its own: neither is checked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    // A fresh host forgets the last case's lists, checks and result. The dialog itself is kept, so
    // each case ends with Ok before the next one opens it again.
    host_ = FakeFontDialogHost{};
    Open(Description(u"David Hebrew", 12, c.base));
    // Checked before Ok: a base of 0 is replaced by 1488 in the description as soon as the dialog
    // opens.
    EXPECT_EQ(font_.fontBase, c.keptBase);
    EXPECT_EQ(Checked(), c.checked);
    ASSERT_EQ(host_.previewTexts.size(), 1u);
    EXPECT_EQ(host_.previewTexts[0], Sample(c.letters));
    ASSERT_TRUE(host_.previewFont) << "the sample in the chosen face from the first moment";
    EXPECT_EQ(host_.previewFont->face, u"David Hebrew");
    EXPECT_EQ(host_.previewFont->height, 12);
    EXPECT_EQ(host_.focus, kFaceList);
    Ok();
    EXPECT_EQ(host_.result, DialogResult::kOk);
    EXPECT_EQ(font_.fontBase, c.keptBase);
  }
}

TEST_F(FontDialogTest, ABaseOfZeroBecomesUnicodeEvenOnCancel) {
  Open(Description(u"David Hebrew", 12, 0));
  Cancel();
  EXPECT_EQ(host_.result, DialogResult::kCancel);
  // The new base was written on opening, and Cancel does not undo it.
  EXPECT_EQ(font_.fontBase, 1488);
  EXPECT_EQ(font_.size, 12);
}

// A stored size below 10 gets an entry of its own on top. Sizes such as 13 or 100 that are not in
// the list get none and leave nothing selected, and Ok then keeps the stored size. A size of 0
// selects 16 and is stored as the page's default.
TEST_F(FontDialogTest, TheSizeListAndWhatOkKeeps) {
  const std::u16string listed[] = {u"10", u"11", u"12", u"14", u"16", u"18", u"20",
                                   u"22", u"24", u"26", u"28", u"32", u"52", u"72"};
  struct Case {
    int size;
    const char16_t* first;  // the entry above "10", if any
    const char16_t* selected;
  } cases[] = {
      {8, u"8", u"8"},
      {3, u"3", u"3"},  // not "32"
      {13, nullptr, nullptr},
      {100, nullptr, nullptr},
      {14, nullptr, u"14"},
      {0, nullptr, u"16"},  // none stored: the size the page shows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    host_ = FakeFontDialogHost{};
    Open(Description(u"David Hebrew", c.size, 1488));
    std::vector<std::u16string> want;
    if (c.first) want.push_back(c.first);
    want.insert(want.end(), std::begin(listed), std::end(listed));
    EXPECT_EQ(host_.lists[kSizeList].entries, want);
    const std::u16string* selected = Selected(kSizeList);
    if (c.selected) {
      ASSERT_TRUE(selected);
      EXPECT_EQ(*selected, c.selected);
    } else {
      EXPECT_FALSE(selected);
    }
    Ok();
    EXPECT_EQ(font_.size, c.size ? c.size : kPageDefaultSize);
  }
}

TEST_F(FontDialogTest, TheFaceListHoldsTheHebrewFamiliesSortedWithTheStoredOneSelected) {
  struct Case {
    const char16_t* stored;
    const char16_t* selected;  // none: nothing matched
  } cases[] = {
      {u"Ezra Hebrew", u"Ezra Hebrew"},
      {u"FRANK", u"frank Hebrew"},     // by prefix, ignoring case
      {u"", u"David Hebrew"},          // an empty name matches the first entry
      {u"Sans Latin", nullptr},        // not offered: it has no Hebrew
      {u"Gone Face", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored, c.stored + std::char_traits<char16_t>::length(c.stored)));
    host_ = FakeFontDialogHost{};
    Open(Description(c.stored, 12, 1488));
    EXPECT_EQ(host_.lists[kFaceList].entries,
              (std::vector<std::u16string>{u"David Hebrew", u"Ezra Hebrew", u"frank Hebrew"}));
    const std::u16string* selected = Selected(kFaceList);
    // No selection is compared as an empty string, which is no entry of this list, so the two
    // cannot be confused.
    EXPECT_EQ(selected ? *selected : u"", c.selected ? c.selected : u"");
    Ok();
    // Ok stores the whole name of the selected entry, so FRANK becomes frank Hebrew and an empty
    // name David Hebrew. With nothing selected the stored name stays, even if no such family
    // exists.
    EXPECT_EQ(std::u16string(font_.faceName), c.selected ? c.selected : c.stored);
  }
}

// Base 224 does not stay with a newly picked Hebrew face: the pick moves the check to 1488 and
// shows the sample anew in those letters. A second pick changes just the font.
TEST_F(FontDialogTest, AHebrewFaceChosenWhile224IsCheckedSwitchesToUnicode) {
  Open(Description(u"David Hebrew", 12, 224));
  ASSERT_EQ(Checked(), kBase224Button);
  Pick(kFaceList, u"Ezra Hebrew");
  EXPECT_EQ(Checked(), kBase1488Button);
  EXPECT_EQ(host_.previewTexts.back(), Sample(1488));
  ASSERT_TRUE(host_.previewFont);
  EXPECT_EQ(host_.previewFont->face, u"Ezra Hebrew");
  EXPECT_EQ(host_.previewFont->height, 12);

  // Counted before the second pick, to show that it sets no new sample text.
  size_t shown = host_.previewTexts.size();
  Pick(kFaceList, u"frank Hebrew");  // already Unicode: the letters stay
  EXPECT_EQ(host_.previewTexts.size(), shown);
  EXPECT_EQ(host_.previewFont->face, u"frank Hebrew");

  Pick(kSizeList, u"52");
  EXPECT_EQ(host_.previewFont->height, 52);
  Ok();
  EXPECT_EQ(font_.fontBase, 1488);
  EXPECT_EQ(std::u16string(font_.faceName), u"frank Hebrew");
  EXPECT_EQ(font_.size, 52);
  EXPECT_FALSE(host_.previewFont);  // released before the end
}

TEST_F(FontDialogTest, TheBaseButtonsShowTheirLettersAndOkTakesTheCheckedOne) {
  Open(Description(u"David Hebrew", 13, 1488));
  SetBase(dialog_, host_, 224);
  EXPECT_EQ(Checked(), kBase224Button);
  EXPECT_EQ(host_.previewTexts.back(), Sample(224));
  ASSERT_TRUE(host_.previewFont);
  EXPECT_EQ(host_.previewFont->face, u"David Hebrew");
  EXPECT_EQ(host_.previewFont->height, 0);  // no size read yet: the default
  Ok();
  EXPECT_EQ(font_.fontBase, 224);
  // 13 is not in the size list, so nothing was selected there, and Ok leaves the stored size alone
  // although the preview was asked for with height 0.
  EXPECT_EQ(font_.size, 13);
}

// Picking a face here also switches the base to 1488, so Cancel is checked for all three: face,
// size and base.
TEST_F(FontDialogTest, CancelLeavesTheDescriptionAsItWas) {
  Open(Description(u"David Hebrew", 12, 224));
  Pick(kFaceList, u"Ezra Hebrew");
  Pick(kSizeList, u"20");
  Cancel();
  EXPECT_EQ(std::u16string(font_.faceName), u"David Hebrew");
  EXPECT_EQ(font_.size, 12);
  EXPECT_EQ(font_.fontBase, 224);
  EXPECT_FALSE(host_.previewFont);
  EXPECT_TRUE(dialog_.pool.empty());
}

// Every pointed-Hebrew family is listed, however many; a name is cut to the
// field's length and at a NUL.
TEST_F(FontDialogTest, ManyFamiliesAreAllListedWithLongNamesCut) {
  host_.families.clear();
  // Built in sorted order as it goes: Cut, then the Face names, then the long name of L's.
  std::vector<std::u16string> listed{u"Cut"};  // the list is sorted
  for (int i = 0; i < 60; ++i) {
    // Counting from 100 keeps the numbers at three digits, so text order is number order;
    // otherwise Face 10 would sort before Face 2.
    std::string name = "Face " + std::to_string(100 + i);
    // Families 3, 10, 17 and so on to 59 are without Hebrew: 9 of the 60, which leaves 51 to be
    // listed.
    host_.families.push_back({std::u16string(name.begin(), name.end()), i % 7 != 3});
    if (i % 7 != 3) listed.push_back(host_.families.back().name);
  }
  const std::u16string longName(40, u'L');
  host_.families.push_back({longName, true});
  // The length is given because a constructor without it would stop at the NUL: 3 + 1 + 4 units
  // make 8.
  host_.families.push_back({std::u16string(u"Cut\0Here", 8), true});
  // One unit of the field is kept for the closing NUL.
  listed.push_back(longName.substr(0, kFaceNameUnits - 1));
  Open(Description(u"", 12, 1488));
  EXPECT_EQ(host_.lists[kFaceList].entries, listed);
  Cancel();
  EXPECT_TRUE(dialog_.pool.empty());
}

// The sample is the text a pointed-text reader judges a face by.
TEST(PointedSample, HasVowelPointsADageshAndAShinDot) {
  std::u16string units = Sample(1488);
  // True when some unit lies in the range, both ends included; equal ends ask for a single
  // character.
  auto has = [&](char16_t lo, char16_t hi) {
    return std::any_of(units.begin(), units.end(), [&](char16_t u) { return u >= lo && u <= hi; });
  };
  EXPECT_TRUE(has(0x05B0, 0x05BB)) << "vowel points";
  // A dagesh is either the separate point U+05BC or part of a letter composed with it, from U+FB31
  // on. The shin dot below likewise may stand alone as U+05C1 or come within U+FB2A or U+FB2C.
  EXPECT_TRUE(has(0x05BC, 0x05BC) || has(0xFB31, 0xFB4A)) << "a dagesh";
  EXPECT_TRUE(has(0x05C1, 0x05C1) || has(0xFB2A, 0xFB2A) || has(0xFB2C, 0xFB2C)) << "a shin dot";
  EXPECT_GE(std::count(units.begin(), units.end(), u' '), 5) << "a line of words";
}

}  // namespace

}  // namespace dovrel
