/*
 * Carries a moment between a dataset field and a masked edit box, in both directions. Typing puts
 * the dataset into edit state and marks the link modified; when the box is left or the link asks
 * for data, UpdateData parses the text, puts back what the mask hides and writes only a real
 * change. A text it refuses travels as an exception up to the focus handler, which shows the
 * message and brings the focus back.
 */
#include "DBDateMaskEdit.h"

#include "DataPrograma.h"
#include "DatabaseError.h"
#include "MessageDlg.h"

#include <QFocusEvent>

TDBDateMaskEdit::TDBDateMaskEdit(QWidget* parent, bool comHora) : TDateMaskEdit(parent, comHora)
{
    link_.onDataChange = [this] { mostraCampo(); };
    link_.onUpdateData = [this] { UpdateData(); };
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (loading_)
            return;
        if (link_.Active() && !link_.Editing()) {
            try {
                link_.Edit();
            } catch (const std::exception& e) {
                corvane::showException(this, e);
            }
        }
        link_.setModified(true);
    });
}

void TDBDateMaskEdit::mostraCampo()
{
    loading_ = true;
    TField* f = link_.Field();
    setMomento(f && !f->IsNull() ? f->AsDateTime() : QDateTime());
    setModified(false);
    loading_ = false;
}

void TDBDateMaskEdit::UpdateData()
{
    TField* f = link_.Field();
    if (!f)
        return;
    const QString t = textoDigitado();
    QVariant valor;
    if (!t.isEmpty()) {
        const QDateTime d = DataProgramaDoTexto(t, comHora());
        if (!d.isValid())
            throw corvane::ComponentError(QStringLiteral("'%1' não é um valor válido para o campo '%2'")
                                              .arg(t, rotulo_.isEmpty() ? link_.FieldName() : rotulo_));
        valor = d;
    }
    // What the box showed of the stored moment, typed again, changes
    // nothing: the seconds (and, in a box of days, the time) it hides stay.
    if (!f->IsNull() && valor.isValid()) {
        // With 10:20:45 stored, typing 10:20 on the same day parses as 10:20:00; taking the stored
        // value keeps the 45 seconds, and the comparison below then finds nothing to write.
        const QDateTime a = f->AsDateTime();
        const QDateTime d = valor.toDateTime();
        if (!comHora())
            valor = QDateTime(d.date(), a.time(), Qt::UTC);
        else if (a.date() == d.date() && a.time().hour() == d.time().hour() && a.time().minute() == d.time().minute())
            valor = a;
    }
    // Both empty, or both holding the same moment: returning here keeps an unchanged record out of
    // edit state.
    if (valor.isValid() == !f->IsNull() && (!valor.isValid() || f->AsDateTime() == valor.toDateTime()))
        return;
    if (!link_.Editing())
        link_.Edit();
    if (valor.isValid())
        f->setAsDateTime(valor.toDateTime());
    else
        f->Clear();
}

void TDBDateMaskEdit::focusOutEvent(QFocusEvent* e)
{
    TDateMaskEdit::focusOutEvent(e);
    if (!link_.Modified())
        return;
    try {
        link_.UpdateRecord();
        // Reached only when the write went through; after a refusal the typed text stays in the
        // box to be corrected.
        mostraCampo();
    } catch (const std::exception& ex) {
        corvane::showException(window(), ex);
        retomaFocoRecusado(e->reason());
    }
}
