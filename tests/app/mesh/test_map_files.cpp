// The map files of a mesh: a contour picked from outside the study lands in
// "Mapas" under its name only; the base map goes from the disk only after
// both questions; a stored name that is not a plain file name is never
// deleted, though the column is cleared.
#include "FileDialogs.h"
#include "MapFiles.h"
#include "MeshFormFixture.h"
#include "TfrmMalha.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

using meshformtest::Boxes;
using meshformtest::MeshBase;

namespace {

class MapFiles : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        QDir().mkpath(estudo + "Mapas");
        exec(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'e', '%1');"
                            "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALLATITUDE, MALLONGITUDE, "
                            "MALTESTELOCALMALHA) VALUES (1, 1, 'Baía', -23, -43, 3);")
                 .arg(estudo));
        QCoreApplication::setApplicationVersion("11.2.0");
        open();
        form = std::make_unique<TfrmMalha>();
        form->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        TFileDialogZv::setHook({});
        form.reset();
        QCoreApplication::setApplicationVersion(QString());
        MeshBase::TearDown();
    }
    static void cria(const QString& f)
    {
        QFile file(f);
        file.open(QIODevice::WriteOnly);
        file.write("0 0\n");
    }
    Boxes boxes;
    std::unique_ptr<TfrmMalha> form;
};

TEST(MapFileNames, OnlyPlainNamesInMapas)
{
    EXPECT_EQ(CaminhoArquivoMapa("/e/", "terra.bln"), "/e/Mapas/terra.bln");
    for (const char* n : {"", ".", "..", "../x.bln", "a/b.bln", "a\\b.bln"})
        EXPECT_EQ(CaminhoArquivoMapa("/e/", n), "") << n;
}

TEST_F(MapFiles, ContourPickedFromOutsideLandsInMapas)
{
    const QString fora = scratch.path("terra.bln");
    cria(fora);
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        d.setFileName(fora);
        return true;
    });
    form->escolheArquivoMapa(1);
    EXPECT_EQ(form->tblMalha.FieldByName("MALNOMEARQTERRA").AsString(), "terra.bln");
    EXPECT_TRUE(QFile::exists(estudo + "Mapas/terra.bln"));
    EXPECT_EQ(form->txtArqContornoTerra->text(), estudo + "Mapas/terra.bln");
    EXPECT_FALSE(form->lblArqTerraNaoExiste->isVisible());
}

TEST_F(MapFiles, BaseMapGoesOnlyAfterBothQuestions)
{
    cria(estudo + "Mapas/base.srf");
    exec("UPDATE MALHA SET MALNOMEARQUIVOGRAFICOBASE = 'base.srf', MALNOMEARQMAR = '../fora.bln';");
    cria(estudo + "fora.bln");
    form->tblMalha.Requery();
    boxes.answers = {mrYes, mrNo};
    form->removeArquivoMapa(0);
    EXPECT_TRUE(QFile::exists(estudo + "Mapas/base.srf")) << "the second question said No";
    EXPECT_TRUE(boxes.texts.contains(QString::fromUtf8("ATENÇÃO: Tem certeza que quer apagar o arquivo do disco?")));
    EXPECT_TRUE(form->tblMalha.FieldByName("MALNOMEARQUIVOGRAFICOBASE").IsNull());
    form->tblMalha.Cancel();
    boxes.answers = {mrYes, mrYes};
    form->removeArquivoMapa(0);
    EXPECT_FALSE(QFile::exists(estudo + "Mapas/base.srf"));
    boxes.texts.clear();
    form->removeArquivoMapa(2);
    EXPECT_TRUE(QFile::exists(estudo + "fora.bln")) << "a name outside Mapas is never deleted";
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_TRUE(form->tblMalha.FieldByName("MALNOMEARQMAR").IsNull());
}

} // namespace
