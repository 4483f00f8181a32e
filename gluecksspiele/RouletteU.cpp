/*
 * Simulates the spins of a roulette wheel, counts numbers and chances, and draws the table with
 * its statistics. TischZeichnen has to run before a simulation, because it fills Zellen and Werte
 * with the positions that the run writes to. Berechnen hands Lauf two steps, one that draws a
 * number and highlights its cell, one that counts it, writes the changed figures and takes the
 * highlight back. Afterwards the number counts are copied to the End arrays, from which the
 * finished window, the key figures and the text table are made. The counters of the chances have
 * no such copy and are read directly.
 */
#include "gluecksspiele/RouletteU.h"

#include <QPoint>
#include <vector>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/TabellenText.h"
#include "common/Zahlen.h"
#include "gluecksspiele/RouletteDlgU.h"
#include "platform/accessibility/Accessible.h"
#include "platform/system/Application.h"

namespace Zinkel1 {

namespace {

using ui::TColor;

// Number field: twelve columns of three cells, the zero to their left.
constexpr int kZelleLinks = 50;
// The widths depend on each other: the zero ends at 10 + 40 = 50, where the numbers begin, and
// twelve columns of 40 end at 530, where the dozens begin. The same 480 pixels carry three chance
// fields of 160.
constexpr int kZelleBreite = 40;
constexpr int kZelleHoehe = 20;
constexpr int kZahlSchrift = 10;
constexpr int kNullLinks = 10;
// Three cells of 20, so the zero spans all rows of numbers.
constexpr int kNullHoehe = 60;
constexpr int kNullSchrift = 18;

// Simple chances: three green fields above and three below the numbers.
constexpr int kChanceBreite = 160;
constexpr int kChanceHoehe = 60;
// The upper fields end at 130 + 60 = 190 and the lower ones begin at 250, which leaves exactly the
// 60 pixels of the three number rows between them.
constexpr int kChanceOben = 130;
constexpr int kChanceUnten = 250;
constexpr int kRauteHalbeBreite = 25;
constexpr int kRauteHalbeHoehe = 15;

// Dozens at the right end of the table, nine green boxes from y = 130.
constexpr int kDutzendLinks = 530;
constexpr int kReiheOben = 130;
// Nine boxes of 20 reach from 130 to 310, the lower edge of the lower chance fields.
constexpr int kReihen = 9;
constexpr int kReihenHoehe = 20;

// Statistics boxes: simple chances in a row above and below the table, dozens and columns at the right.
constexpr int kChanceStatOben = 100;
constexpr int kChanceStatUnten = 320;
constexpr int kStatLabelBreite = 80;
// Label, count and percentage take 80 + 40 + 40 = 160 pixels, the width of one chance field, so
// the boxes line up with the fields. ZaehlerOrte holds the centres of the count boxes as plain
// numbers and has to follow a change here.
constexpr int kStatWertBreite = 40;
constexpr int kStatHoehe = 20;
constexpr int kDutzendStatLinks = 580;

// Number statistics: label box centred on Y, count at Y + 20, percentage at Y + 40.
constexpr int kZahlStatOben = 360;
// The three groups stand 60 apart because each is a stack of three boxes of 20: the upper one
// covers 350 to 410, the middle one 410 to 470.
constexpr int kZahlStatMitte = 420;
constexpr int kZahlStatUnten = 480;

constexpr int kWertVersatz = 40; // percentage box right of the count box

int Chancenschrift() { return GlobalU::SchriftMittel + 2; }
int Prozentschrift() { return GlobalU::SchriftKleinst; }

// Zahlen::Prozent(anzahl, von, stellen) for the counts of a run: the statistics boxes write the same
// few thousand percentages over and over (every counter climbs through the same counts), so each text
// is made once per number of spins and kept.
QString ProzentVon(int anzahl, int von, int stellen) {
    constexpr int kHoechstens = 100000; // counts of at most this many spins are kept
    // No accepted call has a negative von, so the first one sets up the tables. Only one number of
    // spins is kept at a time; a different von empties both tables.
    static int fuer = -1;
    static std::vector<QString> texte[2];
    // The checks keep the two indexes below in range: anzahl from 0 to von, and one or two
    // decimals for the two tables. Other arguments are still answered, just without being kept.
    if (anzahl < 0 || anzahl > von || von > kHoechstens || (stellen != 1 && stellen != 2))
        return Zahlen::Prozent(anzahl, von, stellen);
    if (von != fuer) {
        for (auto& t : texte) t.clear();
        fuer = von;
    }
    std::vector<QString>& t = texte[stellen - 1];
    // One entry more than von, because a count may equal the number of spins (100 %).
    if (t.empty()) t.resize(static_cast<std::size_t>(von) + 1);
    QString& text = t[static_cast<std::size_t>(anzahl)];
    // A default-made QString is null, which marks a text that has not been made yet.
    if (text.isNull()) text = Zahlen::Prozent(anzahl, von, stellen);
    return text;
}

void Beschriftung(ui::Surface& c, int x, int y, int groesse, const QString& text) {
    GlobalU::TextZentriert(c, false, x, y, ui::clBlack, ui::clWhite, groesse, true, GlobalU::Schriftart,
                           text);
}

// Where each counter is written: the count at (x, y), its percentage at (x + 40, y).
struct TZaehlerOrt {
    // Points at the live counter, so the list is built once and still gives the current count.
    const int* Zaehler;
    int X;
    int Y;
};
// Fifteen places for twelve counters, since each dozen is shown both above and below the columns.
// The coordinates are box centres: the first count box begins at 50 + 80 and is 40 wide, which
// gives x = 150, and its row from 100 to 120 gives y = 110. A place's index here is also its index
// in TGeschrieben::Kaesten.
const std::vector<TZaehlerOrt>& ZaehlerOrte() {
    using namespace RouletteU;
    static const std::vector<TZaehlerOrt> orte{
        {&AnzahlManque, 150, 110},   {&AnzahlImpair, 310, 110},   {&AnzahlRouge, 470, 110},
        {&AnzahlPasse, 150, 330},    {&AnzahlPair, 310, 330},     {&AnzahlNoir, 470, 330},
        {&AnzahlDutzend1, 680, 140}, {&AnzahlDutzend1, 680, 300}, {&AnzahlDutzend2, 680, 160},
        {&AnzahlDutzend2, 680, 280}, {&AnzahlDutzend3, 680, 180}, {&AnzahlDutzend3, 680, 260},
        {&AnzahlKolonne3, 680, 200}, {&AnzahlKolonne2, 680, 220}, {&AnzahlKolonne1, 680, 240},
    };
    return orte;
}

// What the counters' boxes of one canvas show, as last written (the count, the number of spins its
// percentage is of, the percentage's text; a count of -1 where nothing is known); the canvas is the one
// a run last wrote on.
struct TGeschrieben {
    // The count of -1 cannot equal a real counter, so a fresh entry forces its box to be written.
    struct TKasten {
        int Anzahl = -1;
        int Von = 0;
        QString Prozent;
    };
    // Serves only for comparing addresses and is not used for drawing; null means that nothing is
    // known about any canvas.
    const ui::Surface* Canvas = nullptr;
    std::vector<TKasten> Kaesten;
};
// There is one record for the whole program, so the contents of only one canvas are known at a
// time.
TGeschrieben& Geschrieben() {
    static TGeschrieben g;
    return g;
}

// Writes the counter at place i; unless alle, only the texts its box does not show already.
void ZaehlerSchreiben(ui::Surface& canvas, std::size_t i, int anzahlWH, bool alle) {
    using namespace GlobalU;
    using namespace RouletteU;
    const TZaehlerOrt& o = ZaehlerOrte()[i];
    TGeschrieben& g = Geschrieben();
    // Without a record for this canvas k is null; then both texts are written and nothing is
    // remembered.
    TGeschrieben::TKasten* k = g.Canvas == &canvas ? &g.Kaesten[i] : nullptr;
    // The same count of the same number of spins also has the same percentage, so neither text
    // needs work.
    if (!alle && k && k->Anzahl == *o.Zaehler && k->Von == anzahlWH) return;
    if (alle || !k || k->Anzahl != *o.Zaehler)
        TextZentriert(canvas, true, o.X, o.Y, Zaehlfarbe, ui::clWhite, SchriftKleinst, true, Schriftart,
                      QString::number(*o.Zaehler));
    const QString p = ProzentVon(*o.Zaehler, anzahlWH, 1);
    // The texts are compared because a new count often leaves the rounded percentage as it was: 1
    // and 2 of 10000 spins are 0.01 % and 0.02 %, both 0.0 at one decimal.
    if (alle || !k || p != k->Prozent)
        TextZentriertSchmal(canvas, o.X + kWertVersatz, o.Y, RouletteRot, ui::clWhite, Prozentschrift(), true,
                            Schriftart, p);
    // The record is renewed after a full write too, so a later partial write compares with what
    // really stands there.
    if (k) *k = {*o.Zaehler, anzahlWH, p};
}

} // namespace

namespace RouletteU {

// The result is used directly as an index into Zellen and Werte, so the source must return a whole
// number from 0 to Felder - 1.
int Drehung(const Zufall::TQuelle& zufall) { return zufall(Felder); }

// Searches the list of the eighteen red numbers; the zero and numbers outside the wheel are not in
// it and give false.
bool IstRot(int z) {
    static constexpr int rot[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    for (int r : rot)
        if (r == z) return true;
    return false;
}

// Not being red is not enough: the zero is neither red nor black, so the range has to be tested as
// well.
bool IstSchwarz(int z) { return z >= 1 && z <= 36 && !IstRot(z); }

// Clears the chances only. The counts of the single numbers live in Werte and are reset by
// Berechnen.
void ZaehlerLoeschen() {
    for (int* z :
         {&AnzahlManque, &AnzahlPasse, &AnzahlImpair, &AnzahlPair, &AnzahlRouge, &AnzahlNoir, &AnzahlDutzend1,
          &AnzahlDutzend2, &AnzahlDutzend3, &AnzahlKolonne1, &AnzahlKolonne2, &AnzahlKolonne3})
        *z = 0;
}

// Each number from 1 to 36 raises exactly five counters, one of each group: 32 counts for Passe,
// Rouge, Pair, the third dozen and, as 32 % 3 = 2, the second column. The zero raises none, so
// Manque and Passe together give the spins without the zeros.
void Zaehlen(int z) {
    if (z < 1 || z > 36) return;
    ++(z <= 18 ? AnzahlManque : AnzahlPasse);
    // After the range check above, a number that is not red must be black.
    ++(IstRot(z) ? AnzahlRouge : AnzahlNoir);
    ++(z % 2 == 1 ? AnzahlImpair : AnzahlPair);
    ++(z <= 12 ? AnzahlDutzend1 : z <= 24 ? AnzahlDutzend2 : AnzahlDutzend3);
    ++(z % 3 == 1 ? AnzahlKolonne1 : z % 3 == 2 ? AnzahlKolonne2 : AnzahlKolonne3);
}

// Leaves its brush and pen set on the canvas, so later drawing that does not choose its own
// inherits them.
void Rechteck(ui::Surface& canvas, int x, int y, int w, int h, int stift, TColor farbe) {
    canvas.SetBrushColor(farbe);
    canvas.SetPenColor(ui::clBlack);
    canvas.SetPenWidth(stift);
    canvas.SetPenStyle(ui::PenStyle::Solid);
    canvas.Rectangle(x, y, x + w, y + h);
}

// x and y are the centre. No pen is chosen here, so the outline takes the pen the canvas holds at
// that moment.
void Raute(ui::Surface& canvas, int x, int y, int halbeBreite, int halbeHoehe, TColor farbe) {
    canvas.SetBrushColor(farbe);
    canvas.Polygon({QPoint(x - halbeBreite, y), QPoint(x, y - halbeHoehe), QPoint(x + halbeBreite, y),
                    QPoint(x, y + halbeHoehe)});
}

// Fills the whole cell before writing the text, so a cell can be redrawn in place after a change
// of Farbe; Berechnen highlights the drawn number this way.
void ZelleZeichnen(ui::Surface& canvas, const TZelle& zelle) {
    Rechteck(canvas, zelle.X, zelle.Y, zelle.Breite, zelle.Hoehe, zelle.Rahmen, zelle.Farbe);
    canvas.SetFont(GlobalU::Schriftart, zelle.Schriftgrad, true, zelle.Schriftfarbe);
    // Has to follow Rechteck, which needs a filled brush; with the clear brush the text leaves the
    // cell's colour visible behind it.
    canvas.SetBrushStyle(ui::BrushStyle::Clear);
    const QSize t = canvas.TextExtent(zelle.Text);
    canvas.TextOut(zelle.X + (zelle.Breite - t.width()) / 2, zelle.Y + (zelle.Hoehe - t.height()) / 2,
                   zelle.Text);
}

// Centres the text on (X, Y) over a filled box measured from the new text, one pixel wider on each
// side and slightly flatter than the text. A text of 30 by 13 at (700, 110) gets the box from
// (684, 104) to (716, 116), which stays inside the drawn frame of 40 by 20.
void TextZentriertSchmal(ui::Surface& canvas, int X, int Y, TColor Schriftfarbe, TColor Kastenfarbe,
                         int Groesse, bool Fett, const QString& Schriftname, const QString& Text) {
    canvas.SetFont(Schriftname, Groesse, Fett, Schriftfarbe);
    const QSize t = canvas.TextExtent(Text);
    const int w = t.width();
    const int h = t.height();
    canvas.SetBrushColor(Kastenfarbe);
    canvas.FillRect(X - w / 2 - 1, Y - (h - 1) / 2, X + w / 2 + 1, Y + (h - 1) / 2);
    canvas.TextOut(X - w / 2, Y - h / 2, Text);
}

// Draws the empty table and at the same time sets the geometry in Zellen and Werte that the run
// and the painting of the counts rely on. Only the number cells and the zero follow y0; the other
// parts stand at fixed heights, so the table closes without gaps for y0 = 190.
void TischZeichnen(ui::Surface& canvas, int y0) {
    using namespace GlobalU;
    // The statistics boxes are drawn empty.
    if (Geschrieben().Canvas == &canvas) ZaehlerVergessen();
    // 1. The numbers, 3, 6, … 36 in the top row and 1, 4, … 34 in the bottom row.
    for (int n = 1; n <= 36; ++n) {
        TZelle& z = Zellen[static_cast<std::size_t>(n)];
        // Three consecutive numbers share a column, the multiple of three on top: 17 gives (17 -
        // 1) / 3 = 5, hence x = 50 + 5 · 40 = 250, and 17 % 3 = 2 puts it in the middle row.
        z.X = kZelleLinks + kZelleBreite * ((n - 1) / 3);
        z.Y = n % 3 == 0 ? y0 : n % 3 == 2 ? y0 + kZelleHoehe : y0 + 2 * kZelleHoehe;
        z.Breite = kZelleBreite;
        z.Hoehe = kZelleHoehe;
        z.Rahmen = 1;
        z.Schriftgrad = kZahlSchrift;
        // Also drops a highlight that a spin may have left in the cell.
        z.Farbe = TischGruen;
        z.Schriftfarbe = IstRot(n) ? RouletteRot : ui::clBlack;
        z.Text = QString::number(n);
        ZelleZeichnen(canvas, z);
    }
    // 2. The zero.
    Zellen[0] = TZelle{kNullLinks,   y0,         kZelleBreite, kNullHoehe,         1,
                       kNullSchrift, TischGruen, NullFarbe,    QStringLiteral("0")};
    ZelleZeichnen(canvas, Zellen[0]);

    // 3. Simple chances.
    struct TChance {
        int X, Y;
        QString Text;
        int TextY;
    };
    // The words stand 10 pixels from the outer edge of their field, at 130 + 10 and 310 - 10,
    // which leaves room towards the numbers for the diamonds of Rouge and Noir.
    const TChance chancen[] = {
        {50, kChanceOben, QStringLiteral("Manque"), 140}, {210, kChanceOben, QStringLiteral("Impair"), 140},
        {370, kChanceOben, QStringLiteral("Rouge"), 140}, {50, kChanceUnten, QStringLiteral("Passe"), 300},
        {210, kChanceUnten, QStringLiteral("Pair"), 300}, {370, kChanceUnten, QStringLiteral("Noir"), 300},
    };
    for (const TChance& c : chancen) {
        Rechteck(canvas, c.X, c.Y, kChanceBreite, kChanceHoehe, 1, TischGruen);
        Beschriftung(canvas, c.X + kChanceBreite / 2, c.TextY, Chancenschrift(), c.Text);
    }
    // Both diamonds are centred in the third field, 370 + 80 = 450. With a half height of 15 the
    // red one spans 155 to 185 and the black one 255 to 285, clear of the words.
    Raute(canvas, 450, 170, kRauteHalbeBreite, kRauteHalbeHoehe, RouletteRot);
    Raute(canvas, 450, 270, kRauteHalbeBreite, kRauteHalbeHoehe, ui::clBlack);

    // 4. Dozens; the three boxes level with the numbers end the columns and stay empty.
    const QString dutzende[kReihen] = {
        QStringLiteral("12P"), QStringLiteral("12M"), QStringLiteral("12D"), QString(), QString(), QString(),
        QStringLiteral("12D"), QStringLiteral("12M"), QStringLiteral("12P")};
    for (int r = 0; r < kReihen; ++r) {
        const int y = kReiheOben + r * kReihenHoehe;
        Rechteck(canvas, kDutzendLinks, y, kZelleBreite, kReihenHoehe, 1, TischGruen);
        if (!dutzende[r].isEmpty())
            Beschriftung(canvas, kDutzendLinks + kZelleBreite / 2, y + kReihenHoehe / 2, SchriftKleinst,
                         dutzende[r]);
    }

    // 5. Statistics of the simple chances.
    const QString oben[] = {QStringLiteral("1 - 18"), QStringLiteral("Ungerade"), QStringLiteral("Rot")};
    const QString unten[] = {QStringLiteral("19 - 36"), QStringLiteral("Gerade"), QStringLiteral("Schwarz")};
    // Each pass draws the upper and the lower row at one x, so oben and unten must list the
    // chances in the order of the fields, as ZaehlerOrte does.
    for (int i = 0; i < 3; ++i) {
        const int x = 50 + i * kChanceBreite;
        for (int y : {kChanceStatOben, kChanceStatUnten}) {
            Rechteck(canvas, x, y, kStatLabelBreite, kStatHoehe, 1, ui::clWhite);
            Rechteck(canvas, x + kStatLabelBreite, y, kStatWertBreite, kStatHoehe, 1, ui::clWhite);
            Rechteck(canvas, x + kStatLabelBreite + kStatWertBreite, y, kStatWertBreite, kStatHoehe, 1,
                     ui::clWhite);
            Beschriftung(canvas, x + kStatLabelBreite / 2, y + kStatHoehe / 2, SchriftKleinst,
                         y == kChanceStatOben ? oben[i] : unten[i]);
        }
    }

    // 6. Statistics of dozens and columns.
    const QString reihen[kReihen] = {
        QStringLiteral("1.Dutzend"), QStringLiteral("2.Dutzend"), QStringLiteral("3.Dutzend"),
        QStringLiteral("3.Kolonne"), QStringLiteral("2.Kolonne"), QStringLiteral("1.Kolonne"),
        QStringLiteral("3.Dutzend"), QStringLiteral("2.Dutzend"), QStringLiteral("1.Dutzend")};
    // The order of the labels has to match the heights in ZaehlerOrte: box r is centred at 140 +
    // 20 · r, so r = 3 is the third column at 200. That column comes first because the multiples
    // of three form the top row of numbers.
    for (int r = 0; r < kReihen; ++r) {
        const int y = kReiheOben + r * kReihenHoehe;
        Rechteck(canvas, kDutzendStatLinks, y, kStatLabelBreite, kStatHoehe, 1, ui::clWhite);
        Rechteck(canvas, kDutzendStatLinks + kStatLabelBreite, y, kStatWertBreite, kStatHoehe, 1,
                 ui::clWhite);
        Rechteck(canvas, kDutzendStatLinks + kStatLabelBreite + kStatWertBreite, y, kStatWertBreite,
                 kStatHoehe, 1, ui::clWhite);
        Beschriftung(canvas, kDutzendStatLinks + kStatLabelBreite / 2, y + kStatHoehe / 2, SchriftKleinst,
                     reihen[r]);
    }

    // 7. Number statistics, in the order of the cells above them; the counts stay as they are.
    Werte[0].X = kNullLinks;
    Werte[0].Y = kZahlStatMitte;
    Werte[0].Text = QStringLiteral("0");
    // Needs the cells placed in step 1: x is taken over from them, and the row is recovered by
    // comparing their y with y0.
    for (int n = 1; n <= 36; ++n) {
        const TZelle& z = Zellen[static_cast<std::size_t>(n)];
        TWerte& w = Werte[static_cast<std::size_t>(n)];
        w.X = z.X;
        w.Y = z.Y == y0 ? kZahlStatOben : z.Y == y0 + kZelleHoehe ? kZahlStatMitte : kZahlStatUnten;
        w.Text = z.Text;
    }
    for (const TWerte& w : Werte) {
        // w.Y is the centre of the label box. The boxes below are therefore centred at w.Y + 20
        // and w.Y + 40, the two heights at which ZahlZeichnen writes.
        Rechteck(canvas, w.X, w.Y - kStatHoehe / 2, kZelleBreite, kStatHoehe, 1, ui::clWhite);
        Beschriftung(canvas, w.X + kZelleBreite / 2, w.Y, SchriftKleinst, w.Text);
        Rechteck(canvas, w.X, w.Y + kStatHoehe / 2, kZelleBreite, kStatHoehe, 1, ui::clWhite);
        Rechteck(canvas, w.X, w.Y + kStatHoehe / 2 + kStatHoehe, kZelleBreite, kStatHoehe, 1, ui::clWhite);
    }
}

// x is the left edge of the box but y the centre of the label above the count. Earlier texts are
// painted over, the frames are not redrawn, so TischZeichnen must have drawn them before.
void ZahlZeichnen(ui::Surface& canvas, int x, int y, int anzahl, int anzahlWH) {
    using namespace GlobalU;
    TextZentriert(canvas, true, x + kZelleBreite / 2, y + 20, Zaehlfarbe, ui::clWhite, SchriftKleinst, true,
                  Schriftart, QString::number(anzahl));
    TextZentriertSchmal(canvas, x + kZelleBreite / 2, y + 40, RouletteRot, ui::clWhite, Prozentschrift(),
                        true, Schriftart, ProzentVon(anzahl, anzahlWH, 2));
}

// Writes every box whatever the record says, as a freshly painted table needs it.
void ZaehlerZeichnen(ui::Surface& canvas, int anzahlWH) {
    for (std::size_t i = 0; i < ZaehlerOrte().size(); ++i) ZaehlerSchreiben(canvas, i, anzahlWH, true);
}

// The first call for a canvas takes over the record with unknown boxes and so writes everything;
// later calls write only what has changed. This holds only while nobody else paints over the
// boxes, otherwise ZaehlerVergessen has to be called, or unchanged counters would stay blank.
void ZaehlerNachtragen(ui::Surface& canvas, int anzahlWH) {
    TGeschrieben& g = Geschrieben();
    if (g.Canvas != &canvas) {
        g.Canvas = &canvas;
        g.Kaesten.assign(ZaehlerOrte().size(), {});
    }
    for (std::size_t i = 0; i < ZaehlerOrte().size(); ++i) ZaehlerSchreiben(canvas, i, anzahlWH, false);
}

// Clearing the address is enough, since the next ZaehlerNachtragen then refills the list of boxes.
void ZaehlerVergessen() { Geschrieben().Canvas = nullptr; }

// During a run the live counts in Werte are shown against the current setting. Otherwise the End
// copies are used together with their own number of spins, so that a new AnzahlWH does not alter
// the percentages of a finished result.
void WerteZeichnen(ui::Surface& canvas, bool laufend) {
    const int n = laufend ? GlobalU::AnzahlWH : EndAnzahlWH;
    for (std::size_t i = 0; i < Werte.size(); ++i) {
        if (laufend)
            ZahlZeichnen(canvas, Werte[i].X, Werte[i].Y, Werte[i].Anzahl, n);
        else
            ZahlZeichnen(canvas, EndX[i], EndY[i], EndAnzahl[i], n);
    }
    // The counters of the chances are the live ones in both cases; only the number of spins they
    // are divided by differs.
    ZaehlerZeichnen(canvas, n);
}

// Takes the field numbers as values. The variance is the mean of the squares minus the square of
// the mean, divided by n and not by n - 1: spins of 10 and 20 give the mean 15 and 500 / 2 - 225 =
// 25. The theoretical pair treats all fields as equally likely; for 0 to 36 that is 18 and 114, up
// to single-precision rounding.
GlobalU::TKennzahlen KennzahlenBerechnen() {
    // Before the first run there are no spins; dividing by 1 instead keeps the results finite.
    const float n = static_cast<float>(EndAnzahlWH > 0 ? EndAnzahlWH : 1);
    float summe = 0;
    float quadrate = 0;
    float erwartung = 0;
    float quadrateRad = 0;
    for (int i = 0; i < Felder; ++i) {
        const float c = static_cast<float>(EndAnzahl[static_cast<std::size_t>(i)]);
        const float fi = static_cast<float>(i);
        summe += fi * c;
        quadrate += fi * fi * c;
        erwartung += fi / static_cast<float>(Felder);
        quadrateRad += fi * fi / static_cast<float>(Felder);
    }
    const float mittel = summe / n;
    return {.Mittelwert = mittel,
            .EmpVarianz = quadrate / n - mittel * mittel,
            .Erwartungswert = erwartung,
            .Varianz = quadrateRad - erwartung * erwartung};
}

} // namespace RouletteU

// ---------------------------------------------------------------------------------------------

TfrmRoulette::TfrmRoulette()
    : TExperimentFenster(RahmenU::TFenster::Z1Roulette),
      LblDrehung(*this, 0, 61, 146, 20, QStringLiteral("Aktuelle Drehung")),
      pnlDrehung(*this, 150, 58, 71, 25, QStringLiteral("0")), pnlWH(*pWH) {
    LblDrehung.SetFontPixels(GlobalU::Schriftart, 15, true, ui::clBlack);
    LblDrehung.SetAlignment(ui::Align::Right);
    pnlDrehung.SetFontPixels(GlobalU::Schriftart, 15, true, ui::clBlack);
    pnlDrehung.SetName(QStringLiteral("Aktuelle Drehung"));
    // The spin display stays hidden until StartwerteClick has accepted start values.
    LblDrehung.Hide();
    pnlDrehung.Hide();
    // The board is drawn on the window itself: a screen reader reads its counts as a table there.
    ui::SetAccessibleTable(
        *this, QRect(0, RouletteU::TischOben, ClientWidth(), ClientHeight() - RouletteU::TischOben),
        QStringLiteral("Roulettetisch"), [this] { return TabelleAlsText(); });
}

void TfrmRoulette::FormActivate() {
    RahmenAktivieren();
    LblDrehung.Hide();
    pnlDrehung.Hide();
    // Nothing of the last visit stays on the window's own surface.
    Repaint();
}

void TfrmRoulette::FormPaint() {
    using namespace GlobalU;
    // The table must come first: it paints the statistics boxes empty and would wipe out counts
    // written earlier.
    if (StartwerteGesetzt) RouletteU::TischZeichnen(Canvas(), RouletteU::TischOben);
    // SimulationFertig is already set while a run is going on, so a repaint in the middle of it
    // restores the counts; LaufAktiv then selects the live ones.
    if (SimulationFertig) RouletteU::WerteZeichnen(Canvas(), LaufAktiv());
}

void TfrmRoulette::StartwerteClick() {
    using namespace GlobalU;
    StartwerteBeginn();
    RouletteDlgU::frmRouletteDlg->ShowModal();
    StartwerteDialogZu();
    LblDrehung.Hide();
    pnlDrehung.Hide();
    Repaint();
    // Cancelling ends here, before this method draws the table or sets StartwerteGesetzt.
    if (Abgebrochen) {
        StartwerteAbgebrochen();
        return;
    }
    StartwerteAngenommen(
        QStringLiteral("Ein Roulettezylinder wird gedreht. Die Kugel kann dabei in die Fächer "
                       "0 - 36 fallen. Eine Simulation ") +
        QStringLiteral("führt den Vorgang des Drehens eines Roulettezylinders ") + QString::number(AnzahlWH) +
        QStringLiteral(" mal durch."));
    // Drawn directly, which also places the cells and boxes before a simulation can use them. The
    // flag set at the end lets FormPaint repeat the drawing later.
    RouletteU::TischZeichnen(Canvas(), RouletteU::TischOben);
    LblDrehung.Show();
    pnlDrehung.Show();
    StartwerteGesetzt = true;
}

void TfrmRoulette::SimulationClick() {
    using namespace GlobalU;
    SimulationBeginn();
    // With the flag down, the repaint shows the table without the counts of the previous run. It
    // goes up again before Berechnen, so that paints during the run include the counts.
    SimulationFertig = false;
    Repaint();
    SimulationFertig = true;
    Berechnen();
    // Runs after Berechnen has filled the End copies, which this call reads.
    RouletteU::WerteZeichnen(Canvas(), false);
    SimulationEnde(true);
    // The last spins and the final statistics were drawn after the last flush of the run.
    ui::Application::Flush();
}

// Plays the whole series. Both steps given to Lauf work on the cells and boxes that TischZeichnen
// placed, so the table must have been drawn before.
void TfrmRoulette::Berechnen() {
    using namespace GlobalU;
    using namespace RouletteU;
    ui::Surface& c = Canvas();
    ZaehlerLoeschen();
    for (TWerte& w : Werte) w.Anzahl = 0;
    // The first spin writes all twelve counters, later spins those that changed.
    ZaehlerVergessen();
    // Shared by both steps through capture by reference: the first stores the number here, the
    // second counts and redraws the same one.
    int z = 0;
    Lauf(AnzahlWH, {.Ziehen =
                        [&](std::int32_t) {
                            z = Drehung(ui::Application::Random);
                            Versuche.Neu({z});
                            TZelle& zelle = Zellen[static_cast<std::size_t>(z)];
                            // The cell keeps the highlight until the second step turns it green
                            // again, which makes the drawn number visible in between.
                            zelle.Farbe = Hervorhebung;
                            ZelleZeichnen(c, zelle);
                            ++Werte[static_cast<std::size_t>(z)].Anzahl;
                            return true;
                        },
                    .Danach =
                        [&](std::int32_t i) {
                            TZelle& zelle = Zellen[static_cast<std::size_t>(z)];
                            const TWerte& werte = Werte[static_cast<std::size_t>(z)];
                            // Has to come before ZaehlerNachtragen, which finds the boxes to
                            // rewrite by comparing the counters with the last written values.
                            Zaehlen(z);
                            // The percentage refers to the whole series, not to the spins so far:
                            // a number hit 5 times stands at 0.50 % of 1000 even after 100 spins,
                            // and grows towards its final value.
                            ZahlZeichnen(c, werte.X, werte.Y, werte.Anzahl, AnzahlWH);
                            ZaehlerNachtragen(c, AnzahlWH);
                            zelle.Farbe = TischGruen;
                            ZelleZeichnen(c, zelle);
                            // The spin is complete: the panel says so also while the run is paused or
                            // ended by ESC.
                            pnlDrehung.SetCaption(QString::number(i));
                        }});
    // Keeps the result apart from Werte, whose counts the next run resets. The positions are
    // copied too, so the finished figures can be drawn from the End arrays alone.
    for (std::size_t n = 0; n < Werte.size(); ++n) {
        EndX[n] = Werte[n].X;
        EndY[n] = Werte[n].Y;
        EndAnzahl[n] = Werte[n].Anzahl;
    }
    EndAnzahlWH = AnzahlWH;
}

void TfrmRoulette::KennzahlenClick() { KennzahlenDlgU::Zeige(RouletteU::KennzahlenBerechnen()); }

// Builds two blocks for copying and for the screen reader's table set up in the constructor: the
// numbers with a sum row, then the chances. Without start values or a result it returns an empty
// list.
QList<QStringList> TfrmRoulette::TabelleAlsText() const {
    using namespace GlobalU;
    using namespace RouletteU;
    // The counts stand on the table only after a run; the board itself has no numbers to copy.
    if (!StartwerteGesetzt || !SimulationFertig) return {};
    const int n = EndAnzahlWH;
    QList<QStringList> t;
    t << QStringList{QStringLiteral("Zahl"), QStringLiteral("Anzahl"), QStringLiteral("Simuliert")};
    int summe = 0;
    for (int z = 0; z < Felder; ++z) {
        const int anzahl = EndAnzahl.at(static_cast<std::size_t>(z));
        summe += anzahl;
        t << QStringList{QString::number(z), QString::number(anzahl), Zahlen::Prozent(anzahl, n, 2)};
    }
    t << QStringList{QStringLiteral("Summe"), QString::number(summe), Zahlen::Prozent(summe, n, 2)};
    // The empty row separates the two blocks, which have headings of their own.
    t << QStringList{};
    // The chances under the names the statistics boxes give them, the percentages to one decimal.
    const std::pair<QString, int> chancen[] = {
        {QStringLiteral("1 - 18"), AnzahlManque},      {QStringLiteral("19 - 36"), AnzahlPasse},
        {QStringLiteral("Ungerade"), AnzahlImpair},    {QStringLiteral("Gerade"), AnzahlPair},
        {QStringLiteral("Rot"), AnzahlRouge},          {QStringLiteral("Schwarz"), AnzahlNoir},
        {QStringLiteral("1.Dutzend"), AnzahlDutzend1}, {QStringLiteral("2.Dutzend"), AnzahlDutzend2},
        {QStringLiteral("3.Dutzend"), AnzahlDutzend3}, {QStringLiteral("1.Kolonne"), AnzahlKolonne1},
        {QStringLiteral("2.Kolonne"), AnzahlKolonne2}, {QStringLiteral("3.Kolonne"), AnzahlKolonne3},
    };
    // No sum row follows here, because every number but the zero counts for several chances. Rot
    // and Schwarz together fall short of the sum above by the number of zeros.
    t << QStringList{QStringLiteral("Chance"), QStringLiteral("Anzahl"), QStringLiteral("Simuliert")};
    for (const auto& [name, anzahl] : chancen)
        t << QStringList{name, QString::number(anzahl), Zahlen::Prozent(anzahl, n, 1)};
    return t;
}

} // namespace Zinkel1
