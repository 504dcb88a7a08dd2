// The land-boundary page of the particle window: the absorption coefficient
// of each land-boundary node of the model's mesh, listed by segment ("Todos"
// for every one), searched by number, narrowed to the nodes chosen on the
// mesh view, and changed for every listed node at once.
#pragma once

#include "PaginaEntradas.h"
#include "ServicosDriftan.h"

#include <QDialog>
#include <QSet>

#include <optional>

class QLabel;
class QSpinBox;

class TDialogoFronteiraTerraML : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoFronteiraTerraML(QWidget* pai);
    TEditNum* txtCoefAbsorcao = nullptr;
    TBitBtnZv *btnAceitaAlterarTerra = nullptr, *btnCancela = nullptr;
    std::function<bool()> aoAceitar;
};

class TPaginaFronteiraML : public TPaginaEntradas {
public:
    TPaginaFronteiraML(TJanelaModelo& janela, TServicosDriftan& servicos);

    void abre() override;
    void registroAtual() override;

    // The node numbers the grid lists (its segment, narrowed by the chosen nodes).
    std::vector<int> nosListados() const;
    // The nodes chosen on the mesh view; none: every node of the segment.
    void defineFiltro(std::optional<QSet<int>> nos);
    void btnBuscaNoClick();
    void btnSelecionaNosClick();
    // The coefficient dialog: opened, and its "Aceita".
    void btnEditaNoClick();
    bool btnAceitaAlterarTerraClick();

    TADOQueryZv& sqlContorno;
    TADOQueryZv& sqlCondFronteiraTerra;
    TGridZv *grdContorno = nullptr, *grdFronteiraTerra = nullptr;
    QSpinBox* txtBuscaNo = nullptr;
    TBitBtnZv *btnBuscaNo = nullptr, *btnEditaNo = nullptr, *btnSelecionaNos = nullptr;
    TDialogoFronteiraTerraML* dlgAlteraFronteiraTerra = nullptr;
    std::function<bool(TDialogoFronteiraTerraML&)> mostraDialogo;

private:
    void aplicaFiltro();
    TServicosDriftan& servicos_;
    std::optional<QSet<int>> filtro_;
};
