#include <QAccessible>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/KennzahlenDlgU.h"
#include "common/StartzahlU.h"
#include "gluecksspiele/GaltonbrettDlgU.h"
#include "gluecksspiele/GrenzwertDlgU.h"
#include "gluecksspiele/MuenzenDlgU.h"
#include "gluecksspiele/RouletteDlgU.h"
#include "gluecksspiele/UrneDlgU.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "support/Formulare.h"

using namespace Zinkel1;

using Z = TestSupport::TZugang;
using namespace TestSupport::Rollen;

// Every control of every dialog of the program (the wheel's start values stand with the dice window's
// names), with the name and role a screen reader finds: the start-values dialogs' own controls after
// the rows they share, the key figures (their dotted leaders left out) and the Startzahl dialog.
TEST(Zinkel1Zugang, NamesAndRolesOfEveryDialog) {
    TfrmWuerfelDlg wuerfel;
    TfrmMuenzenDlg muenzen;
    TfrmUrneDlg urne;
    TfrmRouletteDlg roulette;
    TfrmGaltonbrettDlg galton;
    TfrmGrenzwertDlg grenzwert;
    TfrmKennzahlenDlg kennzahlen;
    TfrmStartzahlDlg startzahl;
    const std::vector<std::pair<ui::Form*, std::vector<Z>>> tabelle = {
        {&wuerfel,
         TestSupport::StartwerteZeilen(wuerfel,
                                       {
                                           Z{&wuerfel.GrpWuerfel, "Simulationsauswahl", G},
                                           Z{&wuerfel.W1, "Augenanzahl beim Werfen eines Würfels", Bi},
                                           Z{&wuerfel.W2, "Augensumme beim Werfen von zwei Würfeln", Bi},
                                           Z{&wuerfel.W3, "Augensumme beim Werfen von drei Würfeln", Bi},
                                           Z{&wuerfel.W4, "Anzahl der Würfe bis der 1.Sechser kommt", Bi},
                                       })},
        {&muenzen,
         TestSupport::StartwerteZeilen(muenzen,
                                       {
                                           Z{&muenzen.GrpMuenzen, "Simulationsauswahl", G},
                                           Z{&muenzen.imgMuenzen, "Wappen und Zahl einer Münze", Bi},
                                       })},
        {&urne, TestSupport::StartwerteZeilen(urne,
                                              {
                                                  Z{&urne.GrpZiehungen, "Anzahl der Ziehungen", G},
                                                  Z{&urne.GrpFarben, "Anzahl der Farben", G},
                                                  Z{&urne.GrpZuruecklegen, "Zurücklegen", G},
                                                  Z{&urne.GrpKugeln, "Anzahl der Kugeln", G},
                                                  Z{&urne.LblR, "Rot [1 - 50]", S},
                                                  Z{&urne.LblS, "Schwarz [1 - 50]", S},
                                                  Z{&urne.LblB, "Blau [1 - 50]", S},
                                                  Z{&urne.LblRAnz, "10", S},
                                                  Z{&urne.LblSAnz, "10", S},
                                                  Z{&urne.LblBAnz, "10", S},
                                                  Z{&urne.ScrRot, "Rot", Sb},
                                                  Z{&urne.ScrSchwarz, "Schwarz", Sb},
                                                  Z{&urne.ScrBlau, "Blau", Sb},
                                                  Z{&urne.K1, "Urne, eine Ziehung", Bi},
                                                  Z{&urne.K2, "Urne, zwei Ziehungen", Bi},
                                                  Z{&urne.K3, "Urne mit drei Farben, drei Ziehungen", Bi},
                                                  Z{&urne.K4, "Urne mit zwei Farben, drei Ziehungen", Bi},
                                              })},
        {&roulette, TestSupport::StartwerteZeilen(roulette,
                                                  {
                                                      Z{&roulette.imgRoulette, "Roulettezylinder", Bi},
                                                  })},
        {&galton, TestSupport::StartwerteZeilen(galton,
                                                {
                                                    Z{&galton.grpEbenen, "Simulationsauswahl", G},
                                                    Z{&galton.bevNagel, "Rahmen", Ra},
                                                    Z{&galton.imgNagel, "Galtonbrett", Bi},
                                                })},
        {&grenzwert,
         TestSupport::StartwerteZeilen(grenzwert,
                                       {
                                           Z{&grenzwert.lblAnzahl, "Anzahl der Versuchswiederholungen", S},
                                           Z{&grenzwert.grpAuswahl, "Simulationsauswahl", G},
                                           Z{&grenzwert.imgBild1, "Werfen einer Münze", Bi},
                                           Z{&grenzwert.imgBild2, "Werfen eines Würfels", Bi},
                                           Z{&grenzwert.imgBild3, "Drehen eines Glücksrades", Bi},
                                           Z{&grenzwert.bevVersuche, "Rahmen", Ra},
                                           Z{&grenzwert.scrAnzahl, "Anzahl der Versuchswiederholungen", Sb},
                                           Z{&grenzwert.lblWH, "500", S},
                                           Z{&grenzwert.bevZeit, "Rahmen", Ra},
                                       })},
        {&kennzahlen, std::vector<Z>({
                          Z{&kennzahlen.btnOk, "OK", Kn},
                          Z{&kennzahlen.btnErklaerung, "Erklärung (F1)", Kn},
                          Z{&kennzahlen.GrpHaufigkeit, "Häufigkeitsverteilung", G},
                          Z{&kennzahlen.Grpwahrscheinlichkeit, "Wahrscheinlichkeitsverteilung", G},
                          Z{&kennzahlen.imgMittelwert, "Mittelwert ( x̄ )", S},
                          Z{&kennzahlen.imgEmpVarianz, "Empirische Varianz ( s² )", S},
                          Z{&kennzahlen.imgEmpstandard, "Empirische Standardabweichung ( s )", S},
                          Z{&kennzahlen.imgErwartung, "Erwartungswert ( μ )", S},
                          Z{&kennzahlen.imgVarianz, "Varianz ( σ² )", S},
                          Z{&kennzahlen.imgStandard, "Standardabweichung ( σ )", S},
                          Z{&kennzahlen.lblLin1, "", QAccessible::NoRole},
                          Z{&kennzahlen.lblLin2, "", QAccessible::NoRole},
                          Z{&kennzahlen.lblLin3, "", QAccessible::NoRole},
                          Z{&kennzahlen.lblLin4, "", QAccessible::NoRole},
                          Z{&kennzahlen.lblLin5, "", QAccessible::NoRole},
                          Z{&kennzahlen.lblLin6, "", QAccessible::NoRole},
                          Z{&kennzahlen.LblH1Erg, "Mittelwert ( x̄ )", S},
                          Z{&kennzahlen.LblH2Erg, "Empirische Varianz ( s² )", S},
                          Z{&kennzahlen.LblH3Erg, "Empirische Standardabweichung ( s )", S},
                          Z{&kennzahlen.LblW1Erg, "Erwartungswert ( μ )", S},
                          Z{&kennzahlen.LblW2Erg, "Varianz ( σ² )", S},
                          Z{&kennzahlen.LblW3Erg, "Standardabweichung ( σ )", S},
                      })},
        {&startzahl,
         std::vector<Z>({
             Z{&startzahl.LblErklaerung,
               "Mit derselben Startzahl und denselben Startwerten bringt jede Simulation dieselben Versuche, "
               "auf jedem Rechner. Mit „Zufall“ verläuft jede Simulation anders.",
               S},
             Z{&startzahl.LblStartzahl, "Startzahl (0 bis 999999999):", S},
             Z{&startzahl.EdtStartzahl, "Startzahl", E},
             Z{&startzahl.LblJetzt, "", S},
             Z{&startzahl.btnOk, "OK", Kn},
             Z{&startzahl.btnZufall, "Zufall", Kn},
             Z{&startzahl.btnAbbrechen, "Abbrechen", Kn},
         })},
    };
    for (const auto& [form, zeilen] : tabelle)
        EXPECT_EQ(TestSupport::ZugangAbweichungen(*form, zeilen), QStringList{});
}
