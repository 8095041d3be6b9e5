/*
 * Paints pages on one reused surface and copies each onto a Qt paged device, either the caller's
 * or a PDF writer it owns. PageSurface makes the surface on its first call; EmitPage then puts the
 * picture on paper, and does nothing before there is a surface. Destroying the output ends the
 * painting.
 */
#include "platform/paged_output_qt.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"

namespace {

constexpr int kScreenDotsPerInch = 96;

class DeviceOutput final : public PagedOutput {
 public:
  DeviceOutput(QPagedPaintDevice* device, std::unique_ptr<QPdfWriter> own) : own_(std::move(own)), device_(device) {}
  ~DeviceOutput() override {
    if (painter_.isActive()) painter_.end();
    DestroyImageSurface(surface_);
  }

  bool Begin() { return painter_.begin(device_); }

  Surface* PageSurface(int* width, int* height) override {
    // Device dots become screen pixels: 2400 dots at 300 dpi give 2400 * 96 / 300 = 768 pixels
    // with a ratio of 3.125. The lower bound of 1 prevents a division by zero.
    int dpi = std::max(1, device_->logicalDpiX());
    *width = device_->width() * kScreenDotsPerInch / dpi;
    *height = device_->height() * kScreenDotsPerInch / dpi;
    if (!surface_)
      surface_ = CreateImageSurface(*width, *height, std::min(dpi, kPrintDotsPerInch) / double(kScreenDotsPerInch));
    return surface_;
  }

  void EmitPage() override {
    if (!surface_) return;
    // Beginning the painter already opened the first page, so only later pages ask for a new one.
    if (pages_ > 0) device_->newPage();
    painter_.drawImage(QRectF(0, 0, device_->width(), device_->height()), ImageOfSurface(surface_));
    ++pages_;
  }

  int PagesEmitted() const override { return pages_; }

 private:
  // Declared before painter_ and so destroyed after it.
  std::unique_ptr<QPdfWriter> own_;  // when the output owns its device
  QPagedPaintDevice* device_;
  QPainter painter_;
  Surface* surface_ = nullptr;
  int pages_ = 0;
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
