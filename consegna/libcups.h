// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// libcups, loaded the first time the program asks the print server something, not at start: a run
// that never prints (or prints to a file) never loads it. Every call the program makes on it goes
// through this table.

#include <cups/cups.h>
#include <cups/ppd.h>

namespace restolino {

// The functions the program calls, by their own names.
#define RESTOLINO_FUNZIONI_CUPS(X)                                                                           \
    X(cupsAddOption)                                                                                         \
    X(cupsCancelJob2)                                                                                        \
    X(cupsCopyDestInfo)                                                                                      \
    X(cupsCreateJob)                                                                                         \
    X(cupsEncryption)                                                                                        \
    X(cupsFinishDocument)                                                                                    \
    X(cupsFreeDestInfo)                                                                                      \
    X(cupsFreeDests)                                                                                         \
    X(cupsFreeOptions)                                                                                       \
    X(cupsGetDestMediaDefault)                                                                               \
    X(cupsGetFd)                                                                                             \
    X(cupsGetNamedDest)                                                                                      \
    X(cupsLastError)                                                                                         \
    X(cupsLastErrorString)                                                                                   \
    X(cupsMarkOptions)                                                                                       \
    X(cupsServer)                                                                                            \
    X(cupsStartDocument)                                                                                     \
    X(cupsWriteRequestData)                                                                                  \
    X(httpClose)                                                                                             \
    X(httpConnect2)                                                                                          \
    X(httpSetTimeout)                                                                                        \
    X(ippPort)                                                                                               \
    X(ppdClose)                                                                                              \
    X(ppdMarkDefaults)                                                                                       \
    X(ppdMarkOption)                                                                                         \
    X(ppdOpenFd)                                                                                             \
    X(ppdPageSize)

// libcups marks its PPD calls deprecated, yet they are the only way to read a queue's resident fonts
// and its printable area; the warning is silenced for this table and servercups.cpp only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
struct LibCups {
#define RESTOLINO_PUNTATORE(nome) decltype(&::nome) nome = nullptr;
    RESTOLINO_FUNZIONI_CUPS(RESTOLINO_PUNTATORE)
#undef RESTOLINO_PUNTATORE
};
#pragma GCC diagnostic pop

// The table, loading libcups.so.2 at the first call. Throws ErroreStampa when the library or one of
// its functions cannot be found.
const LibCups& libCups();

} // namespace restolino
