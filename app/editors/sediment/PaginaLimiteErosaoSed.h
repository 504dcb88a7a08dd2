// "Limite de Erosão" of "&Fundo": the erodible thickness of every node of
// the model's mesh, one value for the rows the table shows, the table
// restricted to nodes picked on the mesh, the import of a node/limit file and
// the interpolation of a point cloud or of a grid onto the nodes.
#pragma once

#include "FileDialogs.h"
#include "FiltroGrade.h"
#include "PaginaEntradas.h"
#include "SharedRoutines.h"
#include "TMalha.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class TdlgInterpolarSed;
struct TInterpolacaoLimiteSed;

class QAbstractButton;
class TBitBtnZv;
class TEditNum;

// "Limite de Erosão": the value for the rows shown.
class TdlgEditaLimiteErosao : public QDialog {
public:
    explicit TdlgEditaLimiteErosao(QWidget* pai);
    TEditNum* txtLimite = nullptr;
    QAbstractButton* btnAlteraLimiteErosao = nullptr;
};

class TPaginaLimiteErosaoSed : public TPaginaEntradas {
public:
    explicit TPaginaLimiteErosaoSed(TJanelaModelo& janela);
    ~TPaginaLimiteErosaoSed() override;

    TADOQueryZv& sqlLimiteErosao;
    TGridZv* vieLimiteErosao = nullptr;
    TBitBtnZv *btnEditaLimiteErosao = nullptr, *btnSelecionaNos = nullptr, *btnImportaLimiteErosao = nullptr,
              *btnInterpolar = nullptr;
    // The rows the table shows (every row when empty).
    TFiltroGrade filtro;
    void aplicaFiltro();

    void EditaLimite();
    void SelecionaNos();
    void ImportaLimite();
    void ImportaLimiteDeLinhas(const QStringList& linhas);

    // "Interpolar...": the dialog (kept between openings) from its first
    // page; the values stored when it is accepted.
    void Interpolar();
    TdlgInterpolarSed& dlgInterpolar();
    // The dialog's accept: true when the values were stored (the dialog
    // closes), false when refused, answered No or failed (it stays open on
    // its first page).
    bool AceitaInterpolacao();

    // The edit dialog: the value to write, none when cancelled; it opens with
    // `inicial` (one row shown) or empty.
    std::function<std::optional<double>(std::optional<double> inicial)> pedeLimite;
    // The mesh view's node pick.
    std::function<void(int malid, int mdhid, TIntArray& selecao, bool& mudou)> selecionaNosMalha;
    // Runs the interpolation dialog modally (tests script it instead).
    std::function<void(TdlgInterpolarSed&)> executaInterpolacao;
    // "Translada a nuvem ": the origin offered in (x, y), changed when
    // accepted; false when cancelled.
    std::function<bool(double& x, double& y)> pedeOrigem;

private:
    std::optional<std::vector<int>> visiveis() const;
    void reabre();
    bool preparaNuvem(TInterpolacaoLimiteSed& p);
    void interpola(TInterpolacaoLimiteSed& p);

    std::unique_ptr<TdlgInterpolarSed> dlgInterpolar_;
    TFileDialogZv dlgArquivoNuvem;
    // The model's mesh as the interpolation samples it (reloaded only when
    // the mesh differs from `malhaCarregada_`).
    int malhaCarregada_ = 0;
    TMalha malha_;
    std::vector<int> semValor_;
};
