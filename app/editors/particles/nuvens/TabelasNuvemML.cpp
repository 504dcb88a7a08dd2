/*
 * Each function loads a result file named by prefix and time, finds its columns by name and passes
 * once over the records. The two writers load the source before they remove the destination, so a
 * load that throws leaves the earlier table in place. They then build the table in memory and save
 * it as the last step. The cloud table draws on a second file, whose times are in milliseconds,
 * while the extents go back to the caller and no file is written.
 */
#include "TabelasNuvemML.h"

#include "ClientDataSet.h"
#include "NuvemML.h"
#include "StudyFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <stdexcept>

using corvane::ClientDataSet;
using corvane::FieldType;

namespace {

// The number of an origin in the list, else the stored id.
int numeroFonte(const TListaFontes& lista, int id)
{
    // The first entry with this id decides: a text of "12" gives 12, while a text that is no whole
    // number, such as "A3", gives the id itself. An id missing from the list also comes back
    // unchanged.
    for (const auto& [texto, i] : lista)
        if (i == id) {
            bool ok = false;
            const int n = texto.toInt(&ok);
            return ok ? n : id;
        }
    return id;
}

QString arquivo(const QString& pasta, const char* prefixo, double tempo)
{
    return QDir(pasta).filePath(NomeArquivoResultado(QString::fromLatin1(prefixo), tempo));
}
} // namespace

void EscreveTabelaNuvem(const QString& resultados, TListaFontes& fonteID, int mtlid, double tempo,
                        const QString& destino)
{
    ClientDataSet nuv;
    nuv.loadFromFile(arquivo(resultados, "NUV", tempo));
    QFile::remove(destino);
    ClientDataSet tabela;
    tabela.addFieldDef(QStringLiteral("REG"), FieldType::Integer);
    tabela.addFieldDef(QStringLiteral("FONTE"), FieldType::Integer);
    tabela.addFieldDef(QStringLiteral("POSICAO_X"), FieldType::Double);
    tabela.addFieldDef(QStringLiteral("POSICAO_Y"), FieldType::Double);
    tabela.addFieldDef(QStringLiteral("MASSA"), FieldType::Double);
    tabela.addFieldDef(QStringLiteral("TEMPO_VIDA"), FieldType::Double);
    tabela.addFieldDef(QStringLiteral("ABSORVIDA"), FieldType::Integer);
    tabela.createDataSet();
    tabela.setLogChanges(false);
    // Has to run before the first call of copia, which reads fonteID by reference to turn ids into
    // origin numbers.
    MontaListaFontes(fonteID, mtlid);
    // Fills columns 1 to 5 only; REG and ABSORVIDA are left to the caller because they differ
    // between the two sources. Columns are looked up in the dataset passed in, so the cloud file
    // and FORA.CDS may order theirs differently. Life time goes from seconds to hours: 5400
    // becomes 1.5.
    const auto copia = [&](const ClientDataSet& ds, std::size_t r, std::size_t linha) {
        tabela.setIntegerAt(linha, 1, numeroFonte(fonteID, ds.integerAt(r, ColunaArquivo(ds, "FONTE"))));
        tabela.setFloatAt(linha, 2, ds.floatAt(r, ColunaArquivo(ds, "POSICAOX")));
        tabela.setFloatAt(linha, 3, ds.floatAt(r, ColunaArquivo(ds, "POSICAOY")));
        tabela.setFloatAt(linha, 4, ds.floatAt(r, ColunaArquivo(ds, "MASSA")));
        tabela.setFloatAt(linha, 5, ds.floatAt(r, ColunaArquivo(ds, "TEMPOVIDA")) / 3600);
    };
    tabela.appendRows(nuv.rowCount());
    for (std::size_t r = 0; r < nuv.rowCount(); ++r) {
        tabela.setIntegerAt(r, 0, static_cast<int>(r) + 1);
        copia(nuv, r, r);
        tabela.setIntegerAt(r, 6, 0);
    }
    const QString fora = QDir(resultados).filePath(QStringLiteral("FORA.CDS"));
    if (QFileInfo::exists(fora)) {
        ClientDataSet a;
        a.loadFromFile(fora);
        // TEMPO in FORA.CDS is compared in whole milliseconds: 12.5 s gives 12500. Without the
        // rounding, a product falling just below a whole number would drop the records of that
        // very instant.
        const double limite = static_cast<double>(std::llround(tempo * 1000));
        const int cT = ColunaArquivo(a, "TEMPO");
        for (std::size_t r = 0; r < a.rowCount(); ++r) {
            if (!(a.floatAt(r, cT) <= limite))
                continue;
            // Taken before the append, so it is the index of the new row. Rows are added singly
            // because the number of records that pass the time test isn't known beforehand.
            const std::size_t linha = tabela.rowCount();
            tabela.appendRows(1);
            tabela.setIntegerAt(linha, 0, 0);
            copia(a, r, linha);
        }
    }
    tabela.saveToFile(destino);
}

std::vector<TLimiteNuvem> LimitesNuvemPorFonte(const QString& resultados, double tempo)
{
    ClientDataSet nuv;
    nuv.loadFromFile(arquivo(resultados, "NUV", tempo));
    const int cF = ColunaArquivo(nuv, "FONTE"), cX = ColunaArquivo(nuv, "POSICAOX"),
              cY = ColunaArquivo(nuv, "POSICAOY");
    std::vector<TLimiteNuvem> limites;
    // The starting box is inside out, so the first point sets all four sides.
    constexpr double maior = std::numeric_limits<double>::max();
    // Index of the previous record's group, so a run of records from one source needs no search.
    // Sources 5, 5, 7, 5 give indices 0, 0, 1, 0, with a search at the first, third and fourth
    // records.
    std::size_t atual = 0;
    for (std::size_t r = 0; r < nuv.rowCount(); ++r) {
        const int fonte = nuv.integerAt(r, cF);
        if (limites.empty() || limites[atual].fonte != fonte) {
            atual = 0;
            while (atual < limites.size() && limites[atual].fonte != fonte)
                ++atual;
            if (atual == limites.size())
                limites.push_back({fonte, maior, -maior, maior, -maior});
        }
        // Bound only after a possible push_back, which can move the elements and would leave an
        // earlier reference dangling.
        TLimiteNuvem& l = limites[atual];
        const double x = nuv.floatAt(r, cX), y = nuv.floatAt(r, cY);
        l.minx = std::min(l.minx, x);
        l.maxx = std::max(l.maxx, x);
        l.miny = std::min(l.miny, y);
        l.maxy = std::max(l.maxy, y);
    }
    return limites;
}

void EscreveGradeSedimentacao(const QString& resultados, double tempo, const TGradeSedimentacao& g,
                              const QString& destino)
{
    ClientDataSet sed;
    sed.loadFromFile(arquivo(resultados, "SED", tempo));
    QFile::remove(destino);
    ClientDataSet tabela;
    tabela.addFieldDef(QStringLiteral("PX"), FieldType::Double);
    tabela.addFieldDef(QStringLiteral("PY"), FieldType::Double);
    tabela.addFieldDef(QStringLiteral("MASSA"), FieldType::Double);
    tabela.createDataSet();
    tabela.setLogChanges(false);
    const int cI = ColunaArquivo(sed, "I"), cJ = ColunaArquivo(sed, "J"), cM = ColunaArquivo(sed, "MASSA");
    // nx and ny must not be zero, as both divide here.
    const double dx = (g.maxx - g.minx) / g.nx, dy = (g.maxy - g.miny) / g.ny;
    tabela.appendRows(sed.rowCount());
    for (std::size_t r = 0; r < sed.rowCount(); ++r) {
        tabela.setFloatAt(r, 0, (sed.integerAt(r, cI) - 0.5) * dx + g.minx);
        tabela.setFloatAt(r, 1, (sed.integerAt(r, cJ) - 0.5) * dy + g.miny);
        tabela.setFloatAt(r, 2, sed.floatAt(r, cM));
    }
    tabela.saveToFile(destino);
}
