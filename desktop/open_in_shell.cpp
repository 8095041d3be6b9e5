// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/open_in_shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QString>
#include <QUrl>

namespace dovrel {

namespace {

// Passes a web address to the desktop's opener and falls back on a message box that shows it when
// the opener reports failure. The views are converted by length, as they need not end in a zero.
QString AddressText(std::string_view address) {
  return QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
}

}  // namespace

QMessageBox* AddressBox(QWidget* parent, std::string_view address) {
  auto* box = new QMessageBox(QMessageBox::Information, QCoreApplication::translate("OpenInShell", "Open Address"),
                              QCoreApplication::translate("OpenInShell", "No program here opens web addresses. The address is:") +
                                  QStringLiteral("\n\n") + AddressText(address),
                              QMessageBox::Ok, parent);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The box deletes itself when closed, so the pointer must not be used after that.
  box->setAttribute(Qt::WA_DeleteOnClose);
  return box;
}

void OpenInShell(QWidget* parent, std::string_view address) {
  // Strict parsing turns a malformed address into an invalid URL, which openUrl refuses, so the
  // user gets the message box.
  if (QDesktopServices::openUrl(QUrl(AddressText(address), QUrl::StrictMode))) return;
  AddressBox(parent, address)->exec();
}

}  // namespace dovrel
