// The cohesive bed page of a kind-20 model: the settling-velocity tester on
// the model row's law, and the region grid, strata and water density that
// follow the bed type.
#include "TransporteFixture.h"

#include "GridZv.h"

#include <QLineEdit>

using namespace transptest;

namespace {

class LeitoTransporte : public Transporte {
protected:
    void preenche() override
    {
        Transporte::preenche();
        exec(QStringLiteral(
            "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, MT2DIRETORIO, "
            "MT2ESTADOEXECUCAO, MT2PARAMALFA, MT2PARAMN, MT2VELSEDIMENTACAOMINIMA, MT2TIPOLEITO) VALUES (24, 1, 1, "
            "5, 20, 'sc', 'MSC24', 'NT', 0.0015, 1.3333333333333333, 0.00001, '1')"));
    }
    template <class W>
    W* controle(const char* nome)
    {
        auto* c = w->findChild<W*>(QString::fromLatin1(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    QString captionRegiao(int i)
    {
        return controle<TGridZv>("grdRegiao")->Columns().at(static_cast<size_t>(i)).Caption;
    }
};

} // namespace

TEST_F(LeitoTransporte, TesterShowsTheLawOfTheModelRowOrItsMinimum)
{
    janela(20, true);
    vaiPara(24);
    auto* c = controle<QLineEdit>("txtConcTeste");
    auto* v = controle<QLineEdit>("txtVelSedTeste");
    ASSERT_TRUE(c && v);
    EXPECT_TRUE(v->isReadOnly());
    c->setText(QStringLiteral("5000"));
    EXPECT_EQ(v->text(), QStringLiteral("1.2825E-02"));
    c->setText(QStringLiteral("10"));
    EXPECT_EQ(v->text(), QStringLiteral("1.0000E-05"));
    // A change of the law shows at once.
    c->setText(QStringLiteral("5000"));
    w->tblModelo().Edit();
    w->tblModelo().FieldByName(QStringLiteral("MT2PARAMALFA")).setValue(0.003);
    EXPECT_EQ(v->text(), QStringLiteral("2.5650E-02"));
    w->tblModelo().Cancel();
}

TEST_F(LeitoTransporte, BedTypeSwitchesStrataWaterDensityAndRegionTexts)
{
    janela(20, true);
    vaiPara(24);
    auto* estratos = controle<TGridZv>("grdEstratos");
    auto* agua = controle<QLineEdit>("txtMassaEspAgua");
    ASSERT_TRUE(estratos && agua);
    EXPECT_FALSE(estratos->isHidden());
    EXPECT_FALSE(agua->isReadOnly());
    EXPECT_EQ(captionRegiao(3), QStringLiteral("T. de erosão (N/m²)"));
    EXPECT_TRUE(
        controle<TGridZv>("grdRegiao")->whatsThis().contains(QStringLiteral("Valor presumido é de 0.05 N/m².")));

    w->tblModelo().Edit();
    w->tblModelo().FieldByName(QStringLiteral("MT2TIPOLEITO")).setValue(QStringLiteral("0"));
    EXPECT_TRUE(estratos->isHidden());
    EXPECT_TRUE(agua->isReadOnly());
    EXPECT_EQ(captionRegiao(3), QStringLiteral("T.crítica de erosão (N/m²)"));
    const QString ajuda = controle<TGridZv>("grdRegiao")->whatsThis();
    EXPECT_TRUE(ajuda.contains(QStringLiteral("Valor presumido é de 0.1 N/m².")));
    EXPECT_FALSE(ajuda.contains(QStringLiteral("0.05 N/m²")));
    EXPECT_EQ(captionRegiao(0), QStringLiteral("Região"));
}
