/*
 * Constructs both dialogs as local objects, without showing them, and compares the accessible name
 * and role of their controls with tables written out by hand. Each row ties the address of a
 * control to its expected texts, and StartwerteZeilen turns the dialog's own rows into the list
 * that is checked. ZugangAbweichungen then returns the deviations as strings, so an empty list is
 * a pass.
 */
#include <QAccessible>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/Formulare.h"
#include "verteilungen/GaltonbrettDlgU.h"
#include "verteilungen/GluecksradDlgU.h"

using namespace Zinkel2;

using Z = TestSupport::TZugang;
using namespace TestSupport::Rollen;

// Every control of the two start-values dialogs (the probability dialogs have tables of their own),
// with the name and role a screen reader finds: the wheel's angles and hit probability, the Galton
// board's rows, deflection and coefficients.
TEST(Zinkel2Zugang, NamesAndRolesOfTheStartValuesDialogs) {
    // Both dialogs must be declared before the table and outlive it, because the rows hold
    // addresses of their members. They are freshly built, so texts such as "20" and "0,50" are
    // those of the initial state; a different start value needs a different row here.
    TfrmGluecksradDlg rad;
    TfrmGaltonbrettDlg galton;
    // Pointers to the common base let two dialog types share one list.
    const std::vector<std::pair<ui::Form*, std::vector<Z>>> tabelle = {
        {&rad,
         TestSupport::StartwerteZeilen(rad,
                                       {
                                           Z{&rad.PnlA, "Winkel für den Sektor 1", S},
                                           Z{&rad.ScrA, "Winkel für den Sektor 1", Sb},
                                           Z{&rad.PnlB, "Winkel für den Sektor 2", S},
                                           Z{&rad.GrpDrehung, "Anzahl der Drehungen", G},
                                           Z{&rad.ScrDrehung, "Anzahl der Drehungen", Sb},
                                           Z{&rad.LblDrehung, "20", S},
                                           Z{&rad.lblUeberschr, "Wahrscheinlichkeit für einen Treffer", S},
                                           Z{&rad.PnlP, "Wahrscheinlichkeit für einen Treffer", S},
                                           Z{&rad.bevGrafik, "Rahmen", Ra},
                                           Z{&rad.GrpVerteilung, "Verteilung", G},
                                           Z{&rad.ChkVerteilung, "ein/aus", Kk},
                                           Z{&rad.GrpTxt, "Keine Verteilung", G},
                                           Z{&rad.LbLTxt, "n·p bzw. n·( 1 - p ) ist nicht größer als 5", S},
                                       })},
        {&galton, TestSupport::StartwerteZeilen(galton,
                                                {
                                                    Z{&galton.GrpEbenen, "Simulationsauswahl", G},
                                                    Z{&galton.Bevel1, "Rahmen", Ra},
                                                    Z{&galton.Image1, "Nagelbrett", Bi},
                                                    Z{&galton.grpWahr, "Wahrscheinlichkeit", G},
                                                    Z{&galton.LblP, "Ablenkung nach rechts: 0,50", S},
                                                    Z{&galton.ScrP, "Ablenkung nach rechts 0,50", Sb},
                                                    Z{&galton.ChkPascal, "Binomialkoeffizienten", Kk},
                                                })},
    };
    // Comparing with an empty list, rather than asking whether it is empty, puts the deviations
    // into the failure output. EXPECT lets the second dialog be checked even if the first one
    // fails.
    for (const auto& [form, zeilen] : tabelle)
        EXPECT_EQ(TestSupport::ZugangAbweichungen(*form, zeilen), QStringList{});
}
