/*
 * Rewrites a wind file from one direction convention to another, replacing the two wind columns
 * and copying the rest as text. After the checks, each line is split, its two values are expanded
 * into all forms at once, the direction is brought into range, and the chosen form is added to a
 * text held in memory that reaches the disk in one go. The azimuths and speeds gathered on the way
 * are returned, and TextoVentoDominante turns them into the closing message.
 */
#include "ConverteDadosVento.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "TextFileLines.h"
#include "WindSectors.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cmath>

namespace corvane::convert {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

constexpr double kGrausParaRad = 0.017453292519943295;

// One record in all three forms.
struct Vento {
    double u = 0, v = 0, velocidade = 0, azimute = 0, anguloX = 0;
};

// Components are kept exactly as given, which is why that case returns early; the other two meet
// at the end, where U and V come from angle X. Speed 10 at azimuth 90 gives angle X 180, so U is
// -10 and V practically 0: a wind from the east blows west.
Vento calculaVento(TipoVento entrada, double primeiro, double segundo)
{
    Vento w;
    switch (entrada) {
    case TipoVento::UV:
        w.u = primeiro;
        w.v = segundo;
        w.anguloX = AnguloXDeComponentes(w.u, w.v);
        w.azimute = AzimuteDeAnguloX(w.anguloX);
        w.velocidade = std::hypot(w.u, w.v);
        return w;
    case TipoVento::Azimute:
        w.velocidade = primeiro;
        w.azimute = segundo;
        w.anguloX = AnguloXDeAzimute(w.azimute);
        break;
    case TipoVento::AnguloX:
        w.velocidade = primeiro;
        w.anguloX = segundo;
        w.azimute = AzimuteDeAnguloX(w.anguloX);
        break;
    }
    w.u = w.velocidade * std::cos(w.anguloX * kGrausParaRad);
    w.v = w.velocidade * std::sin(w.anguloX * kGrausParaRad);
    return w;
}

bool foraDaRosa(double azimute)
{
    return azimute < 0 || azimute > 360;
}

// The header: titles of the copied columns, the names of the written form.
QString cabecalho(const OpcoesConversaoVento& o, const QStringList& titulos, int colunas)
{
    QString linha;
    for (int c = 0; c < colunas; ++c) {
        if (c == o.primeira)
            linha += o.saida == TipoVento::UV ? QStringLiteral("U") : tr("Modulo da Velocidade");
        else if (c == o.segunda)
            linha += o.saida == TipoVento::UV        ? QStringLiteral("V")
                     : o.saida == TipoVento::Azimute ? tr("Azimute")
                                                     : tr("Ângulo X");
        else
            linha += o.comTitulos ? titulos.value(c) : QStringLiteral("COL") + QString::number(c + 1);
        // Every column ends in a TAB, the last one included, and linhaConvertida does the same, so
        // header and records line up.
        linha += QLatin1Char('\t');
    }
    return linha;
}

QString linhaConvertida(const OpcoesConversaoVento& o, const QStringList& campos, const Vento& w)
{
    const auto real = [](double x) { return FormatFloat(QStringLiteral("0.00000000E+00"), x); };
    const auto angulo = [](double x) { return FormatFloat(QStringLiteral("0.00"), x); };
    QString linha;
    for (int c = 0; c < campos.size(); ++c) {
        if (c == o.primeira)
            linha += o.saida == TipoVento::UV ? real(w.u) : real(w.velocidade);
        else if (c == o.segunda)
            linha += o.saida == TipoVento::UV        ? real(w.v)
                     : o.saida == TipoVento::Azimute ? angulo(w.azimute)
                                                     : angulo(w.anguloX);
        else
            linha += campos[c];
        linha += QLatin1Char('\t');
    }
    return linha;
}

void grava(const QString& saida, const QString& texto)
{
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves an earlier output file as it was.
    QSaveFile f(saida);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
        throw ComponentError(f.errorString());
}

} // namespace

void VerificaConversaoVento(const QString& entrada, const QString& saida, const OpcoesConversaoVento& opcoes)
{
    if (opcoes.entrada == opcoes.saida)
        throw ComponentError(tr("Nada a fazer. Selecione tipos de entrada e saída de dados diferentes."));
    if (!QFileInfo(entrada).isFile())
        throw ComponentError(Format(tr("O arquivo %s não foi encontrado"), {entrada}));
    if (saida.trimmed().isEmpty())
        throw ComponentError(tr("Defina um arquivo de saída."));
    // Two wind values need two distinct columns of the first line.
    const auto colunas = windColumnEntries(entrada, opcoes.comTitulos).size();
    // The column indices are 0-based and are checked against the first line only up to its first
    // empty field. ConverteDadosVento relies on this when it indexes campos without a test.
    if (colunas < 2 || opcoes.primeira < 0 || opcoes.segunda < 0 || opcoes.primeira >= colunas ||
        opcoes.segunda >= colunas || opcoes.primeira == opcoes.segunda)
        throw ComponentError(tr("O arquivo deve ter pelo menos duas colunas."));
}

RegistroVento ConverteDadosVento(const QString& entrada, const QString& saida, const OpcoesConversaoVento& opcoes,
                                 const ProgressoConversao& progresso)
{
    VerificaConversaoVento(entrada, saida, opcoes);
    const int colunas = static_cast<int>(windColumnEntries(entrada, opcoes.comTitulos).size());
    QStringList linhas;
    if (!readUserTextLines(entrada, linhas))
        throw ComponentError(Format(tr("O arquivo %s não foi encontrado"), {entrada}));
    QStringList titulos;
    if (opcoes.comTitulos && !linhas.isEmpty()) {
        const QStringList campos = windFields(linhas.first());
        for (int c = 0; c < colunas; ++c)
            titulos << campos.value(c);
        linhas.removeFirst();
    }

    // The total counts records only, as the title line has already been removed.
    if (progresso.inicio)
        progresso.inicio(static_cast<int>(linhas.size()));
    RegistroVento registro;
    QString texto;
    for (qsizetype j = 0; j < linhas.size(); ++j) {
        // Stays 0, a valid direction, while the values are being read, so the handler can tell the
        // two failures apart: a reading error leaves it in range, a bad direction does not.
        double azimute = 0;
        try {
            // The line split once; the columns of the first line are kept.
            const QStringList todos = windFields(linhas[j]);
            QStringList campos;
            // Short lines are padded with empty fields and surplus fields are dropped, so every
            // record has the column count of the first line.
            for (int c = 0; c < colunas; ++c)
                campos << todos.value(c);
            Vento w = calculaVento(opcoes.entrada, LeRealImportacao(campos[opcoes.primeira]),
                                   LeRealImportacao(campos[opcoes.segunda]));
            // One turn is corrected at most: -30 becomes 330 and 370 becomes 10, but 800 only
            // comes down to 440 and is refused below.
            if (w.azimute < 0)
                w.azimute += 360;
            else if (w.azimute > 360)
                w.azimute -= 360;
            azimute = w.azimute;
            if (foraDaRosa(w.azimute))
                throw ComponentError(QString());
            // Angle X is written in the half-turn form, so 230 becomes -130. U and V were computed
            // before this and are not affected.
            if (w.anguloX > 180)
                w.anguloX -= 360;
            // The header waits until the first record has been read and accepted. An input without
            // records, or one whose first record fails, therefore gives an empty output file.
            if (j == 0)
                texto += cabecalho(opcoes, titulos, colunas) + QLatin1Char('\n');
            texto += linhaConvertida(opcoes, campos, w) + QLatin1Char('\n');
            if (progresso.passo)
                progresso.passo();
            // The corrected azimuth is stored together with its speed, so both lists stay the same
            // length and pair by index, as the dominant wind calculation needs.
            registro.azimutes.push_back(w.azimute);
            registro.velocidades.push_back(w.velocidade);
        } catch (const std::exception&) {
            // The records converted before the failing one are saved before the error is raised,
            // so the output file then holds a partial conversion.
            grava(saida, texto);
            const int linha = static_cast<int>(j) + 1;
            if (foraDaRosa(azimute))
                throw ComponentError(
                    Format(tr("Valor da direção na linha %d esta errado."), {linha + (opcoes.comTitulos ? 1 : 0)}));
            throw ComponentError(Format(tr("Erro durante a leitura na linha %d do arquivo %s."), {linha, entrada}));
        }
    }
    grava(saida, texto);
    return registro;
}

QString TextoVentoDominante(const RegistroVento& registro)
{
    // An empty record has no sectors to name.
    if (registro.azimutes.empty())
        return tr("O arquivo não contém dados de vento.");
    std::string dominante, reinante;
    CalculaVentoDominanteReinante(registro.azimutes, registro.velocidades, dominante, reinante);
    return Format(tr("Vento Dominante %s. Vento Reinante %s."),
                  {QString::fromStdString(dominante), QString::fromStdString(reinante)});
}

} // namespace corvane::convert
