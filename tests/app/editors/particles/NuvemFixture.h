// Stored cloud, settled-cell and absorbed-particle files of a particle run,
// written by the tests into a model's results folder.
#pragma once

#include "DriftanFixture.h"

#include "ClientDataSet.h"
#include "NuvemML.h"
#include "ShellState.h"
#include "StudyFolders.h"

#include <QDir>
#include <QFile>

namespace drifttest {

struct ParticulaTeste {
    int fonte;
    double x, y, massa, tempoVida;
    // Only escreveFora stores this. The default lets cloud particles be listed with five values.
    double tempo = 0; // absorbed particles: the time of absorption (ms)
};

class NuvemTest : public DriftanTest {
protected:
    // Runs while the project is being filled, before a window opens. The sources have keys 11 and
    // 12 but numbers 7 and 8, so a mix-up of key and number shows in a test.
    void modelos() override
    {
        modelo(101, QStringLiteral("OK"));
        exec(
            QStringLiteral("INSERT INTO FONTEDRIFTAN (FONID, MTLID, FONNUMERO, FONTEMPOINICIALLANCAMENTO, "
                           "FONTEMPOFINALLANCAMENTO, FONUSAPROFLOCAL, FONESPESSURAFONTE, FONTIPODEDECAIMENTO) VALUES "
                           "(11, 101, 7, 0, 1800, '0', 0, '0'), (12, 101, 8, 0, 1800, '0', 0, '0')"));
        exec(QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID, MTLID, REGNUMERO) VALUES (21, 101, 1)"));
    }
    void SetUp() override
    {
        // Has to come first, since the folders below are built from the project's base path.
        DriftanTest::SetUp();
        QDir().mkpath(pasta(QStringLiteral("ML101")));
        QDir().mkpath(rascunho());
        // The folder ML101, the key 101 and the row written in modelos belong together; modelo
        // forms the folder name from the key.
        nuvem.resultados = pasta(QStringLiteral("ML101"));
        nuvem.rascunho = rascunho();
        nuvem.mtlid = 101;
        nuvem.malid = 1;
        nuvem.fonteEscolhida = QStringLiteral("Todas");
        // The shell's draft folder is set to the same place as the one in nuvem, so code that asks
        // the shell and code that uses nuvem find the same files.
        setDiretorioRascunho(rascunho());
    }
    void TearDown() override
    {
        // The draft folder is shared by the whole process and must not point into this project
        // once the test is over.
        setDiretorioRascunho(QString());
        DriftanTest::TearDown();
    }
    QString rascunho() const { return base + QStringLiteral("Rascunho"); }
    // Writes one cloud file for time t. An empty list gives a file with its fields and no rows.
    void escreveNuvem(double t, const std::vector<ParticulaTeste>& ps)
    {
        corvane::ClientDataSet ds;
        using F = corvane::FieldType;
        // The order of these definitions fixes the column numbers 0 to 5 used in the loop, so a
        // field added in the middle shifts every index after it.
        for (const auto& [nome, tipo] : {std::pair{"FONTE", F::Integer},
                                         {"POSICAOX", F::Double},
                                         {"POSICAOY", F::Double},
                                         {"MASSA", F::Double},
                                         {"MASSASED", F::Double},
                                         {"TEMPOVIDA", F::Double}})
            ds.addFieldDef(QString::fromLatin1(nome), tipo);
        ds.createDataSet();
        // The rows must exist before the values are set, because the setters address them by row
        // and column.
        ds.appendRows(ps.size());
        for (std::size_t r = 0; r < ps.size(); ++r) {
            ds.setIntegerAt(r, 0, ps[r].fonte);
            ds.setFloatAt(r, 1, ps[r].x);
            ds.setFloatAt(r, 2, ps[r].y);
            ds.setFloatAt(r, 3, ps[r].massa);
            ds.setFloatAt(r, 4, 0);
            ds.setFloatAt(r, 5, ps[r].tempoVida);
        }
        // The time is part of the file name only, not of the rows, so each instant has its own
        // file.
        ds.saveToFile(nuvem.resultados + QLatin1Char('/') + NomeArquivoResultado(QStringLiteral("NUV"), t));
    }
    // Absorbed particles of all times share one file, so the time is stored in each row. It takes
    // column 0 and moves the source to column 1, unlike in the cloud file.
    void escreveFora(const std::vector<ParticulaTeste>& ps)
    {
        corvane::ClientDataSet ds;
        using F = corvane::FieldType;
        for (const auto& [nome, tipo] : {std::pair{"TEMPO", F::Double},
                                         {"FONTE", F::Integer},
                                         {"POSICAOX", F::Double},
                                         {"POSICAOY", F::Double},
                                         {"MASSA", F::Double},
                                         {"TEMPOVIDA", F::Double}})
            ds.addFieldDef(QString::fromLatin1(nome), tipo);
        ds.createDataSet();
        ds.appendRows(ps.size());
        for (std::size_t r = 0; r < ps.size(); ++r) {
            ds.setFloatAt(r, 0, ps[r].tempo);
            ds.setIntegerAt(r, 1, ps[r].fonte);
            ds.setFloatAt(r, 2, ps[r].x);
            ds.setFloatAt(r, 3, ps[r].y);
            ds.setFloatAt(r, 4, ps[r].massa);
            ds.setFloatAt(r, 5, ps[r].tempoVida);
        }
        // The name is fixed, so a test must pass all its absorbed particles in one call; a second
        // call writes to the same file.
        ds.saveToFile(nuvem.resultados + QStringLiteral("/FORA.CDS"));
    }
    // Each tuple is the cell's I, its J and the settled mass, in the order of the columns.
    void escreveSed(double t, const std::vector<std::tuple<int, int, double>>& celulas)
    {
        corvane::ClientDataSet ds;
        ds.addFieldDef(QStringLiteral("I"), corvane::FieldType::Integer);
        ds.addFieldDef(QStringLiteral("J"), corvane::FieldType::Integer);
        ds.addFieldDef(QStringLiteral("MASSA"), corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(celulas.size());
        for (std::size_t r = 0; r < celulas.size(); ++r) {
            ds.setIntegerAt(r, 0, std::get<0>(celulas[r]));
            ds.setIntegerAt(r, 1, std::get<1>(celulas[r]));
            ds.setFloatAt(r, 2, std::get<2>(celulas[r]));
        }
        ds.saveToFile(nuvem.resultados + QLatin1Char('/') + NomeArquivoResultado(QStringLiteral("SED"), t));
    }
    static QStringList linhas(const QString& arquivo)
    {
        QFile f(arquivo);
        // A file that cannot be opened gives an empty list, while an empty file gives a list with
        // one empty line, so the two can be told apart.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString t = QString::fromUtf8(f.readAll());
        // Removes one final line break so that it does not count as a line: "a\nb\n" gives two
        // lines, not three. A blank line before it is kept.
        if (t.endsWith(QLatin1Char('\n')))
            t.chop(1);
        return t.split(QLatin1Char('\n'));
    }
    TNuvemML nuvem;
};

} // namespace drifttest
