// The query definition window's base: the CT_CONSULTAS row with its store
// checks, the author and state display, the statement builder page, the
// grants button and the parameter dialog with the synchronisation of the
// parameter rows. The program opens only its subclass TfrmCT_MontaCons.
#pragma once

#include "DialogZv.h"
#include "FormZv.h"
#include "ReadOnlyQuery.h"
#include "TADOQueryZv.h"
#include "TADOTableZV.h"

#include <QStringList>
#include <memory>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;
class TCheckBoxZv;
class QCheckBox;
class TDBEditZv;
class TDBMemoZv;
class TDBNavigatorZv;
class TDBPrintGrid;
class TDataSource;

// The statement being defined: read-only like every stored statement, and
// keeping the declared types of its result columns for the chart checks.
// The entry of the table lists that stands for a lookup statement.
inline const QString kConsultaSQL = QStringLiteral(" [Consulta SQL] ");

class TConsultaDefinida : public TConsultaLeitura {
public:
    using TConsultaLeitura::TConsultaLeitura;
    const QStringList& declaredTypes() const { return declared_; }

protected:
    void checkStatement(sqlite3_stmt* statement, const QString& tail) const override;

private:
    mutable QStringList declared_;
};

class TfrmCT_MontaConsAnc : public TFormZv {
    Q_OBJECT
public:
    // Refuses without the catalogue's connection.
    explicit TfrmCT_MontaConsAnc(QWidget* owner = nullptr);
    ~TfrmCT_MontaConsAnc() override;

    // ---- state
    int UsrID = 0;
    bool Admin = false;
    bool SQLModified = false;
    QStringList ParamList;
    bool AllowParameterChange = false;
    bool NotNowTab = false;
    // The marker of an administrators' group in BIB_GRUPO.GRPADMIN.
    static QString adminMarker() { return QStringLiteral("T"); }

    TADOTableZV& tblConsutab() { return *tblConsutab_; }
    TADOQueryZv& sqlParams() { return *sqlParams_; }
    TConsultaDefinida& sqlMutante() { return *sqlMutante_; }
    TDialogZv* dlgParametro() const { return dlgParametro_; }

    // ---- actions
    // Stores the row being edited or inserted (the store checks apply).
    void gravaConsulta();
    void SincronizaParametros();
    void btnParamClick();
    // How the parameter dialog closed last (mrOk, mrCancel).
    TModalResult lastDialogResult() const { return lastDialogResult_; }
    void btnConstrutorClick();
    void btnSaiParametrosClick();
    void btnCancelaParametroClick();
    void lstTablesClick();
    void BtnPermissaoClick();
    void CallHelp() override;

    // ---- parameter dialog
    void btnUpClick();
    void btnDownClick();
    void grdparamsDblClick();
    void cmbTipoChange(int index);
    void chkBuscaClick();
    void cmbTabelasChange();
    void btnSaiParamClick();
    void btnCancelaParamClick();

    // The test values of the statement's parameters; false when one is
    // left without a type.
    bool AtribuiValoresTeste();
    void AtribuiValorTeste(int tipoParam, const QString& nome);

    // ---- controls a test reaches
    QLineEdit* edtNome() const;
    QLineEdit* edtTitulo() const;
    QLineEdit* edtDescricao() const;
    QLabel* lblAutor() const { return lblAutor_; }
    QLabel* lblEstado() const { return lblEstado_; }
    QPlainTextEdit* memSQL() const;
    QStackedWidget* bokConsultas() const { return bokConsultas_; }
    QPlainTextEdit* memConstrutor() const { return memConstrutor_; }
    QListWidget* lstTables() const { return lstTables_; }
    QListWidget* lstFields() const { return lstFields_; }
    QPushButton* btnPermissao() const { return btnPermissao_; }
    QPushButton* btnVisualiza() const { return btnVisualiza_; }
    TDBPrintGrid* grdParams() const { return grdParams_; }
    QComboBox* cmbTipo() const { return cmbTipo_; }
    QComboBox* cmbTabelas() const { return cmbTabelas_; }
    QWidget* campoLookup(int which, bool lista) const; // 0 key, 1 display, 2 parent
    QPlainTextEdit* memSQLLookup() const;
    QCheckBox* chkBusca() const { return chkBusca_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    // The subclass's part of the window.
    QVBoxLayout* outputArea() const { return outputArea_; }
    QTabWidget* pgcConsulta() const { return pgcConsulta_; }
    QWidget* tabFormatacao() const { return tabFormatacao_; }
    TDataSource* srcConsuTab() const { return srcConsuTab_; }

    virtual void FormShow();
    // The row's display after a move, a refresh or a change of a field.
    virtual void srcConsuTabDataChange(bool noField);
    virtual void tblConsutabBeforePost();
    virtual void tblConsutabNewRecord();
    virtual void tblConsutabAfterDelete();
    // The window's minimum and first size from its layout.
    void fitToLayout();
    // Gives the focus to the "Tabela" box (the subclass holds it).
    virtual void focusTabela() {}
    QFormLayout* formatacaoLayout() const;

private:
    void buildWindow();
    void buildBuilderPage(QWidget* page);
    void buildParamDialog();
    void setupParamGrid();
    // Swaps the current parameter row with the next (1) or previous (-1).
    void trocaComVizinho(int step);
    void syncTipoBox();
    void applyTableChoice(bool fill);
    void insertAtCaret(const QString& text);
    QString NomeDoUsuario(int id);
    void rememberStoredRow();
    // The close: what was typed is stored (a query changed), or given up
    // (nothing changed), and the datasets closed; false when the base
    // refused it (its message shown, the window to stay with the input).
    bool FormClose();

    std::unique_ptr<TADOTableZV> tblConsutab_;
    std::unique_ptr<TADOQueryZv> sqlParams_;
    std::unique_ptr<TConsultaDefinida> sqlMutante_;
    TDataSource* srcConsuTab_ = nullptr;
    TDataSource* srcParams_ = nullptr;
    int consLink_ = 0;
    int paramsLink_ = 0;
    bool opened_ = false;
    bool dialogOpen_ = false;
    bool dialogTrans_ = false;
    bool posting_ = false;
    TModalResult lastDialogResult_ = mrNone;
    QVariant storedSql_, storedTipo_;

    QStackedWidget* bokConsultas_ = nullptr;
    TDBEditZv* edtNome_ = nullptr;
    TDBEditZv* edtTitulo_ = nullptr;
    TDBEditZv* edtDescricao_ = nullptr;
    QLabel* lblAutor_ = nullptr;
    QLabel* lblEstado_ = nullptr;
    TDBMemoZv* memSQL_ = nullptr;
    QVBoxLayout* outputArea_ = nullptr;
    QTabWidget* pgcConsulta_ = nullptr;
    QWidget* tabFormatacao_ = nullptr;
    QPushButton* btnVisualiza_ = nullptr;
    QPushButton* btnPermissao_ = nullptr;
    TDBNavigatorZv* navConsultas_ = nullptr;
    QPlainTextEdit* memConstrutor_ = nullptr;
    QListWidget* lstTables_ = nullptr;
    QListWidget* lstFields_ = nullptr;

    TDialogZv* dlgParametro_ = nullptr;
    QComboBox* cmbTipo_ = nullptr;
    TDBPrintGrid* grdParams_ = nullptr;
    QCheckBox* chkBusca_ = nullptr;
    QGroupBox* grpLookup_ = nullptr;
    QComboBox* cmbTabelas_ = nullptr;
    QComboBox* cmbCampo_[3] = {};
    TDBEditZv* edtCampo_[3] = {};
    TDBEditZv* edtMascara_ = nullptr;
    QLabel* lblSQLLookup_ = nullptr;
    TDBMemoZv* memSQLLookup_ = nullptr;
};
