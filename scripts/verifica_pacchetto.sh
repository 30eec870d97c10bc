#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that scripts/package.sh built: it holds every file that the build
# installs, its menu entry, AppStream metadata and manual page are clean, and lintian finds no error.
#   verifica_pacchetto.sh [PACKAGE.deb]
set -euo pipefail
source "$(dirname "$0")/common.sh"

deb=${1:-$(ls "$RESTOLINO_ROOT"/build/restolino_*.deb)}
dir=$(mktemp -d "${TMPDIR:-/tmp}/restolino-pacchetto.XXXXXX")
trap 'rm -rf "$dir"' EXIT
guasti=0
guasto() {
    echo "verifica_pacchetto.sh: $*" >&2
    guasti=$((guasti + 1))
}

# Every file and link that the build installs under /usr (and /etc), and nothing else.
DESTDIR="$dir/installato" cmake --install "$RESTOLINO_ROOT/build/pacchetto" >/dev/null
(cd "$dir/installato" && find . ! -type d | sort) >"$dir/attesi"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$dir/contenuti"
if ! diff -u "$dir/attesi" "$dir/contenuti" >"$dir/differenze"; then
    guasto "the package does not hold exactly the installed files:"
    cat "$dir/differenze" >&2
fi
# The icon's sizes are the build's (latiIcona in ui/icona.h): a folder NxN of PNGs for each.
mapfile -t lati < <(cd "$dir/installato/usr/share/icons/hicolor" && ls -d [0-9]*x[0-9]*)
[ ${#lati[@]} -gt 0 ] || guasto "the build installs the icon at no size in pixels"
icone=()
for lato in "${lati[@]}"; do
    icone+=("./usr/share/icons/hicolor/$lato/apps/restolino.png")
done
for f in ./usr/bin/restolino ./usr/share/applications/restolino.desktop \
    ./usr/share/metainfo/it.restolino.restolino.metainfo.xml ./usr/share/man/man1/restolino.1.gz \
    ./usr/share/icons/hicolor/scalable/apps/restolino.svg ./usr/share/doc/restolino/copyright \
    ./usr/share/fontconfig/conf.avail/61-restolino-courier.conf ./etc/fonts/conf.d/61-restolino-courier.conf \
    "${icone[@]}"; do
    grep -qxF "$f" "$dir/contenuti" || guasto "missing from the package: $f"
done

dpkg-deb --extract "$deb" "$dir/pacchetto"
desktop-file-validate "$dir/pacchetto/usr/share/applications/restolino.desktop" || guasto "desktop-file-validate"
appstreamcli validate --no-net "$dir/pacchetto/usr/share/metainfo/it.restolino.restolino.metainfo.xml" ||
    guasto "appstreamcli validate"
avvisi=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l \
    "$dir/pacchetto/usr/share/man/man1/restolino.1.gz" 2>&1 >/dev/null)
[ -z "$avvisi" ] || guasto "the manual page has warnings: $avvisi"
for lato in "${lati[@]}"; do
    png="$dir/pacchetto/usr/share/icons/hicolor/$lato/apps/restolino.png"
    dimensioni=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$dimensioni" = "$lato" ] || guasto "the $lato icon is $dimensioni"
done

# lintian shows what it finds; only errors fail.
if ! lintian --fail-on error "$deb" >"$dir/lintian" 2>&1; then
    guasto "lintian reports errors"
fi
grep -v '^running with root privileges' "$dir/lintian" || true

# Installed and removed in a bare root of the package's own release, where apt-get must bring all it
# depends on (scripts/prova_installazione.sh): only as root. RESTOLINO_PROVA_INSTALLAZIONE=0 leaves it
# to the caller (scripts/debian13.sh, which checks inside a root and installs from outside it).
if [ "${RESTOLINO_PROVA_INSTALLAZIONE:-1}" = 0 ]; then
    echo "verifica_pacchetto.sh: install and removal left to the caller"
elif [ "$(id -u)" -ne 0 ]; then
    echo "verifica_pacchetto.sh: install and removal skipped: they need root"
else
    bash "$RESTOLINO_ROOT/scripts/prova_installazione.sh" "$deb" || guasto "the install test failed"
fi

if [ "$guasti" -ne 0 ]; then
    echo "verifica_pacchetto.sh: $guasti problems in $deb" >&2
    exit 1
fi
echo "verifica_pacchetto.sh: $(basename "$deb") is complete and clean ($(stat -c %s "$deb") bytes)"
