#pragma once

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <vector>

#include "platform/forms/Controls.h"

// The one rule of every count and bound field, as a table both programs' tests run over their fields:
// what a pasted text gives when the dialog is confirmed, and which characters the typing filter keeps
// out of a field.
namespace TestSupport {

enum class TEingabe {
    Zwanzig,   // accepted as 20
    Leer,      // "Das Eingabefeld darf nicht leer sein."
    KeineZahl, // the field's "… ist keine ganze Zahl."
    Bereich,   // the field's "… nicht im erlaubten Bereich."
};

struct TEingabeFall {
    QString Text;
    TEingabe Ergebnis;
};

// 20 is valid in every field (counts 10 … 10000, bounds 0 … n with n ≥ 40 in the tests); 99999 and -5
// are out of every field's range.
inline const std::vector<TEingabeFall>& Eingabefaelle() {
    static const std::vector<TEingabeFall> faelle = {
        {"20", TEingabe::Zwanzig},
        {" 20", TEingabe::Zwanzig},
        {"20 ", TEingabe::Zwanzig},
        {"\t20  ", TEingabe::Zwanzig},
        {"+20", TEingabe::Zwanzig},
        {"020", TEingabe::Zwanzig},
        {"20\n", TEingabe::KeineZahl},
        {"20\r\n", TEingabe::KeineZahl},
        {"\n20", TEingabe::KeineZahl},
        {QString::fromUtf16(u"20\u00a0"), TEingabe::KeineZahl},
        {QString::fromUtf16(u"\u00a020"), TEingabe::KeineZahl},
        {QString::fromUtf16(u"\u200f20"), TEingabe::KeineZahl},
        {QString::fromUtf16(u"2\u200b0"), TEingabe::KeineZahl},
        {QString::fromUtf16(u"20\ufeff"), TEingabe::KeineZahl},
        {QString::fromUtf16(u"\u0662\u0660"), TEingabe::KeineZahl}, // Arabic-Indic digits
        {"abc", TEingabe::KeineZahl},
        {"12a", TEingabe::KeineZahl},
        {"2 0", TEingabe::KeineZahl},
        {"0x14", TEingabe::KeineZahl},
        {"", TEingabe::Leer},
        {"   ", TEingabe::Leer},
        {"-5", TEingabe::Bereich},
        {"99999", TEingabe::Bereich},
        {"2147483648", TEingabe::Bereich},
        {"99999999999999999999", TEingabe::Bereich},
    };
    return faelle;
}

// Characters the typing filter must keep out: a letter, a blank and the invisible ones.
inline const std::vector<QString>& Fremdzeichen() {
    static const std::vector<QString> zeichen = {
        "a",
        " ",
        QString::fromUtf16(u"\u00a0"), // no-break space
        QString::fromUtf16(u"\u200e"), // left-to-right mark
        QString::fromUtf16(u"\u200f"), // right-to-left mark
        QString::fromUtf16(u"\u200b"), // zero-width space
        QString::fromUtf16(u"\u200c"), // zero-width non-joiner
        QString::fromUtf16(u"\u200d"), // zero-width joiner
        QString::fromUtf16(u"\u2060"), // word joiner
        QString(QChar(0xFEFF)), // zero-width no-break space (fromUtf16 would take it for a byte-order mark)
        QString::fromUtf16(u"\U0001F600"),
    };
    return zeichen;
}

// Pastes the text into the field as the user does: the clipboard, the field focused, Ctrl+A, Ctrl+V.
inline void Einfuegen(ui::Edit& feld, const QString& text) {
    QApplication::clipboard()->setText(text);
    feld.SetFocus();
    QWidget* w = feld.Widget();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(w, Qt::Key_Delete);
    else
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

// Types one character as a key whose text it is, and then as what an input method commits.
inline void AlsTasteUndEingabemethode(ui::Edit& feld, const QString& zeichen) {
    QWidget* w = feld.Widget();
    QKeyEvent drueck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &drueck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &los);
    QInputMethodEvent methode;
    methode.setCommitString(zeichen);
    QApplication::sendEvent(w, &methode);
}

} // namespace TestSupport
