#include "platform/paged_output_qt.h"

#include <QPageRanges>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"

namespace {

constexpr int kScreenDotsPerInch = 96;

// Each page's drawing steps played onto the device's painter, scaled from
// the screen's pixels to the device's: text stays text, fills stay shapes.
class DeviceOutput final : public PagedOutput {
 public:
  DeviceOutput(QPagedPaintDevice* device, std::unique_ptr<QPdfWriter> own)
      : own_(std::move(own)), device_(device), ranges_(device->pageRanges()) {}
  ~DeviceOutput() override {
    if (painter_.isActive()) painter_.end();
    DestroyImageSurface(surface_);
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

 private:
  int Dpi() const { return std::max(1, device_->logicalDpiX()); }

  std::unique_ptr<QPdfWriter> own_;  // when the output owns its device
  QPagedPaintDevice* device_;
  QPageRanges ranges_;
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
  return Begun(std::make_unique<DeviceOutput>(device, nullptr));
}

std::unique_ptr<PagedOutput> OpenPdfOutput(const char* path, const char* creator) {
  if (!path) return nullptr;
  auto pdf = std::make_unique<QPdfWriter>(QString::fromLocal8Bit(path));
  pdf->setResolution(kPrintDotsPerInch);
  pdf->setPageSize(QPageSize(QPageSize::A4));
  if (creator) pdf->setCreator(QString::fromUtf8(creator));
  QPdfWriter* device = pdf.get();
  return Begun(std::make_unique<DeviceOutput>(device, std::move(pdf)));
}
