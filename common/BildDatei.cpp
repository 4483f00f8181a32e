/*
 * Derives a file name from the path picked in the save dialog and runs the whole save: offer the
 * choices, show a preview, then write the selected picture as JPEG or PNG. The dialog holds the
 * user's choices as a list read by position, so the helpers that read it depend on the order in
 * which BildSpeichern appends them. The last choices live in the BildDatei variables, which set up
 * the dialog beforehand and are updated only after it was accepted.
 */
#include "common/BildDatei.h"

#include "platform/forms/Dialogs.h"
#include "platform/output/ImageWriter.h"
#include "platform/output/JpegWriter.h"
#include "platform/system/Application.h"

QString BildDateiname(const QString& gewaehlterPfad, BildTyp typ) {
    // Split by hand rather than with QFileInfo: a path without a folder stays without one, and a
    // dot in a folder name must not count as the name's first dot.
    const qsizetype trenner = gewaehlterPfad.lastIndexOf(QLatin1Char('/'));
    // Without a slash trenner is -1, so the folder is empty and the name is the whole path. For
    // "/tmp/a.b" it is 4, giving "/tmp/" and "a.b".
    const QString ordner = gewaehlterPfad.left(trenner + 1);
    QString name = gewaehlterPfad.mid(trenner + 1);
    const qsizetype punkt = name.indexOf(QLatin1Char('.'));
    if (punkt >= 0) name.truncate(punkt);
    return ordner + name + (typ == BildTyp::Png ? QStringLiteral(".png") : QStringLiteral(".jpg"));
}

QString JpegDateiname(const QString& gewaehlterPfad) { return BildDateiname(gewaehlterPfad, BildTyp::Jpeg); }

QString BildDateinameProblem(const QString& gewaehlterPfad) {
    const QString name = gewaehlterPfad.mid(gewaehlterPfad.lastIndexOf(QLatin1Char('/')) + 1);
    // An empty result means the name is usable. The split must match the one in BildDateiname, or
    // the two would disagree about the same path.
    if (!name.section(QLatin1Char('.'), 0, 0).isEmpty()) return QString();
    return QStringLiteral("Vor dem ersten Punkt des Namens steht nichts, aus dem sich ein Dateiname machen "
                          "ließe. Bitte geben Sie einen Namen ein, der nicht mit einem Punkt beginnt.");
}

namespace {
BildTyp TypNr(int filterIndex) {
    // Any index other than 2 counts as JPEG, so the cast never yields a value outside the enum.
    return filterIndex == static_cast<int>(BildTyp::Png) ? BildTyp::Png : BildTyp::Jpeg;
}
} // namespace

QString BildFilter() {
    // The order must follow the values of BildTyp, since the filter index is converted to and from
    // it, counting from 1.
    return QStringLiteral("JPEG-Grafikdatei (*.jpg)|*.jpg|PNG-Grafikdatei (*.png)|*.png");
}

namespace {

const QString kAusschnitt = QStringLiteral("Bild");
const QString kGroesse = QStringLiteral("Größe");

bool MitAusschnitt(const TBildQuelle& q) { return !q.Inhalt.isNull(); }
bool MitDruckqualitaet(const TBildQuelle& q) { return static_cast<bool>(q.Druckqualitaet); }

// The choices as the dialog holds them: the part first (if offered), then the size (if offered).
BildAusschnitt Ausschnitt(const TBildQuelle& q, const ui::SavePictureDialog& d) {
    // The test for an offered part comes first: without it, entry 0 could be the size choice, and
    // print quality would be read as "only the content".
    return MitAusschnitt(q) && d.Choices.value(0).Index == 1 ? BildAusschnitt::Inhalt
                                                             : BildAusschnitt::Fenster;
}
bool Druckqualitaet(const TBildQuelle& q, const ui::SavePictureDialog& d) {
    // The size is entry 1 behind the part, or entry 0 when no part is offered.
    return MitDruckqualitaet(q) && d.Choices.value(MitAusschnitt(q) ? 1 : 0).Index == 1;
}

void VorschauSetzen(const TBildQuelle& q, ui::SavePictureDialog& d) {
    d.Preview = Ausschnitt(q, d) == BildAusschnitt::Inhalt ? q.Inhalt : q.Fenster;
    // Only the size is calculated here, 800 x 600 becoming 3200 x 2400; the enlarged picture is
    // not drawn until the dialog is accepted.
    d.PictureSize = Druckqualitaet(q, d) ? d.Preview.size() * Druckfaktor : QSize();
}

} // namespace

bool BildSpeichern(const QImage& bild, ui::SavePictureDialog& dialog, ui::Form* besitzer) {
    return BildSpeichern(TBildQuelle{bild, {}, {}}, dialog, besitzer);
}

bool BildSpeichern(const TBildQuelle& quelle, ui::SavePictureDialog& dialog, ui::Form* besitzer) {
    dialog.Filter = BildFilter();
    dialog.FilterIndex = static_cast<int>(BildDatei::LetzterTyp);
    // Entries left from an earlier call would shift the positions the helpers read.
    dialog.Choices.clear();
    if (MitAusschnitt(quelle))
        dialog.Choices << ui::SavePictureDialog::Choice{
            kAusschnitt,
            {QStringLiteral("&ganzes Fenster"), QStringLiteral("nur &Inhalt (ohne Titelleiste und Menü)")},
            BildDatei::LetzterAusschnitt == BildAusschnitt::Inhalt ? 1 : 0};
    if (MitDruckqualitaet(quelle))
        dialog.Choices << ui::SavePictureDialog::Choice{
            kGroesse,
            {QStringLiteral("wie auf dem &Bildschirm"),
             QStringLiteral("&Druckqualität (%1-fach, für Arbeitsblätter)").arg(Druckfaktor)},
            BildDatei::LetzteDruckqualitaet ? 1 : 0};
    dialog.ChoiceChanged = [&quelle](ui::SavePictureDialog& d) { VorschauSetzen(quelle, d); };
    // Must follow the appending of the choices, because it reads their preselected indexes.
    VorschauSetzen(quelle, dialog);
    dialog.FinalName = [](const QString& gewaehlt, int typ) {
        return ui::SavePictureDialog::Target{BildDateiname(gewaehlt, TypNr(typ)),
                                             BildDateinameProblem(gewaehlt)};
    };
    const bool gewaehlt = dialog.Execute(besitzer);
    // The dialog keeps its name for next time, not the pictures.
    dialog.Preview = QImage();
    // The callback refers to quelle, which may be a temporary of the other overload, so it must
    // not outlive this call.
    dialog.ChoiceChanged = nullptr;
    if (!gewaehlt) return false;

    const BildTyp typ = TypNr(dialog.FilterIndex);
    BildDatei::LetzterTyp = typ;
    // The dialog has said it already; a path that came past it writes no file called ".png" either.
    if (const QString problem = BildDateinameProblem(dialog.FileName); !problem.isEmpty()) {
        ui::ShowError(problem);
        return false;
    }
    const BildAusschnitt ausschnitt = Ausschnitt(quelle, dialog);
    const bool druck = Druckqualitaet(quelle, dialog);
    // Stored only if offered; otherwise a window without this choice would reset the remembered
    // one to the whole window.
    if (MitAusschnitt(quelle)) BildDatei::LetzterAusschnitt = ausschnitt;
    if (MitDruckqualitaet(quelle)) BildDatei::LetzteDruckqualitaet = druck;
    const QString ziel = BildDateiname(dialog.FileName, typ);
    QString fehler;
    bool ok = false;
    {
        // The inner block ends the cursor object's life before an error box can appear.
        ui::Application::WaitCursor sanduhr;
        // druck is true only when the function is set, so the call never meets an empty one.
        const QImage bild = druck ? quelle.Druckqualitaet(ausschnitt, Druckfaktor)
                            : ausschnitt == BildAusschnitt::Inhalt ? quelle.Inhalt
                                                                   : quelle.Fenster;
        if (bild.isNull())
            fehler = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Für das Bild reicht der "
                                    "Speicher nicht.")
                         .arg(ziel);
        else
            ok = typ == BildTyp::Png ? ui::WritePng(bild, ziel, &fehler) : ui::WriteJpeg(bild, ziel, &fehler);
    }
    if (!ok) ui::ShowError(fehler);
    return ok;
}
