// The class procedures through which the other windows open the mesh view,
// and the mode set-up that chooses what the window offers.
#include "TfrmVisualizaMalha.h"

#include "MeshViewRoutines.h"
#include "ProgramHooks.h"
#include "TAppControl.h"

namespace meshview {

// The dialogs the mouse opens, which do nothing while empty.
PROGRAM_MEMBER_HOOK(TfrmVisualizaMalha, "TfrmVisualizaMalha::pedeEspacamento",
                    [](const TfrmVisualizaMalha& w) { return static_cast<bool>(w.pedeEspacamento); });
PROGRAM_MEMBER_HOOK(TfrmVisualizaMalha, "TfrmVisualizaMalha::mostraPerfil",
                    [](const TfrmVisualizaMalha& w) { return static_cast<bool>(w.mostraPerfil); });

// Finds or creates the one window that the static entry points below share. With an AppControl,
// its form list is searched and CriaForm receives the result, null when no such form exists; the
// code then relies on CriaForm leaving f non-null, because f is dereferenced at once. Without an
// AppControl a window local to this function serves instead.
TfrmVisualizaMalha& TfrmVisualizaMalha::Instancia()
{
    // A QPointer turns null when its object is destroyed, so a window deleted between two calls is
    // created again rather than reached through a dangling pointer.
    static QPointer<TfrmVisualizaMalha> semControle;
    if (AppControl) {
        TfrmVisualizaMalha* f = nullptr;
        // There is no break, so with several such forms the last one in the list is taken.
        for (int i = 0; i < AppControl->GetFormCount(); ++i)
            if (auto* w = qobject_cast<TfrmVisualizaMalha*>(AppControl->GetForm(i)))
                f = w;
        AppControl->CriaForm(f);
        return *f;
    }
    if (!semControle)
        semControle = new TfrmVisualizaMalha();
    return *semControle;
}

// Resets what the previous opening left in the shared window and derives the permissions and
// visible controls from the mode. It reads MalhaID, so callers set that first, and it empties
// cmbTipoValor and cmbBarreira, so callers fill those afterwards, as listaSubstancias and
// CriaBarreira do.
void TfrmVisualizaMalha::ConfiguraModo(TModoOperacao modo, bool edicao)
{
    ModoOperacao = modo;
    flagMarcandoNo = false;
    // infoNo reads this flag: while the mesh itself is being edited, a node's boundary data are
    // left out of the information panel.
    flagMostraTipoNo = modo != TModoOperacao::EditarMalha;
    actEdicao->setChecked(false);
    actEstrutura->setChecked(false);
    cmbTipoValor->clear();
    cmbBarreira->clear();
    using M = TModoOperacao;
    // The 1D entry points pass -1 as the mesh, which makes this false and keeps the element and
    // node selection actions hidden, even in EditarMalha mode when AlteraMalha1D opens it.
    const bool m = MalhaID > 0;
    auto em = [modo](std::initializer_list<M> l) { return std::find(l.begin(), l.end(), modo) != l.end(); };
    // EditarMalha permits editing whatever edicao says, which is why AlteraMalha1D can pass false.
    // Tolvikmentos needs edicao as well.
    permiteEdicao = modo == M::EditarMalha || (modo == M::Tolvikmentos && edicao);
    // Boundary editing is a separate permission: ModeloHidro with edicao true gives
    // permiteEdicaoFronteira true but permiteEdicao false, while Tolvikmentos with edicao true
    // gives both.
    permiteEdicaoFronteira = edicao && em({M::ModeloHidro, M::Brisol, M::Tolvikmentos, M::ModeloHidro1D});
    mostraEstacao = em({M::ModeloHidro, M::Brisol, M::Tolvikmentos, M::ModeloHidro1D, M::selecaoNoFront, M::selecaoNos,
                        M::selecaoElementos, M::modeloSORVEL});
    actEdicao->setVisible(modo == M::EditarMalha);
    actVerificar->setVisible(modo == M::EditarMalha);
    actSelElementos->setVisible(m && em({M::EditarMalha, M::selecaoElementos}));
    // This list names the modes that are excluded, unlike the other lists here, so a mode added to
    // the enumeration gets node selection unless it is added to this line.
    actSelecionaNos->setVisible(m && !em({M::verMalha, M::MarcarPosicao, M::selecaoElementos}));
    const bool tipos = em({M::ModeloHidro, M::Brisol, M::Tolvikmentos, M::ModeloHidro1D, M::selecaoNoFront,
                           M::selecaoNos, M::selecaoElementos});
    chkTipoNoTerra->setVisible(tipos);
    chkTipoNoAberta->setVisible(tipos);
    chkLimiteErosao->setVisible(em({M::Tolvikmentos, M::ModeloHidro1D}));
    chkDutosSoleiras->setVisible(em({M::ModeloHidro, M::Brisol, M::Tolvikmentos}));
    chkNosSelecionados->setVisible(em({M::selecaoNoFront, M::selecaoNos}));
    actBarreira->setVisible(modo == M::EditarBarreira);
    cmbBarreira->setVisible(modo == M::EditarBarreira);
    actEstrutura->setVisible(modo == M::EditarEstrutura);
    // Comes last so that it runs with the mode, the permissions and the visibility already at
    // their new values.
    AtualizaAcoes();
}

namespace {

// Stores the ids before ConfiguraModo runs, since that method tests MalhaID. Selections and
// substance or sediment lists are not touched here; each entry point sets those it needs.
TfrmVisualizaMalha& prepara(int malid, int mdhid)
{
    TfrmVisualizaMalha& f = TfrmVisualizaMalha::Instancia();
    f.MalhaID = malid;
    f.ModeloHidroID = mdhid;
    return f;
}

} // namespace

// Opens with show(), so the call returns while the window is still open and nothing can be handed
// back. The entry points that return results use ShowModal and copy them once it ends.
void TfrmVisualizaMalha::MostraMalha(int MalID, int MDHID)
{
    TfrmVisualizaMalha& f = prepara(MalID, MDHID);
    f.nosSelecionados.clear();
    f.nosSelecionadosOF.clear();
    f.ConfiguraModo(TModoOperacao::verMalha, false);
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.show();
}

void TfrmVisualizaMalha::MostraMalhaHidro(int MalID, int MDHID)
{
    TfrmVisualizaMalha& f = prepara(MalID, MDHID);
    f.nosSelecionados.clear();
    f.ConfiguraModo(TModoOperacao::ModeloHidro, false);
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
}

// Runs the window modally and then returns the boundary data of the nodes listed in
// nosModificados. The output arrays are parallel: index i refers to the same node in each. If no
// node was modified they are left exactly as the caller passed them.
void TfrmVisualizaMalha::MostraMalhaHidro(int MalID, int MDHID, bool edicao, TIntArray& NosAlterados,
                                          TIntArray& tipoNoTerra, TIntArray& tipoNoAgua, TRealArray& angulo,
                                          TRealArray& nivelmedio, TRealArray& vazao, TRealArray& diffase,
                                          TRealArray& talude, TRealArray& cotaAlag)
{
    TfrmVisualizaMalha& f = prepara(MalID, MDHID);
    f.nosSelecionados.clear();
    f.ConfiguraModo(TModoOperacao::ModeloHidro, edicao);
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
    const size_t n = f.nosModificados.size();
    if (n == 0)
        return;
    // resize sets only newly added entries to 0. For arrays that arrive empty, a node whose type
    // text is blank therefore reports type 0.
    for (TIntArray* a : {&NosAlterados, &tipoNoTerra, &tipoNoAgua})
        a->resize(n, 0);
    for (TRealArray* a : {&angulo, &nivelmedio, &vazao, &diffase, &talude, &cotaAlag})
        a->resize(n, 0);
    for (size_t i = 0; i < n; ++i) {
        // nosModificados holds node numbers from 1 while NosM is indexed from 0: number 12 reads
        // NosM[11], and NosAlterados gets 12 again.
        const int k = f.nosModificados[i] - 1;
        const TNo& no = f.NosM[k];
        NosAlterados[i] = k + 1;
        if (!no.TipoNo.isEmpty())
            tipoNoTerra[i] = StrToInt(no.TipoNo);
        if (!no.TipoNoAberto.isEmpty())
            tipoNoAgua[i] = StrToInt(no.TipoNoAberto);
        angulo[i] = no.angulo;
        nivelmedio[i] = no.nivelmedio;
        vazao[i] = no.vazao;
        diffase[i] = no.diffase;
        talude[i] = no.talude;
        cotaAlag[i] = no.cotaAlag;
    }
}

namespace {

// Fills both combo boxes and indConc in step, so row i of either box belongs to substance slot
// indConc[i]; later readers depend on that pairing. Only cmbTipoSubst is cleared here, because
// ConfiguraModo has just emptied cmbTipoValor, so this must run after it.
void listaSubstancias(TfrmVisualizaMalha& f, int tpModelo, bool SalConst, bool TempConst)
{
    f.tpQA = tpModelo;
    f.indConc.clear();
    f.cmbTipoSubst->clear();
    for (const auto& [nome, slot] : SubstanciasDoModelo(tpModelo, SalConst, TempConst)) {
        f.cmbTipoValor->addItem(nome);
        f.cmbTipoSubst->addItem(nome);
        f.indConc.push_back(slot);
    }
    if (f.cmbTipoValor->count() > 0)
        f.cmbTipoValor->setCurrentIndex(0);
}

} // namespace

void TfrmVisualizaMalha::MostraMalhaEuleriano(int MalID, int MDHID, int MT2ID, int tpModelo, bool SalConst,
                                              bool TempConst)
{
    TfrmVisualizaMalha& f = prepara(MalID, MDHID);
    f.nosSelecionados.clear();
    f.ModeloEulerianoID = MT2ID;
    f.ConfiguraModo(TModoOperacao::Brisol, false);
    listaSubstancias(f, tpModelo, SalConst, TempConst);
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
}

// Returns one row per modified node and, inside it, one column per entry of indConc. With
// nosModificados = {7} and indConc = {0, 3}, tipoNoTerra[0] holds two values, taken from
// NosT[6].subst[0] and NosT[6].subst[3].
void TfrmVisualizaMalha::MostraMalhaEuleriano(int MalID, int MDHID, int MT2ID, int tpModelo, bool SalConst,
                                              bool TempConst, bool edicao, TIntArray& NosAlterados,
                                              TIntArrays& tipoNoTerra, std::vector<TRealArray>& Fluxo,
                                              std::vector<TRealArray>& limite, TRealArray& periodo)
{
    TfrmVisualizaMalha& f = prepara(MalID, MDHID);
    f.nosSelecionados.clear();
    f.ModeloEulerianoID = MT2ID;
    f.ConfiguraModo(TModoOperacao::Brisol, edicao);
    listaSubstancias(f, tpModelo, SalConst, TempConst);
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
    const size_t n = f.nosModificados.size();
    // The results are read from NosT, so without transport data the outputs stay untouched. When
    // there are data, assign replaces whatever the caller's arrays held.
    if (n > 0 && !f.NosT.empty()) {
        NosAlterados.assign(n, 0);
        tipoNoTerra.assign(n, {});
        Fluxo.assign(n, {});
        limite.assign(n, {});
        periodo.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const int k = f.nosModificados[i] - 1;
            NosAlterados[i] = k + 1;
            for (int slot : f.indConc) {
                const TSubstFronteira& s = f.NosT[k].subst[slot];
                tipoNoTerra[i].push_back(s.TipoNo.isEmpty() ? 0 : StrToInt(s.TipoNo));
                Fluxo[i].push_back(s.valor);
                limite[i].push_back(s.limite);
            }
            periodo[i] = f.NosT[k].tempoTransicao;
        }
    }
    // The node lists may be emptied only here, after the results have been copied out of them.
    f.NosT.clear();
    f.NosM.clear();
}

// Follows the same pattern as the other editing entry points, with the sediment data coming from
// NosFMS. In the result, type -1 with an empty vazaoNew row marks a node that has no sediment
// type.
void TfrmVisualizaMalha::MostraMalhaModSed(int MalID, int MDHID, int MSDID, bool edicao, TIntArray& nosAlterados,
                                           TIntArray& tipoNew, std::vector<TRealArray>& vazaoNew,
                                           TRealArray& limiteErosao)
{
    TfrmVisualizaMalha& f = prepara(MalID, MDHID);
    f.nosSelecionados.clear();
    f.ModeloSedimentoID = MSDID;
    f.ConfiguraModo(TModoOperacao::Tolvikmentos, edicao);
    // ConfiguraModo does not clear this box. It is refilled together with clsid, so that row i of
    // the box is the class with id clsid[i].
    f.cmbSedimento->clear();
    f.clsid.clear();
    for (const auto& [id, nome] : LeClassesSedimento(MSDID)) {
        f.cmbSedimento->addItem(nome);
        f.clsid.push_back(id);
    }
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
    const size_t n = f.nosModificados.size();
    if (n > 0) {
        nosAlterados.assign(n, 0);
        tipoNew.assign(n, -1);
        vazaoNew.assign(n, {});
        limiteErosao.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const int k = f.nosModificados[i] - 1;
            nosAlterados[i] = k + 1;
            // NosFMS may be shorter than the node numbering; a node beyond its end keeps the
            // defaults -1, an empty row and 0.
            if (k < static_cast<int>(f.NosFMS.size())) {
                const TNoFMS& s = f.NosFMS[k];
                if (!s.TipoNo.isEmpty()) {
                    tipoNew[i] = StrToInt(s.TipoNo);
                    vazaoNew[i] = s.vazao;
                }
                // Copied outside the type test, so a node without a type still returns its erosion
                // limit.
                limiteErosao[i] = s.limiteErosao;
            }
        }
    }
    f.NosFMS.clear();
    f.NosM.clear();
    f.vazaoSolida.clear();
}

// Mesh id -1 says that there is no 2D mesh, and MalhaID1D, which is a list, is replaced by this
// single 1D mesh.
void TfrmVisualizaMalha::MostraMalha1DHidro(int MalID1D, int MDHID1D)
{
    TfrmVisualizaMalha& f = prepara(-1, MDHID1D);
    f.MalhaID1D = {MalID1D};
    f.ConfiguraModo(TModoOperacao::ModeloHidro1D, false);
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
}

void TfrmVisualizaMalha::MostraMalhaSORVEL(int MalID1D, int MDHID1D, int MT1ID)
{
    TfrmVisualizaMalha& f = prepara(-1, MDHID1D);
    f.MalhaID1D = {MalID1D};
    f.ModeloEulerianoID = MT1ID;
    f.ConfiguraModo(TModoOperacao::modeloSORVEL, false);
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
}

// Looks in the models the window currently holds, so the result is empty when the model is not
// among them. Null entries in EstModelo1D are skipped.
TEstacoes1D TfrmVisualizaMalha::Estacao1D(int modhid1d)
{
    TfrmVisualizaMalha& f = Instancia();
    for (const auto& e : f.EstModelo1D)
        if (e && e->fModID == modhid1d)
            return e->fEstacoes;
    return {};
}

void TfrmVisualizaMalha::AlteraMalha1D(int MalID1D, int& AlterouMalha, const QStringList& modelos,
                                       const QStringList& acoplados)
{
    TfrmVisualizaMalha& f = prepara(-1, 0);
    f.MalhaID1D = {MalID1D};
    f.modelos1D = modelos;
    f.acoplados1D = acoplados;
    f.ConfiguraModo(TModoOperacao::EditarMalha, false);
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
    // The two lists serve this one modal run and are emptied so that a later opening does not find
    // them.
    f.modelos1D.clear();
    f.acoplados1D.clear();
    AlterouMalha = f.alteracaoMalha;
}

// nosSel goes in as the starting selection and comes back as the final one. FezAlteracao is
// cleared through RegiaoFoiModificada before the run, so it reports this run alone.
void TfrmVisualizaMalha::SelecionaNosFundo(int MalID, int MDHID, const TIntArray& NosSelOutroFundos, TIntArray& nosSel,
                                           bool& FezAlteracao)
{
    TfrmVisualizaMalha& f = prepara(MalID, MDHID);
    f.ConfiguraModo(TModoOperacao::selecaoNos, false);
    f.nosSelecionados = nosSel;
    f.nosSelecionadosOF = NosSelOutroFundos;
    f.RegiaoFoiModificada = false;
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
    nosSel = f.nosSelecionados;
    FezAlteracao = f.RegiaoFoiModificada;
}

// A display-only counterpart of SelecionaNosFundo: it takes both selections as const and copies
// nothing back.
void TfrmVisualizaMalha::MostraNosFundo(int MalID, int MDHID, const TIntArray& NosSelOutroFundos,
                                        const TIntArray& nosSel)
{
    TfrmVisualizaMalha& f = prepara(MalID, MDHID);
    f.ConfiguraModo(TModoOperacao::verMalha, false);
    f.nosSelecionados = nosSel;
    f.nosSelecionadosOF = NosSelOutroFundos;
    f.RegiaoFoiModificada = false;
    f.funcaoAtiva = TFuncoes::SelNos;
    f.ShowModal();
}

namespace {

void abreSelecaoNos(int MalID, TModoOperacao modo, TFuncoes ferramenta, TIntArray& nosSel, bool& FezAlteracao)
{
    TfrmVisualizaMalha& f = TfrmVisualizaMalha::Instancia();
    f.MalhaID = MalID;
    f.ConfiguraModo(modo, false);
    f.nosSelecionados = nosSel;
    f.RegiaoFoiModificada = false;
    f.funcaoAtiva = ferramenta;
    f.ShowModal();
    nosSel = f.nosSelecionados;
    FezAlteracao = f.RegiaoFoiModificada;
}

} // namespace

void TfrmVisualizaMalha::SelecionaNosMalha(int MalID, TIntArray& nosSel, bool& FezAlteracao)
{
    abreSelecaoNos(MalID, TModoOperacao::selecaoNos, TFuncoes::SelNos, nosSel, FezAlteracao);
}

void TfrmVisualizaMalha::SelecionaNosFrontTerra(int MalID, TIntArray& nosSel, bool& FezAlteracao)
{
    abreSelecaoNos(MalID, TModoOperacao::selecaoNoFront, TFuncoes::SelNosFrontTerra, nosSel, FezAlteracao);
}

// The second parameter is unnamed and ignored. ElemSel is both input and result, while the
// elements of the other regions only go in.
void TfrmVisualizaMalha::SelecionaElementosRegiao(int MalID, int, const TIntArray& ElemSelOutraRegioes,
                                                  TIntArray& ElemSel, bool& FezAlteracao)
{
    TfrmVisualizaMalha& f = TfrmVisualizaMalha::Instancia();
    f.MalhaID = MalID;
    f.ConfiguraModo(TModoOperacao::selecaoElementos, false);
    f.ElemsSelecionados = ElemSel;
    f.ElemsSelecionadosOF = ElemSelOutraRegioes;
    f.RegiaoFoiModificada = false;
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
    ElemSel = f.ElemsSelecionados;
    FezAlteracao = f.RegiaoFoiModificada;
}

void TfrmVisualizaMalha::MarcaPosicao(int malid, double& xpos, double& ypos)
{
    TfrmVisualizaMalha& f = TfrmVisualizaMalha::Instancia();
    f.MalhaID = malid;
    // kSemPosicao is the sign for no position. If the run does not set xMarcado, the caller
    // receives this value in xpos and should test it before using ypos.
    f.xMarcado = kSemPosicao;
    f.ConfiguraModo(TModoOperacao::MarcarPosicao, false);
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
    xpos = f.xMarcado;
    ypos = f.yMarcado;
}

// The window works on its own copy of the barriers, and the result is copied back after the modal
// run, with bar resized to however many barriers there are then.
void TfrmVisualizaMalha::CriaBarreira(int malid, TBarreiras& bar)
{
    TfrmVisualizaMalha& f = TfrmVisualizaMalha::Instancia();
    f.MalhaID = malid;
    f.ConfiguraModo(TModoOperacao::EditarBarreira, false);
    f.barreira = bar;
    f.polig.clear();
    f.Selected = -1;
    // A barrier flagged editou becomes the selected one and lends its points to polig. If several
    // are flagged the last wins; if none is, Selected stays -1 and polig empty.
    for (size_t i = 0; i < bar.size(); ++i) {
        f.cmbBarreira->addItem(bar[i].nome);
        if (bar[i].editou) {
            f.Selected = static_cast<int>(i);
            f.cmbBarreira->setCurrentIndex(f.Selected);
            f.polig = bar[i].pontos;
        }
    }
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
    bar.resize(f.barreira.size());
    for (size_t i = 0; i < bar.size(); ++i) {
        bar[i].barid = f.barreira[i].barid;
        bar[i].editou = f.barreira[i].editou;
        bar[i].pontos = f.barreira[i].pontos;
    }
}

// Reopens the window without calling ConfiguraModo, so the mode and ids of the previous opening
// stay in force. The two controls hidden here remain so until a later ConfiguraModo sets their
// visibility again.
void TfrmVisualizaMalha::MostraMalhaModal()
{
    TfrmVisualizaMalha& f = Instancia();
    f.nosSelecionados.clear();
    f.flagMarcandoNo = false;
    f.actEdicao->setVisible(false);
    f.chkNosSelecionados->setVisible(false);
    f.ShowModal();
}

} // namespace meshview
