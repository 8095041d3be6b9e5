// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cstdlib>

#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"
#include "platform/night_colours.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "store/packed_text.h"
#include "view/article_view.h"
#include "view/layout.h"
#include "view/paint.h"
#include "view/scroll.h"
#include "view/title_band.h"

namespace dovrel {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 400;
constexpr int kGutter = 4;

// One lesson in two views, one over an image surface and one over a window
// surface, with the text area inset as the reader's is.
struct TwoViews {
  Surface* image = CreateImageSurface(kWidth, kHeight, 1.0);
  Surface* window = CreateWindowSurface();
  ArticleViewOwner views[2];

  explicit TwoViews(uint16_t lesson) {
    SetResourceTable(BuiltInResources());
    ResizeImageSurface(window, kWidth, kHeight, 1.0);
    FontDescription font{{u'D', u'a', u'v', u'i', u'd', u' ', u'C', u'L', u'M'}, 0, 1488};
    PixelRect area{kGutter, kGutter, kWidth - kGutter, kHeight - kGutter};
    Surface* surfaces[2] = {image, window};
    for (int i = 0; i < 2; ++i) {
      views[i] = CreateArticleView(surfaces[i], &area, font, 100);
      LoadViewText(views[i].get(), LessonText(LoadPackedText(lesson, nullptr)));
    }
  }
  ~TwoViews() {
    for (ArticleViewOwner& view : views) view.reset();
    DestroyImageSurface(image);
    DestroyImageSurface(window);
  }
  template <typename Step>
  void Both(Step step) {
    for (const ArticleViewOwner& view : views) step(view.get());
  }
  // What a widget shows of the window surface.
  QImage Shown(ColourTheme theme = ColourTheme::kDay) {
    QImage shown(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shown);
    PaintWindowSurface(window, painter, theme);
    return shown;
  }
  // The text area of both pictures; in the margin the image keeps what the
  // letters of earlier pages overhung, the window only the page's own.
  bool SamePicture() {
    QRect area(kGutter, kGutter, kWidth - 2 * kGutter, kHeight - 2 * kGutter);
    return Shown().copy(area) == ImageOfSurface(image).convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(area);
  }
};

// The window shows what the image holds, step for step, and keeps only the
// steps that can still be seen: a repaint hides the page before it.
TEST(WindowSurface, ShowsWhatAnImageSurfaceHoldsAndKeepsOnlyWhatCanBeSeen) {
  TwoViews two(63);
  two.Both([](ArticleView* v) { PaintArticleView(v, true); });
  EXPECT_TRUE(two.SamePicture());
  size_t onePage = KeptSurfaceSteps(two.window);
  EXPECT_GT(onePage, 0u);
  for (int step = 0; step < 40; ++step) two.Both([](ArticleView* v) { ScrollViewRows(*v, 1, Repaint::kWhenMoved, true); });
  EXPECT_TRUE(two.SamePicture());
  EXPECT_LE(KeptSurfaceSteps(two.window), onePage + 4) << "a scrolled page's steps hide the ones before";
  // Drawn over the page, not in place of it: a search hit and the title band.
  two.Both([](ArticleView* v) {
    v->highlightStart = 40;
    v->highlightEnd = 48;
    PaintArticleView(v, true);
    PaintTitleBand(v);
  });
  EXPECT_TRUE(two.SamePicture());
}

TEST(WindowSurface, NightPaintsThePaperAndTheFillsInNightColours) {
  TwoViews two(63);
  two.Both([](ArticleView* v) { PaintArticleView(v, true); });
  Colour paper = NightColour(MakeColour(255, 255, 255));
  QImage night = two.Shown(ColourTheme::kNight);
  for (QPoint p : {QPoint(0, 0), QPoint(kWidth / 2, kHeight - 2)})  // the gutter and the page's own fill
    EXPECT_EQ(night.pixel(p), qRgb(RedOf(paper), GreenOf(paper), BlueOf(paper))) << p.x() << "," << p.y();
}

// A device that draws nothing and adds up the area its fills and images cover.
class FillCounter final : public QPaintDevice, public QPaintEngine {
 public:
  double covered = 0;
  QPaintEngine* paintEngine() const override { return const_cast<FillCounter*>(this); }
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return User; }
  void drawRects(const QRect* rects, int count) override {
    for (int i = 0; i < count; ++i) covered += double(rects[i].width()) * rects[i].height();
  }
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) covered += rects[i].width() * rects[i].height();
  }
  void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    covered += r.width() * r.height();
  }
  void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { covered += r.width() * r.height(); }
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF&, const QTextItem&) override {}

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return kWidth;
      case PdmHeight: return kHeight;
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return 1;
    }
  }
};

// A repaint with erase fills each pixel once (a rule of the page aside): the
// paper goes only around the page's own fill.
TEST(WindowSurface, ARepaintFillsEachPixelOnce) {
  TwoViews two(63);
  PaintArticleView(two.views[1].get(), true);
  FillCounter counter;
  QPainter painter(&counter);
  PaintWindowSurface(two.window, painter, ColourTheme::kDay);
  painter.end();
  const double whole = double(kWidth) * kHeight;
  EXPECT_GE(counter.covered, whole);
  EXPECT_LT(counter.covered, whole * 1.05);
}

// Steps that nothing hides (text drawn over text, again and again) are
// turned into an image before they grow without bound; the picture stays.
TEST(WindowSurface, StepsNothingHidesBecomeAnImageWithTheSamePicture) {
  TwoViews two(63);
  two.Both([](ArticleView* v) { PaintArticleView(v, true); });
  two.Both([](ArticleView* v) { PaintArticleView(v, false); });
  size_t twoRounds = KeptSurfaceSteps(two.window);
  for (int round = 0; round < 200; ++round) two.Both([](ArticleView* v) { PaintArticleView(v, false); });
  EXPECT_LT(KeptSurfaceSteps(two.window), 25 * twoRounds) << "kept without bound: " << twoRounds << " for two rounds";
  EXPECT_TRUE(two.SamePicture());
}

}  // namespace

}  // namespace dovrel
