#include <QApplication>
#include <gtest/gtest.h>

#include "platform/system/Application.h"
#include "platform/Testing.h"

// Every test binary brings up one QApplication without a display; the surface, the forms and the
// message hooks of the platform layer need it. Listing the tests (ctest asks for the list before it
// runs them) needs no Qt at all.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ui::Application::InitForTests();
    return RUN_ALL_TESTS();
}
