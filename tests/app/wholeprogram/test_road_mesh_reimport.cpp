// A mesh imported again under its hydrodynamic model, through the mesh
// window as the user does it: the model made in its own window on the first
// mesh (run to its end or not), then the mesh window's import of another
// Argus file, every question answered "Sim". The model goes with every row
// that names it, its results with it, and the new geometry is the mesh's.
#include "EstradaUsuario.h"

namespace roadtest {

namespace {

// One 9-node quadrilateral of 10 m x 10 m, 3 m deep.
constexpr const char* kOutraMalha =
    "1 9\n\n1 1 2 3 4 5 6 7 8 9\n"
    "1 0 0 3 0.02\n2 10 0 3 0.02\n3 10 10 3 0.02\n4 0 10 3 0.02\n"
    "5 5 0 3 0.02\n6 10 5 3 0.02\n7 5 10 3 0.02\n8 0 5 3 0.02\n9 5 5 3 0.02\n";

class MeshReimport : public UserRoad, public ::testing::WithParamInterface<bool> {
protected:
    // The tables of the base holding an MDHID column, with the rows naming `mdhid`.
    QStringList linhasDoModelo(const QString& mdhid) const
    {
        QStringList restantes;
        const QStringList tabelas =
            consulta("SELECT GROUP_CONCAT(name) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")
                .split(',');
        for (const QString& t : tabelas) {
            if (consulta("SELECT COUNT(*) FROM pragma_table_info('" + t + "') WHERE name = 'MDHID'") != "1")
                continue;
            const QString n = consulta("SELECT COUNT(*) FROM [" + t + "] WHERE MDHID = " + mdhid);
            if (n != "0")
                restantes << t + ": " + n;
        }
        return restantes;
    }
};

} // namespace

TEST_P(MeshReimport, TheModelGoesWithEveryRowNamingItAndTheNewMeshStays)
{
    const bool roda = GetParam();
    criaEstudo();
    ASSERT_FALSE(HasFatalFailure());
    criaMalha();
    ASSERT_FALSE(HasFatalFailure());
    onModal([&](QWidget* h) {
        if (roda)
            rodaModeloHidro(h);
        else
            criaModeloHidro(h);
        h->close();
    });
    menu("mnuCadastroModeloHidrodinamico");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    const QString mdhid = consulta("SELECT MDHID FROM MODELOHIDRODINAMICO");
    ASSERT_FALSE(mdhid.isEmpty());
    ASSERT_EQ(consulta("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID = " + mdhid), "12");
    const QString pasta = estudo + "Resultados/" + consulta("SELECT MDHDIRETORIO FROM MODELOHIDRODINAMICO");
    if (roda) {
        ASSERT_FALSE(QDir(pasta).entryList({"*.CDS"}, QDir::Files).isEmpty()) << pasta.toStdString();
    }
    boxes.clear();

    const QString arquivo = estudo + "Malhas/outra.exp";
    shelltest::writeFile(arquivo, kOutraMalha);
    answer({mrYes, mrYes, mrYes});
    onModal([&](QWidget* m) {
        EXPECT_EQ(m->objectName(), "frmMalha");
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgImportacao");
            digita(achado(d, "txtArquivoImportacao"), arquivo);
            clica(achado<QAbstractButton>(d, "btnOKImportacao"));
            clica(achado<QAbstractButton>(d, "btnFecha"));
        });
        clica(achado<QAbstractButton>(m, "btnImportar"));
        EXPECT_EQ(pendingModalActions(), 0);
        clica(botaoDica(achado(m, "navMalha"), QStringLiteral("Sai")));
    });
    menu("mnuCadastroMalha");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    EXPECT_EQ(boxes, (QStringList{"Para importar uma nova malha, serão removidos os modelos, e seus resultados, que "
                                  "estão associados. Confirma?",
                                  "A geometria desta malha será substituída. Deseja continuar?",
                                  "Os modelos associados a esta malha serão removidos. Deseja Continuar?"}));
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM MODELOHIDRODINAMICO"), "0");
    EXPECT_EQ(linhasDoModelo(mdhid), QStringList{}) << "rows left naming the removed model";
    EXPECT_EQ(consulta("SELECT COUNT(*) || ' ' || MIN(NOCOORDENADAZ) FROM [NO]"), "9 3.0");
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM ELEMENTO"), "1");
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM FRONTEIRA WHERE FROTIPOFRONTEIRA = 'TE'"), "8");
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM pragma_foreign_key_check"), "0");
    EXPECT_FALSE(QDir(pasta).exists()) << "the model's results go with it";
}

INSTANTIATE_TEST_SUITE_P(RunAndNotRun, MeshReimport, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Run" : "NotRun"; });

} // namespace roadtest
