// The result map of one 1D time in a recording map program: the section
// table, the "Vetores" layer with its symbol and scaling, the grid of the
// chosen quantity, and the constant-field and uniform-isoline cases.
#include "Kelvra1DFixture.h"

#include "ComposicaoMapa.h"
#include "DatabaseError.h"
#include "MapFrame.h"
#include "MapProgram.h"
#include "MapaPradun.h"
#include "PlotDocument.h"
#include "PostLayer.h"
#include "TAppSurfer.h"
#include "TMalha1D.h"

namespace {

using oned1dtest::Kelvra1DProject;

class Mapa1D : public Kelvra1DProject {
protected:
    class Gravador : public corvane::MapApplication {
    public:
        bool GridData(corvane::GridDataMember m, const corvane::GridDataArgs& a) override
        {
            grades << QString::fromStdString(a.OutGrid);
            return MapApplication::GridData(m, a);
        }
        QStringList grades;
    };
    void SetUp() override
    {
        Kelvra1DProject::SetUp();
        servidor = std::make_shared<Gravador>();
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
        DefineSurferDoModulo(nullptr);
        Kelvra1DProject::TearDown();
    }
    TSecoesResultado uniforme(double u) const
    {
        const auto n = static_cast<std::size_t>(malha->NumSecoes());
        TSecoesResultado r{std::vector<double>(n, 1.0), std::vector<double>(n, u), std::vector<double>(n, 5.0),
                           std::vector<double>(n, 20.0), std::vector<double>(n, 1.5)};
        return r;
    }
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
    QStringList informacoes;
};

TEST_F(Mapa1D, ArrowsAcrossTheSectionsScaledByTheVelocityAndTheChosenGrid)
{
    TSecoesResultado r = uniforme(0.5);
    r.U[0] = 1.5;
    r.E[1] = 2.0;
    TMapa1D m;
    m.defineEscala = false;
    m.setaCentrada = false;
    m.tipoIsolinha = 3; // "Tensão no fundo"
    MapaSurfer1D(nullptr, malha->secao(), 1025, 9.81, r, rascunho, QStringLiteral("3600.000"), m,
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
    ASSERT_EQ(servidor->grades.size(), 1);
    EXPECT_TRUE(servidor->grades[0].endsWith("Tensão no fundo.GRD")) << servidor->grades[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(rascunho + "/IsoVelo.TXT"));
}

TEST_F(Mapa1D, AConstantVelocityDrawsNoArrowsAndAUniformQuantityNamesTheTime)
{
    TMapa1D m;
    m.isolinhas = false;
    MapaSurfer1D(nullptr, malha->secao(), 1025, 9.81, uniforme(0.5), rascunho, QStringLiteral("0.000"), m,
                 [this](const QString& t) { informacoes << t; });
    EXPECT_EQ(vetores(), nullptr);
    EXPECT_EQ(informacoes, QStringList{"Não será gerado os vetores pois o campo é constante e igual a 0.5."});

    TMapa1D iso;
    iso.vetores = false;
    try {
        MapaSurfer1D(nullptr, malha->secao(), 1025, 9.81, uniforme(0.5), rascunho, QStringLiteral("7200.000"), iso, {});
        FAIL() << "a uniform level was gridded";
    } catch (const corvane::ComponentError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("No tempo 7200.000, todos os resultados")) << e.what();
    }
}

} // namespace
