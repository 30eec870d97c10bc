#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of scripts/verifica_programmi.py: which words of a shell script it takes for programs, and
what it says of a tree whose scripts call a program that is not listed, or list one wrongly."""

import os
import subprocess
import sys
import tempfile
import unittest

RADICE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
VERIFICA = os.path.join(RADICE, "scripts", "verifica_programmi.py")
sys.path.insert(0, os.path.join(RADICE, "scripts"))
import verifica_programmi  # noqa: E402


def comandi(codice):
    lettore = verifica_programmi.Lettore("prova.sh", codice).leggi()
    return [c for c, _ in lettore.comandi if c not in lettore.funzioni]


class LetturaDellaShell(unittest.TestCase):
    # Each row: shell code, the words taken for programs, in order.
    CASI = [
        ("x=$(stress-ng --cpu 1 | grep -c a)", ["stress-ng", "grep"]),
        ('if ! pdfinfo a.pdf; then echo "no; sort of | cut"; fi', ["pdfinfo", "echo"]),
        ("a && b || c; d & e |& f", ["a", "b", "c", "d", "e", "f"]),
        ("case $v in\n 1 | debian11) uno ;;\n *) due && tre ;;\nesac\nquattro", ["uno", "due", "tre", "quattro"]),
        ("taskset -c 0,1 timeout 5 nice -n 3 pdftotext a -", ["taskset", "timeout", "nice", "pdftotext"]),
        ("env -u A B=1 flock /tmp/l chroot /r /usr/bin/env -i X=1 mount x", ["env", "flock", "chroot",
                                                                           "/usr/bin/env", "mount"]),
        ("bash -euc 'mount x; umount y' nome", ["bash", "mount", "umount"]),
        ("f() { g \"$@\"; }\nfunction h { k; }", ["g", "k"]),
        ("cat >f <<'EOF'\nnon_un_comando x\nEOF\ndopo", ["cat", "dopo"]),
        ("cat <<-FINE\n\tnemmeno\n\tFINE\npoi", ["cat", "poi"]),
        ('A=1 B="$(interno)" C=\'\' comando argomento', ["interno", "comando"]),
        ("local x=$(y) z\nlista=( pacchetto-a $(dentro) pacchetto-b )", ["local", "y", "dentro"]),
        ("for i in parola altra; do corpo; done", ["corpo"]),
        ('echo "${x:-$(predefinito)}" `vecchio`', ["echo", "predefinito", "vecchio"]),
        ("diff <(sort a) b >out 2>&1", ["diff", "sort"]),
        ('local fine=$((SECONDS + 30)) uscita; echo "$((2 * 3)) x"; dopo', ["local", "echo", "dopo"]),
        ("# commento: niente qui\nuno # e niente qui", ["uno"]),
        ("(sottoshell; altro) | ultimo", ["sottoshell", "altro", "ultimo"]),
    ]

    def test_parole_in_luogo_di_comando(self):
        for codice, attesi in self.CASI:
            with self.subTest(codice=codice):
                self.assertEqual(comandi(codice), attesi)

    def test_righe(self):
        lettore = verifica_programmi.Lettore("p.sh", "uno\ncat <<E\nx\nE\n\ndue \\\n  arg\ntre").leggi()
        self.assertEqual(lettore.comandi, [("uno", 1), ("cat", 2), ("due", 6), ("tre", 8)])


class AlberoDiProva(unittest.TestCase):
    """A tree of its own: a package list and one script, checked by the script as the test command
    runs it."""

    def verifica(self, elenco, script):
        with tempfile.TemporaryDirectory() as albero:
            os.makedirs(os.path.join(albero, "scripts"))
            os.makedirs(os.path.join(albero, "tests"))
            with open(os.path.join(albero, "scripts", "pacchetti.txt"), "w") as f:
                f.write(elenco)
            with open(os.path.join(albero, "tests", "prova.sh"), "w") as f:
                f.write(script)
            esito = subprocess.run([sys.executable, VERIFICA, "--radice", albero, "--gruppi", "base"],
                                   capture_output=True, text=True)
        return esito.returncode, esito.stderr

    def test_tutto_elencato(self):
        stato, errori = self.verifica("base coreutils cat sort\nbase grep grep\n",
                                      "cat a | sort | grep -c x\nf() { cat; }\nf\n")
        self.assertEqual((stato, errori), (0, ""))

    def test_programma_non_elencato(self):
        # sort is coreutils', which is listed; tail's line is not there at all in the second row.
        casi = [
            ("base coreutils cat\n", "cat a\nsort b\n",
             'sort, called at tests/prova.sh:2, is not in scripts/pacchetti.txt: add sort to the line of its '
             'package coreutils there'),
            ("base grep grep\n", "grep x a\ntail -n 1 a\n",
             'tail, called at tests/prova.sh:2, is not in scripts/pacchetti.txt: add the line '
             '"base coreutils tail" there'),
            ("base coreutils cat\n", "cat a\nprogramma-che-non-esiste-qui x\n",
             'programma-che-non-esiste-qui, called at tests/prova.sh:2, is not in scripts/pacchetti.txt: it is '
             'not installed here; add the line "base PACKAGE programma-che-non-esiste-qui" there'),
        ]
        for elenco, script, messaggio in casi:
            with self.subTest(script=script):
                stato, errori = self.verifica(elenco, script)
                self.assertEqual(stato, 1)
                self.assertIn(messaggio, errori)

    def test_elenco_sbagliato(self):
        casi = [
            ("base grep cat\n", "cat a\n", "which belongs to coreutils, not to grep"),
            ("base coreutils cat programma-che-non-esiste-qui\n", "cat a\n",
             "programma-che-non-esiste-qui (package coreutils, in scripts/pacchetti.txt) is not on PATH"),
            ("base coreutils cat\nbase grep cat\n", "cat a\n", "cat is listed twice"),
            ("tutti coreutils cat\n", "cat a\n", "not GROUP PACKAGE"),
            # A package named with the one that has the files: either will do.
            ("base coreutils-finto/coreutils cat\n", "cat a\n", None),
        ]
        for elenco, script, messaggio in casi:
            with self.subTest(elenco=elenco):
                stato, errori = self.verifica(elenco, script)
                if messaggio is None:
                    self.assertEqual((stato, errori), (0, ""))
                else:
                    self.assertEqual(stato, 1)
                    self.assertIn(messaggio, errori)

    def test_facoltativo_non_cercato(self):
        # A program of a group not asked for need not be installed, but counts as listed.
        stato, errori = self.verifica("base coreutils cat\nfacoltativo texlive-finto assente-qui\n",
                                      "cat a\nassente-qui b\n")
        self.assertEqual((stato, errori), (0, ""))


if __name__ == "__main__":
    unittest.main()
