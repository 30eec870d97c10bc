# SPDX-License-Identifier: GPL-3.0-or-later
# Bare Debian roots made with debootstrap: Restolino is built and tested in one of another release
# than the machine's (scripts/debian13.sh), and its package is installed in one where nothing else is
# (scripts/prova_installazione.sh). Sourced after common.sh; everything here needs root.
#
# The packages come from the Debian mirror that this machine's apt already uses: its sources
# (/etc/apt/sources.list.d/debian.sources, or else /etc/apt/sources.list) with the machine's release
# put in place of the root's, so no mirror is named here. The roots a run works in live in
# build/radici/; what does not depend on the tree lives in radici/ of the cache that every clone
# shares (common.sh):
#   <release>-nuda       the bare root (`debootstrap --variant=minbase`, its sources, its package lists)
#   <release>-archivi    the packages downloaded for every root of that release, so each is fetched once
#   <release>-ccache     the compiler cache of the builds in that release's roots
#   <name>.pronta        the mark that root <name> was made completely, with what it was made from
#   <release>-nuda.blocco  held while the bare root is checked, made or copied
# A root is kept between runs only while it is valid: its mark is there and names the same sources and
# the same way of making it, dpkg finds nothing half installed in it, and the mirror serves no newer
# version of any of its packages. Otherwise it is removed and made anew.
#
# A command run in a root (restolino_in_radice) gets a mount namespace and a process namespace of its
# own: /proc, /dev, a fresh /dev/shm, /tmp and /run are mounted for it there and nowhere else, and when
# it ends, the processes it left behind and all those mounts end with it, even when it is killed.

RESTOLINO_RADICI=$RESTOLINO_ROOT/build/radici
RESTOLINO_RADICI_CACHE=$RESTOLINO_CACHE/radici
# Changed whenever roots are made differently, so that older ones are made anew.
RESTOLINO_RADICI_FORMATO=1

# The codename of a Debian release from its number (debian12 -> bookworm), or the codename itself.
restolino_codename() {
    case $1 in
    11 | debian11 | bullseye) echo bullseye ;;
    12 | debian12 | bookworm) echo bookworm ;;
    13 | debian13 | trixie) echo trixie ;;
    14 | debian14 | forky) echo forky ;;
    *)
        echo "radici.sh: unknown Debian release: $1" >&2
        return 1
        ;;
    esac
}

# The codename of the Debian release this machine runs.
restolino_codename_macchina() {
    (
        # shellcheck disable=SC1091
        . /etc/os-release
        if [ "${ID:-}" != debian ] || [ -z "${VERSION_CODENAME:-}" ]; then
            echo "radici.sh: this machine does not run a Debian release (/etc/os-release)" >&2
            exit 1
        fi
        echo "$VERSION_CODENAME"
    )
}

# Prints the apt sources of a root of release $1 as deb822 stanzas: those of this machine's Debian
# sources whose suites are its own release's (bookworm, bookworm-updates, bookworm-security...), with
# that release replaced. Comments, disabled stanzas, deb-src and other releases' suites are left out.
restolino_fonti_apt() {
    local release=$1 macchina
    macchina=$(restolino_codename_macchina) || return 1
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        awk -v da="$macchina" -v a="$release" '
            function suite(s) {
                if (s == da) return a
                if (index(s, da "-") == 1) return a substr(s, length(da) + 1)
                return ""
            }
            function chiudi() {
                if (deb && attiva && suites != "" && uris != "") {
                    print "Types: deb"
                    print "URIs:" uris
                    print "Suites:" suites
                    print "Components:" comp
                    if (firma != "") print "Signed-By: " firma
                    print ""
                }
                deb = 0; attiva = 1; suites = uris = comp = firma = ""
            }
            BEGIN { attiva = 1 }
            /^#/ { next }
            /^[ \t]*$/ { chiudi(); next }
            /^[ \t]/ { next }
            {
                campo = tolower($1)
                if (campo == "types:") { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
                else if (campo == "uris:") { for (i = 2; i <= NF; i++) uris = uris " " $i }
                else if (campo == "suites:") {
                    for (i = 2; i <= NF; i++) { s = suite($i); if (s != "") suites = suites " " s }
                }
                else if (campo == "components:") { for (i = 2; i <= NF; i++) comp = comp " " $i }
                else if (campo == "signed-by:" && NF == 2) firma = $2
                else if (campo == "enabled:" && tolower($2) == "no") attiva = 0
            }
            END { chiudi() }
        ' /etc/apt/sources.list.d/debian.sources
    elif [ -f /etc/apt/sources.list ]; then
        # One-line form: deb [options] URI SUITE COMPONENT...
        awk -v da="$macchina" -v a="$release" '
            $1 != "deb" { next }
            {
                i = 2; firma = ""
                if ($2 ~ /^\[/) {
                    for (; i <= NF; i++) {
                        if ($i ~ /^\[?signed-by=/) { firma = $i; sub(/^\[?signed-by=/, "", firma); sub(/\]$/, "", firma) }
                        if ($i ~ /\]$/) break
                    }
                    i++
                }
                s = $(i + 1)
                if (s == da) s = a
                else if (index(s, da "-") == 1) s = a substr(s, length(da) + 1)
                else next
                comp = ""
                for (j = i + 2; j <= NF; j++) comp = comp " " $j
                print "Types: deb"
                print "URIs: " $i
                print "Suites: " s
                print "Components:" comp
                if (firma != "") print "Signed-By: " firma
                print ""
            }
        ' /etc/apt/sources.list
    fi
}

# The mirror that debootstrap fetches release $1 from: the first URI of the stanza of its main suite.
restolino_mirror() {
    restolino_fonti_apt "$1" | awk -v r="$1" '
        /^URIs:/ { uri = $2 }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == r) { print uri; exit } }
    '
}

# The mount points under folder $1, as this mount namespace sees them.
restolino_montaggi_sotto() {
    findmnt -rn -o TARGET | awk -v r="$1" '$0 == r || index($0, r "/") == 1'
}

# Removes a root, unless something is still mounted under it; never crosses into another file system.
restolino_radice_rimuovi() {
    local radice=$1 montati
    [ -e "$radice" ] || { rm -f "$radice.pronta"; return 0; }
    montati=$(restolino_montaggi_sotto "$radice")
    if [ -n "$montati" ]; then
        echo "radici.sh: not removing $radice: still mounted there: $montati" >&2
        return 1
    fi
    rm -f "$radice.pronta"
    rm -rf --one-file-system "$radice"
}

# Runs a command in root $1 as root, with a clean environment (variables to pass go through `env`
# first). Its apt downloads go to the release's folder in build/radici.
restolino_in_radice() {
    local radice=$1 release
    shift
    release=$(. "$radice/etc/os-release" && echo "$VERSION_CODENAME")
    mkdir -p "$RESTOLINO_RADICI_CACHE/$release-archivi/partial" "$RESTOLINO_RADICI_CACHE/$release-ccache" \
        "$radice/var/cache/restolino/ccache"
    cp -L /etc/resolv.conf "$radice/etc/resolv.conf" 2>/dev/null || true
    unshare --mount --pid --fork --kill-child --propagation private bash -euc '
        radice=$1 archivi=$2 compilatore=$3
        shift 3
        smonta() {
            local m
            for m in var/cache/restolino/ccache var/cache/apt/archives run tmp dev/shm dev proc; do
                if mountpoint -q "$radice/$m"; then umount -R "$radice/$m" || umount -lR "$radice/$m"; fi
            done
        }
        trap smonta EXIT
        # This shell is the first process of its namespace, which only signals it handles reach; when it
        # ends, everything else in the namespace ends with it.
        trap "exit 129" HUP
        trap "exit 130" INT
        trap "exit 143" TERM
        mount -t proc proc "$radice/proc"
        mount --rbind /dev "$radice/dev"
        mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$radice/dev/shm"
        mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$radice/tmp"
        mount -t tmpfs -o mode=755,nosuid,nodev tmpfs "$radice/run"
        mount --bind "$archivi" "$radice/var/cache/apt/archives"
        mount --bind "$compilatore" "$radice/var/cache/restolino/ccache"
        chroot "$radice" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
    ' restolino-radice "$radice" "$RESTOLINO_RADICI_CACHE/$release-archivi" "$RESTOLINO_RADICI_CACHE/$release-ccache" "$@"
}

# Fails, naming them, when mounts are left under folder $1 in this namespace.
restolino_nessun_montaggio() {
    local montati
    montati=$(restolino_montaggi_sotto "$1")
    [ -z "$montati" ] && return 0
    echo "radici.sh: mounts left under $1: $montati" >&2
    return 1
}

# For a script that works in roots: at its exit, whatever the way, a mount left under the roots makes
# it fail. Call once, near the start.
restolino_esci_senza_montaggi() {
    trap 'stato=$?; restolino_nessun_montaggio "$RESTOLINO_RADICI" || stato=1
        restolino_nessun_montaggio "$RESTOLINO_RADICI_CACHE" || stato=1; exit "$stato"' EXIT
}

# What a root is made from: compared with its mark to tell whether a kept root is still valid.
restolino_ricetta() {
    echo "formato $RESTOLINO_RADICI_FORMATO"
    echo "release $1 minbase"
    restolino_fonti_apt "$1"
}

# Whether root $1 of release $2 is valid: complete by its mark, made the same way, dpkg content, and
# no package older than the mirror's (restolino_radice_aggiornata).
restolino_radice_valida() {
    local radice=$1 release=$2
    [ -f "$radice.pronta" ] && [ -x "$radice/usr/bin/env" ] || return 1
    [ "$(cat "$radice.pronta")" = "$(restolino_ricetta "$release")" ] || return 1
    [ -z "$(restolino_in_radice "$radice" dpkg --audit 2>&1)" ] || return 1
    restolino_radice_aggiornata "$radice"
}

# Whether every package of root $1 is the version the mirror serves now: the root's package lists are
# fetched anew and apt says what an upgrade would install. A kept root with older packages (Qt among
# them) would test what a fresh machine no longer gets, so it is not valid and is made anew. When the
# mirror cannot be reached, the root is kept as it is, with a line that says so.
restolino_radice_aggiornata() {
    local radice=$1 nuovi
    if ! restolino_in_radice "$radice" apt-get update -q >/dev/null 2>&1; then
        echo "radici.sh: the mirror did not answer; $radice kept without knowing whether it is up to date" >&2
        return 0
    fi
    nuovi=$(restolino_in_radice "$radice" apt-get -s -q dist-upgrade 2>/dev/null | awk '$1 == "Inst" { print $2 }')
    [ -z "$nuovi" ] && return 0
    echo "radici.sh: $radice is older than the mirror ($(echo "$nuovi" | wc -l) packages newer there," \
        "among them $(echo "$nuovi" | head -n 5 | tr '\n' ' ')): made anew" >&2
    return 1
}

# Makes sure the bare root of release $1 is there and valid (making it anew if not) and prints its path.
# Its output goes to stderr, so that the path is the only thing on stdout.
restolino_radice_nuda() {
    local release=$1 radice mirror
    radice=$RESTOLINO_RADICI_CACHE/$release-nuda
    if restolino_radice_valida "$radice" "$release"; then
        echo "$radice"
        return 0
    fi
    mirror=$(restolino_mirror "$release")
    if [ -z "$mirror" ]; then
        echo "radici.sh: no Debian mirror in this machine's apt sources" >&2
        return 1
    fi
    if ! command -v debootstrap >/dev/null || [ ! -f "/usr/share/debootstrap/scripts/$release" ]; then
        echo "radici.sh: debootstrap is missing or does not know $release (Debian package debootstrap)" >&2
        return 1
    fi
    restolino_radice_rimuovi "$radice" || return 1
    mkdir -p "$RESTOLINO_RADICI_CACHE/$release-archivi/partial"
    echo "radici.sh: making a bare Debian $release root in $radice from $mirror" >&2
    # In namespaces of its own, so that the /proc and /sys it mounts inside go with it even if it is
    # stopped half way.
    unshare --mount --pid --fork --kill-child --propagation private \
        debootstrap --variant=minbase --cache-dir="$RESTOLINO_RADICI_CACHE/$release-archivi" \
        "$release" "$radice" "$mirror" >&2 || return 1
    rm -f "$radice/etc/apt/sources.list"
    restolino_fonti_apt "$release" >"$radice/etc/apt/sources.list.d/debian.sources"
    # No service starts inside a root when its package is installed, as in Debian's build chroots.
    printf '#!/bin/sh\nexit 101\n' >"$radice/usr/sbin/policy-rc.d"
    chmod 755 "$radice/usr/sbin/policy-rc.d"
    # debootstrap takes the main suite only: the updates and security suites' newer packages too.
    restolino_in_radice "$radice" apt-get update -q >&2 || return 1
    restolino_in_radice "$radice" apt-get dist-upgrade -y -q >&2 || return 1
    restolino_ricetta "$release" >"$radice.pronta"
    echo "$radice"
}

# Makes root $2 a fresh copy of the bare root of release $1 (a root with nothing installed yet) and
# marks it complete. The bare root is the cache's, held under its lock while it is checked, made and
# copied, so that another clone neither uses it half made nor makes it anew under the copy.
restolino_radice_copia() {
    local release=$1
    restolino_con_blocco "$RESTOLINO_RADICI_CACHE/$release-nuda.blocco" restolino_radice_copia_bloccata "$@"
}
restolino_radice_copia_bloccata() {
    local release=$1 radice=$2 nuda
    nuda=$(restolino_radice_nuda "$release") || return 1
    restolino_radice_rimuovi "$radice" || return 1
    mkdir -p "$(dirname "$radice")"
    cp -a "$nuda" "$radice" || return 1
    cp "$nuda.pronta" "$radice.pronta"
}
