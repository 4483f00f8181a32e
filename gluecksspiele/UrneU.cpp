/*
 * Simulates drawing one to three balls from an urn and sets the simulated share of each outcome
 * beside the calculated one. StartwerteClick runs the dialog and fixes the number of rows;
 * painting PntTab1 then goes through Tabelle, which fills the outcome words and their percentages
 * as well as drawing them. Berechnen looks up its drawn words among these, so the table has to be
 * painted before a run. Counts and sums live in UrneU, from where repaints, the additional table
 * and the text version read them. Outcomes and event texts are stored from index 1.
 */
#include "gluecksspiele/UrneU.h"

#include <algorithm>
#include <cmath>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "gluecksspiele/UrneDlgU.h"
#include "platform/system/Application.h"

namespace Zinkel1 {

namespace {

using ui::TColor;

// Outcome table: PntTab1, four columns of 70 px; texts centred on the columns.
constexpr int kTab1Links = 10;
constexpr int kTab1Oben = 110;
// Four columns of 70 px and one more pixel for the right-hand line at x = 280.
constexpr int kTab1Breite = 281;
constexpr int kTab1Hoehe = 441;
constexpr int kSpalten = 4;
constexpr int kSpaltenbreite = 70;
constexpr int kTabelleOben = 1;

// Additional table: PntTab2, a wide first column for the event texts.
constexpr int kTab2Links = 370;
constexpr int kTab2Oben = 110;
// 200 + 3 · 70 = 410, and one pixel for the last line.
constexpr int kTab2Breite = 411;
constexpr int kTab2Hoehe = 411;
// Three draws with three colours give 18 events; with the head that makes 19 rows, or 399 px,
// which fits the box height of 411.
constexpr int kZusatzZeilenhoehe = 21; // fixed, not scaled
constexpr int kZusatzErsteSpalte = 200;
constexpr int kZusatzSpalte = 70;
// Wider than the box, so the background turns white beyond the table's right edge too.
constexpr int kZusatzFuellbreite = 800;
constexpr int kZusatzTextX = 10;

// Group boxes above the tables; their labels are bold Arial of 15 px.
constexpr int kGruppenSchrift = 15;
constexpr int kGruppenOben = 58;
constexpr int kGruppenHoehe = 45;
constexpr int kLabelOben = 19;
constexpr int kLabelHoehe = 20;

// A TColor has blue in its high byte and red in its low byte, so 0x800000 is a dark blue and
// 0x0000FF is red.
constexpr TColor kNavy = 0x800000;   // calculated percentages
constexpr TColor kMaroon = 0x000080; // simulated percentages
constexpr TColor kRot = 0x0000FF;
constexpr TColor kBlau = 0xFF0000;

// Ball placement per row in window coordinates: size s and the x of each ball.
struct TKugelReihe {
    // Half the picture's edge: 8 selects the 16 px balls, 5 the 10 px ones.
    int s;
    int yVersatz; // added to the row's centre
    std::array<int, 3> x;
};
// Three draws with three colours give 27 rows, which are lower and need the small balls. Places
// not needed stay 0 and go unread, because the drawing loop ends with the word. The positions
// centre on the first column: for one draw Kugel turns 41 into 41 - 4 - 10 = 27, and a 16 px
// picture from there has its middle at 35.
TKugelReihe KugelReihe(int ziehungen, int farben) {
    if (ziehungen == 1) return {8, 105, {41, 0, 0}};
    if (ziehungen == 2) return {8, 105, {31, 51, 0}};
    if (farben == 2) return {8, 105, {21, 41, 61}};
    return {5, 107, {29, 41, 53}};
}

// The order red, blue, black is that of the pictures in KugelBilderMachen, not that of the letters
// R, S, B in the words; both places have to change together. Any other letter counts as black.
int Bildindex(QChar farbe) {
    if (farbe == QLatin1Char('R')) return 0;
    if (farbe == QLatin1Char('B')) return 1;
    return 2;
}

// The urn divides in single precision, for its rows and for the sums of its rows alike: a share on
// a half of the second decimal (21 of 160) may come out below it and be written one lower ("13,12%")
// than the other windows write it.
float Anteil(int anzahl, int von) {
    // Guards the division when no trials are planned.
    if (von <= 0) return 0;
    return static_cast<float>(anzahl) / static_cast<float>(von) * 100.0f;
}

QString Prozent(float p) { return Zahlen::ProzentText(p); }

// For example, column 2 of 70 px from 0 has its middle at 140 + 35 = 175.
int MitteX(int links, int spalte, int breite) { return links + spalte * breite + breite / 2; }

} // namespace

namespace UrneU {

// The power is formed in floating point and goes through Rnd to become a count: two colours and
// three draws give 8, three colours and three draws 27.
int ErgebnisZahl(int farben, int ziehungen) {
    return Zahlen::Rnd(std::pow(static_cast<long double>(farben), static_cast<long double>(ziehungen)));
}

// Lengthens the words by one letter per draw, so the last letter changes fastest: two colours and
// two draws give RR, RS, SR, SS. This order is the row order of the table.
QStringList ErgebnisWorte(int farben, int ziehungen) {
    // With two colours just the first two letters are used, so blue has to stay last.
    static const QString kBuchstaben = QStringLiteral("RSB");
    // Starts from one empty word; from an empty list there would be nothing to lengthen.
    QStringList worte{QString()};
    for (int z = 0; z < ziehungen; ++z) {
        QStringList naechste;
        for (const QString& w : worte)
            for (int f = 0; f < farben; ++f) naechste << w + kBuchstaben.at(f);
        worte = naechste;
    }
    return worte;
}

// Multiplies the shares of the wanted colour draw by draw; factors of draws not made stay 1. Two
// red balls from 10 red and 10 black without replacement: 10/20 · 9/19 · 1 · 100, about 23.68.
float ProzentBerechnet(const QString& wort, int rot, int schwarz, int blau, int farben,
                       bool mitZuruecklegen) {
    int r = rot;
    int s = schwarz;
    int b = farben == 3 ? blau : 0;
    int n = r + s + b;
    std::array<float, 3> f{1, 1, 1};
    for (int i = 0; i < wort.size() && i < 3; ++i) {
        int* anzahl = wort.at(i) == QLatin1Char('R') ? &r : wort.at(i) == QLatin1Char('S') ? &s : &b;
        // An urn emptied by earlier draws has no ball left to give: probability 0, not 0 ÷ 0.
        f[static_cast<std::size_t>(i)] = n > 0 ? static_cast<float>(*anzahl) / static_cast<float>(n) : 0.0f;
        if (!mitZuruecklegen) {
            // A word that asks for more balls of a colour than there are gets a factor 0, and with
            // it the product 0: RR from one red and ten black is 1/11 · 0/10.
            if (*anzahl > 0) --*anzahl;
            if (n > 0) --n;
        }
    }
    return f[0] * f[1] * f[2] * 100.0f;
}

// Uses the dialog's choices as they stand at the moment of the call.
float ProzentBerechnet(const QString& wort) {
    using namespace UrneDlgU;
    return ProzentBerechnet(wort, AnzahlRot, AnzahlSchwarz, AnzahlBlau, AnzahlFarben, MitZuruecklegen);
}

int BuchstabenZahl(const QString& wort, QChar buchstabe) { return static_cast<int>(wort.count(buchstabe)); }

// Builds the events in the order count, kind, colour. The count stops one short of the number of
// draws, so one draw gives no events, two draws with two colours 1 · 3 · 2 = 6, and three draws
// with three colours 18. ZusatzberechnungClick works out the same number by formula, so the two
// have to agree.
QStringList ZusatzTexteBilden(int ziehungen, int farben) {
    static const QStringList kArten{QStringLiteral("Genau "), QStringLiteral("Mindestens "),
                                    QStringLiteral("Höchstens ")};
    static const QStringList kAnzahl{QStringLiteral(" 1 x "), QStringLiteral(" 2 x ")};
    static const QStringList kFarben{QStringLiteral(" Rot"), QStringLiteral(" Schwarz"),
                                     QStringLiteral(" Blau")};
    QStringList texte;
    for (int k = 1; k <= ziehungen - 1; ++k)
        for (const QString& art : kArten)
            for (int f = 0; f < farben; ++f) texte << art + kAnzahl.at(k - 1) + kFarben.at(f);
    return texte;
}

// Reduces an event text to kind, count and colour: "Mindestens  2 x  Schwarz" becomes M2S. It
// relies on capitals: the search is case-sensitive, so the small s in "Mindestens" is not taken
// for the S of Schwarz. New wording must not bring in a second capital from G, M, H, R, S or B.
QString ZusatzCode(const QString& text) {
    QString code;
    if (text.contains(QLatin1Char('G')))
        code += QLatin1Char('G');
    else if (text.contains(QLatin1Char('M')))
        code += QLatin1Char('M');
    else if (text.contains(QLatin1Char('H')))
        code += QLatin1Char('H');
    if (text.contains(QLatin1Char('1')))
        code += QLatin1Char('1');
    else if (text.contains(QLatin1Char('2')))
        code += QLatin1Char('2');
    if (text.contains(QLatin1Char('R')))
        code += QLatin1Char('R');
    else if (text.contains(QLatin1Char('S')))
        code += QLatin1Char('S');
    else if (text.contains(QLatin1Char('B')))
        code += QLatin1Char('B');
    return code;
}

// Place 0 holds no outcome; the second bound caps the index at MaxErgebnisse.
int GezaehlteVersuche() {
    int summe = 0;
    for (int i = 1; i <= AnzahlErgebnisse && i <= MaxErgebnisse; ++i)
        summe += ErgebnisAnzahl[static_cast<std::size_t>(i)];
    return summe;
}

// Adds the unrounded percentages, not the displayed ones: for one draw from one ball of each of
// three colours the rows read 33,33% and the sum still 100,00%.
float BerechneteSumme() {
    float summe = 0;
    for (int i = 1; i <= AnzahlErgebnisse && i <= MaxErgebnisse; ++i)
        summe += ErgebnisProzent[static_cast<std::size_t>(i)];
    return summe;
}

// Leaves its result in SummeAnzahl, SummeSimuliert and SummeBerechnet, so a caller has to read
// them before the next call. M1R with two draws and two colours takes in RR, RS and SR but not SS;
// for equal numbers of red and black with replacement that is 75% calculated. A code shorter than
// three characters leaves the sums at 0.
void ZusatzSummen(const QString& code) {
    SummeAnzahl = 0;
    SummeSimuliert = 0;
    SummeBerechnet = 0;
    if (code.size() < 3) return;
    const QChar art = code.at(0);
    const int k = code.at(1).digitValue();
    const QChar farbe = code.at(2);
    for (int i = 1; i <= AnzahlErgebnisse; ++i) {
        const int m = BuchstabenZahl(Ergebnisse[static_cast<std::size_t>(i)], farbe);
        bool dabei = false;
        if (art == QLatin1Char('G'))
            dabei = m == k;
        else if (art == QLatin1Char('M'))
            dabei = m >= k && m <= 3;
        else if (art == QLatin1Char('H'))
            dabei = m <= k;
        if (!dabei) continue;
        const int anzahl = ErgebnisAnzahl[static_cast<std::size_t>(i)];
        SummeAnzahl += anzahl;
        // Shares are rounded to single precision row by row and then added, so the last digit may
        // differ from a single division of SummeAnzahl.
        SummeSimuliert += Anteil(anzahl, GlobalU::AnzahlWH);
        SummeBerechnet += ErgebnisProzent[static_cast<std::size_t>(i)];
    }
}

QString Beschreibung(int rot, int schwarz, int blau, int farben, int ziehungen, bool mitZuruecklegen,
                     int anzahlWH) {
    static const QStringList kVerb{QStringLiteral("wird eine"), QStringLiteral("werden zwei"),
                                   QStringLiteral("werden drei")};
    static const QStringList kObjekt{QStringLiteral("einer Kugel "), QStringLiteral("zwei Kugeln "),
                                     QStringLiteral("drei Kugeln ")};
    // Turns the number of draws into an index for the two word lists; the clamp keeps it between 0
    // and 2 for other numbers as well.
    const int z = std::clamp(ziehungen, 1, 3) - 1;
    const QString farbteil = farben == 3 ? QStringLiteral(", %1 schwarze und %2 blaue").arg(schwarz).arg(blau)
                                         : QStringLiteral(" und %1 schwarze").arg(schwarz);
    return QStringLiteral("In einer Urne befinden sich ") + QString::number(rot) + QStringLiteral(" rote") +
           farbteil + QStringLiteral(" Kugeln. Es ") + kVerb.at(z) +
           QStringLiteral(" Ziehungen durchgeführt. Eine Simulation ") +
           QStringLiteral("führt den Vorgang des Ziehen von ") + kObjekt.at(z) +
           (mitZuruecklegen ? QStringLiteral("mit") : QStringLiteral("ohne")) +
           QStringLiteral(" Zurücklegen ") + QString::number(anzahlWH) + QStringLiteral(" mal durch.");
}

// Packs a word into one number for the list of trials, as digits to base 4 with R = 1, S = 2 and B
// = 3. No letter is 0, so words of different length stay distinct: R gives 1, RS gives 1 · 4 + 2 =
// 6, BBB gives 63.
std::int32_t WortZahl(const QString& wort) {
    std::int32_t z = 0;
    for (const QChar c : wort) z = z * 4 + (c == QLatin1Char('R') ? 1 : c == QLatin1Char('S') ? 2 : 3);
    return z;
}

// Undoes WortZahl from the last letter forward, hence prepend: 6 leaves remainder 2, an S, then 1,
// an R, which makes RS. The question mark holds the place of digit 0, which WortZahl does not
// produce.
QString ZahlWort(std::int32_t zahl) {
    QString wort;
    for (; zahl > 0; zahl /= 4) wort.prepend(QStringLiteral("?RSB").at(zahl % 4));
    return wort;
}

// Numbers the balls from 1, red first, then black, then blue, and takes the colour of the number
// drawn: with 10 red and 10 black, 10 is red and 11 is black. A number beyond the balls present
// adds no letter, and the shorter word then matches no outcome of the table.
QString Ziehung(int rot, int schwarz, int blau, int farben, int ziehungen, bool mitZuruecklegen,
                const Zufall::TQuelle& zufall) {
    int r = rot;
    int s = schwarz;
    int b = farben == 3 ? blau : 0;
    int n = r + s + b;
    QString wort;
    for (int i = 0; i < ziehungen; ++i) {
        const int z = zufall(n) + 1;
        if (z <= r) {
            wort += QLatin1Char('R');
            if (!mitZuruecklegen) --r;
        } else if (z <= r + s) {
            wort += QLatin1Char('S');
            if (!mitZuruecklegen) --s;
        } else if (z <= r + s + b) {
            wort += QLatin1Char('B');
            if (!mitZuruecklegen) --b;
        }
        // The next draw has to range over the balls that are left: without replacement 20 become
        // 19.
        n = r + s + b;
    }
    return wort;
}

// The clear brush writes the letters without a box behind them. Font and brush style stay changed
// on the canvas after the call.
void TextLinks(ui::Surface& canvas, int x, int y, const QString& text, const QString& schrift, bool fett,
               int groesse, TColor farbe) {
    canvas.SetFont(schrift, groesse, fett, farbe);
    canvas.SetBrushStyle(ui::BrushStyle::Clear);
    canvas.TextOut(x, y, text);
}

// Draws background, grid and head row without any results. With the widths used here the vertical
// lines stand at 0, 200, 270, 340 and 410.
void ZusatzRahmen(ui::Surface& canvas, int links, int oben, int zeilen, int spalten, int zeilenhoehe,
                  int ersteBreite, int breite) {
    using namespace GlobalU;
    const int rechts = links + ersteBreite + (spalten - 1) * breite;
    const int unten = oben + zeilenhoehe * zeilen;
    canvas.SetBrushColor(ui::clWhite);
    canvas.FillRect(links, oben, links + kZusatzFuellbreite, unten);
    canvas.SetPenColor(ui::clBlack);
    for (int i = 0; i <= zeilen; ++i) {
        canvas.SetPenWidth(i == 1 ? 3 : 1);
        canvas.MoveTo(links, oben + zeilenhoehe * i);
        canvas.LineTo(rechts, oben + zeilenhoehe * i);
    }
    canvas.SetPenWidth(1);
    for (int j = 0; j <= spalten; ++j) {
        // The first column has its own width, so the left edge needs a separate case and the
        // others count on from the end of that column.
        const int x = j == 0 ? links : links + ersteBreite + (j - 1) * breite;
        canvas.MoveTo(x, oben);
        canvas.LineTo(x, unten);
    }
    const int groesse = SchriftMittel;
    TextLinks(canvas, links + kZusatzTextX, oben + 2, QStringLiteral("Zusatzberechnung"), Schriftart, true,
              groesse, ui::clBlack);
    const QStringList koepfe{QStringLiteral("Anzahl"), QStringLiteral("Simuliert"),
                             QStringLiteral("Berechnet")};
    // These heads start at the second column; the first already carries its title.
    for (int j = 0; j < koepfe.size(); ++j)
        TextZentriert(canvas, false, links + ersteBreite + j * breite + breite / 2, oben + zeilenhoehe / 2,
                      ui::clBlack, ui::clWhite, groesse, true, Schriftart, koepfe.at(j));
}

// Writes the simulated columns over a table that Tabelle has drawn. Row 0 is the head, so outcome
// i lies h · i below y0, and the sum takes the row after the last outcome.
void ErgebnisseZeichnen(ui::Surface& canvas, int y0, int zeilenhoehe, int spaltenbreite) {
    using namespace GlobalU;
    const int h = zeilenhoehe;
    const int xAnzahl = MitteX(0, 1, spaltenbreite);
    const int xSimuliert = MitteX(0, 2, spaltenbreite);
    for (int i = 1; i <= AnzahlErgebnisse; ++i) {
        const int y = y0 + h * i + h / 2;
        const int anzahl = ErgebnisAnzahl[static_cast<std::size_t>(i)];
        TextZentriert(canvas, true, xAnzahl, y, ui::clBlack, ui::clWhite, Schriftgroesse, true, Schriftart,
                      QString::number(anzahl));
        TextZentriert(canvas, true, xSimuliert, y, kMaroon, ui::clWhite, Schriftgroesse, true, Schriftart,
                      Prozent(Anteil(anzahl, AnzahlWH)));
    }
    // The sum row adds up the rows. That is the number of trials done for every urn that can give its
    // draws; a trial that found the urn empty is in no row and so not in the sum either.
    const int y = y0 + h * (AnzahlErgebnisse + 1) + h / 2;
    const int gezaehlt = GezaehlteVersuche();
    TextZentriert(canvas, true, xAnzahl, y, ui::clBlack, ui::clWhite, Schriftgroesse, true, Schriftart,
                  QString::number(gezaehlt));
    TextZentriert(canvas, true, xSimuliert, y, kMaroon, ui::clWhite, Schriftgroesse, true, Schriftart,
                  Prozent(Anteil(gezaehlt, AnzahlWH)));
    // The grid comes last, so its lines lie over the white boxes of the texts.
    ZeichneTabelle(canvas, 0, 0, AnzahlErgebnisse + 2, kSpalten, h, spaltenbreite, true);
}

// Works out the sums again from the current counts whenever it draws, so ZusatzTexte and
// AnzahlZusatz have to be set beforehand.
void ZusatzZeichnen(ui::Surface& canvas) {
    using namespace GlobalU;
    const int zh = kZusatzZeilenhoehe;
    ZusatzRahmen(canvas, 0, 0, AnzahlZusatz + 1, kSpalten, zh, kZusatzErsteSpalte, kZusatzSpalte);
    const int groesse = SchriftMittel;
    for (int p = 1; p <= AnzahlZusatz; ++p) {
        const QString& text = ZusatzTexte[static_cast<std::size_t>(p)];
        TColor farbe = ui::clBlack;
        // Capitals R, S and B occur in these texts just as the first letters of the colours, so
        // one of the three tests applies.
        if (text.contains(QLatin1Char('R'))) farbe = kRot;
        if (text.contains(QLatin1Char('S'))) farbe = ui::clBlack;
        if (text.contains(QLatin1Char('B'))) farbe = kBlau;
        TextLinks(canvas, kZusatzTextX, zh * p + 3, text, Schriftart, true, groesse, farbe);
        ZusatzSummen(ZusatzCode(text));
        const int y = zh * p + zh / 2;
        // The numbers are centred at x = 235, 305 and 375.
        const int x0 = kZusatzErsteSpalte + kZusatzSpalte / 2;
        TextZentriert(canvas, false, x0, y, ui::clBlack, ui::clWhite, groesse, true, Schriftart,
                      QString::number(SummeAnzahl));
        TextZentriert(canvas, false, x0 + kZusatzSpalte, y, kMaroon, ui::clWhite, groesse, true, Schriftart,
                      Prozent(SummeSimuliert));
        TextZentriert(canvas, false, x0 + 2 * kZusatzSpalte, y, kNavy, ui::clWhite, groesse, true, Schriftart,
                      Prozent(SummeBerechnet));
    }
}

} // namespace UrneU

// ---------------------------------------------------------------------------------------------

namespace {
void GruppenLabel(ui::Label& l, TColor farbe) {
    l.SetFontPixels(GlobalU::Schriftart, kGruppenSchrift, true, farbe);
}
void Gruppe(ui::GroupBox& g) { g.SetFontPixels(GlobalU::Schriftart, kGruppenSchrift, true, ui::clBlack); }
} // namespace

// The labels belong to their group boxes and are placed relative to them. Zusatzberechnung is
// initialised from the base class's Kennzahlen, which therefore has to exist by then. The boxes
// stay hidden until start values have been accepted.
TfrmUrne::TfrmUrne()
    : TExperimentFenster(RahmenU::TFenster::Z1Urne),
      PntTab1(*this, kTab1Links, kTab1Oben, kTab1Breite, kTab1Hoehe),
      PntTab2(*this, kTab2Links, kTab2Oben, kTab2Breite, kTab2Hoehe),
      GrpKugeln(*this, 10, kGruppenOben, 281, kGruppenHoehe, QStringLiteral(" Anzahl der Kugeln ")),
      lblA(GrpKugeln, 10, kLabelOben, 80, kLabelHoehe), lblB(GrpKugeln, 90, kLabelOben, 115, kLabelHoehe),
      lblC(GrpKugeln, 205, kLabelOben, 72, kLabelHoehe),
      GrpZiehung(*this, 370, kGruppenOben, 120, kGruppenHoehe, QStringLiteral(" Ziehungen ")),
      LblZiehung(GrpZiehung, 2, kLabelOben, 116, kLabelHoehe),
      GrpZuruecklegen(*this, 505, kGruppenOben, 120, kGruppenHoehe, QStringLiteral(" Zurücklegen ")),
      LblZuruecklegen(GrpZuruecklegen, 2, kLabelOben, 116, kLabelHoehe),
      GrpWH(*this, 640, kGruppenOben, 140, kGruppenHoehe, QStringLiteral(" Versuche ")),
      LblWH(GrpWH, 2, kLabelOben, 136, kLabelHoehe), Zwischenablasge(Zwischenablage),
      Zusatzberechnung(*Kennzahlen) {
    for (ui::GroupBox* g : {&GrpKugeln, &GrpZiehung, &GrpZuruecklegen, &GrpWH}) Gruppe(*g);
    GruppenLabel(lblA, kRot);
    GruppenLabel(lblB, ui::clBlack);
    GruppenLabel(lblC, kBlau);
    for (ui::Label* l : {&LblZiehung, &LblZuruecklegen, &LblWH}) {
        GruppenLabel(*l, ui::clBlack);
        l->SetAlignment(ui::Align::Center);
    }
    PntTab1.OnPaint = [this] { PntTab1Paint(); };
    PntTab2.OnPaint = [this] { PntTab2Paint(); };
    Gruppen(false);
}

TfrmUrne::~TfrmUrne() = default;

void TfrmUrne::Gruppen(bool sichtbar) {
    for (ui::GroupBox* g : {&GrpKugeln, &GrpZiehung, &GrpZuruecklegen, &GrpWH}) g->SetVisible(sichtbar);
}

void TfrmUrne::FormActivate() {
    using namespace UrneU;
    RahmenAktivieren();
    ZusatzAktiv = false;
    Zusatzberechnung.SetEnabled(false);
    Gruppen(false);
    // Made before the repaint, because Kugel draws nothing without pictures.
    kugelBilder_ = KugelBilderMachen(1);
    PntTab1.Repaint();
    PntTab2.Repaint();
}

// Renders the ball pictures at the resolution of the target while keeping their logical size of 16
// or 10 units. A 16 unit ball rendered with 24 pixels gets the ratio 1.5 and still covers 16
// units.
std::unique_ptr<TfrmUrne::TKugelBilder> TfrmUrne::KugelBilderMachen(qreal verhaeltnis) {
    auto bilder = std::make_unique<TKugelBilder>();
    const std::array<QString, 3> namen{QStringLiteral("rot"), QStringLiteral("blau"),
                                       QStringLiteral("schwarz")};
    const auto bild = [verhaeltnis](const QString& datei, int groesse) {
        const int pixel = ui::Surface::DeviceEdge(groesse, verhaeltnis);
        QImage b = ui::RenderSvg(datei, pixel, pixel);
        // Taken from the whole number of pixels rendered, not from verhaeltnis, so the logical
        // size comes out as groesse even where the two differ.
        b.setDevicePixelRatio(static_cast<qreal>(pixel) / groesse);
        return b;
    };
    for (std::size_t i = 0; i < namen.size(); ++i) {
        bilder->Gross[i] = bild(QStringLiteral(":/art/kugel_") + namen[i] + QStringLiteral("16.svg"), 16);
        bilder->Klein[i] = bild(QStringLiteral(":/art/kugel_") + namen[i] + QStringLiteral("10.svg"), 10);
    }
    return bilder;
}

// A positive ratio puts the current pictures aside and uses new ones rendered for it; zero or less
// brings the old ones back. A second positive call before that is ignored, as it would overwrite
// the pictures put aside. Without loaded pictures nothing happens.
void TfrmUrne::BilderVerhaeltnis(qreal verhaeltnis) {
    if (verhaeltnis > 0) {
        if (beiseite_ || !kugelBilder_) return;
        beiseite_ = std::move(kugelBilder_);
        kugelBilder_ = KugelBilderMachen(verhaeltnis);
    } else if (beiseite_) {
        // The move empties beiseite_, which allows the next exchange.
        kugelBilder_ = std::move(beiseite_);
    }
}

// Frees the pictures while the window is inactive; FormActivate makes them again.
void TfrmUrne::FormDeactivate() {
    TExperimentFenster::FormDeactivate();
    kugelBilder_.reset();
}

void TfrmUrne::StartwerteClick() {
    using namespace GlobalU;
    using namespace UrneDlgU;
    using namespace UrneU;
    // Disables the additional calculation too: after new start values it would sum the last run's
    // counts against the new outcomes.
    StartwerteBeginn();
    ZusatzAktiv = false;
    // The dialog's handlers have written the choices to UrneDlgU by the time this returns; the
    // code below reads them from there.
    frmUrneDlg->ShowModal();
    StartwerteDialogZu();
    Gruppen(false);
    Repaint();
    PntTab1.Repaint();
    PntTab2.Repaint();
    // A cancelled dialog ends here, before the number of outcomes, the font and the row height are
    // changed.
    if (Abgebrochen) {
        StartwerteAbgebrochen();
        Zusatzberechnung.SetEnabled(false);
        return;
    }
    AnzahlErgebnisse = ErgebnisZahl(AnzahlFarben, AnzahlZiehungen);
    // The fullest table gets the smallest font and rows just 7 above the font value instead of 11.
    if (AnzahlErgebnisse == MaxErgebnisse) {
        Schriftgroesse = SchriftKleinst;
        Zeilenhoehe = SchriftKleinst + 7;
    } else {
        Schriftgroesse = SchriftMittel;
        Zeilenhoehe = SchriftMittel + 11;
    }
    LblWH.SetCaption(QString::number(AnzahlWH));
    LblZuruecklegen.SetCaption(MitZuruecklegen ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    LblZiehung.SetCaption(QString::number(AnzahlZiehungen));
    lblA.SetCaption(QStringLiteral("Rot: ") + QString::number(AnzahlRot));
    lblB.SetCaption(QStringLiteral("Schwarz: ") + QString::number(AnzahlSchwarz));
    lblC.SetCaption(QStringLiteral("Blau: ") + QString::number(AnzahlBlau));
    lblC.SetVisible(AnzahlFarben == 3);
    Gruppen(true);
    StartwerteAngenommen(Beschreibung(AnzahlRot, AnzahlSchwarz, AnzahlBlau, AnzahlFarben, AnzahlZiehungen,
                                      MitZuruecklegen, AnzahlWH));
    // Has to be set before the repaint, since PntTab1Paint draws the table only with this flag.
    StartwerteGesetzt = true;
    PntTab1.Repaint();
}

// Takes the ball's place in window coordinates and subtracts the position of PntTab1 to draw on
// its canvas.
void TfrmUrne::Kugel(int x, int y, int s, QChar farbe) {
    if (!kugelBilder_) return;
    const auto& bilder = s == 8 ? kugelBilder_->Gross : kugelBilder_->Klein;
    const QImage& bild = bilder[static_cast<std::size_t>(Bildindex(farbe))];
    PntTab1.Canvas().DrawImage(x - s / 2 - PntTab1.Left(), y - s / 2 - PntTab1.Top(), bild);
}

// Draws what is known before a run and, on the way, fills Ergebnisse and ErgebnisProzent, which
// Berechnen, the additional table and TabelleAlsText use.
void TfrmUrne::Tabelle(int links, int oben, int zeilen, int spalten, int zeilenhoehe, int spaltenbreite) {
    using namespace GlobalU;
    using namespace UrneU;
    ui::Surface& c = PntTab1.Canvas();
    const int h = zeilenhoehe;
    c.SetBrushColor(ui::clWhite);
    // Two rows more than outcomes, for the head and the sum.
    c.FillRect(links, oben, links + spalten * spaltenbreite, oben + h * (zeilen + 2));
    const QStringList koepfe{QStringLiteral("Kugeln"), QStringLiteral("Anzahl"), QStringLiteral("Simuliert"),
                             QStringLiteral("Berechnet")};
    for (int j = 0; j < spalten && j < koepfe.size(); ++j)
        TextZentriert(c, false, MitteX(links, j, spaltenbreite), oben + h / 2, ui::clBlack, ui::clWhite,
                      Schriftgroesse, true, Schriftart, koepfe.at(j));

    // Clears words left by a larger table, which the loop below would not overwrite.
    for (QString& w : Ergebnisse) w.clear();
    const QStringList worte = ErgebnisWorte(UrneDlgU::AnzahlFarben, UrneDlgU::AnzahlZiehungen);
    // The list counts from 0, the rows from 1.
    for (int r = 1; r <= zeilen && r <= worte.size() && r <= MaxErgebnisse; ++r)
        Ergebnisse[static_cast<std::size_t>(r)] = worte.at(r - 1);

    const TKugelReihe reihe = KugelReihe(UrneDlgU::AnzahlZiehungen, UrneDlgU::AnzahlFarben);
    const int xBerechnet = MitteX(links, 3, spaltenbreite);
    for (int r = 1; r <= zeilen && r <= MaxErgebnisse; ++r) {
        const int t = oben + h * r;
        const int mitte = t + h / 2;
        const QString& wort = Ergebnisse[static_cast<std::size_t>(r)];
        ErgebnisProzent[static_cast<std::size_t>(r)] = ProzentBerechnet(wort);
        for (int i = 0; i < wort.size() && i < 3; ++i)
            Kugel(reihe.x[static_cast<std::size_t>(i)], mitte + reihe.yVersatz, reihe.s, wort.at(i));
        TextZentriert(c, false, xBerechnet, mitte, kNavy, ui::clWhite, Schriftgroesse, true, Schriftart,
                      Prozent(ErgebnisProzent[static_cast<std::size_t>(r)]));
    }
    const int summe = oben + h * (zeilen + 1) + h / 2;
    TextZentriert(c, false, MitteX(links, 0, spaltenbreite), summe, ui::clBlack, ui::clWhite, Schriftgroesse,
                  true, Schriftart, QStringLiteral("Summe"));
    // 100,00% whenever the urn can give its draws; an urn that runs empty has no outcome to add up.
    TextZentriert(c, false, xBerechnet, summe, kNavy, ui::clWhite, Schriftgroesse, true, Schriftart,
                  Prozent(BerechneteSumme()));
}

// Rebuilds the picture from the stored values, first the table, then the counts on top if there
// has been a run.
void TfrmUrne::PntTab1Paint() {
    using namespace GlobalU;
    using namespace UrneU;
    if (StartwerteGesetzt) {
        Tabelle(0, kTabelleOben, AnzahlErgebnisse, kSpalten, Zeilenhoehe, kSpaltenbreite);
        ZeichneTabelle(PntTab1.Canvas(), 0, 0, AnzahlErgebnisse + 2, kSpalten, Zeilenhoehe, kSpaltenbreite,
                       true);
    }
    if (SimulationFertig) ErgebnisseZeichnen(PntTab1.Canvas(), 0, Zeilenhoehe, kSpaltenbreite);
}

void TfrmUrne::PntTab2Paint() {
    if (UrneU::ZusatzAktiv) UrneU::ZusatzZeichnen(PntTab2.Canvas());
}

void TfrmUrne::SimulationClick() {
    using namespace GlobalU;
    using namespace UrneU;
    SimulationBeginn();
    // Cleared for the repaint, so the table comes up without the counts of the previous run.
    SimulationFertig = false;
    PntTab1.Repaint();
    // The last additional table belongs to the last run; it goes with it.
    ZusatzAktiv = false;
    PntTab2.Repaint();
    // Set before the run, so a repaint that falls into it shows the counts reached so far.
    SimulationFertig = true;
    Berechnen(0, kTabelleOben, Zeilenhoehe, kSpaltenbreite);
    ErgebnisseZeichnen(PntTab1.Canvas(), kTabelleOben, Zeilenhoehe, kSpaltenbreite);
    SimulationEnde(UrneDlgU::AnzahlZiehungen > 1);
    // With one draw ZusatzTexteBilden yields no events, so there is nothing to calculate.
    Zusatzberechnung.SetEnabled(UrneDlgU::AnzahlZiehungen > 1);
    // The last trials and the final table were drawn after the last flush of the run.
    ui::Application::Flush();
}

// Gives Lauf two steps: Ziehen draws and counts a trial and rewrites the two cells of its row,
// Danach rewrites the sum row. Both hold references to local variables, so they must not be called
// after this method has returned.
void TfrmUrne::Berechnen(int links, int oben, int zeilenhoehe, int spaltenbreite) {
    using namespace GlobalU;
    using namespace UrneU;
    ui::Surface& c = PntTab1.Canvas();
    const int h = zeilenhoehe;
    const int xAnzahl = MitteX(links, 1, spaltenbreite);
    const int xSimuliert = MitteX(links, 2, spaltenbreite);
    const int ySumme = oben + h * (AnzahlErgebnisse + 1) + h / 2;
    // The counts of the previous run would otherwise be carried on.
    ErgebnisAnzahl.fill(0);
    // The sum row counts what the rows count, not the trial number (see ErgebnisseZeichnen).
    int gezaehlt = 0;
    Lauf(AnzahlWH, {.Ziehen =
                        [&](std::int32_t) {
                            const QString wort =
                                Ziehung(UrneDlgU::AnzahlRot, UrneDlgU::AnzahlSchwarz, UrneDlgU::AnzahlBlau,
                                        UrneDlgU::AnzahlFarben, UrneDlgU::AnzahlZiehungen,
                                        UrneDlgU::MitZuruecklegen, ui::Application::Random);
                            // Recorded before the lookup, so the list of trials also receives a
                            // word that the table does not count.
                            Versuche.Neu({UrneU::WortZahl(wort)});
                            int j = 0;
                            // Since outcomes start at 1, a j of 0 means that none was found; the
                            // search stops at the first match.
                            for (int i = 1; i <= AnzahlErgebnisse && !j; ++i)
                                if (Ergebnisse[static_cast<std::size_t>(i)] == wort) j = i;
                            // A word the table does not list is not counted; nothing shows and no pause
                            // follows.
                            if (!j) return false;
                            const int anzahl = ++ErgebnisAnzahl[static_cast<std::size_t>(j)];
                            ++gezaehlt;
                            const int y = oben + h * j + h / 2;
                            TextZentriert(c, true, xAnzahl, y, ui::clBlack, ui::clWhite, Schriftgroesse, true,
                                          Schriftart, QString::number(anzahl));
                            // The share refers to the planned trials, not to those done so far, so
                            // it grows during the run: 20 hits read 20% of 100 planned trials even
                            // after the 50th.
                            TextZentriert(c, true, xSimuliert, y, kMaroon, ui::clWhite, Schriftgroesse, true,
                                          Schriftart, Prozent(Anteil(anzahl, AnzahlWH)));
                            return true;
                        },
                    .Danach =
                        [&](std::int32_t) {
                            TextZentriert(c, true, xAnzahl, ySumme, ui::clBlack, ui::clWhite, Schriftgroesse,
                                          true, Schriftart, QString::number(gezaehlt));
                            TextZentriert(c, true, xSimuliert, ySumme, kMaroon, ui::clWhite, Schriftgroesse,
                                          true, Schriftart, Prozent(Anteil(gezaehlt, AnzahlWH)));
                        }});
}

// Sets up the events, draws them at once and locks itself until another run enables it again.
void TfrmUrne::ZusatzberechnungClick() {
    using namespace UrneU;
    for (QString& t : ZusatzTexte) t.clear();
    // Number of counts times colours times the three kinds; three draws and three colours give 2 ·
    // 3 · 3 = 18.
    AnzahlZusatz = (UrneDlgU::AnzahlZiehungen - 1) * UrneDlgU::AnzahlFarben * 3;
    const QStringList texte = ZusatzTexteBilden(UrneDlgU::AnzahlZiehungen, UrneDlgU::AnzahlFarben);
    for (int p = 1; p <= AnzahlZusatz && p <= texte.size() && p <= MaxZusatz; ++p)
        ZusatzTexte[static_cast<std::size_t>(p)] = texte.at(p - 1);
    ZusatzZeichnen(PntTab2.Canvas());
    Zusatzberechnung.SetEnabled(false);
    // From here on PntTab2Paint repeats the table. It also has to precede TabelleAktualisieren,
    // because TabelleAlsText adds the events only with this flag.
    ZusatzAktiv = true;
    // A screen reader reads the new table as it now stands.
    TabelleAktualisieren();
    ui::Application::Flush();
}

// A trial is stored as the single number from WortZahl, so werte needs at least one entry.
QStringList TfrmUrne::VersuchslisteZeile(std::span<const std::int32_t> werte) const {
    return {UrneU::ZahlWort(werte[0])};
}

// Gives the same rows as the screen: head, outcomes and sum, then the additional table if it is
// shown. Before a run the simulated cells stay empty, while the calculated ones are already
// filled.
QList<QStringList> TfrmUrne::TabelleAlsText() const {
    using namespace GlobalU;
    using namespace UrneU;
    if (!StartwerteGesetzt) return {};
    // The balls of an outcome are pictures on the screen; in the text they are their colour letters.
    QList<QStringList> t;
    t << QStringList{QStringLiteral("Kugeln"), QStringLiteral("Anzahl"), QStringLiteral("Simuliert"),
                     QStringLiteral("Berechnet")};
    for (int r = 1; r <= AnzahlErgebnisse && r <= MaxErgebnisse; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const int anzahl = ErgebnisAnzahl[i];
        t << QStringList{Ergebnisse[i], SimulationFertig ? QString::number(anzahl) : QString(),
                         SimulationFertig ? Prozent(Anteil(anzahl, AnzahlWH)) : QString(),
                         Prozent(ErgebnisProzent[i])};
    }
    const int gezaehlt = GezaehlteVersuche();
    t << QStringList{QStringLiteral("Summe"), SimulationFertig ? QString::number(gezaehlt) : QString(),
                     SimulationFertig ? Prozent(Anteil(gezaehlt, AnzahlWH)) : QString(),
                     Prozent(BerechneteSumme())};
    if (ZusatzAktiv) {
        // ZusatzSummen leaves its sums in the module, where the drawing reads them; they stay as they were.
        const int altAnzahl = SummeAnzahl;
        const float altSimuliert = SummeSimuliert;
        const float altBerechnet = SummeBerechnet;
        // The empty row separates the two tables.
        t << QStringList{};
        t << QStringList{QStringLiteral("Zusatzberechnung"), QStringLiteral("Anzahl"),
                         QStringLiteral("Simuliert"), QStringLiteral("Berechnet")};
        for (int p = 1; p <= AnzahlZusatz; ++p) {
            const QString& text = ZusatzTexte[static_cast<std::size_t>(p)];
            // Overwrites the three module sums on each pass, so the row has to be built before the
            // next event.
            ZusatzSummen(ZusatzCode(text));
            t << QStringList{text, QString::number(SummeAnzahl), Prozent(SummeSimuliert),
                             Prozent(SummeBerechnet)};
        }
        SummeAnzahl = altAnzahl;
        SummeSimuliert = altSimuliert;
        SummeBerechnet = altBerechnet;
    }
    return t;
}

} // namespace Zinkel1
