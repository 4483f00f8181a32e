#include "Fenster.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace TestSupport {

void DrueckeEsc() {
    // An open menu takes the keyboard, as it does on the desktop.
    QWidget* ziel = QApplication::activePopupWidget();
    if (!ziel) ziel = QApplication::focusWidget();
    if (!ziel) ziel = QApplication::activeWindow();
    ASSERT_NE(ziel, nullptr) << "no widget to take the key";
    ASSERT_TRUE(ziel->isVisible()) << "the key would go to a hidden window";
    QTest::keyClick(ziel, Qt::Key_Escape);
}

} // namespace TestSupport
