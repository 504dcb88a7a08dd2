/*
 * Turns the text lines of a point cloud into one erosion limit per mesh node.
 * AnalisaNuvemLimiteSed reads the lines into a structure that the column list, the grid extents
 * and the shifted copy all work from, with 0-based columns. InterpolaLimiteErosaoSed drives the
 * second half: it grids if asked, writes the nodes file, has the map program sample the grid and
 * hands the worksheet to GravaLimitesInterpoladosSed. Node numbers, nodes file rows and worksheet
 * rows are matched by position alone, so their order must stay the same throughout. Nodes without
 * a value travel back as a list that MensagemLimitesSemValorSed puts into words.
 */
#include "InterpolacaoLimiteSed.h"

#include "ImportLine.h"
#include "ImportTransaction.h"

#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DepthInterpolation.h"
#include "GridDivisions.h"
#include "Isolinhas.h"
#include "MapProgramDocument.h"
#include "MeshExport.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TAppSurfer.h"
#include "u_str.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

QString erroLinha(int linha, const QString& campo)
{
    return TextoFormatoIncorreto(linha) + QLatin1Char(' ') + traduz("Campo %1").arg(campo);
}

// Exchange files for the map program: metres to the tenth of a millimetre
// with a decimal point, whatever the user's settings.
QString ponto4(double v)
{
    return FormataReal(QStringLiteral("#0.0000"), v);
}

// The residual column of a worksheet row, written by the map program with a
// decimal point; false when it is empty (a node off the grid or blanked).
bool residuo(const std::vector<std::string>& linha, double& r)
{
    if (linha.size() < 4)
        return false;
    const std::string& t = linha[3];
    const char* b = t.data();
    const char* e = b + t.size();
    // from_chars does not skip leading blanks, so they are passed over by hand; a cell of blanks
    // alone then counts as empty.
    while (b < e && std::isspace(static_cast<unsigned char>(*b)))
        ++b;
    if (b == e)
        return false;
    // from_chars ignores the locale, which suits the decimal point of the worksheet. Text it
    // cannot start to read goes through TextoParaReal instead.
    if (std::from_chars(b, e, r).ec == std::errc())
        return true;
    r = TextoParaReal(QString::fromStdString(t).trimmed());
    return true;
}

// A number of the cloud in the user's format or with a point; false when
// the text is none.
bool numero(const QString& texto, double& v)
{
    // The reader reports bad text by raising; here that becomes false, so each caller decides: the
    // analysis raises with the line number, the shifted copy stops or keeps the text. Infinities
    // and NaN count as no number too, since they would spoil the ranges.
    try {
        v = LeRealImportacao(texto.trimmed());
        return std::isfinite(v);
    } catch (const corvane::ComponentError&) {
        return false;
    }
}

} // namespace

TNuvemLimiteSed AnalisaNuvemLimiteSed(const QStringList& linhas)
{
    TNuvemLimiteSed n;
    n.linhas = linhas;
    TLinhaImportacao primeira(linhas.value(0), 1);
    const QString f1 = UpperNoAccents(primeira.campo(1));
    const QChar c0 = f1.isEmpty() ? QChar() : f1.at(0);
    // The first character of the first field decides: "-1.5", ".5" and "10" start data, "X" starts
    // titles. An empty first field also counts as a title line.
    n.cabecalho = !(c0 == QLatin1Char('-') || c0 == QLatin1Char('.') || c0.isDigit());
    for (int k = 1;; ++k) {
        const QString f = primeira.campo(k).trimmed();
        if (f.isEmpty())
            break;
        n.titulos << f;
    }
    const size_t colunas = static_cast<size_t>(n.titulos.size());
    // One entry more than there are columns: it stays 0 and keeps the vectors from being empty.
    n.maximo.assign(colunas + 1, 0);
    n.minimo.assign(colunas + 1, 0);
    std::vector<bool> visto(colunas + 1, false);
    for (int i = n.cabecalho ? 1 : 0; i < linhas.size(); ++i) {
        TLinhaImportacao linha(linhas[i], i + 1);
        bool fim = false;
        for (size_t k = 0; k < colunas && !fim; ++k) {
            const QString f = linha.campo(static_cast<int>(k) + 1).trimmed();
            // An empty field from the third column on leaves that column's range as it was, and
            // the line still counts as a point.
            if (f.isEmpty()) {
                // The data end at the first point without X or Y.
                fim = k < 2;
                continue;
            }
            double v = 0;
            if (!numero(f, v))
                throw ENuvemLimiteSed(erroLinha(i + 1, f).toStdString());
            // The first value seeds both ends. Starting from the 0 of the assign, a column holding
            // -5 and -3 would get a maximum of 0 instead of -3.
            if (!visto[k]) {
                n.maximo[k] = n.minimo[k] = v;
                visto[k] = true;
            }
            n.maximo[k] = std::max(n.maximo[k], v);
            n.minimo[k] = std::min(n.minimo[k], v);
        }
        if (fim)
            break;
        // A refusal by the line reader is raised again as ENuvemLimiteSed, so callers have one
        // type to catch for a bad cloud. The line that ends the data has already left the loop and
        // is not checked.
        try {
            linha.confere();
        } catch (const ELinhaRecusada& e) {
            throw ENuvemLimiteSed(e.what());
        }
        ++n.pontos;
    }
    return n;
}

// The position in the list is the 0-based column index that the other functions take; index 2
// shows as "Coluna C: ".
QStringList ItensColunasNuvemSed(const TNuvemLimiteSed& nuvem)
{
    QStringList itens;
    for (int k = 0; k < nuvem.titulos.size(); ++k)
        itens << traduz("Coluna") + QLatin1Char(' ') + QChar(QLatin1Char('A').unicode() + k) + QStringLiteral(": ") +
                     (nuvem.cabecalho ? nuvem.titulos[k] : QString());
    return itens;
}

TGeometriaLimiteSed GeometriaNuvemSed(const TNuvemLimiteSed& nuvem, int colX, int colY, int nx, int ny)
{
    TGeometriaLimiteSed g;
    // A negative index is read as column 0, and one past the end gives the range 0 to 0 instead of
    // reading outside the vectors.
    auto faixa = [&](int c, double& lo, double& hi) {
        const size_t k = static_cast<size_t>(std::max(c, 0));
        lo = k < nuvem.minimo.size() ? nuvem.minimo[k] : 0;
        hi = k < nuvem.maximo.size() ? nuvem.maximo[k] : 0;
    };
    faixa(colX, g.xMin, g.xMax);
    faixa(colY, g.yMin, g.yMax);
    g.nx = nx;
    g.ny = ny;
    DimensionaGrade(g.xMax - g.xMin, g.yMax - g.yMin, g.nx, g.ny, g.dx, g.dy, 40, 200);
    return g;
}

// Compares the mesh box with the cloud box after the move, which keeps its size. A cloud from 100
// to 300 placed at 1000 covers 1000 to 1200: a mesh from 1100 to 1150 is dentro, 1100 to 1250
// parcial and 1300 to 1400 fora. So dentro means that the cloud covers the whole mesh, not the
// reverse.
TPosicaoNuvemSed PosicaoNuvemSed(const TGeometriaLimiteSed& g, double origemX, double origemY, double mxMin,
                                 double mxMax, double myMin, double myMax)
{
    const double x0 = origemX, x1 = origemX + g.xMax - g.xMin;
    const double y0 = origemY, y1 = origemY + g.yMax - g.yMin;
    // The comparisons are strict, so boxes that merely touch are not fora.
    if (x1 < mxMin || x0 > mxMax || y1 < myMin || y0 > myMax)
        return TPosicaoNuvemSed::fora;
    if (mxMin < x0 || mxMax > x1 || myMin < y0 || myMax > y1)
        return TPosicaoNuvemSed::parcial;
    return TPosicaoNuvemSed::dentro;
}

int TransladaNuvemSed(const TNuvemLimiteSed& nuvem, int colX, int colY, int colProp, double deslocX, double deslocY,
                      const QString& arquivo)
{
    // A headerless file's first line is a point like the others: it is kept.
    QStringList saida;
    for (int i = nuvem.cabecalho ? 1 : 0; i < nuvem.linhas.size(); ++i) {
        TLinhaImportacao l(nuvem.linhas[i], i + 1);
        double x = 0, y = 0;
        // The copy ends at the first line whose chosen X or Y does not read as a number; the count
        // returned covers the lines before it. The + 1 turns the 0-based columns into field
        // numbers.
        if (!numero(l.campo(colX + 1), x) || !numero(l.campo(colY + 1), y))
            break;
        // The map program splits this file at commas: a property written with
        // the user's decimal comma would become two fields.
        QString prop = l.campo(colProp + 1).trimmed();
        double v = 0;
        if (numero(prop, v))
            prop = RealParaTexto(v);
        // With x 10.5 and a shift of 100 the first field is 110.5000. A property that is not a
        // number goes out as it was read.
        saida << ponto4(x + deslocX) + QLatin1Char(',') + ponto4(y + deslocY) + QLatin1Char(',') + prop;
    }
    GravaLinhas(saida, arquivo);
    return static_cast<int>(saida.size());
}

std::vector<int> GravaLimitesInterpoladosSed(TADOConnectionZV& c, int msdid, int malid, const std::vector<int>& nos,
                                             const corvane::WksDocument& residuos, const std::function<void()>& passo)
{
    std::vector<int> semValor;
    // All updates share one transaction, so a failure halfway does not leave a mix of old and new
    // limits.
    NumaTransacao(c, [&] {
        corvane::SqliteStatement up(c.handle(), QStringLiteral("UPDATE LIMITEEROSAOSED SET LESLIMITE = ?1 WHERE "
                                                               "MSDID = ?2 AND MALID = ?3 AND NONUMERO = ?4"));
        // Row i of the worksheet belongs to nos[i]; the shorter of the two lists bounds the loop,
        // and surplus rows are ignored.
        const size_t n = std::min(nos.size(), residuos.Cells.size());
        for (size_t i = 0; i < n; ++i) {
            // Calling an empty std::function would throw, and the default argument is an empty
            // one.
            if (passo)
                passo();
            QVariant valor;
            double r = 0;
            // The residual is the row's Z minus the grid's, so for a row with Z 0 its negative is
            // the grid value: -2.5 stores 2.5. Without a residual valor stays an invalid QVariant,
            // which stores NULL.
            if (residuo(residuos.Cells[i], r))
                valor = -r;
            else
                semValor.push_back(nos[i]);
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            up.reset();
            VinculaValores(up, {valor, msdid, malid, nos[i]});
            up.step();
        }
        // Rows the map program did not answer (a node it could not read) are
        // left without a value too, rather than keeping a stale one unnoticed.
        for (size_t i = n; i < nos.size(); ++i) {
            semValor.push_back(nos[i]);
            up.reset();
            VinculaValores(up, {QVariant(), msdid, malid, nos[i]});
            up.step();
        }
    });
    return semValor;
}

QString MensagemLimitesSemValorSed(const std::vector<int>& nos)
{
    if (nos.empty())
        return {};
    QStringList lista;
    for (int n : nos)
        lista << QString::number(n);
    if (nos.size() == 1)
        return traduz("O nó %1 não possui valor para o limite de erosao.").arg(lista.front());
    return traduz("Os nós %1 não possuem valor para o limite de erosao.").arg(lista.join(QStringLiteral(", ")));
}

std::vector<int> InterpolaLimiteErosaoSed(QWidget* janela, TADOConnectionZV& c, int msdid, int malid,
                                          TInterpolacaoLimiteSed& p, const TRealArray& x, const TRealArray& y,
                                          const std::function<void()>& passo)
{
    // Deletes its file on leaving the scope, by exception too. The nodes file is named before it
    // is written, so a failure while writing also removes it. The name in grade stays empty unless
    // the grid is made here, so a grid supplied by the caller is kept.
    struct Remove {
        QString f;
        ~Remove()
        {
            if (!f.isEmpty())
                QFile::remove(f);
        }
    } nos{p.arquivoNos}, grade{};
    if (p.geraGrade) {
        GeraGradeSurfer(janela, p.metodo, p.grade);
        grade.f = QString::fromStdString(p.grade.arquivoGrade);
    }
    EscreveArquivoNos(p.arquivoNos, x, y, p.geografica);
    // Columns 1, 2 and 3 are X, Y and Z, and the residual goes to column 4, the cell with index 3
    // that residuo reads. Changing one means changing the other.
    auto planilha = SurferDoModulo().GridResiduals(p.grade.arquivoGrade, p.arquivoNos.toStdString(), 1, 2, 3, 4, "");
    if (!planilha)
        throw std::runtime_error(traduz("O Programa Surfer não esta instalado.").toStdString());
    // Node numbers start at 1 and follow the order of x, so x[0] is node 1.
    std::vector<int> numeros(x.size());
    for (size_t i = 0; i < numeros.size(); ++i)
        numeros[i] = static_cast<int>(i) + 1;
    const std::vector<int> semValor = GravaLimitesInterpoladosSed(c, msdid, malid, numeros, *planilha, passo);
    // The worksheet is closed unsaved, and only after its cells have been read into the database.
    planilha->Close(corvane::kSaveChangesNo);
    return semValor;
}
