// The model record of the 1D transport window: the rows a new model starts
// with per kind, its default result folder, the checks before posting and
// the rename of the result folder.
#include "Transporte1DFixture.h"

#include "DBControls.h"
#include "DBLookupCombo.h"
#include "DatabaseError.h"
#include "PaginaParametrosTransp1D.h"

#include <QLocale>

namespace {

using transp1dtest::Transporte1DWindow;

// Takes the window's model record through Append, Edit, Post and Cancel and checks what reaches
// the tables and the result folders. `abre` opens the window for a kind, `novoModelo` adds a model
// on a mesh and returns its id, and `edita` changes a field but leaves the Post to the test. A
// refused Post is expected to throw with an exact message, after which the test cancels the edit
// to get back to the stored record.
TEST_F(Transporte1DWindow, NewModelStartsWithTheRowsOfItsMeshAndKind)
{
    // `conc` is the expected initial CI1CONC, kept as text because it is placed in the SQL, and
    // `prefixo` is the start of the default folder name.
    struct Caso {
        int tipo;
        const char* conc;
        const char* prefixo;
    };
    // The default rows are written the same under a decimal-comma locale.
    const QLocale antes;
    // Under this locale 0.05 is formatted as "0,05", which would break a number written into SQL
    // text. `antes` holds the previous default, put back at the end.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    for (const Caso& c : {Caso{3, "0.05", "SORVEL"}, Caso{0, "0", "ME1D"}}) {
        SCOPED_TRACE(c.tipo);
        abre(c.tipo);
        const int id = novoModelo(50, QStringLiteral("modelo"));
        ASSERT_GT(id, 0);
        const QString sid = QString::number(id);
        EXPECT_EQ(campo("MT1TIPOMODELO").AsInteger(), c.tipo);
        EXPECT_EQ(campo("MT1ESTADOEXECUCAO").AsString(), "NT");
        // The default folder is the prefix followed by the id, so a kind-3 model with id 7 gets
        // SORVEL7.
        EXPECT_EQ(campo("MT1DIRETORIO").AsString(), QString::fromLatin1(c.prefixo) + sid);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICAOINICIALSORVEL WHERE MT1ID = " + sid), 5);
        // Counts the rows that match all three values; getting 5, the same as the total above,
        // shows that every row does. Only CI1CONC differs between the two kinds, while 7 and 0.025
        // are expected for both.
        EXPECT_EQ(
            conta(QStringLiteral("SELECT COUNT(*) FROM CONDICAOINICIALSORVEL WHERE ABS(CI1CONC - %1) < 1e-12 AND "
                                 "ABS(CI1CONCOD - 7) < 1e-12 AND ABS(CI1CONCFOSFORG - 0.025) < 1e-12 AND MT1ID = ")
                      .arg(QLatin1String(c.conc)) +
                  sid),
            5);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM FRONTEIRA1D WHERE FR1TIPO IN (0, 1) AND MT1ID = " + sid), 2);
        // The inner ORDER BY fixes the order in which the ids are joined. The type 1 query below
        // has a single section and needs none.
        EXPECT_EQ(valor("SELECT GROUP_CONCAT(SE1ID) FROM (SELECT SE1ID FROM CONDFRONTEIRASORVEL WHERE FR1TIPO = 0 "
                        "AND MT1ID = " +
                        sid + " ORDER BY SE1ID)"),
                  "53,55");
        EXPECT_EQ(valor("SELECT GROUP_CONCAT(SE1ID) FROM CONDFRONTEIRASORVEL WHERE FR1TIPO = 1 AND MT1ID = " + sid),
                  "51");
        EXPECT_EQ(conta("SELECT COUNT(*) FROM DIFUSIVIDADEBETA WHERE ABS(DFBBETA - 0.01) < 1e-12 AND MT1ID = " + sid),
                  5);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM FRONTEIRA1D WHERE FR1TIPO = 2 AND MT1ID = " + sid), 0)
            << "no lateral boundary without a hydrodynamic model";

        // A second post adds nothing.
        edita("MT1OBSERVACAO", QStringLiteral("nota"));
        w->tblModelo().Post();
        EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICAOINICIALSORVEL WHERE MT1ID = " + sid), 5);
        w.reset();
    }
    QLocale::setDefault(antes);
}

TEST_F(Transporte1DWindow, CancelledMeshDialogLeavesNoModel)
{
    abre(4);
    // The fixture's mesh choice of 0 stands for a dialog closed without choosing a mesh.
    malhaEscolhida = 0;
    w->tblModelo().Append();
    // The Append itself must be undone, not just left unposted, or a later Post could still store
    // a model without a mesh.
    EXPECT_NE(w->tblModelo().State(), dsInsert);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MODTRANSP1D"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICAOINICIALSORVEL"), 0);
}

TEST_F(Transporte1DWindow, PostIsRefusedForABlankTitleOrAFolderThatIsNotOneName)
{
    abre(4);
    novoModelo(50, QStringLiteral("modelo"));
    struct Caso {
        const char* coluna;
        const char* valor;
        const char* texto;
    };
    // The title of two blanks must count as empty. The folder names "." and ".." and one with a
    // slash would lead to a place other than a single folder under the results.
    for (const Caso& c : {Caso{"MT1TITULO", "  ", "O título do modelo é de preenchimento obrigatório."},
                          Caso{"MT1DIRETORIO", "..", "O nome do subdiretório especificado é inválido."},
                          Caso{"MT1DIRETORIO", ".", "O nome do subdiretório especificado é inválido."},
                          Caso{"MT1DIRETORIO", "a/b", "O nome do subdiretório especificado é inválido."}}) {
        SCOPED_TRACE(c.valor);
        edita(c.coluna, QString::fromUtf8(c.valor));
        try {
            w->tblModelo().Post();
            // Reached only if Post did not throw, which is the failure here.
            ADD_FAILURE() << "the post was accepted";
        } catch (const corvane::ComponentError& e) {
            EXPECT_STREQ(e.what(), c.texto);
        }
        // A refused Post leaves the bad value in the record being edited. Cancel discards it, so
        // the next case has only its own bad field.
        w->tblModelo().Cancel();
    }
}

TEST_F(Transporte1DWindow, RenameMovesTheResultsOnlyOnceStoredAndNeverOntoAnExistingFolder)
{
    abre(4);
    const int id = novoModelo(50, QStringLiteral("modelo"));
    const QString antigo = campo("MT1DIRETORIO").AsString();
    // R.DAT marks the model's own folder so that its moves can be followed; X.DAT makes OCUPADO a
    // folder that already exists.
    grava(resultados(antigo) + "R.DAT");
    grava(resultados("OCUPADO") + "X.DAT");

    edita("MT1DIRETORIO", QStringLiteral("OCUPADO"));
    try {
        w->tblModelo().Post();
        ADD_FAILURE() << "a rename onto an existing folder was accepted";
    } catch (const corvane::ComponentError& e) {
        EXPECT_STREQ(e.what(), "O subdiretório especificado já existe.");
    }
    w->tblModelo().Cancel();
    // The refused rename must leave the results where they were.
    EXPECT_TRUE(QFileInfo::exists(resultados(antigo) + "R.DAT"));

    // Only the letter case changes: not refused, and the model still finds
    // its files under the name it stores.
    edita("MT1DIRETORIO", antigo.toLower());
    // Where the file system ignores letter case, the new name already exists as the model's own
    // folder, so existence alone cannot be the reason to refuse. Where it does not, the folder has
    // to be really renamed.
    w->tblModelo().Post();
    EXPECT_TRUE(QFileInfo::exists(resultados(antigo.toLower()) + "R.DAT"));
    const QString minusculo = antigo.toLower();

    edita("MT1DIRETORIO", QStringLiteral("NOVO"));
    w->tblModelo().Post();
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1DIRETORIO FROM MODTRANSP1D WHERE MT1ID = %1").arg(id)), "NOVO");
    EXPECT_TRUE(QFileInfo::exists(resultados("NOVO") + "R.DAT"));
    // The old folder must be gone, which shows that the results were moved and not copied.
    EXPECT_FALSE(QFileInfo::exists(resultados(minusculo)));
}

TEST_F(Transporte1DWindow, TheWindowListsOnlyTheModelsOfItsKind)
{
    abre(4);
    novoModelo(50, QStringLiteral("sal"));
    w.reset();
    abre(6);
    // The kind-4 model is still stored, so an empty list here comes from the selection by kind.
    EXPECT_TRUE(w->tblModelo().IsEmpty());
    novoModelo(50, QStringLiteral("temp"));
    EXPECT_EQ(w->tblModelo().RecordCount(), 1);
}

TEST_F(Transporte1DWindow, CoupledEntryListsOnlyTheCoupledModel)
{
    abre(4);
    novoModelo(50, QStringLiteral("a"));
    const int b = novoModelo(50, QStringLiteral("b"));
    w.reset();
    TfrmModTransporte1D janela;
    // Two models of kind 4 are stored by now, so a count of 1 below shows that the entry narrows
    // the list to the id given last.
    janela.editaAcoplado(true, 4, 20, b);
    ASSERT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.tblModelo().RecordCount(), 1);
    EXPECT_EQ(janela.IdModelo(), b);
    EXPECT_FALSE(janela.Executando()) << "the running flag is cleared once the window shows";
    auto* p = janela.paginaParametros();
    // In a coupled entry neither the hydrodynamic model nor the velocity cycle can be changed from
    // this page.
    EXPECT_EQ(p->cmbMDHID->S()->InterfaceLevel(), alReadOnly);
    EXPECT_EQ(p->chkCiclo->S()->InterfaceLevel(), alReadOnly);
}

TEST_F(Transporte1DWindow, HydrodynamicModelIsChosenAmongThoseOfTheModelsMesh)
{
    abre(4);
    // The model is on mesh 10, for which the list must offer exactly one hydrodynamic model, the
    // one titled RIO.
    novoModelo(10, QStringLiteral("a"));
    auto* p = w->paginaParametros();
    // The same control is read-only in the coupled entry; in a plain one it must stay open to a
    // choice.
    EXPECT_NE(p->cmbMDHID->S()->InterfaceLevel(), alReadOnly);
    ASSERT_TRUE(p->sqlKelvra.Active());
    EXPECT_EQ(p->sqlKelvra.RecordCount(), 1);
    EXPECT_EQ(p->sqlKelvra.FieldByName(QStringLiteral("MH1TITULO")).AsString(), "RIO");
}

} // namespace
