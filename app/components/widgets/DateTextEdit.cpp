#include "DateTextEdit.h"

#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "MessageDlg.h"

#include <QFocusEvent>
#include <QRegularExpression>

namespace {

// The order of day, month and year in a Delphi date pattern ('d', 'm', 'y'),
// and its separator: the program's format decides both, month names or a
// two-digit year included, so a day is always typed as digits.
struct OrdemData {
    QString partes;
    QChar separador = QLatin1Char('/');
};

OrdemData ordemDe(const TFormatSettings& fs)
{
    OrdemData o;
    for (QChar c : fs.ShortDateFormat) {
        const QChar l = c.toLower();
        if ((l == 'd' || l == 'm' || l == 'y') && !o.partes.contains(l))
            o.partes += l;
    }
    if (o.partes.size() != 3)
        o.partes = QStringLiteral("dmy");
    const QChar s = fs.DateSeparator;
    if (!s.isLetterOrNumber() && !s.isSpace() && !s.isNull())
        o.separador = s;
    return o;
}

QString padraoData(bool digitosUnicos)
{
    const OrdemData o = ordemDe(FormatoPrograma());
    QStringList partes;
    for (QChar c : o.partes) {
        if (c == 'd')
            partes << (digitosUnicos ? QStringLiteral("d") : QStringLiteral("dd"));
        else if (c == 'm')
            partes << (digitosUnicos ? QStringLiteral("M") : QStringLiteral("MM"));
        else
            partes << QStringLiteral("yyyy");
    }
    return partes.join(o.separador);
}

QString padraoHora(bool digitosUnicos)
{
    const QString sep = FormatoPrograma().TimeSeparator;
    return digitosUnicos ? QStringLiteral("H") + sep + QStringLiteral("m")
                         : QStringLiteral("HH") + sep + QStringLiteral("mm");
}

} // namespace

TDateTextEdit::TDateTextEdit(QWidget* parent, corvane::SqlDataset* dataSet, const QString& fieldName,
                             const QString& rotulo, bool comHora)
    : TEditZv(parent), dataSet_(dataSet), fieldName_(fieldName), rotulo_(rotulo), comHora_(comHora)
{
    setMinimumWidth(fontMetrics().horizontalAdvance(comHora ? QStringLiteral("00/00/00000 00:000")
                                                            : QStringLiteral("00/00/00000")) +
                    16);
    setPlaceholderText(texto(QDateTime(QDate(2000, 12, 31), QTime(23, 59)), comHora)
                           .replace(QRegularExpression(QStringLiteral("\\d")), QStringLiteral("_")));
}

QString TDateTextEdit::padrao(bool comHora)
{
    return comHora ? padraoData(false) + QLatin1Char(' ') + padraoHora(false) : padraoData(false);
}

QString TDateTextEdit::texto(const QDateTime& t, bool comHora)
{
    return QLocale::c().toString(t, padrao(comHora));
}

QDateTime TDateTextEdit::doTexto(const QString& texto, bool comHora)
{
    const QString t = texto.simplified();
    const QLocale c = QLocale::c();
    for (const bool unicos : {false, true}) {
        if (comHora) {
            const QDateTime m = c.toDateTime(t, padraoData(unicos) + QLatin1Char(' ') + padraoHora(unicos));
            if (m.isValid())
                return QDateTime(m.date(), m.time(), Qt::UTC);
        }
        const QDate d = c.toDate(t, padraoData(unicos));
        if (d.isValid())
            return QDateTime(d, QTime(0, 0), Qt::UTC);
    }
    return {};
}

void TDateTextEdit::carrega()
{
    if (hasFocus() && isModified())
        return;
    carregando_ = true;
    TField* f = dataSet_->Active() && (!dataSet_->IsEmpty() || corvane::isEditing(*dataSet_))
                    ? dataSet_->FindField(fieldName_)
                    : nullptr;
    setText(f && !f->IsNull() ? texto(f->AsDateTime(), comHora_) : QString());
    setModified(false);
    carregando_ = false;
}

void TDateTextEdit::grava()
{
    if (carregando_ || !dataSet_->Active() || (dataSet_->IsEmpty() && !corvane::isEditing(*dataSet_)))
        return;
    const QString t = text().trimmed();
    QVariant valor;
    if (!t.isEmpty()) {
        const QDateTime d = doTexto(t, comHora_);
        if (!d.isValid())
            throw corvane::ComponentError(
                QStringLiteral("'%1' não é um valor válido para o campo '%2'").arg(t, rotulo_));
        valor = d;
    }
    TField& f = dataSet_->FieldByName(fieldName_);
    QVariant antes;
    if (!f.IsNull()) {
        const QDateTime a = f.AsDateTime();
        antes = QDateTime(a.date(), comHora_ ? QTime(a.time().hour(), a.time().minute()) : QTime(0, 0), Qt::UTC);
    }
    setModified(false);
    if (antes == valor)
        return;
    if (!corvane::isEditing(*dataSet_))
        dataSet_->Edit();
    f.setValue(valor);
    // The box shows the day as it was taken ("1/2/2026" becomes "01/02/2026").
    carrega();
}

void TDateTextEdit::focusOutEvent(QFocusEvent* e)
{
    TEditZv::focusOutEvent(e);
    if (!isModified())
        return;
    try {
        grava();
    } catch (const std::exception& ex) {
        corvane::showException(window(), ex);
    }
}
