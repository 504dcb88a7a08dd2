// The particle window's tables: the run-state texts and the map from a
// check's control code to the control the user must correct.
#include "DriftanFixture.h"

#include "ErrosDriftan.h"
#include "EstadosDriftan.h"

#include <QTabWidget>

#include <set>

namespace drifttest {
namespace {

// Holds the two lookup tables to their full expected content, then follows each error code into a
// real window. The table size is compared first, so a state added without its text here is
// noticed; a code unknown to the map makes at() throw, which fails the test too.
TEST(EstadosDriftan, EveryStateHasItsTextAndOthersNone)
{
    const std::map<QString, QString> esperado = {
        {"OK", "Rodou sem Erros"},
        {"RP", "Rodou Parcialmente"},
        {"VE", "Não Executado & Verificado"},
        {"NT", "Não Executado"},
        {"CA", "Cancelado pelo usuário"},
        {"EX", "Executando"},
        {"TA", "Execução interrompida"},
        {"DE", "Debug"},
    };
    EXPECT_EQ(EstadosDriftan().size(), esperado.size());
    for (const TEstadoDriftan& e : EstadosDriftan())
        EXPECT_EQ(TextoEstadoDriftan(QString::fromLatin1(e.codigo)), esperado.at(QString::fromLatin1(e.codigo)));
    for (const char* c : {"AC", "", "XX"})
        EXPECT_TRUE(TextoEstadoDriftan(QString::fromLatin1(c)).isEmpty()) << c;
}

TEST(ErrosDriftan, CodesOneToFiftySixWithoutTen)
{
    std::set<int> codigos;
    // The set would swallow a repeated code silently, so duplicates are caught at the insertion.
    for (const TErroDriftan& e : ErrosDriftan())
        EXPECT_TRUE(codigos.insert(e.codigo).second) << "code " << e.codigo << " twice";
    std::set<int> esperado;
    for (int c = 1; c <= 56; ++c)
        if (c != 10)
            esperado.insert(c);
    EXPECT_EQ(codigos, esperado);
}

class MapaErrosDriftan : public DriftanTest {
protected:
    // Not the finished state, whose edit lock would get in the way of reaching the controls.
    void modelos() override { modelo(101, QStringLiteral("NT")); }
};

TEST_F(MapaErrosDriftan, EachMappedControlOfTheWindowGetsItsPageAndFocus)
{
    TfrmDriftan& w = abre();
    w.activateWindow();
    int focados = 0;
    for (const TErroDriftan& e : ErrosDriftan()) {
        QWidget* controle = w.findChild<QWidget*>(QString::fromLatin1(e.controle));
        if (!controle)
            continue; // a control of a page or dialog the window builds elsewhere
        // Each code starts from the last page, not from the one the previous code opened, so a
        // page that is right by leftover does not pass unnoticed.
        w.bokModelo->setCurrentIndex(w.bokModelo->count() - 1);
        const TMostraErro r = MostraControleErro(w, e.codigo);
        ASSERT_NE(r.pagina, nullptr) << e.codigo;
        EXPECT_EQ(r.controle, controle) << e.codigo;
        // For a control that lives in a dialog, the page is found but the focus must not be
        // claimed, as that dialog is not open.
        if (e.destino != DestinoErro::Controle || controle->window() != &w) {
            EXPECT_FALSE(r.focado) << e.codigo << " lies in a dialog";
            continue;
        }
        // A control on a hidden tab is not visible to the window, so this proves that its page was
        // really brought forward.
        EXPECT_TRUE(controle->isVisibleTo(&w)) << e.codigo << " " << e.controle;
        if (controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus) {
            EXPECT_TRUE(r.focado) << e.codigo << " " << e.controle;
            ++focados;
        }
    }
    // Without this the test would pass even if no control had been found or able to take the
    // focus.
    EXPECT_GT(focados, 0);
}

TEST_F(MapaErrosDriftan, UnmappedCodesChangeNoPageButShowTheirText)
{
    TfrmDriftan& w = abre();
    QWidget* notas = w.pagina(QStringLiteral("tabObservacoes"));
    // The gap in the table, both neighbours of its range 1 to 56, and a negative code.
    for (int codigo : {10, 0, 57, -1}) {
        w.bokModelo->setCurrentWidget(notas);
        // Emptied each time, so that the comparison below demands exactly one box per code.
        caixas.textos.clear();
        w.MostraErroExecucao(QStringLiteral("falhou"), codigo, false);
        EXPECT_EQ(w.bokModelo->currentWidget(), notas) << codigo;
        EXPECT_EQ(caixas.textos, QStringList{QStringLiteral("falhou")}) << codigo;
        EXPECT_EQ(caixas.tipos.last(), mtError);
    }
}

TEST_F(MapaErrosDriftan, ADialogControlIsKeptForItsDialog)
{
    TfrmDriftan& w = abre();
    // Code 28 points into a dialog of the source page: the page opens, and the empty text keeps
    // any box from appearing.
    w.MostraErroExecucao(QString(), 28, true);
    EXPECT_EQ(w.bokModelo->currentWidget(), w.pagina(QStringLiteral("tabFonte")));
    EXPECT_TRUE(caixas.textos.isEmpty()) << "no box without a text";
}

} // namespace
} // namespace drifttest
