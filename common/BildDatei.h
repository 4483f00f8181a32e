#pragma once

#include <QImage>
#include <QString>

namespace ui {
class Form;
class SavePictureDialog;
} // namespace ui

// The file types a window's picture can be saved as, in the order the save dialog offers them.
enum class BildTyp { Jpeg = 1, Png = 2 };

namespace BildDatei {
// The type chosen last in this program run; the next save dialog, of any window, opens with it.
inline BildTyp LetzterTyp = BildTyp::Jpeg;
} // namespace BildDatei

// The name a window's picture is saved under: the file-name part of the path chosen in the save
// dialog, cut before its first ".", with the type's ending (".jpg" or ".png") appended, in the chosen
// folder. With JPEG "bild.png" gives "bild.jpg", "/tmp/a.b.c" gives "/tmp/a.jpg", "bild" gives
// "bild.jpg"; with PNG "bild" and "bild.jpg" give "bild.png". A name that starts with a dot
// (".hidden") gives ".jpg" or ".png".
QString BildDateiname(const QString& gewaehlterPfad, BildTyp typ);
QString JpegDateiname(const QString& gewaehlterPfad);

// The save dialog's file types: "JPEG-Grafikdatei (*.jpg)" first, then "PNG-Grafikdatei (*.png)", in the
// dialog's "description|pattern|…" form.
QString BildFilter();

// Saves a window's picture the way the user chooses it: shows the dialog with the picture as its
// preview, opening with the type chosen last, and writes the file in the chosen type under the name
// BildDateiname gives, with the hourglass cursor. A file that cannot be written is reported in the
// error box and an existing file of that name stays as it was. Returns whether a file was written
// (false also when the dialog was cancelled).
bool BildSpeichern(const QImage& bild, ui::SavePictureDialog& dialog, ui::Form* besitzer);
