/*
 * Makes the time shown in each time series follow the interval and start time that the user is
 * typing, before they are stored. One half maps a substance letter to the column holding its
 * interval, for boundaries and for sources. The other half ties the series to those columns: a
 * handler sets the interval and start parameters just before a series opens, and links on the
 * owning rows read the series again when a value changes. The links on the model row are recorded
 * so that the module can remove them when it goes.
 */
#include "TemposSeriesTransporte.h"

#include "FontesTransporte.h"
#include "TdmMQA.h"

#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The interval columns of one substance letter, at the land boundary and at the open one.
struct TIntervaloLetra {
    char letra;
    const char *terra, *aberta;
};

// Both the lookup by letter and the SQL version walk this table, and the change links are built
// from it too, so a new entry reaches all three. A letter not listed takes the general column of
// its side.
constexpr TIntervaloLetra kIntervalos[] = {
    {'T', "MT2INTTEMPOCONCTEMP", "MT2INTTEMPOFLUXOTEMPFTABERTA"},
    {'A', "MT2INTTEMPOCONCAMONIA", "MT2INTTEMPOFLUXOAMONIAFTABERTA"},
    {'N', "MT2INTTEMPOCONCNITRATO", "MT2INTTEMPOFLUXONITRATOFTABERTA"},
    {'Z', "MT2INTTEMPOCONCZOOPLANCTON", "MT2INTTEMPOFLUXOZOOFTABERTA"},
    {'G', "MT2INTTEMPOCONCNITROGENIO", "MT2INTTEMPOFLUXONITORGFTABERTA"},
    {'I', "MT2INTTEMPOCONCFOSFINORG", "MT2INTTEMPOFLUXOFOSINORFTABERTA"},
    {'F', "MT2INTTEMPOCONCFOSFORG", "MT2INTTEMPOFLUXOFOSFORGFTABERTA"},
    {'D', "MT2INTTEMPOCONCDBO", "MT2INTTEMPOFLUXODBOFTABERTA"},
    {'O', "MT2INTTEMPOCONCOD", "MT2INTTEMPOFLUXOODFTABERTA"},
    {'C', "MT2INTTEMPOCONCCLOROFILA", "MT2INTTEMPOFLUXOCLFILAFTABERTA"},
};
constexpr const char* kIntervaloTerraGeral = "MT2INTTEMPOCONCFRONTTERRA";
constexpr const char* kIntervaloAbertaGeral = "MT2INTTEMPOFLUXOFTABERTA";
constexpr const char* kInicio = "MT2TEMPOINICIALSIMULACAOTRANSP";

bool temLinha(const corvane::SqlDataset& ds)
{
    return ds.Active() && (!ds.IsEmpty() || ds.State() == dsInsert);
}

// A closed or empty dataset and a missing column all give an invalid QVariant, which callers pass
// on as a null parameter.
QVariant valorDe(const corvane::SqlDataset& ds, const QString& coluna)
{
    TField* f = temLinha(ds) ? ds.FindField(coluna) : nullptr;
    return f ? f->Value() : QVariant();
}

QChar letraDe(corvane::SqlDataset& ds, const char* parametro)
{
    const QString l = ds.Parameters().ParamByName(QString::fromLatin1(parametro)).Value.toString();
    // An unset parameter gives a null QChar, which matches no letter and so leads to the general
    // interval.
    return l.isEmpty() ? QChar() : l.at(0);
}

} // namespace

// For example, N gives MT2INTTEMPOCONCNITRATO on land and MT2INTTEMPOFLUXONITRATOFTABERTA at the
// open boundary, while a letter outside the table, such as R, gives the general column.
QString IntervaloSerieFronteira(bool aberta, QChar letra)
{
    for (const TIntervaloLetra& i : kIntervalos)
        if (letra == QLatin1Char(i.letra))
            return QLatin1String(aberta ? i.aberta : i.terra);
    return QLatin1String(aberta ? kIntervaloAbertaGeral : kIntervaloTerraGeral);
}

// The same choice as IntervaloSerieFronteira, made by the database for each row. The query that
// takes this text must use the alias V for the table with the letter and M for the model row. On
// land it starts with WHEN 'T' THEN M.MT2INTTEMPOCONCTEMP and ends with ELSE
// M.MT2INTTEMPOCONCFRONTTERRA.
QString IntervaloSerieFronteiraSql(bool aberta, const char* colunaLetra)
{
    QString caso = QStringLiteral("CASE V.%1").arg(QLatin1String(colunaLetra));
    for (const TIntervaloLetra& i : kIntervalos)
        caso += QStringLiteral(" WHEN '%1' THEN M.%2")
                    .arg(QLatin1Char(i.letra))
                    .arg(QLatin1String(aberta ? i.aberta : i.terra));
    return caso +
           QStringLiteral(" ELSE M.%1 END").arg(QLatin1String(aberta ? kIntervaloAbertaGeral : kIntervaloTerraGeral));
}

QString IntervaloSerieFonte(QChar letra)
{
    // Salinity, the generic substance and any letter without sources of its
    // own take the general interval.
    if (QStringLiteral("TANZGIFDROC").contains(letra))
        return ColunasFonte(letra).intervalo;
    return QStringLiteral("PFTINTTEMPOFONTE");
}

void TdmMQA::ligaTemposSeries()
{
    auto& modelo = tblTransp2DH();
    const auto doModelo = [&modelo](const QString& coluna) { return valorDe(modelo, coluna); };
    const auto serie = [doModelo](TADOQueryZv& q, std::function<QVariant()> intervalo) {
        // The interval is passed as a function and evaluated at each opening, so the parameters
        // hold the values of that moment and not those present when the rules were attached.
        q.BeforeOpen = [doModelo, intervalo = std::move(intervalo)](corvane::SqlDataset& d) {
            // The cast holds because `serie` attaches this handler to TADOQueryZv objects only.
            auto& s = static_cast<TADOQueryZv&>(d);
            s.SetParam(QStringLiteral("INTERVALOSERIE"), intervalo());
            s.SetParam(QStringLiteral("INICIOSERIE"), doModelo(QLatin1String(kInicio)));
        };
    };
    // The letter comes from the series' own TIPOSUBST parameter, so it has to be set before the
    // series opens.
    serie(sqlConcVariavelTempo, [this, doModelo] {
        return doModelo(IntervaloSerieFronteira(false, letraDe(sqlConcVariavelTempo, "TIPOSUBST")));
    });
    serie(sqlFAbertaVariavelTempo, [this, doModelo] {
        return doModelo(IntervaloSerieFronteira(true, letraDe(sqlFAbertaVariavelTempo, "TIPOSUBST")));
    });
    // Two datasets take part: the letter is the one the source list was opened with, and the
    // interval is read from the source-parameter row.
    serie(sqlValorConcFonte,
          [this] { return valorDe(tblParamFonteTransp, IntervaloSerieFonte(letraDe(sqlFonte, "FOETIPOCONC"))); });
    serie(sqlNosRecircVar, [this] { return valorDe(sqlNosRecirc, QStringLiteral("NREINTVARIACAO")); });
    serie(sqlAbsorcaoVariavel, [doModelo] { return doModelo(QStringLiteral("MT2INTTEMPOABSORCAO")); });
    serie(sqlRadTempUmd, [doModelo] { return doModelo(QStringLiteral("MT2INTTEMPORADTEMPUMD")); });
    serie(sqlT90Variavel, [doModelo] { return doModelo(QStringLiteral("MT2INTTEMPOT90")); });
    for (TADOQueryZv* q : {&sqlInfiltVarTempo, &sqlEstacaoInfiltVarTempo})
        serie(*q, [this] { return valorDe(sqlInfiltracao, QStringLiteral("INFINTTEMPOGERAL")); });
    serie(sqlInfiltVarTempoNoEsp, [this] { return valorDe(sqlInfiltracao, QStringLiteral("INFINTTEMPOESPECIFICO")); });

    // The intervals and the start time: the series read again as they are
    // typed, and again when the edit is given up.
    const auto segue = [this](corvane::SqlDataset& ds, QStringList colunas, std::vector<TADOQueryZv*> series) {
        // The values seen at the last event, shared by all calls of the link. It starts empty, so
        // the first event differs in size and only fills it, without reading any series.
        auto vistos = std::make_shared<std::vector<QVariant>>();
        const int link = ds.AddDataLink([this, &ds, colunas = std::move(colunas), vistos, series = std::move(series)](
                                            corvane::DataEvent e, int) {
            std::vector<QVariant> v;
            for (const QString& c : colunas)
                v.push_back(valorDe(ds, c));
            const bool mudou = v.size() == vistos->size() && !std::equal(v.begin(), v.end(), vistos->begin(),
                                                                         [](const QVariant& a, const QVariant& b) {
                                                                             // A null and a zero can compare equal as variants,
                                                                             // so nullness is compared as well; clearing a box
                                                                             // that held 0 then counts as a change.
                                                                             return a == b && a.isNull() == b.isNull();
                                                                         });
            *vistos = std::move(v);
            using E = corvane::DataEvent;
            // A row never stored has no series yet.
            if (mudou && ds.State() != dsInsert && (e == E::FieldChanged || e == E::StateChanged || e == E::RowUpdated))
                releSeries(series);
        });
        // The model row is the window's and outlives the module.
        if (&ds == &tblTransp2DH())
            linksModelo_.push_back(link);
    };
    const QString inicio = QLatin1String(kInicio);
    // The start time enters every series, so a change to it reads all ten again.
    segue(modelo, {inicio},
          {&sqlConcVariavelTempo, &sqlFAbertaVariavelTempo, &sqlValorConcFonte, &sqlNosRecircVar, &sqlAbsorcaoVariavel,
           &sqlRadTempUmd, &sqlT90Variavel, &sqlInfiltVarTempo, &sqlEstacaoInfiltVarTempo, &sqlInfiltVarTempoNoEsp});
    for (const bool aberta : {false, true}) {
        // Any interval of a side reads that side's series again, even one belonging to a substance
        // not on display; the handler then picks the column for the current letter.
        QStringList colunas{QLatin1String(aberta ? kIntervaloAbertaGeral : kIntervaloTerraGeral)};
        for (const TIntervaloLetra& i : kIntervalos)
            colunas << QLatin1String(aberta ? i.aberta : i.terra);
        segue(modelo, colunas, {aberta ? &sqlFAbertaVariavelTempo : &sqlConcVariavelTempo});
    }
    segue(modelo, {QStringLiteral("MT2INTTEMPOABSORCAO")}, {&sqlAbsorcaoVariavel});
    segue(modelo, {QStringLiteral("MT2INTTEMPORADTEMPUMD")}, {&sqlRadTempUmd});
    segue(modelo, {QStringLiteral("MT2INTTEMPOT90")}, {&sqlT90Variavel});
    QStringList fonte{QStringLiteral("PFTINTTEMPOFONTE")};
    // Built with the same function that chooses the interval at opening, so the watched columns
    // cannot drift from the used ones. Letters that share a column would list it twice, hence the
    // removal of duplicates.
    for (const QChar l : QStringLiteral("TANZGIFDROC"))
        fonte << IntervaloSerieFonte(l);
    fonte.removeDuplicates();
    segue(tblParamFonteTransp, fonte, {&sqlValorConcFonte});
    segue(sqlNosRecirc, {QStringLiteral("NREINTVARIACAO")}, {&sqlNosRecircVar});
    // The general infiltration interval drives two series, the homogeneous one and that of the
    // stations, while the specific one drives a single series.
    segue(sqlInfiltracao, {QStringLiteral("INFINTTEMPOGERAL")}, {&sqlInfiltVarTempo, &sqlEstacaoInfiltVarTempo});
    segue(sqlInfiltracao, {QStringLiteral("INFINTTEMPOESPECIFICO")}, {&sqlInfiltVarTempoNoEsp});
}

void TdmMQA::releSeries(const std::vector<TADOQueryZv*>& series)
{
    // A step being edited keeps its edit; it shows the new time once stored.
    for (TADOQueryZv* q : series)
        if (q->Active() && q->State() == dsBrowse)
            q->Requery();
}
