#include "TDriftan.h"

#include "DelphiFormat.h"
#include "LeitoresOnda.h"
#include "LeitoresTransporte.h"
#include "MensagensML.h"
#include "TADOQueryZv.h"
#include "TBarreira.h"
#include "TBarreiraContencao.h"
#include "TCampoVelocidade.h"
#include "TFonteLagrangeano.h"
#include "TFronteiraAbertaML.h"
#include "TFronteiraTerraML.h"
#include "THidro.h"
#include "TMalha.h"
#include "TModCampoProximo.h"
#include "TRegiaoLagrangeano.h"
#include "TdmKqz.h"

#include <QDateTime>

#include <cmath>

namespace {

const TField& campo(const TADOQueryZv& q, const char* nome)
{
    return q.FieldByName(QString::fromLatin1(nome));
}

std::optional<double> opcional(const TField& f)
{
    if (f.IsNull())
        return std::nullopt;
    return f.AsFloat();
}

// A code column held as text ('0'/'1', a kind digit): its number, 0 when null.
int codigo(const TField& f)
{
    if (f.IsNull())
        return 0;
    bool ok = false;
    const double v = f.AsString().trimmed().toDouble(&ok);
    return ok ? static_cast<int>(std::lround(v)) : 0;
}

// A cycle flag held as 'T' or 'F'.
bool logico(const TField& f)
{
    const QString s = f.AsString().trimmed();
    return s.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0 || s == QLatin1String("1") ||
           s == QLatin1String("-1");
}

double dias(const QDateTime& d)
{
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return d.isValid() ? zero.msecsTo(d) / 86400000.0 : 0.0;
}

// The results sub-folder: one name, never a path; blank is "ML" + MTLID.
QString pastaResultados(const QString& coluna, int mtlid)
{
    const QString nome = coluna.trimmed();
    if (nome.isEmpty())
        return QStringLiteral("ML") + QString::number(mtlid);
    if (nome == QLatin1String(".") || nome == QLatin1String("..") || nome.contains(QLatin1Char('/')) ||
        nome.contains(QLatin1Char('\\')))
        throw corvane::ComponentError(
            QStringLiteral("O nome do diretório de resultados do modelo (%1) deve ser o nome de uma única pasta.")
                .arg(nome));
    return nome;
}

// Release steps between two outputs of an interval: the nearest whole
// number (a half to the even one), at least 1.
int32_t passosEntreSaidas(double intervalo, double passo)
{
    const auto n = static_cast<int32_t>(RoundHalfEven(intervalo / passo));
    return n == 0 ? 1 : n;
}

} // namespace

TDriftan::TDriftan(const TCriaML& a)
{
    Setexecutando(false);
    fMTLID = a.mtlid;
    setWindow(a.windowHnd);
    fIsOK = true;
    EnviaMensagem(ModelMessage::LendoInformacoes, 0, 0);
    try {
        constroi(a);
        if (a.iraExecutar && !a.Verifica)
            verificaHidro();
    } catch (const corvane::EAbort&) {
        terminaFalha(fmsgErro, a.Verifica);
    } catch (const std::exception& e) {
        terminaFalha(QString::fromUtf8(e.what()), a.Verifica);
    }
}

TDriftan::~TDriftan() = default;

// A build that failed leaves a model that must not run: not OK, its text
// kept. Without a verification to follow, a failure that no check recorded
// is reported here (code 18 for a release step that is not positive, 999
// otherwise); with one, Verifica reports it after its first checks.
void TDriftan::terminaFalha(const QString& texto, bool verifica)
{
    fIsOK = false;
    fFalhaConstrucao = texto.isEmpty() ? QStringLiteral("Erro na construção do modelo lagrangeano.") : texto;
    if (verifica) {
        EnviaMensagem(ModelMessage::FimVerificacao, 0, 0);
        return;
    }
    if (codErro() == 0) {
        setCodErro(passoTempoModelo() > 0 ? 999 : 18);
        fmsgErro = fFalhaConstrucao;
        EnviaStatus(ModelMessage::Erro, 0, fmsgErro, 0, 0, mbYes, -1, true);
    }
    EnviaMensagem(ModelMessage::FimVerificacao, 0, 1);
}

void TDriftan::constroi(const TCriaML& a)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT *,ESTDiretorioBase FROM MODELOLAGRANGEANO ML,ESTUDO E "
                                                       "WHERE MTLID=:MTLID AND ML.ESTID=E.ESTID"));
    q.SetParam(QStringLiteral("MTLID"), fMTLID, ftInteger);
    q.Open();
    if (q.Eof())
        throw corvane::ComponentError(QStringLiteral("O modelo lagrangeano %1 não existe.").arg(fMTLID));
    festadoExecucao = campo(q, "MTLESTADOEXECUCAO").AsString();
    // The times first: the checks of a build that fails later read them.
    DefineTempos(opcional(campo(q, "MTLINSTINICIALREGIAO")), opcional(campo(q, "MTLINSTANTEFINALVELOCIDADE")),
                 opcional(campo(q, "MTLPASSOTEMPOLANCAMENTO")), a.dtc, a.tempoInic, a.tempoFinal);
    DefineDiretorios(campo(q, "ESTDiretorioBase").AsString(),
                     pastaResultados(campo(q, "MTLDIRETORIO").AsString(), fMTLID));
    fCD = campo(q, "MTLCONCMINIMADETECTAVEL").AsFloat();
    DefineResultados(3);
    const char* prefixos[] = {"NUV", "CON", "SED"};
    const char* intervalos[] = {"MTLINTTEMPOIMPRNUVEM", "MTLINTERVALOTEMPOCONCENTRACAO",
                                "MTLINTERVALOTEMPOCONCENTRACAO"};
    const char* inicios[] = {"MTLTEMPOINICIALNUVEM", "MTLTEMPOINICIALCONCENTRACAO", "MTLTEMPOINICIALCONCENTRACAO"};
    for (int i = 0; i < 3; ++i) {
        fPrefixoArq[i] = QString::fromLatin1(prefixos[i]);
        fIntResultEspacial[i] = campo(q, intervalos[i]).AsFloat();
        fTempoInicialResultEspacial[i] = campo(q, inicios[i]).AsFloat();
    }
    leParametros(q);

    TCriaMH h;
    h.windowHnd = a.windowHnd;
    h.mdhid = campo(q, "MDHID").AsInteger();
    h.TIMINIC = a.tempoInic;
    h.TIMLIMC = a.tempoFinal;
    hidro = std::make_unique<THidro>(h, DonoHidro::Outro);
    if (hidro->codErro() != 0)
        throw corvane::ComponentError(hidro->msgErro().isEmpty()
                                          ? QStringLiteral("O modelo hidrodinâmico %1 não existe.").arg(h.mdhid)
                                          : hidro->msgErro());
    leHidro(h.mdhid);
    // The sedimentation grid is metric, as the particles are.
    const TGeoreferencia& geo = malhaHidro().Georeferencia();
    geo.ParaMetrico(fXMINGD, fYMINGD);
    geo.ParaMetrico(fXMAXGD, fYMAXGD);

    // Without a positive release step there is nothing to release or move.
    if (!(passoTempoModelo() > 0))
        throw corvane::ComponentError(QStringLiteral("O passo de tempo da simulação deve ser maior que 0."));
    constroiEntradas(q, a);
    fITN = passosEntreSaidas(fIntResultEspacial[0], passoTempoModelo());
    fITC = passosEntreSaidas(fIntResultEspacial[1], passoTempoModelo());
}

void TDriftan::leParametros(const TADOQueryZv& q)
{
    fCalcConc = codigo(campo(q, "MTLCALCULACONCENTRACAO"));
    fALFA = campo(q, "MTLESCALADESVIOALEATORIO").AsFloat();
    fAMPL = campo(q, "MTLAMPLITUDEDESVIOALEATORIO").AsFloat();
    fALFAL = campo(q, "MTLPARAMDIFUSAOLONGITUDINAL").AsFloat();
    fALFAT = campo(q, "MTLPARAMDIFUSAOTRANSVERSAL").AsFloat();
    fGuardaSedimentacao = codigo(campo(q, "MTLGUARDASEDIMETACAO"));
    fComMaximaAdmissivel = codigo(campo(q, "MTLCONSIDERACONCMAXADMISSIVEL"));
    fMaxConcAdmissivel = campo(q, "MTLCONCMAXADMISSIVEL").AsFloat();
    fCOMRESSUSPENSAO = 0;
    if (fGuardaSedimentacao == 1) {
        fCOMRESSUSPENSAO = codigo(campo(q, "MTLCOMRESSUSPENSAO"));
        if (fCOMRESSUSPENSAO == 1) {
            fPorosidadeSedimento = campo(q, "MTLPOROSIDADE").AsFloat();
            ferosaoMinRessusp = campo(q, "MTLEROSAOMINIMARESSUSPENSAO").AsFloat();
            fMassaEspSedimento = campo(q, "MTLMASSAESPSEDIMENTO").AsFloat();
            fVelErosaoSedimento = campo(q, "MTLVELEROSAOSEDIMENTO").AsFloat();
            fNUMPRANDTL = campo(q, "MTLNUMPRANDTL").AsFloat();
            FTensaoCriticaSedimento = campo(q, "MTLTENSAOCRITICASEDIMENTO").AsFloat();
            fVelSedimentacaoSedimento = campo(q, "MTLVELSEDIMENTACAOSEDIMENTO").AsFloat();
        }
        fndivSedX = campo(q, "MTLGRADESEDNUMDIVX").AsInteger() - 1;
        fndivSedY = campo(q, "MTLGRADESEDNUMDIVY").AsInteger() - 1;
        fXMINGD = campo(q, "MTLGRADESEDMINX").AsFloat();
        fXMAXGD = campo(q, "MTLGRADESEDMAXX").AsFloat();
        fYMINGD = campo(q, "MTLGRADESEDMINY").AsFloat();
        fYMAXGD = campo(q, "MTLGRADESEDMAXY").AsFloat();
    }
    fLIMITE2ELIMPART = campo(q, "MTLLIMITE2ELIMPART").AsFloat();
    const TField& tipoCond = campo(q, "MTLTIPOCONDICIONAMENTO");
    fTranspCondicionado = static_cast<int16_t>(tipoCond.IsNull() ? -1 : codigo(campo(q, "MTLTRANSPCONDICIONADO")));
    fconsAdvMeioPoroso = codigo(campo(q, "MTLCONSIDADVMEIOPOROSO"));
    fValorCondicionante = static_cast<int16_t>(codigo(tipoCond));
    fccpfonte = codigo(campo(q, "MTLCONCPORFONTE"));
    fNumSubDivisoes = campo(q, "MTLNUMSUBDIVISOES").AsInteger();
    fDMOUC = fCalcConc != 0 ? codigo(campo(q, "MTLDISTRIBUICAO")) : 0;
}

// What the particle run reads of the hydrodynamic row besides its mesh.
void TDriftan::leHidro(int mdhid)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MDHDATAINICIALMODELO,MDHCOMTOLVIK,"
                                                       "MDHCONSTANTEVONKARMAN FROM MODELOHIDRODINAMICO "
                                                       "WHERE MDHID=:MDHID"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.Open();
    fDataInicialHidro = dias(q.Fields(0).AsDateTime());
    fComModSed = codigo(q.Fields(1)) == 1;
    fCteVonKarman = q.Fields(2).AsFloat();
}

void TDriftan::constroiEntradas(const TADOQueryZv& q, const TCriaML& a)
{
    const TMalha& malha = malhaHidro();
    const int mdhid = hidro->mdhid();
    const bool ciclo = logico(campo(q, "MTLCICLOVELOCIDADE"));
    const double tiCiclo = campo(q, "MTLTEMPOINICIALCICLOVEL").AsFloat();
    const double tfCiclo = campo(q, "MTLTEMPOFINALCICLOVEL").AsFloat();
    fonte = std::make_unique<TFonteLagrangeano>();
    fonte->CarregaFontes(*this);
    regiao = std::make_unique<TRegiaoLagrangeano>(fMTLID, malha, campo(q, "MTLTIPODISTPARTICULA").AsInteger(),
                                                  campo(q, "MTLINCLUIAREASSECAS").AsInteger(),
                                                  campo(q, "MTLDISTMAXX").AsFloat(), campo(q, "MTLDISTMAXY").AsFloat());
    const int tipoFaixa = campo(q, "MTLTIPOVELOCIDADE").IsNull() ? 1 : campo(q, "MTLTIPOVELOCIDADE").AsInteger();
    cv = std::make_unique<TCampoVelocidade>(mdhid, &malha, ciclo, tiCiclo, tfCiclo, static_cast<TTipoFaixa>(tipoFaixa),
                                            campo(q, "MTLNIVELVEL").Value(), campo(q, "MTLPROFVEL").Value(), false);
    if (tipoFaixa != FaixaMedia)
        cvMedia = std::make_unique<TCampoVelocidade>(mdhid, &malha, ciclo, tiCiclo, tfCiclo, FaixaMedia, QVariant(),
                                                     QVariant(), false);
    const TField& tensao = campo(q, "MTLTIPOTENSAO");
    onda = std::make_unique<TCampoOnda>(
        campo(q, "MGOID").AsInteger(), tensao.IsNull() ? std::nullopt : std::optional<int>(codigo(tensao)),
        malha.numNos, logico(campo(q, "MTLCICLOONDA")), campo(q, "MTLTEMPOINICIALCICLOONDA").AsFloat(),
        campo(q, "MTLTEMPOFINALCICLOONDA").AsFloat());
    TParamCampoProximo p;
    p.mtlid = fMTLID;
    p.dtInic = campo(q, "MTLDATAINICIAL").AsDateTime();
    p.intTempo = campo(q, "MTLINTTEMPOCAMPOPROX").AsFloat();
    p.tpo = campo(q, "MTLTEMPPTOORVALHO").Value();
    p.intTempoTpo = campo(q, "MTLINTTEMPOPTOORVALHO").AsFloat();
    p.CobNeb = campo(q, "MTLCOBNEBULOSA").Value();
    p.intTempoCobNeb = campo(q, "MTLINTTEMPOCOBNEBULOSA").AsFloat();
    p.intTempoRadSolar = campo(q, "MTLINTTEMPORADIACAOSOLAR").AsFloat();
    p.tipoDistTPO = codigo(campo(q, "MTLTIPOTEMPPTOORVALHO"));
    p.tipoDistCobNEb = codigo(campo(q, "MTLTIPOCOBNEBULOSA"));
    p.CalcRadiacaoSolar = campo(q, "MTLCALCULARADIACAOSOLAR").AsInteger();
    cprx = std::make_unique<TModCampoProximo>(p, malha);
    Fa = std::make_unique<TFronteiraAbertaML>(mdhid);
    ft = std::make_unique<TFronteiraTerraML>(malha.malid, fMTLID, mdhid, Fa->NN1);
    fmodoTransporte = codigo(campo(q, "MTLTIPODETRANSPORTE"));
    Barreira = std::make_unique<TBarreira>(fMTLID, malha);
    BarContencao = std::make_unique<TBarreiraContencao>(a.mtlid, malha);
    if (fComModSed) {
        // The sediment model coupled to the hydrodynamic model, with its formula.
        TADOQueryZv s(&ProjectConnection(),
                      QStringLiteral("SELECT MSDID,MDHFORMULATOLVIK FROM MODELOHIDRODINAMICO WHERE MDHID=:MDHID"));
        s.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        s.Open();
        sed =
            std::make_unique<TSedimentacao>(s.Fields(0).AsInteger(), s.Fields(1).AsInteger(), ciclo, tiCiclo, tfCiclo);
    }
}

// The hydrodynamic checks of a run that is not verified first.
void TDriftan::verificaHidro()
{
    TestaCondicao(!cv, 0, 100,
                  QStringLiteral("Selecione de um modelo hidrodinâmico para obter o campo de velocidades."),
                  ModelMessage::Erro, mbYes);
    TestaCondicao(cv->EstadoExecucao() != QLatin1String("OK") && cv->EstadoExecucao() != QLatin1String("AC"), 5, 6,
                  QStringLiteral("O modelo hidrodinâmico selecionado ainda não foi testado ou não rodou corretamente."),
                  ModelMessage::Erro, mbYes);
}

bool TDriftan::ExecutaCampoProximo()
{
    if (!cprx)
        return false;
    TFonteLagrangeano fontes;
    try {
        // Its own checks first: a zero interval would give endless times.
        cprx->Verifica(*this);
        for (int i = 0; i < cprx->numEmissarios; ++i)
            cprx->get_emissario(i).Verifica(*this);
    } catch (const corvane::EAbort&) {
        return false;
    }
    return cprx->Executa(*this, fontes);
}

const TMalha& TDriftan::malhaHidro() const
{
    return hidro->mal();
}

double TDriftan::nivelMedioFA() const
{
    return hidro ? hidro->NivelMedioFA() : 0.0;
}

double TDriftan::elevacaoNo(int no) const
{
    if (!cv || cv->elev().size() < static_cast<std::size_t>(no) || no < 1)
        return 0.0;
    return cv->elev()[no - 1];
}

std::unique_ptr<TCampoVelocidade> TDriftan::leitorCampoProximo() const
{
    return std::make_unique<TCampoVelocidade>(hidro->mdhid(), &malhaHidro(), cv && cv->UsaCiclo(),
                                              cv ? cv->TiCiclo() : 0.0, cv ? cv->TfCiclo() : 0.0, FaixaMedia,
                                              QVariant(), QVariant(), false);
}

double TDriftan::dataInicialHidro() const
{
    return fDataInicialHidro;
}

void RegistraTDriftan()
{
    TExecML::Fabrica::define(
        [](const TCriaML& a) -> std::unique_ptr<CheckedModel> { return std::make_unique<TDriftan>(a); });
}
