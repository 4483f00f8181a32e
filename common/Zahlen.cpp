#include "common/Zahlen.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>

namespace Zahlen {

QString FloatToText(long double value, int decimals, int precision) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    if (decimals < 0) decimals = 0;
    const bool negative = value < 0;
    const long double a = std::fabs(value);

    // 18 significant digits of the value, from which the rounding is done on the decimal digits.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", a);
    std::string digits;
    int exponent = 0;
    {
        const std::string s(buf);
        const auto e = s.find('e');
        for (std::size_t i = 0; i < e; ++i)
            if (s[i] != '.') digits += s[i];
        exponent = std::stoi(s.substr(e + 1));
    }
    if (a == 0) exponent = 0;

    // Keep as many digits as the precision and the decimals allow, rounding half away from zero.
    int keep = std::min(precision, exponent + 1 + decimals);
    if (keep < 0) {
        digits.clear();
    } else {
        const bool roundUp =
            keep < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<std::size_t>(i)] == '9') {
                    digits[static_cast<std::size_t>(i)] = '0';
                } else {
                    ++digits[static_cast<std::size_t>(i)];
                    break;
                }
            }
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
    }
    // digits now stands for 0.d1d2d3... × 10^(exponent + 1).
    std::string intPart;
    std::string fracPart;
    const int intDigits = exponent + 1;
    for (int i = 0; i < intDigits; ++i)
        intPart += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    if (intPart.empty()) intPart.push_back('0');
    for (int i = 0; i < decimals; ++i) {
        const int idx = intDigits + i;
        fracPart +=
            (idx >= 0 && idx < static_cast<int>(digits.size())) ? digits[static_cast<std::size_t>(idx)] : '0';
    }
    bool allZero = true;
    for (char c : intPart + fracPart)
        if (c != '0') allZero = false;
    std::string out;
    if (negative && !allZero) out += '-';
    out += intPart;
    if (decimals > 0) {
        out += ',';
        out += fracPart;
    }
    return QString::fromStdString(out);
}

int Rnd(long double x) { return static_cast<int>(std::nearbyint(x)); }

QString Prozent(std::int32_t anzahl, std::int32_t von, int stellen) {
    return ProzentText(von > 0 ? static_cast<long double>(anzahl) / von * 100 : 0.0L, stellen);
}

QString ProzentText(long double prozent, int stellen) {
    return FloatToText(prozent, stellen) + QLatin1Char('%');
}

std::optional<std::int32_t> Ganzzahl(const QString& text) {
    // Anchored at the true end: "$" would let a line break after the digits through.
    static const QRegularExpression dezimal(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!dezimal.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong wert = text.toLongLong(&ok, 10);
    if (!ok || wert < std::numeric_limits<std::int32_t>::min() ||
        wert > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

TFeldinhalt Feldinhalt(const QString& text) {
    // Only blanks and tabs are trimmed: a line break or a no-break space is no blank a user typed.
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype anfang = 0, ende = text.size();
    while (anfang < ende && blank(text[anfang])) ++anfang;
    while (ende > anfang && blank(text[ende - 1])) --ende;
    const QString kern = text.mid(anfang, ende - anfang);
    if (kern.isEmpty()) return {};
    static const QRegularExpression zahl(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!zahl.match(kern).hasMatch()) return {TFeldinhalt::TArt::KeineZahl, std::nullopt};
    return {TFeldinhalt::TArt::Zahl, Ganzzahl(kern)};
}

long double Bogenmass(long double grad) { return grad * std::numbers::pi_v<long double> / 180; }

} // namespace Zahlen
