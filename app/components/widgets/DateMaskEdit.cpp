/*
 * Keeps a masked date box and converts between its text and a moment. The mode flag comHora_
 * governs the mask, the parsing and the formatting, so the three have to change together.
 */
#include "DateMaskEdit.h"

#include "DataPrograma.h"

#include <QRegularExpression>
#include <QTimer>

namespace {

bool temDigito(const QString& t)
{
    static const QRegularExpression digito(QStringLiteral("\\d"));
    return t.contains(digito);
}

} // namespace

// The flag starts as the opposite of the wanted mode, otherwise setComHora would return early and
// no mask would be set.
TDateMaskEdit::TDateMaskEdit(QWidget* parent, bool comHora) : TEditZv(parent), comHora_(!comHora)
{
    setComHora(comHora);
}

void TDateMaskEdit::setComHora(bool comHora)
{
    if (comHora == comHora_)
        return;
    // Must be read before the flag changes, because the typed text is parsed in the old mode.
    const QDateTime antes = momento();
    comHora_ = comHora;
    setMinimumWidth(fontMetrics().horizontalAdvance(comHora ? QStringLiteral("00/00/00000 00:000")
                                                            : QStringLiteral("00/00/00000")) +
                    16);
    setInputMask(MascaraDataPrograma(comHora));
    setMomento(antes);
}

QString TDateMaskEdit::textoDigitado() const
{
    // The mask's separators alone are an empty box.
    if (!temDigito(displayText()))
        return QString();
    // The box's text leaves out the digits not typed.
    QString t = text().trimmed();
    if (comHora_) {
        const int espaco = t.indexOf(QLatin1Char(' '));
        // Drops a time part without digits: "01/02/2026 :" becomes "01/02/2026".
        if (espaco >= 0 && !temDigito(t.mid(espaco)))
            t = t.left(espaco);
    }
    return t;
}

QDateTime TDateMaskEdit::momento() const
{
    const QString t = textoDigitado();
    return t.isEmpty() ? QDateTime() : DataProgramaDoTexto(t, comHora_);
}

void TDateMaskEdit::setMomento(const QDateTime& t)
{
    setText(TextoDataPrograma(t, comHora_));
}

void TDateMaskEdit::retomaFocoRecusado(Qt::FocusReason r)
{
    // Other reasons, such as another window becoming active, do not pull the focus back. The zero
    // timer waits until the current focus change is finished.
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
        r == Qt::ShortcutFocusReason || r == Qt::OtherFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && isEnabled())
                setFocus(Qt::OtherFocusReason);
        });
}
