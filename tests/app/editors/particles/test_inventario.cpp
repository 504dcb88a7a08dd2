// The inventory of a particle model's stored results: due output times
// counted in order up to the first missing file of either kind.
#include "InventarioML.h"
#include "StudyFolders.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Checks how InventariaResultados counts the stored clouds and concentrations of a model row,
// without touching a disk. The tests alter the base row built here, and a set of file names plays
// the results folder: the inventory asks for a name through a callback and the set answers. The
// row makes clouds due from 0 to 3600 s every 600 s and concentrations at 600, 1800 and 3000 s, so
// its numbers and the two lists of times below have to change together.
TEntradaInventario modelo()
{
    TEntradaInventario e;
    e.estado = QStringLiteral("OK");
    e.temHidro = true;
    e.t0 = 0;
    e.dt = 60;
    e.tf = 3600;
    e.intNuvem = 600;
    e.inicioNuvem = 0;
    e.intConc = 1200;
    e.inicioConc = 600;
    e.calculaConc = true;
    return e;
}

QSet<QString> arquivos(std::initializer_list<double> nuvens, std::initializer_list<double> conc)
{
    QSet<QString> s;
    for (double t : nuvens)
        s.insert(NomeArquivoResultado(QStringLiteral("NUV"), t));
    for (double t : conc)
        s.insert(NomeArquivoResultado(QStringLiteral("CON"), t));
    return s;
}

TContagemResultados conta(const TEntradaInventario& e, const QSet<QString>& s)
{
    int perguntas = 0;
    const auto c = InventariaResultados(e, [&](const QString& n) {
        ++perguntas;
        return s.contains(n);
    });
    // Ten files are due in the base row, but its 60 s steps number 61, so a lookup at each step
    // would break this bound.
    EXPECT_LT(perguntas, 20) << "only due files are looked for";
    return c;
}

const std::initializer_list<double> kNuvens = {0, 600, 1200, 1800, 2400, 3000, 3600};
const std::initializer_list<double> kConc = {600, 1800, 3000};

TEST(InventarioML, CountsDueFilesUpToTheFirstMissingOne)
{
    struct Caso {
        const char* nome;
        QSet<QString> presentes;
        int nuvens, conc;
    };
    // With the cloud of 1800 s missing, those of 0, 600 and 1200 s count, and the concentration of
    // 600 s; the concentration of 1800 s is present but comes after the gap.
    const Caso casos[] = {
        {"all present", arquivos(kNuvens, kConc), 7, 3},
        {"cloud of 1800 s missing", arquivos({0, 600, 1200, 2400, 3000, 3600}, kConc), 3, 1},
        // The cloud of a step is counted before its concentration.
        {"concentration of 600 s missing", arquivos(kNuvens, {1800, 3000}), 2, 0},
        {"empty folder", {}, 0, 0},
    };
    for (const Caso& c : casos) {
        const auto r = conta(modelo(), c.presentes);
        EXPECT_EQ(r.nuvens, c.nuvens) << c.nome;
        EXPECT_EQ(r.concentracoes, c.conc) << c.nome;
    }
}

// No concentration file exists here, so a count that still asked for the one of 600 s would stop
// at two clouds.
TEST(InventarioML, ConcentrationsOffNeverStopTheCount)
{
    auto e = modelo();
    e.calculaConc = false;
    const auto r = conta(e, arquivos(kNuvens, {}));
    EXPECT_EQ(r.nuvens, 7);
    EXPECT_EQ(r.concentracoes, 0);
}

TEST(InventarioML, RowsThatCountNothing)
{
    // All due files are present, so a zero comes from the altered field and not from a gap.
    const QSet<QString> todos = arquivos(kNuvens, kConc);
    struct Caso {
        const char* nome;
        std::function<void(TEntradaInventario&)> muda;
    };
    const Caso casos[] = {
        {"never run", [](TEntradaInventario& e) { e.estado = QStringLiteral("NT"); }},
        {"only verified", [](TEntradaInventario& e) { e.estado = QStringLiteral("VE"); }},
        {"being inserted", [](TEntradaInventario& e) { e.inserindo = true; }},
        {"no model", [](TEntradaInventario& e) { e.vazio = true; }},
        {"cloud interval 0", [](TEntradaInventario& e) { e.intNuvem = 0; }},
        {"no hydrodynamic model", [](TEntradaInventario& e) { e.temHidro = false; }},
        {"release step 0", [](TEntradaInventario& e) { e.dt = 0; }},
    };
    for (const Caso& c : casos) {
        auto e = modelo();
        c.muda(e);
        const auto r = InventariaResultados(e, [&](const QString& n) { return todos.contains(n); });
        EXPECT_EQ(r.nuvens, 0) << c.nome;
        EXPECT_EQ(r.concentracoes, 0) << c.nome;
    }
}

TEST(InventarioML, ClockOffsetsFollowTheStartInstant)
{
    // A model starting at 300 s with clouds every 600 s from 300 s.
    auto e = modelo();
    // Clouds fall at 300, 900 and 1500 s; the last is at tf itself and still counts.
    e.t0 = 300;
    e.tf = 1500;
    e.inicioNuvem = 300;
    e.calculaConc = false;
    const auto r = conta(e, arquivos({300, 900, 1500}, {}));
    EXPECT_EQ(r.nuvens, 3);
}

} // namespace
