// A date (or a date and a time) field of a record in the program's one date
// style (DataPrograma.h), bound to its column through a data link as the
// other data-aware controls are: the mask of that style, filled by the
// digits typed, shows the field of the current record and writes it when the
// record is posted or the box is left. A text that is no date is refused,
// naming the field's caption, and the focus stays in the box; an empty box
// is an empty field.
#pragma once

#include "DBControls.h"
#include "DateMaskEdit.h"

#include <QString>

class TDBDateMaskEdit : public TDateMaskEdit, public TDataControl {
    Q_OBJECT
    CORVANE_DATA_CONTROL
public:
    // `comHora`: the field holds a time of day as well.
    explicit TDBDateMaskEdit(QWidget* parent = nullptr, bool comHora = true);

    // The caption a refusal names.
    const QString& Rotulo() const { return rotulo_; }
    void setRotulo(const QString& r) { rotulo_ = r; }

    // Writes the box into the field. Raises "'%s' não é um valor válido
    // para o campo '%s'" for a text that is no date.
    void UpdateData();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void mostraCampo();
    QString rotulo_;
};
