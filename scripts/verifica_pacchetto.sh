#!/usr/bin/env bash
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
for f in ./usr/bin/restolino ./usr/share/applications/restolino.desktop \
    ./usr/share/metainfo/it.restolino.restolino.metainfo.xml ./usr/share/man/man1/restolino.1.gz \
    ./usr/share/icons/hicolor/scalable/apps/restolino.svg ./usr/share/doc/restolino/copyright \
    ./usr/share/fontconfig/conf.avail/61-restolino-courier.conf ./etc/fonts/conf.d/61-restolino-courier.conf \
    ./usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/restolino.png; do
    grep -qxF "$f" "$dir/contenuti" || guasto "missing from the package: $f"
done

dpkg-deb --extract "$deb" "$dir/pacchetto"
desktop-file-validate "$dir/pacchetto/usr/share/applications/restolino.desktop" || guasto "desktop-file-validate"
appstreamcli validate --no-net "$dir/pacchetto/usr/share/metainfo/it.restolino.restolino.metainfo.xml" ||
    guasto "appstreamcli validate"
avvisi=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l \
    "$dir/pacchetto/usr/share/man/man1/restolino.1.gz" 2>&1 >/dev/null)
[ -z "$avvisi" ] || guasto "the manual page has warnings: $avvisi"
for lato in 16 22 24 32 48 64 128 256; do
    png="$dir/pacchetto/usr/share/icons/hicolor/${lato}x${lato}/apps/restolino.png"
    dimensioni=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$dimensioni" = "${lato}x${lato}" ] || guasto "the ${lato} px icon is $dimensioni"
done

# lintian shows what it finds; only errors fail.
if ! lintian --fail-on error "$deb" >"$dir/lintian" 2>&1; then
    guasto "lintian reports errors"
fi
grep -v '^running with root privileges' "$dir/lintian" || true

# Installed and removed: apt-get brings what it depends on, the program starts, its fonts list has
# "Courier", and `dpkg -r` leaves none of its files. Only as root, and only where Restolino is not
# installed already (that one is left alone).
if [ "$(id -u)" -ne 0 ]; then
    echo "verifica_pacchetto.sh: install and removal skipped: they need root"
elif dpkg-query -W -f='${Status}' restolino 2>/dev/null | grep -q 'ok installed'; then
    echo "verifica_pacchetto.sh: install and removal skipped: restolino is installed on this machine"
else
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$(realpath "$deb")" \
        >"$dir/apt" 2>&1 || { cat "$dir/apt" >&2; guasto "apt-get install failed"; }
    if dpkg-query -W -f='${Status}' restolino 2>/dev/null | grep -q 'ok installed'; then
        fc-list :family=Courier file | grep -q /usr/share/fonts/type1/restolino-courier/ ||
            guasto "installed, fontconfig has no family Courier from the package"
        stato=0
        QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/restolino >"$dir/avvio" 2>&1 || stato=$?
        [ "$stato" -eq 124 ] || { cat "$dir/avvio" >&2; guasto "installed, restolino ended at once ($stato)"; }
        # The command line with no display: one worksheet, its pupil page and its solutions page.
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/restolino --pdf "$dir/scheda.pdf" \
            >"$dir/pdf" 2>&1 || { cat "$dir/pdf" >&2; guasto "installed, restolino --pdf failed"; }
        pdfinfo "$dir/scheda.pdf" 2>/dev/null | grep -q '^Pages: *2$' ||
            guasto "installed, restolino --pdf did not write the two pages"
        dpkg -r restolino >"$dir/rimozione" 2>&1 || { cat "$dir/rimozione" >&2; guasto "dpkg -r failed"; }
        while read -r f; do
            [ -e "${f#.}" ] || [ -L "${f#.}" ] && guasto "left after dpkg -r: ${f#.}"
        done <"$dir/contenuti"
        [ -d /usr/share/fonts/type1/restolino-courier ] && guasto "left after dpkg -r: the fonts folder"
        ! fc-list :family=Courier file | grep -q /usr/share/fonts/type1/restolino-courier/ || guasto "fontconfig still has the Courier after dpkg -r"
        echo "verifica_pacchetto.sh: installed with apt-get, started, wrote a PDF, removed with dpkg -r"
    fi
fi

if [ "$guasti" -ne 0 ]; then
    echo "verifica_pacchetto.sh: $guasti problems in $deb" >&2
    exit 1
fi
echo "verifica_pacchetto.sh: $(basename "$deb") is complete and clean ($(stat -c %s "$deb") bytes)"
