/*
 * Converts a coordinate between a signed double and its fixed-width text, and keeps it either in a
 * dataset field or in an own optional value. AsString and setAsString reach the storage through
 * IsNull, AsFloat, setAsFloat and Clear, which choose between the two. valueOf throws on the first
 * part it refuses, before setAsString has stored anything.
 */
#include "GeoField.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "TField.h"
#include "u_str.h"

#include <cmath>
#include <limits>

// The field is kept as a plain pointer and not deleted here, so it must outlive this object.
TGeoField::TGeoField(TField* field, TTipoEixo axis) : field_(field), axis_(axis)
{
}

QString TGeoField::EditMask() const
{
    return axis_ == teLatitude ? QStringLiteral("99° 99.99' >l;0;") : QStringLiteral("999° 99.99' >l;0;");
}

bool TGeoField::IsValidChar(QChar c)
{
    return c.isDigit() || QStringLiteral("ENSWensw").contains(c);
}

bool TGeoField::IsNull() const
{
    return field_ ? field_->IsNull() : !own_.has_value();
}

void TGeoField::Clear()
{
    if (field_)
        field_->Clear();
    else
        own_.reset();
}

double TGeoField::AsFloat() const
{
    if (IsNull())
        return 0.0;
    // own_ is dereferenced only after the null check above; without it an empty optional would be
    // read.
    return field_ ? field_->AsFloat() : *own_;
}

void TGeoField::setAsFloat(double v)
{
    if (field_)
        field_->setAsFloat(v);
    else
        own_ = v;
}

QString TGeoField::AsString() const
{
    return IsNull() ? QString() : textOf(AsFloat(), axis_);
}

QString TGeoField::GetText(bool display) const
{
    const QString t = AsString();
    if (!display || t.isEmpty())
        return t;
    // Degrees take two or three digits and the other offsets follow from that: 0431230W is cut
    // into 043, 12, 30 and W.
    const int d = axis_ == teLatitude ? 2 : 3;
    return t.left(d) + QStringLiteral("° ") + t.mid(d, 2) + QLatin1Char('.') + t.mid(d + 2, 2) + QStringLiteral("' ") +
           t.mid(d + 4, 1);
}

QString TGeoField::textOf(double v, TTipoEixo axis)
{
    QChar hemisphere;
    // Zero falls to south or west, so 0.0 gives 000000S as a latitude.
    if (axis == teLatitude)
        hemisphere = v <= 0 ? QLatin1Char('S') : QLatin1Char('N');
    else
        hemisphere = v <= 0 ? QLatin1Char('W') : QLatin1Char('E');
    const double x = std::fabs(v);
    int deg = 0, min = 0, hund = 0;
    // Infinity, NaN and values too large for an int keep zero digits, since casting them to int is
    // undefined.
    if (std::isfinite(x) && x < static_cast<double>(std::numeric_limits<int>::max())) {
        deg = static_cast<int>(std::trunc(x));
        // Counts hundredths of a minute, 6000 to a degree: 22.908333 leaves about 5450, which
        // splits into 54 and 50.
        const float t = static_cast<float>(RoundHalfEven((x - deg) * 6000.0));
        int ti = static_cast<int>(t);
        // A fraction that rounds up to a whole minute count of 60 is the next degree.
        if (ti >= 6000) {
            ti -= 6000;
            ++deg;
        }
        min = ti / 100;
        hund = ti - 100 * min;
    }
    return ZeroPad(deg, axis == teLongitude ? 3 : 2) + ZeroPad(min, 2) + ZeroPad(hund, 2) + hemisphere;
}

namespace {

[[noreturn]] void refuse(const char* message)
{
    throw corvane::DatabaseError(QString::fromUtf8(message));
}

// number() trims its input, so without this check a half-typed "5 " would pass as 5.
bool blankFree(const QString& s)
{
    for (QChar c : s)
        if (c.isSpace())
            return false;
    return !s.isEmpty();
}

int number(const QString& s, const char* message)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    if (!ok)
        refuse(message);
    return n;
}

} // namespace

double TGeoField::valueOf(const QString& text, TTipoEixo axis)
{
    const bool lat = axis == teLatitude;
    // The length check comes first so that each later left, mid and at stays inside the text.
    if (text.size() != (lat ? 7 : 8))
        refuse("Campo incompleto");
    const int nd = lat ? 2 : 3;
    const QString degText = text.left(nd);
    if (!blankFree(degText))
        refuse("Campo graus incompleto");
    const int deg = number(degText, "Campo graus incompleto");
    if (lat && (deg < -90 || deg > 90))
        refuse("A latitude deve estar entre 0 e 90 graus");
    if (!lat && deg > 180)
        refuse("A longitude deve estar entre 0 e 180 graus");
    const QString r = text.mid(nd, 5);
    if (!blankFree(r.left(2)))
        refuse("Campo minutos incompleto");
    const int min = number(r.left(2), "Campo minutos incompleto");
    if (min >= 60)
        refuse("Os minutos devem estar entre 0 e 59");
    if (!blankFree(r.mid(2, 2)))
        refuse("Campo centésimos de minuto incompleto");
    const int hund = number(r.mid(2, 2), "Campo centésimos de minuto incompleto");
    if (hund >= 100)
        refuse("Os centésimos de minuto devem estar entre 0 e 99");
    const QChar h = r.at(4).toUpper();
    if (lat && h != QLatin1Char('N') && h != QLatin1Char('S'))
        refuse("A orientação da latitude só pode ser Norte (N) ou Sul (S)");
    if (!lat && h != QLatin1Char('E') && h != QLatin1Char('W'))
        refuse("A orientação da longitude só pode ser Leste (E) ou Oeste (W)");
    // 225450S gives 22 + 54/60 + 50/6000, about 22.908333, negated for the south.
    double v = deg + min / 60.0 + hund / 6000.0;
    if (h == QLatin1Char('S') || h == QLatin1Char('W'))
        v = -v;
    return v;
}

void TGeoField::setAsString(const QString& text)
{
    if (text.isEmpty()) {
        Clear();
        return;
    }
    setAsFloat(valueOf(text, axis_));
}
