#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Testing.h"
#include "platform/system/Application.h"

// The sanitizers' settings travel with the test programs, so that ctest, a debugger and a binary run
// by hand all use the same ones; ASAN_OPTIONS and the like in the environment still take precedence.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=1"; }
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZINKEL_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
#endif

// Every test binary brings up one QApplication without a display; the surface, the forms and the
// message hooks of the platform layer need it. Listing the tests (ctest asks for the list before it
// runs them) needs no Qt at all.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // German, as in a classroom: the locale QApplication sets up from the environment.
    qputenv("LANG", "de_DE.UTF-8");
    QApplication app(argc, argv);
    ui::Application::InitForTests();
    return RUN_ALL_TESTS();
}
