#include "FieldText.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "TField.h"

namespace corvane {

bool isFloatField(const TField& f)
{
    return f.DataType() == ftFloat || f.DataType() == ftCurrency;
}

bool isNumericField(const TField& f)
{
    switch (f.DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftAutoInc:
    case ftFloat:
    case ftCurrency:
        return true;
    default:
        return false;
    }
}

QString fieldText(const TField& field, const QVariant& value, bool display)
{
    if (value.isNull() || !value.isValid())
        return QString();
    // The edit text keeps the whole value unless an edit format is set: a
    // display format there would round what an opened and left cell stores.
    const QString format = display ? field.DisplayFormat() : field.EditFormat();
    if (isNumericField(field)) {
        const double v = value.toDouble();
        if (!format.isEmpty())
            return FormatFloat(format, v);
        if (isFloatField(field))
            return FloatToStr(v);
        return QString::number(value.toLongLong());
    }
    if (field.DataType() == ftBoolean)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (isDateFieldType(field.DataType())) {
        const QDateTime t = value.toDateTime();
        if (!format.isEmpty())
            return FormatDateTime(format, t);
        const TFormatSettings& fs = FormatSettings();
        if (field.DataType() == ftTime)
            return FormatDateTime(fs.LongTimeFormat, t);
        if (field.DataType() == ftDate || t.time() == QTime(0, 0))
            return FormatDateTime(fs.ShortDateFormat, t);
        return FormatDateTime(fs.ShortDateFormat + QLatin1Char(' ') + fs.LongTimeFormat, t);
    }
    return value.toString();
}

QString fieldText(const TField& field, bool display)
{
    return fieldText(field, field.Value(), display);
}

QString invalidValueMessage(const QString& text, const QString& label)
{
    return QStringLiteral("'%1' não é um valor válido para o campo '%2'").arg(text, label);
}

void setFieldText(TField& field, const QString& text, const QString& label)
{
    if (text.isEmpty()) {
        field.Clear();
        return;
    }
    if (isNumericField(field)) {
        const auto invalid = [&] {
            return ComponentError(invalidValueMessage(text, label.isEmpty() ? field.DisplayLabel() : label));
        };
        if (isFloatField(field)) {
            double d = 0;
            if (!TryStrToFloat(text, d))
                throw invalid();
            field.setAsFloat(d);
        } else {
            int i = 0;
            try {
                i = StrToInt(text.trimmed());
            } catch (const ComponentError&) {
                throw invalid();
            }
            field.setAsInteger(i);
        }
    } else if (field.DataType() == ftBoolean) {
        const QString t = text.trimmed().toUpper();
        field.setAsBoolean(t == QLatin1String("TRUE") || t == QLatin1String("SIM") || t == QLatin1String("-1") ||
                           t == QLatin1String("1"));
    } else {
        field.setAsString(text);
    }
}

} // namespace corvane
