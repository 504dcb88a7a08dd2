// The controls the error codes of a run name: found on their page by name or
// by the column they are bound to, and shown with every page that holds them.
#include "DBControls.h"
#include "ErrosExecucao.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window of two tab pages: "tabGeral" with an edit, "tabTempo" with an
// inner page control whose second page holds a data-aware edit; and a
// stack of two plain pages, the second holding a disabled edit.
struct JanelaFalsa {
    QWidget janela;
    QTabWidget* abas = new QTabWidget(&janela);
    QWidget* tabGeral = pagina(abas, "tabGeral");
    QWidget* tabTempo = pagina(abas, "tabTempo");
    QTabWidget* internas = new QTabWidget(tabTempo);
    QWidget* tabInicio = pagina(internas, "tabInicio");
    QWidget* tabPasso = pagina(internas, "tabPasso");
    QStackedWidget* pilha = new QStackedWidget(&janela);
    QWidget* pilhaA = nova(pilha, "pilhaA");
    QWidget* pilhaB = nova(pilha, "pilhaB");
    QLineEdit* txtTitulo = edit(tabGeral, "txtTitulo");
    TDBEditZv* passo = new TDBEditZv(tabPasso);
    QLineEdit* txtBloqueado = edit(pilhaB, "txtBloqueado");

    JanelaFalsa()
    {
        auto* lay = new QVBoxLayout(&janela);
        lay->addWidget(abas);
        lay->addWidget(pilha);
        (new QVBoxLayout(tabTempo))->addWidget(internas);
        passo->setDataField(QStringLiteral("MDHPASSO"));
        txtBloqueado->setEnabled(false);
    }

    static QWidget* pagina(QTabWidget* abas, const char* nome)
    {
        auto* p = new QWidget;
        p->setObjectName(QString::fromLatin1(nome));
        abas->addTab(p, QString::fromLatin1(nome));
        return p;
    }
    static QWidget* nova(QStackedWidget* pilha, const char* nome)
    {
        auto* p = new QWidget;
        p->setObjectName(QString::fromLatin1(nome));
        pilha->addWidget(p);
        return p;
    }
    static QLineEdit* edit(QWidget* pai, const char* nome)
    {
        auto* e = new QLineEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    }
};

constexpr TControleErro kLinhas[] = {
    {1, "tabGeral", "txtTitulo", nullptr},
    {2, "tabPasso", nullptr, "MDHPASSO"},
    {3, "tabPasso", "txtRenomeado", "MDHPASSO"}, // the name gone, the column still bound
    {4, "tabPasso", "txtRenomeado", nullptr},
    {5, "tabAusente", "txtTitulo", nullptr}, // the control exists, on another page
    {6, "tabGeral", "txtPasso", "MDHOUTRA"},
    {7, "pilhaB", "txtBloqueado", nullptr},
    {8, "tabGeral", "txtBloqueado", nullptr}, // a control of another page
};
constexpr TTabelaErros kTabela{kLinhas};

} // namespace

TEST(ErrosExecucao, CodeFindsItsControlOnItsOwnPage)
{
    JanelaFalsa j;
    const struct {
        int codigo;
        QWidget* esperado;
    } casos[] = {
        {1, j.txtTitulo}, {2, j.passo},        {3, j.passo}, {4, nullptr}, {5, nullptr},
        {6, nullptr},     {7, j.txtBloqueado}, {8, nullptr}, {9, nullptr}, {0, nullptr},
    };
    for (const auto& c : casos)
        EXPECT_EQ(kTabela.controle(j.janela, c.codigo), c.esperado) << "code " << c.codigo;
}

TEST(ErrosExecucao, ShowingAControlMakesEveryPageOfItCurrentAndFocusesIt)
{
    JanelaFalsa j;
    j.abas->setCurrentWidget(j.tabGeral);
    j.internas->setCurrentWidget(j.tabInicio);
    ASSERT_TRUE(kTabela.mostra(j.janela, 2));
    EXPECT_EQ(j.abas->currentWidget(), j.tabTempo);
    EXPECT_EQ(j.internas->currentWidget(), j.tabPasso);
    EXPECT_EQ(j.janela.focusWidget(), j.passo);

    // A plain page stack follows too; a disabled control is shown, not focused.
    ASSERT_TRUE(kTabela.mostra(j.janela, 7));
    EXPECT_EQ(j.pilha->currentWidget(), j.pilhaB);
    EXPECT_EQ(j.janela.focusWidget(), j.passo);
}

TEST(ErrosExecucao, CodeWithoutControlChangesNothing)
{
    JanelaFalsa j;
    j.abas->setCurrentWidget(j.tabGeral);
    for (const int codigo : {4, 5, 9})
        EXPECT_FALSE(kTabela.mostra(j.janela, codigo)) << "code " << codigo;
    EXPECT_EQ(j.abas->currentWidget(), j.tabGeral);
    EXPECT_EQ(j.janela.focusWidget(), nullptr);
}
