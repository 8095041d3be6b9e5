// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paged_output_qt.h"

#include <QFile>
#include <QFileInfo>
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
#include "state/product_names.h"

namespace dovrel {

namespace {

constexpr int kScreenDotsPerInch = 96;

// A PDF's file, which remembers why a write failed: the writer closes the
// file itself, and closing forgets. Unbuffered, so that every failure shows
// in a write (the writer keeps its own buffer).
class PdfFile final : public QFile {
 public:
  using QFile::QFile;

  bool Open(QIODevice::OpenMode mode) { return open(mode | QIODevice::Unbuffered); }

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

// Qt's writer knows no author or outline: they follow its file as an update.
// Only a file can take one; a device (a pipe, /dev/stdout) keeps Qt's bytes.
bool AppendDocumentInfo(const QString& path, const PdfDocumentInfo& info, std::string* reason) {
  if (!QFileInfo(path).isFile()) return true;
  PdfFile file(path);
  if (!file.Open(QIODevice::ReadWrite)) {
    if (reason) *reason = file.errorString().toStdString();
    return false;
  }
  QByteArray pdf = file.readAll();
  std::string update = PdfInfoUpdate(std::string_view(pdf.constData(), pdf.size()), info);
  if (!update.empty()) file.write(update.data(), static_cast<qint64>(update.size()));
  return file.Written(reason);
}

// Each page's drawing steps played onto the device's painter, scaled from
// the screen's pixels to the device's: text stays text, fills stay shapes.
class DeviceOutput final : public PagedOutput {
 public:
  DeviceOutput(QPagedPaintDevice* device, std::unique_ptr<QPdfWriter> own, std::unique_ptr<PdfFile> file,
               std::u16string creator)
      : file_(std::move(file)), own_(std::move(own)), device_(device), ranges_(device->pageRanges()) {
    info_.author = kProgramName;
    info_.creator = std::move(creator);
  }
  ~DeviceOutput() override {
    if (!finished_) Finish(nullptr);
    DestroyImageSurface(surface_);
  }

  bool Finish(std::string* reason) override {
    finished_ = true;
    bool ended = !painter_.isActive() || painter_.end();
    if (!ended && reason) *reason = "the pages could not be ended";
    own_.reset();  // the file is complete once its writer goes
    if (!file_) return ended;
    QString path = file_->fileName();
    bool written = file_->Written(reason);
    file_.reset();
    return ended && written && AppendDocumentInfo(path, info_, reason);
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

  std::unique_ptr<PdfFile> file_;    // a PDF's file, which outlives its writer
  std::unique_ptr<QPdfWriter> own_;  // when the output owns its device
  QPagedPaintDevice* device_;
  QPageRanges ranges_;
  PdfDocumentInfo info_;
  QPainter painter_;
  Surface* surface_ = nullptr;
  int pages_ = 0;
  int printed_ = 0;
  bool finished_ = false;
};

std::unique_ptr<PagedOutput> Begun(std::unique_ptr<DeviceOutput> output) {
  if (!output->Begin()) return nullptr;
  return output;
}

}  // namespace

std::unique_ptr<PagedOutput> OpenDeviceOutput(QPagedPaintDevice* device) {
  if (!device) return nullptr;
  return Begun(std::make_unique<DeviceOutput>(device, nullptr, nullptr, std::u16string()));
}

std::unique_ptr<PagedOutput> OpenPdfOutput(const char* path, const char* creator, std::string* reason) {
  if (!path) return nullptr;
  // Opened here rather than by the writer, which would only warn on the
  // console and say nothing of why.
  auto file = std::make_unique<PdfFile>(QString::fromLocal8Bit(path));
  if (!file->Open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (reason) *reason = file->errorString().toStdString();
    return nullptr;
  }
  auto pdf = std::make_unique<QPdfWriter>(file.get());
  pdf->setResolution(kPdfDotsPerInch);
  pdf->setPageSize(QPageSize(QPageSize::A4));
  QString by = QString::fromUtf8(creator ? creator : "");
  pdf->setCreator(by);
  QPdfWriter* device = pdf.get();
  auto output = Begun(std::make_unique<DeviceOutput>(device, std::move(pdf), std::move(file), by.toStdU16String()));
  if (!output && reason) *reason = "the PDF writer cannot start";
  return output;
}

}  // namespace dovrel
