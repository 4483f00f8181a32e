// The bare window the start-up and memory figures are held against: a main window with a menu bar
// (the start window's items), of the start window's client size and title, centred, nothing else.
//   leerfenster [zinkel1|zinkel2]
// The zoom comes from QT_SCALE_FACTOR, as the programs set it for themselves.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool zwei = argc > 1 && std::strcmp(argv[1], "zinkel2") == 0;
    const QStringList punkte =
        zwei ? QStringList{QStringLiteral("&Beenden"),       QStringLiteral("&Glücksrad"),
                           QStringLiteral("&Nagelbrett"),    QStringLiteral("B&inomialverteilung"),
                           QStringLiteral("&Übergang"),      QStringLiteral("N&ormalverteilung"),
                           QStringLiteral("&Erklärung (F1)")}
             : QStringList{QStringLiteral("&Beenden"),       QStringLiteral("&Würfel"),
                           QStringLiteral("&Münzen"),        QStringLiteral("&Glücksrad"),
                           QStringLiteral("&Urne"),          QStringLiteral("&Roulette"),
                           QStringLiteral("Galton&brett"),   QStringLiteral("Großen &Zahlen"),
                           QStringLiteral("&Erklärung (F1)")};
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Zinkel"));
    w.menuBar()->setNativeMenuBar(false);
    for (const QString& p : punkte) w.menuBar()->addAction(p);
    w.setCentralWidget(new QWidget);
    w.setFixedSize(792, 554 + w.menuBar()->sizeHint().height());
    if (QScreen* s = QGuiApplication::primaryScreen())
        w.move((s->size().width() - w.width()) / 2, (s->size().height() - w.height()) / 2);
    w.show();
    return app.exec();
}
