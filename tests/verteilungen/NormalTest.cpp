/*
 * Checks the normal-distribution window by driving the program's real form and dialog and reading
 * back captions, pixels and the dialog unit's globals. The table tests come first and need no
 * window; the others share one form and one dialog, which the fixture puts back to n = 500 and p =
 * 0,50 before each test. A test queues a handler for the next dialog and only then clicks the
 * window's probability command, so the handler acts as the user while that dialog is open. Most
 * expected numbers follow from μ = 250, σ = √125 ≈ 11,1803 and a picture scale of 100 pixels per σ
 * around column 400.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

#include "common/GlobalU.h"
#include "platform/Testing.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "verteilungen/NormalDlgU.h"
#include "verteilungen/NormalU.h"
#include "verteilungen/Zinkel2.h"

using namespace Zinkel2;

using namespace NormalU;

// Failure messages show texts as texts.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The range and empty-field messages are spelled out here, so a changed wording in the program
// fails the tests; the message for a lower bound that is no number is taken from the program's own
// constant instead.
const QString kLeer = QStringLiteral("Das Eingabefeld darf nicht leer sein.");
const QString kUntere = QStringLiteral("Die untere Grenze ist nicht im erlaubten Bereich.");
const QString kObere = QStringLiteral("Die obere Grenze ist nicht im erlaubten Bereich.");
// Compared for exact equality, so shading in even a slightly different colour would count as
// unshaded.
constexpr ui::TColor kSchattiert = 0x66CCFF;

// Φ(x) computed here in double, independently of the window's table.
double Phi(double x) { return 0.5 * (1.0 + std::erf(x / std::sqrt(2.0))); }

// Index i stands for z = i/100, so 301 entries cover 0,00 to 3,00. For i = 100, Φ(1) = 0,84134…
// becomes 8413,4…, is rounded to 8413 and gives 0,8413. The rounding is done in double and only
// the result is cast to float, which allows the exact comparison with the stored floats.
TEST(PhiTabelle, EveryValueIsPhiRoundedToFourDecimals) {
    for (int i = 0; i <= 300; ++i) {
        const float erwartet = static_cast<float>(std::round(Phi(i / 100.0) * 10000.0) / 10000.0);
        EXPECT_EQ(PhiTabelle[static_cast<std::size_t>(i)], erwartet) << "i = " << i;
    }
    // The printed table a teacher compares with.
    const std::pair<int, float> gedruckt[] = {{0, 0.5f},      {1, 0.504f},    {2, 0.508f},   {89, 0.8133f},
                                              {100, 0.8413f}, {200, 0.9772f}, {300, 0.9987f}};
    for (const auto& [i, wert] : gedruckt) EXPECT_EQ(PhiTabelle[static_cast<std::size_t>(i)], wert) << i;
}

// z is rounded to the nearest hundredth: 0,894 takes entry 89 and 0,896 entry 90. A negative z
// uses the symmetry 1 − Φ(|z|), so −4 gives 1 − 1 = 0. The comparisons allow a few units in the
// last place because that subtraction is done in float.
TEST(PhiTabelle, LookUpRoundsZToTheTableAndGoesToOneBeyondIt) {
    EXPECT_FLOAT_EQ(PhiLinks(0.894f), 0.8133f);
    EXPECT_FLOAT_EQ(PhiLinks(0.896f), 0.8159f); // i = 90, no interpolation
    EXPECT_FLOAT_EQ(PhiLinks(-1.0f), 1.0f - 0.8413f);
    EXPECT_FLOAT_EQ(PhiLinks(3.01f), 1.0f);
    EXPECT_FLOAT_EQ(PhiLinks(-4.0f), 0.0f);
    EXPECT_FLOAT_EQ(PhiRechts(1.0f), 1.0f - 0.8413f);
    // The right-hand area of a negative z is the left-hand area of its absolute value, hence entry
    // 89 again.
    EXPECT_FLOAT_EQ(PhiRechts(-0.894f), 0.8133f);
    EXPECT_FLOAT_EQ(PhiRechts(4.0f), 0.0f);
}

// Form and dialog outlive the single test, and so do their field contents and scroll positions.
// Whatever a test changes must therefore either be reset in SetUp or be harmless to the tests that
// follow.
class NormalTest : public ::testing::Test {
  protected:
    // The program's own window and dialog, created once for the test binary.
    static void SetUpTestSuite() {
        // Googletest runs this once per suite, and the two parameterised fixtures derived from
        // this class are suites of their own, so the call is repeated within one run and the
        // pointers are fetched again from the units' globals.
        Zinkel2::ErzeugeFormulare();
        dlg = NormalDlgU::frmNormalDlg;
        frm = NormalU::frmNormal;
    }
    // The form is shown and painted after n and p are set, so each test starts with a finished
    // picture without an event.
    void SetUp() override {
        ASSERT_TRUE(dlg && frm);
        frm->ScrN.SetPosition(500);
        frm->ScrP.SetPosition(50);
        dlg->EdtU.SetText(QString());
        dlg->EdtO.SetText(QString());
        dlg->R1.Click();
        frm->Show();
        frm->PntB.Repaint();
        // Done last, so that messages recorded later can only come from the test's own actions.
        ui::ClearMessages();
    }
    // Closing also releases the form's two pictures, so the next test's Show has to build them
    // anew.
    void TearDown() override { frm->Close(); }

    // The user chooses the kind, types the bounds (as text, pasted) and confirms with OK.
    static void Markiere(int art, const QString& links = {}, const QString& rechts = {},
                         std::function<void(TfrmNormalDlg&)> danach = {}) {
        // Must be queued before the click below, which opens the dialog. The lambda copies its
        // arguments, so it doesn't depend on the caller's temporaries.
        TestSupport::BeimNaechstenDialog([=](ui::Form&) {
            // The kind is chosen before the text is set because clicking R1 empties the bound
            // field; the other order would lose the input.
            dlg->R(art).Click();
            // Kinds 1 to 3 take typed bounds, kinds 4 to 8 derive theirs from μ and σ. The single
            // bound of kinds 1 and 2 goes into EdtU either way, even though for H <= k it is the
            // event's upper limit.
            if (art <= 3) dlg->EdtU.SetText(links);
            if (art == 3) dlg->EdtO.SetText(rechts);
            dlg->BitBtnOk.Click();
            // Runs after OK, when the dialog is closed if the input was accepted and still open if
            // it was rejected.
            if (danach) danach(*dlg);
        });
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // own checks.
        ASSERT_TRUE(frm->Wahrscheinlichkeiten.Click());
    }

    static ui::Surface& Bild() { return frm->PntB.Canvas(); }
    // Scans the whole picture, so 0 proves that no pixel anywhere is shaded, not just none under
    // the curve.
    static int Schattierte() {
        int n = 0;
        for (int y = 0; y < BildHoehe; ++y)
            for (int x = 0; x < BildBreite; ++x) n += Bild().Pixel(x, y) == kSchattiert;
        return n;
    }

    // The shading covers the event's columns under the curve and nothing else: checked in every
    // column halfway between axis and curve, above the curve, beyond the ends of the curve and on the
    // dotted grid line of 0,05, whose dots must still show inside the shading.
    static void PruefeSchattierung(int links, int rechts) {
        const ui::Surface& s = Bild();
        int gitterpunkte = 0;
        int gitterlucken = 0;
        for (int x = NullX + KurveVon + 2; x <= NullX + KurveBis - 2; ++x) {
            const int h = Kurvenhoehe(x - NullX);
            // Columns where the curve is under 6 pixels high have no clear point between axis and
            // curve, and next to a bound the boundary line itself is drawn. The 1LL widens the
            // subtraction to 64 bits: with links = INT_MIN and x = 400 the difference is
            // 2147484048, which overflows an int.
            if (h < 6 || std::llabs(1LL * x - links) <= 1 || std::llabs(1LL * x - rechts) <= 1) continue;
            const bool drin = x > links && x < rechts;
            int y = Grundlinie - h / 2;
            // The halfway point may fall on a horizontal grid line, as with h = 2 · GitterAbstand,
            // where a black dot would be mistaken for missing shading; one pixel higher avoids it.
            if ((Grundlinie - y) % GitterAbstand == 0) --y;
            EXPECT_EQ(s.Pixel(x, y), drin ? kSchattiert : ui::clWhite) << "x " << x << " y " << y;
            EXPECT_NE(s.Pixel(x, Grundlinie - h - 4), kSchattiert) << "above the curve at x " << x;
            // Counts dots and gaps on the lowest grid line only where the curve clears it by more
            // than 4 pixels, so the curve's own line cannot be counted as a dot.
            if (drin && h > GitterAbstand + 4) {
                const ui::TColor g = s.Pixel(x, Grundlinie - GitterAbstand);
                gitterpunkte += g == ui::clBlack;
                gitterlucken += g == kSchattiert;
            }
        }
        // Only an event reaching within 150 columns of the centre is sure to have columns tall
        // enough for the count. For bounds 758 and 847 the event lies in the flat tail and both
        // counters rightly stay 0.
        if (links < NullX + 150 && rechts > NullX - 150) {
            EXPECT_GT(gitterpunkte, 0) << "the grid line vanished in the shading";
            EXPECT_GT(gitterlucken, 0);
        }
        // Around the curve nothing is shaded.
        for (const QPoint p : {QPoint(45, SaatY), QPoint(760, SaatY), QPoint(10, 180), QPoint(775, 200),
                               QPoint(NullX, 30), QPoint(120, 100), QPoint(680, 100)})
            EXPECT_EQ(s.Pixel(p.x(), p.y()), ui::clWhite) << p.x() << "," << p.y();
    }

    static TfrmNormalDlg* dlg;
    static TfrmNormal* frm;
};

TfrmNormalDlg* NormalTest::dlg = nullptr;
TfrmNormal* NormalTest::frm = nullptr;

TEST_F(NormalTest, OpeningShowsMuSigmaAndTheScaleWithTheCurve) {
    EXPECT_EQ(frm->LblM.Caption(), QStringLiteral("250"));
    EXPECT_EQ(frm->LblS.Caption(), QStringLiteral("11,180"));
    EXPECT_EQ(frm->PnlErg.Caption(), QString());
    EXPECT_TRUE(
        frm->LblOben.Caption().startsWith(QStringLiteral("Ist H eine binomialverteilte Zufallsvariable")));
    // Fatal on failure, because the picture is dereferenced in the next statement.
    ASSERT_TRUE(frm->Grundbild && frm->Flaechenbild);
    const ui::Surface& g = *frm->Grundbild;
    struct T {
        const char16_t* text;
        int x, y;
        ui::TColor farbe;
    };
    // Each text is checked by the centre of its rectangle, so the font may change its size but not
    // its place. The z labels show the scale: "– 3" at 100 and "+ 2" at 600 put z = 0 at 400, with
    // 100 pixels per unit.
    for (const T& t : {T{u"0,40", 20, 40, ui::clBlack}, T{u"0,05", 20, 320, ui::clBlack},
                       T{u"\u2013 3", 100, 385, FarbeKurve}, T{u"+ 2", 600, 385, FarbeKurve},
                       T{u"z", 770, 385, FarbeKurve}, T{u"k", 770, 405, ui::clBlack}}) {
        const auto r = g.FindText(QString::fromUtf16(t.text));
        ASSERT_TRUE(r) << QString::fromUtf16(t.text).toStdString();
        EXPECT_EQ(r->X + r->Width / 2, t.x);
        EXPECT_EQ(r->Y + r->Height / 2, t.y);
        EXPECT_EQ(r->Color, t.farbe);
    }
    // The curve's peak φ(0) ≈ 0,3989 is 319 pixels high; its ends at z = ±3,5 lie on the axis.
    EXPECT_EQ(Bild().Pixel(NullX, 41), FarbeKurve);
    EXPECT_EQ(Bild().Pixel(NullX, 38), ui::clWhite);
    // The two points lie 349 columns either side of the centre, one column inside the ends at
    // ±350.
    EXPECT_EQ(Bild().Pixel(51, 358), FarbeKurve);
    EXPECT_EQ(Bild().Pixel(749, 358), FarbeKurve);
}

TEST_F(NormalTest, TypingTheBoundShowsZLiveAndOkShadesLeftOfIt) {
    TestSupport::BeimNaechstenDialog([](ui::Form&) {
        EXPECT_EQ(dlg->LblN.Caption(), QStringLiteral("500"));
        EXPECT_EQ(dlg->LblM.Caption(), QStringLiteral("250"));
        EXPECT_EQ(dlg->LblS.Caption(), QStringLiteral("11,1803"));
        // The field is still empty, so there is no z-value to show yet.
        EXPECT_FALSE(dlg->LblZ1.Visible());
        QStringList gesehen;
        for (const QChar c : QStringLiteral("260")) {
            dlg->EdtU.Type(QString(c));
            gesehen << dlg->LblZ1.Caption();
        }
        // One value per keystroke: (2 − 250)/11,1803 = −22,18, then (26 − 250)/11,1803 = −20,04,
        // then (260 − 250)/11,1803 = 0,89.
        EXPECT_EQ(gesehen, QStringList({"-22,18", "-20,04", "0,89"}));
        EXPECT_TRUE(dlg->LblZ1.Visible());
        dlg->BitBtnOk.Click();
    });
    ASSERT_TRUE(frm->Wahrscheinlichkeiten.Click());
    EXPECT_TRUE(NormalDlgU::Markierung);
    // The global keeps more digits than the label's 0,89, hence the tolerance instead of a text
    // comparison.
    EXPECT_NEAR(NormalDlgU::Z1, 0.894, 0.001);
    // The probability is read from entry 89 of the table; Φ at the unrounded 0,8944 would give
    // about 0,8145.
    EXPECT_EQ(frm->PnlErg.Caption(), QStringLiteral("P( H <= 260 ) = 0,8133"));
    // The boundary line stands at 400 + 89. INT_MIN in the next check means that the event has no
    // left limit.
    EXPECT_EQ(Bild().Pixel(489, 200), ui::clBlack);
    PruefeSchattierung(INT_MIN, 489);
}

// Kinds 2 … 8 and the bounds that lie beyond the table or beyond the ends of the curve.
struct TFall {
    const char* name;
    // The number of the radio button to click; kinds 4 to 8 leave both bound texts empty.
    int art;
    const char* links;
    const char* rechts;
    const char* text;
    int von, bis; // shaded columns: von < x < bis; von > bis: nothing shaded
};

// Googletest finds this overload through the type's namespace and prints the case name instead of
// the raw bytes.
void PrintTo(const TFall& f, std::ostream* os) { *os << f.name; }

class NormalFaelle : public NormalTest, public ::testing::WithParamInterface<TFall> {};

TEST_P(NormalFaelle, ShowsTheProbabilityAndShadesTheEventUnderTheCurve) {
    const TFall& f = GetParam();
    Markiere(f.art, QString::fromLatin1(f.links), QString::fromLatin1(f.rechts));
    // Checked first, so that a rejected input shows up as its message and not just as a wrong
    // caption.
    EXPECT_TRUE(ui::RecordedMessages().isEmpty()) << ui::RecordedMessages().join(' ').toStdString();
    EXPECT_EQ(frm->PnlErg.Caption(), QString::fromUtf8(f.text));
    if (f.von > f.bis) {
        EXPECT_EQ(Schattierte(), 0);
    } else {
        PruefeSchattierung(f.von, f.bis);
    }
}

// A bound's column is 400 + 100·z, rounded: 240 has z = −0,894 and gives 311, 200 has z = −4,472
// and gives −47, left of the picture. Probabilities are combined from four-digit table values, so
// R6 is 2 · 0,8413 − 1 = 0,6826 although the exact value rounds to 0,6827. For 200 … 240 the lower
// part is 0 and 1 − 0,8133 = 0,1867 remains. The first field becomes part of the test name and
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Arten, NormalFaelle,
    ::testing::Values(TFall{"R2_240", 2, "240", "", "P( H >= 240 ) = 0,8133", 311, INT_MAX},
                      TFall{"R3_240_260", 3, "240", "260", "P( 240 <= H <= 260 ) = 0,6266", 311, 489},
                      TFall{"R4", 4, "", "", "P( H <= 238,82 ) = 0,1587", INT_MIN, 300},
                      TFall{"R5", 5, "", "", "P( H <= 261,18 ) = 0,8413", INT_MIN, 500},
                      TFall{"R6", 6, "", "", "P( 238,82 <= H <= 261,18 ) = 0,6826", 300, 500},
                      TFall{"R7", 7, "", "", "P( 227,64 <= H <= 272,36 ) = 0,9544", 200, 600},
                      // Both limits clipped: 1 − 0, shaded from (400, 358) between the 3σ lines.
                      TFall{"R8", 8, "", "", "P( 216,46 <= H <= 283,54 ) = 1,0000", 100, 700},
                      // z ≈ −4 and +4: beyond the table, nothing to shade.
                      TFall{"R1_205", 1, "205", "", "P( H <= 205 ) = 0,0000", 1, 0},
                      TFall{"R2_295", 2, "295", "", "P( H >= 295 ) = 0,0000", 1, 0},
                      // z ≈ −3,22: the whole area right of the line.
                      TFall{"R2_214", 2, "214", "", "P( H >= 214 ) = 1,0000", 78, INT_MAX},
                      // The boundary lies beyond the end of the curve on the side away from the event.
                      TFall{"R1_290", 1, "290", "", "P( H <= 290 ) = 1,0000", INT_MIN, 758},
                      TFall{"R2_210", 2, "210", "", "P( H >= 210 ) = 1,0000", 42, INT_MAX},
                      // Just inside the end of the curve, where the seed beside the line meets the curve.
                      TFall{"R1_287", 1, "287", "", "P( H <= 287 ) = 1,0000", INT_MIN, 731},
                      // One bound clipped, both on one side of z = 0.
                      TFall{"R3_200_240", 3, "200", "240", "P( 200 <= H <= 240 ) = 0,1867", -47, 311},
                      TFall{"R3_260_300", 3, "260", "300", "P( 260 <= H <= 300 ) = 0,1867", 489, 847},
                      TFall{"R3_290_300", 3, "290", "300", "P( 290 <= H <= 300 ) = 0,0000", 758, 847}),
    [](const ::testing::TestParamInfo<TFall>& i) { return std::string(i.param.name); });

TEST_F(NormalTest, ScrollBarRemovesTheShadingAndKeepsTheCurve) {
    Markiere(1, QStringLiteral("260"));
    ASSERT_GT(Schattierte(), 0);
    // A new n changes μ and σ, so the marked event no longer fits and has to go, together with its
    // result.
    frm->ScrN.SetPosition(501);
    EXPECT_FALSE(NormalDlgU::Markierung);
    EXPECT_EQ(frm->PnlErg.Caption(), QString());
    EXPECT_EQ(frm->LblN.Caption(), QStringLiteral("501"));
    EXPECT_EQ(Schattierte(), 0);
    // Comparing whole pictures also proves that the black boundary line is gone, which counting
    // shaded pixels would miss.
    EXPECT_EQ(Bild().Image(), frm->Grundbild->Image());

    // Marks again so that the second scroll bar has something to remove; n is still 501, hence μ =
    // 185,37 and σ = √116,78 ≈ 10,807 below.
    Markiere(6);
    ASSERT_GT(Schattierte(), 0);
    frm->ScrP.SetPosition(37);
    EXPECT_EQ(frm->LblP.Caption(), QStringLiteral("0,37"));
    EXPECT_EQ(frm->LblM.Caption(), QStringLiteral("185"));
    EXPECT_EQ(frm->LblS.Caption(), QStringLiteral("10,807"));
    EXPECT_EQ(frm->PnlErg.Caption(), QString());
    EXPECT_EQ(Schattierte(), 0);
    // A repaint shows the picture without the event too.
    frm->PntB.Repaint();
    EXPECT_EQ(Schattierte(), 0);
}

TEST_F(NormalTest, ReopeningKeepsNAndPStartsUnshadedAndFreesThePicturesOnClosing) {
    frm->ScrN.SetPosition(800);
    frm->ScrP.SetPosition(20);
    Markiere(5);
    ASSERT_TRUE(NormalDlgU::Markierung);
    frm->Close();
    // The pictures exist only while the form is open, so code that uses them after Close must
    // expect null.
    EXPECT_FALSE(frm->Grundbild);
    EXPECT_FALSE(frm->Flaechenbild);
    frm->Show();
    frm->PntB.Repaint();
    EXPECT_EQ(frm->LblN.Caption(), QStringLiteral("800"));
    EXPECT_EQ(frm->LblP.Caption(), QStringLiteral("0,20"));
    // The dialog unit's copy of n has to follow the window too, or the dialog would work with an
    // old value. With n = 800 and p = 0,20, μ is 160 and σ = √128 ≈ 11,314.
    EXPECT_EQ(NormalDlgU::AnzahlN, 800);
    EXPECT_EQ(frm->LblM.Caption(), QStringLiteral("160"));
    EXPECT_EQ(frm->LblS.Caption(), QStringLiteral("11,314"));
    EXPECT_FALSE(NormalDlgU::Markierung);
    EXPECT_EQ(frm->PnlErg.Caption(), QString());
    EXPECT_EQ(Schattierte(), 0);
}

// Wrong input keeps the dialog open with its message and marks nothing.
struct TFehler {
    const char* name;
    int art;
    const char* links;
    const char* rechts;
    // Points to the expected text, which is read only when the test compares it.
    const QString* meldung;
    // True if the lower field must have the focus after the rejection; false means that it must
    // not.
    bool untenFokus;
};

void PrintTo(const TFehler& f, std::ostream* os) { *os << f.name; }

class NormalDlgFehler : public NormalTest, public ::testing::WithParamInterface<TFehler> {};

TEST_P(NormalDlgFehler, RejectsWithTheMessageAndKeepsTheDialogOpen) {
    const TFehler& f = GetParam();
    bool offen = false;
    bool fokusUnten = false;
    // The lambda may capture locals by reference because it runs before Markiere returns.
    Markiere(f.art, QString::fromUtf8(f.links), QString::fromUtf8(f.rechts), [&](TfrmNormalDlg& d) {
        offen = d.Showing();
        fokusUnten = d.EdtU.Focused();
    });
    // Compares the complete list, so a second message for the same input fails as well.
    EXPECT_EQ(ui::RecordedMessages(), QStringList{*f.meldung});
    EXPECT_TRUE(offen);
    EXPECT_EQ(fokusUnten, f.untenFokus);
    EXPECT_FALSE(NormalDlgU::Markierung);
    EXPECT_EQ(Schattierte(), 0);
}

// Both ends are held to 0 … n with n = 500, and the upper bound must be strictly greater than the
// lower, so 250 … 250 is refused. 4294967556 is 2^32 + 260: cut to 32 bits it would pass as the
// valid bound 260. An overlong lower bound made of digits gets the range message, whereas 26a gets
// the one for text that is no number.
INSTANTIATE_TEST_SUITE_P(Eingaben, NormalDlgFehler,
                         ::testing::Values(TFehler{"Leer", 1, "", "", &kLeer, true},
                                           TFehler{"UeberN", 2, "501", "", &kUntere, true},
                                           TFehler{"Negativ", 1, "-1", "", &kUntere, true},
                                           TFehler{"KeineZahl", 1, "26a", "",
                                                   &WahrscheinlichkeitDlgU::MeldungUntereKeineZahl, true},
                                           TFehler{"Zu_lang", 1, "99999999999", "", &kUntere, true},
                                           TFehler{"ObenLeer", 3, "240", "", &kLeer, false},
                                           TFehler{"Gleich", 3, "250", "250", &kObere, false},
                                           TFehler{"Kleiner", 3, "250", "249", &kObere, false},
                                           TFehler{"ObenUeberN", 3, "250", "501", &kObere, false},
                                           TFehler{"ObenKeineZahl", 3, "250", "4294967556", &kObere, false}),
                         [](const ::testing::TestParamInfo<TFehler>& i) {
                             return std::string(i.param.name);
                         });

// A bound the field cannot hold has no z-value: "–" from the keystroke that takes it beyond 32 bits
// until the text is a number again; pasted text that is no number likewise. Both fields alike.
TEST_F(NormalTest, LiveZShowsNoValueForABoundTheFieldCannotHold) {
    TestSupport::BeimNaechstenDialog([](ui::Form&) {
        // Kind 3 is the one that uses both fields.
        dlg->R3.Click();
        struct Feld {
            ui::Edit& Edit;
            ui::Label& Z;
        };
        for (const Feld& f : {Feld{dlg->EdtU, dlg->LblZ1}, Feld{dlg->EdtO, dlg->LblZ2}}) {
            SCOPED_TRACE(f.Edit.Widget()->accessibleName().toStdString());
            f.Edit.SetFocus();
            QStringList gesehen;
            for (const QChar c : QStringLiteral("99999999999")) {
                f.Edit.Type(QString(c));
                gesehen << f.Z.Caption();
            }
            // Skips the first eight keystrokes. Nine nines still fit: (999999999 − 250)/11,1803 ≈
            // 89442697, shown rounded to 89443000. The tenth and eleventh digits exceed 2147483647
            // and give no value.
            EXPECT_EQ(gesehen.mid(8), QStringList({"89443000,00", NormalDlgU::KeinZ, NormalDlgU::KeinZ}));
            EXPECT_TRUE(f.Z.Visible());
            // Two backspaces return to nine digits, and the value must come back without the field
            // being emptied first.
            f.Edit.Type(QStringLiteral("\b\b"));
            EXPECT_EQ(f.Z.Caption(), "89443000,00");
            f.Edit.SetText(QStringLiteral("26x"));
            EXPECT_EQ(f.Z.Caption(), NormalDlgU::KeinZ);
            f.Edit.SetText(QStringLiteral("26"));
            EXPECT_EQ(f.Z.Caption(), "-20,04");
        }
        // The counter runs on across tests, so only the increase is compared. Letter and blank are
        // each refused with a beep when typed, although blanks in pasted text are accepted.
        const int piep = ui::Application::BeepCount();
        dlg->EdtO.Type(QStringLiteral("a "));
        EXPECT_EQ(dlg->EdtO.Text(), QStringLiteral("26"));
        EXPECT_EQ(ui::Application::BeepCount(), piep + 2);
        dlg->BitBtnAbbrechen.Click();
    });
    ASSERT_TRUE(frm->Wahrscheinlichkeiten.Click());
    EXPECT_FALSE(NormalDlgU::Markierung);
}

// Blanks around a pasted bound do not count, as in the binomial dialog; blanks alone are an empty field.
TEST_F(NormalTest, BlanksAroundAPastedBoundAreIgnored) {
    Markiere(3, QStringLiteral(" 240"), QStringLiteral("260\t"), [](TfrmNormalDlg& d) {
        EXPECT_FALSE(d.Showing());
        EXPECT_EQ(d.LblZ1.Caption(), "-0,89");
        EXPECT_EQ(d.LblZ2.Caption(), "0,89");
    });
    EXPECT_TRUE(ui::RecordedMessages().isEmpty());
    EXPECT_TRUE(NormalDlgU::Markierung);
    EXPECT_EQ(frm->PnlErg.Caption(), QStringLiteral("P( 240 <= H <= 260 ) = 0,6266"));

    // Lets the list below hold only the message of the second attempt.
    ui::ClearMessages();
    Markiere(1, QStringLiteral("  "), {}, [](TfrmNormalDlg& d) { EXPECT_TRUE(d.Showing()); });
    EXPECT_EQ(ui::RecordedMessages(), QStringList{kLeer});
}

TEST_F(NormalTest, SigmaKindsShowTheirBoundsAndZValues) {
    TestSupport::BeimNaechstenDialog([](ui::Form&) {
        dlg->R6.Click();
        EXPECT_TRUE(dlg->PnlP.Visible());
        EXPECT_FALSE(dlg->PnlGrenzen.Visible());
        // 250 ∓ 11,18 for the bounds; the z-values are ±1 by definition of the kind.
        EXPECT_EQ(dlg->PnlP.Caption(), QStringLiteral("P( 238,82 <= H <= 261,18 )"));
        EXPECT_EQ(dlg->LblZ1.Caption(), QStringLiteral("-1,00"));
        EXPECT_EQ(dlg->LblZ2.Caption(), QStringLiteral("1,00"));
        EXPECT_TRUE(dlg->LblZ1.Visible() && dlg->LblZ2.Visible());
        dlg->I4.OnClick(); // the formula picture acts as its radio button
        EXPECT_TRUE(dlg->R4.Checked());
        // The kind is stored as soon as it is selected, before OK, so cancelling cannot rely on it
        // being unchanged.
        EXPECT_EQ(NormalDlgU::Ereignisart, WahrscheinlichkeitDlgU::TEreignisart::BisMyMinusSigma);
        EXPECT_EQ(dlg->PnlP.Caption(), QStringLiteral("P( H <= 238,82 )"));
        EXPECT_FALSE(dlg->LblZ2.Visible());
        dlg->R3.Click();
        EXPECT_TRUE(dlg->PnlGrenzen.Visible() && dlg->EdtO.Visible() && dlg->LblO.Visible());
        EXPECT_FALSE(dlg->PnlP.Visible());
        dlg->R2.Click();
        EXPECT_FALSE(dlg->EdtO.Visible());
        dlg->BitBtnAbbrechen.Click();
    });
    ASSERT_TRUE(frm->Wahrscheinlichkeiten.Click());
}

TEST_F(NormalTest, ASigmaKindKeptFromTheLastOpeningFitsTheNewN) {
    Markiere(6);
    EXPECT_EQ(frm->PnlErg.Caption(), QStringLiteral("P( 238,82 <= H <= 261,18 ) = 0,6826"));
    frm->ScrN.SetPosition(1000);
    TestSupport::BeimNaechstenDialog([](ui::Form&) {
        // Moving the scroll bar removed the shading but not the choice of kind.
        EXPECT_TRUE(dlg->R6.Checked());
        // The bounds must be worked out afresh on opening: for n = 1000, μ = 500 and σ = √250 ≈
        // 15,81.
        EXPECT_EQ(dlg->PnlP.Caption(), QStringLiteral("P( 484,19 <= H <= 515,81 )"));
        dlg->BitBtnOk.Click();
    });
    ASSERT_TRUE(frm->Wahrscheinlichkeiten.Click());
    EXPECT_EQ(frm->PnlErg.Caption(), QStringLiteral("P( 484,19 <= H <= 515,81 ) = 0,6826"));
    // The picture's axis is in units of z, so μ ± σ keeps columns 300 and 500 for whatever n.
    PruefeSchattierung(300, 500);
}

TEST_F(NormalTest, ClickingR1EmptiesTheBoundReopeningKeepsIt) {
    Markiere(1, QStringLiteral("260"));
    TestSupport::BeimNaechstenDialog([](ui::Form&) {
        EXPECT_EQ(dlg->EdtU.Text(), QStringLiteral("260"));
        EXPECT_TRUE(dlg->EdtU.Focused());
        // R1 is already selected, yet the click still empties the field; merely reopening does
        // not.
        dlg->R1.Click();
        EXPECT_EQ(dlg->EdtU.Text(), QString());
        dlg->BitBtnAbbrechen.Click();
    });
    ASSERT_TRUE(frm->Wahrscheinlichkeiten.Click());
}

TEST_F(NormalTest, CloseBoxLeavesLikeCancel) {
    Markiere(1, QStringLiteral("260"));
    ASSERT_TRUE(NormalDlgU::Markierung);
    // Typing and a click change kind and z-values; the close box then must not let them be shaded.
    TestSupport::BeimNaechstenDialog([](ui::Form&) {
        // The handler ends without pressing a button, so the dialog is closed from outside rather
        // than by OK.
        dlg->R2.Click();
        dlg->EdtU.Type(QStringLiteral("230"));
    });
    ASSERT_TRUE(frm->Wahrscheinlichkeiten.Click());
    EXPECT_FALSE(NormalDlgU::Markierung);
    EXPECT_EQ(Schattierte(), 0);
}

} // namespace

namespace {

// The normal window the other way round: its own approximation first, then the binomial value.
TEST_F(NormalTest, ComparisonGivesTheBinomialValueOfTheShadedEvent) {
    // Without a marked event there is nothing to compare, so the command is disabled.
    EXPECT_FALSE(frm->NaeherungVergleichen->Enabled());
    Markiere(6);
    // A deep copy, so that painting the table over the picture cannot change the reference image.
    const QImage schattiert = Bild().Image().copy();
    ASSERT_TRUE(frm->NaeherungVergleichen->Click());
    EXPECT_EQ(Bild().Pixel(NormalU::VergleichLinks + 100, NormalU::VergleichOben), ui::clBlack);
    const QList<QStringList> t = frm->TabelleAlsText();
    ASSERT_GE(t.size(), 5);
    // Rows are counted from the end because others may precede the comparison. Hits are whole
    // numbers, so 238,82 … 261,18 becomes 239 … 261.
    EXPECT_EQ(t.at(t.size() - 5), (QStringList{"P( 239 <= H <= 261 )", "Wert", "Differenz"}));
    // This uses the exact z = ±1 and not the four-digit table, hence 0,6827 here and 0,6826 in the
    // result panel. The difference is 0,6827 − 0,6963 = −0,0136.
    EXPECT_EQ(t.at(t.size() - 4), (QStringList{"Normal, ohne Korrektur", "0,6827", "\u22120,0136"}));
    EXPECT_EQ(t.at(t.size() - 2), (QStringList{"Binomial, exakt", "0,6963", ""}));
    // The same command switches the table off again and must restore the shaded picture pixel for
    // pixel.
    ASSERT_TRUE(frm->NaeherungVergleichen->Click());
    EXPECT_EQ(Bild().Image(), schattiert);
    frm->ScrN.SetPosition(400);
    EXPECT_FALSE(frm->NaeherungVergleichen->Enabled());
}

// ESC cancels the probability dialog wherever the focus is, as its cancel button does: the result
// of before stays and nothing new is marked.
TEST_F(NormalTest, EscCancelsTheDialogFromTheBoundFieldAndFromARadioButton) {
    Markiere(1, QStringLiteral("260"));
    ASSERT_TRUE(NormalDlgU::Markierung);
    const QString vorher = frm->PnlErg.Caption();
    // An edit field and a radio button handle keys differently, so ESC is tried from both.
    for (int fall = 0; fall < 2; ++fall) {
        bool offen = false;
        TestSupport::BeimNaechstenDialog([&](ui::Form&) {
            if (fall == 0) {
                dlg->EdtU.SetFocus();
                dlg->EdtU.Type(QStringLiteral("3"));
            } else {
                dlg->R4.SetFocus();
            }
            TestSupport::DrueckeEsc();
            // Read inside the handler, directly after the key, so that it is ESC that closed the
            // dialog and not something after the handler's return.
            offen = dlg->Showing();
        });
        ASSERT_TRUE(frm->Wahrscheinlichkeiten.Click());
        EXPECT_FALSE(offen) << fall;
        EXPECT_FALSE(dlg->Showing()) << fall;
        // Cancelling clears the flag but leaves the earlier result in the panel, so the flag alone
        // doesn't tell whether a result is displayed.
        EXPECT_FALSE(NormalDlgU::Markierung) << fall;
        EXPECT_EQ(dlg->ModalResult(), ui::mrCancel) << fall;
        EXPECT_EQ(frm->PnlErg.Caption(), vorher) << fall;
    }
}

} // namespace
