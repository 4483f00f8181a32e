#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Application.h"

// Every test binary brings up one QApplication without a display; the surface, the forms and the
// message hooks of the platform layer need it.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ui::Application::InitForTests();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
