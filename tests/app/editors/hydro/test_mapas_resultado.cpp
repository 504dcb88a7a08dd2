// The result maps on a 15-node mesh of two 9-node quadrilaterals with
// synthetic fields per time, drawn by our map program through the map
// composition routines, each call recorded: the layer order per time, the
// multiple-maps question, the skip count, constant vector fields, the
// occurrence map, the datum shift, isoline failures and the clean-up.
#include "MapasResultado.h"
#include "PaginaMapasResultado.h"

#include "../../components/QtPrinters.h"
#include "ComposicaoMapa.h"
#include "DatabaseError.h"
#include "MapViewer.h"
#include "MessageDlg.h"
#include "PlotDocument.h"
#include "TAppSurfer.h"

#include <QApplication>
#include <QImage>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Node k (from 1) at time row j: the value of each field.
struct Campo {
    // U changes with the node, V with the row and E with both, so a wrong node or time shows in
    // the values. Node 3 at row 1 has U 0.3, V 0.1 and E 0.06. A test replaces a single function
    // to get the field it needs.
    std::function<double(int k, int j)> U = [](int k, int) { return 0.1 * k; };
    std::function<double(int k, int j)> V = [](int, int j) { return 0.05 * (j + 1); };
    std::function<double(int k, int j)> E = [](int k, int j) { return 0.01 * k * (j + 1); };
};

// Stands in for the result file readers: it works out the fields of a time from Campo, notes each
// time it is asked for and can fail at one chosen row.
class Leitores : public TLeitoresMapa {
public:
    // Campo, the times and the list of reads are held by reference and must outlive the reader;
    // the fixture owns all three. The failing row is copied, so it is fixed when the reader is
    // made.
    Leitores(const Campo& campo, const std::vector<double>& tempos, std::vector<double>& lidos, int falhaEm)
        : campo_(campo), tempos_(tempos), lidos_(lidos), falhaEm_(falhaEm)
    {
    }
    // Leaves both vectors as they came, so the bottom does not change with time.
    void variacaoFundo(double, std::vector<double>&, std::vector<double>&) override {}
    void campos(double t, const std::vector<double>& profundidade, CamposTempo& c) override
    {
        // The row is found by exact equality, so t must be one of the listed times: 3600 gives row
        // 2. An unlisted time would give the number of times as its row.
        const int j = int(std::find(tempos_.begin(), tempos_.end(), t) - tempos_.begin());
        // Noted before the failure below, so a time that could not be read is in the list too.
        lidos_.push_back(t);
        if (j == falhaEm_)
            throw std::runtime_error("M file of the time unreadable");
        const std::size_t n = profundidade.size();
        // All seven fields get one value per node, and the waves stay at zero.
        for (auto* a : {&c.U, &c.V, &c.E, &c.ondas.UBM, &c.ondas.DPO, &c.ondas.TP, &c.ondas.HS})
            a->assign(n, 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            // Campo counts nodes from 1 and the vectors from 0, hence i + 1.
            c.U[i] = campo_.U(int(i + 1), j);
            c.V[i] = campo_.V(int(i + 1), j);
            c.E[i] = campo_.E(int(i + 1), j);
        }
    }

private:
    const Campo& campo_;
    const std::vector<double>& tempos_;
    std::vector<double>& lidos_;
    int falhaEm_;
};

// Holds the context c and the options o of a run, with every outside dependency replaced:
// synthetic readers, a vector table writer, notices, wait window and map routines. These write
// into shared lists of the fixture, chiefly registro, whose order is what most tests compare. A
// test changes o, c or the flags, calls gera and then reads the lists; it has to clear them itself
// before a second run.
class MapasResultado : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // The factory hands out the fixture's own servidor, so the tests can inspect the
        // application in which the maps are drawn.
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        s->Connect(true, false);
        DefineSurferDoModulo(std::move(s));
        // Message boxes are recorded and answered with No, so none can stop the test waiting for a
        // user.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas << r.text;
            return int(mrNo);
        });
        montaMalha();
        // Eight times, 1800 apart: row j is time 1800 j, from 0 to 12600. The times checked in the
        // tests follow from this.
        for (int j = 0; j < 8; ++j) {
            c.tempos.push_back(1800.0 * j);
            c.textos << QString::number(1800 * j);
        }
        c.tempos2D = c.tempos;
        c.janela = nullptr;
        c.pastaRascunho = pasta.path();
        // The context points at the fixture's vectors and does not own them. They are members, so
        // the pointers hold for the whole test.
        c.nod = &nod;
        c.x = &x;
        c.y = &y;
        c.h = &h;
        c.rh = &rh;
        c.numElementos = 2;
        c.maxX = 40;
        c.maxY = 20;
        c.diferencaRN = 0.75;
        // Makes a new reader at each request, so a change of falhaEm between two runs takes
        // effect.
        c.criaLeitores = [this] { return std::make_unique<Leitores>(campo, c.tempos, lidos, falhaEm); };
        // Writes a table with the real speed and a fixed direction of 45, and returns the lowest
        // and highest speed. It also notes the datum shift it was given, one entry per call, so
        // the size of vetores tells how many tables were asked for.
        c.geraArquivoVetores = [this](const QString& arquivo, TPosicaoVetores p, const TEntradaVetores& e) {
            vetores.push_back(e.RN);
            EXPECT_EQ(p, TPosicaoVetores::Aa);
            EXPECT_EQ(e.numElementos, 2);
            EXPECT_EQ(e.nod.size(), 22u);
            QFile f(arquivo);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("X,Y,Mod-Vel,Dir-Vel\n");
            TExtremosVelocidade v;
            for (std::size_t i = 0; i < e.x.size(); ++i) {
                // The speed is the length of (U, V): 0.3 and 0.4 give 0.5.
                const double m = std::hypot(e.U[i], e.V[i]);
                v.minimo = std::min(v.minimo, m), v.maximo = std::max(v.maximo, m);
                f.write(QStringLiteral("%1,%2,%3,45\n").arg(e.x[i]).arg(e.y[i]).arg(m).toUtf8());
            }
            return v;
        };
        c.avisos = std::make_shared<Avisos>(*this);
        c.espera = std::make_shared<Espera>(*this);
        c.rotinas = std::make_shared<Rotinas>(*this);
        // All output goes to the temporary folder, which is also the scratch folder of the run.
        o.arquivoVetores = QDir(pasta.path()).filePath(QStringLiteral("VETORES.DAT"));
        o.mapaBase = false;
        o.textoTipoIsolinha = QStringLiteral("Elevação");
        o.iso.gradeXMax = 40;
        o.iso.gradeYMax = 20;
        o.iso.subDivisoesX = 21;
        o.iso.subDivisoesY = 11;
        o.iso.metodo = 2; // linear triangulation
        o.malhaFrame.arqNumElem = QDir(pasta.path()).filePath(QStringLiteral("NUMELEM.DAT"));
        o.malhaFrame.arqNumProp = QDir(pasta.path()).filePath(QStringLiteral("NUMPROP.DAT"));
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it must be removed before the fixture is destroyed.
        corvane::setMessageBoxHook({});
        DefineSurferDoModulo(nullptr);
    }

    // A 5 x 3 grid of nodes, 10 m apart, two 9-node quadrilaterals.
    void montaMalha()
    {
        // x runs fastest, so the node at column i and row j is 5j + i + 1: node 8 is column 2, row
        // 1, at (20, 10).
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 5; ++i) {
                x.push_back(10.0 * i);
                y.push_back(10.0 * j);
                h.push_back(5.0);
                rh.push_back(0.05);
            }
        // Each row lists the four corners, then the four mid-side nodes, then the centre. The two
        // elements share the side 3, 8, 13.
        const int el[2][9] = {{1, 3, 13, 11, 2, 8, 12, 6, 7}, {3, 5, 15, 13, 4, 10, 14, 8, 9}};
        // Room for 11 entries per element, 2 x 11 = 22; the nine nodes fill the first 18 and the
        // rest stay 0.
        nod.assign(22, 0);
        // Stored column by column, with the elements side by side: the third node of the second
        // element goes to index 2 x 2 + 1 = 5 and is 15.
        for (int e = 0; e < 2; ++e)
            for (int col = 0; col < 9; ++col)
                nod[std::size_t(col * 2 + e)] = el[e][col];
    }

    // The composition routines, each call recorded with the row of the time drawn.
    // The app/output routines, each call told in the run's record first.
    class Rotinas : public TRotinasMapa {
    public:
        explicit Rotinas(MapasResultado& f) : f_(f) {}
        void mapaBase(TPlotDocument& p, const std::string& b, bool u, bool n, bool a) override
        {
            // Counted as the map begins, so the entries that follow can tell which map of the run
            // they belong to.
            ++f_.mapas;
            f_.registro << QStringLiteral("base");
            TRotinasMapa::mapaBase(p, b, u, n, a);
        }
        void ajustaEscala(const TPlotDocument& p, const std::shared_ptr<corvane::Layer>& l) override
        {
            // The scaling call is what the record counts as the vector step; a map without a
            // vector layer leaves no such entry.
            f_.registro << QStringLiteral("vetores");
            TRotinasMapa::ajustaEscala(p, l);
        }
        void malha(const TPlotDocument& p, const TArgsMapaMalha& a) override
        {
            // Carries the number of maps begun so far: "malha 2" means that the mesh was asked for
            // on the second map.
            f_.registro << QStringLiteral("malha %1").arg(f_.mapas);
            TRotinasMapa::malha(p, a);
        }
        void contorno(const TArgsContornoMalha& a) override
        {
            f_.registro << QStringLiteral("contorno");
            TRotinasMapa::contorno(a);
        }
        std::shared_ptr<corvane::ContourLayer> isolinhas(QWidget* j, const TPlotDocument& p, int32_t& m, bool& of,
                                                         const TParamIsolinhas& pi) override
        {
            f_.registro << QStringLiteral("isolinhas");
            // The parameters are kept before the possible failure, so they can be examined either
            // way.
            f_.isolinhas.push_back(pi);
            // Fails after the entry is recorded and in place of the real drawing, as a locked grid
            // file would.
            if (f_.falhaIsolinhas)
                throw std::runtime_error("grid file locked");
            return TRotinasMapa::isolinhas(j, p, m, of, pi);
        }
        void limites(const TPlotDocument& p, bool d, double a, double b, double e, double f) override
        {
            f_.registro << QStringLiteral("limites");
            TRotinasMapa::limites(p, d, a, b, e, f);
        }

    private:
        MapasResultado& f_;
    };
    // Animation steps that only write what they are asked into the log.
    class PassosGravados : public TPassosAnimacao {
    public:
        explicit PassosGravados(QStringList& registro) : registro_(registro) {}
        void defineOpcoes(const TOpcoesAnimacao&) override {}
        void prepara() override { registro_ << QStringLiteral("prepara"); }
        void quadro(int linha, const QString&) override { registro_ << QStringLiteral("quadro %1").arg(linha); }
        // Leaves no entry, like defineOpcoes, so neither call shows in the orders compared by the
        // tests.
        void exigeQuadro(int) override {}
        void rotuloTempo(const TPlotDocument&, int, int) override { registro_ << QStringLiteral("rotulo"); }
        void exportaQuadro(const TPlotDocument& p, int) override
        {
            // This step also closes the plot it was given, so the plots of an animation do not
            // pile up in the map program.
            registro_ << QStringLiteral("exporta");
            p->Close(2, "");
        }
        void monta() override { registro_ << QStringLiteral("monta"); }
        void libera() override { registro_ << QStringLiteral("libera"); }

    private:
        QStringList& registro_;
    };
    // To be called before gera; without it a test has to supply animation steps of its own.
    void animacaoGravada() { c.animacao = std::make_shared<PassosGravados>(registro); }
    // With the header at index 0, index k of a node table is node k. A file that cannot be opened
    // gives an empty list, which the tests catch by checking its size.
    QStringList linhasDe(const QString& arquivo) const
    {
        QFile f(QDir(pasta.path()).filePath(arquivo));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                           : QStringList();
    }
    // The dialog's accept connects the map program before each run.
    void gera(bool animacao, bool tresD, bool probabilidade)
    {
        SurferDoModulo().Connect(true, false);
        GeraMapasResultado(animacao, tresD, probabilidade, o, c);
    }
    // The wait window, told in the run's record among the map steps.
    // Questions and boxes join the message boxes; the log and the hour-glass
    // are kept apart.
    class Avisos : public TAvisosMapa {
    public:
        explicit Avisos(MapasResultado& f) : f_(f) {}
        // Records the question and gives the answer set in respostaMultiplos, without a window.
        bool pergunta(const QString& t) override
        {
            f_.caixas << t;
            return f_.respostaMultiplos;
        }
        void mensagem(const QString& t, int) override { f_.caixas << t; }
        void registra(const QString& t) override { f_.log << t; }
        // Keeps the last state only, so false after a run means that the hour-glass was put back.
        void ampulheta(bool on) override { f_.ampulheta = on; }
        void processaEventos() override {}

    private:
        MapasResultado& f_;
    };
    // Records when the wait window is set up and closed, and merely counts its steps. With cancela
    // set it reports a cancel from the first time it is asked.
    class Espera : public TEsperaModelo {
    public:
        explicit Espera(MapasResultado& f) : f_(f) {}
        void configura(int n) override { f_.registro << QStringLiteral("espera %1").arg(n); }
        void passo(const QString&, int) override { ++f_.passos; }
        bool cancelado() const override { return f_.cancela; }
        void fecha() override { f_.registro << QStringLiteral("fecha"); }

    private:
        MapasResultado& f_;
    };
    // Counts whole entries: "malha 3" matches, while "malha" alone would not.
    int conta(const QString& r) const { return int(registro.count(r)); }

    QTemporaryDir pasta;
    std::shared_ptr<corvane::MapApplication> servidor = std::make_shared<corvane::MapApplication>();
    std::vector<int32_t> nod;
    std::vector<double> x, y, h, rh;
    Campo campo;
    TContextoMapasResultado c;
    TOpcoesMapasResultado o;
    QStringList registro, caixas, log;
    std::vector<double> lidos, vetores;
    std::vector<TParamIsolinhas> isolinhas;
    bool respostaMultiplos = true, ampulheta = false, cancela = false, falhaIsolinhas = false;
    // Rows start at 0, so -1 makes no reading fail.
    int falhaEm = -1, mapas = 0, passos = 0;
};

TEST_F(MapasResultado, LayerOrderOfEveryTimeOfAnAnimation)
{
    animacaoGravada();
    o.malha = o.vetores = o.isolinhas = true;
    // First and last are row numbers, both included: rows 1 and 2 are the times 1800 and 3600.
    o.animacao.primeiro = 1;
    o.animacao.ultimo = 2;
    gera(true, false, false);
    // The mesh is missing here because it is drawn only at the last time, where it comes between
    // the vectors and the isolines.
    const QStringList porTempo{"base", "vetores", "isolinhas", "rotulo", "limites", "exporta"};
    const QStringList esperado = QStringList{"prepara", "contorno", "espera 4", "quadro 1"} + porTempo +
                                 QStringList{"quadro 2", "base",    "vetores", "malha 2", "isolinhas", "rotulo",
                                             "limites",  "exporta", "monta",   "libera",  "fecha"};
    EXPECT_EQ(registro, esperado);
    EXPECT_EQ(lidos, (std::vector<double>{1800, 3600}));
    EXPECT_FALSE(ampulheta);
    EXPECT_FALSE(servidor->Visible()) << "an animation leaves the map program hidden";
    EXPECT_TRUE(caixas.isEmpty()) << caixas.join('|').toStdString();
}

TEST_F(MapasResultado, AnimationThroughTheGIFStepsWritesItsPicturesAndTheAnimatedFile)
{
    // Uses the real GIF steps in place of the recorded ones, so the pictures and the final file
    // are written to the temporary folder.
    c.animacao = PassosAnimacaoGIF(pasta.path(), c.tempos);
    o.vetores = o.isolinhas = true;
    o.animacao.primeiro = 0;
    o.animacao.ultimo = 2;
    o.animacao.arquivoAnimacao = QDir(pasta.path()).filePath(QStringLiteral("filme.gif"));
    gera(true, false, false);
    // The pictures are named after the time and not the row: row 1 gives GIF1800.GIF.
    for (const char* f : {"GIF/GIF0.GIF", "GIF/GIF1800.GIF", "GIF/GIF3600.GIF", "filme.gif"})
        EXPECT_TRUE(QFile::exists(QDir(pasta.path()).filePath(QString::fromLatin1(f)))) << f;
    EXPECT_EQ(servidor->NumDocs(), 0) << "each plot closed after its picture";
    EXPECT_FALSE(servidor->Visible());

    // Reusing the pictures draws no map; a missing one ends the run.
    mapas = 0;
    // With no new pictures asked for, the run puts the animation together from those on disk; each
    // of them must therefore exist.
    o.animacao.novasImagens = false;
    gera(true, false, false);
    EXPECT_EQ(mapas, 0);
    QFile::remove(QDir(pasta.path()).filePath(QStringLiteral("GIF/GIF1800.GIF")));
    try {
        gera(true, false, false);
        FAIL() << "missing picture accepted";
    } catch (const std::exception& e) {
        // The end of the message is enough, since the path before it changes with the temporary
        // folder.
        EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith("GIF1800.GIF não foi encontrado")) << e.what();
    }
}

TEST_F(MapasResultado, MultipleMapsQuestionAndNo)
{
    o.vetores = true;
    // Rows 2, 5 and 6 are the times 3600, 9000 and 10800; their count, 3, is the number quoted in
    // the question.
    c.selecionadas = {2, 5, 6};
    gera(false, false, false);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0], "Atenção, foram marcados múltiplos tempos (3), confirma que quer múltiplos mapas no Surfer?");
    EXPECT_EQ(lidos, (std::vector<double>{3600, 9000, 10800})) << "exactly the selected rows";
    EXPECT_EQ(mapas, 3);
    EXPECT_TRUE(servidor->Visible());

    // No: only the first selected time, without the wait window.
    lidos.clear(), registro.clear(), caixas.clear();
    // Refusing does not give up the run: it falls back to the first selected row, 2, which is the
    // time 3600.
    respostaMultiplos = false;
    gera(false, false, false);
    EXPECT_EQ(lidos, (std::vector<double>{3600}));
    EXPECT_EQ(conta("fecha"), 0);
    EXPECT_EQ(caixas.filter(QStringLiteral("múltiplos")).size(), 1);
}

TEST_F(MapasResultado, SkipCountVisitsEveryThirdTimeAndDrawsTheMeshAtTheLast)
{
    // Two skipped rows make a step of three. With rows 0 to 7, in the next case, row 7 falls
    // between steps and is left out.
    EXPECT_EQ(LinhasVisitadas({0, 1, 2, 3, 4, 5, 6}, 2), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(LinhasVisitadas({0, 1, 2, 3, 4, 5, 6, 7}, 2), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(LinhasMapas(false, true, 8, {4}, {}), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}))
        << "one selected row of an occurrence map: all rows";
    EXPECT_EQ(LinhasMapas(false, false, 8, {4}, {}), (std::vector<int>{4}));
    o.malha = true;
    o.vetores = false;
    o.animacao.pulados = 2;
    // The last selected row is visited when it is 6 and skipped when it is 7. In both cases the
    // mesh must come on the third map, at the last row really drawn.
    for (int ultima : {6, 7}) {
        lidos.clear(), registro.clear();
        // Reset on each pass, because the mesh entry carries this count.
        mapas = 0;
        c.selecionadas.clear();
        for (int k = 0; k <= ultima; ++k)
            c.selecionadas.push_back(k);
        gera(false, false, false);
        EXPECT_EQ(lidos, (std::vector<double>{0, 5400, 10800})) << ultima;
        EXPECT_EQ(conta("malha 3"), 1) << registro.join('|').toStdString();
        EXPECT_EQ(registro.filter(QStringLiteral("malha")).size(), 1);
    }
}

TEST_F(MapasResultado, EqualSpeedsGiveTheInformationAndNoVectorLayer)
{
    // The speed is 0.5 at every node, so the lowest and highest values agree and the arrows would
    // have no scale to follow.
    campo.U = [](int, int) { return 0.3; };
    campo.V = [](int, int) { return 0.4; };
    o.vetores = true;
    c.selecionadas = {1};
    gera(false, false, false);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0], "Não será gerado os vetores pois o campo é constante e igual a 0.5.");
    EXPECT_EQ(conta("vetores"), 0);
    EXPECT_EQ(registro, (QStringList{"base", "malha 1", "limites"})) << "the mesh layer is asked, not drawn";
}

TEST_F(MapasResultado, OccurrenceMapOnceAfterTheLastTime)
{
    // Elevation k - j at node k, row j: "Elev." > 0 holds while j < k.
    campo.E = [](int k, int j) { return double(k - 1 - j); };
    // The clause is tested at each node and counted time. The share of times at which it holds is
    // what the map shows.
    c.clausulas = {{QStringLiteral("Elev."), QStringLiteral(">"), 0, QString()}};
    o.isolinhas = o.vetores = true;
    o.animacao.pulados = 2; // rows 0, 3, 6 of 0..7 are counted
    gera(false, false, true);
    EXPECT_EQ(mapas, 1) << registro.join('|').toStdString();
    EXPECT_EQ(vetores.size(), 3u) << "the vector table at every time";
    // The base is the sixth entry from the end, so it comes only once, in the closing block of the
    // run, after the readings.
    EXPECT_EQ(registro.indexOf("base"), registro.size() - 6) << registro.join('|').toStdString();
    ASSERT_EQ(isolinhas.size(), 1u);
    EXPECT_EQ(QFileInfo(QString::fromStdString(isolinhas[0].arquivoGrade)).fileName(), "Probabilidade.GRD");
    EXPECT_EQ(isolinhas[0].colunaValor, 3);
    EXPECT_EQ(isolinhas[0].modoEscala, 1) << "automatic scale becomes 1 for percentages";
    const QStringList t = linhasDe(QStringLiteral("IsoVelo.TXT"));
    // One header line and fifteen nodes.
    ASSERT_EQ(t.size(), 16);
    EXPECT_EQ(t[0], "X,Y,Probabilidade");
    // Node 2: held at row 0 only of the 3 counted: 33.33 %; node 15 always.
    EXPECT_TRUE(t[2].endsWith(",3.3333E+01")) << t[2].toStdString();
    EXPECT_TRUE(t[15].endsWith(",1.0000E+02")) << t[15].toStdString();
    // Node 15 has 14 - j, which is above 0 at rows 0, 3 and 6, hence 100.
    EXPECT_DOUBLE_EQ(isolinhas[0].maximo, 100);
    // Node 1 starts at exactly 0 and then falls; the strict comparison never holds there, hence 0.
    EXPECT_DOUBLE_EQ(isolinhas[0].minimo, 0);
}

TEST_F(MapasResultado, ProjectDatumShiftsElevations)
{
    o.isolinhas = o.vetores = true;
    c.selecionadas = {0};
    o.usaRNProjeto = true;
    gera(false, false, false);
    ASSERT_EQ(vetores.size(), 1u);
    // The vector writer gets the datum difference of the context, 0.75, as its shift.
    EXPECT_DOUBLE_EQ(vetores[0], 0.75);
    const QStringList t = linhasDe(QStringLiteral("IsoVelo.TXT"));
    ASSERT_GE(t.size(), 2);
    // Node 1 at row 0: E = 0.01, shifted to 0.76.
    EXPECT_EQ(t[1].section(',', 2, 2), "7.6000000E-01");
    ASSERT_EQ(isolinhas.size(), 1u);
    // E grows with the node number, so node 1 has the minimum, and the shift is already in the
    // scale limits.
    EXPECT_DOUBLE_EQ(isolinhas[0].minimo, 0.76);
    EXPECT_EQ(QFileInfo(QString::fromStdString(isolinhas[0].arquivoGrade)).fileName(), "Elevação_2D.GRD");
}

TEST_F(MapasResultado, IsolineFailuresConstantEndsOtherIsShownAndTheMapGoesOn)
{
    o.isolinhas = true;
    o.vetores = false;
    c.selecionadas = {0, 1};
    falhaIsolinhas = true;
    gera(false, false, false);
    // Both maps reach their last layer although the isolines failed on each of them.
    EXPECT_EQ(conta("limites"), 2);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], "No tempo 0, o mapa segue sem isolinhas: grid file locked");
    // The text written to the log is also shown to the user.
    EXPECT_TRUE(caixas.contains(log[1]));

    // A constant field ends the run with the time's text.
    falhaIsolinhas = false;
    // All nodes equal: unlike the failure above, this one ends the run at its first time.
    campo.E = [](int, int) { return 0.2; };
    try {
        gera(false, false, false);
        FAIL() << "constant field accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "No tempo 0, todos os resultados da variável selecionada são iguais, o que impossibilita fazer mapa "
                  "de isolinhas, marque outro tempo. Dica: verifique se está marcando o tempo do resultado de uma "
                  "condição inicial com todos os valores da variável iguais. Se for o caso, selecione tempos que não "
                  "incluam o da condição inicial. Isso ocorre quando a condição inicial é uniforme e o usuário quer "
                  "fazer um mapa ou um filme incluindo o resultado da condição inicial.");
    }
    // Screen updating is back on even though the run ended in an exception.
    EXPECT_TRUE(servidor->ScreenUpdating);
}

TEST_F(MapasResultado, FailureMidRunRestoresEverything)
{
    o.vetores = true;
    c.selecionadas = {0, 1, 2};
    // Row 1 is the second of three, so the failure comes when one map is already drawn.
    falhaEm = 1;
    EXPECT_THROW(gera(false, false, false), std::runtime_error);
    EXPECT_TRUE(servidor->ScreenUpdating);
    EXPECT_FALSE(ampulheta);
    // The wait window is closed last, on the failure path too.
    EXPECT_EQ(registro.last(), "fecha");

    // Cancel in the wait window: a silent stop; the map program keeps its window.
    falhaEm = -1;
    cancela = true;
    registro.clear();
    EXPECT_THROW(gera(false, false, false), corvane::EAbort);
    EXPECT_TRUE(servidor->ScreenUpdating);
    // mapas is not reset between the two runs: the 1 is the map of row 0 in the first run, and the
    // cancelled run adds none.
    EXPECT_EQ(mapas, 1) << "no map after the cancel";
}

TEST_F(MapasResultado, TimeMeanIsComputedOnceForTheRun)
{
    o.residual = true;
    o.isolinhas = true;
    o.vetores = false;
    // Both ends are rows and both are included: 0 to 2 averages three times.
    o.mediaInicio = 0;
    o.mediaFim = 2;
    c.selecionadas = {3, 4};
    gera(false, false, false);
    // Rows 3 and 4 mapped, rows 0..2 averaged once.
    EXPECT_EQ(lidos, (std::vector<double>{5400, 0, 1800, 3600, 7200}));
    // E = 0.01 k (j + 1): mean over j = 0..2 is 0.02 k; node 3 gives 0.06.
    EXPECT_EQ(linhasDe(QStringLiteral("IsoVelo.TXT"))[3].section(',', 2, 2), "6.0000000E-02");
    o.mediaFim = -1;
    // An end row of -1 leaves nothing to average and is refused.
    EXPECT_THROW(gera(false, false, false), std::runtime_error);
}

// A composed result map (isolines with their colour scale, vectors, mesh)
// in the map viewer: "mapa_resultado.png" in the test's folder, for review
// under Xvfb.
TEST_F(MapasResultado, ComposedMapInTheViewer)
{
    // k - 1 splits into a column, % 5, and a row, / 5, of the grid: the fields rise smoothly
    // across the mesh, which gives varied arrows and contours.
    campo.U = [](int k, int) { return 0.2 + 0.05 * ((k - 1) % 5); };
    campo.V = [](int k, int) { return 0.1 * ((k - 1) / 5); };
    campo.E = [](int k, int) { return 0.1 * ((k - 1) % 5) + 0.05 * ((k - 1) / 5); };
    o.malha = o.vetores = o.isolinhas = true;
    o.iso.escalaCores = true;
    o.alturaMaxima = 1.5;
    // Node 15 has the highest E: 0.1 x 4 + 0.05 x 2 = 0.5.
    o.valorMaximo = 0.5;
    o.iso.subDivisoesX = 41;
    o.iso.subDivisoesY = 21;
    c.selecionadas = {2};
    gera(false, false, false);
    corvane::MapViewer* viewer = corvane::MapViewer::forApplication(servidor);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->pageCount(), 1);
    viewer->resize(1000, 720);
    viewer->show();
    QApplication::processEvents();
    // grab paints the widget into an image directly, without copying the screen.
    const QImage shot = viewer->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QStringLiteral("mapa_resultado.png")));
    // Something besides the page was drawn: more than two colours.
    QSet<QRgb> cores;
    // Every fourth pixel in each direction is enough to count the colours and keeps the loop
    // short.
    for (int yy = 0; yy < shot.height(); yy += 4)
        for (int xx = 0; xx < shot.width(); xx += 4)
            cores.insert(shot.pixel(xx, yy));
    EXPECT_GT(cores.size(), 10);
    // The plot holds the base frame with the vector, mesh and contour layers.
    const auto plot = std::dynamic_pointer_cast<corvane::PlotDocument>(servidor->Item(1));
    ASSERT_TRUE(plot);
    std::set<std::string> nomes;
    // Layers hang from a map frame, so shapes of other kinds are passed over by the failed cast.
    for (const auto& sh : plot->Shapes)
        if (auto f = std::dynamic_pointer_cast<corvane::MapFrame>(sh))
            for (const auto& l : f->Overlays)
                nomes.insert(l->name);
    EXPECT_TRUE(nomes.count("Vetores")) << nomes.size();
    EXPECT_TRUE(nomes.count("Malha"));
}

TEST(MapasResultadoArgumentos, EachListFilledInOnePlace)
{
    TOpcoesMapasResultado o;
    o.isolinhas = true;
    // Filled by position, so the order follows the members of the struct; the limits and scale
    // positions all differ, so a swapped pair would show.
    o.iso = {true, "/p/niveis.lvl", true, 1.5, 2.5, 3.5, 4.5, 3, 10, 50, 20, 60, 41, 31, 2, 1, 3, 4};
    o.malha = true;
    o.malhaFrame = {0.8, 2, true, false, true, false, "/p/NUMELEM.DAT", "/p/NUMPROP.DAT", "Courier", 9};
    TContextoMapasResultado c;
    std::vector<double> x(15, 1.0), y(15, 2.0), h(15, 3.0), rh(15, 0.04);
    std::vector<int32_t> nod(22, 1);
    c.x = &x, c.y = &y, c.h = &h, c.rh = &rh, c.nod = &nod;
    c.numElementos = 2;
    c.minX = 5, c.maxX = 45, c.minY = -10, c.maxY = 30;
    c.pastaRascunho = QStringLiteral("/r");
    // The last four arguments are the value column, the minimum, the maximum and the scale mode.
    const TParamIsolinhas p = ParametrosIsolinhasResultado(o, c, "/r/IsoVelo.TXT", "/r/Elevação_2D.GRD", 4, -1, 2, 6);
    EXPECT_TRUE(p.desenha);
    EXPECT_TRUE(p.niveisPrescritos);
    EXPECT_TRUE(p.escalaCores);
    EXPECT_FALSE(p.apagaDados || p.apagaGrade || p.perguntaRefazGrade || p.inverteNiveis || p.naoUsado);
    EXPECT_EQ(p.titulo, "");
    EXPECT_EQ(p.arquivoDados, "/r/IsoVelo.TXT");
    EXPECT_EQ(p.arquivoGrade, "/r/Elevação_2D.GRD");
    EXPECT_EQ(p.arquivoNiveis, "/p/niveis.lvl");
    EXPECT_EQ((std::vector<double>{p.escalaEsquerda, p.escalaTopo, p.escalaAltura, p.escalaLargura}),
              (std::vector<double>{1.5, 2.5, 3.5, 4.5}));
    EXPECT_EQ((std::vector<double>{p.minimo, p.maximo}), (std::vector<double>{-1, 2}));
    EXPECT_EQ((std::vector<double>{p.gradeXMin, p.gradeXMax, p.gradeYMin, p.gradeYMax, p.subDivisoesX, p.subDivisoesY}),
              (std::vector<double>{10, 50, 20, 60, 41, 31}));
    // The extents are lengths and not limits: 45 - 5 and 30 - (-10) both give 40.
    EXPECT_EQ((std::vector<double>{p.extensaoX, p.extensaoY}), (std::vector<double>{40, 40}));
    EXPECT_EQ(p.numPontos, 15);
    EXPECT_EQ(p.colunaValor, 4);
    EXPECT_EQ(p.modoEscala, 6);
    EXPECT_EQ((std::vector<int>{p.formatoRotulo, p.casasDecimais, p.digitosSignificativos}),
              (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(p.passesFiltro, 0);
    EXPECT_EQ(p.arquivoBranco, "");
    EXPECT_EQ(p.pastaRascunho, "/r");

    // The last argument marks an animation and comes back as animacao; the drawing flags come from
    // the mesh frame's options.
    const TArgsMapaMalha m = ArgumentosMapaMalha(o, c, true);
    EXPECT_TRUE(m.desenhaMalha && m.numElementos && !m.numNos && m.rotuloProfundidade && !m.rotuloRugosidade &&
                m.animacao);
    EXPECT_EQ(m.linhasInternas, 2);
    // The mesh outlines go to fixed names in the scratch folder, while the number files keep the
    // paths given by the user.
    EXPECT_EQ(m.arquivoMalha, "/r/MALHA.BLN");
    EXPECT_EQ(m.arquivoLinhasInternas, "/r/LININTMALHA.BLN");
    EXPECT_EQ(m.arquivoNumElementos, "/p/NUMELEM.DAT");
    EXPECT_EQ(m.arquivoPropNos, "/p/NUMPROP.DAT");
    EXPECT_EQ(m.fonte, "Courier");
    EXPECT_EQ(m.tamanhoFonte, 9);

    const TArgsContornoMalha b = ArgumentosContornoMalha(o, c, 0.75);
    EXPECT_EQ(b.pasta, "/r");
    EXPECT_EQ(b.numElementos, 2);
    EXPECT_EQ(b.conectividade.size(), 22u);
    // The same address as the context's vector: the coordinates are passed as a view and not
    // copied, so the vectors must outlive the arguments.
    EXPECT_EQ(b.x.data(), x.data());
    EXPECT_EQ(b.profundidade.data(), h.data());
    EXPECT_EQ(b.rugosidade.data(), rh.data());
    EXPECT_EQ(b.arquivoNumElementos, "/p/NUMELEM.DAT");
    EXPECT_EQ(b.arquivoPropNos, "/p/NUMPROP.DAT");
    EXPECT_TRUE(b.escrevePropNos) << "depth labels";
    EXPECT_TRUE(b.escreveNumElementos);
    EXPECT_DOUBLE_EQ(b.fatorReducao, 0.8);
    // The level difference is the third argument and does not come from the options or the
    // context.
    EXPECT_DOUBLE_EQ(b.diferencaNivel, 0.75);
    EXPECT_EQ(b.linhasInternas, 2);
}

} // namespace
