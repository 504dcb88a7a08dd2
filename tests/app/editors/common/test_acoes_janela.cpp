// What a user meets in a model window: an action that raises shows its
// message and leaves the window and its edits as they were; Return in a field
// presses no button; closing (the close box or Escape) a record the base
// refuses keeps the window open with the record as it was typed; a button
// acts on the grids' rows as the user left them.
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "EditorFixture.h"
#include "GridZv.h"
#include "JanelaExemplo.h"
#include "PlainButtons.h"
#include "TADOQueryZv.h"

#include <QTest>

namespace {

using editortest::Caixas;
using editortest::JanelaExemplo;

class AcoesJanela : public editortest::ProjetoComMalha {
protected:
    void preenche() override
    {
        exec(
            QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHDIRETORIO, "
                           "MDHESTADOEXECUCAO, MDHTEMPOINICIALSIMULACAO, MDHTEMPOFINALSIMULACAO) VALUES "
                           "(12, 1, 1, 'dois', 'MH12', 'NT', 0, 7200)"));
    }
    void SetUp() override
    {
        ProjetoComMalha::SetUp();
        w = std::make_unique<JanelaExemplo>();
        w->show();
        ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    }
    void TearDown() override
    {
        if (w && corvane::isEditing(w->tblModelo()))
            w->tblModelo().Cancel();
        w.reset();
        ProjetoComMalha::TearDown();
    }
    QString titulo() { return w->tblModelo().FieldByName(QStringLiteral("MDHTITULORODADAMH")).AsString(); }
    int modelos()
    {
        TADOQueryZv q(&conn(), QStringLiteral("SELECT COUNT(*) FROM MODELOHIDRODINAMICO"));
        q.Open();
        return q.Fields(0).AsInteger();
    }
    Caixas caixas;
    std::unique_ptr<JanelaExemplo> w;
};

TEST_F(AcoesJanela, AnActionThatRaisesShowsItsMessageAndKeepsTheWindowAndTheEdit)
{
    w->tblModelo().Edit();
    w->tblModelo().FieldByName(QStringLiteral("MDHTITULORODADAMH")).setValue(QStringLiteral("em edição"));
    const struct {
        const char* nome;
        std::function<void()> acao;
        QStringList caixas;
    } casos[] = {
        {"btnFalha",
         [] { throw corvane::ComponentError(QStringLiteral("A ação falhou.")); },
         {QStringLiteral("A ação falhou.")}},
        {"btnDesiste", [] { throw corvane::EAbort(); }, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        caixas.textos.clear();
        TBitBtnZv* b = botao(w->tabEdita, c.nome, "Falha", nullptr, c.acao);
        b->show();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(caixas.textos, c.caixas);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(corvane::isEditing(w->tblModelo()));
        EXPECT_EQ(titulo(), QStringLiteral("em edição"));
    }
}

TEST_F(AcoesJanela, ReturnInAFieldPressesNoButton)
{
    w->tblModelo().Edit();
    w->txtTitulo->setFocus();
    QTest::keyClick(w->txtTitulo, Qt::Key_Return);
    QTest::keyClick(w->txtTitulo, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w->verificacoes, 0);
    EXPECT_EQ(w->malhasMostradas, 0);
    EXPECT_FALSE(w->Executando());
    EXPECT_TRUE(corvane::isEditing(w->tblModelo())) << "nothing stored the record by the way";
    EXPECT_TRUE(w->isVisible());
}

// Escape and the close box alike: a record the base refuses stays, with the
// reason; once it can be stored the window closes and stores it.
TEST_F(AcoesJanela, ClosingARefusedRecordKeepsTheWindowAndTheRecord)
{
    const int antes = modelos();
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        caixas.textos.clear();
        if (!corvane::isEditing(w->tblModelo()))
            w->tblModelo().Append();
        w->tblModelo().FieldByName(QStringLiteral("MDHTITULORODADAMH")).setValue(QStringLiteral("novo"));
        if (escape) {
            w->txtTitulo->setFocus();
            QTest::keyClick(w->txtTitulo, Qt::Key_Escape);
        } else {
            w->close();
        }
        EXPECT_TRUE(w->isVisible());
        ASSERT_EQ(caixas.textos.size(), 1);
        EXPECT_EQ(caixas.textos[0], QStringLiteral("Erro ao fechar: O tempo final deve ser maior que o inicial."));
        EXPECT_EQ(w->tblModelo().State(), dsInsert);
        EXPECT_EQ(titulo(), QStringLiteral("novo"));
    }
    w->tblModelo().FieldByName(QStringLiteral("MDHTEMPOFINALSIMULACAO")).setValue(60.0);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(modelos(), antes + 1);
}

// A button of the window finds a grid's row as the user left it, whether
// the click comes from the mouse or from code: a typed row stored, a new row
// nothing was typed in given up; a row the base refuses is said once and the
// click does not happen, until the row can be stored.
TEST_F(AcoesJanela, AButtonActsOnTheGridsRowsAsTheUserLeftThem)
{
    exec(QStringLiteral("CREATE TABLE NOTA (ID INTEGER PRIMARY KEY, TEXTO TEXT NOT NULL)"));
    TADOQueryZv notas(&conn(), QStringLiteral("SELECT * FROM NOTA ORDER BY ID"));
    notas.Open();
    TDataSource fonte(nullptr, &notas);
    auto* grade = new TGridZv(w->tabParametros);
    grade->setDataSource(&fonte);
    grade->show();
    const auto linhas = [this] {
        TADOQueryZv q(&conn(), QStringLiteral("SELECT COUNT(*) FROM NOTA"));
        q.Open();
        return q.Fields(0).AsInteger();
    };
    const struct {
        const char* caso;
        bool doMouse;
        QVariant texto; // typed in the new row; invalid: nothing typed
        int linhas, verificacoes;
        QStringList caixas;
    } casos[] = {
        {"typed, by the mouse", true, QStringLiteral("a"), 1, 1, {}},
        {"typed, by code", false, QStringLiteral("b"), 2, 1, {}},
        {"untouched, by the mouse", true, QVariant(), 2, 1, {}},
        {"refused, by the mouse",
         true,
         QVariant(QMetaType(QMetaType::QString)),
         2,
         0,
         {QStringLiteral("Campo 'TEXTO' deve ter um valor")}},
        {"refused, by code",
         false,
         QVariant(QMetaType(QMetaType::QString)),
         2,
         0,
         {QStringLiteral("Campo 'TEXTO' deve ter um valor")}},
    };
    int id = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        caixas.textos.clear();
        w->verificacoes = 0;
        notas.Append();
        QCoreApplication::processEvents();
        if (c.texto.isValid()) {
            notas.FieldByName(QStringLiteral("ID")).setValue(++id);
            notas.FieldByName(QStringLiteral("TEXTO")).setValue(c.texto);
        }
        grade->setFocus();
        if (c.doMouse)
            QTest::mouseClick(w->btnVerificar, Qt::LeftButton);
        else
            w->btnVerificar->click();
        EXPECT_EQ(w->verificacoes, c.verificacoes);
        EXPECT_EQ(linhas(), c.linhas);
        QCoreApplication::processEvents();
        EXPECT_EQ(caixas.textos, c.caixas) << "said once";
        EXPECT_EQ(corvane::isEditing(notas), !c.caixas.isEmpty());
        if (corvane::isEditing(notas)) {
            // once it can be stored, the click goes through
            notas.FieldByName(QStringLiteral("TEXTO")).setValue(QStringLiteral("c"));
            w->btnVerificar->click();
            EXPECT_EQ(w->verificacoes, 1);
            EXPECT_EQ(linhas(), c.linhas + 1);
            ExecutaSql(conn(), QStringLiteral("DELETE FROM NOTA WHERE TEXTO = 'c'"), {});
            notas.Requery();
        }
    }
    grade->setDataSource(nullptr);
}

} // namespace
