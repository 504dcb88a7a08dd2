// Writing stored result files (client datasets) as delimited text with
// fixed-width numbers: the PONTO and NO columns, TEMPO in seconds, levels
// and planes in their own unit, reals in fixed or exponent form.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace corvane::convert {

struct FormatoNumeros {
    bool exponencial = true; // "Exponencial", else "Fixo"
    int precisao = 4;        // P: decimals, or significant digits of the mantissa
    int larguraReal = 12;    // W
    int larguraInteiro = 5;  // Wi
    QChar separador = QLatin1Char('\t');
};

// The patterns of the formatter: "%012.004e" / "%012.004f" and "%005d".
QString PadraoReal(const FormatoNumeros& f);
QString PadraoInteiro(const FormatoNumeros& f);

// The checks of the widths and the precision (raises the first that fails).
void VerificaFormato(const FormatoNumeros& f);

// Writes the result file `cds` as the text file `txt` (CR LF lines; the
// target replaced in one rename). `colunaNo` allows the NO column (the
// command-line conversion never writes it). Returns the rows written.
int ConverteResultadoParaTexto(const QString& cds, const QString& txt, const FormatoNumeros& f, bool colunaNo = true);

// The text file of a result file: its name with the extension ".TXT".
QString NomeArquivoTexto(const QString& cds);

// The result file the command line asks to convert: the first parameter
// when it names an existing ".CDS" file (switches such as "/B" and the
// program's base never do); empty otherwise.
QString ResultadoDaLinhaDeComando(const QStringList& parametros);

// The file-type filter entries: display names and masks ("*.CDS", "M*.*", ...).
struct FiltroResultado {
    QString nome;
    QStringList mascaras;
};
const std::vector<FiltroResultado>& FiltrosResultado();
// Whether `fileName` matches one of the masks, without regard to case.
bool CasaMascara(const QString& fileName, const QStringList& mascaras);

} // namespace corvane::convert
