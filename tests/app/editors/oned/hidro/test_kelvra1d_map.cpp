// The result map of one 1D time in a recording map program: the section
// table, the "Vetores" layer with its symbol and scaling, the grid of the
// chosen quantity, and the constant-field and uniform-isoline cases.
#include "Kelvra1DFixture.h"

#include "ComposicaoMapa.h"
#include "DatabaseError.h"
#include "DialogosSaida1D.h"
#include "MapFrame.h"
#include "MapProgram.h"
#include "MapaPradun.h"
#include "Mesh1D.h"
#include "PlainEdits.h"
#include "PlotDocument.h"
#include "PostLayer.h"
#include "SettingsFrames.h"
#include "ShellState.h"
#include "TAppSurfer.h"
#include "TMalha1D.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>

namespace {

using oned1dtest::Kelvra1DProject;

// Draws 1D results with MapaSurfer1D into a map application that lives in the test, then inspects
// the layers, grid names, files and notices left behind. SetUp hands the module a TAppSurfer whose
// server is the same object the tests hold, so what the drawing code does can be read back from
// it. A drawing test fills a TMapa1D with options, draws, and looks for the arrows through
// vetores(). The dialog test draws nothing and checks how the same options are collected and
// refused. TearDown takes the program out of the module before the project itself is torn down.
class Mapa1D : public Kelvra1DProject {
protected:
    class Gravador : public corvane::MapApplication {
    public:
        bool GridData(corvane::GridDataMember m, const corvane::GridDataArgs& a) override
        {
            // The name is noted before the base call, so a gridding that throws still leaves its
            // file in the list.
            grades << QString::fromStdString(a.OutGrid);
            return MapApplication::GridData(m, a);
        }
        QStringList grades;
    };
    void SetUp() override
    {
        Kelvra1DProject::SetUp();
        servidor = std::make_shared<Gravador>();
        // The factory returns the shared servidor and not a new object; otherwise the tests would
        // inspect a server nobody drew in.
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        s->Connect(true, false);
        DefineSurferDoModulo(std::move(s));
        rascunho = base + QStringLiteral("Rascunho");
        QDir().mkpath(rascunho);
        malha = std::make_unique<TMalha1D>(10);
    }
    void TearDown() override
    {
        malha.reset();
        desenho_.reset();
        // The factory lambda holds this fixture's pointer, so the module must let go of the
        // program before the fixture is destroyed.
        DefineSurferDoModulo(nullptr);
        Kelvra1DProject::TearDown();
    }
    // One value per section in each vector, all equal. Only the velocity, the second vector, is
    // the caller's choice; a test that needs a varying field changes single entries afterwards.
    TSecoesResultado uniforme(double u) const
    {
        const auto n = static_cast<std::size_t>(malha->NumSecoes());
        TSecoesResultado r{std::vector<double>(n, 1.0), std::vector<double>(n, u), std::vector<double>(n, 5.0),
                           std::vector<double>(n, 20.0), std::vector<double>(n, 1.5)};
        return r;
    }
    // Walks documents, shapes and overlays and returns the first layer named "Vetores". The casts
    // skip other kinds of document and shape. The result is null when no arrows were drawn, which
    // one test relies on.
    std::shared_ptr<corvane::PostLayer> vetores()
    {
        for (const auto& d : servidor->documents())
            if (auto doc = std::dynamic_pointer_cast<corvane::PlotDocument>(d))
                for (const auto& shape : doc->Shapes)
                    if (auto frame = std::dynamic_pointer_cast<corvane::MapFrame>(shape))
                        for (const auto& l : frame->Overlays)
                            if (l->name == "Vetores")
                                return std::dynamic_pointer_cast<corvane::PostLayer>(l);
        return nullptr;
    }

    // The map program's question whether to draw in the map already shown.
    editortest::Caixas caixas;
    std::shared_ptr<Gravador> servidor;
    QString rascunho;
    std::unique_ptr<TMalha1D> malha;
    // Built on first use and kept until TearDown, so the reference stays valid for the whole test
    // body.
    const meshview::TMesh1D& desenho()
    {
        if (!desenho_)
            desenho_ = std::make_unique<meshview::TMesh1D>(1, 10);
        return *desenho_;
    }
    std::unique_ptr<meshview::TMesh1D> desenho_;
    QStringList informacoes;
};

TEST_F(Mapa1D, ArrowsAcrossTheSectionsScaledByTheVelocityAndTheChosenGrid)
{
    TSecoesResultado r = uniforme(0.5);
    // One section faster than the rest makes the velocity vary; a constant one would give a notice
    // and no arrows. It is also the 1.5 expected below as the top of the scale.
    r.U[0] = 1.5;
    r.E[1] = 2.0;
    TMapa1D m;
    // Without a scale of the user's own, the expected value range runs from 0 to the largest
    // velocity.
    m.defineEscala = false;
    m.setaCentrada = false;
    m.tipoIsolinha = 3; // "Tensão no fundo"
    MapaSurfer1D(nullptr, malha->secao(), 1025, 9.81, r, desenho(), rascunho, QStringLiteral("3600.000"), m,
                 [this](const QString& t) { informacoes << t; });
    const auto camada = vetores();
    ASSERT_NE(camada, nullptr);
    EXPECT_EQ(camada->Symbol.Set, "GS CENTERED");
    EXPECT_EQ(camada->Symbol.Index, 57);
    EXPECT_EQ(camada->angleCol, 10);
    EXPECT_EQ(camada->scaling.method, 2);
    EXPECT_DOUBLE_EQ(camada->scaling.minHeight, 0);
    EXPECT_DOUBLE_EQ(camada->scaling.maxHeight, 1);
    EXPECT_DOUBLE_EQ(camada->scaling.minValue, 0);
    EXPECT_DOUBLE_EQ(camada->scaling.maxValue, 1.5);
    EXPECT_EQ(camada->scaling.column, 4);
    EXPECT_TRUE(informacoes.isEmpty());
    // Exactly one grid shows that only the chosen quantity was gridded, and the assertion guards
    // the index on the next line.
    ASSERT_EQ(servidor->grades.size(), 1);
    EXPECT_TRUE(servidor->grades[0].endsWith("Tensão no fundo.GRD")) << servidor->grades[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(rascunho + "/IsoVelo.TXT"));
}

TEST_F(Mapa1D, AConstantVelocityDrawsNoArrowsAndAUniformQuantityNamesTheTime)
{
    TMapa1D m;
    // Isolines are off because gridding this uniform field would throw, as the second half shows,
    // and hide the check on the arrows.
    m.isolinhas = false;
    MapaSurfer1D(nullptr, malha->secao(), 1025, 9.81, uniforme(0.5), desenho(), rascunho, QStringLiteral("0.000"), m,
                 [this](const QString& t) { informacoes << t; });
    EXPECT_EQ(vetores(), nullptr);
    // A constant velocity is only reported through the callback, and the call returns normally. A
    // uniform isoline quantity ends in an exception instead.
    EXPECT_EQ(informacoes, QStringList{"Não será gerado os vetores pois o campo é constante e igual a 0.5."});

    TMapa1D iso;
    // With the arrows off, the only thing left to stop the drawing is the uniform quantity.
    iso.vetores = false;
    try {
        MapaSurfer1D(nullptr, malha->secao(), 1025, 9.81, uniforme(0.5), desenho(), rascunho,
                     QStringLiteral("7200.000"), iso, {});
        FAIL() << "a uniform level was gridded";
    } catch (const corvane::ComponentError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("No tempo 7200.000, todos os resultados")) << e.what();
    }
}

TEST_F(Mapa1D, TheMeshIsDrawnWithItsSectionLabels)
{
    TMapa1D m;
    // Both users of the section table are switched off, which is what the last check, that
    // IsoVelo.TXT is absent, depends on.
    m.isolinhas = false;
    m.vetores = false;
    m.malha = true;
    m.quadros.nomes = true;
    m.quadros.arqNomes = rascunho + QStringLiteral("/SECTION.DAT");
    MapaSurfer1D(nullptr, malha->secao(), 1025, 9.81, uniforme(0.5), desenho(), rascunho, QStringLiteral("0.000"), m,
                 {});
    QFile rotulos(m.quadros.arqNomes);
    ASSERT_TRUE(rotulos.open(QIODevice::ReadOnly)) << "the section labels";
    EXPECT_TRUE(QString::fromUtf8(rotulos.readAll()).contains("S3"));
    EXPECT_FALSE(QFileInfo::exists(rascunho + "/IsoVelo.TXT")) << "neither isolines nor arrows: no section table";
}

TEST(MapaBase1D, TheAlternativeBaseMapNeedsTheLimits)
{
    TMapa1D m;
    m.arquivoMapaBase = QStringLiteral("Mapas/baia.srf");
    m.mapaBaseAlternativo = QStringLiteral("/outro.srf");
    EXPECT_EQ(MapaBase1D(m), "Mapas/baia.srf");
    // The alternative name was already set above and still ignored; switching the limits on is the
    // only change that brings it into use.
    m.defineLimites = true;
    EXPECT_EQ(MapaBase1D(m), "/outro.srf");
    m.mapaBase = false;
    EXPECT_EQ(MapaBase1D(m), "") << "without \"Mapa Base\" no base map";
}

TEST_F(Mapa1D, TheMapDialogChecksItsFilesKindsAndLimits)
{
    TdlgSurferMapa1D d;
    QStringList erros, perguntas;
    // Captured by reference, so changing it later changes the answer of the callback already
    // installed.
    bool resposta = false;
    d.erro = [&](const QString& t) { erros << t; };
    d.pergunta = [&](const QString& t) {
        perguntas << t;
        return resposta;
    };
    // Set before prepara(), which is expected to propose the label file inside this folder.
    setDiretorioRascunho(rascunho);
    d.prepara(10, 0, 4000, 0, 10);
    EXPECT_EQ(d.fraMalha->txtArqNumElem->text(), rascunho + "/SECTION.DAT");
    EXPECT_TRUE(d.aceita()) << erros.join(" | ").toStdString();

    // Section labels over an existing file: No keeps the dialog open.
    d.chkMalha->setChecked(true);
    d.fraMalha->chkNumElem->setChecked(true);
    // Creates the file the labels would go to, so that aceita() has something to ask about.
    Kelvra1DProject::grava(rascunho + "/SECTION.DAT");
    EXPECT_FALSE(d.aceita());
    EXPECT_EQ(perguntas.value(0), "O arquivo " + rascunho + "/SECTION.DAT já existe. Deseja sobrescreve-lo?");
    resposta = true;
    EXPECT_TRUE(d.aceita());
    EXPECT_TRUE(d.mapa().malha && d.mapa().quadros.nomes);

    // Arrows alone are no map; limits must be ordered.
    for (QCheckBox* c : {d.chkMalha, d.chkIsolinhas, d.chkMapaBase})
        c->setChecked(false);
    EXPECT_FALSE(d.aceita());
    // A base map satisfies the check on the kind of view, so the next refusal can only come from
    // the limits.
    d.chkMapaBase->setChecked(true);
    d.chkDefineLImites->setChecked(true);
    d.txtXminimo->setValue(5);
    // Equal limits, 5 and 5, are refused too: the minimum must be strictly smaller.
    d.txtXmaximo->setValue(5);
    EXPECT_FALSE(d.aceita());
    // X is now in order, 5 below 6, so the check moves on to Y.
    d.txtXmaximo->setValue(6);
    d.txtYMaximo->setValue(-1);
    EXPECT_FALSE(d.aceita());
    // One message for each refusal, in order. The overwrite answered with No added none, since a
    // question is not an error.
    EXPECT_EQ(erros, QStringList({"Selecione o tipo de visualização a ser feita.",
                                  "O X mínimo do mapa deve ser menor que o X máximo.",
                                  "O Y mínimo do mapa deve ser menor que o Y máximo."}));

    // The alternative base map from its open dialog, and the datum.
    d.escolheMapaBase = [] { return QStringLiteral("/mapas/outro.srf"); };
    d.btnProcuraMapaBaseAlternativo->click();
    d.chkUsaRNProjeto_Surfer->setChecked(true);
    EXPECT_EQ(d.mapa().mapaBaseAlternativo, "/mapas/outro.srf");
    EXPECT_TRUE(d.mapa().quadros.usaRN);
}

} // namespace
