// Every view of the result window opened on a file of wide values (negative
// and three-digit exponents, eight decimals, seven-digit coordinates and
// node numbers, dates with their time): no cell shows its text cut, as the
// view paints it, whatever fonts the machine has.
#include "CelulasCortadas.h"
#include "ClientDataSet.h"
#include "ResultViews.h"
#include "ShellTestSupport.h"
#include "TfrmResultado.h"

#include <gtest/gtest.h>
#include <QTableView>

namespace {

const double kLargos[] = {-7456789.12345678, 712345.67890123, -1.23456789e-5, -5.0e-100,
                          3.0131e-7,         -1.0332e+3,      4.0e+100,       -0.000123456789};

bool inteiro(const QString& campo)
{
    return campo.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0 ||
           campo.compare(QLatin1String("SECAO"), Qt::CaseInsensitive) == 0;
}

bool data(const QString& campo)
{
    return campo.compare(QLatin1String("TEMPO_dt"), Qt::CaseInsensitive) == 0;
}

// A file holding every field of the view, each row another wide value.
void escreveArquivo(const QString& arquivo, const TVisaoResultado& v)
{
    corvane::ClientDataSet ds;
    for (const TColunaResultado& c : v.colunas)
        if (ds.fieldIndex(c.campo) < 0)
            ds.addFieldDef(c.campo, inteiro(c.campo) ? corvane::FieldType::Integer
                                    : data(c.campo)  ? corvane::FieldType::DateTime
                                                     : corvane::FieldType::Double);
    ds.createDataSet();
    const std::size_t linhas = std::size(kLargos);
    ds.appendRows(linhas);
    for (std::size_t r = 0; r < linhas; ++r)
        for (int f = 0; f < ds.fieldCount(); ++f) {
            const double x = kLargos[(r + static_cast<std::size_t>(f)) % linhas];
            const QString& nome = ds.fieldDefs()[f].name;
            if (inteiro(nome))
                ds.setValueAt(r, f, 1234567 + static_cast<int>(r));
            else if (data(nome))
                ds.setDateTimeAt(r, f, 46387.0 + r + 0.6041666);
            else
                ds.setFloatAt(r, f, x);
        }
    ds.saveToFile(arquivo);
}

TEST(ResultCells, EveryViewShowsEveryWideValueWhole)
{
    shelltest::ScratchDir scratch;
    int vistas = 0;
    for (int tipo = 1; tipo <= 28; ++tipo) {
        const TVisaoResultado* v = VisaoResultado(tipo);
        if (!v)
            continue;
        ++vistas;
        const QString arquivo = scratch.path(QStringLiteral("V%1.CDS").arg(tipo));
        escreveArquivo(arquivo, *v);
        TfrmResultado w;
        ASSERT_TRUE(w.MostraArquivo(arquivo, QStringLiteral("Largos"), tipo)) << tipo;
        EXPECT_EQ(testsupport::celulasCortadas(w.grade()), QStringList()) << "view " << tipo;
        w.hide();
    }
    EXPECT_GT(vistas, 20) << "the result views are found";
}

// The probe itself: a column narrower than its text is reported.
TEST(ResultCells, ANarrowedColumnIsFoundCut)
{
    shelltest::ScratchDir scratch;
    const QString arquivo = scratch.path(QStringLiteral("V1.CDS"));
    escreveArquivo(arquivo, *VisaoResultado(1));
    TfrmResultado w;
    ASSERT_TRUE(w.MostraArquivo(arquivo, QStringLiteral("Largos"), 1));
    w.grade()->setColumnWidth(1, w.grade()->columnWidth(1) - 2);
    EXPECT_FALSE(testsupport::celulasCortadas(w.grade()).isEmpty());
    w.hide();
}

} // namespace
