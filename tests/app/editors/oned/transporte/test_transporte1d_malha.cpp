// The mesh change of a stored 1D transport model: its per-section rows
// replaced by those of the new mesh in one transaction, its results removed
// only once the rows are stored, an unverified mesh refused, and a failure
// leaving rows and files as they were.
#include "Transporte1DFixture.h"

#include "StudyFolders.h"

#include <QLineEdit>

namespace {

using transp1dtest::Transporte1DWindow;

class Transporte1DMalha : public Transporte1DWindow {
protected:
    void SetUp() override
    {
        Transporte1DWindow::SetUp();
        abre(3);
        mt1id = novoModelo(50, QStringLiteral("nitrogênio"));
        arquivo = DiretorioResultados(campo("MT1DIRETORIO").AsString()) + QStringLiteral("MQU00000000m000.CDS");
        campo1D(arquivo, 50);
        edita("MT1ESTADOEXECUCAO", QStringLiteral("OK"));
        w->tblModelo().Post();
    }
    int conta(const char* tabela, const QString& extra = {})
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MT1ID = %2%3")
                         .arg(QLatin1String(tabela))
                         .arg(mt1id)
                         .arg(extra))
            .toInt();
    }
    int mt1id = 0;
    QString arquivo;
};

TEST_F(Transporte1DMalha, AnotherVerifiedMeshReplacesEveryPerSectionRow)
{
    // The mesh group names the record's mesh, read only.
    auto* nome = w->findChild<QLineEdit*>(QStringLiteral("txtNomeMalha"));
    ASSERT_NE(nome, nullptr);
    EXPECT_TRUE(nome->isReadOnly());
    EXPECT_EQ(nome->text(), QStringLiteral("D"));
    malhaEscolhida = 30;
    ASSERT_TRUE(w->escolheMalha()) << mensagens.join(" | ").toStdString();
    EXPECT_EQ(perguntas.value(0), "Os resultados que possam existir serão removidos. Confirma?");
    // Stored with its rows at once: a "Desfaz" afterwards has nothing to undo.
    w->tblModelo().Cancel();
    EXPECT_EQ(campo("M1DID").AsInteger(), 30);
    EXPECT_EQ(nome->text(), QStringLiteral("B"));
    EXPECT_EQ(
        valor(QStringLiteral("SELECT M1DID || ' ' || MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = %1").arg(mt1id)),
        "30 NT");
    EXPECT_EQ(conta("CONDICAOINICIALSORVEL"), 3);
    EXPECT_EQ(conta("DIFUSIVIDADEBETA", QStringLiteral(" AND DFBBETA = 0.01")), 3);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT GROUP_CONCAT(SE1ID) FROM CONDFRONTEIRASORVEL WHERE MT1ID = %1 AND FR1TIPO = 0")
                  .arg(mt1id)),
        "33")
        << "upstream: the type-6 section";
    EXPECT_EQ(
        valor(QStringLiteral("SELECT GROUP_CONCAT(SE1ID) FROM CONDFRONTEIRASORVEL WHERE MT1ID = %1 AND FR1TIPO = 1")
                  .arg(mt1id)),
        "31")
        << "open: the type-1 section";
    EXPECT_EQ(conta("CONDICAOINICIALSORVEL", QStringLiteral(" AND SE1ID > 50")), 0) << "no row of the old mesh";
    EXPECT_FALSE(QFileInfo::exists(arquivo));
}

TEST_F(Transporte1DMalha, AnUnverifiedMeshOrAFailureChangesNothing)
{
    EXPECT_FALSE(w->aceitaMalha(40));
    EXPECT_EQ(mensagens.value(0), "A malha 1D ainda não foi verificada, volte a tela de malha 1D e verifique.");

    // The rows of the new mesh cannot be stored: everything stays.
    exec(
        QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON DIFUSIVIDADEBETA BEGIN SELECT RAISE(ABORT, 'sem "
                       "espaço'); END"));
    malhaEscolhida = 30;
    EXPECT_FALSE(w->escolheMalha());
    EXPECT_TRUE(mensagens.value(1).contains("sem espaço")) << mensagens.join(" | ").toStdString();
    EXPECT_EQ(conta("CONDICAOINICIALSORVEL"), 5);
    EXPECT_EQ(conta("DIFUSIVIDADEBETA"), 5);
    w->tblModelo().Cancel();
    EXPECT_EQ(campo("M1DID").AsInteger(), 50);
    EXPECT_EQ(valor(QStringLiteral("SELECT M1DID FROM MODTRANSP1D WHERE MT1ID = %1").arg(mt1id)).toInt(), 50);
    EXPECT_TRUE(QFileInfo::exists(arquivo)) << "the results stay with their rows";
}

} // namespace
