// Start-up against the floor: runs the bare Qt window (bench_pavimento) and Restolino alternately, each
// with primodipinto preloaded so that it ends on its first painted frame, and reports the medians of
// the time from the start of the process to its end, and of its peak resident memory, with their
// ratios to the floor.
//
//   bench_avvio [--volte N] PAVIMENTO RESTOLINO PRELOAD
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
    if (argc - primo != 3 || volte < 1) {
        std::fprintf(stderr, "uso: %s [--volte N] PAVIMENTO RESTOLINO PRELOAD\n", argv[0]);
        return 2;
    }
    const char* programmi[2] = {argv[primo], argv[primo + 1]};
    const std::string preload = argv[primo + 2];
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    std::vector<double> tempi[2], memorie[2];
    // One run of each first, unmeasured, so that both start with the same warm file cache.
    for (int k = -1; k < volte; ++k) {
        for (int p = 0; p < 2; ++p) {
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
    const double t0 = mediana(tempi[0]), t1 = mediana(tempi[1]);
    const double m0 = mediana(memorie[0]), m1 = mediana(memorie[1]);
    std::printf("platform %s, medians of %d interleaved runs to the first painted frame\n",
                std::getenv("QT_QPA_PLATFORM"), volte);
    std::printf("%-12s %10s %12s\n", "", "time ms", "peak MiB");
    std::printf("%-12s %10.2f %12.2f\n", "floor", t0, m0);
    std::printf("%-12s %10.2f %12.2f\n", "restolino", t1, m1);
    std::printf("%-12s %9.2fx %11.2fx\n", "ratio", t1 / t0, m1 / m0);
    return 0;
}
