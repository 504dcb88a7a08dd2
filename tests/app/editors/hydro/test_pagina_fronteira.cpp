// The boundaries page in the window: its lists follow the model and the
// contour, and its actions reach the rows the grids show.
#include "FronteiraFixture.h"
#include "MessageDlg.h"
#include "PaginaFronteira.h"
#include "TfrmModeloHidrodinamico.h"

#include <QTabWidget>

using namespace hydrotest;

namespace {

class PaginaFronteira : public FronteiraProject {
protected:
    void SetUp() override
    {
        FronteiraProject::SetUp();
        LancaLinhasModeloNovo(conn(), 12, 1);
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            mensagens << r.text;
            return int(mrYes);
        });
    }
    void TearDown() override
    {
        corvane::setMessageBoxHook({});
        FronteiraProject::TearDown();
    }
    static void vaiPara(TfrmModeloHidrodinamico& w, int mdhid)
    {
        ASSERT_TRUE(w.tblHidro().Locate(QStringLiteral("MDHID"), {mdhid}));
    }
    QString arquivo(const QString& nome, const QByteArray& texto)
    {
        const QString f = scratch.path(nome);
        QFile q(f);
        q.open(QIODevice::WriteOnly);
        q.write(texto);
        return f;
    }
    QStringList mensagens;
};

TEST_F(PaginaFronteira, ListsFollowTheContourAndTheActionsTheFilter)
{
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaFronteira>();
    ASSERT_NE(p, nullptr);
    w.show();
    vaiPara(w, 12);
    ASSERT_EQ(p->sqlContorno.RecordCount(), 2); // the contour and "_Todos"
    EXPECT_EQ(p->sqlContorno.FieldByName("CONTITULO").AsString(), "externo");
    EXPECT_EQ(p->SQlCondFronteiraAberta.RecordCount(), 3);
    EXPECT_EQ(p->sqlCondFronteiraTerra.RecordCount(), 9);
    EXPECT_EQ(p->PrimeiroNoContornoAberto, 5);
    EXPECT_TRUE(p->bokContorno->isTabVisible(p->bokContorno->indexOf(p->tabFronteiraAberta)));

    // Elevations from a file: one column per open node.
    const QString f = arquivo("elev.txt", "1 0.1 0.2 0.3\n2 0.4 0.5 0.6\n");
    p->arquivoParaLer = [&] { return f; };
    p->btnImportarFronteiraAbertaClick();
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_EQ(p->sqlElevacaoFronteira.RecordCount(), 2); // node 5's series
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ELEVACAOFRONTEIRAABERTA WHERE MDHID=12"), 6);

    // The dialog over a filtered list changes the rows it shows.
    p->filtroAberto = TFiltroGrade::lista(QStringLiteral("NONUMERO"), {10, 15});
    TEdicaoNoAberto e;
    e.nivel = 1.5;
    ASSERT_TRUE(p->aplicaNoAberto(e));
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(NONUMERO) FROM (SELECT NONUMERO FROM CONDICOESFRONTEIRA WHERE "
                            "MDHID=12 AND CFRELEVACAOBASE=1.5 ORDER BY NONUMERO)"),
              "10,15");

    // A bad conditions file: the message, nothing stored.
    const QString g = arquivo("cond.txt", "5 1 1 1 1 1\n10 7 1 1 1 1\n");
    p->arquivoParaLer = [&] { return g; };
    p->btnImportaCondAbertaClick();
    EXPECT_EQ(mensagens, QStringList{"Arquivo com formato incorreto. Erro encontrado na linha 2."});
    EXPECT_EQ(ConsultaValor("SELECT CFRTIPONOABERTO FROM CONDICOESFRONTEIRA WHERE MDHID=12 AND NONUMERO=5"), "0");
    w.close();
}

TEST_F(PaginaFronteira, SingleSeriesValuesGoToTheShownSeries)
{
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHFRONTEIRAABERTAHOMOGENIA='1' WHERE MDHID=12"));
    exec(QStringLiteral("INSERT INTO ELEVACAOFRONTEIRAABERTA VALUES (12, 1, 5, 1, 0.5)"));
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaFronteira>();
    w.show();
    vaiPara(w, 12);
    ASSERT_TRUE(p->serieUnica());
    // Another open node chosen: the list still shows node 5's series.
    ASSERT_TRUE(p->SQlCondFronteiraAberta.Locate("NONUMERO", {15}));
    EXPECT_EQ(p->sqlElevacaoFronteira.RecordCount(), 1);
    p->btnInsereElevacaoFronteiraAbertaClick();
    p->sqlElevacaoFronteira.FieldByName("EFRELEVACAO").setValue(0.75);
    p->sqlElevacaoFronteira.Post();
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(NONUMERO || ':' || EFRPASSOTEMPO) FROM ELEVACAOFRONTEIRAABERTA "
                            "WHERE MDHID=12"),
              "5:1,5:2");
    w.close();
}

} // namespace
