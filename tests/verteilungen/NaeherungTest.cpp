#include <cmath>
#include <gtest/gtest.h>

#include "verteilungen/NaeherungU.h"

using namespace Zinkel2;

namespace {

using namespace NaeherungU;
using Art = WahrscheinlichkeitDlgU::TEreignisart;

TEST(Naeherung, PhiAgainstKnownValues) {
    EXPECT_NEAR(static_cast<double>(Phi(0)), 0.5, 1e-18);
    EXPECT_NEAR(static_cast<double>(Phi(1)), 0.8413447460685429, 1e-15);
    EXPECT_NEAR(static_cast<double>(Phi(1.96L)), 0.9750021048517795, 1e-15);
    EXPECT_NEAR(static_cast<double>(Phi(-3)), 0.0013498980316301, 1e-16);
    EXPECT_NEAR(static_cast<double>(Phi(-8)), 6.22096057427178e-16, 1e-28);
}

// The three values against an exact computation in fractions (the binomial sums) and Φ (the
// approximations), for events of every shape at the limits of n and p of both windows: n = 20 … 100,
// p = 0,20 … 0,90 (binomial) and n = 10 … 1000, p = 0,10 … 0,90 (normal), bounds beyond 0 and n among them.
TEST(Naeherung, ExactAndApproximateAgainstExactArithmetic) {
    struct Fall {
        int n, hundertstel;
        bool mitUnten;
        int unten;
        bool mitOben;
        int oben;
        double exakt, ohne, mit;
    };
    const Fall faelle[] = {
        {40, 50, false, 0, true, 20, 0.5626853438097896, 0.5, 0.5628164694185541},
        {20, 90, true, 15, false, 0, 0.988746865835491, 0.9873263406612659, 0.9954562662737804},
        {20, 90, true, 17, true, 22, 0.8670466765656649, 0.7705371734788338, 0.8678256462797183},
        {20, 20, true, -1, true, 9, 0.9974051725993259, 0.9948113924476845, 0.9978921034033614},
        {100, 90, true, 85, true, 95, 0.9363983902254399, 0.9044192954543706, 0.9332469848303655},
        {100, 20, false, 0, true, 10, 0.005696380955793505, 0.006209665325776139, 0.008774475095738369},
        {30, 20, true, 0, true, 12, 0.9968889513680166, 0.9938301006794559, 0.9969911323436509},
        {1000, 10, false, 0, true, 90, 0.15823814139344067, 0.14592027257189427, 0.15831964959801542},
        {10, 90, true, 8, false, 0, 0.9298091736, 0.8540797274281058, 0.9430768509966709},
        {500, 50, true, 239, true, 261, 0.6963326870059225, 0.6748205199016719, 0.6963282178362982},
        {1000, 90, true, 880, true, 920, 0.9694775397416128, 0.9649850189803375, 0.96929614192662},
        {36, 50, false, 0, true, 18, 0.5660302997857798, 0.5, 0.5661838326109037},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "n " << f.n << ", p " << f.hundertstel << ", " << f.unten << " … " << f.oben);
        const TEreignis e{f.mitUnten, f.unten, f.mitOben, f.oben};
        const TVergleich v = Vergleiche(f.n, f.hundertstel, e);
        EXPECT_NEAR(static_cast<double>(v.Exakt), f.exakt, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.Ohne), f.ohne, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.Mit), f.mit, 1e-12);
    }
}

// The events of the two dialogs' kinds, the texts and the rule of thumb: σ = 3 exactly (n = 36,
// p = 0,5) does not fulfil σ > 3.
TEST(Naeherung, EventsTextsAndRuleOfThumb) {
    EXPECT_EQ(EreignisText(*BinomialEreignis(Art::Hoechstens, 20, 0)), QStringLiteral("P( H <= 20 )"));
    EXPECT_EQ(EreignisText(*BinomialEreignis(Art::Mindestens, 15, 0)), QStringLiteral("P( H >= 15 )"));
    EXPECT_EQ(EreignisText(*BinomialEreignis(Art::ZweiSigma, 14, 26)), QStringLiteral("P( 14 <= H <= 26 )"));
    EXPECT_FALSE(BinomialEreignis(static_cast<Art>(9), 1, 2));
    // μ = 250, σ = 11,1803: z = ±1 holds the hits 239 … 261, z = −1 those up to 238.
    EXPECT_EQ(EreignisText(*NormalEreignis(Art::EinSigma, 0, 0, 250, 11.1803L)),
              QStringLiteral("P( 239 <= H <= 261 )"));
    EXPECT_EQ(EreignisText(*NormalEreignis(Art::BisMyMinusSigma, 0, 0, 250, 11.1803L)),
              QStringLiteral("P( H <= 238 )"));
    EXPECT_EQ(EreignisText(*NormalEreignis(Art::Zwischen, 240, 260, 250, 11.1803L)),
              QStringLiteral("P( 240 <= H <= 260 )"));

    const TVergleich drei = Vergleiche(36, 50, *BinomialEreignis(Art::Hoechstens, 18, 0));
    EXPECT_EQ(drei.Sigma, 3.0L);
    EXPECT_FALSE(FaustregelErfuellt(drei.Sigma));
    const QList<QStringList> t = Tabelle(drei, false);
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t.at(0), (QStringList{"P( H <= 18 )", "Wert", "Differenz"}));
    EXPECT_EQ(t.at(1), (QStringList{"Binomial, exakt", "0,5660", ""}));
    EXPECT_EQ(t.at(2), (QStringList{"Normal, ohne Korrektur", "0,5000", "\u22120,0660"}));
    EXPECT_EQ(t.at(3), (QStringList{"Normal, mit Korrektur", "0,5662", "+0,0002"}));
    EXPECT_EQ(t.at(4).at(0), QStringLiteral("\u03c3 = 3,000 \u2264 3: Die Faustregel \u03c3 > 3 ist nicht "
                                            "erfüllt, die Näherung kann deutlich abweichen."));
    // The normal window puts its own kind of value first; σ = 3,162 fulfils the rule.
    const QList<QStringList> n = Tabelle(Vergleiche(40, 50, *BinomialEreignis(Art::Hoechstens, 20, 0)), true);
    EXPECT_EQ(n.at(1).at(0), QStringLiteral("Normal, ohne Korrektur"));
    EXPECT_EQ(n.at(3).at(0), QStringLiteral("Binomial, exakt"));
    EXPECT_TRUE(n.at(4).at(0).startsWith(
        QStringLiteral("\u03c3 = 3,162 > 3: Die Faustregel \u03c3 > 3 ist erfüllt")));
}

// The normal window's z-values (here ±1 for μ ± σ) give its approximation without correction.
TEST(Naeherung, NormalWindowUsesItsOwnZValues) {
    const TEreignis e = *NormalEreignis(Art::EinSigma, 0, 0, 250, 11.1803L);
    const TVergleich v = Vergleiche(500, 50, e, std::pair<long double, long double>{-1, 1});
    EXPECT_NEAR(static_cast<double>(v.Ohne), 0.6826894921370859, 1e-14);
    EXPECT_NEAR(static_cast<double>(v.Mit), 0.6963282178362982, 1e-12);
    EXPECT_NEAR(static_cast<double>(v.Exakt), 0.6963326870059225, 1e-12);
}

} // namespace
