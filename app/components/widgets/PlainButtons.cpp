/*
 * Implements the label and the three button classes over their Qt counterparts. Each keeps its
 * action type twice, in a member and in the "ActionType" dynamic property, so that code holding a
 * plain QWidget can read it. Second-language texts are only stored by their setters and reach the
 * screen when Loaded runs, so they must be set before it. A help-kind button turns its release
 * events into a popup of the window's help text.
 */
#include "PlainButtons.h"

#include "globalzv.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

TLabelZv::TLabelZv(QWidget* parent) : QLabel(parent)
{
    // The default is published here because the property would not exist until the first
    // setActionType.
    setProperty("ActionType", static_cast<int>(actionType_));
}

void TLabelZv::setActionType(TActionType t)
{
    actionType_ = t;
    setProperty("ActionType", static_cast<int>(t));
}

void TLabelZv::setEscapement(int tenths)
{
    escapement_ = tenths;
    update();
}

void TLabelZv::Loaded()
{
    if (SecondLanguage && !caption2_.isEmpty())
        setText(caption2_);
}

void TLabelZv::paintEvent(QPaintEvent* e)
{
    if (escapement_ == 0) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setFont(font());
    p.translate(width() / 2.0, height() / 2.0);
    // QPainter turns clockwise for positive angles, so the sign is flipped: an escapement of 900
    // rotates by -90 degrees and the text reads upwards.
    p.rotate(-escapement_ / 10.0);
    const QRect r = p.fontMetrics().boundingRect(text());
    // The origin is now the label's centre. The text starts half its width to the left, with its
    // baseline a quarter of its height below, which roughly centres it.
    p.drawText(QPointF(-r.width() / 2.0, r.height() / 4.0), text());
}

TButtonZv::TButtonZv(QWidget* parent) : QPushButton(parent)
{
    setProperty("ActionType", static_cast<int>(actionType_));
}

void TButtonZv::setActionType(TActionType t)
{
    actionType_ = t;
    setProperty("ActionType", static_cast<int>(t));
}

void TButtonZv::Loaded()
{
    if (SecondLanguage && !caption2_.isEmpty())
        setText(caption2_);
}

void TButtonZv::SetFocus()
{
    if (isVisible() && isEnabled() && window()->isVisible())
        setFocus(Qt::OtherFocusReason);
}

TBitBtnZv::TBitBtnZv(QWidget* parent) : QPushButton(parent)
{
    setProperty("ActionType", static_cast<int>(actionType_));
}

void TBitBtnZv::setActionType(TActionType t)
{
    actionType_ = t;
    setProperty("ActionType", static_cast<int>(t));
}

void TBitBtnZv::setKind(TBitBtnKind k)
{
    kind_ = k;
    // SP_CustomBase stands for "no standard picture": kinds without a case, such as bkCustom,
    // leave the present icon in place.
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
    switch (k) {
    case bkOK:
        icon = QStyle::SP_DialogOkButton;
        break;
    case bkCancel:
        icon = QStyle::SP_DialogCancelButton;
        break;
    case bkHelp:
        icon = QStyle::SP_DialogHelpButton;
        break;
    case bkYes:
        icon = QStyle::SP_DialogYesButton;
        break;
    case bkNo:
        icon = QStyle::SP_DialogNoButton;
        break;
    case bkClose:
        icon = QStyle::SP_DialogCloseButton;
        break;
    case bkAbort:
        icon = QStyle::SP_DialogAbortButton;
        break;
    case bkRetry:
        icon = QStyle::SP_DialogRetryButton;
        break;
    case bkIgnore:
        icon = QStyle::SP_DialogIgnoreButton;
        break;
    default:
        break;
    }
    if (icon != QStyle::SP_CustomBase)
        setIcon(style()->standardIcon(icon));
    if (k == bkHelp)
        setText(QString());
}

void TBitBtnZv::Loaded()
{
    if (!SecondLanguage)
        return;
    if (!caption2_.isEmpty())
        setText(caption2_);
    if (!hint2_.isEmpty())
        setToolTip(hint2_);
}

// The base class's release handling is skipped for the help kind, so the button has to be raised
// here. A window without an extension object shows no popup.
void TBitBtnZv::showWindowHelp()
{
    setDown(false);
    TExtensions* ext = TExtensions::GetExtensions(window());
    if (ext)
        ShowHelpTextPopup(ext->HelpTextInUse(), mapToGlobal(QPoint(0, height())));
}

void TBitBtnZv::mouseReleaseEvent(QMouseEvent* e)
{
    // Qt clears the down state when the pointer is dragged off the button, so letting go outside
    // falls through to the base and shows no help. Inside, the base is not called and clicked() is
    // not emitted.
    if (kind_ == bkHelp && e->button() == Qt::LeftButton && isDown()) {
        showWindowHelp();
        e->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(e);
}

void TBitBtnZv::keyReleaseEvent(QKeyEvent* e)
{
    if (kind_ == bkHelp && e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        showWindowHelp();
        e->accept();
        return;
    }
    QPushButton::keyReleaseEvent(e);
}

TSpeedButtonZv::TSpeedButtonZv(QWidget* parent) : QToolButton(parent)
{
    setProperty("ActionType", static_cast<int>(actionType_));
    setAutoRaise(true);
}

void TSpeedButtonZv::setActionType(TActionType t)
{
    actionType_ = t;
    setProperty("ActionType", static_cast<int>(t));
}
