// The look-up editors of the input grids as a user meets them: the caption
// a cell shows, the choices its editor offers and the code it stores.
#include "DelphiFormat.h"
#include "EditNum.h"
#include "EditoresGrade.h"
#include "EntradasFixture.h"
#include "PaginaAbsorcao.h"
#include "PaginaCondicaoInterna.h"
#include "PaginaDutos.h"
#include "PaginaEstruturas.h"
#include "PaginaSoleiras.h"
#include "PaginaViscosidade.h"
#include "TframeCondicaoInterna.h"
#include "TfrmModeloHidrodinamico.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>

#include <memory>

namespace {

class GridEditors : public hydrotest::PaginasProject {
protected:
    static QString mostrado(QTableView* g, int linha, int coluna) { return hydrotest::TextoCelula(g, linha, coluna); }
    static bool edita(QTableView* g, int linha, int coluna, const std::function<void(QWidget*)>& mexe)
    {
        return hydrotest::EditaCelula(g, linha, coluna, mexe);
    }
    static QStringList opcoes(QTableView* g, int linha, int coluna)
    {
        QStringList r;
        edita(g, linha, coluna, [&](QWidget* e) {
            auto* c = qobject_cast<QComboBox*>(e);
            ASSERT_NE(c, nullptr);
            for (int k = 0; k < c->count(); ++k) {
                QString t = c->model()->index(k, 0).data().toString();
                if (c->model()->columnCount() > 1)
                    t += QLatin1Char(' ') + c->model()->index(k, 1).data().toString();
                r << t;
            }
        });
        return r;
    }
    static void escolhe(QWidget* e, const QString& texto)
    {
        if (auto* c = qobject_cast<QComboBox*>(e)) {
            c->setCurrentIndex(c->findText(texto));
            return;
        }
        for (QAbstractButton* b : e->findChildren<QAbstractButton*>())
            if (b->text() == texto) {
                if (qobject_cast<QRadioButton*>(b))
                    b->setChecked(true);
                else
                    b->toggle();
            }
    }
};

TEST_F(GridEditors, InternalConditionNodesAndKinds)
{
    exec(
        QStringLiteral("INSERT INTO CONDICAOINTERNAMH (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHNOA, CIHNOB, CIHTIPO, "
                       "CIHCOEFA, CIHCOEFB, CIHCOEFC) VALUES (12, 3, 0, 1, 2, 1, 0.5, 0.5, 0)"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaCondicaoInterna>();
    TGridZv* g = p->fraCondInterna->grdCondInterna;
    EXPECT_EQ(mostrado(g, 0, 3), QStringLiteral("Variável"));
    EXPECT_EQ(opcoes(g, 0, 3), (QStringList{"Permanente", "Variável", "Soleira", "Duto"}));
    // The node columns list the mesh's fifteen nodes and show the number.
    const QStringList nos = opcoes(g, 0, 1);
    ASSERT_EQ(nos.size(), 15);
    EXPECT_EQ(nos.front(), "1");
    EXPECT_EQ(mostrado(g, 0, 1), QStringLiteral("1"));
    ASSERT_TRUE(edita(g, 0, 3, [](QWidget* e) { escolhe(e, QStringLiteral("Duto")); }));
    ASSERT_TRUE(edita(g, 0, 2, [](QWidget* e) { escolhe(e, QStringLiteral("7")); }));
    EXPECT_TRUE(g->postRow()); // the user leaves the row
    EXPECT_EQ(valor("SELECT CIHTIPO || ' ' || CIHNOB FROM CONDICAOINTERNAMH WHERE MDHID=12"), QStringLiteral("3 7"));
    EXPECT_EQ(mostrado(g, 0, 3), QStringLiteral("Duto"));
    w.close();
}

TEST_F(GridEditors, DuctAndSillLookups)
{
    exec(QStringLiteral(
        "INSERT INTO DUTOMH (DUTID, MDHID, DUTNOME, DUTPORTABASCULANTE) VALUES (7, 12, 'galeria', 'S')"));
    exec(QStringLiteral("INSERT INTO NOSDUTOMH (DUTID, NDTNOA, NDTNOB, MALID) VALUES (7, 2, 12, 1)"));
    exec(
        QStringLiteral("INSERT INTO SOLEIRAMH (SOLID, MDHID, SOLNOME, SOLPORTABASCULANTE) VALUES (8, 12, 'recife', "
                       "'A')"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* d = w.paginaDe<TPaginaDutos>();
    // The gate row of the duct's card shows the word; the pair grid lists the
    // land nodes beside their outline titles.
    EXPECT_EQ(mostrado(d->grdDuto, 11, 0), QStringLiteral("Ausente"));
    EXPECT_EQ(opcoes(d->grdDuto, 11, 0), (QStringList{"Ausente", "Para o Lado A", "Para o Lado B"}));
    EXPECT_EQ(opcoes(d->grdNosDuto, 0, 0), (QStringList{"1 Costa", "2 Costa", "3 Costa", "4 Costa", "6 Costa",
                                                        "11 Ilha", "12 Ilha", "13 Ilha", "14 Ilha"}));
    ASSERT_TRUE(edita(d->grdDuto, 11, 0, [](QWidget* e) { escolhe(e, QStringLiteral("Para o Lado B")); }));
    EXPECT_EQ(valor("SELECT DUTPORTABASCULANTE FROM DUTOMH WHERE DUTID=7"), QStringLiteral("B"));

    auto* s = w.paginaDe<TPaginaSoleiras>();
    EXPECT_EQ(mostrado(s->grdSoleira, 0, 6), QStringLiteral("Para o Lado A"));
    // Enter moves on: along the sill's row, down the duct's card.
    struct Caso {
        QTableView* g;
        int linha, coluna, linhaDepois, colunaDepois;
    };
    for (const Caso& c : {Caso{s->grdSoleira, 0, 1, 0, 2}, Caso{d->grdDuto, 1, 0, 2, 0}}) {
        QTableView* g = c.g;
        g->setCurrentIndex(g->model()->index(c.linha, c.coluna));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(g, &enter);
        EXPECT_EQ(g->currentIndex().row(), c.linhaDepois);
        EXPECT_EQ(g->currentIndex().column(), c.colunaDepois);
    }
    EXPECT_EQ(opcoes(s->grdSoleira, 0, 3).size(), 15);
    w.close();
}

TEST_F(GridEditors, AbsorptionGroupTitleTypeAndAbsorbedValues)
{
    exec(
        QStringLiteral("INSERT INTO GRUPOABSORCAO (GABID, MDHID, GABTITULO, GABTIPOABSORCAO, GABVALORABSORVIDO) "
                       "VALUES (5, 12, '1', '1', 3)"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaAbsorcao>();
    TGridZv* g = p->grdAbsorcao;
    EXPECT_EQ(mostrado(g, 0, 1), QStringLiteral("Variável"));
    EXPECT_EQ(mostrado(g, 0, 2), QStringLiteral("Elevação; Velocidade"));
    ASSERT_TRUE(edita(g, 0, 2, [](QWidget* e) { escolhe(e, QStringLiteral("Velocidade")); }));
    ASSERT_TRUE(edita(g, 0, 1, [](QWidget* e) { escolhe(e, QStringLiteral("Permanente")); }));
    ASSERT_TRUE(edita(g, 0, 0, [](QWidget* e) {
        auto* m = qobject_cast<QPlainTextEdit*>(e);
        ASSERT_NE(m, nullptr);
        m->setPlainText(QStringLiteral("Barra\nnorte"));
    }));
    EXPECT_TRUE(g->postRow()); // the user leaves the row
    EXPECT_EQ(valor("SELECT GABVALORABSORVIDO || '|' || GABTIPOABSORCAO || '|' || GABTITULO FROM GRUPOABSORCAO"),
              QStringLiteral("1|0|Barra\nnorte"));
    EXPECT_EQ(mostrado(g, 0, 2), QStringLiteral("Elevação"));
    // Unticking the last value leaves a group that absorbs nothing: refused.
    edita(g, 0, 2, [](QWidget* e) { escolhe(e, QStringLiteral("Elevação")); });
    EXPECT_FALSE(g->postRow());
    EXPECT_EQ(valor("SELECT GABVALORABSORVIDO FROM GRUPOABSORCAO"), QStringLiteral("1"));
    EXPECT_FALSE(caixas.isEmpty());
    g->dataModel()->DataSet()->Cancel();
    // "Importar" tells the user the file it reads.
    const QStringList ajuda = p->btnImportarAbsorcao->S()->HelpText();
    ASSERT_EQ(ajuda.size(), 5);
    EXPECT_TRUE(ajuda[1].startsWith(QStringLiteral("Linha 1: o número n de grupos")));
    EXPECT_TRUE(p->btnImportarAbsorcao->whatsThis().contains(QStringLiteral("coeficientes de absorção")));
    w.close();
}

TEST_F(GridEditors, StructureTypeAndMovementRadios)
{
    exec(
        QStringLiteral("INSERT INTO ESTRUTURASUPERFICIE (ESUID, MDHID, ESUTIPO, ESUTIPODISTRIBUICAO, ESUNOME) "
                       "VALUES (5, 12, 0, 0, 'balsa')"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaEstruturas>();
    TGridZv* g = p->grdEstruturaSuperficie;
    EXPECT_EQ(mostrado(g, 0, 1), QStringLiteral("Flutuante"));
    EXPECT_EQ(mostrado(g, 0, 2), QString()); // no movement chosen yet
    ASSERT_TRUE(edita(g, 0, 2, [](QWidget* e) { escolhe(e, QStringLiteral("Sim")); }));
    EXPECT_TRUE(g->postRow()); // the user leaves the row
    EXPECT_EQ(valor("SELECT ESUTIPODISTRIBUICAO FROM ESTRUTURASUPERFICIE"), QStringLiteral("2"));
    ASSERT_TRUE(edita(g, 0, 1, [](QWidget* e) { escolhe(e, QStringLiteral("Fixa")); }));
    EXPECT_TRUE(g->postRow());
    EXPECT_EQ(valor("SELECT ESUTIPO FROM ESTRUTURASUPERFICIE"), QStringLiteral("1"));
    // A fixed structure's movement: the dashes, no editor.
    EXPECT_EQ(mostrado(g, 0, 2), QStringLiteral("------------------"));
    EXPECT_FALSE(edita(g, 0, 2, [](QWidget*) {}));
    w.close();
}

TEST_F(GridEditors, ViscosityElementsAndSillSearchWithinTheCurrentSill)
{
    exec(QStringLiteral(
        "INSERT INTO VISCOSIDADEMH (MDHID, MALID, ELENUMERO, VISVISCOSIDADE) VALUES (12, 1, 3, 0.123456789)"));
    exec(QStringLiteral("INSERT INTO SOLEIRAMH (SOLID, MDHID, SOLNOME) VALUES (8, 12, 'a'), (9, 12, 'b')"));
    exec(QStringLiteral("INSERT INTO NOSSOLEIRAMH (SOLID, NSLNOA, NSLNOb, MALID) VALUES (8, 2, 12, 1), (9, 3, 13, 1)"));
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* v = w.paginaDe<TPaginaViscosidade>();
    EXPECT_EQ(opcoes(v->grdViscosidade, 0, 0).size(), 20);
    // The value shows with four decimals; the editor keeps it whole, so an
    // edit left as it was changes nothing.
    EXPECT_EQ(mostrado(v->grdViscosidade, 0, 1), FormatFloat(QStringLiteral("#0.0000"), 0.123456789));
    ASSERT_TRUE(edita(v->grdViscosidade, 0, 1, [](QWidget*) {}));
    EXPECT_EQ(valor("SELECT VISVISCOSIDADE FROM VISCOSIDADEMH"), QStringLiteral("0.123456789"));

    auto* s = w.paginaDe<TPaginaSoleiras>();
    ASSERT_TRUE(s->sqlSoleira.Locate(QStringLiteral("SOLID"), {9}));
    // A node of the current sill keeps the sill; one of another sill moves there.
    s->txtBuscaNoSoleira->setValue(13);
    s->btnBuscaNoSoleiraClick();
    EXPECT_EQ(s->sqlSoleira.FieldValues(QStringLiteral("SOLID")).toInt(), 9);
    EXPECT_EQ(s->sqlNosSoleira.FieldValues(QStringLiteral("NSLNOA")).toInt(), 3);
    s->txtBuscaNoSoleira->setValue(2);
    s->btnBuscaNoSoleiraClick();
    EXPECT_EQ(s->sqlSoleira.FieldValues(QStringLiteral("SOLID")).toInt(), 8);
    EXPECT_EQ(s->sqlNosSoleira.FieldValues(QStringLiteral("NSLNOb")).toInt(), 12);
    EXPECT_TRUE(caixas.isEmpty());
    w.close();
}

} // namespace
