#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a Debian package of Restolino as a person would, in a bare root of the Debian release it
# was built for (the release in its name: restolino_<version>_debian13_amd64.deb goes into Debian 13),
# where nothing else is installed: `apt-get install ./PACKAGE.deb` must bring everything it needs
# through its Depends alone. Then the program starts, says its version, writes a PDF with no display,
# and `dpkg -r` leaves none of its files; a second install and removal leaves the root exactly as the
# first removal did. Needs root (debootstrap, chroot, mounts); scripts/verifica_pacchetto.sh and
# scripts/debian13.sh run it.
#   prova_installazione.sh PACKAGE.deb
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$RESTOLINO_ROOT/scripts/radici.sh"

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "usage: $0 PACKAGE.deb" >&2
    exit 2
fi
deb=$(realpath "$1")
nome=$(basename "$deb")
if [[ ! $nome =~ ^restolino_([^_]+)_debian([0-9]+)_[^_]+\.deb$ ]]; then
    echo "prova_installazione.sh: $nome does not name its Debian release (restolino_<version>_debian<N>_<arch>.deb)" >&2
    exit 2
fi
versione=${BASH_REMATCH[1]}
release=$(restolino_codename "${BASH_REMATCH[2]}")
radice=$RESTOLINO_RADICI/$release-prova

guasti=0
guasto() {
    echo "prova_installazione.sh: $*" >&2
    guasti=$((guasti + 1))
}
restolino_esci_senza_montaggi
in_radice() {
    restolino_in_radice "$radice" "$@"
}
# Every file in the root but the ones that change by themselves (apt's and dpkg's state, logs, caches).
elenco_file() {
    (cd "$radice" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./run -o \
        -path ./var/cache -o -path ./var/lib/apt -o -path ./var/lib/dpkg -o -path ./var/log -o \
        -path ./root \) -prune -o -print | sort)
}

mkdir -p "$RESTOLINO_RADICI"
if ! restolino_radice_copia "$release" "$radice" >"$radice.log" 2>&1; then
    tail -n 20 "$radice.log" >&2
    echo "prova_installazione.sh: no bare $release root; the log: $radice.log" >&2
    exit 1
fi
cp "$deb" "$radice/root/$nome"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$radice/root/contenuti"
registro=$radice/root/registro
if ! in_radice sh -c "apt-get update -q && apt-get install -y --no-install-recommends /root/$nome" \
    >"$registro" 2>&1; then
    cat "$registro" >&2
    echo "prova_installazione.sh: apt-get install ./$nome failed in a bare $release root" >&2
    exit 1
fi
echo "prova_installazione.sh: installed in a bare $release root with" \
    "$(grep -c '^Setting up ' "$registro") packages, restolino too"

uscita=$(in_radice restolino --version 2>&1) || guasto "restolino --version failed: $uscita"
[ "$uscita" = "restolino $versione" ] || guasto "restolino --version says \"$uscita\", not \"restolino $versione\""
# The windows, offscreen: still running after 3 s.
stato=0
in_radice env QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/restolino >"$radice/root/avvio" 2>&1 || stato=$?
[ "$stato" -eq 124 ] || { cat "$radice/root/avvio" >&2; guasto "restolino ended at once ($stato)"; }
# The command line with no display at all (the root's environment has none): one worksheet, its pupil
# page and its solutions page, in "Courier" from the package's own links.
in_radice /usr/bin/restolino --pdf /root/scheda.pdf >"$radice/root/pdf" 2>&1 ||
    { cat "$radice/root/pdf" >&2; guasto "restolino --pdf failed"; }
pdfinfo "$radice/root/scheda.pdf" 2>/dev/null | grep -q '^Pages: *2$' ||
    guasto "restolino --pdf did not write the two pages"
pdffonts "$radice/root/scheda.pdf" 2>/dev/null | grep -q NimbusMonoPS ||
    guasto "the PDF is not set in the Courier that the package brings (Nimbus Mono PS)"

# fontconfig's own tools come with the package only if something pulls them in.
if in_radice sh -c 'command -v fc-list' >/dev/null; then
    in_radice fc-list :family=Courier file | grep -q /usr/share/fonts/type1/restolino-courier/ ||
        guasto "fontconfig has no family Courier from the package"
fi

in_radice dpkg -r restolino >"$radice/root/rimozione" 2>&1 ||
    { cat "$radice/root/rimozione" >&2; guasto "dpkg -r failed"; }
while read -r f; do
    [ -e "$radice/${f#./}" ] || [ -L "$radice/${f#./}" ] && guasto "left after dpkg -r: ${f#.}"
done <"$radice/root/contenuti"
[ -d "$radice/usr/share/fonts/type1/restolino-courier" ] && guasto "left after dpkg -r: the fonts folder"

# Once more, now that what it depends on is there: the root's files after the second removal are
# those after the first, so neither the package nor its triggers leave anything.
elenco_file >"$radice/root/dopo-prima"
if in_radice sh -c "dpkg -i /root/$nome && dpkg -r restolino" >"$radice/root/seconda" 2>&1; then
    elenco_file >"$radice/root/dopo-seconda"
    diff -u "$radice/root/dopo-prima" "$radice/root/dopo-seconda" >&2 ||
        guasto "a second install and removal left the root changed"
else
    cat "$radice/root/seconda" >&2
    guasto "dpkg -i and dpkg -r again failed"
fi

if [ "$guasti" -ne 0 ]; then
    echo "prova_installazione.sh: $guasti problems; the root is kept in $radice" >&2
    exit 1
fi
restolino_radice_rimuovi "$radice"
echo "prova_installazione.sh: $nome installed in a bare Debian $release root, started, wrote a PDF, removed"
