// Pictures of the transport window for the Eulerian (kind 0), the dissolved
// oxygen and BOD (kind 2) and the cohesive-sediment (kind 20) models, on the
// dissipative interface's limits: "transporte_me.png", "transporte_mqa.png"
// and "transporte_msc.png" in the test's folder. Runs offscreen and under
// Xvfb.
#include "TransporteFixture.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>

using namespace transptest;

namespace {
class TransporteScreenshots : public Transporte {};
} // namespace

TEST_F(TransporteScreenshots, TheWindowOfEachClassOfKinds)
{
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                       "MT2DIRETORIO, MT2ESTADOEXECUCAO, MT2TIPOCALCSALINIDADE) VALUES (24, 1, 1, 5, 20, "
                       "'Lama do canal', 'MSC24', 'NT', '1')"));
    exec(QString::fromUtf8("UPDATE MODELOTRANSPORTE2DH SET MT2TITULO = 'Baía - OD e DBO' WHERE MT2ID = 21"));
    const struct {
        int tipo, id;
        const char* arquivo;
    } casos[] = {{0, 23, "transporte_me.png"}, {2, 21, "transporte_mqa.png"}, {20, 24, "transporte_msc.png"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        janela(c.tipo, c.tipo != 2);
        w->resize(1000, 700);
        vaiPara(c.id);
        w->abas.controle(QStringLiteral("tabParamHidro"))
            ->setCurrentWidget(w->abas.aba(QStringLiteral("tabInterface")));
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromLatin1(c.arquivo))) << c.arquivo;
        w->close();
    }
}

// Every input page of the three classes of kinds at 1366x768, the whole
// window: "transporte_<kind>_<page>.png".
TEST_F(TransporteScreenshots, EveryPageAt1366x768)
{
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                       "MT2DIRETORIO, MT2ESTADOEXECUCAO, MT2TIPOCALCSALINIDADE) VALUES (24, 1, 1, 5, 20, "
                       "'Lama do canal', 'MSC24', 'NT', '1')"));
    const struct {
        int tipo, id;
    } casos[] = {{0, 23}, {2, 21}, {20, 24}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        janela(c.tipo, c.tipo != 2);
        w->resize(1366, 768);
        vaiPara(c.id);
        for (int i = 0; i < w->bokMain->count(); ++i) {
            if (!w->bokMain->isTabVisible(i))
                continue;
            w->bokMain->setCurrentIndex(i);
            QApplication::processEvents();
            const QString nome =
                QStringLiteral("transporte_%1_%2.png").arg(c.tipo).arg(w->bokMain->widget(i)->objectName());
            EXPECT_TRUE(w->grab().toImage().save(nome)) << nome.toStdString();
        }
        w->close();
    }
}

