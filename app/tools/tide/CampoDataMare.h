// A day of a station record typed in the user's short date format; an empty
// box is an empty day. The project base keeps days as text, which the
// data-aware edits would show and store as typed.
#pragma once

#include "PlainEdits.h"
#include "SqlDataset.h"

#include <QString>

class TCampoDataMare : public TEditZv {
    Q_OBJECT
public:
    TCampoDataMare(QWidget* parent, corvane::SqlDataset* dataSet, const QString& fieldName);

    // Shows the field of the current record (nothing while the box is edited).
    void carrega();
    // Writes the box into the field, editing the record when it browses.
    // Raises "'%s' não é um valor válido para o campo '%s'" for a text that is no date.
    void grava();

    // The day of a text in the user's short date format (invalid when none).
    static QDate dataDoTexto(const QString& texto);

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    corvane::SqlDataset* dataSet_;
    QString fieldName_;
    bool carregando_ = false;
};
