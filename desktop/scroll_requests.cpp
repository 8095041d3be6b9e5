// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/scroll_requests.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "shell/commands.h"

namespace {

uint16_t ScrollCodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return kScrollLineUp;
    case QAbstractSlider::SliderSingleStepAdd: return kScrollLineDown;
    case QAbstractSlider::SliderPageStepSub: return kScrollPageUp;
    case QAbstractSlider::SliderPageStepAdd: return kScrollPageDown;
    case QAbstractSlider::SliderToMinimum: return kScrollTop;
    case QAbstractSlider::SliderToMaximum: return kScrollBottom;
    case QAbstractSlider::SliderMove: return kScrollThumbTrack;
    default: return kScrollEnd;
  }
}

}  // namespace

void ConnectScrollRequests(QScrollBar* bar, QObject* context, std::function<void(uint16_t, int)> onScroll) {
  QObject::connect(bar, &QAbstractSlider::actionTriggered, context, [bar, onScroll](int action) {
    int wanted = bar->sliderPosition();
    uint16_t code = ScrollCodeOf(action);
    if (code != kScrollThumbTrack) bar->setSliderPosition(bar->value());
    onScroll(code, code == kScrollThumbTrack ? wanted : 0);
  });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, context, [bar, onScroll] {
    onScroll(kScrollThumbPosition, bar->sliderPosition());
    onScroll(kScrollEnd, 0);
  });
  // The actions leave the value where the program set it; any other change
  // is a plain setValue.
  QObject::connect(bar, &QAbstractSlider::valueChanged, context, [onScroll](int value) {
    onScroll(kScrollThumbPosition, value);
    onScroll(kScrollEnd, 0);
  });
}

void SetScrollBarState(QScrollBar* bar, int last, int position, int page) {
  QSignalBlocker quiet(bar);
  bar->setRange(0, std::max(0, last));
  bar->setPageStep(std::max(1, page));
  bar->setValue(position);
}
