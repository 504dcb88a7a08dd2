// What the sources and regions pages share: the dialog that edits one
// source or region (insert, edit or show), the decay group of a list (kind,
// T90 and the curve with its buttons) and the import file dialog.
#pragma once

#include "PaginaEntradas.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QFormLayout;
class QGroupBox;
class QStackedWidget;
class TDBEditZv;
class TDBRadioGroupZv;

// The open-file dialog of the imports ("Importação", text files); empty when
// cancelled.
QString EscolheArquivoImportacao(QWidget* pai);

enum class ModoDialogo { Insere, Edita, Mostra };

// A field of a new row of `ds` set when the dataset has the column.
void ValorInicial(corvane::SqlDataset& ds, const char* campo, const QVariant& valor);

// The steps the particle pages' lists share: an import of a file into the
// rows of a key, and the copy of the current row.
class TPaginaItensML : public TPaginaEntradas {
public:
    using TPaginaEntradas::TPaginaEntradas;
    // The import file (the program's open dialog; tests replace it).
    std::function<QString()> escolheArquivo = [] { return EscolheArquivoImportacao(nullptr); };

protected:
    using Importador = std::function<bool(const QString& arquivo, int chave, const TImportacaoUi& ui)>;
    // Pending edits of `lista` posted, the file chosen and imported under
    // `chave` (nothing without a key or a file), then `reabre` read again.
    void importa(corvane::SqlDataset& lista, int chave, const Importador& importador, corvane::SqlDataset& reabre);
    // The current row of `lista` copied by `copiador` (one transaction) and
    // made current; a failure is logged and shown.
    void copia(corvane::SqlDataset& lista, const QString& campoId, const std::function<int(int)>& copiador);
};

// One row of a list edited in a dialog. The thickness rule: the local-depth
// check box is editable only when the model computes concentrations, the
// thickness edit only then and when the box is clear.
class TDialogoItemML : public QDialog {
    Q_OBJECT
public:
    struct Nomes {
        const char* dialogo;
        const char* titulo;
        const char* aceita;
        const char* numero;     // number column
        const char* usaProf;    // local-depth flag column ("0" checked)
        const char* espessura;  // thickness column
        const char* chkUsaProf; // its check box
        const char* txtEspessura;
    };
    TDialogoItemML(QWidget* pai, TDataSource* fonte, const Nomes& nomes);

    QFormLayout* campos = nullptr;
    QCheckBox* chkUsaProf = nullptr;
    TDBEditZv* txtEspessura = nullptr;
    TDBEditZv* txtNumero = nullptr;
    TBitBtnZv *btnAceita = nullptr, *btnCancela = nullptr, *btnFecha = nullptr;

    // An edit bound to `coluna` of the row, added to `f` (the dialog's form when null).
    TDBEditZv* edit(const char* nome, const char* coluna, const char* rotulo, QFormLayout* f = nullptr);

    // Runs in `modo`; true when "Aceita" stored the row. `calcula`: the
    // model computes concentrations. `foco`: the control to focus first.
    bool executa(ModoDialogo modo, bool calcula, QWidget* foco);
    void regraEspessura();
    // "Aceita": the thickness check, then the post; true closes with OK.
    bool aceita();
    // Shows the dialog modally (tests replace it).
    std::function<bool(TDialogoItemML&)> mostra;
    ModoDialogo modo() const { return modo_; }

private:
    TDataSource* fonte_;
    Nomes nomes_;
    QStackedWidget* botoes_ = nullptr;
    ModoDialogo modo_ = ModoDialogo::Mostra;
    bool calcula_ = true;
};

// The decay group of a list: the kind ("0" none, "1" first order, "2" a
// curve), the T90 edit and the curve grid with its buttons.
struct TGrupoDecaimento {
    QGroupBox* grupo = nullptr;
    TDBRadioGroupZv* rgrTipo = nullptr;
    QStackedWidget* paginas = nullptr;
    TDBEditZv* txtT90 = nullptr;
    TGridZv* grdCurva = nullptr;
    TBitBtnZv *btnInsere = nullptr, *btnRemove = nullptr, *btnImporta = nullptr;
    // The page of the row's kind.
    void mostraPagina();
};
struct TNomesDecaimento {
    const char* grupo;
    const char* tipo;
    const char* t90;
    const char* tipoColuna;
    const char* t90Coluna;
    const char* grade;
    const char* tempoColuna;
    const char* decaimentoColuna;
    const char* insere;
    const char* remove;
    const char* importa;
};
TGrupoDecaimento MontaDecaimento(QWidget* pai, TDataSource* item, TDataSource* curva, const TNomesDecaimento& n);
