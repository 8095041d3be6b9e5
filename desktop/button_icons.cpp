// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/button_icons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <memory>

#include "platform/image_surface_qt.h"
#include "platform/resources.h"
#include "platform/surface.h"
#include "shell/command_table.h"

namespace dovrel {

namespace {

// Adds the strip drawn at `scale` to the buttons' icons, one image each.
void AddButtonImages(std::vector<QIcon>& icons, uint16_t bitmapId, qreal scale) {
  Bitmap* bitmap = LoadBitmapResource(bitmapId);
  const int size = qRound(kButtonImageSize * scale);
  if (const QImage* strip = ImageOfBitmap(bitmap))
    for (size_t i = 0; static_cast<int>(i + 1) * size <= strip->width(); ++i) {
      QPixmap pixmap = QPixmap::fromImage(strip->copy(static_cast<int>(i) * size, 0, size, size));
      pixmap.setDevicePixelRatio(scale);
      if (i == icons.size()) icons.emplace_back();
      icons[i].addPixmap(pixmap);
    }
  DeleteBitmap(bitmap);
}

// The buttons' icons at scale 1 alone, and at every scale once asked.
struct ButtonImages {
  std::vector<QIcon> plain;
  std::vector<QIcon> all;

  const QIcon& Plain(size_t i) const { return plain[i]; }
  const QIcon& All(size_t i) {
    if (all.empty()) {
      AddButtonImages(all, kButtonBitmap, 1);
      for (int percent : kButtonFinerScales)
        AddButtonImages(all, ScaledBitmapId(kButtonBitmap, percent), percent / 100.0);
    }
    return i < all.size() ? all[i] : plain[i];
  }
};

// One button's icon. At scale 1 an icon of the plain images alone answers
// as the icon of every scale does: both pick the image drawn for scale 1,
// and size questions are asked at scale 1.
class ButtonIconEngine final : public QIconEngine {
 public:
  ButtonIconEngine(std::shared_ptr<ButtonImages> images, size_t index) : images_(std::move(images)), index_(index) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : qGuiApp->devicePixelRatio();
    At(scale).paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return images_->Plain(index_).actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return images_->Plain(index_).pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return At(scale).pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return images_->All(index_).availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("ButtonIcon"); }
  QIconEngine* clone() const override { return new ButtonIconEngine(*this); }

 private:
  const QIcon& At(qreal scale) { return scale > 1 ? images_->All(index_) : images_->Plain(index_); }

  std::shared_ptr<ButtonImages> images_;
  size_t index_;
};

}  // namespace

std::vector<QIcon> ButtonIcons() {
  auto images = std::make_shared<ButtonImages>();
  AddButtonImages(images->plain, kButtonBitmap, 1);
  std::vector<QIcon> icons;
  for (size_t i = 0; i < images->plain.size(); ++i) icons.emplace_back(new ButtonIconEngine(images, i));
  return icons;
}

}  // namespace dovrel
