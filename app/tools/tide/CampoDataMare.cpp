/*
 * Moves a day between a text box and one field of a dataset record. carrega fills the box from the
 * field, and grava parses the text and writes it back when focus leaves a modified box. The
 * modified flag links the two: it protects typing from a reload and marks text still to be
 * written.
 */
#include "CampoDataMare.h"

#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "MessageDlg.h"

#include <QDate>
#include <QFocusEvent>

namespace {

// The program's date format, as its other date fields show it (a Qt pattern:
// "/" is the separator itself, not the desktop's).
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

} // namespace

TCampoDataMare::TCampoDataMare(QWidget* parent, corvane::SqlDataset* dataSet, const QString& fieldName,
                               const QString& rotulo)
    : TEditZv(parent), dataSet_(dataSet), fieldName_(fieldName), rotulo_(rotulo)
{
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
}

QDate TCampoDataMare::dataDoTexto(const QString& texto)
{
    QString f = kFormatoData;
    QDate d = QDate::fromString(texto.trimmed(), f);
    // "5/3/2024" fails the two-digit pattern and is read by this second one as 5 March.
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
    // An empty dataset has a field to show only while a new record is being edited.
    TField* f = dataSet_->Active() && (!dataSet_->IsEmpty() || corvane::isEditing(*dataSet_))
                    ? dataSet_->FindField(fieldName_)
                    : nullptr;
    setText(f && !f->IsNull() ? f->AsDateTime().date().toString(kFormatoData) : QString());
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
                QStringLiteral("'%1' não é um valor válido para o campo '%2'").arg(t, rotulo_));
        // Days are stored as midnight UTC, and the old value is cut to the same form so that equal
        // days compare equal.
        valor = QDateTime(d, QTime(0, 0), Qt::UTC);
    }
    TField& f = dataSet_->FieldByName(fieldName_);
    const QVariant antes = f.IsNull() ? QVariant() : QVariant(QDateTime(f.AsDateTime().date(), QTime(0, 0), Qt::UTC));
    setModified(false);
    // An unchanged day, or an empty box over a null field, must not put the record into edit mode.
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
    // Exceptions must not escape a Qt event handler. Refused text stays marked as modified, so the
    // next loss of focus checks it again.
    try {
        grava();
    } catch (const std::exception& ex) {
        corvane::showException(window(), ex);
    }
}
