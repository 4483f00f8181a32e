#include "verteilungen/NormalU.h"

#include <QRect>
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "common/FormelText.h"
#include "common/GlobalU.h"
#include "common/TabellenText.h"
#include "common/Zahlen.h"
#include "platform/system/Application.h"
#include "verteilungen/NormalDlgU.h"

namespace Zinkel2 {

namespace NormalU {

namespace {

const QString kSymbol = QStringLiteral("Symbol");
const QString kDialogSchrift = GlobalU::SystemSchrift;
const QRect kBild(0, 0, BildBreite, BildHoehe);

int Klein() { return GlobalU::SchriftKlein; }
int Mittel() { return GlobalU::SchriftMittel; }

void Text(ui::Surface& s, int x, int y, ui::TColor farbe, int groesse, const QString& schrift,
          const QString& t) {
    GlobalU::TextZentriert(s, false, x, y, farbe, ui::clWhite, groesse, true, schrift, t);
}

// A tick of the z-axis: its number under the axis and its label in μ and σ below that.
struct TStrich {
    int X;
    const char16_t* Zahl;
    bool Mittel;
    int LabelX;
    int LabelY;
    const char16_t* Label;
};
// z = 0 first, then −3 … +3; the negative numbers begin with an en dash.
constexpr TStrich kStriche[] = {
    {400, u"0", false, 395, 397, u"#m"},
    {100, u"\u2013 3", true, 80, 399, u"#m #- 3\u00b7#s"},
    {200, u"\u2013 2", true, 180, 399, u"#m #- 2\u00b7#s"},
    {300, u"\u2013 1", true, 280, 399, u"#m #- #s"},
    {500, u"+ 1", true, 480, 399, u"#m + #s"},
    {600, u"+ 2", true, 580, 399, u"#m + 2\u00b7#s"},
    {700, u"+ 3", true, 680, 399, u"#m + 3\u00b7#s"},
};

std::array<float, 301> PhiBerechnen() {
    std::array<float, 301> t{};
    for (int i = 0; i <= 300; ++i) {
        const long double z = i / 100.0L;
        const long double phi = 0.5L * std::erfc(-z / std::sqrt(2.0L));
        t[static_cast<std::size_t>(i)] = static_cast<float>(std::round(phi * 10000.0L) / 10000.0L);
    }
    return t;
}

float Tabellenwert(float z) {
    const int i = Zahlen::Rnd(std::fabs(static_cast<long double>(z)) * 100);
    return i <= 300 ? PhiTabelle[static_cast<std::size_t>(i)] : 1.0f;
}

int XVon(float z) { return Zahlen::Rnd(100.0L * z) + NullX; }

} // namespace

const std::array<float, 301> PhiTabelle = PhiBerechnen();

float StandardDichte(long double x) {
    const float wurzel = static_cast<float>(std::sqrt(2.0L * std::numbers::pi_v<long double>));
    const float e = static_cast<float>(std::exp(-0.5L * x * x));
    return static_cast<float>(1.0L / wurzel * e);
}

int Kurvenhoehe(int i) {
    const float h = static_cast<float>(StandardDichte(i / 100.0L) * 40 * 8 / (8 * 0.05L));
    return Zahlen::Rnd(h);
}

float PhiLinks(float z) {
    const float v = Tabellenwert(z);
    return z >= 0 ? v : 1.0f - v;
}

float PhiRechts(float z) {
    const float v = Tabellenwert(z);
    return z >= 0 ? 1.0f - v : v;
}

float Erwartung(std::int32_t n, float p) { return VerteilungsfensterU::Erwartung(n, p); }

float Streuung(std::int32_t n, float p) { return VerteilungsfensterU::Streuung(n, p); }

TFlaeche FlaecheBerechnen(WahrscheinlichkeitDlgU::TEreignisart art, float z1, float z2) {
    using enum WahrscheinlichkeitDlgU::TEreignisart;
    TFlaeche f;
    f.Phi1 = Phi1;
    f.Phi2 = Phi2;
    f.X1 = XVon(z1);
    f.X2 = XVon(z2);
    f.Links = INT_MIN;
    f.Rechts = INT_MAX;
    switch (art) {
    case Hoechstens:
    case BisMyMinusSigma:
    case BisMyPlusSigma:
        f.Linien = 1;
        f.Rechts = f.X1;
        f.Phi1 = PhiLinks(z1);
        f.Wkt = f.Phi1;
        f.Schattiert = z1 > -3.2f;
        f.Saat = QPoint(f.X1 - 2, SaatY);
        break;
    case Mindestens:
        f.Linien = 1;
        f.Links = f.X1;
        f.Phi1 = PhiRechts(z1);
        f.Wkt = f.Phi1;
        f.Schattiert = z1 < 3.1f;
        f.Saat = QPoint(f.X1 + 1, SaatY);
        break;
    case Zwischen:
    case EinSigma:
    case ZweiSigma:
    case DreiSigma:
        f.Linien = 2;
        f.Links = f.X1;
        f.Rechts = f.X2;
        f.Phi1 = PhiLinks(z1);
        f.Phi2 = PhiLinks(z2);
        f.Schattiert = true;
        if (z1 <= -3 || z2 >= 3) {
            if (z1 <= -3) f.Phi1 = 0;
            if (z2 >= 3) f.Phi2 = 1;
            f.Saat = QPoint(NullX, SaatY);
        } else {
            f.Saat = QPoint(f.X2 - 2, SaatY);
        }
        f.Wkt = static_cast<float>(static_cast<long double>(f.Phi2) - f.Phi1);
        break;
    default:
        f.Wkt = static_cast<float>(static_cast<long double>(f.Phi2) - f.Phi1);
        break;
    }
    return f;
}

std::optional<QPoint> Saatpunkt(const ui::Surface& canvas, const TFlaeche& f) {
    if (!f.Schattiert) return std::nullopt;
    // Along the row just above the axis, the white pixels between the ends of the curve are exactly
    // those under it; beyond its ends the white belongs to the picture around the curve. The last
    // point of the curve is not painted (a line leaves out its end point), so it does not count.
    const int kurveLinks = NullX + KurveVon + 1;
    const int kurveRechts = NullX + KurveBis - 1;
    const auto imGebiet = [&](int x) {
        return x > f.Links && x < f.Rechts && x >= kurveLinks && x <= kurveRechts &&
               canvas.Pixel(x, SaatY) == ui::clWhite;
    };
    if (f.Saat.y() == SaatY && imGebiet(f.Saat.x())) return f.Saat;
    // The rule's seed lies off the event (a boundary beyond the end of the curve, or both bounds on one
    // side of z = 0 with one clipped): start where the event's area under the curve is highest.
    const int von = std::max(f.Links == INT_MIN ? kurveLinks : f.Links + 1, kurveLinks);
    const int bis = std::min(f.Rechts == INT_MAX ? kurveRechts : f.Rechts - 1, kurveRechts);
    if (von > bis) return std::nullopt;
    const int mitte = std::clamp(NullX, von, bis);
    for (int d = 0; mitte - d >= von || mitte + d <= bis; ++d) {
        if (mitte - d >= von && imGebiet(mitte - d)) return QPoint(mitte - d, SaatY);
        if (mitte + d <= bis && imGebiet(mitte + d)) return QPoint(mitte + d, SaatY);
    }
    return std::nullopt;
}

void ZeichneNormalkurve(ui::Surface& canvas) {
    const int breite = canvas.PenWidth();
    const ui::TColor farbe = canvas.PenColor();
    canvas.SetPenWidth(KurvenBreite);
    canvas.SetPenColor(FarbeKurve);
    for (int i = KurveVon; i <= KurveBis; ++i) {
        const int y = Grundlinie - Kurvenhoehe(i);
        if (i == KurveVon) canvas.MoveTo(NullX + i, y);
        canvas.LineTo(NullX + i, y);
    }
    canvas.SetPenWidth(breite);
    canvas.SetPenColor(farbe);
}

void ZeichneNormalSkala(ui::Surface& canvas) {
    canvas.SetBrushColor(ui::clWhite);
    canvas.FillRect(0, 0, BildBreite, BildHoehe);
    canvas.SetPenColor(ui::clBlack);
    GlobalU::ZeichneAchsen(canvas, AchseLinks, AchseOben, AchseRechts, Grundlinie, Achsenbreite);
    for (int j = GitterZahl; j >= 1; --j) {
        const int y = Grundlinie - GitterAbstand * j;
        canvas.SetPenStyle(ui::PenStyle::Dot);
        canvas.MoveTo(GitterLinks, y);
        canvas.LineTo(AchseRechts, y);
        Text(canvas, SkalaX, y, ui::clBlack, Klein(), GlobalU::Schriftart, Zahlen::FloatToText(j * 0.05L, 2));
    }
    Text(canvas, SkalaX, Grundlinie, ui::clBlack, Klein(), GlobalU::Schriftart, QStringLiteral("0"));
    // The formulas go out with a clear brush, so that they never cover a line.
    canvas.SetBrushStyle(ui::BrushStyle::Clear);
    GlobalU::FormelText(canvas, 46, 4, ui::clBlack, QStringLiteral("#s\u00b7P(H=k)"), Klein());

    canvas.SetPenColor(FarbeKurve);
    for (const TStrich& s : kStriche) {
        canvas.MoveTo(s.X, Grundlinie);
        canvas.LineTo(s.X, StrichUnten);
        const int groesse = s.Mittel ? Mittel() : Klein();
        Text(canvas, s.X, ZZahlY, FarbeKurve, groesse, GlobalU::Schriftart, QString::fromUtf16(s.Zahl));
        canvas.SetBrushStyle(ui::BrushStyle::Clear);
        GlobalU::FormelText(canvas, s.LabelX, s.LabelY, ui::clBlack, QString::fromUtf16(s.Label), groesse);
    }
    Text(canvas, AchseRechts, ZZahlY, FarbeKurve, Mittel(), GlobalU::Schriftart, QStringLiteral("z"));
    Text(canvas, AchseRechts, KY, ui::clBlack, Mittel(), GlobalU::Schriftart, QStringLiteral("k"));
    ZeichneNormalkurve(canvas);
}

QString ZeichneFlaeche(ui::Surface& canvas) {
    canvas.SetPenStyle(ui::PenStyle::Solid);
    canvas.SetPenColor(ui::clBlack);
    canvas.SetPenWidth(1);
    const TFlaeche f = FlaecheBerechnen(NormalDlgU::Ereignisart, NormalDlgU::Z1, NormalDlgU::Z2);
    for (int k = 0; k < f.Linien; ++k) {
        const int x = k == 0 ? f.X1 : f.X2;
        canvas.MoveTo(x, LinieOben);
        canvas.LineTo(x, Grundlinie);
    }
    // The flood fill takes only white pixels, so the dotted grid lines stay visible in the shading.
    if (const std::optional<QPoint> saat = Saatpunkt(canvas, f)) {
        canvas.SetBrushColor(FarbeFlaeche);
        canvas.FloodFill(saat->x(), saat->y(), ui::clWhite);
    }
    Phi1 = f.Phi1;
    Phi2 = f.Phi2;
    return NormalDlgU::ErgebnisText + QStringLiteral(" = ") + Zahlen::FloatToText(f.Wkt, 4);
}

} // namespace NormalU

using namespace NormalU;

namespace {
// The panels of n, p, μ and σ.
const VerteilungsfensterU::TReglerMasse kRegler = {
    .PnlAnzahl = {10, 70, 165, 31},
    .LblNTxt = {10, 7, 12, 17},
    .ScrN = {25, 5, 95, 21},
    .LblN = {126, 8, 36, 17},
    .PnlWahr = {185, 70, 165, 31},
    .LblPTxt = {9, 7, 12, 17},
    .ScrP = {25, 5, 95, 21},
    .LblP = {130, 8, 33, 17},
    .PnlMy = {360, 70, 70, 31},
    .LblMTxt = {8, 7, 22, 17},
    .LblM = {30, 8, 38, 17},
    .PnlSigma = {440, 70, 85, 31},
    .LblSTxt = {8, 7, 22, 17},
    .LblS = {30, 8, 52, 17},
    .N = QStringLiteral("500"),
    .MTxt = QStringLiteral("m :"),
    .STxt = QStringLiteral("s :"),
};
} // namespace

TfrmNormal::TfrmNormal()
    : TVerteilungsfenster(RahmenU::TFenster::Z2Normal, kRegler), PnlErg(*this, 535, 70, 250, 31),
      PntB(*this, 5, 120, BildBreite, BildHoehe),
      Wahrscheinlichkeiten(*this, QStringLiteral("&Wahrscheinlichkeiten"), Erklaerung) {
    LblOben.SetFontPixels(GlobalU::Schriftart, 15, true, ui::clNavy);
    StandardSchriften();
    PnlErg.SetFontPixels(kDialogSchrift, 11, true, ui::clMaroon);
    PnlErg.SetName(QStringLiteral("Wahrscheinlichkeit"));

    ReglerEinrichten(10, 1000, 500, 100, 10, 90);

    PntB.SetBoxColor(ui::clBtnFace);
    PntB.OnPaint = [this] { PntBPaint(); };
    Wahrscheinlichkeiten.OnClick = [this] { WahrscheinlichkeitenClick(); };
    NaeherungEinrichten(
        true, [] { return NormalDlgU::Markierung; }, [this] { PntB.Repaint(); });
}

std::optional<NaeherungU::TVergleich> TfrmNormal::Vergleich() const {
    using namespace NormalDlgU;
    if (!NaeherungVergleichen->Checked() || !Markierung) return std::nullopt;
    const auto e = NaeherungU::NormalEreignis(Ereignisart, UntereGrenze, ObereGrenze, My, Sigma);
    if (!e) return std::nullopt;
    // Without correction the approximation is the window's own: at the z-values of the dialog.
    return NaeherungU::Vergleiche(AnzahlN, ScrP.Position(), *e, std::pair<long double, long double>{Z1, Z2});
}

TfrmNormal::~TfrmNormal() = default;

void TfrmNormal::KennzahlenSetzen() {
    NormalDlgU::My = Erwartung(NormalDlgU::AnzahlN, Wahrscheinlichkeit);
    NormalDlgU::Sigma = Streuung(NormalDlgU::AnzahlN, Wahrscheinlichkeit);
    KennzahlenAnzeigen(Zahlen::FloatToText(NormalDlgU::My, 0, 5), NormalDlgU::Sigma);
}

void TfrmNormal::FormActivate() {
    VerteilungAktivieren();
    NormalDlgU::Markierung = false;
    LblOben.SetCaption(
        QStringLiteral("Ist H eine binomialverteilte Zufallsvariable mit den Parametern n und p, ") +
        QStringLiteral("dann ist H für große n annähernd normalverteilt mit den Parametern My und "
                       "Sigma. "));
    // The scroll bars and their labels keep what they showed at the last opening.
    NormalDlgU::AnzahlN = ScrN.Position();
    Wahrscheinlichkeit = static_cast<float>(ScrP.Position() / 100.0L);
    PnlErg.SetCaption(QString());
    KennzahlenSetzen();
    Flaechenbild = std::make_unique<ui::Surface>(BildBreite, BildHoehe);
    Grundbild = std::make_unique<ui::Surface>(BildBreite, BildHoehe);
    ZeichneNormalSkala(*Grundbild);
    // The comparison is off whenever the window opens; it needs a shaded event.
    NaeherungAus();
    PntB.Invalidate();
}

void TfrmNormal::FormDeactivate() {
    TExperimentFenster::FormDeactivate();
    Grundbild.reset();
    Flaechenbild.reset();
}

void TfrmNormal::BilderVerhaeltnis(qreal verhaeltnis) {
    if (verhaeltnis > 0) {
        if (beiseite_.first || !Grundbild) return;
        beiseite_ = {std::move(Grundbild), std::move(Flaechenbild)};
        Grundbild = std::make_unique<ui::Surface>(BildBreite, BildHoehe, ui::clWhite, verhaeltnis);
        Flaechenbild = std::make_unique<ui::Surface>(BildBreite, BildHoehe, ui::clWhite, verhaeltnis);
        ZeichneNormalSkala(*Grundbild);
        return;
    }
    if (!beiseite_.first) return;
    Grundbild = std::move(beiseite_.first);
    Flaechenbild = std::move(beiseite_.second);
}

void TfrmNormal::GrundbildZeigen() {
    if (!Grundbild) return;
    PntB.Canvas().CopyRect(kBild, *Grundbild, kBild);
    // Outside a paint the box shows what was drawn on it only after a flush.
    ui::Application::Flush();
}

void TfrmNormal::PntBPaint() {
    if (!Grundbild) return;
    if (!NormalDlgU::Markierung) {
        PntB.Canvas().CopyRect(kBild, *Grundbild, kBild);
        return;
    }
    // The shaded picture starts from the scale and curve as they stand in Grundbild, drawn by the same
    // routine this opening; it covers the whole box, so the plain picture need not go there first.
    Flaechenbild->CopyRect(kBild, *Grundbild, kBild);
    PnlErg.SetCaption(ZeichneFlaeche(*Flaechenbild));
    PntB.Canvas().CopyRect(kBild, *Flaechenbild, kBild);
    if (const auto v = Vergleich())
        NaeherungU::Zeichne(PntB.Canvas(),
                            QRect(VergleichLinks, VergleichOben, VergleichBreite, VergleichHoehe), *v, true);
}

void TfrmNormal::WahrscheinlichkeitenClick() {
    NormalDlgU::frmNormalDlg->ShowModal();
    NaeherungMenue();
    PntB.Repaint();
    // The new result is said as it stands in the panel.
    if (NormalDlgU::Markierung && !PnlErg.Caption().isEmpty()) Melden(PnlErg.Caption());
}

void TfrmNormal::ScrNChange() {
    NormalDlgU::Markierung = false;
    NaeherungMenue();
    PnlErg.SetCaption(QString());
    NormalDlgU::AnzahlN = NLesen();
    KennzahlenSetzen();
    GrundbildZeigen();
}

void TfrmNormal::ScrPChange() {
    NormalDlgU::Markierung = false;
    NaeherungMenue();
    PnlErg.SetCaption(QString());
    Wahrscheinlichkeit = PLesen();
    KennzahlenSetzen();
    GrundbildZeigen();
}

QList<QStringList> TfrmNormal::TabelleAlsText() const {
    QList<QStringList> t = TabellenText::Ereignis(LblN.Caption(), LblP.Caption(), PnlErg.Caption());
    if (const auto v = Vergleich()) t << QStringList{} << NaeherungU::Tabelle(*v, true);
    return t;
}

} // namespace Zinkel2
