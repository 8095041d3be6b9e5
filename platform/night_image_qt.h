#pragma once
#include <QColor>
#include <QImage>

// A painted picture in night colours (NightColour, pixel by pixel); the
// alpha channel is kept.
QImage NightImage(const QImage& day);
// One colour's night colour.
QColor NightColourOf(const QColor& day);
