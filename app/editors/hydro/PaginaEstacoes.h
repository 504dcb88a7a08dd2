// The configuration tab of the results page: result intervals, the result
// stations (at a node, or at a point inside an element) with their checks
// and numbering, and the 3D result levels and depths.
#pragma once

#include "PaginaModelo.h"
#include "SharedRoutines.h"
#include "TMalha.h"

#include <QStringList>

class QTabWidget;
class QWidget;
class TBitBtnZv;
class TDBEditZv;
class TDataSource;
class TGridZv;

class TPaginaEstacoes : public TPaginaModelo {
public:
    explicit TPaginaEstacoes(TJanelaModelo& janela);

    void campoAlterado(const QString& campo) override;
    void registroAtual() override;

    QTabWidget* bokResultados = nullptr;
    QWidget *tabconfiguracao = nullptr, *tab2d = nullptr, *tab3d = nullptr;
    TDBEditZv *txtPassoTempoResultado = nullptr, *txtTempoResultadoTemporal = nullptr;

    TADOQueryZv& sqlEstacao;
    TADOQueryZv& sqlPlanoresultado3D;
    TADOQueryZv& sqlProfundidadeResultado3D;
    TDataSource *srcEstacao = nullptr, *srcPlano3D = nullptr, *srcProf3D = nullptr;
    TGridZv *grdEstacao = nullptr, *grdPlano3D = nullptr, *grdProf3d = nullptr;
    TBitBtnZv *btnInsereEstacao = nullptr, *btnRemoveEstacao = nullptr, *btnImportaEstacoes = nullptr;
    TBitBtnZv *btnInsereNivel3d = nullptr, *btnRemoveNivel3D = nullptr;
    TBitBtnZv *btnInsereProfundidade3D = nullptr, *btnRemoveProfundidade3D = nullptr;

    // Stations: a new one named "A", "B", ... after the count; a removal
    // renumbers the later ones; the checks of a post.
    void btnInsereEstacaoClick();
    void btnRemoveEstacaoClick();
    void sqlEstacaoBeforePost();
    // Imports stations from a text file (name TAB node TAB x TAB y).
    void ImportaEstacoes(const QString& arquivo);
    void btnImportaEstacoesClick();

    // 3D levels: the names offered for a new row, the insert, the level a
    // name stands for.
    QStringList NiveisOferecidos() const;
    void btnInsereNivel3dClick();
    void btnRemoveNivel3DClick();
    void btnInsereProfundidade3DClick();
    void btnRemoveProfundidade3DClick();
    int NumPontosVertical() const;

private:
    void buildConfiguracao();
    void estacaoMudou();
    void niveisBotoes();
    void carregaMalha();
    [[noreturn]] void recusaEstacao(const QString& texto);
    int malhaCarregada_ = 0;
    TMalha malha_;
    bool ajustando_ = false;
    QVariant noVisto_, xVisto_, yVisto_;
};
