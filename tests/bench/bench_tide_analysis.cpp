// One year of 5-minute measured levels (105,121 rows) of a station in a
// project base copied from the template: seconds to read the measurements of
// the period from the database, to build the series and the engine's
// arguments (constituent set, pairs, inferences), and of the ANALISE call
// itself, with the ratio of the first two to the third (target: at most 0.5).
#include "AnaliseMare.h"
#include "ShellTestSupport.h"
#include "TADOConnectionZV.h"
#include "TideSql.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>

namespace {

// Inserts n levels for analysis 1, five minutes apart, in statements of up to 500 rows: 105,121
// rows take 210 full statements and one of 121. The level is three cosines around 80 with
// amplitudes 60, 25 and 8, so it stays between -13 and 173.
void escreveMedicoes(TADOConnectionZV& c, const QDateTime& inicio, int n)
{
    // One savepoint spans all the blocks and is released only after the last insert.
    corvane::Savepoint sp(c, QStringLiteral("bench"));
    const double pi = std::acos(-1.0);
    for (int bloco = 0; bloco < n; bloco += 500) {
        QStringList linhas;
        for (int i = bloco; i < std::min(n, bloco + 500); ++i) {
            // Hours since the start, the unit of the periods below; row index 12 gives 1 h. The
            // 5.0 keeps the division from truncating.
            const double h = i * 5.0 / 60;
            const double nivel = 80 + 60 * std::cos(2 * pi * h / 12.4206012 - 2.0) +
                                 25 * std::cos(2 * pi * h / 12.0 - 2.6) + 8 * std::cos(2 * pi * h / 23.9344697);
            // Positions start at 1 while i starts at 0. QString::arg formats the level with a
            // decimal point whatever the locale, as SQL needs, because a comma would split the
            // value in two.
            linhas << QStringLiteral("(1, %1, '%2', %3)")
                          .arg(i + 1)
                          .arg(inicio.addSecs(qint64(i) * 300).toString("yyyy-MM-dd HH:mm:ss"))
                          .arg(nivel, 0, 'f', 3);
        }
        c.Execute(QStringLiteral("INSERT INTO MEDICOES_MARE (ANMID, MDMPOSICAO, MDMDATA, MDMNIVEL) VALUES ") +
                  linhas.join(QLatin1Char(',')));
    }
    sp.release();
}

// Reads the timer without restarting it, so main has to restart it between stages.
double segundos(QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) * 1e-9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shelltest::isolateSettings();
    // Declared before the recorder and the module, so it is destroyed after them, once the module
    // using the database file is gone.
    shelltest::ScratchDir dir;
    const QString file = dir.path("bench.mdb");
    shelltest::copyTemplate(file);
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    TADOConnectionZV& c = module->bdKqzADO;
    c.Execute("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'B', '/tmp')");
    // The identifiers tie the data together: this row refers to study 1, inserted just before, and
    // the measurements refer to analysis 1. Its period has to match the dates generated below.
    c.Execute(
        "INSERT INTO ANALISEMARE (ANMID, ESTID, ANMNOMEESTACAO, ANMLATITUDE, ANMLONGITUDE, ANMDATAINICIAL, "
        "ANMDATAFINAL, ANMHORAINICIAL, ANMHORAFINAL, ANMINTERVALO, ANMVALORMINIMO, ANMMULTIPLICADOR, "
        "ANMNIVELREFERENCIA, ANMCRITERIORAYLEIGH) VALUES (1, 1, 'Bench', -22.9, -43.1, '2021-01-01 00:00:00', "
        "'2022-01-01 00:00:00', 0, 0, 5, 0, 0.01, 0, 1)");
    // 288 five-minute intervals a day for 365 days, plus one row so that both ends are included:
    // the last falls 105,120 * 300 s after the start, at 2022-01-01 00:00.
    const int n = 365 * 288 + 1;
    escreveMedicoes(c, QDateTime(QDate(2021, 1, 1), QTime(0, 0), Qt::UTC), n);

    QElapsedTimer t;
    TEntradaAnalise e;
    t.start();
    // The parameters come first because the measurement query and the series are both built from
    // them. Their reading counts towards the database time.
    e.parametros = LeParametrosAnalise(1);
    const std::vector<TMedicaoMare> m = LeMedicoesPeriodo(e.parametros);
    const double leitura = segundos(t);
    t.restart();
    // The series and the tables have to be in e before the arguments are made from it. The table
    // reading is therefore timed as part of the build, not of the database stage.
    e.serie = MontaSerieAnalise(m, e.parametros);
    LeTabelasAnalise(e, false);
    const AnaliseArgs args = ArgumentosAnalise(e);
    const double montagem = segundos(t);
    t.restart();
    const int32_t codigo = args.callWith(ANALISE);
    const double analise = segundos(t);
    std::printf("measurements %zu, series %zu, constituents %d, results %d (code %d)\n", m.size(),
                e.serie.valores.size(), e.mtot, e.nresult, codigo);
    std::printf("read from the database  %8.3f s\n", leitura);
    std::printf("series and arguments    %8.3f s\n", montagem);
    std::printf("ANALISE                 %8.3f s\n", analise);
    // If ANALISE takes 2 s, reading and building together may take 1 s.
    std::printf("(read + build) / ANALISE = %.3f (target <= 0.5)\n", (leitura + montagem) / analise);
    // The exit status reflects only the engine's code; a missed time target shows in the printout
    // alone.
    return codigo == ANALISE_OK ? 0 : 1;
}
