// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/deferred_icons_style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace dovrel {

namespace {

// Stands for the style's own icon, fetched on the first question only a
// picture answers.
class DeferredIconEngine final : public QIconEngine {
 public:
  // Keeps its own copy of the option, because the icon may be drawn long after the caller's option
  // is gone.
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption& option,
                     const QWidget* widget)
      : style_(style), which_(which), option_(option), widget_(widget) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Real().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().pixmap(size, 1.0, mode, state);
  }
  // The size counts device pixels, while QIcon::pixmap wants the size before scaling: 48x48 at
  // scale 2 asks for 24x24 at ratio 2.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Real().pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Real().availableSizes(mode, state);
  }
  // The common style has each of these icons: asking need not read it.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("DeferredStyleIcon"); }
  // The copy takes the icon along if it has been read; otherwise the clone reads it for itself.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  // Reads the icon once and keeps it. If the style is destroyed before the first read, the result
  // is an empty icon; after that read the style is no longer needed.
  const QIcon& Real() {
    if (!read_ && style_) {
      real_ = style_->standardIcon(which_, &option_, widget_);
      read_ = true;
    }
    return real_;
  }

  // An icon can outlive the style and the widget, and these pointers turn null when either is
  // deleted.
  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  QStyleOption option_;  // the direction the icon was asked in, for the arrows
  QPointer<const QWidget> widget_;
  bool read_ = false;
  QIcon real_;
};

// Overrides only standardIcon; QProxyStyle passes the rest to the base style.
class DeferredIcons final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton &&
        which != SP_TitleBarCloseButton)
      return QProxyStyle::standardIcon(which, option, widget);
    QStyleOption asked = option ? *option : QStyleOption();
    if (!option) asked.direction = QGuiApplication::layoutDirection();  // as the style reads it then
    // The engine gets the base style, not this one: asking this one would return another deferred
    // icon, without end. The QIcon owns the engine.
    return QIcon(new DeferredIconEngine(baseStyle(), which, asked, widget));
  }
};

}  // namespace

QStyle* DeferredIconsStyle(const QString& baseName) { return new DeferredIcons(baseName); }

}  // namespace dovrel
