// The wave windows at the screen size the test runs at: every page of the
// window with every control at a usable size and its buttons on the screen.
#include "LayoutCheck.h"
#include "OndasFixture.h"
#include "TfrmGeracaoOndas.h"
#include "TfrmPropagOndas.h"

namespace {

class LayoutOndas : public ondastest::ProjetoOndas {
protected:
    void preencheOndas() override
    {
        exec(
            QStringLiteral("INSERT INTO MODGERACAOONDA (MGOID,MALID,ESTID,MGOESTADOEXECUCAO,MGODIRETORIO,MGOTITULO) "
                           "VALUES (5,1,1,'NT','Ondas5','Vento oeste')"));
        exec(
            QStringLiteral("INSERT INTO VENTO (VENID,MGOID,VENTIPODISTGERAL,VENTIPODISTESPECIFICO,VENTIPODIRECAOGERAL,"
                           "VENTIPODIRECAOESPECIFICO) VALUES (7,5,11,0,0,0)"));
        exec(
            QStringLiteral("INSERT INTO REFDIF (RDFID,RDFTITULO,ESTID,RDFDIRETORIO,RDFESTADOEXECUCAO) VALUES "
                           "(3,'Praia',1,'praia','NT')"));
    }
};

TEST_F(LayoutOndas, WaveGenerationWindow)
{
    editortest::Caixas caixas;
    TfrmGeracaoOndas janela;
    const QStringList problemas = testsupport::showAndCheckLayout(&janela);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
}

TEST_F(LayoutOndas, WavePropagationWindow)
{
    editortest::Caixas caixas;
    TfrmPropagOndas janela;
    const QStringList problemas = testsupport::showAndCheckLayout(&janela);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
}

} // namespace
