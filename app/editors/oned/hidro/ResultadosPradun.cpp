/*
 * Turns the stored results of a 1D run into export files, either CSV text or the XML packet of a
 * client dataset. Spatial results are stored one file a time and pass through LeResultadoEspacial,
 * which puts them in mesh order; station series are stored one file a station, with a row a time.
 * Each writer adds the bottom shear stress, which TensaoFundo1D computes from the roughness that
 * RugosidadeSecao finds for the water level of that row. Station files count time in milliseconds
 * and the section series in seconds, so the two series writers scale it differently.
 */
#include "ResultadosPradun.h"
#include "ArquivosEstacao.h"

#include "ArquivosEstacao.h"
#include "CampoArmazenado.h"
#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ResultLayouts.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TSecoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The general text of a real, always with a point.
QString g(double x)
{
    return Format(QStringLiteral("%g"), {x}, FormatoPrograma());
}

// Nine decimals in scientific notation: 1234.5 becomes 1.234500000E+03.
QString e9(double x)
{
    return FormataReal(QStringLiteral("0.000000000E+00"), x);
}

// An attribute value of a data packet.
QString atributo(QString t)
{
    return t.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

// This half leaves the packet open for the METADATA and FIELDS tags and the field list of each
// writer. kFimMetadados closes those two and opens ROWDATA, so the rows must follow it directly.
const char* const kCabecalhoPacote = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">";
const char* const kFimMetadados = "</FIELDS><PARAMS LCID=\"2057\"/></METADATA><ROWDATA>";

QString campoR8(const char* nome)
{
    return QStringLiteral("<FIELD attrname=\"%1\" fieldtype=\"r8\"/>").arg(QLatin1String(nome));
}

// Opening discards what the file held. Any failure raises an error with the file's name, so
// callers do not test the result.
void abre(QFile& f)
{
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %s esta sendo usado."))
                                          .replace(QStringLiteral("%s"), f.fileName()));
}

} // namespace

// Returns five vectors with one entry a section, in mesh order whatever the order of the rows,
// since each row is placed by its key.
TSecoesResultado LeResultadoEspacial(const QString& pasta, double tempo, const TSecoes& s, QStringList* fora)
{
    const int n = s.NumSecoes();
    TSecoesResultado r;
    for (auto* v : {&r.E, &r.U, &r.Q, &r.A, &r.RH})
        v->assign(static_cast<std::size_t>(n), 0.0);
    const QString arquivo = QDir(pasta).filePath(NomeArquivoResultado(PrefixoResultado::Hidro1D, tempo));
    corvane::ClientDataSet ds(arquivo);
    ds.open();
    // A field cut short (fewer rows than sections) would leave sections at
    // 0; rows of sections the mesh lacks are named in `fora`.
    if (const auto secoes = static_cast<std::size_t>(std::max(n, 0)); ds.rowCount() < secoes)
        ExigeLinhasCampo(arquivo, ds.rowCount(), secoes, ItensCampo::Secoes);
    ds.setLogChanges(false);
    // An IDENT field switches the lookup from the section's name to its id. The key is read from
    // column 0 either way, so it has to be the first field.
    const bool porId = ds.findField(QStringLiteral("IDENT")) != nullptr;
    for (std::size_t i = 0; i < ds.rowCount(); ++i) {
        const QString chave = ds.stringAt(i, 0).trimmed();
        const int p = porId ? s.BuscaPosicao(static_cast<int32_t>(chave.toInt())) : s.BuscaPosicao(chave);
        // A row that has no place in the mesh is skipped, and its key is reported only if the
        // caller passed a list.
        if (p < 0 || p >= n) {
            if (fora)
                *fora << chave;
            continue;
        }
        const auto k = static_cast<std::size_t>(p);
        // The values are taken by position: columns 1 to 5 must be elevation, velocity, discharge,
        // area and hydraulic radius, in that order.
        r.E[k] = ds.floatAt(i, 1);
        r.U[k] = ds.floatAt(i, 2);
        r.Q[k] = ds.floatAt(i, 3);
        r.A[k] = ds.floatAt(i, 4);
        r.RH[k] = ds.floatAt(i, 5);
    }
    return r;
}

// Averages the roughness over the wet width of the profile at the given level. Take points at
// distances 0, 10 and 20 with bed levels 2, 0 and 0, roughness 0.02, 0.04 and 0.06, and a level of
// 1. The first segment is wet over 5 with mean 0.03, the second over 10 with mean 0.05, so the
// result is (0.15 + 0.5) / 15, about 0.043.
double RugosidadeSecao(const TSecoes& s, int k, double nivel)
{
    const auto kk = static_cast<std::size_t>(k);
    // fPerfilInic counts points from 1, while the arrays are indexed from 0.
    const int inicio = s.fPerfilInic[kk] - 1;
    const int pontos = s.fPerfil[kk];
    double soma = 0, largura = 0, media = 0;
    // Roughness below 0.001 counts as 0.001, here and in the segments, so that a zero in the mesh
    // does not reach the division in TensaoFundo1D.
    for (int j = 0; j < pontos; ++j)
        media += std::max(s.fRugosidade[static_cast<std::size_t>(inicio + j)], 0.001);
    for (int j = inicio; j + 1 < inicio + pontos; ++j) {
        const auto a = static_cast<std::size_t>(j), b = a + 1;
        const double w = s.fDistancia[b] - s.fDistancia[a];
        const double z1 = s.fProfundidade[a], z2 = s.fProfundidade[b];
        const double zmin = std::min(z1, z2), zmax = std::max(z1, z2);
        double molhada = 0;
        // A segment is wet in full, in part or not at all. The division by z2 - z1 cannot meet a
        // level bed: with z1 equal to z2 the level is either at or above zmax or not above zmin,
        // so the partial case is never entered.
        if (nivel >= zmax)
            molhada = w;
        else if (nivel > zmin)
            molhada = std::abs(w / (z2 - z1)) * (nivel - zmin);
        soma += 0.5 * (std::max(s.fRugosidade[a], 0.001) + std::max(s.fRugosidade[b], 0.001)) * molhada;
        largura += molhada;
    }
    // With no wet width the plain mean of the points is used, and 0.001 when the profile has no
    // points.
    if (largura > 0)
        return soma / largura;
    return pontos > 0 ? media / pontos : 0.001;
}

// Computes rho * g * U² / C², with C taken from the hydraulic radius and the roughness. For rho
// 1000, g 9.8, U 1, RH 1 and eps 0.06, C is 18 * log10(100) = 36 and the stress is 9800 / 1296,
// about 7.56.
double TensaoFundo1D(double rho, double g, double U, double RH, double eps, bool comSinal)
{
    // A dry section or a roughness of 0 has no logarithm to take and gives no stress.
    if (RH <= 0 || eps <= 0)
        return 0;
    const double C = 18.0 * std::log10(6.0 * RH / eps);
    // C is 0 when 6 * RH equals eps, and the division below needs it nonzero.
    if (C == 0)
        return 0;
    // U * |U| keeps the direction of the flow, so a velocity of -1 gives the same stress as 1 with
    // a minus sign; U * U gives the magnitude only.
    const double t = rho * g * (comSinal ? U * std::abs(U) : U * U) / (C * C);
    return comSinal ? t : std::max(t, 0.0);
}

// The angle, in degrees, of the line from the right to the left bank, turned by 90 against the
// sign of the flow. With the right bank at (0, 0) and the left at (0, 10) the line is at 90: a
// positive U gives 0, a negative one 180, and still water leaves it at 90.
double AnguloSeta1D(double xD, double yD, double xE, double yE, double U)
{
    const double sinal = U > 0 ? 1.0 : U < 0 ? -1.0 : 0.0;
    return std::atan2(yE - yD, xE - xD) * 180.0 / M_PI - 90.0 * sinal;
}

// Starting values for a running minimum and maximum. Index 0 is the elevation, which can be
// negative throughout, so its maximum starts far below; the other maxima start at 0 and never go
// under it.
TFaixas1D FaixasIniciais1D()
{
    TFaixas1D f;
    f.minimo.fill(1e100);
    f.maximo.fill(0);
    f.maximo[0] = -1e100;
    return f;
}

// Writes one spatial result and returns the range of its six values, gathered the same way for
// both formats. Gravity is named gr because a parameter called g would hide the text function g()
// used for the XML rows. A mesh without sections returns the starting ranges untouched.
TFaixas1D GravaResultadoSecoes(const QString& arquivo, bool csv, const TSecoes& s, double rho, double gr,
                               const TSecoesResultado& r)
{
    TFaixas1D faixas = FaixasIniciais1D();
    QFile f(arquivo);
    abre(f);
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    if (csv) {
        out << "X,Y,Elevação,Velocidade,Vazão,Área,Raio_Hidraulico,Tensão_Fundo,Seção,Angulo\n";
    } else {
        out << kCabecalhoPacote << "<METADATA><FIELDS>"
            << "<FIELD attrname=\"SECAO\" fieldtype=\"string\" WIDTH=\"20\"/>";
        for (const char* c : {"DISTANCIA", "ELEV", "VELOCIDADE", "VAZAO", "AH", "RH", "TF"})
            out << campoR8(c);
        out << kFimMetadados;
    }
    for (int k = 0; k < s.NumSecoes(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Unsigned here: the spatial file carries the size of the stress, while the series writers
        // keep its sign.
        const double tf = TensaoFundo1D(rho, gr, r.U[i], r.RH[i], RugosidadeSecao(s, k, r.E[i]), false);
        const double valores[6] = {r.E[i], r.U[i], r.Q[i], r.A[i], r.RH[i], tf};
        if (csv) {
            const double angulo =
                AnguloSeta1D(s.fXDireita[i], s.fYDireita[i], s.fXEsquerda[i], s.fYEsquerda[i], r.U[i]);
            // Each section gives three CSV lines, at its centre, right bank and left bank, with
            // the same values and angle, so the points spread over the width of the channel. The
            // XML has one row a section.
            const std::pair<double, double> pontos[3] = {
                {s.GetXC(k), s.GetYC(k)}, {s.fXDireita[i], s.fYDireita[i]}, {s.fXEsquerda[i], s.fYEsquerda[i]}};
            for (const auto& [x, y] : pontos) {
                out << e9(x) << ',' << e9(y);
                for (double v : valores)
                    out << ',' << e9(v);
                out << ',' << s.fNome[i] << ',' << e9(angulo) << '\n';
            }
        } else {
            out << QStringLiteral(
                       "<ROW SECAO=\"%1\" DISTANCIA=\"%2\" ELEV=\"%3\" VELOCIDADE=\"%4\" VAZAO=\"%5\" AH=\"%6\" "
                       "RH=\"%7\" TF=\"%8\"/>")
                       .arg(atributo(s.fNome[i]), g(s.fX[i]), g(r.E[i]), g(r.U[i]), g(r.Q[i]), g(r.A[i]), g(r.RH[i]),
                            g(tf));
        }
        for (int q = 0; q < 6; ++q) {
            faixas.minimo[static_cast<std::size_t>(q)] =
                std::min(faixas.minimo[static_cast<std::size_t>(q)], valores[q]);
            faixas.maximo[static_cast<std::size_t>(q)] =
                std::max(faixas.maximo[static_cast<std::size_t>(q)], valores[q]);
        }
    }
    if (!csv)
        out << "</ROWDATA></DATAPACKET>\n";
    return faixas;
}

namespace {

// The worksheet of the station series: a line a time (ms) in time order,
// six cells a station; a station without a time keeps empty cells there, so
// no later station's values move into its columns.
class PlanilhaEstacoes1D {
public:
    explicit PlanilhaEstacoes1D(double dataInicialDias) : dataInicial_(dataInicialDias) {}
    // Opens the six columns of the next station. It must be called before that station's valores,
    // which write to the station added last.
    void novaEstacao(const QString& nome)
    {
        for (const char* t : {"Elevação", "Velocidade", "Vazão", "Area_Hidraulica", "Raio_Hidraulico", "Tensão_Fundo"})
            cabecalho_ += QLatin1Char(',') + QString::fromUtf8(t) + QLatin1Char('_') + nome;
        ++estacoes_;
    }
    // Stores the six cells of the current station, already joined by commas, under their time.
    void valores(double tempoMs, const QString& celulas)
    {
        // Times are rounded to whole milliseconds, so stations whose times differ by less than the
        // rounding share a line. A repeated time within one station replaces the earlier cells.
        auto& linha = linhas_[std::llround(tempoMs)];
        // Growing the line to the current station count leaves empty cells for stations that had
        // no such time. If stations 1 and 3 have a time and 2 has not, the line holds cells, an
        // empty text and cells.
        linha.resize(static_cast<std::size_t>(estacoes_));
        linha.back() = celulas;
    }
    void salva(QTextStream& out) const
    {
        out << cabecalho_ << '\n';
        // Six commas match a filled station, which has one comma in front and five between its
        // values.
        const QString vazias(6, QLatin1Char(','));
        for (const auto& [ms, celulas] : linhas_) {
            const double t = static_cast<double>(ms);
            // The same time in seconds, hours, days and as a date: 5400000 ms gives 5400, 1.5,
            // 0.0625 and the initial date plus 0.0625.
            out << FormataReal(QStringLiteral("#0.00"), t / 1000) << ','
                << FormataReal(QStringLiteral("#0.00"), t / 3600000) << ','
                << FormataReal(QStringLiteral("#0.000000"), t / 86400000) << ','
                << FormataReal(QStringLiteral("#0.000000"), dataInicial_ + t / 86400000);
            // A line last touched by an early station is shorter than the station count, so the
            // size is tested before the cell is read.
            for (int k = 0; k < estacoes_; ++k) {
                const auto i = static_cast<std::size_t>(k);
                out << (i < celulas.size() && !celulas[i].isEmpty() ? QLatin1Char(',') + celulas[i] : vazias);
            }
            out << '\n';
        }
    }

private:
    double dataInicial_;
    QString cabecalho_ = QStringLiteral("Seg,Hora,dias,Data&Hora");
    int estacoes_ = 0;
    std::map<qint64, std::vector<QString>> linhas_;
};

} // namespace

// Writes the stored series of the stations, straight to the file as XML or gathered in the
// worksheet as CSV, since a CSV line needs the values of all stations at that time.
int GravaSerieEstacoes(const QString& arquivo, const std::vector<TEstacaoSerie1D>& estacoes, bool csv,
                       const QString& pasta, const TSecoes& s, double rho, double gr, double dataInicialDias,
                       QStringList* fora)
{
    PlanilhaEstacoes1D planilha(dataInicialDias);
    QFile f(arquivo);
    // The stream is tied to the file before it is open; nothing may be written until abre has run,
    // at once for XML and inside salva for CSV.
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    if (!csv) {
        abre(f);
        out << kCabecalhoPacote << "<METADATA><FIELDS>" << campoR8("TEMPO");
        for (const char* c : {"ELEV", "VEL", "VAZAO", "AH", "RH", "TF"})
            out << campoR8(c);
        out << kFimMetadados;
    }
    const auto salva = [&] {
        if (!csv)
            return;
        abre(f);
        planilha.salva(out);
    };
    int contador = 1;
    try {
        for (const TEstacaoSerie1D& e : estacoes) {
            // A station with no section, or with one the mesh lacks, has no profile to take the
            // roughness from. It is left out and gets no columns in the worksheet.
            const int p = e.secao > 0 ? s.BuscaPosicao(static_cast<int32_t>(e.secao)) : -1;
            if (p < 0 || p >= s.NumSecoes()) {
                if (fora)
                    *fora << e.nome;
                continue;
            }
            const QString nome = QDir(pasta).filePath(NomeArquivoSerieEstacao(kPrefixoEstacoesHidro1D, e.numero));
            // A missing series file stops the export with an error, unlike a missing section,
            // which only skips the station.
            if (!QFileInfo::exists(nome))
                throw corvane::ComponentError(
                    traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo com os resultados da estação não foi encontrado.")));
            corvane::ClientDataSet ds(nome);
            ds.open();
            ds.setLogChanges(false);
            // Columns are found by name once a file, so their order in the station files does not
            // matter.
            const int ct = ds.fieldByName(QStringLiteral("TEMPO")).index();
            const int ce = ds.fieldByName(QStringLiteral("ELEVACAO")).index();
            const int cu = ds.fieldByName(QStringLiteral("VELOCIDADE")).index();
            const int cq = ds.fieldByName(QStringLiteral("VAZAO")).index();
            const int ca = ds.fieldByName(QStringLiteral("AREA")).index();
            const int cr = ds.fieldByName(QStringLiteral("RAIOHIDRAULICO")).index();
            if (csv)
                planilha.novaEstacao(e.nome);
            for (std::size_t i = 0; i < ds.rowCount(); ++i) {
                const double tempo = ds.floatAt(i, ct);
                const double E = ds.floatAt(i, ce), U = ds.floatAt(i, cu), Q = ds.floatAt(i, cq), A = ds.floatAt(i, ca),
                             RH = ds.floatAt(i, cr);
                const double tf = TensaoFundo1D(rho, gr, U, RH, RugosidadeSecao(s, p, E), true);
                if (!csv) {
                    // The XML gives the time in seconds, hence the division of the stored
                    // milliseconds by 1000.
                    out << QStringLiteral(
                               "<ROW TEMPO=\"%1\" ELEV=\"%2\" VEL=\"%3\" VAZAO=\"%4\" AH=\"%5\" RH=\"%6\" TF=\"%7\"/>")
                               .arg(g(tempo / 1000), g(E), g(U), g(Q), g(A), g(RH), g(tf));
                    continue;
                }
                planilha.valores(tempo, FloatToStr(E, FormatoPrograma()) + QLatin1Char(',') + e9(U) + QLatin1Char(',') +
                                            FloatToStr(Q, FormatoPrograma()) + QLatin1Char(',') +
                                            FloatToStr(A, FormatoPrograma()) + QLatin1Char(',') + e9(RH) +
                                            QLatin1Char(',') + e9(tf));
            }
            if (!csv)
                out << "</ROWDATA></DATAPACKET>";
            // The value returned is one more than the row count of the station read last, and
            // stays 1 if none was read.
            contador = 1 + static_cast<int>(ds.rowCount());
        }
    } catch (...) {
        // The stations read before the error still reach the CSV, and the error then goes on to
        // the caller.
        salva();
        throw;
    }
    salva();
    return contador;
}

// Turns the selected rows into a first and last index, taking the selection as one block from its
// smallest row: {7, 5, 6} out of 10 gives 5 to 7. No selection, or a single row, means the whole
// list, 0 to 9. A total of 0 gives 0 to -1, an empty range.
std::pair<int, int> FaixaTempos1D(std::vector<int> selecionadas, int total)
{
    std::sort(selecionadas.begin(), selecionadas.end());
    int primeiro = 0, ultimo = total - 1;
    if (!selecionadas.empty()) {
        primeiro = selecionadas.front();
        ultimo = primeiro + static_cast<int>(selecionadas.size()) - 1;
        if (ultimo == primeiro) {
            primeiro = 0;
            ultimo = total - 1;
        }
    }
    return {primeiro, std::min(ultimo, total - 1)};
}

// Writes the series of chosen sections by reading the spatial file of each time, given here in
// seconds. The CSV takes all the sections that are found, side by side.
int GravaSerieSecoes(const QString& arquivo, bool csv, const QStringList& secoes, const std::vector<double>& tempos,
                     const QString& pasta, const TSecoes& s, double rho, double gr, double dataInicialDias,
                     QStringList* fora)
{
    std::vector<std::pair<QString, int>> posicoes;
    for (const QString& nome : secoes) {
        const int p = s.BuscaPosicao(nome.trimmed());
        if (p < 0 || p >= s.NumSecoes()) {
            if (fora)
                *fora << nome;
            continue;
        }
        posicoes.emplace_back(nome.trimmed(), p);
        // The XML layout has no column for the section, so it holds the first one found and the
        // rest of the list is not looked at.
        if (!csv)
            break;
    }
    QStringList linhas{QStringLiteral("Seg,Horas,dias,Data&Hora")};
    // The header follows posicoes, as do the values below, which keeps each section's six names
    // over its six values.
    for (const auto& [nome, p] : posicoes)
        for (const char* t : {"Elevação", "Velocidade", "Vazão", "Area_Hidraulica", "Raio_Hidraulico", "Tensão_Fundo"})
            linhas[0] += QLatin1Char(',') + QString::fromUtf8(t) + QLatin1Char('_') + nome;
    const auto e4 = [](double x) { return FormataReal(QStringLiteral("0.0000E+00"), x); };
    // The old file goes before any result is read, so an error on the way does not leave earlier
    // results under this name.
    QFile::remove(arquivo);
    corvane::ClientDataSet ds;
    if (!csv) {
        for (const char* c : {"TEMPO", "ELEV", "VEL", "VAZAO", "AH", "RH", "TF"})
            ds.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        ds.createDataSet();
        ds.setLogChanges(false);
    }
    for (double t : tempos) {
        // One file is read a time and serves all the sections; any error in it ends the export
        // before the new file is written.
        const TSecoesResultado r = LeResultadoEspacial(pasta, t, s);
        QString linha = FormataReal(QStringLiteral("#0.00"), t) + QLatin1Char(',') +
                        FormataReal(QStringLiteral("#0.00000"), t / 3600) + QLatin1Char(',') +
                        FormataReal(QStringLiteral("#0.000000"), t / 86400) + QLatin1Char(',') +
                        FormataReal(QStringLiteral("#0.000000"), dataInicialDias + t / 86400);
        for (const auto& [nome, p] : posicoes) {
            const auto k = static_cast<std::size_t>(p);
            const double tf = TensaoFundo1D(rho, gr, r.U[k], r.RH[k], RugosidadeSecao(s, p, r.E[k]), true);
            if (!csv) {
                ds.append();
                // The values stand in the order in which the fields were defined above, since they
                // are set by index.
                const double v[7] = {t, r.E[k], r.U[k], r.Q[k], r.A[k], r.RH[k], tf};
                for (int c = 0; c < 7; ++c)
                    ds.field(c).setAsFloat(v[c]);
                ds.post();
                continue;
            }
            for (double v : {r.E[k], r.U[k], r.Q[k], r.A[k], r.RH[k], tf})
                linha += QLatin1Char(',') + e4(v);
        }
        linhas << linha;
    }
    if (csv) {
        QFile f(arquivo);
        abre(f);
        QTextStream out(&f);
        out.setEncoding(QStringConverter::Utf8);
        for (const QString& l : linhas)
            out << l << '\n';
    } else {
        ds.saveToFile(arquivo);
    }
    // This is the index of the last time, so an empty list of times returns -1.
    return static_cast<int>(tempos.size()) - 1;
}
