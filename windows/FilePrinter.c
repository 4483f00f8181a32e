/* Sets up, in the Wine prefix of the end-to-end run, a printer whose jobs land in a file:
 * Wine's PostScript driver with the page description FilePrinter.ppd, on a port that is a file path
 * (Wine copies each finished job there), made the default printer.
 *
 *   FilePrinter.exe NAME PPD-FILE OUTPUT-FILE      (Windows paths; exit status 0 when set up)
 */
#include <windows.h>
#include <winspool.h>
#include <stdio.h>

static int failed(const wchar_t *what) {
    fwprintf(stderr, L"FilePrinter: %ls failed (error %lu)\n", what, GetLastError());
    return 1;
}

int wmain(int argc, wchar_t **argv) {
    if (argc != 4) {
        fwprintf(stderr, L"usage: FilePrinter NAME PPD-FILE OUTPUT-FILE\n");
        return 2;
    }
    DRIVER_INFO_3W driver = {0};
    driver.cVersion = 3;
    driver.pName = argv[1];
    driver.pDriverPath = L"wineps.drv";
    driver.pConfigFile = L"wineps.drv";
    driver.pDataFile = argv[2];
    driver.pDefaultDataType = L"RAW";
    if (!AddPrinterDriverExW(NULL, 3, (LPBYTE)&driver, APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY) &&
        GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED)
        return failed(L"AddPrinterDriverEx");

    PRINTER_INFO_2W printer = {0};
    printer.pPrinterName = argv[1];
    printer.pDriverName = argv[1];
    printer.pPortName = argv[3];
    printer.pPrintProcessor = L"WinPrint";
    printer.pDatatype = L"RAW";
    printer.pParameters = L"";
    printer.pShareName = L"";
    printer.pSepFile = L"";
    HANDLE added = AddPrinterW(NULL, 2, (LPBYTE)&printer);
    if (!added) return failed(L"AddPrinter");
    ClosePrinter(added);
    if (!SetDefaultPrinterW(argv[1])) return failed(L"SetDefaultPrinter");
    return 0;
}
