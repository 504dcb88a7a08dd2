/*
 * Edits mesh nodes in bulk with SQL updates and builds the level-area-volume curve, from its
 * checks to its file and plot. EditaNos turns the filter either into bound conditions of one
 * statement or into one execution per listed node, inside a savepoint. For the curve,
 * VerificaCurvaCotaArea vets the range, CurvaCotaAreaVolume computes the levels,
 * GravaCurvaCotaArea writes them and PlotaCurvaCotaArea plots that file, so the file must exist
 * before plotting. Both ends rely on the column order area, volume, level. Depths are positive
 * downwards while levels are positive upwards, hence the sign changes between them.
 */
#include "NodeEditing.h"

#include "DelphiFormat.h"
#include "FormZv.h"
#include "Grapher.h"
#include "MeshExport.h"
#include "MeshUnit.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace {

// The Portuguese source text is the lookup key in the "Corvane" context, so rewording a literal
// detaches it from its translation; without a translation the source text itself comes back.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// The node table's own columns that a criterion may bind into the update,
// and the boundary columns joined into the grid.
const QStringList kColunasNo{"NONUMERO",      "NOCOORDENADAX", "NOCOORDENADAY",
                             "NOCOORDENADAZ", "NORUGOSIDADE",  "NOVERTICE"};
// These columns do not belong to the table that EditaNos updates, so a criterion on one of them
// cannot go into its WHERE clause and forces the node-by-node path.
const QStringList kColunasFronteira{"FROPOSICAO", "FROTIPOFRONTEIRA", "CONTITULO"};

// In SQL, NULL times a factor plus a value stays NULL, so the edit would leave such nodes empty.
// Zeroing first makes a null with factor 2 and value 3 become 3. It covers the whole mesh,
// whatever the filter, and the column name is pasted into the text, so it must come from a
// literal.
void zeraNulos(int malid, const QString& coluna)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("UPDATE [NO] SET %1=0 WHERE MALID=:MALID AND %1 IS NULL").arg(coluna));
    q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    q.ExecSQL();
}

} // namespace

// One boundary criterion is enough to give true, whatever the others are; an empty filter gives
// false.
bool FiltroEmColunaDeFronteira(const TFiltroNos& filtro)
{
    for (const TCriterioFiltro& c : filtro)
        if (kColunasFronteira.contains(c.coluna, Qt::CaseInsensitive))
            return true;
    return false;
}

// Builds the SET and WHERE lists first, so that an invalid criterion throws before anything is
// written. The names of the parameters placed in the text must match those bound further down.
int EditaNos(int malid, const TEdicaoNos& edicao, const TFiltroNos& filtro, const TIntArray& nosFiltrados,
             bool linhaALinha)
{
    if (!edicao.cota && !edicao.rugosidade)
        return 0;
    // An empty filter means the whole mesh and takes the single statement, even when linhaALinha
    // is set.
    const bool porLinha = !filtro.empty() && (linhaALinha || FiltroEmColunaDeFronteira(filtro));
    QStringList sets, condicoes{QStringLiteral("MALID=:MALID")};
    if (edicao.cota)
        sets << QStringLiteral("NOCOORDENADAZ=NOCOORDENADAZ*:FZ+:Z");
    if (edicao.rugosidade)
        sets << QStringLiteral("NORUGOSIDADE=NORUGOSIDADE*:FR+:R");
    if (porLinha) {
        condicoes << QStringLiteral("NONUMERO=:NONUMERO");
    } else {
        // The criteria on the node table's own columns, values bound.
        static const QStringList operadores{"=", "<>", "<", "<=", ">", ">="};
        for (size_t k = 0; k < filtro.size(); ++k) {
            const TCriterioFiltro& c = filtro[k];
            // Column and operator become part of the SQL text, so both must be on a fixed list;
            // the value is bound as :C0, :C1 and so on. A new operator in the filter dialog has to
            // be added here too.
            if (!kColunasNo.contains(c.coluna, Qt::CaseInsensitive) || !operadores.contains(c.operador))
                throw std::runtime_error(txt("Critério de filtro inválido.").toStdString());
            condicoes << QStringLiteral("%1 %2 :C%3").arg(c.coluna.toUpper(), c.operador).arg(k);
        }
    }
    // Covers the zeroing of nulls and the edit together; release is reached when no statement has
    // thrown.
    corvane::Savepoint transacao(ProjectConnection(), QStringLiteral("edita_nos"));
    if (edicao.cota)
        zeraNulos(malid, QStringLiteral("NOCOORDENADAZ"));
    if (edicao.rugosidade)
        zeraNulos(malid, QStringLiteral("NORUGOSIDADE"));
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("UPDATE [NO] SET %1 WHERE %2")
                      .arg(sets.join(QStringLiteral(", ")), condicoes.join(QStringLiteral(" AND "))));
    q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    if (edicao.cota) {
        q.SetParam(QStringLiteral("FZ"), edicao.fatorZ, ftFloat);
        q.SetParam(QStringLiteral("Z"), *edicao.cota, ftFloat);
    }
    if (edicao.rugosidade) {
        q.SetParam(QStringLiteral("FR"), edicao.fatorRugosidade, ftFloat);
        q.SetParam(QStringLiteral("R"), *edicao.rugosidade, ftFloat);
    }
    int execucoes = 0;
    if (porLinha) {
        // The other parameters keep their values between executions and just the node number
        // changes. An empty list runs nothing and returns 0.
        for (int no : nosFiltrados) {
            q.SetParam(QStringLiteral("NONUMERO"), no, ftInteger);
            q.ExecSQL();
            ++execucoes;
        }
    } else {
        for (size_t k = 0; k < filtro.size(); ++k)
            q.SetParam(QStringLiteral("C%1").arg(k), filtro[k].valor);
        q.ExecSQL();
        execucoes = 1;
    }
    transacao.release();
    return execucoes;
}

// A node is wet when the level stands above its bed. At level -2, a node with depth 5 and area 10
// has 3 of water and adds 10 to the area and 30 to the volume.
std::vector<TNivelCotaArea> CurvaCotaAreaVolume(const TRealArray& area, const TRealArray& h, const TIntArray& nos,
                                                double zMin, double zMax, double dz, double rn)
{
    std::vector<TNivelCotaArea> niveis;
    // Written as a negation so that a NaN step is refused along with zero and negative ones; the
    // result is then empty.
    if (!(dz > 0))
        return niveis;
    // Each level from the first one, so that rounding does not add up over
    // the levels and the last one is not lost.
    const double tolerancia = 1e-9 * dz;
    for (long k = 0;; ++k) {
        const double z = zMin + static_cast<double>(k) * dz;
        // With zMin 0, zMax 0.3 and dz 0.1, the fourth level computes as slightly more than 0.3;
        // the tolerance keeps it.
        if (z > zMax + tolerancia)
            break;
        TNivelCotaArea n;
        for (int no : nos) {
            // Node number 0 wraps to a huge index, which the size test below skips like any number
            // past the arrays.
            const auto i = static_cast<size_t>(no - 1);
            if (i >= h.size() || i >= area.size())
                continue;
            const double lamina = z + h[i];
            if (lamina > 0) {
                n.area += area[i];
                n.volume += area[i] * lamina;
            }
        }
        // rn shifts the reported level alone; the wet test above uses the unshifted z.
        n.cota = z + rn;
        niveis.push_back(n);
    }
    return niveis;
}

// The limits are depths with the sign turned: with MaxZ 12 and MinZ 2, zMin must lie from -12 to
// -2. The tests run in order and the first failure throws, so the later ones can count on the
// earlier ones.
bool VerificaCurvaCotaArea(double zMin, double zMax, double dz, double MaxZ, double MinZ,
                           const std::function<bool(const QString&)>& pergunta)
{
    auto erro = [](const QString& m) { throw std::runtime_error(m.toStdString()); };
    if (zMin < -MaxZ)
        erro(Format(txt("O valor do Z mínimo não pode ser menor que %15.4g."), {-MaxZ}));
    if (zMin > -MinZ)
        erro(Format(txt("O valor do Z mínimo não pode ser maior que %15.4g."), {-MinZ}));
    if (zMin > zMax)
        erro(txt("O valor do Z mínimo não pode ser maior que o valor do Z máximo."));
    if (zMax < -MaxZ)
        erro(Format(txt("O valor do Z máximo não pode ser menor que %15.4g."), {-MaxZ}));
    // The levels step upwards from Z Mínimo.
    if (!(dz > 0))
        erro(txt("O valor do Delta Z deve ser maior que 0."));
    // The step is known to be positive here, so the division is sound. A span of 10 with step 0.1
    // gives 100, and the question suggests steps from 0.2 to 1. A ratio of exactly 50 passes
    // without asking.
    if ((zMax - zMin) / dz > 50)
        return pergunta(Format(txt("Com o Delta Z escolhido haverá mais de 50 niveis. Recomenda-se um valor de delta "
                                   "z entre %10.4g e %10.4g. Continua como está?"),
                               {(zMax - zMin) / 50, (zMax - zMin) / 10}));
    return true;
}

// The heading is followed by one line per level; changing the column order means changing the
// column numbers in PlotaCurvaCotaArea.
void GravaCurvaCotaArea(const QString& arquivo, const std::vector<TNivelCotaArea>& niveis)
{
    QStringList linhas{
        Format(QStringLiteral("%s %s %s"), {QStringLiteral("Área"), QStringLiteral("Volume"), QStringLiteral("Cota")})};
    for (const TNivelCotaArea& n : niveis)
        linhas << FormataPonto(QStringLiteral("%g %g %g"), {n.area, n.volume, n.cota});
    GravaLinhas(linhas, arquivo);
}

// Both limits are inclusive: 10000 keeps plain labels, while 2500000 gets divisor 1000000 and
// reads 2.5. The divisor and the power of ten in the title must change together, or the axis would
// misstate its values.
TEixoCotaArea EixoCotaArea(double maiorArea, bool volume)
{
    const QString nome = volume ? txt("Volume") : txt("Área");
    const QString unidade = volume ? QStringLiteral("m³") : QStringLiteral("m²");
    if (maiorArea <= 10000)
        return {1, Format(QStringLiteral("%s (") + unidade + QLatin1Char(')'), {nome})};
    if (maiorArea <= 1000000)
        return {1000, Format(QStringLiteral("%s (10³ ") + unidade + QLatin1Char(')'), {nome})};
    return {1000000,
            Format(QStringLiteral("%s (10\\up30 \\fs60 6\\dn50 \\fs166.67 ") + unidade + QLatin1Char(')'), {nome})};
}

// Expects the file already written by GravaCurvaCotaArea. The level goes on the vertical axis and
// the area or volume on the horizontal one.
void PlotaCurvaCotaArea(QWidget* janela, const QString& arquivo, bool volume, double maiorArea)
{
    TGrapher app;
    corvane::GraphDocument& doc = NovoDocumentoGrapher(app, janela);
    corvane::GraphGraph& graph = doc.Shapes().AddLinePlotGraph(arquivo, volume ? 2 : 1, 3);
    corvane::GraphPlot& plot = graph.plot(1);
    corvane::GraphAxis& xAxis = graph.axis(1);
    corvane::GraphAxis& yAxis = graph.axis(2);
    yAxis.Title().set(QStringLiteral("MOde"), 1);
    xAxis.Title().set(QStringLiteral("MOde"), 1);
    const TEixoCotaArea eixo = EixoCotaArea(maiorArea, volume);
    // Divisor 1 means plain labels, so the property is then left untouched.
    if (eixo.divisor != 1)
        xAxis.TickLabels().set(QStringLiteral("LabelDivisor"), eixo.divisor);
    xAxis.set(QStringLiteral("title.Text"), eixo.titulo);
    yAxis.set(QStringLiteral("title.Text"), Format(QStringLiteral("%s (m)"), {txt("Cota")}));
    for (corvane::GraphAxis* a : {&xAxis, &yAxis}) {
        a->Title().set(QStringLiteral("Font.Size"), 14);
        a->Title().set(QStringLiteral("Font.HAlign"), 2);
    }
    plot.Line().set(QStringLiteral("ForeColor"), 16711680);
    plot.Line().set(QStringLiteral("width"), 500);
    plot.set(QStringLiteral("symbolFreq"), 1);
    plot.SymbolSetProperties(44, QStringLiteral("GSI Default Symbols"), 2000, 16711680, 16711680, false);
    plot.Symbol().set(QStringLiteral("Color"), 16711680);
    for (const char* m : {"yminMode", "xminMode", "yMaxMode", "xMaxMode"})
        plot.clipping().set(QString::fromLatin1(m), 1);
    const QString titulo =
        volume ? txt("Curva Hipsométrica de Cotas x Volumes") : txt("Curva Hipsométrica de Cotas x Áreas");
    graph.set(QStringLiteral("Title.Text"), titulo);
    plot.set(QStringLiteral("name"), titulo);
    graph.set(QStringLiteral("Title.Line.Style"), QStringLiteral("Invisible"));
    graph.set(QStringLiteral("title.Font.Size"), 16);
    doc.Minimize();
    // Ends the busy state set by the caller before the finished plot is brought up.
    TFormZv::HourGlass(janela, false);
    doc.Maximize();
    app.setWindowState(1);
    doc.ViewFitToWindow();
}
