#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "common/GaltonbrettBasisU.h"
#include "common/PfadeU.h"

namespace {

using namespace GaltonbrettBasisU;

// Pascal's triangle by additions, the count the ways must have.
std::vector<std::vector<std::int64_t>> Pascal() {
    std::vector<std::vector<std::int64_t>> c(MaxEbenen + 1);
    for (int n = 0; n <= MaxEbenen; ++n) {
        c[n].assign(n + 1, 1);
        for (int k = 1; k < n; ++k) c[n][k] = c[n - 1][k - 1] + c[n - 1][k];
    }
    return c;
}

// Every bin of 1 to 10 rows: C(n, k) different ways, each from the top pin pin by pin (one row down,
// one spacing to the side) to the top of the table above bin k, the ways turning left first coming
// first; and the ways along each stretch, summed over a row, are all of them.
TEST(Pfade, EveryWayOfEveryBinEndsInItsBin) {
    const auto c = Pascal();
    const int d = Abstand();
    for (int n = 1; n <= MaxEbenen; ++n)
        for (int k = 0; k <= n; ++k) {
            SCOPED_TRACE(testing::Message() << n << " rows, bin " << k);
            const std::vector<PfadeU::TPfad> wege = PfadeU::Pfade(n, k);
            ASSERT_EQ(static_cast<std::int64_t>(wege.size()), c[n][k]);
            EXPECT_EQ(PfadeU::Anzahl(n, k), c[n][k]);
            EXPECT_EQ(std::set<PfadeU::TPfad>(wege.begin(), wege.end()).size(), wege.size());
            std::vector<QPoint> vorige;
            for (const PfadeU::TPfad w : wege) {
                EXPECT_EQ(PfadeU::Fach(w, n), k);
                const std::vector<QPoint> p = PfadeU::Punkte(w, n);
                ASSERT_EQ(static_cast<int>(p.size()), n + 1);
                EXPECT_EQ(p.front(), QPoint(BrettX, BrettY));
                EXPECT_EQ(p.back(), QPoint(FachMitte(n, k), TabelleOben(n)));
                for (std::size_t m = 1; m < p.size(); ++m) {
                    EXPECT_EQ(p[m].y() - p[m - 1].y(), d);
                    EXPECT_EQ(std::abs(p[m].x() - p[m - 1].x()), d);
                }
                // Left before right: at the first row where two ways part, the earlier goes left.
                if (!vorige.empty()) {
                    std::size_t m = 1;
                    while (m < p.size() && p[m] == vorige[m]) ++m;
                    ASSERT_LT(m, p.size());
                    EXPECT_LT(vorige[m].x(), p[m].x());
                }
                vorige = p;
            }
            for (int l = 0; l < n; ++l) {
                std::int64_t summe = 0;
                for (int j = 0; j <= l; ++j)
                    for (const bool rechts : {false, true}) {
                        // The ways that really run along this stretch.
                        std::int64_t gezaehlt = 0;
                        for (const PfadeU::TPfad w : wege) {
                            const std::vector<QPoint> p = PfadeU::Punkte(w, n);
                            const QPoint von(BrettX + d * (2 * j - l), BrettY + d * l);
                            if (p[l] == von && (p[l + 1].x() > von.x()) == rechts) ++gezaehlt;
                        }
                        EXPECT_EQ(PfadeU::Strecke(n, k, l, j, rechts), gezaehlt) << l << " " << j;
                        summe += gezaehlt;
                    }
                EXPECT_EQ(summe, c[n][k]);
            }
        }
    EXPECT_TRUE(PfadeU::Pfade(3, 4).empty());
    EXPECT_EQ(PfadeU::Anzahl(3, -1), 0);
}

TEST(Pfade, TextsAndProbability) {
    EXPECT_EQ(PfadeU::AnzahlText(9, 4), QStringLiteral("126 Wege führen in Fach 4"));
    EXPECT_EQ(PfadeU::AnzahlText(10, 0), QStringLiteral("1 Weg führt in Fach 0"));
    // 210 · 0,3^4 · 0,7^6 = 0,200120949
    EXPECT_NEAR(static_cast<double>(PfadeU::Wahrscheinlichkeit(10, 4, 30)), 0.200120949, 1e-12);
    EXPECT_EQ(PfadeU::WktText(10, 4, 30),
              QStringLiteral("P(X = 4) = 210 \u00b7 0,30 hoch 4 \u00b7 0,70 hoch 6 = 0,2001"));
    EXPECT_EQ(PfadeU::WktFormel(10, 4, 30), QStringLiteral("P(X=4)=210\u00b70,30^4\u00b70,70^6=0,2001"));
    EXPECT_EQ(PfadeU::WktFormel(10, 10, 99), QStringLiteral("P(X=10)=1\u00b70,99^(10)\u00b70,01^0=0,9044"));
}

// A click chooses the bin whose column it hits, in the table or the gap above it.
TEST(Pfade, BinUnderAClick) {
    const int T = TabelleOben(10);
    EXPECT_EQ(PfadeU::FachBei(10, FachMitte(10, 0), T + 10), 0);
    EXPECT_EQ(PfadeU::FachBei(10, FachMitte(10, 4) + 31, T - 20), 4);
    EXPECT_EQ(PfadeU::FachBei(10, FachMitte(10, 4) + 32, T + 80), 5);
    EXPECT_EQ(PfadeU::FachBei(10, FachMitte(10, 10), T + 84), -1) << "below the table";
    EXPECT_EQ(PfadeU::FachBei(10, FachMitte(10, 5), T - 40), -1) << "among the pins";
    EXPECT_EQ(PfadeU::FachBei(10, TabelleLinks(10) + 10, T + 10), -1) << "the title column";
}

} // namespace
