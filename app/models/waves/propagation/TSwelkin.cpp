/*
 * Builds a wave propagation model from one REFDIF row and prepares the folder that receives its
 * results. The constructor works in a fixed order: the model's own columns, the feeding model's,
 * the mesh, the frame of reference, the offshore origin and last the owned parts, with later steps
 * using what earlier ones set. The grid origins are turned into metres once there, and Geometria
 * hands them out afterwards. Preparing the folder does not throw for a bad name or a failed
 * creation: it records code 999, tells the window and returns false.
 */
#include "TSwelkin.h"

#include "Caminhos.h"

#include "AlteracaoFundoMPO.h"
#include "ClientDataSet.h"
#include "DelphiFormat.h"
#include "Estacoes.h"
#include "MensagensMPO.h"
#include "PartialFile.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TADOQueryZv.h"
#include "TField.h"
#include "THidro.h"
#include "TMalha.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

const QString TSwelkin::kRecursoMPO = QStringLiteral("MPO");

namespace {

// The model row M with its study and the columns of the parent model OM
// that feeds it (empty when there is none).
const QString kLinhaModelo = QStringLiteral(
    "SELECT M.*,ESTDiretorioBase,OM.RDFDIRETORIO AS OMDIRETORIO,OM.RDFCOMPLIO AS OMCOMPLIO,OM.RDFCOMPLTC AS "
    "OMCOMPLTC, OM.RDFNUMDIVYGRADE AS OMNUMDIVYGRADE,OM.RDFNUMDIVINTY AS OMNUMDIVINTY,OM.RDFPOSICAOXORIGEM AS "
    "OMPOSICAOXORIGEM,OM.RDFPOSICAOYORIGEM AS OMPOSICAOYORIGEM FROM (REFDIF M  LEFT JOIN ESTUDO E ON "
    "(M.ESTID=E.ESTID)) LEFT JOIN REFDIF OM ON (M.RDFMODELOACOPLADO=OM.RDFID) WHERE M.RDFID=:RDFID");

TField& campo(TADOQueryZv& q, const char* nome)
{
    return q.FieldByName(QString::fromLatin1(nome));
}
int32_t inteiro(TADOQueryZv& q, const char* nome)
{
    return campo(q, nome).AsInteger();
}
double real(TADOQueryZv& q, const char* nome)
{
    return campo(q, nome).AsFloat();
}
QString texto(TADOQueryZv& q, const char* nome)
{
    return campo(q, nome).AsString();
}
// An output option is on exactly when the column holds "1".
bool opcao(TADOQueryZv& q, const char* nome)
{
    return texto(q, nome) == QLatin1String("1");
}

// The two grid records share their column names up to the suffix: PROF gives RDFMINXGRADEPROF, COR
// gives RDFMINXGRADECOR. The method column is text and may carry blanks, hence the trim.
void leGrade(TADOQueryZv& q, TGrade& g, const char* metodo, const char* sufixo)
{
    g.MetodoInterpolacao = StrToInt(texto(q, metodo).trimmed());
    const QString s = QString::fromLatin1(sufixo);
    g.minX = q.FieldByName(QStringLiteral("RDFMINXGRADE") + s).AsFloat();
    g.minY = q.FieldByName(QStringLiteral("RDFMINYGRADE") + s).AsFloat();
    g.maxX = q.FieldByName(QStringLiteral("RDFMAXXGRADE") + s).AsFloat();
    g.maxY = q.FieldByName(QStringLiteral("RDFMAXYGRADE") + s).AsFloat();
    g.numDivX = q.FieldByName(QString::fromLatin1(col::REFDIF::RDFNUMDIVXGRADE) + s).AsFloat();
    g.numDivY = q.FieldByName(QString::fromLatin1(col::REFDIF::RDFNUMDIVYGRADE) + s).AsFloat();
}

// The application object lives in the window thread, so its thread is the one to compare with.
// Without an application the answer is false.
bool naThreadDaJanela()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

TSwelkin::TSwelkin(QObject* window, int32_t mpoid, bool acoplado, int32_t mdhid, const TGeoreferencia* geoMH)
    : fArquivoProjeto(ProjectConnection().fileName())
{
    setWindow(window);
    EnviaStatus(MensagemMPO::Texto, 0, QStringLiteral("Aguarde... Lendo os dados do modelo..."), 0, 0, TMsgDlgBtn(0),
                -1, true);
    // Lets the window paint the status text before the slow reading starts. A coupled script can
    // build models in its own thread, which must not pump the window's events.
    if (naThreadDaJanela())
        QCoreApplication::processEvents();
    fAcoplado = acoplado;

    TADOQueryZv q(&ProjectConnection(), kLinhaModelo);
    q.SetParam(QStringLiteral("RDFID"), mpoid, ftInteger);
    q.Open();
    fTipoTransferenciaValores = 0;
    // Without a row the object stays at its defaults: fMPOID is 0 and the owned parts are null.
    // Code that uses fOnda, fBatimetria, fCorrente or fEstacao depends on the row having been
    // found.
    if (q.Eof())
        return;
    fMPOID = mpoid;
    leLinha(q);
    if (fModeloAcoplado > 0)
        leModeloAcoplado(q);
    fNivelMareOnda = real(q, col::REFDIF::RDFNIVELMAREONDAS);
    constroiMalha(q, acoplado, mdhid);
    q.Close();
    // This has to follow constroiMalha, whose mesh may supply the frame, and precede
    // calculaOrigemLargo, which adds lengths in metres to the origin. fEstacao takes the finished
    // frame further down.
    defineGeoreferencia(geoMH);
    calculaOrigemLargo();

    fDirRascunho = JuntaCaminhoMPO(fDiretorioEstudo, QStringLiteral("Rascunho"));
    fSalvouArqBatimetria = false;
    fOnda = std::make_unique<TOndas>(TOndasModelo{fMPOID, fiwave, fModeloAcoplado, fNivelMareOnda, fAnguloLTCNorte});
    fBatimetria = std::make_unique<TBatimetria>();
    fCorrente = std::make_unique<TCorrente>();
    fEstacao = std::make_unique<TEstacoesMPO>(fMPOID, fGeo);
}

// The columns of the model row, in their reading order.
void TSwelkin::leLinha(TADOQueryZv& q)
{
    fTitulo = texto(q, col::REFDIF::RDFTITULO);
    fMR = inteiro(q, col::REFDIF::RDFNUMDIVXGRADE);
    fNR = inteiro(q, col::REFDIF::RDFNUMDIVYGRADE);
    fMRLargo = inteiro(q, col::REFDIF::RDFNUMDIVXGRADEGRANDE);
    fNRLargo = inteiro(q, col::REFDIF::RDFNUMDIVYGRADEGRANDE);
    fICUR = inteiro(q, col::REFDIF::RDFUTILIZAKELVRA);
    fDiretorioEstudo = texto(q, "ESTDiretorioBase");
    fDiretorioResultados = JuntaCaminhoMPO(JuntaCaminhoMPO(fDiretorioEstudo, QStringLiteral("Resultados")),
                                           texto(q, col::REFDIF::RDFDIRETORIO).trimmed());
    fLTC = real(q, col::REFDIF::RDFCOMPLTC);
    fLIO = real(q, col::REFDIF::RDFCOMPLIO);
    fNDLargo = inteiro(q, col::REFDIF::RDFNUMDIVINTYLARGO);
    fLTCLargo = real(q, col::REFDIF::RDFCOMPLTCGRANDE);
    fLIOLargo = real(q, col::REFDIF::RDFCOMPLIOGRANDE);
    fOrigemX = real(q, col::REFDIF::RDFPOSICAOXORIGEM);
    fOrigemY = real(q, col::REFDIF::RDFPOSICAOYORIGEM);
    fAnguloNorte = real(q, col::REFDIF::RDFANGULONORTE);
    fAnguloLTCNorte = real(q, col::REFDIF::RDFANGULOLTCNORTE);
    fCoefAmortFundo = real(q, col::REFDIF::RDFCOEFAMORTFUNDO);
    fDeslocLIOLargo = real(q, col::REFDIF::RDFDESLOCORIGEM);
    fSolAnalitica = inteiro(q, col::REFDIF::RDFUSASOLANALITICADISPERSAO);
    fIBC = inteiro(q, col::REFDIF::RDFTIPOFRONTLATERAL);
    fND = inteiro(q, col::REFDIF::RDFNUMDIVINTY);
    fntype = inteiro(q, col::REFDIF::RDFTIPOMODELO);
    fDT = real(q, col::REFDIF::RDFTOLPROF);
    fioutput = inteiro(q, col::REFDIF::RDFIOUTPUT);
    fismooth = inteiro(q, col::REFDIF::RDFSUAVIZA);
    fiwave = inteiro(q, col::REFDIF::RDFTIPOCAMPOONDA);
    // The input mode: a model fed by another never looks at the offshore run.
    if (fiwave != 0) {
        // Mode 3 runs the model's own offshore grid first, mode 1 goes straight to the local grid,
        // and mode 2 below takes another model's result. fModeloAcoplado is cleared here even when
        // the column names a model, so the later tests for a value above 0 hold only in mode 2.
        fiinput = inteiro(q, col::REFDIF::RDFEXECUTAMODELOLARGO) == 1 ? 3 : 1;
        fModeloAcoplado = 0;
    } else {
        fiinput = 2;
        fModeloAcoplado = inteiro(q, col::REFDIF::RDFMODELOACOPLADO);
    }
    fIff = {inteiro(q, col::REFDIF::RDFCAMADALIMTURBULENTA), inteiro(q, col::REFDIF::RDFAMORTFUNDOPOROSO),
            inteiro(q, col::REFDIF::RDFCAMADALIMLAMINAR)};
    fThet0 = real(q, col::REFDIF::RDFDIRECAOCENTRAL);
    fNSeed = inteiro(q, col::REFDIF::RDFSEMENTE);
    fNivelMedio = real(q, col::REFDIF::RDFNIVELDOMAR);
    fKAP = real(q, col::REFDIF::RDFKAP);
    fPesoLocal = real(q, col::REFDIF::RDFPESOLOCAL);
    fComVelFundo = opcao(q, col::REFDIF::RDFCOMVELFUNDO);
    fComLaminaDagua = opcao(q, col::REFDIF::RDFCOMLAMINADAGUA);
    fComTensaoRadSXX = opcao(q, col::REFDIF::RDFCOMTENSAORADSXX);
    fComTensaoRadSXY = opcao(q, col::REFDIF::RDFCOMTENSAORADSXY);
    fComTensaoRadSYY = opcao(q, col::REFDIF::RDFCOMTENSAORADSYY);
    fComCeleridadeOnda = opcao(q, col::REFDIF::RDFCOMCELERIDADEONDA);
    fComCeleridadeGrupo = opcao(q, col::REFDIF::RDFCOMCELERIDADEGRUPO);
    fComElevacaoSuperficie = opcao(q, col::REFDIF::RDFCOMELEVSUPERFICIE);
    leGrade(q, fGradeBat, col::REFDIF::RDFMETINTPROF, "PROF");
    leGrade(q, fGradeCor, col::REFDIF::RDFMETINTCOR, "COR");
    fConstGrav = real(q, col::REFDIF::RDFCONSTANTEGRAVIDADE);
    fLinhaInicialLIO = inteiro(q, col::REFDIF::RDFLINHAINICLIO);
    fLinhaFinalLIO = inteiro(q, col::REFDIF::RDFLINHAFINALLIO);
    fLinhaInicialLTC = inteiro(q, col::REFDIF::RDFLINHAINICLTC);
    fLinhaFinalLTC = inteiro(q, col::REFDIF::RDFLINHAFINALLTC);
    ffpeak = real(q, col::REFDIF::RDFPEAK);
}

// The offshore grid lies before the local one along LTC: its far end falls
// on the local grid's LIO side, shifted along LIO by fDeslocLIOLargo.
void TSwelkin::calculaOrigemLargo()
{
    // With angle 0, an offshore length of 1000, a local origin of (500, 200) and a shift of 50,
    // the offshore origin is (-500, 250). At 90 degrees the same numbers give (450, -800).
    const double a = AnguloGrade() * M_PI / 180.0;
    fOrigemXGrande = -fLTCLargo * std::cos(a) + fOrigemX - fDeslocLIOLargo * std::sin(a);
    fOrigemYGrande = -fLTCLargo * std::sin(a) + fOrigemY + fDeslocLIOLargo * std::cos(a);
}

void TSwelkin::leModeloAcoplado(TADOQueryZv& q)
{
    fDiretorioModeloAcoplado = texto(q, "OMDIRETORIO");
    // The grid column counts points, so there is one interval fewer, and each interval is divided
    // again. A side of 1000 with 101 points and 5 subdivisions gives 1000 / 100 / 5 = 2.
    fdyrModeloAcoplado = real(q, "OMCOMPLIO") / (real(q, "OMNUMDIVYGRADE") - 1) / real(q, "OMNUMDIVINTY");
    fndModeloAcoplado = inteiro(q, "OMNUMDIVINTY");
    fPosicaoXOrigemModeloAcoplado = real(q, "OMPOSICAOXORIGEM");
    fPosicaoYOrigemModeloAcoplado = real(q, "OMPOSICAOYORIGEM");
    fLTCModeloAcoplado = real(q, "OMCOMPLTC");
    fLIOModeloAcoplado = real(q, "OMCOMPLIO");
}

// The mesh whose nodes join the bathymetry: that of a hydrodynamic model
// (built here, unverified, only for its mesh) or a mesh of its own. A model
// of a running 2DH model's script that takes that model's depths builds
// neither: the script hands it the nodes.
void TSwelkin::constroiMalha(TADOQueryZv& q, bool acoplado, int32_t mdhid)
{
    fMalha = nullptr;
    const int32_t mdhidBatimetria = inteiro(q, "MDHIDBATIMETRIA");
    const int32_t malidBatimetria = inteiro(q, "MALIDBATIMETRIA");
    // fMalha stays null on this path, so the frame comes from geoMH or, without one, from the
    // model's own origin.
    if (acoplado && mdhidBatimetria == mdhid)
        return;
    if (mdhidBatimetria >= 1) {
        TCriaMH a;
        a.windowHnd = fwindowHnd;
        a.mdhid = mdhidBatimetria;
        a.TIMINIC = 0.0;
        a.TIMLIMC = 0.0;
        a.comModelosOndasAcoplados = false;
        fKelvra = std::make_unique<THidro>(a, DonoHidro::Outro);
        // A model that was built whole holds its mesh.
        if (fKelvra->codErro() == 0) {
            // fMalha only borrows the mesh. fKelvra must live as long as the pointer is used, and
            // the bed change reader is created from the same object.
            fMalha = &fKelvra->mal();
            fTempoMH = real(q, col::REFDIF::RDFTEMPO);
            fLeAlteracaoFundo = CriaLeitorAlteracaoFundo(*fKelvra, fTempoMH);
            return;
        }
        // When the hydrodynamic model reports an error, its mesh is not used and the mesh named in
        // the row takes its place.
        fMalhaPropria = std::make_unique<TMalha>(malidBatimetria);
    } else if (malidBatimetria > 0) {
        fMalhaPropria = std::make_unique<TMalha>(malidBatimetria);
    }
    // With neither id given, fMalhaPropria is empty and this stores null, which stands for no
    // mesh.
    fMalha = fMalhaPropria.get();
}

// The frame chosen (see the constructor's note), then the grid origins read
// as stored become metres in it.
void TSwelkin::defineGeoreferencia(const TGeoreferencia* geoMH)
{
    // The frame is copied, so a caller may pass the address of a local variable, as TRoteiroMPO
    // does. The last choice uses the origin as stored and must therefore be made before
    // ParaMetrico overwrites fOrigemX and fOrigemY.
    if (geoMH)
        fGeo = *geoMH;
    else if (fMalha)
        fGeo = fMalha->Georeferencia();
    else
        fGeo = TGeoreferencia{MalhaGeografica(), TOrigemGeografica{fOrigemX, fOrigemY}};
    fGeo.ParaMetrico(fOrigemX, fOrigemY);
    if (fModeloAcoplado > 0)
        fGeo.ParaMetrico(fPosicaoXOrigemModeloAcoplado, fPosicaoYOrigemModeloAcoplado);
}

// The run's arrays first, then the hydrodynamic model (with its mesh), the
// mesh built here, and the parts; members never built are empty.
TSwelkin::~TSwelkin()
{
    // The pointer is cleared first because it may refer to a mesh owned by either of the two
    // objects released next.
    fMalha = nullptr;
    fKelvra.reset();
    fMalhaPropria.reset();
    fCorrente.reset();
    fBatimetria.reset();
    fOnda.reset();
    fEstacao.reset();
}

bool TSwelkin::TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int /*msgErr*/,
                             TMsgDlgBtn /*DefaultBtn*/)
{
    // A script can hold several models, so the title tells which one failed. The message type and
    // button passed in are ignored: the base class gets ErroVerificacao and no button.
    const QString texto =
        fAcoplado ? Format(QStringLiteral("%s (%s) : %s"), {kRecursoMPO, fTitulo, msgErro1}) : msgErro1;
    return TModelo::TestaCondicao(Condicao, codCtrl, CodErro1, texto, MensagemMPO::ErroVerificacao, TMsgDlgBtn(0));
}

void TSwelkin::AssimilaRoteiro(const TRoteiro& roteiro)
{
    // A model built without a row has no fOnda, and the script row is then ignored.
    if (fOnda)
        fOnda->AssimilaRoteiro(roteiro);
}

GeometriaGPO TSwelkin::Geometria(bool modeloAoLargo) const
{
    if (modeloAoLargo)
        return GeometriaGPO::De(fOrigemXGrande, fOrigemYGrande, fLTCLargo, fLIOLargo, fMRLargo, fNRLargo,
                                AnguloGrade());
    return GeometriaGPO::De(fOrigemX, fOrigemY, fLTC, fLIO, fMR, fNR, AnguloGrade());
}

// ---- result folder

bool TSwelkin::DiretorioResultadosValido() const
{
    if (fDiretorioEstudo.isEmpty())
        return false;
    const QString resultados = JuntaCaminhoMPO(fDiretorioEstudo, QStringLiteral("Resultados"));
    if (!fDiretorioResultados.startsWith(resultados))
        return false;
    // What is left after the base path should be a bare folder name: "/caso1/" becomes "caso1"
    // once a slash at each end is dropped.
    QString nome = fDiretorioResultados.mid(resultados.size());
    if (nome.startsWith(QLatin1Char('/')))
        nome.remove(0, 1);
    if (nome.endsWith(QLatin1Char('/')))
        nome.chop(1);
    if (!SubDiretorioValido(nome))
        return false;
    // A link in its place must not lead out of "Resultados".
    std::error_code ec1, ec2;
    // weakly_canonical resolves links and accepts a path that does not exist yet, so the check
    // also works before the folder is created. The base is resolved too, or a link higher up would
    // make equal places look different. If caso1 links to a folder elsewhere, its parent is not
    // the base and the result is false; a path that cannot be resolved fails as well.
    const fs::path pasta = fs::weakly_canonical(fs::path((resultados + QLatin1Char('/') + nome).toStdString()), ec1);
    const fs::path raiz = fs::weakly_canonical(fs::path(resultados.toStdString()), ec2);
    return !ec1 && !ec2 && pasta.parent_path() == raiz;
}

bool TSwelkin::PreparaDiretorioResultadosMPO()
{
    // The name is checked before anything is deleted or created, so a bad one leaves the disk as
    // it was.
    if (!DiretorioResultadosValido()) {
        setCodErro(999);
        fmsgErro = QStringLiteral("O diretório de resultados %1 não é uma pasta dentro de Resultados do estudo.")
                       .arg(fDiretorioResultados);
        EnviaStatus(ModelMessage::Erro, 0, fmsgErro, 0, 0, TMsgDlgBtn(0), -1, true);
        return false;
    }
    QDir pasta(fDiretorioResultados);
    if (pasta.exists()) {
        corvane::removePartialFiles(fDiretorioResultados); // left by a killed run
        // QDir matches name filters without regard to case unless told otherwise, so "result.cds"
        // is found too. Hidden files are included; files with other extensions stay in the folder.
        const QStringList nomes = pasta.entryList({QStringLiteral("*.CDS")}, QDir::Files | QDir::Hidden);
        for (const QString& n : nomes) {
            const QString f = pasta.filePath(n);
            // On Windows a read-only file cannot be removed, so the owner's write permission is
            // added first.
            QFile::setPermissions(f, QFile::permissions(f) | QFileDevice::WriteOwner);
            QFile::remove(f);
        }
        return true;
    }
    // mkdir creates one level only and needs its parent, so "Resultados" is made first. If that
    // does not work, mkdir fails as well and its branch reports the error.
    QDir().mkpath(JuntaCaminhoMPO(fDiretorioEstudo, QStringLiteral("Resultados")));
    if (!QDir().mkdir(fDiretorioResultados)) {
        setCodErro(999);
        fmsgErro = QStringLiteral("Não foi possível criar o diretório %1.").arg(fDiretorioResultados);
        EnviaStatus(ModelMessage::Erro, 0, fmsgErro, 0, 0, TMsgDlgBtn(0), -1, true);
        return false;
    }
    return true;
}

void RegistraSwelkin()
{
    // The factory passes no geoMH, so a model made this way takes its frame from its own mesh or
    // its grid origin. TRoteiroMPO builds its models directly and passes the frame of the running
    // mesh.
    TExecMPO::Fabrica::define([](const TCriaMPO& a) -> std::unique_ptr<WavePropagationModel> {
        return std::make_unique<TSwelkin>(a.windowHnd, a.mpoid, a.acoplado, a.mdhid);
    });
}
