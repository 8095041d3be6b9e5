// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how many pixels of the given colour an X window shows, for the
// end-to-end tests to see what a window draws.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: x_colour_count WINDOW-ID RRGGBB\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  Window window = std::strtoul(argv[1], nullptr, 0);
  unsigned long wanted = std::strtoul(argv[2], nullptr, 16);
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return 2;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return 2;
  long count = 0;
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) count += (XGetPixel(image, x, y) & 0xffffff) == wanted;
  XDestroyImage(image);
  XCloseDisplay(display);
  std::printf("%ld\n", count);
  return 0;
}
