/*
 * Lays out the general parameters of the run: times, result intervals, mesh, hydrodynamic run,
 * dispersion, filter and calculation kinds, most of them bound straight to the model record. After
 * construction the page is driven from outside: registroAtual for another record, campoAlterado
 * for a changed field and bloqueio for a change of editability. All three go through aplicaRegras,
 * which shows, hides or locks widgets by the record's values; an empty field name makes it apply
 * the whole set of rules. The mesh title and the run's times are not bound, so mostraMalha and
 * mostraHidro fill them by hand. The dispersion constants are edited in their grid or changed
 * together through a dialog.
 */
#include "PaginaParametrosTransp1D.h"

#include "ColunasGrupos.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DBLookupCombo.h"
#include "DataSource.h"
#include "DialogoEdicaoSecoes1D.h"
#include "GridZv.h"
#include "LinhasTransporte1D.h"
#include "PlainButtons.h"
#include "PlainEdits.h"
#include "SchemaColumns.h"
#include "TiposTransporte1D.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>

// The list of runs is limited to the model's mesh by M1DID and serves only for choosing, hence
// InvalidaQuando::Nunca. The dispersion rows belong to the model and are edited here, so posting
// or deleting one counts as a change. The join brings in the section's name, which the table
// itself does not hold.
TPaginaParametrosTransp1D::TPaginaParametrosTransp1D(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlKelvra(detalhe(QStringLiteral("SELECT MH1ID, MH1TITULO, MH1TEMPOINICIAL, MH1TEMPOFINAL, MH1PASSOTEMPO, "
                                       "MH1INTTEMPORESULT, PRADUNIRETORIO, MH1ESTADOEXECUCAO, M1DID, "
                                       "PRADUNATAINICIALMODELO FROM KELVRA1D WHERE M1DID = :M1DID ORDER BY MH1TITULO"),
                        InvalidaQuando::Nunca)),
      sqlDifusividade(detalhe(QStringLiteral("SELECT D.*, S.SE1NOME FROM DIFUSIVIDADEBETA D INNER JOIN SECAO1D S ON "
                                             "S.SE1ID = D.SE1ID WHERE D.MT1ID = :MT1ID ORDER BY S.SE1NOME"),
                              InvalidaQuando::PostEDelete))
{
    // The default runs the dialog modally and reports whether it was accepted. As a replaceable
    // function it lets BitBtnZv6Click run without a dialog on the screen.
    editaDialogo = [](TdlgEdicaoSecoes1D& d) { return d.exec() == QDialog::Accepted; };
    QWidget* tab = aba("tabHidrodinamicos");
    TDataSource* src = janela.srcModelo();

    auto* simulacao = nomeado<QGroupBox>(tab, "grpSimulacao");
    simulacao->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Simulação")));
    auto* fs = new QFormLayout(simulacao);
    txtTempoInicial = campo(fs, src, "txtTempoInicial", col::MODTRANSP1D::MT1TEMPOINICIAL,
                            QT_TRANSLATE_NOOP("Corvane", "Instante Inicial (s)"));
    txtTempoFinal = campo(fs, src, "txtTempoFinal", col::MODTRANSP1D::MT1TEMPOFINAL,
                          QT_TRANSLATE_NOOP("Corvane", "Instante Final (s)"));
    txtPassoTempo = campo(fs, src, "txtPassoTempo", col::MODTRANSP1D::MT1INTERVALOTEMPO,
                          QT_TRANSLATE_NOOP("Corvane", "Passo de Tempo (s) "));

    auto* resultados = nomeado<QGroupBox>(tab, "grpIntervalos");
    resultados->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Intervalo de Resultados")));
    auto* fr = new QFormLayout(resultados);
    txtIntEspacial = campo(fr, src, "txtIntEspacial", col::MODTRANSP1D::MT1INTTEMPORESULTTESP,
                           QT_TRANSLATE_NOOP("Corvane", "Espacial (s)"));
    txtIntTemporal = campo(fr, src, "txtIntTemporal", col::MODTRANSP1D::MT1INTTEMPORESULTTEMP,
                           QT_TRANSLATE_NOOP("Corvane", "Temporal (s)"));

    auto* sub = nomeado<QGroupBox>(tab, "grpSubDiretorio");
    sub->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Subdiretório de Resultados")));
    auto* fsub = new QVBoxLayout(sub);
    txtsubDiretorio = nomeado<TDBEditZv>(sub, "txtsubDiretorio");
    txtsubDiretorio->setMaxLength(100);
    txtsubDiretorio->setDataSource(src);
    txtsubDiretorio->setDataField(QString::fromLatin1(col::MODTRANSP1D::MT1DIRETORIO));
    fsub->addWidget(txtsubDiretorio);

    auto* malha = nomeado<QGroupBox>(tab, "grpMalha");
    malha->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Malha")));
    auto* lm = new QHBoxLayout(malha);
    // The record's mesh by its title, read only, beside the button that
    // changes it.
    txtNomeMalha = nomeado<TEditZv>(malha, "txtNomeMalha");
    txtNomeMalha->setReadOnly(true);
    lm->addWidget(txtNomeMalha, 1);
    // editaMalha is set from outside; while it is unset the button does nothing.
    btnEditaMalha = botao(malha, "btnEditaMalha", "...", QT_TRANSLATE_NOOP("Corvane", "Altera a malha"), [this] {
        if (editaMalha)
            editaMalha();
    });
    lm->addWidget(btnEditaMalha);

    auto* hidro = nomeado<QGroupBox>(tab, "grpHidro");
    hidro->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo Hidrodinâmico")));
    auto* fh = new QFormLayout(hidro);
    cmbMDHID = nomeado<TDBLookupComboBoxZv>(hidro, "cmbMDHID");
    // The source is a child of the group box and is deleted with it; the dataset it points to is
    // only referenced.
    auto* fonteKelvra = new TDataSource(hidro);
    fonteKelvra->setDataSet(&sqlKelvra);
    cmbMDHID->setListSource(fonteKelvra);
    // The combo shows the title of a run and stores its MH1ID in the model record.
    cmbMDHID->setKeyField(QStringLiteral("MH1ID"));
    cmbMDHID->setListField(QStringLiteral("MH1TITULO"));
    cmbMDHID->setDataSource(src);
    cmbMDHID->setDataField(QString::fromLatin1(col::MODTRANSP1D::MH1ID));
    fh->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Título do Modelo")), cmbMDHID);
    // The chosen run's times and date, read-only: what the model's times
    // must lie within.
    auto* simKelvra = nomeado<QGroupBox>(tab, "grpSimulacaoKelvra");
    simKelvra->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Simulação do Modelo Hidrodinâmico")));
    // Two by two: the page fits a short screen.
    auto* lk = new QHBoxLayout(simKelvra);
    auto* fk = new QFormLayout;
    auto* fk2 = new QFormLayout;
    lk->addLayout(fk);
    lk->addLayout(fk2);
    // These edits are not bound to a dataset: mostraHidro clears them and fills them from the
    // chosen run.
    rodadaHidro = camposRodadaHidro(fk, fk2);
    chkCiclo = nomeado<TDBCheckBoxZv>(hidro, "chkCiclo");
    chkCiclo->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Ciclo")));
    chkCiclo->setDataSource(src);
    chkCiclo->setDataField(QString::fromLatin1(col::MODTRANSP1D::MT1CICLOVELOCIDADE));
    fh->addRow(chkCiclo);
    txtTempoInicialCiclo = campo(fh, src, "txtTempoInicialCiclo", col::MODTRANSP1D::MT1TEMPOINICIALCICLOVEL,
                                 QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial (s)"));
    txtTempoFinalCiclo = campo(fh, src, "txtTempoFinalCiclo", col::MODTRANSP1D::MT1TEMPOFINALCICLOVEL,
                               QT_TRANSLATE_NOOP("Corvane", "Tempo Final (s)"));

    auto* difusao = nomeado<QGroupBox>(tab, "grpDifusao");
    difusao->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Dispersão Longitudinal")));
    auto* ld = new QVBoxLayout(difusao);
    // The stored value 1 is the one aplicaRegras looks for to show the equation choice and the
    // dispersion scale; with 0 only the constants in the grid are left.
    rgrTipoDifusao = radios(difusao, src, "rgrTipoDifusao", col::MODTRANSP1D::MT1MODODIFUSAOLONGITUDINAL,
                            QT_TRANSLATE_NOOP("Corvane", "Tipos de Coeficientes"),
                            {traduz(QT_TRANSLATE_NOOP("Corvane", "Apenas Valores Constantes")),
                             traduz(QT_TRANSLATE_NOOP("Corvane", "Função da Hidrodinâmica + Valores Constantes"))},
                            {QStringLiteral("0"), QStringLiteral("1")});
    ld->addWidget(rgrTipoDifusao);
    // The two equations are stored as 1 and 2, one more than the index of the button.
    rgrTipoEquacaoDifusao = radios(difusao, src, "rgrTipoEquacaoDifusao", col::MODTRANSP1D::MT1TIPEQUACAODIFUSIDADE,
                                   QT_TRANSLATE_NOOP("Corvane", "Tipo da Equação"),
                                   {traduz(QT_TRANSLATE_NOOP("Corvane", "Equação de Elder")),
                                    traduz(QT_TRANSLATE_NOOP("Corvane", "Equação de Fischer"))},
                                   {QStringLiteral("1"), QStringLiteral("2")});
    ld->addWidget(rgrTipoEquacaoDifusao);
    auto* fe = new QFormLayout;
    txtEscalaDispersao = nomeado<TDBEditZv>(difusao, "txtEscalaDispersao");
    txtEscalaDispersao->setDataSource(src);
    txtEscalaDispersao->setDataField(QString::fromLatin1(col::MODTRANSP1D::MT1CTEDIFUSIVIDADEALFA));
    // The label is kept in a member because aplicaRegras has to hide it together with its edit.
    lblEscalaDispersao = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Escala de Dispersão")), difusao);
    fe->addRow(lblEscalaDispersao, txtEscalaDispersao);
    ld->addLayout(fe);
    grdDifusividade =
        grade(difusao, "grdDifusividade", fonte(difusao, sqlDifusividade),
              {coluna("SE1NOME", QT_TRANSLATE_NOOP("Corvane", "Seção")),
               coluna(col::DIFUSIVIDADEBETA::DFBBETA, QT_TRANSLATE_NOOP("Corvane", "Valores Constantes"))});
    grdDifusividade->setMinimumHeight(120);
    // One row per section: the values stay in sight beside the scroll bar.
    grdDifusividade->setColumnsInSight(true);
    BitBtnZv6 = botao(difusao, "BitBtnZv6", QT_TRANSLATE_NOOP("Corvane", "Edita..."), nullptr,
                      [this] { protegido([this] { BitBtnZv6Click(); }); });
    BitBtnZv6->setProperty("ActionType", atChange);
    ld->addLayout(comBotoes(grdDifusividade, {BitBtnZv6}), 1);

    // The same filtro is filled here and handed to MostraModoFiltro1D in aplicaRegras, so this
    // call has to come before any rule is applied.
    MontaGrupoFiltro1D(janela, tab, filtro, "", QT_TRANSLATE_NOOP("Corvane", "Filtragem"),
                       col::MODTRANSP1D::MT1FORCAFILTRO, "", [this] { FiltroClicado1D(janela, filtro, NotNow); });

    auto* calculos = nomeado<QGroupBox>(tab, "grpCalculos");
    auto* lc = new QVBoxLayout(calculos);
    // Salinity and temperature share the captions and the values 0, 1 and 2. The value 1, computed
    // by the model, is also what the radiation group of the temperature kinetics tests before it
    // lets itself be edited.
    const QStringList escolhas = {traduz(QT_TRANSLATE_NOOP("Corvane", "Permanente via condição inicial")),
                                  traduz(QT_TRANSLATE_NOOP("Corvane", "Variável via modelo")),
                                  traduz(QT_TRANSLATE_NOOP("Corvane", "Usa valores do MQA acoplado ao MH"))};
    const QStringList valores = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    rgrTipoCalculoSalinidade =
        radios(calculos, src, "rgrTipoCalculoSalinidade", col::MODTRANSP1D::MT1TIPOCALCSALINIDADE,
               QT_TRANSLATE_NOOP("Corvane", "Salinidade"), escolhas, valores);
    rgrTipoCalculoTemperatura =
        radios(calculos, src, "rgrTipoCalculoTemperatura", col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA,
               QT_TRANSLATE_NOOP("Corvane", "Temperatura"), escolhas, valores);
    // Salinity beside temperature: the group stays short.
    auto* tipos = new QHBoxLayout;
    tipos->addWidget(rgrTipoCalculoSalinidade);
    tipos->addWidget(rgrTipoCalculoTemperatura);
    lc->addLayout(tipos);
    // The form is kept in a member because aplicaRegras hides the whole T90 row through it.
    auto* fc = formCalculos_ = new QFormLayout;
    txtNumPeclet = nomeado<TDBEditZv>(calculos, "txtNumPeclet");
    txtNumPeclet->setDataSource(src);
    txtNumPeclet->setDataField(QString::fromLatin1(col::MODTRANSP1D::MT1NUMPECLETMAX));
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Num. Péclet Máximo")), txtNumPeclet);
    txtT90 = nomeado<TDBEditZv>(calculos, "txtT90");
    txtT90->setDataSource(src);
    txtT90->setDataField(QString::fromLatin1(col::MODTRANSP1D::MT1VALORT90));
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Valor do T90 (seg.)")), txtT90);
    lc->addLayout(fc);
    // The groups in their order in three columns: the page fits a short
    // screen (the dispersion group grows in its second mode).
    (new QVBoxLayout(tab))
        ->addLayout(
            EmColunas({{simulacao, resultados, sub, malha}, {hidro, difusao}, {filtro.grupo, calculos, simKelvra}}));
}

void TPaginaParametrosTransp1D::BitBtnZv6Click()
{
    // A value still being typed in the grid is posted first, so that the change made in the
    // database starts from it and the later requery does not meet an open edit.
    corvane::postPendingEdit(sqlDifusividade);
    const QString coluna = QString::fromLatin1(col::DIFUSIVIDADEBETA::DFBBETA);
    // The dialog gets a current value only when there is exactly one row and it is not null. One
    // row with 2.5 gives 2.5; with ten rows there is no single value to offer, and atual stays
    // empty.
    std::optional<double> atual;
    if (sqlDifusividade.RecordCount() == 1 && !sqlDifusividade.FieldByName(coluna).IsNull())
        atual = sqlDifusividade.FieldByName(coluna).AsFloat();
    TdlgEdicaoSecoes1D d(traduz(QT_TRANSLATE_NOOP("Corvane", "Dispersão Longitudinal")),
                         traduz(QT_TRANSLATE_NOOP("Corvane", "Constante")),
                         traduz(QT_TRANSLATE_NOOP("Corvane", "Fator ")), atual, grdDifusividade);
    // A dialog that was not accepted leaves the constants untouched.
    if (!editaDialogo(d))
        return;
    aplicaEdicaoDifusividade(d.fator(), d.valor());
}

void TPaginaParametrosTransp1D::aplicaEdicaoDifusividade(double fator, std::optional<double> valor)
{
    // Without a value nothing is changed, whatever the factor is.
    if (!valor)
        return;
    // The object is held until the method returns, early or by an exception, so the wait cursor
    // covers the update and the requery.
    TCursorEspera espera;
    const QString se1id = QString::fromLatin1(col::SECAO1D::SE1ID);
    // No list at all and an empty list are different things: unset means that no filter limits the
    // sections, while an empty vector means that the filter shows none.
    std::optional<std::vector<int>> secoes;
    int ultima = 0;
    if (sqlDifusividade.Filtered()) {
        // Under a filter only the rows in sight are to change, so their section ids are gathered
        // by walking the dataset. A filter that leaves sections 12, 15 and 18 gives those three
        // ids and 18 as ultima.
        secoes.emplace();
        for (sqlDifusividade.First(); !sqlDifusividade.Eof(); sqlDifusividade.Next())
            secoes->push_back(sqlDifusividade.FieldByName(se1id).AsInteger());
        // The walk has moved the cursor to the end, so the last section visited becomes the row to
        // return to.
        ultima = secoes->empty() ? 0 : secoes->back();
    } else if (!sqlDifusividade.IsEmpty()) {
        // Without a filter the cursor has not moved, and the current row is the one to return to.
        ultima = sqlDifusividade.FieldByName(se1id).AsInteger();
    }
    // The update goes straight to the table, past the dataset. That is why the rows are read again
    // and the verification invalidated below.
    AlteraColunaPorSecao1D(janela.conexao(), QStringLiteral("DIFUSIVIDADEBETA"),
                           QString::fromLatin1(col::DIFUSIVIDADEBETA::DFBBETA), janela.IdModelo(), fator, valor,
                           secoes);
    sqlDifusividade.Requery();
    // The requery loses the position, so the section is looked up again by its id; 0 stands for no
    // row to go back to.
    if (ultima)
        sqlDifusividade.Locate(se1id, {ultima});
    janela.InvalidaVerificacao();
}

int TPaginaParametrosTransp1D::tipo() const
{
    auto& r = janela.tblModelo();
    // A first record still being inserted has a kind although the dataset is empty. With no record
    // the answer is -1, which is not a kind, and callers have to allow for it.
    if (!r.Active() || (r.IsEmpty() && r.State() != dsInsert))
        return -1;
    return r.FieldByName(QString::fromLatin1(col::MODTRANSP1D::MT1TIPOMODELO)).AsInteger();
}

void TPaginaParametrosTransp1D::registroAtual()
{
    // The empty name applies the whole set of rules, as any field may differ in another record.
    aplicaRegras(QString());
    mostraHidro();
    mostraMalha();
}

void TPaginaParametrosTransp1D::mostraMalha()
{
    // Cleared before the checks, so an early return leaves the edit blank and not with the title
    // of the record shown before.
    txtNomeMalha->clear();
    auto& r = janela.tblModelo();
    if (!r.Active() || (r.IsEmpty() && r.State() != dsInsert))
        return;
    const TField& m1did = r.FieldByName(QString::fromLatin1(col::MODTRANSP1D::M1DID));
    // A null id or one below 1 names no mesh, and the query is not made.
    if (m1did.IsNull() || m1did.AsInteger() < 1)
        return;
    txtNomeMalha->setText(ValorSql(janela.conexao(),
                                   QStringLiteral("SELECT M1DTITULO FROM MALHA1D WHERE M1DID = :M1DID"),
                                   {{QStringLiteral("M1DID"), m1did.AsInteger()}})
                              .toString());
}

void TPaginaParametrosTransp1D::mostraHidro()
{
    // As with the mesh title, clearing first keeps the times of an earlier run from staying in
    // sight after an early return.
    for (QLineEdit* e : {rodadaHidro.inicio, rodadaHidro.fim, rodadaHidro.intervalo, rodadaHidro.data})
        e->clear();
    auto& r = janela.tblModelo();
    if (!r.Active() || (r.IsEmpty() && r.State() != dsInsert))
        return;
    const TField& mh1id = r.FieldByName(QString::fromLatin1(col::MODTRANSP1D::MH1ID));
    // Locate does more than test: it moves the list's cursor to the chosen run, and the reads
    // below depend on that position. A run that is not in the list of the current mesh leaves the
    // edits blank.
    if (mh1id.IsNull() || !sqlKelvra.Active() || !sqlKelvra.Locate(QStringLiteral("MH1ID"), {mh1id.Value()}))
        return;
    const auto texto = [this](const char* coluna) {
        const TField& f = sqlKelvra.FieldByName(QString::fromLatin1(coluna));
        // The C locale writes a point as the decimal mark whatever the system's settings. Fifteen
        // digits keep 1234567.5 as it is, where the usual six would give 1.23457e+06. A null field
        // gives an empty text and not 0.
        return f.IsNull() ? QString() : QLocale::c().toString(f.AsFloat(), 'g', 15);
    };
    const TField& data = sqlKelvra.FieldByName(QStringLiteral("PRADUNATAINICIALMODELO"));
    // A null date is passed on as an invalid QDateTime, so the missing date can be told from a
    // real one.
    mostraRodadaHidro(rodadaHidro, texto("MH1TEMPOINICIAL"), texto("MH1TEMPOFINAL"), texto("MH1INTTEMPORESULT"),
                      data.IsNull() ? QDateTime() : data.AsDateTime());
}

void TPaginaParametrosTransp1D::campoAlterado(const QString& campo)
{
    aplicaRegras(campo);
    // The runs are listed by mesh, so a change of mesh can alter whether the chosen run is found,
    // and its times are looked up again as for a change of run.
    if (campo.isEmpty() || campo == QLatin1String(col::MODTRANSP1D::MH1ID) ||
        campo == QLatin1String(col::MODTRANSP1D::M1DID))
        mostraHidro();
    if (campo.isEmpty() || campo == QLatin1String(col::MODTRANSP1D::M1DID))
        mostraMalha();
    // Only a change of one of these two fields by name calls calculoMudou; the empty name, used
    // for the whole record, does not. The callback may be unset.
    if ((campo == QLatin1String(col::MODTRANSP1D::MT1TIPOCALCSALINIDADE) ||
         campo == QLatin1String(col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA)) &&
        calculoMudou)
        calculoMudou();
}

void TPaginaParametrosTransp1D::bloqueio(bool editavel)
{
    // The flag is stored before the rules run because they read it to decide the access levels.
    editavel_ = editavel;
    aplicaRegras(QString());
}

void TPaginaParametrosTransp1D::aplicaRegras(const QString& campo)
{
    auto& r = janela.tblModelo();
    if (!r.Active())
        return;
    const bool vazio = r.IsEmpty() && r.State() != dsInsert;
    // Tells whether a rule is due: when its own field changed, or when the name is empty and the
    // whole set is wanted.
    const auto e = [&](const char* c) { return campo.isEmpty() || campo == QLatin1String(c); };
    if (e(col::MODTRANSP1D::MT1MODODIFUSAOLONGITUDINAL)) {
        // The scale, its label and the equation choice are shown only for the stored value 1.
        // Without a record they are hidden.
        const bool hidrodinamica =
            !vazio && r.FieldByName(QString::fromLatin1(col::MODTRANSP1D::MT1MODODIFUSAOLONGITUDINAL)).AsInteger() == 1;
        txtEscalaDispersao->setVisible(hidrodinamica);
        lblEscalaDispersao->setVisible(hidrodinamica);
        rgrTipoEquacaoDifusao->setVisible(hidrodinamica);
    }
    if (e(col::MODTRANSP1D::MT1MODOFILTRO))
        MostraModoFiltro1D(janela, filtro, NotNow);
    if (e(col::MODTRANSP1D::MT1CICLOVELOCIDADE)) {
        const bool ciclo =
            !vazio && r.FieldByName(QString::fromLatin1(col::MODTRANSP1D::MT1CICLOVELOCIDADE)).AsInteger() != 0;
        // The cycle's times can be typed only when the page is editable, the cycle is switched on
        // and the model is not coupled; an unset acoplado counts as not coupled. Editable with the
        // cycle on but coupled gives alReadOnly.
        const TAccessLevel nivel = editavel_ && ciclo && !(acoplado && acoplado()) ? alFull : alReadOnly;
        txtTempoInicialCiclo->S()->setInterfaceLevel(nivel);
        txtTempoFinalCiclo->S()->setInterfaceLevel(nivel);
    }
    if (campo.isEmpty()) {
        // For no record k is -1, which hides the T90 row, as only kind 0 shows it.
        const int k = tipo();
        // The caption goes with its field.
        formCalculos_->setRowVisible(txtT90, k == 0);
        // The kind is raised to 0 when there is no record, so PaginasTipo1D is not asked about -1.
        const TPaginasTipo1D paginas = PaginasTipo1D(std::max(k, 0));
        // While the page is locked these two levels are left as they are, so this rule cannot open
        // a field again. Once bloqueio(true) runs the rules, the levels follow the kind.
        if (editavel_) {
            rgrTipoCalculoSalinidade->S()->setInterfaceLevel(paginas.salinidadeEditavel ? alFull : alReadOnly);
            rgrTipoCalculoTemperatura->S()->setInterfaceLevel(paginas.temperaturaEditavel ? alFull : alReadOnly);
        }
    }
}
