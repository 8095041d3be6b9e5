#include "platform/resource_image_qt.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

QImage ReadResourceImage(const uint8_t* bytes, size_t size) {
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, data.startsWith("\x89PNG\r\n\x1a\n") ? "png" : "xpm");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}
