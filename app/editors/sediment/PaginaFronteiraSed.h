// "&Fronteira": the solid-discharge boundaries of a sediment model. The
// segments of the mesh (and "_Todos" for every one), the boundary rows of the
// chosen segment (one per node and class, with the node type, the step-0
// discharge and how the hydrodynamic model treats the node), the series of a
// row when some nodes vary in time, the change dialog on the rows shown, the
// node search and the two imports of one file per class.
#pragma once

#include "FiltroGrade.h"
#include "FronteiraSed.h"
#include "PaginaEntradas.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class TDBEditZv;
class TDBRadioGroupZv;
class TEditNum;

// One class of the import dialog: its name, key and file (empty: skipped).
struct TArquivoClasseSed {
    QString nome;
    int clsid = 0;
    QString arquivo;
};

class TPaginaFronteiraSed : public TPaginaEntradas {
public:
    explicit TPaginaFronteiraSed(TJanelaModelo& janela);
    void abre() override;
    void campoAlterado(const QString& campo) override;

    TADOQueryZv& sqlContorno;
    TADOQueryZv& sqlCondFronteira;
    TADOQueryZv& sqlVazaoFronteiraVariavel;
    TGridZv *grdContornos = nullptr, *vieFronteiraTerra = nullptr, *grdVazaoFrontTerraVariavel = nullptr;
    TDBRadioGroupZv* rgrMododeFluxo = nullptr;
    QWidget* pnlVazaoSolida = nullptr;
    TDBEditZv* txtIntTempoFrontTerra = nullptr;
    TBitBtnZv *btnEditaNoTerra = nullptr, *btnImportaFrontTerra = nullptr, *btnImportaValorFrontTerra = nullptr,
              *btnInsereValor = nullptr, *btnDeletaValor = nullptr, *btnBuscaNOFronteiraTerra = nullptr;
    TEditNum* txtBuscaNoFronteiraTerra = nullptr;

    // The rows the boundary grid shows (every row when empty).
    TFiltroGrade filtro;
    void aplicaFiltro();
    // The segment list on "_Todos" and the grid on the nodes `nos` (every
    // row when empty): the rows the model's checks found at fault.
    void MostraNos(const std::vector<int>& nos);
    // The segment `conid` (0: "_Todos") chosen in the segment list.
    bool SelecionaSegmento(int conid);
    int segmentoAtual() const;

    // The change dialog: the node type and the discharge given to the rows
    // shown; it opens with the values of a single row shown, else empty.
    void EditaNoTerra();
    // The node search: its segment chosen and its first row made current.
    void BuscaNo();
    // A step appended to the series of the current row; the current step
    // removed after the question, later steps moved down.
    void InsereValor();
    void DeletaValor();
    // The imports of permanent and of time-varying discharges, one file per
    // class; each file stored whole or not at all.
    void ImportaPermanente();
    void ImportaVariavel();
    void ImportaPermanente(const std::vector<TArquivoClasseSed>& arquivos);
    void ImportaVariavel(const std::vector<TArquivoClasseSed>& arquivos);

    // The "MH" and "Front." texts of a node (empty without a hydrodynamic
    // model or a row of it for the node).
    QString TipoHidro(int no) const;
    QString TipoFronteira(int no) const;
    QString NomeClasse(int clsid) const;

    // The dialogs (tests script them): false when cancelled.
    std::function<bool(std::optional<int>& tipo, std::optional<double>& vazao)> pedeAlteracao;
    std::function<bool(std::vector<TArquivoClasseSed>& arquivos)> pedeArquivos;
    // Reading one import file (the user's text files).
    std::function<bool(const QString& arquivo, QStringList& linhas)> leLinhas;

private:
    void montaGrades(QWidget* p);
    void montaSerie(QWidget* p);
    void leHidro();
    std::vector<TArquivoClasseSed> classes() const;
    void mostraSerie();
    void reabre();

    struct TNoHidro {
        QString tipo, fronteira;
        double vazao = 0;
    };
    std::map<int, TNoHidro> hidro_;
    std::set<int> variaveisHidro_;
    bool terraVariavel_ = false;
    std::map<int, QString> nomesClasses_;
};

std::unique_ptr<TPaginaModelo> CriaPaginaFronteiraSed(TJanelaModelo& j);
