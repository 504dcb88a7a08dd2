// "Interpola" through the mesh window with scripted dialogs: a plane cloud
// over the mesh gridded by linear triangulation lands on the nodes; a cloud
// in another frame is offered the shift to the mesh's corner, a shift that
// still misses is refused, and the accepted one is written and used.
#include "ComposicaoMapa.h"
#include "InterpolationDialog.h"
#include "MeshFormFixture.h"
#include "TfrmMalha.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

using meshformtest::Boxes;
using meshformtest::MeshBase;
using meshformtest::UserLocale;

namespace {

class InterpolationDialog : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        auto s = std::make_unique<TAppSurfer>(
            corvane::MapServerFactory{nullptr, nullptr, [] { return std::make_shared<corvane::MapApplication>(); }});
        DefineSurferDoModulo(std::move(s));
        pasta = std::make_unique<meshformtest::ScratchFolder>(estudo);
        rascunho = pasta->path;
        const double xs[] = {0, 100, 100, 0, 50, 100, 50, 0, 50}, ys[] = {0, 0, 100, 100, 0, 50, 100, 50, 50};
        QStringList sql{
            QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'e', '%1');"
                           "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALLATITUDE, MALLONGITUDE, "
                           "MALNIVELAGUAMEDIO, MALTESTELOCALMALHA) VALUES (1, 1, 'Baía', -23, -43, 0, 3);"
                           "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, "
                           "ELENO6, ELENO7, ELENO8, ELENO9) VALUES (1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9);")
                .arg(estudo)};
        for (int n = 1; n <= 9; ++n)
            sql << QStringLiteral(
                       "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                       "NORUGOSIDADE) VALUES (1, %1, %2, %3, 1, 0.02);")
                       .arg(n)
                       .arg(xs[n - 1])
                       .arg(ys[n - 1]);
        exec(sql.join(QString()));
        QCoreApplication::setApplicationVersion("11.2.0");
        open();
        form = std::make_unique<TfrmMalha>();
        form->show();
        QApplication::processEvents();
        d = form->dlgInterpolar;
    }
    void TearDown() override
    {
        form.reset();
        DefineSurferDoModulo(nullptr);
        pasta.reset();
        QCoreApplication::setApplicationVersion(QString());
        MeshBase::TearDown();
    }
    // The plane z = 2 + 0.01 x + 0.02 y sampled every 10 m from (x0, y0).
    QString nuvem(double x0, double y0)
    {
        QString t = "X\tY\tZ\n";
        for (int i = 0; i <= 12; ++i)
            for (int j = 0; j <= 12; ++j)
                t += QStringLiteral("%1\t%2\t%3\n")
                         .arg(x0 + 10 * i)
                         .arg(y0 + 10 * j)
                         .arg(2 + 0.1 * i + 0.2 * j, 0, 'g', 17);
        const QString f = scratch.path("nuvem.txt");
        QFile file(f);
        file.open(QIODevice::WriteOnly);
        file.write(t.toUtf8());
        return f;
    }
    void interpola(const QString& arquivo, std::function<void()> translacao = {})
    {
        d->dlgInterpolar->OnShow = [&, arquivo](TFormZv*) {
            d->abreNuvem(arquivo);
            d->cmbMetodo->setCurrentIndex(2);
            QTimer::singleShot(0, form.get(), [&] {
                d->btnAceitaInterpolacao->click();
                if (d->dlgInterpolar->Visible())
                    d->btnCancelaInterpolacao->click();
            });
        };
        d->dlgTransladaNuvem->OnShow = [&, translacao](TFormZv*) {
            QTimer::singleShot(0, form.get(), [&, translacao] {
                if (translacao)
                    translacao();
                if (d->dlgTransladaNuvem->Visible())
                    d->btnCancelaTransladarNuvem->click();
            });
        };
        d->btnInterpolarClick();
    }
    void esperaPlano(double dx, double dy)
    {
        for (const QString& r : rows("SELECT NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ FROM [NO]")) {
            const QStringList f = r.split(' ');
            EXPECT_NEAR(f[2].toDouble(), 2 + 0.01 * (f[0].toDouble() - dx) + 0.02 * (f[1].toDouble() - dy), 1e-6)
                << r.toStdString() << " " << boxes.texts.join("|").toStdString();
        }
    }
    std::unique_ptr<meshformtest::ScratchFolder> pasta;
    QString rascunho;
    Boxes boxes;
    std::unique_ptr<TfrmMalha> form;
    TdlgInterpolar* d = nullptr;
};

TEST_F(InterpolationDialog, PlaneCloudOverTheMesh)
{
    UserLocale c(false);
    interpola(nuvem(-10, -10));
    EXPECT_EQ(d->cmbCoordenadaX->itemText(0), "Coluna A: X");
    EXPECT_EQ(d->txtMinimoX->Value(), -10);
    EXPECT_EQ(d->txtMaximoY->Value(), 110);
    esperaPlano(-10, -10);
    EXPECT_TRUE(QFile::exists(rascunho + "/GRID1.GRD"));
    EXPECT_FALSE(QFile::exists(rascunho + "/NOS1.TXT"));
    EXPECT_EQ(form->MalhaRecuperadaID, 0);
}

TEST_F(InterpolationDialog, CloudInAnotherFrameIsShiftedOntoTheMesh)
{
    UserLocale c(false);
    int tentativas = 0;
    interpola(nuvem(5000, 8000), [&] {
        // The mesh's corner is offered; a far origin is refused first.
        EXPECT_EQ(d->txtorigemx->Value(), 0);
        EXPECT_EQ(d->txtOrigemY->Value(), 0);
        if (tentativas++ == 0) {
            d->txtorigemx->setValue(-9000);
            EXPECT_FALSE(d->btnAceitaTransladarNuvemClick());
            d->txtorigemx->setValue(-10);
            d->txtOrigemY->setValue(-10);
        }
        d->btnAceitaTransladarNuvem->click();
    });
    EXPECT_TRUE(boxes.texts.contains(QString::fromUtf8("Todos os pontos da malha continuam fora da nuvem de pontos.")));
    EXPECT_TRUE(QFile::exists(rascunho + "/NUVEM1.TXT"));
    esperaPlano(-10, -10);
}

} // namespace
