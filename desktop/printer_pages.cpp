// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/printer_pages.h"

#include <QPagedPaintDevice>

#include <cstdio>

#include "desktop/printer_loader.h"
#include "platform/paged_output_qt.h"

namespace dovrel {

namespace {

// A printer's pages that own the printer: the job ends before it goes.
class OwnedPrinterPages final : public PagedOutput {
 public:
  OwnedPrinterPages(std::unique_ptr<QPagedPaintDevice> printer, std::unique_ptr<PagedOutput> pages)
      : printer_(std::move(printer)), pages_(std::move(pages)) {}
  // The pages were opened on the printer, so they must go first. Keep printer_ declared before
  // pages_ too: members are destroyed in reverse order.
  ~OwnedPrinterPages() override { pages_.reset(); }

  Surface* PageSurface(int* width, int* height) override { return pages_->PageSurface(width, height); }
  void EmitPage() override { pages_->EmitPage(); }
  int PagesEmitted() const override { return pages_->PagesEmitted(); }
  bool Finish(std::string* reason) override { return pages_->Finish(reason); }
  void SetTitle(std::u16string_view title) override { pages_->SetTitle(title); }
  void AddOutlineEntry(std::u16string_view title) override { pages_->AddOutlineEntry(title); }

 private:
  std::unique_ptr<QPagedPaintDevice> printer_;
  std::unique_ptr<PagedOutput> pages_;
};

}  // namespace

PrinterPages ChoosePrinterPages(QWidget* parent, std::u16string_view documentName) {
  QString reason;
  ChoosePrinterFunction choosePrinter = LoadPrinterChooser(PrinterModuleFolders(), &reason);
  if (!choosePrinter) {
    std::fprintf(stderr, "dovrel: no print module: %s\n", qPrintable(reason));
    return {PagesChoice::kUnavailable, nullptr};
  }
  // The length is passed because a string view need not end in a null.
  QString name = QString::fromUtf16(documentName.data(), static_cast<qsizetype>(documentName.size()));
  // The chooser's result is owned from here on, so each return below deletes the printer unless it
  // has been moved on.
  std::unique_ptr<QPagedPaintDevice> printer(choosePrinter(parent, name));
  if (!printer) return {};  // cancelled
  std::unique_ptr<PagedOutput> pages = OpenDeviceOutput(printer.get());
  // A printer was chosen but no output opened on it: kChosen with null pages keeps this case apart
  // from kUnavailable.
  if (!pages) return {PagesChoice::kChosen, nullptr};
  // Moving the owner leaves the device at its address, so the pointer given to OpenDeviceOutput
  // still holds.
  return {PagesChoice::kChosen, std::make_unique<OwnedPrinterPages>(std::move(printer), std::move(pages))};
}

}  // namespace dovrel
