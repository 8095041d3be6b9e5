// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/instance_request.h"

namespace dovrel {

// Compares the whole line, so "108 " or "0108" is refused, as is an empty line.
InstanceRequest ParseInstanceRequest(std::string_view line) {
  if (line == "108") return InstanceRequest::kHandOver;
  if (line == "1023") return InstanceRequest::kClose;
  return InstanceRequest::kRefused;
}

}  // namespace dovrel
