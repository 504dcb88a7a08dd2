// A box that takes a date (or a date and a time) in the program's one date
// style (DataPrograma.h). It is a mask of that style: the digits typed fill
// day, month and year (and the time) between separators that stay in place,
// and the blanks show where the digits go. An empty box is no date.
#pragma once

#include "PlainEdits.h"

#include <QDateTime>
#include <QString>

class TDateMaskEdit : public TEditZv {
    Q_OBJECT
public:
    // `comHora`: the box holds a time of day as well.
    explicit TDateMaskEdit(QWidget* parent = nullptr, bool comHora = false);

    bool comHora() const { return comHora_; }
    // Another kind of box; the day typed stays, and the time when both kinds
    // show it.
    void setComHora(bool comHora);

    // What was typed, in the program's style, without the mask's blanks;
    // empty for a box without a digit. A time not typed at all leaves the
    // day alone.
    QString textoDigitado() const;
    // The moment typed (a day alone is its midnight); invalid for an empty
    // box or a text that is no date.
    QDateTime momento() const;
    // Shows `t` in the style; an invalid moment empties the box.
    void setMomento(const QDateTime& t);

protected:
    // After a refused date: the focus comes back to the box when the user
    // moved on in the window (`reason` of the focus lost), so that the date
    // is mended where it was typed.
    void retomaFocoRecusado(Qt::FocusReason reason);

private:
    bool comHora_;
};
