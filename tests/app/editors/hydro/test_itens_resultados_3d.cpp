// What the 3D results page shows and passes on without widgets: the
// profile-time items in the four units, the plane and depth items, the
// station record of a view's row, and the 3D writer's choice.
#include "ItensResultados3D.h"

#include "Coordinates.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "Georeferencia.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The user's format Brazilian, the program's dates "dd/mm/yyyy hh:nn", for a scope.
class Formatos {
public:
    Formatos() : usuario_(FormatSettings()), programa_(FormatoPrograma())
    {
        FormatSettings() = formatSettingsOf(QLocale(QLocale::Portuguese, QLocale::Brazil));
        FormatoPrograma().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
        FormatoPrograma().ShortTimeFormat = QStringLiteral("hh:nn");
    }
    ~Formatos()
    {
        FormatSettings() = usuario_;
        FormatoPrograma() = programa_;
    }

private:
    TFormatSettings usuario_, programa_;
};

TEST(ItensResultados3D, ProfileTimesInTheFourUnitsOfTheList)
{
    const Formatos f;
    const std::vector<double> t{0, 5400, 90000.5};
    const QDateTime inicio(QDate(2024, 3, 1), QTime(6, 0), Qt::UTC);
    EXPECT_EQ(ItensTempoPerfil(t, 0, inicio), (QStringList{"0,000", "5400,000", "90000,500"}));
    EXPECT_EQ(ItensTempoPerfil(t, 1, inicio), (QStringList{"0,000", "1,500", "25,000"}));
    EXPECT_EQ(ItensTempoPerfil(t, 2, inicio), (QStringList{"0,00", "0,06", "1,04"})) << "days with two decimals";
    EXPECT_EQ(ItensTempoPerfil(t, 3, inicio),
              (QStringList{"01/03/2024 06:00", "01/03/2024 07:30", "02/03/2024 07:00"}));
    EXPECT_TRUE(ItensTempoPerfil({}, 3, inicio).isEmpty()) << "an empty 3D list leaves the combo empty";
}

TEST(ItensResultados3D, PlaneAndDepthItems)
{
    const Formatos f;
    EXPECT_EQ(ItensPlanosMapa({0, 3, 10}, 11), (QStringList{QString::fromUtf8("Superfície"), "3 Abaixo", "Fundo"}));
    EXPECT_EQ(ItensProfundidadesMapa({2.5, -1}), (QStringList{"2,5000", "-1,0000"}));
}

TEST(ItensResultados3D, StationRecordOfARow)
{
    // A station inside an element: no node; the number from the hidden column.
    TLinhaEstacao linha{QStringLiteral("  Foz "), 7, QVariant(), 120.5, 80.25, 3};
    TEstacao e = EstacaoDaLinha(linha, TGeoreferencia{});
    EXPECT_EQ(e.nome, QStringLiteral("Foz"));
    EXPECT_EQ(e.elemento, 7);
    EXPECT_EQ(e.no, 0);
    EXPECT_EQ(e.numero, 3);
    EXPECT_DOUBLE_EQ(e.coordx, 120.5);
    EXPECT_DOUBLE_EQ(e.coordy, 80.25);
    EXPECT_EQ(e.prof, 0.0);

    // On a geographic mesh the stored longitude and latitude become metres
    // about the mesh's origin.
    TGeoreferencia geo;
    geo.geografica = true;
    geo.origem = TOrigemGeografica{-48.6, -27.7};
    linha = {QStringLiteral("B"), QVariant(), 5, -48.5, -27.6, 1};
    e = EstacaoDaLinha(linha, geo);
    double x = -48.5, y = -27.6;
    GeoParaMetrico(geo.origem, x, y);
    EXPECT_EQ(e.no, 5);
    EXPECT_EQ(e.elemento, 0);
    EXPECT_DOUBLE_EQ(e.coordx, x);
    EXPECT_DOUBLE_EQ(e.coordy, y);
    EXPECT_GT(e.coordx, 1000.0) << "metres, not degrees";
}

TEST(ItensResultados3D, WriterChoiceFromTheGraphGroup)
{
    const Formatos f;
    using T = TEscolhaGrafico3D::Tipo;
    TEscolhaGrafico3D e;
    e.itemNivel = 2;
    EscolhaSerie3D s = EscolhaSerieGrafico(e, 0, 0);
    EXPECT_EQ(s.tipo, EscolhaSerie3D::Tipo::Nivel);
    EXPECT_EQ(s.nivel, 2);
    e.tipo = T::Profundidade;
    e.profundidade = -1.5;
    s = EscolhaSerieGrafico(e, 0, 0);
    EXPECT_EQ(s.tipo, EscolhaSerie3D::Tipo::Profundidade);
    EXPECT_EQ(s.profundidade, -1.5);
    // The profile time read in the unit of the list: hours, then a date.
    e.tipo = T::Tempo;
    e.textoTempo = QStringLiteral("1,500");
    s = EscolhaSerieGrafico(e, 1, 0);
    EXPECT_EQ(s.tipo, EscolhaSerie3D::Tipo::Perfil);
    EXPECT_EQ(s.tempoPerfil, 5400000);
    const double dia = corvane::daysFromDateTime(QDateTime(QDate(2024, 3, 1), QTime(6, 0), Qt::UTC));
    e.textoTempo = QStringLiteral("01/03/2024 07:30");
    EXPECT_EQ(EscolhaSerieGrafico(e, 3, dia).tempoPerfil, 5400000);
    e.textoTempo = QStringLiteral("hoje");
    EXPECT_ANY_THROW(EscolhaSerieGrafico(e, 0, 0));
}

TEST(ItensResultados3D, FixedArgumentsOfTheStationTables)
{
    const ArgumentosSeries3D a3 = ArgumentosTabelaEstacao3D(true);
    EXPECT_FALSE(a3.comMeioPoroso);
    EXPECT_FALSE(a3.usaRN);
    EXPECT_TRUE(a3.comOndasNaTensao);
    EXPECT_EQ(a3.modoSaida, ModoSaidaSerie::Tabela);
    EXPECT_EQ(a3.diferencaRN, 0.0);
    EXPECT_EQ(a3.anguloSecao, kSemSecao);
    EXPECT_EQ(a3.tempoFinal, 0.0);
    const ArgumentosSeriesEstacoes a2 = ArgumentosTabelaEstacao2D(false);
    EXPECT_FALSE(a2.comMeioPoroso) << "the wave flag says nothing of the porous layer";
    EXPECT_FALSE(a2.usaRN);
    EXPECT_FALSE(a2.textoGrapher);
    EXPECT_FALSE(a2.comOndasNaTensao);
    EXPECT_EQ(a2.anguloSecao, kSemSecao);
}

} // namespace
