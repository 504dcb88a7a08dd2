#include "CampoDataMare.h"

#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "MessageDlg.h"

#include <QDate>
#include <QFocusEvent>

TCampoDataMare::TCampoDataMare(QWidget* parent, corvane::SqlDataset* dataSet, const QString& fieldName)
    : TEditZv(parent), dataSet_(dataSet), fieldName_(fieldName)
{
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
}

QDate TCampoDataMare::dataDoTexto(const QString& texto)
{
    const TFormatSettings& fs = FormatSettings();
    QString f = fs.ShortDateFormat;
    f.replace(QLatin1Char('m'), QLatin1Char('M'));
    f.replace(QLatin1Char('/'), fs.DateSeparator);
    QDate d = QDate::fromString(texto.trimmed(), f);
    if (!d.isValid()) {
        // One-digit days and months are typed as well.
        f.replace(QStringLiteral("dd"), QStringLiteral("d")).replace(QStringLiteral("MM"), QStringLiteral("M"));
        d = QDate::fromString(texto.trimmed(), f);
    }
    return d;
}

void TCampoDataMare::carrega()
{
    if (hasFocus() && isModified())
        return;
    carregando_ = true;
    TField* f = dataSet_->Active() && (!dataSet_->IsEmpty() || corvane::isEditing(*dataSet_))
                    ? dataSet_->FindField(fieldName_)
                    : nullptr;
    setText(f && !f->IsNull() ? FormatDateTime(FormatSettings().ShortDateFormat, f->AsDateTime()) : QString());
    setModified(false);
    carregando_ = false;
}

void TCampoDataMare::grava()
{
    if (carregando_ || !dataSet_->Active() || (dataSet_->IsEmpty() && !corvane::isEditing(*dataSet_)))
        return;
    const QString t = text().trimmed();
    QVariant valor;
    if (!t.isEmpty()) {
        const QDate d = dataDoTexto(t);
        if (!d.isValid())
            throw corvane::ComponentError(
                QStringLiteral("'%1' não é um valor válido para o campo '%2'").arg(t, fieldName_));
        valor = QDateTime(d, QTime(0, 0), Qt::UTC);
    }
    TField& f = dataSet_->FieldByName(fieldName_);
    const QVariant antes = f.IsNull() ? QVariant() : QVariant(QDateTime(f.AsDateTime().date(), QTime(0, 0), Qt::UTC));
    setModified(false);
    if (antes == valor)
        return;
    if (!corvane::isEditing(*dataSet_))
        dataSet_->Edit();
    f.setValue(valor);
}

void TCampoDataMare::focusOutEvent(QFocusEvent* e)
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
