#include "DBControls.h"

#include "ColunasComSinal.h"
#include "DataPrograma.h"
#include "DelphiFormat.h"
#include "FieldText.h"
#include "MessageDlg.h"
#include "globalzv.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>

namespace {

// Runs a write into the field; a failure is shown as the application shows
// errors of events, and the field keeps its value.
template <class F>
void guarded(QWidget* w, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        corvane::showException(w, e);
    }
}

// Shows the field on the control through `show`; meanwhile `loading` is on,
// so the control's own change signals write nothing back.
template <class Show>
void showFieldWith(FieldDataLink& link, bool& loading, Show show)
{
    link.onDataChange = [&link, &loading, show] {
        loading = true;
        show(link.Field());
        loading = false;
    };
}

// The slot of a control's change signal: puts the record in edit and writes
// the new value into the field through `write`. Nothing while the field is
// being shown or when the control has no field.
template <class Value, class Write>
auto writeFieldWith(QWidget* w, FieldDataLink& link, const bool& loading, Write write)
{
    return [w, &link, &loading, write](Value v) {
        if (loading || !link.Field())
            return;
        guarded(w, [&] {
            link.Edit();
            write(*link.Field(), v);
        });
    };
}

} // namespace

// ---- TDBEditZv

TDBEditZv::TDBEditZv(QWidget* parent) : QLineEdit(parent)
{
    link_.onActiveChange = [this] { AdjustFormat(); };
    link_.onDataChange = [this] { showField(); };
    link_.onUpdateData = [this] { UpdateData(); };
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (loading_)
            return;
        if (link_.Active() && !link_.Editing())
            guarded(this, [this] { link_.Edit(); });
        link_.setModified(true);
    });
}

void TDBEditZv::showField()
{
    loading_ = true;
    TField* f = link_.Field();
    setText(f ? corvane::fieldText(*f, !hasFocus()) : QString());
    loading_ = false;
}

void TDBEditZv::AdjustFormat()
{
    TField* f = link_.Field();
    if (!f)
        return;
    // A column computed by the query (no table behind it, no declared size)
    // is never stored: its whole text shows, not the first 20 characters.
    const bool calculada = f->OriginTable().isEmpty() && f->Size() == 0 && !corvane::isNumericField(*f);
    setMaxLength(calculada ? 32767 : f->DisplayWidth());
    if (!corvane::isNumericField(*f) || f->DisplayFormat().contains(QLatin1Char('E')))
        return;
    if (f->DisplayFormat() == displayFormat_ && f->EditFormat() == editFormat_)
        return;
    QString format = f->EditFormat();
    if ((f->Tag() & 1) || format.isEmpty()) {
        format = f->DisplayFormat();
        format.remove(QLatin1Char(','));
        f->setEditFormat(format);
        f->setTag(f->Tag() | 1);
    }
    if (format.isEmpty()) {
        arredondar_ = -1;
    } else {
        const auto dot = format.indexOf(QLatin1Char('.'));
        arredondar_ = 0;
        if (dot >= 0)
            for (auto i = dot + 1; i < format.size(); ++i)
                if (format[i] == QLatin1Char('0') || format[i] == QLatin1Char('#'))
                    ++arredondar_;
    }
    displayFormat_ = f->DisplayFormat();
    editFormat_ = f->EditFormat();
}

void TDBEditZv::UpdateData()
{
    TField* f = link_.Field();
    if (!f)
        return;
    const QString t = text();
    if (!link_.Editing())
        link_.Edit();
    if (arredondar_ >= 0 && !t.isEmpty()) {
        const double v = StrToFloat(t);
        const double p = std::pow(10.0, arredondar_);
        const double ip = std::trunc(v);
        f->setAsFloat(ip + RoundHalfEven((v - ip) * p) / p);
    } else {
        corvane::setFieldText(*f, t);
    }
}

bool TDBEditZv::NegativeAccepted() const
{
    return negativeAccepted_ || corvane::colunaComSinal(link_.FieldName());
}

void TDBEditZv::keyPressEvent(QKeyEvent* e)
{
    TField* f = link_.Field();
    if (e->text() == QLatin1String("-") && f && corvane::isNumericField(*f)) {
        const QString t = text();
        const bool afterExponent = t.endsWith(QLatin1Char('E')) || t.endsWith(QLatin1Char('e'));
        if ((t.contains(QLatin1Char('-')) && !afterExponent) || (!NegativeAccepted() && !afterExponent)) {
            QApplication::beep();
            e->accept();
            return;
        }
    }
    if (corvane::enterMovesFocus(this, e, changeFocusEnter_))
        return;
    QLineEdit::keyPressEvent(e);
}

void TDBEditZv::focusInEvent(QFocusEvent* e)
{
    AdjustFormat();
    QLineEdit::focusInEvent(e);
    if (!link_.Modified())
        showField();
}

void TDBEditZv::focusOutEvent(QFocusEvent* e)
{
    TField* f = link_.Field();
    if (f && link_.Editing() && text().isEmpty()) {
        guarded(this, [&] {
            link_.Edit();
            f->Clear();
            link_.setModified(false);
        });
    } else {
        guarded(this, [this] { link_.UpdateRecord(); });
    }
    QLineEdit::focusOutEvent(e);
    if (!link_.Modified())
        showField();
}

// ---- TDBMemoZv

TDBMemoZv::TDBMemoZv(QWidget* parent) : QPlainTextEdit(parent)
{
    showFieldWith(link_, loading_, [this](TField* f) { setPlainText(f ? f->AsString() : QString()); });
    link_.onUpdateData = [this] {
        if (TField* f = link_.Field()) {
            link_.Edit();
            corvane::setFieldText(*f, toPlainText());
        }
    };
    // Typing puts the record in edit, as in the edit: a post then takes the
    // text, and another control's edit does not show the field over it.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (loading_)
            return;
        if (link_.Active() && !link_.Editing())
            guarded(this, [this] { link_.Edit(); });
        link_.setModified(true);
    });
}

void TDBMemoZv::focusOutEvent(QFocusEvent* e)
{
    guarded(this, [this] { link_.UpdateRecord(); });
    QPlainTextEdit::focusOutEvent(e);
}

// ---- TDBCheckBoxZv

TDBCheckBoxZv::TDBCheckBoxZv(QWidget* parent) : QCheckBox(parent)
{
    showFieldWith(link_, loading_, [this](TField* f) { setChecked(f && !f->IsNull() && f->AsFloat() != 0.0); });
    connect(this, &QCheckBox::toggled, this,
            writeFieldWith<bool>(this, link_, loading_, [](TField& f, bool on) { f.setAsBoolean(on); }));
}

void TDBCheckBoxZv::Loaded()
{
    if (SecondLanguage && !caption2_.isEmpty())
        setText(caption2_);
}

// ---- TDBRadioGroupZv

TDBRadioGroupZv::TDBRadioGroupZv(QWidget* parent) : TRadioGroupZv(parent)
{
    showFieldWith(link_, loading_, [this](TField* f) {
        int index = -1;
        if (f && !f->IsNull()) {
            const QString v = f->AsString();
            index = values_.isEmpty() ? v.toInt() : static_cast<int>(values_.indexOf(v));
        }
        setItemIndex(index);
    });
    connect(this, &TRadioGroupZv::itemIndexChanged, this,
            writeFieldWith<int>(this, link_, loading_, [this](TField& f, int i) {
                f.setValue(values_.isEmpty() ? QVariant(i) : QVariant(values_.value(i)));
            }));
}

// ---- TDBComboBoxZv

TDBComboBoxZv::TDBComboBoxZv(QWidget* parent) : TReadOnlyCombo(parent)
{
    setProperty("enabledOnlyAtFull", true);
    setEditable(true);
    showFieldWith(link_, loading_, [this](TField* f) { setCurrentText(f ? f->AsString() : QString()); });
    connect(this, &QComboBox::currentTextChanged, this,
            writeFieldWith<const QString&>(this, link_, loading_,
                                           [](TField& f, const QString& t) { corvane::setFieldText(f, t); }));
}

// ---- TDbSpinEditzv

TDbSpinEditzv::TDbSpinEditzv(QWidget* parent) : QSpinBox(parent)
{
    setProperty("enabledOnlyAtFull", true);
    setRange(-2147483647, 2147483647);
    showFieldWith(link_, loading_, [this](TField* f) { setValue(f ? f->AsInteger() : 0); });
    connect(this, &QSpinBox::valueChanged, this,
            writeFieldWith<int>(this, link_, loading_, [](TField& f, int v) { f.setAsInteger(v); }));
}

// A disabled value stays legible: window-text colour on a framed box.
void TDbSpinEditzv::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        QPalette pal = palette();
        pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::WindowText));
        setPalette(pal);
    }
    QSpinBox::changeEvent(e);
}

// ---- date edits

TDateEditZv::TDateEditZv(QWidget* parent) : QDateEdit(parent)
{
    setProperty("enabledOnlyAtFull", true);
    setCalendarPopup(true);
    // Days are typed and shown in the program's date format, not the desktop's.
    setDisplayFormat(PadraoDataPrograma(false));
    if (QCalendarWidget* c = calendarWidget())
        c->installEventFilter(this);
}

bool TDateEditZv::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Show && watched == calendarWidget() && !specialValueText().isEmpty() &&
        date() == minimumDate()) {
        const QDate hoje = QDate::currentDate();
        calendarWidget()->setCurrentPage(hoje.year(), hoje.month());
    }
    return QDateEdit::eventFilter(watched, e);
}

void TDateEditZv::keyPressEvent(QKeyEvent* e)
{
    if (corvane::enterMovesFocus(this, e, changeFocusEnter_))
        return;
    const QString typed = e->text();
    if (typed.isEmpty() || !typed.at(0).isPrint() || (e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        sectionFilled_ = false;
        QDateEdit::keyPressEvent(e);
        return;
    }
    // A digit typed in an empty box (its lowest day, shown as no text) starts
    // a whole date: today's, typed over part by part.
    if (typed.at(0).isDigit() && !specialValueText().isEmpty() && date() == minimumDate()) {
        setDate(QDate::currentDate());
        lineEdit()->selectAll();
    }
    // A date typed over the whole selected text replaces the whole date: it
    // starts in the first part (day, month or year) and goes on part by part.
    if (lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text()) {
        setCurrentSectionIndex(0);
        setSelectedSection(sectionAt(0));
        sectionFilled_ = false;
    }
    // A part full of digits moves on by itself; the separator typed after it
    // would skip the next part.
    const bool digit = typed.at(0).isDigit();
    if (!digit && sectionFilled_) {
        sectionFilled_ = false;
        e->accept();
        return;
    }
    const int before = currentSectionIndex();
    QDateEdit::keyPressEvent(e);
    sectionFilled_ = digit && currentSectionIndex() != before;
}

namespace {
// An empty date: the box's lowest day, shown as no text at all.
const QDate kDataVazia(1899, 12, 30);
} // namespace

TDBDateEditZv::TDBDateEditZv(QWidget* parent) : TDateEditZv(parent)
{
    setProperty("enabledOnlyAtFull", QVariant());
    setMinimumDate(kDataVazia);
    setSpecialValueText(QStringLiteral(" "));
    showFieldWith(link_, loading_,
                  [this](TField* f) { setDate(f && !f->IsNull() ? f->AsDateTime().date() : kDataVazia); });
    // A day typed keeps the time of day the field held.
    connect(this, &QDateEdit::dateChanged, this, writeFieldWith<QDate>(this, link_, loading_, [](TField& f, QDate d) {
                if (d == kDataVazia) {
                    f.Clear();
                    return;
                }
                const QTime hora = f.IsNull() ? QTime(0, 0) : f.AsDateTime().time();
                f.setAsDateTime(QDateTime(d, hora, Qt::UTC));
            }));
}
