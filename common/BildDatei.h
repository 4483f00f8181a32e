#pragma once

#include <QString>

// The name a window's picture is saved under: the file-name part of the path chosen in the save
// dialog, cut before its first ".", with ".jpg" appended, in the chosen folder. "bild.png" gives
// "bild.jpg", "/tmp/a.b.c" gives "/tmp/a.jpg", "bild" gives "bild.jpg"; a name that starts with a
// dot (".hidden") gives ".jpg".
QString JpegDateiname(const QString& gewaehlterPfad);

// The save dialog's filter for JPEG pictures, in Qt's form.
QString JpegFilter();
