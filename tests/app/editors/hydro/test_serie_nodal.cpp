// The nodal series buttons of the 2DH and 3D result tabs: the node, level and
// depth checks, the table through the node series writer, the titles and the
// graph hand-over.
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "FonteResultadosHidro.h"
#include "HydroFixture.h"
#include "PaginaSerieNodal.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "TemposModelo.h"
#include "TfrmModeloHidrodinamico.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using hydrotest::HydroProject;

constexpr int kNos = 15;

class SerieNodal : public HydroProject {
protected:
    // The results of the synthetic folder: the mesh's depths and roughness,
    // three points in the vertical with the surface level chosen.
    class FonteFalsa : public TFonteResultadosHidro {
    public:
        explicit FonteFalsa(SerieNodal& t) : t_(t) {}
        ContextoSeries contextoSeries() override
        {
            ContextoSeries c;
            c.pastaResultados = t_.pasta.path();
            c.malha = MalhaSeries{t_.h, t_.rug, t_.h, t_.h, {}, 0};
            return c;
        }
        EscolhaVertical3D vertical() override
        {
            EscolhaVertical3D e;
            e.pastaResultados = t_.pasta.path();
            e.numPontosVertical = 3;
            e.textoNivel = QStringLiteral("Superfície");
            e.niveis = {0, 1, 2};
            return e;
        }
        double diferencaRN() override { return 0; }

    private:
        SerieNodal& t_;
    };

    // The time list, node list and graph of the rest of the window.
    class LigacoesFalsas : public TLigacoesSerieNodal {
    public:
        explicit LigacoesFalsas(SerieNodal& t) : t_(t) {}
        TemposSerieNodal tempos(bool) override { return TemposSerieNodal{{600, 1200}, {"600", "1200"}, {}}; }
        void poeNoNaLista(const QString& no) override { t_.lista << no; }
        void graficoSeries(bool is2DH, bool nodal) override { t_.graficos.emplace_back(is2DH, nodal); }

    private:
        SerieNodal& t_;
    };

    void SetUp() override
    {
        HydroProject::SetUp();
        exec("UPDATE MODELOHIDRODINAMICO SET MDHINCLUIEFEITOONDAS=1, MDHNUMPONTOSVERTICAL=3 WHERE MDHID=11");
        ASSERT_TRUE(pasta.isValid());
        for (double t : {600.0, 1200.0}) {
            corvane::ClientDataSet m(QDir(pasta.path()).filePath(NomeArquivoResultado("M", t)));
            CriaArquivoResultado(m, CamposHidro(true));
            m.appendRows(kNos);
            m.close();
            corvane::ClientDataSet n(QDir(pasta.path()).filePath(NomeArquivoResultado("N", t)));
            CriaArquivoNiveis(n, CamposNiveis3D(), kNos, {0, 1, 2});
            n.close();
        }
        w = std::make_unique<TfrmModeloHidrodinamico>();
        w->show();
        ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {11}));
        p = w->paginaDe<TPaginaSerieNodal>();
        ASSERT_NE(p, nullptr);
        p->fonte.ligacoes = std::make_shared<LigacoesFalsas>(*this);
        p->fonte.resultados = std::make_shared<FonteFalsa>(*this);
        saidas = hydrotest::SaidasFalsas::instala();
        saidas->aoMostrar = [this](const QString& arquivo, const QString& titulo, int layout) {
            mostrados.emplace_back(titulo, layout);
            corvane::ClientDataSet ds(arquivo);
            ds.open();
            campos.clear();
            for (const corvane::FieldDef& f : ds.fieldDefs())
                campos << f.name;
        };
    }
    void TearDown() override
    {
        w.reset();
        HydroProject::TearDown();
    }

    // The message of the refusal `acao` raises.
    static QString recusa(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const corvane::ComponentError& e) {
            return e.message();
        }
        return QString();
    }

    // Stand-ins of the 3D map group's level and depth choice.
    void escolha3D(bool porNivel, const QString& nivel, const QString& profundidade)
    {
        QWidget* tab3d = w->pagina(QStringLiteral("tab3d"));
        auto cria = [&](auto* widget, const char* nome) {
            widget->setObjectName(QString::fromLatin1(nome));
            return widget;
        };
        if (!w->pagina(QStringLiteral("rgrNivelZ"))) {
            // The two choices in a box of their own: radio buttons are
            // exclusive with every radio button below their parent.
            auto* caixa = new QWidget(tab3d);
            cria(new QRadioButton(caixa), "rgrNivelZ");
            cria(new QRadioButton(caixa), "rgrProfundidade");
            cria(new QComboBox(tab3d), "cmbNivelZMapa")->setEditable(true);
            cria(new QComboBox(tab3d), "cmbProfundidadeMapa3D")->setEditable(true);
        }
        qobject_cast<QRadioButton*>(w->pagina(porNivel ? "rgrNivelZ" : "rgrProfundidade"))->setChecked(true);
        qobject_cast<QComboBox*>(w->pagina("cmbNivelZMapa"))->setEditText(nivel);
        qobject_cast<QComboBox*>(w->pagina("cmbProfundidadeMapa3D"))->setEditText(profundidade);
    }

    QTemporaryDir pasta;
    std::vector<double> h = std::vector<double>(kNos, 2.0), rug = std::vector<double>(kNos, 0.05);
    std::unique_ptr<TfrmModeloHidrodinamico> w;
    TPaginaSerieNodal* p = nullptr;
    QStringList lista, campos;
    std::vector<std::pair<bool, bool>> graficos;
    std::vector<std::pair<QString, int>> mostrados;
    std::shared_ptr<hydrotest::SaidasFalsas> saidas;
};

TEST_F(SerieNodal, NodeChecksComeBeforeAnyFile)
{
    EXPECT_EQ(recusa([&] { p->btnVeNoNodal2dClick(); }), "Selecione um nó.");
    p->cmbNoNodal->setEditText("16");
    EXPECT_EQ(recusa([&] { p->btnVeNoNodal2dClick(); }),
              "O Número do nó não pode ser maior que o total de nós da malha (15).");
    p->cmbNoNodal->setEditText("x");
    EXPECT_ANY_THROW(p->btnVeNoNodal2dClick());
    EXPECT_TRUE(mostrados.empty());
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_FALSE(QFile::exists(ArquivoRascunho(QStringLiteral("result.cds"))));
}

TEST_F(SerieNodal, TwoDimensionalTableOfTheNode)
{
    p->cmbNoNodal->setEditText("15"); // the last node is accepted
    p->btnVeNoNodal2dClick();
    p->cmbNoNodal->setEditText("5");
    p->btnVeNoNodal2dClick();
    EXPECT_EQ(lista, (QStringList{"15", "5"}));
    ASSERT_EQ(mostrados.size(), 2u);
    EXPECT_EQ(mostrados[1], std::pair(QString("Resultado da série nodal do nó 5"), 3));
    // Waves on in the model: the wave columns are in the 2DH table.
    EXPECT_EQ(campos.join(','), "TEMPO,ELEVACAO,U,V,MODVEL,COLUNA_AGUA,Q_U,Q_V,MOD_Q,MOD_TENSAO_FUNDO,DPO,UBM,ATO,TP");
}

TEST_F(SerieNodal, ThreeDimensionalChecksAndTitles)
{
    p->cmbNoNodal3d->setEditText("5");
    escolha3D(true, "", "");
    EXPECT_EQ(recusa([&] { p->btnVeNoNodal3dClick(); }), "Selecione antes um nível de Z.");
    EXPECT_EQ(recusa([&] { p->btnVeGraficoSerieNodal3dClick(); }), "Selecione antes um nível de Z.");
    escolha3D(false, "Superfície", "");
    EXPECT_EQ(recusa([&] { p->btnVeNoNodal3dClick(); }), "Selecione antes uma profundidade.");
    EXPECT_TRUE(mostrados.empty());
    EXPECT_TRUE(graficos.empty());

    escolha3D(true, "Superfície", "");
    p->btnVeNoNodal3dClick();
    escolha3D(false, "", "1,5000");
    p->btnVeNoNodal3dClick();
    ASSERT_EQ(mostrados.size(), 2u);
    EXPECT_EQ(mostrados[0], std::pair(QString("Resultado da série nodal do nó 5 - Nivel Z = Superfície"), 4));
    EXPECT_EQ(mostrados[1].first, "Resultado da série nodal do nó 5 - Profundidade = 1,5000");
    // No wave-generation model coupled: no wave columns in 3D.
    EXPECT_EQ(campos.join(','), "TEMPO,U,V,MODVEL,Q_U,Q_V,MOD_Q,MOD_TENSAO_FUNDO");
}

TEST_F(SerieNodal, GraphButtonsHandOverToTheGraphRoutine)
{
    p->btnVeGraficoSerieNodal2dClick();
    // The 3D tab's plane group starts at "Nível Z:": a plane is chosen first.
    if (auto* nivel = w->findChild<QComboBox*>(QStringLiteral("cmbNivelZMapa")))
        nivel->setEditText(QString::fromUtf8("Superfície"));
    p->btnVeGraficoSerieNodal3dClick();
    EXPECT_EQ(graficos, (std::vector<std::pair<bool, bool>>{{true, true}, {false, true}}));
}

} // namespace
