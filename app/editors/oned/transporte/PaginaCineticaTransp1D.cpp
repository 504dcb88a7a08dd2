/*
 * Builds the kinetics page of the 1D transport model from a single table of constants and keeps
 * its sub-pages and edits in step with the model's kind. The constructor walks the table once,
 * creating forms and groups as they are first needed and remembering each edit with its column.
 * Afterwards mostraSubPaginas decides which sub-pages show, while aplicaEditaveis asks
 * ConstanteCineticaEditavel1D whether each remembered edit may be changed. Both read the kind from
 * the current model record, so they depend on that dataset being open and holding a row.
 */
#include "PaginaCineticaTransp1D.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "SchemaColumns.h"
#include "TiposTransporte1D.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// For plain ASCII identifiers such as column names. Group titles contain accents and are read as
// UTF-8 instead.
QString nome(const char* c)
{
    return QString::fromLatin1(c);
}

// An empty list or a kind of -1, used when there is no record, simply gives false for the lists in
// this code.
bool em(int v, std::initializer_list<int> lista)
{
    for (int x : lista)
        if (x == v)
            return true;
    return false;
}

// One constant: its sub-page, its group there (none: the sub-page's own
// form), its column and its caption.
struct TConstanteCinetica {
    // Object name of the sub-page. The editing rules compare it too, so moving a constant to or
    // from "tabCinClorofila" also changes when it can be edited.
    const char* aba;
    // Untranslated group title, which also serves as the group's key: rows meant for one box must
    // spell it identically, or a second box appears.
    const char* grupo;
    // Column of the model table. It binds the edit, gives it its name after "txt" and is the key
    // of the editing rules.
    const char* coluna;
    const char* legenda;
};

// Row order is layout order: fields appear in their form, and groups on their sub-page, in the
// sequence of the table. The strings are only marked for translation here and translated when the
// page is built. A double ampersand shows as a single one, since Qt reads a lone one as a shortcut
// mark. The table is static, so the column pointers kept in `edits_` stay valid.
const std::vector<TConstanteCinetica>& Constantes()
{
    namespace C = col::MODTRANSP1D;
    // clang-format off
    static const std::vector<TConstanteCinetica> tabela = {
        {"tabCinODDBO", nullptr, C::MT1KDBO, QT_TRANSLATE_NOOP("Corvane", "Const. ½Saturação/Oxid. DBO")},
        {"tabCinODDBO", nullptr, C::MT1CALIBRATAXAREAERACAO, QT_TRANSLATE_NOOP("Corvane", "Calibra Taxa de Reaeração")},
        {"tabCinODDBO", nullptr, C::MT1FRACAODBODISSOLVIDO, QT_TRANSLATE_NOOP("Corvane", "Fração de DBO Dissolvido")},
        {"tabCinODDBO", nullptr, C::MT1DEMANDAO2SEDIMENTO, QT_TRANSLATE_NOOP("Corvane", "Demanda de Oxigênio no Sedimento")},
        {"tabCinODDBO", nullptr, C::MT1COEFDESOXIGENACAO, QT_TRANSLATE_NOOP("Corvane", "Taxa de Desoxigenação")},
        {"tabCinODDBO", nullptr, C::MT1TAXAREAERACAO, QT_TRANSLATE_NOOP("Corvane", "Taxa de Reaeração")},
        {"tabCinNitrogenio", nullptr, C::MT1COEFMINERALINITROGENIO, QT_TRANSLATE_NOOP("Corvane", "Taxa Mineralização N_Orgânico")},
        {"tabCinNitrogenio", nullptr, C::MT1FRACAONORGDISSOLV, QT_TRANSLATE_NOOP("Corvane", "Fração N_Orgânico Dissolvida")},
        {"tabCinNitrogenio", nullptr, C::MT1FRACAOMORTERESPFITONITORG, QT_TRANSLATE_NOOP("Corvane", "Fração Morte Resp. Fitoplâncton")},
        {"tabCinFosforo", nullptr, C::MT1VELPRECIPFOSFOROINORG, QT_TRANSLATE_NOOP("Corvane", "Velocidade Precipitação P_Inorg")},
        {"tabCinFosforo", nullptr, C::MT1FRACMORTERESPFITOPRFOSORG, QT_TRANSLATE_NOOP("Corvane", "Fração Morte Resp. Fitoplâncton")},
        {"tabCinFosforo", nullptr, C::MT1FRACAOPORGDISSOLVIDO, QT_TRANSLATE_NOOP("Corvane", "Fração P_Orgânico Dissolvido")},
        {"tabCinFosforo", nullptr, C::MT1COEFMINERALIFOSFORO, QT_TRANSLATE_NOOP("Corvane", "Taxa Mineralização P_Orgânico")},
        {"tabCinClorofila", nullptr, C::MT1VELSEDFITO, QT_TRANSLATE_NOOP("Corvane", "Vel. de Sedimentação")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Zooplâncton && Clorofila"), C::MT1OTIMOLUZ, QT_TRANSLATE_NOOP("Corvane", "Nível Ótimo de Luz")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Zooplâncton && Clorofila"), C::MT1TAXAMEIASATPREFAMONIA, QT_TRANSLATE_NOOP("Corvane", "Const. ½Saturação/Amônio")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Zooplâncton && Clorofila"), C::MT1QTDOXIGENIOCONSUMIDA, QT_TRANSLATE_NOOP("Corvane", "Qtd. Oxigênio Consumido")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Zooplâncton && Clorofila"), C::MT1CONSTMEIASATN, QT_TRANSLATE_NOOP("Corvane", "Const. ½Saturação N")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Zooplâncton && Clorofila"), C::MT1CONSTMEIASATP, QT_TRANSLATE_NOOP("Corvane", "Const. ½Saturação P")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Zooplâncton && Clorofila"), C::MT1CONSTMEIASATCONSFOSF, QT_TRANSLATE_NOOP("Corvane", "Const. ½Saturação  Fósforo")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Zooplâncton && Clorofila"), C::MT1CONSTMEIASATCONSFOSFINORG, QT_TRANSLATE_NOOP("Corvane", "Const. ½Sat. Fósf. Inorg")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Clorofila"), C::MT1TAXAPERDAFITOPORRESPEXCRE, QT_TRANSLATE_NOOP("Corvane", "Perda Resp. ")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Clorofila"), C::MT1TAXACRESFITO, QT_TRANSLATE_NOOP("Corvane", "Taxa de Crescimento")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Clorofila"), C::MT1RELCARBONOCLORFILA, QT_TRANSLATE_NOOP("Corvane", "Razão Carbono/Clorofila")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Razão Nitrogênio/Clorofila"), C::MT1RAZAONITCLOROFILAMAX, QT_TRANSLATE_NOOP("Corvane", "Máximo")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Razão Nitrogênio/Clorofila"), C::MT1RAZAONITCLOROFILAMIN, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Razão Fósforo/Clorofila"), C::MT1RAZAOFOSFOROCLOROFILAMAX, QT_TRANSLATE_NOOP("Corvane", "Máximo")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Razão Fósforo/Clorofila"), C::MT1RAZAOFOSFOROCLOROFILAMIN, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Predação pelo Zooplâncton"), C::MT1TAXAPREDACAOZOOSOBREFITO, QT_TRANSLATE_NOOP("Corvane", "Const. ½Saturação")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Predação pelo Zooplâncton"), C::MT1EFICPREDZOOSOBREFITO, QT_TRANSLATE_NOOP("Corvane", "Eficiência")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Predação pelo Zooplâncton"), C::MT1TAXAPREDFITO, QT_TRANSLATE_NOOP("Corvane", "Taxa ")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Zooplâncton"), C::MT1TAXAPERDAZOOPORRESPEXCRE, QT_TRANSLATE_NOOP("Corvane", "Perda por Resp. ")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Zooplâncton"), C::MT1PERDAZOOPORPREDACAO, QT_TRANSLATE_NOOP("Corvane", "Taxa de Perdas por Predação")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Taxa de Morte não Predatória"), C::MT1TXMORTENPREDFITO, QT_TRANSLATE_NOOP("Corvane", "Fitoplâncton")},
        {"tabCinClorofila", QT_TRANSLATE_NOOP("Corvane", "Taxa de Morte não Predatória"), C::MT1TXMORTENPREDZOO, QT_TRANSLATE_NOOP("Corvane", "Zooplâncton")},
        {"tabCinComuns", nullptr, C::MT1TAXADESNITRIFICACAO, QT_TRANSLATE_NOOP("Corvane", "Taxa de Desnitrificação")},
        {"tabCinComuns", QT_TRANSLATE_NOOP("Corvane", "Nitrificação"), C::MT1TAXANITRIFICACAO, QT_TRANSLATE_NOOP("Corvane", "Taxa de Nitrificação")},
        {"tabCinComuns", QT_TRANSLATE_NOOP("Corvane", "Nitrificação"), C::MT1KNP, QT_TRANSLATE_NOOP("Corvane", "Const. ½Saturação")},
        {"tabCinComuns", QT_TRANSLATE_NOOP("Corvane", "Substâncias Orgânicas"), C::MT1VELDEPSUBSTORG, QT_TRANSLATE_NOOP("Corvane", "Vel. de Deposição ")},
        {"tabCinTemperatura", nullptr, C::MT1ENERGIAESP, QT_TRANSLATE_NOOP("Corvane", "Calor Específico ")},
    };
    // clang-format on
    return tabela;
}

} // namespace

// Answers for one column, from the specific to the general: the specific heat first, then whatever
// the table places on the chlorophyll sub-page, then the remaining columns that have a rule. A
// column reaching the end without a rule is editable.
bool ConstanteCineticaEditavel1D(const char* coluna, int tipo, int calcTemperatura)
{
    namespace C = col::MODTRANSP1D;
    const QString c = nome(coluna);
    // Compares the text and not the pointers, so the caller may pass any string with the column's
    // name.
    const auto e = [&c](const char* k) { return c == QLatin1String(k); };
    // Depends on the temperature choice alone; the kind plays no part, and only the value 1 opens
    // it.
    if (e(C::MT1ENERGIAESP))
        return calcTemperatura == 1;
    // What lies on the chlorophyll sub-page, its groups included.
    for (const TConstanteCinetica& k : Constantes())
        if (e(k.coluna) && QLatin1String(k.aba) == QLatin1String("tabCinClorofila")) {
            // A constant outside the groups needs both lists, which leaves kinds 1, 3 and 8; kind
            // 7 is only in the second.
            if (!k.grupo)
                return em(tipo, {1, 3, 8}) && em(tipo, {1, 3, 7, 8});
            // Grouped constants are open to more kinds than the ungrouped one. With kind 3,
            // MT1TAXACRESFITO is editable but MT1TXMORTENPREDZOO is not, because of the narrower
            // list below.
            if (!em(tipo, {1, 2, 3, 7, 8, 9}))
                return false;
            if (e(C::MT1TXMORTENPREDZOO))
                return em(tipo, {1, 7, 8}); // while the "Fósforo" sub-page is shown
            return true;
        }
    if (e(C::MT1KDBO))
        return em(tipo, {1, 2, 9});
    // Open to all kinds but 9, unlike MT1KDBO just above, which kind 9 may edit.
    if (e(C::MT1FRACAODBODISSOLVIDO))
        return tipo != 9;
    if (e(C::MT1COEFMINERALINITROGENIO))
        return em(tipo, {1, 3, 8});
    if (e(C::MT1VELPRECIPFOSFOROINORG))
        return em(tipo, {1, 7, 8});
    if (e(C::MT1TAXADESNITRIFICACAO))
        return em(tipo, {1, 2, 3, 8, 9});
    if (e(C::MT1TAXANITRIFICACAO))
        return em(tipo, {1, 2, 3, 7, 8, 9});
    // Stated as an exclusion, with the same kinds for which mostraSubPaginas hides the
    // "tabCinComuns" sub-page holding this field.
    if (e(C::MT1VELDEPSUBSTORG))
        return !em(tipo, {4, 5, 6});
    // Reached by columns such as MT1KNP or MT1TAXAREAERACAO, and equally by a name that is not in
    // the table, so a new constant is editable until it gets a rule.
    return true;
}

TPaginaCineticaTransp1D::TPaginaCineticaTransp1D(TJanelaModelo& j) : TPaginaEntradas(j)
{
    // Bars that may show a single short tab: sized by the tabs they show.
    for (const char* a : {"tabParametros", "tabReacoesCineticas"})
        ColocaNaAba(abasDe(a), 1)->setUsesScrollButtons(false);
    // The forms of each sub-page and of each group, made on first use.
    QHash<QString, QFormLayout*> formas;
    const auto forma = [&](const char* abaNome, const char* grupo) -> QFormLayout* {
        // The key joins sub-page and group, for instance "tabCinComuns/Nitrificação"; a sub-page's
        // own form has nothing after the slash. Equal titles on different sub-pages therefore stay
        // apart.
        const QString chave = QLatin1String(abaNome) + QLatin1Char('/') + QString::fromUtf8(grupo ? grupo : "");
        // QHash gives a null pointer for an unknown key, which is what sends the first request on
        // to create the form.
        if (QFormLayout* f = formas.value(chave))
            return f;
        QWidget* tab = aba(abaNome);
        // The cast is unchecked: a sub-page that already has a layout must have a vertical one.
        auto* lay = static_cast<QVBoxLayout*>(tab->layout());
        if (!lay)
            lay = new QVBoxLayout(tab);
        QFormLayout* f = nullptr;
        if (!grupo) {
            f = new QFormLayout;
            // Inserted at the top so that the ungrouped constants stand above the boxes even if
            // the table names a group first; groups are appended below.
            lay->insertLayout(0, f);
        } else {
            auto* g = new QGroupBox(traduz(grupo), tab);
            f = new QFormLayout(g);
            lay->addWidget(g);
        }
        formas.insert(chave, f);
        return f;
    };
    // The column is stored beside the edit that `campo` returns, so aplicaEditaveis can look up
    // its rule later without searching the page.
    for (const TConstanteCinetica& c : Constantes())
        edits_.emplace_back(
            c.coluna, campo(forma(c.aba, c.grupo), janela.srcModelo(),
                            (QStringLiteral("txt") + nome(c.coluna)).toLatin1().constData(), c.coluna, c.legenda));
    // Must follow the loop above: the stretch takes the spare height and keeps the forms at the
    // top, and a group appended after it would be pushed to the bottom.
    for (const char* a :
         {"tabCinODDBO", "tabCinNitrogenio", "tabCinFosforo", "tabCinClorofila", "tabCinComuns", "tabCinTemperatura"})
        if (auto* lay = static_cast<QVBoxLayout*>(aba(a)->layout()))
            lay->addStretch(1);
}

void TPaginaCineticaTransp1D::mostraSubPaginas()
{
    auto& r = janela.tblModelo();
    // A record being inserted counts as a row even while the dataset is still empty, so a new
    // model shows its sub-pages at once.
    const bool vazio = !r.Active() || (r.IsEmpty() && r.State() != dsInsert);
    // Without a record the kind becomes -1, which matches no list below.
    const int tipo = vazio ? -1 : r.FieldByName(nome(col::MODTRANSP1D::MT1TIPOMODELO)).AsInteger();
    if (QTabWidget* p = abasDe("tabParametros")) {
        // The whole kinetics tab needs a real kind. This matters for -1, for which the rules below
        // would still show "tabCinComuns" and "tabCinTemperatura".
        p->setTabVisible(p->indexOf(aba("tabReacoesCineticas")), tipo >= 0 && PaginasTipo1D(tipo).reacoesCineticas);
    }
    QTabWidget* abas = abasDe("tabReacoesCineticas");
    // For kind 7 these rules show phosphorus, the common constants and temperature, and hide the
    // other three. The temperature sub-page always shows; its field is locked through the editing
    // rule instead.
    const std::pair<const char*, bool> regras[] = {
        {"tabCinODDBO", em(tipo, {1, 2, 9})},     {"tabCinNitrogenio", em(tipo, {1, 3, 8})},
        {"tabCinClorofila", em(tipo, {1, 3, 8})}, {"tabCinFosforo", em(tipo, {1, 7, 8})},
        {"tabCinComuns", !em(tipo, {4, 5, 6})},   {"tabCinTemperatura", true},
    };
    for (const auto& [a, visivel] : regras)
        abas->setTabVisible(abas->indexOf(aba(a)), visivel);
    // Kind 9 carries the chemical oxygen demand in the DBO columns.
    abas->setTabText(abas->indexOf(aba("tabCinODDBO")), tipo == 9 ? traduz(QT_TRANSLATE_NOOP("Corvane", "OD && COD"))
                                                                  : traduz(QT_TRANSLATE_NOOP("Corvane", "OD && DBO")));
}

void TPaginaCineticaTransp1D::campoAlterado(const QString& campo)
{
    // The temperature choice is the one column whose change alone alters a rule here, that of
    // MT1ENERGIAESP. An empty name also reapplies the rules to all the edits; other columns are
    // ignored.
    if (campo.isEmpty() || campo == nome(col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA))
        aplicaEditaveis();
}

void TPaginaCineticaTransp1D::aplicaEditaveis()
{
    auto& r = janela.tblModelo();
    // With no record there is no kind to judge by, so the edits keep the level they last had.
    if (!r.Active() || (r.IsEmpty() && r.State() != dsInsert))
        return;
    const int tipo = r.FieldByName(nome(col::MODTRANSP1D::MT1TIPOMODELO)).AsInteger();
    const int calcTemp = r.FieldByName(nome(col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA)).AsInteger();
    // Despite its name, true here means the window allows editing; it is combined with the rule of
    // each column, and both must hold.
    const bool trava = janela.Editavel();
    // Edits without an extension object are passed over. The rest are set either way on each call,
    // so a field locked under one kind opens again under another.
    for (const auto& [coluna, w] : edits_)
        if (auto* s = TExtensions::GetExtensions(w))
            s->setInterfaceLevel(trava && ConstanteCineticaEditavel1D(coluna, tipo, calcTemp) ? alFull : alReadOnly);
}
