// The cloud readers on a cloud of 1,000,000 particles: the bare read of the
// file's columns, LeNuvem into the points alone and with NUVEM.TXT, and the
// accumulation grid of 500 x 500 cells written as ACUMULA.TXT.
#include "ClientDataSet.h"
#include "NuvemML.h"
#include "ShellTestSupport.h"
#include "StudyFolders.h"
#include "bench_timing.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

// Writes one cloud file and times four uses of it, from the cheapest up. The bare column read
// gives the baseline that LeNuvem is divided by in the report. The two LeNuvem calls and the grid
// share one TNuvemML object and its particle count, so the grid has to come after a read that has
// filled them. Timings come back in seconds and are printed in milliseconds.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shelltest::ScratchDir scratch;
    const QString pasta = scratch.path(QStringLiteral("ML1"));
    QDir().mkpath(pasta);
    const std::size_t n = 1000000;
    {
        // This data set lives in its own block, so its million rows are released before any read
        // is timed.
        corvane::ClientDataSet ds;
        using F = corvane::FieldType;
        for (const auto& [nome, tipo] : {std::pair{"FONTE", F::Integer},
                                         {"POSICAOX", F::Double},
                                         {"POSICAOY", F::Double},
                                         {"MASSA", F::Double},
                                         {"MASSASED", F::Double},
                                         {"TEMPOVIDA", F::Double}})
            ds.addFieldDef(QString::fromLatin1(nome), tipo);
        ds.createDataSet();
        ds.appendRows(n);
        for (std::size_t r = 0; r < n; ++r) {
            ds.setIntegerAt(r, 0, 11 + static_cast<int>(r % 4));
            // The particles form a lattice of 1000 x 1000: row 2500 lies at x = 500 * 1.0003 =
            // 500.15 and y = 2 * 0.9997 = 1.9994. The largest values, 999.2997 and 998.7003, stay
            // inside the 0 to 1000 extent given to the grid below.
            ds.setFloatAt(r, 1, static_cast<double>(r % 1000) * 1.0003);
            ds.setFloatAt(r, 2, static_cast<double>(r / 1000) * 0.9997);
            ds.setFloatAt(r, 3, 1.0 + static_cast<double>(r % 7));
            ds.setFloatAt(r, 4, 0);
            ds.setFloatAt(r, 5, static_cast<double>(r % 3600));
        }
        ds.saveToFile(QDir(pasta).filePath(NomeArquivoResultado(QStringLiteral("NUV"), 3600)));
    }
    const QString arquivo = QDir(pasta).filePath(NomeArquivoResultado(QStringLiteral("NUV"), 3600));
    double soma = 0;
    const double bruta = bench::bestOf(3, [&] {
        corvane::ClientDataSet ds;
        ds.loadFromFile(arquivo);
        // Column 4, MASSASED, is left out of the baseline. Column 0 is the integer one and needs
        // its own accessor. The sum is never reset between repetitions, and printing it keeps the
        // reads from being optimised away.
        for (int c = 0; c < 6; ++c)
            if (c != 4)
                for (std::size_t r = 0; r < ds.rowCount(); ++r)
                    soma += c == 0 ? ds.integerAt(r, c) : ds.floatAt(r, c);
    });
    TNuvemML nuvem;
    nuvem.resultados = pasta;
    nuvem.rascunho = scratch.path(QString());
    // Ids 11 to 13 are listed; the quarter of the particles written with source 14 has no entry
    // here.
    nuvem.FonteID = {{QStringLiteral("1"), 11}, {QStringLiteral("2"), 12}, {QStringLiteral("3"), 13}};
    int contagem = 0;
    QStringList legenda;
    TExtensaoNuvem e;
    const double leitura = bench::bestOf(
        3, [&] { nuvem.LeNuvem(TValorNuvem::Massa, false, 3600, QString(), contagem, legenda, e, false); });
    // Same arguments as before but for the output path and the last flag, so the difference from
    // the previous time is the cost of writing NUVEM.TXT.
    const double comArquivo = bench::bestOf(1, [&] {
        nuvem.LeNuvem(TValorNuvem::Massa, false, 3600, scratch.path(QStringLiteral("NUVEM.TXT")), contagem, legenda, e,
                      true);
    });
    double vmin = 0, vmax = 0;
    const double grade = bench::bestOf(1, [&] {
        // Takes the count left by the last LeNuvem call.
        nuvem.EscreveGradeAcumulacao(scratch.path(QStringLiteral("ACUMULA.TXT")), contagem, 0, 0, 0, 1000, 0, 1000,
                                     vmin, vmax, 500, 500, false);
    });
    std::printf("bare read of the five columns of %zu particles: %.1f ms (check %.0f)\n", n, bruta * 1000, soma);
    std::printf("LeNuvem into the points: %.1f ms (%.2f x the bare read)\n", leitura * 1000, leitura / bruta);
    std::printf("LeNuvem with NUVEM.TXT: %.1f ms\n", comArquivo * 1000);
    std::printf("EscreveGradeAcumulacao 500 x 500 with ACUMULA.TXT: %.1f ms\n", grade * 1000);
    return 0;
}
