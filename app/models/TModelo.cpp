/*
 * Holds what the models have in common around a run: times and result settings, the results
 * folder, and the reporting to a window. Status and questions go through one routine, which posts
 * or sends a shared block and notes whether an error or the end was already reported, so that a
 * failure handler adds only what is still missing. Checks turn a condition into a warning, a
 * question or an aborted run. Times must be defined before the execution is configured, because
 * the model clock starts from them. Cancelling works through two atomic flags shared between the
 * window and the worker thread.
 */
#include "TModelo.h"

#include "DatabaseError.h"
#include "PartialFile.h"
#include "ProgramLog.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "WindowMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path toPath(const QString& s)
{
    return fs::path(s.toStdString());
}

// The canonical form of a path whose tail may not exist yet, without a
// trailing separator.
fs::path canonicalOf(const fs::path& p)
{
    std::error_code ec;
    // weakly_canonical resolves links and dots in the part that exists and only normalizes the
    // rest, so a folder not created yet can be compared too. If it fails, the path is normalized
    // as text.
    fs::path c = fs::weakly_canonical(fs::absolute(p), ec);
    if (ec)
        c = fs::absolute(p).lexically_normal();
    // "a/b/" has an empty last name; dropping it makes the result equal to that of "a/b". The root
    // is left alone.
    if (!c.has_filename() && c.has_parent_path() && c != c.root_path())
        c = c.parent_path();
    return c;
}

// A decimal number right-aligned in `width` characters, blanks made zeros.
QString zeroPadded(long long value, int width)
{
    // The value 42 in width 5 becomes "00042". A number longer than the width is kept whole, not
    // cut.
    QString s = QString::number(value);
    if (s.size() < width)
        s = QString(width - s.size(), QLatin1Char(' ')) + s;
    return s.replace(QLatin1Char(' '), QLatin1Char('0'));
}

QString joinPath(const QString& dir, const QString& name)
{
    // Only a missing separator is added. An empty directory yields the name alone, not a path from
    // the root.
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('/')))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}

} // namespace

TModelo::TModelo() = default;
TModelo::~TModelo() = default;

uint32_t TModelo::TickCount()
{
    using namespace std::chrono;
    // The clock is steady, so changing the system time does not disturb elapsed times. The 32-bit
    // count of milliseconds wraps after about 49.7 days, so only differences between two counts
    // have a meaning.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void TModelo::SetindPassoTempo(int Value)
{
    // Setting the same step again must not overwrite the previous one, otherwise both would become
    // equal.
    if (Value == findPassoTempo)
        return;
    findPassoTempoAnt = findPassoTempo;
    findPassoTempo = Value;
}

void TModelo::Setexecutando(bool Value)
{
    fExecutando.store(Value);
    // A cancel between the store and here (from the window thread) clears it
    // again: the cancel sets its mark before it clears the flag.
    if (Value && fCancelado.load())
        fExecutando.store(false);
}

void TModelo::Cancela()
{
    // The mark goes first: whichever way this interleaves with Setexecutando(true), either that
    // routine sees the mark or the clearing below comes last, and the flag ends false.
    fCancelado.store(true);
    fExecutando.store(false);
}

// In the window thread the send is a direct call; from the worker it waits
// until the window has handled it. A question's answer is read back from the
// block, which this routine still holds.
bool TModelo::EnviaStatus(int msgId, double tempoExecucao, const QString& msg, std::intptr_t lParam,
                          double tempoInicial, TMsgDlgBtn DefaultBtn, double tempo, bool sincrono)
{
    // The block is shared because a posted message may be handled after this routine has returned.
    auto bloco = std::make_shared<TStatusModelo>();
    TStatusModelo& s = *bloco;
    s.codigoErro = fcodErro;
    s.passoTempo = passoTempoModelo();
    // A negative time, the -1 passed by the calls here, stands for the model's current time.
    s.tempo = tempo >= 0 ? tempo : fTempo;
    s.tempoInicial = tempoInicial;
    s.tempoExecucao = tempoExecucao;
    s.desempenho = fDesempenho;
    s.CourantMedio = fCourantMedio;
    s.CourantMaximo = fCourantMaximo;
    s.tempoRestante = fTempoRestante;
    s.tolConv = fParamGMRES.tolConvExec;
    s.tolConvDada = fParamGMRES.tolConvergencia;
    s.tolPerm = fParamGMRES.tolPermExec;
    s.tolPermDada = fParamGMRES.tolPermanencia;
    s.passoTempoExecucao = fpassoTempoExec;
    s.numTermos = fParamGMRES.numTermosExec;
    s.numTermosMin = fParamGMRES.numTermosMin;
    s.numIteracoes = fNumIteracoes;
    s.msg = msg.isEmpty() ? fmsgErro : msg;
    s.DefaultBtnConf = static_cast<uint8_t>(DefaultBtn);
    // Noted even when there is no window, so RelataFalhaExecucao does not report the same thing
    // again.
    anotaMensagem(msgId);

    // A posted message cannot bring an answer back, so this path returns true at once. A question
    // whose answer matters must be sent synchronously.
    if (!sincrono) {
        if (fwindowHnd)
            corvane::postMessage(fwindowHnd, msgId, bloco, 0, lParam);
        return true;
    }
    if (EhPergunta(msgId) && !fwindowHnd)
        return respostaSemJanela(s.msg, DefaultBtn);
    if (fwindowHnd)
        corvane::sendMessage(fwindowHnd, msgId, bloco, 0, lParam);
    // The window answers in the block's tempo field, overwriting the time sent in it: 1 means yes
    // and any other value no.
    if (EhPergunta(msgId))
        return bloco->tempo == 1.0;
    return true;
}

void TModelo::anotaMensagem(int msgId)
{
    if (msgId == ModelMessage::Erro || msgId == ModelMessage::ErroVerificacao ||
        msgId == ModelMessage::ResultadosParciais)
        fErroRelatado = true;
    if (msgId == MensagemFimExecucao())
        fFimRelatado = true;
}

void TModelo::IniciaRelatoExecucao()
{
    // Must run before each execution; marks left from an earlier one would make
    // RelataFalhaExecucao stay silent.
    fErroRelatado = false;
    fFimRelatado = false;
}

void TModelo::RelataFalhaExecucao(const QString& falha)
{
    fExecutando.store(false);
    if (!fErroRelatado) {
        // A more specific code set before the failure is kept; 999 only fills in when none was
        // set.
        if (fcodErro == 0)
            fcodErro = 999;
        QString texto = falha.isEmpty() ? fmsgErro : falha;
        if (texto.isEmpty())
            texto = QStringLiteral("A execução do modelo foi interrompida por um erro.");
        EnviaStatus(ModelMessage::Erro, 0, texto, 0, 0, mbOK, -1, true);
    }
    // The end is reported even after an error, and separately from it, so a window waiting for the
    // end message gets it once. A run with no start tick reports an elapsed time of 0.
    if (!fFimRelatado) {
        ftickCountAnterior = TickCount();
        const double decorrido = ftempoInicioExec ? static_cast<double>(ftickCountAnterior - ftempoInicioExec) : 0;
        EnviaStatus(MensagemFimExecucao(), decorrido, QString(), 0, 0, mbYes, -1, true);
    }
}

bool TModelo::respostaSemJanela(const QString& pergunta, TMsgDlgBtn DefaultBtn) const
{
    // Nobody to ask (a model built for a station rebuild, a test): the
    // question's default button answers, as the box would on Enter, and the
    // program log keeps both.
    const bool sim = DefaultBtn != mbNo;
    corvane::addToProgramLog(QStringLiteral("%1: %2 - respondida sem janela com o botão padrão: %3")
                                 .arg(TipoModelo(), pergunta, sim ? QStringLiteral("Sim") : QStringLiteral("Não")));
    return sim;
}

bool TModelo::TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int msgErr,
                            TMsgDlgBtn DefaultBtn)
{
    // Once an error code is set, further errors and questions are dropped, but warnings with code
    // 0 still go out. False is the only value ever returned, since a refused check leaves by
    // exception.
    if (!Condicao || (fcodErro != 0 && CodErro1 != 0)) {
        fmsgErro.clear();
        return false;
    }
    fmsgErro = msgErro1;
    if (CodErro1 == 0) {
        EnviaStatus(ModelMessage::Aviso, 0, fmsgErro, codCtrl, 0, DefaultBtn, -1, true);
        fmsgErro.clear();
        return false;
    }
    // The code selects the outcome: 0 warns and goes on, 103 records the error, reports it and
    // aborts, and 1002 asks the user first.
    if (CodErro1 < 1000) {
        fcodErro = CodErro1;
        EnviaStatus(msgErr, 0, fmsgErro, codCtrl, 0, DefaultBtn, -1, true);
        throw corvane::EAbort();
    }
    // A yes clears the message and leaves fcodErro at 0, so later checks still run. A no records
    // 10000 and aborts.
    if (EnviaStatus(ModelMessage::Pergunta, 0, fmsgErro, codCtrl, 0, DefaultBtn, -1, true)) {
        fmsgErro.clear();
        return false;
    }
    fcodErro = 10000;
    throw corvane::EAbort();
}

void TModelo::ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ISOLVER, int ntermos, int NTMinimo,
                                int modoInt, int modoSolucao)
{
    fContinua = Continua;
    AlteraParamExecucao(tolConv, tolPerm, ISOLVER, ntermos, NTMinimo, modoInt, modoSolucao);
    // Rewinds the model clock, so DefineTempos must have set the initial simulation time before.
    // AlteraParamExecucao leaves the clock alone and can therefore change the parameters without
    // restarting the time.
    fTempo = fTempoInicialSimulacao;
}

void TModelo::AlteraParamExecucao(double tolConv, double tolPerm, int ISOLVER, int ntermos, int NTMinimo, int modoInt,
                                  int modoSolucao)
{
    fParamGMRES.tolConvergencia = tolConv;
    fParamGMRES.tolPermanencia = tolPerm;
    fParamGMRES.numTermos = ntermos;
    fParamGMRES.ModoIntegracao = modoInt;
    fParamGMRES.metodoSolucao = modoSolucao;
    fSolver = ISOLVER;
    fParamGMRES.numTermosMin = NTMinimo;
    fParamGMRES.numTermosMinLimite = NTMinimo;
}

// The milliseconds are rounded, the seconds truncated after adding 0.1 s, so
// a writer's 3599.95 s lands in the 3600 s file name with "950".
QString TModelo::ArquivoResultado(const QString& prefixo, double tempo) const
{
    // Time 7200.5 gives 7200 and 500, hence the prefix followed by "00007200m500.CDS". Readers and
    // keepRestartFiles find a file only by building this same name.
    const long long ms = static_cast<long long>(std::nearbyint(tempo * 1000.0)) % 1000;
    const long long s = static_cast<long long>(std::trunc(tempo + 0.1));
    const QString name = prefixo + zeroPadded(s, 8) + QLatin1Char('m') + zeroPadded(ms, 3) + QStringLiteral(".CDS");
    return joinPath(fDiretorioResultados, name);
}

void TModelo::stopWithError(const QString& text)
{
    EnviaStatus(ModelMessage::Erro, 0, text, 0, 0, mbYes, -1, true);
    throw corvane::EAbort();
}

// Files are only ever deleted in a folder that is one name below the study's
// "Resultados" (compared as canonical paths, so no link or ".." leads out).
void TModelo::PreparaDiretorioResultados(bool continua, double tempoReinicio, int msgId)
{
    const fs::path results = toPath(fDiretorioEstudo) / "Resultados";
    const fs::path folder = toPath(fDiretorioResultados);
    const fs::path canonical = canonicalOf(folder);
    const QString name = QString::fromStdString(canonical.filename().string());
    const bool oneName = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
    // An empty model folder name makes the path end in "Resultados/", whose canonical parent is
    // the study itself, so it is refused here instead of having the whole results folder emptied.
    // stopWithError throws, so nothing below runs for a refused path.
    if (fDiretorioEstudo.isEmpty() || !oneName || canonical.parent_path() != canonicalOf(results)) {
        stopWithError(QStringLiteral("O diretório de resultados %1 não é uma pasta dentro de Resultados do estudo.")
                          .arg(fDiretorioResultados));
    }

    if (!QFileInfo(fDiretorioResultados).isDir()) {
        const QString resultsDir = QString::fromStdString(results.string());
        // mkdir creates a single level, so "Resultados" has to exist before the model's folder. A
        // folder just created holds nothing to delete, and the routine returns without sending
        // msgId.
        const bool made =
            (QFileInfo(resultsDir).isDir() || QDir().mkdir(resultsDir)) && QDir().mkdir(fDiretorioResultados);
        if (!made)
            stopWithError(QStringLiteral("Não foi possível criar o diretório %1.").arg(fDiretorioResultados));
        return;
    }
    // What a killed run left half written goes first, in both cases.
    corvane::removePartialFiles(fDiretorioResultados);
    if (continua)
        keepRestartFiles(tempoReinicio, msgId);
    else
        emptyResultFolder(msgId);
}

// A restart keeps the files up to the restart time: the later ones go, up to
// the first missing one.
void TModelo::keepRestartFiles(double tempoReinicio, int msgId)
{
    for (int k = 0; k < fNumResultados; ++k) {
        const double intervalo = fIntResultEspacial[k];
        // An interval of 0 would make the first removal hit the restart file itself and would
        // divide by zero further down.
        if (intervalo <= 0)
            continue;
        double t = tempoReinicio + intervalo;
        // The first later file is removed without a test, so a gap at that one time does not stop
        // the cleaning. For a restart at 3600 with interval 600, 4200 goes first, then 4800 and on
        // while files exist.
        QFile::remove(ArquivoResultado(fPrefixoArq[k], t));
        for (;;) {
            t += intervalo;
            const QString file = ArquivoResultado(fPrefixoArq[k], t);
            if (!QFileInfo::exists(file))
                break;
            QFile::remove(file);
        }
        // Counts the results kept, including the one at the initial time: from 0 to 3600 every 600
        // gives 6 + 1 = 7. The window receives the count with the result index k.
        const long long n =
            static_cast<long long>(std::trunc((tempoReinicio - fTempoInicialResultEspacial[k]) / intervalo)) + 1;
        if (n > 0)
            EnviaMensagem(msgId, static_cast<std::intptr_t>(n), k);
    }
}

void TModelo::emptyResultFolder(int msgId)
{
    // Only files directly in the folder are listed, hidden and system ones included; subfolders
    // stay.
    QDir dir(fDiretorioResultados);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& n : names) {
        const QString path = dir.filePath(n);
        // A read-only file cannot be deleted on Windows, so write permission is added first.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        QFile::remove(path);
    }
    for (int k = 0; k < fNumResultados; ++k)
        EnviaMensagem(msgId, 0, k);
}

void TModelo::EnviaListaNos(const std::vector<int>& nos, int tipoFronteira)
{
    // The list is copied into a shared block, so the receiver does not depend on the caller's
    // vector.
    auto bloco = std::make_shared<std::vector<int>>(nos);
    if (fwindowHnd)
        corvane::sendMessage(fwindowHnd, ModelMessage::ListaNos, bloco, 0, tipoFronteira);
}

void TModelo::EnviaMensagem(int msgId, std::intptr_t wParam, std::intptr_t lParam)
{
    anotaMensagem(msgId);
    if (fwindowHnd)
        corvane::sendMessage(fwindowHnd, msgId, {}, wParam, lParam);
}

void TModelo::EntrePassos()
{
    if (fEntrePassos)
        fEntrePassos();
}

void TModelo::DefineTempos(std::optional<double> tempoInicialModelo, std::optional<double> tempoFinalModelo,
                           std::optional<double> passoModelo, double dtChamador, std::optional<double> tempoInicial,
                           std::optional<double> tempoFinal)
{
    fTempoInicialModelo = tempoInicialModelo;
    fTempoFinalModelo = tempoFinalModelo;
    // A nonzero step from the caller wins over the model's stored one; 0 means that the caller
    // gives none.
    fpassoTempoModelo = dtChamador != 0 ? std::optional<double>(dtChamador) : passoModelo;
    fpassoTempoExec = passoTempoModelo();
    fTempoInicialSimulacao = tempoInicial ? *tempoInicial : TempoInicialModelo();
    fTempoFinalSimulacao = tempoFinal ? *tempoFinal : TempoFinalModelo();
}

void TModelo::DefineResultados(int numResultados)
{
    // The three arrays share the index k and must keep this length, since the loops over the
    // result files run to fNumResultados.
    fNumResultados = numResultados;
    fPrefixoArq.assign(numResultados, QString());
    fIntResultEspacial.assign(numResultados, 0.0);
    fTempoInicialResultEspacial.assign(numResultados, TempoInicialModelo());
}

void TModelo::DefineDiretorios(const QString& diretorioEstudo, const QString& pastaModelo)
{
    fDiretorioEstudo = diretorioEstudo;
    fDiretorioResultados = joinPath(joinPath(diretorioEstudo, QStringLiteral("Resultados")), pastaModelo.trimmed());
}

void TModelo::GravaTempos(const QString& sql, int id, double tempoInicial, double tempoFinal, double passoTempo,
                          double intTempoEspacial, double intTempoTemporal)
{
    // The statement comes from the caller and must use exactly these parameter names.
    TADOQueryZv q(&ProjectConnection(), sql);
    q.SetParam(QStringLiteral("TEMPOINICIAL"), tempoInicial, ftFloat);
    q.SetParam(QStringLiteral("TEMPOFINAL"), tempoFinal, ftFloat);
    q.SetParam(QStringLiteral("PASSOTEMPO"), passoTempo, ftFloat);
    q.SetParam(QStringLiteral("INTESPACIAL"), intTempoEspacial, ftFloat);
    q.SetParam(QStringLiteral("INTTEMPORAL"), intTempoTemporal, ftFloat);
    q.SetParam(QStringLiteral("ID"), id, ftInteger);
    q.ExecSQL();

    // The start of the simulation is only ever moved back: with 3600 in force, a new initial time
    // of 0 lowers it, while 7200 leaves it alone.
    if (tempoInicial < fTempoInicialSimulacao)
        fTempoInicialSimulacao = tempoInicial;
    fTempoInicialModelo = tempoInicial;
    fTempoFinalModelo = tempoFinal;
    // Only the first result takes the spatial interval, and the test covers a model whose results
    // were never defined.
    if (!fIntResultEspacial.empty())
        fIntResultEspacial[0] = intTempoEspacial;
    fpassoTempoModelo = passoTempo;
}
