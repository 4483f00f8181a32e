#include "common/FormelText.h"

#include <cstdint>

#include "common/GlobalU.h"

namespace GlobalU {

namespace {
const QString kSymbol = QStringLiteral("Symbol");

enum class TModus { Normal, Hoch, Tief, Zeichen };

void Schrift(ui::Surface& canvas, const QString& name, int groesse) {
    canvas.Font.Name = name;
    canvas.Font.Size = groesse;
    canvas.Font.PixelHeight = 0;
}
} // namespace

void FormelText(ui::Surface& canvas, int X, int Y, ui::TColor Farbe, const QString& Text, int Groesse) {
    canvas.SetFont(Schriftart, Groesse, true, Farbe);
    // The pen offset is a 16-bit word, as the formulas are never wider than a window.
    std::uint16_t d = 0;
    TModus modus = TModus::Normal;
    bool gruppe = false;
    for (const QChar c : Text) {
        if (c == u'!') {
            modus = TModus::Tief;
            continue;
        }
        if (c == u'#') {
            modus = TModus::Zeichen;
            continue;
        }
        if (c == u'^') {
            modus = TModus::Hoch;
            continue;
        }
        const QString s(c);
        const int x = X + d;
        switch (modus) {
        case TModus::Normal:
            // A plain "-" is the minus sign of the symbol face, wider than the hyphen.
            Schrift(canvas, c == u'-' ? kSymbol : Schriftart, Groesse);
            canvas.TextOut(x, Y, s);
            break;
        case TModus::Hoch:
            canvas.Font.Name = Schriftart;
            if (c == u'(') {
                gruppe = true;
                continue;
            }
            if (c == u')') {
                // The group ends here; what follows stands on the line again.
                gruppe = false;
                modus = TModus::Normal;
                continue;
            }
            Schrift(canvas, Schriftart, Groesse - 2);
            canvas.TextOut(x, Y - 3, s);
            if (!gruppe) modus = TModus::Normal;
            break;
        case TModus::Tief:
            // The face stays that of the character before.
            canvas.Font.Size = Groesse - 2;
            canvas.Font.PixelHeight = 0;
            canvas.TextOut(x, Y + 8, s);
            modus = TModus::Normal;
            break;
        case TModus::Zeichen:
            if (c == u'm' || c == u's' || c == u'a' || c == u'p') {
                Schrift(canvas, kSymbol, Groesse);
                canvas.TextOut(x, Y - 1, s);
            } else if (c == u'-') {
                Schrift(canvas, Schriftart, Groesse);
                canvas.TextOut(x, Y, QStringLiteral("\u2013"));
            }
            // Any other escaped character only takes its room.
            modus = TModus::Normal;
            break;
        }
        d = static_cast<std::uint16_t>(d + canvas.TextWidth(s) + 2);
    }
}

} // namespace GlobalU
