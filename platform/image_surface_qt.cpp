// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image_surface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <cmath>
#include <memory>

#include "platform/font_faces_qt.h"
#include "platform/glyph_runs_qt.h"
#include "platform/image_surface_qt.h"
#include "platform/night_image_qt.h"
#include "platform/page_glyph_order_qt.h"
#include "platform/paint_ops_qt.h"
#include "platform/surface_backend.h"

namespace dovrel {

namespace {

QColor ToQColor(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

QRect ToQRect(const PixelRect& rect) { return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)); }

double SaneRatio(double ratio) { return std::isfinite(ratio) && ratio > 0 && ratio <= 16 ? ratio : 1.0; }

QImage BlankImage(int width, int height, double ratio) {
  QImage image(qMax(1, qRound(qMax(1, width) * ratio)), qMax(1, qRound(qMax(1, height) * ratio)),
               QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  return image;
}

// What a surface does with its drawing steps.
enum class Keeping {
  kIntoImage,     // an image surface: each step played into its image as it comes
  kStepsOrImage,  // a window: the steps, turned into an image beyond a few pages
  kStepsOnly,     // a printed page: the steps, never a picture of them
};

// Keeps its drawing steps and plays them when they are to be seen. An image
// surface plays each step into its image as it comes (glyphs wait in a
// batch until something else is drawn, the colour changes or the image is
// read). A window surface keeps the steps and plays them at every paint, so
// a window costs no page of pixels of its own; it turns them into an image
// only when they would grow beyond a few pages, or when its picture is read.
// A page surface keeps them until they are played onto a page's painter.
class RecordingBackend final : public SurfaceBackend {
 public:
  RecordingBackend(int width, int height, double ratio, Keeping keeping)
      : keepsSteps_(keeping != Keeping::kIntoImage),
        keepsAll_(keeping == Keeping::kStepsOnly),
        width_(width),
        height_(height),
        ratio_(ratio) {
    if (!keepsSteps_) image_ = BlankImage(width, height, ratio);
  }

  bool Ready() const { return keepsSteps_ || !image_.isNull(); }

  std::unique_ptr<Font> MakeFont(FontRequest request) override { return std::make_unique<QtFont>(std::move(request)); }

  void DrawUnits(const Font& drawn, Colour textColour, const char16_t* units, int count, const PixelRect& cell,
                 bool centred) override {
    if (count <= 0) return;
    ResolvedFont& font = ResolveFont(drawn);
    int width = MeasureGlyphUnits(font, units, count, -1, nullptr);
    int height = font.ascent + font.descent;
    int x = centred ? (cell.left + cell.right - width) / 2 : cell.left;
    int top = centred ? (cell.top + cell.bottom - height) / 2 : cell.top;
    QColor colour = ToQColor(textColour);
    if (colour != batch_.colour) FlushGlyphs();
    batch_.colour = colour;
    PlaceGlyphUnits(batch_, font, units, count, x, top + font.ascent, cell.left, cell.right);
    if (font.underline) Add([&] { AddFill(ops_, UnderlineArea(font, x, top + font.ascent, width), colour); });
    // Marks and overhangs may reach past the cell; a generous box is enough for repaints.
    Changed(QRect(qMin(x, cell.left) - height, top - height, qMax(width, cell.right - cell.left) + 2 * height, 3 * height));
  }

  void Fill(const PixelRect& rect, Colour colour) override {
    QRect area = ToQRect(rect);
    if (area.isEmpty()) return;
    Add([&] { AddFill(ops_, area, ToQColor(colour)); });
    Changed(area);
  }

  // The outline lies on the rectangle's inner edge; the brush fills what is inside it.
  void Rectangle(const PixelRect& rect, Colour outline, Colour interior) override {
    QRect area = ToQRect(rect).normalized();
    if (area.isEmpty()) return;
    Add([&] {
      AddFill(ops_, area, ToQColor(outline));
      AddFill(ops_, area.adjusted(1, 1, -1, -1), ToQColor(interior));
    });
    Changed(area);
  }

  void CopyBitmapBlock(Bitmap* bitmap, int sourceX, int sourceY, int x, int y) override {
    const QImage* picture = ImageOfBitmap(bitmap);
    if (!picture) return;
    QRect source = QRect(sourceX, sourceY, kBitmapBlockSize, kBitmapBlockSize).intersected(picture->rect());
    if (source.isEmpty()) return;
    QRect target(x + source.left() - sourceX, y + source.top() - sourceY, source.width(), source.height());
    Add([&] { AddPicture(ops_, *picture, source, target); });
    Changed(target);
  }

  int VerticalPixelsPerInch() override {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
  }

  std::vector<FontFamily> FontFamilies() override { return InstalledFontFamilies(); }

  // Every step played into the image, which a window surface makes now.
  const QImage& Image() {
    FlushGlyphs();
    PlayIntoImage();
    painter_.reset();
    return image_;
  }

  // Keeps what fits of the old picture at its logical place.
  bool Resize(int width, int height, double ratio) {
    width_ = width;
    height_ = height;
    ratio_ = ratio;
    if (keepsSteps_ && image_.isNull()) return true;
    QImage resized = BlankImage(width, height, ratio);
    if (resized.isNull()) return false;
    QPainter(&resized).drawImage(QPoint(0, 0), Image());
    image_ = std::move(resized);
    Changed(QRect(0, 0, width, height));
    return true;
  }

  // The picture on a window: the paper, what was turned into an image, then
  // the steps. What a first fill covers (the view's erase) is filled once:
  // the paper goes only around it, and an image under it is not drawn.
  void Paint(QPainter& painter, ColourTheme theme) {
    FlushGlyphs();
    painter_.reset();
    const QRect whole(0, 0, width_, height_);
    const bool firstFills = !ops_.ops.empty() && ops_.ops.front().kind == PaintOp::kFill;
    const QRegion uncovered = firstFills ? QRegion(whole).subtracted(ops_.ops.front().area) : QRegion(whole);
    if (image_.isNull()) {
      const QColor paper = ThemedColour(Qt::white, theme);
      for (const QRect& strip : uncovered) painter.fillRect(strip, paper);
    } else if (!uncovered.isEmpty()) {
      painter.drawImage(QPointF(0, 0), ThemedImage(image_, theme));
    }
    PlayOps(painter, ops_, theme);
  }

  // The steps onto a page, in day colours, and forgotten: the next page starts bare.
  void PlayOntoPage(QPainter* painter) {
    FlushGlyphs();
    if (painter) {
      OrderGlyphsForReading(ops_);
      PlayOps(*painter, ops_, ColourTheme::kDay);
    }
    ClearOps(ops_);
  }

  void SetChangeListener(std::function<void(const QRect&)> listener) { listener_ = std::move(listener); }

  size_t KeptSteps() {
    FlushGlyphs();
    return ops_.ops.size();
  }

 private:
  // Adds a step after the glyphs waiting before it; an image plays it at once.
  template <typename Step>
  void Add(Step step) {
    FlushGlyphs();
    step();
    if (!keepsSteps_) PlayIntoImage();
  }

  void FlushGlyphs() {
    if (batch_.runs.empty()) return;
    AddGlyphs(ops_, batch_);
    if (keepsSteps_ && !keepsAll_ && ops_.glyphs > kMostKeptGlyphs) PlayIntoImage();
  }

  // One painter stays open on the image between steps; it is ended whenever
  // the image is read, resized or shown.
  void PlayIntoImage() {
    if (ops_.ops.empty()) return;
    if (image_.isNull()) image_ = BlankImage(width_, height_, ratio_);
    if (image_.isNull()) return;
    if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
    PlayOps(*painter_, ops_, ColourTheme::kDay);
    ClearOps(ops_);
  }

  void Changed(const QRect& area) {
    if (listener_) listener_(area);
  }

  // Several pages of a large window.
  static constexpr int kMostKeptGlyphs = 60000;

  QImage image_;
  std::unique_ptr<QPainter> painter_;  // after the image: ended before it goes
  bool keepsSteps_;
  bool keepsAll_;
  int width_, height_;
  double ratio_;
  PaintOps ops_;
  GlyphBatch batch_;
  std::function<void(const QRect&)> listener_;
};

RecordingBackend* BackendOf(Surface* surface) {
  return surface ? dynamic_cast<RecordingBackend*>(surface->backend) : nullptr;
}

}  // namespace

namespace {

Surface* CreateSurface(int width, int height, double pixelRatio, Keeping keeping) {
  auto backend = std::make_unique<RecordingBackend>(width, height, SaneRatio(pixelRatio), keeping);
  if (!backend->Ready()) return nullptr;
  return new Surface{backend.release()};
}

}  // namespace

Surface* CreateImageSurface(int width, int height, double pixelRatio) {
  return CreateSurface(width, height, pixelRatio, Keeping::kIntoImage);
}

Surface* CreateWindowSurface() { return CreateSurface(1, 1, 1.0, Keeping::kStepsOrImage); }

Surface* CreatePageSurface(int width, int height) { return CreateSurface(width, height, 1.0, Keeping::kStepsOnly); }

void PlayPageSurface(Surface* surface, QPainter* painter) {
  if (RecordingBackend* backend = BackendOf(surface)) backend->PlayOntoPage(painter);
}

void PaintWindowSurface(Surface* surface, QPainter& painter, ColourTheme theme) {
  if (RecordingBackend* backend = BackendOf(surface)) backend->Paint(painter, theme);
}

size_t KeptSurfaceSteps(Surface* surface) {
  RecordingBackend* backend = BackendOf(surface);
  return backend ? backend->KeptSteps() : 0;
}

void DestroyImageSurface(Surface* surface) {
  if (!BackendOf(surface)) return;
  delete surface->backend;
  delete surface;
}

void ResizeImageSurface(Surface* surface, int width, int height, double pixelRatio) {
  if (RecordingBackend* backend = BackendOf(surface)) backend->Resize(width, height, SaneRatio(pixelRatio));
}

bool SaveSurfacePng(Surface* surface, const char* path) {
  RecordingBackend* backend = BackendOf(surface);
  if (!backend || !path) return false;
  return backend->Image().save(QString::fromLocal8Bit(path), "PNG");
}

const QImage& ImageOfSurface(Surface* surface) {
  static const QImage none;
  RecordingBackend* backend = BackendOf(surface);
  return backend ? backend->Image() : none;
}

void SetSurfaceChangeListener(Surface* surface, std::function<void(const QRect&)> listener) {
  if (RecordingBackend* backend = BackendOf(surface)) backend->SetChangeListener(std::move(listener));
}

}  // namespace dovrel
