// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/program_icon.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>

#include "platform/resource_image_qt.h"
#include "platform/resources.h"

namespace dovrel {

namespace {

// Builds the program's icon from resources. The group resource is text listing numbers; each is
// looked up as an icon resource, decoded and added. A word that is no number, a missing entry or
// an undecodable image is passed over, so the icon can come back empty.
constexpr uint16_t kProgramIconGroup = 101;

QByteArray BytesOf(const ResourceEntry& entry) {
  // fromRawData does not copy: the entry's bytes must outlive the array.
  return QByteArray::fromRawData(reinterpret_cast<const char*>(entry.bytes), static_cast<qsizetype>(entry.size));
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  const ResourceEntry* group = FindResource(kResourceIconGroup, kProgramIconGroup);
  if (!group) return icon;
  for (const QByteArray& word : BytesOf(*group).simplified().split(' ')) {
    bool ok = false;
    ushort size = word.toUShort(&ok);
    const ResourceEntry* entry = ok ? FindResource(kResourceIcon, size) : nullptr;
    QImage image = entry ? ReadResourceImage(entry->bytes, entry->size) : QImage();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace dovrel
