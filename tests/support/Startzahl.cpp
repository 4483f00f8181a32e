/*
 * Drives an experiment window through its menu with a given Startzahl and compares what several
 * such runs leave. MitStartzahl brings back the clipboard table and the saved trial list as lines.
 * StartzahlPruefen calls it three times in the window that the case opens, then checks the results
 * against one another and against the texts stored in the case. Between them, Haeufigkeiten, Brett
 * and Gezaehlt reduce lines to counts per outcome, and Text makes one comparable string of such a
 * map.
 */
#include "support/Startzahl.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/StartzahlU.h"
#include "common/Versuchsliste.h"
#include "platform/Testing.h"
#include "platform/forms/Dialogs.h"
#include "support/Fenster.h"

namespace TestSupport {

TStartzahlLauf MitStartzahl(RahmenU::TExperimentFenster& frm, const QString& startzahl,
                            const QString& datei) {
    TStartzahlLauf l;
    // The answer has to be registered before the menu click below, because that click opens the
    // dialog.
    BeimNaechstenDialog([startzahl](ui::Form& f) {
        auto& d = dynamic_cast<TfrmStartzahlDlg&>(f);
        d.EdtStartzahl.SetText(QString());
        d.EdtStartzahl.Type(startzahl);
        d.btnOk.Click();
    });
    EXPECT_TRUE(frm.Startzahl->Click());
    EXPECT_TRUE(frm.Simulation->Click());
    // Without this a table left by the previous run could pass for this run's.
    QApplication::clipboard()->clear();
    EXPECT_TRUE(frm.TabelleText.Click());
    l.Tabelle = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ui::SetSavePictureHook([datei](ui::SavePictureDialog&) -> std::optional<QString> { return datei; });
    EXPECT_TRUE(frm.VersuchslisteSpeichern->Click());
    ui::SetSavePictureHook(nullptr);
    // The list may lie under another name than the one asked for: `b` becomes `b.csv`.
    QFile f(Versuchsliste::Dateiname(datei));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
    l.Versuchsliste = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return l;
}

std::map<QString, int> Haeufigkeiten(const QStringList& tabelle) {
    std::map<QString, int> m;
    for (qsizetype i = 1; i < tabelle.size(); ++i) {
        const QStringList z = tabelle.at(i).split(QLatin1Char('\t'));
        // Stops before the closing rows, so the Startzahl line is not counted as an outcome.
        if (z.at(0) == QStringLiteral("Summe")) break;
        // Outcomes that did not come up are left out, since Gezaehlt only knows outcomes that
        // occur and the two maps are compared.
        if (z.size() > 1 && z.at(1).toInt() > 0) m[z.at(0)] = z.at(1).toInt();
    }
    return m;
}

std::map<QString, int> Brett(const QStringList& tabelle) {
    std::map<QString, int> m;
    QStringList rechts, anzahl;
    for (const QString& zeile : tabelle) {
        const QStringList z = zeile.split(QLatin1Char('\t'));
        if (z.at(0) == QStringLiteral("Rechts")) rechts = z;
        if (z.at(0) == QStringLiteral("Anzahl")) anzahl = z;
    }
    EXPECT_EQ(rechts.size(), anzahl.size());
    // The size check above does not stop the function, so the loop stays inside both rows; cell 0
    // is the row's name.
    for (qsizetype i = 1; i < rechts.size() && i < anzahl.size(); ++i)
        if (anzahl.at(i).toInt() > 0) m[rechts.at(i)] = anzahl.at(i).toInt();
    return m;
}

std::map<QString, int> Gezaehlt(const QStringList& liste,
                                const std::function<QString(const QStringList&)>& ausgang) {
    std::map<QString, int> m;
    for (qsizetype i = 1; i < liste.size(); ++i) ++m[ausgang(liste.at(i).split(QLatin1Char(';')))];
    return m;
}

QString Text(const std::map<QString, int>& m) {
    QStringList t;
    // The map runs in key order, so equal counts give equal strings; keys sort as text, `10`
    // before `2`.
    for (const auto& [k, v] : m) t << k + QLatin1Char('=') + QString::number(v);
    return t.join(QLatin1Char(' '));
}

std::function<QString(const QStringList&)> Zelle(int n) {
    return [n](const QStringList& z) { return z.value(n); };
}

void StartzahlPruefen(const TStartzahlFall& f) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    f.Oeffnen([&](RahmenU::TExperimentFenster& frm) {
        const TStartzahlLauf a = MitStartzahl(frm, "42", ordner.filePath("a.csv"));
        const TStartzahlLauf b = MitStartzahl(frm, "7", ordner.filePath("b"));
        const TStartzahlLauf c = MitStartzahl(frm, "42", ordner.filePath("c.csv"));
        // The checks in MitStartzahl only record a failure; stopping here keeps back() below from
        // reading an empty table.
        ASSERT_FALSE(::testing::Test::HasFailure());
        EXPECT_TRUE(ui::RecordedMessages().isEmpty()) << ui::RecordedMessages().join('\n').toStdString();
        EXPECT_EQ(frm.Caption(), frm.P.Fenstertitel + QStringLiteral(" – Startzahl 42"));

        // One Startzahl, one run, whatever ran before; another Startzahl, another run.
        EXPECT_EQ(a.Tabelle, c.Tabelle);
        EXPECT_EQ(a.Versuchsliste, c.Versuchsliste);
        EXPECT_NE(a.Tabelle, b.Tabelle);
        EXPECT_EQ(a.Tabelle.back(), QStringLiteral("Startzahl\t42"));
        EXPECT_EQ(b.Tabelle.back(), QStringLiteral("Startzahl\t7"));
        EXPECT_TRUE(QFile::exists(ordner.filePath("b.csv"))) << "the name gets its .csv";

        // One row per trial, numbered, with the run's Startzahl; they add up to the table's counts.
        ASSERT_EQ(a.Versuchsliste.size(), GlobalU::AktVersuch + 1);
        EXPECT_EQ(a.Versuchsliste.front(), f.Kopf);
        for (qsizetype i = 1; i < a.Versuchsliste.size(); ++i) {
            const QStringList z = a.Versuchsliste.at(i).split(';');
            // n separators part n + 1 cells.
            ASSERT_EQ(z.size(), f.Kopf.count(';') + 1) << a.Versuchsliste.at(i).toStdString();
            EXPECT_EQ(z.front(), QString::number(i));
            EXPECT_EQ(z.back(), QStringLiteral("42"));
        }
        const std::map<QString, int> gezaehlt = Gezaehlt(a.Versuchsliste, f.Ausgang);
        EXPECT_EQ(Text(gezaehlt), Text(f.Zaehlung(a.Tabelle)));

        QStringList erste;
        for (qsizetype i = 1; i <= 5 && i < a.Versuchsliste.size(); ++i)
            erste << f.Ausgang(a.Versuchsliste.at(i).split(';'));
        EXPECT_EQ(erste.join(' '), f.Erste);
        EXPECT_EQ(Text(gezaehlt), f.Ende);
    });
}

} // namespace TestSupport
