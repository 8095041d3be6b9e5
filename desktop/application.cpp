#include "desktop/application.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "platform/application_attributes.h"
#include "platform/resources.h"

namespace {

constexpr uint16_t kProgramIcon = 101;

QIcon ProgramIcon() {
  const ResourceEntry* e = FindResource(kResourceIconGroup, kProgramIcon);
  QImage image;
  if (!e || !image.loadFromData(e->bytes, static_cast<int>(e->size), "XPM")) return QIcon();
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace

void PrepareReaderApplication() { PrepareApplicationAttributes(); }

void SetUpReaderApplication(QApplication& application) {
  // No display name: Qt would append it to the window's title.
  application.setApplicationName("Dovrel");
  application.setDesktopFileName("dovrel");
  application.setWindowIcon(ProgramIcon());
}
