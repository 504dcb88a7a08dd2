// The particle-cloud map: the cloud layers (simple, classed by origin with
// the labels in text order, classes from a class file), the chosen source,
// the absorbed particles only when asked and found, the settling zone as a
// simple cloud, a time without particles, and the dialog's accept checks.
#include "NuvemFixture.h"

#include "CamadaNuvemML.h"
#include "ClassedPostLayer.h"
#include "ComposicaoMapa.h"
#include "CoresClassesML.h"
#include "DialogoSurferNuvemML.h"
#include "EditNum.h"
#include "MapProgram.h"
#include "MapaNuvemML.h"
#include "MessageDlg.h"
#include "PlotDocument.h"
#include "ResultDataSource.h"
#include "TfrmDriftan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableView>

#include <QTextStream>

namespace drifttest {
namespace {

using corvane::ClassedPostLayer;
using corvane::PostLayer;

class MapaNuvem : public NuvemTest {
protected:
    void SetUp() override
    {
        NuvemTest::SetUp();
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        s->Connect(true, false);
        DefineSurferDoModulo(std::move(s));
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas << r.text;
            return int(mrNo);
        });
        o.mapaBase = false;
        c.diretorio = QStringLiteral("ML101");
        c.cores = CoresClassesIniciais();
        c.guardaSedimentacao = true;
        c.sedXMax = c.sedYMax = 100;
        c.sedNx = c.sedNy = 10;
    }
    void TearDown() override
    {
        corvane::setMessageBoxHook({});
        DefineSurferDoModulo(nullptr);
        NuvemTest::TearDown();
    }
    // The map of time t; the plot the map program was left with.
    std::shared_ptr<corvane::PlotDocument> mapa(double t)
    {
        SurferDoModulo().Connect(true, false);
        DesenhaMapaNuvem(nullptr, nuvem, o, c, t);
        return std::dynamic_pointer_cast<corvane::PlotDocument>(servidor->ActiveDocument());
    }
    // The layers of the plot by name.
    static std::vector<std::string> camadas(const corvane::PlotDocument& plot)
    {
        std::vector<std::string> nomes;
        for (int k = 1; k <= plot.Count(); ++k)
            if (auto f = std::dynamic_pointer_cast<corvane::MapFrame>(plot.Item(k)))
                for (const auto& l : f->Overlays)
                    nomes.push_back(l->name);
        return nomes;
    }
    template <class L>
    static std::shared_ptr<L> camada(const corvane::PlotDocument& plot, const std::string& nome)
    {
        for (int k = 1; k <= plot.Count(); ++k)
            if (auto f = std::dynamic_pointer_cast<corvane::MapFrame>(plot.Item(k)))
                for (const auto& l : f->Overlays)
                    if (l->name == nome)
                        return std::dynamic_pointer_cast<L>(l);
        return nullptr;
    }
    QString escreveTexto(const QString& nome, const QString& texto)
    {
        const QString arquivo = rascunho() + QLatin1Char('/') + nome;
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return arquivo;
    }

    std::shared_ptr<corvane::MapApplication> servidor = std::make_shared<corvane::MapApplication>();
    TOpcoesMapaNuvem o;
    TContextoMapaNuvem c;
    QStringList caixas;
};

// Origins labelled 1, 2 and 10 (ids that are no source of the model keep
// their number): classes in text order with their own limits and colours.
TEST_F(MapaNuvem, ClassedByOriginInTextOrder)
{
    escreveNuvem(600, {{1, 0, 0, 1, 60}, {2, 10, 0, 1, 60}, {10, 20, 0, 1, 60}, {10, 30, 0, 1, 60}});
    o.classificada = true;
    o.classificarPor = TClasseNuvem::FonteOuRegiao;
    const auto plot = mapa(600);
    ASSERT_TRUE(plot);
    const auto l = camada<ClassedPostLayer>(*plot, "Part. água");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->classCol, 3);
    EXPECT_EQ(l->NumClasses(), 3);
    EXPECT_EQ(l->BinningMethod, 3);
    EXPECT_EQ(l->binLimits(), (std::vector<double>{1, 2, 10, 11, 2, 3}));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(l->BinSymbol(k).Color, c.cores[std::size_t(k - 1)]) << k;
        EXPECT_DOUBLE_EQ(l->BinSymbol(k).Size, 0.03);
    }
    EXPECT_EQ(l->classes(), (std::vector<int>{1, 3, 2, 2}));
    EXPECT_EQ(c.cores.size(), 58u);
    EXPECT_EQ(c.cores[0], 0x0033CC);
    EXPECT_EQ(c.cores[57], 0xCC0033);
}

// A class file: field 3 of its first line is the binning (2: its limits);
// fields 1, 2 the limits, 5 the symbol and 6-8 the colour of each class.
TEST_F(MapaNuvem, ClassesFromAClassFile)
{
    escreveNuvem(600, {{11, 0, 0, 1, 3600}, {11, 10, 0, 5, 7200}});
    o.classificada = true;
    o.classificarPor = TClasseNuvem::Massa;
    o.usaPadraoClasses = true;
    struct Caso {
        int binning, metodo;
        std::vector<double> limites;
    };
    for (const Caso& k : {Caso{2, 3, {0, 2, 2, 10}}, Caso{0, 1, {}}, Caso{1, 2, {}}}) {
        o.arquivoClasses =
            escreveTexto(QStringLiteral("classes.cls"),
                         QStringLiteral("cabeçalho 1 %1\n0 2 x 4 12 255 0 0\n2 10 x 4 0 0 0 255\n").arg(k.binning));
        const auto plot = mapa(600);
        const auto l = camada<ClassedPostLayer>(*plot, "Part. água");
        ASSERT_TRUE(l);
        EXPECT_EQ(l->classCol, 4);
        EXPECT_EQ(l->NumClasses(), 2);
        EXPECT_EQ(l->BinningMethod, k.metodo) << k.binning;
        EXPECT_EQ(l->binLimits(), k.limites) << k.binning;
        EXPECT_EQ(l->BinSymbol(1).Index, 12);
        EXPECT_EQ(l->BinSymbol(1).Color, 255);
        EXPECT_EQ(l->BinSymbol(2).Color, 255 * 65536);
    }
    o.arquivoClasses = escreveTexto(QStringLiteral("ruim.cls"), QStringLiteral("a b c\n0 x\n"));
    EXPECT_THROW(mapa(600), std::exception);
    // A colour channel is one byte: larger values (which overflowed the
    // colour) and negative ones are no class file.
    for (const char* cor : {"2000000000 2000000000 2000000000", "256 0 0", "0 -1 0"}) {
        const QString f = escreveTexto(QStringLiteral("cores.cls"),
                                       QStringLiteral("cabeçalho 1 2\n0 2 x 4 12 %1\n").arg(QString::fromLatin1(cor)));
        try {
            LeArquivoClasses(f);
            ADD_FAILURE() << cor;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Formato de arquivo incorreto") << cor;
        }
    }
}

// A chosen source draws only its particles, absorbed ones included; the
// absorbed layer comes only with a map that asks for it and finds some; a
// time without particles draws no cloud.
TEST_F(MapaNuvem, ChosenSourceAbsorbedParticlesAndEmptyTimes)
{
    escreveNuvem(600, {{11, 0, 0, 1, 60}, {12, 10, 0, 1, 60}, {11, 20, 0, 1, 60}});
    escreveNuvem(1200, {});
    escreveFora({{11, 5, 5, 1, 60, 300000}, {12, 6, 6, 1, 60, 300000}});
    o.fonte = QStringLiteral("7");
    o.comAbsorvidas = true;
    auto plot = mapa(600);
    auto agua = camada<PostLayer>(*plot, "Part. água");
    ASSERT_TRUE(agua);
    EXPECT_EQ(agua->points().size(), 2u) << "source 7 (id 11) only";
    EXPECT_EQ(agua->Symbol.Set, "GSI Default Symbols");
    EXPECT_EQ(agua->Symbol.Index, 4);
    auto fora = camada<PostLayer>(*plot, "Part. absorvidas");
    ASSERT_TRUE(fora);
    EXPECT_EQ(fora->points().size(), 1u);
    EXPECT_EQ(fora->Symbol.Color, 16711680);
    // Without asking, no absorbed layer; the settling zone draws none
    // either, though a FORA.TXT of an earlier map remains.
    o.comAbsorvidas = false;
    EXPECT_EQ(camada<PostLayer>(*mapa(600), "Part. absorvidas"), nullptr);
    o.comAbsorvidas = true;
    mapa(600);
    ASSERT_TRUE(QFileInfo::exists(rascunho() + QStringLiteral("/FORA.TXT")));
    escreveSed(600, {{2, 3, 1.5}});
    o.zonaSedimentacao = true;
    o.classificada = true;
    plot = mapa(600);
    EXPECT_EQ(camada<PostLayer>(*plot, "Part. absorvidas"), nullptr);
    const auto sed = camada<PostLayer>(*plot, "Zona de Sedimentação");
    ASSERT_TRUE(sed);
    EXPECT_EQ(dynamic_cast<ClassedPostLayer*>(sed.get()), nullptr) << "the settling zone is a simple cloud";
    EXPECT_EQ(sed->Symbol.Index, 0);
    // A time without particles: no cloud layer at all.
    o.zonaSedimentacao = false;
    plot = mapa(1200);
    EXPECT_EQ(camadas(*plot), std::vector<std::string>{});
}

// The accept checks, each with its text; the ones that end silently.
TEST_F(MapaNuvem, AcceptChecks)
{
    namespace T = textos_mapa_nuvem;
    struct Caso {
        const char* nome;
        std::function<void(TOpcoesMapaNuvem&, TContextoMapaNuvem&)> muda;
        const char* texto; // null: accepted
    };
    const QString cls = escreveTexto(QStringLiteral("c.cls"), QStringLiteral("x x 0\n"));
    const std::vector<Caso> casos = {
        {"as given", [](auto&, auto&) {}, nullptr},
        {"nothing to draw", [](auto& o, auto&) { o.mapaBase = o.malha = o.nuvem = o.isolinhas = false; },
         T::kNadaEscolhido},
        {"30 origins",
         [](auto& o, auto& c) {
             o.classificada = true, o.classificarPor = TClasseNuvem::FonteOuRegiao, c.origens = 30;
         },
         nullptr},
        {"31 origins",
         [](auto& o, auto& c) {
             o.classificada = true, o.classificarPor = TClasseNuvem::FonteOuRegiao, c.origens = 31;
         },
         T::kMaisDe30},
        {"31 origins by mass",
         [](auto& o, auto& c) { o.classificada = true, o.classificarPor = TClasseNuvem::Massa, c.origens = 31; },
         nullptr},
        {"no class file", [](auto& o, auto&) { o.usaPadraoClasses = true; }, T::kSemClasses},
        {"class file", [&](auto& o, auto&) { o.usaPadraoClasses = true, o.arquivoClasses = cls; }, nullptr},
        {"settling zone not kept", [](auto& o, auto& c) { o.zonaSedimentacao = true, c.guardaSedimentacao = false; },
         T::kSemSedimentadas},
        {"settled isolines not kept",
         [](auto& o, auto& c) { o.isolinhas = true, o.localizacaoIsolinhas = 2, c.guardaSedimentacao = false; },
         T::kSemSedimentadas},
        {"settled height without density",
         [](auto& o, auto&) {
             o.isolinhas = true, o.localizacaoIsolinhas = 2, o.alturaSedimentada = true, o.massaEspecifica = 0;
         },
         T::kMassaEspecifica},
        {"equal X limits", [](auto& o, auto&) { o.defineLimites = true, o.xMin = o.xMax = 5, o.yMax = 1; },
         T::kXLimites},
        {"equal Y limits", [](auto& o, auto&) { o.defineLimites = true, o.xMax = 1, o.yMin = o.yMax = 5; },
         T::kYLimites},
        {"element numbers unnamed", [](auto& o, auto&) { o.malha = true, o.malhaFrame.numElem = true; },
         T::kSemElementos},
        {"node numbers unnamed", [](auto& o, auto&) { o.malha = true, o.malhaFrame.numNos = true; },
         T::kSemPropriedades},
    };
    for (const Caso& k : casos) {
        TOpcoesMapaNuvem oc = o;
        TContextoMapaNuvem cc = c;
        k.muda(oc, cc);
        std::string erro;
        try {
            EXPECT_TRUE(VerificaMapaNuvem(
                oc, cc, [](const QString&) { return true; }, [](const QString&) {}))
                << k.nome;
        } catch (const std::exception& e) {
            erro = e.what();
        }
        EXPECT_EQ(erro, k.texto ? k.texto : "") << k.nome;
    }
    // A missing class file shows its box; No to an overwrite ends silently.
    QStringList erros, perguntas;
    TOpcoesMapaNuvem oc = o;
    oc.usaPadraoClasses = true;
    oc.arquivoClasses = rascunho() + QStringLiteral("/falta.cls");
    const auto pergunta = [&](const QString& t) {
        perguntas << t;
        return false;
    };
    const auto erro = [&](const QString& t) { erros << t; };
    EXPECT_FALSE(VerificaMapaNuvem(oc, c, pergunta, erro));
    EXPECT_EQ(erros, QStringList{QStringLiteral("O arquivo %1 não foi encontrado").arg(oc.arquivoClasses)});
    oc = o;
    oc.malha = true;
    oc.malhaFrame.numElem = true;
    oc.malhaFrame.arqNumElem = cls;
    EXPECT_FALSE(VerificaMapaNuvem(oc, c, pergunta, erro));
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("O arquivo %1 já existe. Deseja sobrescreve-lo?").arg(cls)});
}

// Through the window: the focused time's map with the source chosen in the
// dialog (the active sources listed), and a refusal keeping the dialog open.
TEST_F(MapaNuvem, TheWindowDrawsTheFocusedTime)
{
    escreveNuvem(0, {{11, -3, 1, 1, 0}});
    escreveNuvem(600, {{11, -1, 1, 1, 600}, {12, 5, -7, 2, 300}, {11, -9, 2, 1, 1200}});
    TfrmDriftan& w = abre();
    ASSERT_EQ(w.fonteNuvem->RecordCount(), 2);
    w.vieNuvem->selectRow(1);
    QStringList fontes;
    bool recusou = false;
    w.executaDialogoSurferNuvem = [&](TDialogoSurferNuvemML& d) {
        for (int i = 0; i < d.cmbFonteNuvem->count(); ++i)
            fontes << d.cmbFonteNuvem->itemText(i);
        d.chkMapaBase->setChecked(false);
        d.chkDefineLImitesNuvem->setChecked(true);
        try {
            d.aoAceitar();
        } catch (const std::exception& e) {
            recusou = std::string(e.what()) == textos_mapa_nuvem::kXLimites;
        }
        d.chkDefineLImitesNuvem->setChecked(false);
        d.cmbFonteNuvem->setCurrentIndex(1);
        return d.aoAceitar();
    };
    w.btnSurferNuvemClick();
    EXPECT_TRUE(recusou) << "equal map limits";
    EXPECT_EQ(fontes, (QStringList{"Todas", "7", "8"}));
    const auto plot = std::dynamic_pointer_cast<corvane::PlotDocument>(servidor->ActiveDocument());
    ASSERT_TRUE(plot);
    const auto agua = camada<PostLayer>(*plot, "Part. água");
    ASSERT_TRUE(agua);
    EXPECT_EQ(agua->points().size(), 2u) << "the 600 s cloud of source 7";
}

} // namespace
} // namespace drifttest
