// The results page of the transport window lists the stored result times of
// the current model (the consecutive spatial files from the start time) in
// the unit its listing radios choose, also for a model locked by its run.
#include "DataPrograma.h"
#include "ModelMessages.h"
#include "PaginasEntradaTransporte.h"
#include "ResultDataSource.h"
#include "ResultFileFixture.h"
#include "TransporteFixture.h"
#include "WindowMessages.h"

#include <QFile>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>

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
            campo(t, kNosMalha);
    }
    void campo(double t, std::size_t linhas)
    {
        modeltest::writeField(base + QStringLiteral("Resultados/MTE23"), QStringLiteral("CON"), t,
                              CamposConcentracaoCoesivo(), linhas);
    }
    // The messages that name the field of time t.
    int mensagensDe(double t) const
    {
        const QString nome = NomeArquivoResultado(QStringLiteral("CON"), t);
        return static_cast<int>(
            std::count_if(mensagens.begin(), mensagens.end(), [&nome](const QString& m) { return m.contains(nome); }));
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

// The "Data/Hora" column counts from the hydrodynamic model's start as soon
// as the window lists stored results (a window opened after a restart, no
// run in it), also for a model its hydrodynamic model runs coupled, whose
// list that run makes.
TEST_F(TemposTransporte, DatesCountFromTheHydrodynamicStartWheneverResultsAreListed)
{
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDATAINICIALMODELO = '2021-03-05 06:00:00' WHERE MDHID = 5"));
    const QDateTime inicio(QDate(2021, 3, 5), QTime(6, 0), Qt::UTC);
    const auto datas = [this] {
        QStringList d;
        TResultDataSource& f = *pagina().fonteTempos;
        for (int r = 0; r < f.RecordCount(); ++r)
            d << f.data(f.index(r, 3)).toString();
        return d;
    };
    const QStringList esperadas{TextoDataPrograma(inicio, true), TextoDataPrograma(inicio.addSecs(600), true),
                                TextoDataPrograma(inicio.addSecs(1200), true)};
    const struct {
        const char* caso;
        const char* sql;
    } casos[] = {{"own hydrodynamic model", ""},
                 {"coupled cohesive model",
                  "UPDATE MODELOTRANSPORTE2DH SET MDHID = NULL WHERE MT2ID = 23; "
                  "UPDATE MODELOHIDRODINAMICO SET MDHMT2ID_MSEDCOESIVO = 23 WHERE MDHID = 5"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const QString& sql : QString::fromLatin1(c.sql).split(QLatin1String("; "), Qt::SkipEmptyParts))
            exec(sql);
        janela(0);
        vaiPara(23);
        pagina().rgrDataHoraResult->click();
        EXPECT_EQ(datas(), esperadas);
        // The list a coupled run makes of the times stored before it goes on.
        pagina().fonteTempos->setInitialDate({});
        corvane::sendMessage(w.get(), ModelMessage::TemposGuardados, {}, 3, 0);
        EXPECT_EQ(datas(), esperadas);
    }
}

// A field cut short as a killed run leaves it (rows short of the mesh's
// nodes, or none) ends the list before its time: the whole fields before it
// are listed, and one message names the file and the counts however often
// the list is rebuilt.
TEST_F(TemposTransporte, AFieldCutShortEndsTheListInOneMessage)
{
    campo(600, 4);
    janela(0);
    vaiPara(23);
    auto& p = pagina();
    ASSERT_EQ(p.fonteTempos->RecordCount(), 1);
    EXPECT_EQ(p.fonteTempos->TempoSegundos(0), 0.0);
    ASSERT_EQ(mensagensDe(600), 1) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        mensagens.last().contains(QStringLiteral("tem 4 linhas e o modelo precisa de 15 (uma por nó da malha)")))
        << mensagens.last().toStdString();
    EXPECT_EQ(tiposMensagem.last(), mtWarning);
    p.ListaTempos();
    p.ListaTempos();
    EXPECT_EQ(mensagensDe(600), 1);

    // The empty table a kill leaves under the final name.
    campo(600, 0);
    p.ListaTempos();
    EXPECT_EQ(p.fonteTempos->RecordCount(), 1);
    ASSERT_EQ(mensagensDe(600), 2);
    EXPECT_TRUE(mensagens.last().contains(QStringLiteral("tem 0 linhas e o modelo precisa de 15")))
        << mensagens.last().toStdString();

    // Once whole again, the list goes on to the gap and says nothing.
    campo(600, kNosMalha);
    p.ListaTempos();
    EXPECT_EQ(p.fonteTempos->RecordCount(), 3);
    EXPECT_EQ(mensagensDe(600), 2);
}

} // namespace
