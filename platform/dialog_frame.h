#pragma once
// Inside the platform layer only: the frame of a modal dialog.
#include <QDialog>

class QPushButton;
struct Window;

// Holds the dialog's client (the template's area) and, when the template
// asks for it, a row with an OK button below it. Enter, Escape and the close
// button become the commands OK and Cancel.
class DialogFrame : public QDialog {
 public:
  DialogFrame(Window* dialog, QWidget* parent);
  void AddOkButton();
  bool HasOkButton() const { return ok_ != nullptr; }
  // Sizes the frame to hold a client of this size.
  void FitClient(const QSize& client);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int RowHeight() const;
  Window* dialog_;
  QPushButton* ok_ = nullptr;
};
