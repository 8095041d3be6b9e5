#pragma once
#include <QImage>

#include <cstddef>

// An XPM picture given as its C source (the strings between quotes), read
// by Qt's own XPM reader through the array form: decoding by format name
// would first load and ask every image plugin installed. Strings missing
// or rows too short for what the header says give a null image.
QImage XpmImage(const unsigned char* bytes, size_t size);
