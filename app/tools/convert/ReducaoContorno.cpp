/*
 * Reads the whole input, walks it block by block and gathers the reduced lines in memory, writing
 * them out at the end or when an error stops the run. Points pass from le through lePonto to a
 * distance test against the last kept point, and grava adds those that stay. The segment steps
 * share saida, cabecalho_ and c_: abreSegmento puts in a provisional header, and fechaSegmento
 * must follow to give it the real count or remove the segment.
 */
#include "ReducaoContorno.h"

#include "Coordinates.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "TextFileLines.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>

#include <cmath>
#include <optional>

namespace corvane::convert {

namespace {

bool separador(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char(' ') || c == QLatin1Char(',');
}

// The whole field must be an integer. bloco uses this to tell a header from a point: 120 starts a
// counted block, 120.5 is already a coordinate.
std::optional<int> inteiro(const QString& campo)
{
    bool ok = false;
    const int n = campo.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Commas separate the fields, so numbers are read and written with the
// program's decimal point whatever the user's settings.
double real(const QString& campo)
{
    return StrToFloat(campo, FormatoPrograma());
}

QString g(double x)
{
    return Format(QStringLiteral("%g"), {x}, FormatoPrograma());
}

struct Ponto {
    double x = 0, y = 0, z = 0; // as read
    double px = 0, py = 0;      // compared: as read, or UTM metres
    int zona = 0;
    bool norte = true;
};

// The reduction of one run: the input lines, the output list and the state
// of the current block and segment.
class Reducao {
public:
    // Keeps references to the lines, options and callback, so they must outlive the object. The
    // limits are squared once so that distances compare without a square root: 10 becomes 100.
    Reducao(const QStringList& linhas, const OpcoesReducao& o, const std::function<void()>& linhaLida)
        : in_(linhas),
          o_(o),
          linhaLida_(linhaLida),
          dMin2_(o.distMinima * o.distMinima),
          dNovo2_(o.distNovoSegmento * o.distNovoSegmento)
    {
    }

    void executa()
    {
        if (o_.comTitulos)
            le();
        while (pos_ < in_.size())
            bloco();
    }

    QStringList saida;
    ResultadoReducao resultado;

private:
    bool fim() const { return pos_ >= in_.size(); }

    QString le()
    {
        // Past the end this gives an empty line and still advances. After the increment pos_ is
        // the number, from 1, of the line just read, which the error messages rely on.
        const QString linha = fim() ? QString() : in_[pos_];
        ++pos_;
        if (linhaLida_)
            linhaLida_();
        return linha;
    }

    // A number of the line just read; a field that is none names the line.
    double numero(const QString& linha, int campo) const
    {
        try {
            return real(CampoDaLinha(linha, campo));
        } catch (const ComponentError& e) {
            throw ComponentError(QCoreApplication::translate("Corvane", "Linha %1: %2").arg(pos_).arg(e.message()));
        }
    }

    // A non-null `temZ` marks the first point of a block, where a missing third field is accepted
    // and reported. Later points follow that result through comZ_: with z on, their third field
    // must be a number.
    Ponto lePonto(const QString& linha, bool* temZ)
    {
        ++resultado.lidos;
        Ponto p;
        p.x = numero(linha, 1);
        p.y = numero(linha, 2);
        if (temZ) {
            double z = 0;
            *temZ = TryStrToFloat(CampoDaLinha(linha, 3), z, FormatoPrograma());
            p.z = z;
        } else if (comZ_) {
            p.z = numero(linha, 3);
        }
        if (o_.longLat) {
            // Written as a negated range test so that NaN is refused too, before the projection.
            if (!(std::fabs(p.x) <= 360 && std::fabs(p.y) <= 90))
                throw ComponentError(
                    QCoreApplication::translate("Corvane", "A linha %1 não tem longitude e latitude válidas: %2")
                        .arg(pos_)
                        .arg(linha));
            LatLongParaUTM(p.x, p.y, p.zona, p.norte, p.px, p.py);
        } else {
            p.px = p.x, p.py = p.y;
        }
        return p;
    }

    QString linhaPonto(double x, double y, double z) const
    {
        return comZ_ ? g(x) + QLatin1Char(' ') + g(y) + QLatin1Char(' ') + g(z) : g(x) + QLatin1Char(' ') + g(y);
    }

    QString linhaPonto(const Ponto& p) const
    {
        if (!o_.longLat)
            return linhaPonto(p.x, p.y, p.z);
        // The point's own zone and hemisphere go into the inverse, since px and py mean nothing
        // without them.
        double lon = 0, lat = 0;
        UTMParaLatLong(p.px, p.py, p.zona, p.norte, lon, lat);
        return linhaPonto(lon, lat, p.z);
    }

    // The line added here holds the place of the header, because the number of kept points is not
    // known yet. Its index stays in cabecalho_ for fechaSegmento.
    void abreSegmento()
    {
        cabecalho_ = static_cast<int>(saida.size());
        saida << QString::number(c_);
        c_ = 0;
        gravadosNoSegmento_ = 0;
    }

    // Ends the current segment: dropped when short, else closed on request
    // and given its final header.
    void fechaSegmento(bool fecha)
    {
        // The test comes before the closing copy, so that copy cannot lift a short segment over
        // the minimum. With a minimum of 4, a segment of 3 points loses its header and points, and
        // gravados goes down by 3.
        if (c_ < o_.numPontos) {
            resultado.gravados -= gravadosNoSegmento_;
            saida.erase(saida.begin() + cabecalho_, saida.end());
            return;
        }
        if (fecha) {
            // The line after the header is the segment's first point; copying its text makes the
            // closing point identical. It bypasses grava, so c_ counts it but gravados does not.
            saida << saida[cabecalho_ + 1];
            ++c_;
        }
        // The quoted label is the header's own index in the output. Four points plus a closing
        // copy under header 0 give 5 0 "0", and the next header is labelled "6".
        saida[cabecalho_] = QStringLiteral("%1 0 \"%2\"").arg(c_).arg(cabecalho_);
    }

    void grava(const QString& linha)
    {
        saida << linha;
        ++c_;
        ++gravadosNoSegmento_;
        ++resultado.gravados;
    }

    void bloco()
    {
        QString linha = le();
        std::optional<int> n = inteiro(CampoDaLinha(linha, 1));
        if (n) {
            // An empty polyline: nothing to read, nothing to write.
            if (*n <= 0)
                return;
            linha = le();
        }
        bool temZ = false;
        const Ponto primeiro = lePonto(linha, &temZ);
        comZ_ = temZ;
        // A block announced with too few points is skipped by count. Its first point has been
        // parsed already, so the loop starts at 1 and passes over the rest without reading their
        // numbers.
        if (n && *n < o_.numPontos) {
            for (int i = 1; i < *n && !fim(); ++i) {
                le();
                ++resultado.lidos;
            }
            return;
        }
        // Input without header lines is one polyline whose segments get
        // headers like those of a headed block.
        c_ = static_cast<int>(n.value_or(0));
        abreSegmento();
        // The first point is written as read, the later ones after the
        // projection and its inverse.
        grava(linhaPonto(primeiro.x, primeiro.y, primeiro.z));
        Ponto ultimo = primeiro;
        for (int lidos = 1; (!n || lidos < *n) && !fim(); ++lidos) {
            const Ponto p = lePonto(le(), nullptr);
            const double dx = ultimo.px - p.px, dy = ultimo.py - p.py;
            const double d2 = dx * dx + dy * dy;
            // The last point of a headed block is kept even when it is near the previous one,
            // provided it equals the first exactly; otherwise thinning could open a closed
            // polyline.
            const bool fechamento = n && lidos == *n - 1 && p.px == primeiro.px && p.py == primeiro.py;
            // Distance runs from the last kept point, not the previous line. With a minimum of 10,
            // points at x = 0, 6 and 12 keep 0 and 12; a distance of exactly 10 is dropped.
            if (!(d2 > dMin2_) && !fechamento)
                continue;
            ultimo = p;
            if (o_.separaSegmentos && d2 > dNovo2_) {
                // The point beyond the jump belongs to the new segment, so the old one is ended
                // before grava runs. If the old one was dropped, the new header takes its place.
                fechaSegmento(o_.fechaSegmento);
                abreSegmento();
            }
            grava(linhaPonto(p));
        }
        // The block's last segment gets no closing copy, whatever the option says; it ends as the
        // input did.
        fechaSegmento(false);
    }

    const QStringList& in_;
    const OpcoesReducao& o_;
    const std::function<void()>& linhaLida_;
    const double dMin2_, dNovo2_;
    qsizetype pos_ = 0;
    bool comZ_ = false;
    int cabecalho_ = 0, c_ = 0, gravadosNoSegmento_ = 0;
};

void gravaLista(const QString& arquivo, const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& l : linhas)
        bytes += l.toUtf8() + "\r\n";
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure at any
    // step leaves an existing output as it was.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) < 0 || !f.commit())
        throw ComponentError(f.errorString());
}

} // namespace

// A run of separators counts as one, so empty fields do not exist: in "12,, 7" field 2 is "7". A
// `k` below 1 matches nothing and gives an empty text.
QString CampoDaLinha(const QString& linha, int k)
{
    qsizetype i = 0;
    const qsizetype n = linha.size();
    for (int campo = 1;; ++campo) {
        while (i < n && separador(linha[i]))
            ++i;
        if (i >= n)
            return {};
        const qsizetype inicio = i;
        while (i < n && !separador(linha[i]))
            ++i;
        if (campo == k)
            return linha.mid(inicio, i - inicio);
    }
}

ResultadoReducao ReduzContorno(const QString& entrada, const QString& saida, const OpcoesReducao& opcoes,
                               const std::function<void()>& linhaLida)
{
    QStringList linhas;
    if (!readUserTextLines(entrada, linhas))
        throw ComponentError(QCoreApplication::translate(
            "Corvane",
            "Não foi possível ler o arquivo. Verifique se este não esta sendo utilizado por outro aplicativo."));
    Reducao r(linhas, opcoes, linhaLida);
    try {
        r.executa();
    } catch (const ComponentError& e) {
        // The lines reduced before the error are kept under the chosen name,
        // and the message says so.
        gravaLista(saida, r.saida);
        throw ComponentError(
            e.message() + QLatin1Char('\n') +
            QCoreApplication::translate("Corvane", "O arquivo %1 foi gravado com os pontos reduzidos até o erro.")
                .arg(saida));
    } catch (...) {
        gravaLista(saida, r.saida);
        throw;
    }
    gravaLista(saida, r.saida);
    return r.resultado;
}

} // namespace corvane::convert
