#include "FieldText.h"

#include "DataPrograma.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "JetSql.h"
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

namespace {

// A display format that names a day ("dd/mm/yyyy hh:nn"), as opposed to a
// time of day alone or a number mask.
bool isDateFormat(const QString& format)
{
    return format.contains(QLatin1Char('d'), Qt::CaseInsensitive) ||
           format.contains(QLatin1Char('y'), Qt::CaseInsensitive);
}

// A moment in the program's one date style: a format that names a day shows
// its parts (the time when it has hours, the seconds when it has them), any
// other format is applied as it stands; without a format the field's kind
// and the moment decide.
QString dateText(const TField& field, const QDateTime& t, const QString& format)
{
    if (!t.isValid())
        return QString();
    if (isDateFormat(format))
        return TextoDataPrograma(t, format.contains(QLatin1Char('h'), Qt::CaseInsensitive),
                                 format.contains(QLatin1String("ss"), Qt::CaseInsensitive));
    if (!format.isEmpty())
        return FormatDateTime(format, t, FormatoPrograma());
    if (field.DataType() == ftTime)
        return FormatDateTime(FormatoPrograma().LongTimeFormat, t, FormatoPrograma());
    if (field.DataType() == ftDate || t.time() == QTime(0, 0))
        return TextoDataPrograma(t, false);
    return TextoDataPrograma(t, true, t.time().second() != 0);
}

// The base keeps dates as text: a text field whose display format names a
// day holds a stored moment.
bool isStoredDateText(const TField& field)
{
    return isTextFieldType(field.DataType()) && isDateFormat(field.DisplayFormat());
}

} // namespace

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
    if (isDateFieldType(field.DataType()))
        return dateText(field, value.toDateTime(), format);
    if (isStoredDateText(field)) {
        // Shown and edited alike; a text that is no stored moment as it stands.
        const QDateTime t = parseSqlDateTime(value.toString());
        if (t.isValid())
            return dateText(field, t, field.EditFormat().isEmpty() || display ? field.DisplayFormat() : format);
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
    } else if (isDateFieldType(field.DataType()) || isStoredDateText(field)) {
        // Typed in the program's date style (or as the base stores it); a
        // stored-date text that is neither goes as typed, for its window to
        // read or refuse.
        QDateTime t = DataProgramaDoTexto(text, true);
        if (!t.isValid())
            t = parseSqlDateTime(text);
        if (isDateFieldType(field.DataType())) {
            if (!t.isValid())
                throw ComponentError(invalidValueMessage(text, label.isEmpty() ? field.DisplayLabel() : label));
            field.setValue(t);
        } else {
            field.setAsString(t.isValid() ? sqlDateTimeText(t) : text);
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
