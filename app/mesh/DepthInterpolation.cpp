/*
 * Brings values from scattered survey points to the nodes of a mesh, through text files and the
 * Surfer program. For a cloud, LeNuvemPontos runs first, then FaixasColunasNuvem, whose ranges
 * AjustaGeometriaNuvem turns into a grid. InterpolaNos grids if asked, writes the nodes with the
 * value 0, has Surfer compute their residuals against the grid and stores the negated residuals in
 * the database. Row order alone ties a residual to its node, from `x` and `y` through the node
 * file to the worksheet.
 */
#include "DepthInterpolation.h"

#include "ImportLine.h"
#include "ImportTransaction.h"

#include "ComposicaoMapa.h"
#include "DelphiFormat.h"
#include "GridDivisions.h"
#include "Isolinhas.h"
#include "MeshExport.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TextFileLines.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <limits>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Coordinates of the exchange files: metres to the tenth of a millimetre,
// degrees to nine decimals (about 0.1 mm as well).
QString coordenada(double v, bool geografica)
{
    return FormataReal(geografica ? QStringLiteral("#0.000000000") : QStringLiteral("#0.0000"), v);
}

// A cloud line: a line that holds a TAB is split at TABs only, so a decimal
// comma of the user's locale stays inside its number; another line is split
// at blanks and commas, where a decimal comma is refused.
TLinhaImportacao linhaNuvem(const QString& linha, int numero)
{
    return TLinhaImportacao(linha, numero, linha.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QChar(0));
}

// Fields count from 1, so callers with 0-based columns add one. The reader gets line number 0
// here; code that has to name a line calls linhaNuvem itself.
QString campo(const QString& linha, int indice)
{
    return linhaNuvem(linha, 0).campo(indice);
}

} // namespace

bool LeNuvemPontos(const QString& arquivo, TNuvemPontos& nuvem)
{
    // The old content is dropped even when the file then cannot be read.
    nuvem = {};
    if (!readUserTextLines(arquivo, nuvem.linhas))
        return false;
    const QString primeira = nuvem.linhas.value(0);
    for (int c = 1;; ++c) {
        const QString f = campo(primeira, c).trimmed();
        if (f.isEmpty())
            break;
        nuvem.primLinha << f;
    }
    const size_t n = static_cast<size_t>(nuvem.primLinha.size());
    // The bounds start reversed, so the first value read replaces both. A column without values
    // keeps its minimum above its maximum, which AjustaGeometriaNuvem tests for.
    nuvem.maximo.assign(n, -std::numeric_limits<double>::max());
    nuvem.minimo.assign(n, std::numeric_limits<double>::max());
    return true;
}

bool PrimeiraLinhaNumerica(const QStringList& primLinha)
{
    double v = 0;
    for (const QString& f : primLinha)
        if (!TryStrToFloat(f, v))
            return false;
    // An empty list also counts as numeric.
    return true;
}

QStringList ItensColunasNuvem(const QStringList& primLinha, bool comTitulos)
{
    QStringList itens;
    for (int c = 0; c < primLinha.size(); ++c) {
        QString item = txt("Coluna") + QLatin1Char(' ') + QChar(65 + c);
        if (comTitulos)
            item += QStringLiteral(": ") + primLinha[c];
        itens << item;
    }
    return itens;
}

// Needs the arrays sized by LeNuvemPontos. Empty fields are skipped, so a line may be shorter than
// the first. After an exception the ranges already include the values read before it.
void FaixasColunasNuvem(TNuvemPontos& nuvem)
{
    for (int i = 0; i < nuvem.linhas.size(); ++i) {
        TLinhaImportacao linha = linhaNuvem(nuvem.linhas[i], i + 1);
        for (size_t c = 0; c < nuvem.maximo.size(); ++c) {
            const QString f = linha.campo(static_cast<int>(c) + 1).trimmed();
            // The first line (titles or a point) gives the columns; its
            // numbers count where the geometry is set.
            if (f.isEmpty() || i == 0)
                continue;
            double v = 0;
            if (!TryStrToFloat(f, v))
                throw ENuvemInvalida(
                    (TextoFormatoIncorreto(i + 1) + QLatin1Char(' ') + txt("Campo %1").arg(c + 1)).toStdString());
            nuvem.maximo[c] = std::max(nuvem.maximo[c], v);
            nuvem.minimo[c] = std::min(nuvem.minimo[c], v);
        }
        // Checked once the fields have been read, on the first line too. A refusal is passed on as
        // ENuvemInvalida, so that callers meet the same type as for a field that is not a number.
        try {
            linha.confere();
        } catch (const ELinhaRecusada& e) {
            throw ENuvemInvalida(e.what());
        }
    }
}

TGeometriaNuvem AjustaGeometriaNuvem(const TNuvemPontos& nuvem, int colX, int colY, bool comTitulos, int nx, int ny)
{
    TGeometriaNuvem g;
    auto faixa = [&](int c, double& lo, double& hi) {
        const size_t k = static_cast<size_t>(c);
        // A column beyond those of the first line gets the range 0 to 0.
        lo = k < nuvem.minimo.size() ? nuvem.minimo[k] : 0;
        hi = k < nuvem.maximo.size() ? nuvem.maximo[k] : 0;
        double v = 0;
        // Without titles the first line is a point and widens the range: 5 to 9 with a first value
        // of 3 becomes 3 to 9. It also gives a cloud of one line a range, of zero width.
        if (!comTitulos && c < nuvem.primLinha.size() && TryStrToFloat(nuvem.primLinha[c], v)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // A column without a single value has no range: its bounds are still
        // the starting ones and their difference is infinite. The first data
        // line already lacks the field.
        if (lo > hi)
            throw ENuvemInvalida(
                (TextoFormatoIncorreto(comTitulos ? 2 : 1) + QLatin1Char(' ') + txt("Campo %1").arg(c + 1))
                    .toStdString());
    };
    faixa(colX, g.xMin, g.xMax);
    faixa(colY, g.yMin, g.yMax);
    g.nx = nx;
    g.ny = ny;
    DimensionaGrade(g.xMax - g.xMin, g.yMax - g.yMin, g.nx, g.ny, g.dx, g.dy, 40, 100);
    return g;
}

void TransladaNuvem(const TNuvemPontos& nuvem, bool comTitulos, int colX, int colY, int colProp, double deslocX,
                    double deslocY, bool geografica, const QString& arquivo)
{
    // The lines are gathered first and written at the end, so an exception on the way comes before
    // `arquivo` is touched.
    QStringList saida;
    for (int i = comTitulos ? 1 : 0; i < nuvem.linhas.size(); ++i) {
        const QString& l = nuvem.linhas[i];
        if (l.trimmed().isEmpty())
            continue;
        const double x = StrToReal(campo(l, colX + 1)) + deslocX;
        const double y = StrToReal(campo(l, colY + 1)) + deslocY;
        // The map program splits this file at commas: the property goes with a
        // decimal point too.
        QString prop = campo(l, colProp + 1).trimmed();
        double v = 0;
        // A property that does not read as a number is written as it stands.
        if (TryStrToFloat(prop, v))
            prop = RealParaTexto(v);
        saida << coordenada(x, geografica) + QLatin1Char(',') + coordenada(y, geografica) + QLatin1Char(',') + prop;
    }
    GravaLinhas(saida, arquivo);
}

// The order of the lines is the order of the node numbers, on which GravaValoresInterpolados
// relies. `y` needs at least as many entries as `x`. RESIDUO has a title but no values: it is the
// column for the residuals.
void EscreveArquivoNos(const QString& arquivo, const TRealArray& x, const TRealArray& y, bool geografica)
{
    QStringList linhas{QStringLiteral("X\tY\tZ\tRESIDUO")};
    linhas.reserve(static_cast<qsizetype>(x.size()) + 1);
    for (size_t i = 0; i < x.size(); ++i)
        linhas << coordenada(x[i], geografica) + QLatin1Char('\t') + coordenada(y[i], geografica) +
                      QStringLiteral("\t0");
    GravaLinhas(linhas, arquivo);
}

TIntArray GravaValoresInterpolados(int malid, const corvane::WksDocument& residuos, bool batimetria,
                                   const std::function<void()>& passo)
{
    const QString campo = batimetria ? QStringLiteral("NOCOORDENADAZ") : QStringLiteral("NORUGOSIDADE");
    // Both %1 take the column name, so the parameter is named after the column and SetParam can
    // use the same string.
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("UPDATE [NO] SET %1=:%1 WHERE NONUMERO=:NONUMERO AND "
                                                       "MALID=:MALID")
                                            .arg(campo));
    corvane::Savepoint transacao(ProjectConnection(), QStringLiteral("interpola_nos"));
    TIntArray semValor;
    for (size_t i = 0; i < residuos.Cells.size(); ++i) {
        if (passo)
            passo();
        const int no = static_cast<int>(i) + 1;
        const auto& linha = residuos.Cells[i];
        // The residual is the fourth column, index 3; a shorter row counts as having none.
        const QString r = linha.size() >= 4 ? QString::fromStdString(linha[3]).trimmed() : QString();
        // A node off the grid keeps the value it had.
        if (r.isEmpty()) {
            semValor.push_back(no);
            continue;
        }
        // A residual is data minus grid and the nodes were written with 0, so the sign is turned
        // back: a grid value of 12.5 gives -12.5, and 12.5 is stored.
        q.SetParam(campo, -TextoParaReal(r), ftFloat);
        q.SetParam(QStringLiteral("NONUMERO"), no, ftInteger);
        q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
        q.ExecSQL();
    }
    // Reached only after the last node; an exception from an update or from `passo` leaves the
    // function without releasing the savepoint.
    transacao.release();
    return semValor;
}

QString MensagemNosSemValor(const TIntArray& nos, bool batimetria)
{
    if (nos.empty())
        return {};
    QStringList lista;
    for (int n : nos)
        lista << QString::number(n);
    const QString palavra = batimetria ? txt("cota do fundo") : txt("rugosidade");
    if (nos.size() == 1)
        return Format(txt("O nó %s não possui valor para a %s"), {lista.join(QString()), palavra});
    // Nodes 3 and 7 give a text that begins "Os nós 3, 7".
    return Format(txt("Os nós %s não possuem valor para a %s"), {lista.join(QStringLiteral(", ")), palavra});
}

TIntArray InterpolaNos(QWidget* janela, int malid, TParamInterpolacao& p, const TRealArray& x, const TRealArray& y,
                       bool geografica, const std::function<void()>& passo)
{
    // Gridding comes first because the sampling below reads grade.arquivoGrade.
    if (p.geraGrade)
        GeraGradeSurfer(janela, p.metodo, p.grade);
    EscreveArquivoNos(p.arquivoNos, x, y, geografica);
    // Removes the node file on return and on an exception alike. Being declared before `planilha`,
    // it is destroyed after it.
    struct Remove {
        QString f;
        ~Remove() { QFile::remove(f); }
    } remove{p.arquivoNos};
    // The numbers are the node file's columns, counted from 1: X, Y, Z and the one that receives
    // the residuals, which GravaValoresInterpolados reads as linha[3].
    auto planilha = SurferDoModulo().GridResiduals(p.grade.arquivoGrade, p.arquivoNos.toStdString(), 1, 2, 3, 4, "");
    if (!planilha)
        throw std::runtime_error(txt("O Programa Surfer não esta instalado.").toStdString());
    const TIntArray semValor = GravaValoresInterpolados(malid, *planilha, p.batimetria, passo);
    // Closed only once the values have been copied out; the sheet's own changes are discarded.
    planilha->Close(corvane::kSaveChangesNo);
    return semValor;
}
