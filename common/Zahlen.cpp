#include "common/Zahlen.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

namespace Zahlen {

namespace {

// The decimal digits of a value that is not negative, 18 significant ones, and the power of ten of the
// first: value = d1.d2d3… × 10^exponent.
std::string SignificantDigits(long double value, int* exponent) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", value);
    const std::string_view s(buf);
    const std::size_t e = s.find('e');
    std::string digits;
    for (const char c : s.substr(0, e))
        if (c != '.') digits += c;
    *exponent = value == 0 ? 0 : std::stoi(std::string(s.substr(e + 1)));
    return digits;
}

// Keeps the first `keep` digits (none when it is below 0), rounding half away from zero; a carry out
// of the first digit puts a 1 before it and raises the exponent.
void KeepDigits(std::string& digits, int keep, int* exponent) {
    if (keep < 0) {
        digits.clear();
        return;
    }
    const auto kept = static_cast<std::size_t>(keep);
    const bool roundUp = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept);
    if (!roundUp) return;
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
        if (*d != '9') {
            ++*d;
            return;
        }
        *d = '0';
    }
    digits.insert(digits.begin(), '1');
    ++*exponent;
}

// The digit at place i, counted from the first; zeros beyond either end.
char DigitAt(const std::string& digits, int i) {
    return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
}

} // namespace

QString FloatToText(long double value, int decimals, int precision) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    if (decimals < 0) decimals = 0;

    // 18 significant digits of the value, from which the rounding is done on the decimal digits: as many
    // as the precision and the decimals allow.
    int exponent = 0;
    std::string digits = SignificantDigits(std::fabs(value), &exponent);
    KeepDigits(digits, std::min(precision, exponent + 1 + decimals), &exponent);

    // digits now stands for d1.d2d3… × 10^exponent: exponent + 1 of them before the comma.
    const int intDigits = exponent + 1;
    QString text;
    for (int i = 0; i < intDigits; ++i) text += QLatin1Char(DigitAt(digits, i));
    if (text.isEmpty()) text += QLatin1Char('0');
    if (decimals > 0) text += QLatin1Char(',');
    for (int i = 0; i < decimals; ++i) text += QLatin1Char(DigitAt(digits, intDigits + i));
    // A value that rounds to zero is written without a sign.
    const bool zero = std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'0' || c == u','; });
    if (value < 0 && !zero) text.prepend(QLatin1Char('-'));
    return text;
}

int Rnd(long double x) { return static_cast<int>(std::nearbyint(x)); }

namespace {

// The text of a share of the trials worked out on whole numbers, for a count that is not negative and
// at most seven digits in all: the same text as the general way, without formatting a long double
// (a run writes one per trial). The general way rounds the share of 100 · anzahl / von that it was
// given, within 2^-63 of the exact one, to 18 significant digits and then half away from zero; both
// together move it less than 6 · 10^-11 of the last decimal here, while an exact share that is not a
// half lies at least 1 / (2 · von) > 2 · 10^-10 from the next half: both round alike. An exact half
// goes the general way. None when the share is not of this kind.
std::optional<QString> ProzentGanzzahlig(std::int32_t anzahl, std::int32_t von, int stellen) {
    if (anzahl < 0 || von <= 0 || stellen < 0 || stellen > 7) return std::nullopt;
    std::int64_t skala = 100;
    for (int i = 0; i < stellen; ++i) skala *= 10;
    const std::int64_t x = static_cast<std::int64_t>(anzahl) * skala;
    std::int64_t q = x / von;
    const std::int64_t rest = x % von;
    if (2 * rest == von || q >= 10'000'000) return std::nullopt;
    if (2 * rest > von) ++q;
    char ziffern[24];
    int n = 0;
    // The digits from the last decimal backwards, at least one before the comma.
    for (int i = 0; i < stellen; ++i, q /= 10) ziffern[n++] = static_cast<char>('0' + q % 10);
    do {
        ziffern[n++] = static_cast<char>('0' + q % 10);
        q /= 10;
    } while (q > 0);
    QString text;
    text.reserve(n + 2);
    for (int i = n - 1; i >= 0; --i) {
        text += QLatin1Char(ziffern[i]);
        if (i == stellen && stellen > 0) text += QLatin1Char(',');
    }
    text += QLatin1Char('%');
    return text;
}

} // namespace

QString Prozent(std::int32_t anzahl, std::int32_t von, int stellen) {
    if (std::optional<QString> text = ProzentGanzzahlig(anzahl, von, stellen)) return *std::move(text);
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
