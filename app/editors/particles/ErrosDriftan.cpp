/*
 * Turns the code of a failed check into a page and a control of the window. MostraControleErro
 * looks the code up in a constant table, finds both widgets by object name, brings their pages
 * forward and sets the focus where it can. A control that belongs to the source or region dialog
 * is only returned, for the caller to focus later. The names in the table must match the object
 * names in the window, since they are looked up at run time.
 */
#include "ErrosDriftan.h"

#include "ErrosExecucao.h"

#include <QWidget>

namespace {
constexpr DestinoErro kFonte = DestinoErro::DialogoFonte;
constexpr DestinoErro kRegiao = DestinoErro::DialogoRegiao;

// `pagina` is the main page even when the control sits on a page below it. Grids of the source and
// region pages (33 and 36) keep the default target, while the single values edited in those
// dialogs name their dialog. Code 10 has no row.
constexpr TErroDriftan kErros[] = {
    {1, "tabParametros", "txtEscalaDesvioAleatorio", "MTLESCALADESVIOALEATORIO"},
    {2, "tabParametros", "txtAmplitudeDesvioAleatorio", "MTLAMPLITUDEDESVIOALEATORIO"},
    {3, "tabParametros", "txtParamDifusaoLongitudinal", "MTLPARAMDIFUSAOLONGITUDINAL"},
    {4, "tabParametros", "txtParamDifusaoTransversal", "MTLPARAMDIFUSAOTRANSVERSAL"},
    {5, "tabParametros", "cmbModelo", "MDHID"},
    {6, "tabParametros", "txtInicioCiclo", "MTLTEMPOINICIALCICLOVEL"},
    {7, "tabParametros", "txtFimCiclo", "MTLTEMPOFINALCICLOVEL"},
    {8, "tabParametros", "txtInstanteFinalSimulacao", "MTLINSTANTEFINALVELOCIDADE"},
    {9, "tabParametros", "rgrTipoEscoamento", nullptr},
    {11, "tabParametros", "txtMinimoDirX", "MTLGRADESEDMINX"},
    {12, "tabParametros", "txtMinimoDirY", "MTLGRADESEDMINY"},
    {13, "tabParametros", "txtSubDivisoesDirX", "MTLGRADESEDNUMDIVX"},
    {14, "tabParametros", "txtSubDivisoesDirY", "MTLGRADESEDNUMDIVY"},
    {15, "tabParametros", "txtInstInicCicloOnda", "MTLTEMPOINICIALCICLOONDA"},
    {16, "tabParametros", "txtInstFinalCicloOnda", "MTLTEMPOFINALCICLOONDA"},
    {17, "tabParametros", "txtTolerancia", "FONTOLERANCIA"},
    {18, "tabParametros", "txtPassoTempo", "MTLPASSOTEMPOLANCAMENTO"},
    {19, "tabParametros", "txtInstanteInicialKelvra", nullptr},
    {20, "tabParametros", "txtSubdivisoes", "MTLNUMSUBDIVISOES"},
    {21, "tabResultados", "txtIntervalotempoImpressaoNuvem", "MTLINTTEMPOIMPRNUVEM"},
    {22, "tabResultados", "txtpassoTempoConcentracao", "MTLINTERVALOTEMPOCONCENTRACAO"},
    {23, "tabResultados", "txtTempoInicialConcentracao", "MTLTEMPOINICIALCONCENTRACAO"},
    {24, "tabResultados", "txtTempoInicialNuvem", "MTLTEMPOINICIALNUVEM"},
    {25, "tabRegioes", "txtDistMaxX", "MTLDISTMAXX"},
    {26, "tabRegioes", "txtDistMaxY", "MTLDISTMAXY"},
    {27, "tabFonte", "txtInstanteInicial", "FONTEMPOINICIALLANCAMENTO", kFonte},
    {28, "tabFonte", "txtDimensaoXFonte", "FONDIMENSAOX", kFonte},
    {29, "tabFonte", "txtDimensaoYFonte", "FONDIMENSAOY", kFonte},
    {30, "tabFonte", "txtVazao", "FONVAZAO", kFonte},
    {31, "tabFonte", "txtNumeroParticulas", "FONNUMEROPARTICULAS", kFonte},
    {32, "tabFonte", "txtValorCondicionanteFonte", "FONVALORCONDICIONANTE", kFonte},
    {33, "tabFonte", "grdFonte", nullptr},
    {34, "tabRegioes", "txtValorCondicionanteRegiao", "REGVALORCONDICIONANTE", kRegiao},
    {35, "tabRegioes", "txtVelSedRegiao", "REGVELSEDIMENTACAO", kRegiao},
    {36, "tabRegioes", "grdRegiao", nullptr},
    {37, "tabParametros", "rgrTipoCondTransporte", "MTLTIPOCONDICIONAMENTO"},
    {38, "tabCampoProximo", "txtDataInicialMare", nullptr},
    {39, "tabCampoProximo", "txtIntTempoCampoProx", "MTLINTTEMPOCAMPOPROX"},
    {40, "tabParametros", "rgrTipoTensao", "MTLTIPOTENSAO"},
    {41, "tabCampoProximo", "grdTubulacaoDifusora", nullptr},
    {42, "tabCampoProximo", "grdTubulacaoSalTemp", nullptr},
    {43, "tabCampoProximo", "grdProfDiscoSecchi", nullptr},
    {44, "tabCampoProximo", "grdDadosEfluente", nullptr},
    {45, "tabContencaoRecolhimento", "grdContencao", nullptr},
    {46, "tabFonte", "txtProfFonte", "FONPROFFONTE", kFonte},
    {47, "tabCampoProximo", "txtTempPtoOrvalho", "MTLTEMPPTOORVALHO"},
    {48, "tabCampoProximo", "txtCobNebulosaConstante", "MTLCOBNEBULOSA"},
    {49, "tabCampoProximo", "grdPontoOrvalho", nullptr},
    {50, "tabCampoProximo", "grdCobNebulosa", nullptr},
    {51, "tabCampoProximo", "grdRadiacaoSolar", nullptr},
    {52, "tabParametros", "txtInstInicialRegiao", "MTLINSTINICIALREGIAO"},
    {53, "tabCampoProximo", "txtIntTempoRadSolar", "MTLINTTEMPORADIACAOSOLAR"},
    {54, "tabCampoProximo", "txtIntTempoPtoOrvalho", "MTLINTTEMPOPTOORVALHO"},
    {55, "tabCampoProximo", "txtIntTempoCobNebulosa", "MTLINTTEMPOCOBNEBULOSA"},
    {56, "tabParametros", "txtConcMaxAdmissivel", "MTLCONCMAXADMISSIVEL"},
};
} // namespace

std::span<const TErroDriftan> ErrosDriftan()
{
    // The table is constant and lives as long as the program, so the span and the pointers into it
    // stay valid.
    return kErros;
}

const TErroDriftan* ErroDriftan(int codigo)
{
    // Searched by value and not by index, because the gap at 10 puts code 11 at index 9.
    for (const TErroDriftan& e : kErros)
        if (e.codigo == codigo)
            return &e;
    return nullptr;
}

TMostraErro MostraControleErro(QWidget& janela, int codigo)
{
    // The result is filled step by step, so each early return tells how far it got: nothing for an
    // unmapped code, the page alone when the control is not found, both without focus when the
    // control cannot take it now.
    TMostraErro r;
    const TErroDriftan* e = ErroDriftan(codigo);
    if (!e)
        return r;
    r.pagina = janela.findChild<QWidget*>(QString::fromLatin1(e->pagina));
    if (!r.pagina)
        return r;
    // Done before the control is looked up, so the user lands on the right page even if the
    // control is not found.
    MostraPaginasDe(janela, r.pagina);
    r.controle = janela.findChild<QWidget*>(QString::fromLatin1(e->controle));
    // For code 30 the page tabFonte is shown and txtVazao is returned with `focado` false. The
    // control is null if the window has no child of that name at that moment.
    if (!r.controle || e->destino != DestinoErro::Controle)
        return r;
    // Brings forward the sub-pages that hold the control. It must precede the test below, because
    // a control on a page that is not current counts as hidden.
    MostraPaginasDe(janela, r.controle);
    // isVisibleTo asks whether the control would show along with the window, so the test also
    // works before the window itself is shown. The focus policy is tested because setFocus ignores
    // it.
    if (r.controle->isEnabled() && r.controle->isVisibleTo(&janela) && r.controle->focusPolicy() != Qt::NoFocus) {
        r.controle->setFocus();
        r.focado = true;
    }
    return r;
}
