// The sediment models the hydrodynamic run carries: built with the model,
// checked after its own inputs, given the model's start and final times,
// started with the run, stepped after every good step when the clocks agree,
// and finished with the run. Their bed change is part of the run's depths:
// fH, born as the mesh depth with the run's other arrays, gains the bed
// change of each model here.
#include "DatabaseError.h"

#include "ControlesHidro.h"
#include "Estacoes.h"
#include "ExecutaHidro.h"
#include "LinhaDaConexao.h"
#include "LinhaModeloHidro.h"
#include "ProgramHooks.h"
#include "SchemaColumns.h"
#include "SedimentoAcoplado.h"
#include "THidro.h"
#include "TMalha.h"

#include <algorithm>
#include <cmath>

namespace {

FabricaCoupledSedimentModel& fabricaSedimento()
{
    static FabricaCoupledSedimentModel f;
    return f;
}

FabricaCoupledCohesiveSedimentModel& fabricaCoesivo()
{
    static FabricaCoupledCohesiveSedimentModel f;
    return f;
}
PROGRAM_HOOK("DefineFabricaCoupledSedimentModel", [] { return static_cast<bool>(fabricaSedimento()); });
PROGRAM_HOOK("DefineFabricaCoupledCohesiveSedimentModel", [] { return static_cast<bool>(fabricaCoesivo()); });

const QString kNaoCoesivo = QStringLiteral("Modelo Sedimento Não Coesivo");
const QString kCoesivo = QStringLiteral("Modelo Sedimento Coesivo");

// A coupled sediment model steps at the hydrodynamic time when its clock
// agrees within 0.001 s and its start has been reached.
bool PassoDevido(const TModelo& m, double tempoHidro)
{
    return std::abs(m.Tempo() - tempoHidro) < 0.001 && tempoHidro >= m.TempoInicialModelo();
}

// H[i] += the block of the bed change that starts at `inicio`.
void SomaBloco(std::vector<double>& H, const std::vector<double>& HCORR, size_t inicio)
{
    const size_t n = std::min(H.size(), HCORR.size() - std::min(inicio, HCORR.size()));
    for (size_t i = 0; i < n; ++i)
        H[i] += HCORR[inicio + i];
}

} // namespace

void DefineFabricaCoupledSedimentModel(FabricaCoupledSedimentModel f)
{
    fabricaSedimento() = std::move(f);
}

const FabricaCoupledSedimentModel& FabricaModeloSedimento()
{
    return fabricaSedimento();
}

void DefineFabricaCoupledCohesiveSedimentModel(FabricaCoupledCohesiveSedimentModel f)
{
    fabricaCoesivo() = std::move(f);
}

const FabricaCoupledCohesiveSedimentModel& FabricaModeloSedimentoCoesivo()
{
    return fabricaCoesivo();
}

bool EstacoesDiferem(const TEstacoes& a, const TEstacoes& b)
{
    if (a.qtd != b.qtd)
        return true;
    const auto em = [](const auto& v, int i) { return static_cast<size_t>(i) < v.size() ? v[i] : 0; };
    for (int i = 0; i < a.qtd; ++i) {
        if (em(a.no, i) != em(b.no, i) || em(a.numero, i) != em(b.numero, i) || em(a.elemento, i) != em(b.elemento, i))
            return true;
        if (em(a.numero, i) == 0 && (std::abs(em(a.coordX, i) - em(b.coordX, i)) > 0.001 ||
                                     std::abs(em(a.coordY, i) - em(b.coordY, i)) > 0.001))
            return true;
    }
    return false;
}

size_t InicioBlocoFormula(size_t tamanho, size_t numNos, int32_t indice)
{
    if (indice <= 0 || numNos == 0)
        return 0;
    const size_t inicio = static_cast<size_t>(indice) * numNos;
    return inicio + numNos <= tamanho ? inicio : 0;
}

// The non-cohesive model takes this model's mesh, the simulation's times and
// dtMS, is always built to run, and adds no formula; the cohesive model
// takes its own step. A model that cannot be built ends this building with
// 4000 plus its code; one whose builder is missing stops a model that is to
// be verified or run.
void THidro::ConstroiSedimentos(const LinhaModeloHidro& l, const TCriaMH& a)
{
    if (!fComModSed)
        return;
    const bool usa = a.iraExecutar || a.fazVerificacao;
    const auto indisponivel = [&](const QString& modelo) {
        TestaCondicao(usa, kControlesHidro(33), 51,
                      QStringLiteral("Esta versão não executa o %1 acoplado ao modelo hidrodinâmico.").arg(modelo),
                      ModelMessage::Erro, mbYes);
    };
    const auto falhou = [this](const TModelo& m) {
        if (m.codErro() <= 0)
            return;
        if (codErro() == 0)
            setCodErro(4000 + m.codErro());
        fmsgErro = m.msgErro();
        throw corvane::EAbort();
    };
    const int32_t msdid = l.inteiro(col::MODELOSEDIMENTO::MSDID);
    if (msdid >= 1 && FabricaModeloSedimento()) {
        fModSed = FabricaModeloSedimento()(fwindowHnd, *this, *Malha, msdid, true, fTempoInicialSimulacao,
                                           fTempoFinalSimulacao, a.dtMS, a.fazVerificacao, -1);
        fModSed->modelo().ConfiguraExecucao(fContinua, 0.0, 0.0, 0, 0, 0, 0, 0);
        falhou(fModSed->modelo());
        fFormulaModSed = l.inteiro(col::MODELOHIDRODINAMICO::MDHFORMULATOLVIK);
        fIndiceFormModSed = -1;
        const std::vector<int32_t>& formulas = fModSed->Formulas();
        for (size_t k = 0; k < formulas.size(); ++k)
            if (formulas[k] == fFormulaModSed)
                fIndiceFormModSed = static_cast<int32_t>(k);
    } else if (msdid >= 1) {
        indisponivel(kNaoCoesivo);
    }
    const int32_t mt2id = l.inteiro(col::MODELOHIDRODINAMICO::MDHMT2ID_MSEDCOESIVO);
    if (mt2id >= 1 && FabricaModeloSedimentoCoesivo()) {
        fModSedCoesivo = FabricaModeloSedimentoCoesivo()(fwindowHnd, *this, mt2id, a.iraExecutar, a.fazVerificacao,
                                                         fTempoInicialSimulacao, fTempoFinalSimulacao);
        falhou(fModSedCoesivo->modelo());
    } else if (mt2id >= 1) {
        indisponivel(kCoesivo);
    }
}

// Checks 42 to 47: each model's own checks and its step; the non-cohesive
// model also computes the formula this model asks for and has this model's
// stations; a continued run takes their initial states from their last
// spatial results.
void THidro::VerificaSedimentosAcoplados(bool iraExecutar)
{
    if (fModSed) {
        VerificaAcoplado(fModSed->modelo(), [&] { fModSed->Verifica(iraExecutar); });
        TestaPassoAcoplado(kNaoCoesivo, fModSed->modelo().passoTempoModelo());
        Testa(fIndiceFormModSed < 0, 0, 47,
              QStringLiteral("A fórmulação do modelo de sedimentos escolhida não esta sendo calculada no modelo de "
                             "sedimentos selecionado."));
        const TEstacoes* estacoesMS = fModSed->Estacoes();
        Testa(estacoesMS && EstacoesDiferem(*estacao, *estacoesMS), 0, 48,
              QStringLiteral("Os Modelos Hidrodinâmico e de sedimento devem ter as mesmas estações."));
        TestaInicioAcoplado(kNaoCoesivo, fModSed->IntResultEspacial());
    }
    if (fModSedCoesivo) {
        VerificaAcoplado(fModSedCoesivo->modelo(), [&] { fModSedCoesivo->Verifica(iraExecutar); });
        TestaPassoAcoplado(kCoesivo, fModSedCoesivo->modelo().passoTempoModelo());
        TestaInicioAcoplado(kCoesivo, fModSedCoesivo->IntResultEspacial());
    }
}

// The non-cohesive model takes a new final time, the cohesive model new
// start and final times, when theirs differ from this model's.
void THidro::AjustaTemposSedimentos()
{
    if (!fComModSed)
        return;
    const double inicio = TempoInicialModelo(), fim = TempoFinalModelo();
    if (fim <= 0)
        return;
    // Both write their rows: on the project connection's own thread.
    if (fModSed && fModSed->modelo().TempoFinalModelo() != fim)
        NaLinhaDaConexaoDoProjeto([&] { fModSed->AlteraTempoFinal(fim); });
    if (fModSedCoesivo) {
        const TModelo& c = fModSedCoesivo->modelo();
        if (c.TempoInicialModelo() != inicio || c.TempoFinalModelo() != fim)
            NaLinhaDaConexaoDoProjeto([&] { fModSedCoesivo->AlteraTempoInicialeFinal(inicio, fim); });
    }
}

void THidro::LacoIniciaSedimentos()
{
    if (fModSedCoesivo)
        fModSedCoesivo->ConfiguraExecucao(fContinua, fparamGMRES_MSC.tolConvergencia, fparamGMRES_MSC.tolPermanencia,
                                          fSolver, fparamGMRES_MSC.numTermos, fparamGMRES_MSC.ModoIntegracao);
    if (!fComModSed)
        return;
    if (fModSed) {
        fModSed->Inicializa();
        const std::vector<double>& d = fModSed->fHCORR();
        SomaBloco(fH, d, InicioBlocoFormula(d.size(), fH.size(), fIndiceFormModSed));
    }
    if (fModSedCoesivo) {
        fModSedCoesivo->Inicializa();
        SomaBloco(fH, fModSedCoesivo->fHCORR(), 0);
    }
}

namespace {

// n values of `d` from `inicio` into `dz` (zeros past its end).
void CopiaBloco(const std::vector<double>& d, size_t inicio, size_t n, std::vector<double>& dz)
{
    dz.resize(n);
    for (size_t i = 0; i < n; ++i)
        dz[i] = inicio + i < d.size() ? d[inicio + i] : 0.0;
}

} // namespace

bool THidro::LeitoNaoCoesivo(std::vector<double>& dz) const
{
    if (!fModSed)
        return false;
    const std::vector<double>& d = fModSed->fHCORR();
    const size_t n = static_cast<size_t>(std::max(Malha->numNos, 0));
    CopiaBloco(d, InicioBlocoFormula(d.size(), n, fIndiceFormModSed), n, dz);
    return true;
}

bool THidro::LeitoCoesivo(std::vector<double>& dz) const
{
    if (!fModSedCoesivo)
        return false;
    CopiaBloco(fModSedCoesivo->fHCORR(), 0, static_cast<size_t>(std::max(Malha->numNos, 0)), dz);
    return true;
}

double THidro::RazaoPassoSedimento() const
{
    const double passo = fModSed ? fModSed->modelo().passoTempoModelo() : 0.0;
    return passo > 0 ? passoTempoModelo() / passo : 0.0;
}

// The bed change of the non-cohesive model is the block of the formula this
// model asked for (with several formulas, the first block is another
// formula's bed).
void THidro::SomaLeito()
{
    const std::vector<double>& profundidade = Malha->nos.Profundidade;
    std::copy(profundidade.begin(),
              profundidade.begin() + static_cast<std::ptrdiff_t>(std::min(profundidade.size(), fH.size())), fH.begin());
    if (fModSed) {
        const std::vector<double>& d = fModSed->fHCORR();
        SomaBloco(fH, d, InicioBlocoFormula(d.size(), fH.size(), fIndiceFormModSed));
    }
    if (fModSedCoesivo)
        SomaBloco(fH, fModSedCoesivo->fHCORR(), 0);
}

// After a good step at an unchanged step: the depths before the bed change
// are kept for the engine's next step; each model due now steps (the
// cohesive one may stop the run through its 1D couplings, or fail on its own
// engine error, which ends the run with its code).
void THidro::LacoPassoSedimentos()
{
    if (!fComModSed)
        return;
    EstadoLacoHidro& L = *fLaco;
    L.indArreb = IndArrebentacaoMPO();
    std::copy(fH.begin(), fH.end(), L.H0.begin());
    bool mudou = false;
    if (fModSed && PassoDevido(fModSed->modelo(), fTempo)) {
        fModSed->AbsorveCampoVelocidade(Vista());
        fModSed->ExecutaUmPassoTempo(fTipoEfeitoOndas, L.indArreb, fUBM, fDPO, L.periodo, L.arrebentou);
        mudou = true;
    }
    if (fModSedCoesivo && PassoDevido(fModSedCoesivo->modelo(), fTempo)) {
        bool continua = executando();
        fModSedCoesivo->ExecutaUmPassoTempo(continua, fTipoEfeitoOndas, fUBM, fDPO, fH);
        if (!continua)
            Setexecutando(false);
        const TModelo& c = fModSedCoesivo->modelo();
        if (!c.executando() && executando()) {
            if (codErro() == 0)
                setCodErro(c.codErro() != 0 ? c.codErro() : 999);
            fmsgErro = c.msgErro();
            throw corvane::EAbort();
        }
        mudou = true;
    }
    if (mudou)
        SomaLeito();
}

void THidro::LacoProgressoSedimentos()
{
    if (!fComModSed)
        return;
    static const QString texto = QStringLiteral("Executando o %1").arg(QStringLiteral("Modelo Sedimento"));
    EnviaStatus(ModelMessage::ProgressoRepassado, DecorridoMs(), texto, 1, static_cast<double>(ftempoInicioExec), mbYes,
                -1, true);
}
