/*
 * Carries an edit's look, text and state over to another, and lets Enter leave the field.
 */
#include "PlainEdits.h"

#include "globalzv.h"

#include <QKeyEvent>

void TEditZv::Assign(const TEditZv& src)
{
    corvane::assignControlLook(*this, src);
    setProperty("Tag", src.property("Tag"));
    setText(src.text());
    S()->setPopupMenu(src.S()->PopupMenu());
    setReadOnly(src.isReadOnly());
    S()->Assign(*src.S());
}

void TEditZv::keyPressEvent(QKeyEvent* e)
{
    // When the helper returns true, QLineEdit never handles the key, so returnPressed is not
    // emitted.
    if (corvane::enterMovesFocus(this, e, changeFocusEnter_))
        return;
    QLineEdit::keyPressEvent(e);
}

void TMemoZv::Loaded()
{
    if (SecondLanguage && !lines2_.isEmpty())
        setPlainText(lines2_.join(QLatin1Char('\n')));
}
