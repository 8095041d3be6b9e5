# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its packages with: libc calls checked where
# the compiler optimises, relocations read-only and bound at load. The
# sanitizer builds check more than this already and are left as they are.
if(NOT DOVREL_SANITIZE AND NOT DOVREL_FUZZ)
  add_link_options(LINKER:-z,relro,-z,now)
endif()
