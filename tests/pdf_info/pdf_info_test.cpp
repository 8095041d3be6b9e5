// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF file's document information and outline, added as an update after
// the file's own bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pdf_document_info.h"

namespace dovrel {

namespace {

// A PDF of `pages` pages as Qt's writer lays one out: information, catalog,
// then the page tree, a cross-reference table and the trailer.
std::string SmallPdf(int pages, bool withInfo = true) {
  // An object's number is its index plus one. The information dictionary is written even without
  // withInfo; then only the trailer's reference to it is left out.
  std::vector<std::string> objects = {
      "<<\n/Title ()\n/Producer (Qt \\(test\\))\n/CreationDate (D:20260101000000Z)\n>>",
      "<<\n/Type /Catalog\n/Pages 3 0 R\n>>"};
  std::string kids;
  // Pages follow the three fixed objects, so page n is object 3 + n: three pages are objects 4, 5
  // and 6.
  for (int i = 0; i < pages; ++i) kids += std::to_string(4 + i) + " 0 R\n";
  objects.push_back("<<\n/Type /Pages\n/Kids \n[\n" + kids + "]\n/Count " + std::to_string(pages) + "\n>>");
  for (int i = 0; i < pages; ++i) objects.push_back("<<\n/Type /Page\n/Parent 3 0 R\n>>");
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    // Taken before the object is appended, so it is the offset of the first digit of "N 0 obj".
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  size_t xref = pdf.size();
  // One more than the objects, for entry 0, the head of the free list.
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t offset : offsets) {
    char entry[32];
    // Ten digits and ten further bytes make the 20 bytes the format fixes for an entry;
    // UpdateEntries steps by the same number.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<<\n/Size " + std::to_string(objects.size() + 1) + (withInfo ? " \n/Info 1 0 R" : "") +
         "\n/Root 2 0 R\n>>\nstartxref\n" + std::to_string(xref) + " \n%%EOF\n";
  return pdf;
}

PdfDocumentInfo Info(std::vector<PdfOutlineEntry> outline) {
  // Two Hebrew letters, a space and a Latin one, so the title cannot be written in a single-byte
  // encoding and its byte order shows.
  return PdfDocumentInfo{u"\u05E9\u05D9 A", u"Dovrel", u"dovrel-tool print", std::move(outline)};
}

// Every entry of the update's cross-reference section, as (number, offset).
std::vector<std::pair<long, size_t>> UpdateEntries(const std::string& file, size_t from) {
  std::vector<std::pair<long, size_t>> entries;
  // The search starts at the end of the original, past its own table. The 5 steps over "xref\n".
  size_t at = file.find("xref\n", from) + 5;
  while (file.compare(at, 7, "trailer") != 0) {
    // Reads the first number of a subsection's header line and then a single entry, so it relies
    // on the update giving each object a subsection of its own.
    long number = std::stol(file.substr(at));
    at = file.find('\n', at) + 1;
    entries.emplace_back(number, std::stoul(file.substr(at, 10)));
    EXPECT_EQ(file.substr(at + 10, 10), " 00000 n \n") << "an entry is 20 bytes";
    at += 20;
  }
  return entries;
}

TEST(PdfInfo, TheUpdateNamesTheDocumentAndOpensOnItsOutline) {
  std::string pdf = SmallPdf(3);
  std::string update = PdfInfoUpdate(pdf, Info({{u"one", 1}, {u"two", 3}}));
  ASSERT_FALSE(update.empty());
  std::string file = pdf + update;
  // Each new or changed object stands where the section says.
  std::vector<std::pair<long, size_t>> entries = UpdateEntries(file, pdf.size());
  ASSERT_EQ(entries.size(), 5u) << "information, catalog, the outline and its two items";
  // The 6 is the length of " 0 obj". Comparing from the offset itself catches one that is off by a
  // single byte.
  for (const auto& [number, offset] : entries) EXPECT_EQ(file.compare(offset, std::to_string(number).size() + 6, std::to_string(number) + " 0 obj"), 0) << number;
  // UTF-16 with the high byte first after the mark FEFF: 05E9, 05D9, 0020 for the space, 0041 for
  // "A".
  EXPECT_NE(update.find("/Title <FEFF05E905D900200041>"), std::string::npos) << update;
  EXPECT_NE(update.find("/Author <FEFF0044006F007600720065006C>"), std::string::npos);
  EXPECT_NE(update.find("/Producer (Qt \\(test\\))"), std::string::npos) << "the producer is kept";
  EXPECT_NE(update.find("/CreationDate (D:20260101000000Z)"), std::string::npos);
  // Three pages use up objects 1 to 6, so the outline is 7 and its items are 8 and 9, which makes
  // /Size 10 below.
  EXPECT_NE(update.find("/Outlines 7 0 R\n/PageMode /UseOutlines"), std::string::npos) << update;
  EXPECT_NE(update.find("/Dest [4 0 R /Fit]"), std::string::npos) << "page 1 is object 4";
  EXPECT_NE(update.find("/Dest [6 0 R /Fit]"), std::string::npos);
  EXPECT_NE(update.find("/Count 2"), std::string::npos);
  // /Prev leads back to the original table. The first "xref\n" in the file is that table, since
  // its "startxref" comes later.
  EXPECT_NE(update.find("/Size 10 /Root 2 0 R /Info 1 0 R /Prev " + std::to_string(pdf.find("xref\n"))),
            std::string::npos);
  size_t start = file.rfind("startxref\n") + 10;
  // The newline in front keeps the search from matching the end of "startxref"; the 1 steps over
  // it.
  EXPECT_EQ(std::stoul(file.substr(start)), file.rfind("\nxref\n") + 1) << "the last startxref finds the new section";
}

// The update of an updated file reads the newest definitions.
TEST(PdfInfo, AnUpdatedFileIsReadFromItsNewestSection) {
  std::string first = SmallPdf(2);
  // The first update writes the information dictionary again, so the second has to find it through
  // the newest section and not the original one.
  std::string pdf = first + PdfInfoUpdate(first, Info({}));
  std::string update = PdfInfoUpdate(pdf, PdfDocumentInfo{u"B", u"Dovrel", u"test", {}});
  EXPECT_NE(update.find("/Title <FEFF0042>"), std::string::npos) << update;
  EXPECT_NE(update.find("/Producer (Qt \\(test\\))"), std::string::npos) << "read from the first update's information";
}

TEST(PdfInfo, WithoutAnOutlineOnlyTheInformationChanges) {
  std::string pdf = SmallPdf(1, false);
  std::string update = PdfInfoUpdate(pdf, Info({}));
  std::vector<std::pair<long, size_t>> entries = UpdateEntries(pdf + update, pdf.size());
  ASSERT_EQ(entries.size(), 1u);
  // One page makes four objects, so 5 is the first free number. The dictionary at object 1 does
  // not count, as the trailer does not name it.
  EXPECT_EQ(entries[0].first, 5) << "a file without information gets it as a new object";
  EXPECT_EQ(update.find("/Outlines"), std::string::npos);
  EXPECT_NE(update.find("/Info 5 0 R"), std::string::npos);
}

TEST(PdfInfo, WhatItCannotReadGetsNoUpdate) {
  std::string pdf = SmallPdf(2);
  std::string nested = pdf;
  nested.replace(nested.find("/Type /Page\n/Parent"), 11, "/Type /Pages");
  std::string farSection = pdf;
  // Replaces everything from the last "startxref" on, with an offset far past the end of this
  // small file.
  farSection.replace(farSection.rfind("startxref"), std::string::npos, "startxref\n999999\n%%EOF\n");
  // Outline pages count from 1, so with two pages both 0 and 3 are out of range.
  const struct {
    const char* what;
    std::string file;
    std::vector<PdfOutlineEntry> outline;
  } cases[] = {
      {"an empty file", "", {}},
      {"no trailer", pdf.substr(0, pdf.find("trailer")), {}},
      {"a page beyond the last", pdf, {{u"x", 3}}},
      {"page 0", pdf, {{u"x", 0}}},
      {"a branch where a page should be", nested, {{u"x", 1}}},
      {"an outline already", pdf + PdfInfoUpdate(pdf, Info({{u"x", 1}})), {{u"x", 2}}},
      {"a cross-reference section beyond the end", farSection, {}},
  };
  // An empty string is the refusal; appending it would leave the file as it was.
  for (const auto& c : cases) EXPECT_EQ(PdfInfoUpdate(c.file, Info(c.outline)), "") << c.what;
}

// Cut anywhere, the file is read within its bytes (the sanitizers watch).
TEST(PdfInfo, ACutFileIsReadWithinItsBytes) {
  std::string pdf = SmallPdf(2);
  // Tries each length from nothing to one byte short of whole. The results are not compared, as
  // the test is about reading and not about which cuts still get an update.
  for (size_t size = 0; size < pdf.size(); ++size) PdfInfoUpdate(std::string_view(pdf.data(), size), Info({{u"x", 1}}));
}

}  // namespace

}  // namespace dovrel
