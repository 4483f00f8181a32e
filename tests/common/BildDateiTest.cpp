#include <gtest/gtest.h>

#include "common/BildDatei.h"

namespace {

TEST(BildDateiTest, JpegDateinameCutsTheNameBeforeItsFirstDot) {
    struct Fall {
        const char* Gewaehlt;
        const char* Erwartet;
    };
    const Fall faelle[] = {
        {"bild.png", "bild.jpg"},
        {"a.b.c", "a.jpg"},
        {"bild", "bild.jpg"},
        {"bild.jpg", "bild.jpg"},
        {"bild.JPG", "bild.jpg"},
        {"/tmp/x/Würfel", "/tmp/x/Würfel.jpg"},
        {"/tmp/x/Große Zahlen.jpg", "/tmp/x/Große Zahlen.jpg"},
        {"/tmp/ordner.mit.punkt/bild", "/tmp/ordner.mit.punkt/bild.jpg"},
        {"/tmp/x/a.b.c", "/tmp/x/a.jpg"},
        {"/bild.png", "/bild.jpg"},
        {"/tmp/x/.hidden", "/tmp/x/.jpg"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(JpegDateiname(QString::fromUtf8(f.Gewaehlt)), QString::fromUtf8(f.Erwartet)) << f.Gewaehlt;
}

} // namespace
