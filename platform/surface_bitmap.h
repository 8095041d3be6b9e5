#pragma once
#include <QImage>

// A bitmap resource, decoded: one image pixel per logical pixel.
struct Bitmap {
  QImage image;
};
