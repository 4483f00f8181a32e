/*
 * Draws the binomial distribution for n and p as a histogram in three views: over the plain
 * k-axis, centred on μ, and centred on μ with σ at a constant width. Berechnen fills the shared
 * Verteilung, My and Sigma, which the drawing functions read, so it has to run after a change of n
 * or p and before the next drawing. Each view paints its frame, then bars and class numbers, then
 * the marks for μ and σ, and last the curve if KurveZeichnen is set. The window paints either
 * straight onto the box or into a stored picture per view that is then copied to the box.
 */
#include "verteilungen/BinomialNormalU.h"

#include <QRect>
#include <cmath>

#include "common/FormelText.h"
#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/system/Application.h"
#include "verteilungen/BinomialU.h"
#include "verteilungen/NormalU.h"

namespace Zinkel2 {

namespace BinomialNormalU {

namespace {

const QString kSymbol = QStringLiteral("Symbol");
const QString kDialogSchrift = GlobalU::SystemSchrift;
const QString kKSkala = QStringLiteral("k\u2013Skala");
const QString kZSkala = QStringLiteral("z\u2013Skala");
// The run-time captions keep the accelerator, so Alt+V works after the first toggle too.
const QString kKurveZeichnen = QStringLiteral("&Verteilungskurve zeichnen");
const QString kKurveLoeschen = QStringLiteral("&Verteilungskurve löschen");

const std::array<TAnsichtMasse, 3> kMasse = {{
    {260, 222, 8, 24, 0.02L, u"P(H=k)"},
    {282, 222, 8, 24, 0.02L, u"P(H=k)"},
    {410, 350, 10, 32, 0.04L, u"#s\u00b7P(H=k)"},
}};

// The marks under the k-axis run from the baseline down to here.
constexpr int KMarkeUnten = 247;
constexpr int ZahlY = 231;  // class numbers in the first two views
constexpr int ZZahlY = 359; // class numbers with μ and σ fixed
constexpr int ZMarkeUnten = 375;
constexpr int ZSkalaY = 400;

int Klein() { return GlobalU::SchriftKlein; }
int Mittel() { return GlobalU::SchriftMittel; }

void Text(ui::Surface& s, int x, int y, ui::TColor farbe, int groesse, const QString& schrift,
          const QString& t, bool kasten = false) {
    GlobalU::TextZentriert(s, kasten, x, y, farbe, ui::clWhite, groesse, true, schrift, t);
}

void Klassenzahl(ui::Surface& s, int x, int y, ui::TColor farbe, int groesse, int k) {
    Text(s, x, y, farbe, groesse, GlobalU::Schriftart, QString::number(k), true);
}

// The height is measured upwards from the baseline, against the direction of y. A height of 0
// gives an empty rectangle, which is how classes without probability stay invisible.
void Balken(ui::Surface& s, int links, int rechts, int hoehe, int grundlinie, ui::TColor farbe) {
    s.SetBrushColor(farbe);
    s.FillRect(links, grundlinie - hoehe, rechts, grundlinie);
}

// Classes outside 0..100 count as probability 0, so the drawing loops may ask for classes past the
// end of the table without a check of their own.
float P(int k) { return k >= 0 && k <= 100 ? Verteilung[static_cast<std::size_t>(k)] : 0.0f; }

// A mark line under the axis in the dotted 1-pixel pen.
void Marke(ui::Surface& s, int x, int oben, int unten, ui::TColor farbe) {
    s.SetPenWidth(1);
    s.SetPenStyle(ui::PenStyle::Dot);
    s.SetPenColor(farbe);
    s.MoveTo(x, oben);
    s.LineTo(x, unten);
}

// White picture, axes, dotted grid with its labels and the axis title: the start of every view.
void Rahmen(ui::Surface& s, const TAnsichtMasse& m) {
    // The white rectangle wipes the previous drawing, which lets a view be drawn again and again
    // on the same surface.
    s.SetBrushColor(ui::clWhite);
    s.FillRect(0, 0, BildBreite, m.Hoehe);
    s.SetPenColor(ui::clBlack);
    GlobalU::ZeichneAchsen(s, AchseLinks, AchseOben, AchseRechts, m.Grundlinie, Achsenbreite);
    for (int j = m.Linien; j >= 1; --j) {
        const int y = m.Grundlinie - m.Abstand * j;
        s.SetPenStyle(ui::PenStyle::Dot);
        s.MoveTo(GitterLinks, y);
        s.LineTo(AchseRechts, y);
        Text(s, SkalaX, y, ui::clBlack, Klein(), GlobalU::Schriftart, Zahlen::FloatToText(j * m.Stufe, 2));
    }
    Text(s, SkalaX, m.Grundlinie, ui::clBlack, Klein(), GlobalU::Schriftart, QStringLiteral("0"));
    s.SetBrushStyle(ui::BrushStyle::Clear);
    GlobalU::FormelText(s, 46, 4, ui::clBlack, QString::fromUtf16(m.Achsentitel), Klein());
}

// Pen width 2 in maroon for a curve; width and colour come back afterwards.
class Kurvenstift {
  public:
    // The old width and colour are read in the initialiser list, before the body changes them. The
    // pen style is neither changed nor restored.
    explicit Kurvenstift(ui::Surface& s) : s_(s), breite_(s.PenWidth()), farbe_(s.PenColor()) {
        s.SetPenWidth(KurvenBreite);
        s.SetPenColor(FarbeKurve);
    }
    ~Kurvenstift() {
        s_.SetPenWidth(breite_);
        s_.SetPenColor(farbe_);
    }
    // A copy would put the old pen back a second time, at the end of its own life, so copying is
    // ruled out.
    Kurvenstift(const Kurvenstift&) = delete;
    Kurvenstift& operator=(const Kurvenstift&) = delete;

  private:
    ui::Surface& s_;
    int breite_;
    ui::TColor farbe_;
};

// 1200 pixels per unit of density over the k-axis, 24·8/0,16.
int KDichte(long double dichte) { return Zahlen::Rnd(dichte * 24 * 8 / 0.16L); }

} // namespace

// A view number outside 0..2 makes at() throw std::out_of_range; a negative one turns into a huge
// index through the cast and throws as well.
const TAnsichtMasse& Masse(int ansicht) { return kMasse.at(static_cast<std::size_t>(ansicht)); }

// The table is cleared first because a smaller n fills fewer entries: going from n = 80 to n = 50
// would otherwise leave the old values of classes 51 to 80 in the picture.
void VerteilungBerechnen(int n, float p) {
    Verteilung.fill(0.0f);
    for (int k = 0; k <= n && k <= 100; ++k)
        Verteilung[static_cast<std::size_t>(k)] = BinomialU::BinomialWkt(n, k, p);
}

// Returns the class whose bar contains μ, for my not below 0. An exact half goes to the lower
// class: 24.5 gives 24 and 24.6 gives 25. The difference between my and the result therefore stays
// within half a class.
int Mittelklasse(float my) {
    const int t = static_cast<int>(my);
    return t + 0.5L >= my ? t : t + 1;
}

// Scales a probability to the grid of the view. In the first two views 0.1123 becomes 0.1123 /
// 0.16 · 192, about 135 pixels, and sigma plays no part. In the third view the bars are ZProSigma
// / sigma pixels wide, so the height is multiplied by sigma to keep the area in proportion to the
// probability: with sigma = 3.54 the same value gives about 318 pixels.
int Balkenhoehe(int ansicht, float p, float sigma) {
    const TAnsichtMasse& m = Masse(ansicht);
    const float js = static_cast<float>(m.Linien * m.Stufe);
    const long double gj = static_cast<long double>(m.Abstand) * m.Linien;
    if (ansicht == AnsichtZ) return Zahlen::Rnd(static_cast<long double>(sigma) * p * gj / js);
    return Zahlen::Rnd(p / static_cast<long double>(js) * gj);
}

// Gives the pixel of the middle class's centre such that μ itself falls on MyX. For my = 24.6 the
// middle class is 25, which lies 0.4 classes to the right of μ; at 22 pixels per class its centre
// is MyX + 9.
int MitteMy(float my) {
    return MyX - Zahlen::Rnd((static_cast<long double>(my) - Mittelklasse(my)) * MyKlassenbreite);
}

// Works like MitteMy, but a class is ZProSigma / sigma pixels wide here. Sigma must not be 0, as
// it is the divisor.
int MitteZ(float my, float sigma) {
    const float r = static_cast<float>(static_cast<long double>(ZProSigma) / sigma);
    return MyX - Zahlen::Rnd((static_cast<long double>(my) - Mittelklasse(my)) * r);
}

QString Ueberschrift(int ansicht) {
    switch (ansicht) {
    case AnsichtMy:
        return QStringLiteral(
                   "Um diese Histogramme besser miteinander vergleichen zu können, werden sie über eine ") +
               QStringLiteral("neue gemeinsame z-Skala gezeichnet. ") +
               QStringLiteral("Der Punkt 0 der z-Skala liegt über dem Punkt My der k-Skala.");
    case AnsichtZ:
        return QStringLiteral("Der Punkt 0 der z-Skala liegt über dem Punkt My der k-Skala. ") +
               QStringLiteral("Der Punkt -1 der z-Skala liegt über dem Punkt My-Sigma der k-Skala. ") +
               QStringLiteral("Der Punkt 1 der z-Skala liegt über dem Punkt My+Sigma der k-Skala.");
    default:
        return QStringLiteral(
                   "Wahrscheinlichkeiten können in Histogrammen durch Flächeninhalte dargestellt werden. ") +
               QStringLiteral(
                   "Auf der Zahlengeraden werden Intervalle ( Klassen ) der Länge 1 gezeichnet, deren ") +
               QStringLiteral("Mittelpunkte den ganzen Zahlen entsprechen.");
    }
}

// Bar k runs from 50 + 9k to 59 + 9k and ends where the next one begins; its centre is taken as 54
// + 9k, the formula that also places the class numbers, μ, σ and the curve. The loop covers the
// whole axis whatever n is, because P gives 0 for classes above n.
void ZeichneHistogrammK(ui::Surface& s) {
    const TAnsichtMasse& m = Masse(AnsichtK);
    const int y0 = m.Grundlinie;
    Rahmen(s, m);
    Text(s, 753, KMarkeUnten, ui::clBlack, Klein(), GlobalU::Schriftart, kKSkala);
    for (int k = 0; k <= KLetzteKlasse; ++k) {
        if (k % 5 == 0) Klassenzahl(s, 54 + KKlassenbreite * k, ZahlY, FarbeGerade, Klein(), k);
        Balken(s, 50 + KKlassenbreite * k, 59 + KKlassenbreite * k, Balkenhoehe(AnsichtK, P(k), Sigma), y0,
               k % 2 == 0 ? FarbeGerade : FarbeUngerade);
    }
    s.SetBrushStyle(ui::BrushStyle::Clear);
    const long double my = My;
    const long double sigma = Sigma;
    // With μ = 25 and σ = 3.54 the mark for μ lies at 279 and those for μ - σ and μ + σ at 247 and
    // 311.
    const int xMy = Zahlen::Rnd(9 * my + 54);
    Marke(s, xMy, y0, KMarkeUnten, FarbeMy);
    Text(s, Zahlen::Rnd(9 * my + 55), KMarkeUnten, FarbeMy, Klein(), kSymbol, QStringLiteral("m"));
    for (const long double x : {9 * (my - sigma) + 54, 9 * (my + sigma) + 54}) {
        const int xs = Zahlen::Rnd(x);
        Marke(s, xs, y0, KMarkeUnten, FarbeSigma);
        Text(s, xs + 1, KMarkeUnten, FarbeSigma, Klein(), kSymbol, QStringLiteral("s"));
    }
    if (KurveZeichnen) ZeichneKurveK(s);
}

void ZeichneKurveK(ui::Surface& s) {
    const Kurvenstift stift(s);
    const int y0 = Masse(AnsichtK).Grundlinie;
    // One pixel is a ninth of a class; the curve reaches k = n, beyond the axis for n > 80.
    for (int i = 0; i <= KKlassenbreite * AnzahlN; ++i) {
        // Turns the pixel offset back into a k value: i = 225 gives x = 25, drawn at 54 + 225 =
        // 279, the centre of bar 25. The height scale is that of the bars, so a density of 0.08 is
        // 96 pixels high.
        const float x = static_cast<float>(i / 9.0L);
        const QPoint p(54 + i, y0 - KDichte(BinomialU::NormalDichte(AnzahlN, Wahrscheinlichkeit, x)));
        // The first point only positions the pen; without it a line would run in from wherever the
        // last drawing ended.
        if (i == 0) s.MoveTo(p.x(), p.y());
        s.LineTo(p.x(), p.y());
    }
}

// Starts at the middle class and works outwards in pairs, so that μ stays at MyX while n and p
// change and the bars move around it.
void ZeichneHistogrammMy(ui::Surface& s) {
    const TAnsichtMasse& masse = Masse(AnsichtMy);
    const int y0 = masse.Grundlinie;
    Rahmen(s, masse);
    Text(s, 753, 234, ui::clBlack, Klein(), GlobalU::Schriftart, kKSkala);
    Text(s, MyX, 272, FarbeZ, Klein(), GlobalU::Schriftart, QStringLiteral("0"));
    Text(s, 753, 272, FarbeZ, Klein(), GlobalU::Schriftart, kZSkala);

    const int m = Mittelklasse(My);
    const int xc = MitteMy(My);
    const int halb = MyKlassenbreite / 2;
    ui::TColor farbe = FarbeGerade;
    Balken(s, xc - halb, xc + halb, Balkenhoehe(AnsichtMy, P(m), Sigma), y0, farbe);
    if (m % 5 == 0) Klassenzahl(s, xc, ZahlY, FarbeMy, Klein(), m);
    for (int j = 1; j <= MyKlassen; ++j) {
        // Colours alternate with the distance from the middle, not with the parity of k, so both
        // classes at distance j share a colour and the middle one keeps FarbeGerade.
        farbe = farbe == FarbeGerade ? FarbeUngerade : FarbeGerade;
        const int dx = MyKlassenbreite * j;
        // There are no classes below 0, so the left bar is left out there. The right bar needs no
        // test, as P gives 0 beyond the table and the entries above n are 0.
        if (m - j >= 0)
            Balken(s, xc - dx - halb, xc - dx + halb, Balkenhoehe(AnsichtMy, P(m - j), Sigma), y0, farbe);
        Balken(s, xc + dx - halb, xc + dx + halb, Balkenhoehe(AnsichtMy, P(m + j), Sigma), y0, farbe);
        // The test for m - j >= 0 is needed besides the remainder, because -5 % 5 is 0 too and
        // would put a negative number under the axis.
        if ((m - j) % 5 == 0 && m - j >= 0) Klassenzahl(s, xc - dx, ZahlY, FarbeMy, Klein(), m - j);
        if ((m + j) % 5 == 0) Klassenzahl(s, xc + dx, ZahlY, FarbeMy, Klein(), m + j);
    }

    s.SetBrushStyle(ui::BrushStyle::Clear);
    Marke(s, MyX, y0, KMarkeUnten, FarbeMy);
    Text(s, MyX, KMarkeUnten, FarbeMy, Klein(), kSymbol, QStringLiteral("m"));
    // σ in pixels: at 22 pixels per class, σ = 3.54 gives about 78, so the inner marks lie 78
    // pixels from MyX and the outer ones about 156.
    const long double d = static_cast<long double>(MyKlassenbreite) * Sigma;
    struct TMarke {
        long double x;
        int dx;
        const char16_t* text;
    };
    // The second number is how far left of its mark a text is placed; the longer texts with the
    // factor 2 need more room than the short ones.
    for (const TMarke& t : {TMarke{MyX - 2 * d, 22, u"#m - 2\u00b7#s"}, TMarke{MyX - d, 18, u"#m - #s"},
                            TMarke{MyX + d, 18, u"#m + #s"}, TMarke{MyX + 2 * d, 22, u"#m + 2\u00b7#s"}}) {
        const int x = Zahlen::Rnd(t.x);
        Marke(s, x, y0, KMarkeUnten, FarbeSigma);
        s.SetBrushStyle(ui::BrushStyle::Clear);
        GlobalU::FormelText(s, x - t.dx, 242, FarbeSigma, QString::fromUtf16(t.text), Klein());
    }
    if (KurveZeichnen) ZeichneKurveMy(s);
}

void ZeichneKurveMy(ui::Surface& s) {
    const Kurvenstift stift(s);
    const int y0 = Masse(AnsichtMy).Grundlinie;
    const int von = MyX - MyKlassen * MyKlassenbreite;
    for (int x = von; x <= MyX + MyKlassen * MyKlassenbreite; ++x) {
        // MyX corresponds to exactly μ, and 22 pixels to the right corresponds to μ + 1. The 22
        // has to agree with MyKlassenbreite, or the curve would be wider or narrower than the
        // histogram.
        const float k = static_cast<float>(static_cast<long double>(My) - (MyX - x) / 22.0L);
        const QPoint p(x, y0 - KDichte(BinomialU::NormalDichte(AnzahlN, Wahrscheinlichkeit, k)));
        if (x == von) s.MoveTo(p.x(), p.y());
        s.LineTo(p.x(), p.y());
    }
}

// Stretches the k-axis so that one σ takes ZProSigma pixels for whatever n and p. Histograms with
// different parameters thus lie over the same z-axis and can be compared with the one standard
// normal curve. Sigma must not be 0.
void ZeichneHistogrammZ(ui::Surface& s) {
    const TAnsichtMasse& masse = Masse(AnsichtZ);
    const int y0 = masse.Grundlinie;
    Rahmen(s, masse);
    Text(s, MyX, ZSkalaY, FarbeZ, Klein(), GlobalU::Schriftart, QStringLiteral("0"));
    Text(s, 753, ZMarkeUnten, ui::clBlack, Klein(), GlobalU::Schriftart, kKSkala);
    Text(s, 753, ZSkalaY, FarbeZ, Klein(), GlobalU::Schriftart, kZSkala);

    const float r = static_cast<float>(static_cast<long double>(ZProSigma) / Sigma); // pixels per class
    const int m = Mittelklasse(My);
    const int xc = MitteZ(My, Sigma);
    const int halb = Zahlen::Rnd(r / 2.0L);
    ui::TColor farbe = FarbeGerade;
    Balken(s, xc - halb, xc + halb, Balkenhoehe(AnsichtZ, P(m), Sigma), y0, farbe);
    if (m % 5 == 0) Klassenzahl(s, xc, ZZahlY, FarbeMy, Klein(), m);
    // Distance of the current class centre from xc. It grows by r per step and is rounded only
    // when drawn, so rounding to pixels does not add up over the classes.
    float d = r;
    for (int j = 1; j <= ZKlassen; ++j) {
        farbe = farbe == FarbeGerade ? FarbeUngerade : FarbeGerade;
        // Inner and outer edge of the bar, half a class either side of its centre. The outer edge
        // of one class is the inner edge of the next, so rounding the edges instead of the width
        // leaves no gaps between bars.
        const long double innen = static_cast<long double>(d) - r / 2.0L;
        const long double aussen = static_cast<long double>(d) + r / 2.0L;
        if (m - j >= 0)
            Balken(s, xc - Zahlen::Rnd(aussen), xc - Zahlen::Rnd(innen),
                   Balkenhoehe(AnsichtZ, P(m - j), Sigma), y0, farbe);
        Balken(s, xc + Zahlen::Rnd(innen), xc + Zahlen::Rnd(aussen), Balkenhoehe(AnsichtZ, P(m + j), Sigma),
               y0, farbe);
        // The numbers of negative classes fall left of the picture.
        if ((m - j) % 5 == 0)
            Klassenzahl(s, Zahlen::Rnd(xc - static_cast<long double>(d)), ZZahlY, FarbeMy, Mittel(), m - j);
        if ((m + j) % 5 == 0)
            Klassenzahl(s, Zahlen::Rnd(xc + static_cast<long double>(d)), ZZahlY, FarbeMy, Mittel(), m + j);
        d = static_cast<float>(static_cast<long double>(d) + r);
    }

    s.SetBrushStyle(ui::BrushStyle::Clear);
    Marke(s, MyX, y0, ZMarkeUnten, FarbeMy);
    Text(s, MyX, ZMarkeUnten, FarbeMy, Klein(), kSymbol, QStringLiteral("m"));
    struct TMarke {
        int c;
        int dx;
        const char16_t* text;
        const char16_t* z;
    };
    for (const TMarke& t :
         {TMarke{-3, 20, u"#m - 3\u00b7#s", u"\u20133"}, TMarke{-1, 18, u"#m - #s", u"\u20131"},
          TMarke{1, 18, u"#m + #s", u"+1"}, TMarke{3, 20, u"#m + 3\u00b7#s", u"+3"}}) {
        // Sigma times r is ZProSigma again, apart from rounding, so these marks keep their place
        // when n or p changes. The z numbers below them use the same x.
        const int x = Zahlen::Rnd(t.c * static_cast<long double>(Sigma) * r) + MyX;
        Marke(s, x, y0, ZMarkeUnten, FarbeSigma);
        s.SetBrushStyle(ui::BrushStyle::Clear);
        GlobalU::FormelText(s, x - t.dx, 370, FarbeSigma, QString::fromUtf16(t.text), Klein());
        Text(s, x, ZSkalaY, FarbeZ, Klein(), GlobalU::Schriftart, QString::fromUtf16(t.z));
    }
    if (KurveZeichnen) ZeichneKurveZ(s);
}

// Draws the standard normal density from z = -4 to 4 in steps of 0.1. Since Sigma cancels against
// r, the curve looks the same for each n and p. Its peak of 0.3989 is 319 pixels high, on the same
// scale as the bars, whose heights carry the factor sigma in Balkenhoehe.
void ZeichneKurveZ(ui::Surface& s) {
    const Kurvenstift stift(s);
    const int y0 = Masse(AnsichtZ).Grundlinie;
    const float r = static_cast<float>(static_cast<long double>(ZProSigma) / Sigma);
    for (int i = -40; i <= 40; ++i) {
        const long double z = i / 10.0L;
        // 800 pixels per unit of density, 32·10/0,4; the centre one pixel left of the μ mark.
        const QPoint p(Zahlen::Rnd(z * Sigma * r) + MyX - 1,
                       y0 - Zahlen::Rnd(NormalU::StandardDichte(z) * 32 * 10 / 0.4L));
        if (i == -40) s.MoveTo(p.x(), p.y());
        s.LineTo(p.x(), p.y());
    }
}

// A number other than AnsichtMy or AnsichtZ draws the plain k view.
void ZeichneAnsicht(ui::Surface& s, int ansicht) {
    switch (ansicht) {
    case AnsichtMy:
        ZeichneHistogrammMy(s);
        break;
    case AnsichtZ:
        ZeichneHistogrammZ(s);
        break;
    default:
        ZeichneHistogrammK(s);
        break;
    }
}

} // namespace BinomialNormalU

using namespace BinomialNormalU;

namespace {
// The panels of n, p, μ and σ.
const VerteilungsfensterU::TReglerMasse kRegler = {
    .PnlAnzahl = {10, 80, 175, 31},
    .LblNTxt = {10, 8, 14, 17},
    .ScrN = {30, 5, 100, 21},
    .LblN = {140, 8, 30, 17},
    .PnlWahr = {206, 80, 175, 31},
    .LblPTxt = {10, 8, 14, 17},
    .ScrP = {30, 5, 100, 21},
    .LblP = {140, 8, 33, 17},
    .PnlMy = {406, 80, 80, 31},
    .LblMTxt = {8, 7, 22, 17},
    .LblM = {30, 8, 48, 17},
    .PnlSigma = {507, 80, 80, 31},
    .LblSTxt = {8, 7, 22, 17},
    .LblS = {30, 8, 48, 17},
    .N = QStringLiteral("50"),
    .MTxt = QStringLiteral("m :"),
    .STxt = QStringLiteral("s :"),
};
} // namespace

// The item index of GrpDarstellung is used directly as the view number, so the order of its three
// captions has to match the view numbers and the rows of kMasse.
TfrmBinomialNormal::TfrmBinomialNormal()
    : TVerteilungsfenster(RahmenU::TFenster::Z2BinomialNormal, kRegler),
      GrpDarstellung(
          *this, 608, 55, 177, 76, QStringLiteral(" Verteilung "),
          {QStringLiteral("Normal"), QStringLiteral("My fixiert"), QStringLiteral("My und Sigma fixiert")}),
      PntB(*this, 5, 140, BildBreite, 413),
      Verteilungskurve(*this, QStringLiteral("&Verteilungskurve zeichnen"), Erklaerung) {
    StandardSchriften();
    GrpDarstellung.SetFontPixels(kDialogSchrift, 11, true, ui::clBlack);
    GrpDarstellung.SetItemIndex(0);

    ReglerEinrichten(30, 100, 50, 10, 30, 70);
    // Set after SetItemIndex, so the first selection cannot reach the handler and draw before any
    // values have been computed.
    GrpDarstellung.OnClick = [this] { GrpDarstellungClick(); };

    PntB.SetBoxColor(ui::clBtnFace);
    PntB.OnPaint = [this] { PntBPaint(); };
    Verteilungskurve.OnClick = [this] { VerteilungskurveClick(); };
}

TfrmBinomialNormal::~TfrmBinomialNormal() = default;

// Returns the stored picture of a view and creates it on first use, with the height that view
// needs. The local reference is bound to the member itself, so the new surface is kept there. The
// result is valid until FormDeactivate drops the pictures.
ui::Surface& TfrmBinomialNormal::Bild(int ansicht) {
    std::unique_ptr<ui::Surface>& bild = ansicht == AnsichtMy  ? BildMyFixiert
                                         : ansicht == AnsichtZ ? BildMySigmaFixiert
                                                               : BildNormal;
    if (!bild) bild = std::make_unique<ui::Surface>(BildBreite, Masse(ansicht).Hoehe);
    return *bild;
}

// Brings all values that depend on n and p up to date together, so that bars, marks and displayed
// figures belong to the same distribution. It draws nothing; the caller has to start that.
void TfrmBinomialNormal::Berechnen() {
    VerteilungBerechnen(AnzahlN, Wahrscheinlichkeit);
    My = VerteilungsfensterU::Erwartung(AnzahlN, Wahrscheinlichkeit);
    Sigma = VerteilungsfensterU::Streuung(AnzahlN, Wahrscheinlichkeit);
    KennzahlenAnzeigen(Zahlen::FloatToText(My, 2), Sigma);
}

void TfrmBinomialNormal::FormActivate() {
    KurveZeichnen = false;
    // Never maximised: the frame clears KleinerBildschirm for this window before it looks at it.
    VerteilungAktivieren();
    // The keyboard starts on the n bar, where the arrow keys act (the panel around it takes none).
    FocusAfterActivation(ScrN);
    LblOben.SetCaption(Ueberschrift(AnsichtK));
    // The start values are set before the controls and the calculation use them; n = 50 and p =
    // 0.5 give μ = 25 and σ of about 3.54.
    AnzahlN = 50;
    Wahrscheinlichkeit = 0.5f;
    ReglerZuruecksetzen(AnzahlN);
    Verteilungskurve.SetCaption(kKurveZeichnen);
    Berechnen();
    // Requests the first painting only now, when the values PntBPaint draws from are complete.
    PntB.Invalidate();
}

void TfrmBinomialNormal::FormDeactivate() {
    TVerteilungsfenster::FormDeactivate();
    // Each view's picture is drawn whole before it is shown again; a closed window keeps no memory
    // for them.
    BildNormal.reset();
    BildMyFixiert.reset();
    BildMySigmaFixiert.reset();
}

// Copies the stored picture to the top left of the box without drawing it anew. Only the height of
// the current view is covered: after a change from the 410 pixel view to the 260 pixel one, the
// rows below 260 are not touched by the copy.
void TfrmBinomialNormal::BildKopieren() {
    const int ansicht = GrpDarstellung.ItemIndex();
    const QRect r(0, 0, BildBreite, Masse(ansicht).Hoehe);
    PntB.Canvas().CopyRect(r, Bild(ansicht), r);
    // Outside a paint the box shows what was drawn on it only after a flush.
    ui::Application::Flush();
}

// Builds the view off screen and copies it in one piece, so the box does not show the histogram
// half drawn while a scroll bar moves.
void TfrmBinomialNormal::BildZeigen() {
    ZeichneAnsicht(Bild(GrpDarstellung.ItemIndex()), GrpDarstellung.ItemIndex());
    BildKopieren();
}

void TfrmBinomialNormal::ScrNChange() {
    // While aktivierung_ is set, a change of the bar is ignored, so n, the table and the picture
    // are left alone.
    if (aktivierung_) return;
    AnzahlN = NLesen();
    Berechnen();
    BildZeigen();
}

void TfrmBinomialNormal::ScrPChange() {
    if (aktivierung_) return;
    Wahrscheinlichkeit = PLesen();
    Berechnen();
    BildZeigen();
}

// Needs no new calculation, as n and p are unchanged. The repaint after the copy takes care of the
// whole box, since the views differ in height.
void TfrmBinomialNormal::GrpDarstellungClick() {
    LblOben.SetCaption(Ueberschrift(GrpDarstellung.ItemIndex()));
    BildZeigen();
    PntB.Repaint();
}

// Draws from the shared values straight onto the box and uses no stored picture, so it also works
// right after activation, when none exists yet.
void TfrmBinomialNormal::PntBPaint() { ZeichneAnsicht(PntB.Canvas(), GrpDarstellung.ItemIndex()); }

// The flag changes first because PntBPaint, run by the repaint at the end, reads it through the
// histogram functions.
void TfrmBinomialNormal::VerteilungskurveClick() {
    KurveZeichnen = !KurveZeichnen;
    // Switching on adds just the curve to the stored picture. Switching off has no such shortcut,
    // as a curve cannot be taken out of a finished picture.
    if (KurveZeichnen) {
        Verteilungskurve.SetCaption(kKurveLoeschen);
        const int ansicht = GrpDarstellung.ItemIndex();
        switch (ansicht) {
        case AnsichtMy:
            ZeichneKurveMy(Bild(ansicht));
            break;
        case AnsichtZ:
            ZeichneKurveZ(Bild(ansicht));
            break;
        default:
            ZeichneKurveK(Bild(ansicht));
            break;
        }
        BildKopieren();
    } else {
        Verteilungskurve.SetCaption(kKurveZeichnen);
    }
    // Draws the whole view again with or without the curve, according to the flag; this is what
    // makes the curve disappear after switching off.
    PntB.Repaint();
}

} // namespace Zinkel2
