/*
 * Converts the raw value in the dataset's buffer to the type of the column, and from there to the
 * form a caller asks for. A field stores no value of its own: Value reads the owner's buffer at
 * each call, so the same field object follows the current record. The As methods start from Value,
 * and the numeric ones share numberOf, which decides what null, booleans, dates and text count as.
 */
#include "TField.h"

#include "../format/DelphiFormat.h"
#include "DatabaseError.h"
#include "JetSql.h"
#include "SqlDataset.h"
#include "SqliteStatement.h"

#include <cmath>
#include <limits>

TField::TField(corvane::SqlDataset* owner, int index, QString name, TFieldType type)
    : owner_(owner), index_(index), name_(std::move(name)), type_(type)
{
}

namespace {

bool isNumberVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

} // namespace

// A value that does not fit the type is returned unchanged instead of being dropped or raising.
// The stored type can therefore differ from type_, and callers have to look at the type of the
// variant.
QVariant TField::coerce(const QVariant& raw) const
{
    if (raw.isNull() || !raw.isValid())
        return QVariant();
    switch (type_) {
    case ftBoolean:
        if (raw.typeId() == QMetaType::Bool)
            return raw;
        if (isNumberVariant(raw))
            return QVariant(raw.toDouble() != 0.0);
        return raw;
    case ftDate:
    case ftTime:
    case ftDateTime:
        if (raw.typeId() == QMetaType::QString) {
            const QDateTime t = corvane::parseSqlDateTime(raw.toString());
            return t.isValid() ? QVariant(t) : raw;
        }
        if (isNumberVariant(raw))
            return QVariant(corvane::dateTimeFromDays(raw.toDouble()));
        return raw;
    case ftFloat:
    case ftCurrency:
        if (isNumberVariant(raw))
            return QVariant(raw.toDouble());
        return raw;
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftAutoInc:
        if (raw.typeId() == QMetaType::Double) {
            const double d = raw.toDouble();
            // Whole reals become integers, so 3.0 gives 3 while 2.5 stays a real. The bound lies
            // below the largest 64-bit integer, which keeps the cast defined; infinities and NaN
            // fail the test.
            if (d == std::floor(d) && std::fabs(d) < 9e18)
                return QVariant(qlonglong(d));
        }
        return raw;
    case ftString:
    case ftWideString:
    case ftMemo:
    case ftWideMemo:
        if (raw.typeId() == QMetaType::QString)
            return raw;
        if (raw.typeId() == QMetaType::Double)
            return QVariant(FloatToStr(raw.toDouble()));
        return QVariant(raw.toString());
    default:
        return raw;
    }
}

QVariant TField::Value() const
{
    return coerce(owner_->bufferValue(index_));
}

void TField::setValue(const QVariant& v)
{
    owner_->setBufferValue(index_, v);
}

bool TField::IsNull() const
{
    const QVariant v = owner_->bufferValue(index_);
    return v.isNull() || !v.isValid();
}

QString TField::AsString() const
{
    const QVariant v = Value();
    if (v.isNull() || !v.isValid())
        return QString();
    // Chosen by the type of the value and not by type_, since coerce may have left a date column
    // holding plain text.
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return FloatToStr(v.toDouble());
    case QMetaType::QDateTime:
        return corvane::sqlDateTimeText(v.toDateTime());
    default:
        return v.toString();
    }
}

namespace {

double numberOf(const TField& f, const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return 0.0;
    // True counts as -1, so AsInteger gives -1 for it; test such a value for non-zero, not for 1.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (v.typeId() == QMetaType::QDateTime)
        return corvane::daysFromDateTime(v.toDateTime());
    bool ok = false;
    // Text is read with a decimal point whatever the system locale: " 1.5 " gives 1.5, while "1,5"
    // raises.
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok)
        throw corvane::ComponentError(
            QStringLiteral("'%1' não é um valor válido para o campo '%2'").arg(v.toString(), f.FieldName()));
    return d;
}

} // namespace

int TField::AsInteger() const
{
    const QVariant v = Value();
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return static_cast<int>(v.toLongLong());
    return static_cast<int>(RoundHalfEven(numberOf(*this, v)));
}

qint64 TField::AsLargeInt() const
{
    const QVariant v = Value();
    // Integers skip the way through double, which is exact only up to 2^53: 9007199254740993 would
    // come back as 9007199254740992.
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return v.toLongLong();
    return static_cast<qint64>(RoundHalfEven(numberOf(*this, v)));
}

double TField::AsFloat() const
{
    return numberOf(*this, Value());
}

bool TField::AsBoolean() const
{
    const QVariant v = Value();
    if (v.isNull() || !v.isValid())
        return false;
    // The two words are tested first because numberOf would raise on them. Other text must be a
    // number: "1" is true, "0" is false and "yes" raises.
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare("True", Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare("False", Qt::CaseInsensitive) == 0)
            return false;
    }
    return numberOf(*this, v) != 0.0;
}

QDateTime TField::AsDateTime() const
{
    const QVariant v = Value();
    // Without this test numberOf would turn null into 0 and the result would be a real date
    // instead of an invalid one.
    if (v.isNull() || !v.isValid())
        return QDateTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    // Text that is not a date falls through and is tried as a number of days; text that is neither
    // raises in numberOf.
    if (v.typeId() == QMetaType::QString) {
        const QDateTime t = corvane::parseSqlDateTime(v.toString());
        if (t.isValid())
            return t;
    }
    return corvane::dateTimeFromDays(numberOf(*this, v));
}
