// The map group of the result pages in the hydrodynamic window, the insert
// guard on the window's series lists, and the option boxes bound by name.
#include "AnimacaoGIF.h"
#include "DatabaseError.h"
#include "HydroFixture.h"
#include "OpcoesResultadoHidro.h"
#include "PaginaFronteira.h"
#include "PaginaMapasResultado.h"
#include "TfrmAnimador.h"
#include "TfrmModeloHidrodinamico.h"

#include "Extensions.h"
#include "PlainButtons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Adds nothing to HydroProject; the tests open the real window on its project and work through the
// window's pages.
class PaginaMapas : public hydrotest::HydroProject {};

TEST_F(PaginaMapas, MapButtonsOnBothResultPagesFollowTheTimes)
{
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaMapasResultado>();
    ASSERT_NE(p, nullptr);
    w.show();
    // The checks below need a current model record, so the test stops here if model 12 is not
    // found.
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    // The buttons are looked up by object name inside each page, which proves that they sit on
    // that page and not just somewhere in the window.
    for (const char* nome : {"btnsurferEUV", "btnAnima2D", "btnVeMapaProbabilidade"})
        EXPECT_NE(w.pagina(QStringLiteral("tab2d"))->findChild<TBitBtnZv*>(QString::fromLatin1(nome)), nullptr) << nome;
    for (const char* nome : {"btnVeResultadosSurfer3D", "btnAnima3d", "btnVeMapaProbabilidade3D"})
        EXPECT_NE(w.pagina(QStringLiteral("tab3d"))->findChild<TBitBtnZv*>(QString::fromLatin1(nome)), nullptr) << nome;
    p->registroAtual();
    EXPECT_EQ(p->btnsurferEUV->S()->AccessLevel(), alDenied) << "no result time";
    w.listasTempos.Adiciona(0);
    w.listasTempos.Adiciona(3600);
    // The access levels are worked out in registroAtual, so it is called again after the list of
    // times has changed.
    p->registroAtual();
    EXPECT_EQ(p->btnsurferEUV->S()->AccessLevel(), alFull);
    EXPECT_EQ(p->btnVeMapaProbabilidade->S()->AccessLevel(), alFull);
    // The expected level is taken from the 3D list itself, so the check holds whether or not the
    // added times also count as 3D times.
    EXPECT_EQ(p->btnAnima3d->S()->AccessLevel(), w.listasTempos.tempos3D().empty() ? alDenied : alFull);
    w.close();
}

// Both result pages call the animation manager, whatever the model holds,
// and the window goes on while the manager is shown.
TEST_F(PaginaMapas, BothResultPagesShowTheAnimationManagerWithoutWaiting)
{
    TfrmAnimador gerente;
    frmAnimador = &gerente;
    // Declared after the manager and before the window, so destruction runs window, pointer reset,
    // manager. The global pointer never outlives its object, even when an ASSERT leaves the test
    // early.
    struct Solta {
        ~Solta() { frmAnimador = nullptr; }
    } solta;
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaMapasResultado>();
    ASSERT_NE(p, nullptr);
    w.show();
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    p->registroAtual();
    for (const auto& [pagina, nome] : {std::pair{"tab2d", "btnVisualizaAnimacao"}, std::pair{"tab3d", "btnAnimacao"}}) {
        SCOPED_TRACE(nome);
        auto* b = w.pagina(QString::fromLatin1(pagina))->findChild<TBitBtnZv*>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->toolTip(), QStringLiteral("Chama o gerente de animação"));
        EXPECT_TRUE(b->isEnabled()) << "no result time, and the manager is still offered";
        // Hidden before every click, so that the visibility seen afterwards is due to this button
        // and not to the one before.
        gerente.hide();
        b->click();
        EXPECT_TRUE(gerente.isVisible());
        // A modal manager would have kept click() from returning; no active modal widget means
        // that the window can go on being used.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the click waits for the manager";
    }
    gerente.hide();
    w.close();
}

TEST_F(PaginaMapas, OpenBoundaryConditionsTakeTheInsertGuard)
{
    TfrmModeloHidrodinamico w;
    auto* f = w.paginaDe<TPaginaFronteira>();
    ASSERT_NE(f, nullptr);
    w.show();
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    EXPECT_THROW(f->SQlCondFronteiraAberta.Append(), corvane::EAbort);
    w.PermiteInserir();
    // The permitted insertion is cancelled at once, so no record is posted, and yet the permission
    // is spent.
    f->SQlCondFronteiraAberta.Append();
    f->SQlCondFronteiraAberta.Cancel();
    EXPECT_THROW(f->SQlCondFronteiraAberta.Append(), corvane::EAbort) << "the permission is used once";
    w.close();
}

// Needs no window or project: the option rules reach their controls through a lookup by name, so a
// few plain widgets with the right names are enough.
TEST(OpcoesResultado, OptionBoxesOpenTheirGroupsByName)
{
    QWidget janela;
    auto* baroclinico = new QCheckBox(&janela);
    baroclinico->setObjectName(QStringLiteral("chkTermoBaroclinico"));
    auto* salinidade = new QGroupBox(&janela);
    salinidade->setObjectName(QStringLiteral("grpModSalinidade"));
    auto* nivel = new QCheckBox(&janela);
    nivel->setObjectName(QStringLiteral("chkUtilizaNivelMedioVariavel"));
    auto* potencia = new QLabel(&janela);
    potencia->setObjectName(QStringLiteral("txtPotenciaFA"));
    auto* distancia = new QLabel(&janela);
    distancia->setObjectName(QStringLiteral("lblDistMinimaFA"));
    // Gives null for a name that is not among the controls made above.
    const auto controle = [&janela](const QString& n) { return janela.findChild<QWidget*>(n); };
    LigaCaixasOpcao(controle);
    // Reads the extension child named "S" and dereferences it unchecked, so it is used only after
    // LigaCaixasOpcao has run on these plain Qt controls.
    auto nivelDe = [](QWidget* w) { return w->findChild<TExtensions*>(QStringLiteral("S"))->AccessLevel(); };
    // The box has not been touched yet: connecting it already applies the rule for its unticked
    // state.
    EXPECT_EQ(nivelDe(salinidade), alReadOnly);
    baroclinico->setChecked(true);
    EXPECT_EQ(nivelDe(salinidade), alFull);
    baroclinico->setChecked(false);
    EXPECT_EQ(nivelDe(salinidade), alReadOnly);

    struct Caso {
        const char* tipo;
        bool marcado, mostra;
    };
    // Kinds 2 and 4 show the distance without the tick, kind 3 does not, and kind 1 appears twice
    // because its result depends on the tick.
    for (const Caso& c : {Caso{"1", false, false}, Caso{"2", false, true}, Caso{"4", false, true},
                          Caso{"3", false, false}, Caso{"1", true, true}}) {
        EXPECT_EQ(MostraDistanciaFronteiraAberta(QString::fromLatin1(c.tipo), c.marcado), c.mostra) << c.tipo;
        // Set before the adjustment, which is given the kind but not the tick and so has to read
        // the box.
        nivel->setChecked(c.marcado);
        AjustaDistanciaFronteiraAberta(controle, QString::fromLatin1(c.tipo));
        EXPECT_EQ(!potencia->isHidden(), c.mostra) << c.tipo;
        EXPECT_EQ(!distancia->isHidden(), c.mostra) << c.tipo;
    }
    // A click on the box applies the rule with the kind last given.
    nivel->setChecked(false);
    // Kind 1 is hidden while the box is clear and shown once it is ticked, so the click below has
    // a visible effect with no further call.
    AjustaDistanciaFronteiraAberta(controle, QStringLiteral("1"));
    EXPECT_TRUE(potencia->isHidden());
    nivel->click();
    EXPECT_TRUE(nivel->isChecked());
    EXPECT_FALSE(potencia->isHidden());
}

} // namespace
