/*
 * Tests the two parsers that turn template text into dialog descriptions and menu trees. Both fill
 * a structure given by the caller and return 0, or else the number of the first line they cannot
 * accept, counted from 1. Well-formed texts are checked field by field, and broken ones by the
 * line number alone.
 */
#include <gtest/gtest.h>

#include "platform/dialog_template.h"
#include "platform/menu_template.h"

namespace {

TEST(DialogTemplates, ReadTheDialogLineFontAndControls) {
  DialogTemplate t;
  // Besides the controls, the sample holds a comment line before the dialog line and one CRLF
  // ending, neither of which may upset the parser.
  ASSERT_EQ(ParseDialogTemplate("# the search dialog\n"
                                "dialog 126 131 \"Dovrel - 5769 (heb ZOVU)\" centre okbutton\n"
                                "font 8 \"System\"\n"
                                "text -1 7 7 112 8 centre \"Search\"\n"
                                "edit 1013 7 21 112 43 right border autohscroll\n"
                                "picture -1 7 71 0 0 bitmap=119\n"
                                "list 1001 7 7 107 94 sorted notify border vscroll\r\n",
                                &t),
            0);
  EXPECT_EQ(t.width, 126);
  EXPECT_EQ(t.height, 131);
  EXPECT_EQ(t.caption, u"Dovrel - 5769 (heb ZOVU)");
  EXPECT_TRUE(t.centred);
  EXPECT_TRUE(t.okButton);
  EXPECT_EQ(t.fontFace, u"System");
  ASSERT_EQ(t.controls.size(), 4u);
  EXPECT_EQ(t.controls[0].kind, ControlKind::Text);
  EXPECT_EQ(t.controls[0].id, -1);
  // The options are compared whole, so a flag that should not be there fails the test as well as a
  // missing one.
  EXPECT_EQ(t.controls[0].options, kControlCentre);
  EXPECT_EQ(t.controls[0].text, u"Search");
  EXPECT_EQ(t.controls[1].options, kControlRight | kControlBorder | kControlAutoHorizontalScroll);
  EXPECT_EQ(t.controls[2].bitmapId, 119);
  EXPECT_EQ(t.controls[3].options, kControlSorted | kControlNotify | kControlBorder | kControlVerticalScroll);
}

TEST(DialogTemplates, NameTheFirstBadLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"", 1},
      {"text -1 1 1 1 1\n", 1},                                   // control before the dialog line
      {"dialog 10 10 \"A\"\nslider 1 1 1 1 1\n", 2},               // unknown kind
      {"dialog 10 10 \"A\"\nedit 1 1 1 1\n", 2},                   // too few numbers
      {"dialog 10 10 \"A\"\nedit 1 1 1 1 1 glowing\n", 2},         // unknown option
      {"dialog 10 10 \"A\"\nedit 1 1 1 1 1 \"x\" border\n", 2},    // text must come last
      {"dialog 10 10 \"unterminated\n", 1},
      {"dialog 10 10 \"A\"\ndialog 10 10 \"B\"\n", 2},
      {"dialog 10 10 \"A\"\ntext -1 1 -5 1 1\n", 2},               // negative place
      {"dialog 10 10 \"A\"\npicture -1 1 1 0 0 bitmap=x\n", 2},
  };
  for (const Case& c : cases) {
    DialogTemplate t;
    EXPECT_EQ(ParseDialogTemplate(c.text, &t), c.line) << c.text;
  }
}

TEST(DialogTemplates, TextEscapes) {
  DialogTemplate t;
  ASSERT_EQ(ParseDialogTemplate("dialog 1 1 \"a\\\"b\\\\c\\u05D0\\bF3\"\n", &t), 0);
  EXPECT_EQ(t.caption, u"a\"b\\c\u05D0\bF3");
  EXPECT_NE(ParseDialogTemplate("dialog 1 1 \"\\q\"\n", &t), 0);
  // D800 is half of a surrogate pair and is no character by itself.
  EXPECT_NE(ParseDialogTemplate("dialog 1 1 \"\\uD800\"\n", &t), 0) << "a lone surrogate";
}

TEST(MenuTemplates, NestAndCarryShortcutTexts) {
  std::vector<MenuEntry> menu;
  // The first "end" closes "More" and the second closes "&Go". The separator counts as a child, so
  // "&Go" has four.
  ASSERT_EQ(ParseMenuTemplate("popup \"&Go\"\n"
                              "  item 40004 \"&About\"\n"
                              "  separator\n"
                              "  item 40006 \"F&ont\\bCtrl+F\"\n"
                              "  popup \"More\"\n"
                              "    item 5 \"Five\"\n"
                              "  end\n"
                              "end\n",
                              &menu),
            0);
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_EQ(menu[0].kind, MenuEntry::Popup);
  EXPECT_EQ(menu[0].text, u"&Go");
  ASSERT_EQ(menu[0].children.size(), 4u);
  EXPECT_EQ(menu[0].children[1].kind, MenuEntry::Separator);
  EXPECT_EQ(menu[0].children[2].command, 40006);
  // The parser leaves a real backspace character in the text; it becomes a tab only in the
  // action's text once a menu is built.
  EXPECT_EQ(menu[0].children[2].text, u"F&ont\bCtrl+F");
  EXPECT_EQ(menu[0].children[3].children.at(0).command, 5);
}

TEST(MenuTemplates, NameTheFirstBadLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"end\n", 1},
      {"popup \"Go\"\n  item 0 \"zero\"\nend\n", 2},
      {"popup \"Go\"\n  item 70000 \"big\"\nend\n", 2},
      {"popup \"Go\"\n  item 5\nend\n", 2},
      {"popup \"Go\"\n  item 5 \"x\"\n", 3},  // never closed
      {"popup Go\n", 1},
  };
  for (const Case& c : cases) {
    // A fresh list for each case keeps entries of an earlier text out of the next.
    std::vector<MenuEntry> menu;
    EXPECT_EQ(ParseMenuTemplate(c.text, &menu), c.line) << c.text;
  }
}

}  // namespace
