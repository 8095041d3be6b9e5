// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/about_box.h"
#include "dialogs/dialog_result.h"
#include "dialogs/update_check.h"
#include "dialogs/web_addresses.h"
#include "platform/surface_backend.h"
#include "tests/support/test_surface.h"

namespace dovrel {

namespace {

// Tests the about box without a real window, and the escaping that builds the update address. The
// fake host hands the box a test surface, a control font and the link's text, and records what the
// box sends back: font, size, opened addresses and result. Each box test opens the box on a host,
// acts, and ends the box while that host is still alive. The surface belongs to the host, which
// creates and destroys it.
class FakeAboutBoxHost : public AboutBoxHost {
 public:
  explicit FakeAboutBoxHost(int pixelsPerInch) {
    TestSurfaceMetrics metrics;
    metrics.pixelsPerInch = pixelsPerInch;
    surface = CreateTestSurface(metrics);
  }
  ~FakeAboutBoxHost() override { DestroyTestSurface(surface); }

  Surface* LinkSurface() override { return surface; }
  bool LinkControlFont(char16_t (&face)[32], int* height) override {
    // A null face plays a control without a font of its own; an empty string is a font without a
    // name. The box falls back to its default face and height for both.
    if (!controlFace) return false;
    // The + 1 copies the closing NUL too, so a face may have at most 31 units.
    std::char_traits<char16_t>::copy(face, controlFace, std::char_traits<char16_t>::length(controlFace) + 1);
    *height = controlHeight;
    return true;
  }
  std::u16string LinkText() override { return text; }
  void SetLinkFont(const Font* font) override { linkFont = font; }
  void ResizeLink(int width, int height) override { size = {width, height}; }
  WindowEdge Edge() override { return {2, 2}; }
  // The view is copied into a string, as it need not outlive the call.
  void OpenAddress(std::string_view address) override { opened.emplace_back(address); }
  void EndDialog(DialogResult end) override { result = end; }

  Surface* surface;
  const char16_t* controlFace = nullptr;
  int controlHeight = 0;
  std::u16string text = u"https://dovrel.example.org/";
  // Not owned: it points at the font inside the box, which has to set it back to null when it lets
  // the font go.
  const Font* linkFont = nullptr;
  std::pair<int, int> size{};
  std::vector<std::string> opened;
  std::optional<DialogResult> result;
};

TEST(UpdateCheck, TheUpdateAddressNamesThisProgramAndVersion) {
  std::string address = UpdateAddress();
  EXPECT_EQ(address, std::string(kUpdateServer) + "/cgi-bin/upgrade?p=arm/Tarnwick/Dovrel+%2D+5769+%28heb+ZOVU%29&v=1.84b");
  EXPECT_LT(address.size(), kAddressUnits);
  EXPECT_LT(std::string(kWebsiteAddress).size(), 100u);  // the link's text is read up to 100 units
}

// Letters, digits, dots and slashes stay and a space becomes a plus; the rest turn into percent
// signs with upper-case hex. U+00E9 gives the single byte E9 and not its UTF-8 pair, while U+05D0
// gives D7 90. A lone surrogate has no UTF-8 form, so U+FFFD, bytes EF BF BD, takes its place.
TEST(UpdateCheck, EscapingKeepsEveryAddressValid) {
  struct Case {
    std::u16string path;
    const char* escaped;
  } cases[] = {
      {u"a Z.9/", "a+Z.9/"},
      {u"a-_~(%)&", "a%2D%5F%7E%28%25%29%26"},
      {u"\u00e9\u00ff", "%E9%FF"},  // Latin-1 as its one byte
      {u"\u05d0", "%D7%90"},        // above: its UTF-8 bytes
      {u"\U0001F600", "%F0%9F%98%80"},
      {std::u16string(1, u'\xd800') + u"a", "%EF%BF%BDa"},  // a lone surrogate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.escaped);
    EXPECT_EQ(EscapeProductPath(c.path), c.escaped);
  }
}

// Ten points are 10/72 inch: 96 * 10 / 72 is 13.3, giving -13, and 192 gives 26.7, cut to -26 and
// not rounded to -27. A control font with a face keeps its own height, here -20.
TEST(AboutBox, TheLinkFontIsHeavyUnderlinedAndTenPointsHigh) {
  struct Case {
    int pixelsPerInch;
    const char16_t* controlFace;
    int controlHeight;
    int height;
    const char16_t* face;
  } cases[] = {
      {96, nullptr, 0, -13, u"Tahoma"},
      {192, nullptr, 0, -26, u"Tahoma"},
      {96, u"", 0, -13, u"Tahoma"},
      {96, u"Sans", -20, -20, u"Sans"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixelsPerInch);
    FakeAboutBoxHost host(c.pixelsPerInch);
    host.controlFace = c.controlFace;
    host.controlHeight = c.controlHeight;
    AboutBox box{};
    // Opening makes the font, hands it to the host and sizes the link to its text plus an edge on
    // both sides: 27 units make 27 * 8 + 4 = 220 wide, and 13 + 4 = 17 high.
    OnAboutBoxOpen(box, host);
    ASSERT_TRUE(box.linkFont);
    EXPECT_EQ(host.linkFont, box.linkFont.get());
    EXPECT_EQ(box.linkFont->Request().height, c.height);
    EXPECT_EQ(box.linkFont->Request().weight, 800);
    EXPECT_TRUE(box.linkFont->Request().underline);
    EXPECT_EQ(box.linkFont->Request().face, c.face);
    // The test surface's units are 8 pixels wide, its fonts as high as asked.
    EXPECT_EQ(host.size, std::make_pair(static_cast<int>(host.text.size()) * 8 + 4, -c.height + 4));
    EndAboutBox(box, host, DialogResult::kOk);
  }
}

TEST(AboutBox, TheLinkOpensTheWebsiteAndOkOrCancelEndTheBox) {
  for (DialogResult end : {DialogResult::kOk, DialogResult::kCancel}) {
    FakeAboutBoxHost host(96);
    AboutBox box{};
    OnAboutBoxOpen(box, host);
    OpenWebsite(host);
    EXPECT_EQ(host.opened, std::vector<std::string>{kWebsiteAddress});
    EXPECT_EQ(host.result, std::nullopt) << "the link leaves the box open";
    EXPECT_NE(box.linkFont, nullptr);
    EndAboutBox(box, host, end);
    EXPECT_EQ(host.result, end);
    EXPECT_EQ(box.linkFont, nullptr);
    // The host must not be left with a pointer to the font just released.
    EXPECT_EQ(host.linkFont, nullptr);
  }
}

TEST(AboutBox, TheLinkIsDrawnBlueOnWhiteHalfAnEdgeIn) {
  FakeAboutBoxHost host(96);
  AboutBox box{};
  OnAboutBoxOpen(box, host);
  // Drops anything recorded while the box opened, so the two records counted below come from the
  // drawing alone.
  ClearTestSurfaceRecords(host.surface);
  PixelRect item{0, 0, 300, 20};
  OnAboutBoxDrawLink(box, host, host.surface, item);
  const auto& records = TestSurfaceRecords(host.surface);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, kDrawFill);
  EXPECT_EQ(records[0].colour, MakeColour(255, 255, 255));
  EXPECT_EQ(records[0].rect.right, 300);
  EXPECT_EQ(records[1].kind, kDrawText);
  EXPECT_EQ(records[1].units, host.text);
  EXPECT_EQ(records[1].colour, MakeColour(0, 0, 255));
  EXPECT_EQ(records[1].fontWeight, kFontWeightHeavy) << "in the link's own font";
  // Half of the host's edge width of 2; the top is not moved.
  EXPECT_EQ(records[1].rect.left, 1);
  EXPECT_EQ(records[1].rect.top, 0);
  EndAboutBox(box, host, DialogResult::kOk);
}

}  // namespace

}  // namespace dovrel
