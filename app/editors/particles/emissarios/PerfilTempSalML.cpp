/*
 * Reads a text file of ambient temperature and salinity into the depth table and its series table,
 * in the layout the mode selects. The import asks first whether stored rows may go, then walks the
 * lines inside one transaction: each data line is read in full, checked, and only then written
 * through two prepared inserts. Readings above 900 pass through the density conversion, so a
 * density without a solution fails its line like any malformed number. The counter of stored data
 * lines ties it together, giving the step numbers, the line named in the error message and the
 * return value.
 */
#include "PerfilTempSalML.h"

#include "ImportTransaction.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "ImportLine.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TextFileLines.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

// Both outputs are written only on success; after false they keep what the caller had in them.
bool TempSalDeDensidade(double densidade, double& salinidade, double& temperatura)
{
    // Discriminant of 0.0163 T² - 0.3308 T + (densidade - 1025.2) = 0. It turns negative above
    // about 1026.88, and the negated test also rejects NaN, which `raiz < 0` would let through.
    const double raiz = 0.10942864 + 0.0652 * (1025.2 - densidade);
    if (!(raiz >= 0))
        return false;
    // The warmer of the two roots, so T is never below about 10.15. A density of 1025.2 gives
    // sqrt(0.10942864) = 0.3308 and T = 0.6616 / 0.0326, about 20.29.
    const double T = (0.3308 + std::sqrt(raiz)) / 0.0326;
    // The salinity grows by steps of 0.1 counted from 30, so that step k
    // holds 30 + 0.1 k without the drift of repeated additions.
    for (int passo = 0;; ++passo) {
        // The 1e-9 keeps step 200 (S = 50) in the search even if its product rounds slightly
        // upwards.
        const double S = 30.0 + passo * 0.1;
        if (S > 50.0 + 1e-9)
            return false;
        const double P0 = 5890 + 38 * T - 0.375 * T * T + 3 * S;
        const double lambda = 1779.5 + 11.25 * T - 0.0745 * T * T - (3.8 + 0.01 * T) * S;
        const double rhoc = 1000 * (P0 + 1) / (lambda + 0.698 * P0);
        // The tolerance is relative, about 0.1 kg/m3 at sea-water densities. The first S within it
        // wins, not the closest one.
        if (std::fabs(densidade - rhoc) / rhoc < 0.0001) {
            salinidade = S;
            temperatura = T;
            return true;
        }
    }
}

namespace {
int conta(const QString& sql, int chave)
{
    return ValorSql(ProjectConnection(), sql, {{QStringLiteral("C"), chave}}).toInt();
}

struct TLeituraPerfil {
    double temperatura = 0, salinidade = 0;
};

// The temperature and salinity of depth p (1-based) of a data line of np
// depths.
TLeituraPerfil leValores(TLinhaImportacao& linha, int p, int np)
{
    // Field 1 holds the index or the depth, so the temperatures start at field 2 and the
    // salinities follow after all np of them. With np = 3, depth 2 has its temperature in field 3
    // and its salinity in field 6.
    TLeituraPerfil r;
    const double v = linha.real(p + 1);
    if (v > 900) {
        if (!TempSalDeDensidade(v, r.salinidade, r.temperatura))
            throw corvane::ComponentError(FormatoArquivoIncorreto());
    } else {
        r.temperatura = v;
        r.salinidade = linha.real(np + p + 1);
    }
    return r;
}
} // namespace

int ImportaPerfilTempSal(int dono, const QString& arquivo, TModoPerfil modo, const TImportacaoUi& ui)
{
    QCoreApplication::processEvents();
    QStringList linhas;
    if (!QFileInfo(arquivo).isFile() || !readUserTextLines(arquivo, linhas))
        return -1;
    TADOConnectionZV& conn = ProjectConnection();
    if (ui.hourGlass)
        ui.hourGlass(true);
    // Captured by reference in the message rule below, so the text names the line being processed
    // when the failure happens.
    int lidas = 0; // data lines stored
    // A bad line fails the whole import, the last line too.
    const TRegrasImportacao regras{[&](const std::exception&) { return TextoFormatoIncorreto(lidas + 1); }, {}, {}};
    if (!ImportaEmTransacao(conn, ui, regras, [&] {
            TADOQueryZv serie(&conn, QStringLiteral("INSERT INTO EMISSARIOTEMPSAL (EPMID,ETSPASSOTEMPO,ETSSALINIDADE,"
                                                    "ETSTEMPERATURA) VALUES (:EPMID,:ETSPASSOTEMPO,:ETSSALINIDADE,"
                                                    ":ETSTEMPERATURA)"));
            TADOQueryZv profundidade(&conn,
                                     QStringLiteral("INSERT INTO EMISSARIOPROFMEDICAO (EMIID,EPMID,EPMPROFUNDIDADE,"
                                                    "EPMSALINIDADE,EPMTEMPERATURA) VALUES (:EMIID,:EPMID,"
                                                    ":EPMPROFUNDIDADE,:EPMSALINIDADE,:EPMTEMPERATURA)"));
            profundidade.setIdField(QStringLiteral("EPMID"));
            // New depth rows are numbered from the highest stored id, because the series rows need
            // that id as their EPMID. On an empty table MAX is null, reads as 0, and the counter
            // is left alone.
            const qlonglong maior =
                ValorSql(conn, QStringLiteral("SELECT MAX(EPMID) FROM EMISSARIOPROFMEDICAO")).toLongLong();
            if (maior > 0)
                profundidade.setLastID(static_cast<uint32_t>(maior));
            const QString pergunta = traduz("Deseja remover as informações e salinidades existentes?");
            // In the mode of several depths, 0 means that the line of depths has not been read
            // yet.
            int np = 0;
            int primeiroPasso = 0; // steps already stored before the import
            std::vector<int> ids;
            if (modo == TModoPerfil::SerieDeUmaProfundidade) {
                np = 1;
                ids = {dono};
                // Without a yes the old series stays and the new steps continue after it: with 10
                // steps stored, the first data line becomes step 11.
                const int guardadas =
                    conta(QStringLiteral("SELECT COUNT(*) FROM EMISSARIOTEMPSAL WHERE EPMID=:C"), dono);
                if (ui.confirm && ui.confirm(pergunta))
                    ExecutaSql(conn, QStringLiteral("DELETE FROM EMISSARIOTEMPSAL WHERE EPMID=:C"),
                               {{QStringLiteral("C"), dono}});
                else
                    primeiroPasso = guardadas;
            } else {
                // Here the question appears only when the outfall already has depths. Without a
                // yes, the imported depths are added beside the stored ones.
                np = modo == TModoPerfil::PerfilPermanente ? 1 : 0;
                if (conta(QStringLiteral("SELECT COUNT(*) FROM EMISSARIOPROFMEDICAO WHERE EMIID=:C"), dono) > 0 &&
                    ui.confirm && ui.confirm(pergunta))
                    ExecutaSql(conn, QStringLiteral("DELETE FROM EMISSARIOPROFMEDICAO WHERE EMIID=:C"),
                               {{QStringLiteral("C"), dono}});
            }
            std::vector<double> profundidades;
            const auto insereProfundidade = [&](double z, const QVariant& t, const QVariant& s) {
                profundidade.SetParam(QStringLiteral("EMIID"), dono);
                profundidade.SetParam(QStringLiteral("EPMPROFUNDIDADE"), z);
                profundidade.SetParam(QStringLiteral("EPMTEMPERATURA"), t);
                profundidade.SetParam(QStringLiteral("EPMSALINIDADE"), s);
                profundidade.ExecSQL();
                return static_cast<int>(profundidade.LastID());
            };
            // The parser gets the physical line number, while `lidas` counts data lines only, so
            // the two differ once a comment or blank line has been skipped.
            for (qsizetype i = 0; i < linhas.size(); ++i) {
                const QString t = linhas[i].trimmed();
                if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
                    continue;
                TLinhaImportacao linha(linhas[i], static_cast<int>(i + 1));
                // The first line with content sets np. Depths of 5, 10 and 20 give np = 3, and
                // every later line is then read as an index, three temperatures and three
                // salinities.
                if (modo == TModoPerfil::SeriesPorProfundidade && np == 0) {
                    for (int f = 1; !linha.campo(f).trimmed().isEmpty(); ++f)
                        profundidades.push_back(linha.real(f));
                    linha.confere();
                    if (profundidades.empty())
                        throw std::runtime_error(
                            traduz("A primeira linha deve conter ao menos o valor de uma profundidade.").toStdString());
                    np = static_cast<int>(profundidades.size());
                    continue;
                }
                // Steps come from the order of the lines; the index in field 1 is not read, so
                // indices 10, 20, 30 are still stored as consecutive steps.
                const int passo = lidas + 1;
                std::vector<TLeituraPerfil> valores;
                // The whole line is read and checked before its first insert.
                for (int p = 1; p <= np; ++p)
                    valores.push_back(leValores(linha, p, np));
                const double z = modo == TModoPerfil::PerfilPermanente ? linha.real(1) : 0;
                linha.confere(linha.lidos()); // the columns of its depths
                for (int p = 1; p <= np; ++p) {
                    const TLeituraPerfil& v = valores[static_cast<std::size_t>(p - 1)];
                    if (modo == TModoPerfil::PerfilPermanente) {
                        insereProfundidade(z, v.temperatura, v.salinidade);
                        continue;
                    }
                    // The depth rows are created with the first data line, in field order, so that
                    // ids[p - 1] belongs to depth p on all later lines. Their own temperature and
                    // salinity stay null, since the values go to the series.
                    if (modo == TModoPerfil::SeriesPorProfundidade && passo == 1)
                        ids.push_back(
                            insereProfundidade(profundidades[static_cast<std::size_t>(p - 1)], QVariant(), QVariant()));
                    serie.SetParam(QStringLiteral("EPMID"), ids[static_cast<std::size_t>(p - 1)]);
                    serie.SetParam(QStringLiteral("ETSPASSOTEMPO"), primeiroPasso + passo);
                    serie.SetParam(QStringLiteral("ETSTEMPERATURA"), v.temperatura);
                    serie.SetParam(QStringLiteral("ETSSALINIDADE"), v.salinidade);
                    serie.ExecSQL();
                }
                // Advanced only after all rows of the line are stored; a failure at any depth
                // therefore still reports this line.
                lidas = passo;
            }
        }))
        return lidas + 1;
    if (ui.hourGlass)
        ui.hourGlass(false);
    return 0;
}
