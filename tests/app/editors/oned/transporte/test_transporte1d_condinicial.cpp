// The initial-condition page of the 1D transport window: the constituent
// selector of the kind re-binding the grid by substance, its rebuild when a
// calculation choice changes, and the bulk change by a factor and a value
// on all rows or on those the grid's filter leaves.
#include "Transporte1DFixture.h"

#include "DialogoEdicaoSecoes1D.h"
#include "GridZv.h"
#include "PaginaCondInicialTransp1D.h"
#include "PlainChoices.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>

namespace {

using transp1dtest::Transporte1DWindow;

class Transporte1DCondInicial : public Transporte1DWindow {
protected:
    void SetUp() override
    {
        Transporte1DWindow::SetUp();
        abre(3);
        mt1id = novoModelo(50, QStringLiteral("nitrogênio"));
        ci = w->paginaCondInicial();
        ASSERT_NE(ci, nullptr);
    }
    // A click on the selector's entry `legenda`.
    void escolhe(const QString& legenda)
    {
        for (QAbstractButton* b : ci->rgrTipoConstituinteCondInic->findChildren<QAbstractButton*>())
            if (b->text() == legenda) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no entry " << legenda.toStdString();
    }
    QString nitratos()
    {
        return valor(QStringLiteral("SELECT GROUP_CONCAT(CI1CONCNITRATO, ' ') FROM (SELECT CI1CONCNITRATO FROM "
                                    "CONDICAOINICIALSORVEL WHERE MT1ID = %1 ORDER BY SE1ID)")
                         .arg(mt1id));
    }
    int mt1id = 0;
    TPaginaCondInicialTransp1D* ci = nullptr;
};

TEST_F(Transporte1DCondInicial, TheSelectorOfTheKindBindsTheGridBySubstance)
{
    EXPECT_EQ(ci->rgrTipoConstituinteCondInic->Items(),
              QStringList({"&Salinidade (ups)", "&Temperatura (°C)", "&Amônio (mg/L)", "&Nitrato (mg/L)",
                           "Nitro&gênio Orgânico (mg/L)", "Fósforo &Inorgânico (mg/L)", "&Fósforo Orgânico (mg/L)",
                           "&Zooplâncton (mg/L)", "&Clorofila (μg/L)"}));
    escolhe("&Nitrato (mg/L)");
    EXPECT_EQ(ci->grdCondInicial->Columns()[1].FieldName, "CI1CONCNITRATO");
    EXPECT_EQ(ci->grdCondInicial->Columns()[1].Caption, "Nitrato (mg/L)");
    EXPECT_EQ(ci->constituinte(), TTipoSubstancia::Nitrato);

    // Salinity taken from the coupled model leaves the list; the chosen
    // constituent stays chosen by its substance, not its position.
    edita("MT1TIPOCALCSALINIDADE", 2);
    EXPECT_FALSE(ci->rgrTipoConstituinteCondInic->Items().contains("&Salinidade (ups)"));
    EXPECT_EQ(ci->constituinte(), TTipoSubstancia::Nitrato);
    EXPECT_EQ(ci->grdCondInicial->Columns()[1].FieldName, "CI1CONCNITRATO");
}

TEST_F(Transporte1DCondInicial, BulkChangeByFactorAndValueOnAllOrTheFilteredRows)
{
    exec(QStringLiteral("UPDATE CONDICAOINICIALSORVEL SET CI1CONCNITRATO = 3 WHERE MT1ID = %1").arg(mt1id));
    escolhe("&Nitrato (mg/L)");
    ci->aplicaEdicao(2, 1.0);
    EXPECT_EQ(nitratos(), "7.0 7.0 7.0 7.0 7.0");
    ci->aplicaEdicao(0, 5.0);
    EXPECT_EQ(nitratos(), "5.0 5.0 5.0 5.0 5.0");
    ci->aplicaEdicao(3, std::nullopt);
    EXPECT_EQ(nitratos(), "5.0 5.0 5.0 5.0 5.0") << "an empty value changes nothing";
    ci->sqlCondInicial.setFilter(QStringLiteral("SE1ID <= 52"));
    ci->sqlCondInicial.setFiltered(true);
    ci->aplicaEdicao(1, 1.0);
    EXPECT_EQ(nitratos(), "6.0 6.0 5.0 5.0 5.0") << "the two rows the filter shows";
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIALSORVEL WHERE MT1ID = %1 AND CI1CONC = 0.05")
                        .arg(mt1id)),
              "5")
        << "only the chosen constituent's column";

    // The dialog: one row shown gives its value; a blank value keeps it open.
    ci->sqlCondInicial.setFilter(QStringLiteral("SE1ID = 53"));
    QString mostrado;
    ci->editaDialogo = [&](TdlgEdicaoSecoes1D& d) {
        mostrado = d.txtValor->text();
        d.txtValor->clear();
        EXPECT_FALSE(d.aceita());
        return false;
    };
    ci->btnEditaCondicaoInicialClick();
    EXPECT_EQ(mostrado.toDouble(), 5.0) << mostrado.toStdString();
}

class Transporte1DCondInicialArquivo : public Transporte1DCondInicial {
protected:
    void escreve(const QStringList& linhas)
    {
        const QString arquivo = scratch.path(QStringLiteral("ci.txt"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(linhas.join(QLatin1Char('\n')).toUtf8());
        ci->escolheArquivo = [arquivo] { return arquivo; };
    }
    QString secao(int se1id)
    {
        return valor(QStringLiteral("SELECT SE1NOME FROM SECAO1D WHERE SE1ID = %1").arg(se1id));
    }
    editortest::Caixas caixas;
};

TEST_F(Transporte1DCondInicialArquivo, FileLinesSetTheNamedSectionsOfTheShownConstituent)
{
    escolhe("&Nitrato (mg/L)");
    // As many lines as sections, two of them comments: the other three
    // sections are set, the two the file leaves out keep their values.
    escreve({"# seção valor", secao(51) + " 1.5", "", secao(53) + "\t2.5", secao(55) + ",3"});
    ci->btnImportaCondicaoInicialClick();
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(nitratos(), "1.5 0.4 2.5 0.4 3.0");

    struct Caso {
        QStringList linhas;
        QStringList caixas;
    };
    const Caso casos[] = {
        {{"a 1", "b 2"}, {"Não existem linhas suficientes no arquivo para todos os nós."}},
        {{"# t", "NENHUMA 1", "# a", "# b", "# c"},
         {"A seção NENHUMA não existe. ", "Erro ocorrido durante a importação da condição inicial, na linha 2."}},
        {{"# t", secao(51) + " 9", secao(52), "# a", "# b"},
         {"Arquivo com formato incorreto. Erro encontrado na linha 3."}},
    };
    for (const Caso& c : casos) {
        caixas.textos.clear();
        escreve(c.linhas);
        ci->btnImportaCondicaoInicialClick();
        EXPECT_EQ(caixas.textos, c.caixas) << c.linhas.join(" | ").toStdString();
        EXPECT_EQ(nitratos(), "1.5 0.4 2.5 0.4 3.0") << "a failing file changes nothing";
    }
}

} // namespace
