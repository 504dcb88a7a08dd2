/*
 * Binds the kinetic constants of the model row to boxes on six sheets and lets the model kind
 * decide which sheets show and which boxes take input. The constructor builds the boxes once over
 * the window's data source; aplicaTipo then only hides sheets, renames one and sets edit levels,
 * so a change of kind builds nothing anew. It ends in registroAtual, which sets the two air
 * temperature boxes from the row as well as the kind. The two methods share tipo_, so the kind
 * must be stored before registroAtual runs.
 */
#include "PaginaCineticaTransporte.h"

#include "ConstrutorForm.h"
#include "Extensions.h"
#include "SchemaColumns.h"
#include "TiposModeloTransporte.h"

#include <QFormLayout>
#include <QTabWidget>

namespace c = col::MODELOTRANSPORTE2DH;

TPaginaCineticaTransporte::TPaginaCineticaTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    TDataSource* s = janela.srcModelo();
    ColocaNaAba(abasDe("tabParamReacaoCinetica"), 1);
    // The first text of an entry is the name by which aplicaTipo and registroAtual find some of
    // these boxes again. Those lookups pass over a name they don't find, so a box renamed only
    // here keeps its old level with no error. QT_TRANSLATE_NOOP leaves the caption as it is and
    // marks it for the translation tools.
    MontaCampos(aba("tabRC_Temp"), s,
                {{"chkLeituraDadosMedidos", c::MT2LETEMPRADUMD,
                  QT_TRANSLATE_NOOP("Corvane", "Radiação, temperatura e umidade medidas")},
                 {"txtTemp1", c::MT2TEMPARMAX, QT_TRANSLATE_NOOP("Corvane", "Temperatura do ar máxima (°C)")},
                 {"txtTemp3", c::MT2TEMPARMIN, QT_TRANSLATE_NOOP("Corvane", "Temperatura do ar mínima (°C)")}});
    MontaCampos(aba("TabRC_OD_DBO"), s,
                {{"txtCont11", c::MT2FRACAODBODISSOLVIDA, QT_TRANSLATE_NOOP("Corvane", "Fração dissolvida da DBO")},
                 {"txtCont10", c::MT2DEMANDAO2SEDIMENTO, QT_TRANSLATE_NOOP("Corvane", "Demanda de O2 do sedimento")},
                 {"txtFop", c::MT2FRACMORTERESPFITOPRFOSORG,
                  QT_TRANSLATE_NOOP("Corvane", "Fração de fósforo orgânico da morte do fitoplâncton")},
                 {"txtKMCOD", c::MT2TAXAMINERALIZACAOCOD, QT_TRANSLATE_NOOP("Corvane", "Taxa de mineralização do COD")},
                 {"txtCOMD", c::MT2MASSACONSUMIDACOD, QT_TRANSLATE_NOOP("Corvane", "Massa consumida de COD")}});
    MontaCampos(aba("tabRC_Nitrogenio_Bio"), s,
                {{"txtCont3", c::MT2COEFMINERALINITROGENIO,
                  QT_TRANSLATE_NOOP("Corvane", "Coeficiente de mineralização do nitrogênio")},
                 {"txtCont5", c::MT2FRACAONORGDISSOLV, QT_TRANSLATE_NOOP("Corvane", "Fração dissolvida do N orgânico")},
                 {"txtFon", c::MT2FRACAOMORTERESPFITONITORG,
                  QT_TRANSLATE_NOOP("Corvane", "Fração de nitrogênio orgânico da morte do fitoplâncton")},
                 {"txtEta2", c::MT2TAXANITRIFICACAO, QT_TRANSLATE_NOOP("Corvane", "Taxa de nitrificação")}});
    MontaCampos(
        aba("tabFosforo"), s,
        {{"txtCont6", c::MT2COEFMINERALIFOSFORO,
          QT_TRANSLATE_NOOP("Corvane", "Coeficiente de mineralização do fósforo")},
         {"txtCont8", c::MT2FRACAOPORGDISSOLVIDO, QT_TRANSLATE_NOOP("Corvane", "Fração dissolvida do P orgânico")}});
    MontaCampos(aba("tabFitoplancton"), s,
                {{"txtCont7", c::MT2TXMORTENPREDZOO, QT_TRANSLATE_NOOP("Corvane", "Mortalidade do zooplâncton")}});
    MontaCampos(
        aba("tabParamComum"), s,
        {{"txtEta1", c::MT2TAXAPREDFITO, QT_TRANSLATE_NOOP("Corvane", "Taxa de predação do fitoplâncton")},
         {"txtCont12", c::MT2TAXAPREDACAOZOOSOBREFITO,
          QT_TRANSLATE_NOOP("Corvane", "Taxa de predação do zooplâncton sobre o fitoplâncton")},
         {"txtEta6", c::MT2EFICPREDZOOSOBREFITO, QT_TRANSLATE_NOOP("Corvane", "Eficiência da predação")},
         {"txtBeta6", c::MT2TAXACRESFITO, QT_TRANSLATE_NOOP("Corvane", "Taxa de crescimento do fitoplâncton")},
         {"txtRIS", c::MT2OTIMOLUZ, QT_TRANSLATE_NOOP("Corvane", "Intensidade ótima de luz")},
         {"txtEta5", c::MT2PERDAZOOPORPREDACAO, QT_TRANSLATE_NOOP("Corvane", "Perda do zooplâncton por predação")},
         {"txtEta3", c::MT2TAXAPERDAFITOPORRESPEXCRE,
          QT_TRANSLATE_NOOP("Corvane", "Perda do fitoplâncton por respiração")},
         {"txtEta4", c::MT2TAXAPERDAZOOPORRESPEXCRE,
          QT_TRANSLATE_NOOP("Corvane", "Perda do zooplâncton por respiração")},
         {"txtCont14", c::MT2RELCARBONOCLORFILA, QT_TRANSLATE_NOOP("Corvane", "Relação carbono/clorofila")},
         {"txtAKSN", c::MT2CONSTMEIASATN, QT_TRANSLATE_NOOP("Corvane", "Meia saturação do nitrogênio")},
         {"txtAKSP", c::MT2CONSTMEIASATP, QT_TRANSLATE_NOOP("Corvane", "Meia saturação do fósforo")},
         {"txtCont15Max", c::MT2RAZAONITCLOROFILAMAX, QT_TRANSLATE_NOOP("Corvane", "Razão N/clorofila máxima")},
         {"txtCont15Min", c::MT2RAZAONITCLOROFILAMIN, QT_TRANSLATE_NOOP("Corvane", "Razão N/clorofila mínima")},
         {"txtCont17Max", c::MT2RAZAOFOSFOROCLOROFILAMAX, QT_TRANSLATE_NOOP("Corvane", "Razão P/clorofila máxima")},
         {"txtCont17Min", c::MT2RAZAOFOSFOROCLOROFILAMIN, QT_TRANSLATE_NOOP("Corvane", "Razão P/clorofila mínima")},
         {"txtAKUN", c::MT2CONSTMEIASATCONSFOSF, QT_TRANSLATE_NOOP("Corvane", "Meia saturação do consumo de P")},
         {"txtAKUP", c::MT2CONSTMEIASATCONSFOSFINORG,
          QT_TRANSLATE_NOOP("Corvane", "Meia saturação do consumo de P inorgânico")},
         {"txtAlfa3", c::MT2VELDEPSUBSTORG, QT_TRANSLATE_NOOP("Corvane", "Deposição da matéria orgânica")}});
}

// Goes from the coarse to the fine: sheets shown, levels of whole sheets, then single boxes. A
// later step overrides an earlier one, so the calls of caixa must stay below those of folha. For
// kind 9, folha opens TabRC_OD_DBO and caixa then makes txtCont11 on it read-only again.
void TPaginaCineticaTransporte::aplicaTipo(int tipo)
{
    QTabWidget* folhas = abasDe("tabParamReacaoCinetica");
    // A hidden tab stays in the QTabWidget and keeps its index, so indexOf still finds the sheet
    // when a later kind shows it again.
    const auto mostra = [&](const char* folha, bool v) { folhas->setTabVisible(folhas->indexOf(aba(folha)), v); };
    mostra("tabRC_Temp", true);
    // This test lists the kinds that lose the sheet, the ones below list the kinds that get
    // theirs. Kind 7 ends up with temperature, common parameters and phosphorus; kind 4 with
    // temperature alone.
    mostra("tabParamComum", !TipoEm(tipo, {4, 5, 6}));
    mostra("tabRC_Nitrogenio_Bio", TipoEm(tipo, {1, 3, 8}));
    mostra("tabFitoplancton", TipoEm(tipo, {1, 3, 8}));
    mostra("tabFosforo", TipoEm(tipo, {1, 7, 8}));
    mostra("TabRC_OD_DBO", TipoEm(tipo, {1, 2, 9}));
    // The oxygen sheet speaks of COD for kind 9, of BOD otherwise.
    const bool cod = tipo == 9;
    // In a tab text one & marks the shortcut letter and && draws an ampersand, so kind 9 reads "OD
    // & COD" with O as the shortcut.
    folhas->setTabText(folhas->indexOf(aba("TabRC_OD_DBO")),
                       QStringLiteral("&OD && ") + (cod ? QStringLiteral("COD") : QStringLiteral("DBO")));
    QWidget* pag = aba("TabRC_OD_DBO");
    // These two boxes share a sheet that kinds 1 and 2 show as well, so they have to be hidden one
    // by one.
    for (const char* n : {"txtKMCOD", "txtCOMD"})
        if (auto* w = pag->findChild<QWidget*>(QString::fromLatin1(n))) {
            w->setVisible(cod);
            // The caption is a widget of its own in the form layout and would stay behind if only
            // the box were hidden. With another sort of layout the cast gives null and just the
            // box changes.
            if (auto* f = qobject_cast<QFormLayout*>(w->parentWidget()->layout()))
                if (QWidget* rotulo = f->labelForField(w))
                    rotulo->setVisible(cod);
        }
    tipo_ = tipo;
    // Sets one level on a whole sheet, nested widgets included. Widgets without extensions are
    // passed over.
    const auto folha = [&](const char* nome, bool editavel) {
        for (QWidget* w : aba(nome)->findChildren<QWidget*>())
            if (auto* ext = TExtensions::GetExtensions(w))
                ext->setInterfaceLevel(editavel ? alFull : alReadOnly);
    };
    // Searches the whole page and not one sheet, so the caller need not know where the box sits.
    const auto caixa = [&](const char* nome, bool editavel) {
        if (auto* w =
                janela.pagina(QStringLiteral("tabParamReacaoCinetica"))->findChild<QWidget*>(QString::fromLatin1(nome)))
            if (auto* ext = TExtensions::GetExtensions(w))
                ext->setInterfaceLevel(editavel ? alFull : alReadOnly);
    };
    const bool fosforo = TipoEm(tipo, {1, 7, 8});
    folha("TabRC_OD_DBO", TipoEm(tipo, {1, 2, 9}));
    folha("tabRC_Nitrogenio_Bio", TipoEm(tipo, {1, 3, 8}));
    folha("tabFosforo", fosforo);
    caixa("txtCont7", fosforo);
    // No folha call covers tabParamComum, so of its boxes only this one and txtBeta6 change level
    // with the kind. Kind 7 can edit txtBeta6 but not txtAlfa3.
    caixa("txtAlfa3", TipoEm(tipo, {1, 2, 3, 8, 9}));
    caixa("txtBeta6", TipoEm(tipo, {1, 2, 3, 7, 8, 9}));
    // Kind 9 takes the dissolved fraction of its COD from the model.
    caixa("txtCont11", !cod && TipoEm(tipo, {1, 2}));
    registroAtual();
}

void TPaginaCineticaTransporte::registroAtual()
{
    auto& r = janela.tblModelo();
    // A row being inserted into an empty table counts as a row. Without a row the && below stops
    // before the field is read, and both boxes become read-only.
    const bool linha = r.Active() && (!r.IsEmpty() || r.State() == dsInsert);
    const bool radiacao =
        linha && r.FieldByName(col::MODELOTRANSPORTE2DH::MT2TIPOCALCTEMPERATURA).AsString() == QLatin1String("1");
    // Only the maximum and minimum follow the calculation; the check box on the same sheet keeps
    // its level. A box opens when the field holds "1" and TipoQualidade accepts the kind.
    for (const char* nome : {"txtTemp1", "txtTemp3"})
        if (auto* w = aba("tabRC_Temp")->findChild<QWidget*>(QString::fromLatin1(nome)))
            if (auto* ext = TExtensions::GetExtensions(w))
                ext->setInterfaceLevel(radiacao && TipoQualidade(tipo_) ? alFull : alReadOnly);
}
