/*
 * Ties 1D models to nodes on the land boundary of the 2D hydrodynamic model. Construction reads
 * the attachments and builds each 1D model through the registered builder; the checks then test
 * nodes, steps and times, and bring the coupled models to their driver's times. During the run
 * each 1D model starts or steps first, and the discharges of its attached sections are then passed
 * to the land-boundary values. The lists inside an attachment run in parallel, so one index i
 * means the same node, section and side length in all of them.
 */
#include "TAcopla1D.h"

#include "AcoplamentoGeometria.h"
#include "DelphiFormat.h"
#include "ModelMessages.h"
#include "ProgramHooks.h"
#include "Substancias.h"
#include "TADOQueryZv.h"
#include "TFronteiraTerraMH.h"
#include "TMalha.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <stdexcept>

namespace {

FabricaCoupled1DModel& fabrica()
{
    // Being local to the function, the builder exists from its first use, so it can be registered
    // during static initialisation whatever order the source files start in.
    static FabricaCoupled1DModel f;
    return f;
}
PROGRAM_HOOK("DefineFabricaCoupled1DModel", [] { return static_cast<bool>(fabrica()); });

// The attachment's rows: the 1D model, its sections and where they sit.
TAcoplamento1D LeAcoplamento(TModelo& kelvra, int32_t mdhid, int32_t mh1id, const TMalha& malha,
                             const TFronteiraTerraMH& ft)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MH1ID,NOCENTRAL,SE1ID FROM ACOPLAMENTO1D WHERE MDHID = %1 AND MH1ID = %2")
                      .arg(mdhid)
                      .arg(mh1id));
    q.Open();
    TAcoplamento1D a;
    // The 1D model has to exist before the loop, which asks it for the position of each section.
    a.pradun =
        FabricaModelo1D()(kelvra.windowHnd(), mh1id, kelvra.TempoInicialSimulacao(), kelvra.TempoFinalSimulacao());
    for (int r = 0; r < q.RecordCount(); ++r) {
        const int32_t no = q.valueAt(r, 1).toInt();
        const int32_t se1id = q.valueAt(r, 2).toInt();
        a.noCentral.push_back(no);
        a.secao.push_back(a.pradun->PosicaoSecao(se1id));
        a.posSecaoFA.push_back(a.pradun->PosicaoFronteiraAberta(se1id));
        a.posNoCentralFT.push_back(ft.BuscaPosicaoNo(no));
        a.compLado.push_back(ComprimentoLadoCentral(no, malha.NumElementos, malha.Elementos, malha.nos.X, malha.nos.Y));
    }
    return a;
}

bool PodeTransferir(const TAcoplamento1D& a, int i, int32_t NN2)
{
    // The position test covers the boundary list and the side length; the rest keeps the section
    // inside the discharge array, so with 12 discharges only sections 0 to 11 pass.
    return VerificaPosicaoAcoplamento(a.posNoCentralFT[i], NN2, a.compLado[i]) == FalhaAcoplamento::Nenhuma &&
           a.secao[i] >= 0 && static_cast<size_t>(a.secao[i]) < a.pradun->VAZFIL().size();
}

} // namespace

void DefineFabricaCoupled1DModel(FabricaCoupled1DModel f)
{
    fabrica() = std::move(f);
}

const FabricaCoupled1DModel& FabricaModelo1D()
{
    // Empty until a builder is registered. Calling an empty std::function throws, so the
    // constructor tests it first.
    return fabrica();
}

TAcopla1D::TAcopla1D(TModelo& kelvra, int32_t mdhid, const TMalha& malha, const TFronteiraTerraMH& ft)
    : fFT(ft), fMDHID(mdhid)
{
    // Grouping gives one row for each 1D model however many nodes it is attached to, with the
    // largest joined section count first; ac keeps that order.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT A.MH1ID,COUNT(S.SE1ID) AS NS FROM ACOPLAMENTO1D A,KELVRA1D MH,SECAO1D S "
                                 "WHERE A.MDHID = %1 AND A.MH1ID=MH.MH1ID AND MH.M1DID=S.M1DID GROUP BY A.MH1ID "
                                 "ORDER BY COUNT(S.SE1ID) DESC")
                      .arg(mdhid));
    q.Open();
    // A missing builder matters only when the model has attachments; without any, construction
    // succeeds and the later loops have nothing to do.
    if (q.RecordCount() > 0 && !FabricaModelo1D())
        throw std::logic_error("no builder of coupled 1D models is registered");
    for (int r = 0; r < q.RecordCount(); ++r)
        ac.push_back(LeAcoplamento(kelvra, mdhid, q.valueAt(r, 0).toInt(), malha, ft));
}

TAcoplamento1D* TAcopla1D::get_Acoplamento(int32_t mh1id, int32_t mt1id)
{
    for (TAcoplamento1D& a : ac) {
        const int32_t h = a.pradun->id();
        if (!a.modTransp1D) {
            // Without a transport model only the hydrodynamic id decides, and mt1id is ignored.
            if (h == mh1id)
                return &a;
            continue;
        }
        const int32_t t = a.modTransp1D->id();
        // An id of 0 on either side leaves that half open, provided the other half matches. An
        // attachment with ids 5 and 8 is found by (5, 8), (5, 0) and (0, 8), but not by (5, 9) or
        // (7, 8). The first match in ac is returned.
        if ((h == mh1id && (t == mt1id || t == 0 || mt1id == 0)) || (t == mt1id && (h == 0 || mh1id == 0)))
            return &a;
    }
    return nullptr;
}

// The attached node and its land-boundary neighbours must be of kinds that
// take a discharge.
void TAcopla1D::VerificaNos(TModelo& kelvra, const TAcoplamento1D& a)
{
    const auto testa = [&](bool falha, int codigo, const QString& texto) {
        kelvra.TestaCondicao(falha, 0, codigo, texto, ModelMessage::Erro, static_cast<TMsgDlgBtn>(0));
    };
    for (int i = 0; i < a.numPares(); ++i) {
        const int32_t no = a.noCentral[static_cast<size_t>(i)];
        const int32_t p = a.posNoCentralFT[static_cast<size_t>(i)];
        // A discharge per unit width needs the node inside the land-boundary
        // list, with neighbours on both sides, on an element side.
        const FalhaAcoplamento falha = VerificaPosicaoAcoplamento(p, fFT.NN2, a.compLado[static_cast<size_t>(i)]);
        testa(falha != FalhaAcoplamento::Nenhuma, 44, TextoFalhaAcoplamento(falha, no));
        // The neighbour lookup below reads positions p - 1 and p + 1, which a refused position
        // could put outside the list.
        if (falha != FalhaAcoplamento::Nenhuma)
            continue;
        for (int32_t vizinho : {fFT.NBV2[static_cast<size_t>(p - 1)], fFT.NBV2[static_cast<size_t>(p + 1)]}) {
            const QString dois = TFronteiraTerraMH::CodigoCondicaoNo(fMDHID, vizinho).left(2);
            const bool aceito = dois == QLatin1String("P0") || dois == QLatin1String("P2") ||
                                dois == QLatin1String("P3") || dois == QLatin1String("P5") ||
                                dois == QLatin1String("P6");
            testa(!aceito, 1107,
                  Format(QStringLiteral("O nó %d, que fica ao lado de um nó acoplado a uma seção, esta com o tipo %s. "
                                        "Continua? "),
                         {vizinho, dois}));
        }
        // Only the second character of the code counts for the attached node, so P3 is tested as
        // 3. Kind 5 is accepted for a neighbour but not here.
        const QString tipo = TFronteiraTerraMH::CodigoCondicaoNo(fMDHID, no).mid(1, 1);
        const bool aceito = tipo == QLatin1String("0") || tipo == QLatin1String("2") || tipo == QLatin1String("3") ||
                            tipo == QLatin1String("6");
        testa(!aceito, 1107,
              Format(QStringLiteral("O nó %d, esta acoplado a uma seção de um modelo 1D, esta com o tipo %s, mas deve "
                                    "ser tipo 0,2,3 ou 6. Continua? "),
                     {no, tipo}));
    }
}

// The coupled model's step must be a multiple of its driver's (error 44);
// differing times are aligned unless the driver has no final time.
void TAcopla1D::VerificaPassoETempos(TModelo& dono, TModelo& acoplado, double intEspacialAcoplado,
                                     double intTemporalAcoplado, const IntervalosHidro& intervalos,
                                     const QString& textoPasso, const std::function<void()>& alinha)
{
    dono.TestaCondicao(!PassoMultiplo1D(acoplado.passoTempoModelo(), dono.passoTempoModelo()), 0, 44,
                       Format(textoPasso, {QStringLiteral("Modelo Hidrodinâmico 1D")}), ModelMessage::Erro,
                       static_cast<TMsgDlgBtn>(0));
    // One difference among the five values is enough, and both callers' alinha then sets all five.
    // A coupled step that is a larger multiple of the driver's is therefore also replaced by the
    // driver's own step, if the driver has a final time.
    const bool iguais = acoplado.TempoInicialModelo() == dono.TempoInicialModelo() &&
                        acoplado.TempoFinalModelo() == dono.TempoFinalModelo() &&
                        acoplado.passoTempoModelo() == dono.passoTempoModelo() &&
                        intEspacialAcoplado == intervalos.espacial && intTemporalAcoplado == intervalos.temporal;
    if (!iguais && dono.TempoFinalModelo() > 0)
        alinha();
}

void TAcopla1D::Verifica(TModelo& kelvra, bool iraExecutar, const IntervalosHidro& intervalos)
{
    for (TAcoplamento1D& a : ac) {
        Coupled1DModel& m = *a.pradun;
        m.Verifica(iraExecutar);
        VerificaNos(kelvra, a);
        // Runs after the 1D model's own checks, so those see its times and step as they were
        // before any alignment.
        VerificaPassoETempos(kelvra, m.modelo(), m.IntResultEspacial(), m.IntResultTemporal(), intervalos,
                             QStringLiteral("O passo de tempo do %s deve ser  múltiplo do passo de tempo do Modelo "
                                            "Hidrodinâmico."),
                             [&] {
                                 m.AlteraTempos(kelvra.TempoInicialModelo(), kelvra.TempoFinalModelo(),
                                                kelvra.passoTempoModelo(), intervalos.espacial, intervalos.temporal);
                             });
    }
}

void TAcopla1D::VerificaTransporte1D(const QualidadeAcoplada& q, bool iraExecutar)
{
    TModelo& mqa = q.modelo;
    for (TAcoplamento1D& a : ac) {
        if (!a.modTransp1D)
            continue;
        Coupled1DTransport& t = *a.modTransp1D;
        t.Verifica(iraExecutar);
        // A continued run resumes at the simulation's start time.
        t.RecuperaCondicaoInicial(q.continua, mqa.TempoInicialSimulacao());
        for (int i = 0; i < a.numPares(); ++i) {
            const int32_t secao = a.secao[static_cast<size_t>(i)];
            const int32_t no = a.noCentral[static_cast<size_t>(i)];
            // A pair without a valid section or mesh node has no two concentrations to compare,
            // and its indices would fall outside the arrays.
            if (secao < 0 || no < 1 || no > q.numNos)
                continue;
            for (int32_t k : q.substancias) {
                // fISubst counts from 1 and both arrays hold one block per substance. For fISubst
                // 3, s is 2: section 3 of 20 reads position 3 + 40 = 43, and node 5 of 100 reads 4
                // + 200 = 204.
                const int32_t s = q.fISubst[static_cast<size_t>(k)] - 1;
                const double c1 = t.ConcentracaoInicial(secao + s * t.NumSecoes());
                const double c2 = q.C1[static_cast<size_t>(no - 1 + s * q.numNos)];
                mqa.TestaCondicao(
                    DiferencaCondicaoInicial(c1, c2), 0, 1108,
                    QStringLiteral("Valor na condição Inicial de %1 da secao do modelo acoplado 1D tem diferença "
                                   "superior a 10% em relação a condição inícial do nó de acoplamento do modelo 2D. "
                                   "Recomenda-se ajustar condição inicial. Continua?")
                        .arg(NomeSubstancia(static_cast<TTipoSubstancia>(k))),
                    ModelMessage::Erro, static_cast<TMsgDlgBtn>(0));
            }
        }
        // Here the driver is the quality model, so the transport model is compared with its times,
        // step and result intervals, not with those of the hydrodynamic model.
        VerificaPassoETempos(mqa, t.modelo(), t.IntResultEspacial(), t.IntResultTemporal(), q.intervalos,
                             QStringLiteral("O passo de tempo do %s deve ser  múltiplo do passo de tempo do Modelo."),
                             [&] {
                                 t.AlteraTempos(mqa.TempoInicialModelo(), mqa.TempoFinalModelo(),
                                                mqa.passoTempoModelo(), q.intervalos.espacial, q.intervalos.temporal);
                             });
    }
}

void TAcopla1D::ConfiguraExecucao(bool continua, double tolConv, double tolPerm, int32_t solver, int32_t ntermos)
{
    for (TAcoplamento1D& a : ac)
        a.pradun->ConfiguraExecucao(continua, tolConv, tolPerm, solver, ntermos, 0);
}

void TAcopla1D::Inicializa(TFronteiraTerraMH& ft)
{
    for (TAcoplamento1D& a : ac) {
        a.pradun->Inicializa();
        // Passing the discharge on right after the start gives the land boundary the 1D model's
        // initial flow before any coupled step has run.
        TransfereVazao(a, ft);
    }
}

void TAcopla1D::ExecutaUmPassoTempo(const std::vector<double>& GRHS, TFronteiraTerraMH& ft)
{
    for (TAcoplamento1D& a : ac) {
        a.pradun->ExecutaUmPassoTempo(a, GRHS);
        // The error code is read before the transfer, so the discharges of a failed step do not
        // reach the boundary. The exception also keeps the remaining attachments from stepping.
        const TModelo& m = a.pradun->modelo();
        // The 1D model told the window already; the 2DH run ends with it.
        if (m.codErro() != 0)
            throw std::runtime_error(m.msgErro().toStdString());
        TransfereVazao(a, ft);
    }
}

void TAcopla1D::TransfereVazao(const TAcoplamento1D& a, TFronteiraTerraMH& ft)
{
    const std::vector<double>& Q = a.pradun->VAZFIL();
    for (int i = 0; i < a.numPares(); ++i) {
        // An attachment the checks refuse never divides by a zero side or
        // writes outside the land-boundary list.
        if (!PodeTransferir(a, i, ft.NN2))
            continue;
        const auto k = static_cast<size_t>(i);
        // secao picks the discharge, while posNoCentralFT and compLado say where on the boundary
        // it goes and over what side length. A pair with section 4 takes Q[4], whatever its own
        // index i is.
        TransfereVazaoPar(ft.BV2, ft.NBV2, ft.NN2, a.posNoCentralFT[k], a.compLado[k],
                          Q[static_cast<size_t>(a.secao[k])]);
    }
}
