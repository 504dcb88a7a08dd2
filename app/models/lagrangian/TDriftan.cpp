/*
 * Builds a particle model from its database row and gives the run its settings, readers and
 * geometry. The constructor turns a failed build into recorded state and messages instead of
 * letting the exception out, so its caller may hold a model that is not OK. The build keeps a
 * fixed order: times, folders and parameters first, then the hydrodynamic model, then the inputs
 * that need its mesh. Small accessors serve the sources, regions and near field, which see this
 * object as their owner. The near-field stage is a separate call that relies on what the build
 * left in place.
 */
#include "TDriftan.h"

#include "ControlesDriftan.h"
#include "DelphiFormat.h"
#include "EstadosExecucao.h"
#include "LeitoresOnda.h"
#include "LeitoresTransporte.h"
#include "MensagensML.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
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

// Keeps a null column apart from a stored 0, so that DefineTempos can tell a time left blank from
// time zero.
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
    // Going through a real number accepts "1", " 1 " and "2.0" alike, the last giving 2. Text that
    // is not a number ends as 0, the same result as null.
    const double v = f.AsString().trimmed().toDouble(&ok);
    return ok ? static_cast<int>(std::lround(v)) : 0;
}

// A cycle flag held as 'T' or 'F'.
bool logico(const TField& f)
{
    const QString s = f.AsString().trimmed();
    // The numeric forms 1 and -1 count as true as well. Anything else, an empty text included, is
    // false.
    return s.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0 || s == QLatin1String("1") ||
           s == QLatin1String("-1");
}

// Days since 1899-12-30 with the time of day as a fraction: noon on 1900-01-01 gives 2.5. An
// invalid date gives 0, which cannot be told from the zero date itself.
double dias(const QDateTime& d)
{
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return d.isValid() ? zero.msecsTo(d) / 86400000.0 : 0.0;
}

// The results sub-folder, by the program's folder-name rule; blank is "ML"
// + MTLID.
QString pastaResultados(const QString& coluna, int mtlid)
{
    const QString nome = coluna.trimmed();
    if (nome.isEmpty())
        return QStringLiteral("ML") + QString::number(mtlid);
    // The check sees the trimmed name, and its exception ends the build before any folder is
    // defined.
    if (!SubDiretorioValido(nome))
        throw corvane::ComponentError(
            QStringLiteral("O nome do diretório de resultados do modelo (%1) deve ser o nome de uma única pasta.")
                .arg(nome));
    return nome;
}

// Release steps between two outputs of an interval: the nearest whole
// number (a half to the even one), at least 1.
int32_t passosEntreSaidas(double intervalo, double passo)
{
    // An interval of 900 with a step of 360 gives 2.5 and so 2 steps; an interval of 100 gives
    // 0.28, which rounds to 0 and is raised to 1. The step must be positive, which constroi checks
    // before calling.
    const auto n = static_cast<int32_t>(RoundHalfEven(intervalo / passo));
    return n == 0 ? 1 : n;
}

} // namespace

TDriftan::TDriftan(const TCriaML& a)
{
    Setexecutando(false);
    fMTLID = a.mtlid;
    setWindow(a.windowHnd);
    // Set before the build because terminaFalha clears it on failure; setting it afterwards would
    // hide a failed build.
    fIsOK = true;
    EnviaMensagem(ModelMessage::LendoInformacoes, 0, 0);
    try {
        constroi(a);
        // A model that will be verified gets its checks there, and one that is not going to run
        // does not need them. This call stays inside the try so that a failed check ends like a
        // failed build.
        if (a.iraExecutar && !a.Verifica)
            verificaHidro();
    } catch (const corvane::EAbort&) {
        // An abort comes from a check that has already left its text in fmsgErro, while the other
        // exceptions carry their own text.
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
    // The text is kept in its own member, so it is still there for a later verification whatever
    // happens to fmsgErro.
    fFalhaConstrucao = texto.isEmpty() ? QStringLiteral("Erro na construção do modelo lagrangeano.") : texto;
    if (verifica) {
        EnviaMensagem(ModelMessage::FimVerificacao, 0, 0);
        return;
    }
    // A code other than 0 means that a check has already recorded the failure, and a second report
    // would replace its code and text.
    if (codErro() == 0) {
        setCodErro(passoTempoModelo() > 0 ? 999 : 18);
        fmsgErro = fFalhaConstrucao;
        EnviaStatus(ModelMessage::Erro, 0, fmsgErro, 0, 0, mbYes, -1, true);
    }
    EnviaMensagem(ModelMessage::FimVerificacao, 0, 1);
}

// Every failure in here leaves as an exception, and the constructor decides how to report it. What
// was built up to that point stays in the members, so code that may run after a failed build has
// to allow for empty pointers.
void TDriftan::constroi(const TCriaML& a)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT *,ESTDiretorioBase FROM MODELOLAGRANGEANO ML,ESTUDO E "
                                                       "WHERE MTLID=:MTLID AND ML.ESTID=E.ESTID"));
    q.SetParam(QStringLiteral("MTLID"), fMTLID, ftInteger);
    q.Open();
    // The join with ESTUDO also returns no row when the model exists but its study does not, so
    // both cases end here.
    if (q.Eof())
        throw corvane::ComponentError(QStringLiteral("O modelo lagrangeano %1 não existe.").arg(fMTLID));
    festadoExecucao = campo(q, col::MODELOLAGRANGEANO::MTLESTADOEXECUCAO).AsString();
    // The times first: the checks of a build that fails later read them.
    DefineTempos(opcional(campo(q, col::MODELOLAGRANGEANO::MTLINSTINICIALREGIAO)),
                 opcional(campo(q, col::MODELOLAGRANGEANO::MTLINSTANTEFINALVELOCIDADE)),
                 opcional(campo(q, col::MODELOLAGRANGEANO::MTLPASSOTEMPOLANCAMENTO)), a.dtc, a.tempoInic, a.tempoFinal);
    DefineDiretorios(campo(q, "ESTDiretorioBase").AsString(),
                     pastaResultados(campo(q, col::MODELOLAGRANGEANO::MTLDIRETORIO).AsString(), fMTLID));
    fCD = campo(q, col::MODELOLAGRANGEANO::MTLCONCMINIMADETECTAVEL).AsFloat();
    DefineResultados(3);
    // The three tables run in parallel, index i taking the prefix, interval and start of the same
    // result. CON and SED share the concentration columns, so they have the same timing. A new
    // result needs an entry in each table and a larger count in DefineResultados and in the loop.
    const char* prefixos[] = {"NUV", "CON", "SED"};
    const char* intervalos[] = {col::MODELOLAGRANGEANO::MTLINTTEMPOIMPRNUVEM,
                                col::MODELOLAGRANGEANO::MTLINTERVALOTEMPOCONCENTRACAO,
                                col::MODELOLAGRANGEANO::MTLINTERVALOTEMPOCONCENTRACAO};
    const char* inicios[] = {col::MODELOLAGRANGEANO::MTLTEMPOINICIALNUVEM,
                             col::MODELOLAGRANGEANO::MTLTEMPOINICIALCONCENTRACAO,
                             col::MODELOLAGRANGEANO::MTLTEMPOINICIALCONCENTRACAO};
    for (int i = 0; i < 3; ++i) {
        fPrefixoArq[i] = QString::fromLatin1(prefixos[i]);
        fIntResultEspacial[i] = campo(q, intervalos[i]).AsFloat();
        fTempoInicialResultEspacial[i] = campo(q, inicios[i]).AsFloat();
    }
    // Comes before the conversion of the sedimentation grid below, as it reads the corners in the
    // coordinates of the row.
    leParametros(q);

    TCriaMH h;
    h.windowHnd = a.windowHnd;
    h.mdhid = campo(q, col::MODELOHIDRODINAMICO::MDHID).AsInteger();
    h.TIMINIC = a.tempoInic;
    h.TIMLIMC = a.tempoFinal;
    hidro = std::make_unique<THidro>(h, DonoHidro::Outro);
    // The hydrodynamic model reports a failed construction through its error code, which is turned
    // into an exception here so that the particle build stops too. Its own text is preferred, and
    // the generic one is used when it left none.
    if (hidro->codErro() != 0)
        throw corvane::ComponentError(hidro->msgErro().isEmpty()
                                          ? QStringLiteral("O modelo hidrodinâmico %1 não existe.").arg(h.mdhid)
                                          : hidro->msgErro());
    // Must run before constroiEntradas, which reads fComModSed to decide whether a sediment reader
    // is needed.
    leHidro(h.mdhid);
    // The sedimentation grid is metric, as the particles are.
    const TGeoreferencia& geo = malhaHidro().Georeferencia();
    geo.ParaMetrico(fXMINGD, fYMINGD);
    geo.ParaMetrico(fXMAXGD, fYMAXGD);

    // Without a positive release step there is nothing to release or move.
    if (!(passoTempoModelo() > 0))
        throw corvane::ComponentError(QStringLiteral("O passo de tempo da simulação deve ser maior que 0."));
    // Uses the mesh of hidro, so it cannot move above the creation of the hydrodynamic model.
    constroiEntradas(q, a);
    // The release step is known to be positive here, so the division is defined. The results are
    // counts of release steps, not times: a cloud interval of 3600 with a step of 600 gives 6.
    fITN = passosEntreSaidas(fIntResultEspacial[0], passoTempoModelo());
    fITC = passosEntreSaidas(fIntResultEspacial[1], passoTempoModelo());
}

// Reads the plain settings of the row, without opening other queries or needing the mesh. Some
// columns are read under a condition, and the members behind them then keep the value they had.
void TDriftan::leParametros(const TADOQueryZv& q)
{
    fCalcConc = codigo(campo(q, col::MODELOLAGRANGEANO::MTLCALCULACONCENTRACAO));
    fALFA = campo(q, col::MODELOLAGRANGEANO::MTLESCALADESVIOALEATORIO).AsFloat();
    fAMPL = campo(q, col::MODELOLAGRANGEANO::MTLAMPLITUDEDESVIOALEATORIO).AsFloat();
    fALFAL = campo(q, col::MODELOLAGRANGEANO::MTLPARAMDIFUSAOLONGITUDINAL).AsFloat();
    fALFAT = campo(q, col::MODELOLAGRANGEANO::MTLPARAMDIFUSAOTRANSVERSAL).AsFloat();
    fGuardaSedimentacao = codigo(campo(q, col::MODELOLAGRANGEANO::MTLGUARDASEDIMETACAO));
    fComMaximaAdmissivel = codigo(campo(q, col::MODELOLAGRANGEANO::MTLCONSIDERACONCMAXADMISSIVEL));
    fMaxConcAdmissivel = campo(q, col::MODELOLAGRANGEANO::MTLCONCMAXADMISSIVEL).AsFloat();
    // Resuspension depends on stored sedimentation: the flag stays 0 when sedimentation is not
    // kept, whatever its column says.
    fCOMRESSUSPENSAO = 0;
    if (fGuardaSedimentacao == 1) {
        fCOMRESSUSPENSAO = codigo(campo(q, col::MODELOLAGRANGEANO::MTLCOMRESSUSPENSAO));
        if (fCOMRESSUSPENSAO == 1) {
            fPorosidadeSedimento = campo(q, col::MODELOLAGRANGEANO::MTLPOROSIDADE).AsFloat();
            ferosaoMinRessusp = campo(q, col::MODELOLAGRANGEANO::MTLEROSAOMINIMARESSUSPENSAO).AsFloat();
            fMassaEspSedimento = campo(q, col::MODELOLAGRANGEANO::MTLMASSAESPSEDIMENTO).AsFloat();
            fVelErosaoSedimento = campo(q, col::MODELOLAGRANGEANO::MTLVELEROSAOSEDIMENTO).AsFloat();
            fNUMPRANDTL = campo(q, col::MODELOLAGRANGEANO::MTLNUMPRANDTL).AsFloat();
            FTensaoCriticaSedimento = campo(q, col::MODELOLAGRANGEANO::MTLTENSAOCRITICASEDIMENTO).AsFloat();
            fVelSedimentacaoSedimento = campo(q, col::MODELOLAGRANGEANO::MTLVELSEDIMENTACAOSEDIMENTO).AsFloat();
        }
        // The grid counts are held as one less than the column: 41 in the row becomes 40 here.
        fndivSedX = campo(q, col::MODELOLAGRANGEANO::MTLGRADESEDNUMDIVX).AsInteger() - 1;
        fndivSedY = campo(q, col::MODELOLAGRANGEANO::MTLGRADESEDNUMDIVY).AsInteger() - 1;
        fXMINGD = campo(q, col::MODELOLAGRANGEANO::MTLGRADESEDMINX).AsFloat();
        fXMAXGD = campo(q, col::MODELOLAGRANGEANO::MTLGRADESEDMAXX).AsFloat();
        fYMINGD = campo(q, col::MODELOLAGRANGEANO::MTLGRADESEDMINY).AsFloat();
        fYMAXGD = campo(q, col::MODELOLAGRANGEANO::MTLGRADESEDMAXY).AsFloat();
    }
    fLIMITE2ELIMPART = campo(q, col::MODELOLAGRANGEANO::MTLLIMITE2ELIMPART).AsFloat();
    const TField& tipoCond = campo(q, col::MODELOLAGRANGEANO::MTLTIPOCONDICIONAMENTO);
    // The kind decides first: a null kind gives -1 even if the flag is '1'. With a kind present,
    // the flag gives 1 for conditioned and 0 for free transport.
    fTranspCondicionado =
        static_cast<int16_t>(tipoCond.IsNull() ? -1 : codigo(campo(q, col::MODELOLAGRANGEANO::MTLTRANSPCONDICIONADO)));
    fconsAdvMeioPoroso = codigo(campo(q, col::MODELOLAGRANGEANO::MTLCONSIDADVMEIOPOROSO));
    // A null kind becomes 0 here, so the -1 in fTranspCondicionado is what tells an undefined
    // variable from a kind stored as 0.
    fValorCondicionante = static_cast<int16_t>(codigo(tipoCond));
    fccpfonte = codigo(campo(q, col::MODELOLAGRANGEANO::MTLCONCPORFONTE));
    fNumSubDivisoes = campo(q, col::MODELOLAGRANGEANO::MTLNUMSUBDIVISOES).AsInteger();
    // The distribution matters just when concentrations are computed; otherwise it is forced to 0
    // and the column is ignored.
    fDMOUC = fCalcConc != 0 ? codigo(campo(q, col::MODELOLAGRANGEANO::MTLDISTRIBUICAO)) : 0;
}

// What the particle run reads of the hydrodynamic row besides its mesh.
void TDriftan::leHidro(int mdhid)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MDHDATAINICIALMODELO,MDHCOMTOLVIK,"
                                                       "MDHCONSTANTEVONKARMAN FROM MODELOHIDRODINAMICO "
                                                       "WHERE MDHID=:MDHID"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.Open();
    // The fields are taken by position, so their order in the SELECT must stay in step with these
    // three lines.
    fDataInicialHidro = dias(q.Fields(0).AsDateTime());
    fComModSed = codigo(q.Fields(1)) == 1;
    fCteVonKarman = q.Fields(2).AsFloat();
}

// Creates the objects that the run reads from, using the row q that constroi still holds open.
// They depend on hidro and on the parameters already read.
void TDriftan::constroiEntradas(const TADOQueryZv& q, const TCriaML& a)
{
    const TMalha& malha = malhaHidro();
    const int mdhid = hidro->mdhid();
    // This cycle belongs to the hydrodynamic results and is shared by the current, mean current
    // and sediment readers, which keeps them in phase. The waves have a cycle of their own.
    const bool ciclo = logico(campo(q, col::MODELOLAGRANGEANO::MTLCICLOVELOCIDADE));
    const double tiCiclo = campo(q, col::MODELOLAGRANGEANO::MTLTEMPOINICIALCICLOVEL).AsFloat();
    const double tfCiclo = campo(q, col::MODELOLAGRANGEANO::MTLTEMPOFINALCICLOVEL).AsFloat();
    fonte = std::make_unique<TFonteLagrangeano>();
    // The sources receive this model while it is still being built: the parameters and hidro are
    // ready, but the readers created below do not exist yet.
    fonte->CarregaFontes(*this);
    regiao = std::make_unique<TRegiaoLagrangeano>(fMTLID, malha,
                                                  campo(q, col::MODELOLAGRANGEANO::MTLTIPODISTPARTICULA).AsInteger(),
                                                  campo(q, col::MODELOLAGRANGEANO::MTLINCLUIAREASSECAS).AsInteger(),
                                                  campo(q, col::MODELOLAGRANGEANO::MTLDISTMAXX).AsFloat(),
                                                  campo(q, col::MODELOLAGRANGEANO::MTLDISTMAXY).AsFloat());
    // A null kind of current is read as 1, so older or incomplete rows still give a usable value
    // for the cast to TTipoFaixa.
    const int tipoFaixa = campo(q, col::MODELOLAGRANGEANO::MTLTIPOVELOCIDADE).IsNull()
                              ? 1
                              : campo(q, col::MODELOLAGRANGEANO::MTLTIPOVELOCIDADE).AsInteger();
    cv = std::make_unique<TCampoVelocidade>(mdhid, &malha, ciclo, tiCiclo, tfCiclo, static_cast<TTipoFaixa>(tipoFaixa),
                                            campo(q, col::MODELOLAGRANGEANO::MTLNIVELVEL).Value(),
                                            campo(q, col::MODELOLAGRANGEANO::MTLPROFVEL).Value(), false);
    // A second reader is created when the particles move with something other than the
    // depth-averaged current. When that is already the chosen kind, cv reads it and cvMedia stays
    // empty, so users of cvMedia must test it.
    if (tipoFaixa != FaixaMedia)
        cvMedia = std::make_unique<TCampoVelocidade>(mdhid, &malha, ciclo, tiCiclo, tfCiclo, FaixaMedia, QVariant(),
                                                     QVariant(), false);
    const TField& tensao = campo(q, col::MODELOLAGRANGEANO::MTLTIPOTENSAO);
    // A null stress kind is passed as no value rather than as 0, which codigo would otherwise make
    // of it.
    onda = std::make_unique<TCampoOnda>(campo(q, col::MODELOLAGRANGEANO::MGOID).AsInteger(),
                                        tensao.IsNull() ? std::nullopt : std::optional<int>(codigo(tensao)),
                                        malha.numNos, logico(campo(q, col::MODELOLAGRANGEANO::MTLCICLOONDA)),
                                        campo(q, col::MODELOLAGRANGEANO::MTLTEMPOINICIALCICLOONDA).AsFloat(),
                                        campo(q, col::MODELOLAGRANGEANO::MTLTEMPOFINALCICLOONDA).AsFloat());
    TParamCampoProximo p;
    p.mtlid = fMTLID;
    p.dtInic = campo(q, col::MODELOLAGRANGEANO::MTLDATAINICIAL).AsDateTime();
    p.intTempo = campo(q, col::MODELOLAGRANGEANO::MTLINTTEMPOCAMPOPROX).AsFloat();
    p.tpo = campo(q, col::MODELOLAGRANGEANO::MTLTEMPPTOORVALHO).Value();
    p.intTempoTpo = campo(q, col::MODELOLAGRANGEANO::MTLINTTEMPOPTOORVALHO).AsFloat();
    p.CobNeb = campo(q, col::MODELOLAGRANGEANO::MTLCOBNEBULOSA).Value();
    p.intTempoCobNeb = campo(q, col::MODELOLAGRANGEANO::MTLINTTEMPOCOBNEBULOSA).AsFloat();
    p.intTempoRadSolar = campo(q, col::MODELOLAGRANGEANO::MTLINTTEMPORADIACAOSOLAR).AsFloat();
    p.tipoDistTPO = codigo(campo(q, col::MODELOLAGRANGEANO::MTLTIPOTEMPPTOORVALHO));
    p.tipoDistCobNEb = codigo(campo(q, col::MODELOLAGRANGEANO::MTLTIPOCOBNEBULOSA));
    p.CalcRadiacaoSolar = campo(q, col::MODELOLAGRANGEANO::MTLCALCULARADIACAOSOLAR).AsInteger();
    cprx = std::make_unique<TModCampoProximo>(p, malha);
    Fa = std::make_unique<TFronteiraAbertaML>(mdhid);
    // The land boundary takes NN1 from the open boundary, so Fa has to be created first.
    ft = std::make_unique<TFronteiraTerraML>(malha.malid, fMTLID, mdhid, Fa->NN1);
    fmodoTransporte = codigo(campo(q, col::MODELOLAGRANGEANO::MTLTIPODETRANSPORTE));
    Barreira = std::make_unique<TBarreira>(fMTLID, malha);
    BarContencao = std::make_unique<TBarreiraContencao>(a.mtlid, malha);
    if (fComModSed) {
        // The sediment model coupled to the hydrodynamic model: a non-cohesive
        // one with its formula, or a cohesive one.
        TADOQueryZv s(&ProjectConnection(), QStringLiteral("SELECT MSDID,MDHFORMULATOLVIK,MDHMT2ID_MSEDCOESIVO FROM "
                                                           "MODELOHIDRODINAMICO WHERE MDHID=:MDHID"));
        s.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        s.Open();
        // The non-cohesive model has priority when both ids are positive. With neither, sed stays
        // empty although fComModSed is true, so that flag alone does not prove that a reader
        // exists.
        if (s.Fields(0).AsInteger() > 0)
            sed = std::make_unique<TSedimentacao>(s.Fields(0).AsInteger(), s.Fields(1).AsInteger(), ciclo, tiCiclo,
                                                  tfCiclo);
        else if (s.Fields(2).AsInteger() > 0)
            sed = std::make_unique<TSedimentacaoCoesiva>(s.Fields(2).AsInteger(), ciclo, tiCiclo, tfCiclo);
    }
}

// The hydrodynamic checks of a run that is not verified first.
void TDriftan::verificaHidro()
{
    // The condition passed is the failure, not the requirement. The reader is tested first because
    // the next check reads the execution state through it.
    TestaCondicao(!cv, 0, 100,
                  QStringLiteral("Selecione de um modelo hidrodinâmico para obter o campo de velocidades."),
                  ModelMessage::Erro, mbYes);
    TestaCondicao(!EstadoComResultadosAceitos(cv->EstadoExecucao()), kControlesDriftan(5), 6,
                  QStringLiteral("O modelo hidrodinâmico selecionado ainda não foi testado ou não rodou corretamente."),
                  ModelMessage::Erro, mbYes);
}

// Returns false both when there is no near-field model and when a check aborts, so the caller
// cannot tell these apart from the result alone. Exceptions other than an abort pass through to
// the caller.
bool TDriftan::ExecutaCampoProximo()
{
    if (!cprx)
        return false;
    // The stage gets a source object of its own, not loaded from the database, instead of the
    // member fonte that the build filled.
    TFonteLagrangeano fontes;
    try {
        // Its own checks first: a zero interval would give endless times.
        cprx->Verifica(*this);
        // All outfalls are checked before Executa starts, so one that fails prevents the whole
        // stage and not just its own part.
        for (int i = 0; i < cprx->numEmissarios; ++i)
            cprx->get_emissario(i).Verifica(*this);
    } catch (const corvane::EAbort&) {
        return false;
    }
    return cprx->Executa(*this, fontes);
}

const TMalha& TDriftan::malhaHidro() const
{
    // Needs hidro, unlike nivelMedioFA, which falls back to 0. It must not be called on a model
    // whose build failed before the hydrodynamic model was created.
    return hidro->mal();
}

double TDriftan::nivelMedioFA() const
{
    return hidro ? hidro->NivelMedioFA() : 0.0;
}

double TDriftan::elevacaoNo(int no) const
{
    // Node 1 is entry 0. Without a reader, with a field not yet read, or for a node outside 1 to
    // the field's size, the level is 0. A negative node becomes a huge unsigned number in the
    // comparison and is refused there; 0 is caught by the last test.
    if (!cv || cv->elev().size() < static_cast<std::size_t>(no) || no < 1)
        return 0.0;
    return cv->elev()[no - 1];
}

std::unique_ptr<TCampoVelocidade> TDriftan::leitorCampoProximo() const
{
    // Each call creates a new reader that the caller owns, so reading through it does not move the
    // model's own reader in time. The cycle is copied from cv, or switched off when cv is missing,
    // but hidro has to exist.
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
    // Registers the maker that TExecML uses for this kind of model, so this must run before a
    // model is requested. A failed build still returns an object, and the caller has to look at
    // its state before running it.
    TExecML::Fabrica::define(
        [](const TCriaML& a) -> std::unique_ptr<CheckedModel> { return std::make_unique<TDriftan>(a); });
}
