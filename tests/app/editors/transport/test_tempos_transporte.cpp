// The results page of the transport window lists the stored result times of
// the current model (the consecutive spatial files from the start time) in
// the unit its listing radios choose, also for a model locked by its run.
#include "PaginasEntradaTransporte.h"
#include "ResultDataSource.h"
#include "ResultFileFixture.h"
#include "TransporteFixture.h"

#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using transptest::Transporte;

class TemposTransporte : public Transporte {
protected:
    void preenche() override
    {
        Transporte::preenche();
        exec(
            QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'OK', "
                           "MT2TEMPOINICIALSIMULACAOTRANSP = 0, MT2TEMPOFINALSIMULACAOTRANSP = 3000, "
                           "MT2INTTEMPORESULTESP = 600, MT2INTTEMPOSIMULACAOTRANSP = 60 WHERE MT2ID = 23"));
        // 0, 600 and 1200, then a gap: 2400 is never listed.
        for (double t : {0.0, 600.0, 1200.0, 2400.0})
            modeltest::writeResultFile(base + QStringLiteral("Resultados/MTE23"), QStringLiteral("CON"), t,
                                       CamposConcentracaoCoesivo(), {{0, 0, 0}});
    }
    TPaginaResultadosTransporte& pagina() { return *w->paginaDe<TPaginaResultadosTransporte>(); }
    std::vector<int> colunasVisiveis()
    {
        std::vector<int> v;
        for (int c = 0; c < pagina().fonteTempos->columnCount(); ++c)
            if (!pagina().vieResult->isColumnHidden(c))
                v.push_back(c);
        return v;
    }
};

TEST_F(TemposTransporte, TheStoredTimesOfTheCurrentModelInTheChosenUnit)
{
    janela(0);
    vaiPara(23);
    auto& p = pagina();
    ASSERT_EQ(p.fonteTempos->RecordCount(), 3);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(p.fonteTempos->TempoSegundos(j), 600.0 * j);
    EXPECT_EQ(colunasVisiveis(), std::vector<int>{0});

    // The run locks the inputs, not the listing.
    const struct {
        QRadioButton* radio;
        int coluna;
    } casos[] = {{p.rgrHorasResult, 1}, {p.rgrDiasResult, 2}, {p.rgrDataHoraResult, 3}, {p.rgrSegResult, 0}};
    for (const auto& c : casos) {
        ASSERT_TRUE(c.radio->isEnabled());
        c.radio->click();
        EXPECT_EQ(colunasVisiveis(), std::vector<int>{c.coluna}) << c.radio->objectName().toStdString();
    }

    // Without the first file nothing is listed.
    ASSERT_TRUE(QFile::remove(base + QStringLiteral("Resultados/MTE23/CON00000000m000.CDS")));
    p.ListaTempos();
    EXPECT_EQ(p.fonteTempos->RecordCount(), 0);
}

} // namespace
