// The wave-generation window as the hydrodynamic window opens it: the
// insert button makes a new model on the hydrodynamic model's mesh and the
// record takes its key; the edit button opens that model.
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "EsperaModelo.h"
#include "OndasFixture.h"
#include "PaginaModelosAcoplados.h"
#include "PlainButtons.h"
#include "TAppControl.h"
#include "TfrmGeracaoOndas.h"
#include "TfrmModeloHidrodinamico.h"
#include "VistaMalhaHidro.h"

#include <QTimer>

namespace {

// Checks the hydrodynamic window's two buttons for its coupled wave-generation model. SetUp
// registers TfrmGeracaoOndas by name with the control and sets the mesh view and the wait hook,
// and preencheOndas adds hydrodynamic model 12 with wave effects on. The test then works from
// inside the opened window through zero-delay timers, and compares the key that window made with
// the MGOID of the hydrodynamic record.
class HidroComGeracao : public ondastest::ProjetoOndas {
protected:
    void SetUp() override
    {
        ProjetoOndas::SetUp();
        DefineVistaMalhaHidro(CriaVistaMalhaPrograma());
        DefineEsperaModelo(CriaEsperaPrograma());
        control.RegisterFormClass(QStringLiteral("TfrmGeracaoOndas"), [] { return new TfrmGeracaoOndas(); });
    }
    void TearDown() override
    {
        // The forms go first, while the hooks and the project they were opened with are still in
        // place.
        control.KillForms();
        DefineVistaMalhaHidro(nullptr);
        DefineEsperaModelo(nullptr);
        ProjetoOndas::TearDown();
    }
    void preencheOndas() override
    {
        exec(
            QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHDIRETORIO, "
                           "MDHESTADOEXECUCAO, MDHINCLUIEFEITOONDAS) VALUES (12, 1, 1, 'dois', 'MH12', 'NT', 1)"));
    }
    TAppControl control;
};

TEST_F(HidroComGeracao, TheInsertButtonMakesAModelOnTheMeshAndTheRecordTakesItsKey)
{
    editortest::Caixas caixas;
    TfrmModeloHidrodinamico hidro;
    hidro.show();
    ASSERT_TRUE(hidro.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    auto* p = hidro.paginaDe<TPaginaModelosAcoplados>();
    ASSERT_NE(p, nullptr);

    int nova = 0;
    // Queued before the click because the click returns only after the wave window closes; the
    // timer fires inside that wait, and its g->close() lets the click return.
    QTimer::singleShot(0, [&] {
        TfrmGeracaoOndas* g = TfrmGeracaoOndas::instancia();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->isVisible());
        auto& t = g->tblModelo();
        EXPECT_EQ(t.State(), dsInsert);
        t.FieldByName(QStringLiteral("MGOTITULO")).setValue(QStringLiteral("Acoplado"));
        t.Post();
        nova = g->IdModelo();
        g->close();
    });
    p->btnInsereModGeraOnda->click();
    ASSERT_GT(nova, 0);
    // The key is read from the record in memory, which has not been posted; the Cancel at the end
    // drops it.
    EXPECT_EQ(hidro.tblModelo().FieldByName(QStringLiteral("MGOID")).AsInteger(), nova);
    EXPECT_EQ(ValorSql(ProjectConnection(), QStringLiteral("SELECT MALID FROM MODGERACAOONDA WHERE MGOID=:ID"),
                       {{QStringLiteral("ID"), nova}})
                  .toInt(),
              1);

    // The edit button opens the coupled model itself.
    int aberta = 0;
    QTimer::singleShot(0, [&] {
        TfrmGeracaoOndas* g = TfrmGeracaoOndas::instancia();
        aberta = g->IdModelo();
        g->close();
    });
    p->btnEditaModGeracaoOnda->click();
    EXPECT_EQ(aberta, nova);
    EXPECT_EQ(hidro.tblModelo().FieldByName(QStringLiteral("MGOID")).AsInteger(), nova);
    hidro.tblModelo().Cancel();
    hidro.close();
}

} // namespace
