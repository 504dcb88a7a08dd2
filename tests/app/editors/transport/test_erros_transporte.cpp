// The routing of the models' error codes: every code of the table brings its
// page, substance tab and sheets forward and focuses its control; the codes
// outside it only show the message; a disabled control is not focused.
#include "TransporteFixture.h"

#include "Extensions.h"
#include "LinhasIniciaisTransporte.h"
#include "RotasErroTransporte.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

using namespace transptest;

namespace {

class ErrosTransporte : public Transporte {
protected:
    // Whether `folha` is the current page of its page control.
    static bool atual(QWidget* folha)
    {
        auto* pilha = qobject_cast<QStackedWidget*>(folha->parentWidget());
        return pilha && pilha->currentWidget() == folha;
    }
    static bool focado(QWidget* c)
    {
        QWidget* f = QApplication::focusWidget();
        return f && (f == c || c->isAncestorOf(f));
    }
    // Moves every page control away from where a code would lead.
    void embaralha()
    {
        for (QTabWidget* t : w->findChildren<QTabWidget*>())
            for (int i = t->count() - 1; i >= 0; --i)
                if (t->isTabVisible(i)) {
                    t->setCurrentIndex(i);
                    break;
                }
        w->txtTitulo->setFocus();
    }
};

} // namespace

TEST_F(ErrosTransporte, EveryCodeOpensItsPlaceAndFocusesItsControl)
{
    // Kind 1 shows every page, sheet and substance tab (the cohesive pages
    // by kind 20, below, with a stratified bed: only that bed shows its strata).
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                       "MT2DIRETORIO, MT2ESTADOEXECUCAO, MT2TIPOCALCSALINIDADE, MT2TIPOCALCTEMPERATURA, MT2TIPOLEITO) "
                       "VALUES (25, 1, 1, 5, 1, 'todos', 'MQA25', 'NT', '1', '1', '0'), (26, 1, 1, 5, 20, 'sc', "
                       "'MSC26', 'NT', '1', '0', '1')"));
    // The rows their first post makes: the open sheet is usable only for a
    // model with open-boundary nodes.
    CriaLinhasIniciais(conn(), 1, 25, 1);
    CriaLinhasIniciais(conn(), 20, 26, 1);
    // And the 1D coupling sheet only for a model coupled to a 1D model.
    exec(QStringLiteral("INSERT INTO MODTRANSP1D (MT1ID, MT1TITULO, MH1ID, MT1TIPOMODELO) VALUES (61, 'a', 1, 1)"));
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (AHTID, MH1ID, MT1ID, MT2ID) VALUES (1, 1, 61, 25)"));
    for (int tipo : {1, 20}) {
        janela(tipo, tipo == 20);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        vaiPara(tipo == 1 ? 25 : 26);
        for (const TRotaErro& r : RotasErroTransporte()) {
            const bool coesivo = QLatin1String(r.pagina) == QLatin1String("tabSedimentosFinos");
            if (coesivo != (tipo == 20))
                continue;
            SCOPED_TRACE(r.codigo);
            embaralha();
            mensagens.clear();
            w->MostraErroModelo(QStringLiteral("falhou"), r.codigo);
            QWidget* pagina = w->abas.aba(QString::fromLatin1(r.pagina));
            EXPECT_EQ(w->bokMain->currentWidget(), pagina);
            if (r.abas) {
                EXPECT_EQ(w->findChild<QTabBar*>(QString::fromLatin1(r.abas))->currentIndex(), r.aba);
            }
            for (const char* f : r.folhas) {
                if (f) {
                    EXPECT_TRUE(atual(w->abas.aba(QString::fromLatin1(f)))) << f;
                }
            }
            QWidget* c = pagina->findChild<QWidget*>(QString::fromLatin1(r.controle));
            ASSERT_NE(c, nullptr) << r.controle;
            EXPECT_TRUE(c->isVisible()) << r.controle;
            EXPECT_TRUE(focado(c)) << r.controle << " focus on "
                                   << (QApplication::focusWidget()
                                           ? QApplication::focusWidget()->objectName().toStdString()
                                           : std::string("none"));
            EXPECT_EQ(mensagens, QStringList{QStringLiteral("falhou")});
        }
        w->close();
    }
}

TEST_F(ErrosTransporte, CodesOutsideTheTableAndDisabledControlsOnlyShowTheMessage)
{
    janela(2);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    vaiPara(21);
    for (int codigo : {0, -5, 71, 115, 261}) {
        embaralha();
        QWidget* antes = w->bokMain->currentWidget();
        w->MostraErroModelo(QStringLiteral("erro %1").arg(codigo), codigo);
        EXPECT_EQ(w->bokMain->currentWidget(), antes) << codigo;
        EXPECT_TRUE(focado(w->txtTitulo)) << codigo;
        EXPECT_EQ(mensagens.last(), QStringLiteral("erro %1").arg(codigo));
        EXPECT_EQ(tiposMensagem.last(), mtError);
    }
    // Code 11 from the kinetic sub-page: the hydrodynamic sub-page, the
    // interface and its temperature sheet come forward; a denied box takes
    // no focus.
    QWidget* temp = w->findChild<QWidget*>(QStringLiteral("txtConcMinTemp"));
    TExtensions::GetExtensions(temp)->setInterfaceLevel(alDenied);
    embaralha();
    w->MostraErroModelo(QStringLiteral("temperatura"), 11);
    EXPECT_TRUE(atual(w->abas.aba(QStringLiteral("tabParamHidro"))));
    EXPECT_TRUE(atual(w->abas.aba(QStringLiteral("tabInterface"))));
    EXPECT_TRUE(atual(w->abas.aba(QStringLiteral("tabConcTemp"))));
    EXPECT_FALSE(temp->isEnabled());
    EXPECT_FALSE(focado(temp));
    EXPECT_EQ(mensagens.last(), QStringLiteral("temperatura"));
}
