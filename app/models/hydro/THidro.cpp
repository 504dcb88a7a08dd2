/*
 * Builds a complete hydrodynamic model from its database row and leaves it ready to be verified or
 * run. The constructor reads the row and hands it to Constroi, which calls the building steps in
 * turn: parameters and mesh, boundaries, forcings, coupled models, structures, then the table of
 * time steps. Later steps use objects that earlier ones stored in the members, above all the mesh
 * and the two boundaries, so their order matters. Errors raised during the building end as a code
 * in codErro() and a message to the window, and the caller has to look at that code. The remaining
 * methods reload forcings for a given time or answer small queries.
 */
#include "THidro.h"

#include "ControlesHidro.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "DateTimeDays.h"
#include "Estacoes.h"
#include "GeracaoOndasAcoplada.h"
#include "LinhaModeloHidro.h"
#include "ModelMessages.h"
#include "PassosTempoHidro.h"
#include "PropagacaoAcoplada.h"
#include "QualidadeAcoplada.h"
#include "Resultados3D.h"
#include "SchemaColumns.h"
#include "SedimentoAcoplado.h"
#include "TADOQueryZv.h"
#include "TAbsorcao.h"
#include "TAcopla1D.h"
#include "TCondicaoInterna.h"
#include "TDutosMH.h"
#include "TEstrutura.h"
#include "TEstruturasFlutuantes.h"
#include "TFluxosNos.h"
#include "TFronteiraAbertaMH.h"
#include "TFronteiraTerraMH.h"
#include "TMalha.h"
#include "TNivelMar.h"
#include "TParamAlagaSeca.h"
#include "TSoleirasMH.h"
#include "TVento.h"
#include "TdmKqz.h"
#include "TermosEquacao.h"

#include <algorithm>
#include <exception>

namespace {

// Codes of failures that no check reports: the model row is missing, or the
// building stopped on a database, file or other error.
constexpr int kSemModelo = 998;
// Used only when no earlier code was recorded, so a more specific code from a check survives.
constexpr int kFalhaConstrucao = 999;

} // namespace

// The object exists even when its building failed: errors inside the try block become a code and
// an end message instead of leaving the constructor. Members built after the point of failure then
// stay empty, so codErro() must be read before the model is used.
THidro::THidro(const TCriaMH& a, DonoHidro owner)
{
    // Step 1: without the row nothing is read; the window is told, and the
    // code keeps the caller from running an empty model.
    const std::optional<LinhaModeloHidro> linha = LinhaModeloHidro::Le(a.mdhid);
    // These are stored before the row is tested because the failure path just below already sends
    // messages.
    fMDHID = a.mdhid;
    setWindow(a.windowHnd);
    fParamGMRES.ModoIntegracao = a.modoIntegeracao;
    fContinua = a.Continua;
    if (!linha) {
        FalhaConstrucao(kSemModelo, QStringLiteral("O modelo hidrodinâmico %1 não foi encontrado.").arg(a.mdhid));
        return;
    }
    // EAbort has its own handler because its text was already shown; passing it through
    // FalhaConstrucao would report the same stop twice.
    try {
        Constroi(*linha, a, owner);
    } catch (const corvane::EAbort&) {
        // A check already recorded its code and showed its text.
        if (codErro() == 0)
            setCodErro(kFalhaConstrucao);
        // The window gets the end message on this path too; on the other failing paths
        // FalhaConstrucao sends it.
        EnviaMensagem(ModelMessage::FimVerificacao, 1, 1);
    } catch (const std::exception& e) {
        FalhaConstrucao(kFalhaConstrucao, QString::fromUtf8(e.what()));
    }
}

// Members not reset in the body are destroyed after it, when the mesh is already gone. A new
// member whose destructor reads the mesh therefore has to be reset above Malha.reset().
THidro::~THidro()
{
    // Coupled and script models first, then the inputs, as they may read the
    // mesh while they go.
    froteiroMPO.reset();
    estrutura.reset();
    fEF.reset();
    Infilt.reset();
    Precip.reset();
    Evap.reset();
    Vento.reset();
    // This pointer only borrows the model held by fMQA, so it is cleared before its owner is
    // destroyed and never dangles meanwhile. Ownership stays with fMQA.
    mqaAcoplado = nullptr;
    fMQA.reset();
    fModGeraOnda = nullptr;
    fMGO.reset();
    fModSed.reset();
    fModSedCoesivo.reset();
    estacao.reset();
    fFT.reset();
    fFA.reset();
    Malha.reset();
}

void THidro::FalhaConstrucao(int codigo, const QString& texto)
{
    // The first code wins while the text is replaced: if a check had set 50, codErro() stays 50
    // but fmsgErro takes the text given here.
    if (codErro() == 0)
        setCodErro(codigo);
    fmsgErro = texto;
    EnviaStatus(ModelMessage::Erro, 0, texto, 0, 0, mbYes, -1, true);
    EnviaMensagem(ModelMessage::FimVerificacao, 1, 1);
}

// The order is a chain of dependencies. LeParametros makes the mesh the other steps dereference,
// ConstroiForcantes sets fComEfeitoBaroclinico, which ConstroiAcoplados tests, ConstroiEstruturas
// needs the land boundary, and the step table asks the coupled models for their steps.
void THidro::Constroi(const LinhaModeloHidro& l, const TCriaMH& a, DonoHidro owner)
{
    EnviaMensagem(ModelMessage::LendoInformacoes, 0, 0);
    pas = std::make_unique<TParamAlagaSeca>(fMDHID);
    LeParametros(l, a);
    ConstroiFronteiras(l, owner);
    ConstroiForcantes(l);
    ConstroiAcoplados(l, a, owner);
    ConstroiEstruturas();
    estacao = std::make_unique<TEstacoes>(SqlEstacoes::Hidro.arg(fMDHID), 0, Malha->Georeferencia());
    ConstroiTabelaPassos();
    fTempo = fTempoInicialSimulacao;
    // Verification takes precedence over preparation, and only a model without an owner verifies
    // itself. One built by another model with both flags set skips the first branch and goes
    // straight to PreparaExecucao.
    if (a.fazVerificacao && owner == DonoHidro::Nenhum) {
        Verifica(a.iraExecutar);
    } else if (a.iraExecutar) {
        PreparaExecucao();
    }
}

// Times, folders, vertical mode, equation terms, filters and the mesh.
void THidro::LeParametros(const LinhaModeloHidro& l, const TCriaMH& a)
{
    DefineDiretorios(l.texto(QStringLiteral("ESTDiretorioBase")), l.texto(col::MODELOHIDRODINAMICO::MDHDIRETORIO));
    festadoExecucao = l.texto(col::MODELOHIDRODINAMICO::MDHESTADOEXECUCAO);
    DefineTempos(l.real(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO),
                 l.real(col::MODELOHIDRODINAMICO::MDHTEMPOFINALSIMULACAO),
                 l.realOuNulo(col::MODELOHIDRODINAMICO::MDHPASSOTEMPOSIMULACAO), a.dtc, a.TIMINIC, a.TIMLIMC);
    // The count given here matches the three file prefixes and the three spatial intervals below,
    // so a change to one has to reach the others. The three intervals start equal, as they come
    // from a single column.
    DefineResultados(3);
    fPrefixoArq = {QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("P")};
    fIntResultEspacial.assign(3, l.real(col::MODELOHIDRODINAMICO::MDHINTTEMPORESULTESP));
    fIntResultTemporal = l.real(col::MODELOHIDRODINAMICO::MDHINTTEMPORESULTTEMP);

    fModoCalculoPerfil = l.texto(col::MODELOHIDRODINAMICO::MDHCALCULOPERFILVELOCIDADE);
    const ModoVertical mv =
        DefineModoVertical(fModoCalculoPerfil, l.inteiro(col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL));
    // The number of vertical points is taken from the resolved mode and not from the column, and
    // fPlanos is later built with this resolved number.
    fNumPontosVertical = mv.fNumPontosVertical;
    fTipo3D = mv.fTipo3D;

    ColunasTermos c;
    c.escalaViscosidade = l.real(col::MODELOHIDRODINAMICO::MDHESCALAVISCOSITURBULENTA);
    c.escalaFiltroX = l.real(col::MODELOHIDRODINAMICO::MDHESCALAFILTROESPACIALX);
    c.escalaFiltroY = l.real(col::MODELOHIDRODINAMICO::MDHESCALAFILTROESPACIALY);
    c.escalaFiltroTemporal = l.real(col::MODELOHIDRODINAMICO::MDHESCALAFILTROTEMPORAL);
    c.cteVonKarman = l.real(col::MODELOHIDRODINAMICO::MDHCONSTANTEVONKARMAN);
    c.termoEDV = l.texto(col::MODELOHIDRODINAMICO::MDHTERMOEQEDV);
    c.termoBST = l.texto(col::MODELOHIDRODINAMICO::MDHTERMOEQBST);
    c.termoSFI = l.texto(col::MODELOHIDRODINAMICO::MDHTERMOEQSFI);
    c.termoTFI = l.texto(col::MODELOHIDRODINAMICO::MDHTERMOEQTFI);
    c.termoCOR = l.texto(col::MODELOHIDRODINAMICO::MDHTERMOEQCOR);
    c.termoADV = l.texto(col::MODELOHIDRODINAMICO::MDHTERMOEQADV);
    const TermosEquacao t = DefineTermosEquacao(c);
    fSedv = t.fSedv;
    fSfwx = t.fSfwx;
    fSfwy = t.fSfwy;
    fSfwt = t.fSfwt;
    fZBST = t.fZBST;
    fZCor = t.fZCor;
    fCteVonKarman = t.fCteVonKarman;
    fComAdveccao = t.fComAdveccao;

    fdataInicMare = l.valor(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO);
    // The mesh has to exist before the lines below, which take the node list and the size of
    // fDryNode from it. fDryNode gets one entry per node, initially 0.
    Malha = std::make_unique<TMalha>(l.inteiro(col::MODELOHIDRODINAMICO::MALID));
    Malha->LeEstacoesMare();
    fNosMalha = NosDaMalha(*Malha);
    fDryNode.assign(static_cast<size_t>(Malha->numNos), 0);

    fpowerEQF = l.real(col::MODELOHIDRODINAMICO::MDHPESOPONDVAZAOELEV);
    fpowerEFI = l.real(col::MODELOHIDRODINAMICO::MDHPESOPONDELEV);
    fpowerVFI = l.real(col::MODELOHIDRODINAMICO::MDHPESOPONDVEL);
    fModoEQF = l.texto(col::MODELOHIDRODINAMICO::MDHMODOEQF);
    fModoEFI = l.texto(col::MODELOHIDRODINAMICO::MDHMODOEFI);
    fModoVFI = l.texto(col::MODELOHIDRODINAMICO::MDHMODOVFI);
    // Each term set depends on its mode text as well as its column, so the three modes are read
    // first.
    fEQF = TermosFiltro(fModoEQF, l.inteiro(col::MODELOHIDRODINAMICO::MDHTERMOEQEQF));
    fEFI = TermosFiltro(fModoEFI, l.inteiro(col::MODELOHIDRODINAMICO::MDHTERMOEQEFI));
    fVFI = TermosFiltro(fModoVFI, l.inteiro(col::MODELOHIDRODINAMICO::MDHTERMOEQVFI));
    fCalibradorCeleridade = l.inteiro(col::MODELOHIDRODINAMICO::MDHCALIBRADORCELERIADE);

    fPlanos = std::make_unique<TPlano3D>(fMDHID, fNumPontosVertical);
    fProfundidades = std::make_unique<TProf3D>(fMDHID);
    const QDateTime data = l.valor(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).toDateTime();
    // With an empty or unreadable date, fDataInicialModelo keeps the value it had.
    if (data.isValid())
        fDataInicialModelo = corvane::daysFromDateTime(data);
}

// Gives no date both for a null column and for a value that does not convert to a valid date, so
// callers have one case to handle. The time of day is dropped.
std::optional<QDate> THidro::DataInicialMare() const
{
    if (fdataInicMare.isNull())
        return std::nullopt;
    const QDateTime d = fdataInicMare.toDateTime();
    if (!d.isValid())
        return std::nullopt;
    return d.date();
}

// The open and land boundaries, and the interior nodes of a 3D run.
void THidro::ConstroiFronteiras(const LinhaModeloHidro& l, DonoHidro owner)
{
    ParamFronteiraAberta pa;
    pa.tipo = l.inteiro(col::MODELOHIDRODINAMICO::MDHTIPOFRONTEIRAABERTA);
    pa.formaAntiga = l.inteiro(col::MODELOHIDRODINAMICO::MDHUSAFORMFRONTGENERICAANTIGA);
    pa.homogenea = l.inteiro(col::MODELOHIDRODINAMICO::MDHFRONTEIRAABERTAHOMOGENIA);
    pa.utilizaGNMD = l.inteiro(col::MODELOHIDRODINAMICO::MDHUTILIZAGNMD);
    pa.utilizaNivelVar = l.inteiro(col::MODELOHIDRODINAMICO::MDHUTILIZANIVELMEDIOFA);
    pa.intervaloTempo = l.real(col::MODELOHIDRODINAMICO::MDHPASSOTEMPOELEVFRONTABERTA);
    pa.intervaloTempoSGNMD = l.real(col::MODELOHIDRODINAMICO::MDHINTTEMPOSERIEGMND);
    pa.intervaloTempoNivelVar = l.real(col::MODELOHIDRODINAMICO::MDHINTERVALOTEMPONIVELVARIAVEL);
    pa.distMinima = l.real(col::MODELOHIDRODINAMICO::MDHDISTMINADMFA);
    pa.potencia = l.real(col::MODELOHIDRODINAMICO::MDHPOTENCIAFA);
    fFA = std::make_unique<TFronteiraAbertaMH>(*this, fMDHID, *Malha, pa);
    // Tide prediction is prepared only for a model that stands alone; one built for an owner skips
    // it.
    if (owner == DonoHidro::Nenhum)
        fFA->PreparaPrevisaoMare(DataInicialMare());

    ParamFronteiraTerra pt;
    pt.tipo = l.inteiro(col::MODELOHIDRODINAMICO::MDHTIPOFRONTEIRATERRA);
    pt.MQBV2 = l.inteiro(col::MODELOHIDRODINAMICO::MDHCONDICAOLIMITE);
    pt.modoVertices = l.inteiro(col::MODELOHIDRODINAMICO::MDHMODOVERTICESFRONTEIRATERRA);
    pt.TaludeMaximo = l.real(col::MODELOHIDRODINAMICO::MDHMAXDECLIVNORMAL);
    pt.CoefDeslizamento = l.real(col::MODELOHIDRODINAMICO::MDHCOEFDESFRONTTERRA);
    pt.intervaloTempo = l.real(col::MODELOHIDRODINAMICO::MDHPASSOTEMPOELEVFRONTTERRA);
    // The land boundary needs the number of open nodes on each contour, which is why the open
    // boundary is built first.
    std::map<QString, int32_t> abertos;
    for (const auto& [conid, n] : fFA->contornos)
        abertos[conid] = n;
    fFT = std::make_unique<TFronteiraTerraMH>(*this, fMDHID, Malha->malid, abertos, TempoInicialModelo(), pt);

    // fNim lists the nodes on neither boundary, in ascending order. It is cleared first and stays
    // empty when fTipo3D is 0.
    fNim.clear();
    if (fTipo3D == 0)
        return;
    // Node numbers start at 1, so the extra entry lets them index directly and entry 0 is unused.
    // With 6 nodes, land nodes 1, 2, 3 and open nodes 3, 4, the vector has 7 entries and fNim
    // becomes 5, 6; node 3, on both boundaries, is simply marked twice.
    std::vector<char> naFronteira(static_cast<size_t>(Malha->numNos) + 1, 0);
    const auto marca = [&](int32_t no) {
        // A number outside the mesh is skipped, as it would index past the vector.
        if (no >= 1 && no <= Malha->numNos)
            naFronteira[static_cast<size_t>(no)] = 1;
    };
    // Only the first NN2 entries of NBV2 are node numbers. Running to the end of the vector would
    // mark node types as if they were nodes.
    for (int32_t i = 0; i < fFT->NN2; ++i)
        marca(fFT->NBV2[static_cast<size_t>(i)]);
    for (int32_t i = 0; i < fFA->NN1; ++i)
        marca(fFA->NBV1[static_cast<size_t>(i)]);
    for (int32_t n = 1; n <= Malha->numNos; ++n)
        if (!naFronteira[static_cast<size_t>(n)])
            fNim.push_back(n);
}

// Nodal forcings, absorption, structures' drag, viscosity and switches.
void THidro::ConstroiForcantes(const LinhaModeloHidro& l)
{
    // The forcings get the start time of the model, not of the simulation; the Recupera methods
    // below measure elapsed time from the same origin.
    const double t0 = TempoInicialModelo();
    Infilt = std::make_unique<TInfiltracao>(fNosMalha, fMDHID, t0);
    Precip = std::make_unique<TPrecipitacao>(fNosMalha, fMDHID, t0);
    Evap = std::make_unique<TEvaporacao>(fNosMalha, fMDHID, t0);
    Vento = std::make_unique<TVentoMH>(fNosMalha, fMDHID, t0, Malha->MassaEspecificaAr, Malha->MassaEspecificaAgua);
    fComAbsorcao = l.inteiro(col::MODELOHIDRODINAMICO::MDHCOMABSORCAO);
    absorcao = std::make_unique<TAbsorcao>(fMDHID, l.real(col::MODELOHIDRODINAMICO::MDHINTTEMPABSORCAO));
    estrutura = std::make_unique<TEstrutura>(fMDHID);
    fGerouBase = l.texto(col::MODELOHIDRODINAMICO::MDHGEROUBASE).trimmed().toUpper() == QLatin1String("T");

    fModoViscosidade = l.logico(col::MODELOHIDRODINAMICO::MDHCALCINTVISCOSIDADE) ? 1 : 0;
    // Elements without a row keep 1e-6. The rows are then placed by element number, 1 going to
    // index 0, so gaps in the table do no harm; if an element has two rows, the one read last
    // stays.
    fEdVis.assign(static_cast<size_t>(Malha->NumElementos), 1e-6);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT VISVISCOSIDADE,ELENUMERO FROM VISCOSIDADEMH WHERE MDHID=%1 ORDER BY ELENUMERO")
                      .arg(fMDHID));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        // A row of an element the mesh does not have has nowhere to go.
        const int e = q.Fields(1).AsInteger();
        if (e >= 1 && e <= Malha->NumElementos)
            fEdVis[static_cast<size_t>(e - 1)] = q.Fields(0).AsFloat();
    }
    fComEfeitoBaroclinico = l.texto(col::MODELOHIDRODINAMICO::MDHMQAACOPLADO) == QLatin1String("1");
}

// The coupled water-quality, sediment and wave models belong to other parts
// of the program, which register their builders. A model that asks for one
// without a builder and is to be verified or run stops here, rather than
// running without it.
void THidro::ConstroiAcoplados(const LinhaModeloHidro& l, const TCriaMH& a, DonoHidro owner)
{
    // A model opened neither to run nor to be verified may ask for a coupled model that has no
    // builder; the checks below then let it pass.
    const bool usa = a.iraExecutar || a.fazVerificacao;
    // The condition passed to TestaCondicao describes the failure: it is true when the model is in
    // use and asks for something that cannot be built.
    const auto indisponivel = [&](bool pedido, int ctl, int codigo, const QString& modelo) {
        TestaCondicao(usa && pedido, ctl, codigo,
                      QStringLiteral("Esta versão não executa o %1 acoplado ao modelo hidrodinâmico.").arg(modelo),
                      ModelMessage::Erro, mbYes);
    };
    // Water quality is coupled only if an id is set, the baroclinic effect is on, and this model
    // has no owner or is owned by the quality model. Under any other owner the request counts as
    // absent, so a missing builder raises no stop either.
    const bool mqa = l.inteiro(col::MODELOTRANSPORTE2DH::MT2ID) >= 1 && fComEfeitoBaroclinico &&
                     (owner == DonoHidro::Nenhum || owner == DonoHidro::ModeloQualidade);
    if (mqa && FabricaModeloQualidade()) {
        fMQA = FabricaModeloQualidade()(fwindowHnd, *this, l.inteiro(col::MODELOTRANSPORTE2DH::MT2ID), a.iraExecutar,
                                        a.fazVerificacao, fTempoInicialSimulacao, fTempoFinalSimulacao, a.dtMQA);
        mqaAcoplado = &fMQA->modelo();
        // A coupled model that cannot be built (it told the window why) ends
        // this one's building with 4000 plus its code.
        const int codigo = fMQA->modelo().codErro();
        if (codigo > 0) {
            // For example, code 12 of the quality model becomes 4012 here, unless this model
            // already has a code of its own. The EAbort thrown below is caught in the constructor,
            // which keeps the code and sends the end message.
            if (codErro() == 0)
                setCodErro(4000 + codigo);
            fmsgErro = fMQA->modelo().msgErro();
            throw corvane::EAbort();
        }
    } else {
        indisponivel(mqa, kControlesHidro(31), 50, QStringLiteral("Modelo de Qualidade de Água"));
    }

    fComModSed = l.texto(col::MODELOHIDRODINAMICO::MDHCOMTOLVIK) == QLatin1String("1");
    fFormulaModSed = -1;
    fIndiceFormModSed = -1;
    ConstroiSedimentos(l, a);

    // Both internal conditions, 0 for elevation and 1 for velocity, are created whatever their
    // columns say. The switch is passed as the last argument, so a non-null pointer does not mean
    // that the condition is on.
    fCondIntElev =
        std::make_unique<TCondicaoInternaMH>(*this, fMDHID, 0, l.logico(col::MODELOHIDRODINAMICO::MDHCOMCONDINTERNA));
    fCondIntVel = std::make_unique<TCondicaoInternaMH>(*this, fMDHID, 1,
                                                       l.logico(col::MODELOHIDRODINAMICO::MDHCOMCONDINTERNAVELOCIDADE));

    fIncluiEfeitoOndas = l.inteiro(col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS);
    fTipoEfeitoOndas = 0;
    // Leaving here also skips the bathymetry limit and the MPO filter settings further down, which
    // are read only when wave effects are both requested by the caller and enabled in the row.
    if (!a.comModelosOndasAcoplados || fIncluiEfeitoOndas != 1)
        return;
    const int32_t mgoid = l.inteiro(col::MODELOHIDRODINAMICO::MGOID);
    // An id below 1 also lands in the else branch, but passes a false request, so nothing stops.
    // Generation and the MPO script are handled separately, and a model may have both.
    if (mgoid >= 1 && FabricaModeloGeracaoOndas())
        ConstroiGeracaoOndas(mgoid, a);
    else
        indisponivel(mgoid >= 1, kControlesHidro(35), 46, QStringLiteral("Modelo de Geração de Ondas"));
    fvalorLimiteBatimetria = l.real(col::MODELOHIDRODINAMICO::MDHVALORLIMITEBATIMETRIA);
    fNumVezesFiltroMPO = l.inteiro(col::MODELOHIDRODINAMICO::MDHNUMVEZFILTRAMPO);
    fPesoPonderecaoFiltroMPO = l.real(col::MODELOHIDRODINAMICO::MDHPESOPONDMPO);
    fComFiltroMPO = l.inteiro(col::MODELOHIDRODINAMICO::MDHCOMFILTROMPO) == 1;
    if (FabricaRoteiroMPO())
        ConstroiRoteiroMPO(l);
    else
        indisponivel(TemRoteiroMPO(), kControlesHidro(35), 46, QStringLiteral("Modelo de Propagação de Ondas"));
}

void THidro::ConstroiEstruturas()
{
    // These objects take gravity, coordinates and the land boundary from members that are
    // dereferenced here, so the mesh and fFT must already be built.
    fDuto = std::make_unique<TDutosMH>(fMDHID);
    fSoleira = std::make_unique<TSoleirasMH>(fMDHID, Malha->Local().CteGravidade());
    fEF = std::make_unique<TEstruturasFlutuantes>(fMDHID, Malha->nos.X, Malha->nos.Y);
    acopla1d = std::make_unique<TAcopla1D>(*this, fMDHID, *Malha, *fFT);
}

// The admissible steps of the run: this model's step and output intervals
// (the coupled models, when present, add theirs). A step that is not positive
// or does not fit in the simulation is refused by the verification; its table
// is the step alone, built before any check runs.
void THidro::ConstroiTabelaPassos()
{
    const double dt = passoTempoModelo();
    // Written as a negation so that a NaN step is caught too. With times 0 to 100 and a step of
    // 150, 100 is below 150 and the table holds just 150; a step of exactly 100 still fits and
    // goes on to the full table.
    if (!(dt > 0) || TempoFinalModelo() < TempoInicialModelo() + dt) {
        fPassosTempo.assign(1, dt);
        fMDCPassoTempo = 0;
        findPassoTempo = findPassoTempoAnt = 0;
        fpassoTempoExec = dt;
        return;
    }
    // Each coupled model adds its step and spatial output interval only if it was built, which is
    // why this table comes after ConstroiAcoplados.
    std::vector<PassosModelo> acoplados;
    if (fMQA)
        acoplados.push_back({fMQA->modelo().passoTempoModelo(), fMQA->IntResultEspacial()});
    if (fModSedCoesivo)
        acoplados.push_back({fModSedCoesivo->modelo().passoTempoModelo(), fModSedCoesivo->IntResultEspacial()});
    if (fModSed)
        acoplados.push_back({fModSed->modelo().passoTempoModelo(), fModSed->IntResultEspacial()});
    const TabelaPassos t =
        MontaTabelaPassos({passoTempoModelo(), fIntResultEspacial[0]}, acoplados, fIntResultTemporal);
    fPassosTempo = t.fPassosTempo;
    fMDCPassoTempo = t.fMDCPassoTempo;
    findPassoTempo = t.findPassoTempo;
    // The previous index starts equal to the current one.
    findPassoTempoAnt = t.findPassoTempo;
    // An empty table leaves fpassoTempoExec unchanged.
    if (!fPassosTempo.empty())
        fpassoTempoExec = t.fpassoTempoExec;
}

// Boundaries at the start, initial state and engine pre-processing of a run
// that is not verified first.
void THidro::PreparaExecucao()
{
    // Both boundaries are loaded for the start of the simulation before the initial state is
    // recovered, and the engine's pre-processing comes last, once all of these are in place.
    fFT->Recupera(fTempoInicialSimulacao);
    fFA->Recupera(fTempoInicialSimulacao);
    RecuperaCondicaoInicial(fContinua, fTempoInicialSimulacao);
    if (ComRoteiroMPO())
        froteiroMPO->VerificaMPOs();
    PreProcessa(true);
}

double THidro::NivelMedioFA() const
{
    if (!fFA || fFA->NN1 <= 0)
        return 0;
    double s = 0;
    for (int32_t i = 0; i < fFA->NN1; ++i)
        s += fFA->cbv1[static_cast<size_t>(i)];
    return s / fFA->NN1;
}

// Reads the database directly, so it works for a model that is not loaded. The result is -1 when
// the row is missing, when the coupling column is not "1", or when MSDID is not positive; a
// formula number left in the row is then ignored.
int32_t THidro::QualFormulaSedimentosUsadaPeloMH(int32_t mdhid)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MDHFORMULATOLVIK,MDHCOMTOLVIK,MSDID FROM "
                                                       "MODELOHIDRODINAMICO M WHERE MDHID=:MDHID"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.Open();
    if (q.Eof())
        return -1;
    if (q.Fields(1).AsString() == QLatin1String("1") && q.Fields(2).AsInteger() > 0)
        return q.Fields(0).AsInteger();
    return -1;
}

void THidro::RecuperaEvaporacao(double tempo)
{
    // The forcing gets both the absolute time and the time elapsed since the model start: with a
    // start of 10 and tempo 25 it receives 25 and 15. The other forcings below follow the same
    // pattern.
    Evap->Recupera(fNosMalha, tempo, tempo - TempoInicialModelo(), -1);
}

void THidro::RecuperaInfiltracao(double tempo)
{
    Infilt->Recupera(fNosMalha, tempo, tempo - TempoInicialModelo(), -1);
}

void THidro::RecuperaPrecipitacao(double tempo)
{
    Precip->Recupera(fNosMalha, tempo, tempo - TempoInicialModelo(), -1);
}

void THidro::RecuperaVento(double tempo)
{
    Vento->Recupera(fNosMalha, tempo, tempo - TempoInicialModelo());
}

// Has to run before the factory is asked for a hydrodynamic model. The builder leaves the owner at
// its default and returns an object even when building failed, so whoever creates the model must
// test codErro().
void RegistraModeloHidro()
{
    TExecMH::Fabrica::define(
        [](const TCriaMH& a) -> std::unique_ptr<HydroModel> { return std::make_unique<THidro>(a); });
}

// Each call creates a new object that belongs to the caller. The open boundary and the mesh are
// dereferenced, so this is only for a model whose building got past both.
std::unique_ptr<TNivelMar> THidro::CriaNivelMar(double passoTempoModelo) const
{
    const OrigemNivelMar o{
        *fFA, *Malha, fMDHID, TempoInicialModelo(), DataInicialMare(), fTempoInicialSimulacao, fTempoFinalSimulacao};
    return std::make_unique<TNivelMar>(o, passoTempoModelo);
}
