#include "platform/paged_output_qt.h"

#include <QFile>
#include <QPageRanges>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <string>

#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"
#include "platform/pdf_document_info.h"

namespace {

constexpr int kScreenDotsPerInch = 96;
constexpr char16_t kAuthor[] = u"Dovrel";

// Each page's drawing steps played onto the device's painter, scaled from
// the screen's pixels to the device's: text stays text, fills stay shapes.
class DeviceOutput final : public PagedOutput {
 public:
  DeviceOutput(QPagedPaintDevice* device, std::unique_ptr<QPdfWriter> own, QString path, std::u16string creator)
      : own_(std::move(own)), device_(device), ranges_(device->pageRanges()), path_(std::move(path)) {
    info_.author = kAuthor;
    info_.creator = std::move(creator);
  }
  ~DeviceOutput() override {
    if (painter_.isActive()) painter_.end();
    DestroyImageSurface(surface_);
    own_.reset();  // the file is complete once its writer goes
    if (!path_.isEmpty()) AppendDocumentInfo();
  }

  bool Begin() { return painter_.begin(device_); }

  Surface* PageSurface(int* width, int* height) override {
    *width = device_->width() * kScreenDotsPerInch / Dpi();
    *height = device_->height() * kScreenDotsPerInch / Dpi();
    if (!surface_) surface_ = CreatePageSurface(*width, *height);
    return surface_;
  }

  // A page outside the print dialog's ranges is laid out and numbered, not printed.
  void EmitPage() override {
    if (!surface_) return;
    ++pages_;
    if (!ranges_.isEmpty() && !ranges_.contains(pages_)) {
      PlayPageSurface(surface_, nullptr);
      return;
    }
    if (printed_ > 0) device_->newPage();
    painter_.save();
    painter_.scale(Dpi() / double(kScreenDotsPerInch), Dpi() / double(kScreenDotsPerInch));
    PlayPageSurface(surface_, &painter_);
    painter_.restore();
    ++printed_;
  }

  int PagesEmitted() const override { return pages_; }

  void SetTitle(std::u16string_view title) override { info_.title = title; }

  void AddOutlineEntry(std::u16string_view title) override {
    info_.outline.push_back(PdfOutlineEntry{std::u16string(title), pages_ + 1});
  }

 private:
  int Dpi() const { return std::max(1, device_->logicalDpiX()); }

  // Qt's writer knows no author or outline: they follow its file as an update.
  void AppendDocumentInfo() {
    QFile file(path_);
    if (!file.open(QIODevice::ReadWrite)) return;
    QByteArray pdf = file.readAll();
    std::string update = PdfInfoUpdate(std::string_view(pdf.constData(), pdf.size()), info_);
    if (!update.empty()) file.write(update.data(), static_cast<qint64>(update.size()));
  }

  std::unique_ptr<QPdfWriter> own_;  // when the output owns its device
  QPagedPaintDevice* device_;
  QPageRanges ranges_;
  QString path_;  // of the PDF file it writes, if it does
  PdfDocumentInfo info_;
  QPainter painter_;
  Surface* surface_ = nullptr;
  int pages_ = 0;
  int printed_ = 0;
};

std::unique_ptr<PagedOutput> Begun(std::unique_ptr<DeviceOutput> output) {
  if (!output->Begin()) return nullptr;
  return output;
}

}  // namespace

std::unique_ptr<PagedOutput> OpenDeviceOutput(QPagedPaintDevice* device) {
  if (!device) return nullptr;
  return Begun(std::make_unique<DeviceOutput>(device, nullptr, QString(), std::u16string()));
}

std::unique_ptr<PagedOutput> OpenPdfOutput(const char* path, const char* creator) {
  if (!path) return nullptr;
  QString name = QString::fromLocal8Bit(path);
  auto pdf = std::make_unique<QPdfWriter>(name);
  pdf->setResolution(kPdfDotsPerInch);
  pdf->setPageSize(QPageSize(QPageSize::A4));
  QString by = QString::fromUtf8(creator ? creator : "");
  pdf->setCreator(by);
  QPdfWriter* device = pdf.get();
  return Begun(std::make_unique<DeviceOutput>(device, std::move(pdf), name, by.toStdU16String()));
}
