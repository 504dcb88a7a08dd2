/*
 * Builds a cohesive-sediment model from its database row, checks its bed, and stores and restores
 * its results. The constructor fixes the start time, lets the inherited Cria set up times, mesh
 * and node arrays, and then calls leParametros, which needs the mesh size and so comes second.
 * Verifica runs the shared transport checks before those of the bed. Results travel as three
 * values per node, conc, fHCORR and fHLim, whose column positions must agree between
 * GuardaResultadoEspacial and RecuperaResultado. Failures reach a coupled hydrodynamic model as
 * exceptions, while a model run alone ends in a window message.
 */
#include "TModSedCoesivo.h"

#include "ControlesTransporte.h"
#include "Estacoes.h"

#include "AcoplamentoHidro.h"
#include "DatabaseError.h"
#include "EstadosExecucao.h"
#include "FronteiraTransporte.h"
#include "ResultLayouts.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TExecBrisol.h"
#include "TFonteEuleriano.h"
#include "TFronteiraAbertaMT.h"
#include "TFronteiraTerraMT.h"
#include "TMalha.h"
#include "TdmKqz.h"
#include "ValorCampo.h"

#include <cmath>

namespace {

// The row's start: a caller's start never lies before it.
std::optional<double> inicioDaLinha(int mt2Id, std::optional<double> tempoInic)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MT2TempoInicialSimulacaoTransp FROM "
                                                       "MODELOTRANSPORTE2DH WHERE MT2ID=:MT2ID"));
    q.SetParam(QStringLiteral("MT2ID"), mt2Id, ftInteger);
    q.Open();
    // Without a caller's start the result stays empty, even when the row has one, so that the time
    // rules of leLinha decide.
    if (q.Eof() || q.Fields(0).IsNull() || !tempoInic)
        return tempoInic;
    // A row start of 100 turns a caller's 40 into 100, while a caller's 250 stays 250.
    return std::max(*tempoInic, q.Fields(0).AsFloat());
}

} // namespace

TModSedCoesivo::TModSedCoesivo(QObject* window, THidroTransporte* KelvraAcoplado, int mt2Id, bool iraExecutar,
                               bool fazVerificacao, int ModoIntegracao, int metodoSolucao,
                               std::optional<double> tempoInic, std::optional<double> tempoFinal, double dtc)
    : TBrisol(window, KelvraAcoplado, mt2Id, 1)
{
    // The base constructor has already set fAcoplado, so the handlers can rely on it even when
    // Cria fails early. When the model runs alone neither handler lets an exception out: both
    // close the set-up with FimVerificacao.
    try {
        if (!fAcoplado)
            EnviaMensagem(ModelMessage::LendoInformacoes, 0, 0);
        Cria(ModoIntegracao, metodoSolucao, inicioDaLinha(mt2Id, tempoInic), tempoFinal, dtc);
        leParametros(iraExecutar, fazVerificacao);
    } catch (const corvane::EAbort&) {
        // A failed check stops a coupled building: the hydrodynamic model
        // learns its code from the exception.
        if (fAcoplado)
            throw ErroModeloAcoplado(codErro() != 0 ? codErro() : 999, msgErro());
        EnviaMensagem(ModelMessage::FimVerificacao, 0, 0);
    } catch (...) {
        // Errors other than a failed check keep their own type on the way to the hydrodynamic
        // model; only EAbort is turned into ErroModeloAcoplado, with 999 when no code was
        // recorded.
        if (fAcoplado)
            throw;
        EnviaMensagem(ModelMessage::FimVerificacao, 0, 0);
    }
}

TModSedCoesivo::~TModSedCoesivo() = default;

// Reads the sediment columns from the row a second time, since the query of leLinha is local to
// that method. The mesh must exist by now, because its node count sizes fHLim and the bed.
void TModSedCoesivo::leParametros(bool iraExecutar, bool fazVerificacao)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT * FROM MODELOTRANSPORTE2DH WHERE MT2ID=:MT2ID"));
    q.SetParam(QStringLiteral("MT2ID"), fMT2ID, ftInteger);
    q.Open();
    // The explicit return type keeps this a reference to the field inside q; it must not be used
    // after q is gone.
    const auto campo = [&q](const char* nome) -> const TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    const auto real = [&campo](const char* nome) { return campo(nome).AsFloat(); };
    const int n = Malha().numNos;
    CriaObjetosSubstancia(q);
    // The tolerance is entered as a percentage and kept as a fraction: 5 becomes 0.05.
    fTolera = real(col::MODELOTRANSPORTE2DH::MT2TOLERANCIA) / 100;
    fBSTC = real(col::MODELOTRANSPORTE2DH::MT2TENSAOCRITICAFUNDO);
    fPARN = real(col::MODELOTRANSPORTE2DH::MT2PARAMN);
    fPARALFA = real(col::MODELOTRANSPORTE2DH::MT2PARAMALFA);
    fMASSAESPSED = real(col::MODELOTRANSPORTE2DH::MT2MASSAESPECIFICASEDIMENTO);
    fMASSAESPH2O = real(col::MODELOTRANSPORTE2DH::MT2MASSAESPAGUA);
    fVEROSAO = real(col::MODELOTRANSPORTE2DH::MT2VELEROSAO);
    fCH = real(col::MODELOTRANSPORTE2DH::MT2CONCLIMIAR);
    fPARM = real(col::MODELOTRANSPORTE2DH::MT2PARAMM);
    fCONCGEL = real(col::MODELOTRANSPORTE2DH::MT2CONCENCRACAOGEL);
    fNUMPRANDTL = real(col::MODELOTRANSPORTE2DH::MT2NUMEROPRANDTL);
    fDEPTC = real(col::MODELOTRANSPORTE2DH::MT2TENSAOCRITICADEPOSICAO);
    fVelSedMin = real(col::MODELOTRANSPORTE2DH::MT2VELSEDIMENTACAOMINIMA);
    fCalculaConcFundo = inteiro(campo(col::MODELOTRANSPORTE2DH::MT2CALCCONCFUNDO));
    fTipoLeito = inteiro(campo(col::MODELOTRANSPORTE2DH::MT2TIPOLEITO));
    // Settling: a constant velocity entered in mm/s, or -1 for the engine's
    // hindered-settling law.
    fVS = inteiro(campo(col::MODELOTRANSPORTE2DH::MT2TIPOVELSED)) == 1
              ? real(col::MODELOTRANSPORTE2DH::MT2VELSEDIMENTACAO) * 0.001
              : -1.0;
    // These zeros only give the array its size. Inicializa replaces them with the mesh depths in a
    // new run, and RecuperaResultado with stored values in a continued one.
    fHLim.assign(n, 0.0);
    leito = std::make_unique<TLeito>(fMT2ID, n);

    // Order matters here: times first, then the state of the hydrodynamic run, then the initial
    // condition. Preprocessamento comes last and returns at once if an earlier stage left an error
    // code.
    if (iraExecutar && !fazVerificacao) {
        VerificaTempos();
        // A coupled model skips this test, because its hydrodynamic model is still running and has
        // no finished results to accept.
        testa(!fAcoplado && !EstadoComResultadosAceitos(fKelvra->estadoExecucao()), kControlesTransporte(1), 42,
              QStringLiteral("O modelo hidrodinâmico selecionado ainda não foi testado ou não rodou corretamente."));
        leCondicaoInicial();
        Preprocessamento(_fa->_nn1, _ft->_NN2, _fa->_nbv1, _ft->_NBV2, _fa->_anx1, _ft->_anx2);
    }
}

// The caller's message kind and default button are not used: each condition goes out as Erro with
// mbYes. When coupled, the prefix tells the messages of this model from those of the hydrodynamic
// one.
bool TModSedCoesivo::TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int, TMsgDlgBtn)
{
    const QString msg = fAcoplado ? QStringLiteral("MSC: ") + msgErro1 : msgErro1;
    return TModelo::TestaCondicao(Condicao, codCtrl, CodErro1, msg, ModelMessage::Erro, mbYes);
}

void TModSedCoesivo::Verifica(bool iraExecutar)
{
    EnviaMensagem(ModelMessage::InicioVerificacao, 0, 0);
    try {
        TBrisol::Verifica(iraExecutar);
        // Reached only if the shared checks did not throw.
        VerificaLeito();
    } catch (...) {
        if (fAcoplado)
            throw;
    }
    // The first value is 0 only when a run follows and no error was recorded. A good check before
    // a run sends 0 and 0, a good check alone sends 1 and 0, and a failure sends 1 and 1.
    if (!fAcoplado)
        EnviaMensagem(ModelMessage::FimVerificacao, !iraExecutar || codErro() != 0 ? 1 : 0, codErro() != 0 ? 1 : 0);
}

// The bed checks; each code is also the editor control to focus.
void TModSedCoesivo::VerificaLeito()
{
    // Here one number serves as control and as error code. Checks whose error code is a plain
    // number, such as 76 and 72, call testa directly.
    const auto verifica = [this](bool falha, int codigo, const QString& msg) { testa(falha, codigo, codigo, msg); };
    const TLeito& l = *leito;
    verifica(fMASSAESPSED <= 0, kControlesTransporte(130),
             QStringLiteral("A massa específica do sedimento deve ser um número maior que 0."));
    verifica(fDEPTC <= 0, kControlesTransporte(136),
             QStringLiteral("A tensão crítica de deposição deve ser um número maior que 0."));
    verifica(fVEROSAO <= 0, kControlesTransporte(136),
             QStringLiteral("A velocidade de erosão deve ser um número maior que 0."));
    verifica(l.fRegiaoID.empty(), kControlesTransporte(136), QStringLiteral("Não foi definida nenhuma região."));
    // fRegiaoNo holds a 1-based region number per node, and 0 or less for a node without a region.
    // A value of 3 therefore counts in nosPorRegiao[2], and no value may exceed the number of
    // regions.
    std::vector<int> nosPorRegiao(l.fRegiaoID.size(), 0);
    // Collects 1-based node numbers, as the message shows them: index 0 is reported as node 1.
    std::vector<int32_t> semRegiao;
    for (std::size_t i = 0; i < l.fRegiaoNo.size(); ++i) {
        if (l.fRegiaoNo[i] > 0)
            ++nosPorRegiao[l.fRegiaoNo[i] - 1];
        else
            semRegiao.push_back(static_cast<int32_t>(i + 1));
    }
    for (std::size_t r = 0; r < l.fRegiaoID.size(); ++r)
        verifica(nosPorRegiao[r] == 0, kControlesTransporte(136),
                 QStringLiteral("A região %1 não possui nenhum nó definido.").arg(l.fNomeRegiao[r]));
    verifica(!semRegiao.empty(), kControlesTransporte(136),
             QStringLiteral("O nó(s) %1 não pertencem a nenhuma região.").arg(JuntaNos(semRegiao)));
    // A homogeneous bed has no strata, so the water density and the strata lists are checked only
    // for the other bed types.
    if (fTipoLeito != 0) {
        verifica(fMASSAESPH2O <= 0, kControlesTransporte(134),
                 QStringLiteral("A massa específica da água deve ser um número maior que 0."));
        verifica(l.fParamEstrat.empty(), kControlesTransporte(132),
                 QStringLiteral("Não foi definida nenhuma estrato."));
        for (std::size_t r = 0; r < l.fRegiaoID.size(); ++r)
            testa(l.fQdtEstRegiao[r] == 0, kControlesTransporte(76), 76,
                  QStringLiteral("A região %1 não possui nenhum estrato definido.").arg(l.fNomeRegiao[r]));
        // The strata of all regions lie in one list, region after region, with three values each
        // and the depth first. With 2 and 3 strata, the first region reads depths at 0 and 3, and
        // the second, starting at stratum 2 and ending at 4, reads them at 6 and 12.
        std::size_t primeiro = 0;
        for (std::size_t r = 0; r < l.fRegiaoID.size(); ++r) {
            // With a count of 0 the unsigned subtraction below would wrap around for the first
            // region and index far outside the list.
            if (l.fQdtEstRegiao[r] == 0)
                continue; // only after a recorded code let the checks go on
            const std::size_t ultimo = primeiro + l.fQdtEstRegiao[r] - 1;
            verifica(l.fParamEstrat[3 * primeiro] != 0, kControlesTransporte(132),
                     QStringLiteral("Deve ser definido um estrato na profundidade do leito = 0 para a região %1.")
                         .arg(l.fNomeRegiao[r]));
            // Looking only at the last stratum relies on depths that rise within each region.
            testa(l.fParamEstrat[3 * ultimo] > l.fLimiteErosao[r], kControlesTransporte(72), 72,
                  QStringLiteral("Existe um estrato na região %1 com profundidade do leito maior que o limite de "
                                 "erosão.")
                      .arg(l.fNomeRegiao[r]));
            primeiro = ultimo + 1;
        }
    }
    // The Prandtl number is required only when the bottom concentration is calculated.
    verifica(fCalculaConcFundo == 1 && fNUMPRANDTL <= 0, kControlesTransporte(135),
             QStringLiteral("O número de prandt deve ser um número maior que 0."));
}

// ---- result files

void TModSedCoesivo::CriaTabelasResultado()
{
    tblPerfil = std::make_unique<corvane::ClientDataSet>();
    tblResult = std::make_unique<corvane::ClientDataSet>();
    for (const auto& f : CamposConcentracaoCoesivo())
        tblResult->addFieldDef(f.name, f.type, f.size);
}

void TModSedCoesivo::SincronizaEstacoes()
{
    estacao->SincronizaArquivos(*this, fContinua, fTempoInicialSimulacao, kPrefixoEstacoesTransporte,
                                DefineCamposEstacaoMSC);
}

// The table is made once with a row per node; each output overwrites the
// values and writes the whole file.
void TModSedCoesivo::GuardaResultadoEspacial(int numNos, double tempo)
{
    if (!tblResult)
        CriaTabelasResultado();
    PreparaTabelaResultado(numNos);
    for (int i = 0; i < numNos; ++i) {
        tblResult->setFloatAt(i, 0, conc[i]);
        tblResult->setFloatAt(i, 1, fHCORR[i]);
        tblResult->setFloatAt(i, 2, fHLim[i]);
    }
    tblResult->saveToFile(ArquivoResultado(QStringLiteral("CON"), tempo));
}

void TModSedCoesivo::GuardaResultadoEstacao(double tempo, int numElementos, int numNos, const TEstacoes& estacoes,
                                            const std::vector<int32_t>& elementos, const std::vector<double>& valores,
                                            const std::vector<double>& x, const std::vector<double>& y)
{
    static const std::vector<QString> colunas{QStringLiteral("CONCENTRACAO"), QStringLiteral("HCORR")};
    const std::size_t n = numNos;
    // The two quantities lie one after the other: with 100 nodes, the concentration of node index
    // 4 is at 4 and its HCORR at 104. The member is reused between outputs, and the lengths are
    // capped so that a shorter source is not read past its end.
    fValoresEstacao.resize(2 * n);
    std::copy_n(valores.begin(), std::min(n, valores.size()), fValoresEstacao.begin());
    std::copy_n(fHCORR.begin(), std::min(n, fHCORR.size()), fValoresEstacao.begin() + n);
    GravaLinhasEstacao(tempo, numElementos, numNos, estacoes, elementos, fValoresEstacao, x, y, &colunas);
}

void TModSedCoesivo::RecuperaResultado(double tempo)
{
    corvane::ClientDataSet ds;
    LeResultadoArmazenado(tempo, NomeModelo(), 3, ds);
    const int n = Malha().numNos;
    // conc has had its size since Cria, but fHCORR may still be empty when a run is continued.
    fHCORR.resize(n, 0.0);
    fHLim.resize(n, 0.0);
    for (int i = 0; i < n; ++i) {
        conc[i] = ds.floatAt(i, 0);
        fHCORR[i] = ds.floatAt(i, 1);
        fHLim[i] = ds.floatAt(i, 2);
    }
}

// A coupled model continues from the last spatial result before the time asked.
void TModSedCoesivo::RecuperaCondicaoInicial(bool continua, double tempo)
{
    if (continua) {
        const double intervalo = intResultEspacial();
        // With a model start of 100, an interval of 60 and a requested time of 250, trunc(150 /
        // 60) is 2 and the result at 220 is read.
        if (fAcoplado && intervalo > 0)
            tempo = TempoInicialModelo() + std::trunc((tempo - TempoInicialModelo()) / intervalo) * intervalo;
        RecuperaResultado(tempo);
    }
    // Both earlier time levels get the same values as conc, so the first step sees no change in
    // time before it. Without continua, conc is taken as it stands.
    const std::size_t n = static_cast<std::size_t>(Malha().numNos) * fnumSubstancias;
    std::copy_n(conc.begin(), n, C1.begin());
    std::copy_n(conc.begin(), n, C2.begin());
}

// A new run starts its limit depths from the mesh depths, before the first
// results are written.
bool TModSedCoesivo::Inicializa()
{
    if (!fContinua)
        fHLim = Malha().nos.Profundidade;
    return TBrisol::Inicializa();
}

void RegistraTModSedCoesivo()
{
    // The null hydrodynamic model makes each model built by this factory one that runs alone on
    // stored results.
    TExecMSC::Fabrica::define([](const TCriaBrisol& a) -> std::unique_ptr<CheckedModel> {
        return std::make_unique<TModSedCoesivo>(a.windowHnd, nullptr, a.mt2Id, a.iraExecutar, a.Verifica,
                                                a.modoIntegeracao, a.metodoSolucao, a.tempoInic, a.tempoFinal, a.dtc);
    });
}
