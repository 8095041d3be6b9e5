#include "platform/image_surface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <memory>
#include <new>

#include "platform/font_faces_qt.h"
#include "platform/glyph_runs_qt.h"
#include "platform/image_surface_qt.h"
#include "platform/surface_backend.h"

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

// Draws into its own image. One painter stays open between drawing steps and
// is ended whenever the image is read, resized or saved.
class ImageSurfaceBackend final : public SurfaceBackend {
 public:
  explicit ImageSurfaceBackend(QImage image) : image_(std::move(image)) {}
  ~ImageSurfaceBackend() override { EndPainting(); }

  FontMetrics Metrics(Font* font) override {
    ResolvedFont& resolved = ResolveFont(font);
    return FontMetrics{resolved.ascent + resolved.descent, resolved.maxCharWidth};
  }

  int MeasureUnits(Font* font, const char16_t* units, int count, int maxWidth, int* fitCount) override {
    return MeasureGlyphUnits(ResolveFont(font), units, qMax(0, count), maxWidth, fitCount);
  }

  // Glyphs wait in the batch until something else is drawn, the colour
  // changes or the image is read; the order of what is drawn is kept.
  void DrawUnits(const SurfaceState& state, const char16_t* units, int count, const PixelRect& cell,
                 bool centred) override {
    if (count <= 0) return;
    ResolvedFont& font = ResolveFont(state.font);
    int width = MeasureGlyphUnits(font, units, count, -1, nullptr);
    int height = font.ascent + font.descent;
    int x = centred ? (cell.left + cell.right - width) / 2 : cell.left;
    int top = centred ? (cell.top + cell.bottom - height) / 2 : cell.top;
    QColor colour = ToQColor(state.textColour);
    if (colour != batch_.colour) FlushGlyphs();
    batch_.colour = colour;
    PlaceGlyphUnits(batch_, font, units, count, x, top + font.ascent, cell.left, cell.right);
    if (font.underline) {
      FlushGlyphs();
      DrawUnderline(Painter(), font, x, top + font.ascent, width, colour);
    }
    // Marks and overhangs may reach past the cell; a generous box is enough for repaints.
    Changed(QRect(qMin(x, cell.left) - height, top - height, qMax(width, cell.right - cell.left) + 2 * height, 3 * height));
  }

  void Fill(const PixelRect& rect, Colour colour) override {
    QRect area = ToQRect(rect);
    if (area.isEmpty()) return;
    FlushGlyphs();
    Painter().fillRect(area, ToQColor(colour));
    Changed(area);
  }

  // The outline lies on the rectangle's inner edge; the brush fills what is inside it.
  void Rectangle(const PixelRect& rect, const Pen* pen, const Brush* brush) override {
    QRect area = ToQRect(rect).normalized();
    if (area.isEmpty()) return;
    FlushGlyphs();
    QPainter& painter = Painter();
    QColor outline = ToQColor(pen ? pen->colour : MakeColour(0, 0, 0));
    painter.fillRect(area, outline);
    QRect inside = area.adjusted(1, 1, -1, -1);
    if (!inside.isEmpty()) painter.fillRect(inside, ToQColor(brush ? brush->colour : MakeColour(255, 255, 255)));
    Changed(area);
  }

  void CopyBitmapBlock(Bitmap* bitmap, int sourceX, int sourceY, int x, int y) override {
    const QImage* picture = ImageOfBitmap(bitmap);
    if (!picture) return;
    QRect source = QRect(sourceX, sourceY, kBitmapBlockSize, kBitmapBlockSize).intersected(picture->rect());
    if (source.isEmpty()) return;
    QRect target(x + source.left() - sourceX, y + source.top() - sourceY, source.width(), source.height());
    FlushGlyphs();
    Painter().drawImage(target, *picture, source);
    Changed(target);
  }

  int VerticalPixelsPerInch() override {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
  }

  void EnumerateFontFamilies(FontFamilyCallback callback, void* context) override {
    EnumerateInstalledFamilies(callback, context);
  }

  const QImage& Image() {
    EndPainting();
    return image_;
  }

  // Keeps what fits of the old picture at its logical place.
  bool Resize(int width, int height, double ratio) {
    QImage resized = BlankImage(width, height, ratio);
    if (resized.isNull()) return false;
    EndPainting();
    QPainter(&resized).drawImage(QPoint(0, 0), image_);
    image_ = std::move(resized);
    Changed(QRect(0, 0, width, height));
    return true;
  }

  void SetChangeListener(std::function<void(const QRect&)> listener) { listener_ = std::move(listener); }

 private:
  QPainter& Painter() {
    if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
  }

  void FlushGlyphs() {
    if (!batch_.runs.empty()) DrawGlyphBatch(Painter(), batch_);
  }

  void EndPainting() {
    FlushGlyphs();
    painter_.reset();
  }

  void Changed(const QRect& area) {
    if (listener_) listener_(area);
  }

  QImage image_;
  std::unique_ptr<QPainter> painter_;
  GlyphBatch batch_;
  std::function<void(const QRect&)> listener_;
};

ImageSurfaceBackend* BackendOf(Surface* surface) {
  return surface ? dynamic_cast<ImageSurfaceBackend*>(surface->backend) : nullptr;
}

}  // namespace

Surface* CreateImageSurface(int width, int height, double pixelRatio) {
  QImage image = BlankImage(width, height, SaneRatio(pixelRatio));
  if (image.isNull()) return nullptr;
  auto* backend = new (std::nothrow) ImageSurfaceBackend(std::move(image));
  if (!backend) return nullptr;
  auto* surface = new (std::nothrow) Surface{backend, {}};
  if (!surface) delete backend;
  return surface;
}

void DestroyImageSurface(Surface* surface) {
  if (!BackendOf(surface)) return;
  delete surface->backend;
  delete surface;
}

void ResizeImageSurface(Surface* surface, int width, int height, double pixelRatio) {
  if (ImageSurfaceBackend* backend = BackendOf(surface)) backend->Resize(width, height, SaneRatio(pixelRatio));
}

int SaveSurfacePng(Surface* surface, const char* path) {
  ImageSurfaceBackend* backend = BackendOf(surface);
  if (!backend || !path) return -1;
  return backend->Image().save(QString::fromLocal8Bit(path), "PNG") ? 0 : -1;
}

const QImage& ImageOfSurface(Surface* surface) {
  static const QImage none;
  ImageSurfaceBackend* backend = BackendOf(surface);
  return backend ? backend->Image() : none;
}

void SetSurfaceChangeListener(Surface* surface, std::function<void(const QRect&)> listener) {
  if (ImageSurfaceBackend* backend = BackendOf(surface)) backend->SetChangeListener(std::move(listener));
}
