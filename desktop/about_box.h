// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QDialog>

#include "dialogs/about_box.h"

namespace dovrel {

class LinkButton;

// The About box's window: the name, the picture, the version, the notice and
// the link, whose font, size and drawing come from the model.
class AboutBoxWindow final : public QDialog, public AboutBoxHost {
  Q_DECLARE_TR_FUNCTIONS(AboutBoxWindow)

 public:
  explicit AboutBoxWindow(QWidget* parent);
  ~AboutBoxWindow() override;

  Surface* LinkSurface() override;
  bool LinkControlFont(char16_t (&face)[32], int* height) override;
  std::u16string LinkText() override;
  void SetLinkFont(const Font* font) override;
  void ResizeLink(int width, int height) override;
  WindowEdge Edge() override;
  void OpenAddress(std::string_view address) override;
  void EndDialog(DialogResult result) override;

  void accept() override;
  void reject() override;

  LinkButton* Link() const { return link_; }
  // What the link is drawn with while the box is open; none after.
  const Font* LinkFont() const { return model_.linkFont.get(); }

 private:
  AboutBox model_{};
  LinkButton* link_;
  bool ended_ = false;
};

void RunAboutBox(QWidget* parent);

}  // namespace dovrel
