// The program's importers (absorption groups, the generic table and series
// imports, wind, internal conditions, coupled nodes, the gmsh read-back,
// outlines, point clouds, KML, the tidal atlas and the reanalysis netCDF
// files, tide measurements, the Thompson filter's series and periods, the
// outline reduction, region nodes, the windows' other imports, the stations
// page, erosion limits, mesh contours and the series resampling) fed the crafted files of
// corpus/<importer>/ and a fixed-seed series of their mutations, on the input
// pages' project. Each input must end in a clean import or the importer's own
// refusal: never a crash, a sanitizer report, a shown exception text or an
// allocation far beyond the input (the address space is capped; under
// AddressSanitizer its allocator limit does the same). A crash leaves its
// input in the working directory as "importer-input-<test>.<importer>".
// CORVANE_FUZZ_ITERATIONS runs a longer series, CORVANE_FUZZ_SEED another
// one, CORVANE_FUZZ_CORPUS reads another corpus folder of the same layout, and
// CORVANE_FUZZ_EXTRA folders of further crafted files (the shared reproducers
// beside the sources are read when they are there).
#include "AddressSpaceCap.h"
#include "DadosMedidosTransporte.h"
#include "EntradasFixture.h"
#include "FuzzRun.h"
#include "ImporterFuzzing.h"
#include "ImporterProject.h"
#include "Mutator.h"
#include "NivelMedio.h"
#include "ReaderFuzzing.h"
#include "SqliteStatement.h"
#include "TextImport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <typeinfo>
#include <vector>

#ifdef CORVANE_ADDRESS_SANITIZER
// An allocation over 1 GiB is a reported error, as the capped address space is
// in the other builds (the environment's ASAN_OPTIONS add to these).
extern "C" const char* __asan_default_options()
{
    return "max_allocation_size_mb=1024:allocator_may_return_null=0";
}
#endif

using namespace corvane::fuzz;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHeadroom = std::size_t(1) << 30;
constexpr std::size_t kMaxInput = 16 * 1024;

struct Seed {
    Importer importer;
    std::string name;
    std::string bytes;
};

// The run's corpus, seed and mutation count (FuzzRun.h).
FuzzRun run()
{
    return fuzzRun(FUZZ_CORPUS_DIR, 20261227, 1500);
}

std::vector<Seed> corpus()
{
    const fs::path dir = run().corpus;
    std::vector<Seed> seeds;
    for (Importer importer : kImporters)
        for (const fs::path& file : corpusFiles(dir, corpusFolder(importer)))
            seeds.push_back({importer, file.filename().string(), fileBytes(file)});
    return seeds;
}

// The importers' project (ImporterProject.h) and the runs of the corpus.
class ImporterFuzz : public ImporterProject {
protected:
    // One scratch file per test and importer, so tests run side by side never share one.
    static std::string scratchFile(Importer importer)
    {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return (scratchFolder() / ("importer-input-" + test + "." + corpusFolder(importer))).string();
    }

    // Runs one input; an escaping exception is a failure naming the input.
    static void check(const Seed& seed, const std::string& bytes, const std::string& what)
    {
        try {
            importInput(seed.importer, bytes, scratchFile(seed.importer));
        } catch (const std::exception& e) {
            keepScratchFolder();
            ADD_FAILURE() << what << " of " << corpusFolder(seed.importer) << "/" << seed.name << ": "
                          << typeid(e).name() << ": " << e.what() << " (input kept in " << scratchFile(seed.importer)
                          << ")";
            throw;
        }
    }
};

// The series and weather imports read a comma as a field separator. A
// comma between two digits anywhere on the line ("1 1,5", "1 300,5 25",
// "1 1.5 obs 2,5", whatever the field count) would store other numbers: the
// line is refused with its number and a word on decimal commas, and nothing
// stays. A comma between fields still imports; a column after the values is
// a field the format does not give, refused with the line too.
TEST_F(ImporterFuzz, DecimalCommasAreRefusedByTheSeriesAndWeatherImports)
{
    // The series' parents: a mean-level segment of model 12, a lateral inflow
    // at section 32 and the open boundary at section 33 of the 1D model.
    exec(
        QStringLiteral("INSERT INTO SEGMENTOFRONTABERTA (SFAID, MDHID, SFANOINICIAL, SFANOFINAL, MALID) VALUES "
                       "(80, 12, 1, 2, 1)"));
    exec(QStringLiteral("INSERT INTO FRONTLATERALPRADUN (MH1ID, SE1ID) VALUES (%1, %2)")
             .arg(kModel1D)
             .arg(kModel1D + 2));
    exec(QStringLiteral("INSERT OR IGNORE INTO FRONTABERTAPRADUN (MH1ID, SE1ID) VALUES (%1, %2)")
             .arg(kModel1D)
             .arg(kModel1D + 3));
    using Importa = std::function<bool(const QString& arquivo, const TImportacaoUi& ui)>;
    const auto serie1D = [](const char* tabela, int secao, const char* passo, const char* valor) -> Importa {
        return [=](const QString& a, const TImportacaoUi& ui) {
            return ImportaTabela(a, QString::fromLatin1(tabela), {QStringLiteral("SE1ID"), QStringLiteral("MH1ID")},
                                 {secao, kModel1D},
                                 {{QString::fromLatin1(passo), tcContador, 0, {}, false},
                                  {QString::fromLatin1(valor), tcReal, 2, {}, false}},
                                 0, {}, QString(), ui);
        };
    };
    const struct {
        const char* importacao;
        const char* tabela;
        const char* valor; // the column of the first value read
        bool meteorologia; // four fields: step, radiation, air temperature, humidity
        Importa importa;
    } importacoes[] = {
        {"1D lateral discharge", "VAZAOLATERALPRADUN", "VLTVAZAO", false,
         serie1D("VAZAOLATERALPRADUN", kModel1D + 2, "VLTPASSOTEMPO", "VLTVAZAO")},
        {"1D open-boundary level", "ELEVFRONTABERTAVARIAVELPRADUN", "EFAELEVACAO", false,
         serie1D("ELEVFRONTABERTAVARIAVELPRADUN", kModel1D + 3, "EFAPASSOTEMPO", "EFAELEVACAO")},
        {"1D weather", "RADTEMPARUMDSORVEL", "RTMRADIACAO", true,
         [](const QString& a, const TImportacaoUi& ui) {
             return ImportaTabela(a, QStringLiteral("RADTEMPARUMDSORVEL"), {QStringLiteral("MT1ID")},
                                  {kTransportModel1D},
                                  {{QStringLiteral("RTMPASSOTEMPO"), tcContador, 0, {}, false},
                                   {QStringLiteral("RTMRADIACAO"), tcReal, 2, {}, false},
                                   {QStringLiteral("RTMTEMPERATURAAR"), tcReal, 3, {}, false},
                                   {QStringLiteral("RTMUMIDADE"), tcReal, 4, {}, false}},
                                  0, {}, QString(), ui);
         }},
        {"2DH T90", "T90MODTRANSP", "T90VALOR", false,
         [](const QString& a, const TImportacaoUi& ui) {
             return ImportaSerie(a, QStringLiteral("T90MODTRANSP"), QStringLiteral("MT2ID"), kTransportModel,
                                 {{QStringLiteral("T90PASSOTEMPO"), tcContador, 0, {}, false},
                                  {QStringLiteral("T90VALOR"), tcReal, 2, {}, false}},
                                 0, {}, QString(), ui);
         }},
        {"2DH weather", "RADTEMPARUMDMODTRANS", "RTURADIACAO", true,
         [](const QString& a, const TImportacaoUi& ui) {
             return ImportaSerie(a, QStringLiteral("RADTEMPARUMDMODTRANS"), QStringLiteral("MT2ID"), kTransportModel,
                                 CamposRadTempUmd(), 0, {}, QString(), ui);
         }},
        {"mean-level generator", "SERIEGERADORNMD", "SGNNIVEL", false,
         [](const QString& a, const TImportacaoUi& ui) { return ImportaSerieGeradora(a, 80, ui); }},
    };
    const struct {
        const char* caso;
        const char* serie; // the file of the two-field imports
        const char* tempo; // the file of the weather imports
        int linhaRecusada; // 0: imported; -1: line 1 refused for its fields after the format's
    } casos[] = {
        {"a decimal comma", "1 1,5\n2 2,5\n", "1 300,5 25,1 80\n", 1},
        {"a decimal comma on the third line", "1 1.5\n2 2.5\n3 3,5\n", "1 300 25 80\n2 1 2 3\n3 300,5 25 80\n", 3},
        {"a decimal comma and a field missing", "1,5 2\n", "1 300,5 25\n", 1},
        {"decimal points", "1 1.5\n", "1 300.5 25.1 80\n", 0},
        {"commas between the fields", "1,1.5\n", "1,300.5,25.1,80\n", 0},
        {"text columns after the values", "1 1.5 medido, em campo\n", "1 300.5 25.1 80 estação A\n", -1},
        {"a text column holding a decimal comma", "1 1.5 obs 2,5\n", "1 300.5 25.1 80 obs 2,5\n", 1},
    };
    for (const auto& i : importacoes)
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(i.importacao) + ": " + c.caso);
            exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(i.tabela)));
            const fs::path arquivo = scratchFolder() / "decimal-comma-import.txt";
            std::ofstream(arquivo, std::ios::binary) << (i.meteorologia ? c.tempo : c.serie);
            QStringList erros;
            TImportacaoUi ui;
            ui.showError = [&](const QString& e) { erros << e; };
            const bool gravou = i.importa(QString::fromStdString(arquivo.string()), ui);
            const QStringList valores = linhas(
                QStringLiteral("SELECT %1 FROM %2").arg(QString::fromLatin1(i.valor), QString::fromLatin1(i.tabela)));
            if (c.linhaRecusada == 0) {
                EXPECT_TRUE(gravou) << erros.join('\n').toStdString();
                ASSERT_FALSE(valores.isEmpty());
                EXPECT_EQ(valores.front().toDouble(), i.meteorologia ? 300.5 : 1.5);
                continue;
            }
            EXPECT_FALSE(gravou);
            EXPECT_TRUE(valores.isEmpty()) << valores.join(' ').toStdString();
            ASSERT_EQ(erros.size(), 1);
            const QString esperada =
                c.linhaRecusada < 0
                    ? QStringLiteral(
                          "Arquivo com formato incorreto. Erro encontrado na linha 1: a linha tem mais "
                          "campos que os %1 do formato.")
                          .arg(i.meteorologia ? 4 : 2)
                    : QStringLiteral(
                          "Arquivo com formato incorreto. Erro encontrado na linha %1: a vírgula entre dois "
                          "algarismos separa campos")
                          .arg(c.linhaRecusada);
            EXPECT_TRUE(erros[0].startsWith(esperada)) << erros[0].toStdString();
        }
}

TEST_F(ImporterFuzz, CorpusHoldsSeedsForEveryImporter)
{
    const std::vector<Seed> seeds = corpus();
    for (Importer importer : kImporters)
        EXPECT_TRUE(std::any_of(seeds.begin(), seeds.end(),
                                [&](const Seed& s) { return s.importer == importer && s.name.rfind("good", 0) == 0; }))
            << corpusFolder(importer) << " has no good-* seed";
    // Every folder of the corpus is read by this test or the readers' one: a
    // folder no importer reads would keep its reproducers without a run.
    std::set<std::string> known; // the readers' test
    for (Reader reader : kReaders)
        known.insert(corpusFolder(reader));
    for (Importer importer : kImporters)
        EXPECT_TRUE(known.insert(corpusFolder(importer)).second) << corpusFolder(importer) << " named twice";
    for (const auto& entry : fs::directory_iterator(run().corpus)) {
        if (entry.is_directory()) {
            EXPECT_TRUE(known.count(entry.path().filename().string())) << entry.path() << " is read by no importer";
        }
    }
}

TEST_F(ImporterFuzz, EveryCraftedFileEndsInACleanImportOrTheImportersRefusal)
{
    const std::vector<Seed> seeds = corpus();
    const std::vector<ExtraInput> extra = extraInputs(FUZZ_SHARED_REPRO_DIR);
    // A folder of the extra inputs names a reader or an importer.
    std::set<std::string> known;
    for (Reader reader : kReaders)
        known.insert(corpusFolder(reader));
    for (Importer importer : kImporters)
        known.insert(corpusFolder(importer));
    for (const ExtraInput& in : extra)
        EXPECT_TRUE(in.folder.empty() || known.count(in.folder)) << in.file << " is in a folder no test reads";
    AddressSpaceCap cap(kHeadroom);
    for (const Seed& seed : seeds)
        check(seed, seed.bytes, "the file");
    for (const ExtraInput& in : extra) {
        const std::string bytes = fileBytes(in.file);
        for (Importer importer : kImporters)
            if (in.folder.empty() || in.folder == corpusFolder(importer))
                check({importer, in.file.filename().string(), bytes}, bytes, "the extra file " + in.file.string());
    }
}

TEST_F(ImporterFuzz, MutatedFilesEndInACleanImportOrTheImportersRefusal)
{
    const std::vector<Seed> seeds = corpus();
    ASSERT_FALSE(seeds.empty());
    const FuzzRun r = run();
    Mutator mutator(r.seed);
    AddressSpaceCap cap(kHeadroom);
    for (std::size_t k = 0; k < r.iterations; ++k) {
        const Seed& seed = seeds[k % seeds.size()];
        check(seed, mutator.mutate(seed.bytes, kMaxInput),
              "mutation " + std::to_string(k) + " of seed " + std::to_string(r.seed));
    }
}

} // namespace
