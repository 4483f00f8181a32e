// Draws our SVG artwork into PNG pictures for the Windows version, which carries no SVG renderer:
// every picture at its own size times each pixel ratio the programs meet (name_100.png, name_125.png,
// ...), drawn by the same renderer and in the same way as the Linux programs draw them at run time.
// Each program's symbol also becomes an icon file for the executable and the Start menu.
//
//   zinkel-artrender OUTDIR file.svg...
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kRatios[] = {100, 125, 150, 175, 200, 250, 300}; // percent
constexpr int kIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};

QImage Draw(QSvgRenderer& r, int width, int height) {
    QImage img(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, QRectF(0, 0, width, height));
    return img;
}

QByteArray Png(const QImage& img) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "png");
    return bytes;
}

// An icon file of PNG pictures, which Windows reads from Vista on.
bool WriteIcon(QSvgRenderer& r, const QString& path) {
    QList<QByteArray> pictures;
    for (int s : kIconSizes) pictures.append(Png(Draw(r, s, s)));
    QByteArray out;
    auto put16 = [&](quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); };
    auto put32 = [&](quint32 v) { put16(quint16(v & 0xffff)), put16(quint16(v >> 16)); };
    put16(0), put16(1), put16(quint16(pictures.size()));
    quint32 offset = 6 + 16 * quint32(pictures.size());
    for (int i = 0; i < pictures.size(); ++i) {
        const int s = kIconSizes[i];
        out.append(char(s >= 256 ? 0 : s)).append(char(s >= 256 ? 0 : s)).append(char(0)).append(char(0));
        put16(1), put16(32), put32(quint32(pictures[i].size())), put32(offset);
        offset += quint32(pictures[i].size());
    }
    for (const QByteArray& p : pictures) out.append(p);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: zinkel-artrender OUTDIR file.svg...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    for (int i = 2; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer r(file);
        if (!r.isValid()) {
            std::fprintf(stderr, "zinkel-artrender: %s is no SVG picture\n", argv[i]);
            return 1;
        }
        const QString stem = QFileInfo(file).completeBaseName();
        const QSize natural = r.defaultSize();
        for (int ratio : kRatios) {
            const int w = int(std::lround(natural.width() * ratio / 100.0));
            const int h = int(std::lround(natural.height() * ratio / 100.0));
            const QString name = out.filePath(QStringLiteral("%1_%2.png").arg(stem).arg(ratio));
            if (!Draw(r, w, h).save(name, "png")) {
                std::fprintf(stderr, "zinkel-artrender: cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
        if (stem.endsWith(QLatin1String("_icon")) &&
            !WriteIcon(r, out.filePath(stem + QStringLiteral(".ico")))) {
            std::fprintf(stderr, "zinkel-artrender: cannot write the icon of %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
