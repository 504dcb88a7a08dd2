// The map group of the result pages (tab2d and tab3d): maps of the chosen
// output times, animations and occurrence maps, each through the dialog
// dlgSurferMapa and the map routine GeraMapasResultado.
#pragma once

#include "PaginaModelo.h"
#include "TMalha.h"
#include "VelocidadeVertical3D.h"
#include "dlgSurferMapa.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TBitBtnZv;
class TFonteResultadosHidro;
class TGroupBoxZv;
class TPaginaCamposResultado;
class TPaginaResultados3D;
class TPaginaTemposResultado;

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

    // The pages other controls belong to, linked by the window: the time-list
    // page (without it, the window's lists without selection), the field
    // page's clause grids vieFiltro2D and vieFiltro3d (without it, none), and
    // the 3D page's vertical choice over the model's stored levels (without
    // them, no 3D map).
    const TPaginaTemposResultado* paginaTempos = nullptr;
    const TPaginaCamposResultado* campos = nullptr;
    const TPaginaResultados3D* resultados3D = nullptr;
    std::shared_ptr<TFonteResultadosHidro> resultados;
    // The time list of a page, and its clauses.
    TListaTemposMapa listaTempos(bool pagina3D) const;
    std::vector<ClausulaOcorrencia> clausulas(bool pagina3D) const;
    // The 3D page's plane or depth for the dialog's refusals and the readers;
    // none without the links.
    std::optional<TEscolha3DMapa> escolha3D() const;
    TGeraArquivoVetores geraArquivoVetores; // GeraArquivoVetores by default

    TdlgSurferMapa* dlgSurferMapa = nullptr;
    TGroupBoxZv *grpMapas2D = nullptr, *grpMapas3D = nullptr;
    TBitBtnZv *btnsurferEUV = nullptr, *btnAnima2D = nullptr, *btnVeMapaProbabilidade = nullptr;
    TBitBtnZv *btnVeResultadosSurfer3D = nullptr, *btnAnima3d = nullptr, *btnVeMapaProbabilidade3D = nullptr;
    // "Chama o gerente de animação" on the 2DH and the 3D page.
    TBitBtnZv *btnVisualizaAnimacao = nullptr, *btnAnimacao = nullptr;

private:
    void constroiGrupo(bool pagina3D);
    // Shows the dialog in `modo`; true when accepted.
    bool mostraDialogo(int modo, bool pagina3D);
    void executa(bool animacao, bool tresD, bool probabilidade, bool pagina3D);
    double escala() const;
    void carregaMalha();
    std::function<QWidget*(const QString&)> controle() const;
    TListaTemposMapa tempos(bool pagina3D) const;
    TMalha malha_;
    bool geografica_ = false;
    int malhaCarregada_ = 0;
};
