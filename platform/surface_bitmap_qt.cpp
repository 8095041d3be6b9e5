// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>


#include "platform/image_surface_qt.h"
#include "platform/surface_backend.h"
#include "platform/resource_image_qt.h"

namespace dovrel {

namespace {

void ReleaseImage(void* native) { delete static_cast<QImage*>(native); }

}  // namespace

// The returned image stays owned by the bitmap and is freed through releaseNative, so callers must
// not delete it.
const QImage* ImageOfBitmap(Bitmap* bitmap) {
  if (!bitmap) return nullptr;
  // A picture kept by another releaser need not be a QImage; its own function frees it before the
  // bytes are decoded anew.
  if (bitmap->native && bitmap->releaseNative != ReleaseImage) {
    bitmap->releaseNative(bitmap->native);
    bitmap->native = nullptr;
  }
  if (!bitmap->native) {
    QImage image = ReadResourceImage(bitmap->bytes, bitmap->size);
    // A failed decode stores nothing, so a later call tries again.
    if (image.isNull()) return nullptr;
    bitmap->native = new QImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    bitmap->releaseNative = ReleaseImage;
  }
  return static_cast<const QImage*>(bitmap->native);
}

}  // namespace dovrel
