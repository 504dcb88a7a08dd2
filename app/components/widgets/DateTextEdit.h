// A date (or a date and a time) of a record, typed and shown in the
// program's one date style (DataPrograma.h). The box is a mask of that
// style: the digits typed fill it between fixed separators. A text that is
// no date is refused with a message and keeps the focus; an empty box is an
// empty field. Data-aware by hand: the window calls `carrega` when the
// record moves and `grava` before the record is posted (leaving the box
// does too).
#pragma once

#include "DateMaskEdit.h"
#include "SqlDataset.h"

#include <QString>

class TDateTextEdit : public TDateMaskEdit {
    Q_OBJECT
public:
    // `rotulo` is the field's caption, named when a text is refused;
    // `comHora`: the field holds a time of day as well.
    TDateTextEdit(QWidget* parent, corvane::SqlDataset* dataSet, const QString& fieldName, const QString& rotulo,
                  bool comHora = false);

    // Shows the field of the current record (nothing while the box is edited).
    void carrega();
    // Writes the box into the field, editing the record when it browses.
    // Raises "'%s' não é um valor válido para o campo '%s'" (the caption) for a
    // text that is no date.
    void grava();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    corvane::SqlDataset* dataSet_;
    QString fieldName_;
    QString rotulo_;
    bool carregando_ = false;
};
