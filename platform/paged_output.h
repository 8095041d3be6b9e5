// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace dovrel {

// The pages of a printer or of a PDF file, each painted on one surface as
// large as a page and then put on a page of its own.
struct PagedOutput {
  virtual ~PagedOutput() = default;
  // The surface a page is painted on, the same for every page, and its size:
  // a page in the screen's pixels, so that the text has the size it has in
  // the window. None when none can be made.
  virtual Surface* PageSurface(int* width, int* height) = 0;
  // Puts what was painted since the last page on a page of its own.
  virtual void EmitPage() = 0;
  // The pages laid out so far, printed or not (a printer may print a range).
  virtual int PagesEmitted() const = 0;
  // Ends the output: false when it could not all be put out (a full disk),
  // with the system's reason in the optional `reason`. Destroying an output
  // ends it too, without a word.
  virtual bool Finish(std::string* reason) = 0;
  // The document's title, in reading order; a PDF file shows it.
  virtual void SetTitle(std::u16string_view title) = 0;
  // An entry of a PDF file's outline that opens the page emitted next.
  virtual void AddOutlineEntry(std::u16string_view title) = 0;
};

}  // namespace dovrel
