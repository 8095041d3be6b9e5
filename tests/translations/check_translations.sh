#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every translatable text of the sources has a finished Hebrew translation in
# translations/dovrel_he.ts: lupdate, run on a copy as `make translations`
# runs it, must add nothing and leave nothing unfinished.
# usage: check_translations.sh SOURCE-DIR LUPDATE-COMMAND...
set -euo pipefail
source_dir=$1; shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/translations/dovrel_he.ts" "$work/dovrel_he.ts"
(cd "$source_dir" && "$@" "$work/dovrel_he.ts" >/dev/null 2>&1)
python3 - "$work/dovrel_he.ts" <<'PY'
import sys, xml.etree.ElementTree as ET
missing = []
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        translation = message.find('translation')
        if translation.get('type') in ('unfinished', 'vanished', 'obsolete') or not (translation.text or '').strip():
            missing.append(f"{name}: {message.findtext('source')!r}")
if missing:
    print("translations/dovrel_he.ts lacks a finished Hebrew translation of:", *missing, sep="\n  ")
    print("(make translations adds them; then translate them)")
    sys.exit(1)
PY
