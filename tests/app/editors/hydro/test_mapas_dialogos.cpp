// The map dialogs of the hydrodynamic window on the project of HydroFixture
// (15 nodes over 0..40 x 0..20): the meteorological-data map dialog.
#include "HydroFixture.h"
#include "SettingsFrames.h"
#include "VerificaMapaVetores.h"
#include "dlgMapaDadosMet.h"
#include "dlgSurferMapa.h"

#include "ComposicaoMapa.h"
#include "DialogZv.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "TAppSurfer.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTabWidget>

#include "EditNum.h"
#include "PlainChoices.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Adds nothing to HydroProject; it gives the dialog test the fixture's project under a suite name
// of its own.
class DialogosMapa : public hydrotest::HydroProject {};

TEST_F(DialogosMapa, MeteorologicalMapDialogTakesTheMeshExtent)
{
    QWidget janela;
    TdlgMapaDadosMet d(&janela, [] { return 1; });
    // Read before dlgMapaDadosMetExecute runs, so the tick comes from the construction of the
    // dialog and not from the project.
    EXPECT_TRUE(d.chkComMapaBase->isChecked());
    d.dlgMapaDadosMetExecute();
    // The four limits are the corners of the fixture's mesh, 0..40 by 0..20, so they show that the
    // dialog took its extent from the project.
    EXPECT_DOUBLE_EQ(d.fraIsoVento->txtMinimoDirX->Value(), 0);
    EXPECT_DOUBLE_EQ(d.fraIsoVento->txtMaximoDirX->Value(), 40);
    EXPECT_DOUBLE_EQ(d.fraIsoVento->txtMinimoDirY->Value(), 0);
    EXPECT_DOUBLE_EQ(d.fraIsoVento->txtMaximoDirY->Value(), 20);
    EXPECT_GE(d.fraIsoVento->txtSubDivisoesDirY->Value(), 40) << "at least 40 subdivisions";
    // opcoesIsolinhas reads the frame's fields back, so its values must agree with what the frame
    // shows at that moment.
    const TOpcoesFrameIsolinha o = d.opcoesIsolinhas();
    EXPECT_DOUBLE_EQ(o.gradeXMax, 40);
    EXPECT_EQ(o.subDivisoesX, d.fraIsoVento->txtSubDivisoesDirX->Value());
}

// The animation frame as the dialog reaches it.
class FrameFalso : public TFrameAnimacaoMapa {
public:
    // The widget is a member of the fake, so it lives exactly as long as the frame that the dialog
    // is given.
    QWidget* widget() override { return &w; }
    void zeraPulados() override { ++zerados; }
    void fonteArialSeVazia() override { ++arial; }
    // Keeps just the arguments of the last call, which the test compares with the selected times.
    void AtualizaCombos(const QStringList& t, int i, int f) override { tempos = t, inicio = i, fim = f; }
    TOpcoesAnimacao config() const override { return {}; }
    Verificacao verificacao() const override { return v; }
    QWidget w;
    QStringList tempos;
    // The indices start at -1, which is no valid row, so a call that never came can be told from
    // one that passed row 0.
    int inicio = -1, fim = -1, zerados = 0, arial = 0;
    Verificacao v;
};

// Puts a map program that lives inside the test process behind SurferDoModulo and prepares in p
// what the output dialog is opened with: the times, the selected rows, the scratch folder and the
// mesh loader. Tests change p between showings of the same dialog.
class SaidaSurfer : public hydrotest::HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        // Just the third factory is given, and it makes a new MapApplication at each call, so no
        // installed program is needed.
        auto s = std::make_unique<TAppSurfer>(
            corvane::MapServerFactory{nullptr, nullptr, [] { return std::make_shared<corvane::MapApplication>(); }});
        DefineSurferDoModulo(std::move(s));
        p.malid = 1;
        p.pastaRascunho = scratch.path(QStringLiteral("Rascunho"));
        p.tempos2D = QStringList{"0,000", "3600,000", "7200,000", "10800,000"};
        p.selecionadas = {1, 2};
        // Counts the requests instead of loading a mesh, so a test can tell whether the dialog
        // asked for one.
        p.carregaMalha = [this] { ++malhas; };
    }
    void TearDown() override
    {
        // The map program is held by the module and not by the fixture, so it has to be cleared
        // here or the next test would find it.
        DefineSurferDoModulo(nullptr);
        HydroProject::TearDown();
    }
    bool pagina(TdlgSurferMapa& d, QWidget* tab)
    {
        // Asks for the tab's own flag, which does not depend on the dialog being on screen. A
        // widget that is not a page has index -1 and gives false.
        return d.bokSurferMapa->isTabVisible(d.bokSurferMapa->indexOf(tab));
    }
    TPreparoSaidaSurfer p;
    int malhas = 0;
    QWidget janela;
};

// One dialog goes through all the modes in turn, so every block also checks that the layout left
// by the mode before it is undone. defineModo chooses the mode and the height scale;
// dlgSurferMapaExecute then applies the mode to the pages, captions and access levels.
TEST_F(SaidaSurfer, LayoutsOfTheThreeModes)
{
    TdlgSurferMapa d(&janela);
    auto* frame = new FrameFalso;
    // The dialog takes ownership here. The raw pointer stays usable for reading the counters as
    // long as d keeps the frame.
    d.defineFrameAnimacao(std::unique_ptr<TFrameAnimacaoMapa>(frame));
    // Mode 1: maps of output times.
    d.defineModo(1, 1.25);
    EXPECT_EQ(d.dlgSurferMapa->height(), 914); // 731 × 1.25 = 913.75
    d.dlgSurferMapaExecute(p);
    EXPECT_EQ(d.dlgSurferMapa->Caption(), "Saída para o Surfer");
    EXPECT_TRUE(pagina(d, d.tabVetores));
    EXPECT_FALSE(pagina(d, d.tabAnimacao));
    EXPECT_EQ(d.bokSurferMapa->currentWidget(), d.tabVetores);
    // isHidden reports the control's own state. isVisible would also depend on whether its parents
    // are on screen.
    EXPECT_FALSE(d.rgrTipoISolinha2D->isHidden());
    EXPECT_TRUE(d.rgrTIpoIsolinha3D->isHidden());
    EXPECT_FALSE(d.chkResidual->isHidden());
    EXPECT_FALSE(d.txtArqMapaBaseAlternativo->isHidden());
    // The caption is reached by its text, since the test has no member for it. The pointer is used
    // again in mode 2, hence the ASSERT that it was found.
    QLabel* rotuloBase = nullptr;
    for (QLabel* l : d.grpLimites->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Arquivo com mapa base alternativo (*.srf)"))
            rotuloBase = l;
    ASSERT_NE(rotuloBase, nullptr);
    EXPECT_FALSE(rotuloBase->isHidden());
    EXPECT_EQ(d.chkResidual->S()->AccessLevel(), alFull);
    EXPECT_EQ(d.cmbTempoInicial->count(), 4);
    // The four times are offered but none is chosen yet; -1 is Qt's index for no selection.
    EXPECT_EQ(d.cmbTempoFinal->currentIndex(), -1);
    EXPECT_TRUE(d.txtArqSurfer->text().endsWith("Rascunho/VETORES.DAT"));
    EXPECT_TRUE(d.fraMalha->txtArqNumElem->text().endsWith("Rascunho/NUMELEM.DAT"));
    EXPECT_EQ(frame->zerados, 1);
    EXPECT_EQ(malhas, 1) << "vectors are checked: the mesh is loaded";
    // Four items while comOndas is untouched; with waves the list grows to six, as the next test
    // spells out.
    EXPECT_EQ(d.rgrTipoISolinha2D->Items().size(), 4);

    // Mode 2: the animation, its frame's times from the selection.
    d.chkResidual->setChecked(true);
    // The residual box was ticked just before, so finding it cleared below proves that the mode
    // change resets it and not merely locks it.
    d.defineModo(2, 1);
    EXPECT_EQ(d.dlgSurferMapa->height(), 702);
    d.dlgSurferMapaExecute(p);
    EXPECT_EQ(d.dlgSurferMapa->Caption(), "Gera Animação GIF");
    EXPECT_TRUE(pagina(d, d.tabAnimacao));
    EXPECT_TRUE(pagina(d, d.tabVetores));
    EXPECT_TRUE(d.txtArqMapaBaseAlternativo->isHidden());
    EXPECT_TRUE(rotuloBase->isHidden()) << "the caption goes with its field";
    EXPECT_FALSE(d.chkResidual->isChecked());
    EXPECT_EQ(d.chkResidual->S()->AccessLevel(), alDenied);
    EXPECT_EQ(frame->tempos, p.tempos2D);
    // The selected rows are {1, 2}: the first becomes the start of the animation and the last its
    // end.
    EXPECT_EQ(frame->inicio, 1);
    EXPECT_EQ(frame->fim, 2);
    // The counter is never reset, so this single call is the total over both showings.
    EXPECT_EQ(frame->arial, 1);

    // Mode 3: occurrence percentages, isolines only; waves add no choice since the groups are hidden.
    p.comOndas = true;
    d.defineModo(3, 1);
    EXPECT_EQ(d.dlgSurferMapa->height(), 606);
    d.dlgSurferMapaExecute(p);
    EXPECT_FALSE(pagina(d, d.tabVetores));
    EXPECT_FALSE(pagina(d, d.tabAnimacao));
    EXPECT_EQ(d.bokSurferMapa->currentWidget(), d.tabIsolinhas);
    EXPECT_FALSE(d.chkVetores->isChecked());
    EXPECT_FALSE(d.chkVetores->isEnabled());
    EXPECT_EQ(d.txtArqSurfer->S()->AccessLevel(), alReadOnly) << "the vector page's controls follow the box";
    EXPECT_EQ(d.rgrTipoISolinha2D->S()->AccessLevel(), alFull);
    EXPECT_TRUE(d.chkIsolinhas->isChecked());
    EXPECT_TRUE(d.rgrTipoISolinha2D->isHidden());
    EXPECT_TRUE(d.rgrTIpoIsolinha3D->isHidden());
    EXPECT_TRUE(d.rgrTipoFluxo->isHidden());
    EXPECT_TRUE(d.chkResidual->isHidden());
    EXPECT_TRUE(d.grpResidual->isHidden());
    EXPECT_EQ(d.dlgSurferMapa->Caption(), "Saída para o Surfer");

    // The 3D page refuses a map without its level.
    p.pagina3D = true;
    p.nivelVazio = true;
    d.defineModo(1, 1);
    // The inner catch checks the text and throws again, because EXPECT_THROW by itself sees the
    // type but not the message.
    EXPECT_THROW(
        {
            try {
                d.dlgSurferMapaExecute(p);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Selecione antes um nível de Z.");
                throw;
            }
        },
        std::runtime_error);
    p.nivelVazio = false;
    // The mode is not defined again: after the refusal the same dialog opens as soon as the level
    // is there.
    d.dlgSurferMapaExecute(p);
    EXPECT_FALSE(d.rgrTIpoIsolinha3D->isHidden());
    EXPECT_TRUE(d.rgrTipoISolinha2D->isHidden());
    EXPECT_TRUE(d.tresD());
}

TEST_F(SaidaSurfer, FlowVariableSwapsTheIsolineItemsAndBack)
{
    TdlgSurferMapa d(&janela);
    p.comOndas = true;
    d.dlgSurferMapaExecute(p);
    // Copies taken before the swap, so that the way back can be compared item by item.
    const QStringList iso2D = d.rgrTipoISolinha2D->Items(), iso3D = d.rgrTIpoIsolinha3D->Items();
    EXPECT_EQ(iso2D, (QStringList{"Elevação", "Módulo de Velocidade", "Módulo de T. de Fundo", "Coluna de Água (H)",
                                  "Hs", "Ubmax"}));
    d.rgrTipoISolinha2D->setItemIndex(1);
    d.rgrTipoFluxo->setItemIndex(1);
    // The test calls the click handler itself after setting the index, and the handler rewrites
    // the items.
    d.rgrTipoFluxoClick();
    EXPECT_EQ(d.rgrTipoISolinha2D->Items()[1], "Módulo de Vazão");
    EXPECT_EQ(d.rgrTIpoIsolinha3D->Items()[2], "Vazão em X (U)");
    EXPECT_EQ(d.rgrTIpoIsolinha3D->Items()[3], "Velocidade em Y (V)") << "only the first three items";
    // Replacing the items must not lose the user's choice, so the index is still 1 under the new
    // wording.
    EXPECT_EQ(d.rgrTipoISolinha2D->ItemIndex(), 1);
    // A new showing keeps the discharge wording and the choice.
    d.dlgSurferMapaExecute(p);
    EXPECT_EQ(d.rgrTipoISolinha2D->Items()[1], "Módulo de Vazão");
    EXPECT_EQ(d.rgrTipoISolinha2D->ItemIndex(), 1);
    d.rgrTipoFluxo->setItemIndex(0);
    d.rgrTipoFluxoClick();
    EXPECT_EQ(d.rgrTipoISolinha2D->Items(), iso2D);
    EXPECT_EQ(d.rgrTIpoIsolinha3D->Items(), iso3D);
    EXPECT_EQ(d.opcoes().textoTipoIsolinha, "Módulo de Velocidade");
}

// A single v is filled in step by step: each refusal names the next missing thing, the test
// supplies it, and the following call must get past that check and stop at the next one. The order
// of the steps is therefore the order of the checks.
TEST_F(SaidaSurfer, AcceptChecksInOrder)
{
    // An empty file is enough, since these checks depend on its existence.
    const QString existente = scratch.path(QStringLiteral("existe.dat"));
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QStringList perguntas, erros;
    bool resposta = false;
    // Captures resposta by reference, so changing the variable later changes the answer of the
    // same callback.
    const auto pergunta = [&](const QString& t) {
        perguntas << t;
        return resposta;
    };
    const auto erro = [&](const QString& t) { erros << t; };
    // Folds the three outcomes into one text: "ok" for true, "fica" for false, and the message
    // itself when the check throws.
    const auto recusa = [&](const TVerificacaoSaidaSurfer& v) -> std::string {
        try {
            return VerificaSaidaSurfer(v, pergunta, erro) ? "ok" : "fica";
        } catch (const std::runtime_error& e) {
            return e.what();
        }
    };
    // Each case fails at its own check and at no earlier one.
    TVerificacaoSaidaSurfer v;
    v.isolinhas = v.niveisPrescritos = true;
    EXPECT_EQ(recusa(v), "Especifique o arquivo de níveis para padrão de isolinhas, que será utilizado pelo Surfer.");
    v.arquivoNiveis = scratch.path(QStringLiteral("falta.lvl"));
    // A level file that is missing is reported through erro and gives false; a file name left
    // empty, as above, throws.
    EXPECT_EQ(recusa(v), "fica");
    EXPECT_EQ(erros.value(0), "O arquivo " + v.arquivoNiveis + " não foi encontrado");
    v.arquivoNiveis = existente;
    v.vetores = true;
    EXPECT_EQ(recusa(v), "Especifique o arquivo de vetores, que será utilizado pelo Surfer.");
    v.arquivoVetores = existente;
    // The vector file exists, so the overwrite question is asked, and the answer is still no.
    EXPECT_EQ(recusa(v), "fica");
    EXPECT_EQ(perguntas.value(0), "O arquivo " + existente + " já existe. Deseja sobrescreve-lo?");
    // From here on the overwrite question is answered yes, so the later calls get past the vector
    // file.
    resposta = true;
    v.malha = v.numElem = true;
    EXPECT_EQ(recusa(v), "Especifique o arquivo de numeração dos elementos, que será utilizado pelo Surfer.");
    v.arqNumElem = scratch.path(QStringLiteral("NUMELEM.DAT"));
    v.numProp = true;
    EXPECT_EQ(recusa(v), "Especifique o arquivo de numeração das propriedades, que será utilizado pelo Surfer.");
    v.arqNumProp = scratch.path(QStringLiteral("NUMPROP.DAT"));
    v.paginaAnimacao = true;
    v.modo = 2;
    EXPECT_EQ(recusa(v), "Especifique o nome do arquivo de animação a ser gerado.");
    v.animacao.arquivoAnimacao = scratch.path(QStringLiteral("filme.gif"));
    v.animacao.incluiTempo = true;
    EXPECT_EQ(recusa(v), "A data de início da informação de tempo deve ser preenchida.");
    v.animacao.tipoTempo = 2; // the image counter needs no date
    v.defineLimites = true;
    v.xMin = v.xMax = 5;
    // Equal limits are refused too: 5 is not less than 5.
    EXPECT_EQ(recusa(v), "O X mínimo do mapa deve ser menor que o X máximo.");
    v.xMax = 6;
    v.yMin = 2;
    EXPECT_EQ(recusa(v), "O Y mínimo do mapa deve ser menor que o Y máximo.");
    v.yMax = 3;
    EXPECT_EQ(recusa(v), "ok");
    // No map type at all.
    TVerificacaoSaidaSurfer nada;
    // With no vectors, isolines or mesh asked for, there is nothing to draw.
    nada.vetores = false;
    EXPECT_EQ(recusa(nada), "Selecione o tipo de visualização a ser feita.");
}

// Each case gives a unit, the two ends as text and the interval in hours. Unit 0 counts seconds, 1
// hours and 2 days.
TEST(MapaVetores, RangeOfThreeIntervalsAndAtMost31Days)
{
    const QDateTime d0(QDate(2024, 1, 1), QTime(0, 0));
    auto mensagem = [&](int unidade, const QString& a, const QString& b, double h) -> std::string {
        try {
            VerificaMapaVetores(unidade, a, b, d0, h);
            return "ok";
        } catch (const std::runtime_error& e) {
            return e.what();
        }
    };
    const std::string curto = "O Tempo Final tem que ser maior que 3 vezes o intervalo de tempo.";
    const std::string longo = "Selecione no máximo um intervalo de 31 dias.";
    // 21600 s is 6 h, exactly 3 x 2 h, and passes; starting at 1 leaves 21599 s and is refused.
    // The limit itself is thus allowed.
    EXPECT_EQ(mensagem(0, "0", "21600", 2), "ok");
    EXPECT_EQ(mensagem(0, "1", "21600", 2), curto);
    EXPECT_EQ(mensagem(1, "10", "16", 2), "ok");
    // The decimal texts are built with the locale's own decimal point, so the cases do not depend
    // on the machine's settings.
    const QString sep = QLocale().decimalPoint();
    // The spans are 30.7 days, refused, and 30.5 days, accepted, so the limit is not a plain
    // comparison of the difference with 31.
    EXPECT_EQ(mensagem(2, "0" + sep + "9", "31" + sep + "6", 1), longo);
    EXPECT_EQ(mensagem(2, "0" + sep + "9", "31" + sep + "4", 1), "ok");
}

} // namespace
