#include "desktop/index_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "desktop/scroll_requests.h"
#include "platform/image_surface_qt.h"
#include "platform/night_image_qt.h"
#include "shell/themes.h"

constexpr int kWheelNotch = 120;

namespace {

uint16_t ModelKey(int key) {
  switch (key) {
    case Qt::Key_PageUp: return kIndexKeyPrior;
    case Qt::Key_PageDown: return kIndexKeyNext;
    case Qt::Key_Up: return kIndexKeyUp;
    case Qt::Key_Down: return kIndexKeyDown;
    case Qt::Key_Home: return kIndexKeyHome;
    case Qt::Key_End: return kIndexKeyEnd;
    case Qt::Key_Left: return kIndexKeyLeft;
    case Qt::Key_Right: return kIndexKeyRight;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kIndexKeyEnter;
    default: return 0;
  }
}

}  // namespace

// The list area: shows the image the list paints into; keys, clicks and the
// wheel go to the model.
class IndexListWidget final : public QWidget {
 public:
  IndexListWidget(IndexDialogState& state, QWidget* parent)
      : QWidget(parent), state_(state), surface_(CreateImageSurface(1, 1, 1.0)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  ~IndexListWidget() override { DestroyImageSurface(surface_); }
  Surface* ListSurface() const { return surface_; }
  void SetTheme(ColourTheme theme) { theme_ = theme; }

  // The model starts once the widget has its first size.
  void Start(IndexDialogHost& host) {
    FitSurface();
    OnIndexDialogInit(state_, host, width(), height());
    OnIndexDialogPaint(state_);
    started_ = true;
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (!started_) return;
    FitSurface();
    OnIndexDialogSize(state_, width(), height());
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ThemedColour(Qt::white, theme_));
    const QImage& image = ImageOfSurface(surface_);
    double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    if (image.isNull()) return;
    QRectF target(0, 0, image.width() / ratio, image.height() / ratio);
    painter.drawImage(target, ThemedImage(image, theme_));
  }
  void keyPressEvent(QKeyEvent* event) override {
    uint16_t key = event->modifiers() & ~Qt::KeypadModifier ? 0 : ModelKey(event->key());
    if (!key || OnIndexDialogKey(state_, key)) QWidget::keyPressEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    QPoint p = event->position().toPoint();
    OnIndexDialogTap(state_, std::max(0, p.x()), std::max(0, p.y()));
  }
  // A notch scrolls as many rows as the desktop's scroll-lines setting, as in
  // the text area; the cursor stays where it is.
  void wheelEvent(QWheelEvent* event) override {
    wheelRest_ += event->angleDelta().y();
    while (wheelRest_ >= kWheelNotch || wheelRest_ <= -kWheelNotch) {
      uint16_t request = wheelRest_ > 0 ? kIndexScrollLineUp : kIndexScrollLineDown;
      wheelRest_ += wheelRest_ > 0 ? -kWheelNotch : kWheelNotch;
      for (int i = 0; i < QApplication::wheelScrollLines(); ++i) OnIndexDialogScroll(state_, request, 0);
    }
    event->accept();
  }

 private:
  void FitSurface() {
    QSize size = this->size().expandedTo(QSize(1, 1));
    ResizeImageSurface(surface_, size.width(), size.height(), devicePixelRatioF());
  }

  IndexDialogState& state_;
  Surface* surface_;
  bool started_ = false;
  ColourTheme theme_ = ColourTheme::kDay;
  int wheelRest_ = 0;
};

IndexDialog::IndexDialog(IndexDialogState& state, QWidget* parent, QSize size)
    : QDialog(parent), state_(state), list_(new IndexListWidget(state, this)),
      scrollBar_(new QScrollBar(Qt::Vertical, this)) {
  setWindowTitle(tr("Contents"));
  setSizeGripEnabled(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  row->addWidget(list_, 1);
  scrollBar_->setRange(0, 0);
  scrollBar_->setFocusPolicy(Qt::NoFocus);
  row->addWidget(scrollBar_);
  column->addLayout(row, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &IndexDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &IndexDialog::reject);
  column->addWidget(buttons);
  ConnectScrollRequests(scrollBar_, this, [this](uint16_t code, int thumb) {
    OnIndexDialogScroll(state_, code, thumb);
  });
  resize(size);
  layout()->activate();
  list_->Start(*this);
  list_->setFocus();
}

IndexDialog::~IndexDialog() { OnIndexDialogDestroy(state_); }

QWidget* IndexDialog::List() const { return list_; }

void IndexDialog::SetTheme(ColourTheme theme) { list_->SetTheme(theme); }

Surface* IndexDialog::ListSurface() { return list_->ListSurface(); }

void IndexDialog::ShowList() { list_->update(); }

void IndexDialog::SetScrollBar(int last, int position) {
  scrollBar_->setRange(0, std::max(0, last));
  scrollBar_->setValue(position);
}

void IndexDialog::EndDialog(int code) { QDialog::done(code == kIndexDialogOk ? Accepted : Rejected); }

void IndexDialog::accept() { OnIndexDialogCommand(state_, kIndexDialogOk); }

void IndexDialog::reject() { OnIndexDialogCommand(state_, kIndexDialogCancel); }

uint16_t RunIndexDialogOver(QWidget* parent, QSize size, const AppState& app) {
  static IndexDialogState state;
  ColourTheme theme = ShownTheme(app);
  return RunIndexDialog(state, app, [parent, size, theme](IndexDialogState& s) {
    IndexDialog dialog(s, parent, size);
    dialog.SetTheme(theme);
    dialog.exec();
  });
}
