#include "platform/gui_application.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>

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

void StartGuiApplication(int& argc, char** argv) {
  if (QCoreApplication::instance()) return;
  PrepareApplicationAttributes();
  // Lives to the end of the process, like the windows made with it.
  auto* app = new QApplication(argc, argv);
  // No display name: Qt would append it to every window title, and a second
  // start finds the running copy by its exact title.
  app->setApplicationName("Dovrel");
  app->setDesktopFileName("dovrel");
  app->setWindowIcon(ProgramIcon());
}

std::u16string ProgramCommandLine() {
  QStringList words = QCoreApplication::arguments();
  if (!words.isEmpty()) words.removeFirst();
  return words.join(' ').toStdU16String();
}
