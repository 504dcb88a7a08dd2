// The column-format dialog of the run window ("Formatação dos campos"): the
// query designer edits the CT_CAMPOS rows one at a time; leaving a row
// stores it and applies it to its result column.
#pragma once

#include "FormZv.h"

#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;
class TADOConnectionZV;

struct TCampoFormato {
    int seq = 0;
    QString nome, formato;
    int largura = 0, zoom = 0;
    bool visivel = true, icones = false, quebra = false, total = false;
    QString relat = QStringLiteral("G"); // "G" group or detail, "V" value
    bool memo = false;                   // the result column is a long text
};

class TfrmFormatoCampos : public TFormZv {
    Q_OBJECT
public:
    // Reads the query's rows; `apply` takes a stored row to its column.
    TfrmFormatoCampos(TADOConnectionZV& db, int consultaId, const std::vector<bool>& memoColumns,
                      std::function<void(const TCampoFormato&)> apply, QWidget* owner = nullptr);

    const std::vector<TCampoFormato>& rows() const { return rows_; }
    int current() const { return current_; }
    // Moves to row i (the row left is stored and applied first).
    void goTo(int i);
    void btnFormatExitClick();

    QLineEdit* edtNome = nullptr;
    QLineEdit* edtFormato = nullptr;
    QSpinBox* edtLargura = nullptr;
    QSpinBox* edtZoom = nullptr;
    QCheckBox* chkVisivel = nullptr;
    QCheckBox* chkTotalizar = nullptr;
    QRadioButton* rbIcones = nullptr;
    QRadioButton* rbTruncarMemo = nullptr;
    QRadioButton* rbQuebrar = nullptr;
    QRadioButton* rbTruncar = nullptr;
    QRadioButton* rbGrupo = nullptr;
    QRadioButton* rbValor = nullptr;

private:
    void show(int i);
    void store();

    TADOConnectionZV& db_;
    int consultaId_;
    std::function<void(const TCampoFormato&)> apply_;
    std::vector<TCampoFormato> rows_;
    int current_ = -1;
    QLabel* lblCampo_ = nullptr;
    QWidget* grpVisualizacao_ = nullptr;
};
