#include "NivelMedio.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "GraficoGrapher.h"
#include "GraficosResultado.h"
#include "GraphProgram.h"
#include "Grapher.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "MeshEngines.h"
#include "SchemaColumns.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TextImport.h"
#include "u_str.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace {

int contaEstacoes(int mdhid)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM ESTACAONIVELVARIAVEL WHERE MDHID=:MDHID"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

int campoInteiroOuZero(TLinhaImportacao& linha, int indice)
{
    bool ok = false;
    const int v = linha.campo(indice).toInt(&ok);
    return ok ? v : 0;
}

} // namespace

TResultadoImportacao ImportaEstacoesNivel(int mdhid, const QStringList& linhas,
                                          const std::function<bool(const QString&)>& confirma, int* ultimaEstacao)
{
    TResultadoImportacao r;
    TADOConnectionZV& conn = ProjectConnection();
    int numero = 0;
    const TRegrasImportacao regras{[&](const std::exception&) { return TextoFormatoIncorreto(numero); }, {}, {}};
    const bool gravou = ImportaEmTransacao(conn, TImportacaoUi{}, regras, r.erro, [&] {
        if (contaEstacoes(mdhid) > 0 && confirma(traduz("Deseja remover as estações existentes?"))) {
            TADOQueryZv apaga(&conn, QStringLiteral("DELETE FROM ESTACAONIVELVARIAVEL WHERE MDHID=:MDHID"));
            apaga.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
            apaga.ExecSQL();
        }
        TADOQueryZv estacao(&conn, QStringLiteral("INSERT INTO ESTACAONIVELVARIAVEL (ENVID, MDHID, ENVNOME, "
                                                  "ENVCOORDENADAX, ENVCOORDENADAY) VALUES (:ENVID, :MDHID, :NOME, "
                                                  ":X, :Y)"));
        TADOQueryZv nivel(&conn, QStringLiteral("INSERT INTO VALORNIVELVARIAVEL (ENVID, VNVPASSOTEMPO, VNVNIVEL) "
                                                "VALUES (:ENVID, :PASSO, :NIVEL)"));
        int i = 0;
        const int total = static_cast<int>(linhas.size());
        while (i < total && linhas[i].startsWith(QLatin1Char('#')))
            ++i;
        while (i < total) {
            numero = i + 1;
            TLinhaImportacao cabecalho(linhas[i++], numero);
            const qint64 envid = NewClockId();
            estacao.SetParam(QStringLiteral("ENVID"), envid, ftInteger);
            estacao.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
            estacao.SetParam(QStringLiteral("NOME"), cabecalho.campo(1));
            estacao.SetParam(QStringLiteral("X"), cabecalho.real(2), ftFloat);
            estacao.SetParam(QStringLiteral("Y"), cabecalho.real(3), ftFloat);
            const int nt = campoInteiroOuZero(cabecalho, 4);
            cabecalho.confere(4);
            estacao.ExecSQL();
            if (ultimaEstacao)
                *ultimaEstacao = static_cast<int>(envid);
            for (int j = 1; i < total && (nt == 0 || j <= nt);) {
                const QString& texto = linhas[i];
                numero = ++i;
                if (AllTrim(texto).isEmpty() || texto.startsWith(QLatin1Char('#')))
                    continue;
                TLinhaImportacao l(texto, numero);
                nivel.SetParam(QStringLiteral("NIVEL"), l.real(2), ftFloat);
                l.confere(2);
                nivel.SetParam(QStringLiteral("ENVID"), envid, ftInteger);
                nivel.SetParam(QStringLiteral("PASSO"), j++, ftInteger);
                nivel.ExecSQL();
            }
            ++r.passos;
        }
    });
    if (!gravou)
        r.passos = 0;
    return r;
}

bool ImportaSerieGeradora(const QString& arquivo, int sfaid, const TImportacaoUi& ui)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MAX(SGNPASSOTEMPO) FROM SERIEGERADORNMD WHERE SFAID=:SFAID"));
    q.SetParam(QStringLiteral("SFAID"), sfaid, ftInteger);
    q.Open();
    const int ultimo = q.Eof() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return ImportaSerie(arquivo, QStringLiteral("SERIEGERADORNMD"), col::SERIEGERADORNMD::SFAID, sfaid,
                        {{QStringLiteral("SGNPASSOTEMPO"), tcContador, 0, {}, false},
                         {QStringLiteral("SGNNIVEL"), tcReal, 2, {}, false}},
                        ultimo, {}, {}, ui);
}

double FatorEscalaGNMD(double velocidade, double coluna, double maiorGerador)
{
    if (coluna * maiorGerador == 0)
        return 0;
    const double c = 18 * std::log10(300 * coluna);
    return velocidade * velocidade / (c * c * coluna * maiorGerador);
}

double MaiorGeradorAbsoluto(int mdhid)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MAX(ABS(G.SGNNIVEL)) FROM SERIEGERADORNMD G INNER JOIN SEGMENTOFRONTABERTA S "
                                 "ON S.SFAID=G.SFAID WHERE S.MDHID=:MDHID"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsFloat();
}

QString LinhaGraficoNivel(double t, double dataInicial, double valor)
{
    return Format(QStringLiteral("%g %g %g %g %g"), {t, t / 3600, t / 86400, dataInicial + t / 86400, valor},
                  FormatSettings());
}

QString CabecalhoGraficoNivel(bool diferencial)
{
    return QStringLiteral("Seg Horas Dia Data_Juliana ") +
           (diferencial ? QStringLiteral("NMD") : QStringLiteral("NMV"));
}

QStringList LinhasNivelCombinado(int mdhid, double x0, double y0, const TTemposNivel& tempos, double distMinima,
                                 double potencia, const std::function<void(double&, double&)>& paraMetros)
{
    QStringList linhas{CabecalhoGraficoNivel(false)};
    TADOQueryZv maior(&ProjectConnection(),
                      QStringLiteral("SELECT MAX(V.VNVPASSOTEMPO) FROM VALORNIVELVARIAVEL V INNER JOIN "
                                     "ESTACAONIVELVARIAVEL E ON E.ENVID=V.ENVID WHERE E.MDHID=:MDHID"));
    maior.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    maior.Open();
    const int N = maior.Eof() ? 0 : maior.Fields(0).AsInteger();
    TADOQueryZv passo(&ProjectConnection(),
                      QStringLiteral("SELECT E.ENVCOORDENADAX, E.ENVCOORDENADAY, V.VNVNIVEL FROM ESTACAONIVELVARIAVEL "
                                     "E INNER JOIN VALORNIVELVARIAVEL V ON E.ENVID=V.ENVID WHERE E.MDHID=:MDHID AND "
                                     "V.VNVPASSOTEMPO=:PASSO ORDER BY E.ENVID"));
    std::vector<double> sx, sy, v;
    const auto distmare = meshEngines().DISTMARE;
    for (int i = 1; i <= N; ++i) {
        passo.Close();
        passo.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        passo.SetParam(QStringLiteral("PASSO"), i, ftInteger);
        passo.Open();
        sx.clear();
        sy.clear();
        v.clear();
        for (passo.First(); !passo.Eof(); passo.Next()) {
            double x = passo.Fields(0).AsFloat(), y = passo.Fields(1).AsFloat();
            if (paraMetros)
                paraMetros(x, y);
            sx.push_back(x);
            sy.push_back(y);
            v.push_back(passo.Fields(2).AsFloat());
        }
        if (v.empty())
            continue;
        // Only the stations that have a level at this step weigh in.
        double nivel = 0;
        distmare(static_cast<int32_t>(v.size()), distMinima, potencia, x0, y0, sx.data(), sy.data(), v.data(), &nivel);
        linhas << LinhaGraficoNivel(TempoDoPasso(i, tempos.intervalo, tempos.inicio), tempos.dataInicial, nivel);
    }
    return linhas;
}

namespace {

QStringList linhasDaSerie(const QString& sql, int chave, bool diferencial, const TTemposNivel& tempos)
{
    QStringList linhas{CabecalhoGraficoNivel(diferencial)};
    TADOQueryZv q(&ProjectConnection(), sql);
    q.SetParam(QStringLiteral("CHAVE"), chave, ftInteger);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        linhas << LinhaGraficoNivel(TempoDoPasso(q.Fields(0).AsInteger(), tempos.intervalo, tempos.inicio),
                                    tempos.dataInicial, q.Fields(1).AsFloat());
    return linhas;
}

} // namespace

QStringList LinhasNivelEstacao(int envid, const TTemposNivel& tempos)
{
    return linhasDaSerie(QStringLiteral("SELECT VNVPASSOTEMPO, VNVNIVEL FROM VALORNIVELVARIAVEL WHERE ENVID=:CHAVE "
                                        "ORDER BY VNVPASSOTEMPO"),
                         envid, false, tempos);
}

QStringList LinhasSerieGeradora(int sfaid, const TTemposNivel& tempos)
{
    return linhasDaSerie(QStringLiteral("SELECT SGNPASSOTEMPO, SGNNIVEL FROM SERIEGERADORNMD WHERE SFAID=:CHAVE ORDER "
                                        "BY SGNPASSOTEMPO"),
                         sfaid, true, tempos);
}

void DesenhaNivel(TGrapher& app, const QString& arquivo, int eixo, int frequencia, bool diferencial)
{
    TGraficoIniciado g = IniciaGrafico(app);
    corvane::GraphDocument& doc = *g.doc;
    corvane::GraphGraph& graph = doc.Shapes().AddLinePlotGraph(arquivo, eixo, 5);
    graph.set(QStringLiteral("title.text"), QStringLiteral(" "));
    corvane::GraphPlot& plot = graph.plot(1);
    plot.set(QStringLiteral("symbolFreq"), frequencia);
    plot.Line().set(QStringLiteral("width"), 0.05);
    plot.Line().set(QStringLiteral("ForeColor"), 255);
    plot.SymbolSetProperties(33, QStringLiteral("GSI Default Symbols"), 0.16, 255, 255, false);
    plot.set(QStringLiteral("Name"), traduz("Níveis Váriaveis"));
    corvane::GraphAxis& x = graph.axis(1);
    corvane::GraphAxis& y = graph.axis(2);
    static const char* const unidades[] = {QT_TRANSLATE_NOOP("Corvane", "Seg"), QT_TRANSLATE_NOOP("Corvane", "Hora"),
                                           QT_TRANSLATE_NOOP("Corvane", "dias")};
    QString tituloX = traduz("Tempo");
    if (eixo == 4) {
        x.TickLabels().set(QStringLiteral("MajorFormat.DateTimeFormat"), 25);
        x.TickLabels().set(QStringLiteral("MajorFreq"), 1);
        x.TickLabels().set(QStringLiteral("MinorFreq"), 1);
        x.TickLabels().set(QStringLiteral("MajorOn"), true);
        x.TickLabels().set(QStringLiteral("MinorOn"), false);
        x.TickLabels().set(QStringLiteral("MajorAngle"), 90);
    }
    // The generator's graph says "Tempo" whatever the unit.
    if (!diferencial)
        tituloX = eixo == 4
                      ? traduz("Data")
                      : Format(QStringLiteral("%s (%s)"), {tituloX, traduz(unidades[std::clamp(eixo, 1, 3) - 1])});
    x.Title().set(QStringLiteral("Text"), tituloX);
    y.Title().set(QStringLiteral("Text"), traduz("Nível"));
    if (diferencial)
        for (corvane::GraphAxis* a : {&x, &y}) {
            a->Title().set(QStringLiteral("MOde"), 1);
            a->Title().set(QStringLiteral("Font.Size"), 14);
            a->Title().set(QStringLiteral("HAlign"), 2);
        }
    FinalizaGrafico(app, doc);
}
