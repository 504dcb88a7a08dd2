/*
 * Turns sediment results into time series and node tables, written either as comma-separated text
 * or as a client data set. A model description read from the database fixes the formulas, the
 * classes and whether results are kept per formula or per class, and that choice decides both the
 * columns and how the result arrays are indexed. The header builders and the value builders run
 * separately, so their column order must agree. Stations come from a reader that returns a whole
 * series per station, while mesh nodes come from a callback that returns the whole mesh at one
 * time. Where an angle is given, the text files end each line with the discharge through the
 * section that the points form.
 */
#include "SeriesSed.h"

#include "ArquivosRascunho.h"
#include "ClientDataSet.h"
#include "DelphiFormat.h"
#include "MeshExport.h"
#include "PaginaParametrosSed.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TADOQueryZv.h"

#include <QCoreApplication>
#include <QDir>

#include <cmath>

namespace {

QString g(double v)
{
    return RealParaTexto(v);
}

// Used for the node file and for the section discharges of both text files, while the point values
// of the station file go through g.
QString e4(double v)
{
    return FormataReal(QStringLiteral("0.0000E+00"), v);
}

// The four time columns: seconds, hours, days and the day number; the node
// file writes the last three with fewer decimals.
QString tempos(double t, double t0, bool nos)
{
    // `t` is in seconds and `t0` in days. For t = 5400 and t0 = 45000 the four values are 5400,
    // 1.5 hours, 0.0625 days and day 45000.0625.
    return FormataReal(QStringLiteral("#0.00"), t) + QLatin1Char(',') +
           FormataReal(nos ? QStringLiteral("#0.00000") : QStringLiteral("#0.0000"), t / 3600) + QLatin1Char(',') +
           FormataReal(nos ? QStringLiteral("#0.00000") : QStringLiteral("#0.000000"), t / 86400) + QLatin1Char(',') +
           FormataReal(nos ? QStringLiteral("#0.00000") : QStringLiteral("#0.000000"), t0 + t / 86400);
}

// These four names label the four values that tempos writes, in the same order.
const QString kCabecalhoTempo = QStringLiteral("Seg,Hora,dias,Data&Hora");

// The header names of one point's block.
QString cabecalhoBloco(const TModeloSerieSed& m, const QStringList& siglas, const QString& p)
{
    // Must list its names in the order in which valoresBloco writes its values. Two formulas give
    // 2 x 5 = 10 columns; two classes give 2 + 2 x 3 + 3 = 11, the last three being the totals.
    QString h;
    if (m.unico) {
        for (const QString& f : siglas)
            for (const char* n : {"DELTAH", "DELTAZ", "QSR", "QSRX", "QSRY"})
                h += QStringLiteral(",%1_%2_%3").arg(QString::fromLatin1(n), f, p);
        return h;
    }
    h += QStringLiteral(",DELTAH_%1,DELTAZ_%1").arg(p);
    // Passing both names in one arg call replaces them in a single pass, so a class name that
    // itself contains "%2" is not expanded again.
    for (const QString& k : m.classes)
        h += QStringLiteral(",QSR_%1_%2,QSRX_%1_%2,QSRY_%1_%2").arg(k, p);
    h += QStringLiteral(",QSRTOTAL_%1,QSRXTOTAL_%1,QSRYTOTAL_%1").arg(p);
    return h;
}

QString cabecalhoSecao(const TModeloSerieSed& m, const QStringList& siglas)
{
    // Names one discharge per formula, or one per class followed by the unsuffixed total, which is
    // the order of the accumulators in TSecaoSed.
    QString h;
    for (const QString& s : m.unico ? siglas : m.classes)
        h += QStringLiteral(",Q_%1").arg(s);
    if (!m.unico)
        h += QStringLiteral(",Q");
    return h;
}

// The values of one point at one time: dh per formula (or once), q per
// formula or class.
QString valoresBloco(bool unico, std::size_t series, const std::function<double(std::size_t)>& dh,
                     const std::function<double(std::size_t)>& qx, const std::function<double(std::size_t)>& qy,
                     const std::function<QString(double)>& fmt)
{
    // The callbacks hide how the arrays are laid out, so the station and node files share this
    // code. With classes, `dh` is called only with 0, because the bed change belongs to the point
    // and not to a class.
    QString l;
    const auto tres = [&](double x, double y) {
        l += QLatin1Char(',') + fmt(std::hypot(x, y)) + QLatin1Char(',') + fmt(x) + QLatin1Char(',') + fmt(y);
    };
    if (unico) {
        for (std::size_t k = 0; k < series; ++k) {
            // The DELTAZ column is the bed change with its sign reversed; it is not read from the
            // results.
            l += QLatin1Char(',') + fmt(dh(k)) + QLatin1Char(',') + fmt(-dh(k));
            tres(qx(k), qy(k));
        }
        return l;
    }
    l += QLatin1Char(',') + fmt(dh(0)) + QLatin1Char(',') + fmt(-dh(0));
    double sx = 0, sy = 0;
    for (std::size_t c = 0; c < series; ++c) {
        tres(qx(c), qy(c));
        sx += qx(c);
        sy += qy(c);
    }
    // The total modulus is that of the summed vector, not the sum of the class moduli: classes (3,
    // 0) and (0, 4) give 5, not 7.
    tres(sx, sy);
    return l;
}

// The discharge through a section of a node list, by the trapezoid rule.
class TSecaoSed {
public:
    // `alfa` is the direction of the section in radians. Each series has its own running discharge
    // and its own last normal component, so the nodes must be passed in section order, with
    // `primeiro` set at the first one.
    TSecaoSed(double alfa, std::size_t series) : alfa_(alfa), Q_(series, 0.0), qn_(series, 0.0) {}
    void passo(std::size_t k, double qx, double qy, double dx, double dy, bool primeiro)
    {
        // The sine keeps the part of the discharge that crosses the section, and the cosine below
        // projects the distance between nodes onto the section's direction. With alfa = pi/2,
        // nodes 10 apart along y and discharges (2, 0) then (4, 0), the normal parts are 2 and 4
        // and Q becomes (2 + 4) / 2 x 10 = 30. A discharge parallel to the section adds nothing,
        // and one crossing the other way counts as negative.
        const double qn = std::hypot(qx, qy) * std::sin(alfa_ - std::atan2(qy, qx));
        const double l = std::fabs(std::hypot(dx, dy) * std::cos(alfa_ - std::atan2(dy, dx)));
        Q_[k] = primeiro ? 0.0 : Q_[k] + (qn + qn_[k]) / 2 * l;
        // Stored after Q is updated, since the trapezoid needs the previous node's value.
        qn_[k] = qn;
    }
    const std::vector<double>& Q() const { return Q_; }

private:
    double alfa_;
    std::vector<double> Q_, qn_;
};

} // namespace

// An unknown id gives a default model, with no formulas and no classes. `t0` is not filled here,
// so a caller that writes text has to set it.
TModeloSerieSed ModeloSerieSed(TADOConnectionZV& c, int msdid)
{
    TModeloSerieSed m;
    TADOQueryZv q(&c, QStringLiteral("SELECT * FROM MODELOSEDIMENTO WHERE MSDID = :MSDID"));
    q.SetParam(QStringLiteral("MSDID"), msdid);
    q.Open();
    if (q.Eof())
        return m;
    m.unico = q.FieldByName(QStringLiteral("MSDTIPOMODELO")).AsInteger() == 1;
    // Formulas follow the order of FormulasSed(). Their position matters: the writers below read
    // the k-th formula from the k-th block of a result.
    for (const TFormulaSed& f : FormulasSed())
        if (q.FieldByName(QString::fromLatin1(f.flag)).AsString() == QStringLiteral("T"))
            m.formulas.push_back(f.codigo);
    m.classes = LeClassesSedimento(msdid, QStringLiteral("C")).nomes;
    return m;
}

QString ArquivoTabelaSed()
{
    return QDir(DiretorioRascunho()).filePath(kArquivoResultado);
}

// Keeps the order of `formulas` and drops a code that the formula table does not have. The writers
// take their formula count from this list and not from `formulas`.
QStringList SiglasFormulasSed(const std::vector<int>& formulas)
{
    QStringList s;
    for (int f : formulas)
        for (const TFormulaSed& d : FormulasSed())
            if (d.codigo == f)
                s << QString::fromLatin1(d.sigla);
    return s;
}

// Returns the number of times of the last station read, or 0 without stations. `nomes` gives the
// header blocks and `estacoes` the values, so the two lists must run in the same order.
int GravaSerieEstacoesSed(const QString& arquivo, const TModeloSerieSed& m, const QString& pastaResultados,
                          const std::vector<TEstacaoMS>& estacoes, const QStringList& nomes, bool texto, double alfa)
{
    const QStringList siglas = SiglasFormulasSed(m.formulas);
    const std::size_t E = static_cast<std::size_t>(siglas.size()), C = static_cast<std::size_t>(m.classes.size());
    // The marker value is compared exactly, so a caller without a section must pass kSemSecaoSed
    // itself.
    const bool secao = alfa != kSemSecaoSed;
    QStringList linhas{kCabecalhoTempo};
    corvane::ClientDataSet ds;
    if (texto) {
        for (const QString& nome : nomes)
            linhas[0] += cabecalhoBloco(m, siglas, nome);
        if (secao)
            linhas[0] += cabecalhoSecao(m, siglas);
    } else {
        // The table has no station column: rows go station by station and, within each, by time.
        // The columns defined here are filled by position further down, so both places must change
        // together.
        ds.addFieldDef(QStringLiteral("TEMPO"), corvane::FieldType::Double);
        if (m.unico) {
            for (const QString& f : siglas)
                for (const char* n : {"DELTAH_", "QSR_", "QSRX_", "QSRY_"})
                    ds.addFieldDef(QString::fromLatin1(n) + f, corvane::FieldType::Double);
        } else {
            ds.addFieldDef(QStringLiteral("DELTAH"), corvane::FieldType::Double);
            for (const QString& k : m.classes)
                ds.addFieldDef(QStringLiteral("QSR_") + k, corvane::FieldType::Double);
        }
        ds.createDataSet();
    }
    TLeitorSerieEstacaoMS leitor(pastaResultados, m.unico ? 1 : 0, static_cast<int>(std::max<std::size_t>(E, 1)),
                                 static_cast<int>(C));
    std::vector<double> t, dh, qx, qy, Q;
    int n = 0;
    for (std::size_t i = 0; i < estacoes.size(); ++i) {
        leitor.LeSerieEstacao(estacoes, static_cast<int>(i), alfa, t, dh, qx, qy, Q);
        const std::size_t nt = t.size();
        n = static_cast<int>(nt);
        // The arrays hold one series after another, each with `nt` times, so time j of series k is
        // at j + k * nt. With 50 times, time 3 of series 2 is element 103.
        const std::size_t S = m.unico ? E : C;
        for (std::size_t j = 0; j < nt; ++j) {
            if (texto) {
                // The lines follow the first station's times.
                if (i == 0)
                    linhas << tempos(t[j], m.t0, false);
                if (j + 1 >= static_cast<std::size_t>(linhas.size()))
                    continue;
                linhas[static_cast<qsizetype>(j) + 1] += valoresBloco(
                    m.unico, S, [&](std::size_t k) { return m.unico ? dh[j + k * nt] : dh[j]; },
                    [&](std::size_t k) { return qx[j + k * nt]; }, [&](std::size_t k) { return qy[j + k * nt]; }, g);
                continue;
            }
            const std::size_t r = ds.rowCount();
            ds.appendRows(1);
            ds.setFloatAt(r, 0, t[j]);
            int col = 1;
            if (m.unico) {
                for (std::size_t k = 0; k < E; ++k) {
                    const double x = qx[j + k * nt], y = qy[j + k * nt];
                    ds.setFloatAt(r, col++, dh[j + k * nt]);
                    ds.setFloatAt(r, col++, std::hypot(x, y));
                    ds.setFloatAt(r, col++, x);
                    ds.setFloatAt(r, col++, y);
                }
            } else {
                ds.setFloatAt(r, col++, dh[j]);
                for (std::size_t c = 0; c < C; ++c)
                    ds.setFloatAt(r, col++, std::hypot(qx[j + c * nt], qy[j + c * nt]));
            }
        }
    }
    if (!texto) {
        ds.saveToFile(arquivo);
        return n;
    }
    // `t` and `Q` still hold what the reader returned for the last station. The test for an empty
    // `t` also protects the division that finds how many series `Q` holds.
    if (secao && !t.empty()) {
        const std::size_t nt = t.size(), blocos = Q.size() / nt;
        for (std::size_t j = 0; j < nt && j + 1 < static_cast<std::size_t>(linhas.size()); ++j)
            for (std::size_t b = 0; b < blocos; ++b)
                linhas[static_cast<qsizetype>(j) + 1] += QLatin1Char(',') + e4(Q[j + b * nt]);
    }
    GravaLinhas(linhas, arquivo);
    return n;
}

// Each time is read once for the whole mesh and then picked apart for the chosen nodes, so `le`
// runs once per time however many nodes there are.
int GravaSerieNosSed(const QString& arquivo, const TModeloSerieSed& m, const std::vector<double>& tempos_,
                     const std::vector<TNoSerieSed>& nos, bool texto, double alfa,
                     const std::function<TResultadoEspacialMS(double tempo)>& le, const TEsperaSerieSed& espera)
{
    const QStringList siglas = SiglasFormulasSed(m.formulas);
    const std::size_t E = static_cast<std::size_t>(siglas.size()), C = static_cast<std::size_t>(m.classes.size());
    const bool secao = alfa != kSemSecaoSed;
    QStringList linhas{kCabecalhoTempo};
    corvane::ClientDataSet ds;
    if (texto) {
        for (const TNoSerieSed& no : nos)
            linhas[0] += cabecalhoBloco(m, siglas, no.nome);
        if (secao)
            linhas[0] += cabecalhoSecao(m, siglas);
    } else {
        ds.addFieldDef(QStringLiteral("TEMPO"), corvane::FieldType::Double);
        if (!m.unico)
            ds.addFieldDef(QStringLiteral("CAMADA"), corvane::FieldType::String, 50);
        for (const QString& f : siglas) {
            ds.addFieldDef(QStringLiteral("DELTAH_") + f, corvane::FieldType::Double);
            ds.addFieldDef(QStringLiteral("QSR_") + f, corvane::FieldType::Double);
        }
        ds.createDataSet();
    }
    // Its destructor writes the output and closes the progress display on every way out: the
    // normal end, a cancel, or an exception from `le` or from a bad node number. The file then
    // holds what was gathered so far. It has to be declared after `linhas` and `ds`, so that it is
    // destroyed before them.
    struct Fim {
        std::function<void()> f;
        ~Fim()
        {
            if (f)
                f();
        }
    } fim{[&] {
        if (texto)
            GravaLinhas(linhas, arquivo);
        else
            ds.saveToFile(arquivo);
        if (espera.fecha)
            espera.fecha();
    }};
    if (espera.inicia)
        espera.inicia(static_cast<int>(tempos_.size()));
    const std::size_t S = m.unico ? E : C;
    bool cancelado = false;
    for (double t : tempos_) {
        const TResultadoEspacialMS r = le(t);
        // Per formula, the bed changes are one block of n nodes after another, so n is the size
        // divided by the number of formulas. Without formulas n is 0 and the first node is refused
        // below.
        const std::size_t n = m.unico ? (E ? r.dh.size() / E : 0) : r.dh.size();
        if (texto)
            linhas << tempos(t, m.t0, true);
        // Here true means that the user cancelled. The nodes of the current time are then skipped
        // and the time loop ends.
        if (espera.passo)
            cancelado = espera.passo(QCoreApplication::translate("Corvane", "Recuperando valores no tempo: %1")
                                         .arg(FormataReal(QStringLiteral("#0.00"), t)));
        // A new accumulator for each time makes the section start again from zero; with classes it
        // has one extra place for the total.
        TSecaoSed sec(alfa, m.unico ? E : C + 1);
        for (std::size_t p = 0; p < nos.size() && !cancelado; ++p) {
            const TNoSerieSed& no = nos[p];
            // Node numbers start at 1. The max keeps a number below 1 from wrapping round to a
            // huge index.
            const auto i = static_cast<std::size_t>(std::max(no.no, 1) - 1);
            if (i >= n)
                throw std::runtime_error(
                    QCoreApplication::translate("Corvane", "O nó %1 não faz parte da malha.").arg(no.no).toStdString());
            const bool primeiro = p == 0;
            const double dx = primeiro ? 0 : nos[p - 1].x - no.x, dy = primeiro ? 0 : nos[p - 1].y - no.y;
            // Formula results are stored formula by formula, class results node by node. With 100
            // nodes, node 7 has i = 6: its second formula is at 1 x 100 + 6 = 106, and the second
            // of 3 classes at 6 x 3 + 1 = 19.
            const auto QX = [&](std::size_t k) { return m.unico ? r.qx[k * n + i] : r.qx[i * C + k]; };
            const auto QY = [&](std::size_t k) { return m.unico ? r.qy[k * n + i] : r.qy[i * C + k]; };
            const auto DH = [&](std::size_t k) { return m.unico ? r.dh[k * n + i] : r.dh[i]; };
            if (texto) {
                linhas.back() += valoresBloco(m.unico, S, DH, QX, QY, e4);
                if (secao) {
                    double sx = 0, sy = 0;
                    for (std::size_t k = 0; k < S; ++k) {
                        sec.passo(k, QX(k), QY(k), dx, dy, primeiro);
                        sx += QX(k);
                        sy += QY(k);
                    }
                    // The total goes through the same rule as a series of its own, in place C,
                    // after the class vectors have been summed.
                    if (!m.unico)
                        sec.passo(C, sx, sy, dx, dy, primeiro);
                }
            } else if (m.unico) {
                const std::size_t row = ds.rowCount();
                ds.appendRows(1);
                ds.setFloatAt(row, 0, t);
                for (std::size_t k = 0; k < E; ++k) {
                    ds.setFloatAt(row, static_cast<int>(1 + 2 * k), DH(k));
                    ds.setFloatAt(row, static_cast<int>(2 + 2 * k), std::hypot(QX(k), QY(k)));
                }
            } else {
                // With classes, a node takes one row per class at each time, and the class name in
                // CAMADA tells them apart. The same bed change is repeated in each of these rows.
                for (std::size_t c = 0; c < C; ++c) {
                    const std::size_t row = ds.rowCount();
                    ds.appendRows(1);
                    ds.setFloatAt(row, 0, t);
                    ds.setStringAt(row, 1, m.classes[static_cast<qsizetype>(c)]);
                    // Columns 2 and 3 are defined only when at least one formula is chosen, so
                    // they must not be written otherwise.
                    if (E > 0) {
                        ds.setFloatAt(row, 2, DH(0));
                        ds.setFloatAt(row, 3, std::hypot(QX(c), QY(c)));
                    }
                }
            }
        }
        if (texto && secao)
            for (double q : sec.Q())
                linhas.back() += QLatin1Char(',') + e4(q);
        if (cancelado)
            break;
    }
    return texto ? static_cast<int>(linhas.size()) - 2 : 0;
}

// Writes one row per mesh node for a single result, with `x` setting the number of rows. The node
// number comes last in the per-formula table but third in the class table, and the cell writes
// below follow that order.
void GravaResultadoNosSed(const QString& arquivo, const TModeloSerieSed& m, const TRealArray& x, const TRealArray& y,
                          const TResultadoEspacialMS& r)
{
    const QStringList siglas = SiglasFormulasSed(m.formulas);
    const std::size_t N = x.size(), C = static_cast<std::size_t>(m.classes.size());
    corvane::ClientDataSet ds;
    ds.addFieldDef(QStringLiteral("X"), corvane::FieldType::Double);
    ds.addFieldDef(QStringLiteral("Y"), corvane::FieldType::Double);
    if (m.unico) {
        ds.addFieldDef(QStringLiteral("SED"), corvane::FieldType::String, 50);
        for (const QString& f : siglas) {
            ds.addFieldDef(QStringLiteral("DELTAH_") + f, corvane::FieldType::Double);
            ds.addFieldDef(QStringLiteral("QSR_") + f, corvane::FieldType::Double);
        }
        ds.addFieldDef(QStringLiteral("NO"), corvane::FieldType::Integer);
    } else {
        ds.addFieldDef(QStringLiteral("NO"), corvane::FieldType::Integer);
        ds.addFieldDef(QStringLiteral("DELTAH"), corvane::FieldType::Double);
        for (const QString& k : m.classes)
            ds.addFieldDef(QStringLiteral("QSR_") + k, corvane::FieldType::Double);
    }
    ds.createDataSet();
    ds.appendRows(N);
    // A result shorter than the mesh gives 0 for the values it lacks, so every node still gets a
    // complete row.
    const auto valor = [](const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0; };
    for (std::size_t i = 0; i < N; ++i) {
        ds.setFloatAt(i, 0, x[i]);
        ds.setFloatAt(i, 1, y[i]);
        int col = 2;
        if (m.unico) {
            // value(0) gives an empty text when the model has no class, where indexing would go
            // out of range.
            ds.setStringAt(i, col++, m.classes.value(0));
            for (std::size_t k = 0; k < static_cast<std::size_t>(siglas.size()); ++k) {
                const std::size_t j = k * N + i;
                ds.setFloatAt(i, col++, valor(r.dh, j));
                ds.setFloatAt(i, col++, std::hypot(valor(r.qx, j), valor(r.qy, j)));
            }
            ds.setIntegerAt(i, col, static_cast<int>(i) + 1);
            continue;
        }
        ds.setIntegerAt(i, col++, static_cast<int>(i) + 1);
        ds.setFloatAt(i, col++, valor(r.dh, i));
        for (std::size_t c = 0; c < C; ++c)
            ds.setFloatAt(i, col++, std::hypot(valor(r.qx, i * C + c), valor(r.qy, i * C + c)));
    }
    ds.saveToFile(arquivo);
}
