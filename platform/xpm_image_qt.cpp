/*
 * Decodes XPM bytes in place, without copying them, through a Qt image reader held to that one
 * format.
 */
#include "platform/xpm_image_qt.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

QImage ReadXpmImage(const uint8_t* bytes, size_t size) {
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "xpm");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}
