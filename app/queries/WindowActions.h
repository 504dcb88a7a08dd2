// Small helpers of the definition and grants windows' actions: a handler
// whose error shows in a box, and the Yes/No question asked with the normal
// cursor.
#pragma once

#include "DatabaseError.h"
#include "MessageDlg.h"

#include <QString>
#include <exception>

class QWidget;

// `fn` as a handler of `w`: a silent abort ends it, any other error is shown.
template <class F>
auto guardedBy(QWidget* w, F fn)
{
    return [w, fn] {
        try {
            fn();
        } catch (const corvane::EAbort&) {
        } catch (const std::exception& e) {
            corvane::showException(w, e);
        }
    };
}

// A confirmation with Yes and No; true for Yes.
inline bool confirma(QWidget* parent, const QString& question)
{
    corvane::MessageRequest q;
    q.parent = parent;
    q.type = mtConfirmation;
    q.text = question;
    q.buttons = mbYes | mbNo;
    return corvane::askWithArrowCursor(q) == mrYes;
}
