// The particle run in its worker thread: the near field, the working set of
// sources and regions, the run state, the fields of every release step, the
// engine step, the result files, the counts and the messages.
#include "TDriftan.h"

#include "ArquivosML.h"
#include "ChamadasDriftan.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "LeitoresOnda.h"
#include "LeitoresTransporte.h"
#include "MensagensML.h"
#include "ModelEngines.h"
#include "RegistrySettings.h"
#include "TBarreira.h"
#include "TBarreiraContencao.h"
#include "TCampoVelocidade.h"
#include "TEstadoRodadaML.h"
#include "TFonteLagrangeano.h"
#include "THidro.h"
#include "TMalha.h"
#include "TModCampoProximo.h"
#include "TParamAlagaSeca.h"
#include "TRegiaoLagrangeano.h"

#include <QStringList>

#include <algorithm>
#include <chrono>
#include <new>
#include <numeric>

// What one run holds besides the model: the working set, its state, its
// files and the clock.
struct RodadaML {
    std::unique_ptr<TFonteLagrangeano> FL;
    std::unique_ptr<TEstadoRodadaML> e;
    std::unique_ptr<ArquivosML> arquivos;
    std::unique_ptr<TParamAlagaSeca> pas;
    std::chrono::steady_clock::time_point inicio, ultimoProgresso;
    bool chamouMotor = false;     // INILADT was called: LIBMEMLAG follows
    bool codigoMotor = false;     // fcodErro came from the engine or the sizing
    bool avisou[4] = {};          // a reader's warning was sent (sediment, current, mean, waves)
    bool houveParticulas = false; // a step ended with particles in the water
    int32_t ierro = 0;

    double decorrido() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    }
};

namespace {

enum Leitor { LeitorSed, LeitorCV, LeitorMedia, LeitorOnda };

QString alocacao(int codigo)
{
    return Format(QStringLiteral("Erro durante alocação de array dinâmico no modulo LADT  (%d)."), {codigo});
}

QString verifiqueHidro()
{
    return Format(QStringLiteral("Verifique os resultados do %s."), {QStringLiteral("Modelo Hidrodinâmico")});
}

// The texts of message 1027 for an engine code (the abort's own text for
// the codes without one).
QStringList textosErroMotor(int codigo, const QString& proprio)
{
    switch (codigo) {
    case 1:
        return {verifiqueHidro()};
    case 2:
        return {QStringLiteral("Estouro de células de concentração na área de influência de uma partícula.")};
    case 3:
    case 7:
        return {QStringLiteral("Jacobiano da malha < 0.")};
    case 4:
        return {QStringLiteral("Estouro de RCONC.")};
    case 5:
        return {alocacao(5)};
    case 6:
        return {QStringLiteral("Estouro de NFORA.")};
    case 8:
        return {QStringLiteral("Atingiu o limite de partículas ressuspensas.")};
    case 9:
        return {QStringLiteral("Atingiu o limite de partículas que podem ser lançadas (NPM).")};
    case 10:
        return {QStringLiteral("Particula lançadas fora da malha.")};
    case 11:
        return {QStringLiteral("Estouro da árvore de busca dos elementos.")};
    case 12:
        return {QStringLiteral("Estouro da lista de elementos vizinhos.")};
    case 13:
        return {QStringLiteral("A malha tem mais de 32767 nós ou elementos.")};
    default:
        if (codigo >= 50)
            return {alocacao(codigo), proprio};
        return {proprio};
    }
}

// A memory budget for the particle and concentration arrays, MB (0: none).
std::size_t limiteMemoria()
{
    const double mb = corvane::RegistrySettings::read(QStringLiteral("\\Software\\Corvane\\Driftan"),
                                                      QStringLiteral("LimiteMemoria"), 0)
                          .toDouble();
    return mb > 0 ? static_cast<std::size_t>(mb * 1024 * 1024) : 0;
}

} // namespace

void TDriftan::Executa()
{
    Setexecutando(true);
    RodadaML r;
    r.inicio = r.ultimoProgresso = std::chrono::steady_clock::now();
    bool terminou = true;
    try {
        terminou = rodada(r);
    } catch (const corvane::EAbort&) {
        trataErro(r, nullptr);
    } catch (const std::bad_alloc&) {
        if (!r.codigoMotor) {
            setCodErro(5);
            r.codigoMotor = true;
        }
        trataErro(r, nullptr);
    } catch (const std::exception& ex) {
        trataErro(r, &ex);
    }
    if (!terminou) {
        Setexecutando(false);
        EnviaStatus(ModelMessage::FimExecucao, 0, QString(), 0, 0, mbYes, -1, true);
        return;
    }
    Setexecutando(false);
    if (r.e && r.e->k > 0)
        fDesempenho = r.decorrido() * 0.001 / r.e->k;
    if (r.chamouMotor)
        modelEngines().driftan.LIBMEMLAG();
    EnviaStatus(ModelMessage::FimExecucao, r.decorrido(), QString(), 0, 0, mbYes, -1, true);
}

// The run up to its end; false when the near field stopped it.
bool TDriftan::rodada(RodadaML& r)
{
    PreparaDiretorioResultados(fContinua, fTempoInicialSimulacao, ModelMessage::TemposGuardadosMH);
    EnviaMensagem(MensagemML::InicioCampoProximo, 0, 0);
    r.FL = std::make_unique<TFonteLagrangeano>();
    if (!cprx->Executa(*this, *r.FL))
        return false;
    EnviaMensagem(ModelMessage::InicioExecucao, 0, 0);
    preparaEstado(r);
    TEstadoRodadaML& e = *r.e;
    const double dt = passoTempoModelo();
    leCampos(r, fTempoInicialSimulacao, true);
    const DriftanIniladtArgs ini = ArgumentosINILADT(*this, *r.FL, e, r.ierro);
    r.chamouMotor = true;
    ini.callWith(modelEngines().driftan.INILADT);
    if (r.ierro != 0) {
        // A set-up that failed gave the sources nothing to release: the run
        // stops here with the engine's text, not as a run without particles.
        setCodErro(r.ierro);
        for (const QString& t : textosErroMotor(r.ierro, QString::fromUtf8(corvane::EAbort().what())))
            EnviaStatus(ModelMessage::Erro, 0, t, 0, 0, mbYes, -1, true);
        return true;
    }
    if (!fContinua) {
        if (fTempoInicialSimulacao >= fTempoInicialResultEspacial[0])
            escreveNuvem(r, fTempoInicialSimulacao);
        if (fTempoInicialSimulacao >= fTempoInicialResultEspacial[1] && fCalcConc == 1)
            escreveConcentracao(r, fTempoInicialSimulacao);
    }
    if (fValorCondicionante == 3)
        leOnda(r, fTempoInicialSimulacao);
    for (e.k = 1; e.k <= e.nPassos; ++e.k) {
        fTempo = fTempoInicialSimulacao + e.k * dt;
        leCampos(r, fTempo, false);
        e.marcaConc = fTempoInicialResultEspacial[1] > fTempo || fCalcConc == 0 ? 1 : (e.k - e.passoConc0) % fITC;
        e.marcaNuvem = fTempoInicialResultEspacial[0] > fTempo ? 1 : (e.k - e.passoNuvem0) % fITN;
        if (!executando())
            break;
        passo(r);
    }
    const bool completa = e.k > e.nPassos;
    if (completa)
        e.k = e.nPassos;
    else
        --e.k; // the cancelled step was not done
    avisaElementosSecos(e);
    if (regiao->numRegioes > 0)
        r.arquivos->EscreveResidencia();
    if (completa && !r.houveParticulas && fNumPartLancadas == 0)
        avisaNadaLancado();
    return true;
}

// A whole run in which no particle was released or ever in the water has
// no cloud to show: it ends with an error, not as a run without errors.
void TDriftan::avisaNadaLancado()
{
    EnviaStatus(ModelMessage::Erro, 0,
                Format(QStringLiteral("Nenhuma partícula foi lançada na simulação de %s s a %s s. Verifique os "
                                      "instantes de lançamento das fontes e das regiões e o período simulado."),
                       {FormatFloat(QStringLiteral("#0.####"), fTempoInicialSimulacao),
                        FormatFloat(QStringLiteral("#0.####"), TempoFinalModelo())}),
                0, 0, mbYes, -1, true);
}

// Steps 5-13 of a run: the working set, the state, its arrays and files.
void TDriftan::preparaEstado(RodadaML& r)
{
    TFonteLagrangeano& FL = *r.FL;
    const TMalha& m = malhaHidro();
    if (fCOMRESSUSPENSAO == 1) {
        // The resuspension source: number 0, every field 0, last of the model's.
        const int n = fonte->numFontes();
        fonte->setNumFontes(n + 1);
    }
    FL.IncluiFontes(*fonte);
    TEstadoRodadaML::Dimensoes d;
    d.NumElementos = m.NumElementos;
    d.numNos = m.numNos;
    d.nFontes = FL.numFontes();
    FL.IncluiRegioes(*regiao);
    d.numRegioes = regiao->numRegioes;
    d.npm = FL.npm;
    d.fCOMRESSUSPENSAO = fCOMRESSUSPENSAO;
    d.fndivSedX = fndivSedX;
    d.fndivSedY = fndivSedY;
    d.fCalcConc = fCalcConc;
    d.fNumSubDivisoes = fNumSubDivisoes;
    d.fccpfonte = fccpfonte;
    d.numBarreiras = BarContencao->fNumBarreiras;
    r.e = std::make_unique<TEstadoRodadaML>(d);
    TEstadoRodadaML& e = *r.e;
    e.profMin =
        m.nos.Profundidade.empty() ? 0.0 : *std::min_element(m.nos.Profundidade.begin(), m.nos.Profundidade.end());
    setCodErro(0);
    try {
        e.Dimensiona(limiteMemoria());
    } catch (const std::bad_alloc&) {
        // Every source and region needs its group: the run cannot start.
        setCodErro(5);
        r.codigoMotor = true;
        throw corvane::EAbort();
    }
    r.arquivos = std::make_unique<ArquivosML>(*this, FL, e);
    r.arquivos->PreparaAcrescimos(fTempoInicialSimulacao);
    e.primeiraFonte = 1;
    if (fContinua)
        r.arquivos->LeContinuacao(fTempoInicialSimulacao);
    if (fCOMRESSUSPENSAO == 1)
        FL.valcond[e.nFontesJanela - 1] = FTensaoCriticaSedimento;
    Setexecutando(true);
    fNumPartLancadas = 0;
    fNumPartRessuspensas = 0;
    const double dt = passoTempoModelo();
    e.nPassos = TEstadoRodadaML::NumPassos(TempoFinalModelo() - fTempoInicialSimulacao, dt);
    std::copy(m.nos.Profundidade.begin(), m.nos.Profundidade.end(), e.prof.begin());
    // Read with the hydrodynamic model in the window thread: the run's worker
    // thread may not use the project connection.
    r.pas = std::make_unique<TParamAlagaSeca>(hidro->ParamAlagaSeca());
    e.passoNuvem0 = static_cast<int32_t>(RoundHalfEven((fTempoInicialResultEspacial[0] - fTempoInicialSimulacao) / dt));
    e.passoConc0 = static_cast<int32_t>(RoundHalfEven((fTempoInicialResultEspacial[1] - fTempoInicialSimulacao) / dt));
}

// A reader that cannot bring its field to time t warns once per run; the
// run goes on with the values it has.
void TDriftan::avisaLeitor(RodadaML& r, int leitor, const QString& texto)
{
    if (r.avisou[leitor])
        return;
    r.avisou[leitor] = true;
    if (leitor == LeitorMedia)
        EnviaStatus(MensagemML::VelocidadeMediaIlegivel, 0, texto, 0, 0, mbYes, -1, true);
    else
        EnviaStatus(ModelMessage::Aviso, 0, texto, 0, 0, mbYes, -1, true);
}

// The bed, the current (and its mean) and the water column at time t.
void TDriftan::leCampos(RodadaML& r, double t, bool inicial)
{
    TEstadoRodadaML& e = *r.e;
    const TMalha& m = malhaHidro();
    const double dt = passoTempoModelo();
    if (fComModSed && sed) {
        QString msg;
        if (sed->Recupera(*this, t, dt, msg)) {
            // A reader without a source run holds no value to add.
            if (sed->NumValores() > 0) {
                const std::vector<double>& dz = sed->Valor(0);
                for (std::size_t n = 0; n < e.prof.size() && n < dz.size(); ++n)
                    e.prof[n] = dz[n] + m.nos.Profundidade[n];
            }
        } else {
            const QString modelo = dynamic_cast<const TSedimentacaoCoesiva*>(sed.get())
                                       ? QStringLiteral("Modelo Sedimento Coesivo")
                                       : QStringLiteral("Modelo Sedimento Não Coesivo");
            avisaLeitor(r, LeitorSed,
                        inicial ? Format(QStringLiteral("Verifique os resultados do %s."), {modelo}) : msg);
        }
    }
    const bool poroso = fconsAdvMeioPoroso == 1;
    if (inicial && cvMedia) {
        QString msg;
        if (!cvMedia->RecuperaCV(*this, t, dt, poroso, false, e.prof, m.nos.Rugosidade, msg))
            avisaLeitor(r, LeitorMedia, msg);
    }
    QString msg;
    if (!cv->RecuperaCV(*this, t, dt, poroso, false, e.prof, m.nos.Rugosidade, msg))
        avisaLeitor(r, LeitorCV, msg);
    if (!inicial && cvMedia) {
        QString media;
        if (!cvMedia->RecuperaCV(*this, t, dt, poroso, false, e.prof, m.nos.Rugosidade, media))
            avisaLeitor(r, LeitorMedia, media);
        std::copy_n(cvMedia->u().begin(), std::min(e.uMedia.size(), cvMedia->u().size()), e.uMedia.begin());
        std::copy_n(cvMedia->v().begin(), std::min(e.vMedia.size(), cvMedia->v().size()), e.vMedia.begin());
    }
    r.pas->CorrigeColunaDagua(e.prof, m.nos.Rugosidade, cv->elev(), e.colunaDagua);
    if (!inicial && fValorCondicionante == 3)
        leOnda(r, t);
}

void TDriftan::leOnda(RodadaML& r, double t)
{
    QString msg;
    if (!onda->Recupera(*this, t, passoTempoModelo(), msg))
        avisaLeitor(r, LeitorOnda, msg);
}

// Steps 19.9-19.18: the engine step, its rows, its files and counts.
void TDriftan::passo(RodadaML& r)
{
    TEstadoRodadaML& e = *r.e;
    TFonteLagrangeano& FL = *r.FL;
    std::copy(e.posBarreiras.begin(), e.posBarreiras.end(), e.posBarreirasAnt.begin());
    if (BarContencao->fNumBarreiras > 0)
        BarContencao->RecuperaPosicao(fTempo, e.posBarreiras);
    r.ierro = 0;
    const DriftanLadtArgs a = ArgumentosLADT(*this, FL, e, r.ierro);
    a.callWith(modelEngines().driftan.LADT);
    if (r.ierro != 0) {
        setCodErro(r.ierro);
        r.codigoMotor = true;
        throw corvane::EAbort();
    }
    r.arquivos->AcrescentaPasso(fTempo);
    if (e.marcaNuvem == 0)
        escreveNuvem(r, fTempo);
    if (e.marcaConc == 0)
        escreveConcentracao(r, fTempo);
    if (fCOMRESSUSPENSAO == 1)
        fNumPartRessuspensas = e.nPartGrupo[e.nFontesJanela - 1];
    const int32_t existentes = std::accumulate(e.nPartGrupo.begin(), e.nPartGrupo.begin() + e.nGrupos, 0);
    fNumPartExistentes = existentes;
    if (existentes > 0)
        r.houveParticulas = true;
    std::copy_n(e.xPart.begin(), existentes, e.xPartAnt.begin());
    std::copy_n(e.yPart.begin(), existentes, e.yPartAnt.begin());
    contaLancadas(r);
    progresso(r);
}

// Released particles: at the first step also those a continued run's
// earlier sources released before its start.
void TDriftan::contaLancadas(RodadaML& r)
{
    const TEstadoRodadaML& e = *r.e;
    const TFonteLagrangeano& FL = *r.FL;
    const double dt = passoTempoModelo();
    if (e.k == 1 && e.primeiraFonte > 1) {
        double t = TempoInicialModelo();
        do {
            t += dt;
            for (int32_t f = 0; f <= e.primeiraFonte - 2; ++f)
                if (FL.tfl[f] > t && t >= FL.til[f])
                    fNumPartLancadas += e.nPartLanc[f];
        } while (t < fTempoInicialSimulacao + dt);
    }
    for (int32_t f = e.primeiraFonte - 1; f <= e.primeiraFonte + e.nFontesJanela - 2; ++f)
        if (FL.tfl[f] > fTempo && fTempo >= FL.til[f])
            fNumPartLancadas += e.nPartLanc[f];
}

// At step 10, then at most one report per 5 s; fDesempenho is a smoothed
// number of seconds per step.
void TDriftan::progresso(RodadaML& r)
{
    const auto agora = std::chrono::steady_clock::now();
    const double d = std::chrono::duration<double, std::milli>(agora - r.ultimoProgresso).count();
    const int32_t k = r.e->k;
    if (d > 5000 || k == 10) {
        const double s = d * 0.001;
        r.ultimoProgresso = agora;
        ftickCountAnterior = TickCount();
        fDesempenho = (k == 10 || fNpassos == 0) ? s * 0.1 : fDesempenho * 0.2 + s * 0.8 / fNpassos;
        EnviaStatus(ModelMessage::Progresso, r.decorrido(),
                    Format(QStringLiteral("Executando o %s"), {QStringLiteral("Modelo Lagrangeano")}), 0, 0, mbYes, -1,
                    true);
        fNpassos = 1;
    } else {
        ++fNpassos;
    }
}

void TDriftan::escreveNuvem(RodadaML& r, double t)
{
    r.arquivos->EscreveNuvem(t);
    EnviaStatus(MensagemML::NuvemGravada, r.decorrido(), QString(), 0, 0, mbYes, -1, true);
}

void TDriftan::escreveConcentracao(RodadaML& r, double t)
{
    r.arquivos->EscreveConcentracao(t);
    EnviaStatus(ModelMessage::ResultadoEspacial, r.decorrido(), QString(), 0, 0, mbYes, -1, true);
}

void TDriftan::avisaElementosSecos(const TEstadoRodadaML& e)
{
    QStringList negativos, positivos;
    for (std::size_t i = 0; i < e.marcaSeco.size(); ++i) {
        if (e.marcaSeco[i] < 0)
            negativos << QString::number(i + 1);
        else if (e.marcaSeco[i] > 0)
            positivos << QString::number(i + 1);
    }
    if (!negativos.isEmpty())
        EnviaStatus(ModelMessage::Aviso, 0,
                    Format(QStringLiteral("Verifique as profundidades dos elementos: %s. Tais elementos apresentaram "
                                          "ponto seco com velocidade diferente de zero."),
                           {negativos.join(QStringLiteral(", "))}),
                    0, 0, mbYes, -1, true);
    if (!positivos.isEmpty())
        EnviaStatus(ModelMessage::Aviso, 0,
                    Format(QStringLiteral("Os elementos: %s apresentaram pontos secos. Verifique o resultado do "
                                          "modelo hidrodinâmico."),
                           {positivos.join(QStringLiteral(", "))}),
                    0, 0, mbYes, -1, true);
}

// A run stopped by the engine, by a shortage of memory or by a file: the
// clock goes back to the last step done; only the engine's codes and
// unexpected failures are reported here (a check has reported its own).
void TDriftan::trataErro(RodadaML& r, const std::exception* ex)
{
    fTempo -= passoTempoModelo();
    QStringList textos;
    if (r.codigoMotor)
        textos = textosErroMotor(codErro(), QString::fromUtf8(corvane::EAbort().what()));
    else if (ex)
        textos = {QString::fromUtf8(ex->what())};
    for (const QString& t : textos)
        EnviaStatus(ModelMessage::ResultadosParciais, 0, t, 0, 0, mbYes, -1, true);
}
