// Small pieces the windows of the main window share: a button placed on a
// dialog's panel, and a click handler whose exceptions reach the user as the
// application's handler shows them (the guard itself: GuardedAction.h).
#pragma once

#include "DatabaseError.h"
#include "GuardedAction.h"
#include "MessageDlg.h"
#include "PlainButtons.h"

#include <QRect>
#include <QString>

namespace corvane {

inline TBitBtnZv* placeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* b = new TBitBtnZv(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setGeometry(geometry);
    return b;
}

} // namespace corvane
