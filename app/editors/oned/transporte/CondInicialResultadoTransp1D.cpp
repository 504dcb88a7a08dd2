/*
 * Copies the concentrations of one saved instant of a 1D transport result into the initial
 * condition records of a model. The model's kind selects the column pairs, the folder and time
 * select the file, and each result row is matched to a section of the mesh by id or by name. The
 * copying function raises on failure; ImportaCondInicial1DDoResultado turns that into a log entry,
 * a message and false.
 */
#include "CondInicialResultadoTransp1D.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "MessageDlg.h"
#include "ResultLayouts.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace ci = col::CONDICAOINICIALSORVEL;

// Each pair is the initial condition column to fill and the result field that feeds it. A kind
// collects every group that lists it: kind 5 gets salinity and temperature, kind 1 eleven pairs.
// No kind may get the same target twice, since the pairs become one SET list; that is why generic
// concentration and salinity can share CI1CONC. An unlisted kind gives an empty list.
std::vector<std::pair<const char*, const char*>> ColunasCondInicialResultado1D(int tpMod)
{
    struct Grupo {
        std::initializer_list<int> tipos;
        std::initializer_list<std::pair<const char*, const char*>> colunas;
    };
    static const Grupo grupos[] = {
        {{0}, {{ci::CI1CONC, "CONC"}}},
        {{1, 4, 5}, {{ci::CI1CONC, "CONC_SALINIDADE"}}},
        {{1, 5, 6}, {{ci::CI1CONCTEMPERATURA, "CONC_TEMPERATURA"}}},
        {{1, 3, 8},
         {{ci::CI1CONCAMONIA, "CONC_AMONIA"},
          {ci::CI1CONCNITRATO, "CONC_NITRATO"},
          {ci::CI1CONCZOOPLANCTON, "CONC_ZOOPLANCTON"},
          {ci::CI1CONCNITROGORG, "CONC_NITROGENIOORG"},
          {ci::CI1CONCCLOROFILA, "CONC_CLOROFILA"}}},
        {{1, 7, 8}, {{ci::CI1CONCFOSFORG, "CONC_FOSFOROORG"}, {ci::CI1CONCFOSFINORG, "CONC_FOSFOROINORG"}}},
        {{1, 2}, {{ci::CI1CONCOD, "CONC_OD"}, {ci::CI1CONCDBO, "CONC_DBO"}}},
        {{9}, {{ci::CI1CONCCARBORG, "CONC_CARBORG"}, {ci::CI1CONCOD, "CONC_OD"}}},
    };
    std::vector<std::pair<const char*, const char*>> r;
    for (const Grupo& g : grupos)
        if (std::find(g.tipos.begin(), g.tipos.end(), tpMod) != g.tipos.end())
            r.insert(r.end(), g.colunas.begin(), g.colunas.end());
    return r;
}

void CopiaCondInicialResultadoTransp1D(TADOConnectionZV& c, int tpMod, int mt1id, int m1did, const QString& pasta,
                                       double tempo)
{
    const QString arquivo = QDir(pasta).filePath(NomeArquivoResultado(PrefixoResultado::Qualidade1D, tempo));
    if (!QFileInfo::exists(arquivo))
        throw std::runtime_error("result file not found: " + arquivo.toStdString());
    corvane::ClientDataSet ds(arquivo);
    ds.open();
    ds.setLogChanges(false);
    const auto colunas = ColunasCondInicialResultado1D(tpMod);
    std::vector<int> campos;
    QString sets;
    // Every field is looked up before the first update, so a result lacking one raises with no
    // record touched. Position k ties together the pair, the field index in `campos` and the
    // parameter :Vk, so the three must stay aligned.
    for (std::size_t k = 0; k < colunas.size(); ++k) {
        const int i = ds.fieldIndex(QString::fromLatin1(colunas[k].second));
        if (i < 0)
            throw std::runtime_error(std::string("result field not found: ") + colunas[k].second);
        campos.push_back(i);
        sets += QStringLiteral("%1%2 = :V%3")
                    .arg(k ? QStringLiteral(", ") : QString(), QLatin1String(colunas[k].first), QString::number(k));
    }
    // Without columns the UPDATE would have an empty SET list; the function returns normally,
    // having written nothing.
    if (colunas.empty())
        return;
    // The mesh's sections by name and by id, read once.
    QHash<QString, int> porNome;
    // Maps each id to itself, serving as the set of ids in this mesh: a lookup gives the id back,
    // or −1 for a section of another mesh.
    QHash<int, int> porId;
    {
        TADOQueryZv s(&c, QStringLiteral("SELECT SE1ID, SE1NOME FROM SECAO1D WHERE M1DID = :M1DID"));
        s.SetParam(QStringLiteral("M1DID"), m1did);
        for (s.Open(); !s.Eof(); s.Next()) {
            const int id = s.Fields(0).AsInteger();
            // Names are trimmed here and again when looked up, so padding does not prevent a
            // match. If two sections share a name, the one read last is kept.
            porNome.insert(s.Fields(1).AsString().trimmed(), id);
            porId.insert(id, id);
        }
    }
    // The key is read from the first field in both cases; the presence of IDENT decides whether it
    // is taken as a section id or as a name.
    const bool porIdent = ds.findField(QStringLiteral("IDENT")) != nullptr;
    corvane::Savepoint sp(c, QStringLiteral("cond_inicial_resultado1d"));
    TADOQueryZv u(
        &c, QStringLiteral("UPDATE CONDICAOINICIALSORVEL SET %1 WHERE MT1ID = :MT1ID AND SE1ID = :SE1ID").arg(sets));
    for (std::size_t r = 0; r < ds.rowCount(); ++r) {
        const QString chave = ds.stringAt(r, 0).trimmed();
        const int se1id = porIdent ? porId.value(chave.toInt(), -1) : porNome.value(chave, -1);
        // A result row for a section outside the mesh is skipped, and sections without a result
        // row keep their present values. The UPDATE creates no records, so the model's must
        // already exist.
        if (se1id < 0)
            continue;
        for (std::size_t k = 0; k < campos.size(); ++k)
            u.SetParam(QStringLiteral("V%1").arg(k), ds.floatAt(r, campos[k]), ftFloat);
        u.SetParam(QStringLiteral("MT1ID"), mt1id);
        u.SetParam(QStringLiteral("SE1ID"), se1id);
        u.ExecSQL();
    }
    // Reached only after the last row; an exception during the updates leaves the function with
    // the savepoint unreleased.
    sp.release();
}

bool ImportaCondInicial1DDoResultado(int tpMod, int mt1id, int m1did, const QString& diretorio, double tempo,
                                     const std::function<void(const QString&)>& erro)
{
    try {
        CopiaCondInicialResultadoTransp1D(ProjectConnection(), tpMod, mt1id, m1did, diretorio, tempo);
        return true;
    } catch (const std::exception& e) {
        if (AppControl)
            AppControl->AddLog(QString::fromUtf8(e.what()));
        // The user sees this general text, while the detailed cause goes only to the log, when
        // there is an AppControl. A given `erro` replaces the message box, so a caller can report
        // the failure its own way.
        const QString texto = traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível fazer a importação."));
        if (erro)
            erro(texto);
        else
            corvane::showMessageBox(nullptr, mtError, texto, mbOK);
        return false;
    }
}

bool ImportaCondInicial1DAcoplado(int /*tipo2DH*/, int mt1id, int m1did, const QString& diretorio, double tempo)
{
    // The kind is read from the record of model mt1id. This query runs outside the try block of
    // the function called below, so an exception from it reaches the caller instead of becoming
    // false.
    const int tipo =
        ValorSql(ProjectConnection(), QStringLiteral("SELECT MT1TIPOMODELO FROM MODTRANSP1D WHERE MT1ID = :MT1ID"),
                 {{QStringLiteral("MT1ID"), mt1id}})
            .toInt();
    return ImportaCondInicial1DDoResultado(tipo, mt1id, m1did, diretorio, tempo);
}
