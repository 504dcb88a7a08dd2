// Between building a hydrodynamic model and stepping it: the engine's
// pre-processing of the mesh and boundaries, the initial state, the run's
// solver settings, and the two services built on them (boundary angles for
// the transport models, a level listing of one open node).
#include "THidro.h"

#include "CampoArmazenado.h"
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "ListaNos.h"
#include "ModelEngines.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TField.h"
#include "TFronteiraAbertaMH.h"
#include "TFronteiraTerraMH.h"
#include "TMalha.h"
#include "TdmKqz.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace {

// The text of a fatal pre-processing code, with its element or node.
QString textoCodigoPreProcessamento(int32_t c, int32_t elemento, int32_t no)
{
    switch (c) {
    case KELVRA_PRE_AREA:
        return QStringLiteral("Área negativa ou nula no elemento %1.").arg(elemento);
    case KELVRA_PRE_JACOBIAN:
        return QStringLiteral("Jacobiano <= 0 no elemento %1.").arg(elemento);
    case 3:
        return QStringLiteral("O nó numero %1 esta no seco. Confira a profundidade da malha e as condições iniciais.")
            .arg(no);
    case KELVRA_PRE_SLOPE:
        return QStringLiteral("O Talude do nó %1 não pode ser negativo.").arg(no);
    case KELVRA_PRE_KIND:
        return QStringLiteral("Valor inválido de nbv2 no nó %1.").arg(no);
    case KELVRA_PRE_ROUGHNESS:
        return QStringLiteral("Verifique os dados. Rugosidade menor ou igual a zero no nó número %1.").arg(no);
    case KELVRA_PRE_TOO_MANY_ELEMENTS:
        return QStringLiteral("O nó %1 pertence a mais de 9 elementos. Verifique a malha.").arg(no);
    case KELVRA_PRE_TOO_MANY_NEIGHBOURS:
        return QStringLiteral("O nó %1 tem mais de 37 nós vizinhos. Verifique a malha.").arg(no);
    default:
        return QStringLiteral("Erro %1 no pré-processamento da malha.").arg(c);
    }
}

} // namespace

void THidro::PreProcessa(bool comMensagens)
{
    const int32_t nn = Malha->numNos, ne = Malha->NumElementos;
    const auto n = static_cast<size_t>(nn);
    fNN2T.assign(static_cast<size_t>(fFT->NN2), 0);
    fNODCON.assign(9 * n, 0);
    std::vector<int32_t> seco(n, 0);
    fHN.assign(n, 0.0);
    fSNX.assign(n, 0.0);
    fCNX.assign(n, 0.0);
    fCORIF.assign(static_cast<size_t>(ne), 0.0);
    fEUV1.resize(3 * n, 0.0);
    fDryNode.resize(n, 0);

    int32_t codigo = 0, elemento = 0, no = 0, outro = 0;
    KelvraPreprocmhArgs args{};
    // counts and switches
    args.NE = ne;
    args.NN = nn;
    args.NEQ = 3 * nn;
    args.NN1 = fFA->NN1;
    args.NN2 = fFT->NN2;
    args.NN2CT = static_cast<int32_t>(fFT->nn2c.size());
    args.ModoVertices = fFT->modoVertices;
    // error code and where it happened
    args.codErro = &codigo;
    args.IELERR = &elemento;
    args.INOERR = &no;
    args.IMEIO = &outro;
    // orientation, bank slope limit, latitude, Coriolis switch
    args.AnguloNorteX = Malha->AnguloNorteX;
    args.TaludeMaximo = fFT->TaludeMaximo;
    args.Latitude = Malha->Local().Latitude();
    args.ZCor = fZCor;
    // mesh and boundary lists
    args.Elementos = Malha->Elementos.data();
    args.NBV1 = fFA->NBV1.data();
    args.NN1C = fFT->nn1c.data();
    args.NN2C = fFT->nn2c.data();
    args.MNX1 = fFA->MNX1.data();
    args.NBV2 = fFT->NBV2.data();
    // incidence and flags out
    args.NN2T = fNN2T.data();
    args.NODREP = Malha->NODREP.data();
    args.NODCON = fNODCON.data();
    args.NSECO = seco.data();
    args.DryNode = fDryNode.data();
    // node data
    args.X = Malha->nos.X.data();
    args.Y = Malha->nos.Y.data();
    args.Z = Malha->nos.Profundidade.data();
    args.Rugosidade = Malha->nos.Rugosidade.data();
    // boundary data
    args.HN = fHN.data();
    args.ANX1 = fFA->anx1.data();
    args.ANX2 = fFT->anx2.data();
    args.SLOPE = fFT->slope.data();
    // normals out, initial state, Coriolis parameter out
    args.SNX = fSNX.data();
    args.CNX = fCNX.data();
    args.EUV1 = fEUV1.data();
    args.CORIF = fCORIF.data();
    args.callWith(modelEngines().kelvra.PREPROCMH);

    if (comMensagens)
        RelataPreProcessamento(codigo, elemento, no, seco);
}

// A fatal engine code comes first: a node with a negative slope also shows a
// depth growing toward land, and that text would hide the real fault.
void THidro::RelataPreProcessamento(int32_t codigo, int32_t elemento, int32_t no, const std::vector<int32_t>& seco)
{
    using ModelMessage::Erro;
    if (codigo > 0 && codigo != KELVRA_PRE_DRY)
        TestaCondicao(true, 0, codigo, textoCodigoPreProcessamento(codigo, elemento, no), Erro, mbYes);

    std::vector<int32_t> subindo;
    for (int32_t i = 0; i < fFT->NN2; ++i) {
        const int32_t n = fFT->NBV2[static_cast<size_t>(i)];
        if (n >= 1 && n <= Malha->numNos && fHN[static_cast<size_t>(n - 1)] > 1e-9)
            subindo.push_back(n);
    }
    TestaCondicao(!subindo.empty(), 0, 47,
                  QStringLiteral("Profundidade aumentando em direção à terra! Considerando a interpolação quadrática, "
                                 "verifique a batimetria dos elementos onde estão os seguintes nós de fronteira: %1")
                      .arg(JuntaNos(subindo)),
                  Erro, mbYes);

    if (codigo != KELVRA_PRE_DRY)
        return;
    std::vector<int32_t> secos;
    int32_t k = 0;
    for (size_t i = 0; i < seco.size(); ++i) {
        if (seco[i] < 100)
            continue;
        ++k;
        if (secos.size() < 100)
            secos.push_back(static_cast<int32_t>(i) + 1);
    }
    const QString texto = k < 100
                              ? QStringLiteral("O(s) nó(s) %1 está(ão) seco(s). Deseja continuar?").arg(JuntaNos(secos))
                              : QStringLiteral("O(s) nó(s) %1... está(ão) seco(s). Há %2 nós secos. Deseja continuar?")
                                    .arg(JuntaNos(secos))
                                    .arg(k);
    TestaCondicao(k > 0, 0, 1000, texto, Erro, mbYes);
}

void THidro::RecuperaCondicaoInicial(bool /*Continua*/, double /*tempoInicio*/)
{
    const auto n = static_cast<size_t>(Malha->numNos);
    for (auto* v : {&fGRHS, &fEUV2, &fEUV1, &fEUV3, &feuv4, &feuv5})
        v->assign(3 * n, 0.0);
    if (!fContinua) {
        // Rows go to their node's place; a node without a row starts at rest
        // at level 0 (the verification compares the levels with the
        // boundaries), and a row of a node the mesh lacks is not read.
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT CDIELEVACAO,CDIU,CDIV,NONUMERO FROM CONDICAOINICIAL WHERE MDHID = %1 "
                                     "ORDER BY NONUMERO")
                          .arg(fMDHID));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const int no = q.Fields(3).AsInteger();
            if (no < 1 || static_cast<size_t>(no) > n)
                continue;
            const size_t r = static_cast<size_t>(no - 1);
            for (int k = 0; k < 3; ++k)
                fEUV1[3 * r + k] = q.Fields(k).AsFloat();
        }
        fEUV2 = fEUV1;
        fGRHS = fEUV1;
        return;
    }
    const double t0 = fTempoInicialSimulacao;
    LeCampoResultado(ArquivoResultado(fPrefixoArq[0], t0), fGRHS);
    const double I = fIntResultEspacial[0];
    const double dt = passoTempoModelo();
    if (I > 0 && t0 - I >= TempoInicialModelo()) {
        std::vector<double> anterior(3 * n, 0.0);
        LeCampoResultado(ArquivoResultado(fPrefixoArq[0], t0 - I), anterior);
        // Linear in time between the two stored fields: t0 - dt and t0 - 2 dt.
        for (size_t k = 0; k < 3 * n; ++k) {
            const double s = (fGRHS[k] - anterior[k]) / I;
            fEUV1[k] = s * (I - dt) + anterior[k];
            fEUV2[k] = s * (I - 2 * dt) + anterior[k];
        }
    } else {
        fEUV1 = fGRHS;
        fEUV2 = fGRHS;
    }
}

// Level, U and V of every node from an M file (one record per node, node order).
void THidro::LeCampoResultado(const QString& arquivo, std::vector<double>& euv) const
{
    corvane::ClientDataSet t(arquivo);
    t.open();
    const int e = t.fieldIndex(QStringLiteral("ELEVACAO"));
    const int u = t.fieldIndex(QStringLiteral("U"));
    const int v = t.fieldIndex(QStringLiteral("V"));
    if (e < 0 || u < 0 || v < 0)
        throw corvane::ComponentError(QStringLiteral("O arquivo %1 não contém ELEVACAO, U e V.").arg(arquivo));
    // A field cut short by a killed run (or of another mesh) starts no run.
    const size_t linhas = euv.size() / 3;
    ExigeLinhasCampo(arquivo, t.rowCount(), linhas, ItensCampo::NosMalha);
    for (size_t r = 0; r < linhas; ++r) {
        euv[3 * r] = t.floatAt(r, e);
        euv[3 * r + 1] = t.floatAt(r, u);
        euv[3 * r + 2] = t.floatAt(r, v);
    }
}

void THidro::ConfiguraExecucao(bool Continua, const TParamExecucaoMH& p)
{
    TModelo::ConfiguraExecucao(Continua, p.TolConvergenciaMH, p.TolPermanenciaMH, p.ISOLVER, p.ntermosMH, p.NTMinimo,
                               p.ModoIntegracaoMH, p.modoSolucaoMH);
    ConfiguraAcoplados(p);
}

void THidro::AlteraParamExecucao(const TParamExecucaoMH& p)
{
    TModelo::AlteraParamExecucao(p.TolConvergenciaMH, p.TolPermanenciaMH, p.ISOLVER, p.ntermosMH, p.NTMinimo,
                                 p.ModoIntegracaoMH, p.modoSolucaoMH);
    ConfiguraAcoplados(p);
}

void THidro::ConfiguraAcoplados(const TParamExecucaoMH& p)
{
    fparamGMRES_MQA.ModoIntegracao = p.ModoIntegracaoMQA;
    fparamGMRES_MQA.tolConvergencia = p.TolConvergenciaMQA;
    fparamGMRES_MQA.tolPermanencia = p.TolPermanenciaMQA;
    fparamGMRES_MQA.numTermos = p.ntermosMQA;
    fparamGMRES_MSC.ModoIntegracao = p.ModoIntegracaoMSC;
    fparamGMRES_MSC.tolConvergencia = p.TolConvergenciaMSC;
    fparamGMRES_MSC.tolPermanencia = p.TolPermanenciaMSC;
    fparamGMRES_MSC.numTermos = p.ntermosMSC;
    fotimizaGMRES = p.otimizaGMRES;
}

// Amplitudes in centimetres sum far above a few metres: each amplitude above
// 3 restarts the sum at 10, so one such constant decides the question.
void THidro::VerificaAmplitudesMare()
{
    if ((fFA->tipo != 2 && fFA->tipo != 5) || !Malha->estacoesMare || Malha->estacoesMare->constMare.empty())
        return;
    TEstacoesDeMare& est = *Malha->estacoesMare;
    const TConstanteMare& primeira = *est.constMare[0];
    const auto ntc = static_cast<size_t>(std::max(primeira.ntc, 0));
    double x = 0;
    for (size_t i = 0; i < ntc && i < primeira.amp.size(); ++i) {
        if (primeira.amp[i] > 3)
            x = 10;
        x += primeira.amp[i];
    }
    if (x <= 5)
        return;
    const bool corrige = EnviaStatus(ModelMessage::Pergunta, 0,
                                     QStringLiteral("As amplitudes de constantes harmônicas estão acima de valores "
                                                    "usuais em metros. Talvez estejam em centímetros ao invés de "
                                                    "metros. Deseja corrigir?"),
                                     24, 0, static_cast<TMsgDlgBtn>(0), -1, true);
    if (!corrige)
        return;
    for (auto& c : est.constMare)
        for (size_t i = 0; i < ntc && i < c->amp.size(); ++i)
            c->amp[i] *= 0.01;
}

void THidro::CalculaAngulosParaModTransporte(QObject* window, int32_t mdhid)
{
    TCriaMH a;
    a.windowHnd = window;
    a.mdhid = mdhid;
    a.TIMINIC = 0.0;
    a.TIMLIMC = 0.0;
    a.fazVerificacao = true;
    a.comModelosOndasAcoplados = true;
    THidro h(a);
    // A model that failed its checks keeps its stored angles and its mark.
    if (h.codErro() != 0)
        return;
    h.PreProcessa(false);
    // The angles and the mark that says they are written: both or neither.
    corvane::Savepoint sp(ProjectConnection(), QStringLiteral("angulos_transporte"));
    h.GravaAngulosFronteiras();
    ExecutaSQL(
        FormataPonto(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHGEROUBASE='%s' WHERE MDHID=%d"), {"T", mdhid}));
    sp.release();
}

// One row update per boundary node: as separate statements each would be a
// commit of its own (a journal written and synced per row), which made the
// set-up of a large mesh take minutes.
void THidro::GravaAngulosFronteiras() const
{
    corvane::Savepoint sp(ProjectConnection(), QStringLiteral("angulos_fronteiras"));
    fFA->GravaAngulosNormais();
    fFT->GravaAngulosNormais(fHN, [](const QString& sql) { ExecutaSQL(sql); });
    sp.release();
}
