#pragma once
#include <QImage>

#include <cstddef>
#include <cstdint>

// An XPM picture of the built-in resources, read by Qt's own XPM reader
// alone: no image plugin is loaded to guess the format. Null when the bytes
// are no XPM.
QImage ReadXpmImage(const uint8_t* bytes, size_t size);
