// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>

#include "platform/paged_output.h"

class QPagedPaintDevice;

namespace dovrel {

// The PDF writer's resolution: only how finely positions are written, the
// pages holding text and shapes rather than pictures.
constexpr int kPdfDotsPerInch = 300;

// Pages onto a device the caller keeps (a printer); none when it cannot be
// painted on.
std::unique_ptr<PagedOutput> OpenDeviceOutput(QPagedPaintDevice* device);
// A4 pages of a new PDF file that names `creator` as the program that made
// it, complete with its title and outline when the output is finished or
// destroyed; none when the file cannot be opened, with the system's reason
// in the optional `reason`.
std::unique_ptr<PagedOutput> OpenPdfOutput(const char* path, const char* creator, std::string* reason = nullptr);

}  // namespace dovrel
