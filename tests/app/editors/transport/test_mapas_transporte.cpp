// The isoline maps and animations of transport results: the layers of each
// kind and choice (titles, files, level modes), the times a map covers, the
// frames of an animation with their counter labels and the animated GIF read
// back, a missing picture when pictures are reused, a constant field, and the
// map program shown or hidden and released at the end, also after a failure.
#include "ComposicaoMapa.h"
#include "GifImage.h"
#include "Isolinhas.h"
#include "MapProgram.h"
#include "MapProgramDocument.h"
#include "MapShape.h"
#include "MapViewer.h"
#include "MapasResultadoTransporte.h"
#include "PlotDocument.h"
#include "ShellTestSupport.h"
#include "StudyFolders.h"
#include "TAppSurfer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Each choice is passed to CamadasMapa and its single layer checked; water quality follows, where
// the number of layers depends on the checked items.
TEST(CamadasMapaTransporte, TitlesFilesAndLevelModesByKindAndChoice)
{
    struct Caso {
        int tipo, coesivo, euleriano, subdivisao;
        bool probabilidade;
        int tipoResultado;
        const char* titulo;
        int modo;
    };
    // The last three rows show that probability replaces the title but keeps the result type of
    // the plain map. Subdivision can change the level mode as well: for kind 20 and choice 0 with
    // probability, subdivision 0 gives mode 2 and subdivision 1 gives mode 6.
    const Caso casos[] = {
        {0, -1, 0, 0, false, treValor, "Iso-Con", 0},
        {20, 0, 0, 0, false, treDeltaH, "Iso-Deltah", 2},
        {20, 1, 0, 0, false, treDeltaZ, "Iso-DeltaZ", 4},
        {20, 2, 0, 0, false, treBatimetria, "Iso-HcomDeltaH", 0},
        {20, 3, 0, 1, false, treCotaFundo, "Iso-ZcomDeltaZ", 6},
        {20, 4, 0, 0, false, treMassaDepositada, "Iso-MassaDepositada", 4},
        {20, 4, 0, 2, false, treMassaDepositada, "Iso-MassaDepositada", 3},
        {0, -1, 1, 0, false, treIdadeAgua, "Iso-Idade da Água", 0},
        {0, -1, 2, 2, false, treTempoAlvo, "Iso-Tempo para Concentração Alvo", 7},
        {0, -1, 0, 0, true, treValor, "%Ocorrencia", 1},
        {20, 0, 0, 0, true, treDeltaH, "%Ocorrencia", 2},
        {20, 0, 0, 1, true, treDeltaH, "%Ocorrencia", 6},
    };
    for (const Caso& c : casos) {
        TEscolhaMapa e;
        e.tipoModelo = c.tipo;
        e.opcaoCoesivo = c.coesivo;
        e.opcaoEuleriano = c.euleriano;
        e.itemSubdivisao = c.subdivisao;
        e.probabilidade = c.probabilidade;
        const auto camadas = CamadasMapa(e);
        ASSERT_EQ(camadas.size(), 1u) << c.titulo;
        EXPECT_EQ(camadas[0].tipoResultado, c.tipoResultado) << c.titulo;
        EXPECT_EQ(camadas[0].titulo.toStdString(), c.titulo);
        EXPECT_EQ(camadas[0].modoNiveis, c.modo) << c.titulo << " subdivision " << c.subdivisao;
    }
    // Water quality: one layer per checked item, its field as the file name.
    TEscolhaMapa q;
    q.tipoModelo = 1;
    q.itens = {QStringLiteral("Salinidade"), QStringLiteral("NK"), QStringLiteral("OD-ODsat")};
    q.substancias = {TTipoSubstancia::Sal, TTipoSubstancia::NitrogenioKjeldahl, TTipoSubstancia::ODSat};
    // The three lists run in parallel by index. Entry 0 is unchecked, so Salinidade gets no layer;
    // NK becomes layer 0 and OD-ODsat layer 1.
    q.marcados = {false, true, true};
    const auto camadas = CamadasMapa(q);
    ASSERT_EQ(camadas.size(), 2u);
    EXPECT_EQ(camadas[0].titulo.toStdString(), "ISO-NK");
    // Only the file name is compared, so the folder plays no part. NK is held in two fields, each
    // closed by a semicolon, and the whole list becomes the name.
    EXPECT_EQ(QFileInfo(ArquivoDadosCamada(QStringLiteral("/r"), camadas[0].variavel)).fileName().toStdString(),
              "CONC_NITROGENIOORG;CONC_AMONIA;.TXT");
    EXPECT_EQ(QFileInfo(ArquivoGradeCamada(QStringLiteral("/r"), camadas[1].variavel)).fileName().toStdString(),
              "CONC_OD-ODSAT.GRD");
    EXPECT_EQ(QFileInfo(ArquivoDadosCamada(QStringLiteral("/r"), QStringLiteral("%Ocorrencia"))).fileName(),
              QStringLiteral("%OCORRENCIA.TXT"));
    // The unit is in seconds: the default item gives 1 and item 2 gives 86400, one day. Item 1,
    // used further down, gives 3600.
    EXPECT_EQ(UnidadeTempoMapa(q), 1.0);
    TEscolhaMapa d;
    d.itemTemposSaida = 2;
    EXPECT_EQ(UnidadeTempoMapa(d), 86400.0);
}

// A selection is a first row and a row count, so row 2 with 3 rows ends at 2 + 3 - 1 = 4. With
// nothing selected (-1 and 0) the map ends at index 9, the last of the 10 times.
TEST(CamadasMapaTransporte, TimesAMapCoversAndTheFramesOfAnAnimation)
{
    TEscolhaMapa e;
    EXPECT_EQ(FaixaMapa(e, 10, 2, 3).inicio, 2);
    EXPECT_EQ(FaixaMapa(e, 10, 2, 3).fim, 4);
    EXPECT_EQ(FaixaMapa(e, 10, -1, 0).fim, 9);
    e.probabilidade = true;
    EXPECT_EQ(FaixaMapa(e, 10, 4, 1).inicio, 0); // one row: every time
    EXPECT_EQ(FaixaMapa(e, 10, 4, 1).fim, 9);
    EXPECT_EQ(FaixaMapa(e, 10, 4, 2).inicio, 4);
    e.probabilidade = false;
    e.opcaoEuleriano = 2; // target time: always every time
    EXPECT_EQ(FaixaMapa(e, 10, 4, 2).inicio, 0);
    EXPECT_EQ(FaixaMapa(e, 10, 4, 2).fim, 9);
    // The third argument counts the times left out between frames, so the step is one more: 2
    // skipped gives a step of 3, and 0 skipped takes every time.
    EXPECT_EQ(QuadrosAnimacao(0, 9, 2), (std::vector<int>{0, 3, 6, 9}));
    EXPECT_EQ(QuadrosAnimacao(1, 4, 0), (std::vector<int>{1, 2, 3, 4}));
}

// A run on recorded steps: the statistics and the isolines recorded, the
// map program's own plots and pictures.
class MapasTransporte : public ::testing::Test {
protected:
    void SetUp() override
    {
        servidor = std::make_shared<corvane::MapApplication>();
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        s->Connect(true, false);
        // Ownership of the program passes to the module, outside the fixture, which is why
        // TearDown has to clear it.
        DefineSurferDoModulo(std::move(s));
        // Ten times from 0 to 5400 in steps of 600, with their texts at the same index; index 4 is
        // 2400 in both lists.
        for (int j = 0; j < 10; ++j)
            p.tempos.push_back(600.0 * j), p.textosTempo << QString::number(600 * j);
        p.campo.pasta = dir.path(QStringLiteral("res"));
        QDir().mkpath(p.campo.pasta);
        p.pastaRascunho = dir.path(QStringLiteral("Rascunho"));
        // Starts from the default routines and replaces four of them; the others, such as limites,
        // keep their default work.
        r = TRotinasMapaTransporte::padrao(nullptr, p);
        r.campo = [this](const TEntradaCampoEstatistico& e) {
            entradas.push_back(e);
            TExtremosEstatistico x;
            x.maximo = 1, x.minimo = 0, x.numNos = 3;
            return x;
        };
        // Records the parameters before it may throw. The flag constante is read at call time, so
        // a test can set it after SetUp.
        r.isolinhas = [this](const TPlotDocumentoMapa&, int32_t&, bool&, const TParamIsolinhas& k) {
            isolinhas.push_back(k);
            if (constante)
                throw std::runtime_error(textos_isolinhas::kCampoConstante);
        };
        r.pergunta = [this](const QString& t) {
            perguntas << t;
            return true;
        };
        r.finaliza = [this](bool visivel, const TPlotDocumentoMapa&) { finais.push_back(visivel); };
    }
    void TearDown() override
    {
        // servidor is still alive here, and the next line needs it to find the viewer.
        DefineSurferDoModulo(nullptr);
        delete corvane::MapViewer::forApplication(servidor); // the viewer the map program showed
    }
    std::shared_ptr<corvane::MapApplication> servidor;
    shelltest::ScratchDir dir;
    TPedidoMapa p;
    TRotinasMapaTransporte r;
    std::vector<TEntradaCampoEstatistico> entradas;
    std::vector<TParamIsolinhas> isolinhas;
    QStringList perguntas;
    std::vector<bool> finais;
    bool constante = false;
};

TEST_F(MapasTransporte, SeveralConfirmedTimesDrawOneMapEachAndATargetMapCoversEveryTime)
{
    p.primeiroSelecionado = 2;
    p.numSelecionados = 3;
    GeraMapasResultado(p, r);
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].contains(QLatin1String("(3)")));
    ASSERT_EQ(entradas.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // Row 2 is the first selected, so the maps are at 1200, 1800 and 2400; equal start and end
        // mean that each covers a single time.
        EXPECT_EQ(entradas[k].tInicial, 600.0 * (2 + k));
        EXPECT_EQ(entradas[k].tFinal, 600.0 * (2 + k));
        EXPECT_TRUE(entradas[k].texto);
    }
    EXPECT_EQ(finais, std::vector<bool>{true});

    entradas.clear();
    isolinhas.clear();
    // The selection is still rows 2 to 4, yet the target map takes one request from 0 to 5400.
    // Item 1 makes the unit 3600, so the limit is 5400 / 3600 = 1.5.
    p.escolha.opcaoEuleriano = 2;
    p.escolha.itemTemposSaida = 1;
    GeraMapasResultado(p, r);
    ASSERT_EQ(entradas.size(), 1u);
    EXPECT_EQ(entradas[0].tInicial, 0.0);
    EXPECT_EQ(entradas[0].tFinal, 5400.0);
    EXPECT_EQ(entradas[0].tipoResultado, treTempoAlvo);
    EXPECT_EQ(entradas[0].unidade, 3600.0);
    ASSERT_EQ(isolinhas.size(), 1u);
    EXPECT_EQ(isolinhas[0].modoEscala, 7);
    EXPECT_DOUBLE_EQ(isolinhas[0].valorLimite, 5400.0 / 3600);
}

TEST_F(MapasTransporte, AConstantFieldNamesItsTimeAndTheProgramIsReleasedHidden)
{
    constante = true;
    p.primeiroSelecionado = 4;
    p.numSelecionados = 1;
    try {
        GeraMapasResultado(p, r);
        FAIL();
    } catch (const std::exception& x) {
        const QString m = QString::fromUtf8(x.what());
        EXPECT_TRUE(m.startsWith(QStringLiteral("No tempo 2400, todos os resultados"))) << m.toStdString();
    }
    // The release also happens when the run ends in an exception, then with false instead of true.
    EXPECT_EQ(finais, std::vector<bool>{false});
}

TEST_F(MapasTransporte, AnimationFramesEverySkipWithCounterLabelsAndTheAnimatedGif)
{
    p.animacao = true;
    p.isolinhas = false;
    TOpcoesAnimacao& a = p.opcoesAnimacao;
    a.primeiro = 0;
    a.ultimo = 9;
    // Skipping 2 of rows 0 to 9 leaves rows 0, 3, 6 and 9, at times 0, 1800, 3600 and 5400, which
    // name the pictures below. The labels count frames instead, from valorInicial: 10, 11, 12, 13.
    a.pulados = 2;
    a.incluiTempo = true;
    a.tipoTempo = 2;
    a.valorInicial = 10;
    a.arquivoAnimacao = dir.path(QStringLiteral("filme.gif"));
    std::vector<std::string> rotulos;
    // Copied before the member is replaced, since the new routine ends by calling it; calling
    // r.limites there would recurse without end.
    const auto limitesPadrao = r.limites;
    r.limites = [&](const TPlotDocumentoMapa& plot) {
        for (int k = 1; plot && k <= plot->Count(); ++k)
            if (auto t = std::dynamic_pointer_cast<corvane::TextShape>(plot->Item(k)))
                rotulos.push_back(t->Text);
        limitesPadrao(plot);
    };
    r.abreAnimador = [](const QString&) {};
    GeraMapasResultado(p, r);
    EXPECT_EQ(rotulos, (std::vector<std::string>{"10", "11", "12", "13"}));
    for (const char* q : {"GIF0.GIF", "GIF1800.GIF", "GIF3600.GIF", "GIF5400.GIF"})
        EXPECT_TRUE(QFile::exists(QDir(p.campo.pasta).filePath(QStringLiteral("GIF/") + QString::fromLatin1(q)))) << q;
    const corvane::GifImage gif = corvane::GifImage::load(a.arquivoAnimacao.toStdString());
    ASSERT_EQ(gif.frames.size(), 4u);
    // GIF delays are in hundredths of a second, so 30 is 0.3 s per frame. A loop count of 0
    // repeats without end.
    EXPECT_EQ(gif.frames[0].delayCs, 30);
    ASSERT_TRUE(gif.frames[0].loopCount.has_value());
    EXPECT_EQ(*gif.frames[0].loopCount, 0);
    EXPECT_EQ(finais, std::vector<bool>{false}); // hidden after an animation

    // Reusing pictures with one missing: its message, nothing drawn.
    QFile::remove(QDir(p.campo.pasta).filePath(QStringLiteral("GIF/GIF3600.GIF")));
    // The other three pictures of the first run are still there. The labels are cleared so that an
    // empty list proves that no frame was drawn again.
    a.novasImagens = false;
    rotulos.clear();
    try {
        GeraMapasResultado(p, r);
        FAIL();
    } catch (const std::exception& x) {
        EXPECT_EQ(QString::fromUtf8(x.what()),
                  QStringLiteral("O arquivo %1 não foi encontrado")
                      .arg(QDir(p.campo.pasta).filePath(QStringLiteral("GIF/GIF3600.GIF"))));
    }
    EXPECT_TRUE(rotulos.empty());
    EXPECT_EQ(finais.back(), false);
}

} // namespace
