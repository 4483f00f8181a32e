#include <windows.h>

#include <QStringList>
#include <cstdio>

#include "platform/system/PlatformWin.h"

namespace ui::detail {

namespace {

// Writes the text to a console as it is (UTF-16, so umlauts and quotation marks come out whatever
// the console's code page), or to a file or pipe in the ANSI code page with Windows' line ends.
bool WriteTo(HANDLE handle, const QString& text) {
    if (!handle || handle == INVALID_HANDLE_VALUE) return false;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        QString zeilen = text;
        // Started from a prompt, the prompt is already there when the text comes: a line of its own.
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (GetConsoleScreenBufferInfo(handle, &info) && info.dwCursorPosition.X != 0) zeilen.prepend(u'\n');
        return WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(zeilen.utf16()),
                             static_cast<DWORD>(zeilen.size()), &written, nullptr) != 0;
    }
    if (GetFileType(handle) == FILE_TYPE_UNKNOWN) return false;
    QString zeilen = text;
    zeilen.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QByteArray bytes = zeilen.toLocal8Bit();
    return WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
           written == static_cast<DWORD>(bytes.size());
}

// The console of the program that started this one, attached once; null when there is none.
HANDLE ParentConsole() {
    static HANDLE console = [] {
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
            return HANDLE(nullptr);
        const HANDLE h = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE) return HANDLE(nullptr);
        // What is written on standard output and error from now on goes there too, where they lead
        // nowhere.
        const DWORD kanaele[] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
        std::FILE* stroeme[] = {stdout, stderr};
        for (int i = 0; i < 2; ++i) {
            const HANDLE alt = GetStdHandle(kanaele[i]);
            if (alt && alt != INVALID_HANDLE_VALUE && GetFileType(alt) != FILE_TYPE_UNKNOWN) continue;
            SetStdHandle(kanaele[i], h);
            std::FILE* neu = nullptr;
            freopen_s(&neu, "CONOUT$", "w", stroeme[i]);
        }
        return h;
    }();
    return console;
}

// The text as a message box shows it, in a proportional font and wrapped by the box itself: a
// two-column list of options ("  --zoom PROZENT  vergrößert …" with its lines after it indented)
// becomes one paragraph an option, "--zoom PROZENT – vergrößert …".
QString ForBox(const QString& text) {
    QStringList zeilen;
    for (const QString& zeile : text.trimmed().split(u'\n')) {
        const bool eingerueckt = zeile.startsWith(QStringLiteral("  "));
        const QString inhalt = zeile.trimmed();
        if (eingerueckt && zeile.startsWith(QStringLiteral("    ")) && !zeilen.isEmpty() &&
            !inhalt.isEmpty()) {
            zeilen.last() += u' ' + inhalt;
            continue;
        }
        const qsizetype luecke = inhalt.indexOf(QStringLiteral("  "));
        if (eingerueckt && inhalt.startsWith(u'-') && luecke > 0)
            zeilen << inhalt.left(luecke) + QStringLiteral(" – ") + inhalt.mid(luecke).trimmed();
        else
            zeilen << (eingerueckt ? inhalt : zeile);
    }
    return zeilen.join(u'\n');
}

} // namespace

void WriteStartText(bool error, const QString& text, bool inBox, const QString& title) {
    std::fflush(error ? stderr : stdout);
    if (WriteTo(GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE), text)) return;
    if (WriteTo(ParentConsole(), text)) return;
    if (!inBox) return;
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(ForBox(text).utf16()),
                reinterpret_cast<const wchar_t*>(title.utf16()),
                MB_OK | MB_SETFOREGROUND | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

} // namespace ui::detail
