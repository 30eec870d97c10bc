// SPDX-License-Identifier: GPL-3.0-or-later
// restolino's writes that cannot be done, at process level, where the faults are: a full disk (a
// tiny tmpfs in a mount namespace of the test's own), a name that is not a regular file (a FIFO, a
// device, a folder), a file nobody may write, standard output on /dev/full or a pipe closed early,
// and the arguments and environments that used to end the command line with the wrong word or none.
// Each row is a shell script run in a fresh folder: what it finds there, the command, its exit
// status, its one line on standard error, and a check of what it left behind.

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

struct Esito {
    int uscita = -1;
    QStringList errori; // restolino's lines on standard error
    QString controllo;  // what the check after it printed when it failed
    QString proprio;    // the script's own standard error: why it could not prepare the row
};

// The script's own exit statuses, apart from the command's.
constexpr int SenzaCartella = 97;
constexpr int PreparazioneFallita = 98;
constexpr int ControlloFallito = 99;

// Runs `preparazione`, then `comando` (with $R the program, its standard error kept apart), then
// `dopo`, in `cartella`, under a mount namespace of its own when `spazioProprio`, so that what it
// mounts goes with it. Its mounts are made private first where they can be (not where / is no mount
// point, as in a chroot, whose namespace is then private already), and each is also unmounted at the
// end, so that none can outlive the row.
Esito esegui(const QString& cartella, const QString& preparazione, const QString& comando,
             const QString& dopo, bool spazioProprio)
{
    const QString proprio = spazioProprio ? QStringLiteral("mount --make-rprivate / 2>/dev/null || true\n"
                                                           "trap 'for d in */; do mountpoint -q \"$d\" && "
                                                           "umount \"$d\"; done' EXIT\n")
                                          : QString();
    const QString script = QStringLiteral("set -u\ncd \"$1\" || exit 97\n%1{ %2\n} || exit 98\n"
                                          "( %3 ) 2>\"$2\"\nstato=$?\n"
                                          "if ! ( %4 ) >\"$3\" 2>&1; then exit 99; fi\nexit $stato\n")
                               .arg(proprio, preparazione.isEmpty() ? QStringLiteral(":") : preparazione,
                                    comando, dopo.isEmpty() ? QStringLiteral(":") : dopo);
    QTemporaryDir fuori;
    const QString errori = fuori.filePath(QStringLiteral("errori"));
    const QString controllo = fuori.filePath(QStringLiteral("controllo"));
    QStringList argomenti{QStringLiteral("bash"),
                          QStringLiteral("-c"),
                          script,
                          QStringLiteral("scritture"),
                          cartella,
                          errori,
                          controllo};
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* via : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QString::fromLatin1(via));
    ambiente.insert(QStringLiteral("R"), QStringLiteral(RESTOLINO_ESEGUIBILE));
    ambiente.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/restolino.sock"));
    processo.setProcessEnvironment(ambiente);
    if (spazioProprio)
        processo.start(QStringLiteral("unshare"),
                       QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                   QStringLiteral("unchanged")} +
                           argomenti);
    else
        processo.start(argomenti.takeFirst(), argomenti);
    Esito e;
    if (!processo.waitForFinished(120000) || processo.exitStatus() != QProcess::NormalExit)
        return e;
    e.uscita = processo.exitCode();
    e.proprio = QString::fromLocal8Bit(processo.readAllStandardError());
    QFile f(errori);
    if (f.open(QIODevice::ReadOnly))
        e.errori = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QFile c(controllo);
    if (c.open(QIODevice::ReadOnly))
        e.controllo = QString::fromUtf8(c.readAll());
    return e;
}

bool root()
{
    return ::geteuid() == 0;
}

} // namespace

class TestScritture : public QObject {
    Q_OBJECT

private slots:
    void scrittureCheNonRiescono_data()
    {
        QTest::addColumn<bool>("radice");          // needs root: a mount, a device node
        QTest::addColumn<QString>("preparazione"); // in the row's empty folder
        QTest::addColumn<QString>("comando");
        QTest::addColumn<int>("uscita");
        QTest::addColumn<QString>("errore"); // the one line on standard error, a whole-line pattern; "" none
        QTest::addColumn<QString>("dopo");   // a check that must succeed afterwards
        const auto riga = [](const char* nome, bool radice, const char* preparazione, const char* comando,
                             int uscita, const char* errore, const char* dopo) {
            QTest::newRow(nome) << radice << QString::fromUtf8(preparazione) << QString::fromUtf8(comando)
                                << uscita << QString::fromUtf8(errore) << QString::fromUtf8(dopo);
        };
        // 8 KiB hold no sheet: the old file stays as it was, and nothing is left beside it.
        const char* piccolo = "mkdir m && mount -t tmpfs -o size=8k restolino m";
        const char* vecchio = "mkdir m && mount -t tmpfs -o size=8k restolino m && echo ieri > m/scheda.pdf";
        const char* pieno = "restolino: impossibile scrivere m/scheda\\.pdf: il disco è pieno";
        riga("full disk, new file, one sheet", true, piccolo, "$R --pdf m/scheda.pdf", 1, pieno,
             "[ -z \"$(ls -A m)\" ]");
        riga("full disk, new file, 20 sheets", true, piccolo, "$R --pdf m/scheda.pdf --schede 20", 1, pieno,
             "[ -z \"$(ls -A m)\" ]");
        riga("full disk, old file, one sheet", true, vecchio, "$R --pdf m/scheda.pdf", 1, pieno,
             "[ \"$(cat m/scheda.pdf)\" = ieri ] && [ \"$(ls -A m)\" = scheda.pdf ]");
        riga("full disk, old file, 20 sheets", true, vecchio, "$R --pdf m/scheda.pdf --schede 20", 1, pieno,
             "[ \"$(cat m/scheda.pdf)\" = ieri ] && [ \"$(ls -A m)\" = scheda.pdf ]");

        // Ended by a signal while a class set is being written: the old file stays as it was, and
        // nothing is left beside it. The signal goes once the file beside it is there (status 96 if it
        // never comes), to a program with the signals' defaults, which a shell's background job would
        // not have for SIGINT.
        const char* daInterrompere =
            "env --default-signal $R --pdf s.pdf --schede 200 --tipo divisore-decimale "
            "--cifre 4 --decimali 3 --quadretti 5mm --disposizione colonna --prova & p=$!; "
            "for i in $(seq 2000); do compgen -G '.restolino-*.tmp' >/dev/null && break; sleep 0.01; done; "
            "compgen -G '.restolino-*.tmp' >/dev/null || exit 96; kill -%1 $p; wait $p 2>/dev/null";
        for (const auto& [segnale, stato] : {std::pair{"TERM", 143}, {"INT", 130}, {"HUP", 129}}) {
            const QByteArray nome = QByteArrayLiteral("SIG") + segnale + " while a class set is written";
            const QByteArray comando =
                QString::fromUtf8(daInterrompere).arg(QLatin1StringView(segnale)).toUtf8();
            riga(nome.constData(), false, "echo ieri > s.pdf", comando.constData(), stato,
                 "restolino: impossibile scrivere s\\.pdf: il programma è stato interrotto prima della fine",
                 "[ \"$(cat s.pdf)\" = ieri ] && [ \"$(ls -A)\" = s.pdf ]");
        }

        // A name that is no regular file is refused, never replaced by one.
        riga("a FIFO", false, "mkfifo p", "timeout 60 $R --pdf p", 1,
             "restolino: impossibile scrivere p: non è un file ma una pipe con nome \\(FIFO\\)",
             "[ -p p ] && [ \"$(ls -A)\" = p ]");
        riga("a device", true, "mknod nullo c 1 3", "$R --pdf nullo", 1,
             "restolino: impossibile scrivere nullo: non è un file ma un dispositivo",
             "[ -c nullo ] && [ \"$(ls -A)\" = nullo ]");
        riga("a folder", false, "mkdir cartella", "$R --pdf cartella", 1,
             "restolino: impossibile scrivere cartella: è una cartella", "[ -d cartella ]");
        riga("a file nobody may write", false, "echo ieri > ieri.pdf && chmod 444 ieri.pdf",
             "$R --pdf ieri.pdf", 1, "restolino: impossibile scrivere ieri\\.pdf: il file è di sola lettura",
             "[ \"$(cat ieri.pdf)\" = ieri ] && [ \"$(stat -c %a ieri.pdf)\" = 444 ]");
        // An existing file is replaced with its mode kept; a link stays a link, to the new file.
        riga("a file's mode", false, "echo ieri > ieri.pdf && chmod 604 ieri.pdf", "$R --pdf ieri.pdf", 0, "",
             "[ \"$(stat -c %a ieri.pdf)\" = 604 ] && pdfinfo ieri.pdf");
        riga("a symbolic link", false, "echo ieri > vera.pdf && ln -s vera.pdf link.pdf", "$R --pdf link.pdf",
             0, "", "[ \"$(readlink link.pdf)\" = vera.pdf ] && pdfinfo vera.pdf");
        riga("a dangling symbolic link, through another", false,
             "mkdir d && ln -s ../d/vera.pdf d/link.pdf && ln -s d/link.pdf primo.pdf", "$R --pdf primo.pdf",
             0, "",
             "[ -L primo.pdf ] && [ -L d/link.pdf ] && pdfinfo d/vera.pdf && [ \"$(ls -A)\" = \"$(printf "
             "'d\\nprimo.pdf')\" ]");
        riga("a symbolic link to itself", false, "ln -s giro.pdf giro.pdf", "$R --pdf giro.pdf", 1,
             "restolino: impossibile scrivere giro\\.pdf: il percorso gira in tondo tra collegamenti "
             "simbolici",
             "[ -L giro.pdf ] && [ \"$(ls -A)\" = giro.pdf ]");
        // The cause in Italian, the disk blamed only when full.
        riga("a name too long", false, "", "$R --pdf $(printf 'a%.0s' $(seq 300)).pdf", 1,
             "restolino: impossibile scrivere a{300}\\.pdf: il nome è troppo lungo", "[ -z \"$(ls -A)\" ]");
        riga("a folder that is not there", false, "", "$R --pdf manca/scheda.pdf", 1,
             "restolino: impossibile scrivere manca/scheda\\.pdf: la cartella non esiste", "");
        riga("no print server: the printer is named", false, "", "$R --stampa", 1,
             "restolino: Problema di stampa nella stampante utilizzata\\. \\(.*\\)", "");

        // Standard output lost: one line, status 1.
        const char* uscitaPiena = "restolino: impossibile scrivere sull'uscita standard: il disco è pieno";
        riga("--help on /dev/full", false, "", "$R --help >/dev/full", 1, uscitaPiena, "");
        riga("--version on /dev/full", false, "", "$R --version >/dev/full", 1, uscitaPiena, "");
        riga("--elenco-codici on /dev/full", false, "", "$R --elenco-codici --schede 200 >/dev/full", 1,
             uscitaPiena, "");
        // More than the C library's own buffer of 4 KiB would hold: the cause is still told.
        riga("a named class's codes on /dev/full", false,
             "for i in $(seq 100); do echo \"Alunno Con Un Nome Piuttosto Lungo Numero $i\"; done > "
             "classe.txt",
             "$R --elenco-codici --alunni classe.txt >/dev/full", 1, uscitaPiena, "");
        riga("--pdf - on /dev/full", false, "", "$R --pdf - >/dev/full", 1,
             "restolino: impossibile scrivere il PDF sull'uscita standard: il disco è pieno", "");
        riga("codes and a file, codes lost", false, "", "$R --pdf s.pdf --elenco-codici >/dev/full", 1,
             uscitaPiena, "");
        // Standard output closed: told in words, and nothing written into a file that took its place.
        riga("--pdf - with standard output closed", false, "", "$R --pdf - >&-", 1,
             "restolino: impossibile scrivere il PDF sull'uscita standard: non è aperta",
             "[ -z \"$(ls -A)\" ]");
        riga("--elenco-codici with standard output closed", false, "", "$R --elenco-codici >&-", 1,
             "restolino: impossibile scrivere sull'uscita standard: non è aperta", "");
        // A reader that stops early: a write error told once, not a death by SIGPIPE. 50 sheets are
        // far more than a pipe holds.
        riga("--pdf - into a pipe closed early", false, "",
             "$R --pdf - --schede 50 | head -c 10 >/dev/null; exit ${PIPESTATUS[0]}", 1,
             "restolino: impossibile scrivere il PDF sull'uscita standard: chi leggeva ha chiuso la pipe "
             "prima della fine",
             "");

        // The command line needs no screen, whatever platform the environment names.
        riga("QT_QPA_PLATFORM=xcb, no display", false, "", "QT_QPA_PLATFORM=xcb $R --pdf s.pdf", 0, "",
             "pdfinfo s.pdf");
        // Qt's own options for the windows are refused in words, never left to Qt, which ended the
        // program with its own for a display that is not there.
        riga("-platform xcb, no display", false, "", "$R --pdf s.pdf -platform xcb", 2,
             "restolino: -platform è un'opzione delle finestre, e la riga di comando non apre finestre: "
             "toglila "
             "\\(restolino --help elenca le opzioni\\)",
             "[ ! -e s.pdf ]");
        riga("--display=:99, no display", false, "", "$R --display=:99 --pdf s.pdf", 2,
             "restolino: --display è un'opzione delle finestre, .*", "[ ! -e s.pdf ]");
        // Bytes that are not UTF-8 would be written as other bytes: refused.
        riga("a name that is not UTF-8", false, "", "$R --pdf $'scheda\\xe8.pdf'", 2,
             "restolino: l'argomento \"scheda\\\\xe8\\.pdf\" non è un testo valido \\(UTF-8\\).*",
             "[ -z \"$(ls -A)\" ]");
        // Short options as typed; the long ones want two dashes.
        riga("an unknown short option", false, "", "$R -x", 2,
             "restolino: opzione sconosciuta: -x \\(restolino --help elenca le opzioni\\)", "");
        riga("a long option with one dash", false, "", "$R -pdf x.pdf", 2,
             "restolino: opzione sconosciuta: -pdf \\(forse --pdf\\? le opzioni lunghe vogliono due "
             "trattini\\)",
             "[ -z \"$(ls -A)\" ]");
        riga("a value after a value option", false, "", "$R --pdf -x.pdf -y", 2,
             "restolino: opzione sconosciuta: -y \\(restolino --help elenca le opzioni\\)", "");
        // Characters that reorder or break a line are shown as escapes, the line reads as typed.
        riga("reordering and line separators", false, "",
             "$R --pdf s.pdf --codice $'A\\u202eB\\u2028C\\u2066'", 2,
             "restolino: --codice \"A\\\\u202EB\\\\u2028C\\\\u2066\": Il codice scheda contiene un carattere "
             "invisibile.*",
             "");
        // No fonts at all: the command line has no Ctrl+P to offer.
        riga("no fonts", false,
             "printf '<?xml version=\"1.0\"?>\\n<fontconfig><cachedir>%s/cache</cachedir></fontconfig>\\n' "
             "\"$PWD\" > fonts.conf",
             "FONTCONFIG_FILE=$PWD/fonts.conf $R --pdf s.pdf", 1,
             "restolino: Devi installare il font Courier o il font Courier New \\((?!.*Ctrl).*\\)",
             "[ ! -e s.pdf ] && ! compgen -G '.restolino-*'");
    }

    void scrittureCheNonRiescono()
    {
        QFETCH(bool, radice);
        QFETCH(QString, preparazione);
        QFETCH(QString, comando);
        QFETCH(int, uscita);
        QFETCH(QString, errore);
        QFETCH(QString, dopo);
        if (radice && !root())
            QSKIP("needs root (a tmpfs of its own or a device node), and this runs as another user");
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());

        const Esito e = esegui(cartella.path(), preparazione, comando, dopo, radice);

        QVERIFY2(
            e.uscita != SenzaCartella && e.uscita != PreparazioneFallita,
            qPrintable(QStringLiteral("the row could not be prepared: ") + preparazione + u'\n' + e.proprio));
        QVERIFY2(e.uscita != ControlloFallito, qPrintable(QStringLiteral("the check after it failed: ") +
                                                          dopo + u'\n' + e.controllo + e.errori.join(u'\n')));
        const QString detto = e.errori.join(u'\n') + e.proprio;
        QVERIFY2(e.uscita == uscita, qPrintable(QStringLiteral("status %1: ").arg(e.uscita) + detto));
        if (errore.isEmpty()) {
            QCOMPARE(e.errori, QStringList());
        } else {
            QVERIFY2(e.errori.size() == 1, qPrintable(detto));
            const QRegularExpression atteso(QRegularExpression::anchoredPattern(errore));
            QVERIFY2(atteso.match(e.errori[0]).hasMatch(), qPrintable(e.errori[0]));
        }
    }
};

QTEST_MAIN(TestScritture)
#include "test_scritture.moc"
