#!/usr/bin/env bash
# The licence line, SPDX-License-Identifier: GPL-3.0-or-later, at the top of every source file of the
# tree that git knows, in that file's own comment syntax: C++ and resource scripts (//), CMake, shell,
# Python, the desktop entry, the suppressions and the like (#, after a shebang), NSIS and INI files (;),
# XML (<!-- -->, after the XML declaration), the manual page (.\"). Files whose format takes no
# comment (JSON, the Debian changelog and copyright, the fuzzers' seeds) and the documents are left as
# they are. Run again, it changes nothing.
#
#   spdx.sh            adds the line where it is missing
#   spdx.sh --verifica adds nothing: names each file without it and fails if there is one
set -euo pipefail
cd "$(dirname "$0")/.."

RIGA='SPDX-License-Identifier: GPL-3.0-or-later'

# The comment syntax of a file, or nothing for a file that takes no licence line.
sintassi() {
    local f=$1
    case "$f" in
    *.cpp | *.h | *.h.in | *.rc | *.rc.in) echo '//' ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | *.supp | *.desktop | .clang-format | .gitignore) echo '#' ;;
    data/courier.txt) echo '#' ;;
    *.nsh | *.nsh.in | *.nsi | windows/qt.conf) echo ';' ;;
    *.xml | *.xml.in) echo '<!--' ;;
    *.conf) if head -n 1 "$f" | grep -q '^<?xml'; then echo '<!--'; else echo '#'; fi ;;
    *.1) echo '.\"' ;;
    *)
        # Scripts without a suffix, by their shebang (.ci/run).
        if head -n 1 "$f" | grep -qE '^#!.*\b(ba)?sh\b|^#!.*python'; then echo '#'; fi
        ;;
    esac
}

ha_riga() {
    head -n 5 "$1" | grep -qF "$RIGA"
}

aggiungi() {
    local f=$1 stile=$2 commento primo
    case "$stile" in
    '<!--') commento="<!-- $RIGA -->" ;;
    *) commento="$stile $RIGA" ;;
    esac
    primo=$(head -n 1 "$f")
    local nuovo
    nuovo=$(mktemp)
    # A shebang and an XML declaration stay on the first line.
    if [[ "$primo" == '#!'* || "$primo" == '<?xml'* ]]; then
        { printf '%s\n%s\n' "$primo" "$commento"; tail -n +2 "$f"; } >"$nuovo"
    else
        { printf '%s\n' "$commento"; cat "$f"; } >"$nuovo"
    fi
    # The file's own mode (a script stays executable).
    cat "$nuovo" >"$f"
    rm -f "$nuovo"
}

verifica=0
[ "${1:-}" = --verifica ] && verifica=1
mancanti=()
while IFS= read -r -d '' f; do
    [ -f "$f" ] && [ ! -L "$f" ] || continue
    stile=$(sintassi "$f")
    [ -n "$stile" ] || continue
    ha_riga "$f" && continue
    if [ "$verifica" = 1 ]; then
        mancanti+=("$f")
    else
        aggiungi "$f" "$stile"
        echo "spdx.sh: $f"
    fi
done < <(git ls-files -z --cached --others --exclude-standard)

if [ "${#mancanti[@]}" -gt 0 ]; then
    echo "spdx.sh: these files lack the line \"$RIGA\" (bash scripts/spdx.sh adds it):" >&2
    printf '  %s\n' "${mancanti[@]}" >&2
    exit 1
fi
