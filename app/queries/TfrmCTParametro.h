// The parameter prompt of a stored query: one row per stored parameter (a
// typed text or date, a pick from a lookup list or tree), with lookups that
// wait for the picks of earlier rows. Binds the values to the result query
// and writes one printable line per parameter.
#pragma once

#include "FormZv.h"
#include "ReadOnlyQuery.h"

#include <QLineEdit>
#include <array>
#include <memory>

class QGroupBox;
class QGridLayout;
class QLabel;
class TDataSource;
class TDBLookupComboBoxZv;
class TDBLookupTreeViewZv;
class TMetaConsulta;

// The printable line of each parameter (at most ten).
using TParamPrint = std::array<QString, 10>;

class TfrmCTParametro : public TFormZv {
    Q_OBJECT
public:
    static constexpr int kMaxParams = 10;

    explicit TfrmCTParametro(QWidget* owner = nullptr);
    ~TfrmCTParametro() override;

    // Asks and binds the parameters of `sqlMutante`; true when they were
    // bound (confirmed, or nothing to ask), false when cancelled.
    // `parametros`, when given, holds NAME=VALUE pairs that fill the rows.
    static bool MontaConsulta(const QStringList* parametros, int numParam, int consultaId, TParamPrint& paramPrint,
                              TADOQueryZv& sqlMutante, TMetaConsulta& catalogue, bool silent,
                              bool mostraParamDefinidos);

    // One row of the prompt.
    struct Row {
        QLabel* label = nullptr;
        std::unique_ptr<TConsultaLeitura> query;
        TDataSource* source = nullptr;
        TDBLookupComboBoxZv* combo = nullptr;
        TDBLookupTreeViewZv* tree = nullptr;
        QLineEdit* mask = nullptr; // date entry
        QLineEdit* edit = nullptr; // text entry
        bool definido = false;
        QString strLookup;
        int wait = 0;
        bool hasParams = false;
        int slot = 0; // the line of the dialog it stands on
        // The row's input control (null before it is made).
        QWidget* input() const;
    };
    Row& row(int i) { return rows_[static_cast<size_t>(i)]; }
    // The row's input that takes the text (date entry or text entry).
    QLineEdit* textInput(int i) const;

    void btnOkParamsClick();
    void btnCancelParamsClick() { done(mrCancel); }
    // The date check on leaving a date entry; false when it refused the text.
    bool checkDate(int i);

private:
    void setUp(int numParam, bool mostraParamDefinidos);
    void arrangeRows(int count);
    void moveToLine(QWidget* w, int line);
    void makeLookup(int r);
    void cascade(int k);
    void MontaParametros(const QStringList* parametros, TParamPrint& print);
    // Binds `text` read for type `tipo`; a text that cannot be read names
    // the value and the parameter's label `rotulo`.
    void bind(const QString& name, const QString& rotulo, int tipo, const QString& text);
    QWidget* place(int r, QWidget* control, int width);

    std::array<Row, kMaxParams> rows_;
    std::unique_ptr<TADOQueryZv> tblParams_;
    TMetaConsulta* catalogue_ = nullptr;
    TADOQueryZv* sqlTemp_ = nullptr;
    const QStringList* parametros_ = nullptr;
    int consultaId_ = 0;
    bool silent_ = false;
    TParamPrint print_;
    QGroupBox* group_ = nullptr;
    QGridLayout* grid_ = nullptr;
};

// Reads a "dd/mm/yyyy" date (day 0 of the date scale, 30/12/1899, and an
// unreadable text give an invalid date).
QDate readPromptDate(const QString& text);
