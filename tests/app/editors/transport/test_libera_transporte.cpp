// The release of a finished transport model for editing (the navigator's
// "Edita"): the question, the sources' start times, the results deleted (the
// coupled hydrodynamic model's too, never a folder outside the study's
// results), the coupled 1D models and the model back to "VE"; models in other
// states are left alone.
#include "TransporteFixture.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using transptest::Transporte;

// Runs the release of a finished transport model through the navigator button and checks what it
// leaves in the database, in the open record and on disk. The fixture's rows come in pairs, one
// tied to model 23 and one not, so a release that reaches too far shows up as well as one that
// does too little. Each test writes its result files, opens the window, stands on model 23 and
// presses the button; the recorded questions and the answer in respostaSim steer the outcome.
class LiberaTransporte : public Transporte {
protected:
    void preenche() override
    {
        // The base rows come first: the UPDATE below needs model 23 to exist and would otherwise
        // change no row without any error.
        Transporte::preenche();
        // OK is the state that the release acts on; the last test shows that NT, VE and DE are
        // left alone.
        exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'OK' WHERE MT2ID = 23"));
        // A model on no hydrodynamic model, with results of its own.
        exec(
            QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                           "MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES (24, 1, 1, 0, 0, 'solto', 'MTE24', 'OK')"));
        // Both sources start at 600, but source 2 belongs to model 21, so a release that forgot to
        // filter by model would change it too.
        exec(
            QStringLiteral("INSERT INTO FONTEBRISOL (FOEID, MT2ID, MALID, FOETEMPOINICIAL) VALUES (1, 23, 1, 600), "
                           "(2, 21, 1, 600)"));
        exec(
            QStringLiteral("INSERT INTO MODTRANSP1D (MT1ID, ESTID, MT1TITULO, MT1ESTADOEXECUCAO) VALUES "
                           "(31, 1, 'a', 'OK'), (32, 1, 'b', 'OK')"));
        // Of the two 1D models only 31 is coupled to model 23; 32 is the control that must stay
        // OK.
        exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID, MT1ID) VALUES (23, 1, 1, 31)"));
    }
    QString arquivo(const QString& pasta)
    {
        // The folder has to exist before the file is written, and mkpath also succeeds when it is
        // already there.
        QDir().mkpath(base + QStringLiteral("Resultados/") + pasta);
        const QString f = base + QStringLiteral("Resultados/") + pasta + QStringLiteral("/CON00000000m000.CDS");
        escreve(f);
        return f;
    }
    // Calls the navigator's handler directly with the button code, so no visible button or mouse
    // event is needed.
    void edita() { w->navegador->OnButtonClick(w->navegador, abUsr1); }
};

TEST_F(LiberaTransporte, AnUncoupledModelReturnsToVerifiedWithItsResultsAndCouplings)
{
    const QString proprio = arquivo(QStringLiteral("MTE23"));
    const QString hidro = arquivo(QStringLiteral("MH5"));
    const QString solto = arquivo(QStringLiteral("MTE24"));
    janela(0);
    vaiPara(23);
    edita();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QStringLiteral("Para editar este modelo, serão removidos todos os resultados associados. "
                                           "Confirma?"));
    EXPECT_EQ(estado(23), QStringLiteral("VE"));
    // The open record must show the new state too; the test makes no Requery before reading it.
    EXPECT_EQ(w->tblModelo().FieldByName(QStringLiteral("MT2ESTADOEXECUCAO")).AsString(), QStringLiteral("VE"));
    EXPECT_FALSE(QFileInfo::exists(proprio));
    EXPECT_TRUE(QFileInfo::exists(hidro)) << "an uncoupled model leaves the hydrodynamic results";
    // A released source gets -1 as its start time, while the source of model 21 keeps its 600.
    EXPECT_EQ(valor(QStringLiteral("SELECT FOETEMPOINICIAL FROM FONTEBRISOL WHERE FOEID = 1")).toDouble(), -1);
    EXPECT_EQ(valor(QStringLiteral("SELECT FOETEMPOINICIAL FROM FONTEBRISOL WHERE FOEID = 2")).toDouble(), 600);
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = 31")).toString(), "VE");
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = 32")).toString(), "OK");
    EXPECT_EQ(estado(24), QStringLiteral("OK")) << "no cascade without a coupled hydrodynamic model";
    EXPECT_TRUE(QFileInfo::exists(solto));
}

TEST_F(LiberaTransporte, ACoupledModelAlsoReleasesTheHydrodynamicModelAndItsDependants)
{
    // The coupling is the MT2ID held by the hydrodynamic row; without this update the release
    // takes the uncoupled course of the test above.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MT2ID = 23 WHERE MDHID = 5"));
    const QString hidro = arquivo(QStringLiteral("MH5"));
    janela(0);
    vaiPara(23);
    edita();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].contains(QStringLiteral("associados. Inclusive os resultados hidrodinâmicos. Confirma?")))
        << perguntas[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(hidro));
    EXPECT_EQ(valor(QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID = 5")).toString(),
              "VE");
    EXPECT_EQ(estado(22), QStringLiteral("VE")) << "the hydrodynamic model's dependants";
    EXPECT_EQ(estado(23), QStringLiteral("VE"));
}

TEST_F(LiberaTransporte, AHydrodynamicFolderOutsideTheStudyResultsIsNeverEmptied)
{
    // The first two values climb out of Resultados and the empty one names Resultados itself,
    // hence one witness file outside it and one directly in it.
    for (const char* pasta : {"..", "../..", ""}) {
        SCOPED_TRACE(pasta);
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MT2ID = 23, MDHDIRETORIO = '%1' WHERE MDHID = 5")
                 .arg(QString::fromLatin1(pasta)));
        // The previous round left the model in VE, a state in which the button does nothing, so
        // each round has to start from OK again.
        exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'OK' WHERE MT2ID = 23"));
        const QString fora = scratch.path(QStringLiteral("estudo/fora.txt"));
        const QString resultado = base + QStringLiteral("Resultados/fora.txt");
        escreve(fora);
        escreve(resultado);
        janela(0);
        vaiPara(23);
        edita();
        EXPECT_EQ(estado(23), QStringLiteral("VE"));
        EXPECT_TRUE(QFileInfo::exists(fora));
        EXPECT_TRUE(QFileInfo::exists(resultado));
        // The window is closed and destroyed so that the next round opens a new one on the changed
        // folder.
        w->close();
        w.reset();
    }
}

TEST_F(LiberaTransporte, ANoOrAStateWithoutResultsChangesNothing)
{
    const QString proprio = arquivo(QStringLiteral("MTE23"));
    respostaSim = false;
    janela(0);
    vaiPara(23);
    edita();
    EXPECT_EQ(estado(23), QStringLiteral("OK"));
    EXPECT_TRUE(QFileInfo::exists(proprio));
    EXPECT_EQ(valor(QStringLiteral("SELECT FOETEMPOINICIAL FROM FONTEBRISOL WHERE FOEID = 1")).toDouble(), 600);

    // From here the answer would be yes, so an unchanged model can't be put down to a refusal.
    respostaSim = true;
    for (const char* e : {"NT", "VE", "DE"}) {
        exec(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = '%1' WHERE MT2ID = 23")
                 .arg(QString::fromLatin1(e)));
        // The state was changed by SQL behind the open dataset; it is read again and the window
        // put back on model 23 before the button is pressed.
        w->tblModelo().Requery();
        vaiPara(23);
        perguntas.clear();
        edita();
        EXPECT_TRUE(perguntas.isEmpty()) << e;
        EXPECT_EQ(estado(23), QString::fromLatin1(e));
    }
    EXPECT_TRUE(QFileInfo::exists(proprio));
}

} // namespace
