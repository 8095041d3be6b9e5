// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace dovrel {

// What a PDF file says about itself beyond its pages: the information
// dictionary a viewer shows (title, author, the program that made it) and
// the outline (bookmarks) it can open on.

struct PdfOutlineEntry {
  std::u16string title;
  int page;  // from 1
};

struct PdfDocumentInfo {
  std::u16string title;
  std::u16string author;
  std::u16string creator;
  std::vector<PdfOutlineEntry> outline;  // in page order; none: no outline
};

// The bytes that, appended to the complete PDF file `pdf`, make it say
// `info` (an incremental update: the file's own bytes stay as they are). The
// file's producer and creation date are kept; with outline entries the file
// opens on its outline. Empty when the file is not one this can read: no
// trailer or catalog where its cross-reference section says, a page tree
// other than one flat list, or an entry's page beyond the last.
std::string PdfInfoUpdate(std::string_view pdf, const PdfDocumentInfo& info);

}  // namespace dovrel
