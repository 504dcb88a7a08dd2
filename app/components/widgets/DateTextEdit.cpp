/*
 * Moves a date between one dataset field and the box. carrega fills the box and clears its
 * modified mark; grava checks the typed text and writes it only when it differs from what the box
 * showed; losing the focus runs grava on modified text.
 */
#include "DateTextEdit.h"

#include "DataPrograma.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "MessageDlg.h"

#include <QFocusEvent>

TDateTextEdit::TDateTextEdit(QWidget* parent, corvane::SqlDataset* dataSet, const QString& fieldName,
                             const QString& rotulo, bool comHora)
    : TDateMaskEdit(parent, comHora), dataSet_(dataSet), fieldName_(fieldName), rotulo_(rotulo)
{
}

void TDateTextEdit::carrega()
{
    if (hasFocus() && isModified())
        return;
    carregando_ = true;
    // An empty dataset still has a record to show while its first one is being inserted.
    TField* f = dataSet_->Active() && (!dataSet_->IsEmpty() || corvane::isEditing(*dataSet_))
                    ? dataSet_->FindField(fieldName_)
                    : nullptr;
    setMomento(f && !f->IsNull() ? f->AsDateTime() : QDateTime());
    setModified(false);
    carregando_ = false;
}

void TDateTextEdit::grava()
{
    if (carregando_ || !dataSet_->Active() || (dataSet_->IsEmpty() && !corvane::isEditing(*dataSet_)))
        return;
    const QString t = textoDigitado();
    QVariant valor;
    if (!t.isEmpty()) {
        const QDateTime d = DataProgramaDoTexto(t, comHora());
        // Thrown before the modified mark is cleared, so the next loss of focus checks the text
        // again.
        if (!d.isValid())
            throw corvane::ComponentError(
                QStringLiteral("'%1' não é um valor válido para o campo '%2'").arg(t, rotulo_));
        valor = d;
    }
    TField& f = dataSet_->FieldByName(fieldName_);
    // What the box showed of the stored moment: typed again, it changes
    // nothing, the seconds (and, in a box of days, the time) it hides kept.
    QVariant antes;
    if (!f.IsNull()) {
        const QDateTime a = f.AsDateTime();
        antes = QDateTime(a.date(), comHora() ? QTime(a.time().hour(), a.time().minute()) : QTime(0, 0), Qt::UTC);
        // A box of days edits the day only.
        if (!comHora() && valor.isValid())
            valor = QDateTime(valor.toDateTime().date(), a.time(), Qt::UTC);
    }
    // Has to precede carrega below, which leaves a focused box with modified text untouched.
    setModified(false);
    // In a box with time, a stored 10:30:45 is compared as 10:30:00, so retyping 10:30 writes
    // nothing.
    if (valor.isValid() && antes.isValid() &&
        (comHora() ? antes == valor : antes.toDateTime().date() == valor.toDateTime().date()))
        return;
    if (!valor.isValid() && !antes.isValid())
        return;
    if (!corvane::isEditing(*dataSet_))
        dataSet_->Edit();
    f.setValue(valor);
    // The box shows the day as it was taken ("1/2/2026" becomes "01/02/2026").
    carrega();
}

void TDateTextEdit::focusOutEvent(QFocusEvent* e)
{
    TDateMaskEdit::focusOutEvent(e);
    if (!isModified())
        return;
    try {
        // An exception must not leave a Qt event handler, so the refusal is shown here.
        grava();
    } catch (const std::exception& ex) {
        corvane::showException(window(), ex);
        retomaFocoRecusado(e->reason());
    }
}
