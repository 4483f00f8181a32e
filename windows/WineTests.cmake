# Tests of the Windows build, run under Wine by ctest (included from tests/CMakeLists.txt).
#
# The suites of tests/ run as on Linux, on Qt's offscreen platform; tests/windows runs on Qt's windows
# platform, on the X display that scripts/windows.sh gives Wine. Every test carries the label "wine".
# The JPEG tests read back what they wrote with libjpeg, which on Linux is in the system's include path.
target_link_libraries(tests_platform PRIVATE JPEG::JPEG)

add_executable(tests_windows ${CMAKE_CURRENT_SOURCE_DIR}/windows/PlatformWinTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/TestMain.cpp)
target_link_libraries(tests_windows PRIVATE zinkel_testsupport zinkel_options)
gtest_discover_tests(tests_windows TEST_PREFIX "windows." DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                     PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=windows TIMEOUT 120
                     RUN_SERIAL TRUE LABELS wine)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/wine_tests.cmake)

# Tests that cannot pass here, each with its reason; ctest lists them as not run ("Disabled"), so
# none is left out unsaid. The reasons are Wine's or Windows', not our code's.
set(ZINKEL_WINE_NOT_RUN
  # Windows has no per-process file size limit to make a write fail half-way (the Linux tests use
  # RLIMIT_FSIZE); ImageWriterWinTest fails a write the Windows way instead.
  "platform.JpegWriterTest.AFailedWriteLeavesTheExistingFileIntact|no file size limit on Windows"
  "common.BildSpeichernTest.AFailedPngWriteKeepsTheOldFileAndShowsFehler|no file size limit on Windows"
  "gluecksspiele.Versuchsliste.AFailedWriteKeepsTheOldFile|no file size limit on Windows"
  "gluecksspiele.Fenster/DruckFehler.AFailedPdfKeepsTheOldFile/Wuerfel|no file size limit on Windows"
  # The printed PDF is read back with poppler's pdfimages, a Linux program the Windows test cannot
  # start.
  "gluecksspiele.Fenster/Druck.PrintedPdfHasAtLeast300PixelsPerInch/Wuerfel|reads the PDF with the Linux program pdfimages"
  "gluecksspiele.Fenster/Druck.PrintedPdfHasAtLeast300PixelsPerInch/Urne|reads the PDF with the Linux program pdfimages"
  "gluecksspiele.Fenster/Druck.PrintedPdfHasAtLeast300PixelsPerInch/Roulette|reads the PDF with the Linux program pdfimages"
  "gluecksspiele.Fenster/Druck.PrintedPdfHasAtLeast300PixelsPerInch/Galtonbrett|reads the PDF with the Linux program pdfimages"
  # A window drawn anew at four times the pixels must show finer detail than the screen's picture
  # enlarged and differ from it by at most 5 per thousand pixels. Under Wine the offscreen platform
  # draws texts as boxes, which have no finer detail (a window whose paint boxes hold only texts
  # fails); the windows platform hints each font size on its own, so texts drawn anew differ by 8 to
  # 10 per thousand. The other windows of the first program run the same test.
  "gluecksspiele.Fenster/Druck.DrawnAnewIsTheScreenSharperAndTheScreenStays/Wuerfel|texts drawn anew: boxes offscreen, hinted per size on the windows platform"
  "verteilungen.Verteilungsdruck.BinomialWithItsCurve|texts drawn anew: boxes offscreen, hinted per size on the windows platform"
  "verteilungen.Verteilungsdruck.NormalWithAShadedEvent|texts drawn anew: boxes offscreen, hinted per size on the windows platform"
  "verteilungen.Verteilungsdruck.TransitionInEveryView|texts drawn anew: boxes offscreen, hinted per size on the windows platform"
  # Windows' print dialog is the system's own, not Qt's with the PDF file field the test reads and
  # fills in.
  "platform.Druckdialog.ProposesTheCaptionInTheDocumentsFolderThenTheFolderUsedLast|Windows' print dialog has no PDF file field"
  # POSIX permission bits (chmod 0640) do not exist on Windows; ImageWriterWinTest checks that the
  # replaced file keeps its Windows attributes.
  "platform.JpegWriterTest.ReplacesAnExistingFileAndKeepsItsPermissions|no POSIX permissions on Windows"
  "platform.PngWriterTest.ReplacesAnExistingFileLosslesslyAndKeepsItsPermissions|no POSIX permissions on Windows"
  # Wine's ReplaceFileW moves the new file into place without the old one's attributes; Windows'
  # keeps them.
  "windows.FileWriterWinTest.TheReplacedFileKeepsItsAttributes|Wine's ReplaceFileW drops the attributes"
)
# Tests of POSIX file kinds (pipes, symbolic links, permission bits) that are not even built for
# Windows (the calls that make them do not exist there); FileWriterWinTest refuses the Windows kinds
# (read-only, folder, device). ctest lists each as not run, with its reason.
set(ZINKEL_WINE_NOT_BUILT
  "platform.FileWriterTest.ProtectedAndSpecialFilesAreRefusedAndStayAsTheyWere|pipes, symbolic links and POSIX permissions are POSIX's"
  "platform.FileWriterTest.WritesThroughASymbolicLinkToItsTarget|symbolic links and POSIX permissions are POSIX's"
  "common.SpeichernFragtTest.NamesThatCannotBeWrittenKeepTheDialogOpenAndSayWhy|pipes, symbolic links, POSIX permissions and 255-byte names are POSIX's"
)
foreach(entry ${ZINKEL_WINE_NOT_BUILT})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 reason)
  add_test(NAME "${name}" COMMAND ${CMAKE_COMMAND} -E echo "not built for Windows: ${reason}")
  set_tests_properties("${name}" PROPERTIES DISABLED TRUE LABELS wine)
  message(STATUS "not built for Windows: ${name}: ${reason}")
endforeach()

# Tests that fail on Qt's offscreen platform under Wine and pass on the windows platform, which is the
# one the programs use: there they measure every text as boxes, each character as wide as the font is
# high (the offscreen platform's fonts under Wine; not analysed further). They run on the windows
# platform, one at a time.
set(ZINKEL_WINE_WINDOWS_PLATFORM
  "common.BeideProgramme/KennzahlenDlgTest.LayoutOfTheProgramsVariant/Gluecksspiele"
  "common.BeideProgramme/KennzahlenDlgTest.LayoutOfTheProgramsVariant/Verteilungen"
  "gluecksspiele.RouletteTest.EineDrehungSchreibtNurWasSichAendertUndDasBildBleibtGleich"
  "gluecksspiele.MuenzenFenster.ZweiterLaufZeigtNurSeineZaehlungen"
  "verteilungen.BinomialTest.ScaleTexts"
  "platform.Zugang.TextsAnswerEveryOffsetAndBoundaryAndHaveTheirPlaces"
)
set(_lines "")
foreach(name ${ZINKEL_WINE_WINDOWS_PLATFORM})
  string(APPEND _lines "set_tests_properties(\"${name}\" PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=windows RUN_SERIAL TRUE)\n"
                       "message(STATUS \"on the windows platform under Wine (offscreen measures text as boxes): ${name}\")\n")
endforeach()
foreach(entry ${ZINKEL_WINE_NOT_RUN})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 reason)
  string(APPEND _lines "set_tests_properties(\"${name}\" PROPERTIES DISABLED TRUE)\n"
                       "message(STATUS \"not run under Wine: ${name}: ${reason}\")\n")
endforeach()
# Applied after the discovered tests are known (they are read from the binaries when ctest runs).
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/wine_tests.cmake CONTENT "${_lines}")
