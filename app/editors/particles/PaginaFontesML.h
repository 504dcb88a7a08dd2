// The sources page of the particle window: the model's sources with their
// release windows, the source dialog, the copy of a source, the decay group
// and the imports of sources and of a source's curve.
#pragma once

#include "ItensDriftan.h"
#include "ServicosDriftan.h"

// The numbers of the sources of `fontes` (in its order) whose release ends
// at or after `instante`; the list's position is kept.
QStringList ListaFontesAtivas(corvane::SqlDataset& fontes, double instante);

class TPaginaFontesML : public TPaginaItensML {
public:
    TPaginaFontesML(TJanelaModelo& janela, TServicosDriftan& servicos);

    void abre() override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    void btnInsereFonteClick() { editaFonte(ModoDialogo::Insere); }
    void btnEditaFonteClick() { editaFonte(ModoDialogo::Edita); }
    void btnMostraFonteClick() { editaFonte(ModoDialogo::Mostra); }
    void btnRemoveFonteClick();
    void btnCopiaAdicionaFonteClick();
    void btnImportaFonteClick();
    void btnImportaDecaimentoClick();
    // Buttons and groups follow the source rows.
    void habilita();
    // The release window of the sources on the parameters page.
    void lancamento();
    // Coordinates with eight decimals on a geographic mesh.
    void formatos();

    TADOQueryZv& sqlFonte;
    TADOQueryZv& tblDecaimento;
    TGridZv* grdFonte = nullptr;
    TBitBtnZv *btnInsereFonte = nullptr, *btnEditaFonte = nullptr, *btnMostraFonte = nullptr, *btnRemoveFonte = nullptr,
              *btnImportaFonte = nullptr, *btnCopiaAdicionaFonte = nullptr;
    TGrupoDecaimento decaimento;
    QCheckBox* chkConcPorFonte = nullptr;
    TDialogoItemML* dlgFonte = nullptr;

private:
    void editaFonte(ModoDialogo modo);
    bool calculaConcentracao() const;
    TServicosDriftan& servicos_;
    TDataSource* srcFonte_ = nullptr;
};
