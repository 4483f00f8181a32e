// The platform layer's Windows calls, run on Qt's windows platform (under Wine in the build): Caps
// Lock through the keyboard state and synthesised key events, the caption bar's hit test, the
// capture of the whole window with the caption bar Windows draws, the screen for the zoom, and files
// replaced the Windows way.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/forms/Form.h"
#include "platform/output/FileWriter.h"
#include "platform/output/ImageWriter.h"
#include "platform/output/JpegWriter.h"
#include "platform/system/Application.h"
#include "platform/system/Zoom.h"

using namespace ui;

namespace {

void Pump(int ms = 50) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        Sleep(5);
    }
}

class Fenster : public Form {
  public:
    Fenster() : Form(400, 300, QStringLiteral("Fenster")) {}
};

class WindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("windows"));
        F.Show();
        F.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.Window()));
        Pump(100);
        Hwnd = reinterpret_cast<HWND>(F.Window()->winId());
    }
    void TearDown() override { F.Hide(); }
    // The hit test at a point of the window, measured from its outer top-left corner in device pixels.
    LRESULT Hit(int x, int y) const {
        RECT r{};
        GetWindowRect(Hwnd, &r);
        return SendMessageW(Hwnd, WM_NCHITTEST, 0, MAKELPARAM(r.left + x, r.top + y));
    }
    // The middle of the caption bar (the menu is the client area's: Qt draws it).
    int CaptionMitte() const {
        return GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    }
    Fenster F;
    HWND Hwnd = nullptr;
};

void CapsLockTaste() {
    const BYTE scan = static_cast<BYTE>(MapVirtualKeyW(VK_CAPITAL, MAPVK_VK_TO_VSC));
    keybd_event(VK_CAPITAL, scan, KEYEVENTF_EXTENDEDKEY, 0);
    keybd_event(VK_CAPITAL, scan, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
    Pump();
}

// Caps Lock on is switched off by the synthesised key press; off stays off.
TEST_F(WindowsTest, CapsLockIsSwitchedOffAndStaysOff) {
    if (Application::CapsLockOn()) {
        Application::CapsLockOff();
        Pump();
    }
    ASSERT_FALSE(Application::CapsLockOn());
    CapsLockTaste();
    ASSERT_TRUE(Application::CapsLockOn()) << "the key press did not toggle Caps Lock";
    BYTE state[256] = {};
    ASSERT_TRUE(GetKeyboardState(state));
    EXPECT_EQ(state[VK_CAPITAL], 1) << "toggled on, key not held";

    Application::CapsLockOff();
    Pump();
    EXPECT_FALSE(Application::CapsLockOn());
    Application::CapsLockOff();
    Pump();
    EXPECT_FALSE(Application::CapsLockOn()) << "switching off what is off must not toggle it on";
}

// The caption bar does not drag a window that must stay put; system menu and close button work.
TEST_F(WindowsTest, TheCaptionOfAFixedWindowIsNowhereButItsButtonsWork) {
    RECT r{};
    GetWindowRect(Hwnd, &r);
    const int breite = r.right - r.left;
    const int y = CaptionMitte();
    ASSERT_EQ(Hit(breite / 2, y), HTCAPTION) << "a movable form keeps its caption";

    F.SetMovable(false);
    EXPECT_EQ(Hit(breite / 2, y), HTNOWHERE);
    const int rand = GetSystemMetrics(SM_CXFIXEDFRAME);
    const int knopf = GetSystemMetrics(SM_CXSIZE);
    EXPECT_EQ(Hit(rand + 4, y), HTSYSMENU);
    EXPECT_EQ(Hit(breite - rand - knopf / 2, y), HTCLOSE);
    // The top edge is a border that neither drags nor resizes the window.
    EXPECT_EQ(Hit(breite / 2, 1), HTBORDER);
    POINT o{10, 10};
    ClientToScreen(Hwnd, &o);
    EXPECT_EQ(SendMessageW(Hwnd, WM_NCHITTEST, 0, MAKELPARAM(o.x, o.y)), HTCLIENT);

    // A double click on the caption neither maximises nor moves the window.
    const QPoint vorher = F.Window()->pos();
    SendMessageW(Hwnd, WM_NCLBUTTONDBLCLK, Hit(breite / 2, y), MAKELPARAM(r.left + breite / 2, r.top + y));
    Pump();
    EXPECT_FALSE(IsZoomed(Hwnd));
    EXPECT_EQ(F.Window()->pos(), vorher);
}

// The picture of the whole window has the window's outer size; its top shows the caption bar that
// Windows drew (the caption text's colour is there), its inside the client area exactly.
TEST_F(WindowsTest, TheCaptureHoldsTheCaptionBarWindowsDraws) {
    F.SetColor(clWhite);
    F.Repaint();
    Pump(100);
    const QImage bild = F.CaptureWindow();
    RECT r{};
    GetWindowRect(Hwnd, &r);
    ASSERT_EQ(bild.size(), QSize(r.right - r.left, r.bottom - r.top)) << "the window's outer size";
    POINT o{0, 0};
    ClientToScreen(Hwnd, &o);
    const QRect innen(QPoint(o.x - r.left, o.y - r.top), F.Window()->size());
    ASSERT_GT(innen.top(), 10) << "a caption bar above the client area";
    const QImage client = F.CaptureClient();
    EXPECT_EQ(bild.copy(QRect(innen.topLeft(), client.size())), client);
    // The caption bar is drawn in the caption colour of Windows.
    const COLORREF farbe = GetSysColor(COLOR_ACTIVECAPTION);
    const COLORREF inaktiv = GetSysColor(COLOR_INACTIVECAPTION);
    int treffer = 0;
    for (int x = 0; x < bild.width(); ++x) {
        const QRgb p = bild.pixel(x, innen.top() / 2);
        for (COLORREF c : {farbe, inaktiv})
            if (qRed(p) == GetRValue(c) && qGreen(p) == GetGValue(c) && qBlue(p) == GetBValue(c)) ++treffer;
    }
    EXPECT_GT(treffer, bild.width() / 4) << "the caption bar is not in the caption colour";
}

// The zoom's screen: the work area and the frame Windows reports.
TEST(ZoomWinTest, TheScreenIsTheWorkAreaWithWindowsFrame) {
    const auto s = Zoom::QueryScreen(Zoom::Target{"windows", "", "", ""});
    ASSERT_TRUE(s.has_value());
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(s->width, work.right - work.left);
    EXPECT_EQ(s->height, work.bottom - work.top);
    EXPECT_GE(s->frame.top, GetSystemMetrics(SM_CYCAPTION));
    EXPECT_GT(s->frame.left, 0);
    EXPECT_EQ(s->frame.left, s->frame.right);
    EXPECT_GT(s->desktopRatio, 0.9);
    EXPECT_FALSE(Zoom::QueryScreen(Zoom::Target{"offscreen", "", "", ""}).has_value());
}

QImage Bild(QRgb farbe) {
    QImage b(64, 48, QImage::Format_RGB32);
    b.fill(farbe);
    return b;
}

QStringList Eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// An existing picture is replaced in one step; nothing else stays behind.
TEST(FileWriterWinTest, ReplacesAnExistingFileInOneStep) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("bild.jpg");
    ASSERT_TRUE(WriteJpeg(Bild(qRgb(255, 0, 0)), pfad, nullptr));
    QString fehler;
    ASSERT_TRUE(WriteJpeg(Bild(qRgb(0, 0, 255)), pfad, &fehler)) << fehler.toStdString();
    const QImage gelesen(pfad, "JPEG");
    ASSERT_FALSE(gelesen.isNull());
    EXPECT_GT(qBlue(gelesen.pixel(10, 10)), 200);
    EXPECT_LT(qRed(gelesen.pixel(10, 10)), 50);
    EXPECT_EQ(Eintraege(ordner.path()), QStringList{"bild.jpg"});
    // A new name is written too.
    ASSERT_TRUE(WritePng(Bild(qRgb(0, 255, 0)), ordner.filePath("neu.png"), &fehler)) << fehler.toStdString();
    EXPECT_EQ(Eintraege(ordner.path()), (QStringList{"bild.jpg", "neu.png"}));
}

// The replaced file keeps its attributes (here: hidden), as ReplaceFileW promises.
TEST(FileWriterWinTest, TheReplacedFileKeepsItsAttributes) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("bild.png");
    ASSERT_TRUE(WritePng(Bild(qRgb(255, 0, 0)), pfad, nullptr));
    const std::wstring w = QDir::toNativeSeparators(pfad).toStdWString();
    ASSERT_TRUE(SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(GetFileAttributesW(w.c_str()) & FILE_ATTRIBUTE_HIDDEN)
        << "the file system keeps no attributes";
    ASSERT_TRUE(WritePng(Bild(qRgb(0, 0, 255)), pfad, nullptr));
    EXPECT_TRUE(GetFileAttributesW(w.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// What may not be replaced (a read-only file, a folder, a device) is refused with the reason in
// German before anything is written, and stays as it was; a file held open by another program without
// leave to delete it stays as it was too. None of our temporary files stays behind.
TEST(FileWriterWinTest, AFileWindowsKeepsStaysAsItWas) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("bild.png");
    {
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("das alte Bild");
    }
    ASSERT_TRUE(QDir(ordner.path()).mkdir("bilder"));
    const std::wstring w = QDir::toNativeSeparators(pfad).toStdWString();
    const auto lesen = [&] {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto unsere = [&] {
        return QDir(ordner.path()).entryList({"~zinkel-*"}, QDir::Files | QDir::Hidden | QDir::System);
    };
    const QStringList vorher{"bild.png", "bilder"};
    const auto text = [](const QString& p, const QString& grund) {
        return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2").arg(p, grund);
    };

    ASSERT_TRUE(SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_READONLY));
    struct Fall {
        QString Pfad;
        QString Grund;
    };
    const Fall faelle[] = {
        {pfad, "Die Datei ist schreibgeschützt; sie bleibt, wie sie ist."},
        {ordner.filePath("bilder"), "Unter diesem Namen gibt es bereits einen Ordner."},
        {ordner.filePath("NUL"), "Unter diesem Namen steht keine gewöhnliche Datei, sondern eine Pipe, ein "
                                 "Gerät oder ein Socket; sie wird nicht ersetzt."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ReplaceProblem(f.Pfad).toStdString(), f.Grund.toStdString());
        QString fehler;
        EXPECT_FALSE(WriteFileSafely(f.Pfad, "neu", &fehler)) << f.Pfad.toStdString();
        EXPECT_EQ(fehler.toStdString(), text(f.Pfad, f.Grund).toStdString());
    }
    EXPECT_EQ(lesen(), QByteArray("das alte Bild"));
    EXPECT_EQ(Eintraege(ordner.path()), vorher);
    const QString erwartet = text(pfad, "Zugriff verweigert.");
    ASSERT_TRUE(SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_NORMAL));

    HANDLE offen = CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(offen, INVALID_HANDLE_VALUE);
    QString fehler;
    EXPECT_FALSE(WritePng(Bild(qRgb(0, 0, 255)), pfad, &fehler));
    EXPECT_EQ(fehler.toStdString(), erwartet.toStdString());
    CloseHandle(offen);
    EXPECT_EQ(lesen(), QByteArray("das alte Bild"));
    // (Wine's ReplaceFileW leaves a temporary file of its own, "rf….tmp", in this case; Windows none.)
    EXPECT_TRUE(unsere().isEmpty()) << unsere().join(", ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(pfad));
}

} // namespace
