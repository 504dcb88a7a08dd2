/*
 * Carries what the transport models share from set-up to clean-up. A derived constructor calls
 * Cria, which sizes the lists per constituent and has leLinha read the row, pick the running
 * hydrodynamic model or open a stored one, and size the node arrays from its mesh.
 * Preprocessamento then gives mesh and boundaries to the engine, and Inicializa restores the
 * initial condition, corrects the depths and moves the clock to the first step. The recorded error
 * code links the stages: preprocessing does nothing once it is set. Finaliza empties the working
 * arrays.
 */
#include "TModTransporte.h"

#include "ControlesTransporte.h"

#include "DatabaseError.h"
#include "LinhaDaConexao.h"
#include "ModelEngines.h"
#include "ModelMessages.h"
#include "ProgramHooks.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TFonteEuleriano.h"
#include "TFronteiraAbertaMT.h"
#include "TFronteiraTerraMT.h"
#include "THidroLeitura.h"
#include "TParamAlagaSeca.h"
#include "TdmKqz.h"
#include "ValorCampo.h"

#include <algorithm>
#include <cmath>
#include <map>

// Each entry pairs a factory's name with the test that tells whether that factory is installed.
PROGRAM_HOOK("FabricaHidroLeitura", FabricaHidroLeitura::defined);
PROGRAM_HOOK("FabricaAbsorcao", FabricaAbsorcao::defined);
PROGRAM_HOOK("FabricaTransporte1D", FabricaTransporte1D::defined);

std::unique_ptr<THidroTransporte> CriaHidroLeitura(int32_t mdhid)
{
    // A failure of the installed reader is the model's, not a reason to read
    // the model another way.
    if (FabricaHidroLeitura::defined())
        return FabricaHidroLeitura::build(mdhid);
    // Reached only when no reader factory is installed.
    return std::make_unique<THidroLeitura>(mdhid);
}

// Unlike the hydrodynamic reader, a missing or failing factory is tolerated here: a ComponentError
// gives an object without groups, so callers need no null test. Other exceptions pass through.
std::unique_ptr<TAbsorcaoTransporte> CriaAbsorcao(const TCriaAbsorcao& args)
{
    try {
        return FabricaAbsorcao::build(args);
    } catch (const corvane::ComponentError&) {
        // No absorbing groups: the engine gets empty lists.
        struct SemAbsorcao : TAbsorcaoTransporte {
            // Does nothing, so the lists keep their initial state at each time asked.
            void Recupera(const TModelo&, double) override {}
        };
        return std::make_unique<SemAbsorcao>();
    }
}

// The default for hydrodynamic models without water-quality data. The object is static, so the
// returned reference stays valid and is shared by all such models.
const TQualidadeHidro& THidroTransporte::qualidade() const
{
    static const TQualidadeHidro nenhuma;
    return nenhuma;
}

// Only records who the model belongs to. KelvraAcoplado is not owned; null means that the model
// runs alone and that leLinha must open a hydrodynamic model of its own. Reading the row waits for
// Cria, which a derived constructor calls from its body, where virtual calls such as TestaCondicao
// already reach that class's version.
TModTransporte::TModTransporte(QObject* window, THidroTransporte* KelvraAcoplado, int mt2Id, int numSubstancias)
    : fnumSubstancias(numSubstancias)
{
    fMT2ID = mt2Id;
    setWindow(window);
    fKelvra = KelvraAcoplado;
    fAcoplado = KelvraAcoplado != nullptr;
}

void TModTransporte::Cria(int ModoIntegracao, int metodoSolucao, std::optional<double> tempoInic,
                          std::optional<double> tempoFinal, double dtc)
{
    const int numSubstancias = fnumSubstancias;
    fonte.resize(numSubstancias);
    condInt.resize(numSubstancias);
    fCIN.resize(numSubstancias);
    fAMINC.assign(numSubstancias, 0.0);
    fAMAXC.assign(numSubstancias, 0.0);
    fInfilt.resize(numSubstancias);
    fParamGMRES.ModoIntegracao = ModoIntegracao;
    fMetodoSolucao = metodoSolucao;
    fDefasagemInicial = 0;
    // Comes last because leLinha fills the fCIN entries and needs the number of constituents.
    leLinha(tempoInic, tempoFinal, dtc);
}

TModTransporte::~TModTransporte() = default;

// Valid only once fKelvra is set; for a model run alone that is after leLinha has opened the
// stored hydrodynamic model.
const TMalha& TModTransporte::Malha() const
{
    return fKelvra->Malha();
}

QString TModTransporte::LetraSerie(int) const
{
    return QStringLiteral("E");
}

// condicao describes the failure: true reports the message, false lets the check pass.
void TModTransporte::testa(bool condicao, int codCtrl, int codErro, const QString& msg)
{
    TestaCondicao(condicao, codCtrl, codErro, msg, ModelMessage::Erro, mbYes);
}

void TModTransporte::leLinha(std::optional<double> tempoInic, std::optional<double> tempoFinal, double dtc)
{
    // The join with ESTUDO brings the study's base directory, from which DefineDiretorios places
    // the model's files.
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT M.*,ESTDiretorioBase FROM MODELOTRANSPORTE2DH M,ESTUDO "
                                                       "E WHERE M.MT2ID=:MT2ID AND M.ESTID=E.ESTID"));
    q.SetParam(QStringLiteral("MT2ID"), fMT2ID, ftInteger);
    q.Open();
    if (q.Eof())
        throw corvane::ComponentError(QStringLiteral("O modelo de transporte %1 não existe.").arg(fMT2ID));
    const auto campo = [&q](const char* nome) -> const TField& { return q.FieldByName(QString::fromLatin1(nome)); };

    // Times: the caller's, else the row's; a coupled model never starts
    // before its own start.
    const std::optional<double> ti = opcional(campo("MT2TempoInicialSimulacaoTransp"));
    const std::optional<double> tf = opcional(campo("MT2TempoFinalSimulacaoTransp"));
    const std::optional<double> dtRow = opcional(campo("MT2IntTempoSimulacaoTransp"));
    std::optional<double> inicio = tempoInic;
    // With a hydrodynamic start of 0, a row start of 50 and a caller's 20, the model starts at 50.
    // If the row's start is empty, or not later than the hydrodynamic start, the caller's value
    // stands.
    if (inicio && fAcoplado && ti.value_or(0) > fKelvra->TempoInicialModelo() && ti.value_or(0) > *inicio)
        inicio = ti.value_or(0);
    DefineTempos(ti, tf, dtRow, dtc, inicio, tempoFinal);
    DefineResultados(1);
    fPrefixoArq[0] = QStringLiteral("CON");
    fIntResultEspacial[0] = campo("MT2IntTempoResultEsp").AsFloat();
    fIntResultTemporal = campo("MT2IntTempoResultTemp").AsFloat();

    if (!fAcoplado) {
        // No run chosen: the model's first check says so, on the run's control.
        testa(campo(col::MODELOHIDRODINAMICO::MDHID).AsInteger() == 0, kControlesTransporte(1), 1,
              QStringLiteral("O modelo hidrodinâmico é de preenchimento obrigatório."));
        try {
            fKelvraProprio = CriaHidroLeitura(campo(col::MODELOHIDRODINAMICO::MDHID).AsInteger());
        } catch (const std::exception& e) {
            // Without its hydrodynamic model the model has no mesh: the
            // build fails here, with a code that keeps it from being run.
            setCodErro(kSemHidroTransporte);
            EnviaStatus(ModelMessage::Erro, 0, QString::fromUtf8(e.what()), 0, 0, mbYes, -1, true);
            throw corvane::EAbort();
        }
        // fKelvra only points at the model; fKelvraProprio owns it. From here on the code need not
        // ask whether the hydrodynamic model is its own or a coupled one.
        fKelvra = fKelvraProprio.get();
    }
    const int numNos = Malha().numNos;
    fDPO.assign(numNos, 0.0);
    fUBM.assign(numNos, 0.0);
    fZeros.assign(numNos, 0.0);
    fTipoOnda = 0;

    fCicloVelocidade = campo(col::MODELOTRANSPORTE2DH::MT2CICLOVELOCIDADE).AsString().trimmed() == QLatin1String("T");
    fTempoInicialCiclo = campo(col::MODELOTRANSPORTE2DH::MT2TEMPOINICIALCICLOVEL).AsFloat();
    fTempoFinalCiclo = campo(col::MODELOTRANSPORTE2DH::MT2TEMPOFINALCICLOVEL).AsFloat();
    // Keeps the later cast to TTipoFaixa between 1 and 3: a stored 0 becomes 1 and a 7 becomes 3.
    fTipoVelocidade = std::clamp(inteiro(campo(col::MODELOTRANSPORTE2DH::MT2TIPOVELOCIDADE)), 1, 3);
    fNivelVel = campo(col::MODELOTRANSPORTE2DH::MT2NIVELVEL).Value();
    fProfVel = campo(col::MODELOTRANSPORTE2DH::MT2PROFVEL).Value();
    // A coupled model takes its velocities from the running model: it never
    // cycles, and its reader is sized from the model's row as any other.
    cv = std::make_unique<TCampoVelocidade>(fKelvra->MDHID(), &Malha(), fCicloVelocidade && !fAcoplado,
                                            fTempoInicialCiclo, fTempoFinalCiclo,
                                            static_cast<TTipoFaixa>(fTipoVelocidade), fNivelVel, fProfVel, false);
    const TSedimentosHidro& s = fKelvra->sedimentos();
    // Only a model run alone needs readers for stored bed changes. A coupled one takes them
    // straight from the running model in Inicializa.
    if (!fAcoplado && fKelvra->fComModSed()) {
        if (s.msdid > 0)
            sed = std::make_unique<TSedimentacao>(s.msdid, s.formula, fCicloVelocidade, fTempoInicialCiclo,
                                                  fTempoFinalCiclo);
        if (s.mt2idCoesivo > 0)
            sedCoesivo = std::make_unique<TSedimentacaoCoesiva>(s.mt2idCoesivo, fCicloVelocidade, fTempoInicialCiclo,
                                                                fTempoFinalCiclo);
    }
    DefineDiretorios(campo("ESTDiretorioBase").AsString(), campo("MT2Diretorio").AsString().trimmed());

    fCONTD = campo("MT2ConstanteDeDecaimento").AsFloat();
    fMDIFF = static_cast<uint8_t>(inteiro(campo("MT2ModoDeDifusaoTurbulenta")));
    // The optional values keep an empty cell apart from an entered 0.
    fBL = opcional(campo("MT2EscalaDifusaoLongitudinal"));
    fBT = opcional(campo("MT2EscalaDifusaoTransversal"));
    fDXX = opcional(campo(col::MODELOTRANSPORTE2DH::MT2DXX));
    fDXY = opcional(campo(col::MODELOTRANSPORTE2DH::MT2DXY));
    fDYY = opcional(campo(col::MODELOTRANSPORTE2DH::MT2DYY));
    fPEC = opcional(campo(col::MODELOTRANSPORTE2DH::MT2NUMPECLETMAX));
    fPesoPondIntDissipativa = campo(col::MODELOTRANSPORTE2DH::MT2FORCAFILTRO).AsFloat();
    fITFI = inteiro(campo("MT2FiltroTurbulenciaTemporal"));
    fISFI = inteiro(campo("MT2FiltroTurbulenciaEspacial"));
    fConfil = modoFiltro(campo("MT2ModoDeFiltragem"), campo("MT2NumeroVezesAplicaFiltro"));
    fpowerDHFI = campo(col::MODELOTRANSPORTE2DH::MT2PESOPONDFILTRODH).AsFloat();
    fDHFI =
        modoFiltro(campo(col::MODELOTRANSPORTE2DH::MT2MODOFILTRODH), campo(col::MODELOTRANSPORTE2DH::MT2TERMOFILTRODH));
    fpowerDHAFI = campo(col::MODELOTRANSPORTE2DH::MT2PESOPONDFILTRODHACUM).AsFloat();
    fDHAFI = modoFiltro(campo(col::MODELOTRANSPORTE2DH::MT2MODOFILTRODHACUM),
                        campo(col::MODELOTRANSPORTE2DH::MT2TERMOFILTRODHACUM));
    fCSFWX = campo("MT2TermoXDaEscala").AsFloat();
    fCSFWY = campo("MT2TermoYDaEscala").AsFloat();
    fCSFWT = campo("MT2TermoDeFiltragemNoTempo").AsFloat();
    fIntTempResultEsp = campo(col::MODELOTRANSPORTE2DH::MT2INTTEMPORESULTESP).AsFloat();
    fIntTempResultTemp = campo(col::MODELOTRANSPORTE2DH::MT2INTTEMPORESULTTEMP).AsFloat();
    fconsAdvMeioPoroso = inteiro(campo(col::MODELOTRANSPORTE2DH::MT2CONSIDADVMEIOPOROSO));

    estacao = std::make_unique<TEstacoes>(SqlEstacoes::Transporte2DH.arg(fMT2ID), 0, Malha().Georeferencia());
    fTempo = fTempoInicialSimulacao;
    fESP = campo(col::MODELOTRANSPORTE2DH::MT2ALTURACAMADA).AsFloat();
    fUsaEsp = inteiro(campo(col::MODELOTRANSPORTE2DH::MT2USAESPESSURA));

    // The nodes: concentrations of the three levels and the inflow values.
    fNODCON.assign(9 * static_cast<std::size_t>(numNos), 0);
    for (auto& c : fCIN)
        c.assign(numNos, 0.0);
    // One block of numNos values per constituent: with 1000 nodes, node index 4 of constituent 2
    // is at 2004. All three levels must keep this same size, since they are copied into one
    // another.
    C2.assign(static_cast<std::size_t>(numNos) * fnumSubstancias, 0.0);
    C1 = C2;
    conc = C2;

    // The weight matters only with the filter switched on, so a high value alone raises nothing.
    if (fPesoPondIntDissipativa > 0.5 && fConfil != 0)
        TestaCondicao(true, 0, 1000,
                      QStringLiteral("Embora admita-se valores até 1.0, recomenda-se valores entre 0 e 1. Continua?"),
                      ModelMessage::Pergunta, mbYes);
    // Needs the hydrodynamic model and the simulation times set above, which the 1D transport
    // models are built with.
    leAcoplamentos1D();
    // Clearing before resizing replaces each entry with a new one instead of keeping state from an
    // earlier set-up.
    cfa.clear();
    cfa.resize(fnumSubstancias);
    findPassoTempo = 0;
    fPassosTempo.assign(1, passoTempoModelo());
}

// Each row pairs a 1D hydrodynamic model of the hydrodynamic model with a 1D
// transport model: the coupling of that 1D model that carries this 1D
// transport model or none yet. A pair that the hydrodynamic model does not
// couple is refused as an incomplete row is.
void TModTransporte::leAcoplamentos1D()
{
    // The hydrodynamic model's own 1D couplings are read here, in the thread
    // that builds the model: the run asks for them again from its worker,
    // which has no connection to the project.
    fKelvra->acopla1d();
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MT1ID,MH1ID FROM ACOPLAMENTOMT1D WHERE MT2ID=%1").arg(fMT2ID));
    q.Open();
    const QString incompleto = QStringLiteral("O Acoplamento 1D não esta corretamente definido.");
    // Stops at the first row that leaves a positive error code, so later rows cannot hide it.
    for (; !q.Eof() && codErro() <= 0; q.Next()) {
        testa(q.Fields(0).IsNull(), kControlesTransporte(100), 100, incompleto);
        const int mt1id = q.Fields(0).AsInteger();
        const int mh1id = q.Fields(1).AsInteger();
        TAcoplamentoTransporte1D* acp = nullptr;
        // The first match in list order wins. A row pairing transport model 12 with 1D model 7 can
        // claim a free coupling of model 7; a second row pairing 13 with 7 then passes it by,
        // because its mt1id is now 12, and needs another one.
        for (TAcoplamentoTransporte1D* a : fKelvra->acopla1d())
            if (!acp && a->mh1id == mh1id && (a->mt1id == mt1id || (a->mt1id == 0 && !a->modTransp1D)))
                acp = a;
        testa(acp == nullptr, kControlesTransporte(100), 100, incompleto);
        acp->mt1id = mt1id;
        acp->modTransp1D = FabricaTransporte1D::build(
            {windowHnd(), acp, mt1id, fAcoplado, fTempoInicialSimulacao, fTempoFinalSimulacao});
        // Adds the child's code to this model's, so a failed 1D build also ends the loop and shows
        // as an error here.
        setCodErro(codErro() + acp->modTransp1D->codErro());
    }
}

void TModTransporte::ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ISOLVER, int ntermos,
                                       int NTMinimo, int modoInt, int modoSolucao)
{
    TModelo::ConfiguraExecucao(Continua, tolConv, tolPerm, ISOLVER, ntermos, NTMinimo, modoInt, modoSolucao);
    // The previous velocities and elevations start at zero with one value per node, so the mesh
    // must be known before a run is configured.
    const int n = Malha().numNos;
    fUOld.assign(n, 0.0);
    fVOld.assign(n, 0.0);
    fEleOld.assign(n, 0.0);
}

void TModTransporte::ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ISOLVER, int ntermos,
                                       int modoInt)
{
    // The short form sets the minimum number of terms to 6 and the solution mode to 0.
    ConfiguraExecucao(Continua, tolConv, tolPerm, ISOLVER, ntermos, 6, modoInt, 0);
}

// Has the engine derive the incidence, normals and nodal areas from the mesh and the boundary
// lists. NN1 and NBV1 describe the open boundary, NN2 and NBV2 the land boundary; anx1 and anx2
// hold their normal angles in the same order.
void TModTransporte::Preprocessamento(int NN1, int NN2, const std::vector<int32_t>& NBV1,
                                      const std::vector<int32_t>& NBV2, const std::vector<double>& anx1,
                                      const std::vector<double>& anx2)
{
    if (codErro() != 0)
        return;
    const TMalha& m = Malha();
    // At least one entry, so that the engine gets a real buffer even when there are no land nodes.
    fNN2T.assign(std::max(NN2, 1), 0);
    for (auto* v : {&fTIND, &fCNX, &fSNX, &fAREA})
        v->assign(m.numNos, 0.0);
    // The engine gets a writable pointer, while the mesh is shared and constant, hence the copy.
    // The resize guarantees one entry per node.
    fNODREP = m.NODREP;
    fNODREP.resize(m.numNos, 0);
    // A model run alone reads its first velocity field here, starting from the mesh depths. A
    // coupled one gets its velocities from the running model.
    if (!fAcoplado) {
        QString msg;
        fH = m.nos.Profundidade;
        if (!cv->RecuperaCV(*this, fTempo, passoTempoModelo(), fconsAdvMeioPoroso == 1, false, fH, m.nos.Rugosidade,
                            msg)) {
            fmsgErro = msg;
            EnviaStatus(ModelMessage::Erro, 0, fmsgErro, 0, 0, mbYes, -1, true);
        }
    }
    if (codErro() != 0)
        return;
    // The engine reports through these variables by address, so they have to outlive the call. A
    // code that is still 0 afterwards means success.
    int32_t banda = 0, codigo = 0, elemento = 0, no = 0;
    // clang-format off
    BrisolPreprocArgs a{};
    // counts and the solution method
    a.numNos = m.numNos; a.NumElementos = m.NumElementos; a.NN1 = NN1; a.NN2 = NN2;
    a.metodoSolucao = fMetodoSolucao;
    // band-width need, code and the place of a failure
    a.LarguraBanda = &banda; a.fcodErro = &codigo; a.ElementoErro = &elemento; a.NoErro = &no;
    // mesh and boundary lists
    a.Elementos = m.Elementos.data(); a.NBV1 = NBV1.data(); a.NBV2 = NBV2.data();
    // incidence and land-boundary flags (the model's own copies)
    a.NODREP = fNODREP.data(); a.NODCON = fNODCON.data(); a.NN2T = fNN2T.data();
    // normal angles and coordinates
    a.anx1 = anx1.data(); a.anx2 = anx2.data(); a.X = m.nos.X.data(); a.Y = m.nos.Y.data();
    // inflow starts, normals and nodal areas
    a.TIND = fTIND.data(); a.CNX = fCNX.data(); a.SNX = fSNX.data(); a.AREA = fAREA.data();
    // clang-format on
    a.callWith(modelEngines().brisol.PREPROC);
    if (codigo != 0)
        mensagemPreprocessamento(codigo, banda, elemento, no);
}

// Turns an engine code into a message. Only the values that belong to the code carry meaning: the
// band width for 1, the element for 2, and the element and node for 3.
void TModTransporte::mensagemPreprocessamento(int codigo, int banda, int elemento, int no)
{
    switch (codigo) {
    case 1:
        fmsgErro = QStringLiteral(
                       "Largura da banda muito grande, modifique a malha ou altere o parametro NRM no "
                       "arquivo SETSIZE.INC e recompile a DLL Brisol. O Parametro NRM deve ser no mínimo "
                       "%1.")
                       .arg(banda);
        break;
    case 2:
        fmsgErro = QStringLiteral("Jacobiano <= 0 no elemento %1.").arg(elemento);
        break;
    case 3:
        fmsgErro = QStringLiteral("Jacobiano <= 0 no elemento %1, nó %2.").arg(elemento).arg(no);
        break;
    default:
        fmsgErro = QStringLiteral("Ocorreu um erro na verificação dos dados. O processo será abortado.");
        break;
    }
    // Engine code 2 is recorded as 102, for example, so the stored code is never the engine's bare
    // number.
    setCodErro(codigo + 100);
    EnviaStatus(ModelMessage::Erro, codErro(), fmsgErro, 0, 0, mbYes, -1, true);
}

// Replaces the boundary normal angles with those the hydrodynamic model calculated, then
// preprocesses again, because the engine takes these angles as input. Nothing happens after an
// error or before both boundary objects exist.
void TModTransporte::AdotaAngulosHidro()
{
    if (codErro() != 0 || !_fa || !_ft)
        return;
    // The query runs where the project connection belongs, as a worker thread has none. The
    // preprocessing below relies on the angles being in place when this call returns.
    NaLinhaDaConexaoDoProjeto([this] {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT NONUMERO,CFRTIPOFRONTEIRA,CFRANGNORMALXCALCABERTA,CFRANGNORMALXCALCTERRA "
                                     "FROM CONDICOESFRONTEIRA WHERE MDHID=:MDHID"));
        q.SetParam(QStringLiteral("MDHID"), fKelvra->MDHID(), ftInteger);
        q.Open();
        // Keyed by node number; if a node has several rows with an angle, the last one read
        // counts.
        std::map<int32_t, double> aberta, terra;
        for (; !q.Eof(); q.Next()) {
            const int32_t no = q.Fields(0).AsInteger();
            if (!q.Fields(2).IsNull())
                aberta[no] = q.Fields(2).AsFloat();
            // Rows of type AG never supply a land angle, even when that column is filled. An open
            // angle is taken whatever the type.
            if (q.Fields(1).AsString().trimmed() != QLatin1String("AG") && !q.Fields(3).IsNull())
                terra[no] = q.Fields(3).AsFloat();
        }
        // Nodes without a stored angle keep the one they have. With nodes 5 and 9 and an angle
        // only for 9, just the second entry of destino changes.
        const auto adota = [](const std::vector<int32_t>& nos, const std::map<int32_t, double>& angulos,
                              std::vector<double>& destino) {
            for (std::size_t i = 0; i < nos.size() && i < destino.size(); ++i)
                if (const auto a = angulos.find(nos[i]); a != angulos.end())
                    destino[i] = a->second;
        };
        adota(_fa->_nbv1, aberta, _fa->_anx1);
        adota(_ft->_NBV2, terra, _ft->_anx2);
    });
    Preprocessamento(_fa->_nn1, _ft->_NN2, _fa->_nbv1, _ft->_NBV2, _fa->_anx1, _ft->_anx2);
}

// Brings the model to the state just before its first step. The order is part of the result: the
// initial condition comes first, then depths and stored fields, then the first output, and only at
// the end does the clock move on.
bool TModTransporte::Inicializa()
{
    ftempoInicioExec = TickCount();
    fTempo = fTempoInicialSimulacao;
    const double intervalo = intResultEspacial();
    double t0 = fTempoInicialSimulacao;
    if (fAcoplado && intervalo > 0) {
        // Steps back to the last spatial output at or before the start. With a model start of 0,
        // an interval of 600 and a simulation start of 1500, t0 is 1200 and fDefasagemInicial is
        // 300.
        t0 = TempoInicialModelo() + std::trunc((fTempoInicialSimulacao - TempoInicialModelo()) / intervalo) * intervalo;
        fDefasagemInicial = fTempoInicialSimulacao - t0;
    } else {
        // Without that step back t0 stays at the start time, and the offset is the negative start:
        // a start of 1500 gives -1500.
        fDefasagemInicial = -fTempoInicialSimulacao;
    }
    RecuperaCondicaoInicial(fContinua, t0);
    const TMalha& m = Malha();
    const int n = m.numNos;
    // Starts again from the mesh depths, so that the bed changes below are added once and not on
    // top of earlier ones.
    fH = m.nos.Profundidade;
    fhp.assign(n, 0.0);
    const TSedimentosHidro& s = fKelvra->sedimentos();
    if (fKelvra->fComModSed() && codErro() == 0) {
        // Adds a bed change node by node and stops at the shorter of the two lengths, so an empty
        // field changes nothing.
        const auto soma = [this, n](const std::vector<double>& d) {
            for (int i = 0; i < n && i < static_cast<int>(d.size()); ++i)
                fH[i] += d[i];
        };
        QString msg;
        // A coupled model uses the running model's own arrays, and either pointer may be null.
        // Otherwise the fields are read from stored results at the start time and added only if
        // the read succeeds.
        if (fAcoplado) {
            if (s.HCORR)
                soma(*s.HCORR);
            if (s.HCORRCoesivo)
                soma(*s.HCORRCoesivo);
        } else {
            if (sed && sed->Recupera(*this, fTempo, passoTempoModelo(), msg))
                soma(sed->Valor(0));
            if (sedCoesivo && sedCoesivo->Recupera(*this, fTempo, passoTempoModelo(), msg))
                soma(sedCoesivo->Valor(0));
        }
    }
    // Has to follow the bed changes, since it works on the depths they produced.
    fKelvra->pas().CorrigeColunaDagua(fH, m.nos.Rugosidade, elevacoes(), fhp);
    // Records whether the stages up to here succeeded; the output and the 1D models below no
    // longer change the returned value.
    const bool resultado = codErro() == 0;
    // A stored salinity field replaces the initial condition in slot 0, so this must come after
    // RecuperaCondicaoInicial. All three levels are overwritten together, otherwise the first step
    // would see a false change in time.
    if (salinidade) {
        QString msg;
        salinidade->Recupera(*this, fTempo, passoTempoModelo(), msg);
        for (std::vector<double>* a : {&conc, &C1, &C2})
            std::copy_n(salinidade->Valor(0).begin(), std::min<std::size_t>(n, salinidade->Valor(0).size()),
                        a->begin());
    }
    // Temperature is slot 1, which starts at index n: with 1000 nodes it fills 1000 to 1999. The
    // arrays must therefore have room for at least two constituents.
    if (temperatura) {
        QString msg;
        temperatura->Recupera(*this, fTempo, passoTempoModelo(), msg);
        for (std::vector<double>* a : {&conc, &C1, &C2})
            std::copy_n(temperatura->Valor(0).begin(), std::min<std::size_t>(n, temperatura->Valor(0).size()),
                        a->begin() + n);
    }
    // Only a new run that begins at the model's own start writes the initial state. A continued
    // run, or one that starts later, writes nothing here.
    if (fTempo == TempoInicialModelo() && !fContinua) {
        // An interval of 0 switches this output off, the initial one included.
        if (fIntTempResultEsp > 0)
            GuardaResultadoEspacial(n, fTempoInicialSimulacao);
        if (fIntTempResultTemp > 0)
            GuardaResultadoEstacao(fTempoInicialSimulacao, m.NumElementos, n, *estacao, m.Elementos, conc, m.nos.X,
                                   m.nos.Y);
        EnviaStatus(kResultadoEspacialMT, 0, QString(), 1, 0, mbYes, -1, true);
    }
    if (!fAcoplado)
        EnviaMensagem(ModelMessage::ResultadosDisponiveis, 0, 0);
    for (TAcoplamentoTransporte1D* a : fKelvra->acopla1d())
        if (a->modTransp1D) {
            // Each 1D model is configured before it is initialised, and it starts from the
            // concentrations already settled above.
            a->modTransp1D->ConfiguraExecucao(fContinua, fParamGMRES.tolConvergencia, fParamGMRES.tolPermanencia,
                                              fParamGMRES.numTermos, fParamGMRES.ModoIntegracao);
            a->modTransp1D->Inicializa(*a, conc, n);
        }
    // The clock holds the end of the step about to be calculated: a start of 0 with a step of 30
    // gives 30. It moves only now because the reads above need the fields at the start time.
    fTempo = fTempoInicialSimulacao + passoTempoModelo();
    fpassoTempoExec = passoTempoModelo();
    ftickCountAnterior = ftempoInicioExec;
    Setexecutando(true);
    // The run works with stricter limits than those entered, without changing them: a tolerance of
    // 1e-6 runs as 1e-8, one of 1e-9 stays, and 6 terms become 10.
    fParamGMRES.tolConvExec = std::min(fParamGMRES.tolConvergencia, 1e-8);
    fParamGMRES.tolPermExec = std::min(fParamGMRES.tolPermanencia, 1e-10);
    fParamGMRES.numTermosExec = std::max(fParamGMRES.numTermos, 10);
    return resultado;
}

// Releases the contents of the working arrays and the objects per constituent. The velocity
// reader, the stations and the hydrodynamic model are left in place, but no step can follow until
// the arrays have been set up again.
void TModTransporte::Finaliza()
{
    for (auto* v : {&fDPO, &fUBM, &fCIV2, &fCIV1, &fCIV0, &C2, &C1, &conc, &fhp, &fH, &fCNX, &fSNX, &fTIND, &fAREA,
                    &fEleOld, &fUOld, &fVOld})
        v->clear();
    fonte.clear();
    fAMINC.clear();
    fAMAXC.clear();
    condInt.clear();
    fInfilt.clear();
    fCIN.clear();
    cfa.clear(); // stores each source state file
}

// Marks the land nodes that carry a flow, in the order of _NBV2. Land nodes 3 and 8 with 8 in the
// hydrodynamic list give 0 and 1. The list holds text, so the numbers are compared as strings.
// Without a land boundary a single 0 remains, which keeps the array from being empty.
void TModTransporte::MontaNosComVazao()
{
    const QStringList& lista = fKelvra->NosComVazao();
    const int nn2 = _ft ? _ft->_NN2 : 0;
    fNosComVazao.assign(std::max(nn2, 1), 0);
    for (int i = 0; i < nn2; ++i)
        fNosComVazao[i] = lista.contains(QString::number(_ft->_NBV2[i])) ? 1 : 0;
}

// Writes the row before the members, so if the update throws, the model keeps its old times. Only
// the model's times change; the simulation times and the current clock stay as they are.
void TModTransporte::AlteraTempoInicialeFinal(double tempoInicial, double tempoFinal)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2TempoInicialSimulacaoTransp=:TI, "
                                 "MT2TempoFinalSimulacaoTransp=:TF WHERE MT2ID=:MT2ID"));
    q.SetParam(QStringLiteral("TI"), tempoInicial, ftFloat);
    q.SetParam(QStringLiteral("TF"), tempoFinal, ftFloat);
    q.SetParam(QStringLiteral("MT2ID"), fMT2ID, ftInteger);
    q.ExecSQL();
    fTempoInicialModelo = tempoInicial;
    fTempoFinalModelo = tempoFinal;
}
