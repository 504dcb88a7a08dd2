#include "DateTextEdit.h"

#include "DataPrograma.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "MessageDlg.h"

#include <QFocusEvent>
#include <QRegularExpression>
#include <QTimer>

TDateTextEdit::TDateTextEdit(QWidget* parent, corvane::SqlDataset* dataSet, const QString& fieldName,
                             const QString& rotulo, bool comHora)
    : TEditZv(parent), dataSet_(dataSet), fieldName_(fieldName), rotulo_(rotulo), comHora_(comHora)
{
    setMinimumWidth(fontMetrics().horizontalAdvance(comHora ? QStringLiteral("00/00/00000 00:000")
                                                            : QStringLiteral("00/00/00000")) +
                    16);
    // A mask in the program's style: the digits typed fill the day, the
    // month, the year (and the time) between separators that stay in place.
    setInputMask(MascaraDataPrograma(comHora));
}

QString TDateTextEdit::textoDigitado() const
{
    static const QRegularExpression digito(QStringLiteral("\\d"));
    // The mask's separators alone are an empty box.
    if (!displayText().contains(digito))
        return QString();
    // The box's text leaves out the digits not typed; a time not typed at
    // all leaves the day alone (midnight).
    QString t = text().trimmed();
    if (comHora_) {
        const int espaco = t.indexOf(QLatin1Char(' '));
        if (espaco >= 0 && !t.mid(espaco).contains(digito))
            t = t.left(espaco);
    }
    return t;
}

void TDateTextEdit::carrega()
{
    if (hasFocus() && isModified())
        return;
    carregando_ = true;
    TField* f = dataSet_->Active() && (!dataSet_->IsEmpty() || corvane::isEditing(*dataSet_))
                    ? dataSet_->FindField(fieldName_)
                    : nullptr;
    setText(f && !f->IsNull() ? TextoDataPrograma(f->AsDateTime(), comHora_) : QString());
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
        const QDateTime d = DataProgramaDoTexto(t, comHora_);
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
        antes = QDateTime(a.date(), comHora_ ? QTime(a.time().hour(), a.time().minute()) : QTime(0, 0), Qt::UTC);
        // A box of days edits the day only.
        if (!comHora_ && valor.isValid())
            valor = QDateTime(valor.toDateTime().date(), a.time(), Qt::UTC);
    }
    setModified(false);
    if (valor.isValid() && antes.isValid() &&
        (comHora_ ? antes == valor : antes.toDateTime().date() == valor.toDateTime().date()))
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
    TEditZv::focusOutEvent(e);
    if (!isModified())
        return;
    try {
        grava();
    } catch (const std::exception& ex) {
        corvane::showException(window(), ex);
        // A refused date keeps the focus when the user moved on in the
        // window, so that it is mended where it was typed.
        const Qt::FocusReason r = e->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
            r == Qt::ShortcutFocusReason || r == Qt::OtherFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (isVisible() && isEnabled())
                    setFocus(Qt::OtherFocusReason);
            });
    }
}
