// "Limite de Erosão" of "&Fundo": the erodible thickness of every node of
// the model's mesh, one value for the rows the table shows, the table
// restricted to nodes picked on the mesh, and the import of a node/limit file.
#pragma once

#include "FiltroGrade.h"
#include "PaginaEntradas.h"
#include "SharedRoutines.h"

#include <QDialog>

#include <functional>
#include <optional>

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

    TADOQueryZv& sqlLimiteErosao;
    TGridZv* vieLimiteErosao = nullptr;
    TBitBtnZv *btnEditaLimiteErosao = nullptr, *btnSelecionaNos = nullptr, *btnImportaLimiteErosao = nullptr;
    // The rows the table shows (every row when empty).
    TFiltroGrade filtro;
    void aplicaFiltro();

    void EditaLimite();
    void SelecionaNos();
    void ImportaLimite();
    void ImportaLimiteDeLinhas(const QStringList& linhas);

    // The edit dialog: the value to write, none when cancelled; it opens with
    // `inicial` (one row shown) or empty.
    std::function<std::optional<double>(std::optional<double> inicial)> pedeLimite;
    // The mesh view's node pick.
    std::function<void(int malid, int mdhid, TIntArray& selecao, bool& mudou)> selecionaNosMalha;

private:
    std::optional<std::vector<int>> visiveis() const;
    void reabre();
};
