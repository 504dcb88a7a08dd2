#include "ResultadoParaTexto.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "PadraoNumerico.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace corvane::convert {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// How one column of the file is written.
enum class Escrita { Real, RealMilesimos, RealCentesimosDeMilesimo, Inteiro, Texto };

Escrita escritaDe(const FieldDef& d)
{
    const QString nome = d.name.toUpper();
    switch (d.type) {
    case FieldType::Double:
        return nome == QLatin1String("TEMPO") ? Escrita::RealMilesimos : Escrita::Real;
    case FieldType::Integer:
        if (nome == QLatin1String("TEMPO"))
            return Escrita::RealMilesimos;
        if (nome == QLatin1String("NIVEL") || nome == QLatin1String("PLANO"))
            return Escrita::RealCentesimosDeMilesimo;
        return Escrita::Inteiro;
    default:
        return Escrita::Texto;
    }
}

void gravaTexto(const QString& arquivo, const QByteArray& bytes)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) < 0 || !f.commit())
        throw ComponentError(f.errorString());
}

} // namespace

QString PadraoReal(const FormatoNumeros& f)
{
    return QStringLiteral("%") + Format(f.exponencial ? QStringLiteral("%3.3d.%3.3de") : QStringLiteral("%3.3d.%3.3df"),
                                        {f.larguraReal, f.precisao});
}

QString PadraoInteiro(const FormatoNumeros& f)
{
    return QStringLiteral("%") + Format(QStringLiteral("%3.3dd"), {f.larguraInteiro});
}

void VerificaFormato(const FormatoNumeros& f)
{
    if (f.larguraReal <= 3)
        throw ComponentError(tr("A largura dos números reais deve ser > 3."));
    if (f.larguraInteiro <= 1)
        throw ComponentError(tr("A largura dos números inteiros deve ser > 1."));
    if (f.larguraReal <= f.precisao)
        throw ComponentError(tr("A largura dos números reais deve ser maior que a precisão."));
}

int ConverteResultadoParaTexto(const QString& cds, const QString& txt, const FormatoNumeros& f, bool colunaNo)
{
    ClientDataSet ds;
    ds.loadFromFile(cds);
    const std::vector<FieldDef>& defs = ds.fieldDefs();
    const int colNivel = ds.fieldIndex(QStringLiteral("NIVEL")) >= 0 ? ds.fieldIndex(QStringLiteral("NIVEL"))
                                                                     : ds.fieldIndex(QStringLiteral("PLANO"));
    const bool ponto = colNivel >= 0;
    const bool no = colunaNo && ds.fieldIndex(QStringLiteral("SECAO")) < 0 &&
                    (ds.fieldIndex(QStringLiteral("POSICAOX")) < 0 ||
                     QFileInfo(cds).fileName().startsWith(QLatin1Char('E'), Qt::CaseInsensitive));
    // The patterns are prepared once: a large file holds millions of numbers.
    const TFormatSettings& fs = FormatSettings();
    const PadraoNumerico real(f.exponencial ? PadraoNumerico::Tipo::Exponencial : PadraoNumerico::Tipo::Fixo,
                              f.larguraReal, f.precisao, fs);
    const PadraoNumerico inteiro(PadraoNumerico::Tipo::Inteiro, f.larguraInteiro, 0, fs);
    const std::string sep = QString(f.separador).toStdString();

    QStringList cabecalho;
    if (ponto)
        cabecalho << QStringLiteral("PONTO");
    if (no)
        cabecalho << QStringLiteral("NO");
    std::vector<Escrita> escritas;
    for (const FieldDef& d : defs) {
        cabecalho << d.name;
        escritas.push_back(escritaDe(d));
    }
    std::string texto = cabecalho.join(f.separador).toStdString() + "\r\n";

    const std::size_t linhas = ds.rowCount();
    texto.reserve(texto.size() + linhas * (escritas.size() + 2) * static_cast<std::size_t>(f.larguraReal + 1));
    const double nivelInicial = ponto && linhas > 0 ? ds.floatAt(0, colNivel) : 0.0;
    int contaPonto = 0, contaNo = 1;
    for (std::size_t r = 0; r < linhas; ++r) {
        const bool mesmoNivel = ponto && ds.floatAt(r, colNivel) == nivelInicial;
        if (ponto) {
            if (mesmoNivel)
                ++contaPonto;
            inteiro.escreve(contaPonto, texto);
            texto += sep;
        }
        if (no) {
            if (ponto && !mesmoNivel)
                contaNo = 1;
            inteiro.escreve(contaNo, texto);
            texto += sep;
            ++contaNo;
        }
        for (std::size_t c = 0; c < escritas.size(); ++c) {
            const int col = static_cast<int>(c);
            if (c > 0)
                texto += sep;
            switch (escritas[c]) {
            case Escrita::Real:
                real.escreve(ds.floatAt(r, col), texto);
                break;
            case Escrita::RealMilesimos:
                real.escreve(ds.floatAt(r, col) / 1000, texto);
                break;
            case Escrita::RealCentesimosDeMilesimo:
                real.escreve(ds.integerAt(r, col) / 100000.0, texto);
                break;
            case Escrita::Inteiro:
                inteiro.escreve(ds.integerAt(r, col), texto);
                break;
            case Escrita::Texto:
                texto += ds.stringAt(r, col).toStdString();
                break;
            }
        }
        texto += "\r\n";
    }
    gravaTexto(txt, QByteArray::fromStdString(texto));
    return static_cast<int>(linhas);
}

QString NomeArquivoTexto(const QString& cds)
{
    const QFileInfo fi(cds);
    const QString base = fi.suffix().isEmpty() ? fi.fileName() : fi.completeBaseName();
    return fi.dir().filePath(base + QStringLiteral(".TXT"));
}

QString ResultadoDaLinhaDeComando(const QStringList& parametros)
{
    if (parametros.isEmpty())
        return {};
    const QFileInfo fi(parametros.first());
    if (!fi.isFile() || fi.suffix().compare(QLatin1String("CDS"), Qt::CaseInsensitive) != 0)
        return {};
    return fi.filePath();
}

const std::vector<FiltroResultado>& FiltrosResultado()
{
    static const std::vector<FiltroResultado> filtros = {
        {tr("Todos os Resultados (*.CDS)"), {"*.CDS"}},
        {tr("Estações (E*.CDS)"), {"E*.CDS"}},
        {tr("Mapas (M*.CDS;N*.CDS;P*.CDS)"), {"M*.*", "N*.CDS", "P*.CDS", "CON*.CDS"}},
        {tr("Estações 2D (E2D*.CDS;EST*.CDS;EMS*.CDS)"), {"E2D*.CDS", "EST*.CDS", "EMS*.CDS"}},
        {tr("Estações 3D (E3D*.CDS)"), {"E3D*.CDS"}},
        {tr("Mapas 2D (M*.CDS;CON*.CDS)"), {"M*.CDS", "CON*.CDS"}},
        {tr("Mapas 3D_Níveis (N*.CDS)"), {"N*.CDS"}},
        {tr("Mapas 3D_Planos (P*.CDS)"), {"P*.CDS"}},
    };
    return filtros;
}

bool CasaMascara(const QString& fileName, const QStringList& mascaras)
{
    for (const QString& m : mascaras) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(m),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

} // namespace corvane::convert
