/*
 * Test support that puts a recording engine in place of the tide analysis and prepares a project
 * base around it. SetUp copies the template, adds two studies, opens the module and installs the
 * fake, so a test only writes its analyses and measurements, sets resposta() and runs the
 * analysis. The engine is a plain function pointer, so its calls and its answer pass through the
 * statics behind chamadas() and resposta(). Those two are shared by the whole process, and
 * instalaFakeAnalise() must empty them before each test.
 */
#include "TideFixture.h"

#include "EngineBindings.h"
#include "ModelEngines.h"
#include "SharedRoutines.h"
#include "ShellState.h"

#include <QDir>

namespace tidetest {

namespace {

// Copies an engine argument, since the caller's arrays need not outlive the call. A null pointer
// or a count of 0 gives an empty vector, which is how a call without inferences is recorded.
template <class T>
std::vector<T> copia(const T* p, int n)
{
    return n > 0 && p ? std::vector<T>(p, p + n) : std::vector<T>{};
}

int32_t fakeAnalise(CORVANE_PARAMS(ANALISE_ANALISE_ARGS))
{
    ChamadaAnalise c;
    c.args = {CORVANE_ARG_NAMES(ANALISE_ANALISE_ARGS)};
    c.konAnalisada = copia(konAnalisada, ninf);
    c.konInferida = copia(konInferida, ninf);
    c.freqAnalisada = copia(freqAnalisada, ninf);
    c.freqInferida = copia(freqInferida, ninf);
    c.relAmplitude = copia(relAmplitude, ninf);
    c.difFase = copia(difFase, ninf);
    c.kontab = copia(kontab, mtot);
    c.parRayleigh = copia(parRayleigh, mtot);
    c.serie = copia(serie, nvalores);
    // The call is recorded before the answer is looked at, so a call answered with an error code
    // is kept too.
    chamadas().push_back(c);
    const RespostaAnalise& r = resposta();
    if (r.codigo != ANALISE_OK)
        return r.codigo;
    *nresult = int32_t(r.konResult.size());
    // amp and fase are read at the same index as konResult, so a test must fill all three to the
    // same length.
    for (size_t k = 0; k < r.konResult.size(); ++k) {
        konResult[k] = r.konResult[k];
        ampResult[k] = r.amp[k];
        faseResult[k] = r.fase[k];
    }
    return ANALISE_OK;
}

corvane::EngineBindings& tabelas()
{
    // The tables are static because setModelEngines() is given their address, which has to stay
    // valid after the install function returns.
    static corvane::EngineBindings t;
    return t;
}

} // namespace

std::vector<ChamadaAnalise>& chamadas()
{
    static std::vector<ChamadaAnalise> c;
    return c;
}

RespostaAnalise& resposta()
{
    static RespostaAnalise r;
    return r;
}

void instalaFakeAnalise()
{
    // Calls and answer are cleared first, so a test that reads chamadas()[0] sees its own first
    // call and not one left by an earlier test.
    chamadas().clear();
    resposta() = {};
    tabelas().analise.ANALISE = &fakeAnalise;
    setModelEngines(&tabelas());
}

void removeFakeAnalise()
{
    setModelEngines(nullptr);
}

void TideBase::SetUp()
{
    shelltest::isolateSettings();
    savedUser_ = FormatSettings();
    savedProgram_ = FormatoPrograma();
    file_ = dir_.path("base.mdb");
    shelltest::copyTemplate(file_);
    const QString base = dir_.path("estudo") + QLatin1Char('/');
    QDir().mkpath(base + QStringLiteral("Rascunho"));
    QDir().mkpath(base + QStringLiteral("Planilhas"));
    // The studies are written straight to the file before the module opens it. Both take the same
    // base folder, as the one %1 argument fills both places.
    shelltest::execRaw(file_, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES "
                                             "(1, 'Baía', '%1'), (2, 'Outro', '%1')")
                                  .arg(base));
    module_ = shelltest::openModule(file_, rec_);
    // A failed ASSERT leaves SetUp at this point and prints the recorded log; the test body is
    // then skipped, but TearDown still runs.
    ASSERT_TRUE(module_->bdKqzADO.Connected()) << rec_.log.join("\n").toStdString();
    module_->SetEstudoID(1);
    module_->SetTipoFase(1);
    setDiretorioBase(base);
    setDiretorioRascunho(base + QStringLiteral("Rascunho"));
    instalaFakeAnalise();
}

void TideBase::TearDown()
{
    // The global engine pointer and folders are reset while the module still exists, and the
    // format settings go back last, so nothing set here reaches the next test.
    removeFakeAnalise();
    setDiretorioBase(QString());
    setDiretorioRascunho(QString());
    module_.reset();
    FormatSettings() = savedUser_;
    FormatoPrograma() = savedProgram_;
}

void TideBase::exec(const QString& sql)
{
    module_->bdKqzADO.Execute(sql);
}

QString TideBase::valor(const QString& sql)
{
    return ConsultaValor(sql);
}

int TideBase::novaAnalise(int anmid, const QDate& ini, int horaIni, const QDate& fim, int horaFim, double intervalo)
{
    exec(QStringLiteral("INSERT INTO ANALISEMARE (ANMID, ESTID, ANMNOMEESTACAO, ANMLATITUDE, ANMLONGITUDE, "
                        "ANMDATAINICIAL, ANMDATAFINAL, ANMHORAINICIAL, ANMHORAFINAL, ANMINTERVALO, ANMVALORMINIMO, "
                        "ANMMULTIPLICADOR, ANMNIVELREFERENCIA, ANMCRITERIORAYLEIGH) VALUES (%1, 1, 'Porto %1', "
                        "-22.9, -43.1, '%2', '%3', %4, %5, %6, 0, 1, 0, 1)")
             .arg(anmid)
             .arg(ini.toString("yyyy-MM-dd 00:00:00"), fim.toString("yyyy-MM-dd 00:00:00"))
             .arg(horaIni)
             .arg(horaFim)
             .arg(intervalo));
    return anmid;
}

void TideBase::medicoes(int anmid, const QDateTime& inicio, int n, double passo, double nivel)
{
    // Positions continue after the rows already stored: with 289 rows in the analysis, the next
    // call starts at position 290.
    const int base = valor(QStringLiteral("SELECT COUNT(*) FROM MEDICOES_MARE WHERE ANMID=%1").arg(anmid)).toInt();
    QStringList linhas;
    // Row i lies i * passo minutes after the start, cut to whole seconds, and its level rises by
    // 0.001 a row. With a step of 5 and the default level, row 13 is at 65 minutes with level
    // 1.013, so a level tells which row it came from.
    for (int i = 0; i < n; ++i)
        linhas << QStringLiteral("(%1, %2, '%3', %4)")
                      .arg(anmid)
                      .arg(base + i + 1)
                      .arg(inicio.addSecs(qint64(i * passo * 60)).toString("yyyy-MM-dd HH:mm:ss"))
                      .arg(nivel + 0.001 * i);
    if (!linhas.isEmpty())
        exec(QStringLiteral("INSERT INTO MEDICOES_MARE (ANMID, MDMPOSICAO, MDMDATA, MDMNIVEL) VALUES ") +
             linhas.join(QLatin1Char(',')));
}

} // namespace tidetest
