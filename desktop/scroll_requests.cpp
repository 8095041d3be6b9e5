// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/scroll_requests.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

namespace dovrel {


namespace {

// None for the actions the handler has nothing to do with.
std::optional<ScrollAction> ScrollActionOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollAction::kLineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollAction::kLineDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollAction::kPageUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollAction::kPageDown;
    case QAbstractSlider::SliderToMinimum: return ScrollAction::kTop;
    case QAbstractSlider::SliderToMaximum: return ScrollAction::kBottom;
    case QAbstractSlider::SliderMove: return ScrollAction::kThumbTrack;
    default: return std::nullopt;
  }
}

}  // namespace

void ConnectScrollRequests(QScrollBar* bar, QObject* context, std::function<void(ScrollAction, int)> onScroll) {
  QObject::connect(bar, &QAbstractSlider::actionTriggered, context, [bar, onScroll](int action) {
    // At this signal Qt has moved the slider position but not yet the value, so the wanted
    // position has to be read before the next step puts it back.
    int wanted = bar->sliderPosition();
    std::optional<ScrollAction> request = ScrollActionOf(action);
    bool track = request == ScrollAction::kThumbTrack;
    // With the slider back at the value, Qt has no change left to apply. For example, at value 10
    // a page step of 5 moves the slider to 15; it returns to 10 and the handler gets kPageDown
    // with 0.
    if (!track) bar->setSliderPosition(bar->value());
    if (request) onScroll(*request, track ? wanted : 0);
  });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, context, [bar, onScroll] {
    onScroll(ScrollAction::kThumbPosition, bar->sliderPosition());
  });
  // The actions leave the value where the program set it; any other change
  // is a plain setValue.
  QObject::connect(bar, &QAbstractSlider::valueChanged, context, [onScroll](int value) {
    onScroll(ScrollAction::kThumbPosition, value);
  });
}

void SetScrollBarState(QScrollBar* bar, int last, int position, int page) {
  // Otherwise valueChanged would bring the program's own position back to the handler as a
  // kThumbPosition.
  QSignalBlocker quiet(bar);
  bar->setRange(0, std::max(0, last));
  bar->setPageStep(std::max(1, page));
  // Set after the range, because setValue() clamps to it: position 30 under an old maximum of 10
  // would end at 10.
  bar->setValue(position);
}

}  // namespace dovrel
