// The mesh record of the mesh window: defaults of a new mesh, the checks
// before posting, the per-record refresh with its access levels and the run
// lock, the summary box, and the deletion and unlock of a mesh.
#include "BoundaryPage.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "MeshDialogs.h"
#include "MeshModels.h"
#include "MeshStatistics.h"
#include "MeshVerification.h"
#include "SecurityZV.h"
#include "ShellState.h"
#include "TdmKqz.h"
#include "TfrmMalha.h"
#include "TidePage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// Shared lookup for the window's messages and captions: they are all translated in the one context
// "Corvane", so a changed source text loses its translation until the catalogue has the new text.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Tab stops in points, as pixels of the box.
QTextBlockFormat tabStops(const QWidget* w, std::initializer_list<double> points, double indent = 0)
{
    // A point is 1/72 inch, so the factor turns points into pixels of this box: at 96 dpi it is
    // 1.333 and the stop at 90 points lands at pixel 120. The indent goes through the same factor,
    // which keeps both aligned on another screen resolution.
    const double px = w->logicalDpiX() / 72.0;
    QList<QTextOption::Tab> tabs;
    for (double p : points)
        tabs << QTextOption::Tab(p * px, QTextOption::LeftTab);
    QTextBlockFormat f;
    f.setTabPositions(tabs);
    f.setTextIndent(indent * px);
    return f;
}

} // namespace

// Wires the events that drive the rest of the unit: a scroll runs the full refresh
// (recordChanged), a field or state change runs the small partial ones, and a post passes through
// the checks of tblMalhaBeforePost.
void TfrmMalha::bindDataSets()
{
    // These queries follow the current mesh through the master link. sqlEstudo is not among them:
    // it depends on the study and gets its parameter in openDataSets.
    for (corvane::SqlDataset* ds :
         std::initializer_list<corvane::SqlDataset*>{&sqlNo, &sqlElemento, &sqlContorno, &sqlRodada})
        ds->setMasterDataSet(&tblMalha);
    tblMalha.OnNewRecord = [this](corvane::SqlDataset&) { tblMalhaNewRecord(); };
    tblMalha.BeforePost = [this](corvane::SqlDataset&) { tblMalhaBeforePost(); };
    tblMalha.AfterScroll = [this](corvane::SqlDataset&) { recordChanged(); };
    // The link does not look at which field changed, so each routine called here must decide for
    // itself whether it has work. Two of them write fields of the same record; they must stay
    // harmless when entered again, which holds because chkUsaLongLatClick then finds 0 and
    // levelChanged finds the level already noted.
    tblMalha.AddDataLink([this](corvane::DataEvent e, int) {
        if (e == corvane::DataEvent::FieldChanged) {
            chkUsaLongLatClick();
            mostraGravidadeSugerida();
            levelChanged();
        } else if (e == corvane::DataEvent::StateChanged) {
            stateChanged();
            mostraGravidadeSugerida();
        }
    });
    // Nodes cannot be added or removed here; the influence area is no
    // stored column.
    sqlNo.AfterOpen = [](corvane::SqlDataset& ds) {
        if (TField* f = ds.FindField(QStringLiteral("AREA")))
            f->setReadOnly(true);
        // An interpolated depth keeps every digit; the grid shows four.
        if (TField* f = ds.FindField(QStringLiteral("NOCOORDENADAZ")))
            f->setDisplayFormat(QStringLiteral("#0.0000"));
    };
    // EAbort is the silent stop: the insertion or deletion ends without an error box.
    sqlNo.BeforeInsert = [](corvane::SqlDataset&) { throw corvane::EAbort(); };
    sqlNo.BeforeDelete = [](corvane::SqlDataset&) { throw corvane::EAbort(); };
}

// Opens the study first, then the mesh table, then the queries that take it as master, and last
// the two pages with data sets of their own. Without a data module the study number falls back to
// 0.
void TfrmMalha::openDataSets()
{
    sqlEstudo.SetParam(QStringLiteral("ESTID"), dmKqz ? dmKqz->EstudoID() : 0, ftInteger);
    sqlEstudo.Open();
    // The same study number is the ESTID default in tblMalhaNewRecord, so a mesh created here
    // satisfies the filter and stays in the list after its post.
    tblMalha.setFilter(QStringLiteral("ESTID = %1").arg(dmKqz ? dmKqz->EstudoID() : 0));
    tblMalha.setFiltered(true);
    tblMalha.Open();
    for (corvane::SqlDataset* ds :
         std::initializer_list<corvane::SqlDataset*>{&sqlRodada, &sqlElemento, &sqlNo, &sqlContorno})
        ds->Open();
    pagFronteiras->abre();
    pagMare->abre();
}

// Fills a new mesh with values that pass the range checks of tblMalhaBeforePost. The name is left
// empty, so the post is refused until the user gives one, and MALVOLUME is left null, which
// recordChanged later takes as the sign that area and volume are still to be computed.
void TfrmMalha::tblMalhaNewRecord()
{
    txtInf->clear();
    const std::pair<const char*, QVariant> defaults[] = {
        {"ESTID", dmKqz ? dmKqz->EstudoID() : 0},
        {"MALCONSTANTEDAGRAVIDADE", 9.81},
        {"MALANGULOENTRENORTEEIXOX", 90},
        {"MALMASSAESPECIFICAAGUA", 1025},
        {"MALMASSAESPECIFICAAR", 1.2},
        {"MALALTITUDE", 0},
        {"MALLONGITUDE", 0},
        {"MALLATITUDE", 0},
        {"MALNIVELAGUAMEDIO", 0},
        {"MALDIFERENCARN", 0},
        {"MALUSALONGLAT", 0},
        {"MALTESTELOCALMALHA", 0},
        {"MALDISTXTRANSLACAOIMAGEM", 0},
        {"MALDISTYTRANSLACAOIMAGEM", 0},
    };
    for (const auto& [field, value] : defaults)
        tblMalha.FieldByName(QString::fromLatin1(field)).setValue(value);
    txtArquivoMapaBase->clear();
}

// Never returns: the EAbort leaves the caller at once, so code after a call to refuse runs only
// when the check passed. An empty message shows no box, for callers whose question the user has
// just answered.
void TfrmMalha::refuse(QWidget* page, QWidget* control, const QString& message)
{
    if (!message.isEmpty())
        MessageDlg(message, mtError, mbOK);
    SetCtrlFocus(bokMalha, page, control);
    throw corvane::EAbort();
}

bool TfrmMalha::ask(const QString& question)
{
    return MessageDlg(question, mtConfirmation, mbYes | mbNo) == mrYes;
}

// Runs before every post, the program's own included. The checks that refuse outright come first
// and the questions after them, so nobody is asked to confirm a record that would be rejected
// anyway. Leaving through refuse abandons the post.
void TfrmMalha::tblMalhaBeforePost()
{
    auto field = [this](const char* n) -> TField& { return tblMalha.FieldByName(QString::fromLatin1(n)); };
    if (field("MALNOME").AsString().trimmed().isEmpty())
        refuse(tabInformacoes, txtNome, txt("O nome da malha é de preenchimento obrigatório."));
    // A null period is accepted, since the component is optional. The negated comparison refuses 0
    // and negative values, and would refuse a NaN as well.
    if (!field("MALPERIODO").IsNull() && !(field("MALPERIODO").AsFloat() > 0))
        refuse(tabConstantesHarmonicas, txtperiodo, txt("O período da maré meteorológica deve ser maior que 0."));
    // Field ranges of the angle and the densities.
    const struct {
        const char* field;
        double lo, hi;
        QWidget* control;
    } ranges[] = {{"MALANGULOENTRENORTEEIXOX", -180, 180, txtAngulo},
                  {"MALMASSAESPECIFICAAGUA", 800, 1300, txtMassaEspecificaAgua},
                  {"MALMASSAESPECIFICAAR", 1.1, 1.3, txtMassaEspecificaAr}};
    // The limits themselves are accepted and a null field is skipped: an air density of 1.1
    // passes, 1.05 is refused with the message naming 1.1 and 1.3.
    for (const auto& r : ranges) {
        const TField& f = field(r.field);
        if (!f.IsNull() && (f.AsFloat() < r.lo || f.AsFloat() > r.hi))
            refuse(tabInformacoes, r.control,
                   txt("O valor %1 está fora do intervalo de %2 a %3.")
                       .arg(FloatToStr(f.AsFloat()), FloatToStr(r.lo), FloatToStr(r.hi)));
    }
    // The program's own posts of computed values ask nothing the user's
    // input was already asked about.
    const bool pergunta = !postCalculado_;
    // A second, narrower band inside the hard limits, which asks instead of refusing. The default
    // 1025 passes silently, 1028 asks for confirmation, and 1301 never gets here because the range
    // check above has refused it.
    const double agua = field("MALMASSAESPECIFICAAGUA").AsFloat();
    if (pergunta && agua > 1027 && !ask(txt("A massa específica da água é maior que 1027. Confirma?")))
        refuse(tabInformacoes, txtMassaEspecificaAgua, QString());
    if (pergunta && agua < 995 && !ask(txt("A massa específica da água é menor que 995. Confirma?")))
        refuse(tabInformacoes, txtMassaEspecificaAgua, QString());
    const double lat = field("MALLATITUDE").AsFloat(), lon = field("MALLONGITUDE").AsFloat();
    // Bit 1 records that the latitude question was asked and bit 2 the longitude question, so each
    // is put once per mesh. With 0 stored and both coordinates positive, the value goes to 1 and
    // then to 3.
    int teste = field("MALTESTELOCALMALHA").AsInteger();
    if (lat > 0 && !(teste & 1)) {
        // The bit is set before the question, so it stays in the record being edited even when the
        // answer is Yes and refuse leaves the routine. The next post then accepts a positive
        // latitude without asking again.
        field("MALTESTELOCALMALHA").setValue(teste |= 1);
        if (ask(txt("A Latitude positiva corresponde a uma malha localizada no hemisfério norte. Deseja altera-la? Ao "
                    "selecionar NÃO será confirmado hemisfério norte.")))
            refuse(tabInformacoes, txtLatitude, QString());
    }
    if (lon > 0 && !(teste & 2)) {
        field("MALTESTELOCALMALHA").setValue(teste |= 2);
        if (ask(txt("A Longitude positiva corresponde a uma malha localizada no oriente. Deseja altera-la? Ao "
                    "selecionar NÃO será confirmado oriente.")))
            refuse(tabInformacoes, txtLongitude, QString());
    }
    // Suspect are the untouched defaults 0, 0 and a pair with both values beyond 70 degrees:
    // latitude -75 with longitude -80 is questioned, -75 with 10 is not. A record still being
    // inserted is exempt.
    const bool suspeita = (lat == 0 && lon == 0) || (std::abs(lat) > 70 && std::abs(lon) > 70);
    if (pergunta && suspeita && tblMalha.State() != dsInsert &&
        ask(txt("Recomenda-se fazer uma checagem nos valores fornecidos para latitude e longitude. Deseja "
                "altera-las?")))
        refuse(tabInformacoes, txtLatitude, QString());
}

// Common path for every figure the program stores. `preenche` must only set fields; entering the
// edit state and posting are done here, and the post also writes whatever the user had pending in
// the record.
void TfrmMalha::postCalculado(const std::function<void()>& preenche)
{
    // Pending input of the user goes with these values, questions and all.
    const bool doUsuario = corvane::isEditing(tblMalha);
    if (!doUsuario)
        tblMalha.Edit();
    preenche();
    postCalculado_ = !doUsuario;
    // The flag has to fall even when the post is refused by an exception; left set, it would
    // silence the questions for the user's next own post.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{postCalculado_};
    tblMalha.Post();
}

// Full refresh of the window for the current record. The order matters: the run lock is found
// before the access levels that depend on it, and the node areas are loaded after the mesh held
// has been marked as outdated.
void TfrmMalha::recordChanged()
{
    // firstAreaAndVolume posts the record in the middle of this refresh; the guard keeps an event
    // raised by that from starting a second refresh inside the first.
    if (refreshing_)
        return;
    refreshing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{refreshing_};
    const bool browsing = tblMalha.Active() && !tblMalha.IsEmpty() && tblMalha.State() == dsBrowse;
    const int malid = MalID();
    // A mesh still being inserted cannot have run, so it is never locked.
    jarodou = malid > 0 && tblMalha.State() != dsInsert && MalhaJaRodou(malid);
    navMalha->UserButton(1)->setEnabled(jarodou);
    mostraGravidadeSugerida();
    if (browsing) {
        // The starting point for levelChanged: without it, the first field change after a scroll
        // would compare the level with that of the previous mesh.
        nivelMedioAnterior_ = tblMalha.FieldByName(QStringLiteral("MALNIVELAGUAMEDIO")).AsFloat();
        if (tblMalha.FieldByName(QStringLiteral("MALVOLUME")).IsNull())
            firstAreaAndVolume();
    }
    // Marks the arrays as belonging to no mesh. Going from mesh 7 to mesh 9 sets 0 here, and
    // loadNodeAreas then reads 9 and notes it; if 9 has no elements the 0 remains, so the arrays
    // of 7 are not taken for those of 9.
    if (malid != MalhaRecuperadaID)
        MalhaRecuperadaID = 0;
    // The map files of the study's "Mapas" folder.
    mostraArquivosMapa();
    loadNodeAreas();
    const bool geo = browsing && tblMalha.FieldByName(QStringLiteral("MALUSALONGLAT")).AsInteger() == 1;
    rotulaCoordenadas(geo);
    applyLevels();
    pagFronteiras->applyLevels();
    MostraResumoMalha();
}

void TfrmMalha::mostraGravidadeSugerida()
{
    // The record's own latitude and altitude, whatever its state: a new mesh
    // shows its own, never the previous mesh's.
    if (!tblMalha.Active() || tblMalha.IsEmpty()) {
        txtGravidadeSugerida->clear();
        return;
    }
    const double lat = tblMalha.FieldByName(QStringLiteral("MALLATITUDE")).AsFloat();
    const double alt = tblMalha.FieldByName(QStringLiteral("MALALTITUDE")).AsFloat();
    txtGravidadeSugerida->setText(FormatFloat(QStringLiteral("#0.0000"), GravidadeSugerida(lat, alt)));
}

// Turns the run lock and the record's state into access levels. It reads jarodou as it stands, so
// recordChanged must have refreshed it before.
void TfrmMalha::applyLevels()
{
    const bool inserting = tblMalha.State() == dsInsert;
    const bool semMalha = !tblMalha.Active() || tblMalha.IsEmpty();
    const bool semNos = !sqlNo.Active() || sqlNo.IsEmpty();
    bokMalha->S()->setInterfaceLevel(IIfLevel(jarodou, alReadOnly, alFull));
    // What stays usable on a locked mesh.
    std::vector<TExtensions*> proprios = {txtNivelAguaMedio->S(), txtDiferencaRN->S(), txtObservacao->S(),
                                          txtLongitudeP1->S(),    txtLatitudeP1->S(),  txtLongitudeP2->S(),
                                          txtLatitudeP2->S(),     txtTranslacaoX->S(), txtTranslacaoY->S()};
    // The map files' pickers and removers too.
    for (int i = 0; i < 4; ++i)
        proprios.insert(proprios.end(), {btnAbreArquivoMapa[i]->S(), btnRemoveArquivoMapa[i]->S()});
    // Each of these controls must first be cut off from its parent's level; otherwise the
    // read-only level just given to the page control would reach it too.
    for (TExtensions* e : proprios) {
        e->setParentLevel(false);
        e->setAccessLevel(alFull);
    }
    // An import needs a mesh record that already exists; an export also needs nodes to write.
    btnImportar->S()->setInterfaceLevel(IIfLevel(semMalha || inserting, alDenied, alFull));
    btnExportar->S()->setInterfaceLevel(IIfLevel(semNos || inserting, alDenied, alFull));
}

// Reacts to the start and end of an insertion without waiting for a scroll. The focus goes to the
// name because a post without it is refused.
void TfrmMalha::stateChanged()
{
    const bool inserting = tblMalha.State() == dsInsert;
    btnExportar->S()->setInterfaceLevel(IIfLevel(inserting, alDenied, alFull));
    btnImportar->S()->setInterfaceLevel(IIfLevel(inserting, alDenied, alFull));
    if (inserting)
        txtNome->setFocus();
}

// Does nothing while browsing, because the correction below writes a field and needs the record in
// an editing state.
void TfrmMalha::chkUsaLongLatClick()
{
    if (!tblMalha.Active() || tblMalha.IsEmpty() || tblMalha.State() == dsBrowse)
        return;
    TField& escolha = tblMalha.FieldByName(QStringLiteral("MALUSALONGLAT"));
    // The test needs the coordinates as stored (XOriginal, YOriginal), since X and Y are metric
    // even for a geographic mesh. It also needs the arrays held to be those of the current mesh;
    // another mesh's coordinates would say nothing about this choice. An X of 650000 fails it and
    // sends the choice back to metric.
    if (escolha.AsInteger() == 1 && !malha.nos.XOriginal.empty() && MalhaRecuperadaID == MalID() &&
        !CoordenadasGeograficasValidas(malha.nos.XOriginal, malha.nos.YOriginal)) {
        MessageDlg(txt("As coordenadas da malha estão fora do intervalo admissível de longitudes (-180 a 180) e "
                       "latitudes (-90 a 90)."),
                   mtError, mbOK);
        escolha.setValue(0);
    }
    rotulaCoordenadas(escolha.AsInteger() == 1);
}

// Touches formats and captions, never the values. A closed data set or an absent column is
// skipped, so it can be called before everything is open.
void TfrmMalha::rotulaCoordenadas(bool geografica)
{
    // Degrees need eight decimals for the millimetre that four give in metres.
    const QString formato = geografica ? QStringLiteral("#0.00000000") : QStringLiteral("#0.0000");
    for (const char* f : {"MALLONGITUDEP1", "MALLONGITUDEP2", "MALLATITUDEP1", "MALLATITUDEP2",
                          "MALDISTXTRANSLACAOIMAGEM", "MALDISTYTRANSLACAOIMAGEM"})
        if (TField* fld = tblMalha.Active() ? tblMalha.FindField(QString::fromLatin1(f)) : nullptr)
            fld->setDisplayFormat(formato);
    for (const char* f : {"NOCOORDENADAX", "NOCOORDENADAY"})
        if (TField* fld = sqlNo.Active() ? sqlNo.FindField(QString::fromLatin1(f)) : nullptr)
            fld->setDisplayFormat(formato);
    for (const char* f : {"EDMCOORDENADAX", "EDMCOORDENADAY"})
        if (TField* fld =
                pagMare->sqlEstacaoMare.Active() ? pagMare->sqlEstacaoMare.FindField(QString::fromLatin1(f)) : nullptr)
            fld->setDisplayFormat(formato);
    for (QLabel* l : {lblLongitudeP1, lblLongitudeP2})
        l->setText(geografica ? txt("Longitude (grau decimal)") : txt("Coordenada X (m)"));
    for (QLabel* l : {lblLatitudeP1, lblLatitudeP2})
        l->setText(geografica ? txt("Latitude (grau decimal)") : txt("Coordenada Y (m)"));
    // This is a local copy: the new captions reach the grid through setColumns at the end.
    std::vector<TGridColumn> colunas = grdNo->Columns();
    for (TGridColumn& c : colunas) {
        if (c.FieldName == QLatin1String("NOCOORDENADAX"))
            c.Caption = geografica ? txt("Longitude") : txt("Coordenada_X");
        else if (c.FieldName == QLatin1String("NOCOORDENADAY"))
            c.Caption = geografica ? txt("Latitude") : txt("Coordenada_Y");
    }
    grdNo->setColumns(colunas);
}

void TfrmMalha::btnVerificaClick()
{
    const int malid = MalID();
    if (malid == 0)
        return;
    TdlgVerificaCotaFundoRugosidade dlg(this, LeResumoCotaRugosidade(malid));
    dlg.exec();
    CarregaMalha(malid, MalhaRecuperadaID, malha);
    // A geographic mesh is checked in metres: degrees of longitude shrink
    // with latitude and would distort the angles.
    VerificaGeometriaMalha(malha.NumElementos, malha.Elementos, malha.nos.X, malha.nos.Y);
}

// Called on any field change, so it first compares the level with the one last seen and returns if
// they are equal.
void TfrmMalha::levelChanged()
{
    if (!tblMalha.Active() || tblMalha.IsEmpty())
        return;
    const TField& nivel = tblMalha.FieldByName(QStringLiteral("MALNIVELAGUAMEDIO"));
    const double L = nivel.AsFloat();
    if (L == nivelMedioAnterior_)
        return;
    // Noted before the field below is written. If that write notifies the link again, the second
    // call finds both levels equal and ends: from 0 to 0.5, it compares 0.5 with 0.5.
    nivelMedioAnterior_ = L;
    // The wet area at the new level from the areas in hand; the volume waits
    // for "Recalcula".
    TField& seca = tblMalha.FieldByName(QStringLiteral("MALAREASECA"));
    // Despite its name the column receives the wet area, here as in mnuRecalculaPropClick.
    seca.setValue(SomaNos(area, malha.nos.Profundidade, L).areaMolhada);
    MostraResumoMalha();
}

// Computes the figures of a mesh that has no volume yet, element by element, so it needs no areas
// of influence. With no elements or an invalid result it writes nothing; the volume stays null and
// the next refresh tries again.
void TfrmMalha::firstAreaAndVolume()
{
    const int malid = MalID();
    if (malid == 0)
        return;
    // A local id and mesh keep this read apart from the members, which recordChanged has not yet
    // checked against the new record at this point.
    int cache = 0;
    TMalha m;
    CarregaMalha(malid, cache, m);
    if (m.NumElementos < 1)
        return;
    const double L = tblMalha.FieldByName(QStringLiteral("MALNIVELAGUAMEDIO")).AsFloat();
    const TVolumeArea va = VolumeAreaElementos(m.NumElementos, m.Elementos, m.nos.X, m.nos.Y, m.nos.Profundidade, L);
    if (!va.valido)
        return;
    postCalculado([&] {
        tblMalha.FieldByName(QStringLiteral("MALAREA")).setValue(va.area);
        tblMalha.FieldByName(QStringLiteral("MALVOLUME")).setValue(va.volume);
    });
    // The negative volume has already been stored; the box only warns about it.
    if (va.volume < 0)
        MessageDlg(txt("O nivel da água médio deve estar errado!"), mtWarning, mbOK);
}

// Does nothing when the current mesh is already the one held, so repeated refreshes cost no new
// read.
void TfrmMalha::loadNodeAreas()
{
    const int malid = MalID();
    if (malid == 0 || malid == MalhaRecuperadaID)
        return;
    // Read into a local first: a mesh without elements then leaves `malha` as it was and just
    // empties the areas, so AreaInfluenciaNo answers with none.
    TMalha lida(malid);
    if (lida.NumElementos < 1) {
        area.clear();
        return;
    }
    // The areas need the elements only: an incomplete mesh is held too.
    malha = std::move(lida);
    MalhaRecuperadaID = malid;
    setMalhaGeografica(malha.Georeferencia().geografica);
    AreasInfluencia(malha.NumElementos, malha.Elementos, malha.nos.X, malha.nos.Y, area);
}

std::optional<double> TfrmMalha::AreaInfluenciaNo(int no)
{
    // The areas go with the mesh arrays: loaded again when another mesh
    // became current, computed from the arrays held when they were read
    // without them.
    if (area.empty()) {
        if (MalhaRecuperadaID != MalID())
            loadNodeAreas();
        else if (malha.NumElementos > 0)
            AreasInfluencia(malha.NumElementos, malha.Elementos, malha.nos.X, malha.nos.Y, area);
    }
    // Node numbers start at 1 and the array at 0. With five areas, node 5 reads index 4, while 0
    // and 6 give none.
    if (no < 1 || no > static_cast<int>(area.size()))
        return std::nullopt;
    return area[static_cast<size_t>(no - 1)];
}

void TfrmMalha::MostraResumoMalha()
{
    txtInf->clear();
    const int malid = MalID();
    if (malid == 0 || tblMalha.State() == dsInsert)
        return;
    // The figures come from the record in hand and not from the table, so a wet area that
    // levelChanged has just set shows before it is posted.
    auto v = [this](const char* f) { return tblMalha.FieldByName(QString::fromLatin1(f)).Value(); };
    const TResumoMalha r = LeResumoMalha(malid, v("MALNUMELEMQUAD"), v("MALNUMELEMTRIAN"), v("MALBANDA"), v("MALAREA"),
                                         v("MALAREASECA"), v("MALVOLUME"));
    QTextCursor c(txtInf->document());
    // An empty document already has one block. It takes the first line, and later lines insert
    // their own, so the box does not begin with a blank line.
    c.setBlockFormat(tabStops(txtInf, {4, 90}));
    const QStringList counts = LinhasResumoContagens(r);
    for (int i = 0; i < counts.size(); ++i) {
        if (i > 0)
            c.insertBlock(tabStops(txtInf, {4, 90}));
        c.insertText(counts[i]);
    }
    for (const QString& line : LinhasResumoDominio(r)) {
        c.insertBlock(tabStops(txtInf, {80, 90}, 4));
        c.insertText(line);
    }
}

// Recomputes all stored figures from the nodes' areas of influence, where firstAreaAndVolume
// integrates over the elements. `area` is rebuilt before SomaNos because the sums depend on it,
// and it then serves levelChanged and AreaInfluenciaNo too.
void TfrmMalha::mnuRecalculaPropClick()
{
    const int malid = MalID();
    if (malid == 0)
        return;
    HourGlass(true);
    CarregaMalha(malid, MalhaRecuperadaID, malha);
    const int nElem = malha.NumElementos;
    int tri = 0, quad = 0;
    ContaElementos(nElem, malha.Elementos, tri, quad);
    AreasInfluencia(nElem, malha.Elementos, malha.nos.X, malha.nos.Y, area);
    const double L = tblMalha.FieldByName(QStringLiteral("MALNIVELAGUAMEDIO")).AsFloat();
    const TSomasNos s = SomaNos(area, malha.nos.Profundidade, L);
    const std::pair<const char*, QVariant> values[] = {{"MALVOLUME", s.volume},
                                                       {"MALNUMELEMTRIAN", tri},
                                                       {"MALNUMELEMQUAD", quad},
                                                       {"MALAREASECA", s.areaMolhada},
                                                       {"MALAREA", s.areaPlana}};
    postCalculado([&] {
        for (const auto& [f, value] : values)
            tblMalha.FieldByName(QString::fromLatin1(f)).setValue(value);
    });
    // Back to the normal cursor before the boxes, which wait for the user.
    HourGlass(false);
    if (s.volume < 0)
        MessageDlg(txt("O nivel da água médio deve estar errado!"), mtWarning, mbOK);
    if (s.hMinimo < -20)
        MessageDlg(AvisoBatimetria(), mtWarning, mbOK);
    MostraResumoMalha();
}

void TfrmMalha::editaMalhaTravada()
{
    if (!jarodou)
        return;
    if (!ask(txt("Para editar esta malha, serão removidos todos os resultados dos modelos associados a ela. "
                 "Confirma?")))
        return;
    const QString base = sqlEstudo.Active() && !sqlEstudo.IsEmpty()
                             ? sqlEstudo.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString()
                             : DiretorioBase();
    // The results go first, then the query of runs is read again, and the record enters editing.
    // The closing recordChanged asks anew whether the mesh has run and gives the pages their
    // access back.
    DesbloqueiaMalha(MalID(), base);
    sqlRodada.Requery();
    tblMalha.Edit();
    recordChanged();
}

QString TfrmMalha::diretorioEstudo() const
{
    return sqlEstudo.Active() && !sqlEstudo.IsEmpty()
               ? sqlEstudo.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString()
               : DiretorioBase();
}

// The qualified call reaches the free function of the same name; unqualified, the name would find
// this method, which takes no arguments. Reading sqlRodada again lets PerguntaRemocaoModelos see
// that the models are gone.
void TfrmMalha::RemoveModelosDaMalha()
{
    ::RemoveModelosDaMalha(MalID(), diretorioEstudo());
    sqlRodada.Requery();
}

// Three outcomes: true with `remover` false when there are no models, true with `remover` true
// after a Yes, and false after a No. `remover` is cleared first, so a caller's old value never
// survives.
bool TfrmMalha::PerguntaRemocaoModelos(bool& remover)
{
    remover = false;
    if (!sqlRodada.Active() || sqlRodada.IsEmpty())
        return true;
    if (!ask(txt("Para alterar a lista de nós em um segmento de fronteira desta malha, serão removidos os resultados "
                 "e os modelos previamente vinculados a esta malha. Confirma? Caso queira manter, clique NÃO no "
                 "confirma, vá em ferramentas e copie a malha, e altere a cópia da malha.")))
        return false;
    remover = true;
    return true;
}

// Removes the models at once, before the caller's change. A caller that must do both together uses
// PerguntaRemocaoModelos and removes them itself.
bool TfrmMalha::ConfirmaRemocaoModelos()
{
    bool remover = false;
    if (!PerguntaRemocaoModelos(remover))
        return false;
    if (remover)
        RemoveModelosDaMalha();
    return true;
}

void TfrmMalha::deleteCurrent()
{
    if (!tblMalha.Active() || tblMalha.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Delete record?"), mtConfirmation, mbOK | mbCancel) != mrOk)
        return;
    // An EAbort ends the deletion quietly; any other standard exception is shown as models still
    // tied to the mesh. Either way the window is refreshed afterwards for whatever record is then
    // current.
    try {
        tblMalha.Delete();
    } catch (const corvane::EAbort&) {
    } catch (const std::exception&) {
        MessageDlg(txt("Não é possível remover a malha pois existem modelos associados a ela."), mtError, mbOK);
    }
    recordChanged();
}
