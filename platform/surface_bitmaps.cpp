/*
 * Decodes a bitmap resource as it is loaded and keeps the image inside the Bitmap, so a picture
 * that cannot be decoded already gives null here.
 */
#include <new>

#include "platform/qt_image_surface.h"
#include "platform/resources.h"
#include "platform/surface_bitmap.h"

Bitmap* LoadBitmapResource(uint16_t id) {
  const ResourceEntry* entry = FindResource(kResourceBitmap, id);
  if (!entry || !entry->bytes || entry->size == 0) return nullptr;
  QImage image = QImage::fromData(entry->bytes, static_cast<int>(entry->size));
  if (image.isNull()) return nullptr;
  return new (std::nothrow) Bitmap{image.convertToFormat(QImage::Format_ARGB32_Premultiplied)};
}

void DeleteBitmap(Bitmap* bitmap) { delete bitmap; }

// Points into the bitmap, so it ends with DeleteBitmap.
const QImage* ImageOfBitmap(const Bitmap* bitmap) { return bitmap ? &bitmap->image : nullptr; }
