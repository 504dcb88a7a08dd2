/*
 * Keeps the fixed table of datasets and turns an entry's index into an address. subDatasetHycom
 * picks the sub-dataset from a variable's description, and enderecoHycom joins it with the stored
 * server base, the entry's path and, where needed, the year. The index is the key shared by the
 * table and both functions, so the position of a row matters.
 */
#include "CatalogoHycom.h"

#include "RegistrySettings.h"

#include <QStringList>

#include <array>

namespace corvane::netcdf {

namespace {

const char* const kChave = "\\Software\\Corvane\\Hycom";
const char* const kValor = "EnderecoServidor";
const char* const kPadrao = "https://tds.hycom.org";

// Used by entries 3, 6 and 8, for which subDatasetHycom returns these same names as literals. A
// name changed here must be changed there too.
const QStringList kTs = {"ssh", "uv3z", "ts3z"};

const std::array<EntradaHycom, kEntradasHycom>& entradas()
{
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid. subDatasetHycom compares indexes by number: a row inserted before the ninth would
    // shift the entries it means. With fewer rows than kEntradasHycom the rest would be default
    // entries without a path.
    static const std::array<EntradaHycom, kEntradasHycom> e = {{
        {"10-08-2024 → Presente     ✓ (FMRC_ESPC-D-V02/ele+maré)",
         "ESPC-D-V02/ssh",
         true,
         {},
         false,
         QDate(2024, 8, 10),
         QDate()},
        {"10-08-2024 → Presente     ✓ (FMRC_ESPC-D-V02/ele)",
         "ESPC-D-V02/Sssh",
         true,
         {},
         false,
         QDate(2024, 8, 10),
         QDate()},
        {"10-08-2024 → Presente     ✓ (FMRC_ESPC-D-V02/uvts3d)",
         "ESPC-D-V02",
         true,
         {"u3z", "v3z", "t3z", "s3z"},
         false,
         QDate(2024, 8, 10),
         QDate()},
        {"04-12-2018 → 04-09-2024 ✓ (GLBy0.08/expt_93.0)", "GLBy0.08/expt_93.0", false, kTs, true, QDate(2018, 12, 4),
         QDate(2024, 9, 4)},
        {"01-01-2018 → 18-02-2020 ✓ (GLBv0.08/expt_93.0)",
         "GLBv0.08/expt_93.0",
         false,
         {},
         false,
         QDate(2018, 1, 1),
         QDate(2020, 2, 18)},
        {"19-09-2018 → 08-12-2018 ✓ (GLBu0.08/expt_93.0)",
         "GLBu0.08/expt_93.0",
         false,
         {},
         false,
         QDate(2018, 9, 19),
         QDate(2018, 12, 8)},
        {"01-10-2017 → 31-12-2017 ✓ (GLBv0.08/expt_92.9)", "GLBv0.08/expt_92.9", false, kTs, true, QDate(2017, 10, 1),
         QDate(2017, 12, 31)},
        {"01-06-2017 → 30-09-2017 ✓ (GLBv0.08/expt_57.7)",
         "GLBv0.08/expt_57.7",
         false,
         {},
         false,
         QDate(2017, 6, 1),
         QDate(2017, 9, 30)},
        {"01-02-2017 → 31-05-2017 ✓ (GLBv0.08/expt_92.8)", "GLBv0.08/expt_92.8", false, kTs, true, QDate(2017, 2, 1),
         QDate(2017, 5, 31)},
        {"01-05-2016 → 31-01-2017 ✓ (GLBv0.08/expt_57.2)",
         "GLBv0.08/expt_57.2",
         false,
         {},
         false,
         QDate(2016, 5, 1),
         QDate(2017, 1, 31)},
        {"01-07-2014 → 30-04-2016 ✓ (GLBv0.08/expt_56.3)",
         "GLBv0.08/expt_56.3",
         false,
         {},
         false,
         QDate(2014, 7, 1),
         QDate(2016, 4, 30)},
        {"01-01-1994 → 31-12-2015 ~  (GLBv0.08/expt_53.X)",
         "GLBv0.08/expt_53.X/data",
         true,
         {},
         false,
         QDate(1994, 1, 1),
         QDate(2015, 12, 31)},
    }};
    return e;
}

} // namespace

const EntradaHycom& entradaHycom(int entry)
{
    // An index outside the table throws std::out_of_range. A negative one becomes a huge size_t
    // and throws as well.
    return entradas().at(static_cast<size_t>(entry));
}

QString enderecoBaseHycom()
{
    return RegistrySettings::readString(kChave, kValor, kPadrao);
}

void defineEnderecoBaseHycom(const QString& base)
{
    RegistrySettings::write(kChave, kValor, base);
}

QString enderecoHycom(int entry, int year, const QString& sub)
{
    const EntradaHycom& e = entradaHycom(entry);
    QString base = enderecoBaseHycom();
    // Removes every trailing slash, so a base stored with or without one gives the same address.
    while (base.endsWith('/'))
        base.chop(1);
    QString path = base + "/thredds/dodsC/" + e.caminho;
    if (!sub.isEmpty())
        path += "/" + sub;
    // The year comes last, after the sub-dataset: entry 2 with "u3z" and 2025 ends in
    // ESPC-D-V02/u3z/2025. For an entry not split by year, `year` has no effect.
    if (e.porAno)
        path += QString("/%1").arg(year, 4, 10, QChar(' '));
    return path;
}

QString subDatasetHycom(int entry, const QString& description)
{
    const QString d = description.toLower();
    if (entry == 3 || entry == 6 || entry == 8) {
        if (d.contains("water_temp") || d.contains("salinity"))
            return "ts3z";
        if (d.contains("water_u") || d.contains("water_v"))
            return "uv3z";
        // Whatever is not temperature, salinity or velocity falls to the surface dataset, an
        // unknown description included.
        return "ssh";
    }
    // This entry keeps each variable in a dataset of its own, so u and v are told apart here,
    // while "uv3z" above holds both.
    if (entry == 2) {
        if (d.contains("water_temp"))
            return "t3z";
        if (d.contains("salinity"))
            return "s3z";
        if (d.contains("water_u"))
            return "u3z";
        if (d.contains("water_v"))
            return "v3z";
    }
    // With the empty name enderecoHycom leaves the sub-dataset segment out.
    return {};
}

} // namespace corvane::netcdf
