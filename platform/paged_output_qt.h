#pragma once
#include <memory>

#include "platform/paged_output.h"

class QPagedPaintDevice;

// Pages are drawn at the device's resolution, at most this many dots per inch.
constexpr int kPrintDotsPerInch = 300;

// Pages onto a device the caller keeps (a printer); none when it cannot be
// painted on.
std::unique_ptr<PagedOutput> OpenDeviceOutput(QPagedPaintDevice* device);
// A4 pages of a new PDF file that names `creator`, complete when the output
// is destroyed; none when the file cannot be written.
std::unique_ptr<PagedOutput> OpenPdfOutput(const char* path, const char* creator);
