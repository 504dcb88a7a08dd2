// The 1D mesh in our map program, recorded: the isoline arguments of each
// variable, the files and layers of a map, and the checks of the dialog.
#include "Malha1DFixture.h"

#include "ComposicaoMapa.h"
#include "DatabaseError.h"
#include "MapViewer.h"
#include "MapaMalha1D.h"
#include "Mesh1D.h"
#include "ShellState.h"
#include "TAppSurfer.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>

using namespace malha1dtest;

namespace {

// Keeps a copy of the arguments of each gridding call and then lets the real map application carry
// it out, so a test can check what was asked for while the map is still drawn.
class Gravador : public corvane::MapApplication {
public:
    bool GridData(corvane::GridDataMember m, const corvane::GridDataArgs& a) override
    {
        // Recorded before forwarding, so the call is on the list whatever the base class returns.
        grades.push_back(a);
        return MapApplication::GridData(m, a);
    }
    std::vector<corvane::GridDataArgs> grades;
};

class Mapa : public Malha1DFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the rows inserted below need its database.
        Malha1DFixture::SetUp();
        servidor = std::make_shared<Gravador>();
        // The factory hands out the `servidor` member itself, so the object the module draws with
        // is the one whose `grades` the tests read. It has to be assigned before Connect, which
        // may call the factory.
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        s->Connect(true, false);
        DefineSurferDoModulo(std::move(s));
        rascunho = scratch.path(QStringLiteral("Rascunho"));
        QDir().mkpath(rascunho);
        setDiretorioRascunho(rascunho);
        // Three sections across a channel, depths 1 to 6 m.
        for (int i = 0; i < 3; ++i) {
            // Depths run 1, 1.5, 2 in S1, then 2, 3, 4 in S2 and 3, 4.5, 6 in S3, so the extremes
            // lie in different sections. Roughness is 0.02, 0.03, 0.04 in each.
            const int id = secao(QStringLiteral("S%1").arg(i + 1), 0, 100.0 * i);
            for (int k = 0; k < 3; ++k)
                run("INSERT INTO PERFILSECAO1D (SE1ID, PS1ORDEM, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE) "
                    "VALUES (?1, ?2, ?3, ?4, ?5)",
                    {id, k + 1, 5.0 * k, 1.0 + i + k * (i + 1) / 2.0, 0.02 + 0.01 * k});
        }
        liga({"S1", "S2", "S3"}, trecho());
    }
    void TearDown() override
    {
        // The installed TAppSurfer holds a lambda that captures this fixture, so it is replaced
        // before the fixture goes away.
        DefineSurferDoModulo(nullptr);
        Malha1DFixture::TearDown();
    }
    // Builds a request that passes the dialog's checks, with the base map off and both files in
    // the scratch folder. Tests then change just the option they are about.
    TOpcoesMapa1D opcoes(int tipo, const char* titulo)
    {
        TOpcoesMapa1D o;
        o.mapaBase = false;
        o.tipoProp = tipo;
        o.tituloProp = QString::fromUtf8(titulo);
        o.arqNomes = rascunho + "/SECTION.DAT";
        o.arqProp = rascunho + "/NUMPROP.DAT";
        // The Y limits give the extent of 210 - 0 = 210 expected of the isoline parameters.
        o.gradeXMin = -10, o.gradeXMax = 20, o.gradeYMin = 0, o.gradeYMax = 210;
        o.subDivisoesX = o.subDivisoesY = 40;
        o.metodo = 2;
        return o;
    }
    std::shared_ptr<Gravador> servidor;
    QString rascunho;
};

TEST_F(Mapa, EachVariableHasItsRangeColumnAndGrid)
{
    const meshview::TMesh1D malha(1, 10);
    // Asserted first, since the ranges expected below derive from these two depths.
    ASSERT_DOUBLE_EQ(malha.HMax(), 6);
    ASSERT_DOUBLE_EQ(malha.HMin(), 1);
    struct Caso {
        int tipo;
        const char* titulo;
        double minimo, maximo;
        int coluna;
    };
    // All three variables share one data file and differ in the column read. Bottom elevation is
    // the depth with its sign changed, so its limits swap: depths 1 to 6 become -6 to -1.
    for (const Caso c : {Caso{0, "Batimetria (h = - Z)", 1, 6, 3}, Caso{1, "Rugosidade", 0.02, 0.04, 4},
                         Caso{2, "Cota do Fundo (Z)", -6, -1, 5}}) {
        SCOPED_TRACE(c.titulo);
        const TParamIsolinhas p = ParametrosIsolinhas1D(opcoes(c.tipo, c.titulo), malha, rascunho);
        EXPECT_DOUBLE_EQ(p.minimo, c.minimo);
        EXPECT_DOUBLE_EQ(p.maximo, c.maximo);
        EXPECT_EQ(p.colunaValor, c.coluna);
        // The grid is named after the variable's title, which keeps the three grids apart in one
        // folder.
        EXPECT_EQ(QFileInfo(QString::fromStdString(p.arquivoGrade)).fileName(), QString::fromUtf8(c.titulo) + ".GRD");
        EXPECT_EQ(QFileInfo(QString::fromStdString(p.arquivoDados)).fileName(), "BatimetriaSecoes.txt");
        EXPECT_EQ(p.titulo, std::string("Iso-") + c.titulo);
        EXPECT_EQ(p.numPontos, 3);
        EXPECT_DOUBLE_EQ(p.extensaoY, 210);
    }
}

// The map drawn from the mesh window, which shows modally, comes in front of
// it and is bound to it, so neither hides the other nor is blocked by it.
TEST_F(Mapa, TheMapOfAModalWindowComesInFrontOfIt)
{
    QDialog janela;
    janela.resize(400, 300);
    bool visivel = false, ligado = false;
    // Queued before exec(), so it runs inside the modal loop, when the dialog is already shown and
    // has a native window to bind to.
    QTimer::singleShot(0, [&] {
        const meshview::TMesh1D malha(1, 10);
        GeraMapa1D(&janela, malha, opcoes(0, "Batimetria (h = - Z)"), rascunho);
        QWidget* visor = corvane::MapViewer::forApplication(servidor);
        visivel = visor->isVisible();
        ligado = visor->windowHandle() && visor->windowHandle()->transientParent() == janela.windowHandle();
        // Ends exec(); without it the test would wait forever. Both results are taken before this,
        // while the two windows are still open.
        janela.reject();
    });
    janela.exec();
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(ligado) << "the map is not bound to the modal window that drew it";
}

TEST_F(Mapa, AMapWritesTheSectionsAndGridsTheProfilePoints)
{
    const meshview::TMesh1D malha(1, 10);
    TOpcoesMapa1D o = opcoes(0, "Batimetria (h = - Z)");
    o.nomes = true;
    // A null parent draws the map without any owning window.
    GeraMapa1D(nullptr, malha, o, rascunho);
    EXPECT_TRUE(QFile::exists(rascunho + "/Secoes.BLN"));
    EXPECT_TRUE(QFile::exists(rascunho + "/SECTION.DAT"));
    EXPECT_TRUE(QFile::exists(rascunho + "/BatimetriaSecoes.txt"));
    // Asserted because the next lines index the first call; it also shows that one map makes a
    // single grid.
    ASSERT_EQ(servidor->grades.size(), 1u);
    EXPECT_EQ(servidor->grades[0].zCol, 3);
    EXPECT_EQ(QFileInfo(QString::fromStdString(servidor->grades[0].DataFile)).fileName(), "BatimetriaSecoes.txt");
}

TEST_F(Mapa, TheDialogsChecksStopBeforeAnythingIsDrawn)
{
    auto sim = [](const QString&) { return true; };
    // Turns a refusal into its message; a null string means that nothing was thrown. The callback
    // `sim` agrees to whatever the check asks, so no question ends it early.
    auto texto = [&](const TOpcoesMapa1D& o) {
        try {
            VerificaMapa1D(o, sim);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    TOpcoesMapa1D o = opcoes(0, "x");
    // With mesh, isolines and base map all off there is nothing to draw, which is refused.
    o.malha = o.isolinhas = o.mapaBase = false;
    EXPECT_EQ(texto(o), "Selecione o tipo de visualização a ser feita.");
    o = opcoes(0, "x");
    o.usaPadraoIsolinha = true;
    EXPECT_EQ(texto(o), "Especifique o arquivo de níveis para padrão de isolinhas, que será utilizado pelo Surfer.");
    // A level file that is named but absent gets a different message from one left blank.
    o.arquivoNiveis = rascunho + "/nada.lvl";
    EXPECT_EQ(texto(o), "O arquivo " + rascunho + "/nada.lvl não foi encontrado");
    o = opcoes(0, "x");
    o.nomes = true;
    // Here the folder is missing, not just the file, and the message names the folder alone.
    o.arqNomes = rascunho + "/falta/SECTION.DAT";
    EXPECT_EQ(texto(o), "O caminho " + rascunho + "/falta não existe.");
    o.arqNomes = rascunho + "/SECTION.DAT";
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement, so the next check finds an existing file.
    QFile(o.arqNomes).open(QIODevice::WriteOnly);
    // Declining the question is no error: the check returns false instead of throwing.
    EXPECT_FALSE(VerificaMapa1D(o, [](const QString&) { return false; })) << "an existing file kept ends the action";
    EXPECT_TRUE(servidor->grades.empty());
}

} // namespace
