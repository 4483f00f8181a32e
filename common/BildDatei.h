#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace ui {
class Form;
class SavePictureDialog;
} // namespace ui

// The file types a window's picture can be saved as, in the order the save dialog offers them.
enum class BildTyp { Jpeg = 1, Png = 2 };

// What of the window the picture shows: the whole window as the user sees it, or only its content (the
// client area, without the window manager's caption bar and frame and without the menu).
enum class BildAusschnitt { Fenster = 0, Inhalt = 1 };

// "Druckqualität": the window drawn anew at this many times the pixels each way.
inline constexpr int Druckfaktor = 4;

namespace BildDatei {
// The type chosen last in this program run; the next save dialog, of any window, opens with it.
inline BildTyp LetzterTyp = BildTyp::Jpeg;
// Likewise the part of the window and the size chosen last.
inline BildAusschnitt LetzterAusschnitt = BildAusschnitt::Fenster;
inline bool LetzteDruckqualitaet = false;
} // namespace BildDatei

// The pictures a window offers in its save dialog.
struct TBildQuelle {
    // The whole window as captured before the dialog opened, at its logical size: the default.
    QImage Fenster;
    // The client area at its logical size; none: the dialog offers no choice of part.
    QImage Inhalt;
    // The part drawn anew at `faktor` times the pixels; none: the dialog offers no print quality. A null
    // picture when the memory does not suffice.
    std::function<QImage(BildAusschnitt, int faktor)> Druckqualitaet;
};

// The name a window's picture is saved under: the file-name part of the path chosen in the save
// dialog, cut before its first ".", with the type's ending (".jpg" or ".png") appended, in the chosen
// folder. With JPEG "bild.png" gives "bild.jpg", "/tmp/a.b.c" gives "/tmp/a.jpg", "bild" gives
// "bild.jpg"; with PNG "bild" and "bild.jpg" give "bild.png". A name that starts with a dot
// (".hidden") gives ".jpg" or ".png".
QString BildDateiname(const QString& gewaehlterPfad, BildTyp typ);
QString JpegDateiname(const QString& gewaehlterPfad);

// Why the chosen path gives no name at all ("", ".versteckt": nothing before the first dot), as the
// sentence the save dialog shows; empty when it gives one.
QString BildDateinameProblem(const QString& gewaehlterPfad);

// The save dialog's file types: "JPEG-Grafikdatei (*.jpg)" first, then "PNG-Grafikdatei (*.png)", in the
// dialog's "description|pattern|…" form.
QString BildFilter();

// Saves a window's picture the way the user chooses it: shows the dialog with the picture as its
// preview, opening with the type chosen last, and writes the file in the chosen type under the name
// BildDateiname gives, with the hourglass cursor. The dialog checks that name before it closes (it asks
// before it replaces a file of that name). A file that cannot be written is reported in the error box
// and an existing file of that name stays as it was. Returns whether a file was written
// (false also when the dialog was cancelled).
bool BildSpeichern(const QImage& bild, ui::SavePictureDialog& dialog, ui::Form* besitzer);
// The same with the choices under the preview: "ganzes Fenster" or only the content, at the screen's
// size or in print quality (Druckfaktor times the pixels each way); the dialog opens with the choices
// made last and shows the picture and its size for each. The default is the whole window as captured.
bool BildSpeichern(const TBildQuelle& quelle, ui::SavePictureDialog& dialog, ui::Form* besitzer);
