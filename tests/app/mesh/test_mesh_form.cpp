// The mesh window off-screen: a study without meshes starts a new one with
// its defaults, the checks before posting, the suggested gravity, the lock
// of a mesh whose models have run and "Edita", the refused deletion, an
// import through the dialog, and the summary box.
#include "Coordinates.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "MeshDialogs.h"
#include "MeshFormFixture.h"
#include "TfrmMalha.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>
#include <cmath>

#include <gtest/gtest.h>

using meshformtest::Boxes;
using meshformtest::MeshBase;

namespace {

// Holds the window and the recorded message boxes. Tests insert their rows first and then call
// show(), which opens the database and builds the window on what it finds there.
class MeshForm : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        QCoreApplication::setApplicationVersion("11.2.0");
        // Study 1 has a base folder, where the tests put import files and model results; study 2
        // is there to own a mesh that the window must not count.
        exec(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'e', '%1');"
                            "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (2, 'outro');")
                 .arg(estudo));
    }
    void TearDown() override
    {
        // The window goes first, before the base class takes down the database it works on.
        form.reset();
        QCoreApplication::setApplicationVersion(QString());
        MeshBase::TearDown();
    }
    void show()
    {
        open();
        form = std::make_unique<TfrmMalha>();
        form->show();
        QApplication::processEvents();
    }
    TField& field(const char* name) { return form->tblMalha.FieldByName(QString::fromLatin1(name)); }
    // Posts; true when the record was stored.
    bool post()
    {
        // A refused post may leave by exception, so the outcome is read from the state: a stored
        // record returns to dsBrowse, a refused one stays in edit or insert.
        try {
            form->tblMalha.Post();
        } catch (const corvane::EAbort&) {
        } catch (const std::exception&) {
        }
        return form->tblMalha.State() == dsBrowse;
    }
    // texts collects what the message boxes said; answers holds the replies for the next ones.
    Boxes boxes;
    std::unique_ptr<TfrmMalha> form;
};

// Mesh 1 of study 1, with a position and densities that pass the checks before posting. It has no
// nodes, period or altitude; tests that need them add their own.
const char* kMesh =
    "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALLATITUDE, MALLONGITUDE, MALTESTELOCALMALHA, "
    "MALMASSAESPECIFICAAGUA, MALMASSAESPECIFICAAR, MALANGULOENTRENORTEEIXOX, MALNIVELAGUAMEDIO) "
    "VALUES (1, 1, 'Baía', -23, -43, 0, 1025, 1.2, 90, 0);";

} // namespace

TEST_F(MeshForm, StudyWithoutMeshesStartsANewOne)
{
    // The only stored mesh belongs to study 2, so for study 1 the window must behave as if there
    // were none.
    exec("INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (9, 2, 'de outro estudo');");
    show();
    ASSERT_EQ(form->tblMalha.State(), dsInsert);
    const std::pair<const char*, double> expected[] = {{"MALCONSTANTEDAGRAVIDADE", 9.81},
                                                       {"MALANGULOENTRENORTEEIXOX", 90},
                                                       {"MALMASSAESPECIFICAAGUA", 1025},
                                                       {"MALMASSAESPECIFICAAR", 1.2},
                                                       {"MALLATITUDE", 0},
                                                       {"MALLONGITUDE", 0},
                                                       {"MALALTITUDE", 0},
                                                       {"MALNIVELAGUAMEDIO", 0},
                                                       {"MALDIFERENCARN", 0},
                                                       {"MALUSALONGLAT", 0},
                                                       {"MALTESTELOCALMALHA", 0},
                                                       {"ESTID", 1}};
    for (const auto& [f, v] : expected)
        EXPECT_EQ(field(f).AsFloat(), v) << f;
    // Import is denied while the mesh is still an unposted new record.
    EXPECT_EQ(form->btnImportar->S()->InterfaceLevel(), alDenied);
    // The name is the one field the defaults leave for the user to fill before the record can be
    // posted.
    field("MALNOME").setValue("Nova");
    EXPECT_TRUE(post());
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM MALHA WHERE ESTID = 1"), "1");
}

TEST_F(MeshForm, ChecksBeforePosting)
{
    exec(kMesh);
    show();
    // One change to a good record: the replies queued for its boxes, whether the post goes
    // through, and a text that must be among the boxes. An empty text means the boxes are not
    // looked at.
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<int> answers;
        bool posts;
        QString box;
    };
    // A density a little out of range, 1030 or 990, can be confirmed or declined, whereas 1400 is
    // refused even with a Yes queued. An empty period passes, while 0 and negative ones do not.
    const std::vector<Case> cases = {
        {"blank name",
         [&] { field("MALNOME").setValue("   "); },
         {},
         false,
         "O nome da malha é de preenchimento obrigatório."},
        {"period 0",
         [&] { field("MALPERIODO").setValue(0); },
         {},
         false,
         "O período da maré meteorológica deve ser maior que 0."},
        {"period -3600",
         [&] { field("MALPERIODO").setValue(-3600); },
         {},
         false,
         "O período da maré meteorológica deve ser maior que 0."},
        {"period empty", [&] { field("MALPERIODO").setValue(QVariant()); }, {}, true, ""},
        {"water 1030 yes",
         [&] { field("MALMASSAESPECIFICAAGUA").setValue(1030); },
         {mrYes},
         true,
         "A massa específica da água é maior que 1027. Confirma?"},
        {"water 990 no",
         [&] { field("MALMASSAESPECIFICAAGUA").setValue(990); },
         {mrNo},
         false,
         "A massa específica da água é menor que 995. Confirma?"},
        {"water 1400", [&] { field("MALMASSAESPECIFICAAGUA").setValue(1400); }, {mrYes}, false, ""},
        {"latitude -75 longitude -60",
         [&] {
             field("MALLATITUDE").setValue(-75);
             field("MALLONGITUDE").setValue(-60);
         },
         {},
         true,
         ""},
        {"latitude 0 longitude 0",
         [&] {
             // The question is whether the user wants to change the position, so here Yes is the
             // reply that stops the post.
             field("MALLATITUDE").setValue(0);
             field("MALLONGITUDE").setValue(0);
         },
         {mrYes},
         false,
         "Recomenda-se fazer uma checagem nos valores fornecidos para latitude e longitude. Deseja altera-las?"},
    };
    for (const Case& c : cases) {
        // Drops the edit that a refused case leaves open.
        form->tblMalha.Cancel();
        form->tblMalha.Edit();
        // Cases that post do store their values, 1030 for the water for example, so the position
        // and the density are put back before the next change.
        field("MALLATITUDE").setValue(-23);
        field("MALLONGITUDE").setValue(-43);
        field("MALMASSAESPECIFICAAGUA").setValue(1025);
        c.set();
        // Cleared after the change is made, so that the texts checked are those of the post
        // itself.
        boxes.texts.clear();
        boxes.answers = c.answers;
        EXPECT_EQ(post(), c.posts) << c.what;
        if (!c.box.isEmpty()) {
            EXPECT_TRUE(boxes.texts.contains(c.box)) << c.what << ": " << boxes.texts.join(" | ").toStdString();
        }
    }
    // A positive latitude asks once; answered No, the bit stays set.
    form->tblMalha.Cancel();
    form->tblMalha.Edit();
    // The stored position is by now that of the accepted case, -75 and -60, since the last case
    // was refused and cancelled. Only the latitude changes here.
    field("MALLATITUDE").setValue(10);
    boxes.texts.clear();
    boxes.answers = {mrNo};
    EXPECT_TRUE(post());
    EXPECT_EQ(ConsultaValor("SELECT MALTESTELOCALMALHA FROM MALHA WHERE MALID=1"), "1");
    // With the bit stored as 1, a later post of the same position asks nothing.
    form->tblMalha.Edit();
    field("MALNOME").setValue("Baía 2");
    boxes.texts.clear();
    EXPECT_TRUE(post());
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" | ").toStdString();
}

TEST(MeshFormGravity, SuggestedGravity)
{
    struct Case {
        double lat, alt, g;
    };
    // The tolerance is half a unit of the fourth decimal, the precision the window shows. The
    // third case has both a southern latitude and a height: 1000 m takes about 0.003 off the value
    // at sea level.
    for (const Case c : {Case{0, 0, 9.7803}, Case{45, 0, 9.8062}, Case{-23, 1000, 9.7851}})
        EXPECT_NEAR(TfrmMalha::GravidadeSugerida(c.lat, c.alt), c.g, 5e-5) << c.lat << " " << c.alt;
}

TEST_F(MeshForm, RunLockAndEdita)
{
    // Both models are in state OK, which is what locks the mesh. Only the first gets a results
    // folder on disk, so unlocking also meets a model without one.
    exec(QString::fromLatin1(kMesh) +
         "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHDIRETORIO, MDHESTADOEXECUCAO) VALUES (5, 1, 1, "
         "'MH5', 'OK');"
         "INSERT INTO MODELOSEDIMENTO (MSDID, MALID, ESTID, MSDDIRETORIO, MSDESTADOEXECUCAO) VALUES (6, 1, 1, 'SD6', "
         "'OK');");
    QDir().mkpath(estudo + "Resultados/MH5");
    shelltest::writeFile(estudo + "Resultados/MH5/M00000001m000.CDS", "x");
    show();
    EXPECT_TRUE(form->jarodou);
    // Copies of one icon share a cache key, so equal keys mean that the button shows the
    // navigator's edit glyph.
    EXPECT_EQ(form->navMalha->UserButton(1)->Btn()->icon().cacheKey(), TDBNavigatorZv::editGlyph().cacheKey());
    EXPECT_EQ(form->bokMalha->S()->InterfaceLevel(), alReadOnly);
    EXPECT_TRUE(form->navMalha->UserButton(1)->Enabled());
    // The map files, the image's corners and translation stay usable.
    for (QWidget* w : std::initializer_list<QWidget*>{form->txtLongitudeP1, form->txtTranslacaoY,
                                                      form->btnAbreArquivoMapa[0], form->btnAbreArquivoMapa[3]}) {
        // A button has no readOnly property; the invalid value then reads as false and only the
        // enabled state counts.
        EXPECT_TRUE(w->isEnabled() && !w->property("readOnly").toBool()) << w->objectName().toStdString();
    }
    // Either way of locking is accepted, a disabled box or a read-only one.
    EXPECT_FALSE(form->txtLatitude->isEnabled() && !form->txtLatitude->isReadOnly()) << "the mesh data are locked";
    boxes.answers = {mrNo};
    form->editaMalhaTravada();
    EXPECT_TRUE(QFile::exists(estudo + "Resultados/MH5/M00000001m000.CDS")) << "No keeps everything";
    // The queued No was used by the first call, so this one goes through: the results folder is
    // deleted, both models go back to NT, and the mesh is open for editing.
    form->editaMalhaTravada();
    EXPECT_FALSE(QDir(estudo + "Resultados/MH5").exists());
    EXPECT_EQ(ConsultaValor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "NT");
    EXPECT_EQ(ConsultaValor("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO"), "NT");
    EXPECT_EQ(form->tblMalha.State(), dsEdit);
    EXPECT_FALSE(form->jarodou);
    EXPECT_EQ(form->bokMalha->S()->InterfaceLevel(), alFull);
    // Once the mesh is unlocked there is nothing left for the button to do.
    EXPECT_FALSE(form->navMalha->UserButton(1)->Enabled());
}

TEST_F(MeshForm, InputAReadOnlyBaseCannotTakeLeavesTheWindowClosable)
{
    exec(QString::fromLatin1(kMesh));
    // Has to come before show(), because the connection finds out that the file is read-only when
    // it opens. The object lives until the end of the test, past the last query.
    const shelltest::ReadOnlyFile protect(file);
    // The protection may have no effect, for instance for a user whom file permissions do not
    // bind; the test then has nothing to show.
    if (!protect.active())
        GTEST_SKIP() << "the file cannot be protected here";
    recorder.answer = true; // consult the protected base
    show();
    ASSERT_TRUE(module->bdKqzADO.ReadOnly());
    // Read before the edit, to compare with what the database still holds at the end.
    const QString nome = field("MALNOME").AsString();
    form->tblMalha.Edit();
    field("MALNOME").setValue(QStringLiteral("Outra"));
    boxes.texts.clear();
    // Closing tries to store the pending edit, which the database refuses; the window must report
    // that and still go away.
    form->close();
    // Said once, in the program's words; the window closes all the same.
    EXPECT_EQ(boxes.texts, QStringList{corvane::readOnlyDatabaseMessage()});
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(rows("SELECT MALNOME FROM MALHA WHERE MALID = 1"), QStringList{nome});
}

// The mesh's name being typed when the window closes, by its close box and
// then by Escape, is stored with the mesh.
TEST_F(MeshForm, ClosingStoresWhatIsBeingTyped)
{
    exec(QString::fromLatin1(kMesh));
    show();
    // The second round shows the same window again and edits the name stored by the first. Nothing
    // here calls Post or leaves the box, so closing alone has to bring the typed text into the
    // record.
    for (const char* nome : {"Pela caixa", "Com Esc"}) {
        SCOPED_TRACE(nome);
        if (!form->isVisible()) {
            form->show();
            QApplication::processEvents();
        }
        form->txtNome->setFocus();
        form->txtNome->selectAll();
        QTest::keyClicks(form->txtNome, QString::fromUtf8(nome));
        // Wrapped in a QByteArray because comparing two char pointers would compare addresses.
        if (QByteArray(nome) == "Com Esc")
            QTest::keyClick(form->txtNome, Qt::Key_Escape);
        else
            form->close();
        QApplication::processEvents();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(rows("SELECT MALNOME FROM MALHA WHERE MALID = 1"), QStringList{QString::fromUtf8(nome)});
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    }
}

// A mesh south and west of the origin typed through the window's boxes, its
// image placed in the group "Imagem": every sign is taken and stored, and
// "Gravidade sugerida" follows the latitude and altitude at each change, on
// a new mesh too.
TEST_F(MeshForm, ASouthernWesternMeshIsTypedWithItsImageAndItsSuggestedGravity)
{
    exec(kMesh);
    show();
    // Types as a user does: the old text is deleted, the keys go in one by one, sign included, and
    // Tab leaves the box so that its text reaches the field.
    const auto digita = [this](TDBEditZv* e, const QString& texto) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    };
    // Expected text from the window's own formula and format. What is checked here is when the
    // label changes; the formula's values have their own test.
    const auto sugerida = [](double lat, double alt) {
        return FormatFloat(QStringLiteral("#0.0000"), TfrmMalha::GravidadeSugerida(lat, alt));
    };
    // The mesh has no altitude stored, which counts as 0.
    EXPECT_EQ(form->txtGravidadeSugerida->text(), sugerida(-23, 0));
    digita(form->txtLatitude, "-23.5");
    EXPECT_EQ(form->txtGravidadeSugerida->text(), sugerida(-23.5, 0)) << "while the latitude is being edited";
    digita(form->txtAltitude, "1000");
    EXPECT_EQ(form->txtGravidadeSugerida->text(), sugerida(-23.5, 1000));
    const std::pair<TDBEditZv*, const char*> caixas[] = {
        {form->txtLongitude, "-46.6"},   {form->txtAngulo, "-30"},      {form->txtNivelAguaMedio, "-0.5"},
        {form->txtDiferencaRN, "-1.25"}, {form->txtLongitudeP1, "-47"}, {form->txtLatitudeP1, "-24"},
        {form->txtLongitudeP2, "-46"},   {form->txtLatitudeP2, "-23"},  {form->txtTranslacaoX, "-10"},
        {form->txtTranslacaoY, "-5"},    {form->txtFase, "-90"}};
    for (const auto& [caixa, texto] : caixas) {
        // Boxes on a page that is not in front are not visible to the window, so having a parent
        // is enough for them.
        ASSERT_TRUE(caixa->isVisibleTo(form.get()) || caixa->parentWidget()) << caixa->objectName().toStdString();
        digita(caixa, QString::fromLatin1(texto));
    }
    ASSERT_TRUE(post()) << boxes.texts.join('\n').toStdString();
    EXPECT_EQ(form->txtGravidadeSugerida->text(), sugerida(-23.5, 1000)) << "after the post";
    // Joining with || gives NULL as soon as one column is NULL, so a single value that was not
    // stored spoils the whole line. The columns hold reals, hence -30 coming back as -30.0.
    EXPECT_EQ(rows("SELECT MALLATITUDE || ' ' || MALLONGITUDE || ' ' || MALANGULOENTRENORTEEIXOX || ' ' || "
                   "MALNIVELAGUAMEDIO || ' ' || MALDIFERENCARN || ' ' || MALLONGITUDEP1 || ' ' || MALLATITUDEP1 || "
                   "' ' || MALLONGITUDEP2 || ' ' || MALLATITUDEP2 || ' ' || MALDISTXTRANSLACAOIMAGEM || ' ' || "
                   "MALDISTYTRANSLACAOIMAGEM || ' ' || MALFASE FROM MALHA WHERE MALID = 1"),
              QStringList{"-23.5 -46.6 -30.0 -0.5 -1.25 -47.0 -24.0 -46.0 -23.0 -10.0 -5.0 -90.0"});
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    // A new mesh shows its own latitude's value, not the last mesh's.
    form->tblMalha.Append();
    QApplication::processEvents();
    // The new record starts at latitude 0 and altitude 0.
    EXPECT_EQ(form->txtGravidadeSugerida->text(), sugerida(0, 0));
    // Leaves no half-made record for the window to deal with when it is destroyed.
    form->tblMalha.Cancel();
}

// The depth of an interpolated node shows four decimals in the node grid.
TEST_F(MeshForm, NodeGridShowsTheDepthWithFourDecimals)
{
    exec(kMesh);
    exec(
        "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES "
        "(1, 1, 0, 0, 10.577691757012345);");
    show();
    QAbstractItemModel* m = form->grdNo->model();
    // The column is found by its heading, so the test does not depend on its position; -1 means
    // the heading is not there.
    int coluna = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8("h = - Z do fundo"))
            coluna = c;
    ASSERT_GE(coluna, 0);
    // The expected text comes from FormatFloat too, so the comparison does not hang on the decimal
    // separator.
    EXPECT_EQ(m->data(m->index(0, coluna)).toString(), FormatFloat(QStringLiteral("#0.0000"), 10.5777));
}

TEST_F(MeshForm, ModelsInOtherStatesDoNotLockAndBlockDeletion)
{
    // State VE does not lock the mesh as OK does, but the model's mere presence forbids the
    // deletion.
    exec(QString::fromLatin1(kMesh) +
         "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHESTADOEXECUCAO) VALUES (5, 1, 1, 'VE');");
    show();
    EXPECT_FALSE(form->jarodou);
    EXPECT_EQ(form->bokMalha->S()->InterfaceLevel(), alFull);
    boxes.texts.clear();
    // The handler is called directly. It stops the navigator's action by throwing EAbort, which
    // the navigator is not there to catch.
    try {
        form->navMalha->BeforeAction(nullptr, nbDelete);
    } catch (const corvane::EAbort&) {
    }
    EXPECT_TRUE(boxes.texts.contains("Não é possível remover a malha pois existem modelos associados a ela."));
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM MALHA WHERE MALID=1"), "1");
}

TEST_F(MeshForm, ImportThroughTheDialogAndSummary)
{
    exec(kMesh);
    show();
    const QString f = estudo + "Malhas/q.exp";
    // Two 9-node quadrilaterals of 10 m x 10 m as corners (N layout).
    shelltest::writeFile(f,
                         "2 6\n\nN 1 0 0\nN 2 10 0\nN 3 20 0\nN 4 20 10\nN 5 10 10\nN 6 0 10\nE 1 1 2 5 6\nE 2 2 3 "
                         "4 5\n");
    TdlgImportacaoMalha& d = *form->dlgImportacao;
    d.txtArquivoImportacao->setText(f);
    ASSERT_TRUE(d.btnOKImportacaoClick()) << boxes.texts.join(" | ").toStdString();
    // The dialog shows the same band that was stored with the mesh, and renumbering may not have
    // made it wider.
    EXPECT_EQ(d.txtBandaDepois->Value(), ConsultaValor("SELECT MALBANDA FROM MALHA WHERE MALID=1").toDouble());
    EXPECT_LE(d.txtBandaDepois->Value(), d.txtBandaAntes->Value());
    EXPECT_TRUE(d.btnOKImportacao->isHidden());
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM [NO] WHERE MALID=1"), "15");
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM FRONTEIRA WHERE MALID=1 AND FROTIPOFRONTEIRA='TE'"), "12");
    EXPECT_EQ(form->sqlNo.RecordCount(), 15);
    EXPECT_EQ(form->malha.nos.XOriginal.size(), 15u) << "the window's arrays hold the new mesh";

    // Depths come later; with 2 m everywhere and the mean level 0, the
    // recalculation stores a 200 m² mesh holding 400 m³.
    // (The window's node editors reset its cache id when they write depths.)
    module->bdKqzADO.Execute("UPDATE [NO] SET NOCOORDENADAZ = 2, NORUGOSIDADE = 0.02 WHERE MALID = 1");
    // The UPDATE above went past the window, whose arrays still hold the nodes as imported. With
    // no mesh marked as loaded, the recalculation reads them again.
    form->MalhaRecuperadaID = 0;
    form->mnuRecalculaPropClick();
    // Two elements of 10 by 10 m give 200 m², and 2 m of water over them 400 m³. The whole area is
    // wet at level 0, so the third figure equals the first.
    EXPECT_EQ(rows("SELECT MALAREA, MALVOLUME, MALAREASECA, MALNUMELEMQUAD, MALNUMELEMTRIAN FROM MALHA"),
              QStringList{"200 400 200 2 0"});
    const QStringList summary = form->txtInf->toPlainText().split('\n');
    // The 3 inner and 12 land nodes add up to the 15, and the mean depth is 400 / 200 = 2 m.
    const QStringList expected = {"Elementos Totais:\t2",
                                  "\tQuadrangulares\t2",
                                  "\tTriangulares\t0",
                                  "Nós Totais:\t15",
                                  "\tInternos\t3",
                                  "\tContorno Terra\t12",
                                  "\tContorno Aberto\t0",
                                  "\tTerra/Aberto\t0",
                                  QStringLiteral("Banda Máxima:\t%1").arg(d.txtBandaDepois->Value()),
                                  "Domínio Discretizado:",
                                  "     Área da Malha\t= \t200.000 m²",
                                  "Área no NA Médio\t= \t200.000 m²",
                                  "  Volume de Água\t= \t400.000 m³",
                                  "        Prof. Média\t= \t2.000 m"};
    EXPECT_EQ(summary, expected) << summary.join('\n').toStdString();

    // A mean level of -3 leaves no node wet: the wet area follows at once,
    // the volume waits for the recalculation.
    form->tblMalha.Edit();
    // Depth 2 plus level -3 is -1 at every node, so the wet area is 0. The mean depth must then
    // read 0.000, although the volume of 400 is still stored.
    field("MALNIVELAGUAMEDIO").setValue(-3);
    EXPECT_EQ(field("MALAREASECA").AsFloat(), 0);
    EXPECT_EQ(field("MALVOLUME").AsFloat(), 400);
    EXPECT_TRUE(form->txtInf->toPlainText().contains("Prof. Média\t= \t0.000 m"));
}

namespace {

// What a node-grid cell shows, through its column's delegate.
QString textoCelula(TGridZv* g, int linha, int coluna)
{
    const QModelIndex i = g->model()->index(linha, coluna);
    // A column without such a delegate shows the model's own text.
    auto* d = dynamic_cast<QStyledItemDelegate*>(g->itemDelegateForIndex(i));
    if (!d)
        return i.data().toString();
    // initStyleOption is protected in the delegate's base: reach it the way
    // the view does, through a subclass that exposes it.
    struct Aberto : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    // Through the using declaration the member can be named, but the pointer still belongs to
    // QStyledItemDelegate and calls virtually. The column's own delegate therefore fills in the
    // text it would draw.
    QStyleOptionViewItem o;
    (d->*static_cast<void (QStyledItemDelegate::*)(QStyleOptionViewItem*, const QModelIndex&) const>(
             &Aberto::initStyleOption))(&o, i);
    return o.text;
}

} // namespace

// A mesh imported through the dialog stays the window's mesh, whichever of
// the study's meshes it is, and the navigator stays where it was.
TEST_F(MeshForm, AnImportKeepsTheMeshAndTheNavigatorInPlace)
{
    exec(kMesh);
    exec(
        QStringLiteral("INSERT INTO MALHA (MALID, ESTID, MALNOME, MALLATITUDE, MALLONGITUDE, MALTESTELOCALMALHA, "
                       "MALMASSAESPECIFICAAGUA, MALMASSAESPECIFICAAR, MALANGULOENTRENORTEEIXOX, MALNIVELAGUAMEDIO) "
                       "VALUES (2, 1, 'Rio', -23, -43, 0, 1025, 1.2, 90, 0), (3, 1, 'Canal', -23, -43, 0, 1025, "
                       "1.2, 90, 0);"));
    show();
    const QString f = estudo + "Malhas/q.exp";
    shelltest::writeFile(f,
                         "2 6\n\nN 1 0 0\nN 2 10 0\nN 3 20 0\nN 4 20 10\nN 5 10 10\nN 6 0 10\nE 1 1 2 5 6\nE 2 2 3 "
                         "4 5\n");
    // Goes to the second mesh, back to the first and on to the third, so that neither the first
    // nor the last record can stand in for the current one.
    for (const int malid : {2, 1, 3}) {
        SCOPED_TRACE(malid);
        ASSERT_TRUE(form->tblMalha.Locate(QStringLiteral("MALID"), {malid}));
        QApplication::processEvents();
        const QString nome = form->txtNome->text();
        const QRect navegador = form->navMalha->geometry();
        TdlgImportacaoMalha& d = *form->dlgImportacao;
        // The dialog as the user runs it: the file, "OK", then "Fecha".
        bool importou = false;
        // The click on the import button does not return until the dialog closes, so the user's
        // part runs from a timer started beforehand.
        QTimer usuario;
        QObject::connect(&usuario, &QTimer::timeout, &d, [&] {
            if (!d.isVisible())
                return;
            // Stopped before anything is clicked; a message box opened by the import would
            // otherwise let the timer fire again in its own event loop.
            usuario.stop();
            d.txtArquivoImportacao->setText(f);
            d.btnOKImportacao->click();
            // The OK button hides once an import has succeeded.
            importou = d.btnOKImportacao->isHidden();
            // Ends the dialog and lets the click on the import button return.
            d.btnFecha->click();
        });
        usuario.start(10);
        form->btnImportar->click();
        QApplication::processEvents();
        ASSERT_TRUE(importou) << boxes.texts.join(" | ").toStdString();
        EXPECT_EQ(form->MalID(), malid);
        EXPECT_EQ(form->txtNome->text(), nome);
        EXPECT_EQ(form->sqlNo.RecordCount(), 15);
        // The same file is imported into all three meshes, so the count of 15 cannot tell them
        // apart; the mesh number in the rows can.
        EXPECT_EQ(form->sqlNo.FieldByName(QStringLiteral("MALID")).AsInteger(), malid) << "the nodes of another mesh";
        EXPECT_EQ(form->navMalha->geometry(), navegador);
    }
}

TEST_F(MeshForm, NodeGridShowsEachNodesInfluenceArea)
{
    exec(kMesh);
    show();
    // The two 10 m x 10 m quadrilaterals of the import test.
    const QString f = estudo + "Malhas/q.exp";
    shelltest::writeFile(f,
                         "2 6\n\nN 1 0 0\nN 2 10 0\nN 3 20 0\nN 4 20 10\nN 5 10 10\nN 6 0 10\nE 1 1 2 5 6\nE 2 2 3 "
                         "4 5\n");
    form->dlgImportacao->txtArquivoImportacao->setText(f);
    ASSERT_TRUE(form->dlgImportacao->btnOKImportacaoClick()) << boxes.texts.join(" | ").toStdString();
    TGridZv* g = form->grdNo;
    int coluna = -1;
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (g->model()->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8("Área Influência"))
            coluna = c;
    // Fixes the place as well as the heading, and guards the lookups below against -1.
    ASSERT_EQ(coluna, 5) << "after the roughness";
    ASSERT_EQ(g->model()->rowCount(), 15);
    // Every node shows its share, and the shares cover the mesh's 200 m².
    const QRegularExpression formato(QStringLiteral("^\\d\\.\\d{4}E[+-]\\d{2}$"));
    double soma = 0;
    QStringList textos;
    for (int r = 0; r < 15; ++r) {
        const QString t = textoCelula(g, r, coluna);
        EXPECT_TRUE(formato.match(t).hasMatch()) << r << " " << t.toStdString();
        textos << t;
        soma += t.toDouble();
    }
    // Five significant digits round a share below 100 m² by at most 0.0005, so fifteen of them
    // stay well within 0.02.
    EXPECT_NEAR(soma, 200, 0.02);
    // The two elements mirror each other about x = 10: so do the areas.
    QMap<std::pair<int, int>, QString> porPosicao;
    // Positions come from the dataset behind the grid, whose row r is the grid's row r.
    const int cx = form->sqlNo.FieldByName("NOCOORDENADAX").Index(),
              cy = form->sqlNo.FieldByName("NOCOORDENADAY").Index();
    for (int r = 0; r < 15; ++r)
        porPosicao[{qRound(form->sqlNo.valueAt(r, cx).toDouble()), qRound(form->sqlNo.valueAt(r, cy).toDouble())}] =
            textos[r];
    // Fifteen keys mean that no two nodes were rounded to the same position.
    ASSERT_EQ(porPosicao.size(), 15);
    // The partner of (0, 5) is (20, 5), and a node on x = 10 is its own. A missing partner would
    // give an empty text and fail the comparison.
    for (auto it = porPosicao.cbegin(); it != porPosicao.cend(); ++it)
        EXPECT_EQ(it.value(), porPosicao.value({20 - it.key().first, it.key().second}))
            << it.key().first << "," << it.key().second;
    EXPECT_FALSE(g->model()->flags(g->model()->index(0, coluna)) & Qt::ItemIsEditable);

    // A mesh without elements has no areas: the column stays empty.
    exec(
        "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALNIVELAGUAMEDIO) VALUES (2, 1, 'Pontos', 0);"
        "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES "
        "(2, 1, 0, 0, 1), (2, 2, 5, 0, 1)");
    // The second mesh was inserted behind the window's back, so the table must be read again
    // before Locate can find it.
    form->tblMalha.Requery();
    ASSERT_TRUE(form->tblMalha.Locate(QStringLiteral("MALID"), {2}));
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(textoCelula(g, 0, coluna), "");
    EXPECT_EQ(textoCelula(g, 1, coluna), "");
}

// The general page of an imported mesh and the import dialog, grabbed as
// pictures in the test's temporary folder ("mesh_form_general.png",
// "mesh_import_dialog.png"). Runs offscreen and under Xvfb.
TEST_F(MeshForm, ScreenshotsOfTheGeneralPageAndTheImportDialog)
{
    exec(kMesh);
    show();
    const QString f = estudo + "Malhas/q.exp";
    shelltest::writeFile(f,
                         "2 6\n\nN 1 0 0\nN 2 10 0\nN 3 20 0\nN 4 20 10\nN 5 10 10\nN 6 0 10\nE 1 1 2 5 6\nE 2 2 3 "
                         "4 5\n");
    TdlgImportacaoMalha& d = *form->dlgImportacao;
    d.txtArquivoImportacao->setText(f);
    // Joining triangles has nothing to join in this file, so the summary still counts two elements
    // at the end.
    d.chkJuntaTriangulos->setChecked(true);
    ASSERT_TRUE(d.btnOKImportacaoClick());
    // The page has to be in front and its events handled before the grab, or the picture would
    // show another page or an unfinished layout.
    form->bokMalha->setCurrentWidget(form->tabInformacoes);
    QApplication::processEvents();
    const QImage general = form->grab().toImage();
    ASSERT_FALSE(general.isNull());
    EXPECT_TRUE(general.save(scratch.path(QStringLiteral("mesh_form_general.png"))));
    // Shown without a modal loop, so the test goes on and can grab it.
    d.show();
    QApplication::processEvents();
    const QImage dialog = d.grab().toImage();
    EXPECT_TRUE(dialog.save(scratch.path(QStringLiteral("mesh_import_dialog.png"))));
    d.hide();
    EXPECT_TRUE(form->txtInf->toPlainText().startsWith("Elementos Totais:\t2"));
}

// A geographic mesh without a stored volume: its first area and volume come
// in square metres from its own frame and the window's coordinates stay in
// degrees.
TEST_F(MeshForm, FirstAreaOfAGeographicMeshInMetres)
{
    // Two 9-node quadrilaterals on a grid of 5 by 3 nodes. MALVOLUME is left empty, which is what
    // makes the window compute area and volume when it opens.
    QStringList sql = {
        "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALLATITUDE, MALLONGITUDE, MALUSALONGLAT, "
        "MALNIVELAGUAMEDIO, MALMASSAESPECIFICAAGUA, MALMASSAESPECIFICAAR, MALANGULOENTRENORTEEIXOX) "
        "VALUES (1, 1, 'geo', -25.4, -48.2, 1, 0, 1025, 1.2, 90);",
        "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
        "ELENO7, ELENO8, ELENO9) VALUES (1, 1, 1, 3, 13, 11, 2, 8, 12, 6, 7), (1, 2, 3, 5, 15, 13, "
        "4, 10, 14, 8, 9);"};
    // Nodes run row by row, 0.001 degree apart: node 15 is at column 4, row 2, that is -48.196,
    // -25.398. Seventeen digits bring each coordinate back as the same double.
    for (int n = 1; n <= 15; ++n)
        sql << QStringLiteral(
                   "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                   "NORUGOSIDADE) VALUES (1, %1, %2, %3, 2, 0.02);")
                   .arg(n)
                   .arg(-48.2 + 0.001 * ((n - 1) % 5), 0, 'g', 17)
                   .arg(-25.4 + 0.001 * ((n - 1) / 5), 0, 'g', 17);
    exec(sql.join(QString()));
    show();
    // 0.004 degree of longitude by 0.002 of latitude on the sphere of 6371230 m.
    const double m = 6371230 * M_PI / 180;
    // A degree is about 111.2 km on this sphere, and a degree of longitude shrinks by the cosine
    // of the middle latitude, -25.399. The result is roughly 89000 m²; the area in square degrees
    // would be 0.000008.
    const double expected = 0.004 * m * std::cos(-25.399 * M_PI / 180) * 0.002 * m;
    const double areaStored = ConsultaValor("SELECT MALAREA FROM MALHA WHERE MALID=1").toDouble();
    EXPECT_NEAR(areaStored, expected, expected * 2e-3);
    // The depth is 2 at every node and the mean level 0, so the volume is twice the area.
    EXPECT_NEAR(ConsultaValor("SELECT MALVOLUME FROM MALHA WHERE MALID=1").toDouble(), 2 * areaStored,
                1e-6 * areaStored);
    ASSERT_EQ(form->malha.nos.XOriginal.size(), 15u);
    EXPECT_DOUBLE_EQ(form->malha.nos.XOriginal[0], -48.2) << "stored coordinates stay in degrees";
    EXPECT_TRUE(form->malha.Georeferencia().geografica);
}

TEST_F(MeshForm, GeographicChoiceNeedsDegrees)
{
    exec(kMesh);
    show();
    // The first coordinates are far outside any range of degrees and the choice must fall back to
    // 0; the second pair fits and stays at 1.
    const struct {
        TRealArray x, y;
        int kept;
    } cases[] = {{{320000, 500000}, {7450000, 7460000}, 0}, {{-43.2, -43.1}, {-22.9, -22.8}, 1}};
    for (const auto& c : cases) {
        // The coordinates are put straight into the window's arrays, since the mesh has no nodes
        // in the database.
        form->malha.nos.XOriginal = c.x;
        form->malha.nos.YOriginal = c.y;
        // Marks the arrays as belonging to mesh 1, so that the check uses them instead of loading
        // the mesh.
        form->MalhaRecuperadaID = 1;
        form->tblMalha.Edit();
        boxes.texts.clear();
        // The check runs as the field is set, without a post.
        field("MALUSALONGLAT").setValue(1);
        EXPECT_EQ(field("MALUSALONGLAT").AsInteger(), c.kept);
        // One box when the choice is refused, none when it is kept.
        EXPECT_EQ(boxes.texts.size(), 1 - c.kept);
        // Ends the edit, so that the next pair starts again from the stored record.
        form->tblMalha.Cancel();
    }
}

TEST_F(MeshForm, VerificationShowsMissingDepthsAndChecksTheGeometry)
{
    QStringList sql{
        QString::fromLatin1(kMesh),
        "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, ELENO7, "
        "ELENO8, ELENO9) VALUES (1, 1, 1, 3, 13, 11, 2, 8, 12, 6, 7), (1, 2, 3, 5, 15, 13, 4, 10, 14, 8, 9);"};
    // Elements of 20 by 20 m on a grid of 10 m. The depth equals the node number, except at node
    // 7, the centre of the first element, which has none.
    for (int n = 1; n <= 15; ++n)
        sql << QStringLiteral(
                   "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                   "NORUGOSIDADE) VALUES (1, %1, %2, %3, %4, 0.02);")
                   .arg(n)
                   .arg((n - 1) % 5 * 10)
                   .arg((n - 1) / 5 * 10)
                   .arg(n == 7 ? QStringLiteral("NULL") : QString::number(n));
    exec(sql.join(QString()));
    show();
    QStringList valores;
    // Queued before the click, because the click blocks in the dialog's own event loop, and that
    // loop is what runs this. If another window is in front, valores stays empty and the
    // comparison below fails.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<TdlgVerificaCotaFundoRugosidade*>(QApplication::activeModalWidget())) {
            valores = d->valores();
            d->btnFecha->click();
        }
    });
    boxes.texts.clear();
    form->btnVerifica->click();
    // Smallest and largest value and number of nodes without one, for the depth and then for the
    // roughness. The empty depth is counted apart and not taken as 0, so the smallest is 1.
    EXPECT_EQ(valores, QStringList({"1.00000", "15.00000", "1", "0.02000", "0.02000", "0"}));
    // The geometry check that follows has nothing to say about two regular elements.
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}
