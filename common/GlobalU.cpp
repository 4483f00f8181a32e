/*
 * Supplies the title and colours shared by both programs and draws common parts of their windows:
 * centred text, a pair of axes and a ruled grid. The drawing routines work directly on the
 * caller's surface and put back only part of its state, so code that draws afterwards has to set
 * its own font, brush and pen. The program switch in the header decides the title, the brush left
 * after text and one thick grid line.
 */
#include "common/GlobalU.h"

#include "common/Zahlen.h"
#include "platform/system/Application.h"

namespace GlobalU {

QString ProgrammTitel() {
    return IstVerteilungen() ? QStringLiteral("Verteilungen") : QStringLiteral("Glücksspiele");
}

void FarbenSetzen() {
    static constexpr TColor Tabelle[19] = {
        0x800080, 0xFF0000, 0x000080, 0x008000, 0x333333, 0x0000FF, 0x808000, 0x006666, 0x0066CC, 0xFF00FF,
        0x800000, 0x003366, 0x000000, 0x00AA00, 0xFF0000, 0x000080, 0x800080, 0x008000, 0x003333};
    // Fills 0 to 18 only; index 19 is also valid in Farben but is not touched here.
    for (int i = 0; i <= 18; ++i) Farben[i] = Tabelle[i];
}

void TextZentriert(ui::Surface& canvas, bool Kasten, int X, int Y, TColor Schriftfarbe, TColor Kastenfarbe,
                   int Groesse, bool Fett, const QString& Schriftname, const QString& Text) {
    const TColor alterPinsel = canvas.BrushColor();
    canvas.Font.Color = Schriftfarbe;
    canvas.Font.Name = Schriftname;
    canvas.Font.Bold = Fett;
    canvas.Font.Size = Groesse;
    canvas.Font.PixelHeight = 0;
    // Measured after the font is complete, because box and centring both depend on this size. With
    // an extent of 40 by 15 at (100, 50) the box runs from (75, 43) to (125, 57) and the text
    // starts at (80, 43).
    const QSize ext = canvas.TextExtent(Text);
    const int cx = ext.width();
    const int cy = ext.height();
    if (Kasten) {
        canvas.SetBrushColor(Kastenfarbe);
        canvas.FillRect(X - 5 - cx / 2, Y - (cy - 1) / 2, X + 5 + cx / 2, Y + (cy - 1) / 2);
    }
    canvas.SetBrushStyle(ui::BrushStyle::Clear);
    // In its box the text marks nothing above or below it: the next text written there covers it all.
    if (Kasten)
        canvas.TextOut(X - cx / 2, Y - cy / 2, Text, Y - (cy - 1) / 2, Y + (cy - 1) / 2);
    else
        canvas.TextOut(X - cx / 2, Y - cy / 2, Text);
    // The distributions program leaves the brush as it found it (and solid); the games program clear.
    if (IstVerteilungen()) canvas.SetBrushColor(alterPinsel);
}

void ZeichneAchsen(ui::Surface& canvas, int Links, int Oben, int Rechts, int Unten, int Strichbreite) {
    canvas.SetBrushColor(ui::clWhite);
    // The white area goes first, or it would cover the axes. The brush stays white afterwards;
    // only the pen width is restored.
    canvas.FillRect(Links, Oben, Rechts, Unten);
    const int alteBreite = canvas.PenWidth();
    canvas.SetPenWidth(Strichbreite);
    canvas.MoveTo(Links, Oben);
    canvas.LineTo(Links, Unten);
    canvas.MoveTo(Links, Unten);
    canvas.LineTo(Rechts, Unten);
    canvas.SetPenWidth(alteBreite);
}

void ZeichneTabelle(ui::Surface& canvas, int Links, int Oben, int Zeilen, int Spalten, int Zeilenhoehe,
                    int Spaltenbreite, bool Summenlinie) {
    for (int i = 1; i <= Zeilen + 1; ++i) {
        const int y = Oben + (i - 1) * Zeilenhoehe;
        bool dick = i == 2;
        if (i == Zeilen && (IstVerteilungen() || Summenlinie)) dick = true;
        canvas.SetPenWidth(dick ? 2 : 1);
        canvas.MoveTo(Links, y);
        canvas.LineTo(Links + Spaltenbreite * Spalten, y);
    }
    for (int j = 1; j <= Spalten + 1; ++j) {
        const int x = Links + (j - 1) * Spaltenbreite;
        canvas.MoveTo(x, Oben);
        canvas.LineTo(x, Oben + Zeilenhoehe * Zeilen);
    }
}

std::int32_t Skalenschritt(std::int32_t Wert) {
    // Ten steps reach at least Wert: 37 gives 4, 250 gives 30 and 2500 gives 300.
    if (Wert <= 10) return 1;
    if (Wert <= 100) return (Wert + 9) / 10;
    if (Wert <= 1000) return (Wert + 99) / 100 * 10;
    // Beyond 10000 the same rule goes on (no window asks for it).
    return (Wert + 999) / 1000 * 100;
}

TColor RGBFarbe(std::int32_t Rot, std::int32_t Gruen, std::int32_t Blau) {
    // Red is the lowest byte, so 255, 153, 0 becomes 0x0099FF. Each part must lie in 0..255, or it
    // spills into its neighbour.
    return static_cast<TColor>(Rot + Gruen * 256 + Blau * 65536);
}

void CapsLockAus() { ui::Application::CapsLockOff(); }

} // namespace GlobalU
