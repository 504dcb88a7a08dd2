// The wave windows' inputs without a window where they can be: the point
// imports of a propagation model on good and malformed files, and the
// results sub-folder a model record may take.
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "ImportaPontosMPO.h"
#include "OndasFixture.h"
#include "TfrmGeracaoOndas.h"

namespace {

// Checks two kinds of wave input: point files imported into propagation model 3, and the results
// folder name of generation model 5. The import is called directly with lines of text and
// callbacks that collect its errors and log, and the point tables are counted afterwards. The
// folder name goes through the window's record, whose Post accepts or refuses it.
class EntradasOndas : public ondastest::ProjetoOndas {
protected:
    void preencheOndas() override
    {
        exec(QStringLiteral("INSERT INTO REFDIF (RDFID,RDFTITULO,ESTID) VALUES (3,'Praia',1)"));
        exec(QStringLiteral("INSERT INTO REFDIFBATIMETRIA VALUES (3,1,1,5),(3,2,2,6)"));
        exec(QStringLiteral("INSERT INTO REFDIFCORRENTE VALUES (3,1,1,0.5,0.25)"));
        exec(
            QStringLiteral("INSERT INTO MODGERACAOONDA (MGOID,MALID,ESTID,MGOESTADOEXECUCAO,MGODIRETORIO,MGOTITULO) "
                           "VALUES (5,1,1,'NT','Ondas5','Vento oeste')"));
    }
    // Counts the points of model 3 alone; the table name is put into the text of the query, so it
    // must be one of the two point tables.
    int pontos(const char* tabela)
    {
        return ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE RDFID=3").arg(tabela))
            .toInt();
    }
};

// The cases share one base and their order matters. A refused file must leave the points of the
// last accepted one: the third and fifth cases expect the 3 depths of the first, the fourth the 2
// currents of the second.
TEST_F(EntradasOndas, PointImportsReplaceThePointsOrKeepThemAndNameTheBadLine)
{
    const struct {
        const char* caso;
        PontosMPO tipo;
        QStringList linhas;
        bool aceito;
        int pontos; // the model's points afterwards (a refused file: those before)
        // Counted from 1 over all lines, comments included: in "# nota" followed by "1 1 x 0" the
        // bad line is 3, not 2. It is 0 for accepted files.
        int linhaRuim;
    } casos[] = {
        {"depths with comments and blank lines",
         PontosMPO::Batimetria,
         {"# x y z", "0 0 10", "", "  ", "10,0,11", "0\t10\t12"},
         true,
         3,
         0},
        {"currents", PontosMPO::Corrente, {"0 0 0.1 0.2", "5 5 0.3 -0.1"}, true, 2, 0},
        {"a depth missing", PontosMPO::Batimetria, {"0 0 10", "1 1"}, false, 3, 2},
        {"a word for a number", PontosMPO::Corrente, {"0 0 0.1 0.2", "# nota", "1 1 x 0"}, false, 2, 3},
        {"the same point twice", PontosMPO::Batimetria, {"0 0 10", "0 0 11"}, false, 3, 2},
    };
    for (const auto& c : casos) {
        editortest::Caixas caixas;
        QStringList erros, log;
        TImportacaoUi ui;
        ui.showError = [&](const QString& t) { erros << t; };
        ui.addLog = [&](const QString& t) { log << t; };
        const char* tabela = c.tipo == PontosMPO::Batimetria ? "REFDIFBATIMETRIA" : "REFDIFCORRENTE";
        EXPECT_EQ(ImportaPontosMPO(c.tipo, 3, c.linhas, ui), c.aceito) << c.caso;
        EXPECT_EQ(pontos(tabela), c.pontos) << c.caso;
        if (c.aceito) {
            EXPECT_TRUE(erros.isEmpty()) << c.caso;
        } else {
            EXPECT_EQ(
                erros,
                QStringList{
                    QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha %1.").arg(c.linhaRuim)})
                << c.caso;
            EXPECT_EQ(log.size(), 1) << c.caso << ": the cause goes to the log";
        }
    }
    // The other model's points are never touched.
    EXPECT_EQ(
        ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM REFDIFBATIMETRIA WHERE RDFID<>3")).toInt(),
        0);
}

TEST_F(EntradasOndas, TheResultsFolderIsOneValidNameInsideTheResults)
{
    editortest::Caixas caixas;
    TfrmGeracaoOndas janela;
    janela.show();
    auto& t = janela.tblModelo();
    for (const char* ruim : {"..", ".", "a/b", "..\\x"}) {
        t.Edit();
        t.FieldByName(QStringLiteral("MGODIRETORIO")).setValue(QString::fromLatin1(ruim));
        EXPECT_THROW(t.Post(), corvane::ComponentError) << ruim;
        // The refused Post leaves the record in edit, so it is cancelled before the next name is
        // tried.
        t.Cancel();
    }
    EXPECT_EQ(ValorSql(ProjectConnection(), QStringLiteral("SELECT MGODIRETORIO FROM MODGERACAOONDA WHERE MGOID=5"))
                  .toString(),
              QStringLiteral("Ondas5"));
    // A name with blanks around it is stored trimmed.
    t.Edit();
    t.FieldByName(QStringLiteral("MGODIRETORIO")).setValue(QStringLiteral("  Vento  "));
    t.Post();
    EXPECT_EQ(ValorSql(ProjectConnection(), QStringLiteral("SELECT MGODIRETORIO FROM MODGERACAOONDA WHERE MGOID=5"))
                  .toString(),
              QStringLiteral("Vento"));
    janela.close();
}

} // namespace
