// The turbulent viscosity group of the infiltration and viscosity page: the
// per-element table, its switch, the import, the value dialog on the rows
// the grid shows and the region selection in the mesh view. Only posts
// through the table invalidate a verified model (removals, the import and
// the value dialog do not).
#pragma once

#include "PaginaEntradas.h"
#include "SharedRoutines.h"

#include <functional>
#include <optional>

class QGroupBox;

class TPaginaViscosidade : public TPaginaEntradas {
public:
    explicit TPaginaViscosidade(TJanelaModelo& janela);

    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    void chkCalculaInternamenteViscosidadeClick();
    void btnInsereViscosidadeClick();
    void btnRemoveViscosidadeClick();
    void btnRemoveTodasViscosidadesClick();
    void btnImportaViscosidadeClick();
    void btnSelecionaRegiaoClick();
    void BitBtnZv1Click();

    // The grid's filter: the element numbers it shows (none: every row).
    void filtraElementos(const std::optional<std::vector<int>>& elementos);
    const std::optional<std::vector<int>>& filtro() const { return filtro_; }

    // The value dialog (false when cancelled); the elements are chosen on the
    // mesh view (VistaMalhaHidro).
    std::function<bool(double& valor)> pedeValor;

    QGroupBox* grpViscosidade = nullptr;
    class TCheckBoxZv* chkCalculaInternamenteViscosidade = nullptr;
    TGridZv* grdViscosidade = nullptr;
    TBitBtnZv *btnImportaViscosidade = nullptr, *btnInsereViscosidade = nullptr, *btnRemoveViscosidade = nullptr,
              *btnSelecionaRegiao = nullptr, *btnRemoveTodasViscosidades = nullptr, *BitBtnZv1 = nullptr;
    TADOQueryZv& sqlViscosidade;

private:
    void reabre();
    void niveis();
    std::optional<std::vector<int>> filtro_;
};
