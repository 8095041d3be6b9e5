#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the source files (code, build files, scripts, manual pages) whose
# first lines carry no SPDX licence line; exit status 1 when there is one.
# Data (lessons, pictures, corpora) and documents are covered by the
# package's copyright file instead.
# usage: check_spdx.sh [SOURCE-FOLDER]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
line='SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  head -n 5 "$file" | grep -qF "$line" || { echo "$file"; missing=1; }
done < <(git ls-files -z --cached --others --exclude-standard -- \
           '*.cpp' '*.h' '*.h.in' '*.cmake' '*CMakeLists.txt' '*.sh' '*.bash' '*.py' '*.1.in' 'Makefile' 'scripts/*' \
           '.ci/*' 'tests/support/on_day.in')
[ "$missing" -eq 0 ] || echo "check_spdx: the files above lack '$line' in their first 5 lines" >&2
exit "$missing"
