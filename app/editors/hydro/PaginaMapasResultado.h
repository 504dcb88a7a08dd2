// The map group of the result pages (tab2d and tab3d): maps of the chosen
// output times, animations and occurrence maps, each through the dialog
// dlgSurferMapa and the map routine GeraMapasResultado.
#pragma once

#include "PaginaModelo.h"
#include "VelocidadeVertical3D.h"
#include "dlgSurferMapa.h"

#include <QStringList>

#include <functional>
#include <vector>

class TBitBtnZv;
class TGroupBoxZv;

// A time list of the result pages as the maps read it.
struct TListaTemposMapa {
    std::vector<double> tempos;    // seconds (column 0)
    QStringList textos;            // column 0 texts
    QStringList textosUnidade;     // the texts in the list's visible unit
    std::vector<int> selecionadas; // selected rows
};

// The 3D page's vertical choice as the maps read it.
struct TEscolha3DMapa {
    TPreparoSaidaSurfer preparo; // pagina3D, porNivel, the combos and whether they are empty
    EscolhaVertical3D vertical;
};

// The animation steps of TAnimacaoGIF: pictures in the results folder's
// "GIF" folder, the time label of row k at tempos[k], the animated file.
std::shared_ptr<TPassosAnimacao> PassosAnimacaoGIF(const QString& pastaResultados, const std::vector<double>& tempos);

class TPaginaMapasResultado : public TPaginaModelo {
public:
    explicit TPaginaMapasResultado(TJanelaModelo& janela);

    void registroAtual() override;

    // The three commands of both pages.
    void btnsurferEUVClick(bool pagina3D);
    void btnAnimaClick(bool pagina3D);
    void btnVeMapaProbabilidadeClick(bool pagina3D);

    // The model's context of a map run (mesh, extent, datum, time lists,
    // readers, boxes, wait window).
    TContextoMapasResultado contexto(bool tresD);

    // Pieces other pages own, reached through functions: the time lists
    // (by default the window's lists without selection), the clauses of the
    // occurrence grid of a page (by default the clause grid vieFiltro2D or
    // vieFiltro3d of the window, none without it), the 3D page's vertical
    // choice, the vector table writer, and the animation frame of the dialog.
    std::function<TListaTemposMapa(bool pagina3D)> listaTempos;
    std::function<std::vector<ClausulaOcorrencia>(bool pagina3D)> clausulas;
    std::function<TEscolha3DMapa()> escolha3D;
    TGeraArquivoVetores geraArquivoVetores; // GeraArquivoVetores by default

    TdlgSurferMapa* dlgSurferMapa = nullptr;
    TGroupBoxZv *grpMapas2D = nullptr, *grpMapas3D = nullptr;
    TBitBtnZv *btnsurferEUV = nullptr, *btnAnima2D = nullptr, *btnVeMapaProbabilidade = nullptr;
    TBitBtnZv *btnVeResultadosSurfer3D = nullptr, *btnAnima3d = nullptr, *btnVeMapaProbabilidade3D = nullptr;

private:
    void constroiGrupo(bool pagina3D);
    // Shows the dialog in `modo`; true when accepted.
    bool mostraDialogo(int modo, bool pagina3D);
    void executa(bool animacao, bool tresD, bool probabilidade, bool pagina3D);
    double escala() const;
    void carregaMalha();
    std::function<QWidget*(const QString&)> controle() const;
    TListaTemposMapa tempos(bool pagina3D) const;
    std::vector<int32_t> nod_;
    std::vector<double> x_, y_, h_, rh_, xc_, yc_;
    bool geografica_ = false;
    int malhaCarregada_ = 0;
};
