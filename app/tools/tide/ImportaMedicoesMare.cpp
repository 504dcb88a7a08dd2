#include "ImportaMedicoesMare.h"

#include "ImportLine.h"
#include "ImportTransaction.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TideSql.h"
#include "u_str.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr double kHorasMaximas = 24.0 * 36525;

// Form A: day, month, year as integers, then hours and the level as decimals.
std::optional<TLinhaMedicaoMare> formaA(TLinhaImportacao& linha)
{
    try {
        const int dia = linha.inteiro(1);
        const int mes = linha.inteiro(2);
        const int ano = linha.inteiro(3);
        const double horas = linha.real(4);
        const double nivel = linha.real(5);
        const QDate d(ano, mes, dia);
        // Hours beyond a century of the date are no measurement time (and
        // would overflow the milliseconds); a level must be a number.
        if (!d.isValid() || d.year() < 1 || !(std::abs(horas) <= kHorasMaximas) || !std::isfinite(nivel))
            return std::nullopt;
        const qint64 ms = qRound64(horas * 3600000.0);
        return TLinhaMedicaoMare{QDateTime(d, QTime(0, 0), Qt::UTC).addMSecs(ms), nivel};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The order of day, month and year in a date pattern ("dd/mm/yyyy" gives d, m, y).
QString ordemData(const QString& padrao)
{
    QString ordem;
    for (QChar c : padrao.toLower())
        if ((c == 'd' || c == 'm' || c == 'y') && !ordem.contains(c))
            ordem += c;
    return ordem.size() == 3 ? ordem : QStringLiteral("dmy");
}

} // namespace

QDateTime LeDataHoraRegional(const QString& texto)
{
    const TFormatSettings& fs = FormatSettings();
    const QStringList partes = texto.simplified().split(QLatin1Char(' '));
    if (partes.size() != 2)
        return {};
    const QStringList d = partes[0].split(fs.DateSeparator);
    const QStringList h = partes[1].split(fs.TimeSeparator);
    if (d.size() != 3 || h.size() < 2 || h.size() > 3)
        return {};
    const QString ordem = ordemData(fs.ShortDateFormat);
    int dia = 0, mes = 0, ano = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = d[i].toInt(&ok);
        if (!ok)
            return {};
        (ordem[i] == 'd' ? dia : ordem[i] == 'm' ? mes : ano) = v;
    }
    if (d[ordem.indexOf('y')].size() <= 2)
        ano += 2000;
    bool okH = false, okM = false, okS = true;
    const int hh = h[0].toInt(&okH), mm = h[1].toInt(&okM), ss = h.size() == 3 ? h[2].toInt(&okS) : 0;
    const QDate data(ano, mes, dia);
    const QTime hora(hh, mm, ss);
    if (!okH || !okM || !okS || !data.isValid() || data.year() < 1 || !hora.isValid())
        return {};
    return QDateTime(data, hora, Qt::UTC);
}

namespace {

std::optional<TLinhaMedicaoMare> formaB(TLinhaImportacao& linha)
{
    const QDateTime t = LeDataHoraRegional(linha.campo(1) + QLatin1Char(' ') + linha.campo(2));
    if (!t.isValid())
        return std::nullopt;
    try {
        const double nivel = linha.real(3);
        if (!std::isfinite(nivel))
            return std::nullopt;
        return TLinhaMedicaoMare{t, nivel};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<TLinhaMedicaoMare> LeLinhaMedicaoMare(const QString& linha, int numero)
{
    // The fields of the form that reads the line are those the comma rule looks at.
    TLinhaImportacao a(linha, numero);
    if (auto m = formaA(a)) {
        a.confere(a.lidos());
        return m;
    }
    TLinhaImportacao b(linha, numero);
    auto m = formaB(b);
    if (m)
        b.confere(b.lidos());
    return m;
}

void ImportaMedicoesMare(int anmid, const QStringList& linhas, bool removeExistentes,
                         const std::function<void()>& passo)
{
    TADOConnectionZV& c = ProjectConnection();
    int linha = 0;
    // Every failure says itself what is wrong (the format message of its
    // line, a base held or refusing the write as it is): nothing is stored,
    // and the window is told.
    const TRegrasImportacao regras{[](const std::exception& e) { return QString::fromUtf8(e.what()); }, {}, {}};
    QString falha;
    if (!ImportaEmTransacao(c, TImportacaoUi{}, regras, falha, [&] {
            if (removeExistentes)
                ExecutaSqlMare(QStringLiteral("DELETE FROM MEDICOES_MARE WHERE ANMID=:ANMID"), {{"ANMID", anmid}});
            // Kept measurements keep their positions; the new rows follow them.
            const int base =
                ConsultaValorMare(QStringLiteral("SELECT MAX(MDMPOSICAO) FROM MEDICOES_MARE WHERE ANMID=:ANMID"),
                                  {{"ANMID", anmid}})
                    .toInt();
            TADOQueryZv ins(&c, QStringLiteral("INSERT INTO MEDICOES_MARE (ANMID,MDMPOSICAO,MDMDATA,MDMNIVEL) VALUES "
                                               "(:ANMID,:MDMPOSICAO,:MDMDATA,:MDMNIVEL)"));
            for (const QString& texto : linhas) {
                ++linha;
                const QString t = texto.trimmed();
                if (!t.isEmpty() && !t.startsWith(QLatin1Char('#'))) {
                    const auto m = LeLinhaMedicaoMare(t, linha);
                    if (!m)
                        throw corvane::ComponentError(TextoFormatoIncorreto(linha));
                    ins.SetParam(QStringLiteral("ANMID"), anmid);
                    ins.SetParam(QStringLiteral("MDMPOSICAO"), base + linha);
                    ins.SetParam(QStringLiteral("MDMDATA"), m->data, ftDateTime);
                    ins.SetParam(QStringLiteral("MDMNIVEL"), m->nivel);
                    ins.ExecSQL();
                }
                if (passo)
                    passo();
            }
        }))
        throw corvane::ComponentError(falha);
}
