#pragma once
#include <string>

#include "platform/surface.h"

// The pages of a printer or of a PDF file, each painted on one surface as
// large as a page and then put on a page of its own.
struct PagedOutput {
  virtual ~PagedOutput() = default;
  // The surface a page is painted on, the same for every page, and its size:
  // a page in the screen's pixels, so that the text has the size it has in
  // the window, with the device's resolution in its pixel ratio. None when
  // none can be made.
  virtual Surface* PageSurface(int* width, int* height) = 0;
  // Puts the surface's picture on a page of its own.
  virtual void EmitPage() = 0;
  virtual int PagesEmitted() const = 0;
  // Ends the output: false when it could not all be put out (a full disk),
  // with the system's reason in the optional `reason`. Destroying an output
  // ends it too, without a word.
  virtual bool Finish(std::string* reason) = 0;
};
