// SPDX-License-Identifier: GPL-3.0-or-later
// restolino.com, the command line's door on Windows. restolino.exe is a GUI program, so that no
// console window opens beside the windows; but a console neither waits for a GUI program nor gets its
// exit status. Typed as "restolino" in a console (cmd, PowerShell, a .bat file) this console program is
// found first, since .COM comes before .EXE in PATHEXT: it runs restolino.exe from its own folder (or,
// for the copy in comando\, the folder the installer may put on PATH, from bin\ beside it) with
// the same command line and the same standard input, output and error (the console, a file or a pipe),
// waits for it and ends with its exit status. Plain Win32, no Qt: it only passes things on.

#include <windows.h>

#include <string>

namespace {

void scriviErrore(const std::wstring& testo)
{
    const HANDLE errori = GetStdHandle(STD_ERROR_HANDLE);
    DWORD modo = 0;
    DWORD scritti = 0;
    if (GetConsoleMode(errori, &modo)) {
        WriteConsoleW(errori, testo.c_str(), static_cast<DWORD>(testo.size()), &scritti, nullptr);
        return;
    }
    const int n = WideCharToMultiByte(CP_UTF8, 0, testo.c_str(), static_cast<int>(testo.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string byte(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, testo.c_str(), static_cast<int>(testo.size()), byte.data(), n, nullptr,
                        nullptr);
    WriteFile(errori, byte.data(), static_cast<DWORD>(byte.size()), &scritti, nullptr);
}

} // namespace

int main()
{
    std::wstring programma(32768, L'\0');
    const DWORD lunghezza =
        GetModuleFileNameW(nullptr, programma.data(), static_cast<DWORD>(programma.size()));
    if (lunghezza == 0 || lunghezza >= programma.size())
        return 1;
    programma.resize(lunghezza);
    const size_t punto = programma.find_last_of(L'.');
    if (punto == std::wstring::npos || programma.find_first_of(L"\\/", punto) != std::wstring::npos)
        return 1;
    programma.replace(punto, std::wstring::npos, L".exe");
    if (GetFileAttributesW(programma.c_str()) == INVALID_FILE_ATTRIBUTES) {
        // comando\restolino.com: the program is bin\restolino.exe, in the same installation.
        const size_t barra = programma.find_last_of(L"\\/");
        const size_t cartella = barra == std::wstring::npos || barra == 0
                                    ? std::wstring::npos
                                    : programma.find_last_of(L"\\/", barra - 1);
        if (cartella != std::wstring::npos)
            programma = programma.substr(0, cartella) + L"\\bin" + programma.substr(barra);
    }

    // The same command line, the program's name as typed included, so that restolino.exe's help names
    // the program as the person called it.
    std::wstring riga = GetCommandLineW();
    STARTUPINFOW avvio{};
    avvio.cb = sizeof avvio;
    avvio.dwFlags = STARTF_USESTDHANDLES;
    avvio.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    avvio.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    avvio.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION processo{};
    if (!CreateProcessW(programma.c_str(), riga.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &avvio,
                        &processo)) {
        scriviErrore(L"restolino: impossibile avviare " + programma + L"\n");
        return 1;
    }
    // Ctrl+C reaches restolino.exe too, through the console they share; this door waits for its status.
    SetConsoleCtrlHandler(nullptr, TRUE);
    CloseHandle(processo.hThread);
    WaitForSingleObject(processo.hProcess, INFINITE);
    DWORD uscita = 1;
    GetExitCodeProcess(processo.hProcess, &uscita);
    CloseHandle(processo.hProcess);
    return static_cast<int>(uscita);
}
