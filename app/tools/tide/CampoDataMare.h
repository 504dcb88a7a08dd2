// A day of a station record typed and shown in the program's date format
// (day, month, year: "dd/mm/yyyy"), whatever the desktop's locale; an empty
// box is an empty day. The project base keeps days as text, which the
// data-aware edits would show and store as typed.
#pragma once

#include "PlainEdits.h"
#include "SqlDataset.h"

#include <QString>

class TCampoDataMare : public TEditZv {
    Q_OBJECT
public:
    // `rotulo` is the field's caption, named when a text is refused.
    TCampoDataMare(QWidget* parent, corvane::SqlDataset* dataSet, const QString& fieldName, const QString& rotulo);

    // Shows the field of the current record (nothing while the box is edited).
    void carrega();
    // Writes the box into the field, editing the record when it browses.
    // Raises "'%s' não é um valor válido para o campo '%s'" (the caption) for a
    // text that is no date.
    void grava();

    // The day of a text in the program's date format, one-digit days and
    // months allowed (invalid when none).
    static QDate dataDoTexto(const QString& texto);

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    corvane::SqlDataset* dataSet_;
    QString fieldName_;
    QString rotulo_;
    bool carregando_ = false;
};
