#pragma once
#include <QImage>

#include <cstddef>
#include <cstdint>

// An XPM picture of the built-in resources, read by Qt's own XPM reader from
// the picture's strings: no image reader, so no image plugin is looked for or
// loaded. Null when the bytes are no XPM, or hold fewer colours or rows than
// their first string says.
QImage ReadXpmImage(const uint8_t* bytes, size_t size);
