/*
 * Passes the address on as UTF-8; strict parsing does not mend a malformed one.
 */
#include "desktop/open_in_shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

void OpenInShell(std::string_view address) {
  QDesktopServices::openUrl(
      QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode));
}
