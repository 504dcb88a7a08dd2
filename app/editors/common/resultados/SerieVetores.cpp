/*
 * Turns a vector time series into one picture of arrows over isolines, passing the data through
 * scratch files. GeraSerieVetores has the raw samples of one source written to the series file,
 * resamples them into a second file, rewrites the series file as plot rows and then draws the map
 * from it. Each step reads what the one before wrote, so their order is fixed. The modulus range
 * found while the plot rows are written decides whether arrows are drawn and bounds the isolines.
 * The remaining functions prepare or check a dialog's values: time items, a proposed end item and
 * a typed node number.
 */
#include "SerieVetores.h"

#include "ClientDataSet.h"
#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DataPrograma.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "GradeTempos.h"
#include "MapFrame.h"
#include "MapasResultado.h"
#include "PlotDocument.h"
#include "PostLayer.h"
#include "SeriesContexto.h"
#include "SeriesResampling.h"
#include "SharedRoutines.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"
#include "TemposModelo.h"
#include "TextFileLines.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace {

namespace txv = textos_serie_vetores;

constexpr double kSegundosDia = 86400.0;
// Degrees in one radian, for the atan2 result that becomes the arrow's direction.
constexpr double kGraus = 57.29577951308232;

// QSaveFile writes to a temporary file and puts it in place at commit, so a failure at any of the
// three steps leaves the previous file as it was. A short write counts as a failure too.
void grava(const QString& arquivo, const QByteArray& conteudo)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.commit())
        throw corvane::ComponentError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(arquivo));
}

// Reads a time text in the unit of the dialog's list. A text that gives no valid time counts as 0
// s instead of raising.
double segundos(const TOpcoesSerieVetores& o, const QString& texto)
{
    const QVariant t = ConverteTempoSegundos(o.unidade, texto, o.dataInicial);
    return t.isValid() ? t.toDouble() : 0.0;
}

// The map frame that holds the layers (the base map's once they are joined).
std::shared_ptr<corvane::MapFrame> quadroDoMapa(const corvane::PlotDocument& plot)
{
    // The document's items are numbered from 1, and the first map frame among them is taken; other
    // kinds of item are passed over.
    for (int i = 1; i <= plot.Count(); ++i)
        if (auto q = std::dynamic_pointer_cast<corvane::MapFrame>(plot.Item(i)))
            return q;
    return nullptr;
}

// Axes by the map program's axis type: 1 left, 2 right, 3 bottom, 4 top.
corvane::AxisProps& eixo(corvane::MapFrame& q, int tipo)
{
    // tipo must be 1 to 4, since this table is read without a check. For example 3 (bottom) reads
    // entry 2, which is place 0 in the frame.
    static constexpr int kIndice[] = {1, 2, 0, 3}; // the frame keeps bottom, left, right, top
    return q.Axes.at(size_t(kIndice[tipo - 1]));
}

// cruza is a coordinate on the other axis: the bottom axis gets 0.5, the lowest y, and the left
// one -0.5, the lowest x, so the two meet at the lower left corner of the map's limits.
void escala(corvane::AxisProps& a, double minimo, double maximo, double intervalo, double primeira, double ultima,
            double cruza)
{
    a.AutoScale = false;
    a.Minimum = minimo;
    a.Maximum = maximo;
    a.MajorInterval = intervalo;
    a.FirstTick = primeira;
    a.LastTick = ultima;
    a.Cross = cruza;
}

// Bottom: hours of the day; left: days from the start; right and top repeat
// the scales without labels.
void defineEixos(corvane::MapFrame& q, const TOpcoesSerieVetores& o, TDiasSerieVetores d)
{
    // The number of days shown. With dia0 = 0 and dia1 = 31 the left axis has ticks 1 to 31 and
    // runs from 0.5 to 31.5, which leaves half a day of margin around the first and last rows of
    // arrows.
    const int n = int(RoundHalfEven(d.dia1 - d.dia0));
    auto& baixo = eixo(q, 3);
    baixo.Title = traduz(txv::kHorasDoDia).toStdString();
    escala(baixo, -0.5, 24, 1, 0, 24, 0.5);
    auto& esquerda = eixo(q, 1);
    esquerda.Title = Format(traduz(txv::kDias), {o.textoInicial}).toStdString();
    escala(esquerda, 0.5, n + 0.5, 1, 1, n, -0.5);
    esquerda.MajorGridVisible = true;
    esquerda.MajorGridColor = 8421504;
    auto& direita = eixo(q, 2);
    // The copy takes the finished left axis, so it must come after the left axis is complete; the
    // title, grid and labels that should not appear twice are then removed. The top axis is made
    // from the bottom one in the same way.
    direita = esquerda;
    direita.Title.clear();
    direita.MajorGridVisible = false;
    direita.ShowLabels = false;
    auto& topo = eixo(q, 4);
    topo = baixo;
    topo.Title.clear();
    topo.ShowLabels = false;
    q.SetLimits(-0.5, 24, 0.5, n + 0.5);
}

} // namespace

// The start is cut down to its day while the end goes to the nearest one, ties to the even number:
// 2.5 days gives 2, 3.5 days gives 4.
TDiasSerieVetores DiasSerieVetores(double t0, double t1)
{
    return {int(std::trunc(t0 / kSegundosDia)), int(RoundHalfEven(t1 / kSegundosDia))};
}

QStringList ItensTempoSerieVetores(double t0, double t1, double dt, int unidade, const QDateTime& dataInicial)
{
    QStringList itens;
    // The items the interval makes, counted before any is made: a span of
    // 1e12 s at an interval of a microsecond would never end. A zero interval
    // is refused before the list is made and a first step lost in the time's
    // rounding would repeat one item for ever: one item then.
    long long n = 1;
    if (dt > 0 && TempoDaGrade(t0, dt, 1) > t0) {
        // The lower bound of 1 keeps the start time as an item even when the count comes out as
        // zero or less.
        n = std::max(1LL, ContaTempos(t0, t1, dt));
        if (n > kMaxTemposListados)
            throw corvane::ComponentError(
                Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                "O intervalo de tempo dos resultados temporal geraria mais "
                                                "de %d tempos na lista. Use um intervalo maior.")),
                       {kMaxTemposListados}));
    }
    double anterior = t0;
    for (long long k = 0; k < n; ++k) {
        // Times by multiplication, so that a long list does not drift; a
        // later step lost in the time's rounding ends the list.
        const double t = TempoDaGrade(t0, dt, k);
        if (k > 0 && !(t > anterior))
            break;
        anterior = t;
        // The text is rounded to its unit's decimals: 5400 s becomes 1.500 in hours but 0.06 in
        // days, where one step of the last digit is 864 s. Dates are built from whole
        // milliseconds, and a unit outside 1 to 3 is shown in seconds.
        switch (unidade) {
        case 1:
            itens << FormatFloat(QStringLiteral("#0.000"), t / 3600.0);
            break;
        case 2:
            itens << FormatFloat(QStringLiteral("#0.00"), t / kSegundosDia);
            break;
        case 3:
            itens << TextoDataPrograma(dataInicial.addMSecs(qint64(std::llround(t * 1000.0))), true);
            break;
        default:
            itens << FormatFloat(QStringLiteral("#0.0000"), t);
        }
    }
    return itens;
}

// With items every 3600 s, 31 days are 744 steps: start item 10 of 1000 proposes 754, and of 500
// proposes 499, the last. An interval of zero or less adds no steps, so the start item itself is
// proposed. With no items the result is -1.
int ItemFinalSerieVetores(int indiceInicial, double intervalo, int numItens)
{
    constexpr double k31Dias = 2678400.0;
    const double passos = intervalo > 0 ? RoundHalfEven(k31Dias / intervalo) : 0.0;
    const double fim = indiceInicial + passos;
    // The comparison is made in double before the conversion, because a tiny interval can give
    // more steps than an int holds.
    return fim >= numItens - 1 ? numItens - 1 : int(fim);
}

TArquivosSerieVetores ArquivosSerieVetores(const QString& pastaRascunho)
{
    const QDir d(pastaRascunho);
    // The name is built from translated words, so it follows the program's language; untranslated
    // it gives VetorVarTempo.txt, VetorVarTempoPorHora.txt and VetorVarTempo.grd.
    const QString base = traduz(txv::kVetor) + QStringLiteral("Var") + traduz(txv::kTempo);
    return {d.filePath(base + QStringLiteral(".txt")), d.filePath(base + QStringLiteral("PorHora.txt")),
            d.filePath(base + QStringLiteral(".grd"))};
}

std::vector<TAmostraVetor> SerieVentoVetores(const std::vector<TLinhaVentoSerie>& linhas, double t0Simulacao,
                                             double intervalo, double t0, double t1)
{
    std::vector<TAmostraVetor> serie;
    for (const TLinhaVentoSerie& l : linhas) {
        // Step 1 falls on the start of the simulation itself: with a start of 0 and an interval of
        // 3600 s, step 3 is at 7200 s. Both ends of the window are kept.
        const double t = t0Simulacao + (l.passo - 1) * intervalo;
        if (t < t0 || t > t1)
            continue;
        // The angle is taken counter-clockwise from the x axis: 90 degrees at speed 5 gives u of
        // about 0 and v = 5.
        const double a = l.angulo * std::numbers::pi / 180.0;
        serie.push_back({t, l.intensidade * std::cos(a), l.intensidade * std::sin(a)});
    }
    return serie;
}

// Both queries return step, angle and speed in the same order, so one loop reads either table. The
// order by step matters because the samples are later written to the series file in the order of
// these rows. An id without rows gives an empty list.
std::vector<TLinhaVentoSerie> LinhasVentoSerieVetores(bool estacao, int id)
{
    corvane::SqliteStatement st(
        ProjectConnection().handle(),
        estacao ? QStringLiteral("SELECT EVTPASSOTEMPO, EVTANGULO, EVTINTENSIDADE FROM ESTACAOVENTOVARTEMPO "
                                 "WHERE EVHID=?1 ORDER BY EVTPASSOTEMPO")
                : QStringLiteral("SELECT VVTPASSOTEMPO, VVTANGULO, VVTINTENSIDADE FROM VENTOVARIAVELNOTEMPO "
                                 "WHERE VENID=?1 ORDER BY VVTPASSOTEMPO"));
    st.bind(1, id);
    std::vector<TLinhaVentoSerie> linhas;
    while (st.step())
        linhas.push_back({st.value(0).toInt(), st.value(1).toDouble(), st.value(2).toDouble()});
    return linhas;
}

std::vector<TAmostraVetor> LeSerieEstacao2D(const QString& arquivoEstacao, int inicio, int fim)
{
    if (!QFileInfo::exists(arquivoEstacao))
        throw corvane::ComponentError(traduz(textos_series::kEstacaoNaoEncontrada));
    corvane::ClientDataSet ds(arquivoEstacao);
    ds.open();
    const int tempo = ds.fieldIndex(QStringLiteral("TEMPO")), u = ds.fieldIndex(QStringLiteral("U")),
              v = ds.fieldIndex(QStringLiteral("V"));
    // A negative index marks a field the file does not have; all three are needed before any
    // record is read.
    if (tempo < 0 || u < 0 || v < 0)
        throw corvane::ComponentError(Format(traduz(textos_series::kEstacao3DIlegivel), {arquivoEstacao}));
    std::vector<TAmostraVetor> serie;
    // Limits beyond the file are pulled in to its first and last record; if the start then lies
    // after the end, the series is empty.
    const int ultimo = std::min(fim, ds.recordCount() - 1);
    for (int r = std::max(inicio, 0); r <= ultimo; ++r) {
        // inicio and fim count records, while floatAt is addressed by row, so each record number
        // is translated first.
        const std::size_t linha = ds.rowOfRecord(r);
        serie.push_back({ds.floatAt(linha, tempo) / 1000.0, ds.floatAt(linha, u), ds.floatAt(linha, v)});
    }
    return serie;
}

void EscreveSerieBruta(const QString& arquivo, const std::vector<TAmostraVetor>& serie)
{
    QByteArray texto;
    const QString formato = QStringLiteral("%g\t%g\t%g\n");
    for (const TAmostraVetor& a : serie)
        texto += FormataPonto(formato, {a.t, a.u, a.v}).toUtf8();
    grava(arquivo, texto);
}

// The interval comes in hours and the series file is in seconds. The default format settings read
// the decimal point that EscreveSerieBruta writes, whatever the user's locale.
void ReamostraSerieVetores(const TArquivosSerieVetores& arquivos, double intervaloHoras)
{
    LeArquivoColunas(arquivos.serie, arquivos.porHora, intervaloHoras * 3600.0, 3, false, TFormatSettings{});
}

TFaixaModulo EscreveDadosVetores(const QString& porHora, const QString& serie, int dia0)
{
    QStringList linhas;
    if (!readUserTextLines(porHora, linhas))
        throw corvane::ComponentError(Format(traduz("O arquivo %s não foi encontrado"), {porHora}));
    const TFormatSettings ponto;
    TFaixaModulo f;
    // Start values that the first data row replaces, as its modulus is below the one and above the
    // other.
    f.minimo = std::numeric_limits<double>::max();
    f.maximo = -1e200;
    QByteArray texto;
    const QString formato = QStringLiteral("%g,%d,%g,%g\n");
    for (const QString& l : linhas) {
        if (l.trimmed().isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        const double t = StrToFloat(GetField(l, 1), ponto), u = StrToFloat(GetField(l, 2), ponto),
                     v = StrToFloat(GetField(l, 3), ponto);
        // Days since the picture's first day. With dia0 = 0, t = 133200 s gives 1.5417: the whole
        // part makes it day 2 and the fraction is hour 13.
        const double d = t / kSegundosDia - dia0;
        const int dia = int(std::trunc(d)) + 1;
        const double hora = (d - std::trunc(d)) * 24.0;
        // For u = 3 and v = 4 the row gets modulus 5 and direction 53.13 degrees.
        const double modulo = std::sqrt(u * u + v * v);
        f.minimo = std::min(f.minimo, modulo);
        f.maximo = std::max(f.maximo, modulo);
        texto += FormataPonto(formato, {hora, dia, modulo, std::atan2(v, u) * kGraus}).toUtf8();
        ++f.linhas;
    }
    // This overwrites the raw samples, so the resampled file must already exist; from here on the
    // series file holds hour, day, modulus and direction.
    grava(serie, texto);
    return f;
}

// Fills the isoline arguments for a plane whose x is in hours and whose y is in days. The data
// file must already hold the plot rows, not the raw samples.
TParamIsolinhas ParametrosIsolinhasVetores(const TOpcoesSerieVetores& o, const TArquivosSerieVetores& a,
                                           TDiasSerieVetores d, const TFaixaModulo& f, const QString& pastaRascunho)
{
    TParamIsolinhas p;
    /* 3-8 switches */
    p.desenha = true;
    p.niveisPrescritos = o.usaPadraoIsolinha;
    p.naoUsado = false;
    p.escalaCores = o.escalaCores;
    p.apagaDados = false;
    p.apagaGrade = false;
    /* 10-13 title and files */
    p.titulo.clear();
    p.arquivoDados = a.serie.toStdString();
    p.arquivoGrade = a.grade.toStdString();
    p.arquivoNiveis = o.arquivoNiveis.toStdString();
    /* 14-19 colour scale and value range */
    p.escalaEsquerda = o.escalaEsquerda;
    p.escalaTopo = o.escalaTopo;
    p.escalaAltura = o.escalaAltura;
    p.escalaLargura = o.escalaLargura;
    p.minimo = f.minimo;
    p.maximo = f.maximo;
    /* 21-29 grid window (hours by days), subdivisions, extents, points */
    p.gradeXMin = -0.5;
    p.gradeXMax = 24;
    p.gradeYMin = 0.5;
    p.gradeYMax = d.dia1 + 0.5;
    p.subDivisoesX = 100;
    p.subDivisoesY = 150;
    p.extensaoX = 24;
    p.extensaoY = std::abs(d.dia1 - d.dia0);
    // Both end items count: items 10 to 20 are 11 points.
    p.numPontos = o.indiceFinal - o.indiceInicial + 1;
    /* 31-42 value column, scale and labels, filter, blanking, levels, radii */
    p.colunaValor = 3;
    p.modoEscala = 0;
    p.formatoRotulo = 0;
    p.casasDecimais = 2;
    p.digitosSignificativos = 5;
    p.passesFiltro = 0;
    p.arquivoBranco.clear();
    p.perguntaRefazGrade = false;
    p.inverteNiveis = false;
    p.limiteRaioX = 5.0;
    p.limiteRaioY = 1.0;
    p.valorLimite = 0;
    p.pastaRascunho = pastaRascunho.toStdString();
    return p;
}

TPlotDocument DesenhaSerieVetores(QWidget* janela, const TOpcoesSerieVetores& o, const TArquivosSerieVetores& a,
                                  TDiasSerieVetores d, const TFaixaModulo& f, const QString& pastaRascunho,
                                  const std::function<void(const QString&)>& informa)
{
    TAppSurfer& s = SurferDoModulo();
    s.Connect(true, false);
    s.SetScreenUpdating(false);
    TPlotDocument plot;
    // Screen updating comes back and the map program is released on every way out.
    auto fecha = [&] {
        s.SetVisible(true);
        s.SetScreenUpdating(true);
        if (plot)
            s.Maximiza(plot);
        s.DisConnect();
    };
    try {
        // The base map comes first because the arrow layer then takes its scale from it.
        DesenhaMapaBase(plot, o.arquivoMapaBase.toStdString(), !o.arquivoMapaBase.isEmpty(), false, true);
        // Arrows are drawn only when the modulus varies; otherwise the user is told the constant
        // value, if an informa function was given. The isoline step runs in both cases.
        if (f.maximo != f.minimo) {
            const auto quadro = plot->AddPostMap(a.serie.toStdString(), 1, 2, 0, 0, 4);
            auto camada = std::dynamic_pointer_cast<corvane::PostLayer>(quadro->Overlays.at(0));
            AplicaEscalaMapaBase(plot, camada);
            camada->Symbol.Set = "GS CENTERED";
            camada->Symbol.Index = 60;
            camada->SetSymbolScaling(2, 0, 1, 0, f.maximo, 3);
            camada->name = traduz(textos_mapas_resultado::kVetores).toStdString();
        } else if (informa) {
            informa(Format(traduz(textos_mapas_resultado::kVetoresConstantes), {f.maximo}));
        }
        int32_t metodo = mgKriging;
        bool oferece = false;
        DesenhaIsolinhas(janela, plot, metodo, oferece, ParametrosIsolinhasVetores(o, a, d, f, pastaRascunho));
        // The frame is looked up again here because the arrow step, and with it its frame, may
        // have been skipped. The axes are set after all layers are in place.
        if (auto q = quadroDoMapa(*plot))
            defineEixos(*q, o, d);
    } catch (...) {
        // A second failure during the release is swallowed so that the error that stopped the
        // drawing is the one the caller receives.
        try {
            fecha();
        } catch (const std::exception&) {
        }
        throw;
    }
    fecha();
    return plot;
}

void GeraSerieVetores(QWidget* janela, int no, int estacaoVento, int vento, const TOpcoesSerieVetores& o,
                      const TFontesSerieVetores& fontes, const QString& pastaRascunho)
{
    const TArquivosSerieVetores a = ArquivosSerieVetores(pastaRascunho);
    const double t0 = segundos(o, o.textoInicial), t1 = segundos(o, o.textoFinal);
    const TDiasSerieVetores d = DiasSerieVetores(t0, t1);
    // The first id above zero wins, in this order. The node and page station functions write the
    // series file themselves, while the two wind functions return rows that are cut to the time
    // window and written here. Only the function of the chosen source is called, so the others may
    // stay unset.
    if (no > 0)
        fontes.serieNo(no, a.serie, o.incluiOndas);
    else if (estacaoVento > 0)
        EscreveSerieBruta(a.serie, SerieVentoVetores(fontes.ventoEstacao(estacaoVento), fontes.tempoInicialSimulacao,
                                                     fontes.intervaloVento, t0, t1));
    else if (vento > 0)
        EscreveSerieBruta(a.serie, SerieVentoVetores(fontes.ventoUniforme(vento), fontes.tempoInicialSimulacao,
                                                     fontes.intervaloVento, t0, t1));
    else
        fontes.serieEstacao(a.serie, o);
    ReamostraSerieVetores(a, o.intervaloHoras);
    const TFaixaModulo f = EscreveDadosVetores(a.porHora, a.serie, d.dia0);
    DesenhaSerieVetores(janela, o, a, d, f, pastaRascunho, fontes.informa);
}

int VerificaNoSerieVetores(const QString& texto, int totalNos)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        throw corvane::ComponentError(traduz(txv::kSelecioneNo));
    // With 500 nodes in the mesh, 500 is accepted and 501 raises the message with the total.
    const int no = StrToInt(t);
    if (no > totalNos)
        throw corvane::ComponentError(Format(traduz(txv::kNoAcimaTotal), {QString::number(totalNos)}));
    return no;
}
