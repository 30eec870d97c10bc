#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the programs that the scripts and the tests call against scripts/pacchetti.txt.

  verifica_programmi.py [--radice TREE] [--gruppi base,windows]

Two checks, both needing only what is installed (a few seconds):
  1. every program listed in scripts/pacchetti.txt resolves on PATH to a file that dpkg says belongs
     to the package it is listed with (the link itself or what it points to);
  2. every program that a shell script (scripts/, tests/, bench/, .ci/), a CMakeLists.txt or a test
     program through QProcess calls is a shell builtin, a function of those scripts, or listed there
     (a program named through a variable, as the tree's own are, is not looked at).
Each finding is one line naming the program, where it is called and what line to add to
scripts/pacchetti.txt; the exit status is 1 if there is any.
"""

import argparse
import os
import re
import subprocess
import sys

RADICE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ELENCO = os.path.join(RADICE, "scripts", "pacchetti.txt")
ELENCO_RELATIVO = "scripts/pacchetti.txt"

BUILTIN = set("""
    . : [ [[ ]] alias bg bind break builtin caller cd command compgen complete compopt continue
    declare dirs disown echo enable eval exec exit export false fc fg getopts hash help history
    jobs kill let local logout mapfile popd printf pushd pwd read readarray readonly return set
    shift shopt source suspend test times trap true type typeset ulimit umask unalias unset wait
""".split())
# Words after which the next word is a command again.
PAROLE_COMANDO = {"if", "then", "else", "elif", "while", "until", "do", "!", "time", "{", "exec",
                  "command", "builtin", "nohup", "setsid"}
PAROLE_FINE = {"fi", "done", "}", "esac", "in"}
# Programs that run the program named by their first argument that is not an option (nor an
# option's value, for those listed with how many words their options take).
LANCIATORI = {"env", "sudo", "timeout", "taskset", "nice", "xargs", "unshare", "chroot", "flock",
              "stdbuf", "xvfb-run", "ionice", "setpriv", "runuser"}
# How many leading words of each launcher are not the program (beyond its options).
LANCIATORI_ARGOMENTI = {"timeout": 1, "taskset": 1, "chroot": 1, "flock": 1}
# Options that take a separate value.
OPZIONI_CON_VALORE = {"-c", "-n", "-s", "-k", "-u", "-o", "-e", "-p", "-w", "-E", "--signal",
                      "--kill-after", "--setgroups", "--propagation"}
SHELL = {"bash", "sh", "dash"}
NOME = re.compile(r"^[A-Za-z0-9_][A-Za-z0-9_.+-]*$")
ASSEGNAMENTO = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?\+?=")


GRUPPI = ("base", "windows", "facoltativo")


def leggi_elenco(gruppi):
    """{program: (package, its owners, checked)} and the packages of the groups asked for."""
    programmi, pacchetti, errori = {}, [], []
    with open(ELENCO, encoding="utf-8") as f:
        for numero, riga in enumerate(f, 1):
            riga = riga.split("#", 1)[0].split()
            if not riga:
                continue
            gruppo, pacchetto, nomi = riga[0], riga[1] if len(riga) > 1 else "", riga[2:]
            if gruppo not in GRUPPI or not pacchetto:
                errori.append(f"{ELENCO_RELATIVO}:{numero}: not GROUP PACKAGE[/OWNER,...] [PROGRAM...]"
                              f" with GROUP one of {', '.join(GRUPPI)}")
                continue
            pacchetto, _, altri = pacchetto.partition("/")
            proprietari = set(altri.split(",")) if altri else {pacchetto}
            for nome in nomi:
                if nome in programmi:
                    errori.append(f"{ELENCO_RELATIVO}:{numero}: {nome} is listed twice")
                programmi[nome] = (pacchetto, proprietari, gruppo in gruppi)
            if gruppo in gruppi:
                pacchetti.append(pacchetto)
    return programmi, pacchetti, errori


def prefisso_libero(parti):
    """The unquoted start of a word (where an assignment's name and = are)."""
    testo = []
    for p in parti:
        if isinstance(p, tuple):
            break
        testo.append(p)
    return "".join(testo)


class Lettore:
    """A small reader of shell: enough of its grammar to tell the words in a command's place from
    the others (quoting, $( ), backquotes, here-documents, case patterns, comments)."""

    def __init__(self, file, testo, riga=1):
        self.file, self.testo, self.i, self.riga = file, testo, 0, riga
        self.comandi = []  # (word, line)
        self.funzioni = set()
        self.documenti = []  # here-document ends still to skip at the next newline

    def leggi(self):
        self.sequenza(fine=None)
        return self

    # One word and whether it was quoted; code inside $( ) and backquotes is read on the way.
    def parola(self):
        t, parti, citata = self.testo, [], False
        while self.i < len(t):
            c = t[self.i]
            if c == "(" and parti and parti[-1] == "=" and ASSEGNAMENTO.match(prefisso_libero(parti)):
                # name=( ... ): an array's words, of which only the $( ) are code.
                fine = self.chiusa(self.i + 1, "(", ")")
                self.sotto_parametro(t[self.i + 1:fine])
                self.riga += t.count("\n", self.i, fine)
                self.i = fine + 1
                continue
            if c in " \t\n;&|()<>":
                break
            if c == "\\":
                parti.append(t[self.i + 1:self.i + 2])
                if t[self.i + 1:self.i + 2] == "\n":
                    self.riga += 1
                self.i += 2
            elif c == "'":
                fine = t.find("'", self.i + 1)
                fine = len(t) if fine < 0 else fine
                parti.append(("'", t[self.i + 1:fine], self.riga))
                self.riga += t.count("\n", self.i, fine)
                self.i = fine + 1
                citata = True
            elif c == '"':
                self.i += 1
                parti.append(self.doppie())
                citata = True
            elif c == "`":
                fine = t.find("`", self.i + 1)
                fine = len(t) if fine < 0 else fine
                self.sotto(t[self.i + 1:fine])
                self.i = fine + 1
                parti.append("$")
            elif c == "$" and t.startswith("$((", self.i):
                self.i = self.chiusa(self.i + 3, "(", ")") + 2
                parti.append("$")
            elif c == "$" and t.startswith("$(", self.i):
                fine = self.chiusa(self.i + 2, "(", ")")
                self.sotto(t[self.i + 2:fine])
                self.i = fine + 1
                parti.append("$")
            elif c == "$" and t.startswith("${", self.i):
                fine = self.chiusa(self.i + 2, "{", "}")
                self.sotto_parametro(t[self.i + 2:fine])
                self.i = fine + 1
                parti.append("$")
            else:
                parti.append(c)
                self.i += 1
        return parti, citata

    def doppie(self):
        t, testo = self.testo, []
        while self.i < len(t) and t[self.i] != '"':
            c = t[self.i]
            if c == "\\":
                testo.append(t[self.i:self.i + 2])
                self.i += 2
                continue
            if c == "\n":
                self.riga += 1
            if t.startswith("$((", self.i):
                self.i = self.chiusa(self.i + 3, "(", ")") + 2
                testo.append("$")
                continue
            if t.startswith("$(", self.i):
                fine = self.chiusa(self.i + 2, "(", ")")
                self.sotto(t[self.i + 2:fine])
                self.i = fine + 1
                testo.append("$")
                continue
            if c == "`":
                fine = t.find("`", self.i + 1)
                self.sotto(t[self.i + 1:fine])
                self.i = fine + 1
                testo.append("$")
                continue
            testo.append(c)
            self.i += 1
        self.i += 1
        return ('"', "".join(testo), self.riga)

    # The index of the bracket that closes one opened just before `da`, skipping quotes.
    def chiusa(self, da, apre, chiude):
        t, livello, i = self.testo, 1, da
        while i < len(t):
            c = t[i]
            if c == "\\":
                i += 2
                continue
            if c == "'" and apre == "(":
                i = t.find("'", i + 1) + 1 or len(t)
                continue
            if c == '"':
                j = i + 1
                while j < len(t) and t[j] != '"':
                    j += 2 if t[j] == "\\" else 1
                i = j + 1
                continue
            if c == apre:
                livello += 1
            elif c == chiude:
                livello -= 1
                if livello == 0:
                    return i
            i += 1
        return len(t)

    def sotto(self, codice):
        dentro = Lettore(self.file, codice, self.riga).leggi()
        self.comandi += dentro.comandi
        self.funzioni |= dentro.funzioni
        self.riga += codice.count("\n")

    def sotto_parametro(self, testo):
        # ${x:-$(command)}: only the command substitutions in it.
        for m in re.finditer(r"\$\(", testo):
            fine = Lettore(self.file, testo).chiusa(m.end(), "(", ")")
            self.sotto(testo[m.end():fine])

    def spazi(self):
        t = self.testo
        while self.i < len(t):
            c = t[self.i]
            if c in " \t":
                self.i += 1
            elif c == "\\" and t[self.i + 1:self.i + 2] == "\n":
                self.i += 2
                self.riga += 1
            elif c == "#":
                fine = t.find("\n", self.i)
                self.i = len(t) if fine < 0 else fine
            else:
                break

    def salta_documenti(self):
        # After a newline: the bodies of the here-documents opened on the line just read.
        for fine in self.documenti:
            while self.i < len(self.testo):
                a = self.testo.find("\n", self.i)
                a = len(self.testo) if a < 0 else a
                riga = self.testo[self.i:a]
                self.i = a + 1
                self.riga += 1
                if riga.strip("\t") == fine:
                    break
        self.documenti = []

    def sequenza(self, fine):
        """Reads commands up to `fine` (a closing bracket) or the end."""
        t = self.testo
        comando = True  # the next word is in a command's place
        caso = []  # for each open case: whether a pattern is being read
        parole = []  # the words of the current simple command
        while True:
            self.spazi()
            if self.i >= len(t):
                return
            c = t[self.i]
            if c == "\n":
                self.i += 1
                self.riga += 1
                self.salta_documenti()
                if not (caso and caso[-1]):
                    comando, parole = True, []
                continue
            if fine and c == fine and not (caso and caso[-1]):
                self.i += 1
                return
            if c in ";&|":
                op = t[self.i:self.i + 2]
                if op in (";;", ";&") or t.startswith(";;&", self.i):
                    self.i += 3 if t.startswith(";;&", self.i) else 2
                    if caso:
                        caso[-1] = True
                    comando, parole = False, []
                    continue
                if caso and caso[-1] and c == "|":
                    self.i += 1
                    continue
                self.i += 2 if op in ("&&", "||", "|&") else 1
                comando, parole = True, []
                continue
            if c == "(":
                if t.startswith("((", self.i):
                    self.i = self.chiusa(self.i + 2, "(", ")") + 2
                    continue
                self.i += 1
                if caso and caso[-1]:
                    continue
                if parole and not comando:
                    # name() { ...: a function
                    self.funzioni.add(parole[-1])
                    self.i = t.find(")", self.i) + 1
                    comando = True
                    continue
                self.sequenza(")")
                comando, parole = False, []
                continue
            if c == ")":
                self.i += 1
                if caso and caso[-1]:
                    caso[-1] = False
                comando, parole = True, []
                continue
            if c in "<>":
                if t.startswith("<<<", self.i):
                    self.i += 3
                elif t.startswith("<<", self.i):
                    self.i += 2 + (t[self.i + 2] == "-")
                    self.spazi()
                    parti, _ = self.parola()
                    self.documenti.append("".join(p[1] if isinstance(p, tuple) else p for p in parti))
                    continue
                else:
                    self.i += 1
                    if t[self.i:self.i + 1] in ">&":
                        self.i += 1
                    if t[self.i:self.i + 1] == "(":  # <( ) and >( )
                        self.i += 1
                        self.sequenza(")")
                        continue
                self.spazi()
                self.parola()  # the file redirected to is no command
                continue
            riga = self.riga
            parti, citata = self.parola()
            testo = "".join(p[1] if isinstance(p, tuple) else p for p in parti)
            if testo == "esac" and caso and not citata:
                caso.pop()
                comando = False
                continue
            if caso and caso[-1]:
                continue
            if testo == "case":
                caso.append(None)  # the word, then "in"
                comando = False
                continue
            if testo == "in" and caso and caso[-1] is None:
                caso[-1] = True
                continue
            if testo == "function" and comando:
                self.spazi()
                nome, _ = self.parola()
                self.funzioni.add("".join(p if isinstance(p, str) else p[1] for p in nome))
                continue
            parole.append(testo)
            if comando:
                if ASSEGNAMENTO.match(prefisso_libero(parti)):
                    continue
                if not citata and (testo in PAROLE_COMANDO):
                    continue
                if not citata and testo in PAROLE_FINE:
                    comando = False
                    continue
                comando = False
                if not citata and testo in ("for", "select"):
                    continue
                self.comando(testo, riga)
                self.argomenti(testo, riga)
                continue
            if testo in ("then", "do", "else", "elif") and not citata and len(parole) == 1:
                comando = True

    # Reads the arguments of command `nome` as far as needed: the program a launcher runs, and the
    # code of `bash -c '...'`.
    def argomenti(self, nome, riga):
        base = os.path.basename(nome)
        if base not in LANCIATORI and base not in SHELL:
            return
        salta = LANCIATORI_ARGOMENTI.get(base, 0)
        opzione_c = False
        while True:
            inizio = self.i
            self.spazi()
            if self.i >= len(self.testo) or self.testo[self.i] in "\n;&|()<>":
                self.i = inizio if self.i < len(self.testo) else self.i
                return
            r = self.riga
            parti, citata = self.parola()
            testo = "".join(p[1] if isinstance(p, tuple) else p for p in parti)
            if base in SHELL:
                if testo.startswith("-") and "c" in testo.lstrip("-") and not testo.startswith("--"):
                    opzione_c = True
                    continue
                if testo.startswith("-"):
                    continue
                if opzione_c:
                    codice = [p for p in parti if isinstance(p, tuple)]
                    if codice:
                        self.sotto_codice(codice[0][1], codice[0][2])
                return
            if testo.startswith("-"):
                if testo in OPZIONI_CON_VALORE and base in ("env", "taskset", "timeout", "unshare", "flock",
                                                           "sudo", "nice", "setpriv", "runuser",
                                                           "ionice", "xargs", "stdbuf"):
                    self.spazi()
                    self.parola()
                    if base == "taskset":
                        salta = 0  # taskset -c LIST PROGRAM: no mask word
                continue
            if base == "env" and ASSEGNAMENTO.match(prefisso_libero(parti)):
                continue
            if salta:
                salta -= 1
                continue
            self.comando(testo, r)
            self.argomenti(testo, r)
            return

    def sotto_codice(self, codice, riga):
        dentro = Lettore(self.file, codice, riga).leggi()
        self.comandi += dentro.comandi
        self.funzioni |= dentro.funzioni

    def comando(self, testo, riga):
        self.comandi.append((testo, riga))


def file_sotto(cartelle):
    """Every file under those folders of the tree, less build folders and pictures, in order."""
    for cartella in cartelle:
        for su, dirs, files in os.walk(os.path.join(RADICE, cartella)):
            dirs[:] = sorted(d for d in dirs if d not in (".git", "build", "pictures") and not d.startswith("build-"))
            for f in sorted(files):
                yield os.path.join(su, f)


def file_shell():
    for p in file_sotto(("scripts", "tests", "bench", ".ci")):
        nome = os.path.basename(p)
        if nome.endswith(".sh"):
            yield p
        elif "." not in nome:
            with open(p, "rb") as h:
                if h.read(2) == b"#!":
                    yield p


def relativo(p):
    return os.path.relpath(p, RADICE)


def chiamate():
    """[(program, file, line)] and the functions defined in the shell scripts."""
    tutte, funzioni = [], set()
    for p in file_shell():
        with open(p, encoding="utf-8") as f:
            lettore = Lettore(relativo(p), f.read()).leggi()
        funzioni |= lettore.funzioni
        tutte += [(w, relativo(p), r) for w, r in lettore.comandi]
    # CMake: the first word of each COMMAND, unless it is one of the tree's own targets (named first
    # in a call: add_executable(name ...), restolino_qtest(name ...)).
    cmake = {}
    for p in file_sotto(("",)):
        if os.path.basename(p) == "CMakeLists.txt" or p.endswith(".cmake"):
            with open(p, encoding="utf-8") as f:
                cmake[p] = f.read()
    bersagli = {m.group(1) for t in cmake.values() for m in re.finditer(r"\b\w+\(\s*([A-Za-z0-9_.+-]+)", t)}
    for p, testo in cmake.items():
        for m in re.finditer(r"\bCOMMAND\s+([A-Za-z0-9_.+-]+)\b", testo):
            if m.group(1) not in bersagli:
                tutte.append((m.group(1), relativo(p), testo.count("\n", 0, m.start()) + 1))
    # Test programs: the program named first in a call of a file that uses QProcess.
    for p in file_sotto(("tests", "bench")):
        if not p.endswith((".cpp", ".h")):
            continue
        with open(p, encoding="utf-8") as h:
            testo = h.read()
        if "QProcess" not in testo:
            continue
        for m in re.finditer(r'\(\s*QStringLiteral\("([A-Za-z0-9_.+-]+)"\)\s*[,)]', testo):
            # Only those that are programs: a word that is not found here may be anything.
            if sul_path(m.group(1)):
                tutte.append((m.group(1), relativo(p), testo.count("\n", 0, m.start()) + 1))
    return tutte, funzioni


def proprietari(percorsi):
    """{path: package} by dpkg -S, for those dpkg knows."""
    risultato = {}
    if not percorsi:
        return risultato
    uscita = subprocess.run(["dpkg-query", "-S", *percorsi], capture_output=True, text=True).stdout
    for riga in uscita.splitlines():
        if ": " not in riga or riga.startswith("diversion by "):
            continue
        pacchetti, percorso = riga.rsplit(": ", 1)
        for pacchetto in pacchetti.split(", "):
            risultato.setdefault(percorso, set()).add(pacchetto.split(":")[0])
    return risultato


def catena(percorso):
    """The path and each it links to, with their twins across the /usr merge (/bin and /usr/bin)."""
    visti = []
    while percorso and percorso not in visti and len(visti) < 20:
        visti.append(percorso)
        if not os.path.islink(percorso):
            break
        percorso = os.path.normpath(os.path.join(os.path.dirname(percorso), os.readlink(percorso)))
    gemelli = []
    for p in visti + [os.path.realpath(visti[0])] if visti else []:
        gemelli.append(p)
        if p.startswith("/usr/"):
            gemelli.append(p[4:])
        else:
            gemelli.append("/usr" + p)
    return list(dict.fromkeys(gemelli))


def sul_path(nome):
    """Every executable file of that name on PATH, in PATH's order."""
    trovati = []
    for cartella in os.environ.get("PATH", "").split(os.pathsep):
        p = os.path.join(cartella or ".", nome)
        if os.path.isfile(p) and os.access(p, os.X_OK) and p not in trovati:
            trovati.append(p)
    return trovati


def pacchetto_di(nome):
    """The Debian package a program found on PATH belongs to, or None."""
    for trovato in sul_path(nome):
        conosciuti = proprietari(catena(trovato))
        for p in catena(trovato):
            if p in conosciuti:
                return sorted(conosciuti[p])[0]
    return None


def main():
    global RADICE, ELENCO
    opzioni = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    opzioni.add_argument("--radice", default=RADICE, help="the source tree (this script's by default)")
    # What the test command installs.
    opzioni.add_argument("--gruppi", default="base,windows", help="the groups whose programs must be there")
    argomenti = opzioni.parse_args()
    RADICE = os.path.abspath(argomenti.radice)
    ELENCO = os.path.join(RADICE, "scripts", "pacchetti.txt")
    gruppi = set(argomenti.gruppi.split(","))
    programmi, pacchetti, errori = leggi_elenco(gruppi)

    # 1. The listed programs: one of the files of that name on PATH is a file of its package (a
    # machine may put a wrapper of its own before it).
    percorsi = {}
    for nome, (pacchetto, _, attivo) in programmi.items():
        if not attivo:
            continue
        trovati = sul_path(nome)
        if not trovati:
            errori.append(f"{nome} (package {pacchetto}, in {ELENCO_RELATIVO}) is not on PATH: "
                          f"is {pacchetto} installed, and does it still give {nome}?")
            continue
        percorsi[nome] = trovati
    conosciuti = proprietari(sorted({p for t in percorsi.values() for f in t for p in catena(f)}))
    for nome, trovati in percorsi.items():
        pacchetto, loro = programmi[nome][:2]
        di = set().union(*(conosciuti.get(p, set()) for f in trovati for p in catena(f)))
        if not di & loro:
            errori.append(f"{nome} is {trovati[0]}, which belongs to {', '.join(sorted(di)) or 'no package'}, "
                          f"not to {' or '.join(sorted(loro))}: mend its line in {ELENCO_RELATIVO}")

    # 2. The programs called, each listed.
    tutte, funzioni = chiamate()
    mancanti = {}
    for parola, file, riga in tutte:
        nome = os.path.basename(parola) if parola.startswith("/") else parola
        if parola.startswith("/") and not parola.startswith(("/usr/", "/bin/", "/sbin/")):
            continue
        if not NOME.match(nome) or nome in BUILTIN or nome in funzioni or nome in programmi:
            continue
        mancanti.setdefault(nome, []).append(f"{file}:{riga}")
    for nome, dove in sorted(mancanti.items()):
        pacchetto = pacchetto_di(nome)
        gruppo = "windows" if all("windows" in d for d in dove) else "base"
        if pacchetto in pacchetti:
            cosa = f"add {nome} to the line of its package {pacchetto} there"
        elif pacchetto:
            cosa = f"add the line \"{gruppo} {pacchetto} {nome}\" there"
        else:
            cosa = (f"it is not installed here; add the line \"{gruppo} PACKAGE {nome}\" there, PACKAGE the "
                    f"Debian package that gives it")
        errori.append(f"{nome}, called at {', '.join(dove[:3])}{' ...' if len(dove) > 3 else ''}, is not in "
                      f"{ELENCO_RELATIVO}: {cosa}")

    for e in errori:
        print(f"verifica_programmi.py: {e}", file=sys.stderr)
    if errori:
        return 1
    print(f"verifica_programmi.py: {len([p for p in programmi.values() if p[2]])} programs listed, "
          f"each from its package; {len(tutte)} calls, each of a listed program")
    return 0


if __name__ == "__main__":
    sys.exit(main())
