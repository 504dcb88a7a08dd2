/*
 * Turns typed text into a double and back, in step with the keyboard and the focus. A key press
 * filters the character, the key release parses the text into value_ and reports a change, and
 * leaving the field checks value_ against the range and writes it back through the pattern.
 * setValue goes the other way, from number to text. So value_ is the number last set or parsed,
 * while Value() parses whatever the field shows now.
 */
#include "EditNum.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "MessageDlg.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <cmath>

namespace {

// The longest leading part of s that reads as a decimal number (blanks,
// sign, digits, point, fraction, exponent); 0 when none.
double leadingNumber(const QString& s)
{
    int i = 0;
    const int n = static_cast<int>(s.size());
    while (i < n && s[i] == QLatin1Char(' '))
        ++i;
    const int start = i;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128)
        ++i, ++digits;
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128)
            ++i, ++digits;
    }
    if (digits == 0)
        return 0.0;
    int end = i;
    // An exponent counts only with a digit after it: "12.5e" stops before the e and gives 12.5,
    // while "12.5e2" gives 1250.
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        int expDigits = 0;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128)
            ++j, ++expDigits;
        if (expDigits > 0)
            end = j;
    }
    bool ok = false;
    const double v = s.mid(start, end - start).toDouble(&ok);
    return ok ? v : 0.0;
}

// The longest text the user may type; values set by the program may show longer.
constexpr int kMaxTypedLength = 15;

bool hasExponentLetter(const QString& s)
{
    return s.contains(QLatin1Char('e')) || s.contains(QLatin1Char('E'));
}

} // namespace

TEditNum::TEditNum(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFixedHeight(22);
    // virgula_ is the decimal mark and ponto_ the grouping mark that parsing drops. Any separator
    // other than the point is handled as a comma.
    if (FormatSettings().DecimalSeparator == QLatin1Char('.')) {
        virgula_ = QLatin1Char('.');
        ponto_ = QLatin1Char(',');
    } else {
        virgula_ = QLatin1Char(',');
        ponto_ = QLatin1Char('.');
    }
}

void TEditNum::setDecimalPlaces(int n)
{
    decimalPlaces_ = n;
    decimalSufix_ = n > 0 ? QStringLiteral(".") + QStringLiteral("000000000").left(n) : QString();
}

bool TEditNum::IsMissing(double x) const
{
    // A huge missing sign is matched with a wide tolerance, since doubles of that size are coarse,
    // and anything above it is missing too. A small one must match to within 1e-12.
    if (missingSign_ > 1e15)
        return x >= missingSign_ - 1e10;
    return std::fabs(x - missingSign_) < 1e-12;
}

double TEditNum::ValueOfText(const QString& t) const
{
    if (allowMissing_) {
        bool blank = true;
        for (QChar c : t)
            if (c != QLatin1Char(' ') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                blank = false;
        if (blank || t == missingDisplay_)
            return missingSign_;
    }
    // With a decimal comma, "1.234,5" loses its point and becomes "1234.5", the form leadingNumber
    // reads.
    QString work;
    for (QChar c : t) {
        if (c == ponto_)
            continue;
        work += (c == virgula_) ? QLatin1Char('.') : c;
    }
    return leadingNumber(work);
}

double TEditNum::Value() const
{
    return ValueOfText(text());
}

void TEditNum::display()
{
    // The missing test comes before the zero test, so a missing sign of 0 shows as missing and not
    // as a blank.
    if (allowMissing_ && IsMissing(value_))
        setText(missingDisplay_);
    else if (zeroAsBlank_ && value_ == 0)
        setText(QString());
    else if (hasFocus())
        setText(FormatFloat(QStringLiteral("########0") + decimalSufix_, value_));
    else
        setText(FormatFloat(mascara_ + decimalSufix_, value_));
}

void TEditNum::setValue(double v)
{
    value_ = v;
    display();
    // The handler runs after the new value is stored and shown, and only when it differs from the
    // last one recorded.
    if (OnChangeValue && lastValue_ != value_)
        OnChangeValue(this);
    lastValue_ = value_;
    update();
}

void TEditNum::CheckRange() const
{
    // Both bounds are allowed values. The test reads value_ and not the text, so value_ must have
    // been brought up to date first.
    if (minValue_ != maxValue_ && (value_ < minValue_ || value_ > maxValue_))
        throw corvane::ComponentError(QStringLiteral("Valor fora da faixa permitida"));
}

void TEditNum::Assign(const TEditNum& src)
{
    corvane::assignControlLook(*this, src);
    setText(src.text());
    S()->setPopupMenu(src.S()->PopupMenu());
    setReadOnly(src.isReadOnly());
    negativeAccepted_ = src.negativeAccepted_;
    zeroAsBlank_ = src.zeroAsBlank_;
    setDecimalPlaces(src.decimalPlaces_);
    minValue_ = src.minValue_;
    maxValue_ = src.maxValue_;
    missingDisplay_ = src.missingDisplay_;
    missingSign_ = src.missingSign_;
}

void TEditNum::keyPressEvent(QKeyEvent* e)
{
    // The text before the key is kept so that keyReleaseEvent can tell whether the key changed it.
    lastTextValue_ = text().left(40);
    if (corvane::enterMovesFocus(this, e, changeFocusEnter_))
        return;
    if (e->key() == Qt::Key_Escape) {
        // Escape types nothing and selects the whole text; it goes on to the
        // window, which closes as its close box does (or a dialog cancels),
        // wherever the focus lies.
        selectAll();
        e->ignore();
        return;
    }
    const QString t = e->text();
    // Backspace, the arrows and Ctrl shortcuts skip this filter and go to QLineEdit as they are.
    if (t.size() == 1 && t[0].unicode() >= 32 && !(e->modifiers() & Qt::ControlModifier)) {
        QChar c = t[0];
        const QString cur = text();
        QString accepted = QStringLiteral("0123456789.,Ee");
        // A minus is let through after an exponent letter even where negative numbers are refused,
        // so that "1E-5" can be typed.
        if (negativeAccepted_ || hasExponentLetter(cur))
            accepted += QLatin1Char('-');
        if (hasExponentLetter(cur)) {
            accepted.remove(QLatin1Char('E'));
            accepted.remove(QLatin1Char('e'));
        }
        // Selected characters don't count, because the typed one replaces them: a full field with
        // its text selected still takes a key.
        const bool full = cur.size() - selectedText().size() >= kMaxTypedLength;
        if (c.unicode() > 255 || !accepted.contains(c) || full) {
            QApplication::beep();
            e->accept();
            return;
        }
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            c = virgula_;
        if (c == virgula_ && cur.contains(virgula_)) {
            QApplication::beep();
            e->accept();
            return;
        }
        // A second minus passes only directly after the exponent letter, as in "-1E-".
        if (c == QLatin1Char('-') && cur.contains(QLatin1Char('-')) && !cur.endsWith(QLatin1Char('E')) &&
            !cur.endsWith(QLatin1Char('e'))) {
            QApplication::beep();
            e->accept();
            return;
        }
        // Point and comma both type the decimal mark. The event still carries the original
        // character, so a swapped one is inserted here and the event ends.
        if (c != t[0]) {
            insert(QString(c));
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TEditNum::keyReleaseEvent(QKeyEvent* e)
{
    value_ = Value();
    if (OnChangeValue && text() != lastTextValue_) {
        // Recorded before the handler runs, so releasing a further key without a text change does
        // not report again.
        lastTextValue_ = text().left(40);
        OnChangeValue(this);
        lastValue_ = value_;
    }
    QLineEdit::keyReleaseEvent(e);
}

void TEditNum::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // The focus is coming back after a failed range check: the typed text stays and OnEnter is not
    // called a second time.
    if (restoringFocus_) {
        restoringFocus_ = false;
        return;
    }
    if (allowMissing_ && (text() == missingDisplay_ || IsMissing(Value()))) {
        setText(QString());
    } else {
        QString t = text();
        // Grouping marks go before editing starts: with a decimal comma, "1.234,50" becomes
        // "1234,50".
        t.remove(ponto_);
        setText(t.left(30));
    }
    value_ = Value();
    selectAll();
    if (OnEnter)
        OnEnter(this);
}

void TEditNum::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (!text().isEmpty()) {
        try {
            CheckRange();
        } catch (const std::exception& ex) {
            // the focus goes back to the field; the text stays as typed
            restoringFocus_ = true;
            // Setting the focus waits for the event loop, so that the focus change now under way
            // can finish first. OnExit is not called for this attempt to leave.
            QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
            corvane::showException(this, ex);
            return;
        }
        if (zeroAsBlank_ && value_ == 0)
            setText(QString());
        else
            setText(FormatFloat(mascara_ + decimalSufix_, value_));
    }
    if (text().isEmpty() && allowMissing_)
        setText(missingDisplay_);
    if (OnExit)
        OnExit(this);
}

TEditNumKqz::TEditNumKqz(QWidget* parent) : TEditNum(parent)
{
    // This pattern has no grouping, so 1234.5 shows all its digits unbroken, followed by four
    // decimals.
    mascara_ = QStringLiteral("#0");
    setDecimalPlaces(4);
}
