#include "platform/paged_output_qt.h"

#include <QFile>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "platform/image_surface.h"
#include "platform/image_surface_qt.h"

namespace {

constexpr int kScreenDotsPerInch = 96;

// A PDF's file, which remembers why a write failed: the writer closes the
// file itself, and closing forgets. Unbuffered, so that every failure shows
// in a write (the writer keeps its own buffer).
class PdfFile final : public QFile {
 public:
  using QFile::QFile;

  bool Open() { return open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered); }

  // Whether everything written reached the file; the reason when not.
  bool Written(std::string* reason) {
    close();
    if (failure_.isEmpty() && error() != QFileDevice::NoError) failure_ = errorString();
    if (!failure_.isEmpty() && reason) *reason = failure_.toStdString();
    return failure_.isEmpty();
  }

 protected:
  // A short write is tried on, so that its cause shows.
  qint64 writeData(const char* data, qint64 length) override {
    qint64 done = 0;
    while (done < length) {
      qint64 n = QFile::writeData(data + done, length - done);
      if (n <= 0) {
        if (failure_.isEmpty()) failure_ = errorString();
        return done ? done : -1;
      }
      done += n;
    }
    return done;
  }

 private:
  QString failure_;
};

class DeviceOutput final : public PagedOutput {
 public:
  DeviceOutput(QPagedPaintDevice* device, std::unique_ptr<QPdfWriter> own, std::unique_ptr<PdfFile> file)
      : file_(std::move(file)), own_(std::move(own)), device_(device) {}
  ~DeviceOutput() override {
    if (painter_.isActive()) painter_.end();
    DestroyImageSurface(surface_);
  }

  bool Finish(std::string* reason) override {
    bool ended = !painter_.isActive() || painter_.end();
    if (!ended && reason) *reason = "the pages could not be ended";
    return (!file_ || file_->Written(reason)) && ended;
  }

  bool Begin() { return painter_.begin(device_); }

  Surface* PageSurface(int* width, int* height) override {
    int dpi = std::max(1, device_->logicalDpiX());
    *width = device_->width() * kScreenDotsPerInch / dpi;
    *height = device_->height() * kScreenDotsPerInch / dpi;
    if (!surface_)
      surface_ = CreateImageSurface(*width, *height, std::min(dpi, kPrintDotsPerInch) / double(kScreenDotsPerInch));
    return surface_;
  }

  void EmitPage() override {
    if (!surface_) return;
    if (pages_ > 0) device_->newPage();
    painter_.drawImage(QRectF(0, 0, device_->width(), device_->height()), ImageOfSurface(surface_));
    ++pages_;
  }

  int PagesEmitted() const override { return pages_; }

 private:
  std::unique_ptr<PdfFile> file_;       // a PDF's file, which outlives its writer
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
  return Begun(std::make_unique<DeviceOutput>(device, nullptr, nullptr));
}

std::unique_ptr<PagedOutput> OpenPdfOutput(const char* path, const char* creator, std::string* reason) {
  if (!path) return nullptr;
  // Opened here rather than by the writer, which would only warn on the
  // console and say nothing of why.
  auto file = std::make_unique<PdfFile>(QString::fromLocal8Bit(path));
  if (!file->Open()) {
    if (reason) *reason = file->errorString().toStdString();
    return nullptr;
  }
  auto pdf = std::make_unique<QPdfWriter>(file.get());
  pdf->setResolution(kPrintDotsPerInch);
  pdf->setPageSize(QPageSize(QPageSize::A4));
  if (creator) pdf->setCreator(QString::fromUtf8(creator));
  QPdfWriter* device = pdf.get();
  std::unique_ptr<PagedOutput> output = Begun(std::make_unique<DeviceOutput>(device, std::move(pdf), std::move(file)));
  if (!output && reason) *reason = "the PDF writer cannot start";
  return output;
}
