// The run of a water-quality model: its start, the loop of a model run
// alone, one model step with every active constituent through ADTMMQ, the
// undoing of a failed step and the end of the run.
#include "TModQual.h"

#include "DatabaseError.h"
#include "Estacoes.h"
#include "ModelEngines.h"
#include "ResultLayouts.h"
#include "SharedRoutines.h"
#include "TFonteCarbonoOrganico.h"
#include "TFronteiraAbertaMT.h"
#include "TFronteiraTerraMT.h"
#include "TMalha.h"
#include "TParamAlagaSeca.h"
#include "TabelasQualidade.h"
#include "TimeStepRoutines.h"

#include <cmath>

namespace {

const QString kNomeModelo = QStringLiteral("Modelo de Qualidade de Água");

} // namespace

bool TModQual::Inicializa()
{
    tblPerfil = std::make_unique<corvane::ClientDataSet>();
    tblResult = std::make_unique<corvane::ClientDataSet>();
    for (const auto& f : CamposConcentracaoQualidade())
        tblResult->addFieldDef(f.name, f.type, f.size);
    tblResult3DNivel = std::make_unique<corvane::ClientDataSet>();
    tblResult3DProf = std::make_unique<corvane::ClientDataSet>();
    PreparaDiretorioResultados(fContinua, fTempoInicialSimulacao, ModelMessage::TemposGuardados);
    const int tipo = fTipoModelo;
    estacao->SincronizaArquivos(
        *this, fContinua, fTempoInicialSimulacao, kPrefixoEstacoesTransporte,
        [tipo](corvane::ClientDataSet& tbl, const TModelo&) { DefineCampos(tbl, CamposEstacaoMQA(tipo)); });
    const int n = Malha().numNos;
    fRHO3D.assign(static_cast<std::size_t>(n) * fNumPontosVertical, 0.0);
    preencheVertical();
    // A coupled model starts from the running model's current field (its
    // reader holds none before).
    if (fAcoplado && fKelvra->vista())
        cv->AbsorveDados(*fKelvra->vista(), fKelvra->vista()->fH(), fconsAdvMeioPoroso == 1, fBaroclinico == 1);
    const bool resultado = TModTransporte::Inicializa();
    abreEstadosFonte();

    // What the engine calls of a step change, kept before the first one.
    fInstantaneo.Limpa();
    for (std::vector<double>* v : {&conc, &C1, &C2, &fTIND})
        fInstantaneo.Acompanha(*v);
    for (int s = 0; s < kNumSlotsQualidade; ++s) {
        fInstantaneo.Acompanha(fCIN[s]);
        fInstantaneo.Acompanha(_ft->_CV2[s]);
        fInstantaneo.Acompanha(fonte[s]->cnf);
    }
    if (auto* c =
            dynamic_cast<TFonteCarbonoOrganico*>(fonte[static_cast<int>(TTipoSubstancia::CarbonoOrganico)].get())) {
        fInstantaneo.Acompanha(c->fCOPF);
        fInstantaneo.Acompanha(c->fKOXF);
    }
    for (std::vector<double>* v : {&fCIV0, &fCIV1, &fCIV2})
        fInstantaneo.Acompanha(*v);
    for (double* x : {&fCSFWX, &fCSFWY, &fCSFWT})
        fInstantaneo.Acompanha(*x);
    fPassoDesfeito = false;
    return resultado;
}

void TModQual::Executa()
{
    Setexecutando(true);
    if (!fAcoplado)
        EnviaStatus(ModelMessage::InicioExecucao, 0, QString(), 0, 0, mbYes, 0, true);
    try {
        Inicializa();
        ftickCountAnterior = ftempoInicioExec = TickCount();
        while (fTempo <= fTempoFinalSimulacao + 1e-5) {
            ExecutaUmPassoTempo(nullptr);
            if (!executando())
                break;
            EntrePassos();
        }
    } catch (const std::exception& e) {
        const QString texto = dynamic_cast<const corvane::EAbort*>(&e) ? fmsgErro : QString::fromUtf8(e.what());
        EnviaStatus(
            ModelMessage::Erro, 0,
            FormataPonto(QStringLiteral("Tempo: %12.4f - Erro na execução do %s: %s "), {fTempo, kNomeModelo, texto}),
            0, 0, mbOK, -1, true);
        setCodErro(20);
    }
    const uint32_t agora = TickCount();
    ftickCountAnterior = agora;
    const double passos = fpassoTempoExec > 0 ? (fTempoFinalSimulacao - fTempoInicialSimulacao) / fpassoTempoExec : 0;
    fDesempenho = passos > 0 ? (agora - ftempoInicioExec) * 0.001 / passos : 0;
    EnviaStatus(ModelMessage::FimExecucao, static_cast<double>(agora - ftempoInicioExec), QString(), 0, 0, mbYes, -1,
                true);
    Finaliza();
    Setexecutando(false);
}

void TModQual::ExecutaUmPassoTempo(const std::vector<double>* HReal)
{
    const double t0 = fTempoInicialSimulacao;
    const int primeiroPasso = std::abs(fTempo - fpassoTempoExec - t0) < 1e-5 ? 1 : 0;
    std::copy(elevacoes().begin(), elevacoes().end(), fEleOld.begin());
    std::copy(velocidadesU().begin(), velocidadesU().end(), fUOld.begin());
    std::copy(velocidadesV().begin(), velocidadesV().end(), fVOld.begin());
    preparaCampo(HReal);
    entradasDoPasso();
    acoplamentos1D();
    const bool avancou = avancaConstituintes(primeiroPasso);
    if (avancou && codErro() == 0) {
        if (std::nearbyint((fTempo - t0) / fpassoTempoExec) == 10) {
            fParamGMRES.tolPermExec = fParamGMRES.tolPermanencia;
            fParamGMRES.tolConvExec = fParamGMRES.tolConvergencia;
            fParamGMRES.numTermosExec = fParamGMRES.numTermos;
        }
        preencheVertical();
        RelataProgresso(primeiroPasso, kNomeModelo);
        guardaResultados();
    }
    fTempo = std::nearbyint((fTempo + passoTempoModelo()) * 1000.0) / 1000.0;
}

// Depths, flow and water column of the step; a coupled model stepped without
// the running model's depths adds the bed change of the running sediment
// models to the mesh's.
void TModQual::preparaCampo(const std::vector<double>* HReal)
{
    if (!fAcoplado && fTempo == fTempoInicialSimulacao + fpassoTempoExec)
        fKelvra->IniciaFluxos(*this, *cv, fTempo);
    PreparaCampo(HReal, fBaroclinico == 1);
    const TSedimentosHidro& s = fKelvra->sedimentos();
    // The depths a running hydrodynamic model hands over hold its sediment
    // models' bed change already.
    if (fAcoplado && !HReal && (s.HCORR || s.HCORRCoesivo)) {
        for (const std::vector<double>* d : {s.HCORR, s.HCORRCoesivo})
            if (d)
                for (std::size_t i = 0; i < fH.size() && i < d->size(); ++i)
                    fH[i] += (*d)[i];
        fKelvra->pas().CorrigeColunaDagua(fH, Malha().nos.Rugosidade, elevacoes(), fhp);
    }
}

// Radiation, stored salinity and temperature, absorption.
void TModQual::entradasDoPasso()
{
    if (fRadTempArUmd->tipo == 2) {
        fRadTempArUmd->getValor(fTempo, fRadiacao, 1);
        fRadTempArUmd->getValor(fTempo, fTemperaturaAr, 2);
        fRadTempArUmd->getValor(fTempo, fUmidade, 3);
    }
    const std::size_t n = Malha().numNos;
    const auto armazenado = [&](TResultModelo* r, std::size_t bloco) {
        if (!r)
            return;
        QString msg;
        if (!r->Recupera(*this, fTempo, fpassoTempoExec, msg)) {
            fmsgErro = msg;
            EnviaStatus(ModelMessage::ResultadosParciais, 0, fmsgErro, 0, 0, mbYes, -1, true);
            return;
        }
        const std::vector<double>& v = r->Valor(0);
        for (std::size_t i = 0; i < n && i < v.size(); ++i) {
            const std::size_t k = bloco * n + i;
            C2[k] = C1[k];
            C1[k] = conc[k];
            conc[k] = v[i];
        }
    };
    armazenado(salinidade.get(), 0);
    armazenado(temperatura.get(), 1);
    if (fComAbsorcao == 1)
        absorcao->Recupera(*this, fTempo);
}

void TModQual::acoplamentos1D()
{
    const bool executa = PassoAcoplamentos1D();
    if (!executa) {
        Setexecutando(false);
        throw corvane::ComponentError(QStringLiteral("ERRO"));
    }
}

// Every active constituent once, in the list's order, from the state kept
// before the first; a failed call undoes the whole step. False when the
// step was undone.
bool TModQual::avancaConstituintes(int primeiroPasso)
{
    fInstantaneo.Guarda();
    fPassoDesfeito = false;
    for (int32_t codigo : fISubst) {
        const int s = codigo - 1;
        entradasDoConstituinte(s);
        chamaMotor(s, primeiroPasso);
        if (codErro() == 0)
            continue;
        fmsgErro.clear();
        int codigoErro = codErro();
        QString msg;
        DesfazPasso(codigoErro, 1e-10, 1e-10, 2, 64, QString(), msg);
        if (!executando())
            throw corvane::EAbort();
        return false;
    }
    return true;
}

void TModQual::entradasDoConstituinte(int s)
{
    ValoresAcoplamentos1D(s);
    TFonteEuleriano& f = *fonte[s];
    if (f.numNos > 0 && f.fTipo == 1)
        f.Recupera(*this, fTempo);
    if (_ft->_MNFBV2[s] == VariavelMQA)
        _ft->Recupera(*this, fTempo, s);
    if (_fa->_MNFBV1[s] == VariavelMQA)
        _fa->Recupera(*this, fTempo, s);
    condInt[s]->Recupera(*this, fTempo);
    fInfilt[s]->Recupera(NosDaMalha(Malha()), fTempo, tempoDecorrido());
}

void TModQual::DesfazPasso(int& codigo, double fator1, double fator2, int nInc, int nMax, const QString& rotulo,
                           QString& msg)
{
    fInstantaneo.Restaura();
    fPassoDesfeito = true;
    fTempo -= fpassoTempoExec;
    fKelvra->TrataErroSolver(*this, codigo, fator1, fator2, nInc, nMax, rotulo, msg);
    fmsgErro = msg;
    // Undone, the step is computed again from the restored state while the
    // run goes on: the code is spent.
    setCodErro(executando() ? 0 : codigo);
}

// The remaining time from the pace of the run so far.
double TModQual::TempoRestanteEstimado() const
{
    const double decorrido = fTempo - fTempoInicialSimulacao;
    return decorrido > 0 ? (ftickCountAnterior - ftempoInicioExec) * 0.001 * (TempoFinalModelo() - fTempo) / decorrido
                         : 0;
}

void TModQual::guardaResultados()
{
    const TMalha& m = Malha();
    const double t = fTempo + fDefasagemInicial;
    if (intResultEspacial() > 0 && EhMultiplo(t, intResultEspacial())) {
        GuardaResultadoEspacial(m.numNos, fTempo);
        EnviaStatus(kResultadoEspacialMT, static_cast<double>(ftickCountAnterior - ftempoInicioExec), QString(), 1, 0,
                    mbYes, -1, true);
        guardaEstadosFonte();
    }
    if (fIntResultTemporal > 0 && estacao->qtd > 0 && EhMultiplo(t, fIntResultTemporal))
        GuardaResultadoEstacao(fTempo, m.NumElementos, m.numNos, *estacao, m.Elementos, conc, m.nos.X, m.nos.Y);
}

// A 2DH model carries no vertical structure: every level of the baroclinic
// arrays holds the depth-averaged salinity (2·n·k + i) and temperature
// (2·n·k + n + i) of the node.
void TModQual::preencheVertical()
{
    const std::size_t n = Malha().numNos;
    for (std::vector<double>* v : {&fCIV0, &fCIV1, &fCIV2})
        for (int k = 0; k < fNumPontosVertical; ++k)
            for (std::size_t i = 0; i < n; ++i) {
                (*v)[2 * n * k + i] = conc[i];
                (*v)[2 * n * k + n + i] = conc[n + i];
            }
}

void TModQual::Finaliza()
{
    if (modelEngines().tarvex.LIBERAMQA)
        modelEngines().tarvex.LIBERAMQA();
    fCIV3.clear();
    fc3.clear();
    fInstantaneo.Limpa();
    TModTransporte::Finaliza(); // closes the source state files, which stores them
}
