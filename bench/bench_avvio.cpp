// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up against the floor: runs Restolino and the bare Qt window (bench_pavimento), and when given
// the intro window built from plain Qt widgets (bench_pavimento_inizio), alternately, each with
// primodipinto preloaded so that it ends on its first painted frame, and reports the medians of the
// time from the start of the process to its end, and of its peak resident memory, with Restolino's
// ratios to each floor.
//
//   bench_avvio [--volte N] PAVIMENTO RESTOLINO PRELOAD [PAVIMENTO_INIZIO]
//
// The platform is the one in QT_QPA_PLATFORM (offscreen if unset); for xcb, DISPLAY must name a running
// X server (bench/avvio.sh starts Xvfb for it).

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Misura {
    double millisecondi;
    double mebibyte;
};

// One run of `programma` until its first painted frame, or nothing when it fails.
bool esegui(const char* programma, const std::string& preload, Misura& misura)
{
    const auto inizio = std::chrono::steady_clock::now();
    const pid_t figlio = fork();
    if (figlio < 0)
        return false;
    if (figlio == 0) {
        setenv("LD_PRELOAD", preload.c_str(), 1);
        const int nulla = open("/dev/null", O_WRONLY);
        if (nulla >= 0)
            dup2(nulla, 2);
        execl(programma, programma, static_cast<char*>(nullptr));
        _exit(127);
    }
    int stato = 0;
    rusage uso{};
    if (wait4(figlio, &stato, 0, &uso) != figlio)
        return false;
    const auto fine = std::chrono::steady_clock::now();
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        return false;
    misura.millisecondi = std::chrono::duration<double, std::milli>(fine - inizio).count();
    misura.mebibyte = static_cast<double>(uso.ru_maxrss) / 1024.0;
    return true;
}

double mediana(std::vector<double> valori)
{
    std::sort(valori.begin(), valori.end());
    const std::size_t n = valori.size();
    return n % 2 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    int volte = 25;
    int primo = 1;
    if (argc > 2 && std::strcmp(argv[1], "--volte") == 0) {
        volte = std::atoi(argv[2]);
        primo = 3;
    }
    const int argomenti = argc - primo;
    if ((argomenti != 3 && argomenti != 4) || volte < 1) {
        std::fprintf(stderr, "uso: %s [--volte N] PAVIMENTO RESTOLINO PRELOAD [PAVIMENTO_INIZIO]\n", argv[0]);
        return 2;
    }
    // Restolino first, then the floors.
    std::vector<const char*> programmi{argv[primo + 1], argv[primo]};
    if (argomenti == 4)
        programmi.push_back(argv[primo + 3]);
    const char* nomi[] = {"restolino", "floor", "intro floor"};
    const std::string preload = argv[primo + 2];
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const std::size_t n = programmi.size();
    std::vector<std::vector<double>> tempi(n), memorie(n);
    // One run of each first, unmeasured, so that all start with the same warm file cache.
    for (int k = -1; k < volte; ++k) {
        for (std::size_t p = 0; p < n; ++p) {
            Misura m{};
            if (!esegui(programmi[p], preload, m)) {
                std::fprintf(stderr, "%s did not end on its first painted frame\n", programmi[p]);
                return 1;
            }
            if (k >= 0) {
                tempi[p].push_back(m.millisecondi);
                memorie[p].push_back(m.mebibyte);
            }
        }
    }
    std::printf("platform %s, medians of %d interleaved runs to the first painted frame\n",
                std::getenv("QT_QPA_PLATFORM"), volte);
    std::printf("%-24s %10s %12s\n", "", "time ms", "peak MiB");
    for (std::size_t p = 0; p < n; ++p)
        std::printf("%-24s %10.2f %12.2f\n", nomi[p], mediana(tempi[p]), mediana(memorie[p]));
    for (std::size_t p = 1; p < n; ++p)
        std::printf("%-24s %9.2fx %11.2fx\n", (std::string("ratio to ") + nomi[p]).c_str(),
                    mediana(tempi[0]) / mediana(tempi[p]), mediana(memorie[0]) / mediana(memorie[p]));
    return 0;
}
