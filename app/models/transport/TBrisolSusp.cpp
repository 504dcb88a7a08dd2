/*
 * Supplies what a one-substance Eulerian model adds to the run loop of its base: its own
 * parameters, its error messages and its result files. The constructor reads the model's row and,
 * for a run without verification, also does the checks, the initial condition and the
 * pre-processing that Verifica would have led to. Concentrations go from `conc` to the result
 * table and file, and come back the same way when a run is continued.
 */
#include "TBrisolSusp.h"

#include "ControlesTransporte.h"
#include "Estacoes.h"

#include "DatabaseError.h"
#include "EstadosExecucao.h"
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

TBrisolSusp::TBrisolSusp(QObject* window, THidroTransporte* KelvraAcoplado, int mt2Id, bool iraExecutar,
                         bool fazVerificacao, int ModoIntegracao, int metodoSolucao, std::optional<double> tempoInic,
                         std::optional<double> tempoFinal, double dtc)
    : TBrisol(window, KelvraAcoplado, mt2Id, 1)
{
    // Failures part here: a coupled model passes the exception on to whoever is building it, while
    // a model run alone swallows it, tells the window that verification ended and stays
    // constructed.
    try {
        if (!fAcoplado)
            EnviaMensagem(ModelMessage::LendoInformacoes, 0, 0);
        Cria(ModoIntegracao, metodoSolucao, tempoInic, tempoFinal, dtc);
        leParametros(iraExecutar, fazVerificacao);
    } catch (...) {
        if (fAcoplado)
            throw;
        EnviaMensagem(ModelMessage::FimVerificacao, 0, 0);
    }
}

TBrisolSusp::~TBrisolSusp() = default;

void TBrisolSusp::leParametros(bool iraExecutar, bool fazVerificacao)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT * FROM MODELOTRANSPORTE2DH WHERE MT2ID=:MT2ID"));
    q.SetParam(QStringLiteral("MT2ID"), fMT2ID, ftInteger);
    q.Open();
    const auto campo = [&q](const char* nome) -> const TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    CriaObjetosSubstancia(q);
    // Scaled to a thousandth: a stored 0.5 becomes 0.0005.
    fVS = campo(col::MODELOTRANSPORTE2DH::MT2VELSEDIMENTACAO).AsFloat() * 0.001;
    fBSTC = campo(col::MODELOTRANSPORTE2DH::MT2TENSAOCRITICAFUNDO).AsFloat();
    // A stored 5 becomes 0.05. The resuspension factor below is not scaled, and Verifica expects
    // it between 0 and 1.
    fTolera = campo(col::MODELOTRANSPORTE2DH::MT2TOLERANCIA).AsFloat() / 100;
    fFatorRessuspensao = campo(col::MODELOTRANSPORTE2DH::MT2FATORRESSUSPENSAO).AsFloat();
    // The series query returns values without their step numbers, so its ORDER BY is what ties
    // each value to its instant. fCONTD is handed over as the single constant value.
    t90 = std::make_unique<TInfTemporal>(
        static_cast<uint8_t>(inteiro(campo(col::MODELOTRANSPORTE2DH::MT2MODOT90))), std::vector<double>{fCONTD},
        campo(col::MODELOTRANSPORTE2DH::MT2INTTEMPOT90).AsFloat(),
        QStringLiteral("SELECT T90VALOR FROM T90MODTRANSP WHERE MT2ID=%1 ORDER BY T90PASSOTEMPO").arg(fMT2ID), 1);
    if (iraExecutar && !fazVerificacao) {
        // The stored state is asked for just when the model runs alone; a coupled one works with a
        // hydrodynamic model that is itself running.
        testa(!fAcoplado && !EstadoComResultadosAceitos(fKelvra->estadoExecucao()), kControlesTransporte(1), 42,
              QStringLiteral("O modelo hidrodinâmico selecionado ainda não foi testado ou não rodou corretamente."));
        // A step the millisecond clock cannot advance, or no output interval,
        // would never end the loop.
        testa(passoTempoModelo() < 0.001, kControlesTransporte(3), 3,
              QStringLiteral("O passo de tempo da simulação deve ser maior que 0."));
        testa(fIntTempResultEsp <= 0, kControlesTransporte(59), 69,
              QStringLiteral("O intervalo de tempo dos resultados espaciais deve ser preenchido com um valor maior "
                             "que 0."));
        VerificaTempos();
        leCondicaoInicial();
        Preprocessamento(_fa->_nn1, _ft->_NN2, _fa->_nbv1, _ft->_NBV2, _fa->_anx1, _ft->_anx2);
    }
}

// The prefix tells which model a message comes from when several are coupled. The message kind and
// default button given by the caller are replaced by an error with mbYes.
bool TBrisolSusp::TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int, TMsgDlgBtn)
{
    const QString msg = fAcoplado ? QStringLiteral("ME: ") + msgErro1 : msgErro1;
    return TModelo::TestaCondicao(Condicao, codCtrl, CodErro1, msg, ModelMessage::Erro, mbYes);
}

// A coupled model announces the end of verification itself before rethrowing; run alone, it
// swallows the failure and falls through to the last line, so the end is announced once on either
// path.
void TBrisolSusp::Verifica(bool iraExecutar)
{
    EnviaMensagem(ModelMessage::InicioVerificacao, 0, 0);
    try {
        TBrisol::Verifica(iraExecutar);
        testa(fFatorRessuspensao < 0 || fFatorRessuspensao > 1, kControlesTransporte(120), 64,
              QStringLiteral("O fator de ressuspensão deve ser um número entre 0 e 1."));
    } catch (...) {
        if (fAcoplado) {
            EnviaMensagem(ModelMessage::FimVerificacao, 1, codErro() != 0 ? 1 : 0);
            throw;
        }
    }
    // The first number is 1 for a check without a run or with an error, the second is 1 just for
    // an error: a clean check gives 1 and 0, a check before a run 0 and 0, an error 1 and 1.
    EnviaMensagem(ModelMessage::FimVerificacao, !iraExecutar || codErro() != 0 ? 1 : 0, codErro() != 0 ? 1 : 0);
}

// ---- result files

void TBrisolSusp::CriaTabelasResultado()
{
    tblPerfil = std::make_unique<corvane::ClientDataSet>();
    tblResult = std::make_unique<corvane::ClientDataSet>();
    for (const auto& f : CamposConcentracaoEuleriana())
        tblResult->addFieldDef(f.name, f.type, f.size);
}

void TBrisolSusp::SincronizaEstacoes()
{
    estacao->SincronizaArquivos(*this, fContinua, fTempoInicialSimulacao, kPrefixoEstacoesTransporte,
                                DefineCamposEstacaoME);
}

// The table is made once with a row per node; each output overwrites the
// values and writes the whole file.
void TBrisolSusp::GuardaResultadoEspacial(int numNos, double tempo)
{
    // Makes the table on demand if a result is stored before Inicializa has created it.
    if (!tblResult)
        CriaTabelasResultado();
    PreparaTabelaResultado(numNos);
    // `conc` holds one block of numNos values per substance: with 100 nodes, substance 1 at node
    // index 4 is conc[104]. Column k must therefore be the field of substance k.
    for (int k = 0; k < fnumSubstancias; ++k)
        for (int i = 0; i < numNos; ++i)
            tblResult->setFloatAt(i, k, conc[static_cast<std::size_t>(numNos) * k + i]);
    tblResult->saveToFile(ArquivoResultado(QStringLiteral("CON"), tempo));
}

void TBrisolSusp::RecuperaResultado(double tempo)
{
    corvane::ClientDataSet ds;
    LeResultadoArmazenado(tempo, NomeModelo(), 1, ds);
    for (int i = 0; i < Malha().numNos; ++i)
        conc[i] = ds.floatAt(i, 0);
}

// Without continuation `conc` keeps the values already loaded; with it they are first replaced by
// the result stored for `tempo`. Both copies must come after that choice.
void TBrisolSusp::RecuperaCondicaoInicial(bool continua, double tempo)
{
    if (continua)
        RecuperaResultado(tempo);
    const std::size_t n = static_cast<std::size_t>(Malha().numNos) * fnumSubstancias;
    std::copy_n(conc.begin(), n, C1.begin());
    std::copy_n(conc.begin(), n, C2.begin());
}

void RegistraTBrisolSusp()
{
    // The null hydrodynamic model makes this a model run alone. The registration has to precede
    // the first model the factory is asked for.
    TExecME::Fabrica::define([](const TCriaBrisol& a) -> std::unique_ptr<CheckedModel> {
        return std::make_unique<TBrisolSusp>(a.windowHnd, nullptr, a.mt2Id, a.iraExecutar, a.Verifica,
                                             a.modoIntegeracao, a.metodoSolucao, a.tempoInic, a.tempoFinal, a.dtc);
    });
}
