// Loading of the mesh view: the mesh row with its picture and outline files,
// the nodes and elements of the mesh value type with the boundary data and
// the model's boundary values, the 1D meshes, the map window, node areas,
// spatial index, scratch dump, stations, sills and ducts.
#include "ProgramHooks.h"
#include "TfrmVisualizaMalha.h"

#include "Coordinates.h"
#include "DelphiFormat.h"
#include "MeshEngines.h"
#include "MessageDlg.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TADOQueryZv.h"
#include "TDutosMH.h"
#include "TMalha.h"
#include "TSoleirasMH.h"
#include "TdmKqz.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QTextStream>

namespace meshview {

namespace {

QString txt(const char* t)
{
    // Texts are looked up in the "Corvane" context; one without a translation comes back
    // unchanged.
    return QCoreApplication::translate("Corvane", t);
}

TLeClassesSedimento& leitorClasses()
{
    // Being local, the reader is constructed at the first call, so setLeClassesSedimento can store
    // into it whatever the order in which the program's statics start.
    static TLeClassesSedimento f;
    return f;
}
// The condition turns true once setLeClassesSedimento has stored a reader.
PROGRAM_HOOK("setLeClassesSedimento", [] { return static_cast<bool>(leitorClasses()); });

QString caminhoMapas(const QString& base, const QString& nome)
{
    // The result names the folder even for an empty nome, so callers decide by the column being
    // null and not by the path being empty.
    return ConcatPath(ConcatPath(base, QStringLiteral("Mapas")), nome);
}

// The codes 1 to 3 become TNo::tipo and pick the node's colour in cmbNoChange; any other text,
// also an empty one, gives 0.
int tipoFronteira(const QString& t)
{
    if (t == QLatin1String("TE"))
        return 1;
    if (t == QLatin1String("AG"))
        return 2;
    if (t == QLatin1String("TA"))
        return 3;
    return 0;
}

// The node areas of AREANOS over the elements that have every node of
// their kind (six for a triangle, nine for a quadrilateral): the engine
// reads all of them, and a missing one would send it outside the arrays.
void AreasDosNos(const TElementos& elementos, const TRealArray& xc, const TRealArray& yc, TRealArray& area)
{
    // Only pointers into elementos are gathered, so the vector must not change before the engine
    // call is over.
    std::vector<const TElemento*> completos;
    for (const TElemento& el : elementos) {
        const int usados = el.numvertices == 4 ? 9 : 6;
        if (std::all_of(el.vertice.begin(), el.vertice.begin() + usados, [](int v) { return v >= 0; }))
            completos.push_back(&el);
    }
    const size_t n = completos.size();
    // Nothing is written in this case: the areas stay at the zeros carregaElementos put there.
    if (n == 0 || xc.empty())
        return;
    // The connectivity is stored by columns, n entries for each node position: with n = 10, node k
    // = 3 of element e = 2 lies at 2 + 10 * 3 = 32. Numbers are 1-based, so a missing node (-1)
    // becomes 0. The table has 11 columns, of which the last two stay 0.
    TIntArray conec(11 * n, 0);
    for (size_t e = 0; e < n; ++e)
        for (int k = 0; k < 9; ++k)
            conec[e + n * k] = completos[e]->vertice[k] + 1;
    meshEngines().AREANOS(static_cast<int32_t>(n), static_cast<int32_t>(xc.size()), xc.data(), yc.data(), area.data(),
                          conec.data());
}

} // namespace

void setLeClassesSedimento(TLeClassesSedimento fn)
{
    leitorClasses() = std::move(fn);
}

TClassesSedimento LeClassesSedimento(int msdid)
{
    // Before a reader is set the answer is a default-constructed value, so callers need no test of
    // their own.
    return leitorClasses() ? leitorClasses()(msdid) : TClassesSedimento{};
}

void TfrmVisualizaMalha::carregaSqlMalha()
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT M.MALID, MALNOME, MALNOMEARQTERRA, MALNOMEARQMAR, ESTDIRETORIOBASE, "
                                 "MALNOMEARQMAPAVISUALIZA, MALLONGITUDEP1, MALLONGITUDEP2, MALLATITUDEP1, "
                                 "MALLATITUDEP2, MALUSALONGLAT, MALDISTXTRANSLACAOIMAGEM, MALDISTYTRANSLACAOIMAGEM "
                                 "FROM MALHA M, ESTUDO E WHERE M.ESTID = E.ESTID AND M.MALID = :MALID"));
    q.SetParam(QStringLiteral("MALID"), MalhaID);
    q.Open();
    // Without a row the flags and paths keep the empty state CarregaDados gave them, and the view
    // opens with neither picture nor outlines.
    if (q.Eof())
        return;
    auto f = [&q](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    const QString base = f("ESTDIRETORIOBASE").AsString();
    NomeArqMapa = caminhoMapas(base, f("MALNOMEARQMAPAVISUALIZA").AsString());
    // The picture counts only if its name is stored, the file is there and all four corner
    // coordinates are filled; one missing corner would leave it without a place on the map.
    ExisteMapa = !f("MALNOMEARQMAPAVISUALIZA").IsNull() && QFile::exists(NomeArqMapa) &&
                 !f("MALLONGITUDEP1").IsNull() && !f("MALLONGITUDEP2").IsNull() && !f("MALLATITUDEP1").IsNull() &&
                 !f("MALLATITUDEP2").IsNull();
    // An empty path stands for "no such file"; one of the two is enough to try the outlines.
    arqMar = f("MALNOMEARQMAR").IsNull() ? QString() : caminhoMapas(base, f("MALNOMEARQMAR").AsString());
    arqTerra = f("MALNOMEARQTERRA").IsNull() ? QString() : caminhoMapas(base, f("MALNOMEARQTERRA").AsString());
    ExisteMapaContorno = !arqMar.isEmpty() || !arqTerra.isEmpty();
    geografico = f("MALUSALONGLAT").AsInteger() == 1;
    setMalhaGeografica(geografico);
    if (ExisteMapa) {
        const double dx = f("MALDISTXTRANSLACAOIMAGEM").AsFloat(), dy = f("MALDISTYTRANSLACAOIMAGEM").AsFloat();
        // Both ends get the same offset, which moves the picture without scaling it: longitudes
        // 100 and 200 with an offset of 5 give 105 and 205. The latitudes are taken crosswise, YI
        // from the second corner and YF from the first.
        imagemMundo.XI = f("MALLONGITUDEP1").AsFloat() + dx;
        imagemMundo.XF = f("MALLONGITUDEP2").AsFloat() + dx;
        imagemMundo.YI = f("MALLATITUDEP2").AsFloat() + dy;
        imagemMundo.YF = f("MALLATITUDEP1").AsFloat() + dy;
    }
}

void TfrmVisualizaMalha::CarregaDados()
{
    // The flags and paths are cleared first because the loaders below only set them when they find
    // something. The order then matters: the mesh row, the 1D meshes (which may supply outlines if
    // the row gave none), the window, the nodes and elements, and last the base map drawn in that
    // window.
    ExisteMapa = ExisteMapaContorno = false;
    arqTerra.clear();
    arqMar.clear();
    if (MalhaID < 1) {
        geografico = false;
        setMalhaGeografica(false);
    } else {
        carregaSqlMalha();
    }
    carregaMalhas1D();
    if (ExisteMapaContorno) {
        LeContornosMapa(arqTerra, arqMar, mapaContornos, [this](const QString& t) { MessageDlg(t, mtError, mbOK, 0); });
        // Up to here the flag only said that a file was named; from here on it says whether the
        // outlines were really read.
        ExisteMapaContorno = mapaContornos.ExisteMapaContorno;
        if (ExisteMapaContorno) {
            imgMapa->SetRealXI(mapaContornos.CoordXIMapaTela);
            imgMapa->SetRealYI(mapaContornos.CoordYIMapaTela);
            imgMapa->SetRealXF(mapaContornos.CoordXFMapaTela);
            imgMapa->SetRealYF(mapaContornos.CoordYFMapaTela);
        }
    }
    // The picture comes after the outlines, so where both exist its window is the one applied
    // last.
    if (ExisteMapa)
        JanelaDaImagem();
    // This origin serves carregaNos, which turns geographic coordinates into metric ones about it.
    // The minimum is taken because the window's Y runs downwards, with RealYI at the top.
    // CarregaMalhaModelo sets origem again once the frame is final.
    origem = {std::min(imgMapa->RealXI(), imgMapa->RealXF()), std::min(imgMapa->RealYI(), imgMapa->RealYF())};
    nosModificados.clear();
    CarregaMalhaModelo();
    // NoMarcado is an index and ElementoMarcado a 1-based number, hence the + 1 in the first test
    // only. With 10 nodes the index 9 stays and 10 is dropped; with 10 elements the number 10
    // stays.
    if (NoMarcado + 1 > static_cast<int>(NosM.size()))
        NoMarcado = -1;
    if (ElementoMarcado > static_cast<int>(Elementos.size()))
        ElementoMarcado = 0;
    MontaMapaBase(chkContornos->isChecked() || chkContornoMapa->isChecked(), chkImagem->isChecked());
    // The boxes are set after loading because ajustaJanelaMapa may still have rejected the
    // outlines.
    chkImagem->setEnabled(ExisteMapa);
    chkContornos->setEnabled(ExisteMapaContorno);
    chkContornoMapa->setEnabled(ExisteMapaContorno);
    ajustaPainelBusca();
}

void TfrmVisualizaMalha::carregaMalhas1D()
{
    cmbMalha1d->clear();
    // For a model on a mesh the list is read anew from its couplings. Otherwise MalhaID1D keeps
    // the ids it already held, such as those of a view of 1D meshes alone.
    if (ModeloHidroID > 0 && MalhaID > 0) {
        MalhaID1D.clear();
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT A.*,M.M1DID FROM ACOPLAMENTO1D A, KELVRA1D M "
                                                           "WHERE A.MDHID=:MDHID AND M.MH1ID=A.MH1ID"));
        q.SetParam(QStringLiteral("MDHID"), ModeloHidroID);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            MalhaID1D.push_back(q.FieldByName(QStringLiteral("M1DID")).AsInteger());
    }
    if (MalhaID1D.empty())
        return;
    // The study folder of a lone 1D mesh gives its outline files.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT M.M1DID,M1DTITULO,M1DNOMEARQTERRA,M1DNOMEARQMAR,ESTDIRETORIOBASE FROM "
                                 "MALHA1D M, ESTUDO E WHERE M.M1DID=:M1DID AND E.ESTID=M.ESTID"));
    for (int id : MalhaID1D) {
        // One query serves all the ids: it is closed before the parameter changes and then opened
        // again.
        q.Close();
        q.SetParam(QStringLiteral("M1DID"), id);
        q.Open();
        // An id without a row gets no item in the combo but stays in MalhaID1D, and so in malha1D;
        // this is why the item carries the id as its data.
        if (q.Eof())
            continue;
        cmbMalha1d->addItem(q.FieldByName(QStringLiteral("M1DTITULO")).AsString(), id);
        // Outlines named by a 2D mesh are never replaced, and several 1D meshes could belong to
        // different studies, so only a single one without a 2D mesh supplies them.
        if (MalhaID < 1 && MalhaID1D.size() == 1 && !ExisteMapaContorno) {
            const QString base = q.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString();
            TField& terra = q.FieldByName(QStringLiteral("M1DNOMEARQTERRA"));
            TField& mar = q.FieldByName(QStringLiteral("M1DNOMEARQMAR"));
            ExisteMapaContorno = !terra.IsNull() || !mar.IsNull();
            arqTerra = terra.IsNull() ? QString() : caminhoMapas(base, terra.AsString());
            arqMar = mar.IsNull() ? QString() : caminhoMapas(base, mar.AsString());
        }
    }
}

// The editable nodes from the mesh as stored, each at its stored number
// (node n at index n - 1, as the connectivity and the boundary rows name it),
// with the metric coordinates of a geographic mesh about the view's frame.
void TfrmVisualizaMalha::carregaNos(const TMalha& malha, TRealArray& xc, TRealArray& yc)
{
    const TDadosNos& nos = malha.nos;
    // The last number sizes the arrays, so the stored numbers must ascend. Numbers 1, 2 and 5 give
    // five entries, of which indexes 2 and 3 keep the default TNo and coordinates 0.
    const int total = nos.Numero.empty() ? 0 : std::max(nos.Numero.back(), 0);
    NosM.assign(total, TNo{});
    xc.assign(total, 0);
    yc.assign(total, 0);
    for (int i = 0; i < malha.numNos; ++i) {
        const int k = nos.Numero[i] - 1;
        if (k < 0)
            continue;
        TNo& n = NosM[k];
        n.x = xc[k] = nos.XOriginal[i];
        n.y = yc[k] = nos.YOriginal[i];
        n.z = nos.Profundidade[i];
        n.rugosidade = nos.Rugosidade[i];
        // The extent must have been seeded by CarregaMalhaModelo (minimum 1e38, maximum -1e38).
        // Only stored nodes widen it, so the gaps in the numbering do not pull it to 0.
        minxMalha = std::min(minxMalha, n.x);
        maxxMalha = std::max(maxxMalha, n.x);
        minyMalha = std::min(minyMalha, n.y);
        maxyMalha = std::max(maxyMalha, n.y);
    }
    // The boundary rows are matched to nodes by number, so NosM must have its final size here.
    carregaFronteirasNos();
    // Only xc and yc become metric, for the areas computed in carregaElementos; NosM keeps the
    // stored coordinates, in which the map is drawn.
    if (geografico)
        for (int k = 0; k < total; ++k)
            GeoParaMetrico(origem, xc[k], yc[k]);
}

// What the view shows of the boundaries beside the mesh itself: the kind of
// each boundary node and the hydrodynamic model's values at it.
void TfrmVisualizaMalha::carregaFronteirasNos()
{
    const int total = static_cast<int>(NosM.size());
    // Column 0 must be NONUMERO in both queries below. A number outside the mesh gives null and
    // its row is skipped.
    auto no = [&](TADOQueryZv& q) -> TNo* {
        const int k = q.Fields(0).AsInteger() - 1;
        return k >= 0 && k < total ? &NosM[k] : nullptr;
    };
    TADOQueryZv f(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO, FROTIPOFRONTEIRA FROM FRONTEIRA WHERE MALID = :MALID"));
    f.SetParam(QStringLiteral("MALID"), MalhaID);
    f.Open();
    for (f.First(); !f.Eof(); f.Next())
        if (TNo* n = no(f))
            n->tipo = tipoFronteira(f.Fields(1).AsString());
    // These values belong to one hydrodynamic model on this mesh, so both keys filter them. A node
    // without a row keeps the defaults of TNo.
    TADOQueryZv c(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO, CFRTIPONO, CFRTIPONOABERTO, CFRDEFASAGEM, CFRANGNORMALX, "
                                 "CFRELEVACAOBASE, CFRDECLIVIDADE, CFRVAZAO, CFRCOTAALAGAMENTO FROM "
                                 "CONDICOESFRONTEIRA WHERE MALID = :MALID AND MDHID = :MDHID"));
    c.SetParam(QStringLiteral("MALID"), MalhaID);
    c.SetParam(QStringLiteral("MDHID"), ModeloHidroID);
    c.Open();
    for (c.First(); !c.Eof(); c.Next()) {
        TNo* n = no(c);
        if (!n)
            continue;
        // The fields are read by position, so a column added to the SELECT list must go at its end
        // or the indexes here must follow.
        n->TipoNo = c.Fields(1).AsString();
        n->TipoNoAberto = c.Fields(2).AsString();
        n->diffase = c.Fields(3).AsFloat();
        n->angulo = c.Fields(4).AsFloat();
        n->nivelmedio = c.Fields(5).AsFloat();
        n->talude = c.Fields(6).AsFloat();
        n->vazao = c.Fields(7).AsFloat();
        n->cotaAlag = c.Fields(8).AsFloat();
    }
}

void TfrmVisualizaMalha::carregaFronteirasTransporte()
{
    // One entry for each node, at the same index as in NosM; this runs after carregaNos for that
    // reason.
    NosT.assign(NosM.size(), TNoT{});
    // Position s is the same substance in both tables and in subst: entry 1 reads CFACONCTEMP from
    // the open boundary and CFECONCTEMP from land. A change of order must be made in both.
    static const char* const abertos[11] = {"CFACONCENTRACAO",    "CFACONCTEMP",   "CFACONCAMONIA",    "CFACONCNITRATO",
                                            "CFACONCZOOPLANCTON", "CFACONCNITORG", "CFACONCFOSFINORG", "CFACONCFOSFORG",
                                            "CFACONCDBO",         "CFACONCOD",     "CFACONCCLOROFILA"};
    static const char* const terra[11][2] = {{"CFETIPONO", "CFECONCENTRACAO"},
                                             {"CFETIPONOTEMP", "CFECONCTEMP"},
                                             {"CFETIPONOAMONIA", "CFECONCAMONIA"},
                                             {"CFETIPONONITRATO", "CFECONCNITRATO"},
                                             {"CFETIPONOZOOPLANCTON", "CFECONCZOOPLANCTON"},
                                             {"CFETIPONONITORG", "CFECONCNITORG"},
                                             {"CFETIPONOFOSFINORG", "CFECONCFOSFINORG"},
                                             {"CFETIPONOFOSFORG", "CFECONCFOSFORG"},
                                             {"CFETIPONODBO", "CFECONCDBO"},
                                             {"CFETIPONOOD", "CFECONCOD"},
                                             {"CFETIPONOCLOROFILA", "CFECONCCLOROFILA"}};
    auto no = [this](TADOQueryZv& q) -> TNoT* {
        const int k = q.FieldByName(QStringLiteral("NONUMERO")).AsInteger() - 1;
        return k >= 0 && k < static_cast<int>(NosT.size()) ? &NosT[k] : nullptr;
    };
    TADOQueryZv a(&ProjectConnection(),
                  Format(QStringLiteral("SELECT * FROM CONDFRONTABERTAEULERIANO WHERE MT2ID=%d"), {ModeloEulerianoID}));
    a.Open();
    for (a.First(); !a.Eof(); a.Next())
        if (TNoT* n = no(a)) {
            n->tempoTransicao = a.FieldByName(QStringLiteral("CFAPERIODO")).AsFloat();
            for (int s = 0; s < 11; ++s)
                n->subst[s].limite = a.FieldByName(QString::fromLatin1(abertos[s])).AsFloat();
        }
    TADOQueryZv t(&ProjectConnection(),
                  Format(QStringLiteral("SELECT * FROM CONDFRONTTERRAEULERIANO WHERE MT2ID=%d"), {ModeloEulerianoID}));
    t.Open();
    for (t.First(); !t.Eof(); t.Next())
        if (TNoT* n = no(t)) {
            // The land rows are read second, so a node present in both tables ends with the
            // transition time of its land row. The concentrations do not clash: open rows fill
            // limite, land rows valor and TipoNo.
            n->tempoTransicao = t.FieldByName(QStringLiteral("CFETEMPOTRANSICAO")).AsFloat();
            for (int s = 0; s < 11; ++s) {
                n->subst[s].TipoNo = t.FieldByName(QString::fromLatin1(terra[s][0])).AsString();
                n->subst[s].valor = t.FieldByName(QString::fromLatin1(terra[s][1])).AsFloat();
            }
        }
}

void TfrmVisualizaMalha::carregaSedimento()
{
    // clsid must already hold the model's classes: its size and order fix the layout of
    // vazaoSolida and of each node's vazao.
    const int c = static_cast<int>(clsid.size());
    vazaoSolida.assign(c, QVariant());
    NosFMS.assign(NosM.size(), TNoFMS{});
    // The left join keeps a flow row that has no boundary condition, with its type null. Only time
    // step 0 is read.
    TADOQueryZv q(&ProjectConnection(),
                  Format(QStringLiteral("SELECT VTSVAZAOSOLIDA,C.FTSTIPONO,V.NONUMERO,V.CLSID FROM VAZAOMODSED V LEFT "
                                        "JOIN CONDFRONTMODSED C   ON (V.MSDID=C.MSDID AND V.CONID=C.CONID AND "
                                        "V.NONUMERO=C.NONUMERO AND V.MALID=C.MALID) WHERE  V.MSDID=%d AND "
                                        "V.VTSPASSOTEMPO=0 ORDER BY V.NONUMERO,V.CLSID"),
                         {ModeloSedimentoID}));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const int k = q.Fields(2).AsInteger() - 1;
        if (k < 0 || k >= static_cast<int>(NosFMS.size()))
            continue;
        // Entry j belongs to the j-th listed class, whatever the order of the ids.
        const auto j = std::find(clsid.begin(), clsid.end(), q.Fields(3).AsInteger());
        if (j == clsid.end())
            continue;
        TNoFMS& n = NosFMS[k];
        // The vector is made at the node's first row, so an empty vazao means a node without solid
        // flow. With clsid = {7, 3}, a row of class 3 fills entry 1 and entry 0 stays 0 until a
        // row of class 7 comes.
        if (n.vazao.empty())
            n.vazao.assign(c, 0);
        n.vazao[j - clsid.begin()] = q.Fields(0).AsFloat();
        n.TipoNo = q.Fields(1).AsString();
    }
    TADOQueryZv l(
        &ProjectConnection(),
        Format(QStringLiteral("SELECT NONUMERO,LESLIMITE FROM LIMITEEROSAOSED WHERE MSDID=%d"), {ModeloSedimentoID}));
    // The erosion limits come from a table of their own, so a node can have a limit without any
    // solid flow.
    l.Open();
    for (l.First(); !l.Eof(); l.Next()) {
        const int k = l.Fields(0).AsInteger() - 1;
        if (k >= 0 && k < static_cast<int>(NosFMS.size()))
            NosFMS[k].limiteErosao = l.Fields(1).AsFloat();
    }
}

// The 1D rows of the search panel only with 1D meshes; the panel as high as
// its rows need, never less than its drawn height.
void TfrmVisualizaMalha::ajustaPainelBusca()
{
    const bool com1D = !malha1D.empty();
    if (auto* g = qobject_cast<QGridLayout*>(pngBusca->layout())) {
        // Rows 2 and 3 of the grid are the 1D ones. An empty cell returns no item and a spacer has
        // no widget, so both are tested.
        for (int linha = 2; linha <= 3; ++linha)
            for (int coluna = 0; coluna < 3; ++coluna)
                if (QLayoutItem* item = g->itemAtPosition(linha, coluna); item && item->widget())
                    item->widget()->setVisible(com1D);
        // The layout must forget its cached sizes, or the minimum height asked for below could
        // still be that of the former rows.
        g->invalidate();
    }
    pngBusca->setFixedHeight(std::max(com1D ? 111 : 70, pngBusca->minimumSizeHint().height()));
}

std::optional<TExtensaoContornos> TfrmVisualizaMalha::extensaoAoGravar() const
{
    // Without nodes the frame of the opening is handed back as it is, and it may itself be empty.
    if (NosM.empty())
        return extensaoContornos;
    // The search starts at the first node and not at 0, which would stretch the extent to the
    // origin.
    TExtensaoContornos e{NosM.front().x, NosM.front().x, NosM.front().y, NosM.front().y};
    for (const TNo& n : NosM) {
        e.xmin = std::min(e.xmin, n.x);
        e.xmax = std::max(e.xmax, n.x);
        e.ymin = std::min(e.ymin, n.y);
        e.ymax = std::max(e.ymax, n.y);
    }
    // With an opening frame of 0 to 100 in x, a node moved to 120 gives 0 to 120, while removing
    // the node at 100 still gives 0 to 100.
    if (extensaoContornos) {
        // The frame the view opened with stays: contours loaded in it are
        // not lost because the nodes changed.
        e.xmin = std::min(e.xmin, extensaoContornos->xmin);
        e.xmax = std::max(e.xmax, extensaoContornos->xmax);
        e.ymin = std::min(e.ymin, extensaoContornos->ymin);
        e.ymax = std::max(e.ymax, extensaoContornos->ymax);
    }
    return e;
}

void TfrmVisualizaMalha::ajustaJanelaMapa()
{
    // The seeds are still crossed (1e38 above -1e38) only if neither a node nor a 1D section has
    // widened them.
    const bool semNos = minxMalha > maxxMalha;
    if (semNos && (ExisteMapa || ExisteMapaContorno)) {
        // A mesh without nodes: its drawings are all the geometry there is,
        // and their extent is the frame.
        minxMalha = imgMapa->RealXI();
        maxxMalha = imgMapa->RealXF();
        // The window's Y runs downwards, so its lower limit is RealYF and its upper one RealYI.
        minyMalha = imgMapa->RealYF();
        maxyMalha = imgMapa->RealYI();
    }
    // The frame of the contours is taken before any margin or window is added, so that it depends
    // on the geometry alone; with no geometry at all it stays empty.
    extensaoContornos.reset();
    if (minxMalha <= maxxMalha)
        extensaoContornos = TExtensaoContornos{minxMalha, maxxMalha, minyMalha, maxyMalha};
    // Without a picture or outlines to frame either, the view starts on a
    // square of 1000 units at the origin, so the cursor reads real
    // coordinates and the first contour points can be placed.
    if (semNos && !ExisteMapa && !ExisteMapaContorno) {
        // These values only serve the window: extensaoContornos was settled above and stays empty.
        minxMalha = minyMalha = 0;
        maxxMalha = maxyMalha = 1000;
    }
    if (ExisteMapa || ExisteMapaContorno) {
        // The window is rejected only when it lies wholly to one side of the mesh: for a mesh from
        // 0 to 100 in x, a window starting at 150 fails and one starting at 90 passes.
        if (imgMapa->RealXI() > maxxMalha || imgMapa->RealXF() < minxMalha || imgMapa->RealYF() > maxyMalha ||
            imgMapa->RealYI() < minyMalha) {
            MessageDlg(txt("O arquivo de contorno esta muito fora da malha. Ele será ignorado."), mtWarning, mbOK, 0);
            ExisteMapaContorno = false;
        }
    }
    // The test is repeated because the outlines may just have been dropped. With a drawing left,
    // the frame grows to hold it as well as the mesh.
    if (ExisteMapa || ExisteMapaContorno) {
        minxMalha = std::min(minxMalha, imgMapa->RealXI());
        maxxMalha = std::max(maxxMalha, imgMapa->RealXF());
        minyMalha = std::min(minyMalha, imgMapa->RealYF());
        maxyMalha = std::max(maxyMalha, imgMapa->RealYI());
    } else {
        // Without drawings a margin of 5 percent goes on each side: 0 to 1000 becomes -50 to 1050.
        const double dx = 0.05 * (maxxMalha - minxMalha), dy = 0.05 * (maxyMalha - minyMalha);
        minxMalha -= dx;
        maxxMalha += dx;
        minyMalha -= dy;
        maxyMalha += dy;
    }
    // The window already set from the picture must stay, or the picture would no longer match the
    // coordinates.
    if (ExisteMapa)
        return;
    // The shorter side is widened equally at both ends until the window is square, so that x and y
    // keep one scale. With W = 200 and H = 100, Y gains 50 above and 50 below. The test of H comes
    // first to keep the division from a zero height.
    const double W = maxxMalha - minxMalha, H = maxyMalha - minyMalha;
    if (H > 0 && W / H > 1) {
        imgMapa->SetRealXI(minxMalha);
        imgMapa->SetRealXF(maxxMalha);
        imgMapa->SetRealYI(maxyMalha + (W - H) / 2);
        imgMapa->SetRealYF(minyMalha - (W - H) / 2);
    } else {
        imgMapa->SetRealYI(maxyMalha);
        imgMapa->SetRealYF(minyMalha);
        imgMapa->SetRealXI(minxMalha - (H - W) / 2);
        imgMapa->SetRealXF(maxxMalha + (H - W) / 2);
    }
}

// NosM must be complete before this runs, since node numbers are checked against it and its nodes
// are updated here. xc and yc must have one entry for each node.
void TfrmVisualizaMalha::carregaElementos(const TMalha& malha, const TRealArray& xc, const TRealArray& yc)
{
    // Each element at its stored number, as the view's element lists name it.
    const int n = malha.NumElementos;
    Elementos.assign(n, TElemento{});
    const int nNos = static_cast<int>(NosM.size());
    for (int i = 0; i < n; ++i) {
        const int e = malha.NumeroElemento[i] - 1;
        if (e < 0 || e >= n)
            continue;
        TElemento& el = Elementos[e];
        // An empty position of the connectivity reads 0.
        el.numvertices = malha.elemento(i + 1, 9) != 0 || malha.elemento(i + 1, 8) != 0 ? 4 : 3;
        // Positions 8 and 9 are filled only in quadrilaterals; a triangle uses the first six. A
        // node number of 0, or one beyond the mesh, becomes -1, the mark for a missing node that
        // AreasDosNos tests.
        for (int k = 0; k < 9; ++k) {
            const int v = malha.elemento(i + 1, k + 1) - 1;
            el.vertice[k] = v >= 0 && v < nNos ? v : -1;
            IncluiElementoNo(e, el.vertice[k]);
            // Positions from numvertices on are not corners: 3 to 5 in a triangle, 4 to 8 in a
            // quadrilateral. Their nodes are marked as such.
            if (k >= el.numvertices && el.vertice[k] >= 0)
                NosM[el.vertice[k]].tipoNoElem = 5;
        }
        el.fechado = true;
    }
    // A node that belongs to no complete element keeps the area 0.
    TRealArray area(NosM.size(), 0);
    AreasDosNos(Elementos, xc, yc, area);
    for (size_t k = 0; k < NosM.size(); ++k)
        NosM[k].areaInfluencia = area[k];
}

void TfrmVisualizaMalha::gravaCopiaMalha() const
{
    // The copy is a by-product: a file that does not open or an exception ends it silently, and
    // the loading goes on.
    try {
        const QString nome =
            ConcatPath(DiretorioRascunho(), Format(QStringLiteral("%s%d.bak"), {txt("Malha"), MalhaID}));
        // One earlier copy is kept, with a 1 after its name. The old one is removed first because
        // QFile::copy does not overwrite an existing file.
        if (QFile::exists(nome)) {
            QFile::remove(nome + QLatin1Char('1'));
            QFile::copy(nome, nome + QLatin1Char('1'));
            QFile::remove(nome);
        }
        QFile f(nome);
        if (!f.open(QIODevice::WriteOnly))
            return;
        QTextStream out(&f);
        // The first line gives the counts of elements and nodes, which tell a reader how many
        // lines of each kind follow.
        out << Elementos.size() << '\t' << NosM.size() << "\r\n";
        for (size_t e = 0; e < Elementos.size(); ++e) {
            out << (e + 1);
            // Nodes are written 1-based, so a missing one (-1) comes out as 0, as an empty
            // position does in the stored connectivity.
            for (int v : Elementos[e].vertice)
                out << '\t' << (v + 1);
            out << "\r\n";
        }
        for (size_t k = 0; k < NosM.size(); ++k)
            out << Format(QStringLiteral("%d\t%g\t%g\t%g"), {int(k + 1), NosM[k].x, NosM[k].y, NosM[k].z}) << "\r\n";
    } catch (const std::exception&) {
    }
}

void TfrmVisualizaMalha::CarregaMalhaModelo()
{
    // Without a 2DH mesh (a view of 1D meshes alone) there are no nodes.
    const TMalha malha = MalhaID > 0 ? TMalha(MalhaID) : TMalha();
    // The mesh value has the last word on the coordinate kind and replaces what CarregaDados set;
    // carregaNos relies on it.
    geografico = malha.Georeferencia().geografica;
    setMalhaGeografica(geografico);
    // The crossed seeds let the first node or section set the extent, and ajustaJanelaMapa
    // recognises by them that nothing did.
    minxMalha = minyMalha = 1e38;
    maxxMalha = maxyMalha = -1e38;
    TRealArray xc, yc;
    carregaNos(malha, xc, yc);
    // Cleared in every mode, so that a reload in another mode keeps no transport values.
    NosT.clear();
    if (ModoOperacao == TModoOperacao::Brisol)
        carregaFronteirasTransporte();
    if (ModoOperacao == TModoOperacao::Tolvikmentos)
        carregaSedimento();
    malha1D.clear();
    EstModelo1D.clear();
    const bool com1D = ModoOperacao == TModoOperacao::ModeloHidro1D || ModoOperacao == TModoOperacao::modeloSORVEL;
    for (size_t k = 0; k < MalhaID1D.size(); ++k) {
        // malha1D runs parallel to MalhaID1D. Each mesh is held by pointer, so its address, handed
        // to TEstModelo1D below by reference, does not change as the vector grows.
        malha1D.push_back(std::make_unique<TMesh1D>(static_cast<int>(k), MalhaID1D[k]));
        const TMesh1D& m = *malha1D.back();
        if (com1D) {
            const bool sorvel = ModoOperacao == TModoOperacao::modeloSORVEL;
            // The key must match the kind of model: the Eulerian one for modeloSORVEL, the
            // hydrodynamic one otherwise.
            EstModelo1D.push_back(
                std::make_unique<TEstModelo1D>(m, MalhaID1D[k], sorvel ? ModeloEulerianoID : ModeloHidroID,
                                               sorvel ? TTipoModelo1D::modeloSORVEL : TTipoModelo1D::ModeloHidro1D));
        }
        // A mesh without sections has no geometry, so its limits are left out of the extent.
        if (m.NumSecoes() > 0) {
            minxMalha = std::min(minxMalha, m.Limites().minx);
            maxxMalha = std::max(maxxMalha, m.Limites().maxx);
            minyMalha = std::min(minyMalha, m.Limites().miny);
            maxyMalha = std::max(maxyMalha, m.Limites().maxy);
        }
    }
    // The window needs the extent of the nodes and of the 1D meshes, so it is settled only after
    // both; the contours and the quadtree below depend on it.
    ajustaJanelaMapa();
    carregaElementos(malha, xc, yc);
    if (ModoOperacao == TModoOperacao::selecaoNoFront || ModoOperacao == TModoOperacao::selecaoElementos) {
        // The selections hold 1-based element numbers; those beyond the present mesh are passed
        // over.
        for (int e : ElemsSelecionados)
            if (e >= 1 && e <= static_cast<int>(Elementos.size()))
                Elementos[e - 1].Selecionado = true;
        for (int e : ElemsSelecionadosOF)
            if (e >= 1 && e <= static_cast<int>(Elementos.size()))
                Elementos[e - 1].SelPorOutrosGrupos = true;
    }
    // From here on the origin is the corner of the final frame. The node areas were already
    // computed about the earlier one.
    origem = {minxMalha, minyMalha};
    // The box covers both the mesh and the visible window, again with RealYF as the lower Y. The
    // tree receives the addresses of NosM and Elementos, so it is built after they are filled.
    quadtree = std::make_unique<TQuadTree>(
        std::min(minxMalha, imgMapa->RealXI()), std::min(minyMalha, imgMapa->RealYF()),
        std::max(maxxMalha, imgMapa->RealXF()), std::max(maxyMalha, imgMapa->RealYI()), &NosM, &Elementos, geografico);
    // The tree takes 1-based numbers, and records with a negative indRegiao stay out of it.
    for (size_t e = 0; e < Elementos.size(); ++e)
        if (Elementos[e].indRegiao >= 0)
            quadtree->Insere(static_cast<int>(e + 1));
    // The contours are read against extensaoContornos, which ajustaJanelaMapa has set by now.
    if (actCriaContorno->isVisible() && MalhaID > 0)
        contornos->LeContornosBD(MalhaID, extensaoContornos);
    if (MalhaID > 0)
        gravaCopiaMalha();
    CarregaEstacoes(ModoOperacao);
    // Both are dropped first, so a mode without sills and ducts keeps none from an earlier load.
    soleira.reset();
    duto.reset();
    if (ModoOperacao == TModoOperacao::ModeloHidro || ModoOperacao == TModoOperacao::Brisol ||
        ModoOperacao == TModoOperacao::Tolvikmentos) {
        duto = std::make_unique<TDutosMH>(ModeloHidroID);
        soleira = std::make_unique<TSoleirasMH>(ModeloHidroID, 9.81);
    }
    // This comes last because its two background tasks read NosM and Elementos, which must not
    // change while they run; it also needs malha1D for the sections.
    MontaCombos();
}

void TfrmVisualizaMalha::CarregaEstacoes(TModoOperacao modo)
{
    // The three queries return the same four columns in the same order, node number, x, y and
    // name, so one loop reads them all.
    QString sql;
    if (modo == TModoOperacao::ModeloHidro)
        sql =
            Format(QStringLiteral("SELECT NONUMERO,ESTCOORDENADAX,ESTCOORDENADAY,ESTNOME FROM ESTACAO WHERE MDHID=%d"),
                   {ModeloHidroID});
    else if (modo == TModoOperacao::Brisol)
        sql = Format(QStringLiteral("SELECT NONUMERO,ESTCOORDENADAX,ESTCOORDENADAY,ESTNOME FROM ESTACAOMODTRANSP2DH "
                                    "WHERE MT2ID=%d"),
                     {ModeloEulerianoID});
    else if (modo == TModoOperacao::Tolvikmentos)
        sql = Format(QStringLiteral("SELECT NONUMERO,EMSCOORDENADAX,EMSCOORDENADAY,EMSNOME FROM ESTACAOMODSED WHERE "
                                    "MSDID=%d"),
                     {ModeloSedimentoID});
    else
        return;
    // The list is emptied only once the mode is known to have stations; in other modes the return
    // above leaves it as it was.
    Estacao.clear();
    TADOQueryZv q(&ProjectConnection(), sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        Estacao.push_back(
            {q.Fields(0).AsInteger(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat(), q.Fields(3).AsString()});
}

} // namespace meshview
